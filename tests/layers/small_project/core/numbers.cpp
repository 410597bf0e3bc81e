#include "core/numbers.h"

int numbers() { return 1; }
