// Night view, day-view base colours and the colour exchange of the two case windows. They
// are called by the windows themselves as well as by the options dialog, never through the
// dialog's instance, so they neither create nor load it. Each window paints its own controls
// with the pairs handed to it.

#include "windows/options/formoptions.h"

#include "core/appstate.h"
#include "windows/cases/casewindows.h"

namespace {

constexpr ui::Color black = 0;
constexpr ui::Color white = 0xFFFFFF;
constexpr cases::ColourPair whiteOnBlack{black, white};
constexpr cases::ColourPair blackOnWhite{white, black};

constexpr MainWindow takeoff = MainWindow::Takeoff;
constexpr MainWindow landing = MainWindow::Landing;

}  // namespace

void FormOptions::doCommandInvertBlack()
{
    // The windows are taken one after the other: a window that does not exist yet loads
    // when first touched, and in night view its load comes back here once, nested.
    cases::CaseColours& c = cases::caseColours();
    c.paintInputRows(WindowInUse(App()) == MainWindow::Takeoff ? takeoff : landing, whiteOnBlack);
    c.paintCases(takeoff, whiteOnBlack);
    c.paintCases(landing, whiteOnBlack);
    c.keepWarningColours(takeoff);
    c.keepWarningColours(landing);
}

void FormOptions::doCommandCancelInvertBlack()
{
    cases::CaseColours& c = cases::caseColours();
    c.paintInputRows(takeoff, blackOnWhite);
    c.paintInputRows(landing, blackOnWhite);
    // Frames, options, the Use box and the bleed-air block dark; the boxes that show text light.
    c.paintCases(takeoff, whiteOnBlack);
    c.paintCases(landing, whiteOnBlack);
    c.paintTextBoxes(takeoff, blackOnWhite);
    c.paintTextBoxes(landing, blackOnWhite);
    c.keepWarningColours(takeoff);
    c.keepWarningColours(landing);
}

void FormOptions::doCommandInvert() { cases::caseColours().exchangeTakeoffColours(); }

void FormOptions::SaveColorsBeforeNite()
{
    const int column = App().ColumnIndex + 1;
    if (!CaseNumber(column)) return;
    const cases::ColourPair panel = cases::caseColours().casePanelColours(takeoff, column);
    TempPozadina = panel.back;
    TempPrednja = panel.fore;
}
