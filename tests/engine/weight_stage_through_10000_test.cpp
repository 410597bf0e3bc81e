// The charts drawn for 10000 lb carry their reading to the weight along reference lines in
// Weight (kernel ApplyWeightStage). The stage runs at every weight, so each chart passes
// through 10000 lb as it passes through any other weight: the figure there lies between its
// neighbours a hundredth of a pound either side, where leaving the stage out there moved it by
// the stage's addition (up to 45.6 ft of horizontal distance to the third segment, 5 ft of
// landing distance, 0.013 % of approach-climb gradient). Every chart of the program's lists
// that has a weight stage is read through its own procedure at entries off every grid; then
// whole landing and takeoff requests over the envelope near 10000 lb, for every runway
// condition, are compared with their neighbours.
//
// A figure continuous at w with slope k there gives f(w) = (f(w - d) + f(w + d)) / 2 up to
// its curvature over d, far below a millionth of the figure; a skipped stage leaves f(w) apart
// from both neighbours by the whole of the stage's addition or the lines' miss of their labels.
#include <gtest/gtest.h>

#include "condition_rows.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/runway_condition.h"
#include "performance/kernel/engine.h"
#include "performance/landing/landing.h"
#include "performance/takeoff/takeoff.h"
#include "performance/takeoff/takeoff_charts.h"

