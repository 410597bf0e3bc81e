// Plausibility of the contaminant-depth correction, read whole through the
// wrappers as the takeoff computation reads them: a deeper layer never gives a
// shorter takeoff field length where the chart value lies among generated depth
// lines (and, on wet snow and slush, below the length from which the limit rule
// takes over). The depth stage runs from just above 0.125 in up to 0.5 in.
#include <gtest/gtest.h>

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
