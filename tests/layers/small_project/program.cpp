/*
 * main returns one when form1e() yields zero, and returns zero otherwise.
 */
#include "windows/enroute/form1e.h"

int main() { return form1e() == 0; }
