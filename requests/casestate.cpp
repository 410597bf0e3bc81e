/*
 * Maps a window and column to the case's slots in the shared state's per-case arrays, indexed 1 to
 * 3.
 */
#include "requests/casestate.h"

namespace cases {

namespace {

bool takeoff(MainWindow window) { return window == MainWindow::Takeoff; }

// A column that names no case is case 3, as it always was.
std::size_t caseOf(int column) { return static_cast<std::size_t>(CaseNumber(column).value_or(3)); }

}  // namespace

KeptTexts KeptTextsOf(AppState& s, MainWindow window, int column)
{
    const std::size_t n = caseOf(column);
    if (takeoff(window)) return {s.TOOutA[n], s.TOOutB[n]};
    return {s.LandOutA[n], s.LandOutB[n]};
}

AppState::KeptRequest& KeptRequestOf(AppState& s, MainWindow window, int column)
{
    // Unlike caseOf, a column below 1 falls to case 1 here, so column 0 reads the kept request of
    // case 1 while its kept texts are case 3's.
    const int n = CaseNumber(column).value_or(column < 1 ? 1 : 3);
    return (takeoff(window) ? s.TORequestKept : s.LandRequestKept)[n];
}

runway::Condition& RunwayConditionOf(AppState& s, MainWindow window, int column)
{
    return (takeoff(window) ? s.TORwyCond : s.LandRwyCond)[caseOf(column)];
}

double& DepthBoxValueOf(AppState& s, MainWindow window, int column)
{
    // One slot per case, read by window: a depth on the takeoff window, a specific gravity on the
    // landing window.
    return (takeoff(window) ? s.TODepth : s.LandSpGravity)[caseOf(column)];
}

int& LandingAntiIceOf(AppState& s, int column) { return s.LandAntiIce[caseOf(column)]; }

}  // namespace cases
