#include "windows/landing/form1l.h"

#include "core/appstate.h"
#include "core/runway_condition.h"
#include "requests/casestate.h"
#include "windows/landing/landing_keys.h"
#include "windows/ui/optioncode.h"

namespace {

// Window, captions, result header, result boxes keeping their width.
const cases::CaseFormTraits landingTraits{MainWindow::Landing, "Landing", "LANDING - ", "LANDING - ", false};

int& storedAntiIce(int column) { return cases::LandingAntiIceOf(App(), column); }

}  // namespace

Form1L::Form1L()
    : cases::CaseForm("Form1L", landingTraits), cases::CaseMenuBar(static_cast<ui::Form&>(*this)),
      landing::Case1(static_cast<ui::Form&>(*this)), landing::Case2(static_cast<ui::Form&>(*this)),
      landing::Case3(static_cast<ui::Form&>(*this))
{
    landing::Case1& one = *this;
    landing::Case2& two = *this;
    landing::Case3& three = *this;
    adoptCaseControls(one, two, three);
    m_config = {one.config(), two.config(), three.config()};
    m_transferButtons = {one.transferButton(), two.transferButton(), three.transferButton()};
    m_lengthNotes = {one.lengthNote(), two.lengthNote(), three.lengthNote()};
    for (int n = 1; n <= 3; ++n) {
        buildCase(n);
        hiddenOptions(n)(1).setValue(true);
        const presentation::LandingConfigControls l = configControls(n);
        l.antiIceFrame->setFont(msSansSerif(9.75, true));
        caseControls(n).sidFrame->setVisible(false);
        transferButton(n).move(4300, 3000, 2715, 375);
        transferButton(n).setDestructive(true);  // it replaces the case's entries at once
        // "Sp. Gravity" is wider than its label at the Large layout's size in the plain face.
        unitLabel(n).setNarrowFace(true);
        unitLabel(n).move(0, 0, 1000, 255);
        CheckWeight(n).setVisible(false);
        // The length note as small as it must be to show whole in the room beside the length box.
        lengthNote(n)->setShrinkToFit(true);
        // It reads as the length's caption does, in whatever colours that is given.
        lengthNote(n)->takeColoursOf(labels(n)(item::RwyLength));
        lengthNote(n)->setBlankWhenEmpty(true);
        // The warnings may take two lines in a label laid out for one line of its font.
        warningLabel(n).setShrinkToFit(true);
        l.vref->setValue(true);
        l.antiIceOff->setValue(true);
        layOutDesign(n, 9550, 10700);
    }
    // The result boxes of every case can hold more lines than the Medium and Large layouts
    // show: a scroll bar tells the pilot there is more below.
    for (int n = 1; n <= 3; ++n) {
        resultBoxA(n).setScrollBarVertical(true);
        resultBoxB(n).setScrollBarVerticalWhenNeeded();
    }

    // The anti-ice options keep their case's variable.
    for (int n = 1; n <= 3; ++n) {
        const presentation::LandingConfigControls l = configControls(n);
        l.antiIceOff->onClick = [n] { storedAntiIce(n) = 0; };
        l.antiIceOn->onClick = [n] { storedAntiIce(n) = 1; };
        l.iceAccum->onClick = [n] { storedAntiIce(n) = 2; };
    }
    setCaseTabOrder();
    installBehaviour();
}

// Only slush is measured by its specific gravity.

void Form1L::showDayColoursOnLoad(bool reinitialise)
{
    for (int n = 1; n <= 3; ++n) {
        showCaseColours(n, reinitialise);
        promptAirportLine(n);
    }
}

// The case's frames, options, warning label, "Use" box and airport line take the case's
// colours; a re-initialisation also gives the input and result boxes the window colour.
void Form1L::showCaseColours(int column, bool reinitialise)
{
    const AppState& s = App();
    const presentation::CaseControls c = caseControls(column);
    const presentation::LandingConfigControls l = configControls(column);
    for (ui::Control* ctl : std::initializer_list<ui::Control*>{
             c.warning, c.useBox, c.caseFrame, c.sidFrame, c.weatherFrame, c.airportFrame, c.configFrame,
             l.vrefFrame, l.antiIceFrame, c.runwayFrame, l.antiIceOff, l.antiIceOn, l.iceAccum, l.vref, l.vref10,
             &hiddenOptions(column)(1), &hiddenOptions(column)(2), c.airportLine}) {
        ctl->setBackColor(s.ColumnBackColor[column]);
        ctl->setForeColor(s.ColumnForeColor[column]);
    }
    colourWarning(column);
    if (reinitialise) boxesInWindowColours(column);
}

// Also in night view the warning keeps its red or green.
void Form1L::afterPaging(int column) { colourWarning(column); }

// Paging keeps the airport line's text and makes the result boxes black on white.
void Form1L::showPagedDayColours(int column)
{
    const QString airportLine = TextInfo(column).text();
    showCaseColours(column, false);
    TextInfo(column).setText(airportLine);
    resultBoxesBlackOnWhite(column);
}

void Form1L::clearOptions(int column)
{
    configControls(column).antiIceOff->setValue(true);
    hiddenOptions(column)(1).setValue(true);
}

