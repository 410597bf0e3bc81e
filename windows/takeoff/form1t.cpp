#include "windows/takeoff/form1t.h"

#include "core/appstate.h"
#include "core/numbers.h"

namespace {

const char* const runwayConditions[] = {"Dry Runway", "Wet Runway", "Standing Water", "Slush",
                                        "Wet Snow", "Dry Snow", "Compacted Snow"};

}  // namespace

Form1T::Form1T() : ui::Form("Form1T")
{
    setCaption("Takeoff");
    ui::Frame* frames[] = {&Frame0, &Frame1, &Frame2};
    for (int n = 1; n <= 3; ++n) {
        ui::Frame& column = *frames[n - 1];
        column.setBorder(false);
        for (int k = 1; k <= 15; ++k) inputs(n).load(k, column);
        CheckWeight.load(n, column, "Use");
        TextInfo.load(n, column);
        ui::ComboBox& list = runwayList(n);
        for (const char* c : runwayConditions) list.addItem(c);
        resultBoxA(n).setLocked(true);
    }
    Label1.load(11, Frame0);
    Label2.load(11, Frame1);
    Label3.load(11, Frame2);

    // The handlers' effects on the shared state: the bleed options, the runway-condition
    // lists and the depth boxes keep their case's variables in step.
    AppState& s = App();
    auto bleed = [&s](int n, int v) { return [&s, n, v] { s.TOBleed[n] = v; }; };
    Option1Bld1.onClick = bleed(1, 0);
    Option1Bld2.onClick = bleed(1, 1);
    Option2Bld1.onClick = bleed(2, 0);
    Option2Bld2.onClick = bleed(2, 1);
    Option3Bld1.onClick = bleed(3, 0);
    Option3Bld2.onClick = bleed(3, 1);
    Combo1.onClick = [this] { App().TORwyCond1[1] = Combo1.listIndex(); };
    Combo2.onClick = [this] { App().TORwyCond2[1] = Combo2.listIndex(); };
    Combo3.onClick = [this] { App().TORwyCond3[1] = Combo3.listIndex(); };
    TextDepth1.onChange = [this] { App().TODepth1 = Val(TextDepth1.text().toStdString()); };
    TextDepth2.onChange = [this] { App().TODepth2 = Val(TextDepth2.text().toStdString()); };
    TextDepth3.onChange = [this] { App().TODepth3 = Val(TextDepth3.text().toStdString()); };
}

void Form1T::Form_Load() {}

ui::ControlArray<ui::TextBox>& Form1T::inputs(int column)
{
    return column == 1 ? Text1 : column == 2 ? Text2 : Text3;
}

ui::ComboBox& Form1T::runwayList(int column)
{
    return column == 1 ? Combo1 : column == 2 ? Combo2 : Combo3;
}

ui::TextBox& Form1T::depthBox(int column)
{
    return column == 1 ? TextDepth1 : column == 2 ? TextDepth2 : TextDepth3;
}

ui::TextBox& Form1T::resultBoxA(int column)
{
    return column == 1 ? TextOutputA : column == 2 ? TextOutputA2 : TextOutputA3;
}
