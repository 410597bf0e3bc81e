#include "windows/ui/colors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

namespace {

// Classic desktop colours, indexed by the low byte of a system colour.
constexpr std::array<Color, 25> classicColors = {
    rgb(212, 208, 200),  // scroll bars
    rgb(58, 110, 165),   // desktop
    rgb(10, 36, 106),    // active title bar
    rgb(128, 128, 128),  // inactive title bar
    rgb(212, 208, 200),  // menu bar
    rgb(255, 255, 255),  // window background
    rgb(0, 0, 0),        // window frame
    rgb(0, 0, 0),        // menu text
    rgb(0, 0, 0),        // window text
    rgb(255, 255, 255),  // title bar text
    rgb(212, 208, 200),  // active border
    rgb(212, 208, 200),  // inactive border
    rgb(128, 128, 128),  // application workspace
    rgb(10, 36, 106),    // highlight
    rgb(255, 255, 255),  // highlight text
    rgb(212, 208, 200),  // button face
    rgb(128, 128, 128),  // button shadow
    rgb(128, 128, 128),  // grey text
    rgb(0, 0, 0),        // button text
    rgb(212, 208, 200),  // inactive caption text
    rgb(255, 255, 255),  // 3D highlight
    rgb(64, 64, 64),     // 3D dark shadow
    rgb(212, 208, 200),  // 3D light
    rgb(0, 0, 0),        // info text
    rgb(255, 255, 225),  // info background
};

}  // namespace

bool isSystemColor(Color c) { return c < 0; }

QColor toQColor(Color c)
{
    Color v = c;
    if (isSystemColor(c)) {
        const unsigned index = static_cast<unsigned>(c) & 0xFFu;
        v = index < classicColors.size() ? classicColors[index] : 0;
    }
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

Color fromQColor(const QColor& q) { return rgb(q.red(), q.green(), q.blue()); }

namespace {

double channelLuminance(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channelLuminance(c.red()) + 0.7152 * channelLuminance(c.green()) +
           0.0722 * channelLuminance(c.blue());
}

QColor mixed(const QColor& from, const QColor& to, int step, int steps)
{
    auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& back, double minimum)
{
    if (contrastRatio(text, back) >= minimum) return text;
    // White or black reads at least 4.58:1 on any background, so the mix always gets there;
    // the further it goes the more of the colour's own hue it gives up.
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor toward = contrastRatio(white, back) >= contrastRatio(black, back) ? white : black;
    constexpr int steps = 64;
    for (int step = 1; step < steps; ++step) {
        const QColor c = mixed(text, toward, step, steps);
        if (contrastRatio(c, back) >= minimum) return c;
    }
    return toward;
}

}  // namespace ui