// The landing window enters no SID gradient; its row keeps the ft/nm caption.
void Form1L::LabelNames()
{
    captionInputRows(QStringLiteral("Reqired SID Gradient (ft/Nm)"));
    captionAntiIce(QStringLiteral("Ant-Ice"));
    for (int n = 1; n <= 3; ++n) {
        hiddenOptions(n)(1).setCaption(QStringLiteral("Dry"));
        hiddenOptions(n)(2).setCaption(QStringLiteral("Wet"));
        const presentation::LandingConfigControls l = configControls(n);
        l.iceAccum->setCaption(QStringLiteral("On + Ice Accum."));
        l.vref->setCaption(QStringLiteral("Vref"));
        l.vref10->setCaption(QStringLiteral("Vref+10"));
    }
    // Case 1 does not use the stopway and clearway: the stopway label and both clearway
    // controls are greyed.
    Label1(item::Stopway).setEnabled(false);
    Label1(item::Clearway).setEnabled(false);
    Text1(item::Clearway).setEnabled(false);
}

// The route skips the obstacle rows and, in case 1, the stopway and clearway.
int Form1L::itemAfterKey(int column, int item, int key)
{
    return landing::ItemAfterKey(key, column, item, item::Count);
}

// ---------------------------------------------------------------- settings

// In the file's order, the anti-ice options last: setting a list or an option runs its handler,
// as a user's choice would (the specific-gravity box keeps its number, an anti-ice option its case's variable).
void Form1L::fillFromState()
{
    // The entries come back with the results they belong to.
    const auto refresh = refreshingEntries();
    const AppState& s = App();
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= item::Count; ++k) inputs(n)(k).setText(QString::fromStdString(s.LandInputText[n][k]));
    for (int n = 1; n <= 3; ++n) {
        const presentation::LandingConfigControls l = configControls(n);
        ui::selectByCode(s.LandVrefOpt[n], 1, {l.vref, l.vref10});
    }
    for (int n = 1; n <= 3; ++n) {
        runwayList(n).setListIndex(storedRunwayCondition(n));
        depthBox(n).setText(QString::fromStdString(s.LandSpGravityText[n]));
    }
    for (int n = 1; n <= 3; ++n) TextInfo(n).setText(QString::fromStdString(s.LandAirportLine[n]));
    // After the lengths, and only beside the length it was kept with.
    fillEndThresholds();
    for (int n = 1; n <= 3; ++n) {
        const presentation::LandingConfigControls l = configControls(n);
        ui::selectByCode(storedAntiIce(n), 0, {l.antiIceOff, l.antiIceOn, l.iceAccum});
    }
    loadPickedEnds();
    showWhatCasesRead();
}

// An approach-speed group with neither option selected keeps the code it had; the anti-ice
// options keep their variables themselves.
void Form1L::storeToState()
{
    AppState& s = App();
    for (int n = 1; n <= 3; ++n) {
        const presentation::LandingConfigControls l = configControls(n);
        for (int k = 1; k <= item::Count; ++k) s.LandInputText[n][k] = inputs(n)(k).text().toStdString();
        s.LandVrefOpt[n] = ui::codeOfSelection(s.LandVrefOpt[n], 1, {l.vref, l.vref10});
        s.LandSpGravityText[n] = depthBox(n).text().toStdString();
        s.LandAirportLine[n] = TextInfo(n).text().toStdString();
    }
    storeEndThresholds();
    storePickedEnds();
}

// ---------------------------------------------------------------- controls by case

ui::CommandButton& Form1L::transferButton(int column) { return *m_transferButtons[caseIndex(column)]; }

presentation::LandingConfigControls Form1L::configControls(int column) { return m_config[caseIndex(column)]; }

ui::Label* Form1L::lengthNote(int column) { return m_lengthNotes[caseIndex(column)]; }

std::vector<ui::Control*> Form1L::caseColorTargets(int column)
{
    const presentation::CaseControls c = caseControls(column);
    const presentation::LandingConfigControls l = configControls(column);
    // The slush gravity's label lies on the runway frame with no background of its own: it
    // takes the case's text colour with the frame.
    return {c.caseFrame,  c.weatherFrame, c.airportFrame, c.configFrame, c.runwayFrame, l.vrefFrame, l.antiIceFrame,
            l.antiIceOff, l.antiIceOn,    l.iceAccum,     l.vref,        l.vref10,      c.unitLabel, c.warning,
            c.airportLine};
}

// The rows in item order, then the airport line, the case's options, runway condition, the
// transfer and Go, its result boxes, and last the header row.
std::vector<ui::Control*> Form1L::caseTabOrder(int column)
{
    const presentation::CaseControls c = caseControls(column);
    const presentation::LandingConfigControls l = configControls(column);
    // The takeoff transfer, which replaces entries, comes before Go and the header row
    // (paging buttons, Clear) last, so that the Tab after Go lands on neither.
    std::vector<ui::Control*> order = presentation::rowTabOrder(c);
    for (ui::Control* x : std::initializer_list<ui::Control*>{
             c.airportLine, l.vref, l.vref10, l.antiIceOff, l.antiIceOn, l.iceAccum, c.runwayList, c.depthBox,
             c.useBox, &transferButton(column), c.go, c.resultA, c.resultB, c.previous, c.next, c.clear})
        order.push_back(x);
    return order;
}
