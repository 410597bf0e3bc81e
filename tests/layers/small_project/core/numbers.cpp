#include "core/numbers.h"
#include "core/storage/files.h"

#include <generated/version.h>
#include <outside/units.h>

int numbers() { return outsideUnits() - 2 * generatedVersion(); }

// The core may call its storage.
int storedNumbers() { return numbers() + files(); }
