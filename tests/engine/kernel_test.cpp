// The shared chart machinery: interpolators, band fits, the altitude-step chart
// form with the wrappers' altitude stepping, reference lines and the wind stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "performance/kernel/kernel.h"
#include "performance/kernel/record_access.h"
#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

// Points with distinct, non-linear values so that a wrong band shows.
Engine WithPoints() {
  Engine e;
  // Each point is 100 + 10k + k², so point 4 is 156 and point 5 is 175. The gaps widen with k, so
  // interpolating between the wrong pair of points gives a visibly different figure.
  for (int k = 0; k < 13; ++k) e.ChartPoint[k] = 100.0 + 10.0 * k + k * k;
  return e;
}
double P(const Engine& e, int k) { return e.ChartPoint[k]; }

// One interpolator case holds the registry name to call, the input value, and a function that
// computes the expected figure from the engine's points after the call, so no case hard-codes
// point values.
struct GridCase {
  const char* name;
  const char* procedure;
  double x;
  double (*expected)(const Engine&);
};

// Lets GoogleTest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// Writes x into the input that the named procedure reads; a name that matches none of these leaves
// the engine unchanged.
void SetGridVariable(Engine& e, const std::string& procedure, double x) {
  if (procedure == "InterpolateWeight") e.Weight = x;
  if (procedure == "InterpolatePressAlt") e.PressAlt = x;
  // PressAlt is set to 3000, which falls between points 2 and 3 of the pressure grid. Reading it
  // instead of ChartAlt at 8000 would therefore give a different figure from point 5.
  if (procedure == "InterpolateChartAlt") {
    e.ChartAlt = x;
    e.PressAlt = 3000;  // must not be read
  }
}

class Interpolators : public testing::TestWithParam<GridCase> {};

TEST_P(Interpolators, GiveTheChartValue) {
  const GridCase& c = GetParam();
  Engine e = WithPoints();
  SetGridVariable(e, c.procedure, c.x);
  const Engine before = e;
  // Calls through the registry by name, so each case also checks that the interpolator is
  // registered under that name.
  perf::allEngineProcedures().call(c.procedure, e);
  EXPECT_NEAR(e.ChartResult, c.expected(e), 1e-9);
  // The interpolators may write only ChartResult; all 13 chart points have to come back unchanged.
  for (int k = 0; k < 13; ++k) EXPECT_EQ(e.ChartPoint[k], before.ChartPoint[k]);
}

