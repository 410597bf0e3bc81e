#include "windows/ui/colors.h"

#include "core/drawncolours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

QColor toQColor(Color c)
{
    const std::uint32_t v = colours::drawnRgb(c);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

Color fromQColor(const QColor& q) { return rgb(q.red(), q.green(), q.blue()); }

namespace {

QColor mixed(const QColor& from, const QColor& to, int step, int steps)
{
    auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) { return colours::contrastRatio(fromQColor(a), fromQColor(b)); }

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
