// The takeoff window's presentation: font schemes and their dispatch, window sizes and the
// resize handler, fonts of the case controls, the landscape layout of the shown case, and
// the colour commands of the Options menu.
#include "windows/takeoff/form1t.h"

#include "core/appstate.h"
#include "windows/presentation/scheme_dispatch.h"
#include "windows/presentation/services.h"
#include "windows/ui/geometry.h"

#include <cmath>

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

void Form1T::DoSchemeFont()
{
    presentation::doSchemeFont(*this);
}

void Form1T::AdjustFontsOriginal() { applyScheme(presentation::schemeRoutine(0, CaseWindow::Takeoff)); }
void Form1T::AdjustFontsOriginalBold() { applyScheme(presentation::schemeRoutine(10, CaseWindow::Takeoff)); }
void Form1T::AdjustFontsSmallRegular() { applyScheme(presentation::schemeRoutine(1, CaseWindow::Takeoff)); }
void Form1T::AdjustFontsSmallBold() { applyScheme(presentation::schemeRoutine(11, CaseWindow::Takeoff)); }
void Form1T::AdjustFontsMedRegular() { applyScheme(presentation::schemeRoutine(2, CaseWindow::Takeoff)); }
void Form1T::AdjustFontsMedBold() { applyScheme(presentation::schemeRoutine(12, CaseWindow::Takeoff)); }
void Form1T::AdjustFontsLargeRegular() { applyScheme(presentation::schemeRoutine(3, CaseWindow::Takeoff)); }
void Form1T::AdjustFontsLargeBold() { applyScheme(presentation::schemeRoutine(13, CaseWindow::Takeoff)); }

void Form1T::applyScheme(const Scheme& sc)
{
    presentation::applyScheme(*this, sc);
}

void Form1T::applyFontMenu(int code)
{
    presentation::applyFontMenu(*this, code);
}

void Form1T::runSizeRoutine(SizeRoutine r)
{
    presentation::runSizeRoutine(*this, r);
}

void Form1T::layOutShownCase(LayoutParams& p)
{
    presentation::layOutShownCase(*this, p);
}

// ---------------------------------------------------------------- fonts of the case controls

void Form1T::AdjustTOfonts(const QString& MyFontName, int MyFontSize, bool MyFontBold)
{
    auto scheme = [&](ui::Control& c) { setSchemeFont(c, MyFontName, MyFontSize, MyFontBold); };
    // The warning labels keep their own face and take a size by the scheme's size.
    const int warningSize = presentation::takeoffWarningFontSize(App().SchemeFont);
    auto warningFont = [&](ui::Label& w) {
        w.setFontBold(MyFontBold);
        w.setFontName(QStringLiteral("MS Sans Serif"));
        if (warningSize > 0) w.setFontSize(warningSize);
    };

    for (ui::Frame* f : {&Frame1Bld, &Frame2Bld, &Frame3Bld}) f->setFontName(MyFontName);
    for (ui::OptionButton* o : {&Option1Bld1, &Option1Bld2, &Option2Bld1, &Option2Bld2, &Option3Bld1, &Option3Bld2})
        scheme(*o);

    auto caseControlsFonts = [&](int n) {
        const presentation::TakeoffConfigControls t = configControls(n);
        for (ui::OptionButton* o : {t.flapsUp, t.flapsApproach, t.antiIceOff, t.antiIceOn}) scheme(*o);
        warningFont(warningLabel(n));
        scheme(TextInfo(n));
        scheme(CheckWeight(n));
    };
    caseControlsFonts(1);
    const int count = App().TakeoffInputCount;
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

void Form1T::AdjustTOboxesLandScape(LayoutParams& p)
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

void Form1T::AdjustTOboxesLandScape2(LayoutParams& p) { layOutCase(2, p); }
void Form1T::AdjustTOboxesLandScape3(LayoutParams& p) { layOutCase(3, p); }

// Portrait keeps every control where it is.
void Form1T::AdjustTOboxesPortrait(LayoutParams&) {}

void Form1T::layOutCase(int column, LayoutParams& p)
{
    const AppState& s = App();
    const presentation::CaseControls c = caseControls(column);
    const presentation::LayoutInputs in{CaseWindow::Takeoff, s.SchemeFont, s.NightView, s.TakeoffInputCount};
    const int fontSize = presentation::layoutCaseHead(c, p, in);
    presentation::layoutTakeoffConfigBlock(c, configControls(column), p.Delta, s.SchemeFont);
    presentation::layoutRunwayBlock(c, p, s.SchemeFont);
    presentation::layoutResultsArea(c, in, fontSize);
}

// ---------------------------------------------------------------- window sizes

void Form1T::setFormWidth(double twips)
{
    markSizeRequested();
    setWidth(twips);
    Form_Resize();
}

void Form1T::setFormHeight(double twips)
{
    markSizeRequested();
    setHeight(twips);
    Form_Resize();
}

void Form1T::MakeFormsSmall()
{
    if (windowState() == ui::vbMaximized) return;
    AppState& s = App();
    s.FormMinWidth = 8250;
    s.FormMinHeight = 7800;
    for (int code : {1, 11, 0, 10}) {
        if (s.SchemeFont == code && s.SchemeForm == 1) {
            setFormWidth(8250);
            s.FormMinWidth = 8250;
            setFormHeight(8600);
        }
    }
    for (ui::Frame* f : {&Frame0, &Frame1, &Frame2}) {
        f->setTop(0);
        f->setLeft(0);
        f->setWidth(width());
        f->setHeight(height());
    }
}

void Form1T::MakeFormsMedium()
{
    if (windowState() == ui::vbMaximized) return;
    AppState& s = App();
    s.FormMinWidth = 9650;
    s.FormMinHeight = 8200;
    if (s.SchemeFont == 2 && s.SchemeForm == 1) {
        setFormWidth(9650);
        setFormHeight(9000);
    }
    if (s.SchemeFont == 12 && s.SchemeForm == 1) {
        setFormWidth(9650);
        s.FormMinWidth = static_cast<int>(std::lround(width()));
        setFormHeight(9000);
    }
    for (ui::Frame* f : {&Frame0, &Frame1, &Frame2}) {
        f->setTop(0);
        f->setLeft(0);
        f->setWidth(width());
        f->setHeight(height());
    }
}

void Form1T::MakeFormsLarge()
{
    if (windowState() == ui::vbMaximized) return;
    AppState& s = App();
    if (s.SchemeFont == 3 && s.SchemeForm == 1) {
        s.FormMinWidth = 11250;
        s.FormMinHeight = 10700;
        setFormWidth(11250);
        setFormHeight(10700);
    }
    if (s.SchemeFont == 13 && s.SchemeForm == 1) {
        s.FormMinWidth = 12200;
        s.FormMinHeight = 10500;
        setFormWidth(12200);
        setFormHeight(10500);
    }
    for (ui::Frame* f : {&Frame0, &Frame1, &Frame2}) {
        f->setTop(0);
        f->setLeft(0);
        f->setWidth(width());
        f->setHeight(height());
    }
}

// The case frames cover the window, the window keeps its minimum size, and the result
// boxes fill the frames' lower part.
void Form1T::Form_Resize()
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
        ui::Frame& f = caseFrame(n);
        ui::TextBox& a = resultBoxA(n);
        a.setWidth(presentation::nonNegative(f.width() / 1.7 - 70));
        a.setHeight(presentation::nonNegative(f.height() - a.top() - 720));
    }
    // Every case's second box takes the rest of the width, not only the first case's.
    for (int n = 1; n <= 3; ++n) {
        ui::TextBox& a = resultBoxA(n);
        ui::TextBox& b = resultBoxB(n);
        b.setLeft(a.left() + a.width());
        b.setHeight(a.height());
        b.setWidth(presentation::nonNegative(caseFrame(n).width() - a.width() - 100));
    }
}

