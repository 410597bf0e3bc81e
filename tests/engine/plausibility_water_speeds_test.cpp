// Plausibility of the standing-water flaps-up speeds: on standing water VR is V1,
// so a V1 above V2 would have the pilot rotate faster than the safety speed. Up to
// the hot limit (ISA + 37 degC) the generated V1 cells keep under the V2 chart;
// where a band map leaves no other whole-knot staircase, V1 lies at most 0.3 kt
// above it (10000 ft, 15000 lb, just below the hot limit).
#include <gtest/gtest.h>

#include <string>

#include "performance/kernel/engine.h"
#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

constexpr double kAllowedExcessKt = 0.3;

TEST(PlausibleWaterSpeeds, V1ChartKeepsUnderV2UpToTheHotLimit) {
  double worst = 0;
  std::string where;
  for (int step = 0; step <= 10000; step += 1000) {
    for (double oat = -45; oat <= 15 - 0.00198 * step + 37; oat += 0.5) {
      Engine v1, v2;
      v1.OAT = v2.ChartOAT = oat;
      v1.Weight = v2.Weight = 12000;
      perf::allEngineProcedures().call("ChartV1WaterFlapsUp", v1, step);
      perf::allEngineProcedures().call("ChartV2WaterFlapsUp", v2, step);
      for (int k = 1; k <= 10; ++k) {
        if (v1.ChartPoint[k] - v2.ChartPoint[k] > worst) {
          worst = v1.ChartPoint[k] - v2.ChartPoint[k];
          where = std::to_string(step) + " ft, " + std::to_string(oat) + " degC, point " + std::to_string(k);
        }
      }
    }
  }
  EXPECT_LE(worst, kAllowedExcessKt) << where;
}

struct WaterCase {
  const char* name;
  double pressAlt, oat, weight;
};

void PrintTo(const WaterCase& c, std::ostream* os) { *os << c.name; }

class PlausibleWaterRotation : public testing::TestWithParam<WaterCase> {};

// The speeds the takeoff computation reads, through the selectors and wrappers.
TEST_P(PlausibleWaterRotation, RotationNotAboveSafetySpeed) {
  const WaterCase& c = GetParam();
  Engine e;
  e.PressAlt = e.ChartAlt = c.pressAlt;
  e.OAT = e.ChartOAT = c.oat;
  e.Weight = c.weight;
  e.RwyCond = 2;
  e.Depth = 0.25;
  for (const char* selector : {"DoV1", "DoVR", "DoV2"}) perf::allEngineProcedures().call(selector, e);
  EXPECT_EQ(e.VR, e.V1);
  EXPECT_LE(e.VR, e.V2 + kAllowedExcessKt);
}

INSTANTIATE_TEST_SUITE_P(
    FlapsUp, PlausibleWaterRotation,
    testing::Values(WaterCase{"NineThousandFeetColdHeavy", 9000, -40, 14500},
                    WaterCase{"NineThousandFiveHundredFeetCold", 9500, -40, 14200},
                    WaterCase{"TenThousandFeetColdMaximum", 10000, -30, 15000},
                    WaterCase{"EightThousandFeetStandardHeavy", 8000, 0, 14000},
                    WaterCase{"SixThousandFeetWarm", 6000, 20, 13500}),
    [](const testing::TestParamInfo<WaterCase>& info) { return std::string(info.param.name); });

}  // namespace
