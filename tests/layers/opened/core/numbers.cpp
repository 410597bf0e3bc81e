/*
 * Includes the units header, then the engine header with a comment inside the directive.
 */
#include "core/units.h"
#include /* x */ "performance/kernel/engine.h"

int numbers() { return engineFigure(); }
