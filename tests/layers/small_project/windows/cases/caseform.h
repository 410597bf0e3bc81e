/*
 * Declares caseCount, which form1t adds to the airports' reader().
 */
#pragma once

int caseCount();
