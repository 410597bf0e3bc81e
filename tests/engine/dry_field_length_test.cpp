// Dry-runway field-length charts, read through the procedure registry as the
// probe reads them.
#include <gtest/gtest.h>

#include <string>

#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

struct PointCase {
  const char* name;
  const char* chart;
  double step;
  double oat;
  int point;  // ChartPoint index, 1 = 10500 lb
  double expected;
};

class FieldLengthPoints : public testing::TestWithParam<PointCase> {};

TEST_P(FieldLengthPoints, QuotedValues) {
  const PointCase& c = GetParam();
  Engine e;
  e.OAT = c.oat;
  e.Weight = 12000;
  perf::allEngineProcedures().call(c.chart, e, c.step);
  EXPECT_NEAR(e.ChartPoint[c.point], c.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Dry, FieldLengthPoints,
    testing::Values(
        PointCase{"up_on_sea_level_light", "ChartTOdistDryFlapsUpBldOn", 0, 15, 1, 2606},
        PointCase{"up_on_sea_level_heavy", "ChartTOdistDryFlapsUpBldOn", 0, 15, 10, 4192.05},
        PointCase{"up_on_edge_5_takes_band_above", "ChartTOdistDryFlapsUpBldOn", 0, 5, 1, 2465},
        PointCase{"up_on_just_below_edge_5", "ChartTOdistDryFlapsUpBldOn", 0, 4.999, 1, 2465.010850025},
        PointCase{"up_on_edge_minus15", "ChartTOdistDryFlapsUpBldOn", 0, -15, 1, 2192.025},
        PointCase{"up_on_edge_45_last_band", "ChartTOdistDryFlapsUpBldOn", 0, 45, 1, 3562.04305},
        PointCase{"up_on_cold_extreme", "ChartTOdistDryFlapsUpBldOn", 0, -45, 1, 1818.55},
        PointCase{"up_on_hot_extreme", "ChartTOdistDryFlapsUpBldOn", 0, 55, 1, 3989.18595},
        PointCase{"up_on_layout_f_edge_35", "ChartTOdistDryFlapsUpBldOn", 5000, 35, 6, 5848},
        PointCase{"up_on_layout_f_40", "ChartTOdistDryFlapsUpBldOn", 5000, 40, 6, 6300}),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

}  // namespace
