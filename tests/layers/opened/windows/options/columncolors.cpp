/*
 * columnColor returns the left field of a default-built Form1WB from weight and balance.
 */
#include "windows/options/columncolors.h"
#include /**/ "windows/weightbalance/form1wb.h"

int columnColor() { return Form1WB().left; }
