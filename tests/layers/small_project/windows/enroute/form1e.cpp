/*
 * form1e returns the engine's figure, which builds on the core's numbers().
 */
#include "windows/enroute/form1e.h"
#include "performance/kernel/engine.h"

int form1e() { return engineFigure(); }
