// The landing window's presentation: font schemes and their dispatch, window sizes and the
// resize handler, fonts of the case controls, the landscape layout of the shown case, and
// the colour commands of the Options menu.
#include "windows/landing/form1l.h"

#include "core/appstate.h"
#include "windows/presentation/scheme_dispatch.h"
#include "windows/presentation/services.h"
#include "windows/ui/geometry.h"
#include "windows/ui/seams.h"

using presentation::CaseWindow;
using presentation::LayoutParams;
using presentation::Scheme;
using presentation::SizeRoutine;
using presentation::setSchemeFont;
using presentation::swapColors;
using presentation::takePair;

namespace {

constexpr ui::Color white = 0xFFFFFF;
constexpr ui::Color originalBack = 11782341;  // &HB3C8C5

}  // namespace

// ---------------------------------------------------------------- font schemes

void Form1L::DoSchemeFont()
{
    presentation::doSchemeFont(*this);
}

void Form1L::AdjustFontsOriginal() { applyScheme(presentation::schemeRoutine(0, CaseWindow::Landing)); }
void Form1L::AdjustFontsOriginalBold() { applyScheme(presentation::schemeRoutine(10, CaseWindow::Landing)); }
void Form1L::AdjustFontsSmallRegular() { applyScheme(presentation::schemeRoutine(1, CaseWindow::Landing)); }
void Form1L::AdjustFontsSmallBold() { applyScheme(presentation::schemeRoutine(11, CaseWindow::Landing)); }
void Form1L::AdjustFontsMedRegular() { applyScheme(presentation::schemeRoutine(2, CaseWindow::Landing)); }
void Form1L::AdjustFontsMedBold() { applyScheme(presentation::schemeRoutine(12, CaseWindow::Landing)); }
void Form1L::AdjustFontsLargeRegular() { applyScheme(presentation::schemeRoutine(3, CaseWindow::Landing)); }
void Form1L::AdjustFontsLargeBold() { applyScheme(presentation::schemeRoutine(13, CaseWindow::Landing)); }

void Form1L::applyScheme(const Scheme& sc)
{
    presentation::applyScheme(*this, sc);
}

void Form1L::applyFontMenu(int code)
{
    presentation::applyFontMenu(*this, code);
}

void Form1L::runSizeRoutine(SizeRoutine r)
{
    presentation::runSizeRoutine(*this, r);
}

void Form1L::layOutShownCase(LayoutParams& p)
{
    presentation::layOutShownCase(*this, p);
}

// ---------------------------------------------------------------- fonts of the case controls

void Form1L::AdjustTOfonts(const QString& MyFontName, int MyFontSize, bool MyFontBold)
{
    auto scheme = [&](ui::Control& c) { setSchemeFont(c, MyFontName, MyFontSize, MyFontBold); };
    auto caseControlsFonts = [&](int n) {
        const presentation::LandingConfigControls l = configControls(n);
        for (ui::Control* c : std::initializer_list<ui::Control*>{l.vref, l.vref10, l.antiIceOff, l.antiIceOn,
                                                                  l.iceAccum, &warningLabel(n), &TextInfo(n),
                                                                  &CheckWeight(n)})
            scheme(*c);
    };
    caseControlsFonts(1);
    const int count = App().LandingInputCount;
    for (int i = 1; i <= count; ++i) {
        for (int n = 1; n <= 3; ++n) {
            scheme(labels(n)(i));
            scheme(inputs(n)(i));
        }
    }
    caseControlsFonts(2);
    caseControlsFonts(3);
}

// ---------------------------------------------------------------- landscape layout

void Form1L::AdjustTOboxesLandScape(LayoutParams& p)
{
    const int column = App().ColumnNo;
    if (column == 2) {
        AdjustTOboxesLandScape2(p);
        return;
    }
    if (column == 3) {
        AdjustTOboxesLandScape3(p);
        return;
    }
    layOutCase(1, p);
}

void Form1L::AdjustTOboxesLandScape2(LayoutParams& p) { layOutCase(2, p); }
void Form1L::AdjustTOboxesLandScape3(LayoutParams& p) { layOutCase(3, p); }

