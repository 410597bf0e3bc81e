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

namespace {

// A 10000-ft field, where the whole SID climb is read on the extrapolated charts, over
// temperatures in steps of 0.5 degC: a warmer day never allows more weight past the SID, nor
// is on the chart where a colder one is off it. The extrapolated second-segment chart gains
// gradient with temperature over a few degrees (about -14 to -11 degC at 14000 ft).
struct WarmerRow {
  const char* name;
  double sidAltitude;
  double gradientFtPerNm;
  double headWind;
  double runwaySlope;
  int flaps;
  int antiIce;
};

void PrintTo(const WarmerRow& r, std::ostream* os) { *os << r.name; }

class SidTemperature : public testing::TestWithParam<WarmerRow> {};

TEST_P(SidTemperature, AWarmerDayNeverAllowsMoreWeight) {
  const WarmerRow& row = GetParam();
  double colder = 0;
  bool colderOff = false;
  int onTheChart = 0;
  for (double oat = -30; oat <= 10; oat += 0.5) {
    Engine e;
    e.PressAlt = e.FieldElev = 10000;
    e.OAT = oat;
    e.HeadWind = row.headWind;
    e.RwyLength = 5000;
    e.RwySlope = row.runwaySlope;
    e.Flaps = row.flaps;
    e.EAI = row.antiIce;
    e.ObsMode = 1;
    e.SIDGradient = row.gradientFtPerNm;
    e.SIDGradientPercent = 0;
    e.SIDAltitude = row.sidAltitude;
    e.ObsHeight = row.sidAltitude - 10000;
    e.ObsDist = e.ObsHeight * 6076.115 / row.gradientFtPerNm;
    e.MaxTOWeight = 15000;
    e.MinTOWeight = 10000;
    perf::CalcTakeoff(e);
    const bool off = e.OffChart == -1;
    if (oat > -30) {
      EXPECT_FALSE(colderOff && !off) << oat << " degC";
      if (!colderOff && !off) {
        EXPECT_LE(e.Weight, colder) << oat << " degC";
      }
    }
    if (!off) ++onTheChart;
    colder = e.Weight;
    colderOff = off;
  }
  EXPECT_GT(onTheChart, 10);
}

INSTANTIATE_TEST_SUITE_P(
    TenThousandFootField, SidTemperature,
    testing::Values(WarmerRow{"sid_15000_headwind_downhill_anti_ice", 15000, 400, 15, -1, 0, 1},
                    WarmerRow{"sid_17000_flaps_approach", 17000, 300, 15, 0, 1, 0},
                    WarmerRow{"sid_13000_calm", 13000, 500, 0, 0, 0, 0},
                    WarmerRow{"sid_12000_flaps_approach_anti_ice", 12000, 400, 15, -1, 1, 1}),
    [](const testing::TestParamInfo<WarmerRow>& i) { return std::string(i.param.name); });

}  // namespace