// ---------------------------------------------------------------- colour commands

void Form1T::mnuOptionsSelectColor_Click()
{
    const presentation::DisplayServices& services = presentation::displayServices();
    if (!services.showOptionsDialog) return;  // the entry stays disabled without the dialog
    if (App().NightView) presentation::call(services.doCommandInvert);
    services.showOptionsDialog();
    setEnabled(false);
}

void Form1T::mnuOptionsResetColor_Click()
{
    AppState& s = App();
    if (s.NightView) presentation::call(presentation::displayServices().doCommandCancelInvertBlack);
    const int column = s.ColumnIndex + 1;
    if (column >= 1 && column <= 3) {
        s.ColumnBackColor[column] = originalBack;
        s.ColumnForeColor[column] = 0;

        for (int i = 1; i <= s.TakeoffInputCount; ++i) {
            for (ui::Control* c : {static_cast<ui::Control*>(&labels(column)(i)),
                                   static_cast<ui::Control*>(&inputs(column)(i))}) {
                c->setBackColor(white);
                c->setForeColor(0);
            }
        }
        const presentation::CaseControls c = caseControls(column);
        const presentation::TakeoffConfigControls t = configControls(column);
        auto& hidden = column == 1 ? OptionCntam1 : column == 2 ? OptionCntam2 : OptionCntam3;
        for (ui::Control* ctl : std::initializer_list<ui::Control*>{
                 c.caseFrame, c.sidFrame, c.weatherFrame, c.airportFrame, c.configFrame, c.runwayFrame,
                 t.flapsFrame, t.antiIceFrame, t.antiIceOff, t.antiIceOn, t.flapsUp, t.flapsApproach,
                 &hidden(1), &hidden(2), c.unitLabel, c.warning, c.airportLine, c.useBox}) {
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

void Form1T::mnuFontsInvert_Click()
{
    const int count = App().TakeoffInputCount;
    for (int i = 1; i <= count; ++i) {
        for (int n = 1; n <= 3; ++n) {
            swapColors(inputs(n)(i));
            swapColors(labels(n)(i));
        }
    }
    swapColors(LabelWarning);
    swapColors(TextOutputA);
    takePair(TextOutputB, TextOutputA);
    swapColors(FrameACconfig);
    swapColors(OptionFlaps1);
    takePair(OptionFlaps2, OptionFlaps1);
    swapColors(Frame1Flaps);
    swapColors(Frame1EAI);
    swapColors(OptionEAI1);
    takePair(OptionEAI2, OptionEAI1);
    swapColors(FrameRWYcondition);
    swapColors(OptionCntam1(1));
    takePair(OptionCntam1(2), OptionCntam1(1));
    swapColors(Frame0);
}
