// Wet-snow, dry-snow and compacted-snow wrappers. The correction stages are read
// with a fixed chart reading through the wrappers' own stage runners, so each
// stage shows alone; the expected values are worked from the quoted lines, limit
// values and wind factors. Then the altitude scheme, the speeds that copy
// another's, the selectors that reach the wrappers, and whole-wrapper values.
#include <gtest/gtest.h>

#include <string>

#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/contaminated_snow.h"
#include "performance/contaminated/generated/comp_snow_stages.h"
#include "performance/contaminated/generated/snow_stages.h"
#include "performance/contaminated/snow_wrapper_stages.h"
#include "performance/kernel/kernel.h"
#include "performance/kernel/registry.h"
#include "performance/takeoff/takeoff.h"

namespace {

using perf::Engine;

// A chart that reads `gReading` at every step it holds (0 .. 10000) and 0 elsewhere.
double gReading = 0.0;
// Runs the snow wrappers' correction stages on a fixed chart reading and checks the wrappers as a
// whole. FixedChart is passed as the StepChart to RunSnowFieldLength or RunCompSnow; it returns
// the global gReading, which each test must set before the run, so a stage's effect can be read
// alone. Stage-line tests evaluate the generated line families at their neutral input. The
// altitude tests call each Procedure and compare the output field, chosen by pointer to member,
// with the chart read directly. The remaining suites call wrappers through the takeoff selectors,
// through copied speeds and by name through the procedure registry.
void FixedChart(Engine& e, double step) { e.ChartResult = (step >= 0 && step <= 10000) ? gReading : 0.0; }

// The limit depth the wet-snow flaps-up chart gives at an uncorrected 9000 ft.
const double kLimitDepthAt9000 = -0.0001 * 9000 + 1.32;

struct FieldLengthStageCase {
  const char* name;
  // The generated stage table the runner applies, such as the wet-snow flaps-up depth, slope and
  // wind lines.
  const perf::SnowFieldLengthStages* stages;
  // reading is the chart value FixedChart returns, depth is in inches, slope is in percent, and
  // wind is the head wind, with a negative value meaning tail wind.
  double reading, depth, slope, wind;
  double expected;
  double tolerance;
};

void PrintTo(const FieldLengthStageCase& c, std::ostream* os) { *os << c.name; }

class SnowFieldLengthStages : public testing::TestWithParam<FieldLengthStageCase> {};

TEST_P(SnowFieldLengthStages, GiveTheWorkedValue) {
  const FieldLengthStageCase& c = GetParam();
  Engine e;
  gReading = c.reading;
  // 4500 ft lies between two steps that both read gReading, so the altitude reading going into the
  // stages is exactly gReading.
  e.PressAlt = 4500;
  e.Depth = c.depth;
  e.RwySlope = c.slope;
  e.HeadWind = c.wind;
  // The runner reads the chart, then applies the stages in turn, leaving the result in
  // ChartResult.
  perf::RunSnowFieldLength(e, &FixedChart, *c.stages);
  EXPECT_NEAR(e.ChartResult, c.expected, c.tolerance);
  // The runner must store the same figure as the field length.
  EXPECT_EQ(e.TOFieldLength, e.ChartResult);
}

// Short aliases for the four wet-snow and dry-snow field-length stage tables used in the cases
// below.
const perf::SnowFieldLengthStages* const kWetUp = &perf::kStagesTOdistWetSnowFlapsUp;
const perf::SnowFieldLengthStages* const kWetAppr = &perf::kStagesTOdistWetSnowFlapsAppr;
const perf::SnowFieldLengthStages* const kDryUp = &perf::kStagesTOdistDrySnowFlapsUp;
const perf::SnowFieldLengthStages* const kDryAppr = &perf::kStagesTOdistDrySnowFlapsAppr;

// Expected values written as a sum show the reading plus the offsets applied. For example, 6000 +
// 13 + 17 is 6030 for a hair of downhill on dry snow with approach flaps, checked to within 0.05.
INSTANTIATE_TEST_SUITE_P(
    Snow, SnowFieldLengthStages,
    testing::Values(
        // At the least depth the stage runs with its offset (15.5 ft), joining a hair deeper.
        FieldLengthStageCase{"shallowest_depth_runs_stage_and_offset", kWetUp, 9000, 0.125, 0, 0, 9000 + 15.5, 1e-3},
        FieldLengthStageCase{"a_depth_below_the_shallowest_reads_as_it", kWetUp, 9000, 0.01, 0, 0, 9000 + 15.5, 1e-3},
        FieldLengthStageCase{"depth_just_above_runs_stage_with_offset", kWetUp, 9000, 0.13, 0, 0,
                             9033.806023228359, 1e-6},
        FieldLengthStageCase{"deep_snow_on_long_run_takes_limit_distance", kWetUp, 9000, 0.45, 0, 0, 9600 + 15.5,
                             1e-9},
        FieldLengthStageCase{"depth_equal_to_limit_depth_keeps_the_lines", kWetUp, 9000, kLimitDepthAt9000, 0, 0,
                             9451.551005754154, 1e-6},
        FieldLengthStageCase{"run_at_threshold_keeps_the_lines", kWetUp, 8200, 0.45, 0, 0, 8764.122737098282, 1e-6},
        // The 10150-ft line reads 10126.777 ft at zero slope: a hair of slope still gives the
        // level figure (10165.5 ft with the least depth's 15.5 ft), what the lines read there
        // apart from their labels coming in with the slope as the offset does (read whole, it
        // would take 23.2 ft off the run, the kinder figure).
        FieldLengthStageCase{"tiny_slope_joins_the_level_figure_on_the_odd_10150_line", kWetUp, 10150, 0.125, 1e-9,
                             0, 10150 + 15.5, 1e-3},
        // Recorded from the committed chart data, from the least depth's 7015.5 ft.
        FieldLengthStageCase{"worked_slope_stage", kWetUp, 7000, 0.125, 1.0, 0, 6794.3798395274407, 1e-6},
        FieldLengthStageCase{"level_runway_adds_no_slope_offset", kDryAppr, 6000, 0.125, 0, 0, 6000 + 13, 1e-6},
        // Downhill, where the chart's lines lengthen a snow-covered run, a hair of slope takes the
        // chart's 17 ft whole; uphill, where they shorten it, it joins the level figure.
        FieldLengthStageCase{"a_hair_of_downhill_takes_the_charts_offset_whole", kDryAppr, 6000, 0.125, -1e-4, 0,
                             6000 + 13 + 17, 0.05},
        FieldLengthStageCase{"a_hair_of_uphill_joins_the_level_figure", kDryAppr, 6000, 0.125, 1e-4, 0, 6000 + 13,
                             0.05},
        FieldLengthStageCase{"calm_leaves_the_value", kDryUp, 6000, 0.125, 0, 0, 6000 + 12, 1e-6},
        // Recorded from the committed chart data, the wind factor read at the least depth's value.
        FieldLengthStageCase{"tailwind_factor_and_offset", kWetUp, 6000, 0.125, 0, -1, 6180.3528900746787, 1e-6},
        FieldLengthStageCase{"headwind_factor_and_offset", kWetUp, 6000, 0.125, 0, 1, 5987.4299700567526, 1e-6},
        FieldLengthStageCase{"dry_appr_tailwind", kDryAppr, 5000, 0.125, 0, -5, 5645.6946193994809, 1e-6},
        FieldLengthStageCase{"dry_depth_lines_give_their_label_at_shallowest", kDryUp, 7000, 0.125 + 1e-12, 0, 0,
                             7000 + 12, 1e-6},
        FieldLengthStageCase{"wet_appr_depth_lines_give_their_label_at_shallowest", kWetAppr, 5000, 0.125 + 1e-12, 0,
                             0, 5000 + 12, 1e-6}),
    [](const testing::TestParamInfo<FieldLengthStageCase>& info) { return std::string(info.param.name); });

TEST(SnowFieldLengthStages, WetApproachLimitOnlyAboveItsThreshold) {
  // At the threshold itself the lines hold; just above it the limit distance does
  // (the approach limit depth at 7000 ft is 0.5997 in, so a depth of 0.6 exceeds it).
  auto run = [](double reading) {
    Engine e;
    gReading = reading;
    e.Depth = 0.6;
    perf::RunSnowFieldLength(e, &FixedChart, perf::kStagesTOdistWetSnowFlapsAppr);
    return e.ChartResult;
  };
  // At exactly 7000 the depth lines hold, so the limit-distance formula must not come out.
  EXPECT_NE(run(7000), 1.026129 * 7000 + 332.535 + 12);
  // Just above the threshold, the result is the limit line plus the 12-ft offset: 1.026129 *
  // 7000.001 + 332.535 + 12 is about 7527.44.
  EXPECT_NEAR(run(7000.001), 1.026129 * 7000.001 + 332.535 + 12, 1e-9);
}

struct CompStageCase {
  const char* name;
  const perf::CompSnowStages* stages;
  double reading, slope, wind;
  // The value copied into Engine::EAI; the factor applies only when it is exactly 1.
  int eai;
  double expected;
  double tolerance;
};

void PrintTo(const CompStageCase& c, std::ostream* os) { *os << c.name; }

class CompSnowStages : public testing::TestWithParam<CompStageCase> {};

TEST_P(CompSnowStages, GiveTheWorkedValue) {
  const CompStageCase& c = GetParam();
  Engine e;
  gReading = c.reading;
  e.PressAlt = 4500;
  e.RwySlope = c.slope;
  e.HeadWind = c.wind;
  e.EAI = c.eai;
  // Starts at -1, so the test sees whether RunCompSnow wrote the output reference.
  double output = -1;
  perf::RunCompSnow(e, &FixedChart, *c.stages, output);
  EXPECT_NEAR(e.ChartResult, c.expected, c.tolerance);
  // RunCompSnow must write the same figure into the output reference and into ChartResult.
  EXPECT_EQ(output, e.ChartResult);
}

const perf::CompSnowStages* const kCompUp = &perf::kStagesTOdistCompSnowFlapsUp;
const perf::CompSnowStages* const kCompAppr = &perf::kStagesTOdistCompSnowFlapsAppr;
const perf::CompSnowStages* const kCompV1Up = &perf::kStagesV1CompSnowFlapsUp;
const perf::CompSnowStages* const kCompV1Appr = &perf::kStagesV1CompSnowFlapsAppr;

// Anti-ice multiplies field length (4000 * 1.14 = 4560 flaps up) and adds 2 kt to V1. It is
// applied after the wind stage, so the tail-wind figure 8353.50 becomes about 9522.99.
INSTANTIATE_TEST_SUITE_P(
    Snow, CompSnowStages,
    testing::Values(
        CompStageCase{"anti_ice_multiplies_field_length", kCompUp, 4000, 0, 0, 1, 4000 * 1.14, 1e-9},
        CompStageCase{"anti_ice_only_when_exactly_one", kCompUp, 4000, 0, 0, 2, 4000, 0},
        CompStageCase{"approach_anti_ice_factor", kCompAppr, 4000, 0, 0, 1, 4000 * 1.13, 1e-9},
        CompStageCase{"anti_ice_adds_two_knots_to_v1", kCompV1Up, 100, 0, 0, 1, 102, 0},
        CompStageCase{"approach_v1_anti_ice", kCompV1Appr, 95, 0, 0, 1, 97, 0},
        CompStageCase{"v1_anti_ice_off", kCompV1Up, 100, 0, 0, 0, 100, 0},
        CompStageCase{"headwind_at_8000_takes_fourth_band", kCompUp, 8000, 0, 1, 0, 7956.460561356537, 1e-6},
        CompStageCase{"tailwind_at_8000_takes_last_band", kCompUp, 8000, 0, -1, 0, 8353.49771801102, 1e-6},
        CompStageCase{"anti_ice_after_wind", kCompUp, 8000, 0, -1, 1, 8353.49771801102 * 1.14, 1e-6},
        CompStageCase{"v1_tailwind", kCompV1Up, 100, 0, -10, 0, 103.63969993640741, 1e-9},
        CompStageCase{"worked_slope_stage", kCompUp, 5000, 1.0, 0, 0, 5305.841793122408, 1e-6},
        CompStageCase{"v1_below_the_family_extrapolates", kCompV1Up, 88, -1.0, 0, 0, 87.62628504113978, 1e-9},
        CompStageCase{"level_runway_no_approach_offset", kCompAppr, 4000, 0, 0, 0, 4000, 0},
        CompStageCase{"calm_adds_no_approach_offset", kCompAppr, 4000, 0, 0, 0, 4000, 0}),
    [](const testing::TestParamInfo<CompStageCase>& info) { return std::string(info.param.name); });

TEST(CompSnowStages, SmallSlopeRunsTheLinesAndJoinsTheOffsetIn) {
  // 4056 ft is the label of the fourth approach slope line: the helper returns that
  // line's value at the slope. Uphill, the harder side, the 10-ft offset stands whole from
  // the first hair, as the chart draws it; downhill it comes in with the slope, in full from
  // 1 % on, so a hair of downhill gives the level figure and the chart's own from 1 % up.
  struct Slope {
    double slope;
    double offset;
  };
  // A -0.37 % slope takes 0.37 of the 10-ft offset, 3.7 ft. At -1.6 % and at either 1 % slope the
  // full 10 ft applies.
  for (const Slope& s : {Slope{0.01, 10}, Slope{-0.37, 3.7}, Slope{1.0, 10}, Slope{-1.6, 10}}) {
    Engine e;
    gReading = 4056;
    e.RwySlope = s.slope;
    double output = 0;
    perf::RunCompSnow(e, &FixedChart, perf::kStagesTOdistCompSnowFlapsAppr, output);
    // The slope stage leaves the fourth line's value at this slope in ChartPoint[4].
    const double line = e.ChartPoint[4];
    // Shows that the slope really moved the line away from its label, so the offset check is not
    // trivial.
    EXPECT_NE(line, 4056.0) << s.slope;
    EXPECT_NEAR(output, line + s.offset, 1e-9) << s.slope;
  }
}

// ---- The line families of the stages ------------------------------------------------------

struct LineFamily {
  const char* name;
  // An array of count fits, one per labelled line, ordered by label.
  const perf::BandFit* lines;
  int count;
  // For example, comp_appr_slope has nine lines labelled 2370 to 2370 + 562 * 8 = 6866.
  double first, spacing;  // labels first, first + spacing, ...
  double neutral;         // depth 0.125 in or zero slope
  double tolerance;       // quoted fits carry three decimals; generated ones are exact
};

void PrintTo(const LineFamily& c, std::ostream* os) { *os << c.name; }

class SnowStageLines : public testing::TestWithParam<LineFamily> {};

TEST_P(SnowStageLines, EveryLineGivesItsLabelAtTheNeutralInput) {
  const LineFamily& f = GetParam();
  for (int k = 0; k < f.count; ++k) {
    EXPECT_NEAR(perf::EvaluateBandFit(f.lines[k], f.neutral), f.first + f.spacing * k, f.tolerance) << "line " << k + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Snow, SnowStageLines,
    testing::Values(
        LineFamily{"wet_appr_depth", perf::tables::DepthTOdistWetSnowFlapsAppr, 9, 4000, 1000, 0.125, 1e-6},
        LineFamily{"dry_up_depth", perf::tables::DepthTOdistDrySnowFlapsUp, 9, 4000, 1000, 0.125, 1e-6},
        LineFamily{"dry_appr_depth", perf::tables::DepthTOdistDrySnowFlapsAppr, 9, 4000, 1000, 0.125, 1e-6},
        LineFamily{"wet_appr_slope", perf::tables::SlopeTOdistWetSnowFlapsAppr, 5, 4000, 2000, 0, 1e-9},
        LineFamily{"dry_up_slope", perf::tables::SlopeTOdistDrySnowFlapsUp, 5, 4000, 2000, 0, 1e-9},
        LineFamily{"dry_appr_slope", perf::tables::SlopeTOdistDrySnowFlapsAppr, 5, 4000, 2000, 0, 1e-9},
        LineFamily{"comp_up_slope", perf::tables::SlopeTOdistCompSnowFlapsUp, 7, 2470, 1080, 0, 1e-9},
        LineFamily{"comp_appr_slope", perf::tables::SlopeTOdistCompSnowFlapsAppr, 9, 2370, 562, 0, 1e-9},
        LineFamily{"comp_v1_up_slope", perf::tables::SlopeV1CompSnowFlapsUp, 12, 90, 2, 0, 1e-9},
        LineFamily{"comp_v1_appr_slope", perf::tables::SlopeV1CompSnowFlapsAppr, 8, 90, 2, 0, 1e-9}),
    [](const testing::TestParamInfo<LineFamily>& info) { return std::string(info.param.name); });

TEST(SnowStageLines, WetSnowFlapsUpLinesAndTheOneThatMissesItsLabel) {
  // These depth labels are unevenly spaced and are matched to within 0.01 ft, unlike the evenly
  // spaced families above.
  const double depthLabels[] = {4487, 5437, 6368, 7299, 8230, 9181, 10112, 11062, 11993};
  for (int k = 0; k < 9; ++k) {
    EXPECT_NEAR(perf::EvaluateBandFit(perf::tables::DepthTOdistWetSnowFlapsUp[k], 0.125), depthLabels[k], 0.01);
  }
  // The fourth slope line reads 10126.777 at zero slope, the odd line the stage cases refer to;
  // the other four give their round labels exactly.
  const double slopeLabels[] = {4500, 6400, 8250, 10126.777, 12000};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(perf::EvaluateBandFit(perf::tables::SlopeTOdistWetSnowFlapsUp[k], 0.0), slopeLabels[k]);
  }
}

TEST(SnowStageLines, PlainLinesOfTheCompactedSnowApproachFamilies) {
  // The top compacted-snow approach slope line is one straight band.
  const perf::BandFit& top = perf::tables::SlopeTOdistCompSnowFlapsAppr[8];
  EXPECT_EQ(top.bandCount, 1);
  EXPECT_EQ(top.bands[0].degree, 1);
  // The next line down breaks at zero slope into two straight bands.
  const perf::BandFit& next = perf::tables::SlopeTOdistCompSnowFlapsAppr[7];
  ASSERT_EQ(next.bandCount, 2);
  EXPECT_EQ(next.edges[0], 0.0);
  EXPECT_EQ(next.bands[0].degree, 1);
  EXPECT_EQ(next.bands[1].degree, 1);
  const perf::BandFit& v1Top = perf::tables::SlopeV1CompSnowFlapsAppr[7];
  ASSERT_EQ(v1Top.bandCount, 2);
  // The top V1 approach slope line breaks at -0.6194 % rather than at zero.
  EXPECT_EQ(v1Top.edges[0], -0.6194);
}

// ---- The altitude scheme -------------------------------------------------------------

struct ChartReading {
  const char* name;
  perf::Procedure wrapper;
  perf::StepChart chart;
  // The Engine field the wrapper writes its result to, compared through a pointer to member.
  double Engine::*output;
};

void PrintTo(const ChartReading& c, std::ostream* os) { *os << c.name; }

class SnowAltitudeScheme : public testing::TestWithParam<ChartReading> {};

double ChartAt(perf::StepChart chart, double step) {
  Engine e;
  // WrapperAt uses the same temperature and weight, so the wrapper and the direct chart read the
  // same cell.
  e.OAT = e.ChartOAT = -3;
  e.Weight = 13300;
  chart(e, step);
  return e.ChartResult;
}

double WrapperAt(const ChartReading& r, double altitude) {
  Engine e;
  e.OAT = e.ChartOAT = -3;
  e.Weight = 13300;
  // Both altitude fields are set because some wrappers read ChartAlt instead of PressAlt, as
  // V2ReadsChartAltNotPressAlt shows.
  e.PressAlt = e.ChartAlt = altitude;
  // The least depth, at which AtLeastDepth gives the matching figure.
  e.Depth = 0.125;
  r.wrapper(e);
  // Every wrapper must also leave its result in ChartResult.
  EXPECT_EQ(e.*r.output, e.ChartResult);
  return e.*r.output;
}

// The depth stage of a wet- or dry-snow field length, which runs at the least depth too; null
// for the other wrappers.
const perf::SnowFieldLengthStages* DepthStagesOf(const std::string& name) {
  if (name == "TOdistWetSnowFlapsUp") return kWetUp;
  if (name == "TOdistWetSnowFlapsAppr") return kWetAppr;
  if (name == "TOdistDrySnowFlapsUp") return kDryUp;
  if (name == "TOdistDrySnowFlapsAppr") return kDryAppr;
  return nullptr;
}

// What a wrapper gives for the chart value `reading` at the least depth, level and calm.
double AtLeastDepth(const ChartReading& r, double reading) {
  const perf::SnowFieldLengthStages* stages = DepthStagesOf(r.name);
  // Wrappers without a depth stage are expected to return the chart value itself under these
  // conditions.
  if (stages == nullptr) return reading;
  Engine e;
  // Feeds the chart value through FixedChart, so only the stages change it.
  gReading = reading;
  e.PressAlt = 4500;
  e.Depth = 0.125;
  perf::RunSnowFieldLength(e, &FixedChart, *stages);
  return e.ChartResult;
}

TEST_P(SnowAltitudeScheme, OnAStepGivesThatStepAndBetweenInterpolates) {
  const ChartReading& r = GetParam();
  // On a step, the wrapper must reproduce that step's reading exactly, checked at 3000, 10000 and
  // 0 ft.
  EXPECT_EQ(WrapperAt(r, 3000), AtLeastDepth(r, ChartAt(r.chart, 3000)));
  EXPECT_EQ(WrapperAt(r, 10000), AtLeastDepth(r, ChartAt(r.chart, 10000)));
  EXPECT_EQ(WrapperAt(r, 0), AtLeastDepth(r, ChartAt(r.chart, 0)));
  const double lo = ChartAt(r.chart, 6000), hi = ChartAt(r.chart, 7000);
  // 6250 ft is a quarter of the way from 6000 to 7000. With readings of 100 and 104 the wrapper
  // would have to give 101, before the depth stage.
  EXPECT_NEAR(WrapperAt(r, 6250), AtLeastDepth(r, lo + (hi - lo) * 0.25), 1e-9);
}

// 17 wrappers, each paired with the chart it reads and the field it writes.
INSTANTIATE_TEST_SUITE_P(
    Snow, SnowAltitudeScheme,
    testing::Values(
        ChartReading{"TOdistWetSnowFlapsUp", &perf::TOdistWetSnowFlapsUp, &perf::ChartTOdistWetSnowFlapsUp,
                     &Engine::TOFieldLength},
        ChartReading{"TOdistWetSnowFlapsAppr", &perf::TOdistWetSnowFlapsAppr, &perf::ChartTOdistWetSnowFlapsAppr,
                     &Engine::TOFieldLength},
        ChartReading{"TOdistDrySnowFlapsUp", &perf::TOdistDrySnowFlapsUp, &perf::ChartTOdistDrySnowFlapsUp,
                     &Engine::TOFieldLength},
        ChartReading{"TOdistDrySnowFlapsAppr", &perf::TOdistDrySnowFlapsAppr, &perf::ChartTOdistDrySnowFlapsAppr,
                     &Engine::TOFieldLength},
        ChartReading{"TOdistCompSnowFlapsUp", &perf::TOdistCompSnowFlapsUp, &perf::ChartTOdistCompSnowFlapsUp,
                     &Engine::TOFieldLength},
        ChartReading{"TOdistCompSnowFlapsAppr", &perf::TOdistCompSnowFlapsAppr, &perf::ChartTOdistCompSnowFlapsAppr,
                     &Engine::TOFieldLength},
        ChartReading{"V1WetSnowFlapsUp", &perf::V1WetSnowFlapsUp, &perf::ChartV1WetSnowFlapsUp, &Engine::V1},
        ChartReading{"V1WetSnowFlapsAppr", &perf::V1WetSnowFlapsAppr, &perf::ChartV1WetSnowFlapsAppr, &Engine::V1},
        ChartReading{"V1DrySnowFlapsUp", &perf::V1DrySnowFlapsUp, &perf::ChartV1DrySnowFlapsUp, &Engine::V1},
        ChartReading{"V1DrySnowFlapsAppr", &perf::V1DrySnowFlapsAppr, &perf::ChartV1DrySnowFlapsAppr, &Engine::V1},
        ChartReading{"V1CompSnowFlapsUp", &perf::V1CompSnowFlapsUp, &perf::ChartV1CompSnowFlapsUp, &Engine::V1},
        ChartReading{"V1CompSnowFlapsAppr", &perf::V1CompSnowFlapsAppr, &perf::ChartV1CompSnowFlapsAppr, &Engine::V1},
        ChartReading{"VRCompSnowFlapsUp", &perf::VRCompSnowFlapsUp, &perf::ChartVRCompSnowFlapsUp, &Engine::VR},
        ChartReading{"VRCompSnowFlapsAppr", &perf::VRCompSnowFlapsAppr, &perf::ChartVRCompSnowFlapsAppr, &Engine::VR},
        ChartReading{"V2WetSnowFlapsUp", &perf::V2WetSnowFlapsUp, &perf::ChartV2WetSnowFlapsUp, &Engine::V2},
        ChartReading{"V2CompSnowFlapsUp", &perf::V2CompSnowFlapsUp, &perf::ChartV2CompSnowFlapsUp, &Engine::V2},
        ChartReading{"V2CompSnowFlapsAppr", &perf::V2CompSnowFlapsAppr, &perf::ChartV2CompSnowFlapsAppr,
                     &Engine::V2}),
    [](const testing::TestParamInfo<ChartReading>& info) { return std::string(info.param.name); });

TEST(SnowAltitudeScheme, V2ReadsChartAltNotPressAlt) {
  Engine a;
  a.OAT = a.ChartOAT = -3;
  a.Weight = 13300;
  // ChartAlt and PressAlt differ, so the result shows which one the V2 wrapper reads.
  a.ChartAlt = 8000;
  a.PressAlt = 1000;
  perf::V2CompSnowFlapsUp(a);
  EXPECT_EQ(a.V2, ChartAt(&perf::ChartV2CompSnowFlapsUp, 8000));
  EXPECT_NE(a.V2, ChartAt(&perf::ChartV2CompSnowFlapsUp, 1000));
}

// ---- Speeds that copy another's ---------------------------------------------------------

struct Conditions {
  // Altitude in feet, temperature in °C, weight, slope in percent, and head wind, with negative
  // values meaning tail wind.
  double alt, oat, weight, slope, wind;
  int eai;
};

Engine CaseAt(const Conditions& c) {
  Engine e;
  // Both altitude and both temperature fields get the same value, so wrappers reading either one
  // see the case.
  e.PressAlt = e.ChartAlt = c.alt;
  e.OAT = e.ChartOAT = c.oat;
  e.Weight = c.weight;
  e.RwySlope = c.slope;
  e.HeadWind = c.wind;
  e.EAI = c.eai;
  // A deep default; the golden cases override it.
  e.Depth = 0.4;
  return e;
}

// Five cases spread from 0 to 10000 ft and -45 to 30 °C, with level, uphill and downhill runways,
// head, tail and no wind, and anti-ice on and off.
const Conditions kSomeCases[] = {{0, -30, 10500, 0, 0, 0},   {3000, 30, 14000, 1.2, -8, 1},
                                 {6500, 5, 15000, -1, 12, 0}, {9000, 20, 14750, 0, 0, 1},
                                 {10000, -45, 12200, 2, -3, 0}};

TEST(SnowCopiedSpeeds, VRIsV1OnWetAndDrySnow) {
  const std::pair<perf::Procedure, perf::Procedure> pairs[] = {
      {&perf::V1WetSnowFlapsUp, &perf::VRWetSnowFlapsUp},
      {&perf::V1WetSnowFlapsAppr, &perf::VRWetSnowFlapsAppr},
      {&perf::V1DrySnowFlapsUp, &perf::VRDrySnowFlapsUp},
      {&perf::V1DrySnowFlapsAppr, &perf::VRDrySnowFlapsAppr}};
  for (const Conditions& c : kSomeCases) {
    for (const auto& [v1, vr] : pairs) {
      Engine a = CaseAt(c), b = CaseAt(c);
      v1(a);
      vr(b);
      // The VR wrapper must give the V1 figure in VR, V1 and ChartResult alike.
      EXPECT_EQ(b.VR, a.V1);
      EXPECT_EQ(b.V1, a.V1);
      EXPECT_EQ(b.ChartResult, a.V1);
    }
  }
}

TEST(SnowCopiedSpeeds, V2OfDrySnowAndOfFlapsApproachIsTheSlushV2) {
  const std::pair<perf::Procedure, perf::Procedure> pairs[] = {
      {&perf::V2SlushFlapsUp, &perf::V2DrySnowFlapsUp}, {&perf::V2SlushFlapsAppr, &perf::V2WetDrySnowFlapsAppr}};
  for (const Conditions& c : kSomeCases) {
    for (const auto& [slush, snow] : pairs) {
      Engine a = CaseAt(c), b = CaseAt(c);
      slush(a);
      snow(b);
      // Dry snow flaps up and both snows with approach flaps must give the slush V2.
      EXPECT_EQ(b.V2, a.V2);
      EXPECT_EQ(b.ChartResult, a.V2);
    }
  }
}

TEST(SnowCopiedSpeeds, CompactedSnowVRAndV2IgnoreSlopeWindAndAntiIce) {
  for (const Conditions& c : kSomeCases) {
    // The same case with slope, wind and anti-ice cleared; only altitude, temperature and weight
    // stay.
    Engine plain = CaseAt({c.alt, c.oat, c.weight, 0, 0, 0});
    Engine loaded = CaseAt(c);
    for (perf::Procedure p : {&perf::VRCompSnowFlapsUp, &perf::VRCompSnowFlapsAppr, &perf::V2CompSnowFlapsUp,
                              &perf::V2CompSnowFlapsAppr}) {
      // Each procedure overwrites ChartResult, so the two engines can be reused across the four
      // procedures.
      p(plain);
      p(loaded);
      EXPECT_EQ(plain.ChartResult, loaded.ChartResult);
    }
  }
}

// ---- The takeoff selectors reach every wrapper -------------------------------------------------

struct Selection {
  const char* name;
  // rwyCond 4, 5 and 6 select wet, dry and compacted snow, and flaps 0 and 1 select flaps up and
  // approach, as the case names pair them.
  int rwyCond, flaps;
  perf::Procedure select;
  perf::Procedure wrapper;
  double Engine::*output;
};

void PrintTo(const Selection& c, std::ostream* os) { *os << c.name; }

class SnowSelection : public testing::TestWithParam<Selection> {};

TEST_P(SnowSelection, ReachesTheWrapperAtTheLowestChartWeight) {
  const Selection& s = GetParam();
  // 9800 lies below the lightest chart weight of 10500. The selector must read at 10500, restore
  // the weight afterwards and not flag the case as off chart.
  Engine viaSelector = CaseAt({4300, -8, 9800, 0.6, -4, 1});
  viaSelector.RwyCond = s.rwyCond;
  viaSelector.Flaps = s.flaps;
  s.select(viaSelector);
  EXPECT_EQ(viaSelector.Weight, 9800);  // restored after the call
  // The wrapper called directly at 10500 gives the figure the selector must match.
  Engine direct = CaseAt({4300, -8, 10500, 0.6, -4, 1});
  s.wrapper(direct);
  EXPECT_EQ(viaSelector.*s.output, direct.*s.output);
  EXPECT_EQ(viaSelector.OffChart, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Snow, SnowSelection,
    testing::Values(
        Selection{"wet_up_field", 4, 0, &perf::DoTOdist, &perf::TOdistWetSnowFlapsUp, &Engine::TOFieldLength},
        Selection{"wet_appr_field", 4, 1, &perf::DoTOdist, &perf::TOdistWetSnowFlapsAppr, &Engine::TOFieldLength},
        Selection{"dry_up_field", 5, 0, &perf::DoTOdist, &perf::TOdistDrySnowFlapsUp, &Engine::TOFieldLength},
        Selection{"dry_appr_field", 5, 1, &perf::DoTOdist, &perf::TOdistDrySnowFlapsAppr, &Engine::TOFieldLength},
        Selection{"comp_up_field", 6, 0, &perf::DoTOdist, &perf::TOdistCompSnowFlapsUp, &Engine::TOFieldLength},
        Selection{"comp_appr_field", 6, 1, &perf::DoTOdist, &perf::TOdistCompSnowFlapsAppr, &Engine::TOFieldLength},
        Selection{"wet_up_v1", 4, 0, &perf::DoV1, &perf::V1WetSnowFlapsUp, &Engine::V1},
        Selection{"dry_appr_v1", 5, 1, &perf::DoV1, &perf::V1DrySnowFlapsAppr, &Engine::V1},
        Selection{"comp_appr_v1", 6, 1, &perf::DoV1, &perf::V1CompSnowFlapsAppr, &Engine::V1},
        Selection{"wet_appr_vr", 4, 1, &perf::DoVR, &perf::VRWetSnowFlapsAppr, &Engine::VR},
        Selection{"dry_up_vr", 5, 0, &perf::DoVR, &perf::VRDrySnowFlapsUp, &Engine::VR},
        Selection{"comp_up_vr", 6, 0, &perf::DoVR, &perf::VRCompSnowFlapsUp, &Engine::VR},
        Selection{"wet_up_v2", 4, 0, &perf::DoV2, &perf::V2WetSnowFlapsUp, &Engine::V2},
        Selection{"wet_appr_v2", 4, 1, &perf::DoV2, &perf::V2WetDrySnowFlapsAppr, &Engine::V2},
        Selection{"dry_up_v2", 5, 0, &perf::DoV2, &perf::V2DrySnowFlapsUp, &Engine::V2},
        Selection{"dry_appr_v2", 5, 1, &perf::DoV2, &perf::V2WetDrySnowFlapsAppr, &Engine::V2},
        Selection{"comp_appr_v2", 6, 1, &perf::DoV2, &perf::V2CompSnowFlapsAppr, &Engine::V2}),
    [](const testing::TestParamInfo<Selection>& info) { return std::string(info.param.name); });

// ---- Whole wrappers by name (regression values of the generated tables) -------------------------

struct GoldenCase {
  const char* name;
  // The name the procedure registry looks up, so these cases also confirm each wrapper is
  // registered.
  const char* procedure;
  Conditions at;
  // Replaces the 0.4-in default depth set by CaseAt.
  double depth;
  double Engine::*output;
  double expected;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class SnowGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(SnowGolden, Value) {
  const GoldenCase& g = GetParam();
  Engine e = CaseAt(g.at);
  e.Depth = g.depth;
  // Called by name, so a missing registration fails here instead of at compile time.
  perf::allEngineProcedures().call(g.procedure, e);
  EXPECT_NEAR(e.*g.output, g.expected, 1e-6);
}

// Regression figures: a change to the generated tables or to stage order moves them beyond the
// 1e-6 tolerance.
INSTANTIATE_TEST_SUITE_P(
    Snow, SnowGolden,
    testing::Values(
        // Downhill, where the snow charts' lines lengthen the run, below 1 % the chart's own figure
        // stands (its 12 ft whole on dry snow below); uphill, where they shorten it, the slope
        // stage takes that share of its offset (0.5 x 18.5 ft here) and joins the level figure.
        GoldenCase{"wet_up_all_stages", "TOdistWetSnowFlapsUp", {3500, 15, 13000, 0.5, -5, 0}, 0.3,
                   &Engine::TOFieldLength, 8249.581925612727},
        GoldenCase{"wet_up_deep_headwind_downhill", "TOdistWetSnowFlapsUp", {7200, -12, 14600, -1.2, 12, 0}, 0.45,
                   &Engine::TOFieldLength, 8831.075589809454},
        GoldenCase{"wet_appr_deep_uphill", "TOdistWetSnowFlapsAppr", {5500, 25, 14800, 1, 0, 0}, 0.4,
                   &Engine::TOFieldLength, 8663.0819481515209},
        GoldenCase{"dry_up", "TOdistDrySnowFlapsUp", {2000, -5, 11250, -0.8, 8, 0}, 0.25, &Engine::TOFieldLength,
                   5887.0165627222195},
        GoldenCase{"dry_appr", "TOdistDrySnowFlapsAppr", {8500, 5, 12750, 1.5, -10, 0}, 0.5, &Engine::TOFieldLength,
                   10568.235291694815},
        GoldenCase{"comp_up_anti_ice", "TOdistCompSnowFlapsUp", {4200, -20, 13900, 0.7, 15, 1}, 0.125,
                   &Engine::TOFieldLength, 3997.0517210054632},
        GoldenCase{"comp_appr_anti_ice", "TOdistCompSnowFlapsAppr", {9100, 8, 14400, -1.5, -7, 1}, 0.125,
                   &Engine::TOFieldLength, 7967.9845392524785},
        GoldenCase{"comp_up_v1", "V1CompSnowFlapsUp", {4200, -20, 13900, 0.7, 15, 1}, 0.125, &Engine::V1,
                   102.63448015391121},
        GoldenCase{"comp_appr_v1", "V1CompSnowFlapsAppr", {9100, 8, 14400, -1.5, -7, 1}, 0.125, &Engine::V1,
                   100.68708251066657}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

}  // namespace
