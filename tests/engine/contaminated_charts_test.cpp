// Wet-runway, standing-water and slush takeoff charts: the readings the chart
// descriptions quote, through the procedure registry as the probe calls them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "performance/contaminated/generated/water_speeds_flaps_up.h"
#include "performance/contaminated/generated/wet_speeds_flaps_appr.h"
#include "performance/contaminated/generated/wet_speeds_flaps_up.h"
#include "performance/kernel/engine.h"
#include "performance/kernel/kernel.h"
#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

// Placed on whichever temperature input a chart should ignore; a chart that read it anyway would
// give a figure nowhere near any quoted value, so the expectations below would fail.
constexpr double kPoison = 1.0e6;  // a temperature the chart must not read

// A prefix test, since rfind from position 0 can only match at the start: "ChartV2WetFlapsUp"
// gives true and takes ChartOAT, while "ChartV1WetFlapsUp" or "ChartTOdistWetFlapsUp" gives false
// and takes OAT.
bool ReadsChartOAT(const std::string& chart) { return chart.rfind("ChartV2", 0) == 0; }

// A quoted reading of a cell the chart does not give whole: the table gives the reading,
// while the reader holds the cell in weight order with its neighbours, which may move it.
constexpr double kAsQuoted = std::numeric_limits<double>::quiet_NaN();

// One reading: point k (1..10) of the chart, or (point 0) the value at `weight`.
struct Reading {
  // Test name suffix, also printed by PrintTo; the instantiation's name generator uses it, so each
  // must be unique.
  const char* name;
  // Name under which the registry and the kHeld tables know the chart.
  const char* chart;
  // step is passed as the procedure's step argument (0 to 10000 in the readings), t goes to the
  // one temperature input the chart reads, and weight goes to Engine::Weight.
  double step, t, weight;
  // Point 0 selects ChartResult; 1..10 select ChartPoint[point]. The readings pair point 1 with
  // 10500 lb, point 3 with 11500 and point 10 with 15000.
  int point;
  // The table's own figure, compared with ReadAsCharted within 1e-6.
  double expected;
  // The NaN default means the engine reading must match expected as well; only cases giving a
  // second figure expect the two to differ, such as WetUpV1HighAndHot with 121.5 charted and
  // 125.71405 held.
  double held = kAsQuoted;  // what the reader gives where the hold moves the reading
};

// gtest calls this to print a parameter, so failures name the case instead of dumping the struct's
// bytes.
void PrintTo(const Reading& c, std::ostream* os) { *os << c.name; }

// Only the chart's own temperature gets r.t; the other gets kPoison, and every other Engine field
// keeps its default.
Engine ChartCase(const Reading& r) {
  Engine e;
  e.OAT = ReadsChartOAT(r.chart) ? kPoison : r.t;
  e.ChartOAT = ReadsChartOAT(r.chart) ? r.t : kPoison;
  e.Weight = r.weight;
  return e;
}

// Which output the case checks: the interpolated value at the weight for point 0, otherwise a
// single weight point.
double Picked(const Reading& r, const Engine& e) { return r.point == 0 ? e.ChartResult : e.ChartPoint[r.point]; }

// As the engine reads the chart: its synthesized cells held in weight order.
double Read(const Reading& r) {
  Engine e = ChartCase(r);
  // Goes through the registry by name, the same route the engine takes, so the table's quoted-cell
  // hold applies.
  perf::allEngineProcedures().call(r.chart, e, r.step);
  return Picked(r, e);
}

// The table's own figure, no cell held: the charts synthesized in part are read without
// their list of quoted cells, the others as the engine reads them.
double ReadAsCharted(const Reading& r) {
  // The six tables synthesized in part; any chart not listed here is read through the registry, so
  // for it both checks of a case compare the same reading.
  static const perf::AltitudeStepChart* const kHeld[] = {
      &perf::tables::ChartV1WetFlapsUp,   &perf::tables::ChartV2WetFlapsUp,   &perf::tables::ChartV1WetFlapsAppr,
      &perf::tables::ChartV2WetFlapsAppr, &perf::tables::ChartV1WaterFlapsUp, &perf::tables::ChartV2WaterFlapsUp};
  for (const perf::AltitudeStepChart* chart : kHeld) {
    // Wrapping chart->name in std::string compares the text, not the pointers.
    if (std::string(chart->name) != r.chart) continue;
    // A copy, so the shared static table keeps its quotedWeights for every later Read of the same
    // chart.
    perf::AltitudeStepChart asCharted = *chart;
    asCharted.quotedWeights = nullptr;
    Engine e = ChartCase(r);
    // Called directly because the modified copy is not in the registry; the step is still passed
    // as given.
    perf::ReadAltitudeStepChart(e, asCharted, r.step);
    return Picked(r, e);
  }
  // Charts outside kHeld are read unchanged, through the registry.
  return Read(r);
}

