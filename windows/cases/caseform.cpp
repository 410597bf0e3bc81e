#include "windows/cases/caseform.h"

#include "core/keptentries.h"
#include "core/numbers.h"
#include "core/runway_condition.h"
#include "windows/cases/keycodes.h"
#include "windows/presentation/scheme_dispatch.h"
#include "windows/presentation/services.h"
#include "windows/ui/textentry.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace cases {

namespace {

// Captions of the sixteen input rows; item 11 is the window's own.
const char* const inputCaptions[] = {
    "Field Elevation (ft)", "Runway Heading (deg)", "Runway Length (ft)", "Stopway (ft)",
    "Clearway(ft)", "Runway Slope (%)", "Altimeter Setting", "Temperature (deg C)",
    "Wind Direction (deg)", "Wind Speed (Kts)", "", "To Altitude (msl)",
    "Obstacle True Height (ft)", "Obstacle Distance (ft)", "Weight (lb)", "Label1(16)"};

const QString airportLinePrompt = QStringLiteral("Airport Name, Location");

constexpr ui::Color white = 0xFFFFFF;
constexpr ui::Color originalBack = 11782341;  // &HB3C8C5

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CaseForm::CaseForm(const QString& name, const CaseFormTraits& traits)
    : ui::Form(name), m_traits(traits), m_details(traits.window, traits.resultHead, *this)
{
    setCaption(QString::fromLatin1(traits.designCaption));
}

void CaseForm::Form_Load() { setUp(false); }

void CaseForm::SameAsFormLoad() { setUp(true); }

int CaseForm::inputCount() const { return App().*m_traits.inputCount; }

runway::Condition& CaseForm::storedRunwayCondition(int column) { return RunwayConditionOf(App(), m_traits.window, column); }

double& CaseForm::storedDepthBoxValue(int column) { return DepthBoxValueOf(App(), m_traits.window, column); }

QString CaseForm::emptyResultText(int column) const
{
    return QString::fromLatin1(m_traits.resultHead) + QString::number(column) + QStringLiteral(", For  ") +
           q(App().AircraftIdent) + QStringLiteral("\r\n\r\n");
}

ui::FontSpec CaseForm::msSansSerif(double size, bool bold)
{
    ui::FontSpec f;
    f.name = QStringLiteral("MS Sans Serif");
    f.size = size;
    f.bold = bold;
    return f;
}

// ---------------------------------------------------------------- building

void CaseForm::buildCase(int column)
{
    presentation::CaseControls c = caseControls(column);
    c.caseFrame->setBorder(false);
    // Rows in their frames: 1-6 airport, 7-10 weather, 11-14 Obstacle/SID, 15-16 the case.
    for (int k = 1; k <= 16; ++k) {
        ui::Container& holder = k <= 6    ? static_cast<ui::Container&>(*c.airportFrame)
                                : k <= 10 ? static_cast<ui::Container&>(*c.weatherFrame)
                                : k <= 14 ? static_cast<ui::Container&>(*c.sidFrame)
                                          : static_cast<ui::Container&>(*c.caseFrame);
        labels(column).load(k, holder);
        inputs(column).load(k, holder);
    }
    TextInfo.load(column, *c.caseFrame);
    CheckWeight.load(column, *c.caseFrame, "Use");
    for (int k = 1; k <= 2; ++k) hiddenOptions(column).load(k, *c.runwayFrame).setVisible(false);
    c = caseControls(column);

    for (ui::Frame* f : {c.airportFrame, c.weatherFrame, c.sidFrame, c.configFrame, c.runwayFrame})
        f->setFont(msSansSerif(9.75, true));
    for (ui::CommandButton* b : {c.previous, c.next}) {
        b->setFont(msSansSerif(9.75, false));
        b->move(0, 0, 435, 315);
    }
    // The header row's Clear button, as high as the paging buttons beside it.
    c.clear->move(0, 0, 800, 315);
    c.go->move(0, 0, 675, 375);
    c.runwayList->setFont(msSansSerif(8.25, true));
    c.runwayList->setWidth(1900);
    c.runwayList->ignoreTypedChoices();
    presentation::listHeightFollowsFont(*c.runwayList);
    c.depthBox->setFont(msSansSerif(8.25, true));
    c.depthBox->move(0, 0, 900, 300);
    c.unitLabel->setFont(msSansSerif(8.25, true));
    c.unitLabel->setTransparent(true);
    c.warning->setBorder(true);
    c.warning->setWordWrap(true);
    // Red and green on the case's own background: the pilot may pick a swatch they hardly
    // differ from, and a warning must still read.
    c.warning->setMinimumContrast(3);
    c.airportLine->setText(airportLinePrompt);
    c.airportLine->setAlignment(ui::AlignCenter);
    c.useBox->setValue(1);
    c.resultA->setLocked(true);
    c.resultB->setLocked(true);
}

void CaseForm::setCaseTabOrder()
{
    int index = 0;
    for (int n = 1; n <= 3; ++n)
        for (ui::Control* c : caseTabOrder(n))
            if (c) c->setTabIndex(index++);
}

void CaseForm::layOutDesign(int column, double frameWidth, double frameHeight)
{
    caseFrame(column).move(0, 0, frameWidth, frameHeight);
    presentation::LayoutParams original = presentation::schemeRoutine(scheme::Original, m_traits.window).layout;
    layOutCase(column, original, {m_traits.window, scheme::Original, false, 15});
}

void CaseForm::installCaseHandlers()
{
    for (int n = 1; n <= 3; ++n) {
        runwayList(n).onClick = [this, n] { runwayConditionChosen(n); };
        // Only a box that is one number is stored; what the box holds otherwise ("0,4") stays
        // on screen for the Go to refuse, and the stored value stays as it was. An empty
        // takeoff depth box reads 0, which the Go raises to the least depth.
        depthBox(n).onChange = [this, n] {
            const std::string text = depthBox(n).text().toStdString();
            const bool emptyDepth = text.empty() && m_traits.window == MainWindow::Takeoff;
            if (emptyDepth || IsOneNumber(text)) storedDepthBoxValue(n) = Val(text);
        };
        goButton(n).onClick = [this, n] { CommandGo_Click(n); };
        clearButton(n).onClick = [this, n] { CommandClear_Click(n); };
        for (int k = 1; k <= 16; ++k) {
            ui::TextBox& box = inputs(n)(k);
            ui::selectOnEntry(box);
            box.onKeyDown = [this, n, k](int& keyCode, int) { itemKeyDown(n, k, keyCode); };
            box.onKeyPress = [this, n, k](int& keyAscii) { itemKeyPress(n, k, keyAscii); };
        }
        ui::TextBox& depth = depthBox(n);
        ui::selectOnEntry(depth);
        // Enter in the depth box goes on to the weight; every other key is taken unfiltered.
        depth.onKeyPress = [this, n](int& keyAscii) {
            if (keyAscii != KeyEnter) return;
            keyAscii = 0;
            moveFocus(n, inputCount());
        };
        for (ui::CommandButton* b : {&previousButton(n), &nextButton(n)})
            b->onClick = [this, b] { PageButton_Click(*b); };
    }
}

// Every entry a Go of the case reads, the airport line too (the reports print the result
// under it): the controls the window's table of the entry names.
void CaseForm::watchEntries()
{
    for (int n = 1; n <= 3; ++n)
        for (ui::Control* c : watchedControls(n)) m_entries.watch(*c, n);
}

// ---------------------------------------------------------------- set-up and captions

// The load handler's steps; a re-initialisation (a switch to this window) puts the focus on
// the first item instead of only making it first in the tab order, and leaves each window's
// own rules to its hooks.
void CaseForm::setUp(bool reinitialise)
{
    const ui::EntryWatch::Refresh refresh(m_entries);
    AppState& s = App();
    move(s.FormLeft, s.FormTop);
    UpdateCombo1();
    UpdateCombo2();
    UpdateCombo3();
    for (int n = 1; n <= 3; ++n) {
        depthBox(n).setText(QString::fromStdString(NumText(storedDepthBoxValue(n))));
        resultBoxA(n).setText(emptyResultText(n));
        resultHeaderColour(n);
        resultBoxB(n).setText(QStringLiteral("\r\n"));
    }

    if (s.NightView) presentation::call(presentation::displayServices().doCommandInvertBlack);
    else showDayColoursOnLoad(reinitialise);

    if (CaseNumber(s.ColumnNo)) {
        s.ColumnIndex = s.ColumnNo - 1;
        setCaption(QString::fromLatin1(m_traits.captionHead) + QString::number(s.ColumnNo) + q(s.FormTitle[s.ColumnNo]));
    }
    // A case index out of range changes no frame.
    const int shown = s.ColumnIndex + 1;
    const bool shownValid = CaseNumber(shown).has_value();
    if (shownValid) {
        showCaseFrame(shown);
        inputs(shown)(1).setTabIndex(0);
    }

    DoSchemeFont();
    setWindowState(ui::vbNormal);
    // Where the window left stood, as far as the size this window takes lets it show whole.
    keepOnScreen();

    LabelNames();
    SetLabelIdent();
    for (int n = 1; n <= 3; ++n) placeClearButton(n);
    for (int n = 1; n <= 3; ++n) {
        for (int k = 1; k <= 16; ++k) inputs(n)(k).setAlignment(ui::AlignRight);
        hideSpareRows(n);
    }

    if (shownValid) {
        if (reinitialise) inputs(shown)(1).setFocus();
        else inputs(shown)(1).setTabIndex(0);
    }
    // The result boxes hold their headers again: the findings of the results gone go with them.
    m_details.reset();
    afterSetUp(reinitialise);
    if (m_selectColour)
        m_selectColour->setEnabled(presentation::displayServices().optionsDialogOffered);
    showWhatCasesRead();
}

void CaseForm::SetLabelIdent()
{
    const AppState& s = App();
    const QString caption = q(s.AircraftIdent) + QStringLiteral(", ") + q(s.AircraftModel) +
                            QStringLiteral(", EU OPS (Subpart H)");
    for (int n = 1; n <= 3; ++n) {
        ui::Label& ident = identLabel(n);
        const ui::CommandButton& next = nextButton(n);
        ident.setCaption(caption);
        ident.setFont(msSansSerif(12, true));
        ident.setTop(0);
        ident.setWidth(6100);
        ident.setHeight(300);
        ident.setLeft(next.left() + next.width() + 50);
        ident.setBackColor(n == 1 ? 0x403D39 : 0x808080);
        ident.setForeColor(n == 1 ? 0xD8FBFC : 0xC0FFFF);
    }
}

void CaseForm::captionInputRows(const QString& sidGradientCaption)
{
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= 16; ++k)
            labels(n)(k).setCaption(k == 11 ? sidGradientCaption : QString::fromLatin1(inputCaptions[k - 1]));
}

