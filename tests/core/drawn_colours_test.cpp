// The contrast of two colours, as every control and the settings reader judge it, against the
// relative luminance worked out directly for every value a channel can take.
#include "core/drawncolours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

double directChannel(std::uint32_t value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double directLuminance(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return 0.2126 * directChannel(r) + 0.7152 * directChannel(g) + 0.0722 * directChannel(b);
}

double directRatio(double la, double lb) { return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05); }

std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }

// Every value of each channel, alone and with the others at their ends, on black, on white and on
// a mid grey: the ratio is the direct computation's to the last bit.
TEST(DrawnColours, ContrastIsTheDirectComputationsForEveryChannelValue)
{
    const double onBlack = directLuminance(0, 0, 0);
    const double onWhite = directLuminance(255, 255, 255);
    const double onGrey = directLuminance(119, 119, 119);
    for (std::uint32_t v = 0; v < 256; ++v) {
        for (std::uint32_t other : {0u, 255u}) {
            const std::uint32_t colours[3][3] = {{v, other, other}, {other, v, other}, {other, other, v}};
            for (const auto& c : colours) {
                const double l = directLuminance(c[0], c[1], c[2]);
                const std::uint32_t drawn = rgb(c[0], c[1], c[2]);
                EXPECT_EQ(colours::contrastRatio(drawn, rgb(0, 0, 0)), directRatio(l, onBlack)) << v;
                EXPECT_EQ(colours::contrastRatio(rgb(255, 255, 255), drawn), directRatio(onWhite, l)) << v;
                EXPECT_EQ(colours::contrastRatio(drawn, rgb(119, 119, 119)), directRatio(l, onGrey)) << v;
            }
        }
        EXPECT_EQ(colours::contrastRatio(rgb(v, v, v), rgb(255 - v, v, 255 - v)),
                  directRatio(directLuminance(v, v, v), directLuminance(255 - v, v, 255 - v)))
            << v;
    }
}

}  // namespace
