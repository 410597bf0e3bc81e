/*
 * Gets engineFigure through next.h, whose include_next pulls in the engine header.
 */
#include "next.h"

int next() { return engineFigure(); }
