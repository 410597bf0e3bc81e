// Enroute single-engine service ceiling: the eight weight lines, line k read as
// 9000 + 500 × (k − 1) lb, and what DoServiceCeiling leaves in the case variables.
#include <gtest/gtest.h>

#include <array>

#include "tests/engine/landing_test_support.h"

namespace {

using landing_test::Call;
using landing_test::Case;

// One OAT with the expected ceiling on each of the eight weight lines, in line order, and the
// tolerance each reading is held to.
struct LineCase {
  const char* name;
  double oat;
  std::array<double, 8> lines;  // ft
  double tolerance;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ServiceCeilingLines : public testing::TestWithParam<LineCase> {};

TEST_P(ServiceCeilingLines, GiveTheChartCeilings) {
  const LineCase& c = GetParam();
  perf::Engine e = Case("EnrouteCalcWeight=10000");
  e.EnrouteOAT = c.oat;
  Call("ServiceCeilingSE", e);
  for (int k = 1; k <= 8; ++k) EXPECT_NEAR(e.ChartPoint[k], c.lines[k - 1], c.tolerance) << "line " << k;
}

// The 0 °C ceilings are matched to 1e-6; the -40 and 30 °C ones are given to the whole foot, so
// they get 0.5 ft.
INSTANTIATE_TEST_SUITE_P(
    Enroute, ServiceCeilingLines,
    testing::Values(
        LineCase{"at_0C", 0, {26005, 24917, 23865.5, 22693.7, 21591.7, 20553.8, 19457.5, 18369}, 1e-6},
        LineCase{"at_minus40C", -40, {29589, 28617, 27773, 26822, 25842, 24895, 24000, 23096}, 0.5},
        LineCase{"at_30C", 30, {23201, 22039, 20545, 19133, 17777, 15886, 15017, 14162}, 0.5}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// On a band edge line 1 takes its upper, linear band.
TEST(ServiceCeilingSE, BandEdgeBelongsToTheBandAbove) {
  perf::Engine e = Case("EnrouteOAT=-6.4178 EnrouteCalcWeight=9000");
  Call("ServiceCeilingSE", e);
  EXPECT_NEAR(e.ChartPoint[1], -93.47902 * -6.4178 + 26005, 1e-9);
}

struct WeightCase {
  const char* name;
  double weight;
  double ceiling;  // at 0 °C, the 11 ft included
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.name; }

class ServiceCeilingWeight : public testing::TestWithParam<WeightCase> {};

// The weight is placed linearly between the two lines around it and 11 ft is added: 9250 lb lies
// halfway from 9000 to 9500, so (26005 + 24917) / 2 + 11 = 25472 ft.
TEST_P(ServiceCeilingWeight, ReadsTheLinesOverWeight) {
  perf::Engine e = Case("EnrouteOAT=0");
  e.EnrouteCalcWeight = GetParam().weight;
  Call("ServiceCeilingSE", e);
  EXPECT_NEAR(e.CeilingSE, GetParam().ceiling, 1e-6);
  // ChartResult must carry exactly the same ceiling.
  EXPECT_EQ(e.ChartResult, e.CeilingSE);
}

// Outside 9000 to 12500 lb the slope of the nearest line pair carries on: 8500 lb gives 26005 +
// 1088 + 11 = 27104 ft.
INSTANTIATE_TEST_SUITE_P(
    Enroute, ServiceCeilingWeight,
    testing::Values(WeightCase{"lightest_line_9000lb", 9000, 26005 + 11},
                    WeightCase{"midway_between_first_lines", 9250, (26005 + 24917) / 2.0 + 11},
                    WeightCase{"on_line_4_10500lb", 10500, 22693.7 + 11},
                    WeightCase{"heaviest_line_12500lb", 12500, 18369 + 11},
                    WeightCase{"below_the_lines_extrapolates", 8500, 26005 + (26005 - 24917) + 11},
                    WeightCase{"above_the_lines_extrapolates", 13000, 18369 - (19457.5 - 18369) + 11}),
    [](const testing::TestParamInfo<WeightCase>& info) { return info.param.name; });

TEST(DoServiceCeiling, IgnoresAltitudeAndIceVanesAndLeavesTheEnrouteCase) {
  perf::Engine low = Case("EnrouteAltitude=0 EnrouteOAT=12 EnrouteCalcWeight=11200 EAI=0");
  // PressAlt, OAT and Weight start at other values, so the checks below show DoServiceCeiling
  // overwrites them with the enroute altitude, OAT and weight.
  perf::Engine high = Case("EnrouteAltitude=18000 EnrouteOAT=12 EnrouteCalcWeight=11200 EAI=1 PressAlt=3 OAT=4 Weight=5");
  Call("DoServiceCeiling", low);
  Call("DoServiceCeiling", high);
  EXPECT_EQ(high.CeilingSE, low.CeilingSE);
  EXPECT_EQ(high.PressAlt, 18000.0);
  EXPECT_EQ(high.OAT, 12.0);
  EXPECT_EQ(high.Weight, 11200.0);
}

}  // namespace
