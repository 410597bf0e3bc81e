#pragma once
// The landing window: three cases, each with its input boxes, approach-speed and anti-ice
// options, runway-condition list, specific-gravity box, airport line and result box.

#include "windows/ui/controlarray.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"

class Form1L : public ui::Form {
public:
    Form1L();
    void Form_Load() override;

    ui::Frame Frame0{*this, "Frame0"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Frame Frame1VrefInc{Frame0, "Frame1VrefInc"};
    ui::Frame Frame2VrefInc{Frame1, "Frame2VrefInc"};
    ui::Frame Frame3VrefInc{Frame2, "Frame3VrefInc"};
    ui::Frame Frame1EAI{Frame0, "Frame1EAI"};
    ui::Frame Frame2EAI{Frame1, "Frame2EAI"};
    ui::Frame Frame3EAI{Frame2, "Frame3EAI"};

    ui::ControlArray<ui::TextBox> Text1{"Text1"};
    ui::ControlArray<ui::TextBox> Text2{"Text2"};
    ui::ControlArray<ui::TextBox> Text3{"Text3"};

    ui::OptionButton Option1Vref{Frame1VrefInc, "Option1Vref", "Vref"};
    ui::OptionButton Option1Vref10{Frame1VrefInc, "Option1Vref10", "Vref+10"};
    ui::OptionButton Option2Vref{Frame2VrefInc, "Option2Vref", "Vref"};
    ui::OptionButton Option2Vref10{Frame2VrefInc, "Option2Vref10", "Vref+10"};
    ui::OptionButton Option3Vref{Frame3VrefInc, "Option3Vref", "Vref"};
    ui::OptionButton Option3Vref10{Frame3VrefInc, "Option3Vref10", "Vref+10"};

    ui::OptionButton OptionEAI1{Frame1EAI, "OptionEAI1", "Off"};
    ui::OptionButton OptionEAI2{Frame1EAI, "OptionEAI2", "On"};
    ui::OptionButton OptionEAI3{Frame1EAI, "OptionEAI3", "On + Ice Accum."};
    ui::OptionButton Option2EAI1{Frame2EAI, "Option2EAI1", "Off"};
    ui::OptionButton Option2EAI2{Frame2EAI, "Option2EAI2", "On"};
    ui::OptionButton Option2EAI3{Frame2EAI, "Option2EAI3", "On + Ice Accum."};
    ui::OptionButton Option3EAI1{Frame3EAI, "Option3EAI1", "Off"};
    ui::OptionButton Option3EAI2{Frame3EAI, "Option3EAI2", "On"};
    ui::OptionButton Option3EAI3{Frame3EAI, "Option3EAI3", "On + Ice Accum."};

    ui::ComboBox Combo1{Frame0, "Combo1"};
    ui::ComboBox Combo2{Frame1, "Combo2"};
    ui::ComboBox Combo3{Frame2, "Combo3"};
    ui::TextBox TextDepth1{Frame0, "TextDepth1"};
    ui::TextBox TextDepth2{Frame1, "TextDepth2"};
    ui::TextBox TextDepth3{Frame2, "TextDepth3"};

    ui::ControlArray<ui::TextBox> TextInfo{"TextInfo"};
    ui::TextBox TextOutputA{Frame0, "TextOutputA", true};
    ui::TextBox TextOutputA2{Frame1, "TextOutputA2", true};
    ui::TextBox TextOutputA3{Frame2, "TextOutputA3", true};
    ui::Label LabelIdent1{Frame0, "LabelIdent1"};
    ui::Label LabelIdent2{Frame1, "LabelIdent2"};
    ui::Label LabelIdent3{Frame2, "LabelIdent3"};

    ui::Menu mnuOptions{*this, "mnuOptions", "&Options"};
    ui::MenuItem mnuConfig1{mnuOptions, "mnuConfig1", "Passenger Configuration"};
    ui::MenuItem mnuConfig2{mnuOptions, "mnuConfig2", "Cargo Configuration"};
    ui::MenuItem mnuConfig3{mnuOptions, "mnuConfig3", "Ambulance Configuration"};
    ui::MenuItem mnuConfig4{mnuOptions, "mnuConfig4", "Other Configuration"};

    ui::ControlArray<ui::TextBox>& inputs(int column);
    ui::ComboBox& runwayList(int column);
    ui::TextBox& depthBox(int column);
    ui::TextBox& resultBoxA(int column);
};