void CaseForm::promptAirportLine(int column) { TextInfo(column).setText(airportLinePrompt); }

std::string CaseForm::airportLineOf(int column)
{
    const std::string line = TextInfo(column).text().toStdString();
    return line == airportLinePrompt.toStdString() ? std::string() : line;
}

void CaseForm::captionAntiIce(const QString& frameCaption)
{
    for (const AntiIceControls& a : m_antiIce) {
        a.frame->setCaption(frameCaption);
        a.off->setCaption(QStringLiteral("Off"));
        a.on->setCaption(QStringLiteral("On"));
    }
}

void CaseForm::placeClearButton(int column)
{
    ui::CommandButton& clear = clearButton(column);
    clear.setTop(0);
    clear.setLeft(identLabel(column).left() + identLabel(column).width() + 10);
    clear.setWidth(800);
}

// Every item above the items in use (item 16) is hidden with its label.
void CaseForm::hideSpareRows(int column)
{
    for (int k = std::max(inputCount() + 1, 1); k <= 16; ++k) {
        labels(column)(k).setVisible(false);
        inputs(column)(k).setVisible(false);
    }
}

void CaseForm::showDepthBox(int column, bool shown)
{
    depthBox(column).setVisible(shown);
    unitLabel(column).setVisible(shown);
}

