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

namespace {

QColor computedReadableOn(const QColor& text, const QColor& back, double minimum)
{
    // Every colour tried is judged on the one background: its luminance is worked out once.
    const double backLuminance = colours::relativeLuminance(static_cast<std::uint32_t>(fromQColor(back)));
    const auto contrast = [&](const QColor& c) {
        return colours::contrastOfLuminances(colours::relativeLuminance(static_cast<std::uint32_t>(fromQColor(c))),
                                             backLuminance);
    };
    if (contrast(text) >= minimum) return text;
    // White or black reads at least 4.58:1 on any background, so the mix always gets there;
    // the further it goes the more of the colour's own hue it gives up.
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor toward = contrast(white) >= contrast(black) ? white : black;
    constexpr int steps = 64;
    for (int step = 1; step < steps; ++step) {
        const QColor c = mixed(text, toward, step, steps);
        if (contrast(c) >= minimum) return c;
    }
    return toward;
}

// The last answers, by their colours and minimum: every control of a window asks as the window
// is made, mostly of the same few pairs of colours. A fixed number of places, each holding the
// last answer whose question falls on it.
struct ReadableAnswer {
    quint64 text = 0;
    quint64 back = 0;
    double minimum = -1;
    QColor answer;
};

}  // namespace

QColor readableOn(const QColor& text, const QColor& back, double minimum)
{
    // Only colours given by their red, green and blue are kept: the question is then the whole
    // of both colours, to the last bit the answer can hold.
    if (text.spec() != QColor::Rgb || back.spec() != QColor::Rgb) return computedReadableOn(text, back, minimum);
    const quint64 t = text.rgba64();
    const quint64 b = back.rgba64();
    static std::array<ReadableAnswer, 64> answers;
    const std::size_t slot = static_cast<std::size_t>((t * 0x9E3779B97F4A7C15ull) ^ (b * 0xC2B2AE3D27D4EB4Full) ^
                                                      static_cast<quint64>(minimum * 1024)) %
                             answers.size();
    ReadableAnswer& kept = answers[slot];
    if (kept.text == t && kept.back == b && kept.minimum == minimum) return kept.answer;
    const QColor answer = computedReadableOn(text, back, minimum);
    kept = {t, b, minimum, answer};
    return answer;
}

}  // namespace ui
