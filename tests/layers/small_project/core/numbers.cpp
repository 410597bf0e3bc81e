#include "core/numbers.h"

#include <generated/version.h>
#include <outside/units.h>

int numbers() { return outsideUnits() - 2 * generatedVersion(); }
