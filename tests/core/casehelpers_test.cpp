// Pressure altitude and headwind component, on the flight-manual examples.
#include "core/casehelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row: field elevation in feet, the altimeter setting, and the whole feet expected. The rows
// show that a setting up to 100 is read as inches of mercury and one above 100 as hectopascals.
struct AltitudeCase {
    const char* name;
    double elevation;
    double setting;
    double expected;
};

void PrintTo(const AltitudeCase& c, std::ostream* os) { *os << c.name; }

class PressureAltitudeCases : public ::testing::TestWithParam<AltitudeCase> {};

TEST_P(PressureAltitudeCases, GivesTheWholeFeet)
{
    const auto& c = GetParam();
    // Exact equality holds because the result is floored to whole feet. For example, 500 ft at
    // 30.12 gives 500 + (29.92 − 30.12) × 1000 = 300, and 29.921 at sea level gives about −1,
    // which floors to −1.
    EXPECT_EQ(PressureAltitude(c.elevation, c.setting), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Core, PressureAltitudeCases,
    ::testing::Values(AltitudeCase{"sea_level_standard", 0, 29.92, 0},
                      AltitudeCase{"elevation_1000_standard", 1000, 29.92, 1000},
                      AltitudeCase{"high_setting_lowers_altitude", 500, 30.12, 300},
                      AltitudeCase{"hectopascals_floor_below_zero", 0, 1013.25, -8},
                      AltitudeCase{"exactly_100_is_inches", 0, 100, -70080},
                      AltitudeCase{"just_above_100_is_hectopascals", 0, 100.0001, 26966},
                      AltitudeCase{"tiny_negative_sum_floors_to_minus_one", 0, 29.921, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Wind from a direction at a speed, on a runway heading. The expected component is positive for a
// headwind and negative for a tailwind: 20 from 120 on heading 90 gives 20·cos 30° ≈ 17.32.
struct WindCase {
    const char* name;
    double direction;
    double speed;
    double heading;
    double expected;
};

void PrintTo(const WindCase& c, std::ostream* os) { *os << c.name; }

class HeadwindCases : public ::testing::TestWithParam<WindCase> {};

TEST_P(HeadwindCases, IsTheComponentAlongTheRunway)
{
    const auto& c = GetParam();
    // A tolerance is needed here because the cosine is inexact, unlike in the exact crosswind
    // check below.
    EXPECT_NEAR(HeadwindComponent(c.direction, c.speed, c.heading), c.expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Core, HeadwindCases,
    ::testing::Values(WindCase{"straight_ahead", 90, 10, 90, 10},
                      WindCase{"straight_behind", 270, 10, 90, -10},
                      WindCase{"thirty_degrees_off", 120, 20, 90, 17.320508075688775},
                      WindCase{"north_heading_0_wind_360", 360, 10, 0, 10},
                      WindCase{"north_heading_360_wind_360", 360, 10, 360, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// A wind square across the runway is no wind along it, from either side: exactly 0, neither a
// headwind nor a tailwind of a trace of the speed.
TEST(Core, CrosswindFromEitherSideIsExactlyZero)
{
    struct Cross {
        double direction, heading;
    };
    // Directions past 360, negative directions and fractional pairs still lie square to the
    // heading, so the angle difference must wrap.
    for (const Cross& c : {Cross{180, 90}, Cross{0, 90}, Cross{360, 270}, Cross{180, 270}, Cross{90, 0},
                           Cross{270, 360}, Cross{450, 0}, Cross{-90, 0}, Cross{135.5, 45.5}}) {
        const double h = HeadwindComponent(c.direction, 20, c.heading);
        EXPECT_EQ(h, 0.0) << c.direction << " on " << c.heading;
        // EXPECT_EQ accepts −0.0 as equal to 0.0, so the sign bit is checked on its own.
        EXPECT_FALSE(std::signbit(h)) << c.direction << " on " << c.heading;
    }
    // A degree off the square is a component again.
    EXPECT_GT(HeadwindComponent(359, 20, 270), 0.3);
    EXPECT_GT(HeadwindComponent(181, 20, 270), 0.3);
    // One degree past square on the other side is a tailwind: 20·cos 91° ≈ −0.35.
    EXPECT_LT(HeadwindComponent(1, 20, 270), -0.3);
    EXPECT_LT(HeadwindComponent(179, 20, 270), -0.3);
}

}  // namespace
