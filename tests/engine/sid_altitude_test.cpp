// The SID-limited weight through CalcTakeoff on the aircraft's charts, over SID altitudes that
// take the chart altitude above the climb charts' highest altitude line, where they are
// extrapolated: a higher SID altitude never allows more weight, nor is on the chart where a
// lower one is off it.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>

#include "performance/takeoff/takeoff.h"

namespace {

using perf::Engine;

struct SidRow {
  const char* name;
  double field;  // elevation and pressure altitude, ft
  int flaps;
  int bleedAndAntiIce;
};

void PrintTo(const SidRow& r, std::ostream* os) { *os << r.name; }

class SidAltitude : public testing::TestWithParam<SidRow> {};

TEST_P(SidAltitude, AHigherSidNeverAllowsMoreWeight) {
  const SidRow& row = GetParam();
  const double temperatures[] = {-20, 0, 15, 30};
  const int conditions[] = {runway::Dry, runway::Wet, runway::StandingWater};
  int onTheChart = 0;
  for (double oat : temperatures) {
    for (int rwyCond : conditions) {
      double lower = 0;
      for (double sid = row.field + 500; sid <= 18000; sid += 250) {
        Engine e;
        e.PressAlt = e.FieldElev = row.field;
        e.OAT = oat;
        e.RwyLength = 10000;
        e.RwyCond = rwyCond;
        e.Depth = 0.5;
        e.Flaps = row.flaps;
        e.Bleed = e.BleedPwr = e.EAI = row.bleedAndAntiIce;
        e.ObsMode = 1;
        e.SIDGradient = 4;
        e.SIDGradientPercent = 1;
        e.SIDAltitude = sid;
        perf::CalcTakeoff(e);
        const double weight = e.OffChart == 0 ? e.Weight : 0.0;
        if (weight > 0) ++onTheChart;
        if (sid > row.field + 500) {
          EXPECT_LE(weight, lower) << oat << " degC, " << runway::listName(rwyCond) << ", SID " << sid << " ft";
        }
        lower = weight;
      }
    }
  }
  // Many of the SIDs leave a weight, so the comparisons compare weights.
  EXPECT_GT(onTheChart, 100);
}

INSTANTIATE_TEST_SUITE_P(Extrapolated, SidAltitude,
                         testing::Values(SidRow{"field_10000_flaps_approach_bleed_and_anti_ice", 10000, 1, 1},
                                         SidRow{"field_10000_flaps_up", 10000, 0, 0},
                                         SidRow{"field_10000_flaps_approach", 10000, 1, 0},
                                         SidRow{"field_8000_flaps_up_bleed_and_anti_ice", 8000, 0, 1},
                                         SidRow{"field_8000_flaps_approach_bleed_and_anti_ice", 8000, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
