// Every wind and slope stage joins the calm or level figure from the harder side: a hair of
// wind or slope moves a figure by what that hair itself is worth, never by a stage's constant,
// floor or what its lines read at zero slope apart from their labels toward the kinder side.
// On the side of zero where the flight is the harder one (a tailwind; a downhill landing; for a
// takeoff the side where the chart's slope lines lengthen the run) the chart's own figure may
// stand, a step toward the harder side; a speed and the horizontal distance to the third segment, which have no harder side, join on both. Read through the selectors every request
// reads (field length, V1 with the dry flaps-up floor of 92 kt, the climb gradients, the
// horizontal distance to the third segment, the tire-speed limit) for every runway
// condition of the runway-condition list, both flaps settings and both bleed-air settings,
// and through the landing distances for every runway condition and anti-ice setting; then
// whole requests. Entries are drawn off every grid, and the hairs too.
//
// A figure f continuous at the stage's zero with a slope k there moves by about k x h for a
// hair h and by ten times that for 10 h; a step (a constant added whole for any hair) moves
// it by the same amount for both. So the move for h must stay under a fifth of the move for
// 10 h, give or take a slack far below the least constant of the figure's charts (the lines
// bend a little even within a hair).
#include <gtest/gtest.h>

#include "condition_rows.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/runway_condition.h"
#include "performance/kernel/engine.h"
#include "performance/kernel/kernel.h"
#include "performance/landing/landing.h"
#include "performance/takeoff/takeoff.h"
#include "performance/takeoff/takeoff_charts.h"

