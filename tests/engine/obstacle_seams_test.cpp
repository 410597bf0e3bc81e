// Where the obstacle rules meet, through CalcTakeoff on the aircraft's charts, for obstacles
// around the 400-ft height above the end of the takeoff distance where the third segment
// takes over from the second:
// - a higher obstacle at the same place never allows more weight, nor is on the chart where
//   a lower one is off it;
// - an easier runway (dry against wet, wet against compacted snow) never allows less
//   obstacle-limited weight, nor is off the chart where a harder one has a weight;
// - every weight from the least one up to the obstacle-limited weight, 50 lb apart, clears
//   the obstacle;
// - the segment the obstacle lies in, and the horizontal distance to the third segment,
//   are those of the weight shown;
// - an obstacle that stands above 400 ft before the third segment starts is cleared by the
//   second segment climbing to it, and the record names the rule that set the weight.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "performance/kernel/kernel.h"
#include "performance/takeoff/takeoff.h"

namespace {

using perf::Engine;

struct SeamRow {
  int flaps;
  double slope;
};

void PrintTo(const SeamRow& r, std::ostream* os) {
  *os << (r.flaps == 0 ? "flaps_up" : "flaps_approach") << "_slope_"
      << (r.slope < 0 ? "minus_" : r.slope > 0 ? "plus_" : "") << (r.slope < 0 ? -r.slope : r.slope);
}

std::string SeamRowName(const testing::TestParamInfo<SeamRow>& info) {
  std::ostringstream os;
  PrintTo(info.param, &os);
  return os.str();
}

// Airfield, weather and aircraft settings, each one a pilot met a seam in.
struct Field {
  const char* name;
  double alt;
  double oat;
  double headWind;
  int bleed;
  int eai;
};

const Field kFields[] = {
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

Engine ObstacleCase(const Field& f, const SeamRow& row, int rwyCond, double height, double distance) {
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

class ObstacleSeams : public testing::TestWithParam<SeamRow> {};

TEST_P(ObstacleSeams, HigherHarderAndLighterAgree) {
  const SeamRow& row = GetParam();
  constexpr std::size_t kConds = std::size(kRunwayConditions);
  constexpr std::size_t kHeightCount = std::size(kHeights);
  int limited = 0;
  for (const Field& f : kFields) {
    for (double distance : kDistances) {
      // weight[c][i]: runway condition c, height i.
      double weight[kConds][kHeightCount] = {};
      for (std::size_t c = 0; c < kConds; ++c) {
        for (std::size_t i = 0; i < kHeightCount; ++i) {
          Engine e = ObstacleCase(f, row, kRunwayConditions[c], kHeights[i], distance);
          perf::CalcTakeoff(e);
          weight[c][i] = ObstacleWeight(e);
          const std::string at = std::string(f.name) + ", " + runway::listName(e.RwyCond) + ", " +
                                 std::to_string(kHeights[i]) + " ft at " + std::to_string(distance) + " ft";
          if (weight[c][i] > 0.0) {
            EXPECT_EQ(FirstWeightNotClearing(e), 0.0) << at << ", obstacle-limited weight " << e.ObsLimitedWeight;
            if (e.ObsLimitedWeight < e.MaxTOWeight) ++limited;
          }
          if (e.OffChart != 0) continue;
          // What box A prints beside the weight belongs to that weight.
          Engine shown = e;
          shown.ObsSegment = 0;
          perf::DoTOdistDryFloor(shown);
          perf::ObstacleReqGradient(shown);
          EXPECT_EQ(e.ObsSegment, shown.ObsSegment) << at << ", weight " << e.Weight;
          if (e.ObsSegment == 3) {
            perf::DoHorizDistSeg3(shown);
            EXPECT_EQ(e.HorizDistSeg3, shown.HorizDistSeg3) << at << ", weight " << e.Weight;
          }
        }
      }
      for (std::size_t c = 0; c < kConds; ++c) {
        for (std::size_t i = 0; i < kHeightCount; ++i) {
          const std::string at = std::string(f.name) + ", " + runway::listName(kRunwayConditions[c]) + ", " +
                                 std::to_string(kHeights[i]) + " ft at " + std::to_string(distance) + " ft";
          if (i + 1 < kHeightCount) {
            EXPECT_GE(weight[c][i], weight[c][i + 1]) << at << " against " << kHeights[i + 1] << " ft";
          }
          if (c + 1 < kConds) {
            EXPECT_GE(weight[c][i], weight[c + 1][i]) << at << " against " << runway::listName(kRunwayConditions[c + 1]);
          }
        }
      }
    }
  }
  // The obstacles limit the weight in many cases, so the comparisons compare weights.
  EXPECT_GT(limited, static_cast<int>(std::size(kFields) * std::size(kDistances) * kConds * kHeightCount / 4));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ObstacleSeams,
                         testing::Values(SeamRow{0, -2}, SeamRow{0, 0}, SeamRow{0, 2}, SeamRow{1, -2},
                                         SeamRow{1, 0}, SeamRow{1, 2}),
                         SeamRowName);

// ---- Cases a pilot met -----------------------------------------------------------------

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
  EXPECT_EQ(e.HorizDistSeg3, at.HorizDistSeg3);
}

struct RuleCase {
  const char* name;
  double alt, oat, headWind;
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

// Sea level, 35 degC, flaps approach, bleed air and anti-ice on: the obstacle at 22000 ft
// lies beyond the start of the third segment. 8000 ft, -10 degC, 10 kt headwind, flaps
// approach, anti-ice on, wet: at 13000 ft it lies before it.
INSTANTIATE_TEST_SUITE_P(
    Rules, ObstacleWeightRule,
    testing::Values(RuleCase{"AtFourHundredFeetTheSecondSegment", 0, 35, 0, 1, 1, 1, runway::Dry, 400, 22000, 2},
                    RuleCase{"JustAboveTheSecondSegmentClearing400Ft", 0, 35, 0, 1, 1, 1, runway::Dry, 401, 22000, 4},
                    RuleCase{"FiftyFeetAboveTheThirdSegment", 0, 35, 0, 1, 1, 1, runway::Dry, 450, 22000, 3},
                    RuleCase{"BeforeTheThirdSegmentTheSecondClimbingToIt", 8000, -10, 10, 1, 0, 1, runway::Wet, 401,
                             13000, 5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