// Parameterized fixture with no state; each Reading runs as its own test.
class ContaminatedChartReading : public testing::TestWithParam<Reading> {};

TEST_P(ContaminatedChartReading, GivesTheQuotedValue) {
  const Reading& r = GetParam();
  // First check: the figure with no cell held, against the quoted value.
  EXPECT_NEAR(ReadAsCharted(r), r.expected, 1e-6);
  // Second check: the engine's own reading, against held where the case gives one and against
  // expected otherwise, so a NaN held folds both checks onto the same figure.
  EXPECT_NEAR(Read(r), std::isnan(r.held) ? r.expected : r.held, 1e-6);
}

// Quoted chart readings, one test per Reading; names come from Reading::name and so must be unique
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Quoted, ContaminatedChartReading,
    testing::Values(
        // Wet runway, flaps up: field length and VR
        Reading{"WetUpEdgeTakesTheBandAbove", "ChartTOdistWetFlapsUp", 0, -15, 11500, 0, 2877.7},
        Reading{"WetUpHalfwayBetweenPoints", "ChartTOdistWetFlapsUp", 0, 15, 12250, 0, 3295.525},
        Reading{"WetUpColdLineContinues", "ChartTOdistWetFlapsUp", 0, -45, 10500, 1, 2490.55},
        Reading{"WetUpHotLineContinues", "ChartTOdistWetFlapsUp", 0, 50, 15000, 10, 6524.3855},
        Reading{"WetUpWeightsNotInOrderHot", "ChartTOdistWetFlapsUp", 10000, 50, 11250, 0, 9325.25},
        Reading{"WetUpLighterPointLongerHot", "ChartTOdistWetFlapsUp", 10000, 50, 11250, 3, 9286},
        Reading{"WetUpLighterPointCold", "ChartTOdistWetFlapsUp", 10000, -45, 11250, 2, 3740},
        Reading{"WetUpHeavierPointCold", "ChartTOdistWetFlapsUp", 10000, -45, 11250, 3, 3733.55},
        Reading{"WetUpVRCubicBand", "ChartVRWetFlapsUp", 0, 30, 14250, 9, 109.000091},
        Reading{"WetUpVRBetweenPoints", "ChartVRWetFlapsUp", 0, 30, 14250, 0, 108.0000455},
        Reading{"WetUpVRJustBelow45", "ChartVRWetFlapsUp", 0, 44.999, 13500, 7, 106},
        Reading{"WetUpVRAt45", "ChartVRWetFlapsUp", 0, 45, 13500, 7, 105.9987},
        Reading{"WetUpVRAt50", "ChartVRWetFlapsUp", 0, 50, 13500, 7, 106.713},
        Reading{"WetUpVRWeightsNotInOrder", "ChartVRWetFlapsUp", 6000, 50, 14750, 0, 112.25},
        Reading{"WetUpVRStepsNotInOrder6000", "ChartVRWetFlapsUp", 6000, -45, 13500, 7, 105},
        Reading{"WetUpVRStepsNotInOrder7000", "ChartVRWetFlapsUp", 7000, -45, 13500, 7, 104.5},
        // Wet runway, flaps up: V1 and V2
        Reading{"WetUpV1EdgeTakesTheBandAbove", "ChartV1WetFlapsUp", 1000, 25, 14000, 8, 98.995},
        Reading{"WetUpV1WholeValue", "ChartV1WetFlapsUp", 0, 20, 12250, 0, 91.25},
        Reading{"WetUpV1HotLine", "ChartV1WetFlapsUp", 0, 55, 10500, 1, 94.85405},
        Reading{"WetUpV1ColdLineLight", "ChartV1WetFlapsUp", 0, -45, 10500, 1, 93.5},
        Reading{"WetUpV1ColdLineHeavy", "ChartV1WetFlapsUp", 0, -45, 15000, 10, 98.5},
        Reading{"WetUpV1Dip", "ChartV1WetFlapsUp", 0, 20, 11500, 3, 90.88},
        // The heaviest cell is not quoted whole: the reader holds it up to the 14500-lb cell's
        // 125.714 kt there.
        Reading{"WetUpV1HighAndHot", "ChartV1WetFlapsUp", 10000, 50, 15000, 10, 121.5, 125.71405},
        Reading{"WetUpV2EdgeTakesTheBandAbove", "ChartV2WetFlapsUp", 0, 45, 12500, 5, 110.0013},
        Reading{"WetUpV2HeavyConstants", "ChartV2WetFlapsUp", 0, 20, 13750, 0, 113},
        Reading{"WetUpV2QuadraticCold", "ChartV2WetFlapsUp", 6000, -15, 13000, 6, 111},
        Reading{"WetUpV2QuadraticLow", "ChartV2WetFlapsUp", 6000, -5, 13000, 6, 110},
        Reading{"WetUpV2QuadraticBack", "ChartV2WetFlapsUp", 6000, 5, 13000, 6, 111},
        Reading{"WetUpV2QuadraticPlateau", "ChartV2WetFlapsUp", 6000, 15, 13000, 6, 110},
        Reading{"WetUpV2HighAndHot", "ChartV2WetFlapsUp", 10000, 50, 15000, 10, 117},
        // Wet runway, flaps approach
        Reading{"WetApprEdgeTakesTheBandAbove", "ChartTOdistWetFlapsAppr", 0, 5, 10500, 1, 2954.025},
        Reading{"WetApprPoint1At15", "ChartTOdistWetFlapsAppr", 0, 15, 10500, 1, 3065.025},
        Reading{"WetApprHalfwayBetweenPoints", "ChartTOdistWetFlapsAppr", 0, 15, 12250, 0, 3182.525},
        Reading{"WetApprColdLineContinues", "ChartTOdistWetFlapsAppr", 0, -45, 10500, 1, 2418},
        Reading{"WetApprWeightsNotInOrderLight", "ChartTOdistWetFlapsAppr", 10000, 40, 11750, 3, 7665.5},
        Reading{"WetApprWeightsNotInOrderHeavy", "ChartTOdistWetFlapsAppr", 10000, 40, 11750, 4, 7645},
        Reading{"WetApprVRBetweenPoints", "ChartVRWetFlapsAppr", 0, 30, 14750, 0, 103.25},
        Reading{"WetApprVRFlatAt5000Cold", "ChartVRWetFlapsAppr", 5000, -40, 15000, 10, 104},
        Reading{"WetApprVRFlatAt5000Hot", "ChartVRWetFlapsAppr", 5000, 50, 15000, 10, 104},
        Reading{"WetApprVRPlateauAt1000", "ChartVRWetFlapsAppr", 1000, 50, 15000, 10, 105},
        Reading{"WetApprVRRisingAt0", "ChartVRWetFlapsAppr", 0, 50, 15000, 10, 104.713},
        Reading{"WetApprVRColdBand", "ChartVRWetFlapsAppr", 10000, -20, 14500, 9, 102.75},
        Reading{"WetApprV1EdgeTakesTheBandAbove", "ChartV1WetFlapsAppr", 0, 45, 11500, 3, 90.99695},
        Reading{"WetApprV1ColdLine", "ChartV1WetFlapsAppr", 0, -45, 15000, 10, 90.5},
        Reading{"WetApprV1BetweenPoints", "ChartV1WetFlapsAppr", 0, 30, 14250, 0, 92.375},
        // one line, 0.3 T + 89.5, for every T from 15 up at 2000 ft, 15000 lb
        // (a line the chart quotes, not the whole cell: at 15 degC the reader holds it up to
        // the 14500-lb cell's 94.995 kt)
        Reading{"WetApprV1OneLineFrom15", "ChartV1WetFlapsAppr", 2000, 15, 15000, 10, 94, 94.995},
        Reading{"WetApprV1OneLineAt30", "ChartV1WetFlapsAppr", 2000, 30, 15000, 10, 98.5},
        Reading{"WetApprV1OneLineAt55", "ChartV1WetFlapsAppr", 2000, 55, 15000, 10, 106},
        Reading{"WetApprV2EdgeTakesTheBandAbove", "ChartV2WetFlapsAppr", 0, 45, 10500, 1, 107.0013},
        Reading{"WetApprV2HeavyHalfway", "ChartV2WetFlapsAppr", 7000, 12, 14750, 0, 108},
        // Standing water, flaps up
        Reading{"WaterUpEdgeTakesTheBandAbove", "ChartTOdistWaterFlapsUp", 0, 5, 10500, 1, 5538.025},
        Reading{"WaterUpColdEdge", "ChartTOdistWaterFlapsUp", 0, -15, 10500, 1, 5082.85},
        Reading{"WaterUpHotLine", "ChartTOdistWaterFlapsUp", 0, 55, 10500, 1, 7151.27135},
        Reading{"WaterUpWholeValue", "ChartTOdistWaterFlapsUp", 0, 15, 12250, 0, 6019.5125},
        Reading{"WaterUpV1HotLine", "ChartV1WaterFlapsUp", 0, 55, 13500, 7, 107.4273},
        Reading{"WaterUpV1LightConstant", "ChartV1WaterFlapsUp", 0, -30, 12500, 5, 104},
        Reading{"WaterUpV1LightAt10000", "ChartV1WaterFlapsUp", 10000, 40, 12500, 5, 104},
        Reading{"WaterUpV2Cubic", "ChartV2WaterFlapsUp", 0, 30, 10500, 1, 110.999909},
        Reading{"WaterUpV2HeavyConstant", "ChartV2WaterFlapsUp", 7000, -20, 13000, 6, 111},
        // Standing water, flaps approach
        Reading{"WaterApprEdgeTakesTheBandAbove", "ChartTOdistWaterFlapsAppr", 0, 5, 10500, 1,
                0.165 * 25 + 18.1 * 5 + 5077.4},
        Reading{"WaterApprHotLine", "ChartTOdistWaterFlapsAppr", 0, 55, 10500, 1, 35.57143 * 55 + 4677.3},
        Reading{"WaterApprV1LineFrom45", "ChartV1WaterFlapsAppr", 0, 45, 15000, 10, 104.0287},
        Reading{"WaterApprV1KeepsRisingAt45", "ChartV1WaterFlapsAppr", 10000, 45, 14500, 9, 106},
        Reading{"WaterApprV1KeepsRisingAt55", "ChartV1WaterFlapsAppr", 10000, 55, 14500, 9, 107},
        Reading{"WaterApprV1PlateauAt9000", "ChartV1WaterFlapsAppr", 9000, 50, 14500, 9, 104},
        Reading{"WaterApprV1ColdLine", "ChartV1WaterFlapsAppr", 3000, -45, 15000, 10, 102.55},
        Reading{"WaterApprV1Light", "ChartV1WaterFlapsAppr", 6000, 30, 13750, 0, 102},
        Reading{"WaterApprV2Curve3At45", "ChartV2WaterFlapsAppr", 0, 45, 11500, 3, 106},
        Reading{"WaterApprV2Curve3At20", "ChartV2WaterFlapsAppr", 0, 20, 11500, 3, 107.249936},
        Reading{"WaterApprV2Curve3At30", "ChartV2WaterFlapsAppr", 0, 30, 11500, 3, 106.999909},
        Reading{"WaterApprV2Curve3At40", "ChartV2WaterFlapsAppr", 0, 40, 11500, 3, 106.749888},
        Reading{"WaterApprV2Curve1Cold", "ChartV2WaterFlapsAppr", 0, -45, 10500, 1, 109.5},
        Reading{"WaterApprV2Curve1Hot", "ChartV2WaterFlapsAppr", 0, 55, 10500, 1, 105.5727},
        Reading{"WaterApprV2HeavyHalfway", "ChartV2WaterFlapsAppr", 4000, -10, 14750, 0, 108},
        // Slush field lengths
        Reading{"SlushUpEdgeTakesTheBandAbove", "ChartTOdistSlushFlapsUp", 0, -25, 10500, 1,
                22.45714 * -25 + 5341.3},
        Reading{"SlushUpHotLine", "ChartTOdistSlushFlapsUp", 0, 30, 10500, 1, 23.2 * 30 + 5346},
        Reading{"SlushUpOneLineFromZero", "ChartTOdistSlushFlapsUp", 10000, 20, 15000, 10, 92 * 20 + 11510},
        Reading{"SlushUpQuoted9000", "ChartTOdistSlushFlapsUp", 9000, 7, 15000, 10, 91.2 * 7 + 10661},
        Reading{"SlushApprEdgeTakesTheBandAbove", "ChartTOdistSlushFlapsAppr", 0, -10, 10500, 1,
                21.1 * -10 + 4979.8},
        Reading{"SlushApprHeaviest", "ChartTOdistSlushFlapsAppr", 0, 15, 15000, 0, 27.2 * 15 + 5687},
        Reading{"SlushApprMidway", "ChartTOdistSlushFlapsAppr", 0, 15, 12750, 0,
                ((23 * 15 + 5200) + (23.4 * 15 + 5256)) / 2},
        Reading{"SlushApprColdLine", "ChartTOdistSlushFlapsAppr", 0, -45, 10500, 1, 19.6 * -45 + 4949},
        Reading{"SlushApprHotLine", "ChartTOdistSlushFlapsAppr", 0, 55, 10500, 1, 21.6 * 55 + 4978}),
    [](const testing::TestParamInfo<Reading>& info) { return std::string(info.param.name); });