namespace {

using perf::Engine;

enum class Stage { Headwind, Tailwind, Uphill, Downhill };
const Stage kStages[] = {Stage::Headwind, Stage::Tailwind, Stage::Uphill, Stage::Downhill};

const char* StageName(Stage s) {
  switch (s) {
    case Stage::Headwind: return "headwind";
    case Stage::Tailwind: return "tailwind";
    case Stage::Uphill: return "uphill";
    case Stage::Downhill: return "downhill";
  }
  return "";
}

// The stage's input set to `size` (kt or percent) with the stage's sign.
void SetStage(Engine& e, Stage s, double size) {
  e.HeadWind = 0;
  e.RwySlope = 0;
  switch (s) {
    case Stage::Headwind: e.HeadWind = size; break;
    case Stage::Tailwind: e.HeadWind = -size; break;
    case Stage::Uphill: e.RwySlope = size; break;
    case Stage::Downhill: e.RwySlope = -size; break;
  }
}

struct Figure {
  const char* name;
  void (*read)(Engine&);
  double Engine::*value;
  double slack;  // in the figure's unit: a tenth or less of its charts' least constant
  perf::Harder way;  // which way the figure is the harder one
};

// The side of zero where the flight may be the harder one: a tailwind; a downhill landing; for
// a takeoff, the side where the chart's slope lines lengthen the run, uphill on a dry runway,
// downhill on standing water, slush and snow, on some charts either by entry (read from the
// lines themselves in join_harder_side_test).
bool HarderSide(Stage s, bool landing) {
  return s == Stage::Tailwind || (landing ? s == Stage::Downhill : s != Stage::Headwind);
}

// The climb charts are read at ChartAlt and ChartOAT as the driver sets them.
void ReadSeg2(Engine& e) {
  e.ChartAlt = e.PressAlt;
  e.ChartOAT = e.OAT;
  perf::DoSeg2Grad(e);
}
void ReadSeg3(Engine& e) {
  e.ChartAlt = e.PressAlt;
  e.ChartOAT = e.OAT;
  perf::DoSeg3Grad(e);
}

const Figure kTakeoffFigures[] = {
    {"T.O. field length", &perf::DoTOdist, &Engine::TOFieldLength, 0.05, perf::Harder::Greater},
    {"V1", &perf::DoV1, &Engine::V1, 0.002, perf::Harder::Neither},
    {"VR", &perf::DoVR, &Engine::VR, 0.002, perf::Harder::Neither},
    {"1st segment gradient", &perf::DoSeg1Grad, &Engine::Seg1Gradient, 1e-4, perf::Harder::Less},
    {"net 2nd segment gradient", &ReadSeg2, &Engine::NetSeg2Gradient, 1e-4, perf::Harder::Less},
    {"3rd segment gradient", &ReadSeg3, &Engine::Seg3Gradient, 1e-4, perf::Harder::Less},
    {"horizontal distance to the 3rd segment", &perf::DoHorizDistSeg3, &Engine::HorizDistSeg3, 0.3,
     perf::Harder::Neither},
    {"tire-speed limit", &perf::FindTireSpeedWeight, &Engine::TireLimitedWeight, 0.3, perf::Harder::Less},
};

const Figure kLandingFigures[] = {
    {"landing distance", &perf::DoLandDist, &Engine::ActualLandDist, 0.03, perf::Harder::Greater},
    {"landing distance flaps up", &perf::DoLandDist, &Engine::LandDistFlapsUp, 0.03, perf::Harder::Greater},
};

using condition_rows::LandingRows;
using condition_rows::Row;
using condition_rows::RowParamName;
using condition_rows::TakeoffRows;

// Entries off every grid: altitude, temperature (up to ISA + 30), weight, depth, anti-ice.
Engine DrawCase(const Row& row, std::mt19937& rng) {
  auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  Engine e;
  e.PressAlt = e.FieldElev = uniform(0, 9900);
  const double isa = 15 - 0.00198 * e.PressAlt;
  e.OAT = uniform(-40, isa + 30);
  e.Weight = uniform(10000, 15000);
  e.RwyCond = row.rwyCond;
  e.Depth = uniform(0.125, 0.5);
  e.Flaps = std::max(row.flaps, 0);
  e.Bleed = e.BleedPwr = std::max(row.bleed, 0);
  e.EAI = row.flaps >= 0 ? static_cast<int>(rng() % 2) : row.eai;
  e.MaxTOWeight = 15000;
  e.MinTOWeight = 10000;
  return e;
}

// A hair of a knot or a percent, off every grid.
double DrawHair(std::mt19937& rng) { return std::uniform_real_distribution<double>(1.0e-4, 3.0e-3)(rng); }

constexpr int kEntries = 12;

void ExpectJoined(const Row& row, const Figure* figures, std::size_t count, unsigned seed, bool landing) {
  std::mt19937 rng(seed);
  int moved = 0;
  for (int n = 0; n < kEntries; ++n) {
    const Engine base = DrawCase(row, rng);
    const double hair = DrawHair(rng);
    for (std::size_t f = 0; f < count; ++f) {
      const Figure& figure = figures[f];
      for (Stage s : kStages) {
        auto at = [&](double size) {
          Engine e = base;
          SetStage(e, s, size);
          figure.read(e);
          return e.*figure.value;
        };
        const double zero = at(0);
        const double near = at(hair) - zero;
        const double farther = at(10 * hair) - zero;
        if (farther != 0) ++moved;
        // On the harder side only a move toward the kinder side is bounded.
        const bool stepAllowed = HarderSide(s, landing) && figure.way != perf::Harder::Neither;
        const double bounded = !stepAllowed ? std::fabs(near) : figure.way == perf::Harder::Greater ? -near : near;
        EXPECT_LE(bounded, 0.2 * std::fabs(farther) + figure.slack)
            << figure.name << ", " << StageName(s) << " of " << hair << " and ten times that: " << zero << " moves by "
            << near << " and " << farther << "; " << base.PressAlt << " ft, " << base.OAT << " degC, " << base.Weight
            << " lb, depth " << base.Depth << " in, anti-ice " << base.EAI;
      }
    }
  }
  // The stages move the figures, so the comparisons compare moves.
  EXPECT_GT(moved, kEntries);
}

class TakeoffStageZero : public testing::TestWithParam<Row> {};

TEST_P(TakeoffStageZero, AHairOfWindOrSlopeJoinsTheCalmLevelFigure) {
  const Row& row = GetParam();
  ExpectJoined(row, kTakeoffFigures, std::size(kTakeoffFigures), 1000 + 10 * row.rwyCond + 2 * row.flaps + row.bleed,
               false);
}

INSTANTIATE_TEST_SUITE_P(Conditions, TakeoffStageZero, testing::ValuesIn(TakeoffRows()), RowParamName);

class LandingStageZero : public testing::TestWithParam<Row> {};

TEST_P(LandingStageZero, AHairOfWindOrSlopeJoinsTheCalmLevelDistance) {
  const Row& row = GetParam();
  ExpectJoined(row, kLandingFigures, std::size(kLandingFigures), 2000 + 10 * row.rwyCond + row.eai, true);
}

INSTANTIATE_TEST_SUITE_P(Conditions, LandingStageZero, testing::ValuesIn(LandingRows()), RowParamName);

// ---- Whole requests -------------------------------------------------------------------------

struct RequestFigures {
  double fieldLimited;  // lb
  double fieldLength;   // ft, at the entered weight
  double v1;            // kt, at the entered weight
};

RequestFigures Request(Engine e, Stage s, double size) {
  SetStage(e, s, size);
  Engine free = e;
  free.EnteredWeight = 0;
  perf::CalcTakeoff(free);
  // At the least weight, below every limit a request on the chart has, the figures are
  // those of the weight entered.
  Engine entered = e;
  entered.EnteredWeight = e.MinTOWeight;
  perf::CalcTakeoff(entered);
  return {free.OffChart == 0 ? free.FieldLimitedWeight : 0, entered.OffChart == 0 ? entered.TOFieldLength : 0,
          entered.OffChart == 0 ? entered.V1 : 0};
}

class TakeoffRequestStageZero : public testing::TestWithParam<Row> {};

// A wind or slope of 0.01 gives the calm or level request but for what 0.01 itself is worth:
// about half of what 0.02 is worth (a step would be the whole of it), give or take a pound of
// the search's whole pounds; the field length and V1 at the least weight likewise. With a
// tailwind or a slope the chart's own step toward less weight and more runway may stand.
TEST_P(TakeoffRequestStageZero, AHundredthOfWindOrSlopeGivesTheCalmLevelRequest) {
  const Row& row = GetParam();
  std::mt19937 rng(3000 + 10 * row.rwyCond + 2 * row.flaps + row.bleed);
  for (int n = 0; n < 2; ++n) {
    Engine base = DrawCase(row, rng);
    base.RwyLength = std::uniform_real_distribution<double>(4000, 9000)(rng);
    for (Stage s : kStages) {
      const RequestFigures zero = Request(base, s, 0);
      const RequestFigures near = Request(base, s, 0.01);
      const RequestFigures twice = Request(base, s, 0.02);
      if (zero.fieldLimited == 0 || near.fieldLimited == 0 || twice.fieldLimited == 0) continue;
      const std::string at = std::string(StageName(s)) + ", " + std::to_string(base.PressAlt) + " ft, " +
                             std::to_string(base.OAT) + " degC, runway " + std::to_string(base.RwyLength) + " ft";
      const bool stepAllowed = HarderSide(s, false);
      const double gained = near.fieldLimited - zero.fieldLimited;
      EXPECT_LE(stepAllowed ? gained : std::fabs(gained), 0.6 * std::fabs(twice.fieldLimited - zero.fieldLimited) + 1.0)
          << at;
      const double shortened = zero.fieldLength - near.fieldLength;
      EXPECT_LE(stepAllowed ? shortened : std::fabs(shortened),
                0.6 * std::fabs(twice.fieldLength - zero.fieldLength) + 0.05)
          << at;
      EXPECT_LE(std::fabs(near.v1 - zero.v1), 0.6 * std::fabs(twice.v1 - zero.v1) + 0.002) << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Conditions, TakeoffRequestStageZero, testing::ValuesIn(TakeoffRows()), RowParamName);

}  // namespace

namespace {

class TakeoffStageNeighbours : public testing::TestWithParam<Row> {};

// Around calm a stronger headwind never costs weight: the field-limited weight never falls as
// the wind goes from a 1-kt tailwind to a 1-kt headwind (a headwind constant added whole would
// lengthen the takeoff for a hair of headwind).
TEST_P(TakeoffStageNeighbours, AStrongerHeadwindNeverCostsWeight) {
  const Row& row = GetParam();
  std::mt19937 rng(4000 + 10 * row.rwyCond + 2 * row.flaps + row.bleed);
  const double winds[] = {-1, -0.6, -0.13, -0.011, 0, 0.007, 0.09, 0.47, 1};
  for (int n = 0; n < 3; ++n) {
    Engine base = DrawCase(row, rng);
    base.RwyLength = std::uniform_real_distribution<double>(4000, 9000)(rng);
    double previous = -1;
    for (double wind : winds) {
      Engine e = base;
      e.HeadWind = wind;
      perf::CalcTakeoff(e);
      if (e.OffChart != 0) continue;
      EXPECT_GE(e.FieldLimitedWeight, previous) << "headwind " << wind << ", " << base.PressAlt << " ft, " << base.OAT
                                                << " degC, runway " << base.RwyLength;
      previous = e.FieldLimitedWeight;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Conditions, TakeoffStageNeighbours, testing::ValuesIn(TakeoffRows()), RowParamName);

}  // namespace
