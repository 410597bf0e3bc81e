#pragma once
// The look and keyboard behaviour every window of the program shares.

class QStyle;

namespace ui {

// The desktop's Fusion look, with the keyboard of a classic desktop program: Alt pressed and
// released alone opens the menu bar for the arrow keys, and the Alt letters of menus and
// buttons are underlined.
QStyle* programStyle();

}  // namespace ui
