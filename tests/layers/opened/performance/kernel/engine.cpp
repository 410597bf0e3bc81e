// Downward, from the engine to the core: passes.
#include "performance/kernel/engine.h"

int engineRun() { return engineFigure(); }
