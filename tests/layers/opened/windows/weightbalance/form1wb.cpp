// Its own family, the shared case machinery, the platform layer and the core: passes.
#include "windows/weightbalance/form1wb.h"

int loading() { return Form1WB().left; }
