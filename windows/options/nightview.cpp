// Night view, day-view base colours and the colour exchange of the two case windows. They
// are called by the windows themselves as well as by the options dialog, never through the
// dialog's instance, so they neither create nor load it.

#include "windows/options/formoptions.h"

#include "core/appstate.h"
#include "windows/cases/caseform.h"

#include <initializer_list>

namespace {

constexpr ui::Color black = 0;
constexpr ui::Color white = 0xFFFFFF;

using cases::CaseForm;

CaseForm& takeoff() { return cases::caseWindow(MainWindow::Takeoff); }
CaseForm& landing() { return cases::caseWindow(MainWindow::Landing); }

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

void paintInputRows(CaseForm& f, ui::Color back, ui::Color fore)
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
void paintCases(CaseForm& f, ui::Color back, ui::Color fore)
{
    for (int n = 1; n <= 3; ++n) {
        for (ui::Control* c : f.caseColorTargets(n)) paint(*c, back, fore);
        paint(f.resultBoxA(n), back, fore);
        paint(f.resultBoxB(n), back, fore);
    }
}

// The controls of a case that stay light in the day-view base colours.
void paintLightBoxes(CaseForm& f, int n, ui::Color back, ui::Color fore)
{
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.warningLabel(n), &f.TextInfo(n), &f.resultBoxA(n),
                                                              &f.resultBoxB(n)})
        paint(*c, back, fore);
}

// A warning on a label keeps its red or green in either view: in the view's text colour a
// "Please See Details" would read like an all-clear.
void keepWarningColours(CaseForm& f)
{
    for (int n = 1; n <= 3; ++n)
        if (!f.warningLabel(n).caption().isEmpty()) f.colourWarning(n);
}

}  // namespace

void FormOptions::doCommandInvertBlack()
{
    // The windows are taken one after the other: a window that does not exist yet loads
    // when first touched, and in night view its load comes back here once, nested.
    if (WindowInUse(App()) == MainWindow::Takeoff) paintInputRows(takeoff(), black, white);
    else paintInputRows(landing(), black, white);
    paintCases(takeoff(), black, white);
    paintCases(landing(), black, white);
    keepWarningColours(takeoff());
    keepWarningColours(landing());
}

void FormOptions::doCommandCancelInvertBlack()
{
    paintInputRows(takeoff(), white, black);
    paintInputRows(landing(), white, black);
    // Frames, options, the Use box and the bleed-air block dark; the boxes that show text light.
    paintCases(takeoff(), black, white);
    paintCases(landing(), black, white);
    for (int n = 1; n <= 3; ++n) paintLightBoxes(takeoff(), n, white, black);
    for (int n = 1; n <= 3; ++n) paintLightBoxes(landing(), n, white, black);
    keepWarningColours(takeoff());
    keepWarningColours(landing());
}

void FormOptions::doCommandInvert()
{
    CaseForm& t = takeoff();
    const int count = App().TakeoffInputCount;
    for (int i = 1; i <= count; ++i) {
        // The caption of a case-1 row takes its box's exchanged pair, not its own.
        takeExchangedPair(t.Label1(i), t.Text1(i));
        swap(t.Text1(i));
        for (ui::Control* c : std::initializer_list<ui::Control*>{&t.Text2(i), &t.Label2(i), &t.Text3(i), &t.Label3(i)})
            swap(*c);
    }
    const presentation::CaseControls c = t.caseControls(1);
    const presentation::TakeoffConfigControls k = t.takeoffConfigControls(1);
    takeExchangedPair(*c.resultB, *c.resultA);
    takeExchangedPair(*k.flapsApproach, *k.flapsUp);
    takeExchangedPair(*k.antiIceOn, *k.antiIceOff);
    for (ui::Control* x : std::initializer_list<ui::Control*>{
             c.warning, c.resultA, c.sidFrame, c.weatherFrame, c.airportFrame, c.configFrame, k.flapsUp,
             k.flapsFrame, k.antiIceFrame, k.antiIceOff, c.runwayFrame, c.unitLabel, c.caseFrame})
        swap(*x);
}

void FormOptions::SaveColorsBeforeNite()
{
    const int index = App().ColumnIndex;
    if (index < 0 || index > 2) return;
    const ui::Frame& panel = takeoff().caseFrame(index + 1);
    TempPozadina = panel.backColor();
    TempPrednja = panel.foreColor();
}
