/*
 * form1t sums caseCount() and the airports reader(), so it depends on both.
 */
#include "windows/cases/caseform.h"
#include "airports/reader.h"

int form1t() { return caseCount() + reader(); }