// Every chart of these runway conditions answers a step off its grid with 0 and
// leaves the points as they were.
class ContaminatedChartStep : public testing::TestWithParam<const char*> {};

// Steps 500, 1500 and 1000.5 fall between the 1000-ft steps, and -1000 and 11000 fall outside 0 to
// 10000; each must zero ChartResult and write no point.
TEST_P(ContaminatedChartStep, OffTheGridGivesZeroAndKeepsThePoints) {
  for (double step : {500.0, 11000.0, -1000.0, 1000.5, 1500.0}) {
    Engine e;
    // Sentinel values 7000..7012 in all 13 slots and 55 in ChartResult, so any write, even of a
    // plausible number, is seen.
    for (int k = 0; k < 13; ++k) e.ChartPoint[k] = 7000 + k;
    e.ChartResult = 55;
    // Both temperatures are equal, so the case holds whichever input the chart reads.
    e.OAT = e.ChartOAT = 10;
    e.Weight = 12000;
    perf::allEngineProcedures().call(GetParam(), e, step);
    EXPECT_EQ(e.ChartResult, 0.0) << step;
    for (int k = 0; k < 13; ++k) EXPECT_EQ(e.ChartPoint[k], 7000 + k) << step;
  }
  // A fresh engine on a grid step: the result must be positive, which shows the zeros above come
  // from the off-grid steps and not from these inputs.
  Engine e;
  e.OAT = e.ChartOAT = 10;
  e.Weight = 12000;
  perf::allEngineProcedures().call(GetParam(), e, 1000.0);
  EXPECT_GT(e.ChartResult, 0.0);
  // The readings place point 3 at 11500 lb and point 5 at 12500, so 12000 lb sits on point 4 and
  // the result must equal it exactly.
  EXPECT_EQ(e.ChartResult, e.ChartPoint[4]);
}

