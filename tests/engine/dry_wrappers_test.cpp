// Dry-runway wrappers and their stages. The stages are read with a fixed chart
// reading through the wrappers' own stage runner, so each correction shows alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "performance/dry/dry.h"
#include "performance/dry/dry_wrapper_stages.h"
#include "performance/dry/generated/slope_lines.h"
#include "performance/kernel/kernel.h"
#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

// A chart that reads `gReading` at every step it holds (0 .. 10000) and 0 elsewhere.
double gReading = 0.0;
void FixedChart(Engine& e, double step) {
  e.ChartResult = (step >= 0 && step <= 10000) ? gReading : 0.0;
}

struct StageCase {
  const char* name;
  const perf::DryCorrections* corrections;
  double reading, slope, wind;
  int eai;
  double expected;
  double tolerance;  // quoted values carry three decimals
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class DryStages : public testing::TestWithParam<StageCase> {};

TEST_P(DryStages, GiveTheQuotedValue) {
  const StageCase& c = GetParam();
  Engine e;
  gReading = c.reading;
  e.PressAlt = 2500;
  e.RwySlope = c.slope;
  e.HeadWind = c.wind;
  e.EAI = c.eai;
  double output = -1;
  perf::RunDryWrapper(e, &FixedChart, e.PressAlt, c.corrections, output);
  EXPECT_NEAR(e.ChartResult, c.expected, c.tolerance);
  EXPECT_EQ(output, e.ChartResult);
}

const perf::DryCorrections* const kUpOn = &perf::kCorrectionsTOdistDryFlapsUpBldOn;
const perf::DryCorrections* const kApprOff = &perf::kCorrectionsTOdistDryFlapsApprBldOff;
const perf::DryCorrections* const kV1UpOn = &perf::kCorrectionsV1DryFlapsUpBldOn;
const perf::DryCorrections* const kV1ApprOn = &perf::kCorrectionsV1DryFlapsApprBldOn;
const perf::DryCorrections* const kV1ApprOff = &perf::kCorrectionsV1DryFlapsApprBldOff;

INSTANTIATE_TEST_SUITE_P(
    Dry, DryStages,
    testing::Values(
        StageCase{"level_runway_skips_slope_stage_and_offset", kUpOn, 4000, 0, 0, 0, 4000, 1e-9},
        // Uphill, the harder side, a hair of slope takes the chart's own figure, the 10-ft
        // offset whole; downhill it gives the level figure: the lines move it a few
        // hundredths of a foot and the offset comes in with the slope, a ten-thousandth of it
        // here (the offset added whole would give 4009.946 ft).
        StageCase{"tiny_uphill_slope_takes_the_charts_offset_whole", kUpOn, 4000, 0.0001, 0, 0, 4010.054, 5e-4},
        StageCase{"tiny_downhill_slope_joins_the_level_figure", kUpOn, 4000, -0.0001, 0, 0, 3999.947, 5e-4},
        StageCase{"anti_ice_raises_by_ten_percent", kUpOn, 4000, 0, 0, 1, 4400, 1e-9},
        StageCase{"anti_ice_only_when_exactly_one", kUpOn, 4000, 0, 0, 2, 4000, 1e-9},
        StageCase{"worked_slope_stage", kApprOff, 3000, 1.0, 0, 0, 3253.7038, 5e-4},
        StageCase{"worked_tailwind", kApprOff, 3000, 1.0, -5, 0, 4013.9564, 5e-4},
        StageCase{"worked_headwind", kApprOff, 3000, 1.0, 10, 0, 3038.0105, 5e-4},
        StageCase{"calm_adds_no_wind_constant", kApprOff, 3000, 0, 0, 0, 3000, 1e-9},
        StageCase{"wind_edge_takes_constant_band_above", kApprOff, 6477.459, 0, 10, 0,
                  6477.459 - 303.9617 + 7, 1e-9},
        StageCase{"v1_floor_after_slope", kV1UpOn, 92.5, -1.5, 0, 0, 92, 1e-12},
        StageCase{"v1_floor_not_on_level_runway", kV1UpOn, 91.5, 0, 0, 0, 91.5, 1e-12},
        // The floor comes in with the slope: a hair of slope keeps the level V1.
        StageCase{"v1_floor_joins_the_level_v1", kV1UpOn, 91.5, -0.0001, 0, 0, 91.5, 1e-3},
        StageCase{"v1_floor_whole_from_one_percent", kV1UpOn, 92.5, -1.0, 0, 0, 92, 1e-12},
        StageCase{"v1_constant_part_of_lines", kV1ApprOn, 93, -1.2, 0, 0, 91.319, 1e-9},
        StageCase{"v1_tailwind_can_raise_v1", kV1ApprOn, 100, 0, -5, 0, 100.593, 5e-4},
        StageCase{"v1_headwind", kV1ApprOn, 100, 0, 10, 0, 100.592, 5e-4},
        StageCase{"v1_appr_off_level_calm_is_the_reading", kV1ApprOff, 97.3, 0, 0, 0, 97.3, 1e-12}),
    [](const testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

// What the slope lines of `lines` carry `value` to at `slope`.
double Carried(const perf::BandFit* lines, int count, void (*slopeLines)(Engine&), double value, double slope) {
  Engine e;
  perf::FillChartPoints(e, lines, count, slope);
  e.ChartResult = value;
  slopeLines(e);
  return e.ChartResult;
}

// Below 1 % of slope the stage joins the level figure: its offset, its floor and what its
// lines read at zero slope apart from their labels come in with the slope, in full from 1 %;
// uphill, the field length's harder side, the chart's own figure stands where it is longer.
TEST(DryStages, BelowOnePercentTheOffsetAndFloorComeInWithTheSlope) {
  const double belowZero = -std::numeric_limits<double>::denorm_min();
  struct Case {
    const perf::DryCorrections* corrections;
    const perf::BandFit* lines;
    int count;
    void (*slopeLines)(Engine&);
    double reading, slope, offset, floor;
  };
  const Case cases[] = {
      {kUpOn, perf::tables::SlopeTOdistDryFlapsUpBldOn, 7, &perf::SlopeLinesTOdistDryFlapsUpBldOn, 4321.5, 0.37, 10, 0},
      {kUpOn, perf::tables::SlopeTOdistDryFlapsUpBldOn, 7, &perf::SlopeLinesTOdistDryFlapsUpBldOn, 6685, -0.61, 10, 0},
      {kV1UpOn, perf::tables::SlopeV1DryFlapsUpBldOn, 9, &perf::SlopeLinesV1DryFlapsUpBldOn, 92.3, -0.5, 0, 92},
      {kV1UpOn, perf::tables::SlopeV1DryFlapsUpBldOn, 9, &perf::SlopeLinesV1DryFlapsUpBldOn, 95.1, -0.83, 0, 92},
  };
  for (const Case& c : cases) {
    // Uphill a field length is the chart's own where that is the longer (the harder side).
    const double share = c.slope > 0 && c.offset > 0 ? 1.0 : std::fabs(c.slope);
    const double zero = Carried(c.lines, c.count, c.slopeLines, c.reading, c.slope < 0 ? belowZero : 0.0);
    double expected = Carried(c.lines, c.count, c.slopeLines, c.reading, c.slope) - (1 - share) * (zero - c.reading) +
                      share * c.offset;
    if (expected < c.floor) expected += share * (c.floor - expected);
    Engine e;
    gReading = c.reading;
    e.RwySlope = c.slope;
    double output = 0;
    perf::RunDryWrapper(e, &FixedChart, 0, c.corrections, output);
    EXPECT_NEAR(output, expected, 1e-9) << c.reading << " at " << c.slope;
  }
}

TEST(DryStages, FlapsUpV1SlopeLinesBeforeTheFloor) {
  // Lines 92 and 94 at -1.5 percent hold 88.407 and 91.016 kt; 92.5 kt reads 89.060 kt.
  Engine e;
  e.RwySlope = -1.5;
  perf::FillChartPoints(e, perf::tables::SlopeV1DryFlapsUpBldOn, 9, e.RwySlope);
  EXPECT_NEAR(e.ChartPoint[1], 88.407, 5e-4);
  EXPECT_NEAR(e.ChartPoint[2], 91.016, 5e-4);
  e.ChartResult = 92.5;
  perf::SlopeLinesV1DryFlapsUpBldOn(e);
  EXPECT_NEAR(e.ChartResult, 89.060, 5e-4);
}

TEST(DryStages, FlapsApproachBleedOffOffsetsAfterSlopeAndHeadwind) {
  const perf::DryCorrections& c = perf::kCorrectionsV1DryFlapsApprBldOff;
  gReading = 97.0;
  double out = 0;
  // Slope only, from the first percent on: the slope-line value less 0.07 kt.
  Engine lines;
  perf::FillChartPoints(lines, perf::tables::SlopeV1DryFlapsApprBldOff, 8, 1.5);
  lines.ChartResult = 97.0;
  perf::SlopeLinesV1DryFlapsAppr(lines);
  Engine sloped;
  sloped.RwySlope = 1.5;
  perf::RunDryWrapper(sloped, &FixedChart, 0, &c, out);
  EXPECT_DOUBLE_EQ(sloped.ChartResult, lines.ChartResult - 0.07);
  // Headwind only: V + W x f(V), then less 0.02 kt.
  Engine windy;
  windy.HeadWind = 10;
  perf::RunDryWrapper(windy, &FixedChart, 0, &c, out);
  EXPECT_DOUBLE_EQ(windy.ChartResult, 97.0 + 10 * perf::EvaluateBandFit(c.wind->head, 97.0) - 0.02);
  // Tailwind: no constant.
  Engine tail;
  tail.HeadWind = -4;
  perf::RunDryWrapper(tail, &FixedChart, 0, &c, out);
  EXPECT_DOUBLE_EQ(tail.ChartResult, 97.0 - 4 * perf::EvaluateBandFit(c.wind->tail, 97.0));
}

// A V1 of 102 kt and above on a sloped runway (flaps approach, bleed air off) reads the
// 104-kt line: it is written by the stage itself, never a value left in ChartPoint(8).
TEST(DryStages, FlapsApproachBleedOffV1From102KtUsesItsOwn104KtLine) {
  for (double reading : {102.0, 103.0, 105.5}) {
    Engine fresh, stale;
    stale.ChartPoint[8] = 5000.0;  // what an earlier chart might have left
    gReading = reading;
    fresh.RwySlope = stale.RwySlope = 1.2;
    double out = 0;
    perf::RunDryWrapper(fresh, &FixedChart, 0, &perf::kCorrectionsV1DryFlapsApprBldOff, out);
    perf::RunDryWrapper(stale, &FixedChart, 0, &perf::kCorrectionsV1DryFlapsApprBldOff, out);
    EXPECT_EQ(fresh.ChartResult, stale.ChartResult) << reading;
    const double p100 = perf::EvaluateBandFit(perf::tables::SlopeV1DryFlapsApprBldOff[5], 1.2);
    const double p102 = perf::EvaluateBandFit(perf::tables::SlopeV1DryFlapsApprBldOff[6], 1.2);
    const double p104 = 2 * p102 - p100;
    EXPECT_NEAR(fresh.ChartPoint[8], p104, 1e-9);
    EXPECT_NEAR(fresh.ChartResult, p104 - (104 - reading) / 2 * (p104 - p102) - 0.07, 1e-9) << reading;
  }
}

struct AltitudeCase {
  const char* name;
  const char* wrapper;
  const char* chart;
  double altitude;
};

void PrintTo(const AltitudeCase& c, std::ostream* os) { *os << c.name; }

class DryWrapperAltitude : public testing::TestWithParam<AltitudeCase> {};

// On a level runway in calm air without anti-ice a field-length wrapper gives the
// chart read at the altitude: on a step, between steps, and at the top step.
TEST_P(DryWrapperAltitude, ReadsTheChartAtTheTwoStepsAround) {
  const AltitudeCase& c = GetParam();
  const auto& registry = perf::allEngineProcedures();
  Engine e;
  e.OAT = 12;
  e.Weight = 12750;
  e.PressAlt = c.altitude;
  registry.call(c.wrapper, e);
  Engine lo, hi;
  lo.OAT = hi.OAT = 12;
  lo.Weight = hi.Weight = 12750;
  const double step = 1000.0 * static_cast<int>(c.altitude / 1000);
  registry.call(c.chart, lo, step);
  registry.call(c.chart, hi, step + 1000);
  const double ratio = (c.altitude - step) / 1000;
  EXPECT_NEAR(e.TOFieldLength, lo.ChartResult + ratio * (hi.ChartResult - lo.ChartResult), 1e-9);
  EXPECT_EQ(e.TOFieldLength, e.ChartResult);
}

INSTANTIATE_TEST_SUITE_P(
    Dry, DryWrapperAltitude,
    testing::Values(AltitudeCase{"on_a_step", "TOdistDryFlapsUpBldOn", "ChartTOdistDryFlapsUpBldOn", 3000},
                    AltitudeCase{"between_steps", "TOdistDryFlapsUpBldOff", "ChartTOdistDryFlapsUpBldOff", 9500},
                    AltitudeCase{"top_step", "TOdistDryFlapsApprBldOn", "ChartTOdistDryFlapsApprBldOn", 10000},
                    AltitudeCase{"appr_off", "TOdistDryFlapsApprBldOff", "ChartTOdistDryFlapsApprBldOff", 4321}),
    [](const testing::TestParamInfo<AltitudeCase>& info) { return std::string(info.param.name); });

TEST(DryWrapperAltitude, TopStepIsTheTenThousandFootReading) {
  const auto& registry = perf::allEngineProcedures();
  Engine e, chart;
  e.OAT = chart.OAT = 30;
  e.Weight = chart.Weight = 14200;
  e.PressAlt = 10000;
  registry.call("TOdistDryFlapsUpBldOn", e);
  registry.call("ChartTOdistDryFlapsUpBldOn", chart, 10000);
  EXPECT_EQ(e.TOFieldLength, chart.ChartResult);
}

// Slope-line procedure with lines 1900, 2800 .. 7300 ft (flaps approach, bleed air off).
struct SlopeLineCase {
  const char* name;
  double x, expected;
};

void PrintTo(const SlopeLineCase& c, std::ostream* os) { *os << c.name; }

class SlopeLines : public testing::TestWithParam<SlopeLineCase> {};

TEST_P(SlopeLines, InterpolateAlongTheLines) {
  Engine e;
  for (int j = 1; j <= 7; ++j) e.ChartPoint[j] = 1000.0 + 900.0 * j;
  const Engine before = e;
  e.ChartResult = GetParam().x;
  perf::allEngineProcedures().call("SlopeLinesTOdistDryFlapsApprBldOff", e);
  EXPECT_NEAR(e.ChartResult, GetParam().expected, 5e-4);
  for (int j = 0; j < 13; ++j) EXPECT_EQ(e.ChartPoint[j], before.ChartPoint[j]);
}

INSTANTIATE_TEST_SUITE_P(
    Dry, SlopeLines,
    testing::Values(SlopeLineCase{"between_lines_two_and_three", 3000, 3140.116},
                    SlopeLineCase{"on_a_split_value", 3535, 3700},
                    SlopeLineCase{"below_the_lowest_line", 1000, 1047.093},
                    SlopeLineCase{"on_the_lowest_line", 1815, 1900},
                    SlopeLineCase{"above_the_highest_line", 8000, 8372.674},
                    SlopeLineCase{"on_the_highest_line", 6975, 7300}),
    [](const testing::TestParamInfo<SlopeLineCase>& info) { return std::string(info.param.name); });

TEST(SlopeLines, LinesAtTheirBaselinesGiveTheRunningValueBack) {
  struct Family {
    const char* name;
    double first, spacing;
    int n;
  };
  const Family families[] = {{"SlopeLinesTOdistDryFlapsUpBldOn", 2085, 1150, 7},
                             {"SlopeLinesTOdistDryFlapsUpBldOff", 2090, 1190, 7},
                             {"SlopeLinesTOdistDryFlapsApprBldOn", 1815, 895, 7},
                             {"SlopeLinesTOdistDryFlapsApprBldOff", 1815, 860, 7},
                             {"SlopeLinesV1DryFlapsUpBldOn", 92, 2, 9},
                             {"SlopeLinesV1DryFlapsUpBldOff", 92, 2, 11},
                             {"SlopeLinesV1DryFlapsAppr", 90, 2, 8}};
  for (const Family& f : families) {
    Engine e;
    for (int j = 1; j <= f.n; ++j) e.ChartPoint[j] = f.first + f.spacing * (j - 1);
    for (double t : {-1.0, 0.0, 0.37, 2.5, 4.0, 12.0}) {
      const double x = f.first + t * f.spacing;
      e.ChartResult = x;
      perf::allEngineProcedures().call(f.name, e);
      EXPECT_NEAR(e.ChartResult, x, 1e-9 * f.spacing) << f.name << " at " << x;
    }
  }
}

// Every slope reference line: its bands meet within 0.003 and it passes through its
// line value at zero slope (within 0.13 ft or 0.05 kt); the lines keep their order
// (lines held at one constant value may touch within the same 0.003).
TEST(SlopeReferenceLines, MeetAtEdgesAndPassThroughTheirLineValue) {
  struct Grid {
    const char* name;
    const perf::BandFit* lines;
    int n;
    double first, spacing, zeroTolerance;
  };
  namespace t = perf::tables;
  const Grid grids[] = {{"TOdistDryFlapsUpBldOn", t::SlopeTOdistDryFlapsUpBldOn, 7, 2085, 1150, 0.13},
                        {"TOdistDryFlapsUpBldOff", t::SlopeTOdistDryFlapsUpBldOff, 7, 2090, 1190, 0.13},
                        {"TOdistDryFlapsApprBldOn", t::SlopeTOdistDryFlapsApprBldOn, 7, 1815, 895, 0.13},
                        {"TOdistDryFlapsApprBldOff", t::SlopeTOdistDryFlapsApprBldOff, 7, 1815, 860, 0.13},
                        {"V1DryFlapsUpBldOn", t::SlopeV1DryFlapsUpBldOn, 9, 92, 2, 0.05},
                        {"V1DryFlapsUpBldOff", t::SlopeV1DryFlapsUpBldOff, 11, 92, 2, 0.05},
                        {"V1DryFlapsApprBldOn", t::SlopeV1DryFlapsApprBldOn, 8, 90, 2, 0.05},
                        {"V1DryFlapsApprBldOff", t::SlopeV1DryFlapsApprBldOff, 8, 90, 2, 0.05}};
  for (const Grid& g : grids) {
    for (int j = 0; j < g.n; ++j) {
      const perf::BandFit& line = g.lines[j];
      const double value = g.first + g.spacing * j;
      for (int b = 0; b < line.bandCount - 1; ++b) {
        const double x = line.edges[b];
        EXPECT_LE(std::fabs(perf::EvaluateBand(line.bands[b], x) - perf::EvaluateBand(line.bands[b + 1], x)), 0.003)
            << g.name << " line " << value << " at " << x;
      }
      EXPECT_NEAR(perf::EvaluateBandFit(line, 1e-12), value, g.zeroTolerance) << g.name << " line " << value;
      EXPECT_NEAR(perf::EvaluateBandFit(line, -1e-12), value, g.zeroTolerance) << g.name << " line " << value;
    }
    for (double s = -2.0; s <= 2.0; s += 0.01) {
      for (int j = 1; j < g.n; ++j) {
        EXPECT_LE(perf::EvaluateBandFit(g.lines[j - 1], s), perf::EvaluateBandFit(g.lines[j], s) + 0.003)
            << g.name << " lines " << j << " and " << j + 1 << " at slope " << s;
      }
    }
  }
}

}  // namespace

namespace {

struct SpeedCase {
  const char* name;
  const char* wrapper;
  const char* chart;
  bool atChartAlt;  // V2 reads ChartAlt and ChartOAT
  double Engine::*output;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class DrySpeedWrappers : public testing::TestWithParam<SpeedCase> {};

// On a level runway in calm air the speed wrappers give their chart read at the
// altitude, between two steps; VR and V2 have no further stage.
TEST_P(DrySpeedWrappers, ReadTheirChartBetweenTwoSteps) {
  const SpeedCase& c = GetParam();
  const auto& registry = perf::allEngineProcedures();
  Engine e;
  e.OAT = e.ChartOAT = 21;
  e.Weight = 13300;
  e.HeadWind = 0;
  e.RwySlope = 0;
  (c.atChartAlt ? e.ChartAlt : e.PressAlt) = 4600;
  (c.atChartAlt ? e.PressAlt : e.ChartAlt) = 9000;  // must not be read
  Engine lo = e, hi = e;
  registry.call(c.wrapper, e);
  registry.call(c.chart, lo, 4000);
  registry.call(c.chart, hi, 5000);
  EXPECT_NEAR(e.*c.output, lo.ChartResult + 0.6 * (hi.ChartResult - lo.ChartResult), 1e-9);
  EXPECT_EQ(e.*c.output, e.ChartResult);
}

INSTANTIATE_TEST_SUITE_P(
    Dry, DrySpeedWrappers,
    testing::Values(SpeedCase{"v1_up_on", "V1DryFlapsUpBldOn", "ChartV1DryFlapsUpBldOn", false, &Engine::V1},
                    SpeedCase{"v1_up_off", "V1DryFlapsUpBldOff", "ChartV1DryFlapsUpBldOff", false, &Engine::V1},
                    SpeedCase{"v1_appr_on", "V1DryFlapsApprBldOn", "ChartV1DryFlapsApprBldOn", false, &Engine::V1},
                    SpeedCase{"v1_appr_off", "V1DryFlapsApprBldOff", "ChartV1DryFlapsApprBldOff", false, &Engine::V1},
                    SpeedCase{"vr_up_on", "VRDryFlapsUpBldOn", "ChartVRDryFlapsUpBldOn", false, &Engine::VR},
                    SpeedCase{"vr_up_off", "VRDryFlapsUpBldOff", "ChartVRDryFlapsUpBldOff", false, &Engine::VR},
                    SpeedCase{"vr_appr_on", "VRDryFlapsApprBldOn", "ChartVRDryFlapsApprBldOn", false, &Engine::VR},
                    SpeedCase{"vr_appr_off", "VRDryFlapsApprBldOff", "ChartVRDryFlapsApprBldOff", false, &Engine::VR},
                    SpeedCase{"v2_up_on", "V2DryFlapsUpBldOn", "ChartV2DryFlapsUpBldOn", true, &Engine::V2},
                    SpeedCase{"v2_up_off", "V2DryFlapsUpBldOff", "ChartV2DryFlapsUpBldOff", true, &Engine::V2},
                    SpeedCase{"v2_appr_on", "V2DryFlapsApprBldOn", "ChartV2DryFlapsApprBldOn", true, &Engine::V2},
                    SpeedCase{"v2_appr_off", "V2DryFlapsApprBldOff", "ChartV2DryFlapsApprBldOff", true, &Engine::V2}),
    [](const testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

// Anti-ice changes no speed.
TEST(DrySpeedWrappers, AntiIceLeavesV1Alone) {
  const auto& registry = perf::allEngineProcedures();
  Engine off, on;
  off.OAT = on.OAT = 10;
  off.Weight = on.Weight = 14000;
  off.PressAlt = on.PressAlt = 2000;
  off.RwySlope = on.RwySlope = 0.8;
  off.HeadWind = on.HeadWind = 12;
  on.EAI = 1;
  registry.call("V1DryFlapsUpBldOn", off);
  registry.call("V1DryFlapsUpBldOn", on);
  EXPECT_EQ(off.V1, on.V1);
}

}  // namespace
