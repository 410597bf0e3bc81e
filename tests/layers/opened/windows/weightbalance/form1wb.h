/*
 * Form1WB is an empty struct built on CaseForm, and through it on Form.
 */
#pragma once
#include "windows/cases/caseform.h"

struct Form1WB : CaseForm {};
