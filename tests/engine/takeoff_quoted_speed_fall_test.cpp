// Where the flight manual's own cells make a takeoff speed fall as the weight rises, the
// request shows the fall: compacted snow, flaps up, sea level, 50 degC, 10-kt tailwind, whose
// quoted V1 cells at step 0 are 0.2 x T + 90 kt at 11500 lb and 94 kt at 12000 lb: V1 101 kt at
// 11700 lb, 96 kt at 12000 lb. A rule that keeps speeds from falling with weight must leave it.
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/runway_condition.h"
#include "performance/kernel/engine.h"
#include "performance/takeoff/takeoff.h"

namespace {

perf::Engine CompactedSnowAt(double weight) {
  perf::Engine e;
  e.PressAlt = e.FieldElev = 0;
  e.OAT = 50;
  e.HeadWind = -10;
  e.RwyLength = 12000;
  e.RwyCond = runway::CompactedSnow;
  e.Flaps = perf::FlapsUp;
  e.EnteredWeight = weight;
  e.MaxTOWeight = 15000;
  e.MinTOWeight = 10000;
  perf::CalcTakeoff(e);
  return e;
}

TEST(QuotedSpeedFall, CompactedSnowFlapsUpV1From101To96KtBetween11700And12000Lb) {
  const perf::Engine light = CompactedSnowAt(11700);
  const perf::Engine heavy = CompactedSnowAt(12000);
  ASSERT_EQ(light.OffChart, 0);
  ASSERT_EQ(heavy.OffChart, 0);
  ASSERT_EQ(light.Weight, 11700);
  ASSERT_EQ(heavy.Weight, 12000);
  EXPECT_EQ(RoundWhole(light.V1), 101);
  EXPECT_EQ(RoundWhole(heavy.V1), 96);
  EXPECT_LE(heavy.V1, heavy.VR);
  EXPECT_LE(heavy.VR, heavy.V2);
}

}  // namespace
