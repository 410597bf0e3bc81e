#include "core/numbers.h"

#include <outside/units.h>

int numbers() { return outsideUnits() - 2; }
