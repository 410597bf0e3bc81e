/*
 * Font and colour steps on one control: a scheme's face, size and weight, a colour exchange, and
 * copying another control's pair.
 */
#include "windows/presentation/scheme_dispatch.h"

namespace presentation {

void setSchemeFont(ui::Control& c, const QString& name, int size, bool bold)
{
    c.setFontName(name);
    c.setFontSize(size);
    c.setFontBold(bold);
}

void swapColors(ui::Control& c)
{
    // Both colours are read before either is set.
    const ui::Color back = c.backColor();
    const ui::Color fore = c.foreColor();
    c.setBackColor(fore);
    c.setForeColor(back);
}

void takePair(ui::Control& c, const ui::Control& swapped)
{
    c.setBackColor(swapped.backColor());
    c.setForeColor(swapped.foreColor());
}

}  // namespace presentation
