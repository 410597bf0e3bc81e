// Night view, day-view base colours and the colour exchange of the two case windows. They
// are called by the windows themselves as well as by the options dialog, never through the
// dialog's instance, so they neither create nor load it.

#include "windows/options/formoptions.h"

#include "core/appstate.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"

#include <initializer_list>

namespace {

constexpr ui::Color black = 0;
constexpr ui::Color white = 0xFFFFFF;

void paint(ui::Control& c, ui::Color back, ui::Color fore)
{
    c.setBackColor(back);
    c.setForeColor(fore);
}

void swap(ui::Control& c) { paint(c, c.foreColor(), c.backColor()); }

// `follower` takes the exchanged pair of `leader`, read before the leader changes.
void takeExchangedPair(ui::Control& follower, const ui::Control& leader)
{
    paint(follower, leader.foreColor(), leader.backColor());
}

template <class F>
void paintInputRows(F& f, ui::Color back, ui::Color fore)
{
    const int count = App().TakeoffInputCount;
    for (int i = 1; i <= count; ++i) {
        for (int n = 1; n <= 3; ++n) {
            paint(f.inputs(n)(i), back, fore);
            paint(f.labels(n)(i), back, fore);
        }
    }
}

// Every case colour target and both result boxes of every case get one pair.
template <class F>
void paintCases(F& f, ui::Color back, ui::Color fore)
{
    for (int n = 1; n <= 3; ++n) {
        for (ui::Control* c : f.caseColorTargets(n)) paint(*c, back, fore);
        paint(f.resultBoxA(n), back, fore);
        paint(f.resultBoxB(n), back, fore);
    }
}

// The controls of a case that stay light in the day-view base colours.
template <class F>
void paintLightBoxes(F& f, int n, ui::Color back, ui::Color fore)
{
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.warningLabel(n), &f.TextInfo(n), &f.resultBoxA(n),
                                                              &f.resultBoxB(n)})
        paint(*c, back, fore);
}

}  // namespace

void FormOptions::doCommandInvertBlack()
{
    // The windows are taken one after the other: a window that does not exist yet loads
    // when first touched, and in night view its load comes back here once, nested.
    if (App().FormInUse == "Takeoff") paintInputRows(ui::form<Form1T>(), black, white);
    else paintInputRows(ui::form<Form1L>(), black, white);
    paintCases(ui::form<Form1T>(), black, white);
    paintCases(ui::form<Form1L>(), black, white);
}

void FormOptions::doCommandCancelInvertBlack()
{
    paintInputRows(ui::form<Form1T>(), white, black);
    paintInputRows(ui::form<Form1L>(), white, black);
    // Frames, options, the Use box and the bleed-air block dark; the boxes that show text light.
    paintCases(ui::form<Form1T>(), black, white);
    paintCases(ui::form<Form1L>(), black, white);
    for (int n = 1; n <= 3; ++n) paintLightBoxes(ui::form<Form1T>(), n, white, black);
    for (int n = 1; n <= 3; ++n) paintLightBoxes(ui::form<Form1L>(), n, white, black);
}

void FormOptions::doCommandInvert()
{
    Form1T& t = ui::form<Form1T>();
    const int count = App().TakeoffInputCount;
    for (int i = 1; i <= count; ++i) {
        // The caption of a case-1 row takes its box's exchanged pair, not its own.
        takeExchangedPair(t.Label1(i), t.Text1(i));
        swap(t.Text1(i));
        for (ui::Control* c : std::initializer_list<ui::Control*>{&t.Text2(i), &t.Label2(i), &t.Text3(i), &t.Label3(i)})
            swap(*c);
    }
    takeExchangedPair(t.TextOutputB, t.TextOutputA);
    takeExchangedPair(t.OptionFlaps2, t.OptionFlaps1);
    takeExchangedPair(t.OptionEAI2, t.OptionEAI1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &t.LabelWarning, &t.TextOutputA, &t.FrameSID, &t.Frame0WX, &t.FrameAirportInfo, &t.FrameACconfig,
             &t.OptionFlaps1, &t.Frame1Flaps, &t.Frame1EAI, &t.OptionEAI1, &t.FrameRWYcondition, &t.LabelInches1,
             &t.Frame0})
        swap(*c);
}

void FormOptions::SaveColorsBeforeNite()
{
    const int index = App().ColumnIndex;
    if (index < 0 || index > 2) return;
    const ui::Frame& panel = ui::form<Form1T>().caseFrame(index + 1);
    TempPozadina = panel.backColor();
    TempPrednja = panel.foreColor();
}
