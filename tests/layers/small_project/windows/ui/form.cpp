/*
 * form returns the core's numbers(); caseCount adds two to it.
 */
#include "windows/ui/form.h"
#include "core/numbers.h"

int form() { return numbers(); }
