/*
 * reader returns the core's numbers() result unchanged and adds nothing of its own.
 */
#include "airports/reader.h"
#include "core/numbers.h"

int reader() { return numbers(); }
