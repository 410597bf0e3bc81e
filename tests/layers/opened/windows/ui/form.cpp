// Qt in the windows: passes.
#include "windows/ui/form.h"
#include <QString>

int formWidth() { return QString().size() + Form().left; }
