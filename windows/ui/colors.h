#pragma once
// Colours are kept as the forms write them: a signed 32-bit &HBBGGRR value, or a system
// colour (&H800000nn) that maps to a fixed classic value, never to the desktop theme.

#include <QColor>
#include <cstdint>

namespace ui {

using Color = std::int32_t;

constexpr Color sysColor(int index) { return static_cast<Color>(0x80000000u | static_cast<unsigned>(index)); }

// The system colours the forms use by name.
constexpr Color vbScrollBars = sysColor(0x00);
constexpr Color vbDesktop = sysColor(0x01);
constexpr Color vbActiveTitleBar = sysColor(0x02);
constexpr Color vbInactiveTitleBar = sysColor(0x03);
constexpr Color vbMenuBar = sysColor(0x04);
constexpr Color vbWindowBackground = sysColor(0x05);   // &H80000005
constexpr Color vbWindowFrame = sysColor(0x06);
constexpr Color vbMenuText = sysColor(0x07);
constexpr Color vbWindowText = sysColor(0x08);
constexpr Color vbTitleBarText = sysColor(0x09);
constexpr Color vbActiveBorder = sysColor(0x0A);
constexpr Color vbInactiveBorder = sysColor(0x0B);
constexpr Color vbApplicationWorkspace = sysColor(0x0C);
constexpr Color vbHighlight = sysColor(0x0D);
constexpr Color vbHighlightText = sysColor(0x0E);
constexpr Color vbButtonFace = sysColor(0x0F);          // &H8000000F
constexpr Color vbButtonShadow = sysColor(0x10);
constexpr Color vbGrayText = sysColor(0x11);
constexpr Color vbButtonText = sysColor(0x12);          // &H80000012
constexpr Color vbInactiveCaptionText = sysColor(0x13);
constexpr Color vb3DHighlight = sysColor(0x14);
constexpr Color vb3DDKShadow = sysColor(0x15);
constexpr Color vb3DLight = sysColor(0x16);
constexpr Color vbInfoText = sysColor(0x17);
constexpr Color vbInfoBackground = sysColor(0x18);

// red + 256 green + 65536 blue
constexpr Color rgb(int r, int g, int b) { return static_cast<Color>(r | (g << 8) | (b << 16)); }

// The colour that is drawn: system colours resolved to their fixed classic values.
QColor toQColor(Color c);
// The &HBBGGRR value of a drawn colour.
Color fromQColor(const QColor& q);

// The contrast of two drawn colours by their relative luminance: 1 for the same colour, 21
// for black on white.
double contrastRatio(const QColor& a, const QColor& b);
// `text`, or where it reads worse than `minimum` on `back`, the same colour mixed with white
// or black (whichever reads better on `back`) just enough to reach `minimum`. Either reads at
// 4.58:1 or better on any background; a higher minimum may end at that one.
QColor readableOn(const QColor& text, const QColor& back, double minimum);

}  // namespace ui