namespace {

using perf::Engine;

constexpr double kDrawnWeight = 10000.0;

// One chart of the lists with a weight stage: its procedure, the figure it leaves and the
// runway condition it serves (-1: the condition does not choose it).
struct Chart {
  const char* name;
  void (*read)(Engine&);
  double Engine::*figure;
  int rwyCond;
  bool landing;
};

void PrintTo(const Chart& c, std::ostream* os) { *os << c.name; }
std::string ChartName(const testing::TestParamInfo<Chart>& info) { return info.param.name; }

std::vector<Chart> ChartsWithAWeightStage() {
  std::vector<Chart> charts;
#define TAVRIN_CLIMB_CHART_ROW(Member, Output, ...) charts.push_back({#Member, &perf::Member, &Engine::Output, -1, false});
  TAVRIN_CLIMB_CHARTS(TAVRIN_CLIMB_CHART_ROW)
#undef TAVRIN_CLIMB_CHART_ROW
  charts.push_back({"LandDistDryWet", &perf::LandDistDryWet, &Engine::DryLandDist, -1, true});
  charts.push_back({"ApproachClimb", &perf::ApproachClimb, &Engine::ApproachClimbGradient, -1, true});
  charts.push_back({"BalkedLandingClimb", &perf::BalkedLandingClimb, &Engine::BalkedClimbRate, -1, true});
#define TAVRIN_CONTAMINATED_LANDING_ROW(Chart, Condition) \
  charts.push_back({#Chart, &perf::Chart, &Engine::ContamLandDist, Condition, true});
  TAVRIN_LANDING_CONTAMINATED_CHARTS(TAVRIN_CONTAMINATED_LANDING_ROW)
#undef TAVRIN_CONTAMINATED_LANDING_ROW
  return charts;
}

double Uniform(std::mt19937& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

// Entries off every grid, a calm and level case a third of the time.
Engine DrawChartCase(const Chart& c, std::mt19937& rng) {
  Engine e;
  e.PressAlt = e.ChartAlt = e.FieldElev = Uniform(rng, 0, 9900);
  e.OAT = e.ChartOAT = Uniform(rng, -40, 15 - 0.00198 * e.PressAlt + 30);
  const bool calm = rng() % 3 == 0;
  e.HeadWind = calm ? 0.0 : Uniform(rng, -10, 20);
  e.RwySlope = calm ? 0.0 : Uniform(rng, -2, 2);
  e.EAI = static_cast<int>(rng() % (c.landing ? 3 : 2));
  e.RwyCond = c.rwyCond >= 0 ? c.rwyCond : static_cast<int>(rng() % 2);
  // The slush chart reads a specific gravity here; the others read no depth.
  e.Depth = Uniform(rng, 0.5, 0.9);
  return e;
}

double ReadAt(const Chart& c, const Engine& base, double weight) {
  Engine e = base;
  e.Weight = weight;
  c.read(e);
  return e.*c.figure;
}

// f(w) against its neighbours d either side.
void ExpectBetweenNeighbours(const Chart& c, const Engine& base, double w, double d, const char* where) {
  const double below = ReadAt(c, base, w - d);
  const double at = ReadAt(c, base, w);
  const double above = ReadAt(c, base, w + d);
  const double middle = (below + above) / 2.0;
  EXPECT_NEAR(at, middle, 1e-6 * std::max(1.0, std::fabs(at)))
      << c.name << " " << where << " " << w << " lb: " << below << " at " << w - d << " lb, " << at << " at " << w
      << " lb, " << above << " at " << w + d << " lb; " << base.PressAlt << " ft, " << base.OAT << " degC, wind "
      << base.HeadWind << " kt, slope " << base.RwySlope << " %, anti-ice " << base.EAI << ", condition "
      << base.RwyCond;
}

class WeightStageThrough10000 : public testing::TestWithParam<Chart> {};

TEST_P(WeightStageThrough10000, TheFigureAt10000lbLiesBetweenItsNeighbours) {
  const Chart& c = GetParam();
  std::mt19937 rng(std::hash<std::string>{}(c.name) % 100000);
  for (int n = 0; n < 20; ++n) {
    const Engine base = DrawChartCase(c, rng);
    for (double d : {0.01, 0.001}) ExpectBetweenNeighbours(c, base, kDrawnWeight, d, "at the drawn weight");
    // And at a weight off every grid, so that no other weight is singled out either.
    ExpectBetweenNeighbours(c, base, Uniform(rng, 9500, 15000), 0.01, "off the grid at");
  }
}

INSTANTIATE_TEST_SUITE_P(Charts, WeightStageThrough10000, testing::ValuesIn(ChartsWithAWeightStage()), ChartName);

// ---- Whole requests near 10000 lb -----------------------------------------------------------

using condition_rows::LandingRows;
using condition_rows::Row;
using condition_rows::RowParamName;
using condition_rows::TakeoffRows;

std::string Describe(const Engine& e) {
  std::ostringstream out;
  out << e.PressAlt << " ft, " << e.OAT << " degC, wind " << e.HeadWind << " kt, slope " << e.RwySlope << " %, depth "
      << e.Depth << ", anti-ice " << e.EAI << ", runway " << e.RwyLength << " ft";
  return out.str();
}

// The landing figures a heavier aircraft never has better: longer distances, lower climbs.
struct LandingFigures {
  double dist[5];   // actual, flaps up, dry, wet, contaminated
  double climb[3];  // approach gradient, balked rate, balked gradient
  double limit;     // climb-limited weight
};

LandingFigures Land(Engine e, double weight) {
  e.Weight = weight;
  perf::CalcLanding(e);
  return {{e.ActualLandDist, e.LandDistFlapsUp, e.DryLandDist, e.WetLandDist, e.ContamLandDist},
          {e.ApproachClimbGradient, e.BalkedClimbRate, e.BalkedClimbGradient},
          e.LandClimbLimitedWeight};
}

class LandingRequestsThrough10000 : public testing::TestWithParam<Row> {};

// Weights rising through 10000 lb, off every grid: no distance shortens and no climb improves
// as the weight rises, a cooler day or a stronger headwind never lengthens a landing, and the
// distances and approach gradient at 10000 lb lie between those a hundredth of a pound either side.
TEST_P(LandingRequestsThrough10000, AHeavierOrHotterLandingIsNeverBetterAndTheFiguresJoinAt10000lb) {
  const Row& row = GetParam();
  std::mt19937 rng(7000 + 10 * row.rwyCond + row.eai);
  const double weights[] = {9999.99, 10000, 10000.001, 10000.01, 10000.37, 10001, 10004.6, 10023.9};
  for (int n = 0; n < 12; ++n) {
    Engine base;
    base.PressAlt = base.FieldElev = Uniform(rng, 0, 9900);
    base.OAT = Uniform(rng, -40, 15 - 0.00198 * base.PressAlt + 30);
    base.HeadWind = n % 3 == 0 ? 0.0 : Uniform(rng, -10, 20);
    base.RwySlope = n % 3 == 0 ? 0.0 : Uniform(rng, -2, 2);
    base.RwyCond = row.rwyCond;
    base.EAI = row.eai;
    base.Depth = Uniform(rng, 0.5, 0.9);
    const std::string at = Describe(base);
    LandingFigures previous{};
    bool first = true;
    for (double w : weights) {
      const LandingFigures f = Land(base, w);
      if (!first) {
        for (int k = 0; k < 5; ++k) {
          if (std::isnan(f.dist[k])) continue;
          EXPECT_GE(f.dist[k], previous.dist[k]) << "distance " << k << " at " << w << " lb, " << at;
        }
        for (int k = 0; k < 3; ++k) EXPECT_LE(f.climb[k], previous.climb[k]) << "climb " << k << " at " << w << " lb, " << at;
        EXPECT_EQ(f.limit, previous.limit) << w << " lb, " << at;
      }
      previous = f;
      first = false;
    }
    const LandingFigures below = Land(base, kDrawnWeight - 0.01);
    const LandingFigures drawn = Land(base, kDrawnWeight);
    const LandingFigures above = Land(base, kDrawnWeight + 0.01);
    for (int k = 0; k < 5; ++k) {
      if (std::isnan(drawn.dist[k])) continue;
      EXPECT_NEAR(drawn.dist[k], (below.dist[k] + above.dist[k]) / 2, 1e-6 * drawn.dist[k]) << "distance " << k << ", " << at;
    }
    EXPECT_NEAR(drawn.climb[0], (below.climb[0] + above.climb[0]) / 2, 1e-6 * std::fabs(drawn.climb[0]) + 1e-9) << at;
    // A cooler day and a stronger headwind are each never worse, at 10000 lb as at any weight.
    for (double w : {kDrawnWeight, kDrawnWeight + 0.01}) {
      Engine cooler = base;
      cooler.OAT -= 0.01;
      Engine headwind = base;
      headwind.HeadWind += 0.01;
      const LandingFigures f = Land(base, w);
      for (const Engine* eased : {&cooler, &headwind}) {
        const LandingFigures g = Land(*eased, w);
        EXPECT_LE(g.dist[0], f.dist[0] + 1e-9) << (eased == &cooler ? "cooler" : "headwind") << " at " << w << " lb, " << at;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Conditions, LandingRequestsThrough10000, testing::ValuesIn(LandingRows()), RowParamName);

class TakeoffRequestsThrough10000 : public testing::TestWithParam<Row> {};

struct TakeoffFigures {
  bool onChart;
  double limit[4];     // field, climb, obstacle, tire
  double atWeight[5];  // field length, 1st, net 2nd and 3rd segment gradients, distance to the 3rd
};

TakeoffFigures TakeOff(Engine e, double entered) {
  e.EnteredWeight = entered;
  perf::CalcTakeoff(e);
  return {e.OffChart == 0,
          {e.FieldLimitedWeight, e.ClimbLimitedWeight, e.ObsLimitedWeight, e.TireLimitedWeight},
          {e.TOFieldLength, e.Seg1Gradient, e.NetSeg2Gradient, e.Seg3Gradient, e.HorizDistSeg3}};
}

// Requests whose weight is entered at 10000 lb and a hundredth either side, hot and high
// enough that the climb and obstacle searches end near 10000 lb: the figures at the weight join
// at 10000 lb, and a cooler day, a stronger headwind or a lower obstacle never costs weight.
TEST_P(TakeoffRequestsThrough10000, TheFiguresJoinAt10000lbAndAnEasedInputNeverCostsWeight) {
  const Row& row = GetParam();
  std::mt19937 rng(8000 + 10 * row.rwyCond + 2 * row.flaps + row.bleed);
  for (int n = 0; n < 6; ++n) {
    Engine base;
    base.PressAlt = base.FieldElev = Uniform(rng, 4000, 9900);
    base.OAT = Uniform(rng, 15 - 0.00198 * base.PressAlt, 15 - 0.00198 * base.PressAlt + 30);
    base.HeadWind = n % 3 == 0 ? 0.0 : Uniform(rng, -5, 15);
    base.RwySlope = n % 3 == 0 ? 0.0 : Uniform(rng, -1, 1);
    base.RwyLength = Uniform(rng, 5000, 12000);
    base.RwyCond = row.rwyCond;
    base.Depth = Uniform(rng, 0.125, 0.5);
    base.Flaps = row.flaps;
    base.Bleed = base.BleedPwr = row.bleed;
    base.EAI = static_cast<int>(rng() % 2);
    base.ObsMode = 2;
    base.ObsHeight = Uniform(rng, 300, 900);
    base.ObsDist = Uniform(rng, 12000, 40000);
    const std::string at = Describe(base) + ", obstacle " + std::to_string(base.ObsHeight) + " ft at " +
                           std::to_string(base.ObsDist) + " ft";
    const TakeoffFigures below = TakeOff(base, kDrawnWeight - 0.01);
    const TakeoffFigures drawn = TakeOff(base, kDrawnWeight);
    const TakeoffFigures above = TakeOff(base, kDrawnWeight + 0.01);
    if (drawn.onChart && below.onChart && above.onChart) {
      for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(drawn.atWeight[k], (below.atWeight[k] + above.atWeight[k]) / 2,
                    1e-6 * std::fabs(drawn.atWeight[k]) + 1e-9)
            << "figure " << k << ", " << at;
    }
    Engine cooler = base;
    cooler.OAT -= 0.01;
    Engine headwind = base;
    headwind.HeadWind += 0.01;
    Engine lower = base;
    lower.ObsHeight -= 0.5;
    for (const Engine* eased : {&cooler, &headwind, &lower}) {
      const TakeoffFigures g = TakeOff(*eased, 0);
      const TakeoffFigures f = TakeOff(base, 0);
      if (!f.onChart || !g.onChart) continue;
      const char* what = eased == &cooler ? "cooler" : eased == &headwind ? "headwind" : "lower obstacle";
      for (int k = 0; k < 4; ++k) EXPECT_GE(g.limit[k], f.limit[k]) << what << ", limit " << k << ", " << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Conditions, TakeoffRequestsThrough10000, testing::ValuesIn(TakeoffRows()), RowParamName);

}  // namespace
