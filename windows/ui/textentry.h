#pragma once
// Entering an input box selects its whole text, so that typing replaces the value.

namespace ui {

class TextBox;

// Makes `box` select its text whenever it gets the focus, by key or by click: a click that
// brought the focus places the caret afterwards, so the selection is made again once the
// click is done.
void selectOnEntry(TextBox& box);

}  // namespace ui
