/*
 * report returns the core's numbers() result as it is, with no change.
 */
#include "core/numbers.h"

int report() { return numbers(); }
