// Where the flight manual's own cells make a takeoff speed fall as the weight rises, the
// request shows the fall; a rule that keeps speeds from falling with weight must leave it.
// Each row names the quoted cells that force it:
// - compacted snow, flaps up, sea level, 50 degC, 10-kt tailwind: the V1 cells at step 0 are
//   0.2 x T + 90 kt at 11500 lb and 94 kt at 12000 lb: V1 101 kt at 11700 lb, 96 kt at 12000 lb;
// - slush, flaps up, 6000 ft, 40 degC: the V1 cell at 13000 lb is 0.2 x T + 102 from 10 degC
//   on, with no upper plateau (110 kt at 40 degC), the one at 13500 lb 106 kt from -10 degC:
//   V1 = VR 109 kt at 13100 lb, 107 kt at 13350 lb (the climb limit, 13364 lb, is just above);
// - wet snow, flaps up, the same entries: wet snow reads the slush flaps-up V1 chart there.
#include <gtest/gtest.h>

#include <ostream>

#include "core/numbers.h"
#include "core/runway_condition.h"
#include "performance/kernel/engine.h"
#include "performance/takeoff/takeoff.h"

namespace {

struct QuotedFall {
  const char* name;
  int rwyCond;
  double pressAlt, oat, headWind;
  double lightWeight, heavyWeight;
  int lightV1, heavyV1;  // rounded to whole knots, as shown
  bool vrIsV1;           // the condition has no VR chart: VR is V1
};

void PrintTo(const QuotedFall& f, std::ostream* os) { *os << f.name; }

const QuotedFall kQuotedFalls[] = {
    {"CompactedSnowFlapsUpSeaLevel50DegcTailwind", runway::CompactedSnow, 0, 50, -10, 11700, 12000, 101, 96,
     false},
    {"SlushFlapsUp6000Ft40Degc", runway::Slush, 6000, 40, 0, 13100, 13350, 109, 107, true},
    {"WetSnowFlapsUp6000Ft40Degc", runway::WetSnow, 6000, 40, 0, 13100, 13350, 109, 107, true},
};

perf::Engine RequestAt(const QuotedFall& f, double weight) {
  perf::Engine e;
  e.PressAlt = e.FieldElev = f.pressAlt;
  e.OAT = f.oat;
  e.HeadWind = f.headWind;
  e.RwyLength = 12000;
  e.RwyCond = f.rwyCond;
  e.Depth = 0.25;
  e.Flaps = perf::FlapsUp;
  e.EnteredWeight = weight;
  e.MaxTOWeight = 15000;
  e.MinTOWeight = 10000;
  perf::CalcTakeoff(e);
  return e;
}

class QuotedSpeedFall : public testing::TestWithParam<QuotedFall> {};

TEST_P(QuotedSpeedFall, V1FallsAsTheQuotedCellsSay) {
  const QuotedFall& f = GetParam();
  const perf::Engine light = RequestAt(f, f.lightWeight);
  const perf::Engine heavy = RequestAt(f, f.heavyWeight);
  ASSERT_EQ(light.OffChart, 0);
  ASSERT_EQ(heavy.OffChart, 0);
  ASSERT_EQ(light.Weight, f.lightWeight);
  ASSERT_EQ(heavy.Weight, f.heavyWeight);
  EXPECT_EQ(RoundWhole(light.V1), f.lightV1);
  EXPECT_EQ(RoundWhole(heavy.V1), f.heavyV1);
  if (f.vrIsV1) {
    EXPECT_EQ(light.VR, light.V1);
    EXPECT_EQ(heavy.VR, heavy.V1);
  }
  EXPECT_LE(heavy.V1, heavy.VR);
  EXPECT_LE(heavy.VR, heavy.V2);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuotedSpeedFall, testing::ValuesIn(kQuotedFalls),
                         [](const testing::TestParamInfo<QuotedFall>& info) { return std::string(info.param.name); });

}  // namespace
