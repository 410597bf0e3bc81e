%:include "performance/kernel/engine.h"

int digraph() { return engineFigure(); }
