#include "windows/takeoff/form1t.h"

#include "core/appstate.h"
#include "core/runway_condition.h"
#include "windows/takeoff/takeoff_keys.h"
#include "windows/ui/optioncode.h"

namespace {

// Window, captions, result header, result boxes as wide as the frame.
const cases::CaseFormTraits takeoffTraits{MainWindow::Takeoff, "Takeoff", "Takeoff - ", "TAKEOFF - ", true};

ui::Color warningColour(const ui::Label& warning)
{
    using namespace cases::shown;
    return warning.caption() == QLatin1String(NotLimitedMessage) ? TextGreen : TextRed;
}

}  // namespace

Form1T::Form1T()
    : cases::CaseForm("Form1T", takeoffTraits), cases::CaseMenuBar(static_cast<ui::Form&>(*this)),
      takeoff::Case1(static_cast<ui::Form&>(*this)), takeoff::Case2(static_cast<ui::Form&>(*this)),
      takeoff::Case3(static_cast<ui::Form&>(*this))
{
    takeoff::Case1& one = *this;
    takeoff::Case2& two = *this;
    takeoff::Case3& three = *this;
    adoptCaseControls(one, two, three);
    m_config = {one.config(), two.config(), three.config()};
    for (int n = 1; n <= 3; ++n) {
        buildCase(n);
        const presentation::TakeoffConfigControls t = configControls(n);
        for (ui::Frame* f : {t.flapsFrame, t.antiIceFrame, t.bleedFrame}) f->setFont(msSansSerif(9.75, true));
        // "A/C & Bleed Air" in the scheme's face is wider than its frame in the Original,
        // Small and Medium layouts; the face's narrow cut fits.
        t.bleedFrame->setNarrowFace(true);
        unitLabel(n).move(0, 0, n == 2 ? 360 : 420, 255);
        for (ui::CheckBox* b : {&sidCheck(n), &obstacleCheck(n)}) {
            b->move(0, 0, 200, 200);
            b->setValue(1);
            // The ticks lie inside the right end of their row labels, which were made after
            // them: labels are drawn beneath the controls that take clicks.
            b->zOrderTop();
        }
        // A fault list can be longer than its box (sixteen faults and the header): the pilot
        // scrolls to the faults below, as in the landing and enroute windows.
        resultBoxA(n).setScrollBarVerticalWhenNeeded();
        resultBoxB(n).setScrollBarVerticalWhenNeeded();
        t.flapsUp->setValue(true);
        t.antiIceOff->setValue(true);
        t.bleedOff->setValue(true);
        layOutDesign(n, 8250, 8600);
    }

    // The handlers' effects on the shared state.
    for (int n = 1; n <= 3; ++n) {
        const presentation::TakeoffConfigControls t = configControls(n);
        t.bleedOff->onClick = [n] { App().TOBleed[n] = 0; };
        t.bleedOn->onClick = [n] { App().TOBleed[n] = 1; };
        // Each check box opens its pair of rows.
        sidCheck(n).onClick = [this] { showWhatCasesRead(); };
        obstacleCheck(n).onClick = [this] { showWhatCasesRead(); };
    }
    setCaseTabOrder();
    installBehaviour();
}

// A ticked SID or obstacle box opens the rows of its group, which a request then reads; the
// row labels stay visible.
void Form1T::showRowsCaseReads(int column)
{
    const presentation::CaseControls c = caseControls(column);
    for (const item::Traits& t : item::Table)
        if (const ui::CheckBox* tick = presentation::tickOf(c, t.group))
            inputs(column)(t.id).setVisible(tick->value() == 1);
}

// The load clears the warnings; a re-initialisation keeps them and recolours the input and
// result boxes.
void Form1T::showDayColoursOnLoad(bool reinitialise)
{
    if (!reinitialise)
        for (int n = 1; n <= 3; ++n) warningLabel(n).setCaption(QString());
    for (int n = 1; n <= 3; ++n) promptAirportLine(n);
    for (int n = 1; n <= 3; ++n) {
        applyDayColours(n, reinitialise);
        if (reinitialise) boxesInWindowColours(n);
    }
}

// The first case's result boxes keep their colours.
void Form1T::showPagedDayColours(int column)
{
    applyDayColours(column, true);
    if (column >= 2) resultBoxesBlackOnWhite(column);
}