// A chosen entry is kept as the case's runway condition, which the settings file carries and
// every refill of the list chooses again; no entry chosen keeps the stored one. Both windows'
// Go read the stored condition (runwayCondition), which the list shows.
void CaseForm::runwayConditionChosen(int column)
{
    const runway::Condition chosen = runway::fromListIndex(runwayList(column).listIndex());
    runway::Condition& stored = storedRunwayCondition(column);
    if (chosen != runway::NotChosen) stored = chosen;
    showWhatCasesRead();
}

void CaseForm::showWhatCasesRead()
{
    for (int n = 1; n <= 3; ++n) {
        showDepthBox(n, ReadsDepthBox(storedRunwayCondition(n), m_traits.window));
        showRowsCaseReads(n);
    }
}

runway::Condition CaseForm::runwayCondition(int column) { return storedRunwayCondition(column); }

// The refilled list chooses the case's condition again: a list showing its placeholder beside
// a case kept on slush would be read as dry by the pilot. The choice runs the list's handler,
// which keeps the condition as it is; a code the list does not hold chooses nothing.
void CaseForm::fillRunwayList(int column)
{
    ui::ComboBox& list = runwayList(column);
    list.clear();  // no entry chosen; the list shows "Dry Runway" until a selection
    // Set up when the list's widget exists, so loading a hidden window creates none.
    list.withWidget([](QWidget* w) {
        if (auto* box = qobject_cast<QComboBox*>(w)) box->setPlaceholderText(runway::listName(runway::Dry));
    });
    for (const char* c : runway::Names) list.addItem(c);
    const runway::Condition stored = storedRunwayCondition(column);
    const ui::EntryWatch::Refresh refresh(m_entries);  // the entry stays what it was
    if (runway::nameOf(stored)) list.setListIndex(stored);
}

