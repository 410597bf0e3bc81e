/*
 * Reaches an engine header by a path under core/up, then returns its engineFigure.
 */
#include "core/up/kernel/engine.h"

int symlinked() { return engineFigure(); }
