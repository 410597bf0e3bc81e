// Weight limits that are not finite numbers: no search can halve an endless or undefined
// interval down to its stop step, so they are refused before any chart is read.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "tests/engine/takeoff_driver_standins.h"

namespace {

using perf::Engine;

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// More field-length readings than any search of finite weights takes: a search that
// gets here would never have ended, and the exception ends the test instead.
constexpr std::size_t kTooManyTrials = 5000;

void CountedFieldLength(Engine& e) {
  if (standin::charts().Trials().size() > kTooManyTrials) throw std::runtime_error("the search does not end");
  standin::LinearFieldLength(e);
}

enum class Search { Takeoff, FieldLength, Sid, Obstacle };

struct LimitCase {
  const char* name;
  Search search;
  double maxWeight;
  double minWeight;
  double fieldLimited;  // where the SID and obstacle searches start when it is lower
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class NonFiniteLimit : public testing::TestWithParam<LimitCase> {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_P(NonFiniteLimit, IsRefusedBeforeAnyChartIsRead) {
  const LimitCase& c = GetParam();
  standin::Charts& charts = standin::charts();
  charts.DoTOdist = CountedFieldLength;
  charts.FindClimbLimitWeight = [](Engine& e) { e.ClimbLimitedWeight = 14000; };
  charts.FindTireSpeedWeight = [](Engine& e) { e.TireLimitedWeight = 14000; };
  // A gradient that is met at the minimum weight only, so a search that starts halves.
  charts.DoSeg2Grad = [](Engine& e) { e.NetSeg2Gradient = e.Weight <= e.MinTOWeight ? 10.0 : 1.0; };
  charts.ObstacleReqGradientFlapsUpNear = [](Engine& e) { e.RequiredGradient = 2.0; };
  charts.ObstacleReqGradientFlapsUpFar = charts.ObstacleReqGradientFlapsUpNear;
  Engine e;
  e.MaxTOWeight = c.maxWeight;
  e.MinTOWeight = c.minWeight;
  e.FieldLimitedWeight = c.fieldLimited;
  e.RwyLength = 5000;
  e.SIDGradient = 200;
  e.SIDAltitude = e.FieldElev + 400;
  e.ObsHeight = 50;
  e.ObsDist = 9000;
  e.Flaps = 0;
  switch (c.search) {
    case Search::Takeoff: perf::CalcTakeoff(e, standin::Calls()); break;
    case Search::FieldLength: perf::FindFieldLengthWeight(e, standin::Calls()); break;
    case Search::Sid: perf::FindSIDWeight(e, standin::Calls()); break;
    case Search::Obstacle: perf::FindObstacleWeight(e, standin::Calls()); break;
  }
  EXPECT_EQ(e.OffChart, -1);
  EXPECT_TRUE(charts.Trials().empty()) << charts.Trials().size() << " field-length readings";
  if (c.search == Search::Takeoff) {
    EXPECT_TRUE(charts.log.empty()) << "first call: " << charts.log.front().name;
  }
}

const LimitCase kLimitRows[] = {
    {"TakeoffMaximumInfinite", Search::Takeoff, kInf, 10000, 15000},
    {"TakeoffMaximumNotANumber", Search::Takeoff, kNaN, 10000, 15000},
    {"TakeoffMinimumNotANumber", Search::Takeoff, 15000, kNaN, 15000},
    {"TakeoffMinimumMinusInfinite", Search::Takeoff, 15000, -kInf, 15000},
    {"FieldLengthMaximumInfinite", Search::FieldLength, kInf, 10000, 15000},
    {"FieldLengthMaximumNotANumber", Search::FieldLength, kNaN, 10000, 15000},
    {"FieldLengthMinimumMinusInfinite", Search::FieldLength, 15000, -kInf, 15000},
    {"SidMinimumMinusInfinite", Search::Sid, 15000, -kInf, 15000},
    {"SidMaximumInfinite", Search::Sid, kInf, 10000, kInf},
    {"ObstacleMinimumNotANumber", Search::Obstacle, 15000, kNaN, 15000},
    {"ObstacleStartNotANumber", Search::Obstacle, kNaN, 10000, kNaN},
};

INSTANTIATE_TEST_SUITE_P(Limits, NonFiniteLimit, testing::ValuesIn(kLimitRows),
                         [](const testing::TestParamInfo<LimitCase>& i) { return std::string(i.param.name); });

}  // namespace
