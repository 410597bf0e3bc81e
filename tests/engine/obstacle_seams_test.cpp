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
//   are those of the weight shown.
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

}  // namespace
