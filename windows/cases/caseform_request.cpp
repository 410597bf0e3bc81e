// What a request of a case reads and what it shows: the entry's stored parts, the airport
// line as a request keeps it, the watch on the controls the entry is read from, and the
// result boxes a request fills.

#include "windows/cases/caseform.h"

#include "requests/casestate.h"

namespace cases {

namespace {

const QString airportLinePrompt = QStringLiteral("Airport Name, Location");

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

int CaseForm::inputCount() const { return App().*m_traits.inputCount; }

runway::Condition& CaseForm::storedRunwayCondition(int column) { return RunwayConditionOf(App(), m_traits.window, column); }

double& CaseForm::storedDepthBoxValue(int column) { return DepthBoxValueOf(App(), m_traits.window, column); }

runway::Condition CaseForm::runwayCondition(int column) { return storedRunwayCondition(column); }

void CaseForm::promptAirportLine(int column) { TextInfo(column).setText(airportLinePrompt); }

std::string CaseForm::airportLineOf(int column)
{
    const std::string line = TextInfo(column).text().toStdString();
    return line == airportLinePrompt.toStdString() ? std::string() : line;
}

// Every entry a Go of the case reads, the airport line too (the reports print the result
// under it): the controls the window's table of the entry names.
void CaseForm::watchEntries()
{
    for (int n = 1; n <= 3; ++n)
        for (ui::Control* c : watchedControls(n)) m_entries.watch(*c, n);
}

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

}  // namespace cases
