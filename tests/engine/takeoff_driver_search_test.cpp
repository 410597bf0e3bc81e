// Limit-weight searches and their SID and obstacle geometry, on stand-in charts
// whose answers are known exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/engine/takeoff_driver_standins.h"

namespace {

using perf::Engine;

class SearchTest : public testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  standin::Charts& charts = standin::charts();
};

// ---- Field length ----------------------------------------------------------------

TEST_F(SearchTest, RunwayThatTakesTheMaximumWeightEndsAfterOneTrial) {
  charts.DoTOdist = standin::LinearFieldLength;
  Engine e;
  e.RwyLength = 6000;  // exactly the field length at 15000 lb
  perf::FindFieldLengthWeight(e, standin::Calls());
  EXPECT_EQ(e.FieldLimitedSearch, 15000);
  EXPECT_EQ(e.OffChart, 0);
  EXPECT_EQ(charts.Trials(), std::vector<double>{15000});
}

TEST_F(SearchTest, RunwayTooShortAtTheMinimumWeightIsOffTheChart) {
  charts.DoTOdist = standin::LinearFieldLength;
  Engine e;
  e.RwyLength = 3999;
  perf::FindFieldLengthWeight(e, standin::Calls());
  EXPECT_EQ(e.FieldLimitedSearch, 0);
  EXPECT_EQ(e.OffChart, -1);
  EXPECT_EQ(e.Weight, 10000);  // the last trial's weight is left
  EXPECT_EQ(charts.Trials(), (std::vector<double>{15000, 10000}));
}

struct RunwayCase {
  const char* name;
  double rwyLength;
};

void PrintTo(const RunwayCase& c, std::ostream* os) { *os << c.name; }

class FieldLengthHalving : public SearchTest, public testing::WithParamInterface<RunwayCase> {};

// The result is the heaviest whole pound whose field length fits while 1 lb more does not.
// The halving alone stops up to 0.31 lb short of the weight at which the field length equals
// the runway, and for all but the first runway its final trial lands just above that weight
// and fails; the whole pounds around it are tried after the halving.
TEST_P(FieldLengthHalving, ResultIsTheHeaviestWholePoundThatFits) {
  charts.DoTOdist = standin::LinearFieldLength;
  Engine e;
  e.RwyLength = GetParam().rwyLength;
  perf::FindFieldLengthWeight(e, standin::Calls());
  EXPECT_EQ(e.OffChart, 0);
  EXPECT_EQ(e.FieldLimitedSearch, std::floor(e.FieldLimitedSearch));
  EXPECT_LE(0.4 * e.FieldLimitedSearch, e.RwyLength);
  EXPECT_GT(0.4 * (e.FieldLimitedSearch + 1), e.RwyLength);
  const std::vector<double> trials = charts.Trials();
  ASSERT_GE(trials.size(), 16u);  // 2 + 14 halvings down to a step of 0.15 lb, then whole pounds
  EXPECT_EQ(trials[2], 12500);    // the halving starts mid-interval whatever the runway
}

