#pragma once
// What a screen reader is told of the program's own widgets where Qt's reading of them is not
// what they do: an option button is a radio button (Qt calls a button it does not group itself a
// check box), and a swatch the program draws is a button.

#include <QString>

#include <functional>

class QRadioButton;
class QWidget;

namespace ui {

// The radio button of an option: read as a radio button with its checked state, chosen (as a
// click chooses it) by the reader's Press or Toggle.
void readAsOption(QRadioButton* button);

// A widget of the program's own drawing that acts as a button: read as a push button whose Press
// runs `press`, as a click would.
void readAsButton(QWidget* widget, std::function<void()> press);

// The caption without its Alt marks: each "&" gives way to the character after it ("&&" is a
// plain "&").
QString withoutAltMarks(const QString& caption);

}  // namespace ui
