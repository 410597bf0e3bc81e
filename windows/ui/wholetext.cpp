/*
 * The narrow face is used only when the box's own face cuts the text.
 */
#include "windows/ui/wholetext.h"

#include "windows/ui/controls.h"

namespace ui {

void fitText(TextBox& box)
{
    // Reset first, so a text that fits again returns to the box's own face.
    box.setNarrowFace(false);
    if (box.lineCutOff()) box.setNarrowFace(true);
}

void keepTextWhole(TextBox& box)
{
    box.addChangeWatcher([&box] { fitText(box); });
    box.withWidget([&box](QWidget*) { fitText(box); });
    fitText(box);
}

}  // namespace ui
