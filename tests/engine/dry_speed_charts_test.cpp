// Dry-runway V1, VR and V2 charts: the values the chart descriptions quote, read
// through the procedure registry as the probe reads them, and the properties
// they state about whole charts, checked on the compiled tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "performance/dry/generated/dry_speed_v1_flaps_appr_bleed_off.h"
#include "performance/dry/generated/dry_speed_v1_flaps_appr_bleed_on.h"
#include "performance/dry/generated/dry_speed_v1_flaps_up_bleed_off.h"
#include "performance/dry/generated/dry_speed_v1_flaps_up_bleed_on.h"
#include "performance/dry/generated/dry_speed_v2_flaps_appr_bleed_off.h"
#include "performance/dry/generated/dry_speed_v2_flaps_appr_bleed_on.h"
#include "performance/dry/generated/dry_speed_v2_flaps_up.h"
#include "performance/dry/generated/dry_speed_vr_flaps_appr_bleed_off.h"
#include "performance/dry/generated/dry_speed_vr_flaps_appr_bleed_on.h"
#include "performance/dry/generated/dry_speed_vr_flaps_up.h"
#include "performance/kernel/kernel.h"
#include "performance/kernel/registry.h"

namespace {

using perf::AltitudeStepChart;
using perf::BandFit;
using perf::Engine;
namespace tables = perf::tables;

// The temperatures at which speed-chart band edges are expected to lie.
// WholeKnotsAtEdgeTemperaturesAndBandsMeet requires every edge to be one of these seven.
constexpr std::array<double, 7> kEdgeTemperatures{-15, -5, 5, 15, 25, 35, 45};
// Placed in whichever of OAT and ChartOAT a chart should ignore, so reading the wrong field shows
// up as a reading far from any expected speed.
constexpr double kPoison = 1.0e6;  // the temperature a chart must not read

// Selects a cell by step in feet and weight in pounds. For example, step 2000 and weight 11500
// select cells[2 * kWeightPoints + 2]. Integer division truncates any value that is not on the
// 1000-ft or 500-lb grid.
const BandFit& Cell(const AltitudeStepChart& chart, int step, int weight) {
  return chart.cells[(step / 1000) * perf::kWeightPoints + (weight - 10500) / 500];
}

// ---- Quoted values -------------------------------------------------------------

// Every dry speed chart, by the name its procedure has.
const AltitudeStepChart& TableNamed(const std::string& name) {
  // All twelve dry speed tables. The static array is built once and shared by every call.
  static const AltitudeStepChart* const kCharts[] = {
      &tables::ChartV1DryFlapsUpBldOn,  &tables::ChartV1DryFlapsUpBldOff,  &tables::ChartV1DryFlapsApprBldOn,
      &tables::ChartV1DryFlapsApprBldOff, &tables::ChartVRDryFlapsUpBldOn, &tables::ChartVRDryFlapsUpBldOff,
      &tables::ChartVRDryFlapsApprBldOn, &tables::ChartVRDryFlapsApprBldOff, &tables::ChartV2DryFlapsUpBldOn,
      &tables::ChartV2DryFlapsUpBldOff,  &tables::ChartV2DryFlapsApprBldOn,  &tables::ChartV2DryFlapsApprBldOff};
  // Linear search comparing the procedure name with each table's name field.
  for (const AltitudeStepChart* chart : kCharts)
    if (name == chart->name) return *chart;
  // An unknown name records a non-fatal failure, and the first table is still returned so that the
  // caller gets a valid reference and the test can go on.
  ADD_FAILURE() << "no dry speed chart " << name;
  return tables::ChartV1DryFlapsUpBldOn;
}

// The reader's figure (held), and the table's own (as charted: no cell held).
struct Readings {
  double held;
  double charted;
};

// The other temperature holds nonsense: a chart reading it gives a wild value.
Engine ChartCase(const std::string& chart, double temperature, double weight) {
  const bool v2 = chart.rfind("ChartV2", 0) == 0;
  Engine e;
  e.OAT = v2 ? kPoison : temperature;
  e.ChartOAT = v2 ? temperature : kPoison;
  e.Weight = weight;
  return e;
}

// Reads one case twice on fresh Engines. The held reading goes through the registry as the probe
// reads it. The charted reading calls ReadAltitudeStepChart directly on a copy of the same table
// with quotedWeights cleared. pick extracts the value to compare from each Engine.
template <class Pick>
Readings ReadBothWays(const std::string& chart, double step, double temperature, double weight, Pick pick) {
  Engine held = ChartCase(chart, temperature, weight);
  perf::allEngineProcedures().call(chart, held, step);
  Engine charted = ChartCase(chart, temperature, weight);
  AltitudeStepChart asCharted = TableNamed(chart);
  // Only the copy is changed, so the shared table keeps its quotedWeights. Since this is the only
  // difference between the two readings, any gap between held and charted comes from
  // quotedWeights.
  asCharted.quotedWeights = nullptr;
  perf::ReadAltitudeStepChart(charted, asCharted, step);
  return {pick(held), pick(charted)};
}

// A quoted reading of a cell the chart does not give whole: the table gives the reading,
// while the reader holds the cell in weight order with its neighbours, which may move it.
constexpr double kAsQuoted = std::numeric_limits<double>::quiet_NaN();

struct ValueCase {
  const char* name;
  const char* chart;
  double step;
  double temperature;  // OAT, or ChartOAT for the V2 charts
  int point;           // ChartPoint index (1 = 10500 lb), or 0 for ChartResult at `weight`
  double weight;
  double expected;
  double held = kAsQuoted;  // what the reader gives where the hold moves the reading
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class SpeedChartValues : public testing::TestWithParam<ValueCase> {};

// The charted reading must equal `expected`, and the held reading must equal `held` when one is
// given. For example, v1_up_on_25C_takes_the_band_above reads 96.995 as charted and 97 as held.
TEST_P(SpeedChartValues, AsQuoted) {
  const ValueCase& c = GetParam();
  const Readings got = ReadBothWays(c.chart, c.step, c.temperature, c.weight, [&](const Engine& e) {
    return c.point == 0 ? e.ChartResult : e.ChartPoint[c.point];
  });
  EXPECT_NEAR(got.charted, c.expected, 1e-6);
  EXPECT_NEAR(got.held, std::isnan(c.held) ? c.expected : c.held, 1e-6);
}

// Cases at 14.999 and 15, or at 24.999 and 25, pin down which band owns an edge. For example, at
// sea level, point 3 of the bleed-off V1 chart reads 97 at 14.999 and 97.005048875 at 15. Cases
// with point 0 read ChartResult at the given weight: 13250 lb lies between grid points, and 10000
// lb and 15500 lb lie outside the grid.
INSTANTIATE_TEST_SUITE_P(
    Dry, SpeedChartValues,
    testing::Values(
        // V1, flaps up, bleed air on
        ValueCase{"v1_up_on_20C_between_13000_and_13500", "ChartV1DryFlapsUpBldOn", 0, 20, 0, 13250, 99.75},
        // The cell's two quoted quadratics dip to 96.995 kt at 25 degC; the lighter cell beside
        // it, synthesized, stands at 97 kt there, and the reader holds the heavier at 97.
        ValueCase{"v1_up_on_25C_takes_the_band_above", "ChartV1DryFlapsUpBldOn", 2000, 25, 3, 0, 96.995, 97},
        ValueCase{"v1_up_on_just_below_25C", "ChartV1DryFlapsUpBldOn", 2000, 24.999, 3, 0, 97.004850005},
        ValueCase{"v1_up_on_10000ft_heavy_15C", "ChartV1DryFlapsUpBldOn", 10000, 15, 10, 0, 110},
        ValueCase{"v1_up_on_50C_last_band", "ChartV1DryFlapsUpBldOn", 0, 50, 1, 0, 98.713},
        ValueCase{"v1_up_on_cold_plateau", "ChartV1DryFlapsUpBldOn", 0, -45, 1, 0, 97},
        // V1, flaps up, bleed air off
        ValueCase{"v1_up_off_plateau_below_15C", "ChartV1DryFlapsUpBldOff", 0, 14.999, 3, 0, 97},
        ValueCase{"v1_up_off_cubic_from_15C", "ChartV1DryFlapsUpBldOff", 0, 15, 3, 0, 97.005048875},
        ValueCase{"v1_up_off_cubic_30C", "ChartV1DryFlapsUpBldOff", 0, 30, 3, 0, 96.880091},
        ValueCase{"v1_up_off_45C_last_plateau", "ChartV1DryFlapsUpBldOff", 0, 45, 3, 0, 99},
        ValueCase{"v1_up_off_greatest_value", "ChartV1DryFlapsUpBldOff", 10000, 55, 10, 0, 118},
        ValueCase{"v1_up_off_50C_last_band", "ChartV1DryFlapsUpBldOff", 0, 50, 1, 0, 97.713},
        // V1, flaps approach
        ValueCase{"v1_appr_on_cold_line", "ChartV1DryFlapsApprBldOn", 0, -45, 1, 0, 94.5},
        ValueCase{"v1_appr_on_10000ft_heavy_15C", "ChartV1DryFlapsApprBldOn", 10000, 15, 10, 0, 104},
        ValueCase{"v1_appr_off_line_at_0C", "ChartV1DryFlapsApprBldOff", 0, 0, 0, 10500, 92.5},
        ValueCase{"v1_appr_off_quadratic_low", "ChartV1DryFlapsApprBldOff", 0, 25, 2, 0, 92},
        ValueCase{"v1_appr_off_cubic_at_0C", "ChartV1DryFlapsApprBldOff", 1000, 0, 0, 12000, 94},
        ValueCase{"v1_appr_off_cubic_from_minus15C", "ChartV1DryFlapsApprBldOff", 1000, -15, 0, 12000, 95.000048875},
        ValueCase{"v1_appr_off_55C_between_lines", "ChartV1DryFlapsApprBldOff", 0, 55, 0, 13750, 99.21365},
        ValueCase{"v1_appr_off_55C_last_plateau", "ChartV1DryFlapsApprBldOff", 0, 55, 0, 14000, 99},
        ValueCase{"v1_appr_off_falls_as_it_cools", "ChartV1DryFlapsApprBldOff", 6000, -45, 0, 15000, 97.5},
        ValueCase{"v1_appr_off_10000ft_20C", "ChartV1DryFlapsApprBldOff", 10000, 20, 0, 15000, 102.5},
        ValueCase{"v1_appr_off_below_lightest_weight", "ChartV1DryFlapsApprBldOff", 0, -45, 0, 10000, 95},
        // VR
        ValueCase{"vr_up_on_plateau_below_15C", "ChartVRDryFlapsUpBldOn", 0, 14.999, 9, 0, 108},
        ValueCase{"vr_up_on_cubic_from_15C", "ChartVRDryFlapsUpBldOn", 0, 15, 9, 0, 108.0000489},
        ValueCase{"vr_up_on_cubic_end", "ChartVRDryFlapsUpBldOn", 0, 44.999, 9, 0, 109.999903},
        ValueCase{"vr_up_on_45C_plateau", "ChartVRDryFlapsUpBldOn", 0, 45, 9, 0, 110},
        ValueCase{"vr_up_on_cold_line", "ChartVRDryFlapsUpBldOn", 0, -45, 10, 0, 108.5},
        ValueCase{"vr_up_on_hot_line", "ChartVRDryFlapsUpBldOn", 0, 55, 10, 0, 112.4273},
        ValueCase{"vr_up_on_minus20C", "ChartVRDryFlapsUpBldOn", 0, -20, 10, 0, 109.75},
        ValueCase{"vr_up_off_one_decimal_minus20C", "ChartVRDryFlapsUpBldOff", 0, -20, 10, 0, 109.8},
        ValueCase{"vr_up_off_above_minus15C", "ChartVRDryFlapsUpBldOff", 0, -14.999, 10, 0, 110},
        ValueCase{"vr_appr_on_20C", "ChartVRDryFlapsApprBldOn", 0, 20, 9, 0, 102},
        ValueCase{"vr_appr_on_ramp_30C", "ChartVRDryFlapsApprBldOn", 0, 30, 9, 0, 102.5},
        ValueCase{"vr_appr_on_40C", "ChartVRDryFlapsApprBldOn", 0, 40, 9, 0, 103},
        ValueCase{"vr_appr_off_40C_between_points", "ChartVRDryFlapsApprBldOff", 0, 40, 0, 14750, 103.25},
        ValueCase{"vr_appr_off_55C_last_line", "ChartVRDryFlapsApprBldOff", 0, 55, 0, 15000, 105.4273},
        ValueCase{"vr_appr_off_cold_line", "ChartVRDryFlapsApprBldOff", 10000, -25, 0, 14500, 102.5},
        ValueCase{"vr_appr_off_above_heaviest_weight", "ChartVRDryFlapsApprBldOff", 0, 20, 0, 15500, 106},
        ValueCase{"vr_appr_off_light_weight", "ChartVRDryFlapsApprBldOff", 7000, 33, 0, 10000, 102},
        ValueCase{"vr_appr_off_edge_minus15C", "ChartVRDryFlapsApprBldOff", 2000, -15, 10, 0, 103},
        // V2 (read at ChartOAT)
        ValueCase{"v2_up_on_20C_between_13000_and_13500", "ChartV2DryFlapsUpBldOn", 0, 20, 0, 13250, 111.5},
        ValueCase{"v2_up_on_cubic_from_15C", "ChartV2DryFlapsUpBldOn", 0, 15, 1, 0, 111.999951125},
        ValueCase{"v2_up_on_plateau_below_15C", "ChartV2DryFlapsUpBldOn", 0, 14.999, 1, 0, 112},
        ValueCase{"v2_up_on_hot_line", "ChartV2DryFlapsUpBldOn", 0, 55, 5, 0, 108.5727},
        ValueCase{"v2_up_on_cold_line", "ChartV2DryFlapsUpBldOn", 0, -45, 5, 0, 112.5},
        ValueCase{"v2_up_on_cubic_30C", "ChartV2DryFlapsUpBldOn", 0, 30, 1, 0, 110.999909},
        ValueCase{"v2_up_off_cubic_20C", "ChartV2DryFlapsUpBldOff", 0, 20, 1, 0, 111.299936},
        ValueCase{"v2_up_off_cubic_30C", "ChartV2DryFlapsUpBldOff", 0, 30, 1, 0, 111.049909},
        ValueCase{"v2_up_off_plateau_from_minus15C", "ChartV2DryFlapsUpBldOff", 0, -15, 5, 0, 111},
        ValueCase{"v2_up_off_20C_heavy_as_bleed_on", "ChartV2DryFlapsUpBldOff", 0, 20, 0, 13250, 111.5},
        ValueCase{"v2_appr_on_line_not_levelled_13000", "ChartV2DryFlapsApprBldOn", 10000, 35, 6, 0, 105},
        ValueCase{"v2_appr_on_line_not_levelled_13500", "ChartV2DryFlapsApprBldOn", 10000, 35, 7, 0, 103},
        ValueCase{"v2_appr_on_line_not_levelled_14000", "ChartV2DryFlapsApprBldOn", 10000, 35, 8, 0, 105},
        ValueCase{"v2_appr_off_heaviest", "ChartV2DryFlapsApprBldOff", 6000, -30, 0, 15000, 109},
        ValueCase{"v2_appr_off_between_heavy_points", "ChartV2DryFlapsApprBldOff", 6000, -30, 0, 14750, 108},
        ValueCase{"v2_appr_off_equal_points", "ChartV2DryFlapsApprBldOff", 0, 20, 0, 14250, 107},
        ValueCase{"v2_appr_off_line_30C", "ChartV2DryFlapsApprBldOff", 0, 30, 0, 10500, 107.5},
        ValueCase{"v2_appr_off_cubic_20C", "ChartV2DryFlapsApprBldOff", 0, 20, 0, 11500, 107.249936},
        ValueCase{"v2_appr_off_last_line_keeps_falling", "ChartV2DryFlapsApprBldOff", 4000, 55, 0, 14000, 104},
        ValueCase{"v2_appr_off_plateau_beside_line", "ChartV2DryFlapsApprBldOff", 4000, 55, 0, 13500, 105},
        ValueCase{"v2_appr_off_edge_25C", "ChartV2DryFlapsApprBldOff", 0, 25, 0, 10500, 108},
        ValueCase{"v2_appr_off_above_heaviest_weight", "ChartV2DryFlapsApprBldOff", 0, 20, 0, 15500, 111}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// The rows the chart descriptions quote whole: every weight point at one
// step and temperature.
struct RowCase {
  // A row of expected values, listed in point order 1 to 10.
  const char* name;
  const char* chart;
  double step;
  double temperature;
  std::array<double, 10> points;
  int heldPoint = 0;  // a point (1..10) the reader holds at heldValue, not the quoted one
  double heldValue = 0;
};

void PrintTo(const RowCase& r, std::ostream* os) { *os << r.name; }

class SpeedChartRows : public testing::TestWithParam<RowCase> {};

// Each of the ten points is read separately at 12000 lb, and each read is done both ways. At
// heldPoint, the held reading must equal heldValue instead of the value in the row.
TEST_P(SpeedChartRows, AsQuoted) {
  const RowCase& c = GetParam();
  for (int k = 1; k <= 10; ++k) {
    const Readings got =
        ReadBothWays(c.chart, c.step, c.temperature, 12000, [k](const Engine& e) { return e.ChartPoint[k]; });
    EXPECT_NEAR(got.charted, c.points[k - 1], 1e-6) << "point " << k;
    EXPECT_NEAR(got.held, k == c.heldPoint ? c.heldValue : c.points[k - 1], 1e-6) << "point " << k << ", held";
  }
}

// In the bleed-off V2 row, point 2 reads 111.299936 as charted but 111 as held, which the final
// two fields state.
INSTANTIATE_TEST_SUITE_P(
    Dry, SpeedChartRows,
    testing::Values(
        RowCase{"v1_up_on_sea_level_20C", "ChartV1DryFlapsUpBldOn", 0, 20,
                {95, 96, 97, 97, 98, 99, 100.5, 102, 104, 106}},
        RowCase{"v2_up_on_sea_level_20C", "ChartV2DryFlapsUpBldOn", 0, 20,
                {111.249936, 111.249936, 110.999936, 111, 111, 111, 112, 114, 115, 117}},
        // The 11000-lb cell is not quoted whole: the reader holds it at the 111 kt of the
        // heavier cells the chart gives whole, the quoted fall from 111.3 kt coming at once.
        RowCase{"v2_up_off_sea_level_20C", "ChartV2DryFlapsUpBldOff", 0, 20,
                {111.299936, 111.299936, 111, 111, 111, 111, 112, 114, 115, 117}, 2, 111},
        RowCase{"vr_up_on_10000ft_light_points_constant", "ChartVRDryFlapsUpBldOn", 10000, -45,
                {104, 104, 104, 104, 104, 104, 106, 106.5, 109, 111}}),
    [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// ---- Whole-chart properties on the compiled tables -------------------------------

struct ChartFacts {
  const char* name;
  const AltitudeStepChart* chart;
  int bands;                    // bands in all, or -1 when not stated
  std::array<int, 4> degrees;   // bands of degree 0..3, or {-1..} when not stated
  int edgeLists;                // distinct edge lists, or -1
  int cellsWithPlateau;         // cells holding a constant band, or -1
  // Unlike the fields that use -1, these bounds on each cell's band count are always checked.
  int minBandsPerCell, maxBandsPerCell;
  double wholeTolerance;        // a cell at an edge temperature, from a whole knot
  double joinTolerance;         // neighbouring bands at their edge
};

void PrintTo(const ChartFacts& c, std::ostream* os) { *os << c.name; }

// TotalsAsStated skips the degree totals when the first entry is -1.
constexpr std::array<int, 4> kNoDegrees{-1, -1, -1, -1};

class SpeedChartLayout : public testing::TestWithParam<ChartFacts> {};

// Walks all kAltitudeSteps * kWeightPoints cells and checks each band count against the bounds. It
// tallies bands by degree, collects each cell's edge list into a set so repeated lists count once,
// and counts cells holding at least one constant band. A cell counts once however many constant
// bands it has.
TEST_P(SpeedChartLayout, TotalsAsStated) {
  const ChartFacts& f = GetParam();
  int bands = 0;
  std::array<int, 4> degrees{};
  std::set<std::vector<double>> edgeLists;
  int withPlateau = 0;
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
    const BandFit& cell = f.chart->cells[i];
    EXPECT_GE(cell.bandCount, f.minBandsPerCell) << "cell " << i;
    EXPECT_LE(cell.bandCount, f.maxBandsPerCell) << "cell " << i;
    bands += cell.bandCount;
    bool plateau = false;
    for (int b = 0; b < cell.bandCount; ++b) {
      // Checked before the tally below, so the degree always indexes within the four-entry array.
      ASSERT_LE(cell.bands[b].degree, 3) << "cell " << i;
      ++degrees[cell.bands[b].degree];
      plateau = plateau || cell.bands[b].degree == 0;
    }
    withPlateau += plateau;
    // A one-band cell contributes an empty edge list, which counts as one distinct list of its
    // own.
    edgeLists.insert(std::vector<double>(cell.edges, cell.edges + (cell.bandCount - 1)));
  }
  if (f.bands >= 0) {
    EXPECT_EQ(bands, f.bands);
  }
  if (f.degrees[0] >= 0) {
    EXPECT_EQ(degrees, f.degrees);
  }
  if (f.edgeLists >= 0) {
    EXPECT_EQ(static_cast<int>(edgeLists.size()), f.edgeLists);
  }
  if (f.cellsWithPlateau >= 0) {
    EXPECT_EQ(withPlateau, f.cellsWithPlateau);
  }
}

// Each cell, evaluated at each of the seven edge temperatures, must lie within wholeTolerance of a
// whole knot. Every edge must be one of those seven temperatures, and the bands either side of it
// must agree there within joinTolerance. The extra 1e-12 absorbs floating-point rounding.
TEST_P(SpeedChartLayout, WholeKnotsAtEdgeTemperaturesAndBandsMeet) {
  const ChartFacts& f = GetParam();
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
    const BandFit& cell = f.chart->cells[i];
    for (double t : kEdgeTemperatures) {
      const double v = perf::EvaluateBandFit(cell, t);
      EXPECT_LE(std::fabs(v - std::round(v)), f.wholeTolerance + 1e-12) << "cell " << i << " at " << t;
    }
    for (int b = 1; b < cell.bandCount; ++b) {
      const double t = cell.edges[b - 1];
      EXPECT_NE(std::find(kEdgeTemperatures.begin(), kEdgeTemperatures.end(), t), kEdgeTemperatures.end());
      const double gap = perf::EvaluateBand(cell.bands[b - 1], t) - perf::EvaluateBand(cell.bands[b], t);
      EXPECT_LE(std::fabs(gap), f.joinTolerance + 1e-12) << "cell " << i << " at " << t;
    }
  }
}

// For v1_up_on, the degree tallies 119 + 284 + 67 + 3 add up to its 473 bands. It has 45 distinct
// edge lists and 106 cells with a constant band, and each cell has between 2 and 7 bands.
INSTANTIATE_TEST_SUITE_P(
    Dry, SpeedChartLayout,
    testing::Values(
        ChartFacts{"v1_up_on", &tables::ChartV1DryFlapsUpBldOn, 473, {119, 284, 67, 3}, 45, 106, 2, 7,
                   0.01, 0.01},
        ChartFacts{"v1_up_off", &tables::ChartV1DryFlapsUpBldOff, 484, {123, 296, 60, 5}, 42, 108, 3, 6,
                   0.01, 0.01},
        ChartFacts{"v1_appr_on", &tables::ChartV1DryFlapsApprBldOn, 467, {117, 283, 65, 2}, 39, 103, 2, 6,
                   0.01, 0.01},
        ChartFacts{"v1_appr_off", &tables::ChartV1DryFlapsApprBldOff, -1, kNoDegrees, -1, -1, 2, 6,
                   0.01, 0.01},
        ChartFacts{"vr_up_on", &tables::ChartVRDryFlapsUpBldOn, 267, kNoDegrees, -1, -1, 1, 6,
                   0.0013, 0.0013},
        ChartFacts{"vr_up_off", &tables::ChartVRDryFlapsUpBldOff, 274, kNoDegrees, -1, -1, 1, 6,
                   0.0501, 0.0501},
        ChartFacts{"vr_appr_on", &tables::ChartVRDryFlapsApprBldOn, -1, kNoDegrees, -1, -1, 1, 6,
                   0.0013, 0.0013},
        ChartFacts{"vr_appr_off", &tables::ChartVRDryFlapsApprBldOff, -1, kNoDegrees, -1, -1, 1, 6,
                   0.002, 0.002},
        ChartFacts{"v2_up_on", &tables::ChartV2DryFlapsUpBldOn, 320, {196, 92, 1, 31}, 33, -1, 1, 7,
                   0.0013, 0.0013},
        ChartFacts{"v2_up_off", &tables::ChartV2DryFlapsUpBldOff, 328, {202, 98, 2, 26}, 31, -1, 1, 7,
                   0.054, 0.054},
        ChartFacts{"v2_appr_on", &tables::ChartV2DryFlapsApprBldOn, 387, {224, 144, 0, 19}, 27, -1, 1, 6,
                   0.0013, 0.0013},
        ChartFacts{"v2_appr_off", &tables::ChartV2DryFlapsApprBldOff, -1, kNoDegrees, -1, -1, 1, 6,
                   0.002, 0.002}),
    [](const testing::TestParamInfo<ChartFacts>& info) { return std::string(info.param.name); });

// The least and greatest values of a chart over -45 .. 55 degC, on a 0.01-degC
// grid that holds every place where the stated extremes lie.
struct RangeCase {
  const char* name;
  const AltitudeStepChart* chart;
  double least, greatest;
  double tolerance;  // ranges stated in whole knots allow the cubic ramps' 0.00005 kt
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class SpeedChartRange : public testing::TestWithParam<RangeCase> {};

// Each cell is sampled at the 10001 temperatures k/100 - 45, from -45 to 55 inclusive. Computing
// each temperature from the integer k avoids the drift that repeatedly adding 0.01 would
// accumulate.
TEST_P(SpeedChartRange, LeastAndGreatestAsStated) {
  const RangeCase& c = GetParam();
  double least = 1e9, greatest = -1e9;
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
    for (int k = 0; k <= 10000; ++k) {
      const double v = perf::EvaluateBandFit(c.chart->cells[i], k / 100.0 - 45.0);
      least = std::min(least, v);
      greatest = std::max(greatest, v);
    }
  }
  EXPECT_NEAR(least, c.least, c.tolerance + 1e-9);
  EXPECT_NEAR(greatest, c.greatest, c.tolerance + 1e-9);
}

// A tolerance of 0 leaves only the 1e-9 slack, so those extremes must match almost exactly.
INSTANTIATE_TEST_SUITE_P(
    Dry, SpeedChartRange,
    testing::Values(RangeCase{"v1_up_on", &tables::ChartV1DryFlapsUpBldOn, 93.88, 118, 0},
                    RangeCase{"v1_up_off", &tables::ChartV1DryFlapsUpBldOff, 93.88, 118, 0},
                    RangeCase{"v1_appr_on", &tables::ChartV1DryFlapsApprBldOn, 90.88, 112, 0},
                    RangeCase{"vr_up_on", &tables::ChartVRDryFlapsUpBldOn, 104, 116, 0.0013},
                    RangeCase{"vr_up_off", &tables::ChartVRDryFlapsUpBldOff, 104, 114, 0.0013},
                    RangeCase{"vr_appr_on", &tables::ChartVRDryFlapsApprBldOn, 101.5, 110, 0},
                    RangeCase{"v2_up_on", &tables::ChartV2DryFlapsUpBldOn, 106, 117, 0.0013},
                    RangeCase{"v2_up_off", &tables::ChartV2DryFlapsUpBldOff, 107.5427, 117, 0},
                    RangeCase{"v2_appr_on", &tables::ChartV2DryFlapsApprBldOn, 101, 109, 0}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// Weight points that hold one constant at every step and temperature.
struct ConstantPoint {
  const char* name;
  const AltitudeStepChart* chart;
  int weight;
  double knots;
};

void PrintTo(const ConstantPoint& c, std::ostream* os) { *os << c.name; }

class SpeedChartConstantPoints : public testing::TestWithParam<ConstantPoint> {};

// At each of the 11 steps, the cell for this weight must hold exactly one band that is constant
// and equal to `knots`, compared exactly. The ASSERT keeps bands[0] from being checked in a cell
// that has more bands.
TEST_P(SpeedChartConstantPoints, OneBandOfThatValueAtEveryStep) {
  const ConstantPoint& c = GetParam();
  for (int step = 0; step <= 10000; step += 1000) {
    const BandFit& cell = Cell(*c.chart, step, c.weight);
    ASSERT_EQ(cell.bandCount, 1) << step << " ft";
    EXPECT_EQ(cell.bands[0].degree, 0) << step << " ft";
    EXPECT_EQ(cell.bands[0].c[0], c.knots) << step << " ft";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dry, SpeedChartConstantPoints,
    testing::Values(ConstantPoint{"vr_up_on_12000", &tables::ChartVRDryFlapsUpBldOn, 12000, 104},
                    ConstantPoint{"vr_up_off_10500", &tables::ChartVRDryFlapsUpBldOff, 10500, 104},
                    ConstantPoint{"vr_appr_on_14000", &tables::ChartVRDryFlapsApprBldOn, 14000, 102},
                    ConstantPoint{"vr_appr_off_10500", &tables::ChartVRDryFlapsApprBldOff, 10500, 102},
                    ConstantPoint{"v2_up_on_13500", &tables::ChartV2DryFlapsUpBldOn, 13500, 112},
                    ConstantPoint{"v2_up_on_14500", &tables::ChartV2DryFlapsUpBldOn, 14500, 115},
                    ConstantPoint{"v2_up_off_14000", &tables::ChartV2DryFlapsUpBldOff, 14000, 114},
                    ConstantPoint{"v2_up_off_15000", &tables::ChartV2DryFlapsUpBldOff, 15000, 117},
                    ConstantPoint{"v2_appr_on_14500", &tables::ChartV2DryFlapsApprBldOn, 14500, 107},
                    ConstantPoint{"v2_appr_on_15000", &tables::ChartV2DryFlapsApprBldOn, 15000, 109},
                    ConstantPoint{"v2_appr_off_15000", &tables::ChartV2DryFlapsApprBldOff, 15000, 109}),
    [](const testing::TestParamInfo<ConstantPoint>& info) { return std::string(info.param.name); });

// Where the last band of a V1 cell begins: 45 degC for every cell at sea level,
// and at 10000 ft, 15000 lb from 5 degC (flaps up) or -5 degC (flaps approach).
struct HighestEdge {
  const char* name;
  const AltitudeStepChart* chart;
  // The edge where the last band of the 10000-ft, 15000-lb cell begins. That edge is also the
  // lowest start of a last band anywhere in the chart.
  double heavyHighAltitudeEdge;
};

void PrintTo(const HighestEdge& c, std::ostream* os) { *os << c.name; }

class V1HighestEdge : public testing::TestWithParam<HighestEdge> {};

// edges[bandCount - 2] is the last edge, where the last band begins. It exists because each of
// these V1 charts states at least two bands per cell.
TEST_P(V1HighestEdge, MovesDownFromSeaLevelToTheHeavyHighCell) {
  const HighestEdge& c = GetParam();
  for (int w = 10500; w <= 15000; w += 500) {
    const BandFit& cell = Cell(*c.chart, 0, w);
    EXPECT_EQ(cell.edges[cell.bandCount - 2], 45.0) << w << " lb";
  }
  const BandFit& heavy = Cell(*c.chart, 10000, 15000);
  EXPECT_EQ(heavy.edges[heavy.bandCount - 2], c.heavyHighAltitudeEdge);
  // ... and no cell's last band begins lower than that one's.
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
    const BandFit& cell = c.chart->cells[i];
    EXPECT_GE(cell.edges[cell.bandCount - 2], c.heavyHighAltitudeEdge) << "cell " << i;
  }
}

// A first band reaching up to 15 or 25 degC occurs only from 12000 lb and is a plateau.
TEST_P(V1HighestEdge, LongFirstBandsOnlyHeavyAndConstant) {
  const HighestEdge& c = GetParam();
  for (int step = 0; step <= 10000; step += 1000) {
    for (int w = 10500; w <= 15000; w += 500) {
      const BandFit& cell = Cell(*c.chart, step, w);
      if (cell.edges[0] < 15.0) continue;
      EXPECT_LE(cell.edges[0], 25.0) << step << " ft, " << w << " lb";
      EXPECT_GE(w, 12000) << step << " ft";
      EXPECT_EQ(cell.bands[0].degree, 0) << step << " ft, " << w << " lb";
    }
  }
}

// Only three V1 charts are listed. The flaps-approach, bleed-off V1 chart is not checked by either
// test.
INSTANTIATE_TEST_SUITE_P(
    Dry, V1HighestEdge,
    testing::Values(HighestEdge{"up_on", &tables::ChartV1DryFlapsUpBldOn, 5},
                    HighestEdge{"up_off", &tables::ChartV1DryFlapsUpBldOff, 5},
                    HighestEdge{"appr_on", &tables::ChartV1DryFlapsApprBldOn, -5}),
    [](const testing::TestParamInfo<HighestEdge>& info) { return std::string(info.param.name); });

// A flaps-up VR cubic is a 2-kt ramp over 30 degC from one plateau to the next,
// and a 2-kt line over 20 degC occurs in six cells of the two charts, from 15 or
// 25 degC.
TEST(SpeedChartShapes, FlapsUpVRRampsJoinPlateaus) {
  // Counts inner lines wider than 10 degC over both charts. Every cubic band must sit between two
  // constant bands, span 30 degC, and end 2 kt above where it began.
  int wideLines = 0;
  for (const AltitudeStepChart* chart : {&tables::ChartVRDryFlapsUpBldOn, &tables::ChartVRDryFlapsUpBldOff}) {
    for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
      const BandFit& cell = chart->cells[i];
      for (int b = 0; b < cell.bandCount; ++b) {
        if (cell.bands[b].degree == 3) {
          ASSERT_GT(b, 0) << chart->name << " cell " << i;
          ASSERT_LT(b, cell.bandCount - 1) << chart->name << " cell " << i;
          EXPECT_EQ(cell.edges[b] - cell.edges[b - 1], 30.0) << chart->name << " cell " << i;
          EXPECT_EQ(cell.bands[b - 1].degree, 0) << chart->name << " cell " << i;
          EXPECT_EQ(cell.bands[b + 1].degree, 0) << chart->name << " cell " << i;
          EXPECT_EQ(cell.bands[b + 1].c[0] - cell.bands[b - 1].c[0], 2.0) << chart->name << " cell " << i;
        }
        if (cell.bands[b].degree == 1 && b > 0 && b < cell.bandCount - 1 && cell.edges[b] - cell.edges[b - 1] > 10) {
          ++wideLines;
          EXPECT_EQ(cell.edges[b] - cell.edges[b - 1], 20.0) << chart->name << " cell " << i;
          EXPECT_TRUE(cell.edges[b - 1] == 15.0 || cell.edges[b - 1] == 25.0) << chart->name << " cell " << i;
        }
      }
    }
  }
  EXPECT_EQ(wideLines, 6);
}

// The shapes a band may take, by its place in the cell, as each chart lists them:
// a plateau of whole knots; a line open below -15 degC; an inner line; a last
// line from 45 degC or one that runs on from a lower edge; a quadratic or a
// cubic whose coefficients are fixed by the band it spans.
struct Span {
  double from, to;
};
struct Quadratic {
  double from, to, c2, c1;
};
struct Cubic {
  double from, to, c3, c2, c1;
};

// The shapes allowed for one chart. Each field is consulted only for bands in the position it
// names, and ShapeProblem reports the first band that matches none.
struct ShapeCatalogue {
  const char* name;
  const AltitudeStepChart* chart;
  // Bounds on the value of any constant band, wherever in the cell it lies.
  double leastPlateau, greatestPlateau;
  std::vector<double> firstSlopes;       // a line below -15 degC
  std::vector<double> innerSlopes;
  // std::nullopt sets no width limit. An empty vector allows no inner line wider than 10 degC.
  // Otherwise a wider line must span exactly one of the listed (from, to) pairs.
  std::optional<std::vector<Span>> wideInnerLines;  // inner lines wider than 10 degC only on these
  bool innerLinesUpTo20;                 // inner lines 10 or 20 degC wide
  std::vector<double> lastSlopesFrom45;  // a line from 45 degC
  std::vector<double> lastSlopesBelow45; // a line from a lower edge ...
  std::vector<double> lastLinesFrom;     // ... one of these (empty: any)
  std::vector<Quadratic> quadratics;     // (c2, c1) fixed by the band ...
  std::vector<double> quadraticLeads;    // ... or, where the chart says no more, c2 one of these
  std::vector<Cubic> cubics;
};

void PrintTo(const ShapeCatalogue& c, std::ostream* os) { *os << c.name; }

// Exact equality, so each catalogue value must match the table's coefficient bit for bit.
bool Holds(const std::vector<double>& values, double v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// Returns a description of the first band that breaks the catalogue, or an empty string when every
// band fits. A constant band passes anywhere if it is a whole number within the plateau bounds.
// Any other band is judged by its position: first, last, or inner by degree. A band of degree 3 or
// more must match a listed cubic exactly, in span and in c3, c2 and c1.
std::string ShapeProblem(const ShapeCatalogue& s, const BandFit& cell) {
  for (int b = 0; b < cell.bandCount; ++b) {
    const perf::Band& band = cell.bands[b];
    // The first band's lower end and the last band's upper end are set to ±1e9, which never equals
    // any listed edge, so a span check cannot match an open end.
    const double from = b > 0 ? cell.edges[b - 1] : -1e9;
    const double to = b + 1 < cell.bandCount ? cell.edges[b] : 1e9;
    const std::string where = "band " + std::to_string(b + 1) + " of " + std::to_string(cell.bandCount);
    if (band.degree == 0) {
      if (band.c[0] != std::round(band.c[0]) || band.c[0] < s.leastPlateau || band.c[0] > s.greatestPlateau) {
        return where + ": plateau " + std::to_string(band.c[0]);
      }
      continue;
    }
    // Reached only by a band that is not constant, so a one-band cell must be a plateau.
    if (cell.bandCount == 1) return "one band that is not a plateau";
    if (b == 0) {
      if (band.degree != 1 || to != -15 || !Holds(s.firstSlopes, band.c[1])) return where + ": first band";
    } else if (b + 1 == cell.bandCount) {
      const bool from45 = from == 45;
      // An empty lastLinesFrom allows a last line to start at any edge.
      const bool fromAllowed = s.lastLinesFrom.empty() || Holds(s.lastLinesFrom, from);
      if (band.degree != 1 || !(from45 ? Holds(s.lastSlopesFrom45, band.c[1])
                                       : fromAllowed && Holds(s.lastSlopesBelow45, band.c[1]))) {
        return where + ": last band from " + std::to_string(from);
      }
    } else if (band.degree == 1) {
      const double width = to - from;
      // Without a width list any width passes. With one, lines up to 10 degC wide pass and a wider
      // line must match a listed span.
      bool spanOk = width <= 10 || !s.wideInnerLines;
      for (const Span& w : s.wideInnerLines.value_or(std::vector<Span>{})) {
        spanOk = spanOk || (w.from == from && w.to == to);
      }
      if (!Holds(s.innerSlopes, band.c[1]) || !spanOk || (s.innerLinesUpTo20 && width != 10 && width != 20)) {
        return where + ": inner line from " + std::to_string(from) + " to " + std::to_string(to);
      }
    } else if (band.degree == 2) {
      // A quadratic passes if its c2 is one of the listed leads, whatever its span. Otherwise its
      // span, c2 and c1 must all match a listed entry.
      bool ok = Holds(s.quadraticLeads, band.c[2]);
      for (const Quadratic& q : s.quadratics) {
        ok = ok || (q.from == from && q.to == to && q.c2 == band.c[2] && q.c1 == band.c[1]);
      }
      if (!ok) return where + ": quadratic from " + std::to_string(from);
    } else {
      bool ok = false;
      for (const Cubic& k : s.cubics) {
        ok = ok || (k.from == from && k.to == to && k.c3 == band.c[3] && k.c2 == band.c[2] && k.c1 == band.c[1]);
      }
      if (!ok) return where + ": cubic from " + std::to_string(from);
    }
  }
  return "";
}

class SpeedChartShapes : public testing::TestWithParam<ShapeCatalogue> {};

// Cell index i corresponds to step (i / kWeightPoints) * 1000 ft and weight 10500 + 500 * (i %
// kWeightPoints) lb, the inverse of Cell, which is how the message names the failing cell.
TEST_P(SpeedChartShapes, EveryBandIsAShapeListedForItsPlace) {
  const ShapeCatalogue& s = GetParam();
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
    const std::string problem = ShapeProblem(s, s.chart->cells[i]);
    EXPECT_EQ(problem, "") << (i / perf::kWeightPoints) * 1000 << " ft, " << 10500 + 500 * (i % perf::kWeightPoints)
                           << " lb";
  }
}

// Each entry fixes a quadratic's span and its c2 and c1. The constant term is left free.
const std::vector<Quadratic> kV1Quadratics{
    {-15, 15, 0.005, 0},     {-15, 5, -0.005, 0},   {-15, 5, 0.005, 0.1},  {-15, 5, 0.005, 0.2},
    {-15, 5, 0.01, 0.1},     {-15, 5, 0.01, 0.2},   {-5, 15, -0.005, 0.2}, {-5, 15, 0.005, 0.1},
    {-5, 15, 0.01, -0.1},    {-5, 25, 0.005, -0.1}, {5, 25, -0.005, 0.3},  {5, 25, 0.005, 0},
    {5, 25, 0.005, -0.1},    {5, 25, 0.01, -0.3},   {5, 35, 0.005, -0.2},  {15, 35, -0.005, 0.4},
    {15, 35, -0.005, 0.5},   {15, 35, -0.01, 0.7},  {15, 35, 0.005, -0.1}, {25, 45, -0.005, 0.5},
    {25, 45, 0.005, -0.1},   {25, 45, 0.005, -0.2}};
// Compared exactly, so these rounded coefficients must appear in the tables exactly as written.
const std::vector<Cubic> kV1Cubics{{-15, 15, -0.000333333, 0, 0.00833},
                                   {-15, 15, 0.000333333, 0, -0.00833},
                                   {-5, 25, 0.0005, -0.0125, 0.0875},
                                   {5, 35, 0.000166667, -0.0025, -0.10417},
                                   {15, 45, -0.000666667, 0.065, -1.88333}};
const std::vector<Cubic> kVRCubics{{-15, 15, 0.000333333, 0, -0.00833},
                                   {-5, 25, 0.000333333, -0.01, 0.09167},
                                   {5, 35, 0.000333333, -0.02, 0.39167},
                                   {15, 45, 0.000333333, -0.03, 0.89167}};
const std::vector<Cubic> kV2Cubics{{-15, 15, -0.000333333, 0, 0.00833},
                                   {-5, 25, -0.000333333, 0.01, -0.09167},
                                   {5, 35, -0.000333333, 0.02, -0.39167},
                                   {15, 45, -0.000333333, 0.03, -0.89167}};
const std::vector<Quadratic> kV2Quadratics{{-15, 5, 0.01, 0.1}, {25, 45, 0.005, -0.4}};

// V1 charts allow three first slopes, one list of last slopes whether the last line starts at 45
// degC or lower, lines starting at any edge, and inner lines of any width. Unless overridden,
// quadratics must match kV1Quadratics.
ShapeCatalogue V1(const char* name, const AltitudeStepChart* chart, double least, double greatest,
                  std::vector<Quadratic> quadratics = kV1Quadratics, std::vector<double> leads = {}) {
  return {name, chart, least, greatest, {-0.05, 0.05, -0.1}, {0.1, 0.2, -0.1}, std::nullopt, false,
          {0.14286, 0.2, 0.1, 0.28571}, {0.14286, 0.2, 0.1, 0.28571}, {}, quadratics, leads, kV1Cubics};
}
// VR charts allow only single slopes. Inner lines must be 10 or 20 degC wide, and a last line
// below 45 degC must start at one of five edges. Both quadratic lists are empty, so any quadratic
// band fails.
ShapeCatalogue VR(const char* name, const AltitudeStepChart* chart, double least, double greatest,
                  std::vector<Span> wide) {
  return {name, chart, least, greatest, {0.05}, {0.1}, wide, true, {0.14286}, {0.1}, {-5, 5, 15, 25, 35}, {}, {},
          kVRCubics};
}
// Like VR but with the slopes negated. A last line below 45 degC must start at 5, 15, 25 or 35,
// and quadratics must match kV2Quadratics.
ShapeCatalogue V2(const char* name, const AltitudeStepChart* chart, double least, double greatest) {
  return {name, chart, least, greatest, {-0.05}, {-0.1}, std::nullopt, true, {-0.14286}, {-0.1}, {5, 15, 25, 35},
          kV2Quadratics, {}, kV2Cubics};
}

// v1_appr_off replaces the span-fixed quadratics with leads matched on c2 alone. Its plateau
// bounds of 0 to 1000 leave only the whole-knot requirement on constant bands.
INSTANTIATE_TEST_SUITE_P(
    Dry, SpeedChartShapes,
    testing::Values(V1("v1_up_on", &tables::ChartV1DryFlapsUpBldOn, 94, 106),
                    V1("v1_up_off", &tables::ChartV1DryFlapsUpBldOff, 94, 106),
                    V1("v1_appr_on", &tables::ChartV1DryFlapsApprBldOn, 91, 99),
                    // its quadratics lead with 0.005, -0.005 or 0.01, whatever band they span
                    V1("v1_appr_off", &tables::ChartV1DryFlapsApprBldOff, 0, 1000, {}, {0.005, -0.005, 0.01}),
                    VR("vr_up_on", &tables::ChartVRDryFlapsUpBldOn, 104, 112, {{15, 35}, {25, 45}}),
                    VR("vr_up_off", &tables::ChartVRDryFlapsUpBldOff, 104, 112, {{15, 35}, {25, 45}}),
                    VR("vr_appr_on", &tables::ChartVRDryFlapsApprBldOn, 102, 105, {}),
                    VR("vr_appr_off", &tables::ChartVRDryFlapsApprBldOff, 102, 104, {}),
                    V2("v2_up_on", &tables::ChartV2DryFlapsUpBldOn, 108, 117),
                    V2("v2_up_off", &tables::ChartV2DryFlapsUpBldOff, 108, 117),
                    V2("v2_appr_on", &tables::ChartV2DryFlapsApprBldOn, 105, 109),
                    V2("v2_appr_off", &tables::ChartV2DryFlapsApprBldOff, 105, 109)),
    [](const testing::TestParamInfo<ShapeCatalogue>& info) { return std::string(info.param.name); });

// The bleed-off flaps-up charts follow their bleed-on siblings except in as many
// cells as stated: VR counting a changed constant term, V2 only edges and shapes.
// A band's shape is its form with every coefficient but the constant term: a line
// of another slope is another shape.
bool SameEdgesAndShapes(const BandFit& a, const BandFit& b) {
  // Compares band counts, degrees, edges and every coefficient from c[1] up, leaving out each
  // constant term c[0].
  if (a.bandCount != b.bandCount) return false;
  for (int i = 0; i < a.bandCount; ++i) {
    if (a.bands[i].degree != b.bands[i].degree) return false;
    if (i > 0 && a.edges[i - 1] != b.edges[i - 1]) return false;
    for (int p = 1; p <= a.bands[i].degree; ++p) {
      if (a.bands[i].c[p] != b.bands[i].c[p]) return false;
    }
  }
  return true;
}

// Compares c[0] through c[degree] band by band. It relies on both cells having the same band count
// and degrees, which the caller checks first.
bool SameTerms(const BandFit& a, const BandFit& b) {
  for (int i = 0; i < a.bandCount; ++i) {
    for (int p = 0; p <= a.bands[i].degree; ++p) {
      if (a.bands[i].c[p] != b.bands[i].c[p]) return false;
    }
  }
  return true;
}

TEST(SpeedChartSiblings, BleedOffVRDiffersInFiftyCells) {
  int differing = 0;
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
    const BandFit& on = tables::ChartVRDryFlapsUpBldOn.cells[i];
    const BandFit& off = tables::ChartVRDryFlapsUpBldOff.cells[i];
    // The && short-circuits, so SameTerms runs only on cells that already share band counts and
    // degrees. A cell counts once whether it differs in shape or only in constant terms.
    differing += !(SameEdgesAndShapes(on, off) && SameTerms(on, off));
  }
  EXPECT_EQ(differing, 50);
}

TEST(SpeedChartSiblings, BleedOffV2DiffersInEdgesOrShapesInFortyFourCells) {
  int differing = 0;
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
    const BandFit& on = tables::ChartV2DryFlapsUpBldOn.cells[i];
    const BandFit& off = tables::ChartV2DryFlapsUpBldOff.cells[i];
    // Cells that differ in edges or shapes are counted and skipped. Only those that match get
    // their constant terms compared.
    if (!SameEdgesAndShapes(on, off)) {
      ++differing;
      continue;
    }
    // The others differ at most in the last decimal of a constant term.
    for (int b = 0; b < on.bandCount; ++b) {
      // 0.05 allows a change in the last stated decimal of a constant term, and 1e-9 absorbs
      // floating-point rounding.
      EXPECT_LE(std::fabs(on.bands[b].c[0] - off.bands[b].c[0]), 0.05 + 1e-9) << "cell " << i << ", band " << b;
    }
  }
  EXPECT_EQ(differing, 44);
}

// A few band maps of the flaps-approach, bleed-off V1 chart, as the chart
// description lists them, from cells the generator filled.
struct MapCase {
  const char* name;
  int step;
  int weight;
  std::vector<double> edges;
  std::vector<int> degrees;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class V1ApprOffBandMap : public testing::TestWithParam<MapCase> {};

// Compares one cell of the flaps-approach, bleed-off V1 chart with a listed map. The band count is
// asserted first, so the edge vector built below has the length the map expects.
TEST_P(V1ApprOffBandMap, FormsAndEdgesAsListed) {
  const MapCase& c = GetParam();
  const BandFit& cell = Cell(tables::ChartV1DryFlapsApprBldOff, c.step, c.weight);
  ASSERT_EQ(cell.bandCount, static_cast<int>(c.degrees.size()));
  EXPECT_EQ(std::vector<double>(cell.edges, cell.edges + (cell.bandCount - 1)), c.edges);
  std::vector<int> degrees;
  for (int b = 0; b < cell.bandCount; ++b) degrees.push_back(cell.bands[b].degree);
  EXPECT_EQ(degrees, c.degrees);
}

// Each name gives the step, the point number and the degrees in order, with l for a line, c for a
// constant and q for a quadratic. For example, p9 at 9000 ft is 14500 lb: a constant band up to
// -15 degC, then a line.
INSTANTIATE_TEST_SUITE_P(
    Dry, V1ApprOffBandMap,
    testing::Values(MapCase{"s3000_p1_l_c_q_q_l", 3000, 10500, {-15, -5, 25, 45}, {1, 0, 2, 2, 1}},
                    MapCase{"s4000_p1_l_l_c_q_l", 4000, 10500, {-15, -5, 15, 35}, {1, 1, 0, 2, 1}},
                    MapCase{"s5000_p3_c_q_q_l_l", 5000, 11500, {-15, 15, 35, 45}, {0, 2, 2, 1, 1}},
                    MapCase{"s7000_p5_c_q_q_l_l", 7000, 12500, {-15, 5, 25, 35}, {0, 2, 2, 1, 1}},
                    MapCase{"s9000_p2_l_l_c_l", 9000, 11000, {-15, -5, 5}, {1, 1, 0, 1}},
                    MapCase{"s9000_p9_c_l", 9000, 14500, {-15}, {0, 1}}),
    [](const testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

}  // namespace