// Portrait keeps every control where it is.
void Form1L::AdjustTOboxesPortrait(LayoutParams&) {}

void Form1L::layOutCase(int column, LayoutParams& p)
{
    const AppState& s = App();
    const presentation::CaseControls c = caseControls(column);
    const presentation::LayoutInputs in{CaseWindow::Landing, s.SchemeFont, s.NightView, s.LandingInputCount};
    const int fontSize = presentation::layoutCaseHead(c, p, in);
    presentation::layoutLandingConfigBlock(c, configControls(column), s.SchemeFont, column);
    presentation::layoutRunwayBlock(c, p, s.SchemeFont);
    presentation::layoutResultsArea(c, in, fontSize);
}

// ---------------------------------------------------------------- window sizes

void Form1L::setFormWidth(double twips)
{
    markSizeRequested();
    setWidth(twips);
    Form_Resize();
}

void Form1L::setFormHeight(double twips)
{
    markSizeRequested();
    setHeight(twips);
    Form_Resize();
}

void Form1L::placeFramesAndTransferButtons(SizeRoutine r)
{
    for (ui::Frame* f : {&Frame0, &Frame1, &Frame2}) {
        f->setTop(0);
        f->setLeft(0);
        f->setWidth(width());
        f->setHeight(height());
    }
    const presentation::TransferButtonPlace place = presentation::transferButtonPlace(r);
    for (int n = 1; n <= 3; ++n) {
        transferButton(n).setTop(place.top);
        transferButton(n).setLeft(place.left);
    }
}

void Form1L::MakeFormsSmall()
{
    if (windowState() == ui::vbMaximized) return;
    AppState& s = App();
    const double height = presentation::landingSmallHeight(s.FormInUse, ui::screen().screenHeightTwips());
    s.FormMinWidth = 9550;
    s.FormMinHeight = 8450;
    for (int code : {1, 11, 0, 10}) {
        if (s.SchemeFont == code && s.SchemeForm == 1) {
            setFormWidth(9550);
            s.FormMinWidth = 9550;
            setFormHeight(height);
        }
    }
    placeFramesAndTransferButtons(SizeRoutine::Small);
}

void Form1L::MakeFormsMedium()
{
    if (windowState() == ui::vbMaximized) return;
    AppState& s = App();
    s.FormMinWidth = 10750;
    s.FormMinHeight = 8700;
    const double height = presentation::landingCappedHeight(11000, ui::screen().screenHeightTwips());
    if (s.SchemeFont == 2 && s.SchemeForm == 1) {
        setFormWidth(10750);
        setFormHeight(height);
    }
    if (s.SchemeFont == 12 && s.SchemeForm == 1) {
        setFormWidth(10750);
        s.FormMinWidth = 10750;
        setFormHeight(height);
    }
    placeFramesAndTransferButtons(SizeRoutine::Medium);
}

void Form1L::MakeFormsLarge()
{
    if (windowState() == ui::vbMaximized) return;
    AppState& s = App();
    if (s.SchemeFont == 3 && s.SchemeForm == 1) {
        s.FormMinWidth = 12950;
        s.FormMinHeight = 10700;
        setFormWidth(12950);
        setFormHeight(presentation::landingCappedHeight(12500, ui::screen().screenHeightTwips()));
    }
    if (s.SchemeFont == 13 && s.SchemeForm == 1) {
        s.FormMinWidth = 12950;
        s.FormMinHeight = 9500;
        setFormWidth(12950);
        setFormHeight(presentation::landingCappedHeight(13100, ui::screen().screenHeightTwips()));
    }
    placeFramesAndTransferButtons(SizeRoutine::Large);
}

