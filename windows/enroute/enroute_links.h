#pragma once
// What the enroute window's menus open of the windows built elsewhere. Each owner installs
// its entry before the enroute window is built; a menu entry whose window is not installed
// stays disabled.

#include <functional>

namespace enroute {

struct EnrouteLinks {
    // Secondary windows. The printing options re-enable the enroute window when done.
    std::function<void()> showPrintOptions;
    std::function<void()> showSaveOutput;
};

EnrouteLinks& enrouteLinks();

}  // namespace enroute