INSTANTIATE_TEST_SUITE_P(
    Runways, FieldLengthHalving,
    testing::Values(RunwayCase{"LimitOnAWholePound", 4800},
                    RunwayCase{"LimitBetweenWholePounds", 4801.1},
                    RunwayCase{"LastTrialOvershoots13000", 5200},
                    RunwayCase{"LastTrialOvershoots14250", 5700},
                    RunwayCase{"LastTrialOvershoots14750", 5900}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- SID geometry ---------------------------------------------------------------------

struct SidCase {
  const char* name;
  bool percent;
  double gradient;
  double obsDist;
};

void PrintTo(const SidCase& c, std::ostream* os) { *os << c.name; }

class SidGeometry : public testing::TestWithParam<SidCase> {};

// SID to 3000 ft from a 1000-ft field, 6000-ft runway, 4000-ft field length.
TEST_P(SidGeometry, RequiredGradientCountsFromTheEndOfTheTakeoffDistance) {
  const SidCase& c = GetParam();
  Engine e;
  e.SIDAltitude = 3000;
  e.FieldElev = 1000;
  e.SIDGradientPercent = c.percent;
  e.SIDGradient = c.gradient;
  e.RwyLength = 6000;
  e.TOFieldLength = 4000;
  perf::SIDReqGradient(e);
  EXPECT_EQ(e.ObsHeight, 2000);
  EXPECT_EQ(e.ObsHeightAboveTOD, 2000);
  EXPECT_NEAR(e.ObsDist, c.obsDist, 1e-4);
  EXPECT_NEAR(e.ObsDistFromTOD, c.obsDist + 2000, 1e-4);
  EXPECT_NEAR(e.RequiredGradient, 2000 * 100 / (c.obsDist + 2000), 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Units, SidGeometry,
    testing::Values(SidCase{"FivePercent", true, 5, 40000},
                    SidCase{"PercentDistanceIsWholeFeet", true, 3, 66666},
                    SidCase{"FtPerNmDistanceIsNotRounded", false, 300, 40507.4333}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SidGeometryValue, FivePercentFromTheRunwayEndNeeds4Point7619Percent) {
  Engine e;
  e.SIDAltitude = 3000;
  e.FieldElev = 1000;
  e.SIDGradientPercent = true;
  e.SIDGradient = 5;
  e.RwyLength = 6000;
  e.TOFieldLength = 4000;
  perf::SIDReqGradient(e);
  EXPECT_NEAR(e.RequiredGradient, 4.7619, 1e-4);
}

// ---- SID search -------------------------------------------------------------------------

// SID to 3000 ft from a 1000-ft field at 5 percent, 6000-ft runway.
Engine SidCaseAt(double fieldLimited) {
  Engine e;
  e.SIDAltitude = 3000;
  e.FieldElev = 1000;
  e.SIDGradientPercent = true;
  e.SIDGradient = 5;
  e.RwyLength = 6000;
  e.PressAlt = 1000;
  e.OAT = 20;
  e.FieldLimitedWeight = fieldLimited;
  return e;
}

TEST_F(SearchTest, SidGradientIsReadAtTheSidHeightAndItsTemperature) {
  charts.DoTOdist = standin::LinearFieldLength;
  double alt = 0, oat = 0;
  charts.DoSeg2Grad = [&](Engine& e) {
    alt = e.ChartAlt;
    oat = e.ChartOAT;
    e.NetSeg2Gradient = 9;
  };
  Engine e = SidCaseAt(15000);
  perf::FindSIDWeight(e, standin::Calls());
  EXPECT_EQ(alt, 3000);  // PressAlt + 2000 ft
  EXPECT_DOUBLE_EQ(oat, 16.4);  // OAT - 3.6 °C
  EXPECT_EQ(e.ObsLimitedWeight, 15000);
}

TEST_F(SearchTest, SidMetAtTheFieldLimitedWeightEndsAfterOneTrial) {
  charts.DoTOdist = standin::LinearFieldLength;
  charts.DoSeg2Grad = [](Engine& e) { e.NetSeg2Gradient = 5; };
  Engine e = SidCaseAt(14000);
  perf::FindSIDWeight(e, standin::Calls());
  EXPECT_EQ(e.ObsLimitedWeight, 14000);
  EXPECT_EQ(charts.Trials(), std::vector<double>{14000});
  EXPECT_EQ(e.OffChart, 0);
}

TEST_F(SearchTest, SidNotMetAtTheStartIsSearchedBelowItAndTheResultMeetsIt) {
  charts.DoTOdist = standin::LinearFieldLength;
  // Met up to about 12345 lb.
  charts.DoSeg2Grad = [](Engine& e) { e.NetSeg2Gradient = 5 - (e.Weight - 12345) / 1000; };
  Engine e = SidCaseAt(14000);
  perf::FindSIDWeight(e, standin::Calls());
  EXPECT_EQ(e.OffChart, 0);
  EXPECT_LT(e.ObsLimitedWeight, 14000);
  EXPECT_GT(e.ObsLimitedWeight, 12000);
  // Read the requirement back at the result.
  Engine check = SidCaseAt(14000);
  check.Weight = e.ObsLimitedWeight;
  standin::LinearFieldLength(check);
  perf::SIDReqGradient(check);
  charts.DoSeg2Grad(check);
  EXPECT_GE(check.NetSeg2Gradient, check.RequiredGradient);
  for (double w : charts.Trials()) EXPECT_LE(w, 14000);
}

// A requirement met only below 10800 lb and again between 12000 and 13500 lb
// (as when a change of climb segment makes the requirement jump): a search
// reaching above its 11000-lb start would report about 13500 lb, a weight the
// takeoff weight is then cut to 11000 lb from, where the SID is not met.
TEST_F(SearchTest, GradientSearchNeverLooksAboveItsStartWeight) {
  charts.DoTOdist = standin::LinearFieldLength;
  charts.DoSeg2Grad = [](Engine& e) {
    const bool met = e.Weight <= 10800 || (e.Weight >= 12000 && e.Weight <= 13500);
    e.NetSeg2Gradient = met ? 20 : 1;
  };
  Engine e = SidCaseAt(11000);
  perf::FindSIDWeight(e, standin::Calls());
  EXPECT_EQ(e.OffChart, 0);
  EXPECT_LE(e.ObsLimitedWeight, 10800);
  EXPECT_GT(e.ObsLimitedWeight, 10799.8);
  for (double w : charts.Trials()) EXPECT_LE(w, 11000);
}

struct SidFailureCase {
  const char* name;
  double sidAltitude;    // field at 1000 ft
  double gradientGiven;  // stand-in net gradient; NaN for a chart giving no number
};

void PrintTo(const SidFailureCase& c, std::ostream* os) { *os << c.name; }

class SidFailure : public SearchTest, public testing::WithParamInterface<SidFailureCase> {};

// Each of these would pass a plain comparison at some weight; none is a SID met.
TEST_P(SidFailure, IsOffTheChartAtEveryWeight) {
  const SidFailureCase& c = GetParam();
  charts.DoTOdist = [](Engine& e) { e.TOFieldLength = 6000; };  // the whole runway
  charts.DoSeg2Grad = [&c](Engine& e) { e.NetSeg2Gradient = c.gradientGiven; };
  Engine e = SidCaseAt(15000);
  e.SIDAltitude = c.sidAltitude;
  perf::FindSIDWeight(e, standin::Calls());
  EXPECT_EQ(e.ObsLimitedWeight, 0);
  EXPECT_EQ(e.OffChart, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, SidFailure,
    testing::Values(
        // height 0 at the end of the takeoff distance: 0 / 0
        SidFailureCase{"SidPointAtTheEndOfTheTakeoffDistance", 1000, 50},
        // a SID altitude below the field puts the point behind the end of the
        // takeoff distance, and -500 x 100 / -10000 would read as 5 percent
        SidFailureCase{"SidPointBehindTheTakeoffDistance", 500, 50},
        SidFailureCase{"GradientChartGivesNoNumber", 3000,
                       std::numeric_limits<double>::quiet_NaN()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Obstacle geometry ------------------------------------------------------------------

struct ObstacleCase {
  const char* name;
  int flaps;
  double height;      // above the runway at the end of the takeoff distance
  double distFromTOD;
  double slope;
  const char* chart;  // chart consulted; "" for the third-segment rule
  int segment;
};

void PrintTo(const ObstacleCase& c, std::ostream* os) { *os << c.name; }

class ObstacleGeometry : public SearchTest, public testing::WithParamInterface<ObstacleCase> {};

TEST_P(ObstacleGeometry, ChoosesSegmentAndChart) {
  const ObstacleCase& c = GetParam();
  Engine e;
  e.Flaps = c.flaps;
  e.TOFieldLength = 4000;
  e.RwySlope = c.slope;
  e.ObsHeight = c.height + 4000 * c.slope / 100;
  e.ObsDist = 4000 + c.distFromTOD;
  charts.DoHorizDistSeg3 = [](Engine& x) { x.HorizDistSeg3 = 1000; };
  perf::ObstacleReqGradient(e, standin::Calls());
  EXPECT_NEAR(e.ObsHeightAboveTOD, c.height, 1e-9);
  EXPECT_DOUBLE_EQ(e.ObsDistFromTOD, c.distFromTOD);
  EXPECT_EQ(e.ObsDistFromTODCopy, e.ObsDistFromTOD);
  EXPECT_EQ(e.ObsSegment, c.segment);
  const std::string chart = c.chart;
  ASSERT_GE(charts.log.size(), 1u);
  EXPECT_EQ(charts.log[0].name, chart.empty() ? "DoHorizDistSeg3" : chart);
  // A near chart's second segment is bounded by the far chart of the same flaps
  // where the two meet; nothing else is read.
  const std::string far = c.flaps == 0 ? "ObstacleReqGradientFlapsUpFar" : "ObstacleReqGradientFlapsApprFar";
  const std::size_t reads = chart.find("Near") != std::string::npos ? 3u : 1u;
  ASSERT_EQ(charts.log.size(), reads);
  for (std::size_t i = 1; i < reads; ++i) EXPECT_EQ(charts.log[i].name, far);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, ObstacleGeometry,
    testing::Values(
        ObstacleCase{"At400FtSecondSegment", 0, 400, 5000, 0, "ObstacleReqGradientFlapsUpFar", 2},
        ObstacleCase{"At400Point1FtThirdSegment", 0, 400.1, 5000, 0, "", 3},
        ObstacleCase{"At120FtAnd1000FtNearChart", 0, 120, 1000, 0, "ObstacleReqGradientFlapsUpNear", 2},
        ObstacleCase{"At120Point1FtFarChart", 0, 120.1, 1000, 0, "ObstacleReqGradientFlapsUpFar", 2},
        ObstacleCase{"At1000Point1FtFarChart", 0, 120, 1000.1, 0, "ObstacleReqGradientFlapsUpFar", 2},
        ObstacleCase{"ApproachNear", 1, 50, 500, 0, "ObstacleReqGradientFlapsApprNear", 2},
        ObstacleCase{"ApproachFar", 1, 300, 3000, 0, "ObstacleReqGradientFlapsApprFar", 2},
        // 2 percent uphill over 4000 ft lifts the runway 80 ft under the obstacle
        ObstacleCase{"UphillRunwayLowersTheHeight", 1, 380, 3000, 2, "ObstacleReqGradientFlapsApprFar", 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct Seg3Case {
  const char* name;
  double horizDist;
  double required;
};

void PrintTo(const Seg3Case& c, std::ostream* os) { *os << c.name; }

class ObstacleThirdSegment : public SearchTest, public testing::WithParamInterface<Seg3Case> {};

// Obstacle 1000 ft above and 10000 ft beyond the end of a 4000-ft takeoff distance.
TEST_P(ObstacleThirdSegment, StraightLineFromTheStartOfTheThirdSegment) {
  const Seg3Case& c = GetParam();
  charts.DoHorizDistSeg3 = [&c](Engine& e) { e.HorizDistSeg3 = c.horizDist; };
  Engine e;
  e.TOFieldLength = 4000;
  e.ObsHeightAboveTOD = 1000;
  e.ObsDist = 14000;
  perf::ObstacleReqGradientSeg3(e, standin::Calls());
  EXPECT_DOUBLE_EQ(e.RequiredGradient, c.required);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, ObstacleThirdSegment,
    testing::Values(Seg3Case{"ThirdSegmentStartsHalfway", 5000, 600.0 * 100 / 5000},
                    Seg3Case{"ObstacleAtTheStartOfTheThirdSegment", 10000, 100},
                    Seg3Case{"ObstacleBeforeTheThirdSegment", 12000, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Obstacle search ----------------------------------------------------------------------

Engine ObstacleCaseAt(double height, double dist) {
  Engine e;
  e.PressAlt = 2000;
  e.OAT = 25;
  e.ObsHeight = height;
  e.ObsDist = dist;
  e.FieldLimitedWeight = 15000;
  return e;
}

TEST_F(SearchTest, HighObstacleGradientIsReadAboveFifteenHundredFeet) {
  charts.DoTOdist = standin::LinearFieldLength;
  charts.DoHorizDistSeg3 = [](Engine& e) { e.HorizDistSeg3 = 3000; };
  double alt = 0, oat = 0;
  charts.DoSeg3Grad = [&](Engine& e) {
    alt = e.ChartAlt;
    oat = e.ChartOAT;
    e.Seg3Gradient = 50;
  };
  Engine e = ObstacleCaseAt(2500, 60000);
  perf::FindObstacleWeight(e, standin::Calls());
  EXPECT_EQ(e.ObsSegment, 3);
  EXPECT_EQ(alt, 3000);  // PressAlt + 1000 ft
  EXPECT_DOUBLE_EQ(oat, 23.2);  // OAT - 1.8 °C
  EXPECT_EQ(e.ObsLimitedWeight, 15000);
}

TEST_F(SearchTest, ObstacleClearedBelowTheStartIsFoundByHalving) {
  charts.DoTOdist = standin::LinearFieldLength;
  charts.ObstacleReqGradientFlapsUpFar = [](Engine& e) { e.RequiredGradient = 4; };
  // Second-segment gradient meets 4 percent up to 13000 lb.
  charts.DoSeg2Grad = [](Engine& e) { e.NetSeg2Gradient = 4 - (e.Weight - 13000) / 1000; };
  Engine e = ObstacleCaseAt(300, 12000);
  perf::FindObstacleWeight(e, standin::Calls());
  EXPECT_EQ(e.OffChart, 0);
  EXPECT_EQ(e.ObsSegment, 2);
  EXPECT_LE(e.ObsLimitedWeight, 13000);
  EXPECT_GT(e.ObsLimitedWeight, 12999.8);
}

// An obstacle inside the takeoff distance cannot be cleared by any climb
// gradient, however low a chart reads the requirement.
TEST_F(SearchTest, ObstacleWithinTheTakeoffDistanceIsOffTheChart) {
  charts.DoTOdist = standin::LinearFieldLength;  // 4000 to 6000 ft
  charts.ObstacleReqGradientFlapsUpNear = [](Engine& e) { e.RequiredGradient = 0.5; };
  charts.DoSeg2Grad = [](Engine& e) { e.NetSeg2Gradient = 10; };
  charts.DoSeg1Grad = [](Engine& e) { e.Seg1Gradient = 10; };
  Engine e = ObstacleCaseAt(50, 3900);
  perf::FindObstacleWeight(e, standin::Calls());
  EXPECT_EQ(e.ObsLimitedWeight, 0);
  EXPECT_EQ(e.OffChart, -1);
}

struct SegmentReadCase {
  const char* name;
  double height;      // obstacle height above the field (level runway)
  bool nearSetsSeg1;  // the near chart finds the obstacle in the first segment
  int segment;
  const char* gradient;  // the gradient chart whose figure decides
  double chartAlt, chartOAT;  // where a second- or third-segment chart is read
};

void PrintTo(const SegmentReadCase& c, std::ostream* os) { *os << c.name; }

class ObstacleSegmentRead : public SearchTest,
                            public testing::WithParamInterface<SegmentReadCase> {};

// Only the gradient of the obstacle's own segment meets the requirement, so the
// search passes at its first trial exactly when it reads that chart; a second-
// segment chart must be read at the top of the climb to the obstacle (its height
// above the field, 1.8 degC colder per 1000 ft), a third-segment chart at the
// field, whatever an earlier request left in ChartAlt and ChartOAT. Above 400 ft the second segment must
// also clear 400 ft at the obstacle's distance, so it meets the far chart's
// requirement there too.
TEST_P(ObstacleSegmentRead, TestsTheGradientOfTheObstacleSegment) {
  const SegmentReadCase& c = GetParam();
  charts.DoTOdist = [](Engine& e) { e.TOFieldLength = 4000; };
  charts.DoHorizDistSeg3 = [](Engine& e) { e.HorizDistSeg3 = 2000; };
  charts.ObstacleReqGradientFlapsUpNear = [&c](Engine& e) {
    e.RequiredGradient = 3;
    if (c.nearSetsSeg1) e.ObsSegment = 1;
  };
  charts.ObstacleReqGradientFlapsUpFar = [](Engine& e) { e.RequiredGradient = 3; };
  std::string read;
  double alt = -1, oat = -1;
  auto gradient = [&](const char* name, double Engine::*member) {
    return [&, name, member](Engine& e) {
      const bool own = std::string(name) == c.gradient;
      if (own) {
        read = name;
        alt = e.ChartAlt;
        oat = e.ChartOAT;
      }
      const bool reaches400Ft = c.segment == 3 && member == &Engine::NetSeg2Gradient;
      // More than the 53 % of the straight climb to 300 ft 500 ft away.
      e.*member = own || reaches400Ft ? 60 : 0;
    };
  };
  charts.DoSeg1Grad = gradient("DoSeg1Grad", &Engine::Seg1Gradient);
  charts.DoSeg2Grad = gradient("DoSeg2Grad", &Engine::NetSeg2Gradient);
  charts.DoSeg3Grad = gradient("DoSeg3Grad", &Engine::Seg3Gradient);
  Engine e = ObstacleCaseAt(c.height, 4500 + (c.height > 400 ? 40000 : 0));
  e.ChartAlt = 9999;  // left by an earlier request
  e.ChartOAT = -99;
  perf::FindObstacleWeight(e, standin::Calls());
  EXPECT_EQ(e.ObsSegment, c.segment);
  EXPECT_EQ(read, c.gradient);
  EXPECT_EQ(e.ObsLimitedWeight, 15000);
  EXPECT_EQ(charts.Trials(), std::vector<double>{15000});
  if (c.segment != 1) {
    EXPECT_NEAR(alt, c.chartAlt, 1e-9);
    EXPECT_NEAR(oat, c.chartOAT, 1e-9);
  }
}

// Field at 2000 ft and 25 °C.
INSTANTIATE_TEST_SUITE_P(
    Segments, ObstacleSegmentRead,
    testing::Values(
        SegmentReadCase{"FirstSegmentNearObstacle", 50, true, 1, "DoSeg1Grad", 0, 0},
        SegmentReadCase{"SecondSegmentNearObstacle", 50, false, 2, "DoSeg2Grad", 2050, 24.91},
        SegmentReadCase{"SecondSegmentFarObstacle", 300, false, 2, "DoSeg2Grad", 2300, 24.46},
        SegmentReadCase{"ThirdSegmentBelow1500FtReadAtTheField", 1000, false, 3, "DoSeg3Grad", 2000, 25},
        SegmentReadCase{"ThirdSegmentAt1500FtReadAtTheField", 1500, false, 3, "DoSeg3Grad", 2000, 25},
        SegmentReadCase{"ThirdSegmentAt2000FtRead500FtHigher", 2000, false, 3, "DoSeg3Grad", 2500, 24.1}),
    [](const auto& info) { return std::string(info.param.name); });

// A limit is met unrounded: every trial, the first two and the halving's alike, reads the
// requirement as the chart gives it, so the weight shown never fails it by a fraction.
TEST_F(SearchTest, ObstacleRequirementIsReadUnroundedInEveryTrial) {
  charts.DoTOdist = standin::LinearFieldLength;
  std::vector<double> required;
  charts.ObstacleReqGradientFlapsUpFar = [](Engine& e) { e.RequiredGradient = 4.00049; };
  charts.DoSeg2Grad = [&required](Engine& e) {
    required.push_back(e.RequiredGradient);
    e.NetSeg2Gradient = 4 - (e.Weight - 13000) / 1000;
  };
  // Far enough that the straight climb from the screen height asks less than the chart.
  Engine e = ObstacleCaseAt(300, 20000);
  perf::FindObstacleWeight(e, standin::Calls());
  ASSERT_GT(required.size(), 3u);
  for (double r : required) EXPECT_EQ(r, 4.00049);
  // The gradient is judged as the card prints it, rounded down to the tenth: 4.1 % or more
  // meets 4.00049 %, and 4 - (w - 13000) / 1000 is 4.1 % up to 12900 lb.
  EXPECT_EQ(e.ObsLimitedWeight, 12900);
}

}  // namespace
