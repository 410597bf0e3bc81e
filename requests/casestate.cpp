#include "requests/casestate.h"

namespace cases {

namespace {

bool takeoff(MainWindow window) { return window == MainWindow::Takeoff; }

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

int& RunwayConditionOf(AppState& s, MainWindow window, int column)
{
    return column == 1   ? (takeoff(window) ? s.TORwyCond1 : s.LandRwyCond1)
           : column == 2 ? (takeoff(window) ? s.TORwyCond2 : s.LandRwyCond2)
                         : (takeoff(window) ? s.TORwyCond3 : s.LandRwyCond3);
}

double& DepthBoxValueOf(AppState& s, MainWindow window, int column)
{
    if (takeoff(window)) return column == 1 ? s.TODepth1 : column == 2 ? s.TODepth2 : s.TODepth3;
    return column == 1 ? s.LandSpGravity1 : column == 2 ? s.LandSpGravity2 : s.LandSpGravity3;
}

}  // namespace cases
