#include "windows/landing/form1l.h"

#include "core/appstate.h"

namespace {

const char* const runwayConditions[] = {"Dry Runway", "Wet Runway", "Standing Water", "Slush",
                                        "Wet Snow", "Dry Snow", "Compacted Snow"};

}  // namespace

Form1L::Form1L() : ui::Form("Form1L")
{
    setCaption("Landing");
    ui::Frame* frames[] = {&Frame0, &Frame1, &Frame2};
    for (int n = 1; n <= 3; ++n) {
        ui::Frame& column = *frames[n - 1];
        column.setBorder(false);
        for (int k = 1; k <= 15; ++k) inputs(n).load(k, column);
        TextInfo.load(n, column);
        ui::ComboBox& list = runwayList(n);
        for (const char* c : runwayConditions) list.addItem(c);
        resultBoxA(n).setLocked(true);
    }

    // The anti-ice options and the runway-condition lists keep their case's variables.
    OptionEAI1.onClick = [] { App().LandAntiIce1 = 0; };
    OptionEAI2.onClick = [] { App().LandAntiIce1 = 1; };
    OptionEAI3.onClick = [] { App().LandAntiIce1 = 2; };
    Option2EAI1.onClick = [] { App().LandAntiIce2 = 0; };
    Option2EAI2.onClick = [] { App().LandAntiIce2 = 1; };
    Option2EAI3.onClick = [] { App().LandAntiIce2 = 2; };
    Option3EAI1.onClick = [] { App().LandAntiIce3 = 0; };
    Option3EAI2.onClick = [] { App().LandAntiIce3 = 1; };
    Option3EAI3.onClick = [] { App().LandAntiIce3 = 2; };
    Combo1.onClick = [this] { App().LandRwyCond1[1] = Combo1.listIndex(); };
    Combo2.onClick = [this] { App().LandRwyCond2[1] = Combo2.listIndex(); };
    Combo3.onClick = [this] { App().LandRwyCond3[1] = Combo3.listIndex(); };
}

void Form1L::Form_Load() {}

ui::ControlArray<ui::TextBox>& Form1L::inputs(int column)
{
    return column == 1 ? Text1 : column == 2 ? Text2 : Text3;
}

ui::ComboBox& Form1L::runwayList(int column)
{
    return column == 1 ? Combo1 : column == 2 ? Combo2 : Combo3;
}

ui::TextBox& Form1L::depthBox(int column)
{
    return column == 1 ? TextDepth1 : column == 2 ? TextDepth2 : TextDepth3;
}

ui::TextBox& Form1L::resultBoxA(int column)
{
    return column == 1 ? TextOutputA : column == 2 ? TextOutputA2 : TextOutputA3;
}
