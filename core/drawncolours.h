#pragma once
// Colours as the windows draw them, without a window: a stored colour (&HBBGGRR, or one of
// the system colours &H80000000 to &H80000018, mapped to fixed classic values) and the
// contrast between two of them. The settings reader and the windows judge colours alike.

#include <cstdint>

namespace colours {

// The red-green-blue value (&HBBGGRR) drawn for a stored colour.
std::uint32_t drawnRgb(std::int32_t stored);

// The contrast of two drawn colours by their relative luminance: 1 for the same colour, 21
// for black on white.
double contrastRatio(std::uint32_t rgbA, std::uint32_t rgbB);
// The same in two steps, for many colours judged on one: the relative luminance of a drawn
// colour (0 black, 1 white), and the contrast of two such luminances.
double relativeLuminance(std::uint32_t rgb);
double contrastOfLuminances(double a, double b);

// The least contrast a case's text colour has on the case's background for the windows to show
// its captions: below it they all but vanish (a colour on itself, black on navy, grey on white).
// Every swatch the Options window offers reads at 3.6:1 or better.
inline constexpr double CaseTextContrast = 3.0;

}  // namespace colours
