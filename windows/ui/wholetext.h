#pragma once
// A figure box shows every character it holds: a text its face would cut ("207.12345" in a
// narrow arm box, whose right alignment would hide the leading digits) is written in the
// narrow cut of that face.

namespace ui {

class TextBox;

// The box in the face that shows its whole text: its own, or the narrow cut of it.
void fitText(TextBox& box);
// fitText now, whenever the box's text changes and whenever its widget is made. A caller
// that changes the box's font fits it again.
void keepTextWhole(TextBox& box);

}  // namespace ui
