// The climb-limited weight is never one at which a segment does not climb:
// - on stand-in charts, the driver lowers the climb-limit chart's weight to the heaviest whole
//   pound at which every segment gradient is above zero as the result shows it, says which
//   segment set it, and ends the request when not even the least weight climbs;
// - on the aircraft's charts, over altitude, temperature, flaps, bleed air and anti-ice, every
//   segment gradient of a request climbs at the weight it shows, and where a gradient set
//   the weight, one pound more fails one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "performance/takeoff/takeoff_charts.h"
#include "tests/engine/takeoff_driver_standins.h"

namespace {

using perf::Engine;

// ---- Stand-in charts ---------------------------------------------------------------

struct StandInCase {
  const char* name;
  double chart;     // the climb-limit chart's weight, lb
  double zero[3];   // where each segment gradient reaches 0 percent (1 percent per 100 lb)
  double expected;  // ClimbLimitedWeight after the driver, lb
  int segment;      // ClimbWeightByGradient
  int offChart;
};

void PrintTo(const StandInCase& c, std::ostream* os) { *os << c.name; }

class ClimbWeightOnStandIns : public testing::TestWithParam<StandInCase> {};

TEST_P(ClimbWeightOnStandIns, IsTheHeaviestWeightAtWhichEverySegmentClimbs) {
  const StandInCase& c = GetParam();
  standin::Reset();
  standin::Charts& charts = standin::charts();
  charts.FindClimbLimitWeight = [&c](Engine& x) { x.ClimbLimitedWeight = c.chart; };
  charts.FindTireSpeedWeight = [](Engine& x) { x.TireLimitedWeight = 15000; };
  charts.DoTOdist = standin::LinearFieldLength;
  charts.DoSeg1Grad = [&c](Engine& x) { x.Seg1Gradient = (c.zero[0] - x.Weight) / 100; };
  charts.DoSeg2Grad = [&c](Engine& x) { x.NetSeg2Gradient = (c.zero[1] - x.Weight) / 100; };
  charts.DoSeg3Grad = [&c](Engine& x) { x.Seg3Gradient = (c.zero[2] - x.Weight) / 100; };
  Engine e;
  e.RwyLength = 8000;
  e.ClimbWeightByGradient = 2;  // left by an earlier request
  perf::CalcTakeoff(e, standin::Calls());
  EXPECT_EQ(e.ClimbLimitedWeight, c.expected);
  EXPECT_EQ(e.ClimbWeightByGradient, c.segment);
  EXPECT_EQ(e.OffChart, c.offChart);
  if (c.offChart == 0) {
    // A limit weight is taken in whole pounds, rounded down.
    EXPECT_EQ(e.Weight, std::min(std::floor(c.expected), 15000.0));
  } else {
    EXPECT_FALSE(charts.Called("FindTireSpeedWeight"));  // the request ends with the climb limit
  }
}

// A gradient of 0.05 percent or more shows as 0.1; below it, as 0: with a gradient zero at
// 14000.3 lb the heaviest weight that shows a climb is 13995 lb (0.053 percent).
INSTANTIATE_TEST_SUITE_P(
    Driver, ClimbWeightOnStandIns,
    testing::Values(
        StandInCase{"ChartWeightClimbsInEverySegment", 14321.6, {20000, 20000, 20000}, 14321.6, 0, 0},
        StandInCase{"FirstSegmentSetsIt", 15000, {14000.3, 20000, 20000}, 13995, 1, 0},
        StandInCase{"SecondSegmentSetsIt", 14800, {16000, 12500.3, 13000}, 12495, 2, 0},
        StandInCase{"ThirdSegmentSetsIt", 14800, {16000, 16000, 11000.3}, 10995, 3, 0},
        // The chart's 14321.6 lb shows as 14322 lb, where the first segment shows 0.
        StandInCase{"ChartWeightClimbsOnlyUnrounded", 14321.6, {14326.5, 20000, 20000}, 14321, 1, 0},
        StandInCase{"NoWeightFromTheLeastUpClimbs", 15000, {16000, 16000, 10004}, 0, 3, -1},
        // A chart weight below the least weight ends the request as the chart says.
        StandInCase{"ChartWeightBelowTheLeast", 9999, {5000, 5000, 5000}, 0, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The aircraft's charts -------------------------------------------------------------

struct SweepRow {
  int flaps;
  int bleed;
  int eai;
};

void PrintTo(const SweepRow& r, std::ostream* os) {
  *os << (r.flaps == 0 ? "flaps_up" : "flaps_approach") << "_bleed_" << (r.bleed ? "on" : "off") << "_anti_ice_"
      << (r.eai ? "on" : "off");
}

std::string SweepRowName(const testing::TestParamInfo<SweepRow>& info) {
  std::ostringstream os;
  PrintTo(info.param, &os);
  return os.str();
}

double IsaTemperature(double pressAlt) { return 15.0 - 0.00198 * pressAlt; }

// The temperatures the window accepts: -45 degC up to ISA + 37, with anti-ice on ISA + 27.
std::vector<double> Temperatures(double pressAlt, bool antiIceOn) {
  const double highest = antiIceOn ? IsaTemperature(pressAlt) + 27
                                   : std::min(55.0, std::floor(IsaTemperature(pressAlt) * 10) / 10 + 37);
  std::vector<double> t;
  for (double oat = -45; oat < highest; oat += 7.5) t.push_back(oat);
  t.push_back(highest);
  return t;
}

class ClimbWeightSweep : public testing::TestWithParam<SweepRow> {};

TEST_P(ClimbWeightSweep, EverySegmentClimbsAtTheWeightShown) {
  const SweepRow& row = GetParam();
  int computed = 0;
  for (double alt : {0.0, 2500.0, 5000.0, 7000.0, 8500.0, 10000.0}) {
    for (double oat : Temperatures(alt, row.eai == 1)) {
      Engine in;
      in.PressAlt = in.FieldElev = alt;
      in.OAT = oat;
      in.Flaps = row.flaps;
      in.Bleed = in.BleedPwr = row.bleed;
      in.EAI = row.eai;
      in.RwyLength = 40000;  // no runway limits the weight
      Engine e = in;
      perf::CalcTakeoff(e);
      const std::string at = std::to_string(alt) + " ft, " + std::to_string(oat) + " degC";
      if (e.OffChart != 0) {
        // Off the chart only where the chart's weight is below the least or none climbs.
        EXPECT_EQ(e.ClimbLimitedWeight == 0 || e.TireLimitedWeight == 0, true) << at;
        continue;
      }
      ++computed;
      // The figures shown beside the weight, and the weight shown read again.
      EXPECT_TRUE(perf::SegmentGradientClimbs(e.Seg1Gradient)) << at << ": " << e.Seg1Gradient;
      EXPECT_TRUE(perf::SegmentGradientClimbs(e.NetSeg2Gradient)) << at << ": " << e.NetSeg2Gradient;
      EXPECT_TRUE(perf::SegmentGradientClimbs(e.Seg3Gradient)) << at << ": " << e.Seg3Gradient;
      Engine again = in;
      const double shown = RoundWhole(e.Weight);
      EXPECT_EQ(perf::SegmentNotClimbing(again, perf::StandardTakeoffCalls(), shown), 0) << at << ", " << shown;
      if (e.ClimbWeightByGradient != 0 && e.Weight == e.ClimbLimitedWeight) {
        EXPECT_EQ(perf::SegmentNotClimbing(again, perf::StandardTakeoffCalls(), shown + 1), e.ClimbWeightByGradient)
            << at << ", " << shown + 1;
      }
    }
  }
  EXPECT_GT(computed, 20);
}

INSTANTIATE_TEST_SUITE_P(Envelope, ClimbWeightSweep,
                         testing::Values(SweepRow{0, 0, 0}, SweepRow{0, 0, 1}, SweepRow{0, 1, 0}, SweepRow{0, 1, 1},
                                         SweepRow{1, 0, 0}, SweepRow{1, 0, 1}, SweepRow{1, 1, 0}, SweepRow{1, 1, 1}),
                         SweepRowName);

// The cases a pilot met: the chart's weight, at which the first segment did not climb, is
// lowered to the heaviest at which it does.
struct CaseRow {
  const char* name;
  double alt;
  double oat;
  int flaps;
  int bleed;
  int eai;
  double chartWeight;  // the climb-limit chart's, lb
};

void PrintTo(const CaseRow& c, std::ostream* os) { *os << c.name; }

class ClimbWeightCase : public testing::TestWithParam<CaseRow> {};

TEST_P(ClimbWeightCase, IsBelowTheChartsAndTheFirstSegmentClimbs) {
  const CaseRow& c = GetParam();
  Engine e;
  e.PressAlt = e.FieldElev = c.alt;
  e.OAT = c.oat;
  e.Flaps = c.flaps;
  e.Bleed = e.BleedPwr = c.bleed;
  e.EAI = c.eai;
  e.RwyLength = 12000;
  Engine chart = e;
  perf::FindClimbLimitWeight(chart);
  EXPECT_NEAR(chart.ClimbLimitedWeight, c.chartWeight, 0.5);
  perf::CalcTakeoff(e);
  ASSERT_EQ(e.OffChart, 0);
  EXPECT_LT(e.Weight, c.chartWeight);
  EXPECT_EQ(e.Weight, e.ClimbLimitedWeight);
  EXPECT_EQ(e.ClimbWeightByGradient, 1);
  EXPECT_EQ(RoundTenth(e.Seg1Gradient), 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Charts, ClimbWeightCase,
    testing::Values(CaseRow{"HighWarmFlapsApproachAntiIceAndBleedOn", 7000, 25, 1, 1, 1, 13984.2},
                    CaseRow{"HotFlapsUpBleedOff", 1000, 50, 0, 0, 0, 14985.6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
