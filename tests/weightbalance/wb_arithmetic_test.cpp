// Weight-and-balance arithmetic: CG limits, the fuel-moment tables and the four loading states.
#include "core/appstate.h"
#include "weightbalance/wb_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row: a weight and the forward CG limit FwdCGlimit must give there, to within 1e-9.
struct LimitCase {
    const char* name;
    double weight;
    double forward;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class ForwardLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ForwardLimit, FollowsTheEnvelopeEdge)
{
    EXPECT_NEAR(FwdCGlimit(GetParam().weight), GetParam().forward, 1e-9);
    // The aft limit is compared exactly and is 208.0 at every weight in the rows.
    EXPECT_EQ(AftCGlimit(GetParam().weight), 208.0);
}

// The rows fit a flat edge of 191.4 up to 11800, then a line to 199.4 at 15000: 8 over 3200 is
// 0.0025 a unit, so 12500 gives 191.4 + 700 × 0.0025 = 193.15.
INSTANTIATE_TEST_SUITE_P(
    Weights, ForwardLimit,
    ::testing::Values(LimitCase{"JustBelowTheCorner", 11799.9, 191.4}, LimitCase{"AtTheCorner", 11800, 191.4},
                      LimitCase{"MaxZeroFuelWeight", 12500, 193.15}, LimitCase{"MaxTakeoffWeight", 15000, 199.4},
                      LimitCase{"LightAircraft", 0, 191.4}),
    [](const auto& info) { return std::string(info.param.name); });

struct MomentCase {
    const char* name;
    double fuel;
    double density;
    double moment;
};

void PrintTo(const MomentCase& c, std::ostream* os) { *os << c.name; }

class FuelMoment : public ::testing::TestWithParam<MomentCase> {};

