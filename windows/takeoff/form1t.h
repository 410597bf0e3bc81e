#pragma once
// The takeoff window: three cases (columns), each with its input boxes, options,
// runway-condition list, check boxes, airport line and result box.

#include "windows/ui/controlarray.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"

class Form1T : public ui::Form {
public:
    Form1T();
    void Form_Load() override;

    // Column frames and the option groups inside them.
    ui::Frame Frame0{*this, "Frame0"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Frame Frame1Flaps{Frame0, "Frame1Flaps"};
    ui::Frame Frame2Flaps{Frame1, "Frame2Flaps"};
    ui::Frame Frame3Flaps{Frame2, "Frame3Flaps"};
    ui::Frame Frame1EAI{Frame0, "Frame1EAI"};
    ui::Frame Frame2EAI{Frame1, "Frame2EAI"};
    ui::Frame Frame3EAI{Frame2, "Frame3EAI"};
    ui::Frame Frame1Bld{Frame0, "Frame1Bld", "A/C & Bleed Air"};
    ui::Frame Frame2Bld{Frame1, "Frame2Bld", "A/C & Bleed Air"};
    ui::Frame Frame3Bld{Frame2, "Frame3Bld", "A/C & Bleed Air"};

    // Input boxes of cases 1, 2 and 3, items 1 to 15, and the label of item 11.
    ui::ControlArray<ui::TextBox> Text1{"Text1"};
    ui::ControlArray<ui::TextBox> Text2{"Text2"};
    ui::ControlArray<ui::TextBox> Text3{"Text3"};
    ui::ControlArray<ui::Label> Label1{"Label1"};
    ui::ControlArray<ui::Label> Label2{"Label2"};
    ui::ControlArray<ui::Label> Label3{"Label3"};

    ui::OptionButton OptionFlaps1{Frame1Flaps, "OptionFlaps1", "Flaps UP"};
    ui::OptionButton OptionFlaps2{Frame1Flaps, "OptionFlaps2", "Flaps APPR."};
    ui::OptionButton Option2Flaps1{Frame2Flaps, "Option2Flaps1", "Flaps UP"};
    ui::OptionButton Option2Flaps2{Frame2Flaps, "Option2Flaps2", "Flaps APPR."};
    ui::OptionButton Option3Flaps1{Frame3Flaps, "Option3Flaps1", "Flaps UP"};
    ui::OptionButton Option3Flaps2{Frame3Flaps, "Option3Flaps2", "Flaps APPR."};

    ui::OptionButton OptionEAI1{Frame1EAI, "OptionEAI1", "Off"};
    ui::OptionButton OptionEAI2{Frame1EAI, "OptionEAI2", "On"};
    ui::OptionButton Option2EAI1{Frame2EAI, "Option2EAI1", "Off"};
    ui::OptionButton Option2EAI2{Frame2EAI, "Option2EAI2", "On"};
    ui::OptionButton Option3EAI1{Frame3EAI, "Option3EAI1", "Off"};
    ui::OptionButton Option3EAI2{Frame3EAI, "Option3EAI2", "On"};

    ui::OptionButton Option1Bld1{Frame1Bld, "Option1Bld1", "Off"};
    ui::OptionButton Option1Bld2{Frame1Bld, "Option1Bld2", "On"};
    ui::OptionButton Option2Bld1{Frame2Bld, "Option2Bld1", "Off"};
    ui::OptionButton Option2Bld2{Frame2Bld, "Option2Bld2", "On"};
    ui::OptionButton Option3Bld1{Frame3Bld, "Option3Bld1", "Off"};
    ui::OptionButton Option3Bld2{Frame3Bld, "Option3Bld2", "On"};

    // Runway-condition lists (index = runway condition 0..6) and contaminant depths.
    ui::ComboBox Combo1{Frame0, "Combo1"};
    ui::ComboBox Combo2{Frame1, "Combo2"};
    ui::ComboBox Combo3{Frame2, "Combo3"};
    ui::TextBox TextDepth1{Frame0, "TextDepth1"};
    ui::TextBox TextDepth2{Frame1, "TextDepth2"};
    ui::TextBox TextDepth3{Frame2, "TextDepth3"};

    ui::ControlArray<ui::CheckBox> CheckWeight{"CheckWeight"};
    ui::CheckBox CheckSID1{Frame0, "CheckSID1"};
    ui::CheckBox CheckSID2{Frame1, "CheckSID2"};
    ui::CheckBox CheckSID3{Frame2, "CheckSID3"};
    ui::CheckBox CheckObs1{Frame0, "CheckObs1"};
    ui::CheckBox CheckObs2{Frame1, "CheckObs2"};
    ui::CheckBox CheckObs3{Frame2, "CheckObs3"};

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
    ui::MenuItem mnuFileBar00{mnuOptions, "mnuFileBar00", "-"};
    ui::MenuItem mnuOptionsSIDperc{mnuOptions, "mnuOptionsSIDperc", "SID Gradient (%)"};
    ui::MenuItem mnuOptionsSIDftnm{mnuOptions, "mnuOptionsSIDftnm", "SID Gradient (ft/nm)"};

    // The three cases' input boxes by case number (1..3).
    ui::ControlArray<ui::TextBox>& inputs(int column);
    ui::ComboBox& runwayList(int column);
    ui::TextBox& depthBox(int column);
    ui::TextBox& resultBoxA(int column);
};