void CaseForm::UpdateCombo1() { fillRunwayList(1); }
void CaseForm::UpdateCombo2() { fillRunwayList(2); }
void CaseForm::UpdateCombo3() { fillRunwayList(3); }

void CaseForm::showCaseFrame(int column)
{
    for (int n = 1; n <= 3; ++n) {
        if (n == column) {
            caseFrame(n).move(0, 0);
            caseFrame(n).setVisible(true);
        } else {
            caseFrame(n).setVisible(false);
        }
    }
}

void CaseForm::resultBoxesBlackOnWhite(int column)
{
    for (ui::TextBox* box : {&resultBoxA(column), &resultBoxB(column)}) {
        box->setBackColor(white);
        box->setForeColor(0);
    }
}

void CaseForm::boxesInWindowColours(int column)
{
    for (int k = 1; k <= App().TakeoffInputCount && k <= 16; ++k) {
        inputs(column)(k).setBackColor(ui::vbWindowBackground);
        inputs(column)(k).setForeColor(0);
    }
    for (ui::TextBox* box : {&resultBoxA(column), &resultBoxB(column)}) {
        box->setBackColor(ui::vbWindowBackground);
        box->setForeColor(0);
    }
}

// ---------------------------------------------------------------- Clear and paging

void CaseForm::CommandClear_Click(int column)
{
    const int n = column;
    {
        const ui::EntryWatch::Refresh refresh(m_entries);
        for (int k = 1; k <= inputCount() && k <= 16; ++k) inputs(n)(k).setText(QStringLiteral("0"));
        TextInfo(n).setText(QString());
        clearOptions(n);
    }
    takeResultsOff(n);
    inputs(n)(1).setFocus();
}

namespace {

// Empty texts: no request or Clear of the case since the start.
bool keepsResult(const KeptTexts& kept) { return !kept.a.empty() || !kept.b.empty(); }

}  // namespace

// A case that keeps no result (none computed since the start) has none to take off: what it
// keeps stays as it is.
void CaseForm::entryChanged(int column)
{
    if (keepsResult(KeptTextsOf(App(), m_traits.window, column))) takeResultsOff(column);
}

void CaseForm::takeKeptResultsOff()
{
    for (int n = 1; n <= 3; ++n) entryChanged(n);
}

void CaseForm::showKeptResults()
{
    AppState& s = App();
    for (int n = 1; n <= 3; ++n) {
        if (!keepsResult(KeptTextsOf(s, m_traits.window, n))) continue;
        const AppState::KeptRequest kept = KeptRequestOf(s, m_traits.window, n);
        if (!SameCaseEntries(shownRequest(n), kept, m_traits.window)) {
            takeResultsOff(n);
            continue;
        }
        // Nothing shown for these entries (a Clear, or results taken off): the header stays.
        if (kept.shownA.empty()) continue;
        resultBoxA(n).setForeColor(ResultBoxAColor(kept.faultList, s.NightView));
        resultBoxA(n).setText(q(kept.shownA));
        resultBoxB(n).setText(q(kept.shownB));
        warningLabel(n).setCaption(q(kept.warning));
        colourWarning(n);
        showKeptWarning(n, kept);
        keepDetails(n, kept.findings);
    }
}

