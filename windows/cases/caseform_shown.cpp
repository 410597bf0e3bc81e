// What the application's procedures and the display options hand a case window: the cabin
// configuration, the result headers and identification, and colour pairs. The window puts
// each value on its own controls.

#include "windows/cases/caseform.h"

#include "requests/casestate.h"

#include "windows/presentation/scheme_dispatch.h"

#include <initializer_list>

namespace cases {

namespace {

void paint(ui::Control& c, ColourPair pair)
{
    c.setBackColor(pair.back);
    c.setForeColor(pair.fore);
}

// `follower` takes the exchanged pair of `leader`, read before the leader changes.
void takeExchangedPair(ui::Control& follower, const ui::Control& leader)
{
    paint(follower, {leader.foreColor(), leader.backColor()});
}

}  // namespace

// ---------------------------------------------------------------- configuration and results

void CaseForm::ShowConfiguration(int number)
{
    ui::MenuItem* items[] = {&m_menus->mnuConfig1, &m_menus->mnuConfig2, &m_menus->mnuConfig3,
                             &m_menus->mnuConfig4};
    for (int i = 0; i < 4; ++i) items[i]->setChecked(i + 1 == number);
}

void CaseForm::ShowResultHeaders(const std::array<QString, 3>& headers)
{
    for (int n = 1; n <= 3; ++n) {
        resultBoxA(n).setText(headers[caseIndex(n)]);
        resultHeaderColour(n);
    }
    // The whole result of each case goes with box A: its speeds and gradients in box B, and its
    // limiting factor or all-clear on the label.
    for (int n = 1; n <= 3; ++n) {
        resultBoxB(n).setText(QString());
        emptyWarning(n);
    }
}

void CaseForm::ShowIdent(const QString& ident)
{
    for (int n = 1; n <= 3; ++n) identLabel(n).setCaption(ident);
}

// ---------------------------------------------------------------- colours

void CaseForm::paintInputRows(ColourPair pair)
{
    for (int i = 1; i <= item::Count; ++i) {
        for (int n = 1; n <= 3; ++n) {
            paint(inputs(n)(i), pair);
            paint(labels(n)(i), pair);
        }
    }
}

void CaseForm::paintCases(ColourPair pair)
{
    for (int n = 1; n <= 3; ++n) {
        for (ui::Control* c : caseColorTargets(n)) paint(*c, pair);
        paint(resultBoxA(n), pair);
        paint(resultBoxB(n), pair);
    }
}

void CaseForm::paintTextBoxes(ColourPair pair)
{
    for (int n = 1; n <= 3; ++n)
        for (ui::Control* c : std::initializer_list<ui::Control*>{&warningLabel(n), &TextInfo(n), &resultBoxA(n),
                                                                  &resultBoxB(n)})
            paint(*c, pair);
}

// A warning on a label keeps its red or green in either view: in the view's text colour a
// "Please See Details" would read like an all-clear.
void CaseForm::keepWarningColours()
{
    for (int n = 1; n <= 3; ++n)
        if (!warningLabel(n).caption().isEmpty()) colourWarning(n);
    keepFaultListsRed();
}

// A refused request's fault list is red in either view, after a page or a switch alike.
void CaseForm::keepFaultListsRed()
{
    AppState& s = App();
    for (int n = 1; n <= 3; ++n) {
        const AppState::KeptRequest& kept = KeptRequestOf(s, m_traits.window, n);
        if (kept.faultList && !kept.shownA.empty() && resultBoxA(n).text() == QString::fromStdString(kept.shownA))
            resultBoxA(n).setForeColor(ResultBoxAColor(true, s.NightView));
    }
}

void CaseForm::exchangeColours()
{
    using presentation::swapColors;
    for (int i = 1; i <= item::Count; ++i) {
        // The caption of a case-1 row takes its box's exchanged pair, not its own.
        takeExchangedPair(Label1(i), Text1(i));
        swapColors(Text1(i));
        for (ui::Control* c : std::initializer_list<ui::Control*>{&Text2(i), &Label2(i), &Text3(i), &Label3(i)})
            swapColors(*c);
    }
    const presentation::CaseControls c = caseControls(1);
    const presentation::TakeoffConfigControls k = takeoffConfigControls(1);
    takeExchangedPair(*c.resultB, *c.resultA);
    takeExchangedPair(*k.flapsApproach, *k.flapsUp);
    takeExchangedPair(*k.antiIceOn, *k.antiIceOff);
    for (ui::Control* x : std::initializer_list<ui::Control*>{
             c.warning, c.resultA, c.sidFrame, c.weatherFrame, c.airportFrame, c.configFrame, k.flapsUp,
             k.flapsFrame, k.antiIceFrame, k.antiIceOff, c.runwayFrame, c.unitLabel, c.caseFrame})
        swapColors(*x);
}

void CaseForm::paintCase(int column, ColourPair pair)
{
    for (ui::Control* c : caseColorTargets(column))
        if (c) paint(*c, pair);
}

std::vector<ColourPair> CaseForm::caseColours(int column)
{
    std::vector<ColourPair> pairs;
    for (ui::Control* c : caseColorTargets(column))
        if (c) pairs.push_back({c->backColor(), c->foreColor()});
    return pairs;
}

void CaseForm::restoreCaseColours(int column, const std::vector<ColourPair>& pairs)
{
    std::size_t i = 0;
    for (ui::Control* c : caseColorTargets(column))
        if (c && i < pairs.size()) paint(*c, pairs[i++]);
}

ColourPair CaseForm::casePanelColours(int column)
{
    const ui::Frame& panel = caseFrame(column);
    return {panel.backColor(), panel.foreColor()};
}

void CaseForm::paintBleedAir(int column, ColourPair pair)
{
    const presentation::TakeoffConfigControls c = takeoffConfigControls(column);
    for (ui::Control* b : std::initializer_list<ui::Control*>{c.bleedFrame, c.bleedOff, c.bleedOn})
        if (b) paint(*b, pair);
}

}  // namespace cases