// The case colours, and on the warning label the case background with green for the
// all-clear and red otherwise. The bleed-air block and the depth unit keep theirs when asked.
void Form1T::applyDayColours(int column, bool keepBleedAirAndUnit)
{
    const AppState& s = App();
    const presentation::TakeoffConfigControls t = configControls(column);
    ui::Label& warning = warningLabel(column);
    for (ui::Control* c : caseColorTargets(column)) {
        if (c == &warning) continue;
        if (keepBleedAirAndUnit && (c == t.bleedFrame || c == t.bleedOff || c == t.bleedOn || c == &unitLabel(column)))
            continue;
        c->setBackColor(s.ColumnBackColor[column]);
        c->setForeColor(s.ColumnForeColor[column]);
    }
    warning.setBackColor(s.ColumnBackColor[column]);
    warning.setForeColor(warningColour(warning));
}

// Also in night view, the warning label's text is green for the all-clear and red otherwise.
void Form1T::afterPaging(int column)
{
    ui::Label& warning = warningLabel(column);
    warning.setForeColor(warningColour(warning));
}

// Only the load selects the first case's flaps option as stored.
void Form1T::afterSetUp(bool reinitialise)
{
    if (reinitialise) return;
    const AppState& s = App();
    if (s.TOFlaps[1] == 1) OptionFlaps1.setValue(true);
    if (s.TOFlaps[1] == 2) OptionFlaps2.setValue(true);
}

void Form1T::clearOptions(int column)
{
    const presentation::TakeoffConfigControls t = configControls(column);
    t.flapsUp->setValue(true);
    t.antiIceOff->setValue(true);
}

namespace {

QString sidGradientCaption(bool percent)
{
    return percent ? QStringLiteral("Reqired SID Gradient (%)") : QStringLiteral("Reqired SID Gradient (ft/Nm)");
}

}  // namespace

void Form1T::ShowSIDUnit(bool percent)
{
    mnuOptionsSIDperc.setChecked(percent);
    mnuOptionsSIDftnm.setChecked(!percent);
    const QString caption = sidGradientCaption(percent);
    for (int n = 1; n <= 3; ++n) labels(n)(item::SIDGradient).setCaption(caption);
}

void Form1T::LabelNames()
{
    captionInputRows(sidGradientCaption(App().SIDGradientPercent));
    captionAntiIce(QStringLiteral("Anti-Ice"));
    for (int n = 1; n <= 3; ++n) {
        configControls(n).flapsUp->setCaption(QStringLiteral("Flaps UP"));
        configControls(n).flapsApproach->setCaption(QStringLiteral("Flaps APPR."));
    }
}

// The route skips the SID and obstacle rows while their boxes are hidden.
int Form1T::itemAfterKey(int column, int item, int key)
{
    const takeoff::RowsShown rows{inputs(column)(item::SIDGradient).visible(), inputs(column)(item::ObsHeight).visible()};
    return takeoff::ItemAfterKey(key, item, rows, item::Count);
}

// ---------------------------------------------------------------- settings

// In the file's order: setting a list, an option or a check box runs its handler, as a user's
// choice would (the depth box keeps its number); which rows show is decided last, from the
// case as filled.
void Form1T::fillFromState()
{
    // The entries come back with the results they belong to.
    const auto refresh = refreshingEntries();
    const AppState& s = App();
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= item::Count; ++k) inputs(n)(k).setText(QString::fromStdString(s.TOInputText[n][k]));
    auto option = [this](int n) { return configControls(n); };
    for (int n = 1; n <= 3; ++n) ui::selectByCode(s.TOFlaps[n], 1, {option(n).flapsUp, option(n).flapsApproach});
    for (int n = 1; n <= 3; ++n) ui::selectByCode(s.TOIceVanes[n], 0, {option(n).antiIceOff, option(n).antiIceOn});
    for (int n = 1; n <= 3; ++n) ui::selectByCode(s.TOBleed[n], 0, {option(n).bleedOff, option(n).bleedOn});
    for (int n = 1; n <= 3; ++n) {
        runwayList(n).setListIndex(storedRunwayCondition(n));
        depthBox(n).setText(QString::fromStdString(s.TODepthText[n]));
    }
    for (int n = 1; n <= 3; ++n) CheckWeight(n).setValue(s.TOUseWeight[n] == 1 ? 1 : 0);
    for (int n = 1; n <= 3; ++n) {
        sidCheck(n).setValue(s.TOCheckSID[n]);
        obstacleCheck(n).setValue(s.TOCheckObs[n]);
    }
    for (int n = 1; n <= 3; ++n) TextInfo(n).setText(QString::fromStdString(s.TOAirportLine[n]));
    // After the lengths, and only beside the length it was kept with.
    fillEndThresholds();
    loadPickedEnds();
    showWhatCasesRead();
}

