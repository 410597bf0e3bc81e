#include "windows/ui/textentry.h"

#include "windows/ui/controls.h"

#include <QTimer>

#include <memory>

namespace ui {

void selectOnEntry(TextBox& box)
{
    // A click that brings the focus ends after it: the box takes the press inside its new
    // selection for the start of a drag, and the release then drops the selection. So the
    // release of that click selects the text once more, after the box has handled it.
    auto clickEntering = std::make_shared<bool>(false);
    box.onGotFocus = [&box, clickEntering] {
        box.selectAll();
        QTimer::singleShot(0, box.widget(), [&box] { box.selectAll(); });
        *clickEntering = box.focusedByClick();
    };
    box.onClick = [&box, clickEntering, earlier = std::move(box.onClick)] {
        if (earlier) earlier();
        if (!*clickEntering) return;
        *clickEntering = false;
        QTimer::singleShot(0, box.widget(), [&box] { box.selectAll(); });
    };
}

}  // namespace ui
