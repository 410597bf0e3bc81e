// Plausibility of the contaminant-depth correction, read whole through the
// wrappers as the takeoff computation reads them: a deeper layer never gives a
// shorter takeoff field length where the chart value lies among generated depth
// lines (and, on wet snow and slush, below the length from which the limit rule
// takes over). The depth stage runs from just above 0.125 in up to 0.5 in.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "performance/kernel/engine.h"
#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

struct DepthCase {
  const char* name;
  const char* wrapper;
  double pressAlt, oat, weight;
};

void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

double FieldLength(const DepthCase& c, double depth) {
  Engine e;
  e.PressAlt = e.ChartAlt = c.pressAlt;
  e.OAT = e.ChartOAT = c.oat;
  e.Weight = c.weight;
  e.Depth = depth;
  perf::allEngineProcedures().call(c.wrapper, e);
  return e.TOFieldLength;
}

class PlausibleDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(PlausibleDepth, DeeperNeverShorter) {
  const DepthCase& c = GetParam();
  double before = FieldLength(c, 0.13);
  for (double depth = 0.135; depth <= 0.5 + 1e-9; depth += 0.005) {
    const double now = FieldLength(c, depth);
    EXPECT_GE(now, before - 0.01) << depth << " in";
    before = now;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Contaminants, PlausibleDepth,
    testing::Values(
        // 10211 ft at 0.125 in once fell to 8811 ft at 0.5 in
        DepthCase{"DrySnowFlapsUpHighHeavy", "TOdistDrySnowFlapsUp", 10000, 0, 14000},
        DepthCase{"DrySnowFlapsApproach", "TOdistDrySnowFlapsAppr", 8000, 5, 13000},
        DepthCase{"WetSnowFlapsApproachBelowLimit", "TOdistWetSnowFlapsAppr", 2000, 0, 12000},
        // once dipped about 40 ft between 0.3 and 0.4 in
        DepthCase{"SlushFlapsApproachMidAltitude", "TOdistSlushFlapsAppr", 3000, 15, 12500},
        DepthCase{"SlushFlapsUp", "TOdistSlushFlapsUp", 6000, 10, 13000},
        DepthCase{"WaterFlapsApproach", "TOdistWaterFlapsAppr", 5000, 15, 13000}),
    [](const testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Whole takeoff requests: a deeper layer of the same contaminant never allows more weight,
// nor turns a request off the chart into one computed, from the shallowest depth up in
// steps of 0.005 in. (and 0.126 in., just above where the depth correction starts). The
// charts' own figure falls with depth in places (the start of the depth correction, the
// wet-snow limit rule and wet-snow correction): the driver holds it at the shallower ones'.
struct RequestDepthCase {
  const char* name;
  int rwyCond;
  double pressAlt, oat, headWind, runway;
  int flaps, eai;
};

void PrintTo(const RequestDepthCase& c, std::ostream* os) { *os << c.name; }

class DepthInWholeRequests : public testing::TestWithParam<RequestDepthCase> {};

TEST_P(DepthInWholeRequests, DeeperNeverAllowsMoreWeight) {
  const RequestDepthCase& c = GetParam();
  double previous = 0;
  bool previousOff = false;
  int computed = 0;
  for (int k = 0; k <= 76; ++k) {
    const double depth = k == 0 ? 0.125 : k == 1 ? 0.126 : 0.125 + 0.005 * (k - 1);
    Engine e;
    e.PressAlt = e.FieldElev = c.pressAlt;
    e.OAT = c.oat;
    e.HeadWind = c.headWind;
    e.RwyLength = c.runway;
    e.RwyCond = c.rwyCond;
    e.Flaps = c.flaps;
    e.EAI = c.eai;
    e.Depth = depth;
    e.MaxTOWeight = 15000;
    e.MinTOWeight = 10000;
    perf::allEngineProcedures().call("CalcTakeoff", e);
    const bool off = e.OffChart == -1;
    if (k > 0) {
      EXPECT_FALSE(previousOff && !off) << depth << " in. is computed, a shallower layer was off the chart";
      if (!previousOff && !off) {
        EXPECT_LE(e.Weight, previous) << depth << " in.";
      }
    }
    if (!off) ++computed;
    previous = e.Weight;
    previousOff = off;
  }
  EXPECT_GT(computed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, DepthInWholeRequests,
    testing::Values(RequestDepthCase{"wet_snow_high_warm_headwind", 4, 8000, 25.2, 30, 8000, 0, 1},
                    RequestDepthCase{"wet_snow_4000_ft", 4, 4000, 25.2, 30, 8000, 0, 0},
                    RequestDepthCase{"wet_snow_6000_ft_long_runway", 4, 6000, 15, 0, 10000, 0, 0},
                    RequestDepthCase{"standing_water_cold_strong_headwind", 2, 0, -26.9, 30, 4000, 0, 0},
                    RequestDepthCase{"standing_water_cold_tailwind", 2, 0, -10, -10, 8000, 0, 1},
                    RequestDepthCase{"slush_6000_ft", 3, 6000, 23.1, 15, 10000, 0, 1},
                    RequestDepthCase{"dry_snow_flaps_approach", 5, 2000, 0, 15, 6000, 1, 0}),
    [](const testing::TestParamInfo<RequestDepthCase>& i) { return std::string(i.param.name); });

}  // namespace
