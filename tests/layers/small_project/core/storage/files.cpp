/*
 * Defines files, which returns one, for storedNumbers in the core.
 */
#include "core/storage/files.h"

int files() { return 1; }
