#pragma once
// What a case of either window keeps in the shared state between requests and windows, by
// window: its kept result texts, which the reports print, its runway-condition code and the
// value of its depth box (the contaminant depth in inches on the takeoff window, the slush
// specific gravity on the landing window).

#include "core/appstate.h"
#include "core/runway_condition.h"

#include <string>

namespace cases {

struct KeptTexts {
    std::string& a;
    std::string& b;
};

// Case `column` (1..3; any other column is case 3): TOOutA/TOOutB of the takeoff window,
// LandOutA/LandOutB of the landing window. So are the references below.
KeptTexts KeptTextsOf(AppState& s, MainWindow window, int column);
// TORequestKept or LandRequestKept of the case; a column before the first case is case 1, one
// past the last case 3.
AppState::KeptRequest& KeptRequestOf(AppState& s, MainWindow window, int column);
// TORwyCond or LandRwyCond of the case.
runway::Condition& RunwayConditionOf(AppState& s, MainWindow window, int column);
// TODepth or LandSpGravity of the case.
double& DepthBoxValueOf(AppState& s, MainWindow window, int column);
// LandAntiIce of the landing case.
int& LandingAntiIceOf(AppState& s, int column);

}  // namespace cases
