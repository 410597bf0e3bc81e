// What a case keeps of its last result and how it comes back: Clear, the results taken off
// when an entry changes, the kept results shown again beside unchanged entries, and the
// Details account that goes with them.

#include "windows/cases/caseform.h"

#include "core/keptentries.h"
#include "requests/casestate.h"
#include "windows/ui/navigator.h"
#include "windows/ui/stdtext.h"

namespace cases {

using ui::q;

QString CaseForm::emptyResultText(int column) const
{
    return QString::fromLatin1(m_traits.resultHead) + QString::number(column) + QStringLiteral(", For  ") +
           q(App().AircraftIdent) + QStringLiteral("\r\n\r\n");
}

void CaseForm::CommandClear_Click(int column)
{
    const int n = column;
    {
        const ui::EntryWatch::Refresh refresh(m_entries);
        // Every box is left empty, not "0": a Go after a Clear and a pick names each figure the
        // pilot has still to type, where a 0 would compute a calm, 0 °C case nobody entered.
        for (int k = 1; k <= item::Count; ++k) inputs(n)(k).setText(QString());
        TextInfo(n).setText(QString());
        clearOptions(n);
    }
    forgetEndThreshold(n);
    runwayOfLine(n) = {};
    takeResultsOff(n);
    inputs(n)(item::FieldElev).setFocus();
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
    shownCaseChanged();
}

// Whatever changed the case shown (a Go, an edit, a Clear, paging), the open save/print window
// composes its report anew from it; the details follow through keepDetails and caseShown.
void CaseForm::shownCaseChanged()
{
    if (visible() && WindowInUse(App()) == m_traits.window) ui::navigator().reportChanged();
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

void CaseForm::keptWarningFontsAgain()
{
    AppState& s = App();
    for (int n = 1; n <= 3; ++n) {
        const AppState::KeptRequest& kept = KeptRequestOf(s, m_traits.window, n);
        if (!kept.warning.empty() && warningLabel(n).caption() == q(kept.warning)) showKeptWarning(n, kept);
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
    KeepNotComputed(KeptTextsOf(App(), m_traits.window, n));
    KeptRequestOf(App(), m_traits.window, n) = shownRequest(n);
}

void CaseForm::mnuDetails_Click() { m_details.show(); }

std::string CaseForm::detailsText(int column) const { return m_details.text(column); }

void CaseForm::resultsReset() { m_details.reset(); }

// The findings go with the request kept too: a window built anew shows them again.
void CaseForm::keepDetails(int column, const std::string& findings)
{
    m_details.keep(column, findings);
    if (CaseNumber(column)) KeptRequestOf(App(), m_traits.window, column).findings = findings;
    shownCaseChanged();
}

void CaseForm::resultHeaderColour(int column)
{
    resultBoxA(column).setForeColor(ResultBoxAColor(false, App().NightView));
}

}  // namespace cases
