#pragma once
// What the menus of both case windows open of the windows built elsewhere. Each owner
// installs its entry; a menu entry whose window is not installed stays disabled.

#include <functional>

namespace cases {

struct CaseLinks {
    // The display options dialog, for the closing rule.
    std::function<bool()> optionsVisible;
    // Secondary windows. The airport database and the printing options re-enable the case
    // window themselves when they close.
    std::function<void()> showAirportData;
    std::function<void()> showDatabaseUpdate;
    std::function<void()> showPrintOptions;
    std::function<void()> showSaveOutput;
};

}  // namespace cases
