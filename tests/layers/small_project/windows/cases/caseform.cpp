/*
 * caseCount adds two to the windows' form(), which is itself numbers().
 */
#include "windows/cases/caseform.h"
#include "windows/ui/form.h"

int caseCount() { return form() + 2; }
