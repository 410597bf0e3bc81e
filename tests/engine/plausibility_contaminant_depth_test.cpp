// Plausibility of the contaminant-depth correction, read whole through the
// wrappers as the takeoff computation reads them: a deeper layer never gives a
// shorter takeoff field length where the chart value lies among generated depth
// lines (and, on wet snow and slush, below the length from which the limit rule
// takes over). The depth stage runs from just above 0.125 in up to 0.5 in.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "core/runway_condition.h"
#include "performance/kernel/engine.h"
#include "performance/kernel/registry.h"
#include "performance/takeoff/takeoff.h"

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

namespace {

// Whole takeoff requests: a deeper layer of the same contaminant never allows more weight,
// nor turns a request off the chart into one computed, from the shallowest depth up in
// steps of 0.005 in. (and 0.126 in., just above where the depth correction starts). The
// charts' own figure falls with depth in places (the start of the depth correction, the
// wet-snow limit rule and wet-snow correction): the driver holds it at the shallower ones'.
struct RequestDepthCase {
  const char* name;
  int rwyCond;
  double pressAlt, oat, headWind, runway;
  int flaps, eai;
};

void PrintTo(const RequestDepthCase& c, std::ostream* os) { *os << c.name; }

class DepthInWholeRequests : public testing::TestWithParam<RequestDepthCase> {};

TEST_P(DepthInWholeRequests, DeeperNeverAllowsMoreWeight) {
  const RequestDepthCase& c = GetParam();
  double previous = 0;
  bool previousOff = false;
  int computed = 0;
  for (int k = 0; k <= 76; ++k) {
    const double depth = k == 0 ? 0.125 : k == 1 ? 0.126 : 0.125 + 0.005 * (k - 1);
    Engine e;
    e.PressAlt = e.FieldElev = c.pressAlt;
    e.OAT = c.oat;
    e.HeadWind = c.headWind;
    e.RwyLength = c.runway;
    e.RwyCond = c.rwyCond;
    e.Flaps = c.flaps;
    e.EAI = c.eai;
    e.Depth = depth;
    e.MaxTOWeight = 15000;
    e.MinTOWeight = 10000;
    perf::allEngineProcedures().call("CalcTakeoff", e);
    const bool off = e.OffChart == -1;
    if (k > 0) {
      EXPECT_FALSE(previousOff && !off) << depth << " in. is computed, a shallower layer was off the chart";
      if (!previousOff && !off) {
        EXPECT_LE(e.Weight, previous) << depth << " in.";
      }
    }
    if (!off) ++computed;
    previous = e.Weight;
    previousOff = off;
  }
  EXPECT_GT(computed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, DepthInWholeRequests,
    testing::Values(RequestDepthCase{"wet_snow_high_warm_headwind", 4, 8000, 25.2, 30, 8000, 0, 1},
                    RequestDepthCase{"wet_snow_4000_ft", 4, 4000, 25.2, 30, 8000, 0, 0},
                    RequestDepthCase{"wet_snow_6000_ft_long_runway", 4, 6000, 15, 0, 10000, 0, 0},
                    RequestDepthCase{"standing_water_cold_strong_headwind", 2, 0, -26.9, 30, 4000, 0, 0},
                    RequestDepthCase{"standing_water_cold_tailwind", 2, 0, -10, -10, 8000, 0, 1},
                    RequestDepthCase{"slush_6000_ft", 3, 6000, 23.1, 15, 10000, 0, 1},
                    RequestDepthCase{"dry_snow_flaps_approach", 5, 2000, 0, 15, 6000, 1, 0}),
    [](const testing::TestParamInfo<RequestDepthCase>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The depth hold through the one place every request passes: for every contaminant measured
// by its depth and every flaps setting, taken from the program's own lists, the field length
// at a fixed weight never falls as the layer deepens (read every 0.001 in.), and the takeoff
// weight never rises (every 0.005 in.). At the cold, low corner
// the charts' own figure falls with depth: slush with flaps approach at sea level, -40 degC,
// a 10-kt tailwind and 5707 ft of runway once allowed 11967 lb at 0.315 in. and 12018 lb at
// 0.365 in.
struct ColdCorner {
  const char* name;
  double pressAlt, oat, headWind;
  double runway;  // 0: the runway the case needs at 12000 lb and 0.3 in., so that the weight
                  // is field-limited about the middle depths
};

const ColdCorner kColdCorners[] = {
    {"sea_level_minus40_tailwind_5707ft", 0, -40, -10, 5707},
    {"sea_level_minus40_tailwind", 0, -40, -10, 0},
    {"1000ft_minus26_5_tailwind", 1000, -26.5, -10, 0},
    {"sea_level_minus30_calm", 0, -30, 0, 0},
};

struct HoldRow {
  std::string name;
  int rwyCond;
  int flaps;
  ColdCorner corner;
};

void PrintTo(const HoldRow& r, std::ostream* os) { *os << r.name; }

std::vector<HoldRow> HoldRows() {
  std::vector<HoldRow> rows;
  for (const runway::Traits& t : runway::Table) {
    if (!t.readsDepth) continue;
    const int c = t.engineCode;
    for (int flaps : perf::kTakeoffFlapSettings) {
      for (const ColdCorner& corner : kColdCorners) {
        std::string name = std::string(t.listName) + (flaps == perf::FlapsUp ? "_flaps_up_" : "_flaps_appr_") +
                           corner.name;
        for (char& ch : name) {
          if (ch == ' ') ch = '_';
        }
        rows.push_back({name, c, flaps, corner});
      }
    }
  }
  return rows;
}

Engine HoldCase(const HoldRow& r, double depth) {
  Engine e;
  e.PressAlt = e.FieldElev = r.corner.pressAlt;
  e.OAT = r.corner.oat;
  e.HeadWind = r.corner.headWind;
  e.RwyCond = r.rwyCond;
  e.Flaps = r.flaps;
  e.Depth = depth;
  e.MaxTOWeight = 15000;
  e.MinTOWeight = 10000;
  return e;
}

double HeldFieldLength(const HoldRow& r, double depth, double weight) {
  Engine e = HoldCase(r, depth);
  e.Weight = weight;
  perf::DoTOdistDryFloor(e);
  return e.TOFieldLength;
}

class DepthHoldEveryContaminantAndFlaps : public testing::TestWithParam<HoldRow> {};

TEST_P(DepthHoldEveryContaminantAndFlaps, FieldLengthNeverFallsAndWeightNeverRises) {
  const HoldRow& r = GetParam();
  constexpr double kWeight = 12000;
  double before = HeldFieldLength(r, 0.125, kWeight);
  for (int k = 1; k <= 375; ++k) {
    const double depth = 0.125 + 0.001 * k;
    const double now = HeldFieldLength(r, depth, kWeight);
    EXPECT_GE(now, before) << depth << " in.";
    before = now;
  }
  const double runway = r.corner.runway > 0 ? r.corner.runway : std::ceil(HeldFieldLength(r, 0.3, kWeight));
  double previous = 0;
  bool previousOff = false;
  int fieldLimited = 0;
  for (int k = 0; k <= 75; ++k) {
    const double depth = 0.125 + 0.005 * k;
    Engine e = HoldCase(r, depth);
    e.RwyLength = runway;
    perf::CalcTakeoff(e);
    const bool off = e.OffChart == -1;
    if (k > 0) {
      EXPECT_FALSE(previousOff && !off) << depth << " in. is computed, a shallower layer was off the chart";
      if (!previousOff && !off) {
        EXPECT_LE(e.Weight, previous) << depth << " in.";
      }
    }
    if (!off && e.Weight < e.MaxTOWeight && e.Weight == std::floor(e.FieldLimitedWeight)) ++fieldLimited;
    previous = e.Weight;
    previousOff = off;
  }
  if (r.corner.runway == 0) {
    EXPECT_GT(fieldLimited, 0) << "on " << runway << " ft no depth is field-limited";
  }
}

INSTANTIATE_TEST_SUITE_P(ColdLowCorner, DepthHoldEveryContaminantAndFlaps, testing::ValuesIn(HoldRows()),
                         [](const testing::TestParamInfo<HoldRow>& i) { return i.param.name; });

}  // namespace
