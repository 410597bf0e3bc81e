#include "core/keptentries.h"

#include "core/numbers.h"

bool SameEntry(const std::string& a, const std::string& b)
{
    return a == b || (IsOneNumber(a) && IsOneNumber(b) && Val(a) == Val(b));
}

bool ReadsDepthBox(runway::Condition condition, MainWindow window)
{
    return window == MainWindow::Takeoff ? runway::readsDepth(condition) : condition == runway::Slush;
}

bool SameCaseEntries(const AppState::KeptRequest& shown, const AppState::KeptRequest& kept, MainWindow window)
{
    for (std::size_t k = 1; k < kept.items.size(); ++k)
        if (!SameEntry(shown.items[k], kept.items[k])) return false;
    const auto options = [](const AppState::KeptRequest& r) {
        return std::array{r.sidTicked, r.obstacleTicked, r.sidPercent, r.useWeight, r.flapsUp, r.flapsApproach,
                          r.antiIceOff, r.antiIceOn, r.antiIceAccumulation, r.bleedOff, r.bleedOn, r.vrefPlus10};
    };
    // A list that shows no choice shows its "Dry Runway" placeholder, which is what is computed.
    const auto condition = [](runway::Condition c) { return c == runway::NotChosen ? runway::Dry : c; };
    if (options(shown) != options(kept) || condition(shown.runwayCondition) != condition(kept.runwayCondition))
        return false;
    return !ReadsDepthBox(kept.runwayCondition, window) || SameEntry(shown.depth, kept.depth);
}

bool SameEnrouteEntries(const AppState& s, const std::array<std::string, 5>& boxes, bool extended)
{
    if (s.EnrOut.empty() || extended != (s.EnrouteCalcIceVanes == 1)) return false;
    for (int k = 1; k <= 4; ++k)
        if (!SameEntry(boxes[k], s.EnrouteCalcText[k])) return false;
    return true;
}
