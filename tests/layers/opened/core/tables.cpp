/*
 * Includes the core's tables.inc and returns the first element of its table.
 */
#include "core/tables.inc"

int tables() { return table[0]; }
