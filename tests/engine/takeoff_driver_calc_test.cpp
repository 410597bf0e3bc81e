// The takeoff driver on stand-in charts: order of the limits, the takeoff
// weight, the ends of a request and the derived speeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/takeoff_driver_standins.h"

namespace {

using perf::Engine;

// Stand-ins for a case that fits everywhere at 15000 lb: limits as given,
// field length 0.4 ft per lb on a 6000-ft runway, simple speeds.
class DriverTest : public testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    SetLimits(15000, 15000);
    charts.DoTOdist = standin::LinearFieldLength;
    charts.DoV1 = [](Engine& e) { e.V1 = 100; };
    charts.DoVR = [](Engine& e) { e.VR = 104; };
    charts.DoV2 = [](Engine& e) { e.V2 = 110; };
    charts.VrefByWeight = [](Engine& e) { e.Vref = 105; };
    charts.DoTOpower = [](Engine& e) { e.StaticTOPower = 98; };
    e.RwyLength = 6000;
  }
  void SetLimits(double climb, double tire) {
    charts.FindClimbLimitWeight = [climb](Engine& x) { x.ClimbLimitedWeight = climb; };
    charts.FindTireSpeedWeight = [tire](Engine& x) { x.TireLimitedWeight = tire; };
  }
  void Run() { perf::CalcTakeoff(e, standin::Calls()); }

  standin::Charts& charts = standin::charts();
  Engine e;
};

TEST_F(DriverTest, ClimbLimitAboveTheMaximumIsCapped) {
  SetLimits(16000, 15000);
  Run();
  EXPECT_EQ(e.OffChart, 0);
  EXPECT_EQ(e.ClimbLimitedWeight, 15000);
  EXPECT_EQ(e.Weight, 15000);
}

TEST_F(DriverTest, TireLimitAboveTheMaximumIsCapped) {
  SetLimits(15000, 16500);
  Run();
  EXPECT_EQ(e.OffChart, 0);
  EXPECT_EQ(e.TireLimitedWeight, 15000);
  EXPECT_EQ(e.Weight, 15000);
}

TEST_F(DriverTest, ClimbLimitBelowTheMinimumEndsTheRequestAtOnce) {
  SetLimits(9999, 15000);
  e.TireLimitedWeight = 1234;
  Run();
  EXPECT_EQ(e.OffChart, -1);
  EXPECT_EQ(e.ClimbLimitedWeight, 0);
  EXPECT_EQ(e.TireLimitedWeight, 1234);
  EXPECT_EQ(charts.log.size(), 1u);  // no tire-speed limit, nothing else
}

TEST_F(DriverTest, TireLimitBelowTheMinimumEndsTheRequestAtOnce) {
  SetLimits(14000, 9999.9);
  Run();
  EXPECT_EQ(e.OffChart, -1);
  EXPECT_EQ(e.ClimbLimitedWeight, 14000);
  EXPECT_EQ(e.TireLimitedWeight, 0);
  EXPECT_FALSE(charts.Called("DoTOdist"));
}

TEST_F(DriverTest, RunwayTooShortEndsTheRequestAfterTheFieldLengthSearch) {
  e.RwyLength = 3000;
  Run();
  EXPECT_EQ(e.OffChart, -1);
  EXPECT_EQ(e.FieldLimitedWeight, 0);
  EXPECT_EQ(e.BrakeLimitedWeight, 15000);
  EXPECT_EQ(e.Weight, 10000);
  EXPECT_EQ(e.TOFieldLength, 4000);
  EXPECT_FALSE(charts.Called("DoV1"));
}

TEST_F(DriverTest, WithoutObstacleModeNoGradientSearchRuns) {
  Run();
  EXPECT_EQ(e.ObsLimitedWeight, 15000);
  EXPECT_EQ(e.BrakeLimitedWeight, 15000);
  EXPECT_EQ(charts.Trials(), std::vector<double>({15000, 15000}));  // search, then the figures
}

TEST_F(DriverTest, SuccessfulRequestClearsAnEarlierOffChart) {
  e.OffChart = -1;
  Run();
  EXPECT_EQ(e.OffChart, 0);
}

struct WeightCase {
  const char* name;
  double entered;
  double takeoff;
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.name; }

class TakeoffWeight : public DriverTest, public testing::WithParamInterface<WeightCase> {};

