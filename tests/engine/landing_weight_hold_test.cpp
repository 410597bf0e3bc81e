// A heavier aircraft never lands in less distance, on every contaminated runway the program
// lists: the landing driver holds the contaminated distances at the lighter weights' figures,
// while the quoted weight lines of the charts (which fall over part of the weights on standing
// water and slush) keep their values.
#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/runway_condition.h"
#include "performance/kernel/engine.h"
#include "performance/landing/landing.h"

namespace {

using perf::Engine;

struct Corner {
  const char* name;
  double pressAlt, oat, headWind, slope;
  double specificGravity;  // slush only
};

// The issue's cases (slush SG 0.65 at sea level, -40 degC, 10-kt tailwind; standing water at
// sea level, 15 degC, calm), a hot high one and a downhill headwind one.
const Corner kCorners[] = {
    {"sea_level_minus40_tailwind", 0, -40, -10, 0, 0.65},
    {"sea_level_15_calm", 0, 15, 0, 0, 0.65},
    {"6000ft_35_headwind_downhill", 6000, 35, 15, -1, 0.8},
};

// Anti-ice off, on, and on with ice accumulation.
const int kAntiIce[] = {0, 1, 2};

struct Row {
  std::string name;
  int rwyCond;
  int eai;
  Corner corner;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const runway::Traits& t : runway::Table) {
    if (!t.contaminated) continue;
    const int c = t.engineCode;
    for (int eai : kAntiIce) {
      for (const Corner& corner : kCorners) {
        std::string name = std::string(t.listName) + "_eai" + std::to_string(eai) + "_" + corner.name;
        for (char& ch : name) {
          if (ch == ' ') ch = '_';
        }
        rows.push_back({name, c, eai, corner});
      }
    }
  }
  return rows;
}

Engine Landing(const Row& r, double weight) {
  Engine e;
  e.PressAlt = r.corner.pressAlt;
  e.OAT = r.corner.oat;
  e.HeadWind = r.corner.headWind;
  e.RwySlope = r.corner.slope;
  e.RwyCond = r.rwyCond;
  e.Depth = r.corner.specificGravity;
  e.EAI = r.eai;
  e.Weight = weight;
  e.MaxTOWeight = 15000;
  e.MinLandWeight = 10000;
  perf::CalcLanding(e);
  return e;
}

class HeavierNeverLandsShorter : public testing::TestWithParam<Row> {};

// Every 7 lb, so that weights between the hold's 10-lb steps are read too.
TEST_P(HeavierNeverLandsShorter, DistancesNeverFallAsTheWeightRises) {
  const Row& r = GetParam();
  Engine before = Landing(r, 10000);
  for (double w = 10007; w <= 15000; w += 7) {
    const Engine now = Landing(r, w);
    EXPECT_GE(now.ActualLandDist, before.ActualLandDist) << w << " lb";
    EXPECT_GE(now.LandDistFlapsUp, before.LandDistFlapsUp) << w << " lb";
    EXPECT_GE(now.ContamLandDist, before.ContamLandDist) << w << " lb";
    before = now;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryContaminant, HeavierNeverLandsShorter, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& i) { return i.param.name; });

// The issue's pairs, each lighter weight against the heavier one.
struct Pair {
  const char* name;
  int rwyCond, eai;
  double oat, headWind, specificGravity, lighter, heavier;
};

void PrintTo(const Pair& p, std::ostream* os) { *os << p.name; }

class HeavierPair : public testing::TestWithParam<Pair> {};

TEST_P(HeavierPair, HeavierNeedsNoLessRunway) {
  const Pair& p = GetParam();
  const Row r{p.name, p.rwyCond, p.eai, {p.name, 0, p.oat, p.headWind, 0, p.specificGravity}};
  const Engine light = Landing(r, p.lighter);
  const Engine heavy = Landing(r, p.heavier);
  EXPECT_GE(heavy.ActualLandDist, light.ActualLandDist);
  EXPECT_GE(heavy.LandDistFlapsUp, light.LandDistFlapsUp);
}

INSTANTIATE_TEST_SUITE_P(
    IssueEntries, HeavierPair,
    testing::Values(
        // 5612.8 ft at 11500 lb and 5607.3 ft at 11750 lb (flaps up 6318.8 and 6312.8) from the chart
        Pair{"slush_ice_accumulation_minus40_tailwind", runway::Slush, 2, -40, -10, 0.65, 11500, 11750},
        // 3992.5 ft at 11750 lb and 3991.5 ft at 12000 lb from the chart
        Pair{"standing_water_15_calm", runway::StandingWater, 0, 15, 0, 0.65, 11750, 12000}),
    [](const testing::TestParamInfo<Pair>& i) { return std::string(i.param.name); });

}  // namespace
