#pragma once
// What the weight-and-balance window's menus open of the windows built elsewhere. Each owner
// installs its entry; a menu entry whose window is not installed stays disabled.

#include <functional>

namespace wbui {

struct WBLinks {
    std::function<void()> showSaveOutput;     // the save/print window
    std::function<void()> showPrintOptions;   // the printing-options dialog; re-enables the window
    std::function<bool()> optionsVisible;     // the display options dialog, for the closing rule
};

WBLinks& wbLinks();

}  // namespace wbui
