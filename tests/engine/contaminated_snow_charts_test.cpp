// Takeoff charts of wet, dry and compacted snow: the values the chart
// descriptions quote and work through, the step grid, the temperature each chart
// reads, and the stated properties of every cell of the compiled tables
// (generated cells included).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/contaminated_snow.h"
#include "performance/contaminated/generated/comp_snow_field_length_flaps_appr.h"
#include "performance/contaminated/generated/comp_snow_field_length_flaps_up.h"
#include "performance/contaminated/generated/comp_snow_speeds_flaps_appr.h"
#include "performance/contaminated/generated/comp_snow_speeds_flaps_up.h"
#include "performance/contaminated/generated/dry_snow_field_length_flaps_appr.h"
#include "performance/contaminated/generated/dry_snow_field_length_flaps_up.h"
#include "performance/contaminated/generated/snow_speeds.h"
#include "performance/contaminated/generated/wet_snow_field_length_flaps_appr.h"
#include "performance/contaminated/generated/wet_snow_field_length_flaps_up.h"
#include "performance/kernel/kernel.h"

namespace {

using perf::Engine;
using perf::StepChart;

// Checks the snow takeoff step charts and the compiled tables behind them. The first suites call
// each chart function with an Engine whose OAT, ChartOAT and Weight are set, at an altitude step.
// They compare ChartPoint and ChartResult with quoted values, check that off-grid steps leave zero
// and untouched points, and check which temperature field each chart reads. The later suites read
// AltitudeStepChart cells directly through Cell() and evaluate their bands with EvaluateBand and
// EvaluateBandFit. They test band edges, continuity at edges, growth with weight, altitude and
// temperature, quoted 0 °C values, outer slopes and constant speed points. RowName passes each
// case's name to gtest's test-name generator, so every name must be a valid gtest identifier.
std::string RowName(const std::string& name) { return name; }

// ---- Quoted and worked values ------------------------------------------------------

struct CellCase {
  const char* name;
  // Called as chart(engine, step); it writes every weight point into ChartPoint and the
  // weight-interpolated value into ChartResult.
  StepChart chart;
  // Altitude step in feet; the quoted cases use steps on the 1000-ft grid from 0 to 10000.
  double step;
  int point;  // 1 .. 10
  // Written to both OAT and ChartOAT, so the case holds whichever field the chart reads.
  double temperature;
  // Many expected values are written as slope times temperature plus intercept, so the quoted line
  // can be read off the case. For example, 28.7 * -40 + 6556.5 gives 5408.5.
  double expected;
};

// gtest prints only the case name in failure output, not the raw struct with its function pointer.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class SnowChartCells : public testing::TestWithParam<CellCase> {};

TEST_P(SnowChartCells, GiveTheQuotedValue) {
  const CellCase& c = GetParam();
  Engine e;
  e.OAT = c.temperature;
  e.ChartOAT = c.temperature;
  // Puts the weight exactly on the chosen point (point 1 is 10500 and point 10 is 15000), so the
  // interpolated ChartResult must equal that point's own value.
  e.Weight = 10500 + 500 * (c.point - 1);
  c.chart(e, c.step);
  // Both the stored point and the interpolated result are checked, which catches a chart that
  // writes the right point but interpolates wrongly, or the reverse.
  EXPECT_NEAR(e.ChartPoint[c.point], c.expected, 1e-6);
  EXPECT_NEAR(e.ChartResult, c.expected, 1e-6);
}

// Each row gives the chart, step, point and temperature. Rows named "edge" sit exactly on a band
// edge and pin down which band owns it. Rows named "continues" go past the outermost edge to show
// that the end band keeps its line.
INSTANTIATE_TEST_SUITE_P(
    Snow, SnowChartCells,
    testing::Values(
        // Field length: a temperature on an edge takes the band above it.
        CellCase{"wet_up_edge_takes_band_from_0", &perf::ChartTOdistWetSnowFlapsUp, 0, 1, 0, 5303},
        CellCase{"wet_up_cold_line_continues", &perf::ChartTOdistWetSnowFlapsUp, 0, 10, -40, 28.7 * -40 + 6556.5},
        CellCase{"wet_up_10000_heaviest_single_line_from_0", &perf::ChartTOdistWetSnowFlapsUp, 10000, 10, 30,
                 93 * 30 + 11370},
        CellCase{"wet_up_10000_14500_breaks_at_5", &perf::ChartTOdistWetSnowFlapsUp, 10000, 9, 5, 96.4 * 5 + 10775},
        CellCase{"wet_up_10000_14500_below_5", &perf::ChartTOdistWetSnowFlapsUp, 10000, 9, 4.99,
                 86.6 * 4.99 + 10824},
        CellCase{"wet_appr_edge_takes_band_from_0", &perf::ChartTOdistWetSnowFlapsAppr, 0, 1, 0, 4947.8},
        CellCase{"dry_up_edge_takes_band_from_0", &perf::ChartTOdistDrySnowFlapsUp, 0, 1, 0, 5296.8},
        CellCase{"dry_up_cold_line_continues", &perf::ChartTOdistDrySnowFlapsUp, 0, 10, -60, 28.6 * -60 + 6545},
        CellCase{"dry_up_10000_heaviest_single_line_from_0", &perf::ChartTOdistDrySnowFlapsUp, 10000, 10, 40,
                 92 * 40 + 11258},
        CellCase{"dry_appr_edge_takes_band_from_0", &perf::ChartTOdistDrySnowFlapsAppr, 0, 4, 0, 5103.8},
        CellCase{"dry_appr_warm_line_continues", &perf::ChartTOdistDrySnowFlapsAppr, 0, 10, 45, 25.8 * 45 + 5628},
        CellCase{"comp_up_edge_takes_band_from_minus_10", &perf::ChartTOdistCompSnowFlapsUp, 0, 9, -10,
                 19.3 * -10 + 3675.8},
        CellCase{"comp_up_warm_line_continues", &perf::ChartTOdistCompSnowFlapsUp, 0, 1, 30, 10.4 * 30 + 2644},
        CellCase{"comp_appr_edge_takes_quadratic_from_minus_10", &perf::ChartTOdistCompSnowFlapsAppr, 0, 1, -10,
                 -0.02 * 100 + 9.5 * -10 + 2553},
        CellCase{"comp_appr_cold_line_continues", &perf::ChartTOdistCompSnowFlapsAppr, 0, 1, -40, 9.4 * -40 + 2548},
        CellCase{"comp_appr_10000_heaviest_breaks_at_5", &perf::ChartTOdistCompSnowFlapsAppr, 10000, 10, 7,
                 76.6 * 7 + 6079},
        // Wet- and dry-snow V1 and V2 flaps up: the slush values but for one cell.
        CellCase{"wet_up_v1_cold_ramp_continues", &perf::ChartV1WetSnowFlapsUp, 0, 10, -35, 109},
        CellCase{"wet_up_v1_plateau_from_minus_25", &perf::ChartV1WetSnowFlapsUp, 0, 10, -25, 110},
        CellCase{"wet_up_v1_lighter_point_above_heavier", &perf::ChartV1WetSnowFlapsUp, 3000, 7, 30, 109},
        CellCase{"wet_up_v1_heavier_point_on_plateau", &perf::ChartV1WetSnowFlapsUp, 3000, 8, 30, 107},
        CellCase{"snow_v1_9000_15000_cold_line", &perf::ChartV1WetSnowFlapsUp, 9000, 10, -35, 110},
        CellCase{"snow_v1_9000_15000_ramp", &perf::ChartV1WetSnowFlapsUp, 9000, 10, 7, 0.2 * 7 + 110},
        CellCase{"snow_v1_9000_15000_ends_in_plateau", &perf::ChartV1DrySnowFlapsUp, 9000, 10, 40, 112},
        CellCase{"dry_up_v1_warm_ramp_continues", &perf::ChartV1DrySnowFlapsUp, 3000, 7, 40, 111},
        CellCase{"wet_up_v2_cold_line_continues", &perf::ChartV2WetSnowFlapsUp, 0, 6, -45, 113},
        CellCase{"wet_up_v2_heavy_points_constant", &perf::ChartV2WetSnowFlapsUp, 7000, 9, 33, 115},
        // Wet- and dry-snow V1 flaps approach.
        CellCase{"wet_appr_v1_warm_ramp_continues", &perf::ChartV1WetSnowFlapsAppr, 7000, 10, 30, 108},
        CellCase{"wet_appr_v1_14500_above_15000", &perf::ChartV1WetSnowFlapsAppr, 4000, 9, 30, 106},
        CellCase{"wet_appr_v1_15000_plateau", &perf::ChartV1WetSnowFlapsAppr, 4000, 10, 30, 104},
        CellCase{"wet_appr_v1_cold_line_below_lighter", &perf::ChartV1WetSnowFlapsAppr, 10000, 9, -45, 101},
        CellCase{"wet_appr_v1_light_points_102", &perf::ChartV1WetSnowFlapsAppr, 6000, 8, -50, 102},
        CellCase{"dry_appr_v1_warm_ramp_continues", &perf::ChartV1DrySnowFlapsAppr, 4000, 9, 40, 108},
        CellCase{"dry_appr_v1_cold_line_continues", &perf::ChartV1DrySnowFlapsAppr, 10000, 9, -40, 101.5},
        // Compacted snow, flaps up.
        CellCase{"comp_up_v1_warm_line", &perf::ChartV1CompSnowFlapsUp, 0, 3, 30, 96},
        CellCase{"comp_up_v1_cold_line", &perf::ChartV1CompSnowFlapsUp, 0, 2, -35, 93},
        CellCase{"comp_up_v1_steep_warm_band", &perf::ChartV1CompSnowFlapsUp, 10000, 6, 20, 106},
        CellCase{"comp_up_v1_cubic_from_minus_25", &perf::ChartV1CompSnowFlapsUp, 5000, 1, -15,
                 0.000666667 * -3375 + 0.04 * 225 + 0.68333 * -15 + 94.5},
        CellCase{"comp_up_vr_light_points_104", &perf::ChartVRCompSnowFlapsUp, 8000, 5, 40, 104},
        CellCase{"comp_up_vr_cold_ramp", &perf::ChartVRCompSnowFlapsUp, 0, 10, -35, 109},
        CellCase{"comp_up_v2_plateau", &perf::ChartV2CompSnowFlapsUp, 0, 3, 30, 111},
        CellCase{"comp_up_v2_dip_left", &perf::ChartV2CompSnowFlapsUp, 6000, 6, -10, 111},
        CellCase{"comp_up_v2_dip_bottom", &perf::ChartV2CompSnowFlapsUp, 6000, 6, -5, 110},
        CellCase{"comp_up_v2_dip_right", &perf::ChartV2CompSnowFlapsUp, 6000, 6, 0, 111},
        CellCase{"comp_up_v2_heaviest_117", &perf::ChartV2CompSnowFlapsUp, 4000, 10, -20, 117},
        // Compacted snow, flaps approach.
        CellCase{"comp_appr_v1_cubic_on_edge", &perf::ChartV1CompSnowFlapsAppr, 6000, 9, -10, 95.000033},
        CellCase{"comp_appr_v1_warm_line", &perf::ChartV1CompSnowFlapsAppr, 0, 1, 30, 88},
        CellCase{"comp_appr_v1_dipping_cubic", &perf::ChartV1CompSnowFlapsAppr, 8000, 3, -10,
                 0.000666667 * -1000 + 0.04 * 100 + 0.68333 * -10 + 93.5},
        CellCase{"comp_appr_vr_warm_ramp", &perf::ChartVRCompSnowFlapsAppr, 0, 10, 20, 105},
        CellCase{"comp_appr_vr_cold_line", &perf::ChartVRCompSnowFlapsAppr, 4000, 10, -35, 103},
        CellCase{"comp_appr_vr_light_points_102", &perf::ChartVRCompSnowFlapsAppr, 9000, 8, 20, 102},
        CellCase{"comp_appr_v2_cold_line", &perf::ChartV2CompSnowFlapsAppr, 0, 6, -35, 108},
        CellCase{"comp_appr_v2_heaviest_109", &perf::ChartV2CompSnowFlapsAppr, 2000, 10, 40, 109}),
    [](const testing::TestParamInfo<CellCase>& info) { return RowName(info.param.name); });

// ---- Step grid and temperature input -----------------------------------------------

struct NamedChart {
  const char* name;
  StepChart chart;
  // True for the three V2 charts, which read ChartOAT instead of OAT; ReadsOnlyItsOwnTemperature
  // relies on this flag.
  bool readsChartOAT;
};

void PrintTo(const NamedChart& c, std::ostream* os) { *os << c.name; }

// Built once on first call and returned by reference; ValuesIn copies the 17 entries into the
// suite at instantiation.
const std::vector<NamedChart>& AllSnowCharts() {
  static const std::vector<NamedChart> charts = {
      {"ChartTOdistWetSnowFlapsUp", &perf::ChartTOdistWetSnowFlapsUp, false},
      {"ChartV1WetSnowFlapsUp", &perf::ChartV1WetSnowFlapsUp, false},
      {"ChartV2WetSnowFlapsUp", &perf::ChartV2WetSnowFlapsUp, true},
      {"ChartTOdistWetSnowFlapsAppr", &perf::ChartTOdistWetSnowFlapsAppr, false},
      {"ChartV1WetSnowFlapsAppr", &perf::ChartV1WetSnowFlapsAppr, false},
      {"ChartTOdistDrySnowFlapsUp", &perf::ChartTOdistDrySnowFlapsUp, false},
      {"ChartV1DrySnowFlapsUp", &perf::ChartV1DrySnowFlapsUp, false},
      {"ChartTOdistDrySnowFlapsAppr", &perf::ChartTOdistDrySnowFlapsAppr, false},
      {"ChartV1DrySnowFlapsAppr", &perf::ChartV1DrySnowFlapsAppr, false},
      {"ChartTOdistCompSnowFlapsUp", &perf::ChartTOdistCompSnowFlapsUp, false},
      {"ChartV1CompSnowFlapsUp", &perf::ChartV1CompSnowFlapsUp, false},
      {"ChartVRCompSnowFlapsUp", &perf::ChartVRCompSnowFlapsUp, false},
      {"ChartV2CompSnowFlapsUp", &perf::ChartV2CompSnowFlapsUp, true},
      {"ChartTOdistCompSnowFlapsAppr", &perf::ChartTOdistCompSnowFlapsAppr, false},
      {"ChartV1CompSnowFlapsAppr", &perf::ChartV1CompSnowFlapsAppr, false},
      {"ChartVRCompSnowFlapsAppr", &perf::ChartVRCompSnowFlapsAppr, false},
      {"ChartV2CompSnowFlapsAppr", &perf::ChartV2CompSnowFlapsAppr, true},
  };
  return charts;
}

class SnowChartGrid : public testing::TestWithParam<NamedChart> {};

TEST_P(SnowChartGrid, StepOffTheGridLeavesZeroAndThePointsUntouched) {
  // None of these steps is on the 1000-ft grid: 500 lies between steps, 11000 and -1000 lie
  // outside it, and 2999.5 falls just short of 3000.
  for (double step : {500.0, 11000.0, -1000.0, 2999.5}) {
    Engine e;
    e.OAT = 5;
    e.ChartOAT = 5;
    e.Weight = 12000;
    // Sentinel values show whether the chart wrote to the points at all; an off-grid step must
    // leave every point at 7.25.
    for (double& p : e.ChartPoint) p = 7.25;
    // The result starts at 99 so that reading 0 afterwards proves the chart cleared it.
    e.ChartResult = 99;
    GetParam().chart(e, step);
    EXPECT_EQ(e.ChartResult, 0.0) << step;
    for (double p : e.ChartPoint) EXPECT_EQ(p, 7.25) << step;
  }
}

TEST_P(SnowChartGrid, StepIsComparedAsANumber) {
  Engine e;
  e.OAT = -7;
  e.ChartOAT = -7;
  e.Weight = 13250;
  // The step is computed rather than written literally, to show the chart matches it by numeric
  // value.
  const double step = 6 * 500.0;  // 3000 ft reached by arithmetic
  GetParam().chart(e, step);
  // A bare lower bound that tells a real reading apart from the zero an off-grid step gives.
  EXPECT_GT(e.ChartResult, 80.0);
  // The result is the weight interpolation of the points just written.
  const double expected = e.ChartPoint[7] - (e.ChartPoint[7] - e.ChartPoint[6]) * (13500 - 13250) / 500.0;
  EXPECT_NEAR(e.ChartResult, expected, 1e-9);
}

TEST_P(SnowChartGrid, ReadsOnlyItsOwnTemperature) {
  const NamedChart& c = GetParam();
  for (double step : {0.0, 4000.0, 10000.0}) {
    Engine apart;
    apart.Weight = 14200;
    apart.OAT = 15;
    // The two temperatures differ, so the result shows which one the chart used.
    apart.ChartOAT = 40;
    c.chart(apart, step);
    Engine same;
    same.Weight = 14200;
    // This run sets both fields to the value the chart should read. Equal results across the two
    // runs prove that the other field is ignored.
    same.OAT = same.ChartOAT = c.readsChartOAT ? 40 : 15;
    c.chart(same, step);
    EXPECT_EQ(apart.ChartResult, same.ChartResult) << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Snow, SnowChartGrid, testing::ValuesIn(AllSnowCharts()),
                         [](const testing::TestParamInfo<NamedChart>& info) { return RowName(info.param.name); });

// ---- Charts that hold another chart's values -------------------------------------------

double PointAt(StepChart chart, double step, int point, double t) {
  Engine e;
  e.OAT = t;
  e.ChartOAT = t;
  e.Weight = 12000;
  chart(e, step);
  return e.ChartPoint[point];
}

TEST(SnowSharedCharts, FlapsUpV1IsTheSlushChartButForOneCell) {
  int differing = 0;
  for (int s = 0; s <= 10; ++s) {
    for (int k = 1; k <= 10; ++k) {
      // Steps of 0.5 are exact in binary, so the loop reaches 60 without drift and crosses every
      // band edge.
      for (double t = -50; t <= 60; t += 0.5) {
        const double snow = PointAt(&perf::ChartV1WetSnowFlapsUp, s * 1000.0, k, t);
        // Wet-snow and dry-snow V1 flaps-up must agree at every sampled point.
        EXPECT_EQ(snow, PointAt(&perf::ChartV1DrySnowFlapsUp, s * 1000.0, k, t));
        const double slush = PointAt(&perf::ChartV1SlushFlapsUp, s * 1000.0, k, t);
        // The one cell allowed to differ from slush is point 10 at 9000 ft.
        if (s == 9 && k == 10) {
          // Adding the bool counts the temperatures where that cell differs; at least one must
          // differ, otherwise the exception would be empty.
          differing += snow != slush;
        } else {
          // ASSERT ends the test at the first mismatch, so a wrong table reports one cell instead
          // of thousands.
          ASSERT_EQ(snow, slush) << s * 1000 << " ft, point " << k << ", " << t;
        }
      }
    }
  }
  EXPECT_GT(differing, 0);
}

TEST(SnowSharedCharts, WetSnowFlapsUpV2IsTheSlushChart) {
  for (int s = 0; s <= 10; ++s) {
    for (int k = 1; k <= 10; ++k) {
      for (double t = -50; t <= 60; t += 2.5) {
        ASSERT_EQ(PointAt(&perf::ChartV2WetSnowFlapsUp, s * 1000.0, k, t),
                  PointAt(&perf::ChartV2SlushFlapsUp, s * 1000.0, k, t));
      }
    }
  }
}

TEST(SnowSharedCharts, FlapsApproachV1IsOneChartForWetAndDrySnow) {
  for (int s = 0; s <= 10; ++s) {
    for (int k = 1; k <= 10; ++k) {
      for (double t = -50; t <= 60; t += 2.5) {
        ASSERT_EQ(PointAt(&perf::ChartV1WetSnowFlapsAppr, s * 1000.0, k, t),
                  PointAt(&perf::ChartV1DrySnowFlapsAppr, s * 1000.0, k, t));
      }
    }
  }
}

// ---- Stated properties of every cell of the compiled tables ------------------------------

const perf::BandFit& Cell(const perf::AltitudeStepChart& chart, int stepIndex, int point) {
  // Cells are stored step by step, with kWeightPoints cells per step, and points are 1-based. Step
  // index 2, point 5 is therefore at 2 * kWeightPoints + 4.
  return chart.cells[stepIndex * perf::kWeightPoints + (point - 1)];
}

std::vector<double> Edges(const perf::BandFit& cell) {
  // A fit with bandCount bands has bandCount - 1 edges between them; a single-band fit gives an
  // empty vector.
  return std::vector<double>(cell.edges, cell.edges + (cell.bandCount - 1));
}

struct FieldLengthChart {
  const char* name;
  const perf::AltitudeStepChart* table;
  // The largest jump allowed where two neighbouring bands meet at an edge, in feet.
  double edgeTolerance;
  // When true, the field length must rise strictly with each 0.5-degree step in temperature as
  // well.
  bool risesWithTemperature;
  // Cells at 10000 ft with their own edges: point and edges (empty: standard).
  std::vector<std::pair<int, std::vector<double>>> ownEdges;
  // Quoted values at 0 degC of points 1 and 10 for each step (empty: none quoted).
  std::vector<std::pair<double, double>> atZero;
};

void PrintTo(const FieldLengthChart& c, std::ostream* os) { *os << c.name; }

const std::vector<FieldLengthChart>& FieldLengthCharts() {
  // Six charts; only the wet-snow and compacted-snow approach-flaps charts and the wet-snow
  // flaps-up chart quote 0 °C values.
  static const std::vector<FieldLengthChart> charts = {
      {"wet_snow_flaps_up", &perf::tables::ChartTOdistWetSnowFlapsUp, 0.55, false,
       {{9, {-25, -10, 0, 5}}, {10, {-25, -10, 0}}},
       {{5303, 6579.8}, {5525, 6888}, {5759, 7213.8}, {6006.8, 7560}, {6270, 7933}, {6548, 8338},
        {6845, 8782}, {7183, 9311}, {7550, 9905}, {7956, 10554}, {8475, 11370}}},
      {"wet_snow_flaps_appr", &perf::tables::ChartTOdistWetSnowFlapsAppr, 0.55, false, {},
       {{4947.8, 5637}, {5152.8, 5896}, {5368, 6169.8}, {5595.8, 6460.8}, {5837, 6770}, {6093, 7100},
        {6365, 7453}, {6673, 7870}, {7005, 8335}, {7362, 8851}, {7837, 9503}}},
      {"dry_snow_flaps_up", &perf::tables::ChartTOdistDrySnowFlapsUp, 0.55, true,
       {{9, {-25, -10, 0, 5}}, {10, {-25, -10, 0}}}, {}},
      {"dry_snow_flaps_appr", &perf::tables::ChartTOdistDrySnowFlapsAppr, 0.46, true, {}, {}},
      {"comp_snow_flaps_up", &perf::tables::ChartTOdistCompSnowFlapsUp, 0.3, false, {}, {}},
      {"comp_snow_flaps_appr", &perf::tables::ChartTOdistCompSnowFlapsAppr, 0.3, false, {{10, {-25, -10, 0, 5}}},
       {{2553, 3171}, {2653, 3346.8}, {2758, 3535}, {2869, 3737.8}, {2987, 3961}, {3114, 4200},
        {3250, 4460}, {3403, 4801}, {3568, 5190}, {3775, 5591}, {4105, 6123}}},
  };
  return charts;
}

class SnowFieldLengthTables : public testing::TestWithParam<FieldLengthChart> {};

TEST_P(SnowFieldLengthTables, CellsHaveTheirLayoutAndBandsMeet) {
  const FieldLengthChart& c = GetParam();
  for (int s = 0; s <= 10; ++s) {
    for (int k = 1; k <= 10; ++k) {
      const perf::BandFit& cell = Cell(*c.table, s, k);
      // The default layout is five bands split at -25, -10, 0 and 10 °C. Only the 10000-ft cells
      // named in ownEdges replace it.
      std::vector<double> expected = {-25, -10, 0, 10};
      for (const auto& [point, edges] : c.ownEdges) {
        if (s == 10 && point == k) expected = edges;
      }
      ASSERT_EQ(Edges(cell), expected) << s * 1000 << " ft, point " << k;
      // The coldest and warmest bands are straight lines, so readings beyond the outer edges
      // continue linearly, as the "continues" cases above expect.
      EXPECT_EQ(cell.bands[0].degree, 1);
      EXPECT_EQ(cell.bands[cell.bandCount - 1].degree, 1);
      for (int b = 1; b < cell.bandCount; ++b) {
        const double edge = cell.edges[b - 1];
        // Both neighbouring bands are evaluated at the edge they share; their difference measures
        // the step in the fit there.
        EXPECT_LE(std::fabs(perf::EvaluateBand(cell.bands[b - 1], edge) - perf::EvaluateBand(cell.bands[b], edge)),
                  c.edgeTolerance)
            << s * 1000 << " ft, point " << k << ", edge " << edge;
      }
    }
  }
}

TEST_P(SnowFieldLengthTables, GrowsWithWeightAndAltitude) {
  const FieldLengthChart& c = GetParam();
  // The sweep from -45 to 55 °C runs past the outermost edges, so the linear end bands are checked
  // too.
  for (double t = -45; t <= 55; t += 0.5) {
    for (int s = 0; s <= 10; ++s) {
      for (int k = 1; k <= 10; ++k) {
        const double v = perf::EvaluateBandFit(Cell(*c.table, s, k), t);
        if (k < 10) {
          // A heavier point at the same step and temperature must give a strictly longer distance.
          EXPECT_GT(perf::EvaluateBandFit(Cell(*c.table, s, k + 1), t), v) << s * 1000 << " ft, point " << k << ", " << t;
        }
        if (s < 10) {
          // The next altitude step up must also be strictly longer.
          EXPECT_GT(perf::EvaluateBandFit(Cell(*c.table, s + 1, k), t), v) << s * 1000 << " ft, point " << k << ", " << t;
        }
        // The t < 55 bound keeps t + 0.5 inside the swept range.
        if (c.risesWithTemperature && t < 55) {
          EXPECT_GT(perf::EvaluateBandFit(Cell(*c.table, s, k), t + 0.5), v) << s * 1000 << " ft, point " << k << ", " << t;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Snow, SnowFieldLengthTables, testing::ValuesIn(FieldLengthCharts()),
                         [](const testing::TestParamInfo<FieldLengthChart>& info) { return RowName(info.param.name); });

// Keeps only the charts with quoted 0 °C values. Running the suite over the whole list would index
// an empty atZero.
std::vector<FieldLengthChart> ChartsQuotingZeroDegreeValues() {
  std::vector<FieldLengthChart> charts;
  for (const FieldLengthChart& c : FieldLengthCharts()) {
    if (!c.atZero.empty()) charts.push_back(c);
  }
  return charts;
}

class SnowFieldLengthAtZero : public testing::TestWithParam<FieldLengthChart> {};

TEST_P(SnowFieldLengthAtZero, LightestAndHeaviestPointsAtEveryStep) {
  const FieldLengthChart& c = GetParam();
  for (int s = 0; s <= 10; ++s) {
    // atZero holds one pair per step, in order from 0 to 10000 ft, so s indexes it directly.
    EXPECT_NEAR(perf::EvaluateBandFit(Cell(*c.table, s, 1), 0.0), c.atZero[s].first, 1e-6) << s * 1000;
    EXPECT_NEAR(perf::EvaluateBandFit(Cell(*c.table, s, 10), 0.0), c.atZero[s].second, 1e-6) << s * 1000;
  }
}

INSTANTIATE_TEST_SUITE_P(Snow, SnowFieldLengthAtZero, testing::ValuesIn(ChartsQuotingZeroDegreeValues()),
                         [](const testing::TestParamInfo<FieldLengthChart>& info) { return RowName(info.param.name); });

// The slopes of the outermost bands of the compacted-snow charts range between
// the stated ends, each found in one cell only.
struct SlopeRange {
  const char* name;
  const perf::AltitudeStepChart* table;
  // Selects the last band (warmest) when true and the first band otherwise.
  bool warmest;
  double min, max;
  // Steps in feet and 1-based points of the single cells where the minimum and maximum slopes lie.
  int minStep, minPoint, maxStep, maxPoint;
};

void PrintTo(const SlopeRange& c, std::ostream* os) { *os << c.name; }

class CompSnowOuterSlopes : public testing::TestWithParam<SlopeRange> {};

TEST_P(CompSnowOuterSlopes, RangeAndWhereItsEndsLie) {
  const SlopeRange& r = GetParam();
  // The starting values lie outside any plausible slope, so the first cell replaces both.
  double lo = 1e9, hi = -1e9;
  int loCount = 0, hiCount = 0;
  for (int s = 0; s <= 10; ++s) {
    for (int k = 1; k <= 10; ++k) {
      const perf::BandFit& cell = Cell(*r.table, s, k);
      // c[1] is the coefficient this test treats as the band's slope.
      const double slope = cell.bands[r.warmest ? cell.bandCount - 1 : 0].c[1];
      lo = std::min(lo, slope);
      hi = std::max(hi, slope);
    }
  }
  // The second pass needs the final extremes, so it cannot be merged into the first. Comparing
  // exactly with == is sound here because it rereads the same stored values.
  for (int s = 0; s <= 10; ++s) {
    for (int k = 1; k <= 10; ++k) {
      const perf::BandFit& cell = Cell(*r.table, s, k);
      const double slope = cell.bands[r.warmest ? cell.bandCount - 1 : 0].c[1];
      if (slope == lo) {
        ++loCount;
        EXPECT_EQ(s * 1000, r.minStep);
        EXPECT_EQ(k, r.minPoint);
      }
      if (slope == hi) {
        ++hiCount;
        EXPECT_EQ(s * 1000, r.maxStep);
        EXPECT_EQ(k, r.maxPoint);
      }
    }
  }
  EXPECT_EQ(lo, r.min);
  EXPECT_EQ(hi, r.max);
  // Exactly one cell may hold each extreme.
  EXPECT_EQ(loCount, 1);
  EXPECT_EQ(hiCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Snow, CompSnowOuterSlopes,
    testing::Values(
        SlopeRange{"flaps_up_coldest", &perf::tables::ChartTOdistCompSnowFlapsUp, false, 9.7, 38.1, 0, 1, 10000, 10},
        SlopeRange{"flaps_up_warmest", &perf::tables::ChartTOdistCompSnowFlapsUp, true, 10.4, 115.8, 0, 1, 10000, 10},
        SlopeRange{"flaps_appr_lowest", &perf::tables::ChartTOdistCompSnowFlapsAppr, false, 9.4, 32.2, 0, 1, 10000,
                   10},
        SlopeRange{"flaps_appr_highest", &perf::tables::ChartTOdistCompSnowFlapsAppr, true, 10, 78.6, 0, 1, 10000,
                   9}),
    [](const testing::TestParamInfo<SlopeRange>& info) { return RowName(info.param.name); });

// Speed charts: every cell continuous, and the points the charts hold constant.
struct SpeedChart {
  const char* name;
  const perf::AltitudeStepChart* table;
  // The largest allowed jump, in knots, between neighbouring bands at each edge.
  double tolerance;
  // Pairs of point and speed: at every step, that point's cell must be a single constant band with
  // exactly this value.
  std::vector<std::pair<int, double>> constantPoints;
};

void PrintTo(const SpeedChart& c, std::ostream* os) { *os << c.name; }

class SnowSpeedTables : public testing::TestWithParam<SpeedChart> {};

TEST_P(SnowSpeedTables, CellsAreContinuousAndConstantPointsHold) {
  const SpeedChart& c = GetParam();
  for (int s = 0; s <= 10; ++s) {
    for (int k = 1; k <= 10; ++k) {
      const perf::BandFit& cell = Cell(*c.table, s, k);
      for (int b = 1; b < cell.bandCount; ++b) {
        const double edge = cell.edges[b - 1];
        EXPECT_LE(std::fabs(perf::EvaluateBand(cell.bands[b - 1], edge) - perf::EvaluateBand(cell.bands[b], edge)),
                  c.tolerance)
            << s * 1000 << " ft, point " << k << ", edge " << edge;
      }
    }
    // Runs inside the step loop, so a constant point is checked at each of the 11 steps.
    for (const auto& [point, value] : c.constantPoints) {
      const perf::BandFit& cell = Cell(*c.table, s, point);
      // ASSERT stops the test before bands[0] of a cell with a different layout is read as a
      // constant.
      ASSERT_EQ(cell.bandCount, 1) << s * 1000 << " ft, point " << point;
      EXPECT_EQ(cell.bands[0].degree, 0);
      EXPECT_EQ(cell.bands[0].c[0], value);
    }
  }
}

// The two compacted-snow V1 tables get the looser tolerances 0.0002 and 0.0001; the others must
// meet at edges to within 1e-12.
INSTANTIATE_TEST_SUITE_P(
    Snow, SnowSpeedTables,
    testing::Values(
        SpeedChart{"snow_v1_flaps_appr", &perf::tables::ChartV1SnowFlapsAppr, 1e-12,
                   {{1, 102}, {2, 102}, {3, 102}, {4, 102}, {5, 102}, {6, 102}, {7, 102}, {8, 102}}},
        SpeedChart{"comp_v1_flaps_up", &perf::tables::ChartV1CompSnowFlapsUp, 0.0002, {}},
        SpeedChart{"comp_vr_flaps_up", &perf::tables::ChartVRCompSnowFlapsUp, 1e-12,
                   {{1, 104}, {2, 104}, {3, 104}, {4, 104}, {5, 104}}},
        SpeedChart{"comp_v2_flaps_up", &perf::tables::ChartV2CompSnowFlapsUp, 1e-12,
                   {{7, 112}, {8, 114}, {9, 115}, {10, 117}}},
        SpeedChart{"comp_v1_flaps_appr", &perf::tables::ChartV1CompSnowFlapsAppr, 0.0001, {}},
        SpeedChart{"comp_vr_flaps_appr", &perf::tables::ChartVRCompSnowFlapsAppr, 1e-12,
                   {{1, 102}, {2, 102}, {3, 102}, {4, 102}, {5, 102}, {6, 102}, {7, 102}, {8, 102}}},
        SpeedChart{"comp_v2_flaps_appr", &perf::tables::ChartV2CompSnowFlapsAppr, 1e-12, {{9, 107}, {10, 109}}}),
    [](const testing::TestParamInfo<SpeedChart>& info) { return RowName(info.param.name); });

}  // namespace
