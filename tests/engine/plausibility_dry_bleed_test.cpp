// Plausibility of the dry-runway flaps-up field length with bleed air off against
// bleed air on: taking no bleed air leaves the engines more power, so the takeoff
// never needs noticeably more runway. The flight manual's own readings allow bleed
// air off to lie at most a few percent above bleed air on (at 10000 ft and 14500 lb,
// where its hottest readings cross the 15000-lb line).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "performance/kernel/engine.h"
#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

constexpr double kAllowedExcess = 0.03;  // bleed off over bleed on, relative

double ChartPoint(const char* chart, double step, double oat, int point) {
  Engine e;
  e.OAT = oat;
  e.Weight = 12000;
  perf::allEngineProcedures().call(chart, e, step);
  return e.ChartPoint[point];
}

// Every step, every weight point, OAT from -45 degC to ISA + 37 degC.
TEST(PlausibleDryBleed, BleedOffChartNeverWellAboveBleedOn) {
  double worst = 0;
  std::string where;
  for (int step = 0; step <= 10000; step += 1000) {
    for (double oat = -45; oat <= 15 - 0.00198 * step + 37; oat += 1) {
      for (int k = 1; k <= 10; ++k) {
        const double off = ChartPoint("ChartTOdistDryFlapsUpBldOff", step, oat, k);
        const double on = ChartPoint("ChartTOdistDryFlapsUpBldOn", step, oat, k);
        if (off / on - 1 > worst) {
          worst = off / on - 1;
          where = std::to_string(step) + " ft, " + std::to_string(oat) + " degC, point " + std::to_string(k);
        }
      }
    }
  }
  EXPECT_LE(worst, kAllowedExcess) << where;
}

struct DryCase {
  const char* name;
  double pressAlt, oat, weight, headWind, slope;
};

void PrintTo(const DryCase& c, std::ostream* os) { *os << c.name; }

class PlausibleDryBleedRequest : public testing::TestWithParam<DryCase> {};

double FieldLength(const DryCase& c, int bleed) {
  Engine e;
  e.PressAlt = c.pressAlt;
  e.OAT = c.oat;
  e.Weight = c.weight;
  e.HeadWind = c.headWind;
  e.RwySlope = c.slope;
  e.Bleed = e.BleedPwr = bleed;
  perf::allEngineProcedures().call("DoTOdist", e);
  return e.TOFieldLength;
}

// The field length the pilot reads, with every wind and slope stage at work.
TEST_P(PlausibleDryBleedRequest, BleedOffNeedsNoMoreRunway) {
  const DryCase& c = GetParam();
  EXPECT_LE(FieldLength(c, 0), FieldLength(c, 1) * (1 + kAllowedExcess));
}

INSTANTIATE_TEST_SUITE_P(
    FlapsUp, PlausibleDryBleedRequest,
    testing::Values(DryCase{"HighHotLight", 9500, 30, 10075, -10, 0},
                    DryCase{"TenThousandFeetColdLight", 10000, -40, 10500, 0, 0},
                    DryCase{"FiveThousandFeetStandard", 5000, 5, 12000, 0, 0},
                    DryCase{"SevenThousandFeetHeadwindUphill", 7000, 20, 13000, 15, 1},
                    DryCase{"TwoThousandFeetTailwindDownhill", 2000, 20, 11000, -10, -1.5}),
    [](const testing::TestParamInfo<DryCase>& info) { return std::string(info.param.name); });

}  // namespace
