/*
 * Reaches the engine header through an include split by a backslash line continuation.
 */
#include \
"performance/kernel/engine.h"

int continued() { return engineFigure(); }
