/*
 * Keeps the installed navigator in a file-local pointer that navigator() hands out, and wires menu
 * entries that ask that pointer both when set up and when clicked.
 */
#include "windows/ui/navigator.h"

#include <cmath>
#include <stdexcept>

namespace ui {

namespace {
Navigator* current = nullptr;
}

Navigator& navigator()
{
    if (!current) throw std::logic_error("no navigator installed");
    return *current;
}

void setNavigator(Navigator* n) { current = n; }

// Under the default rounding mode, nearbyint sends halves to the even neighbour: 2.5 becomes 2,
// 3.5 becomes 4.
int WholeTwips(double twips) { return static_cast<int>(std::nearbyint(twips)); }

void offerEntry(MenuItem& entry, Secondary s, const std::function<void()>& action)
{
    entry.setEnabled(current && current->offers(s));
    entry.onClick = [s, action] {
        // Asked again at click time, since setNavigator may have cleared or replaced the navigator
        // since the entry was enabled.
        if (current && current->offers(s)) action();
    };
}

}  // namespace ui