void CaseForm::takeResultsOff(int column)
{
    const int n = column;
    // The case's findings belonged to the results taken away.
    keepDetails(n, std::string());
    resultBoxA(n).setText(emptyResultText(n));
    resultHeaderColour(n);
    resultBoxB(n).setText(QString());
    emptyWarning(n);
    // A report of the case must not print the results it no longer shows, nor the inputs and
    // options of the request that made them.
    KeepNoData(KeptTextsOf(App(), m_traits.window, n));
    KeptRequestOf(App(), m_traits.window, n) = shownRequest(n);
}

void CaseForm::PageButton_Click(ui::CommandButton& button)
{
    AppState& s = App();
    bool back = false;
    for (int n = 1; n <= 3; ++n) back = back || &button == &previousButton(n);
    s.ColumnIndex = std::clamp(s.ColumnIndex + (back ? -1 : 1), 0, 2);
    showCaseFrame(s.ColumnIndex + 1);
    s.ColumnNo = s.ColumnIndex + 1;
    setCaption(QString::fromLatin1(m_traits.captionHead) + QString::number(s.ColumnNo) + q(s.FormTitle[s.ColumnNo]));
    // The first and last case only show themselves again.
    if (&button == &previousButton(1) || &button == &nextButton(3)) return;

    const int t = s.ColumnNo;
    if (s.NightView) {
        presentation::call(presentation::displayServices().doCommandInvertBlack);
    } else {
        showPagedDayColours(t);
        // ">>" of the middle case shows its frame again and puts its first item first in the
        // tab order, as the set-up does.
        if (&button == &nextButton(2)) {
            caseFrame(t).setVisible(true);
            inputs(t)(1).setTabIndex(0);
        }
    }
    DoSchemeFont();
    LabelNames();
    SetLabelIdent();
    placeClearButton(t);
    hideSpareRows(t);
    afterPaging(t);
    keepFaultListsRed();
    // An open details window follows the case on screen.
    m_details.caseShown();
    inputs(t)(1).setFocus();
}

// ---------------------------------------------------------------- details

void CaseForm::mnuDetails_Click() { m_details.show(); }

std::string CaseForm::detailsText(int column) const { return m_details.text(column); }

void CaseForm::resultsReset() { m_details.reset(); }

// The findings go with the request kept too: a window built anew shows them again.
void CaseForm::keepDetails(int column, const std::string& findings)
{
    m_details.keep(column, findings);
    if (CaseNumber(column)) KeptRequestOf(App(), m_traits.window, column).findings = findings;
}

// ---------------------------------------------------------------- requests

void CaseForm::showResultBoxes(int column, const std::array<std::string, 16>& items, const CaseOutcome& o)
{
    for (int k = 1; k <= 15; ++k) inputs(column)(k).setText(q(items[k]));
    resultBoxA(column).setForeColor(o.boxAColor);
    resultBoxA(column).setText(q(o.boxA));
    resultBoxB(column).setText(q(o.boxB));
    AppState::KeptRequest& kept = KeptRequestOf(App(), m_traits.window, column);
    kept.shownA = o.boxA;
    kept.shownB = o.boxB;
    kept.faultList = o.kind == CaseOutcome::Kind::Refused;
}

void CaseForm::resultHeaderColour(int column)
{
    resultBoxA(column).setForeColor(ResultBoxAColor(false, App().NightView));
}

// ---------------------------------------------------------------- typing

void CaseForm::moveFocus(int column, int item)
{
    if (item == 0) {
        ui::CommandButton& go = goButton(column);
        if (go.enabled() && go.visible()) go.setFocus();
        return;
    }
    if (!inputs(column).exists(item)) return;
    ui::TextBox& box = inputs(column)(item);
    if (box.enabled() && box.visible()) box.setFocus();
}

// The arrow keys move the focus and are not consumed.
void CaseForm::itemKeyDown(int column, int item, int& keyCode)
{
    if (keyCode == KeyCodeUp || keyCode == KeyCodeDown) moveFocus(column, itemAfterKey(column, item, keyCode));
}

// Enter is consumed and moves the focus; every other character passes the item's filter or
// is dropped.
void CaseForm::itemKeyPress(int column, int item, int& keyAscii)
{
    if (keyAscii == KeyEnter) {
        keyAscii = 0;
        moveFocus(column, itemAfterKey(column, item, KeyEnter));
        return;
    }
    if (!m_traits.itemAcceptsKey(item, keyAscii)) keyAscii = 0;
}

// ---------------------------------------------------------------- font schemes