// An option group with neither option selected keeps the code it had.
void Form1T::storeToState()
{
    AppState& s = App();
    for (int n = 1; n <= 3; ++n) {
        const presentation::TakeoffConfigControls t = configControls(n);
        for (int k = 1; k <= item::Count; ++k) s.TOInputText[n][k] = inputs(n)(k).text().toStdString();
        s.TOFlaps[n] = ui::codeOfSelection(s.TOFlaps[n], 1, {t.flapsUp, t.flapsApproach});
        s.TOIceVanes[n] = ui::codeOfSelection(s.TOIceVanes[n], 0, {t.antiIceOff, t.antiIceOn});
        s.TOBleed[n] = ui::codeOfSelection(s.TOBleed[n], 0, {t.bleedOff, t.bleedOn});
        s.TODepthText[n] = depthBox(n).text().toStdString();
        s.TOUseWeight[n] = CheckWeight(n).value() == 1 ? 1 : 0;
        s.TOCheckSID[n] = sidCheck(n).value() == 1 ? 1 : 0;
        s.TOCheckObs[n] = obstacleCheck(n).value() == 1 ? 1 : 0;
        s.TOAirportLine[n] = TextInfo(n).text().toStdString();
    }
    storeEndThresholds();
    storePickedEnds();
}

// ---------------------------------------------------------------- controls by case

ui::CheckBox& Form1T::sidCheck(int column) { return *caseControls(column).sidCheck; }

ui::CheckBox& Form1T::obstacleCheck(int column) { return *caseControls(column).obstacleCheck; }

presentation::TakeoffConfigControls Form1T::configControls(int column)
{
    return m_config[caseIndex(column)];
}

cases::TakeoffCaseCopy Form1T::CaseCopy(int column)
{
    cases::TakeoffCaseCopy c;
    for (const item::Traits& t : item::Table)
        if (cases::HandedToLanding(t)) c.items[t.id] = inputs(column)(t.id).text();
    c.weight = inputs(column)(item::Weight).text();
    c.weightUsed = CheckWeight(column).value() != 0;
    const presentation::TakeoffConfigControls config = configControls(column);
    c.antiIceOff = config.antiIceOff->value();
    c.antiIceOn = config.antiIceOn->value();
    c.runwayIndex = runwayCondition(column);
    c.airportLine = TextInfo(column).text();
    c.endThreshold = endThreshold(column);
    c.runwayEnd = pickedRunwayEnd(column);
    return c;
}

std::vector<ui::Control*> Form1T::caseColorTargets(int column)
{
    const presentation::CaseControls c = caseControls(column);
    const presentation::TakeoffConfigControls t = configControls(column);
    return {t.bleedFrame,    t.bleedOff,      t.bleedOn,     c.caseFrame,     c.sidFrame,
            c.weatherFrame,  c.airportFrame,  c.configFrame, c.runwayFrame,   t.flapsFrame,
            t.antiIceFrame,  t.antiIceOff,    t.antiIceOn,   t.flapsUp,       t.flapsApproach,
            c.unitLabel,     c.warning,       c.airportLine, c.useBox};
}

// The rows in item order with the SID and obstacle ticks before the boxes they open, then
// the case's options, runway condition, airport line and Go, its result boxes, and last the
// header row.
std::vector<ui::Control*> Form1T::caseTabOrder(int column)
{
    const presentation::CaseControls c = caseControls(column);
    const presentation::TakeoffConfigControls t = configControls(column);
    // The bleed air frame beside the flaps comes before the anti-ice frame below them. The
    // header row (paging buttons, Clear) comes last, so that the Tab after Go never lands on
    // Clear.
    std::vector<ui::Control*> order = presentation::rowTabOrder(c);
    for (ui::Control* x : std::initializer_list<ui::Control*>{
             t.flapsUp, t.flapsApproach, t.bleedOff, t.bleedOn, t.antiIceOff, t.antiIceOn, c.runwayList,
             c.depthBox, c.airportLine, c.useBox, c.go, c.resultA, c.resultB, c.previous, c.next, c.clear})
        order.push_back(x);
    return order;
}
