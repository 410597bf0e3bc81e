// The takeoff charts read by the driver and the searches: climb-segment and
// horizontal-distance charts with their weight, wind and anti-ice stages, the
// reference-line stages, the climb- and tire-speed-limited weights, the obstacle
// charts and the static takeoff power. Expected values are the flight manual's
// worked readings, or follow from its quoted curves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "performance/kernel/registry.h"
#include "performance/takeoff/takeoff_charts.h"

namespace {

using perf::Engine;

void Call(const std::string& procedure, Engine& e) { perf::allEngineProcedures().call(procedure, e); }

// ---- Climb-segment and horizontal-distance charts: worked readings ---------------

struct Reading {
  const char* name;
  const char* procedure;
  std::function<void(Engine&)> load;
  double Engine::*result;
  double expected;
  double tolerance;  // the decimals the reading is given to
};

void PrintTo(const Reading& c, std::ostream* os) { *os << c.name; }

std::string ReadingName(const testing::TestParamInfo<Reading>& info) { return info.param.name; }

// The flaps-approach, bleed-off first-segment chart at sea level, 15 deg C, 10000 lb. At 10000 lb
// the weight stage runs as at any weight, so each reading below is the drawn reading the chart's
// worked values give (its altitude lines, wind and anti-ice stages) carried along the weight
// lines there, plus the stage's offset: +0.001 % for the first segment, -0.006 % for the second,
// 0.003 nm (18.2 ft) for the distance, and the lines' miss of their labels (at most 0.0001 %).
void Seg1Case(Engine& e) {
  e.PressAlt = 0;
  e.OAT = 15;
  e.Weight = 10000;
  e.ChartAlt = 7000;  // not read by the first-segment chart
  e.ChartOAT = -30;
}
// The second- and third-segment charts are read at ChartAlt and ChartOAT only.
void ChartCase(Engine& e) {
  e.ChartAlt = 0;
  e.ChartOAT = 15;
  e.Weight = 10000;
  e.PressAlt = 5000;
  e.OAT = 40;
}

class ClimbChartReadings : public testing::TestWithParam<Reading> {};

TEST_P(ClimbChartReadings, MatchTheWorkedReading) {
  const Reading& r = GetParam();
  Engine e;
  r.load(e);
  Call(r.procedure, e);
  EXPECT_NEAR(e.*r.result, r.expected, r.tolerance);
  EXPECT_EQ(e.ChartResult, e.*r.result);
}

INSTANTIATE_TEST_SUITE_P(
    TakeoffCharts, ClimbChartReadings,
    testing::Values(
        Reading{"seg1_sea_level_10000lb", "Seg1GradFlapsApprBldOff", Seg1Case, &Engine::Seg1Gradient, 8.6675775, 1e-6},
        Reading{"seg1_anti_ice", "Seg1GradFlapsApprBldOff", [](Engine& e) { Seg1Case(e); e.EAI = 1; },
                &Engine::Seg1Gradient, 7.8675775, 1e-6},
        Reading{"seg1_temperature_on_edge_takes_band_above", "Seg1GradFlapsApprBldOff",
                [](Engine& e) { Seg1Case(e); e.OAT = 10; }, &Engine::Seg1Gradient, 8.861380, 1e-6},
        Reading{"seg1_temperature_below_edge", "Seg1GradFlapsApprBldOff",
                [](Engine& e) { Seg1Case(e); e.OAT = 9.999; }, &Engine::Seg1Gradient, 8.861931, 1e-6},
        Reading{"seg1_tailwind_no_offset", "Seg1GradFlapsApprBldOff",
                [](Engine& e) { Seg1Case(e); e.HeadWind = -10; }, &Engine::Seg1Gradient, 7.514545, 1e-6},
        Reading{"seg1_headwind_with_offset", "Seg1GradFlapsApprBldOff",
                [](Engine& e) { Seg1Case(e); e.HeadWind = 10; }, &Engine::Seg1Gradient, 9.205202, 1e-6},
        Reading{"seg2_at_chart_altitude_and_temperature", "Seg2GradFlapsApprBldOff", ChartCase,
                &Engine::NetSeg2Gradient, 11.5729715, 1e-6},
        Reading{"seg2_anti_ice", "Seg2GradFlapsApprBldOff", [](Engine& e) { ChartCase(e); e.EAI = 1; },
                &Engine::NetSeg2Gradient, 10.7729715, 1e-6},
        Reading{"seg2_tailwind", "Seg2GradFlapsApprBldOff", [](Engine& e) { ChartCase(e); e.HeadWind = -10; },
                &Engine::NetSeg2Gradient, 10.036084, 1e-6},
        Reading{"seg2_headwind", "Seg2GradFlapsApprBldOff", [](Engine& e) { ChartCase(e); e.HeadWind = 10; },
                &Engine::NetSeg2Gradient, 12.258192, 1e-6},
        Reading{"seg2_temperature_on_edge_takes_band_above", "Seg2GradFlapsApprBldOff",
                [](Engine& e) { ChartCase(e); e.ChartOAT = 14.8991; }, &Engine::NetSeg2Gradient, 11.577442, 1e-6},
        Reading{"seg2_temperature_below_edge", "Seg2GradFlapsApprBldOff",
                [](Engine& e) { ChartCase(e); e.ChartOAT = 14.8990; }, &Engine::NetSeg2Gradient, 11.578201, 1e-6},
        Reading{"seg3_sea_level", "Seg3GradBldOff", ChartCase, &Engine::Seg3Gradient, 10.6201, 5e-5},
        Reading{"seg3_tailwind_then_offset", "Seg3GradBldOff", [](Engine& e) { ChartCase(e); e.HeadWind = -10; },
                &Engine::Seg3Gradient, 9.4090, 5e-5},
        Reading{"seg3_anti_ice", "Seg3GradBldOff", [](Engine& e) { ChartCase(e); e.EAI = 1; },
                &Engine::Seg3Gradient, 9.6201, 5e-5},
        // The last band, -0.132284 x 55 + 12.678 = 5.40238 %, carried along the weight lines.
        Reading{"seg3_hot_extrapolates_last_band", "Seg3GradBldOff", [](Engine& e) { ChartCase(e); e.ChartOAT = 55; },
                &Engine::Seg3Gradient, 5.4022742616318267, 1e-9},
        Reading{"seg3_temperature_on_edge_takes_band_above", "Seg3GradBldOff",
                [](Engine& e) { ChartCase(e); e.ChartOAT = -6.4315; }, &Engine::Seg3Gradient,
                0.000888104911364948 * 6.4315 * 6.4315 + 0.034984 * 6.4315 + 11.119, 1e-9},
        Reading{"horizontal_distance_sea_level", "HorizDistSeg3FlapsApprBldOff",
                [](Engine& e) { Seg1Case(e); }, &Engine::HorizDistSeg3, 5109.515, 5e-3},
        Reading{"horizontal_distance_anti_ice_factor", "HorizDistSeg3FlapsApprBldOff",
                [](Engine& e) { Seg1Case(e); e.EAI = 1; }, &Engine::HorizDistSeg3, 6642.370, 5e-3},
        Reading{"horizontal_distance_headwind", "HorizDistSeg3FlapsApprBldOff",
                [](Engine& e) { Seg1Case(e); e.HeadWind = 10; }, &Engine::HorizDistSeg3, 4860.334, 5e-3},
        Reading{"horizontal_distance_tailwind", "HorizDistSeg3FlapsApprBldOff",
                [](Engine& e) { Seg1Case(e); e.HeadWind = -10; }, &Engine::HorizDistSeg3, 5882.387, 5e-3}),
    ReadingName);

// ---- Climb-segment charts: which stages run -------------------------------------

struct StageCase {
  const char* name;
  const char* procedure;
  double Engine::*result;
  std::function<void(Engine&)> change;  // applied to the second reading only
  double expectedDifference;            // second reading less the first
  double tolerance;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

std::string StageName(const testing::TestParamInfo<StageCase>& info) { return info.param.name; }

class ClimbChartStages : public testing::TestWithParam<StageCase> {};

TEST_P(ClimbChartStages, ChangeTheReadingByTheirOffsets) {
  const StageCase& c = GetParam();
  Engine first;
  ChartCase(first);
  Seg1Case(first);  // both families read at 0 ft and 15 deg C
  first.ChartAlt = 0;
  first.ChartOAT = 15;
  Engine second = first;
  c.change(second);
  Call(c.procedure, first);
  Call(c.procedure, second);
  EXPECT_NEAR(second.*c.result - first.*c.result, c.expectedDifference, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    TakeoffCharts, ClimbChartStages,
    testing::Values(
        // The weight stage and its offset run at 10000 lb as at any weight: half a pound more
        // moves the reading by what half a pound is worth, never by the offset (0.007 %).
        StageCase{"weight_stage_runs_at_10000lb_as_at_10000_5lb", "Seg3GradBldOn", &Engine::Seg3Gradient,
                  [](Engine& e) { e.Weight = 10000.5; }, 0.0, 1e-3},
        StageCase{"weight_stage_without_offset", "Seg3GradBldOff", &Engine::Seg3Gradient,
                  [](Engine& e) { e.Weight = 10000.5; }, 0.0, 1e-3},
        // The same for a distance, whose offset is 0.0075 nm (45.6 ft).
        StageCase{"distance_weight_stage_runs_at_10000lb_as_at_10000_5lb", "HorizDistSeg3FlapsApprBldOn",
                  &Engine::HorizDistSeg3, [](Engine& e) { e.Weight = 10000.5; }, 0.0, 1.0},
        // A tailwind is the harder side: a hair of it takes the gradient's -0.005 % whole, as
        // the chart draws it. A headwind's offset comes in with the wind, in full from 1 kt: a
        // hair of headwind gives the calm reading (whole, the offset would move it by
        // 0.0005 nm), as zero wind does.
        StageCase{"tiny_tailwind_takes_the_charts_offset_whole", "Seg3GradBldOff", &Engine::Seg3Gradient,
                  [](Engine& e) { e.HeadWind = -1e-9; }, -0.005, 1e-6},
        StageCase{"tiny_headwind_joins_the_calm_reading", "HorizDistSeg3FlapsUpBldOff", &Engine::HorizDistSeg3,
                  [](Engine& e) { e.HeadWind = 1e-9; }, 0.0, 1e-3},
        StageCase{"no_offset_after_tailwind", "HorizDistSeg3FlapsUpBldOff", &Engine::HorizDistSeg3,
                  [](Engine& e) { e.HeadWind = -1e-9; }, 0.0, 1e-3},
        StageCase{"anti_ice_decrement_bleed_on", "Seg3GradBldOn", &Engine::Seg3Gradient,
                  [](Engine& e) { e.EAI = 1; }, -1.4, 1e-12},
        StageCase{"anti_ice_only_when_exactly_one", "Seg3GradBldOn", &Engine::Seg3Gradient,
                  [](Engine& e) { e.EAI = 2; }, 0.0, 0.0}),
    StageName);

TEST(ClimbCharts, AHeavierAircraftClimbsLessAndReachesTheThirdSegmentLater) {
  for (const char* seg : {"Seg1GradFlapsUpBldOn", "Seg2GradFlapsUpBldOn", "Seg3GradBldOn"}) {
    Engine light;
    ChartCase(light);
    Seg1Case(light);
    Engine heavy = light;
    heavy.Weight = 14000;
    Call(seg, light);
    Call(seg, heavy);
    EXPECT_LT(heavy.ChartResult, light.ChartResult - 1.0) << seg;
  }
  Engine light;
  Seg1Case(light);
  Engine heavy = light;
  heavy.Weight = 14000;
  Call("HorizDistSeg3FlapsUpBldOn", light);
  Call("HorizDistSeg3FlapsUpBldOn", heavy);
  EXPECT_GT(heavy.HorizDistSeg3, light.HorizDistSeg3 * 1.2);
}

// ---- Reference-line stages --------------------------------------------------------

// Reference lines with distinct, non-linear values so that a wrong band shows.
Engine WithLinePoints() {
  Engine e;
  for (int k = 0; k < 13; ++k) e.ChartPoint[k] = 1.0 + 0.5 * k + 0.03 * k * k;
  return e;
}
double P(const Engine& e, int k) { return e.ChartPoint[k]; }

struct LineCase {
  const char* name;
  const char* procedure;
  double running;
  std::function<double(const Engine&)> expected;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

std::string LineName(const testing::TestParamInfo<LineCase>& info) { return info.param.name; }

class WeightLines : public testing::TestWithParam<LineCase> {};

TEST_P(WeightLines, InterpolateBetweenTheEnclosingLines) {
  const LineCase& c = GetParam();
  Engine e = WithLinePoints();
  e.ChartResult = c.running;
  const Engine before = e;
  Call(c.procedure, e);
  EXPECT_NEAR(e.ChartResult, c.expected(before), 1e-12);
  for (int k = 0; k < 13; ++k) EXPECT_EQ(e.ChartPoint[k], before.ChartPoint[k]);
}

INSTANTIATE_TEST_SUITE_P(
    TakeoffCharts, WeightLines,
    testing::Values(
        LineCase{"worked_example_band_of_lines_3_and_4", "WeightLinesSeg3GradBldOff", 6.0,
                 [](const Engine& e) { return P(e, 4) - ((7.199 - 6.0) / 1.483) * (P(e, 4) - P(e, 3)); }},
        LineCase{"on_a_line_value_takes_the_band_above", "WeightLinesSeg3GradBldOff", 5.716,
                 [](const Engine& e) { return P(e, 3); }},
        LineCase{"below_the_lowest_line_extrapolates", "WeightLinesSeg3GradBldOff", 2.0,
                 [](const Engine& e) { return P(e, 2) - ((4.233 - 2.0) / 1.483) * (P(e, 2) - P(e, 1)); }},
        LineCase{"above_the_highest_line_extrapolates", "WeightLinesSeg3GradBldOff", 12.0,
                 [](const Engine& e) { return P(e, 7) - ((11.648 - 12.0) / 1.483) * (P(e, 7) - P(e, 6)); }},
        LineCase{"ten_lines_inner_band", "WeightLinesHorizDistSeg3FlapsApprBldOn", 2.3,
                 [](const Engine& e) { return P(e, 7) - ((2.5 - 2.3) / 0.3) * (P(e, 7) - P(e, 6)); }},
        LineCase{"ten_lines_reads_point_10", "WeightLinesHorizDistSeg3FlapsApprBldOn", 3.3,
                 [](const Engine& e) { return P(e, 10) - ((3.4 - 3.3) / 0.3) * (P(e, 10) - P(e, 9)); }}),
    LineName);

// When every line holds its own line value (the aircraft at 10000 lb), each
// member hands the running value back: this checks its line values and spacing.
struct LineValues {
  const char* procedure;
  std::vector<double> values;
};

void PrintTo(const LineValues& c, std::ostream* os) { *os << c.procedure; }

class WeightLinesAtTheChartWeight : public testing::TestWithParam<LineValues> {};

TEST_P(WeightLinesAtTheChartWeight, LeaveTheRunningValueUnchanged) {
  const LineValues& c = GetParam();
  const int n = static_cast<int>(c.values.size());
  const double spacing = c.values[1] - c.values[0];
  for (double running : {c.values[0] - 0.7 * spacing, c.values[0], (c.values[1] + c.values[2]) / 2,
                         c.values[n - 2], c.values[n - 1] + 1.3 * spacing}) {
    Engine e;
    for (int k = 1; k <= n; ++k) e.ChartPoint[k] = c.values[k - 1];
    e.ChartPoint[n + 1] = 1e6;  // not read
    e.ChartResult = running;
    Call(c.procedure, e);
    EXPECT_NEAR(e.ChartResult, running, 1e-12) << c.procedure << " at " << running;
  }
}

INSTANTIATE_TEST_SUITE_P(
    TakeoffCharts, WeightLinesAtTheChartWeight,
    testing::Values(
        LineValues{"WeightLinesSeg3GradBldOff", {2.750, 4.233, 5.716, 7.199, 8.682, 10.165, 11.648}},
        LineValues{"WeightLinesSeg3GradBldOn", {2, 4, 6, 8, 10, 12}},
        LineValues{"WeightLinesHorizDistSeg3FlapsApprBldOff", {0.753, 1.127, 1.501, 1.875, 2.249, 2.623, 2.997}},
        LineValues{"WeightLinesHorizDistSeg3FlapsApprBldOn", {0.7, 1.0, 1.3, 1.6, 1.9, 2.2, 2.5, 2.8, 3.1, 3.4}},
        LineValues{"WeightLinesHorizDistSeg3FlapsUpBldOff", {0.620, 0.903, 1.186, 1.469, 1.752, 2.035, 2.318}},
        LineValues{"WeightLinesHorizDistSeg3FlapsUpBldOn",
                   {0.587, 0.838, 1.089, 1.340, 1.591, 1.842, 2.093, 2.344, 2.595}},
        LineValues{"WeightLinesSeg2GradFlapsApprBldOff", {3.50, 5.04, 6.58, 8.12, 9.66, 11.20, 12.74}},
        LineValues{"WeightLinesSeg2GradFlapsApprBldOn", {3, 5, 7, 9, 11, 13}},
        LineValues{"WeightLinesSeg2GradFlapsUpBldOff", {4.20, 5.64, 7.08, 8.52, 9.96, 11.40, 12.84}},
        LineValues{"WeightLinesSeg2GradFlapsUpBldOn", {4.0, 5.8, 7.6, 9.4, 11.2, 13.0}},
        LineValues{"WeightLinesSeg1GradFlapsApprBldOff", {0.900, 2.387, 3.874, 5.361, 6.848, 8.335, 9.822}},
        LineValues{"WeightLinesSeg1GradFlapsApprBldOn", {0.5, 2.4, 4.3, 6.2, 8.1, 10.0}},
        LineValues{"WeightLinesSeg1GradFlapsUpBldOff", {1.58, 3.00, 4.42, 5.84, 7.26, 8.68, 10.10}},
        LineValues{"WeightLinesSeg1GradFlapsUpBldOn", {1, 3, 5, 7, 9, 11}}),
    [](const testing::TestParamInfo<LineValues>& info) { return std::string(info.param.procedure); });

// ---- Climb-limited weight -----------------------------------------------------------

Engine ClimbLimitCase(int flaps, int bleed, double pressAlt, double oat) {
  Engine e;
  e.Flaps = flaps;
  e.BleedPwr = bleed;
  e.PressAlt = pressAlt;
  e.OAT = oat;
  return e;
}

TEST(ClimbLimitedWeight, AntiIceReadsTheChartHigherWithoutChangingPressAlt) {
  Engine appr = ClimbLimitCase(1, 1, 5000, 20);
  appr.EAI = 1;
  Call("FindClimbLimitWeight", appr);
  EXPECT_EQ(appr.ChartAlt, 6300);
  EXPECT_EQ(appr.PressAlt, 5000);
  Engine up = ClimbLimitCase(0, 1, 5000, 35);
  up.EAI = 1;
  Call("FindClimbLimitWeight", up);
  EXPECT_EQ(up.ChartAlt, 6400);
  Engine plain = ClimbLimitCase(0, 1, 5000, 35);
  Call("FindClimbLimitWeight", plain);
  EXPECT_EQ(plain.ChartAlt, 5000);
  EXPECT_GT(plain.ClimbLimitedWeight, up.ClimbLimitedWeight);
}

// The 5 deg C line of the flaps-approach, bleed-on chart as the manual gives it.
double Appr5DegLine(double a) { return a < 11525.74 ? -0.546038 * a + 20823.977 : -0.553402 * a + 20908.85; }

struct ClimbCase {
  const char* name;
  Engine input;
  std::function<double(const Engine&)> expected;  // from the points left in ChartPoint
};

void PrintTo(const ClimbCase& c, std::ostream* os) { *os << c.name; }

std::string ClimbName(const testing::TestParamInfo<ClimbCase>& info) { return info.param.name; }

class ClimbLimitedWeights : public testing::TestWithParam<ClimbCase> {};

TEST_P(ClimbLimitedWeights, ComeFromTheTemperatureLines) {
  Engine e = GetParam().input;
  Call("FindClimbLimitWeight", e);
  EXPECT_NEAR(e.ClimbLimitedWeight, GetParam().expected(e), 1e-6);
  EXPECT_EQ(e.ChartResult, e.ClimbLimitedWeight);
}

INSTANTIATE_TEST_SUITE_P(
    TakeoffCharts, ClimbLimitedWeights,
    testing::Values(
        ClimbCase{"on_a_line_temperature_gives_that_line", ClimbLimitCase(1, 1, 11000, 5),
                  [](const Engine&) { return Appr5DegLine(11000); }},
        ClimbCase{"altitude_on_an_edge_takes_the_band_above", ClimbLimitCase(1, 1, 11525.74, 5),
                  [](const Engine&) { return -0.553402 * 11525.74 + 20908.85; }},
        ClimbCase{"hotter_than_the_last_line_extrapolates", ClimbLimitCase(1, 0, 10000, 50),
                  [](const Engine& e) { return 2 * P(e, 10) - P(e, 9); }},
        ClimbCase{"flaps_up_colder_than_the_first_line_extrapolates", ClimbLimitCase(0, 1, 13000, 9),
                  [](const Engine& e) { return P(e, 2) - (15.0 - 9.0) / 5.0 * (P(e, 2) - P(e, 1)); }},
        ClimbCase{"reading_above_the_maximum_weight_is_capped", ClimbLimitCase(1, 1, 0, 0),
                  [](const Engine&) { return 15000.0; }}),
    ClimbName);

// ---- Tire-speed-limited weight -------------------------------------------------------

// The quoted altitude lines: flaps up 3000 ft; flaps approach 8000 and 9000 ft.
double Up3000(double t) { return -56.267537 * t + 19427.156; }
double Appr8000(double t) { return -56.512665 * t + 18559.02922; }

struct TireCase {
  const char* name;
  int flaps;
  double pressAlt;
  double oat;
  double headWind;
  double expected;
  double tolerance;
};

void PrintTo(const TireCase& c, std::ostream* os) { *os << c.name; }

std::string TireName(const testing::TestParamInfo<TireCase>& info) { return info.param.name; }

class TireSpeedWeights : public testing::TestWithParam<TireCase> {};

TEST_P(TireSpeedWeights, FollowTheLinesMarginAndWind) {
  const TireCase& c = GetParam();
  Engine e;
  e.Flaps = c.flaps;
  e.PressAlt = c.pressAlt;
  e.OAT = c.oat;
  e.HeadWind = c.headWind;
  e.MaxTOWeight = 99999;  // no cap in these readings
  Call("FindTireSpeedWeight", e);
  EXPECT_NEAR(e.TireLimitedWeight, c.expected, c.tolerance);
}

// Temperatures at which the lowest quoted line gives a round weight.
const double kUpOat13000 = (19427.156 - 13000) / 56.267537;
const double kApprOat14000 = (18559.02922 - 14000) / 56.512665;

INSTANTIATE_TEST_SUITE_P(
    TakeoffCharts, TireSpeedWeights,
    testing::Values(
        TireCase{"flaps_up_zero_wind_less_8lb", 0, 3000, 20, 0, Up3000(20) - 8, 1e-6},
        TireCase{"flaps_up_headwind_worked_example", 0, 3000, kUpOat13000, 5, 14172.63, 5e-3},
        TireCase{"flaps_approach_tailwind_worked_example", 1, 8000, kApprOat14000, -5, 12682.09, 5e-3},
        TireCase{"flaps_approach_headwind_no_correction", 1, 8000, 20, 10, Appr8000(20) - 7, 1e-6},
        TireCase{"temperature_on_an_edge_takes_the_band_below", 1, 9000, 21.6462, 0,
                 -59.769137 * 21.6462 + 17990.52469 - 7, 1e-6},
        TireCase{"sea_level_extrapolates_the_lowest_band", 1, 0, 0, 0,
                 17990.52469 - 9 * (17990.52469 - 18559.02922) - 7, 1e-6}),
    TireName);

TEST(TireSpeedWeight, IsCappedAtTheMaximumTakeoffWeight) {
  Engine e;
  e.Flaps = 0;
  e.PressAlt = 3000;
  e.OAT = 0;
  Call("FindTireSpeedWeight", e);
  EXPECT_EQ(e.TireLimitedWeight, 15000);
}

// ---- Obstacle charts -------------------------------------------------------------------

Engine Obstacle(double h, double d) {
  Engine e;
  e.ObsHeightAboveTOD = h;
  e.ObsDistFromTODCopy = d;
  e.ObsSegment = 2;
  return e;
}

TEST(ObstacleCharts, ApproachFarInterpolatesBetweenItsLines) {
  Engine probe = Obstacle(200, 1e5);
  Call("ObstacleReqGradientFlapsApprFar", probe);
  EXPECT_EQ(probe.RequiredGradient, 0.8);  // far beyond the 2 percent line: never below 0.8

  Engine onLine = Obstacle(200, probe.ChartPoint[3]);
  Call("ObstacleReqGradientFlapsApprFar", onLine);
  EXPECT_DOUBLE_EQ(onLine.RequiredGradient, 10.0);

  Engine halfway = Obstacle(200, (probe.ChartPoint[5] + probe.ChartPoint[6]) / 2);
  Call("ObstacleReqGradientFlapsApprFar", halfway);
  EXPECT_NEAR(halfway.RequiredGradient, 5.5, 1e-12);
  EXPECT_EQ(halfway.ObsSegment, 2);  // the far chart leaves the segment alone
}

TEST(ObstacleCharts, ApproachFarQuotedLines) {
  Engine e = Obstacle(300, 1e5);
  Call("ObstacleReqGradientFlapsApprFar", e);
  EXPECT_NEAR(e.ChartPoint[1], 7.56641667240049 * 300 - 224.44946, 1e-9);
  EXPECT_NEAR(e.ChartPoint[9], 49.8086403926812 * 300 - 1618.47237, 1e-9);
}

struct SegmentCase {
  const char* name;
  const char* procedure;
  double h;
  bool closeIn;  // d well inside the first-segment boundary
  int segment;
};

void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

std::string SegmentName(const testing::TestParamInfo<SegmentCase>& info) { return info.param.name; }

class NearObstacleSegment : public testing::TestWithParam<SegmentCase> {};

TEST_P(NearObstacleSegment, DependsOnHeightAndBoundary) {
  const SegmentCase& c = GetParam();
  Engine e = Obstacle(c.h, c.closeIn ? 1.0 : 999.0);
  Call(c.procedure, e);
  EXPECT_EQ(e.ObsSegment, c.segment);
  EXPECT_TRUE(std::isfinite(e.RequiredGradient));
}

INSTANTIATE_TEST_SUITE_P(
    TakeoffCharts, NearObstacleSegment,
    testing::Values(SegmentCase{"flaps_up_just_below_80ft_close_in", "ObstacleReqGradientFlapsUpNear", 79.9, true, 1},
                    SegmentCase{"flaps_up_at_80ft", "ObstacleReqGradientFlapsUpNear", 80, true, 2},
                    SegmentCase{"flaps_up_beyond_the_boundary", "ObstacleReqGradientFlapsUpNear", 60, false, 2},
                    SegmentCase{"flaps_approach_99ft_close_in", "ObstacleReqGradientFlapsApprNear", 99, true, 1},
                    SegmentCase{"flaps_approach_at_100ft", "ObstacleReqGradientFlapsApprNear", 100, true, 2}),
    SegmentName);

TEST(ObstacleCharts, ApproachNearSecondSegmentQuotedLines) {
  Engine e = Obstacle(110, 500);
  Call("ObstacleReqGradientFlapsApprNear", e);
  ASSERT_EQ(e.ObsSegment, 2);
  EXPECT_NEAR(e.ChartPoint[1], 7.292723 * 110 - 163.1893, 1e-9);
  EXPECT_NEAR(e.ChartPoint[7], 53.420932 * 110 - 1802.943, 1e-9);
}

TEST(ObstacleCharts, FlapsUpFarPolynomial) {
  Engine e = Obstacle(135, 2000);
  Call("ObstacleReqGradientFlapsUpFar", e);
  const double x = 0.05;
  EXPECT_NEAR(e.RequiredGradient,
              39561.9372776174 * std::pow(x, 4) - 9766.57827543112 * std::pow(x, 3) +
                  834.044628185679 * x * x + 71.8753076864018 * x + 0.31212,
              1e-12);
  EXPECT_NEAR(e.RequiredGradient, 5.0174, 5e-5);
  EXPECT_EQ(e.ChartResult, e.RequiredGradient);

  Engine screen = Obstacle(35, 2000);
  Call("ObstacleReqGradientFlapsUpFar", screen);
  EXPECT_EQ(screen.RequiredGradient, 0.31212);
}

// Where the chart's formula has no finite answer the requirement cannot be met:
// never a low or NaN gradient that a search would take as met.
TEST(ObstacleCharts, NoDistanceLeftIsARequirementThatCannotBeMet) {
  for (double d : {0.0, -250.0}) {
    Engine e = Obstacle(135, d);
    Call("ObstacleReqGradientFlapsUpFar", e);
    EXPECT_EQ(e.RequiredGradient, perf::kUnmeetableGradientPercent) << d;
    EXPECT_TRUE(perf::IsUnmeetableGradient(e.RequiredGradient));
  }
}

TEST(ObstacleCharts, MeetingLinesAreARequirementThatCannotBeMet) {
  const double gradients[] = {12, 10, 8, 6};
  Engine e;
  e.ChartPoint[1] = 400;
  e.ChartPoint[2] = 400;  // the two steepest lines meet
  e.ChartPoint[3] = 700;
  e.ChartPoint[4] = 900;
  EXPECT_EQ(perf::GradientBetweenLines(e, gradients, 4, 300), perf::kUnmeetableGradientPercent);
  e.ChartPoint[3] = 900;  // the two shallowest lines meet
  EXPECT_EQ(perf::GradientBetweenLines(e, gradients, 4, 950), perf::kUnmeetableGradientPercent);
  // Apart, the same lines interpolate and extrapolate as drawn.
  e.ChartPoint[2] = 500;
  e.ChartPoint[3] = 700;
  EXPECT_DOUBLE_EQ(perf::GradientBetweenLines(e, gradients, 4, 500), 10.0);
  EXPECT_DOUBLE_EQ(perf::GradientBetweenLines(e, gradients, 4, 300), 14.0);
  EXPECT_DOUBLE_EQ(perf::GradientBetweenLines(e, gradients, 4, 1100), 4.0);
}

// ---- Static takeoff power ----------------------------------------------------------

struct PowerCase {
  const char* name;
  const char* procedure;
  double pressAlt;
  double oat;
  double expected;
  double tolerance;
};

void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.name; }

std::string PowerName(const testing::TestParamInfo<PowerCase>& info) { return info.param.name; }

class StaticPower : public testing::TestWithParam<PowerCase> {};

TEST_P(StaticPower, MatchesTheChart) {
  const PowerCase& c = GetParam();
  Engine e;
  e.PressAlt = c.pressAlt;
  e.OAT = c.oat;
  Call(c.procedure, e);
  EXPECT_NEAR(e.StaticTOPower, c.expected, c.tolerance);
  EXPECT_EQ(e.ChartResult, e.StaticTOPower);
}

INSTANTIATE_TEST_SUITE_P(
    TakeoffCharts, StaticPower,
    testing::Values(
        // Between the altitude points all six points take the side chosen at PressAlt,
        // so the power jumps at the limit (16.9892 deg C at 1000 ft).
        PowerCase{"at_the_limit_between_points_below_side", "TOpowerEAIoffBldOff", 1000, 16.989, 95.143, 1e-6},
        PowerCase{"just_above_the_limit_between_points", "TOpowerEAIoffBldOff", 1000, 16.99, 95.340, 1e-6},
        PowerCase{"on_the_limit_uses_the_at_or_below_fit", "TOpowerEAIoffBldOff", 0, 20.198,
                  95.31 + 9.38129660822072E-15 * 20.198, 1e-12},
        PowerCase{"on_a_band_edge_takes_the_band_above", "TOpowerEAIoffBldOff", 0, 21.6044,
                  97.105 + 0.430774974350093 * 21.6044 - 0.0259194846744301 * 21.6044 * 21.6044, 1e-9},
        PowerCase{"sea_level_hot", "TOpowerEAIoffBldOff", 0, 45,
                  113.406 - 1.03000106958084 * 45 + 0.00327829654998284 * 45 * 45, 1e-9},
        PowerCase{"hot_beyond_the_last_edge_extrapolates", "TOpowerEAIoffBldOff", 0, 60,
                  104.029 - 0.677555782412265 * 60, 1e-9},
        PowerCase{"top_altitude_point_cold", "TOpowerEAIoffBldOff", 10000, -25,
                  92.627 - 0.159952162836131 * -25 - 0.002827438649809 * 625, 1e-9}),
    PowerName);

TEST(StaticPower, StepsAtTheLimitBetweenAltitudePoints) {
  // All six points take the side chosen at PressAlt, so between the points the
  // power steps where OAT crosses the limit; the largest step, about 0.9
  // percent, lies near 3250 ft with anti-ice and bleed air on.
  const double pressAlt = 3250;
  const double limit = -0.00375275 * pressAlt + 12.207;
  Engine atLimit;
  atLimit.PressAlt = pressAlt;
  atLimit.OAT = limit;
  Engine above = atLimit;
  above.OAT = std::nextafter(limit, 100.0);
  Call("TOpowerEAIonBldOn", atLimit);
  Call("TOpowerEAIonBldOn", above);
  EXPECT_NEAR(above.StaticTOPower - atLimit.StaticTOPower, 0.9, 0.05);
}

TEST(StaticPower, OnlyTheAntiIceBleedOffChartAddsItsHundredth) {
  for (const char* chart : {"TOpowerEAIoffBldOff", "TOpowerEAIoffBldOn", "TOpowerEAIonBldOff", "TOpowerEAIonBldOn"}) {
    Engine e;
    e.PressAlt = 0;
    e.OAT = 10;
    Call(chart, e);
    const double added = std::string(chart) == "TOpowerEAIonBldOff" ? 0.01 : 0.0;
    EXPECT_NEAR(e.StaticTOPower - e.ChartPoint[1], added, 1e-12) << chart;
  }
}

}  // namespace
