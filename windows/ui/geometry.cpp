/*
 * Converts twips to pixels and back at the screen's logical DPI, with twips rounded to the nearest
 * whole pixel.
 */
#include "windows/ui/geometry.h"

#include "windows/ui/seams.h"

#include <cmath>

namespace ui {

int twipsToPixels(double twips)
{
    // std::lround rounds halves away from zero, so negative offsets round symmetrically with
    // positive ones.
    return static_cast<int>(std::lround(twips * screen().logicalDpi() / TwipsPerInch));
}

double pixelsToTwips(int pixels) { return pixelsToTwips(pixels, screen().logicalDpi()); }

double pixelsToTwips(int pixels, double dpi) { return pixels * TwipsPerInch / dpi; }

}  // namespace ui
