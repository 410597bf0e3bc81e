// Within a request the engine keeps the chart readings that stay put while a
// search tries weights, and the climb charts' weight stage evaluates only the
// two reference lines it interpolates between. Neither may change a figure: a
// procedure called again and again inside one request, with the weight and the
// other inputs moving as a search moves them, must give what the same call gives
// on a fresh record outside any request.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>

#include "performance/kernel/kernel.h"
#include "performance/kernel/record_access.h"
#include "performance/kernel/registry.h"
#include "performance/takeoff/takeoff.h"

// Every allocation of this test program is counted, so that a test can see that
// a request allocates nothing. The matching deletes free with free, also where a
// sanitizer's operator delete would otherwise meet memory from malloc.
namespace {
std::atomic<long> allocations{0};
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using perf::Engine;

// A case with every stage at work: slope, wind, anti-ice, contaminant depth.
Engine Case(int rwyCond, int flaps, int bleed) {
  Engine e;
  e.PressAlt = 4350;
  e.OAT = 12.5;
  e.ChartAlt = 4350;
  e.ChartOAT = 12.5;
  e.HeadWind = -6;
  e.RwySlope = -0.7;
  e.Depth = 0.4;
  e.EAI = 1;
  e.RwyCond = rwyCond;
  e.Flaps = flaps;
  e.Bleed = e.BleedPwr = bleed;
  e.ObsHeightAboveTOD = 90;
  e.ObsDistFromTODCopy = 700;
  return e;
}

// What a search changes between its trials: the weight always; the chart
// temperature and the obstacle's height where the runway slope moves them.
void MoveToTrial(Engine& e, int trial) {
  static const double kWeights[] = {15000, 10000, 12500, 13750, 13125, 12812.5, 10200, 14999.9, 10000.5};
  e.Weight = kWeights[trial % 9];
  if (trial % 3 == 2) {
    e.ChartOAT = 12.5 - 0.01 * trial;
    e.ObsHeightAboveTOD = 90 + trial;
  }
}

struct MemoCase {
  const char* name;
  const char* procedure;
  Engine start;
  bool sameChartPoints;  // false where the weight stage writes only the lines it reads
};

void PrintTo(const MemoCase& c, std::ostream* os) { *os << c.name; }

class InsideARequest : public testing::TestWithParam<MemoCase> {};

TEST_P(InsideARequest, EveryTrialGivesWhatAFreshRecordGives) {
  const MemoCase& c = GetParam();
  const auto& procedures = perf::allEngineProcedures();
  Engine inside = c.start;
  const perf::RequestMemoScope request(inside);
  for (int trial = 0; trial < 27; ++trial) {
    MoveToTrial(inside, trial);
    Engine fresh = c.start;
    MoveToTrial(fresh, trial);
    // The fresh record takes the working values the request has left, as it would.
    fresh.ChartResult = inside.ChartResult;
    for (int k = 0; k < 13; ++k) fresh.ChartPoint[k] = inside.ChartPoint[k];
    fresh.ChartOAT = inside.ChartOAT;
    fresh.ObsHeightAboveTOD = inside.ObsHeightAboveTOD;
    procedures.call(c.procedure, inside);
    procedures.call(c.procedure, fresh);
    ASSERT_EQ(fresh.Memo, nullptr);
    const auto got = perf::ListMembers(inside);
    const auto want = perf::ListMembers(fresh);
    for (std::size_t m = 0; m < got.size(); ++m) {
      if (!c.sameChartPoints && got[m].first.rfind("ChartPoint(", 0) == 0) continue;
      EXPECT_EQ(got[m].second, want[m].second) << got[m].first << " on trial " << trial;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Engine, InsideARequest,
    testing::Values(
        MemoCase{"dry_field_length", "TOdistDryFlapsUpBldOn", Case(0, 0, 1), true},
        MemoCase{"dry_v1_shared_slope_lines", "V1DryFlapsApprBldOff", Case(0, 1, 0), true},
        MemoCase{"dry_v2_at_the_chart_temperature", "V2DryFlapsUpBldOff", Case(0, 0, 0), true},
        MemoCase{"wet_field_length", "TOdistWetFlapsAppr", Case(1, 1, 0), true},
        MemoCase{"wet_v1_twelve_slope_lines", "V1WetFlapsUp", Case(1, 0, 0), true},
        MemoCase{"standing_water_depth_lines", "TOdistWaterFlapsUp", Case(2, 0, 0), true},
        MemoCase{"slush_depth_limit", "TOdistSlushFlapsAppr", Case(3, 1, 0), true},
        MemoCase{"wet_snow_limit_distance", "TOdistWetSnowFlapsUp", Case(4, 0, 0), true},
        MemoCase{"dry_snow_vr_is_v1", "VRDrySnowFlapsAppr", Case(5, 1, 0), true},
        MemoCase{"compacted_snow_v1", "V1CompSnowFlapsAppr", Case(6, 1, 0), true},
        MemoCase{"first_segment", "Seg1GradFlapsApprBldOff", Case(0, 1, 0), false},
        MemoCase{"second_segment_at_a_moving_temperature", "Seg2GradFlapsUpBldOn", Case(0, 0, 1), false},
        MemoCase{"third_segment_quartic_wind", "Seg3GradBldOn", Case(0, 0, 1), false},
        MemoCase{"horizontal_distance_ten_lines", "HorizDistSeg3FlapsApprBldOn", Case(0, 1, 1), false},
        MemoCase{"obstacle_far_lines_at_a_moving_height", "ObstacleReqGradientFlapsApprFar", Case(0, 1, 0), true},
        MemoCase{"obstacle_near_flaps_up", "ObstacleReqGradientFlapsUpNear", Case(0, 0, 0), true},
        MemoCase{"approach_climb_at_the_searched_weights", "ApproachClimb", Case(0, 0, 0), false}),
    [](const testing::TestParamInfo<MemoCase>& info) { return std::string(info.param.name); });

TEST(InsideARequest, MoreReadingsThanTheMemoHoldsAreStillRight) {
  Engine inside;
  inside.Weight = 12345;
  const perf::RequestMemoScope request(inside);
  for (int i = 0; i < 500; ++i) {
    inside.OAT = -40 + 0.17 * i;
    Engine fresh = inside;
    fresh.Memo = nullptr;
    for (double step : {0.0, 5000.0, 10000.0}) {
      perf::allEngineProcedures().call("ChartTOdistDryFlapsUpBldOn", inside, step);
      perf::allEngineProcedures().call("ChartTOdistDryFlapsUpBldOn", fresh, step);
      ASSERT_EQ(inside.ChartResult, fresh.ChartResult) << "OAT " << inside.OAT << ", step " << step;
      for (int k = 1; k <= 10; ++k) ASSERT_EQ(inside.ChartPoint[k], fresh.ChartPoint[k]);
    }
  }
}

TEST(Request, LeavesNoMemoBehindAndRepeatsItself) {
  Engine e = Case(3, 1, 0);
  e.RwyLength = 9000;
  e.ObsMode = 2;
  e.ObsHeight = 250;
  e.ObsDist = 11000;
  const Engine loaded = e;
  perf::CalcTakeoff(e);
  EXPECT_EQ(e.Memo, nullptr);
  Engine again = loaded;
  perf::CalcTakeoff(again);
  const auto first = perf::ListMembers(e);
  const auto second = perf::ListMembers(again);
  for (std::size_t m = 0; m < first.size(); ++m) EXPECT_EQ(first[m].second, second[m].second) << first[m].first;
}

class RequestOnRunway : public testing::TestWithParam<int> {};

TEST_P(RequestOnRunway, AllocatesNothing) {
  for (int flaps : {0, 1}) {
    Engine e = Case(GetParam(), flaps, 1);
    e.RwyLength = 12000;
    e.ObsMode = 1;
    e.FieldElev = 4350;
    e.SIDAltitude = 7350;
    e.SIDGradient = 250;
    Engine warm = e;
    perf::CalcTakeoff(warm);  // the first request ever resolves the wrappers once
    const long before = allocations.load();
    perf::CalcTakeoff(e);
    EXPECT_EQ(allocations.load() - before, 0) << "flaps " << flaps;
    EXPECT_EQ(e.OffChart, 0);
  }
}

std::string RunwayName(const testing::TestParamInfo<int>& info) {
  static const char* const kNames[] = {"dry", "wet", "standing_water", "slush", "wet_snow", "dry_snow",
                                       "compacted_snow"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Engine, RequestOnRunway, testing::Range(0, 7), RunwayName);

}  // namespace
