// Plausibility of the climb-limited weight against the climb-gradient charts of the
// same flaps and bleed-air setting: at the climb-limited weight the first segment
// still climbs and the net second segment keeps about the gradient that the flight
// manual's own climb-limit lines give (1.4 percent). The limit lines have only a few
// bands each, so the tolerances below are what their fits allow; anti-ice off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "performance/kernel/engine.h"
#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

constexpr double kLeastSeg1 = -0.4;     // percent
constexpr double kLeastNetSeg2 = 1.25;  // percent

struct Setting {
  const char* name;
  int flaps, bleed;
};

void PrintTo(const Setting& c, std::ostream* os) { *os << c.name; }

class PlausibleClimbLimit : public testing::TestWithParam<Setting> {};

TEST_P(PlausibleClimbLimit, GradientsHoldAtTheClimbLimitedWeight) {
  const Setting& s = GetParam();
  const auto& engine = perf::allEngineProcedures();
  for (double alt = 0; alt <= 10000; alt += 500) {
    for (double oat = -20; oat <= 15 - 0.00198 * alt + 37; oat += 1) {
      Engine limit;
      limit.PressAlt = alt;
      limit.OAT = oat;
      limit.Flaps = s.flaps;
      limit.Bleed = limit.BleedPwr = s.bleed;
      engine.call("FindClimbLimitWeight", limit);

      Engine climb = limit;
      climb.Weight = std::min(limit.ClimbLimitedWeight, limit.MaxTOWeight);
      climb.ChartAlt = alt;
      climb.ChartOAT = oat;
      engine.call("DoSeg1Grad", climb);
      engine.call("DoSeg2Grad", climb);
      const std::string where = std::to_string(alt) + " ft, " + std::to_string(oat) + " degC, " +
                                std::to_string(climb.Weight) + " lb";
      ASSERT_GE(climb.Seg1Gradient, kLeastSeg1) << where;
      ASSERT_GE(climb.NetSeg2Gradient, kLeastNetSeg2) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Charts, PlausibleClimbLimit,
                         testing::Values(Setting{"FlapsUpBleedOff", 0, 0}, Setting{"FlapsUpBleedOn", 0, 1},
                                         Setting{"FlapsApproachBleedOff", 1, 0},
                                         Setting{"FlapsApproachBleedOn", 1, 1}),
                         [](const testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

}  // namespace
