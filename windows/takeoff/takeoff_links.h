#pragma once
// What the takeoff window's menus open of the windows built elsewhere. The landing and
// details windows are wired in from the start; every other owner installs its entry before
// the takeoff window is built. A menu entry whose window is not installed stays disabled.

#include <functional>
#include <string>

namespace takeoff {

struct TakeoffLinks {
    // Main windows the takeoff window hands over to: show the window and place it (the
    // landing window by its SameAsFormLoad, weight and balance at FormTop/FormLeft).
    std::function<void()> showLanding;
    std::function<void()> showWeightBalance;
    std::function<bool()> landingVisible;
    std::function<bool()> weightBalanceVisible;
    // The display options dialog, for the closing rule.
    std::function<bool()> optionsVisible;
    // Secondary windows.
    std::function<void()> showAirportData;     // re-enables the takeoff window itself
    std::function<void()> showDatabaseUpdate;
    std::function<void()> showPrintOptions;    // re-enables the takeoff window itself
    std::function<void()> showSaveOutput;
    std::function<void()> showHelp;
    std::function<void(const std::string& text)> showDetails;
};

TakeoffLinks& takeoffLinks();

}  // namespace takeoff
