// The obstacle rules the searches apply over the obstacle charts, on the aircraft's charts:
// - an obstacle at or below the 35-ft screen height above the end of the takeoff distance
//   (a negative height too, as an uphill runway gives) needs the least gradient the charts
//   give, whatever its distance;
// - through CalcTakeoff, over heights below, at and above the screen height and both edges of
//   the near charts, distances past the runway end, flaps and runway slope: a lower obstacle
//   never costs weight, a farther one never costs weight, and no obstacle is off the chart
//   where a higher one at the same place has a solution;
// - around the 400-ft height above the end of the takeoff distance where the third segment
//   takes over from the second, through CalcTakeoff: a higher or nearer obstacle never
//   allows more weight; an easier runway (dry against wet, wet against compacted
//   snow) never allows less, nor is off the chart where a harder one has a weight; every
//   weight from the least one up to the obstacle-limited weight, 50 lb apart, clears the
//   obstacle; the segment the obstacle lies in and the horizontal distance to the third
//   segment are those of the weight shown;
// - half a foot above 400 ft costs practically nothing more than 400 ft (on a sloped runway,
//   half a foot above the height that is 400 ft above the end of the takeoff distance), and
//   is never off the chart where 400 ft has a weight that much above the least one;
// - an obstacle that stands above 400 ft before the third segment starts is cleared by the
//   second segment climbing to it, and the record names the rule that set the weight.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "performance/kernel/kernel.h"
#include "performance/takeoff/takeoff.h"
#include "performance/takeoff/takeoff_charts.h"

