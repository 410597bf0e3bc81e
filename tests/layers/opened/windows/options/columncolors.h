/*
 * Declares columnColor and pulls in the case form header along with it.
 */
#pragma once
#include "windows/cases/caseform.h"

int columnColor();