// Weight points are 500 lb apart, from 10500 (point 1) to 15000 (point 10); pressure-altitude
// points are 2000 ft apart, from 0 to 10000 (point 6). Outside the grid the end pair is extended:
// at 10000 lb the result is P2 − (1000/500)(P2 − P1) = 2P1 − P2, and at −1000 ft it is P2 − 1.5(P2
// − P1) = 1.5P1 − 0.5P2.
INSTANTIATE_TEST_SUITE_P(
    Kernel, Interpolators,
    testing::Values(
        GridCase{"weight_lowest_point", "InterpolateWeight", 10500, [](const Engine& e) { return P(e, 1); }},
        GridCase{"weight_on_grid_takes_band_above", "InterpolateWeight", 11000, [](const Engine& e) { return P(e, 2); }},
        GridCase{"weight_between_points", "InterpolateWeight", 12250,
                 [](const Engine& e) { return (P(e, 4) + P(e, 5)) / 2; }},
        GridCase{"weight_highest_point", "InterpolateWeight", 15000, [](const Engine& e) { return P(e, 10); }},
        GridCase{"weight_below_grid_extrapolates", "InterpolateWeight", 10000,
                 [](const Engine& e) { return 2 * P(e, 1) - P(e, 2); }},
        GridCase{"weight_above_grid_extrapolates", "InterpolateWeight", 15500,
                 [](const Engine& e) { return 2 * P(e, 10) - P(e, 9); }},
        GridCase{"press_alt_sea_level", "InterpolatePressAlt", 0, [](const Engine& e) { return P(e, 1); }},
        GridCase{"press_alt_8000", "InterpolatePressAlt", 8000, [](const Engine& e) { return P(e, 5); }},
        GridCase{"press_alt_10000", "InterpolatePressAlt", 10000, [](const Engine& e) { return P(e, 6); }},
        GridCase{"press_alt_above_grid_extrapolates", "InterpolatePressAlt", 12000,
                 [](const Engine& e) { return 2 * P(e, 6) - P(e, 5); }},
        GridCase{"press_alt_below_grid_extrapolates", "InterpolatePressAlt", -1000,
                 [](const Engine& e) { return 1.5 * P(e, 1) - 0.5 * P(e, 2); }},
        GridCase{"chart_alt_reads_chart_alt_not_press_alt", "InterpolateChartAlt", 8000,
                 [](const Engine& e) { return P(e, 5); }},
        GridCase{"chart_alt_above_grid_extrapolates", "InterpolateChartAlt", 12000,
                 [](const Engine& e) { return 2 * P(e, 6) - P(e, 5); }}),
    [](const testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// A fit with bands of every degree: const below -10, line to 0, quadratic to 10,
// cubic to 20, quartic from 20.
constexpr double kEdges[] = {-10, 0, 10, 20};
// A Band is a degree and its coefficients from the constant term up, so {1, {1, 2}} is 1 + 2x and
// gives 1 − 20 at the −10 edge.
constexpr perf::Band kBands[] = {
    {0, {7}}, {1, {1, 2}}, {2, {1, 2, 3}}, {3, {1, 2, 3, 4}}, {4, {1, 2, 3, 4, 5}}};
// Five bands need four edges. An x at or above an edge is evaluated in the band above it, and the
// end bands run unbounded below the first edge and above the last.
constexpr perf::BandFit kFit{5, kEdges, kBands};

struct BandCase {
  const char* name;
  double x;
  double expected;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class BandFits : public testing::TestWithParam<BandCase> {};

TEST_P(BandFits, EdgeBelongsToTheBandAbove) {
  // Worked: the quadratic at 5 is 1 + 2·5 + 3·25 = 86, and the cubic at its own edge 10 is 1 + 20
  // + 300 + 4000.
  EXPECT_DOUBLE_EQ(perf::EvaluateBandFit(kFit, GetParam().x), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kernel, BandFits,
    testing::Values(BandCase{"first_band_unbounded", -1e6, 7},
                    BandCase{"first_edge_starts_the_line", -10, 1 - 20},
                    BandCase{"just_below_an_edge", -1e-9, 1 - 2e-9},
                    BandCase{"zero_edge_starts_the_quadratic", 0, 1},
                    BandCase{"quadratic", 5, 1 + 10 + 75},
                    BandCase{"cubic_at_its_edge", 10, 1 + 20 + 300 + 4000},
                    BandCase{"quartic_last_band_unbounded", 100, 1 + 200 + 30000 + 4e6 + 5e8}),
    [](const testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

TEST(BandFit, SumsFromTheHighestPowerDown) {
  // The two orders differ in the last bit for these values; the charts sum from x² down.
  const perf::Band band{2, {0.1, 0.2, 0.3}};
  const double x = 0.7;
  // Guards the test itself: if both sums matched for this x on this platform, the checks below
  // could not tell the two orders apart.
  ASSERT_NE(0.3 * (x * x) + 0.2 * x + 0.1, 0.1 + 0.2 * x + 0.3 * (x * x));
  // Without an order argument, EvaluateBand sums from the highest power down.
  EXPECT_EQ(perf::EvaluateBand(band, x), 0.3 * (x * x) + 0.2 * x + 0.1);
  EXPECT_EQ(perf::EvaluateBand(band, x, perf::PolyOrder::LowestFirst), 0.1 + 0.2 * x + 0.3 * (x * x));
}

TEST(BandFit, SquareIsTheCorrectlyRoundedProduct) {
  // At 2.759 the library's power function rounds x² the other way; a chart's
  // "x raised to the power 2" is the product x·x, rounded once.
  const double x = 2.759;
  volatile double two = 2.0;  // keeps the compiler from turning pow into a product
  // Same guard: if pow and the product agreed here, the checks below would prove nothing.
  ASSERT_NE(std::pow(x, two), x * x);
  for (auto order : {perf::PolyOrder::HighestFirst, perf::PolyOrder::LowestFirst}) {
    // The square must come out as x·x in either summation order, and also when it sits inside a
    // cubic whose x³ coefficient is zero.
    EXPECT_EQ(perf::EvaluateBand(perf::Band{2, {0.0, 0.0, 1.0}}, x, order), x * x);
    EXPECT_EQ(perf::EvaluateBand(perf::Band{3, {0.0, 0.0, 1.0, 0.0}}, x, order), x * x);
  }
}

// The band of a grid interpolation right at, just below and just above each
// grid value, against the rule: the first of points 2 .. count-1 whose grid
// value x lies strictly below, else the last point.
struct GridRule {
  const char* name;
  // first is the grid value of point 1 and spacing is the step between points; count is the number
  // of points.
  double first, spacing;
  int count;
  // Writes x and runs the interpolator, leaving its figure in ChartResult.
  void (*run)(Engine&, double);
};

void PrintTo(const GridRule& c, std::ostream* os) { *os << c.name; }

class GridBands : public testing::TestWithParam<GridRule> {};

TEST_P(GridBands, FollowTheRuleRightAtEveryGridValue) {
  const GridRule& g = GetParam();
  // Points 0 and count + 1 lie one spacing outside the grid, so the rule is also checked at both
  // extrapolated ends.
  for (int point = 0; point <= g.count + 1; ++point) {
    const double value = g.first + g.spacing * (point - 1);
    // The nextafter calls give the neighbouring doubles on each side, which are the inputs where a
    // < versus <= choice would pick another band.
    for (double x : {value, std::nextafter(value, -1e9), std::nextafter(value, 1e9)}) {
      Engine e = WithPoints();
      g.run(e, x);
      // Defaults to the last point, which also serves every x above the grid.
      int k = g.count;
      for (int upper = 2; upper <= g.count - 1; ++upper) {
        if (x < g.first + g.spacing * (upper - 1)) {
          k = upper;
          break;
        }
      }
      // Linear in the band ending at point k, measured back from point k. For weight at 12250 the
      // loop stops at point 5 (12500), giving P5 − 0.5(P5 − P4). EXPECT_EQ then requires the
      // interpolator to reach this exact double.
      const double expected =
          P(e, k) - ((g.first + g.spacing * (k - 1) - x) / g.spacing) * (P(e, k) - P(e, k - 1));
      EXPECT_EQ(e.ChartResult, expected) << "x = " << x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kernel, GridBands,
    testing::Values(GridRule{"weight", 10500, 500, 10, [](Engine& e, double x) {
                               e.Weight = x;
                               perf::InterpolateWeight(e);
                             }},
                    GridRule{"pressure_altitude", 0, 2000, 6, [](Engine& e, double x) {
                               e.PressAlt = x;
                               perf::InterpolatePressAlt(e);
                             }},
                    GridRule{"climb_limit_temperatures", 10, 5, 7, [](Engine& e, double x) {
                               // Drives InterpolateGrid directly with 7 grid values 5 apart from
                               // 10, that is, 10 to 40.
                               e.ChartResult = perf::InterpolateGrid(e, x, 10, 5, 7);
                             }}),
    [](const testing::TestParamInfo<GridRule>& info) { return std::string(info.param.name); });

// A test chart: every cell is the line OAT + 1000·step_index + point, with an edge at 0
// whose upper band adds 0.5, so band choice and cell order both show.
constexpr double kChartEdges[] = {0};
// The cell at a given row and point is the line OAT + 1000·row + point + extra with slope 1, so
// its value at a known temperature reveals the row, the point and the band.
constexpr perf::Band MakeBand(int row, int point, double extra) {
  return perf::Band{1, {1000.0 * row + point + extra, 1.0}};
}
struct TestChartData {
  // 11 altitude rows by 10 weight points, indexed row·10 + point − 1, with two bands per cell.
  perf::Band bands[110][2];
  perf::BandFit cells[110];
};
constexpr TestChartData MakeTestChart() {
  TestChartData d{};
  for (int row = 0; row < 11; ++row)
    for (int p = 1; p <= 10; ++p) {
      const int i = row * 10 + p - 1;
      d.bands[i][0] = MakeBand(row, p, 0);
      d.bands[i][1] = MakeBand(row, p, 0.5);
    }
  return d;
}
const TestChartData kChartData = [] {
  TestChartData d = MakeTestChart();
  // Each cell's fit has two bands split at the single edge 0.
  for (int i = 0; i < 110; ++i) d.cells[i] = perf::BandFit{2, kChartEdges, d.bands[i]};
  return d;
}();
// Both charts share the same cells and differ only in which temperature member they evaluate the
// bands at.
const perf::AltitudeStepChart kTestChart{"TestChart", perf::ChartTemperature::OAT, kChartData.cells};
const perf::AltitudeStepChart kTestChartAtChartOAT{"TestChartV2", perf::ChartTemperature::ChartOAT,
                                                   kChartData.cells};
// Matches the chart-function form that ReadChartAtAltitude takes, so the altitude wrapper can be
// run against this chart.
void TestChart(Engine& e, double step) { perf::ReadAltitudeStepChart(e, kTestChart, step); }

TEST(AltitudeStepChart, FillsTheTenPointsOfTheStepAndInterpolatesWeight) {
  Engine e;
  e.OAT = 0;  // on the edge: the band above
  e.Weight = 12250;
  // Step 3000 selects row 3, and at OAT 0 each point is 3000 + k + 0.5. Weight 12250 lies halfway
  // between points 4 and 5, so the result is 3005.
  TestChart(e, 3000);
  for (int k = 1; k <= 10; ++k) EXPECT_DOUBLE_EQ(e.ChartPoint[k], 3000 + k + 0.5);
  EXPECT_DOUBLE_EQ(e.ChartResult, 3004.5 + 0.5);
  // Points 0 and 11 lie outside the ten that the chart fills, so they keep their default zero.
  EXPECT_EQ(e.ChartPoint[0], 0.0);
  EXPECT_EQ(e.ChartPoint[11], 0.0);
}

TEST(AltitudeStepChart, ReadsChartOATWhenTheChartSaysSo) {
  Engine e;
  e.OAT = -5;
  e.ChartOAT = 5;
  e.Weight = 10500;
  // At ChartOAT 5, row 0 point 1 in the upper band gives 5 + 1 + 0.5 = 6.5; reading OAT −5 would
  // have given the lower band's −4.
  perf::ReadAltitudeStepChart(e, kTestChartAtChartOAT, 0);
  EXPECT_DOUBLE_EQ(e.ChartResult, 5 + 1 + 0.5);
}

struct UnknownStep {
  const char* name;
  double step;
};

void PrintTo(const UnknownStep& c, std::ostream* os) { *os << c.name; }

class UnknownSteps : public testing::TestWithParam<UnknownStep> {};

TEST_P(UnknownSteps, LeavePointsAloneAndResultZero) {
  Engine e = WithPoints();
  // Starts at 42 so the test sees the result actively set to zero, not just left alone.
  e.ChartResult = 42;
  e.Weight = 12000;
  const Engine before = e;
  TestChart(e, GetParam().step);
  EXPECT_EQ(e.ChartResult, 0.0);
  for (int k = 0; k < 13; ++k) EXPECT_EQ(e.ChartPoint[k], before.ChartPoint[k]);
}

// Steps are read only at exact multiples of 1000 from 0 to 10000. Anything else counts as unknown,
// including a neighbouring double, 1e300 and NaN.
INSTANTIATE_TEST_SUITE_P(Kernel, UnknownSteps,
                         testing::Values(UnknownStep{"AboveTheTopStep", 11000.0},
                                         UnknownStep{"BelowTheBottomStep", -1000.0},
                                         UnknownStep{"HalfAFootPastAStep", 1000.5},
                                         UnknownStep{"HalfwayBetweenSteps", 2500.0},
                                         UnknownStep{"JustAboveTheTopStep", std::nextafter(10000.0, 11000.0)},
                                         UnknownStep{"JustBelowAStep", std::nextafter(3000.0, 0.0)},
                                         UnknownStep{"Huge", 1e300}, UnknownStep{"NotANumber", std::nan("")}),
                         [](const testing::TestParamInfo<UnknownStep>& info) { return std::string(info.param.name); });

// ---- Synthesized cells held in weight order -------------------------------------------

struct HoldCase {
  const char* name;
  std::uint16_t quoted;  // bit k: values[k] quoted
  double values[10];
  double held[10];
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

// In the first case, mask 0x3f1 marks weight points 1 and 5 to 10 as quoted, so 98.5 at the
// synthesized point 3 is raised to point 2's 99. In QuotedFallKept, point 3 is raised toward 101
// but capped at the quoted 96, so the cap wins over the raise.
const HoldCase kHoldCases[] = {
    // A synthesized cell below the one before it is raised to it; quoted cells stay.
    {"SynthesizedDipRaised", 0x3f1, {98, 99, 98.5, 100, 101, 102, 103, 104, 105, 106},
     {98, 99, 99, 100, 101, 102, 103, 104, 105, 106}},
    // The raise carries on through synthesized cells, up to the next quoted one.
    {"RaiseCarriedOn", 0x201, {98, 102, 99.5, 101, 100, 103, 104, 104, 104, 106},
     {98, 102, 102, 102, 102, 103, 104, 104, 104, 106}},
    // A synthesized cell above a quoted heavier cell is capped at it.
    {"CappedAtQuotedHeavier", 0x3ef, {96, 97, 98, 99, 104, 100, 101, 102, 103, 104},
     {96, 97, 98, 99, 100, 100, 101, 102, 103, 104}},
    // The quoted cells themselves fall (101 to 96): the fall stays, and the synthesized
    // cell between them goes no higher than the heavier one.
    {"QuotedFallKept", 0x3fb, {93, 101, 99, 96, 97, 98, 99, 100, 101, 102},
     {93, 101, 96, 96, 97, 98, 99, 100, 101, 102}},
    // A quoted cell below a quoted lighter one, nothing synthesized: read as charted.
    {"AllQuotedReadAsCharted", 0x3ff, {104, 104, 106, 105, 105, 106, 107, 106, 108, 110},
     {104, 104, 106, 105, 105, 106, 107, 106, 108, 110}},
    // A synthesized lightest cell has only the cap.
    {"LightestSynthesizedCapped", 0x3fe, {103, 100, 100, 101, 102, 103, 104, 105, 106, 107},
     {100, 100, 100, 101, 102, 103, 104, 105, 106, 107}},
};

class HoldSynthesizedCells : public testing::TestWithParam<HoldCase> {};

TEST_P(HoldSynthesizedCells, RaisesAndCapsOnlyTheSynthesizedCells) {
  const HoldCase& c = GetParam();
  double values[10];
  // HoldSynthesizedCells rewrites the array in place, so the case's values are copied to keep the
  // table intact for the comparison.
  std::copy(std::begin(c.values), std::end(c.values), values);
  perf::HoldSynthesizedCells(values, c.quoted);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(values[k], c.held[k]) << "weight point " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Rows, HoldSynthesizedCells, testing::ValuesIn(kHoldCases),
                         [](const testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

// The chart reader holds the cells of a chart that names its quoted ones, at the step read,
// before it interpolates in weight; a chart that names none is read as charted.
TEST(AltitudeStepChart, HoldsTheSynthesizedCellsOfTheStepBeforeInterpolating) {
  static const double kEdges[] = {0.0};
  static const perf::Band kBands[] = {{0, {100}}, {0, {100}}, {0, {110}}, {0, {110}}, {0, {104}}, {0, {104}}};
  // Weight points 1 and 3 quoted (100 and 104 kt), point 2 synthesized at 110 kt; the rest
  // of the step is 104 kt.
  perf::BandFit cells[110];
  // Every cell defaults to a fit whose two bands are both the constant 104.
  for (int i = 0; i < 110; ++i) cells[i] = perf::BandFit{2, kEdges, kBands + 4};
  const int step = 2;
  // Cells 20 and 21 are row 2, weight points 1 and 2 (10500 and 11000 lb).
  cells[step * 10 + 0] = perf::BandFit{2, kEdges, kBands};
  cells[step * 10 + 1] = perf::BandFit{2, kEdges, kBands + 2};
  // One mask per altitude step. Only step 2's mask leaves bit 1 clear, marking weight point 2 as
  // synthesized.
  static const std::uint16_t kQuoted[11] = {0x3ff, 0x3ff, 0x3fd, 0x3ff, 0x3ff, 0x3ff,
                                            0x3ff, 0x3ff, 0x3ff, 0x3ff, 0x3ff};
  const perf::AltitudeStepChart held{"Held", perf::ChartTemperature::OAT, cells, kQuoted};
  const perf::AltitudeStepChart asCharted{"AsCharted", perf::ChartTemperature::OAT, cells};
  Engine e;
  e.OAT = 15;
  e.Weight = 11000;
  perf::ReadAltitudeStepChart(e, held, 2000);
  EXPECT_DOUBLE_EQ(e.ChartResult, 104);  // capped at the quoted 11500-lb cell
  perf::ReadAltitudeStepChart(e, asCharted, 2000);
  EXPECT_DOUBLE_EQ(e.ChartResult, 110);
  e.Weight = 10750;
  perf::ReadAltitudeStepChart(e, held, 2000);
  // At 10750 lb, halfway between the quoted 100 and the held 104, the result is 102; read as
  // charted it would be 105.
  EXPECT_DOUBLE_EQ(e.ChartResult, 102);
}

struct AltitudeCase {
  const char* name;
  double altitude;
  double expected;  // at OAT -1 (lower band), 10500 lb: altitude index × 1000 + 1 - 1
};

void PrintTo(const AltitudeCase& c, std::ostream* os) { *os << c.name; }

class WrapperAltitude : public testing::TestWithParam<AltitudeCase> {};

// At OAT −1 and 10500 lb, each step reads −1 + 1000·row + 1, exactly 1000·row. The expected figure
// therefore equals the altitude whenever the wrapper interpolates linearly between the two
// enclosing thousand-foot steps.
TEST_P(WrapperAltitude, InterpolatesBetweenTheTwoSteps) {
  Engine e;
  e.OAT = -1;
  e.Weight = 10500;
  perf::ReadChartAtAltitude(e, &TestChart, GetParam().altitude);
  EXPECT_DOUBLE_EQ(e.ChartResult, GetParam().expected);
}

// The 10000 ft case expects 10000, so the wrapper must not blend in the step above, which the
// unknown-step cases show would read as zero.
INSTANTIATE_TEST_SUITE_P(
    Kernel, WrapperAltitude,
    testing::Values(AltitudeCase{"on_a_step", 3000, 3000},
                    AltitudeCase{"between_steps", 9500, 9500},
                    AltitudeCase{"top_step_ignores_the_missing_11000", 10000, 10000},
                    AltitudeCase{"quarter_step", 250, 250}),
    [](const testing::TestParamInfo<AltitudeCase>& info) { return std::string(info.param.name); });

// Reference lines: one evenly spaced family and one whose middle line sits in slot 0.
constexpr double kSeg3Labels[] = {2.750, 4.233, 5.716, 7.199, 8.682, 10.165, 11.648};
constexpr int kSeg3Slots[] = {1, 2, 3, 4, 5, 6, 7};
constexpr double kSeg3Div[] = {1.483, 1.483, 1.483, 1.483, 1.483, 1.483};
// A reference-line family holds the line count, each line's label, the chart-point slot holding
// that line, and the gaps between successive labels.
constexpr perf::ReferenceLines kSeg3{7, kSeg3Labels, kSeg3Slots, kSeg3Div};

constexpr double kWaterLabels[] = {4000, 6000, 8000, 9000, 10000, 11000, 12000};
// Slots 1, 0, 2 put the 6000 line's value in ChartPoint[0], between the 4000 and 8000 lines.
constexpr int kWaterSlots[] = {1, 0, 2, 3, 4, 5, 6};
constexpr double kWaterDiv[] = {2000, 2000, 1000, 1000, 1000, 1000};
constexpr perf::ReferenceLines kWater{7, kWaterLabels, kWaterSlots, kWaterDiv};

// Takes the engine by value so each call starts from the same points; x goes in and comes back out
// through ChartResult.
double RunLines(const perf::ReferenceLines& lines, Engine e, double x) {
  e.ChartResult = x;
  perf::InterpolateReferenceLines(e, lines);
  return e.ChartResult;
}

TEST(ReferenceLines, ValueOnALineTakesTheBandAboveAndReturnsThatLine) {
  const Engine e = WithPoints();
  // Label k − 1 belongs to line k, so on each inner label the result is exactly that line's point.
  for (int k = 2; k <= 6; ++k) EXPECT_DOUBLE_EQ(RunLines(kSeg3, e, kSeg3Labels[k - 1]), P(e, k));
}

TEST(ReferenceLines, WorkedValuesInsideAndBeyondTheFamily) {
  const Engine e = WithPoints();
  const double f6 = (7.199 - 6.0) / 1.483;
  EXPECT_DOUBLE_EQ(RunLines(kSeg3, e, 6.0), P(e, 4) - f6 * (P(e, 4) - P(e, 3)));
  const double f2 = (4.233 - 2.0) / 1.483;
  EXPECT_NEAR(f2, 1.5057, 1e-4);
  EXPECT_DOUBLE_EQ(RunLines(kSeg3, e, 2.0), P(e, 2) - f2 * (P(e, 2) - P(e, 1)));
  EXPECT_LT(RunLines(kSeg3, e, 2.0), P(e, 1));
  EXPECT_GT(RunLines(kSeg3, e, 12.0), P(e, 7));
}

TEST(ReferenceLines, LinesAtTheirLabelsReturnTheRunningValue) {
  Engine e;
  for (int k = 1; k <= 7; ++k) e.ChartPoint[k] = kSeg3Labels[k - 1];
  // With each line's point set to its own label, the mapping is the identity in every band,
  // including the unbounded ends at −3 and 20.
  for (double x : {-3.0, 2.75, 3.1, 7.199, 9.0, 11.648, 20.0}) EXPECT_NEAR(RunLines(kSeg3, e, x), x, 1e-9);
}

TEST(ReferenceLines, SlotZeroLineSitsBetweenSlotsOneAndTwo) {
  Engine e;
  e.ChartPoint[1] = 4100;
  e.ChartPoint[0] = 6300;
  e.ChartPoint[2] = 8500;
  // 5000 is halfway from the 4000 line (slot 1) to the 6000 line (slot 0); 7000 is halfway from
  // that line to the 8000 line (slot 2).
  EXPECT_DOUBLE_EQ(RunLines(kWater, e, 5000), (4100 + 6300) / 2.0);
  EXPECT_DOUBLE_EQ(RunLines(kWater, e, 7000), (6300 + 8500) / 2.0);
}

// Wind stage: factor 2 ft/kt for a tailwind, a line in V for a headwind.
constexpr double kNoEdges[] = {0};
constexpr perf::Band kTailBand[] = {{0, {-2}}};
constexpr perf::Band kHeadBands[] = {{0, {-1}}, {0, {-3}}};
constexpr double kHeadEdges[] = {1000};
// The tailwind fit has one band with factor −2 per knot. The headwind fit gives −1 below a V of
// 1000 and −3 from 1000 up. The constants are 7 for a tailwind and 5 for a headwind.
constexpr perf::WindStage kWind{{1, kNoEdges, kTailBand}, {2, kHeadEdges, kHeadBands}, 7, 5};

struct WindCase {
  const char* name;
  double v, wind, expected;
};

void PrintTo(const WindCase& c, std::ostream* os) { *os << c.name; }

class WindStage : public testing::TestWithParam<WindCase> {};

TEST_P(WindStage, AddsWindTimesFactorAndItsConstant) {
  Engine e;
  e.ChartResult = GetParam().v;
  e.HeadWind = GetParam().wind;
  // HeadWind is positive for a headwind and negative for a tailwind; the factor band is chosen by
  // the V already in ChartResult.
  perf::ApplyWindStage(e, kWind);
  EXPECT_DOUBLE_EQ(e.ChartResult, GetParam().expected);
}

// Worked: a 5 kt tailwind at 900 adds −2·−5 = 10, plus 7. A 10 kt headwind at 1000 sits on the
// edge, takes −3 and gives 1000 − 30 + 5. Under 1 kt the constant is scaled by the wind's size, so
// 0.25 kt of tailwind adds 0.25·7 and calm adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Kernel, WindStage,
    testing::Values(WindCase{"calm_adds_no_constant", 900, 0, 900},
                    WindCase{"tailwind", 900, -5, 900 + 10 + 7},
                    WindCase{"headwind_below_edge", 900, 10, 900 - 10 + 5},
                    WindCase{"headwind_on_edge_takes_band_above", 1000, 10, 1000 - 30 + 5},
                    // Below 1 kt the constant comes in with the wind: a hair gives the calm figure.
                    WindCase{"a_hair_of_tailwind_joins_calm", 900, -1e-7, 900 + 2e-7 + 7e-7},
                    WindCase{"quarter_knot_tailwind_takes_a_quarter", 900, -0.25, 900 + 0.5 + 0.25 * 7},
                    WindCase{"headwind_of_0_6kt_takes_six_tenths", 900, 0.6, 900 - 0.6 + 0.6 * 5},
                    WindCase{"whole_from_one_knot", 900, 1, 900 - 1 + 5},
                    WindCase{"tailwind_of_one_knot", 1500, -1, 1500 + 2 + 7}),
    [](const testing::TestParamInfo<WindCase>& info) { return std::string(info.param.name); });

TEST(EngineRecord, StartsAtZeroWithTheSharedLimits) {
  const Engine e;
  EXPECT_EQ(e.MaxTOWeight, 15000.0);
  EXPECT_EQ(e.MinTOWeight, 10000.0);
  EXPECT_EQ(e.MinLandWeight, 10000.0);
  EXPECT_FALSE(e.SIDGradientPercent);
  // ListMembers yields a name and value for each member, so the zero check covers every member
  // without naming them one by one.
  for (const auto& [name, value] : perf::ListMembers(e)) {
    if (name != "MaxTOWeight" && name != "MinTOWeight" && name != "MinLandWeight") {
      EXPECT_EQ(value, 0.0) << name;
    }
  }
}

TEST(EngineRecord, MembersBySetAndGetName) {
  Engine e;
  // Array members are addressed as name(index); ChartPoint takes indices 0 to 12, so 13 is
  // refused.
  EXPECT_EQ(perf::SetMember(e, "ChartPoint(12)", 3.5), perf::SetResult::Ok);
  EXPECT_EQ(e.ChartPoint[12], 3.5);
  EXPECT_EQ(perf::SetMember(e, "ChartPoint(13)", 1), perf::SetResult::IndexOutOfRange);
  EXPECT_EQ(perf::SetMember(e, "OffChart", -1), perf::SetResult::Ok);
  EXPECT_EQ(e.OffChart, -1);
  // Flaps accepts only whole numbers, while a boolean such as SIDGradientPercent is set from 1.
  EXPECT_EQ(perf::SetMember(e, "Flaps", 0.5), perf::SetResult::NotAnInteger);
  EXPECT_EQ(perf::SetMember(e, "NoSuchThing", 1), perf::SetResult::UnknownName);
  EXPECT_EQ(perf::SetMember(e, "SIDGradientPercent", 1), perf::SetResult::Ok);
  EXPECT_TRUE(e.SIDGradientPercent);
  EXPECT_EQ(perf::GetMember(e, "ChartPoint(12)"), 3.5);
  // An array name given without an index yields an empty optional.
  EXPECT_FALSE(perf::GetMember(e, "ChartPoint").has_value());
}

TEST(Registry, CallsByNameAndRefusesTheWrongForm) {
  const auto& registry = perf::allEngineProcedures();
  Engine e;
  // The registry throws std::invalid_argument both for an unknown name and for a step argument
  // given to a procedure that takes none.
  EXPECT_THROW(registry.call("NoSuchProcedure", e), std::invalid_argument);
  EXPECT_THROW(registry.call("InterpolateWeight", e, 1000.0), std::invalid_argument);
  EXPECT_FALSE(registry.takesStep("InterpolateWeight"));
}

}  // namespace
