/*
 * engine returns engineFigure, which is the core's numbers() plus engineFields.
 */
#include "performance/kernel/engine.h"

int engine() { return engineFigure(); }
