/*
 * CaseForm is an empty struct that derives from the Form in the windows ui header.
 */
#pragma once
#include "windows/ui/form.h"

struct CaseForm : Form {};
