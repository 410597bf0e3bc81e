// Names the engine header in a macro H, includes it through H, and returns engineFigure.
#define H "performance/kernel/engine.h"
#include H

int macro() { return engineFigure(); }