// The case frames cover the window, the window keeps its minimum size, and the result
// boxes reach down to the frames' lower part.
void Form1L::Form_Resize()
{
    if (windowState() == ui::vbMinimized) return;
    adoptDesktopSize();
    AppState& s = App();
    for (ui::Frame* f : {&Frame0, &Frame1, &Frame2}) {
        f->setWidth(width());
        f->setHeight(height());
    }
    const int sf = s.SchemeFont;
    if (sf == 0 || sf == 10 || sf == 1 || sf == 11) s.FormMinWidth = 8200;
    if (sf == 2 || sf == 12) s.FormMinWidth = 9600;
    if (width() < s.FormMinWidth) setFormWidth(s.FormMinWidth);
    if (height() < s.FormMinHeight) setFormHeight(s.FormMinHeight);

    for (int n = 1; n <= 3; ++n) {
        ui::TextBox& a = resultBoxA(n);
        a.setHeight(presentation::nonNegative(caseFrame(n).height() - a.top() - 720));
    }
    for (int n = 1; n <= 3; ++n) resultBoxB(n).setLeft(resultBoxA(n).left() + resultBoxA(n).width());
    for (int n = 1; n <= 3; ++n) resultBoxB(n).setHeight(resultBoxA(n).height());
}

// ---------------------------------------------------------------- colour commands

void Form1L::mnuOptionsSelectColor_Click()
{
    const presentation::DisplayServices& services = presentation::displayServices();
    if (!services.showOptionsDialog) return;  // the entry stays disabled without the dialog
    // The night colours are exchanged on the takeoff window, whichever window asks.
    if (App().NightView) presentation::call(services.doCommandInvert);
    services.showOptionsDialog();
    setEnabled(false);
}

void Form1L::mnuOptionsResetColor_Click()
{
    AppState& s = App();
    if (s.NightView) presentation::call(presentation::displayServices().doCommandCancelInvertBlack);
    const int column = s.ColumnIndex + 1;
    if (column >= 1 && column <= 3) {
        s.ColumnBackColor[column] = originalBack;
        s.ColumnForeColor[column] = 0;
        for (int i = 1; i <= s.LandingInputCount && i <= 16; ++i) {
            for (ui::Control* c : {static_cast<ui::Control*>(&labels(column)(i)),
                                   static_cast<ui::Control*>(&inputs(column)(i))}) {
                c->setBackColor(white);
                c->setForeColor(0);
            }
        }
        const presentation::CaseControls c = caseControls(column);
        const presentation::LandingConfigControls l = configControls(column);
        for (ui::Control* ctl : std::initializer_list<ui::Control*>{
                 c.caseFrame, c.sidFrame, c.weatherFrame, c.airportFrame, c.configFrame, c.runwayFrame, l.vrefFrame,
                 l.antiIceFrame, l.antiIceOff, l.antiIceOn, l.iceAccum, l.vref, l.vref10, &hiddenOptions(column)(1),
                 &hiddenOptions(column)(2), c.warning, c.airportLine, c.useBox}) {
            ctl->setBackColor(originalBack);
            ctl->setForeColor(0);
        }
        for (ui::TextBox* box : {c.resultA, c.resultB}) {
            box->setBackColor(white);
            box->setForeColor(0);
        }
    }
    s.NightView = false;
    presentation::call(presentation::displayServices().saveSettings);
}

void Form1L::mnuFontsInvert_Click()
{
    const int count = App().LandingInputCount;
    for (int i = 1; i <= count && i <= 16; ++i) {
        for (int n = 1; n <= 3; ++n) {
            swapColors(inputs(n)(i));
            swapColors(labels(n)(i));
        }
    }
    swapColors(LabelWarning);
    swapColors(TextOutputA);
    takePair(TextOutputB, TextOutputA);
    swapColors(FrameACconfig);
    swapColors(Option1Vref);
    takePair(Option1Vref10, Option1Vref);
    swapColors(Frame1VrefInc);
    swapColors(Frame1EAI);
    swapColors(OptionEAI1);
    takePair(OptionEAI2, OptionEAI1);
    takePair(OptionEAI3, OptionEAI1);
    swapColors(FrameRWYcondition);
    swapColors(OptionCntam1(1));
    takePair(OptionCntam1(2), OptionCntam1(1));
    swapColors(Frame0);
}
