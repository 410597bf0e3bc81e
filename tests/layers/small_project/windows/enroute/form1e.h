/*
 * Declares form1e, whose result main compares with zero.
 */
#pragma once

int form1e();
