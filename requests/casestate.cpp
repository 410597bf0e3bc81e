#include "requests/casestate.h"

namespace cases {

namespace {

bool takeoff(MainWindow window) { return window == MainWindow::Takeoff; }

// A column past the three cases is case 3, as it always was.
std::size_t caseOf(int column) { return column == 1 ? 1 : column == 2 ? 2 : 3; }

}  // namespace

KeptTexts KeptTextsOf(AppState& s, MainWindow window, int column)
{
    if (takeoff(window)) {
        if (column == 1) return {s.TOOutA1, s.TOOutB1};
        if (column == 2) return {s.TOOutA2, s.TOOutB2};
        return {s.TOOutA3, s.TOOutB3};
    }
    if (column == 1) return {s.LandOutA1, s.LandOutB1};
    if (column == 2) return {s.LandOutA2, s.LandOutB2};
    return {s.LandOutA3, s.LandOutB3};
}

runway::Condition& RunwayConditionOf(AppState& s, MainWindow window, int column)
{
    return (takeoff(window) ? s.TORwyCond : s.LandRwyCond)[caseOf(column)];
}

double& DepthBoxValueOf(AppState& s, MainWindow window, int column)
{
    return (takeoff(window) ? s.TODepth : s.LandSpGravity)[caseOf(column)];
}

int& LandingAntiIceOf(AppState& s, int column) { return s.LandAntiIce[caseOf(column)]; }

}  // namespace cases
