/*
 * Declares reader, which form1t adds to caseCount.
 */
#pragma once

int reader();
