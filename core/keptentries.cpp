#include "core/keptentries.h"

#include "core/numbers.h"

bool SameEntry(const std::string& a, const std::string& b)
{
    return a == b || (IsOneNumber(a) && IsOneNumber(b) && Val(a) == Val(b));
}

bool ReadsDepthBox(runway::Condition condition, MainWindow window)
{
    return window == MainWindow::Takeoff ? runway::readsDepth(condition) : runway::readsGravity(condition);
}

bool SameCaseEntries(const AppState::KeptRequest& shown, const AppState::KeptRequest& kept, MainWindow window)
{
    for (std::size_t k = 1; k < kept.items.size(); ++k)
        if (!SameEntry(shown.items[k], kept.items[k])) return false;
    // Every member of a kept request is an entry (one added later counts too) but the airport
    // line, a name no check reads, and what the request put on the screen.
    AppState::KeptRequest rest = shown;
    rest.items = kept.items;  // compared above, as numbers where they are
    rest.airportLine = kept.airportLine;
    rest.runwayEnd = kept.runwayEnd;
    rest.lengthNote = kept.lengthNote;
    rest.warning = kept.warning;
    rest.details = kept.details;
    rest.shownA = kept.shownA;
    rest.shownB = kept.shownB;
    rest.faultList = kept.faultList;
    rest.distancePastRunway = kept.distancePastRunway;
    rest.findings = kept.findings;
    if (runway::computedAs(shown.runwayCondition) == runway::computedAs(kept.runwayCondition))
        rest.runwayCondition = kept.runwayCondition;
    if (!ReadsDepthBox(kept.runwayCondition, window) || SameEntry(shown.depth, kept.depth)) rest.depth = kept.depth;
    return rest == kept;
}

bool SameEnrouteEntries(const AppState& s, const std::array<std::string, 5>& boxes, bool extended)
{
    if (s.EnrOut.empty() || extended != (s.EnrouteCalcIceVanes == 1)) return false;
    for (int k = 1; k <= 4; ++k)
        if (!SameEntry(boxes[k], s.EnrouteCalcText[k])) return false;
    return true;
}