void CaseForm::DoSchemeFont()
{
    const scheme::FontScheme s = App().SchemeFont;
    if (s == scheme::Original) AdjustFontsOriginal();
    if (s == scheme::OriginalBold) AdjustFontsOriginalBold();
    if (s == scheme::Small) AdjustFontsSmallRegular();
    if (s == scheme::SmallBold) AdjustFontsSmallBold();
    if (s == scheme::Medium) AdjustFontsMedRegular();
    if (s == scheme::MediumBold) AdjustFontsMedBold();
    if (s == scheme::Large) AdjustFontsLargeRegular();
    if (s == scheme::LargeBold) AdjustFontsLargeBold();
}

void CaseForm::AdjustFontsOriginal() { applyScheme(scheme::Original); }
void CaseForm::AdjustFontsOriginalBold() { applyScheme(scheme::OriginalBold); }
void CaseForm::AdjustFontsSmallRegular() { applyScheme(scheme::Small); }
void CaseForm::AdjustFontsSmallBold() { applyScheme(scheme::SmallBold); }
void CaseForm::AdjustFontsMedRegular() { applyScheme(scheme::Medium); }
void CaseForm::AdjustFontsMedBold() { applyScheme(scheme::MediumBold); }
void CaseForm::AdjustFontsLargeRegular() { applyScheme(scheme::Large); }
void CaseForm::AdjustFontsLargeBold() { applyScheme(scheme::LargeBold); }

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
    for (int i = 1; i <= inputCount(); ++i) {
        for (int n = 1; n <= 3; ++n) {
            presentation::setSchemeFont(labels(n)(i), MyFontName, MyFontSize, MyFontBold);
            presentation::setSchemeFont(inputs(n)(i), MyFontName, MyFontSize, MyFontBold);
        }
    }
    setCaseFonts(2, font);
    setCaseFonts(3, font);
}

// ---------------------------------------------------------------- landscape layout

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
    if (column == 2) {
        AdjustTOboxesLandScape2(p);
        return;
    }
    if (column == 3) {
        AdjustTOboxesLandScape3(p);
        return;
    }
    const AppState& s = App();
    layOutCase(1, p, {m_traits.window, s.SchemeFont, s.NightView, inputCount()});
}

void CaseForm::AdjustTOboxesLandScape2(presentation::LayoutParams& p)
{
    const AppState& s = App();
    layOutCase(2, p, {m_traits.window, s.SchemeFont, s.NightView, inputCount()});
}

void CaseForm::AdjustTOboxesLandScape3(presentation::LayoutParams& p)
{
    const AppState& s = App();
    layOutCase(3, p, {m_traits.window, s.SchemeFont, s.NightView, inputCount()});
}

// Portrait keeps every control where it is.
void CaseForm::AdjustTOboxesPortrait(presentation::LayoutParams&) {}

void CaseForm::layOutCase(int column, presentation::LayoutParams& p, const presentation::LayoutInputs& in)
{
    const presentation::CaseControls c = caseControls(column);
    const int fontSize = presentation::layoutCaseHead(c, p, in);
    layOutConfigBlock(c, column, p.Delta, in.schemeFont);
    presentation::layoutRunwayBlock(c, p, in.schemeFont);
    presentation::layoutResultsArea(c, in, fontSize);
}

// ---------------------------------------------------------------- window sizes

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
        a.setHeight(presentation::nonNegative(f.height() - a.top() - 720));
    }
    // Every case's second box follows its first, not only the first case's.
    for (int n = 1; n <= 3; ++n) {
        const ui::TextBox& a = resultBoxA(n);
        ui::TextBox& b = resultBoxB(n);
        b.setLeft(a.left() + a.width());
        b.setHeight(a.height());
        if (fillWidth) b.setWidth(presentation::nonNegative(caseFrame(n).width() - a.width() - 100));
    }
}

