#pragma once
// One background and text colour pair for one case of both case windows.

#include "windows/ui/colors.h"

// Gives case `column` (1..3) of the takeoff window and then of the landing window the
// background colour `back` and the text colour `fore` on every control that carries the
// case's colours. Result boxes, input rows, lists, buttons and hidden controls keep theirs;
// so does the takeoff warning label's green-or-red rule, which callers apply themselves.
// Any other case number changes nothing.
void ApplyColumnColors(int column, ui::Color back, ui::Color fore);
