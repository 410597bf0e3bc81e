// Wet-runway, standing-water and slush wrappers: the correction stages read with a
// fixed chart reading through the wrappers' own stage runner, so each stage shows
// alone; then every wrapper whole, through the registry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/contaminated_stages.h"
#include "performance/contaminated/generated/slush_corrections.h"
#include "performance/contaminated/generated/water_corrections.h"
#include "performance/contaminated/generated/wet_corrections.h"
#include "performance/kernel/kernel.h"
#include "performance/kernel/registry.h"

namespace {

using perf::ContaminatedCorrections;
using perf::Engine;
namespace tables = perf::tables;

// A chart that reads `gReading` at every step it holds (0 .. 10000) and 0 elsewhere.
double gReading = 0.0;
void FixedChart(Engine& e, double step) { e.ChartResult = (step >= 0 && step <= 10000) ? gReading : 0.0; }

struct Inputs {
  double reading, depth, slope, wind;
  int eai;
};

double RunStages(const ContaminatedCorrections& c, const Inputs& in, double* output = nullptr) {
  Engine e;
  gReading = in.reading;
  e.PressAlt = 4300;
  e.Depth = in.depth;
  e.RwySlope = in.slope;
  e.HeadWind = in.wind;
  e.EAI = in.eai;
  double out = -1;
  perf::RunContaminatedWrapper(e, &FixedChart, e.PressAlt, &c, out);
  if (output != nullptr) *output = out;
  EXPECT_EQ(out, e.ChartResult);
  return e.ChartResult;
}

double Line(const perf::BandFit* lines, int index, double x) { return perf::EvaluateBandFit(lines[index], x); }

// What the wrapper gives for a chart reading at the least depth, level and calm: the value the
// slope and wind stages start from.
double AtLeastDepth(const ContaminatedCorrections& c, double reading) {
  Engine e;
  gReading = reading;
  e.PressAlt = 4300;
  e.Depth = 0.125;
  double out = -1;
  perf::RunContaminatedWrapper(e, &FixedChart, e.PressAlt, &c, out);
  return out;
}
double Tail(const perf::WindStage& w, double v) { return perf::EvaluateBandFit(w.tail, v); }
double Head(const perf::WindStage& w, double v) { return perf::EvaluateBandFit(w.head, v); }

struct StageCase {
  const char* name;
  const ContaminatedCorrections* corrections;
  Inputs in;
  double expected;
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class ContaminatedStages : public testing::TestWithParam<StageCase> {};

TEST_P(ContaminatedStages, GiveTheChartValue) {
  const StageCase& c = GetParam();
  EXPECT_NEAR(RunStages(*c.corrections, c.in), c.expected, 1e-6);
}

const ContaminatedCorrections& kWaterUp = perf::kCorrectionsTOdistWaterFlapsUp;
const ContaminatedCorrections& kWaterAppr = perf::kCorrectionsTOdistWaterFlapsAppr;
const ContaminatedCorrections& kSlushUp = perf::kCorrectionsTOdistSlushFlapsUp;
const ContaminatedCorrections& kSlushAppr = perf::kCorrectionsTOdistSlushFlapsAppr;
const ContaminatedCorrections& kWetUp = perf::kCorrectionsTOdistWetFlapsUp;
const ContaminatedCorrections& kWetAppr = perf::kCorrectionsTOdistWetFlapsAppr;
const ContaminatedCorrections& kV1WetUp = perf::kCorrectionsV1WetFlapsUp;
const ContaminatedCorrections& kV1WetAppr = perf::kCorrectionsV1WetFlapsAppr;

std::vector<StageCase> StageCases() {
  const auto* dSlushAppr = tables::DepthTOdistSlushFlapsAppr;
  const auto* dSlushUp = tables::DepthTOdistSlushFlapsUp;
  const double waterAppr5000 = AtLeastDepth(kWaterAppr, 5000);
  const double slushUp5000 = AtLeastDepth(kSlushUp, 5000);
  return {
      // Depth stage
      // At the least depth the stage runs with its offset, joining a hair deeper; where its
      // offset takes runway off (-13 ft), the chart value stands: never the kinder of the two.
      {"WaterUpShallowLevelCalmIsTheChartValue", &kWaterUp, {6543.21, 0.125, 0, 0, 0}, 6543.21},
      {"DepthAtTheLowerLimitRunsTheStageAndItsOffset", &kWaterAppr, {6000, 0.125, 0, 0, 0},
       Line(tables::DepthTOdistWaterFlapsAppr, 2, 0.125) + 3},
      {"DepthBelowTheLowerLimitReadsAsIt", &kWaterAppr, {6000, 0.05, 0, 0, 0},
       Line(tables::DepthTOdistWaterFlapsAppr, 2, 0.125) + 3},
      {"DepthJustAboveRunsTheStageAndItsOffset", &kWaterAppr, {6000, 0.126, 0, 0, 0},
       Line(tables::DepthTOdistWaterFlapsAppr, 2, 0.126) + 3},
      {"WaterUpDepthOnALineWithItsOffset", &kWaterUp, {9000, 0.3, 0, 0, 0},
       Line(tables::DepthTOdistWaterFlapsUp, 5, 0.3) - 13},
      {"SlushApprLimitAt8000", &kSlushAppr, {8000, 0.4, 0, 0, 0}, 8702.683},
      {"SlushApprBelowTheThresholdKeepsTheLines", &kSlushAppr, {8000, 0.39, 0, 0, 0}, Line(dSlushAppr, 4, 0.39) + 6},
      {"SlushApprAt7000NeverLimited", &kSlushAppr, {7000, 0.6, 0, 0, 0}, Line(dSlushAppr, 3, 0.6) + 6},
      {"SlushUpLimitAt11000", &kSlushUp, {11000, 0.45, 0, 0, 0}, 12040},
      {"SlushUpBelowTheThresholdKeepsTheLines", &kSlushUp, {11000, 0.35, 0, 0, 0}, Line(dSlushUp, 7, 0.35) + 5},
      {"SlushUpAt10000NeverLimited", &kSlushUp, {10000, 0.6, 0, 0, 0}, Line(dSlushUp, 6, 0.6) + 5},
      // Slope stage
      // A hair of slope runs the lines, and the -20-ft offset comes in with the slope (in
      // full from 1 %); the line passes through its 9000-ft label at zero slope.
      {"WaterUpSlightDownhillRunsTheSlopeStage", &kWaterUp, {9000, 0.125, -0.01, 0, 0},
       Line(tables::SlopeTOdistWaterFlapsUp, 3, -0.01) - 0.01 * 20},
      {"WaterUpSixThousandFootLineInSlotZero", &kWaterUp, {6000, 0.125, 1.2, 0, 0},
       Line(tables::SlopeTOdistWaterFlapsUp, 0, 1.2) - 20},
      {"WetUpSlopeOnABreakpoint", &kWetUp, {2797, 0, 1.8, 0, 0}, 181.427822 * 1.8 + 2619.974},
      {"WetApprLevelRunwayNoSlopeOffset", &kWetAppr, {4000, 0, 0, 0, 0}, 4000},
      {"V1WetApprAboveTheTopLineExtrapolates", &kV1WetAppr, {104, 0, 1.5, 0, 0},
       2 * Line(tables::SlopeV1WetFlapsAppr, 6, 1.5) - Line(tables::SlopeV1WetFlapsAppr, 5, 1.5) + 0.05},
      // Wind stage
      {"WaterApprTailwindWithOffset", &kWaterAppr, {5000, 0.125, 0, -10, 0},
       waterAppr5000 + Tail(tables::WindTOdistWaterFlapsAppr, waterAppr5000) * -10 + 3},
      {"WaterApprHeadwindWithOffset", &kWaterAppr, {5000, 0.125, 0, 10, 0},
       waterAppr5000 + Head(tables::WindTOdistWaterFlapsAppr, waterAppr5000) * 10 + 3},
      {"WaterApprCalmNoOffset", &kWaterAppr, {5000, 0.125, 0, 0, 0}, waterAppr5000},
      {"SlushUpTailwindWithoutOffset", &kSlushUp, {5000, 0.125, 0, -5, 0},
       slushUp5000 + Tail(tables::WindTOdistSlushFlapsUp, slushUp5000) * -5},
      {"SlushUpHeadwindWithOffset", &kSlushUp, {5000, 0.125, 0, 5, 0},
       slushUp5000 + Head(tables::WindTOdistSlushFlapsUp, slushUp5000) * 5 + 3},
      {"WaterUpHeadwindOffset", &kWaterUp, {8000, 0.125, 0, 20, 0},
       8000 + Head(tables::WindTOdistWaterFlapsUp, 8000) * 20 - 5},
      {"WetApprWindOffset", &kWetAppr, {4000, 0, 0, -7, 0}, 4000 + Tail(tables::WindTOdistWetFlapsAppr, 4000) * -7 + 4},
      {"V1WetApprTailwindNoOffset", &kV1WetAppr, {95, 0, 0, -5, 0}, 95 + Tail(tables::WindV1WetFlapsAppr, 95) * -5},
      {"V1WetApprHeadwindOffset", &kV1WetAppr, {95, 0, 0, 5, 0},
       95 + Head(tables::WindV1WetFlapsAppr, 95) * 5 + 0.05},
      // Anti-ice stage
      {"WetUpAntiIce", &kWetUp, {5000, 0, 0, 0, 1}, 5800},
      {"WetApprAntiIce", &kWetAppr, {5000, 0, 0, 0, 1}, 5750},
      {"V1WetUpAntiIce", &kV1WetUp, {100, 0, 0, 0, 1}, 103},
      {"V1WetApprAntiIceOtherCodeIsOff", &kV1WetAppr, {100, 0, 0, 0, 2}, 100},
      {"StandingWaterHasNoAntiIceStage", &kWaterUp, {7000, 0.125, 0, 0, 1}, 7000},
  };
}

INSTANTIATE_TEST_SUITE_P(Worked, ContaminatedStages, testing::ValuesIn(StageCases()),
                         [](const testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

// The wind stage reads its factor at the running value after the slope stage, and
// anti-ice scales the fully corrected value, offsets included.
TEST(ContaminatedStageOrder, WindAfterSlopeAndAntiIceLast) {
  const Inputs sloped{5200, 0, 0.7, 0, 0};
  const double afterSlope = RunStages(kWetAppr, sloped);
  const double withWind = RunStages(kWetAppr, {5200, 0, 0.7, -8, 0});
  EXPECT_NEAR(withWind, afterSlope + Tail(tables::WindTOdistWetFlapsAppr, afterSlope) * -8 + 4, 1e-9);
  EXPECT_NEAR(RunStages(kWetAppr, {5200, 0, 0.7, -8, 1}), withWind * 1.15, 1e-9);
}

TEST(ContaminatedStageOrder, DepthThenSlopeThenWind) {
  const double afterDepth = RunStages(kSlushUp, {7300, 0.3, 0, 0, 0});
  const double afterSlope = RunStages(kSlushUp, {7300, 0.3, -1.1, 0, 0});
  Engine e;
  e.ChartResult = afterDepth;
  perf::FillChartPoints(e, tables::SlopeTOdistSlushFlapsUp, 5, -1.1);
  perf::SlopeLinesTOdistSlushWetDrySnow(e);
  EXPECT_NEAR(afterSlope, e.ChartResult + 5, 1e-9);
  EXPECT_NEAR(RunStages(kSlushUp, {7300, 0.3, -1.1, 9, 0}),
              afterSlope + Head(tables::WindTOdistSlushFlapsUp, afterSlope) * 9 + 3, 1e-9);
}

TEST(ContaminatedStageOrder, WetFlapsUpSmallSlopeStaysNearTheLines) {
  for (double label = 2797; label <= 8977; label += 1030) {
    for (double s : {0.01, -0.01}) {
      EXPECT_LE(std::abs(RunStages(kWetUp, {label, 0, s, 0, 0}) - label), 12.5) << label << " at " << s;
    }
  }
}

// ---- Whole wrappers through the registry --------------------------------------------

struct WrapperCase {
  const char* wrapper;
  const char* chart;  // nullptr: the VR procedures of loose contaminants
  bool v2;
};

void PrintTo(const WrapperCase& c, std::ostream* os) { *os << c.wrapper; }

const WrapperCase kWrappers[] = {
    {"TOdistWetFlapsUp", "ChartTOdistWetFlapsUp", false},
    {"V1WetFlapsUp", "ChartV1WetFlapsUp", false},
    {"VRWetFlapsUp", "ChartVRWetFlapsUp", false},
    {"V2WetFlapsUp", "ChartV2WetFlapsUp", true},
    {"TOdistWetFlapsAppr", "ChartTOdistWetFlapsAppr", false},
    {"V1WetFlapsAppr", "ChartV1WetFlapsAppr", false},
    {"VRWetFlapsAppr", "ChartVRWetFlapsAppr", false},
    {"V2WetFlapsAppr", "ChartV2WetFlapsAppr", true},
    {"TOdistWaterFlapsUp", "ChartTOdistWaterFlapsUp", false},
    {"V1WaterFlapsUp", "ChartV1WaterFlapsUp", false},
    {"VRWaterFlapsUp", nullptr, false},
    {"V2WaterFlapsUp", "ChartV2WaterFlapsUp", true},
    {"TOdistWaterFlapsAppr", "ChartTOdistWaterFlapsAppr", false},
    {"V1WaterFlapsAppr", "ChartV1WaterFlapsAppr", false},
    {"VRWaterFlapsAppr", nullptr, false},
    {"V2WaterFlapsAppr", "ChartV2WaterFlapsAppr", true},
    {"TOdistSlushFlapsUp", "ChartTOdistSlushFlapsUp", false},
    {"V1SlushFlapsUp", "ChartV1SlushFlapsUp", false},
    {"VRSlushFlapsUp", nullptr, false},
    {"V2SlushFlapsUp", "ChartV2SlushFlapsUp", true},
    {"TOdistSlushFlapsAppr", "ChartTOdistSlushFlapsAppr", false},
    {"V1SlushFlapsAppr", "ChartV1SlushFlapsAppr", false},
    {"VRSlushFlapsAppr", nullptr, false},
    {"V2SlushFlapsAppr", "ChartV2SlushFlapsAppr", true},
};

// The VR procedures of loose contaminants read no chart of their own: only the others
// are checked against the chart they read.
std::vector<WrapperCase> WrappersWithAChart() {
  std::vector<WrapperCase> withChart;
  for (const WrapperCase& c : kWrappers)
    if (c.chart != nullptr) withChart.push_back(c);
  return withChart;
}

std::string WrapperName(const testing::TestParamInfo<WrapperCase>& info) { return info.param.wrapper; }

class ContaminatedWrapper : public testing::TestWithParam<WrapperCase> {};
class ContaminatedChartWrapper : public testing::TestWithParam<WrapperCase> {};

// The corrections of a field-length wrapper with a depth stage; null for the others.
const ContaminatedCorrections* DepthStageOf(const std::string& wrapper) {
  if (wrapper == "TOdistWaterFlapsUp") return &kWaterUp;
  if (wrapper == "TOdistWaterFlapsAppr") return &kWaterAppr;
  if (wrapper == "TOdistSlushFlapsUp") return &kSlushUp;
  if (wrapper == "TOdistSlushFlapsAppr") return &kSlushAppr;
  return nullptr;
}

Engine Neutral(double altitude) {
  Engine e;
  e.PressAlt = e.ChartAlt = altitude;
  e.OAT = e.ChartOAT = 12;
  e.Weight = 13250;
  e.Depth = 0.125;
  return e;
}

TEST_P(ContaminatedChartWrapper, InterpolatesBetweenTheStepsAroundTheAltitude) {
  const WrapperCase& c = GetParam();
  struct Row {
    double altitude, lower, weightOfUpper;
  };
  for (const Row& r : {Row{0, 0, 0}, Row{3000, 3000, 0}, Row{2500, 2000, 0.5}, Row{7750, 7000, 0.75},
                       Row{10000, 10000, 0}}) {
    Engine e = Neutral(r.altitude);
    (c.v2 ? e.PressAlt : e.ChartAlt) = 5500;  // the other altitude must not count
    Engine lo = e, hi = e;
    perf::allEngineProcedures().call(c.chart, lo, r.lower);
    perf::allEngineProcedures().call(c.chart, hi, r.lower + 1000);
    perf::allEngineProcedures().call(c.wrapper, e);
    double expected =
        r.weightOfUpper == 0 ? lo.ChartResult : lo.ChartResult + r.weightOfUpper * (hi.ChartResult - lo.ChartResult);
    // A depth stage runs at the least depth too: the interpolated value is carried through it.
    if (const ContaminatedCorrections* d = DepthStageOf(c.wrapper)) expected = AtLeastDepth(*d, expected);
    EXPECT_NEAR(e.ChartResult, expected, 1e-9) << c.wrapper << " at " << r.altitude;
  }
}

TEST_P(ContaminatedWrapper, SameInputsSameResultWhateverCameBefore) {
  Engine e = Neutral(6300);
  e.Depth = 0.33;
  e.RwySlope = -0.8;
  e.HeadWind = -6;
  e.EAI = 1;
  perf::allEngineProcedures().call(GetParam().wrapper, e);
  const double first = e.ChartResult;
  for (double& p : e.ChartPoint) p = -12345;
  perf::allEngineProcedures().call("ChartTOdistWetFlapsUp", e, 2000);
  perf::allEngineProcedures().call(GetParam().wrapper, e);
  EXPECT_EQ(e.ChartResult, first);
}

INSTANTIATE_TEST_SUITE_P(AllWrappers, ContaminatedWrapper, testing::ValuesIn(kWrappers), WrapperName);

INSTANTIATE_TEST_SUITE_P(AllWrappers, ContaminatedChartWrapper, testing::ValuesIn(WrappersWithAChart()), WrapperName);

TEST(ContaminatedWrappers, LooseContaminantVRIsV1) {
  for (const char* surface : {"Water", "Slush"}) {
    for (const char* flaps : {"FlapsUp", "FlapsAppr"}) {
      Engine e = Neutral(4700);
      e.Weight = 14700;
      e.OAT = 31;
      perf::allEngineProcedures().call(std::string("V1") + surface + flaps, e);
      const double v1 = e.V1;
      perf::allEngineProcedures().call(std::string("VR") + surface + flaps, e);
      EXPECT_EQ(e.VR, v1) << surface << flaps;
      EXPECT_EQ(e.V1, v1) << surface << flaps;
    }
  }
}

// Whole requests with every stage at work, recorded from the committed chart data:
// a change of the data or of a stage shows here.
struct GoldenCase {
  const char* name;
  const char* wrapper;
  double pressAlt, oat, weight, depth, slope, wind;
  int eai;
  double expected;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class ContaminatedGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(ContaminatedGolden, KeepsItsRecordedValue) {
  const GoldenCase& c = GetParam();
  Engine e;
  e.PressAlt = e.ChartAlt = c.pressAlt;
  e.OAT = e.ChartOAT = c.oat;
  e.Weight = c.weight;
  e.Depth = c.depth;
  e.RwySlope = c.slope;
  e.HeadWind = c.wind;
  e.EAI = c.eai;
  perf::allEngineProcedures().call(c.wrapper, e);
  EXPECT_NEAR(e.ChartResult, c.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Recorded, ContaminatedGolden,
    testing::Values(
        GoldenCase{"WetUpUphillTailwindAntiIce", "TOdistWetFlapsUp", 3700, 18, 13400, 0, 1.2, -5, 1, 6338.4538103943432},
        // Below 1 % of slope the slope stage takes that share of its offset (0.6 x 0.05 kt of V1
        // and 0.8 x 3 ft uphill on standing water, where the lines shorten the run) but where the
        // chart's lines lengthen the run: wet, flaps approach, downhill keeps its 10 ft whole.
        GoldenCase{"WetApprDownhillHeadwind", "TOdistWetFlapsAppr", 6200, -7, 14100, 0, -0.9, 12, 0, 4552.8652735867809},
        GoldenCase{"WetV1UpAntiIce", "V1WetFlapsUp", 2400, 33, 14600, 0, 0.6, 8, 1, 110.37525840986314},
        GoldenCase{"WaterUpAllStages", "TOdistWaterFlapsUp", 1500, 25, 12800, 0.3, -1.4, -6, 0, 9594.4073309893665},
        GoldenCase{"WaterApprAllStages", "TOdistWaterFlapsAppr", 8100, 5, 11900, 0.45, 0.8, 15, 0, 7667.668321281978},
        GoldenCase{"SlushUpAllStages", "TOdistSlushFlapsUp", 9400, 30, 14900, 0.5, 1.9, -3, 0, 13987.624220319294},
        GoldenCase{"SlushApprAllStages", "TOdistSlushFlapsAppr", 500, -20, 10600, 0.2, -2, 20, 0, 5020.9481072975159}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

}  // namespace