// Field limit 14200 lb (a 5680-ft runway), climb 14500 lb, tire 15000 lb.
TEST_P(TakeoffWeight, IsTheLeastLimitAndNeverAboveTheEnteredWeight) {
  SetLimits(14500, 15000);
  e.RwyLength = 5680;
  e.EnteredWeight = GetParam().entered;
  Run();
  EXPECT_EQ(e.OffChart, 0);
  EXPECT_NEAR(e.FieldLimitedWeight, 14200, 0.31);
  EXPECT_NEAR(e.Weight, GetParam().takeoff, 1.0);
  // The field limit is taken in whole pounds, rounded down: never above the limit.
  EXPECT_EQ(e.Weight, std::min(std::floor(e.FieldLimitedWeight), GetParam().entered == 0 ? 15000 : GetParam().entered));
  EXPECT_LE(e.TOFieldLength, e.RwyLength);
  // The figures belong to the takeoff weight.
  EXPECT_EQ(charts.log.back().weight, e.Weight);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, TakeoffWeight,
    testing::Values(WeightCase{"NoEnteredWeight", 0, 14200},
                    WeightCase{"EnteredWeightBelowTheLimits", 13000, 13000},
                    WeightCase{"EnteredWeightAboveTheLimits", 14800, 14200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriverTest, V1AboveVRIsLoweredToVR) {
  charts.DoV1 = [](Engine& x) { x.V1 = 108; };
  charts.DoVR = [](Engine& x) { x.VR = 106; };
  Run();
  EXPECT_EQ(e.V1, 106);
  EXPECT_EQ(e.VR, 106);
}

struct SpeedCase {
  const char* name;
  int flaps;
  double v35;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class DerivedSpeeds : public DriverTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(DerivedSpeeds, FollowV2ByFlaps) {
  e.Flaps = GetParam().flaps;
  Run();
  EXPECT_EQ(e.V2, 110);
  EXPECT_EQ(e.V35, GetParam().v35);
  EXPECT_EQ(e.Vfr, 119);
}

INSTANTIATE_TEST_SUITE_P(Flaps, DerivedSpeeds,
                         testing::Values(SpeedCase{"FlapsUp", 0, 116},
                                         SpeedCase{"FlapsApproach", 1, 115}),
                         [](const auto& info) { return std::string(info.param.name); });

// After a SID search has read the gradient at the SID height, the figures of
// the takeoff weight are read in their order, the climb gradients at the field.
TEST_F(DriverTest, FiguresAfterASidSearchAreReadInOrderAtTheField) {
  e.ObsMode = 1;
  e.PressAlt = 1000;
  e.OAT = 20;
  e.FieldElev = 1000;
  e.SIDAltitude = 3000;
  e.SIDGradientPercent = true;
  e.SIDGradient = 5;
  std::vector<std::pair<double, double>> seg2At, seg3At;
  charts.DoSeg2Grad = [&seg2At](Engine& x) {
    seg2At.push_back({x.ChartAlt, x.ChartOAT});
    x.NetSeg2Gradient = 9;
  };
  charts.DoSeg3Grad = [&seg3At](Engine& x) {
    seg3At.push_back({x.ChartAlt, x.ChartOAT});
    x.Seg3Gradient = 5;
  };
  Run();
  EXPECT_EQ(e.OffChart, 0);
  ASSERT_EQ(seg2At.size(), 4u);
  EXPECT_EQ(seg2At[0], std::make_pair(1000.0, 20.0));  // the climb-limited weight's check
  EXPECT_EQ(seg2At[1], std::make_pair(3000.0, 16.4));  // the search, 2000 ft up
  EXPECT_EQ(seg2At[2], std::make_pair(3000.0, 16.4));  // the gradient tested at the weight shown
  EXPECT_EQ(seg2At[3], std::make_pair(1000.0, 20.0));
  ASSERT_EQ(seg3At.size(), 2u);
  EXPECT_EQ(seg3At[0], std::make_pair(1000.0, 20.0));
  EXPECT_EQ(seg3At[1], std::make_pair(1000.0, 20.0));
  const std::vector<std::string> figures = {"DoTOdist", "DoSeg1Grad", "DoSeg2Grad", "DoSeg3Grad", "DoV1",
                                            "DoVR",     "DoV2",       "VrefByWeight", "DoTOpower"};
  std::vector<std::string> tail;
  for (std::size_t i = charts.log.size() - figures.size(); i < charts.log.size(); ++i)
    tail.push_back(charts.log[i].name);
  EXPECT_EQ(tail, figures);
}

TEST_F(DriverTest, UnclearedObstacleIsOffTheChartButTheRequestRunsToItsEnd) {
  e.ObsMode = 2;
  e.ObsHeight = 300;
  e.ObsDist = 12000;
  charts.ObstacleReqGradientFlapsUpFar = [](Engine& x) { x.RequiredGradient = 4; };
  charts.DoSeg2Grad = [](Engine& x) { x.NetSeg2Gradient = 2; };
  Run();
  EXPECT_EQ(e.OffChart, -1);
  EXPECT_EQ(e.ObsLimitedWeight, 0);
  EXPECT_EQ(e.Weight, 0);
  EXPECT_TRUE(charts.Called("DoTOpower"));
}

struct HorizCase {
  const char* name;
  int obsMode;
  double obsHeight;
  bool computed;
};

void PrintTo(const HorizCase& c, std::ostream* os) { *os << c.name; }

class HorizontalDistance : public DriverTest, public testing::WithParamInterface<HorizCase> {};

TEST_P(HorizontalDistance, IsComputedOnlyForAThirdSegmentObstacle) {
  const HorizCase& c = GetParam();
  e.ObsMode = c.obsMode;
  e.ObsHeight = c.obsHeight;
  e.ObsDist = 60000;
  e.SIDAltitude = 3000;
  e.FieldElev = 1000;
  e.SIDGradient = 300;
  e.EnteredWeight = 13000;
  e.HorizDistSeg3 = -1;
  charts.ObstacleReqGradientFlapsUpFar = [](Engine& x) { x.RequiredGradient = 1; };
  charts.DoSeg2Grad = [](Engine& x) { x.NetSeg2Gradient = 5; };
  charts.DoSeg3Grad = [](Engine& x) { x.Seg3Gradient = 5; };
  // Longer than the 7300 ft the 5-% second segment needs to reach 400 ft from the screen height.
  charts.DoHorizDistSeg3 = [](Engine& x) { x.HorizDistSeg3 = x.Weight; };
  Run();
  EXPECT_EQ(e.OffChart, 0);
  // At the 13000-lb takeoff weight, not at the search's 15000-lb trial.
  EXPECT_EQ(e.HorizDistSeg3, c.computed ? 13000 : -1);
  EXPECT_EQ(charts.log.back().name, "DoTOpower");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HorizontalDistance,
    testing::Values(HorizCase{"ThirdSegmentObstacle", 2, 1000, true},
                    HorizCase{"SecondSegmentObstacle", 2, 300, false},
                    HorizCase{"NoObstacle", 0, 1000, false},
                    HorizCase{"SidMode", 1, 1000, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Wet and contaminated runways --------------------------------------------------------

class UnservedRunwayCondition : public DriverTest, public testing::WithParamInterface<int> {};

// A runway condition whose wrappers are not part of the engine ends off the
// chart and never shows dry-runway figures.
TEST_P(UnservedRunwayCondition, IsOffTheChartWithoutFigures) {
  e.RwyCond = GetParam();
  ASSERT_FALSE(perf::RunwayConditionAvailable(e.RwyCond, e.Flaps));
  e.TOFieldLength = -7;
  e.V1 = -7;
  Run();
  EXPECT_EQ(e.OffChart, -1);
  EXPECT_EQ(e.TOFieldLength, -7);
  EXPECT_EQ(e.V1, -7);
  EXPECT_TRUE(charts.log.empty());
}

TEST_P(UnservedRunwayCondition, SelectorLeavesItsOutputAndTheWeight) {
  e.RwyCond = GetParam();
  ASSERT_FALSE(perf::RunwayConditionAvailable(e.RwyCond, e.Flaps));
  e.Weight = 10200;
  e.TOFieldLength = -7;
  perf::DoTOdist(e);
  EXPECT_EQ(e.OffChart, -1);
  EXPECT_EQ(e.TOFieldLength, -7);
  EXPECT_EQ(e.Weight, 10200);
}

std::string ConditionName(const testing::TestParamInfo<int>& info) {
  static const char* const names[] = {"Dry",     "Wet",     "StandingWater", "Slush",
                                      "WetSnow", "DrySnow", "CompactedSnow", "NoSuchCondition"};
  return names[info.param];
}

// Every condition of the runway list has its wrappers now; a code outside the list has none.
INSTANTIATE_TEST_SUITE_P(Conditions, UnservedRunwayCondition, testing::Values(7), ConditionName);

}  // namespace
