/*
 * Sets the box's focus handler to select all its text, then again once the event loop runs.
 */
#include "windows/ui/textentry.h"

#include "windows/ui/controls.h"

#include <QTimer>

namespace ui {

void selectOnEntry(TextBox& box)
{
    box.onGotFocus = [&box] {
        box.selectAll();
        QTimer::singleShot(0, box.widget(), [&box] { box.selectAll(); });
    };
}

}  // namespace ui
