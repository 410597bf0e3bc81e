#include "performance/kernel/engine.h"

int form1e() { return engineFigure(); }
