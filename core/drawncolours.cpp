#include "core/drawncolours.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace colours {

namespace {

constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }

// Classic desktop colours, indexed by the low byte of a system colour.
constexpr std::array<std::uint32_t, 25> classicColours = {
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

double channelLuminance(std::uint32_t value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Every control judges its colours as its window is made, each time the pilot opens the window:
// the 256 values a channel can take are worked out once, by the same formula, when first asked.
const std::array<double, 256>& channelLuminances()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (std::uint32_t v = 0; v < t.size(); ++v) t[v] = channelLuminance(v);
        return t;
    }();
    return table;
}

double luminance(std::uint32_t v)
{
    const std::array<double, 256>& channel = channelLuminances();
    return 0.2126 * channel[v & 0xFF] + 0.7152 * channel[(v >> 8) & 0xFF] + 0.0722 * channel[(v >> 16) & 0xFF];
}

}  // namespace

std::uint32_t drawnRgb(std::int32_t stored)
{
    if (stored >= 0) return static_cast<std::uint32_t>(stored) & 0xFFFFFFu;
    const unsigned index = static_cast<std::uint32_t>(stored) & 0xFFu;
    return index < classicColours.size() ? classicColours[index] : 0;
}

double relativeLuminance(std::uint32_t rgb) { return luminance(rgb); }

double contrastOfLuminances(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double contrastRatio(std::uint32_t rgbA, std::uint32_t rgbB)
{
    return contrastOfLuminances(luminance(rgbA), luminance(rgbB));
}

}  // namespace colours
