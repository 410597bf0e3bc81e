// A menu entry that opens a window built elsewhere: enabled only while the link to that
// window is installed, and doing nothing if the link is gone when it is clicked.
#pragma once

#include "windows/ui/controls.h"

#include <functional>

namespace ui {

template <class Link>
void whenInstalled(MenuItem& entry, const Link& link, const std::function<void()>& action)
{
    entry.setEnabled(static_cast<bool>(link));
    entry.onClick = [&link, action] {
        if (link) action();
    };
}

}  // namespace ui
