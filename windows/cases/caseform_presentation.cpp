// How a case window looks: its font schemes and their sizes, the landscape layout, the
// window sizes and minimum, and the colour commands.

#include "windows/cases/caseform.h"

#include "windows/presentation/scheme_dispatch.h"
#include "windows/presentation/services.h"

#include <algorithm>
#include <cmath>

namespace cases {

namespace {

constexpr ui::Color white = 0xFFFFFF;
constexpr ui::Color originalBack = 11782341;  // &HB3C8C5
// Twips: what the second result box keeps clear of a page's scroll bar.
constexpr double ResultBoxRightMargin = 80;
// Twips: the room below the result boxes, menu bar included (the frames reach the window's
// height, which counts the menu bar).
constexpr double ResultBoxBottomMargin = 720;

}  // namespace

void CaseForm::resultBoxesBlackOnWhite(int column)
{
    for (ui::TextBox* box : {&resultBoxA(column), &resultBoxB(column)}) {
        box->setBackColor(white);
        box->setForeColor(0);
    }
}

void CaseForm::boxesInWindowColours(int column)
{
    for (int k = 1; k <= item::Count; ++k) {
        inputs(column)(k).setBackColor(ui::vbWindowBackground);
        inputs(column)(k).setForeColor(0);
    }
    for (ui::TextBox* box : {&resultBoxA(column), &resultBoxB(column)}) {
        box->setBackColor(ui::vbWindowBackground);
        box->setForeColor(0);
    }
}

// The scheme in use is applied through its scheme routine; a code of no scheme changes nothing.
void CaseForm::DoSchemeFont()
{
    const scheme::FontScheme s = App().SchemeFont;
    if (scheme::isFontScheme(s)) applyScheme(s);
}

void CaseForm::applyScheme(scheme::FontScheme s)
{
    const presentation::Scheme sc = presentation::schemeRoutine(s, m_traits.window);
    App().SchemeFont = sc.code;
    presentation::LayoutParams p = sc.layout;
    runSizeRoutine(sc.size);
    for (int n = 1; n <= 3; ++n)
        for (ui::TextBox* box : {&resultBoxA(n), &resultBoxB(n)}) {
            presentation::setSchemeFont(*box, sc.results.name, sc.results.size, sc.results.bold);
            if (box->narrowFace() != sc.results.narrow) box->setNarrowFace(sc.results.narrow);
        }
    // The Large sizes lay out first and set the case fonts afterwards.
    if (sc.size == presentation::SizeRoutine::Large) {
        layOutShownCase(p);
        AdjustTOfonts(sc.font.name, sc.font.size, sc.font.bold);
    } else {
        AdjustTOfonts(sc.font.name, sc.font.size, sc.font.bold);
        layOutShownCase(p);
    }
    keptWarningFontsAgain();
}

// A hidden Fonts menu entry: no result-box fonts, case fonts always before the layout.
void CaseForm::applyFontMenu(scheme::FontScheme code)
{
    const presentation::Scheme sc = presentation::fontMenuEntry(code);
    App().SchemeFont = code;
    presentation::LayoutParams p = sc.layout;
    runSizeRoutine(sc.size);
    AdjustTOfonts(sc.font.name, sc.font.size, sc.font.bold);
    if (App().SchemeForm == scheme::Landscape) AdjustTOboxesLandScape(p);
    else AdjustTOboxesPortrait(p);
    keptWarningFontsAgain();
}

void CaseForm::runSizeRoutine(presentation::SizeRoutine r)
{
    switch (r) {
    case presentation::SizeRoutine::Small: MakeFormsSmall(); break;
    case presentation::SizeRoutine::Medium: MakeFormsMedium(); break;
    case presentation::SizeRoutine::Large: MakeFormsLarge(); break;
    }
}

void CaseForm::AdjustTOfonts(const QString& MyFontName, int MyFontSize, bool MyFontBold)
{
    const presentation::CaseFont font{MyFontName, MyFontSize, MyFontBold};
    setCaseFonts(1, font);
    for (int i = 1; i <= item::Count; ++i) {
        for (int n = 1; n <= 3; ++n) {
            presentation::setSchemeFont(labels(n)(i), MyFontName, MyFontSize, MyFontBold);
            presentation::setSchemeFont(inputs(n)(i), MyFontName, MyFontSize, MyFontBold);
        }
    }
    setCaseFonts(2, font);
    setCaseFonts(3, font);
}

void CaseForm::layOutShownCase(presentation::LayoutParams& p)
{
    const AppState& s = App();
    if (s.SchemeForm == scheme::Landscape) {
        if (s.ColumnNo == 1) AdjustTOboxesLandScape(p);
        if (s.ColumnNo == 2) AdjustTOboxesLandScape2(p);
        if (s.ColumnNo == 3) AdjustTOboxesLandScape3(p);
    } else {
        AdjustTOboxesPortrait(p);
    }
}

void CaseForm::AdjustTOboxesLandScape(presentation::LayoutParams& p)
{
    const int column = App().ColumnNo;
    layOutCase(column == 2 || column == 3 ? column : 1, p);
}

void CaseForm::AdjustTOboxesLandScape2(presentation::LayoutParams& p) { layOutCase(2, p); }
void CaseForm::AdjustTOboxesLandScape3(presentation::LayoutParams& p) { layOutCase(3, p); }

// Portrait keeps every control where it is.
void CaseForm::AdjustTOboxesPortrait(presentation::LayoutParams&) {}

void CaseForm::layOutCase(int column, presentation::LayoutParams& p)
{
    const AppState& s = App();
    layOutCase(column, p, {m_traits.window, s.SchemeFont, s.NightView});
}

void CaseForm::layOutCase(int column, presentation::LayoutParams& p, const presentation::LayoutInputs& in)
{
    const presentation::CaseControls c = caseControls(column);
    const int fontSize = presentation::layoutCaseHead(c, p, in);
    layOutConfigBlock(c, column, p.Delta, in.schemeFont);
    presentation::layoutRunwayBlock(c, p, in.schemeFont);
    presentation::layoutResultsArea(c, in, fontSize);
    keepResultLinesReadable();
}

void CaseForm::setFormWidth(double twips)
{
    markSizeRequested();
    setWidth(twips);
    Form_Resize();
}

void CaseForm::setFormHeight(double twips)
{
    markSizeRequested();
    setHeight(twips);
    Form_Resize();
}

bool CaseForm::schemeInLandscape(std::initializer_list<scheme::FontScheme> schemes) const
{
    const AppState& s = App();
    return s.SchemeForm == scheme::Landscape &&
           std::find(schemes.begin(), schemes.end(), s.SchemeFont) != schemes.end();
}

void CaseForm::setSizeAndMinimum(double width, double height, int minWidth, int minHeight)
{
    storeMinWidth(minWidth);
    storeMinHeight(minHeight);
    setFormWidth(width);
    setFormHeight(height);
}

// The minimum holds at once, for the size set next and for the pilot's drags.
void CaseForm::storeMinWidth(int twips)
{
    App().FormMinWidth = twips;
    m_minWidth = twips;
    setMinimumSize(m_minWidth, m_minHeight);
}

void CaseForm::storeMinHeight(int twips)
{
    App().FormMinHeight = twips;
    m_minHeight = twips;
    setMinimumSize(m_minWidth, m_minHeight);
}

bool CaseForm::sizeDeferredWhileMaximized()
{
    if (windowState() != ui::vbMaximized) return false;
    m_sizeOwed = true;
    return true;
}

void CaseForm::Form_StateChange(int previousState)
{
    (void)previousState;
    if (windowState() != ui::vbNormal || !m_sizeOwed) return;
    m_sizeOwed = false;
    // The whole scheme: the layout that ran while maximized fitted the result boxes to the
    // maximized frames.
    DoSchemeFont();
    keepOnScreen();
}

void CaseForm::coverWindowWithFrames()
{
    for (int n = 1; n <= 3; ++n) {
        ui::Frame& f = caseFrame(n);
        f.setTop(0);
        f.setLeft(0);
        f.setWidth(width());
        f.setHeight(height());
    }
}

// The case frames cover the window and the result boxes reach down to the frames' lower part.
// The window system keeps the window at its minimum size while the pilot drags it.
void CaseForm::Form_Resize()
{
    if (windowState() == ui::vbMinimized) return;
    adoptDesktopSize();
    AppState& s = App();
    for (int n = 1; n <= 3; ++n) {
        caseFrame(n).setWidth(width());
        caseFrame(n).setHeight(height());
    }
    using scheme::Size;
    const scheme::FontScheme sf = s.SchemeFont;
    if (scheme::smallLayout(sf)) storeMinWidth(8200);
    if (scheme::hasSize(sf, Size::Medium)) storeMinWidth(9600);
    fitResultBoxes();
}

void CaseForm::fitResultBoxes()
{
    const bool fillWidth = m_traits.resultBoxesFillWidth;
    for (int n = 1; n <= 3; ++n) {
        const ui::Frame& f = caseFrame(n);
        ui::TextBox& a = resultBoxA(n);
        if (fillWidth) a.setWidth(presentation::nonNegative(f.width() / 1.7 - 70));
        a.setHeight(presentation::nonNegative(f.height() - a.top() - ResultBoxBottomMargin));
    }
    // Every case's second box follows its first, not only the first case's.
    for (int n = 1; n <= 3; ++n) {
        const ui::TextBox& a = resultBoxA(n);
        ui::TextBox& b = resultBoxB(n);
        b.setLeft(a.left() + a.width());
        b.setHeight(a.height());
        if (fillWidth) b.setWidth(presentation::nonNegative(caseFrame(n).width() - a.width() - 100));
    }
    keepResultLinesReadable();
}

// However low the window, each result box shows a few whole lines of its font: where the room
// below the entries is short, the case frames and boxes reach further down and the window's
// inside scrolls as one page, beside which the frames keep clear of its scroll bar.
void CaseForm::keepResultLinesReadable()
{
    // A window still being built lays its cases out in its design fonts, which its load replaces
    // with the scheme's: their lines are measured from the end of the load on. Measuring a font
    // loads it, and a font the window never shows would cost every start-up its load: a window
    // loaded hidden measures them when it is first shown or its boxes are first looked at.
    if (!m_loaded) return;
    std::vector<ui::Control*> named;
    for (int n = 1; n <= 3; ++n) {
        const presentation::CaseControls c = caseControls(n);
        for (ui::Control* control : {static_cast<ui::Control*>(c.caseFrame), static_cast<ui::Control*>(c.resultA),
                                     static_cast<ui::Control*>(c.resultB), static_cast<ui::Control*>(c.weatherFrame),
                                     static_cast<ui::Control*>(c.sidFrame), static_cast<ui::Control*>(c.warning),
                                     static_cast<ui::Control*>(c.airportLine)})
            if (control) named.push_back(control);
    }
    oweLayout(std::move(named), [this] { fitResultLines(); });
}

void CaseForm::fitResultLines()
{
    double page = 0;
    for (int n = 1; n <= 3; ++n) {
        ui::Frame& f = caseFrame(n);
        ui::TextBox& a = resultBoxA(n);
        const double lines = a.heightForLines(ResultLinesShown);
        if (a.height() < lines) {
            a.setHeight(lines);
            resultBoxB(n).setHeight(lines);
            f.setHeight(std::max(f.height(), a.top() + lines + ResultBoxBottomMargin));
        }
        page = std::max(page, f.height());
    }
    setScrolledPageHeight(page > height() ? page : 0);
    const double room = width() - pageScrollBarWidth();
    for (int n = 1; n <= 3; ++n) {
        ui::Frame& f = caseFrame(n);
        if (f.width() <= room) continue;
        f.setWidth(room);
        ui::TextBox& b = resultBoxB(n);
        if (b.left() + b.width() > room - ResultBoxRightMargin)
            b.setWidth(presentation::nonNegative(room - ResultBoxRightMargin - b.left()));
    }
    // Every other control that reaches the frame's right edge (the weather and Obstacle/SID
    // frames, the warning label beneath them, the airport line) gives way to the page's scroll
    // bar and takes its layout's width back when the room returns: the large schemes lay them
    // out to the window's full width, so under a scroll bar their right edges lay hidden.
    for (int n = 1; n <= 3; ++n) {
        const presentation::CaseControls c = caseControls(n);
        const std::array<ui::Control*, RightEdgeControls> edge{c.weatherFrame, c.sidFrame, c.warning, c.airportLine};
        for (std::size_t k = 0; k < edge.size(); ++k) {
            ui::Control* control = edge[k];
            if (!control) continue;
            GivenWay& given = m_givenWay[static_cast<std::size_t>(n)][k];
            // A width read back may differ from the one set by less than a pixel (15 twips).
            if (std::fabs(control->width() - given.narrowed) >= 15) given.wanted = control->width();
            const double fits = presentation::nonNegative(room - ResultBoxRightMargin - control->left());
            const double w = pageScrollBarWidth() > 0 ? std::min(given.wanted, fits) : given.wanted;
            given.narrowed = w < given.wanted ? w : -100;
            if (std::fabs(control->width() - w) >= 15) control->setWidth(w);
        }
        if (c.airportLine) ShowLineStart(*c.airportLine);
    }
}

void CaseForm::mnuOptionsSelectColor_Click()
{
    const presentation::DisplayServices& services = presentation::displayServices();
    if (!services.optionsDialogOffered) return;  // the entry stays disabled without the dialog
    // The night colours are exchanged on the takeoff window, whichever window asks.
    if (App().NightView) presentation::call(services.doCommandInvert);
    presentation::call(services.showOptionsDialog);
    setEnabled(false);
}

void CaseForm::mnuOptionsResetColor_Click()
{
    AppState& s = App();
    if (s.NightView) presentation::call(presentation::displayServices().doCommandCancelInvertBlack);
    const int column = s.ColumnIndex + 1;
    if (CaseNumber(column)) {
        s.ColumnBackColor[column] = originalBack;
        s.ColumnForeColor[column] = 0;
        for (int i = 1; i <= item::Count; ++i) {
            for (ui::Control* c : {static_cast<ui::Control*>(&labels(column)(i)),
                                   static_cast<ui::Control*>(&inputs(column)(i))}) {
                c->setBackColor(white);
                c->setForeColor(0);
            }
        }
        for (ui::Control* c : originalColourTargets(column)) {
            c->setBackColor(originalBack);
            c->setForeColor(0);
        }
        resultBoxesBlackOnWhite(column);
    }
    keepFaultListsRed();
    s.NightView = false;
    presentation::appServices().saveSettings();
}

void CaseForm::mnuFontsInvert_Click()
{
    using presentation::swapColors;
    using presentation::takePair;
    for (int i = 1; i <= item::Count; ++i) {
        for (int n = 1; n <= 3; ++n) {
            swapColors(inputs(n)(i));
            swapColors(labels(n)(i));
        }
    }
    const presentation::CaseControls c = caseControls(1);
    swapColors(*c.warning);
    swapColors(*c.resultA);
    takePair(*c.resultB, *c.resultA);
    swapColors(*c.configFrame);
    invertConfigBlock();
    swapColors(*c.runwayFrame);
    swapColors(OptionCntam1(1));
    takePair(OptionCntam1(2), OptionCntam1(1));
    swapColors(*c.caseFrame);
}

}  // namespace cases
