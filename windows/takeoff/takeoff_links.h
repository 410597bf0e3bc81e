#pragma once
// What the takeoff window's menus open of the windows built elsewhere. The landing and
// details windows are wired in from the start; every other owner installs its entry before
// the takeoff window is built. A menu entry whose window is not installed stays disabled.

#include "windows/cases/caselinks.h"

#include <functional>
#include <string>

namespace takeoff {

struct TakeoffLinks : cases::CaseLinks {
    // Main windows the takeoff window hands over to: show the window and place it (the
    // landing window by its SameAsFormLoad, weight and balance at FormTop/FormLeft).
    std::function<void()> showLanding;
    std::function<void()> showWeightBalance;
    std::function<bool()> landingVisible;
    std::function<bool()> weightBalanceVisible;
    std::function<void()> showHelp;
    std::function<void(const std::string& text)> showDetails;
};

TakeoffLinks& takeoffLinks();

}  // namespace takeoff