TEST_P(FuelMoment, QuotedValues)
{
    // A margin of 5e-4 takes moments quoted to three decimals.
    EXPECT_NEAR(FuelMoment1(GetParam().fuel, GetParam().density), GetParam().moment, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(
    HundredGallons, FuelMoment,
    ::testing::Values(MomentCase{"At6p3", 630, 6.3, 1207.833}, MomentCase{"At7p1", 710, 7.1, 1361.833},
                      MomentCase{"At6p7", 670, 6.7, 1284.833}, MomentCase{"NoFuel", 0, 6.7, 0},
                      MomentCase{"NoFuelAt7p1", 0, 7.1, 0}, MomentCase{"NoDensityNoVolume", 500, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FuelMomentTables, TheEndDensitiesReadTheirOwnTable)
{
    for (double fuel : {50.0, 500.0, 1299.0, 2000.0, 3000.0, 3900.0}) {
        // The comparison is exact, so the table's argument is the fuel rebuilt from gallons at
        // 7.1, rounded the same way.
        EXPECT_EQ(FuelMoment1(fuel, 7.1), FuelMomentAt71(fuel / 7.1 * 7.1)) << fuel;
        EXPECT_NEAR(FuelMoment1(fuel, 6.3), FuelMomentAt63(fuel), 1e-9) << fuel;
    }
}

TEST(FuelMomentTables, BandLimitsBelongToTheBandAbove)
{
    // 126 lb starts the 6.3 table's second line; 378 lb its fourth.
    EXPECT_NEAR(FuelMomentAt63(126), 1.85714285714286 * 126 - 4, 1e-12);
    EXPECT_NEAR(FuelMomentAt63(378), 2.00793650793651 * 378 - 60.167, 1e-12);
    // Above 530 gallons the last line applies.
    EXPECT_NEAR(FuelMomentAt63(3339), 2.41622574956049 * 3339 - 1233.778, 1e-9);
    // 3763 is 530 gallons at 7.1, as 3339 is at 6.3.
    EXPECT_NEAR(FuelMomentAt71(3763), 2.42566510172091 * 3763 - 1425.778, 1e-9);
}

TEST(FuelMomentTables, The1300PoundLimitBelongsToTheBandBelow)
{
    // The lower line gives about 2547.4 at 1300 and the next line about 2546.0 just above it, so
    // which side takes 1300 changes the moment by about 1.4.
    EXPECT_NEAR(FuelMomentAt71(1300), 1.97183098591549 * 1300 - 16, 1e-9);  // 2547.4
    EXPECT_NEAR(FuelMomentAt71(1300.001), 2 * 1300.001 - 54, 1e-9);         // about 2546.0
    // 1278 is 180 gallons at 7.1, well inside the band below.
    EXPECT_NEAR(FuelMomentAt71(1278), 1.97183098591549 * 1278 - 16, 1e-9);
}

TEST(FuelMomentTables, The71TableStartsAtZeroAndMeetsItsSecondLine)
{
    EXPECT_EQ(FuelMomentAt71(0), 0);
    // Just under 142 the first line must meet the second line's value at 142, 1.84507042253521 ×
    // 142 − 2 = 260.0.
    EXPECT_NEAR(FuelMomentAt71(142 - 1e-9), 1.84507042253521 * 142 - 2, 1e-6);
    // Half the fuel gives half that moment: the first line runs straight from 0.
    EXPECT_NEAR(FuelMomentAt71(71), (1.84507042253521 * 142 - 2) / 2, 1e-9);
}

AppState workedExample()
{
    AppState s;
    s.BOW = 9000;
    s.BOWarm = 200.0;
    s.NumSeats = 1;
    s.SeatWeight[1] = 400;
    s.SeatArm[1] = 140.0;
    s.NumBaggs = 1;
    s.BaggWeight[1] = 100;
    s.BaggArm[1] = 300.0;
    s.FuelDensity = 6.7;
    s.WBFuel = 2000;
    // Burned[1] comes off the ramp weight for takeoff and burned[2] off that for landing: 11500 −
    // 100 = 11400, then 11400 − 1000 = 10400.
    s.WBFuelBurned[1] = 100;
    s.WBFuelBurned[2] = 1000;
    return s;
}

TEST(CalculateWB1, WorkedExample)
{
    AppState s = workedExample();
    const std::optional<wb::Figures> figures = CalculateWB1(s);
    ASSERT_TRUE(figures);
    wb::StoreFigures(s, *figures);
    // 9000 + 400 + 100 = 9500, with moment 1,800,000 + 56,000 + 30,000 = 1,886,000, so CG
    // 1,886,000 / 9500 = 198.526.
    EXPECT_DOUBLE_EQ(s.WBZFWeight, 9500);
    EXPECT_NEAR(s.WBZFCG, 198.526, 5e-4);
    EXPECT_DOUBLE_EQ(s.WBRampWeight, 11500);
    EXPECT_NEAR(s.WBRampCG, 198.408, 5e-4);
    EXPECT_DOUBLE_EQ(s.WBTOWeight, 11400);
    EXPECT_NEAR(s.WBTOCG, 198.353, 5e-4);
    EXPECT_DOUBLE_EQ(s.WBLandWeight, 10400);
    EXPECT_NEAR(s.WBLandCG, 198.187, 5e-4);
    // Every weight here is at most 11800, where the forward limit is the flat 191.4.
    for (double fwd : {s.WBZFFwdLimit, s.WBRampFwdLimit, s.WBTOFwdLimit, s.WBLandFwdLimit})
        EXPECT_EQ(fwd, 191.4);
    for (double aft : {s.WBZFAftLimit, s.WBRampAftLimit, s.WBTOAftLimit, s.WBLandAftLimit})
        EXPECT_EQ(aft, 208.0);
}

TEST(CalculateWB1, StationsBeyondTheCountsInUseAreNotLoaded)
{
    AppState s = workedExample();
    // Station 2 holds 5000 of each kind, yet the counts stay at 1, so the zero-fuel weight is
    // still 9500.
    s.SeatWeight[2] = 5000;
    s.SeatArm[2] = 100;
    s.BaggWeight[2] = 5000;
    s.BaggArm[2] = 400;
    const std::optional<wb::Figures> figures = CalculateWB1(s);
    ASSERT_TRUE(figures);
    wb::StoreFigures(s, *figures);
    EXPECT_DOUBLE_EQ(s.WBZFWeight, 9500);
}

TEST(CalculateWB1, EmptyStationsGiveTheBOWAndItsArm)
{
    AppState s;
    s.BOW = 9250;
    s.BOWarm = 198.2;
    s.NumSeats = 24;
    s.NumBaggs = 10;
    s.FuelDensity = 6.7;
    const std::optional<wb::Figures> figures = CalculateWB1(s);
    ASSERT_TRUE(figures);
    wb::StoreFigures(s, *figures);
    EXPECT_DOUBLE_EQ(s.WBZFWeight, 9250);
    EXPECT_NEAR(s.WBZFCG, 198.2, 1e-12);
    EXPECT_NEAR(s.WBLandCG, 198.2, 1e-12);  // no fuel left adds no moment
}

TEST(CalculateWB1, NoWeightIsRefusedAndLeavesTheResults)
{
    // No BOW and empty stations give zero weight: CalculateWB1 returns nothing and StoreFigures is
    // never called, so the earlier figures stay.
    AppState s;
    s.NumSeats = 2;
    s.NumBaggs = 1;
    s.FuelDensity = 6.7;
    s.WBTOCG = 198.0;
    s.WBZFWeight = 12500;
    EXPECT_FALSE(CalculateWB1(s));
    EXPECT_EQ(s.WBTOCG, 198.0);
    EXPECT_EQ(s.WBZFWeight, 12500);
    // No NaN from dividing by the zero weight reaches WBZFCG.
    EXPECT_TRUE(std::isfinite(s.WBZFCG));
}

// Arms and weights whose moments or sums leave the range of a double give no CG: nothing is
// written, so no "nan" or infinity reaches a box, a legend or a limit check.
struct BeyondRangeRow {
    const char* name;
    double bow, bowArm, seatWeight, seatArm;
};

void PrintTo(const BeyondRangeRow& r, std::ostream* os) { *os << r.name; }

class BeyondTheRangeOfNumbers : public ::testing::TestWithParam<BeyondRangeRow> {};

TEST_P(BeyondTheRangeOfNumbers, GiveNoCG)
{
    const BeyondRangeRow& r = GetParam();
    AppState s = workedExample();
    s.BOW = r.bow;
    s.BOWarm = r.bowArm;
    s.SeatWeight[1] = r.seatWeight;
    s.SeatArm[1] = r.seatArm;
    s.WBTOCG = 198.0;
    s.WBZFWeight = 12500;
    EXPECT_FALSE(CalculateWB1(s));
    EXPECT_EQ(s.WBTOCG, 198.0);
    EXPECT_EQ(s.WBZFWeight, 12500);
    // Exactly 0: no NaN or infinity was stored.
    EXPECT_EQ(s.WBZFCG, 0);
}

// Each row overflows: 9250 × 1e308, or 190 × −1e308, a sum of two 1e308 weights, or moments of
// 2e308 and −2e308 whose sum would cancel but which each overflow first.
INSTANTIATE_TEST_SUITE_P(
    CalculateWB1, BeyondTheRangeOfNumbers,
    ::testing::Values(BeyondRangeRow{"arms_of_1e308_and_minus_1e308", 9250, 1e308, 190, -1e308},
                      BeyondRangeRow{"one_moment_beyond_the_range", 9000, 200, 190, -1e308},
                      BeyondRangeRow{"weights_beyond_the_range", 1e308, 200, 1e308, 140},
                      BeyondRangeRow{"moments_that_cancel_only_beyond_the_range", 1e308, 2, 1e308, -2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
