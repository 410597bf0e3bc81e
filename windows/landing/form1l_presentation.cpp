// The landing window's own presentation: its window sizes with the places of the transfer
// buttons, the fonts of its configuration block, its configuration block in the landscape
// layout, and its controls in the colour commands of the Options menu.
#include "windows/landing/form1l.h"

#include "core/appstate.h"
#include "windows/presentation/scheme_dispatch.h"
#include "windows/ui/seams.h"

#include <optional>

using presentation::SizeRoutine;
using presentation::swapColors;
using presentation::takePair;

// ---------------------------------------------------------------- window sizes

void Form1L::placeFramesAndTransferButtons(SizeRoutine r)
{
    coverWindowWithFrames();
    const presentation::TransferButtonPlace place = presentation::transferButtonPlace(r);
    for (int n = 1; n <= 3; ++n) {
        transferButton(n).setTop(place.top);
        transferButton(n).setLeft(place.left);
    }
}

void Form1L::MakeFormsSmall()
{
    if (sizeDeferredWhileMaximized()) return;
    const double height = presentation::landingSmallHeight(WindowInUse(App()), ui::screen().screenHeightTwips());
    storeMinWidth(9550);
    storeMinHeight(8450);
    if (schemeInLandscape({scheme::Small, scheme::SmallBold, scheme::Original, scheme::OriginalBold})) {
        setFormWidth(9550);
        storeMinWidth(9550);
        setFormHeight(height);
    }
    placeFramesAndTransferButtons(SizeRoutine::Small);
}

void Form1L::MakeFormsMedium()
{
    if (sizeDeferredWhileMaximized()) return;
    storeMinWidth(10750);
    storeMinHeight(8700);
    const double height = presentation::landingCappedHeight(11000, ui::screen().screenHeightTwips());
    if (schemeInLandscape({scheme::Medium})) {
        setFormWidth(10750);
        setFormHeight(height);
    }
    if (schemeInLandscape({scheme::MediumBold})) {
        setFormWidth(10750);
        storeMinWidth(10750);
        setFormHeight(height);
    }
    placeFramesAndTransferButtons(SizeRoutine::Medium);
}

void Form1L::MakeFormsLarge()
{
    if (sizeDeferredWhileMaximized()) return;
    const double screenHeight = ui::screen().screenHeightTwips();
    if (schemeInLandscape({scheme::Large}))
        setSizeAndMinimum(12950, presentation::landingCappedHeight(12500, screenHeight), 12950, 10700);
    if (schemeInLandscape({scheme::LargeBold}))
        setSizeAndMinimum(12950, presentation::landingCappedHeight(13100, screenHeight), 12950, 9500);
    placeFramesAndTransferButtons(SizeRoutine::Large);
}

// ---------------------------------------------------------------- fonts and layout of case n

void Form1L::setCaseFonts(int column, const presentation::CaseFont& font)
{
    const presentation::LandingConfigControls l = configControls(column);
    for (ui::Control* c : std::initializer_list<ui::Control*>{l.vref, l.vref10, l.antiIceOff, l.antiIceOn, l.iceAccum,
                                                              &warningLabel(column), &TextInfo(column),
                                                              &CheckWeight(column)})
        presentation::setSchemeFont(*c, font.name, font.size, font.bold);
}

// The warning label's font after a computed request, by the font scheme: 13 points in case 1
// and 14 in the others under the Medium schemes, 18 under the Large ones, 12 else; bold under
// the bold Original and Small schemes. A warning that the landing distance exceeds the
// runway is plain under the bold Original, Small and Medium schemes and takes 16 points
// under the Large regular one. Off the chart only the size is set: the label keeps its
// weight.
void Form1L::setWarningFont(int column, const landing::WarningLabel& w, bool offChart)
{
    const scheme::FontScheme f = App().SchemeFont;
    double size = 12;
    if (scheme::hasSize(f, scheme::Size::Medium)) size = column == 1 ? 13 : 14;
    if (scheme::hasSize(f, scheme::Size::Large)) size = 18;
    std::optional<bool> bold;
    if (!offChart) {
        if (f == scheme::OriginalBold || f == scheme::SmallBold) bold = true;
        if (w.distanceExceedsRunway) {
            if (f == scheme::OriginalBold || f == scheme::SmallBold || f == scheme::MediumBold) bold = false;
            if (f == scheme::Large) size = 16;
        }
    }
    ui::Label& label = warningLabel(column);
    label.setFontSize(size);
    if (bold) label.setFontBold(*bold);
}

// The font the Go gave the label: an empty label after a refused request keeps the one it has.
void Form1L::showKeptWarning(int column, const AppState::KeptRequest& kept)
{
    if (kept.warning.empty()) return;
    const bool offChart = kept.warning == landing::OffChartMessage;
    setWarningFont(column, {kept.warning, warningLabel(column).foreColor(), kept.distancePastRunway}, offChart);
}

void Form1L::layOutConfigBlock(const presentation::CaseControls& c, int column, int delta,
                               scheme::FontScheme schemeFont)
{
    presentation::layoutLandingConfigBlock(c, configControls(column), schemeFont, column);
    presentation::layoutLengthNote(c, *lengthNote(column), delta);
}

// ---------------------------------------------------------------- colour commands

std::vector<ui::Control*> Form1L::originalColourTargets(int column)
{
    const presentation::CaseControls c = caseControls(column);
    const presentation::LandingConfigControls l = configControls(column);
    return {c.caseFrame,  c.sidFrame,   c.weatherFrame, c.airportFrame, c.configFrame, c.runwayFrame,
            l.vrefFrame,  l.antiIceFrame, l.antiIceOff,  l.antiIceOn,    l.iceAccum,    l.vref,
            l.vref10,     &hiddenOptions(column)(1),  &hiddenOptions(column)(2),  c.unitLabel,
            c.warning,    c.airportLine, c.useBox};
}

void Form1L::invertConfigBlock()
{
    swapColors(Option1Vref);
    takePair(Option1Vref10, Option1Vref);
    swapColors(Frame1VrefInc);
    swapColors(Frame1EAI);
    swapColors(OptionEAI1);
    takePair(OptionEAI2, OptionEAI1);
    takePair(OptionEAI3, OptionEAI1);
}
