// Colour and font steps of the case windows' font schemes and colour commands.
#pragma once

#include "windows/ui/controls.h"

#include <QString>

namespace presentation {

void setSchemeFont(ui::Control& c, const QString& name, int size, bool bold);
// Background and text colour change places.
void swapColors(ui::Control& c);
// The control takes the pair that `swapped` has just taken.
void takePair(ui::Control& c, const ui::Control& swapped);

}  // namespace presentation
