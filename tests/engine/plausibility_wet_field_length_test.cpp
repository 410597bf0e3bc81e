// Plausibility of the wet-runway flaps-approach field length where the flight
// manual's readings at 10000 ft lie far above the lighter and heavier points
// around them: the generated neighbours must follow those readings, so that a
// pilot never sees the field length leap or drop by a runway's worth between two
// weights or two altitude steps, and a solution never needs more runway than it has.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "performance/kernel/engine.h"
#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

constexpr const char* kChart = "ChartTOdistWetFlapsAppr";

struct ChartPoints {
  double at[11];  // 1..10: 10500 .. 15000 lb
};

ChartPoints ReadStep(double step, double oat) {
  Engine e;
  e.OAT = oat;
  e.Weight = 12000;
  perf::allEngineProcedures().call(kChart, e, step);
  ChartPoints p{};
  for (int k = 1; k <= 10; ++k) p.at[k] = e.ChartPoint[k];
  return p;
}

TEST(PlausibleWetApprFieldLength, QuotedReadingsAtTenThousandFeetStay) {
  const ChartPoints p = ReadStep(10000, 40);
  EXPECT_NEAR(p.at[3], 7665.5, 1e-6);
  EXPECT_NEAR(p.at[4], 7645, 1e-6);
}

// Over the whole chart (every step, OAT -45 to 55 degC): a heavier point rises at
// most 600 ft above its lighter neighbour and falls at most 150 ft below it (the
// manual lets the 12000-lb point lie a little below the 11500-lb one), and the
// next 1000-ft step lies at most 700 ft above a point.
TEST(PlausibleWetApprFieldLength, NeighbouringPointsStayClose) {
  double worstRise = 0, worstFall = 0, worstClimb = 0;
  std::string rise, fall, climb;
  for (int step = 0; step <= 10000; step += 1000) {
    for (double oat = -45; oat <= 55; oat += 0.5) {
      const ChartPoints p = ReadStep(step, oat);
      const std::string where = std::to_string(step) + " ft, " + std::to_string(oat) + " degC";
      for (int k = 2; k <= 10; ++k) {
        const double d = p.at[k] - p.at[k - 1];
        if (d > worstRise) worstRise = d, rise = where;
        if (-d > worstFall) worstFall = -d, fall = where;
      }
      if (step < 10000) {
        const ChartPoints q = ReadStep(step + 1000, oat);
        for (int k = 1; k <= 10; ++k) {
          if (q.at[k] - p.at[k] > worstClimb) worstClimb = q.at[k] - p.at[k], climb = where;
        }
      }
    }
  }
  EXPECT_LE(worstRise, 600.0) << rise;
  EXPECT_LE(worstFall, 150.0) << fall;
  EXPECT_LE(worstClimb, 700.0) << climb;
}

struct HotHighCase {
  const char* name;
  double pressAlt, oat, headWind, rwySlope, rwyLength;
  int bleed;
};

void PrintTo(const HotHighCase& c, std::ostream* os) { *os << c.name; }

class PlausibleWetApprRequest : public testing::TestWithParam<HotHighCase> {};

Engine Request(const HotHighCase& c, double oat) {
  Engine e;
  e.PressAlt = c.pressAlt;
  e.FieldElev = c.pressAlt;
  e.OAT = oat;
  e.HeadWind = c.headWind;
  e.RwySlope = c.rwySlope;
  e.RwyLength = c.rwyLength;
  e.RwyCond = 1;
  e.Depth = 0.25;
  e.Flaps = 1;
  e.Bleed = e.BleedPwr = c.bleed;
  perf::allEngineProcedures().call("CalcTakeoff", e);
  return e;
}

// A solution fits its runway, and a hotter day never allows more weight.
TEST_P(PlausibleWetApprRequest, SolutionFitsAndHeatNeverHelps) {
  const HotHighCase& c = GetParam();
  const Engine e = Request(c, c.oat);
  ASSERT_EQ(e.OffChart, 0);
  EXPECT_LE(e.TOFieldLength, e.RwyLength);
  double previous = Request(c, c.oat - 10).FieldLimitedWeight;
  for (double oat = c.oat - 9.5; oat <= c.oat + 5; oat += 0.5) {
    const double limit = Request(c, oat).FieldLimitedWeight;
    EXPECT_LE(limit, previous + 0.5) << "OAT " << oat;
    previous = limit;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HotAndHigh, PlausibleWetApprRequest,
    testing::Values(HotHighCase{"TenThousandFeetClimbLimited", 10000, 32.1, 30, 0, 6500, 1},
                    HotHighCase{"TenThousandFeetStillAir", 10000, 30, 0, 0, 7500, 0},
                    HotHighCase{"EightThousandFeetStillAir", 8000, 30, 0, 0, 6500, 0},
                    HotHighCase{"EightThousandFeetDownhill", 8000, 30, 0, -2, 6500, 0},
                    HotHighCase{"EightThousandFeetUphill", 8000, 30, 0, 2, 6800, 0},
                    HotHighCase{"NineThousandFeetBleedOn", 9000, 35, 0, 0, 7500, 1}),
    [](const testing::TestParamInfo<HotHighCase>& info) { return std::string(info.param.name); });

}  // namespace
