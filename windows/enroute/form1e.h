#pragma once
// The enroute window: altitude, temperature, altimeter setting and weight, the ice-vane
// options, the result box and the identification label.

#include "windows/ui/controlarray.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"

class Form1E : public ui::Form {
public:
    Form1E();
    void Form_Load() override;

    ui::Frame FrameConditions{*this, "FrameConditions", "Enroute Parameters:"};
    ui::Frame Frame1EAI{*this, "Frame1EAI", "Ice Vanes"};
    ui::ControlArray<ui::TextBox> Text1{"Text1"};
    ui::OptionButton OptionEAI1{Frame1EAI, "OptionEAI1", "Retracted"};
    ui::OptionButton OptionEAI2{Frame1EAI, "OptionEAI2", "Extended"};
    ui::TextBox TextOutputA{*this, "TextOutputA", true};
    ui::Label LabelIdent1{*this, "LabelIdent1"};
};
