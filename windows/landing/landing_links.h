#pragma once
// What the landing window's menus open of the windows built elsewhere. Each owner installs
// its entry; a menu entry whose window is not installed stays disabled.

#include <functional>

namespace landing {

struct LandingLinks {
    // The display options dialog, for the closing rule.
    std::function<bool()> optionsVisible;
    // Secondary windows. The airport database and the printing options re-enable the
    // landing window themselves when they close.
    std::function<void()> showAirportData;
    std::function<void()> showDatabaseUpdate;
    std::function<void()> showPrintOptions;
    std::function<void()> showSaveOutput;
};

LandingLinks& landingLinks();

}  // namespace landing
