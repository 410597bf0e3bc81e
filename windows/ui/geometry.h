#pragma once
// Positions and sizes are kept in twips (1440 to the inch) as doubles, exactly as the
// layouts compute them; they become pixels at one place only.

namespace ui {

constexpr double TwipsPerInch = 1440.0;

// The single twips-to-pixels conversion: pixels = twips x logical dpi / 1440, rounded.
int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
// The same at a dpi read earlier: a size measured late in the scale of an earlier moment.
double pixelsToTwips(int pixels, double dpi);

}  // namespace ui