// ---------------------------------------------------------------- colour commands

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
        for (int i = 1; i <= inputCount() && i <= 16; ++i) {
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
    for (int i = 1; i <= inputCount() && i <= 16; ++i) {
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

// ---------------------------------------------------------------- switching and closing

void CaseForm::handOver(MainWindow target) { ui::navigator().switchTo(m_self, target); }

// While the options dialog is open this window is disabled and waits for the dialog's buttons,
// which enable it again: closed from the desktop now, it would leave the dialog returning to
// no window and the program running with nothing on the screen.
void CaseForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    if (unloadMode == ui::vbFormControlMenu && !enabled() && ui::navigator().optionsDialogOpen()) cancel = 1;
}

void CaseForm::Form_Unload(int& cancel)
{
    if (!ui::navigator().mainWindowClosing(m_self)) cancel = 1;
}

void CaseForm::exitProgram() { presentation::appServices().exitProgram(); }

void CaseForm::chooseConfiguration(int number)
{
    App().ConfigName = "Config" + std::to_string(number);
    presentation::appServices().applyConfig();
}

void CaseForm::showLicence() { ui::navigator().open(ui::Secondary::Licence); }
void CaseForm::showAbout() { ui::navigator().open(ui::Secondary::About); }

// ---------------------------------------------------------------- controls by case

ui::Frame& CaseForm::caseFrame(int column) { return *m_cases[caseIndex(column)].caseFrame; }

ui::ControlArray<ui::TextBox>& CaseForm::inputs(int column)
{
    ui::ControlArray<ui::TextBox>* const arrays[] = {&Text1, &Text2, &Text3};
    return *arrays[caseIndex(column)];
}

ui::ControlArray<ui::Label>& CaseForm::labels(int column)
{
    ui::ControlArray<ui::Label>* const arrays[] = {&Label1, &Label2, &Label3};
    return *arrays[caseIndex(column)];
}

ui::ControlArray<ui::OptionButton>& CaseForm::hiddenOptions(int column)
{
    ui::ControlArray<ui::OptionButton>* const arrays[] = {&OptionCntam1, &OptionCntam2, &OptionCntam3};
    return *arrays[caseIndex(column)];
}

ui::ComboBox& CaseForm::runwayList(int column) { return *m_cases[caseIndex(column)].runwayList; }
ui::TextBox& CaseForm::depthBox(int column) { return *m_cases[caseIndex(column)].depthBox; }
ui::Label& CaseForm::unitLabel(int column) { return *m_cases[caseIndex(column)].unitLabel; }
ui::TextBox& CaseForm::resultBoxA(int column) { return *m_cases[caseIndex(column)].resultA; }
ui::TextBox& CaseForm::resultBoxB(int column) { return *m_cases[caseIndex(column)].resultB; }
ui::Label& CaseForm::warningLabel(int column) { return *m_cases[caseIndex(column)].warning; }
ui::Label& CaseForm::identLabel(int column) { return *m_cases[caseIndex(column)].ident; }
ui::CommandButton& CaseForm::goButton(int column) { return *m_cases[caseIndex(column)].go; }
ui::CommandButton& CaseForm::clearButton(int column) { return *m_cases[caseIndex(column)].clear; }
ui::CommandButton& CaseForm::previousButton(int column) { return *m_cases[caseIndex(column)].previous; }
ui::CommandButton& CaseForm::nextButton(int column) { return *m_cases[caseIndex(column)].next; }

presentation::CaseControls CaseForm::caseControls(int column)
{
    presentation::CaseControls c = m_cases[caseIndex(column)];
    c.labels = &labels(column);
    c.boxes = &inputs(column);
    c.airportLine = TextInfo.exists(column) ? &TextInfo(column) : nullptr;
    c.useBox = CheckWeight.exists(column) ? &CheckWeight(column) : nullptr;
    return c;
}

// A warning must not take the case's text colour: "Please See Details" in a white or black
// text colour reads as an all-clear.
void CaseForm::colourWarning(int column)
{
    using namespace shown;
    ui::Label& warning = warningLabel(column);
    warning.setForeColor(warning.caption() == QLatin1String(NotLimitedMessage) ? TextGreen : TextRed);
}

void CaseForm::emptyWarning(int column)
{
    warningLabel(column).setCaption(QString());
    colourWarning(column);
}

namespace {
CaseWindows* installedCaseWindows = nullptr;
CaseColours* installedCaseColours = nullptr;
}

CaseWindows& caseWindows()
{
    if (!installedCaseWindows) throw std::logic_error("no case windows installed");
    return *installedCaseWindows;
}

void setCaseWindows(CaseWindows* windows) { installedCaseWindows = windows; }

CaseColours& caseColours()
{
    if (!installedCaseColours) throw std::logic_error("no case colours installed");
    return *installedCaseColours;
}

void setCaseColours(CaseColours* colours) { installedCaseColours = colours; }

}  // namespace cases
