/*
 * Reaches the engine header through an include whose hash and keyword are separated by a comment.
 */
#/**/include "performance/kernel/engine.h"

int hidden() { return engineFigure(); }