namespace {

using perf::Engine;

// ---- At or below the screen height --------------------------------------------------

struct LowObstacleCase {
  const char* name;
  int flaps;
  double height;  // above the runway at the end of the takeoff distance, ft
  double distance;  // beyond the end of the takeoff distance, ft
  double gradient;  // the least the charts of the flaps give, percent
};

void PrintTo(const LowObstacleCase& c, std::ostream* os) { *os << c.name; }

class LowObstacle : public testing::TestWithParam<LowObstacleCase> {};

TEST_P(LowObstacle, NeedsTheLeastGradientOfTheCharts) {
  const LowObstacleCase& c = GetParam();
  Engine e;
  e.Flaps = c.flaps;
  e.TOFieldLength = 4000;
  e.ObsHeight = c.height;
  e.ObsDist = 4000 + c.distance;
  perf::ObstacleReqGradient(e);
  EXPECT_EQ(e.ObsSegment, 2);
  EXPECT_DOUBLE_EQ(e.RequiredGradient, c.gradient);
  // The geometry of the obstacle stays its own.
  EXPECT_EQ(e.ObsHeightAboveTOD, c.height);
  EXPECT_EQ(e.ObsDistFromTODCopy, c.distance);
}

// Flaps approach: the far chart's 0.8 percent; flaps up: the far polynomial at x = 0.
INSTANTIATE_TEST_SUITE_P(
    ScreenHeight, LowObstacle,
    testing::Values(LowObstacleCase{"ApproachAtTheScreenHeightNear", 1, 35, 50, 0.8},
                    LowObstacleCase{"ApproachTwentyFeetFar", 1, 20, 2000, 0.8},
                    LowObstacleCase{"ApproachThirtyFeetWhereTheFarLinesCross", 1, 30, 16750, 0.8},
                    LowObstacleCase{"ApproachBelowTheRunwayEnd", 1, -100, 500, 0.8},
                    LowObstacleCase{"UpAtTheScreenHeightNear", 0, 35, 10, 0.31212},
                    LowObstacleCase{"UpOneFootNear", 0, 1, 900, 0.31212},
                    // the polynomial read at x = (-81 - 35) / 1387 would give -0.79 percent
                    LowObstacleCase{"UpBelowTheEndOfAnUphillRunway", 0, -81, 1387, 0.31212},
                    LowObstacleCase{"UpFarBelowTheRunwayEnd", 0, -100, 300, 0.31212}),
    [](const auto& info) { return std::string(info.param.name); });

// Between the screen height and the lowest height the lines are in order, an obstacle is read
// as one at that height: never less than it needs.
TEST(LowObstacle, JustAboveTheScreenHeightIsReadWhereTheLinesAreInOrder) {
  for (int flaps : {0, 1}) {
    for (double d : {20.0, 80.0, 400.0, 1500.0}) {
      Engine low;
      Engine lowest;
      for (Engine* e : {&low, &lowest}) {
        e->Flaps = flaps;
        e->TOFieldLength = 4000;
        e->ObsDist = 4000 + d;
      }
      low.ObsHeight = 35.5;
      lowest.ObsHeight = perf::kObstacleLinesLowestHeightFt;
      perf::ObstacleReqGradient(low);
      perf::ObstacleReqGradient(lowest);
      const std::string at = "flaps " + std::to_string(flaps) + ", " + std::to_string(d) + " ft";
      EXPECT_EQ(low.ObsSegment, lowest.ObsSegment) << at;
      if (flaps == 1) {
        EXPECT_EQ(low.RequiredGradient, lowest.RequiredGradient) << at;
      } else {
        // The flaps-up far polynomial, which also bounds the near chart, is read at the
        // obstacle's own height.
        EXPECT_LE(low.RequiredGradient, lowest.RequiredGradient) << at;
        EXPECT_GE(low.RequiredGradient, 0.31212) << at;
      }
    }
  }
}

// ---- Through the driver: heights by distances ---------------------------------------

struct SweepRow {
  int flaps;
  double slope;
};

void PrintTo(const SweepRow& r, std::ostream* os) {
  *os << (r.flaps == 0 ? "flaps_up" : "flaps_approach") << "_slope_"
      << (r.slope < 0 ? "minus_" : r.slope > 0 ? "plus_" : "") << (r.slope < 0 ? -r.slope : r.slope);
}

std::string SweepRowName(const testing::TestParamInfo<SweepRow>& info) {
  std::ostringstream os;
  PrintTo(info.param, &os);
  return os.str();
}

// Airfield, weather and aircraft settings of the sweep.
struct Field {
  double alt;
  double oat;
  double runway;
  int bleed;
  int eai;
};

class ObstacleSweep : public testing::TestWithParam<SweepRow> {};

TEST_P(ObstacleSweep, LowerOrFartherNeverCostsWeight) {
  const SweepRow& row = GetParam();
  // Heights above the field: below, at and above the screen height, both sides of the
  // near charts' 120 ft. Distances past the runway end: the near charts, both sides of
  // their 1000 ft, the far chart.
  const std::vector<double> heights = {-100, 0, 10, 20, 30, 34, 35, 36, 40, 60, 120, 121};
  const std::vector<double> distances = {0, 200, 500, 900, 1100, 2000, 5000, 10000};
  const Field fields[] = {{0, 15, 5000, 0, 0}, {5000, 30, 6000, 0, 1}, {8000, 20, 9000, 1, 0}};
  int solved = 0;
  for (const Field& f : fields) {
    // weight[i][j]: the takeoff weight with obstacle heights[i] at distances[j], 0 off the chart.
    std::vector<std::vector<double>> weight(heights.size(), std::vector<double>(distances.size()));
    for (std::size_t i = 0; i < heights.size(); ++i) {
      for (std::size_t j = 0; j < distances.size(); ++j) {
        Engine e;
        e.PressAlt = e.FieldElev = f.alt;
        e.OAT = f.oat;
        e.RwyLength = f.runway;
        e.RwySlope = row.slope;
        e.Flaps = row.flaps;
        e.Bleed = e.BleedPwr = f.bleed;
        e.EAI = f.eai;
        e.ObsMode = 2;
        e.ObsHeight = heights[i];
        e.ObsDist = f.runway + distances[j];
        perf::CalcTakeoff(e);
        weight[i][j] = e.OffChart == -1 ? 0.0 : e.Weight;
        if (e.OffChart == 0) ++solved;
      }
    }
    const std::string field = std::to_string(f.alt) + " ft, " + std::to_string(f.oat) + " degC, runway " +
                              std::to_string(f.runway) + " ft";
    for (std::size_t i = 0; i < heights.size(); ++i) {
      for (std::size_t j = 0; j < distances.size(); ++j) {
        const std::string at = field + ": " + std::to_string(heights[i]) + " ft high, " +
                               std::to_string(distances[j]) + " ft past the end";
        if (i + 1 < heights.size()) {
          // A higher obstacle at the same place: never more weight, never on the chart where
          // this one is off it.
          EXPECT_GE(weight[i][j], weight[i + 1][j]) << at;
        }
        if (j + 1 < distances.size()) {
          // The same obstacle farther away.
          EXPECT_LE(weight[i][j], weight[i][j + 1]) << at;
        }
      }
    }
  }
  // Most obstacles of the sweep leave a solution, so the comparisons compare weights.
  EXPECT_GT(solved, 3 * 12 * 8 / 2);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ObstacleSweep,
                         testing::Values(SweepRow{0, -2}, SweepRow{0, 0}, SweepRow{0, 2}, SweepRow{1, -2},
                                         SweepRow{1, 0}, SweepRow{1, 2}),
                         SweepRowName);

// ---- Cases a pilot met ---------------------------------------------------------------

struct PairCase {
  const char* name;
  int flaps;
  double slope;
  double runway;
  double distance;  // past the runway end, ft
  double lower;     // ft
  double higher;    // ft
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class LowerAndHigher : public testing::TestWithParam<PairCase> {};

TEST_P(LowerAndHigher, TheLowerIsOnTheChartWithNoLessWeight) {
  const PairCase& c = GetParam();
  Engine lower;
  Engine higher;
  for (Engine* e : {&lower, &higher}) {
    e->OAT = 15;
    e->RwyLength = c.runway;
    e->RwySlope = c.slope;
    e->Flaps = c.flaps;
    e->ObsMode = 2;
    e->ObsDist = c.runway + c.distance;
  }
  lower.ObsHeight = c.lower;
  higher.ObsHeight = c.higher;
  perf::CalcTakeoff(lower);
  perf::CalcTakeoff(higher);
  ASSERT_EQ(higher.OffChart, 0);
  EXPECT_EQ(lower.OffChart, 0);
  EXPECT_GE(lower.Weight, higher.Weight);
}

INSTANTIATE_TEST_SUITE_P(
    SeaLevel, LowerAndHigher,
    testing::Values(
        // Read below 33.7 ft, the far lines crossed and asked for hundreds of percent.
        PairCase{"ApproachThirtyFeetFarOut", 1, 0, 5000, 15000, 30, 40},
        PairCase{"ApproachTwentyFeetFarOut", 1, 0, 6000, 2000, 20, 35},
        // Uphill, a 1-ft obstacle lies below the end of the takeoff distance, where the
        // flaps-up far polynomial rises again.
        PairCase{"UpOneFootPastAnUphillRunway", 0, 2, 5000, 500, 1, 150}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Around 400 ft, where the third segment takes over ---------------------------------

// Airfield, weather and aircraft settings, each one a pilot met a seam in.
struct SeamField {
  const char* name;
  double alt;
  double oat;
  double headWind;
  int bleed;
  int eai;
};

const SeamField kSeamFields[] = {
    {"sea level, 35 degC, bleed air and anti-ice on", 0, 35, 0, 1, 1},
    {"10000 ft, -20 degC, anti-ice on", 10000, -20, 0, 0, 1},
    {"5000 ft, 5 degC", 5000, 5, 0, 0, 0},
    {"sea level, 35 degC, 20 kt headwind, anti-ice on", 0, 35, 20, 0, 1},
};

constexpr int kRunwayConditions[] = {runway::Dry, runway::Wet, runway::CompactedSnow};
constexpr double kHeights[] = {350, 390, 399, 400, 400.5, 401, 405, 410, 420, 450, 500, 600};
constexpr double kDistances[] = {12000, 16000, 20000, 22000, 26000, 30000};
constexpr double kRunwayLength = 7000;
constexpr double kScanStep = 50;

Engine SeamCase(const SeamField& f, const SweepRow& row, int rwyCond, double height, double distance) {
  Engine e;
  e.PressAlt = e.FieldElev = f.alt;
  e.OAT = f.oat;
  e.HeadWind = f.headWind;
  e.Bleed = e.BleedPwr = f.bleed;
  e.EAI = f.eai;
  e.RwyLength = kRunwayLength;
  e.RwySlope = row.slope;
  e.RwyCond = rwyCond;
  e.Depth = 0.125;
  e.Flaps = row.flaps;
  e.ObsMode = 2;
  e.ObsHeight = height;
  e.ObsDist = distance;
  return e;
}

// The obstacle-limited weight a request leaves, 0 where it is off the chart.
double ObstacleWeight(const Engine& e) { return e.ObsLimitedWeight >= e.MinTOWeight ? e.ObsLimitedWeight : 0.0; }

// The first weight from the least one up, kScanStep apart, and the weight itself, that does
// not clear the obstacle; 0 when every one does.
double FirstWeightNotClearing(const Engine& solved) {
  Engine e = solved;
  const perf::RequestMemoScope memo(e);
  const double top = solved.ObsLimitedWeight;
  for (double w = e.MinTOWeight;; w += kScanStep) {
    if (w > top) w = top;
    if (!perf::ObstacleClearedAt(e, w)) return w;
    if (w == top) return 0.0;
  }
}

class ObstacleSeams : public testing::TestWithParam<SweepRow> {};

TEST_P(ObstacleSeams, HigherFartherHarderAndLighterAgree) {
  const SweepRow& row = GetParam();
  constexpr std::size_t kDistanceCount = std::size(kDistances);
  constexpr std::size_t kConds = std::size(kRunwayConditions);
  constexpr std::size_t kHeightCount = std::size(kHeights);
  int limited = 0;
  for (const SeamField& f : kSeamFields) {
    // weight[j][c][i]: distance j, runway condition c, height i.
    double weight[kDistanceCount][kConds][kHeightCount] = {};
    auto where = [&](std::size_t j, std::size_t c, std::size_t i) {
      return std::string(f.name) + ", " + runway::listName(kRunwayConditions[c]) + ", " +
             std::to_string(kHeights[i]) + " ft at " + std::to_string(kDistances[j]) + " ft";
    };
    for (std::size_t j = 0; j < kDistanceCount; ++j) {
      for (std::size_t c = 0; c < kConds; ++c) {
        for (std::size_t i = 0; i < kHeightCount; ++i) {
          Engine e = SeamCase(f, row, kRunwayConditions[c], kHeights[i], kDistances[j]);
          perf::CalcTakeoff(e);
          weight[j][c][i] = ObstacleWeight(e);
          if (weight[j][c][i] > 0.0) {
            EXPECT_EQ(FirstWeightNotClearing(e), 0.0) << where(j, c, i) << ", obstacle-limited weight "
                                                      << e.ObsLimitedWeight;
            if (e.ObsLimitedWeight < e.MaxTOWeight) ++limited;
          }
          if (e.OffChart != 0) continue;
          // What box A prints beside the weight belongs to that weight as shown, whole pounds.
          Engine shown = e;
          shown.ObsSegment = 0;
          shown.Weight = std::floor(e.Weight + 0.5);
          perf::DoTOdistDryFloor(shown);
          perf::ObstacleReqGradient(shown);
          EXPECT_EQ(e.ObsSegment, shown.ObsSegment) << where(j, c, i) << ", weight " << e.Weight;
          if (e.ObsSegment == 3) {
            // The third segment starts where the chart says, or later where the second
            // segment flown reaches 400 ft only there.
            perf::DoHorizDistSeg3(shown);
            EXPECT_GE(e.HorizDistSeg3, shown.HorizDistSeg3) << where(j, c, i) << ", weight " << e.Weight;
            perf::ObstacleClearedAt(shown, shown.Weight);
            EXPECT_EQ(e.HorizDistSeg3, shown.HorizDistSeg3) << where(j, c, i) << ", weight " << e.Weight;
          }
        }
      }
    }
    for (std::size_t j = 0; j < kDistanceCount; ++j) {
      for (std::size_t c = 0; c < kConds; ++c) {
        for (std::size_t i = 0; i < kHeightCount; ++i) {
          const double w = weight[j][c][i];
          if (i + 1 < kHeightCount) {
            EXPECT_GE(w, weight[j][c][i + 1]) << where(j, c, i) << ", higher";
          }
          if (j + 1 < kDistanceCount) {
            EXPECT_LE(w, weight[j + 1][c][i]) << where(j, c, i) << ", farther";
          }
          if (c + 1 < kConds) {
            EXPECT_GE(w, weight[j][c + 1][i]) << where(j, c, i) << ", harder runway";
          }
        }
      }
    }
  }
  // The obstacles limit the weight in many cases, so the comparisons compare weights.
  EXPECT_GT(limited, static_cast<int>(std::size(kSeamFields) * std::size(kDistances) * kConds * kHeightCount / 4));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ObstacleSeams,
                         testing::Values(SweepRow{0, -2}, SweepRow{0, 0}, SweepRow{0, 2}, SweepRow{1, -2},
                                         SweepRow{1, 0}, SweepRow{1, 2}),
                         SweepRowName);

// ---- Half a foot across 400 ft --------------------------------------------------------

// Airfields where half a foot above 400 ft cost thousands of pounds or went off the chart.
const SeamField kJoinFields[] = {
    {"sea level, 15 degC", 0, 15, 0, 0, 0},
    {"sea level, -10 degC, bleed air and anti-ice on", 0, -10, 0, 1, 1},
    {"6000 ft, -40 degC, 20 kt headwind, anti-ice on", 6000, -40, 20, 0, 1},
    {"10000 ft, -40 degC, 20 kt headwind, anti-ice on", 10000, -40, 20, 0, 1},
};

constexpr double kJoinRunway = 5000;
// Past the runway end, ft: just past it out to 25000 ft from its start.
constexpr double kJoinDistances[] = {100, 1000, 3000, 5000, 7000, 10000, 15000, 20000};
// What half a foot more obstacle may cost at most, lb. The gradients are judged as the card
// prints them, rounded down to the tenth, so where a limit rests on the step from one printed
// tenth to the next, half a foot more can move it to the next step: the weight that tenth of a
// percent is worth there (up to 74 lb on these fields), never more.
constexpr double kHalfFootCost = 100;

// The least weight an obstacle half a foot higher than one that allows `weight` may allow: 0
// (off the chart) only where that weight lies within the half foot's cost of the least weight.
double HalfAFootHigher(double weight) {
  const double least = weight - kHalfFootCost;
  return least >= Engine{}.MinTOWeight ? least : 0.0;
}

Engine JoinCase(const SeamField& f, const SweepRow& row, int rwyCond, double height, double distance) {
  Engine e = SeamCase(f, row, rwyCond, height, kJoinRunway + distance);
  e.RwyLength = kJoinRunway;
  return e;
}

double ObstacleWeightAt(const SeamField& f, const SweepRow& row, int rwyCond, double height, double distance) {
  Engine e = JoinCase(f, row, rwyCond, height, distance);
  perf::CalcTakeoff(e);
  return ObstacleWeight(e);
}

class ObstacleJoinAt400Ft : public testing::TestWithParam<SweepRow> {};

TEST_P(ObstacleJoinAt400Ft, HalfAFootMoreCostsPracticallyNothing) {
  const SweepRow& row = GetParam();
  constexpr double kHeights[] = {399.5, 400, 400.5, 401, 410};
  constexpr std::size_t kAt400 = 1;
  constexpr int kConds[] = {runway::Dry, runway::Wet};
  int compared = 0;
  for (const SeamField& f : kJoinFields) {
    // weight[c][j][i]: runway condition c, distance j, height i; 0 off the chart.
    double weight[std::size(kConds)][std::size(kJoinDistances)][std::size(kHeights)] = {};
    for (std::size_t c = 0; c < std::size(kConds); ++c) {
      for (std::size_t j = 0; j < std::size(kJoinDistances); ++j) {
        const double d = kJoinDistances[j];
        const std::string at = std::string(f.name) + ", " + runway::listName(kConds[c]) + ", " +
                               std::to_string(d) + " ft past the runway";
        for (std::size_t i = 0; i < std::size(kHeights); ++i) {
          weight[c][j][i] = ObstacleWeightAt(f, row, kConds[c], kHeights[i], d);
        }
        for (std::size_t i = 0; i + 1 < std::size(kHeights); ++i) {
          EXPECT_GE(weight[c][j][i], weight[c][j][i + 1]) << at << ", " << kHeights[i] << " ft against higher";
        }
        if (weight[c][j][kAt400] > 0.0) {
          ++compared;
          EXPECT_GE(weight[c][j][kAt400 + 1], HalfAFootHigher(weight[c][j][kAt400])) << at << ", 400.5 ft";
        }
        // On a sloped runway the obstacle crosses 400 ft above the end of the takeoff distance
        // at another height: the pair half a foot apart around where the weight found puts it.
        if (row.slope == 0) continue;
        Engine found = JoinCase(f, row, kConds[c], 400, d);
        perf::CalcTakeoff(found);
        if (found.OffChart != 0) continue;
        const double crossing = 400 + found.TOFieldLength * row.slope / 100;
        const double below = ObstacleWeightAt(f, row, kConds[c], crossing, d);
        const double above = ObstacleWeightAt(f, row, kConds[c], crossing + 0.5, d);
        if (below == 0.0) continue;
        ++compared;
        EXPECT_LE(above, below) << at << ", " << crossing << " ft and half a foot more";
        EXPECT_GE(above, HalfAFootHigher(below)) << at << ", " << crossing << " ft and half a foot more";
      }
    }
    for (std::size_t j = 0; j < std::size(kJoinDistances); ++j) {
      for (std::size_t i = 0; i < std::size(kHeights); ++i) {
        const std::string at = std::string(f.name) + ", " + std::to_string(kHeights[i]) + " ft at " +
                               std::to_string(kJoinDistances[j]) + " ft past the runway";
        EXPECT_LE(weight[1][j][i], weight[0][j][i]) << at << ": wet against dry";
        if (j > 0) {
          for (std::size_t c = 0; c < std::size(kConds); ++c) {
            EXPECT_LE(weight[c][j - 1][i], weight[c][j][i]) << at << ", " << runway::listName(kConds[c])
                                                            << ": against nearer";
          }
        }
      }
    }
  }
  // Most obstacles of the table leave a weight at 400 ft, so the comparisons compare weights.
  EXPECT_GT(compared, static_cast<int>(std::size(kJoinFields) * std::size(kConds) * std::size(kJoinDistances) / 2));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ObstacleJoinAt400Ft,
                         testing::Values(SweepRow{0, -2}, SweepRow{0, 0}, SweepRow{0, 2}, SweepRow{1, -2},
                                         SweepRow{1, 0}, SweepRow{1, 2}),
                         SweepRowName);

// ---- Above 400 ft: cases a pilot met ------------------------------------------------

// 10000 ft, -20 degC, anti-ice on, flaps up, a 7000-ft runway sloping 2 % uphill, an
// obstacle 500 ft high 12000 ft from the start of the runway. Light, the short takeoff
// leaves the obstacle more than 400 ft above its end, before the third segment starts;
// heavier, the longer takeoff leaves it below 400 ft.
Engine UphillObstacle(int rwyCond) {
  Engine e;
  e.PressAlt = e.FieldElev = 10000;
  e.OAT = -20;
  e.EAI = 1;
  e.RwyLength = 7000;
  e.RwySlope = 2;
  e.RwyCond = rwyCond;
  e.ObsMode = 2;
  e.ObsHeight = 500;
  e.ObsDist = 12000;
  return e;
}

TEST(ObstacleBeforeTheThirdSegment, IsClearedByTheSecondSegmentClimbingToIt) {
  Engine dry = UphillObstacle(runway::Dry);
  Engine wet = UphillObstacle(runway::Wet);
  perf::CalcTakeoff(dry);
  perf::CalcTakeoff(wet);
  ASSERT_EQ(wet.OffChart, 0);
  EXPECT_EQ(dry.OffChart, 0);
  EXPECT_GE(dry.ObsLimitedWeight, wet.ObsLimitedWeight);
  Engine light = dry;
  EXPECT_TRUE(perf::ObstacleClearedAt(light, light.MinTOWeight));
  EXPECT_EQ(light.ObsSegment, 3);
  EXPECT_LE(light.ObsDist - light.TOFieldLength - light.HorizDistSeg3, 0.0);
}

// Below the obstacle-limited weight the obstacle may lie in another segment: what is shown
// beside an entered weight is read at that weight.
TEST(ObstacleSegmentShown, IsTheOneAtTheEnteredWeight) {
  Engine e = UphillObstacle(runway::Dry);
  e.EnteredWeight = 11000;
  perf::CalcTakeoff(e);
  ASSERT_EQ(e.OffChart, 0);
  ASSERT_EQ(e.Weight, 11000);
  EXPECT_EQ(e.ObsSegment, 3);
  Engine at = e;
  at.HorizDistSeg3 = 0;
  perf::DoHorizDistSeg3(at);
  // Printed in whole feet up.
  EXPECT_EQ(e.HorizDistSeg3, std::ceil(at.HorizDistSeg3));
}

struct RuleCase {
  const char* name;
  double alt, oat, headWind, slope;
  int flaps, bleed, eai, rwyCond;
  double height, distance;
  int rule;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class ObstacleWeightRule : public testing::TestWithParam<RuleCase> {};

TEST_P(ObstacleWeightRule, NamesTheRuleThatSetTheWeight) {
  const RuleCase& c = GetParam();
  Engine e;
  e.PressAlt = e.FieldElev = c.alt;
  e.OAT = c.oat;
  e.HeadWind = c.headWind;
  e.RwySlope = c.slope;
  e.Flaps = c.flaps;
  e.Bleed = e.BleedPwr = c.bleed;
  e.EAI = c.eai;
  e.RwyCond = c.rwyCond;
  e.RwyLength = 7000;
  e.ObsMode = 2;
  e.ObsHeight = c.height;
  e.ObsDist = c.distance;
  perf::CalcTakeoff(e);
  ASSERT_EQ(e.OffChart, 0);
  EXPECT_LT(e.ObsLimitedWeight, e.MaxTOWeight);
  EXPECT_EQ(e.ObsWeightRule, c.rule);
}

// Sea level, 35 degC, flaps approach, bleed air and anti-ice on, a level runway: the obstacle
// at 22000 ft. Sea level, 15 degC, flaps up, the runway sloping 2 % uphill: an obstacle
// 500 ft high at 12000 ft is below 400 ft at the end of the heaviest takeoff and above it
// at the weight found.
INSTANTIATE_TEST_SUITE_P(
    Rules, ObstacleWeightRule,
    testing::Values(RuleCase{"AtFourHundredFeetTheSecondSegment", 0, 35, 0, 0, 1, 1, 1, runway::Dry, 400, 22000, 2},
                    RuleCase{"JustAboveTheSecondSegmentClearing400Ft", 0, 35, 0, 0, 1, 1, 1, runway::Dry, 401, 22000,
                             4},
                    RuleCase{"FiftyFeetAboveTheThirdSegment", 0, 35, 0, 0, 1, 1, 1, runway::Dry, 450, 22000, 3},
                    RuleCase{"UphillTheSecondSegmentClimbingToIt", 0, 15, 0, 2, 0, 0, 0, runway::Dry, 500, 12000, 5},
                    // The third segment starts beyond the obstacle, half a foot above 400 ft.
                    RuleCase{"LevelHalfAFootAboveTheSecondSegmentClimbingToIt", 0, 15, 0, 0, 1, 0, 0, runway::Dry,
                             400.5, 11000, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Above 400 ft: the weight shown rests on the profile printed, or on the hold ----------

// Obstacles 420 to 1000 ft high, 16000 to 50000 ft from the start of the runway (off every
// grid), both flaps settings, on a hot and high field and at sea level: at the weight shown,
// either the profile box A prints clears the obstacle (the net second segment to 400 ft, then
// the third segment's gradient from the horizontal distance to the third segment), or the
// record says to hold V2 and takeoff flaps to the obstacle's height above the end of the
// takeoff distance, the second segment climbing on to it with at least the gradient it needs.
TEST(ObstacleAbove400Ft, TheWeightShownRestsOnTheProfilePrintedOrOnTheHold) {
  struct Field {
    double alt, oat, headWind, slope, runway;
  };
  const Field fields[] = {{7430, 28, 5.7, -0.18, 12467}, {0, 15, 0, 0, 7000}, {4210, 31, -3.3, 0.74, 9120}};
  std::mt19937 rng(93);
  auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int holds = 0;
  int profiles = 0;
  for (const Field& f : fields) {
    for (int flaps : perf::kTakeoffFlapSettings) {
      for (int n = 0; n < 40; ++n) {
        Engine e;
        e.PressAlt = e.FieldElev = f.alt;
        e.OAT = f.oat;
        e.HeadWind = f.headWind;
        e.RwySlope = f.slope;
        e.RwyLength = f.runway;
        e.Flaps = flaps;
        e.ObsMode = 2;
        e.ObsHeight = uniform(420, 1000);
        e.ObsDist = uniform(16000, 50000);
        perf::CalcTakeoff(e);
        if (e.OffChart != 0 || e.ObsSegment != 3) continue;
        const std::string at = std::to_string(e.ObsHeight) + " ft at " + std::to_string(e.ObsDist) + " ft, " +
                               std::to_string(f.alt) + " ft field, flaps " + std::to_string(flaps) + ", weight " +
                               std::to_string(e.Weight);
        EXPECT_GE(e.ObsGradientTested, e.ObsGradientNeeded) << at;
        if (e.ObsHoldHeight > 0) {
          ++holds;
          EXPECT_EQ(e.ObsRuleAsShown, static_cast<int>(perf::ObstacleRule::SecondClimbsTo)) << at;
          EXPECT_EQ(e.ObsHoldHeight, e.ObsHeightAboveTOD) << at;
          continue;
        }
        ++profiles;
        const double atObstacle = 400 + e.Seg3Gradient / 100 * (e.ObsDist - e.TOFieldLength - e.HorizDistSeg3);
        EXPECT_GE(atObstacle, e.ObsHeightAboveTOD - 1e-6) << at;
      }
    }
  }
  // Both ways set weights in the sweep, so each is checked.
  EXPECT_GT(holds, 5);
  EXPECT_GT(profiles, 5);
}

}  // namespace