// Two engines alike except for the one temperature input the chart must ignore, which b sets to
// -30; equal results at 4000 ft show that input is never read.
TEST_P(ContaminatedChartStep, ReadsOnlyItsOwnTemperature) {
  Engine a, b;
  a.Weight = b.Weight = 13300;
  a.OAT = b.OAT = 15;
  a.ChartOAT = b.ChartOAT = 40;
  (ReadsChartOAT(GetParam()) ? b.OAT : b.ChartOAT) = -30;  // the input it must not read
  perf::allEngineProcedures().call(GetParam(), a, 4000);
  perf::allEngineProcedures().call(GetParam(), b, 4000);
  EXPECT_EQ(a.ChartResult, b.ChartResult);
}

// All 20 contaminated charts, the slush field lengths and speeds included, run both step tests.
INSTANTIATE_TEST_SUITE_P(
    AllCharts, ContaminatedChartStep,
    testing::Values("ChartTOdistWetFlapsUp", "ChartVRWetFlapsUp", "ChartV1WetFlapsUp", "ChartV2WetFlapsUp",
                    "ChartTOdistWetFlapsAppr", "ChartVRWetFlapsAppr", "ChartV1WetFlapsAppr", "ChartV2WetFlapsAppr",
                    "ChartTOdistWaterFlapsUp", "ChartV1WaterFlapsUp", "ChartV2WaterFlapsUp",
                    "ChartTOdistWaterFlapsAppr", "ChartV1WaterFlapsAppr", "ChartV2WaterFlapsAppr",
                    "ChartTOdistSlushFlapsUp", "ChartV1SlushFlapsUp", "ChartV2SlushFlapsUp",
                    "ChartTOdistSlushFlapsAppr", "ChartV1SlushFlapsAppr", "ChartV2SlushFlapsAppr"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
