#pragma once
// How far text must stand out from its background to read: 4.5:1, or 3:1 for large text (18 pt,
// or 14 pt bold). Every control draws its text so, whatever colours a scheme or the night view
// gives it.

#include "windows/ui/fonts.h"

namespace ui {

double readableTextContrast(const FontSpec& font);

}  // namespace ui
