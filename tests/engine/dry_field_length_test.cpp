// Dry-runway field-length charts, read through the procedure registry as the
// probe reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

// One quoted reading of a field-length chart: the procedure name the registry knows it by, the
// altitude step in feet passed as the call's third argument, the OAT, and the ChartPoint entry
// whose value must come out as `expected`.
struct PointCase {
  const char* name;
  const char* chart;
  double step;
  double oat;
  int point;  // ChartPoint index, 1 = 10500 lb
  double expected;
};

// Gives gtest the case's name for failure messages and test listings, instead of a byte dump of
// the struct.
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class FieldLengthPoints : public testing::TestWithParam<PointCase> {};

// Only OAT and Weight are set on a default Engine. Every case uses 12000 lb, and only the
// ChartPoint entry the case names is compared, never ChartResult.
TEST_P(FieldLengthPoints, QuotedValues) {
  const PointCase& c = GetParam();
  Engine e;
  e.OAT = c.oat;
  e.Weight = 12000;
  perf::allEngineProcedures().call(c.chart, e, c.step);
  // A tolerance of 1e-6 lets quoted values such as 2465.010850025 be compared without requiring
  // bit-exact floating-point results.
  EXPECT_NEAR(e.ChartPoint[c.point], c.expected, 1e-6);
}

// Paired cases fix which band owns an edge temperature. At exactly 5 degC, sea-level point 1 reads
// 2465, while at 4.999 it reads 2465.010850025, so the edge value belongs to the band above it.
// OATs of -45, -50, 50 and 55 lie beyond the outermost edges and exercise the open first and last
// bands.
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
        PointCase{"up_on_layout_f_40", "ChartTOdistDryFlapsUpBldOn", 5000, 40, 6, 6300},
        PointCase{"up_off_sea_level_light", "ChartTOdistDryFlapsUpBldOff", 0, 15, 1, 2605.975},
        PointCase{"appr_on_layout_g_edge_minus5", "ChartTOdistDryFlapsApprBldOn", 10000, -5, 10, 5928},
        PointCase{"appr_off_edge_minus15", "ChartTOdistDryFlapsApprBldOff", 0, -15, 1, 1889.05},
        PointCase{"appr_off_sea_level_light", "ChartTOdistDryFlapsApprBldOff", 0, 15, 1, 2249.05},
        PointCase{"appr_off_cold_beyond_edges", "ChartTOdistDryFlapsApprBldOff", 0, -50, 1, 1519.8},
        PointCase{"appr_off_hot_open_band", "ChartTOdistDryFlapsApprBldOff", 0, 50, 1, 3184.1285},
        PointCase{"appr_off_top_heavy_minus10", "ChartTOdistDryFlapsApprBldOff", 10000, -10, 10, 5573.5},
        PointCase{"appr_off_top_heavy_edge_minus5", "ChartTOdistDryFlapsApprBldOff", 10000, -5, 10, 5846},
        PointCase{"appr_off_top_heavy_20", "ChartTOdistDryFlapsApprBldOff", 10000, 20, 10, 7628.5}),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

// A weight that falls exactly on a grid point should give that point's reading as ChartResult.
// 10500 lb is point 1, and at sea level and 15 degC the expected 2249.05 matches the
// appr_off_sea_level_light case. 15000 lb is point 10, and at 10000 ft and -5 degC the expected
// 5846 matches appr_off_top_heavy_edge_minus5.
TEST(FieldLengthChart, WeightOnTheGridGivesThatPoint) {
  const auto& registry = perf::allEngineProcedures();
  Engine light, heavy;
  light.OAT = 15;
  light.Weight = 10500;
  registry.call("ChartTOdistDryFlapsApprBldOff", light, 0);
  EXPECT_NEAR(light.ChartResult, 2249.05, 1e-6);
  heavy.OAT = -5;
  heavy.Weight = 15000;
  registry.call("ChartTOdistDryFlapsApprBldOff", heavy, 10000);
  EXPECT_NEAR(heavy.ChartResult, 5846, 1e-6);
}

// A chart paired with a step that is not one of the whole thousand-foot steps from 0 to 10000.
struct UnknownStep {
  const char* chart;
  double step;
};

void PrintTo(const UnknownStep& c, std::ostream* os) { *os << c.chart << " at " << c.step << " ft"; }

// Builds the cross product of the four dry field-length charts and four steps, giving 16 cases.
// The steps are 2500 (between two steps), 11000 (above the top step), 500 (between sea level and
// the first step) and -1000 (negative).
std::vector<UnknownStep> UnknownSteps() {
  std::vector<UnknownStep> steps;
  for (const char* chart : {"ChartTOdistDryFlapsUpBldOn", "ChartTOdistDryFlapsUpBldOff", "ChartTOdistDryFlapsApprBldOn",
                            "ChartTOdistDryFlapsApprBldOff"})
    for (double step : {2500.0, 11000.0, 500.0, -1000.0}) steps.push_back({chart, step});
  return steps;
}

// gtest parameter names may contain only letters, digits and underscores, so the sign is spelled
// out and the step is cast to int. For example, -1000 on the first chart gives
// "ChartTOdistDryFlapsUpBldOn_Minus1000ft". Every step in the list is whole, so the cast loses
// nothing.
std::string UnknownStepName(const testing::TestParamInfo<UnknownStep>& info) {
  const double step = info.param.step;
  return std::string(info.param.chart) + (step < 0 ? "_Minus" : "_") + std::to_string(static_cast<int>(std::abs(step))) +
         "ft";
}

class FieldLengthUnknownStep : public testing::TestWithParam<UnknownStep> {};

// ChartPoint indices 0 to 12 are preset to 0, 7, 14, ..., 84 and ChartResult to 99, so any write
// the call makes can be detected. OAT keeps its default value. The test expects ChartResult to be
// reset to 0 and every preset point to be left exactly as it was.
TEST_P(FieldLengthUnknownStep, LeavesPointsAndGivesZero) {
  Engine e;
  for (int k = 0; k < 13; ++k) e.ChartPoint[k] = 7.0 * k;
  e.ChartResult = 99;
  e.Weight = 12000;
  perf::allEngineProcedures().call(GetParam().chart, e, GetParam().step);
  EXPECT_EQ(e.ChartResult, 0.0);
  for (int k = 0; k < 13; ++k) EXPECT_EQ(e.ChartPoint[k], 7.0 * k);
}

INSTANTIATE_TEST_SUITE_P(Dry, FieldLengthUnknownStep, testing::ValuesIn(UnknownSteps()), UnknownStepName);

}  // namespace

// ---- Whole-table properties of the compiled field-length charts ----------------------

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <vector>

#include "performance/dry/generated/field_length_flaps_appr_bleed_off.h"
#include "performance/dry/generated/field_length_flaps_appr_bleed_on.h"
#include "performance/dry/generated/field_length_flaps_up_bleed_off.h"
#include "performance/dry/generated/field_length_flaps_up_bleed_on.h"
#include "performance/kernel/kernel.h"

namespace {

// The least or greatest reading of a whole chart, with the step, weight point and OAT at which the
// scan in RangeAndWhereItOccurs first meets it.
struct Extreme {
  double value;
  int step, point;  // step 0..10000, point 1..10
  double oat;
};

// Exempts whole rows from the weight-order check. It applies at every step from fromStep upward,
// and only at temperatures strictly above aboveOat.
struct Inversion {
  int fromStep;    // steps at or above this ...
  double aboveOat; // ... may have a heavier point below its lighter neighbour above this OAT
};

// At one step the point after `lighterPoint` lies above it below `oat` and below
// it from there up to 55.
struct Crossing {
  // Matched by exact equality with the row's step (row index times 1000), so it must be a whole
  // thousand-foot step.
  int step;
  int lighterPoint;  // 1..9
  double oat;
};

// Everything expected of one compiled field-length table. grid holds 11 rows, one per step from 0
// to 10000 ft, and each row holds 10 marks, one per weight point. The Extreme fields are used only
// when hasRange is true.
struct ChartSpec {
  const char* name;
  const perf::AltitudeStepChart* chart;
  std::array<const char*, 11> grid;  // layout letters, "*" = the -15..5 band a line
  // Total number of bands over all 110 cells, compared with the sum of bandCount.
  int bandsInAll;
  // Largest gap allowed between two neighbouring bands evaluated at the edge they share.
  double tolerance;
  std::vector<Inversion> inversions;
  std::vector<Crossing> crossings;
  bool hasRange;
  Extreme lowest, highest;
};

void PrintTo(const ChartSpec& c, std::ostream* os) { *os << c.name; }

// Edge lists and forms by letter (degree of each band, cold to hot).
struct LayoutDef {
  std::vector<double> edges;
  std::vector<int> degrees;
};
// Turns a grid mark into the layout it stands for. The letter picks the edges and degrees, and a
// trailing star lowers the degree of the second band to 1. For example, "a*" gives edges {-15, 5,
// 25, 45} and degrees {1, 1, 2, 2, 1}.
LayoutDef Layout(char letter, bool star) {
  LayoutDef d;
  switch (letter) {
    case 'a': d = {{-15, 5, 25, 45}, {1, 2, 2, 2, 1}}; break;
    case 'b': d = {{-15, 5, 25, 35}, {1, 2, 2, 1, 1}}; break;
    case 'c': d = {{-15, 5, 25}, {1, 2, 2, 1}}; break;
    case 'd': d = {{-15, 5, 15}, {1, 2, 1, 1}}; break;
    case 'e': d = {{-15, 5}, {1, 2, 1}}; break;
    case 'f': d = {{-15, 5, 25, 35, 45}, {1, 2, 2, 1, 1, 1}}; break;
    case 'g': d = {{-15, -5}, {1, 1, 1}}; break;
  }
  // In letters a to f the second band is the -15 to 5 band. In 'g' it is already a line, so a star
  // changes nothing there.
  if (star) d.degrees[1] = 1;
  return d;
}

const ChartSpec kCharts[] = {
    {"flaps_up_bleed_on", &perf::tables::ChartTOdistDryFlapsUpBldOn,
     {"a a a* a a* a a a a a", "a a* a a a a a a a* a", "a a a a a a a a a a", "a a a a a* a a a a b",
      "a a a* a a a a a b b", "a a a a a f a b b c", "a a a a a a b c c c", "a a a a b b c c c d",
      "a a a b b c c c d d", "a a b b c c c d d e", "b b c c c d d d e e"},
     521, 0.35, {{9000, 45.6}}, {}, true, {1818.55, 0, 1, -45}, {14217, 10000, 10, 55}},
    {"flaps_up_bleed_off", &perf::tables::ChartTOdistDryFlapsUpBldOff,
     {"a a a a a* a a a a a", "a a a a a a a a a* a", "a* a a a a a a* a a a", "a a a a a* a a a a a",
      "a a a* a a a a a a b", "a* a a a a a* a a b c", "a a a a a a b b c c", "a a a a a b b c c c",
      "a a a a b b c c c d", "a a a b b c c d d d", "a b b b c c d d d e"},
     528, 0.35, {{9000, 45.6}}, {}, true, {1819.55, 0, 1, -45}, {13732, 10000, 9, 55}},
    {"flaps_approach_bleed_on", &perf::tables::ChartTOdistDryFlapsApprBldOn,
     {"a a a a a a a a a a", "a a a a a a a* a a a", "a a a a a a a* a a b", "a a* a* a a a a a b c",
      "a* a a a a a b b* c c", "a a a a a b b c c d", "a a a b b b c c d d", "a a b b c c c d d d",
      "b b b c c c d d d e", "b c c c c d d d e e", "c c c d d d e e e g"},
     // 13500 lb crosses below 13000 lb at 33.3 at 10000 ft; every other heavier point
     // lies below its lighter neighbour only from 45 up, at 6000 ft and above (there
     // the quoted 15000-lb line crosses below 14500 lb at 46).
     501, 0.35, {{6000, 45.0}}, {{10000, 6, 33.3}, {10000, 9, 46.0}}, true, {1572.55, 0, 1, -45},
     {10450, 10000, 9, 55}},
    {"flaps_approach_bleed_off", &perf::tables::ChartTOdistDryFlapsApprBldOff,
     {"a a a a a a a a a a", "a a a a a a a* a a a", "a a a a* a a a a a b", "a a* a a a a a a b b",
      "a* a a a a a a b* b c", "a a a a a* a* b b c c", "a a a a b b b c c d", "a a a b b c c c d d",
      "a a b b c c c d d e", "b b c c c c d d e e", "b c c c d d d e e g"},
     510, 0.2, {}, {}, false, {}, {}},
};

// Splits a grid row on whitespace. A starred mark such as "a*" stays a single token, so a
// well-formed row yields exactly 10 marks.
std::vector<std::string> Marks(const char* row) {
  std::istringstream in(row);
  std::vector<std::string> out;
  for (std::string m; in >> m;) out.push_back(m);
  return out;
}

// Cells are stored one step row after another, with kWeightPoints cells per row. point is 1-based,
// hence the -1. For example, step index 2 and point 3 select cells[2 * kWeightPoints + 2].
const perf::BandFit& Cell(const ChartSpec& c, int stepIndex, int point) {
  return c.chart->cells[stepIndex * perf::kWeightPoints + point - 1];
}

// Temperatures at which a property is checked over -45 .. 55: a fine grid plus
// both sides of every edge.
std::vector<double> Temperatures() {
  // 401 points from -45 to 55 in quarter-degree steps. Every edge is a multiple of 0.25, so each
  // edge itself lies on this grid and is read by the band above it.
  std::vector<double> t;
  for (int i = 0; i <= 400; ++i) t.push_back(-45 + 0.25 * i);
  // The largest double below each edge is added so that the band under each edge is also read
  // right at its end. This gives 408 temperatures in all.
  for (double e : {-15.0, -5.0, 5.0, 15.0, 25.0, 35.0, 45.0}) t.push_back(std::nextafter(e, -100.0));
  return t;
}

class FieldLengthTable : public testing::TestWithParam<ChartSpec> {};

// Compares every cell's band count, edges and degrees with the layout its grid mark names. It also
// requires each quadratic band to have a nonzero c[2], and the band counts must add up to
// bandsInAll.
TEST_P(FieldLengthTable, EveryCellHasItsBandLayout) {
  const ChartSpec& c = GetParam();
  int bands = 0;
  for (int i = 0; i < 11; ++i) {
    const auto marks = Marks(c.grid[i]);
    ASSERT_EQ(marks.size(), 10u);
    for (int k = 1; k <= 10; ++k) {
      const perf::BandFit& cell = Cell(c, i, k);
      const LayoutDef want = Layout(marks[k - 1][0], marks[k - 1].size() > 1);
      // ASSERT stops at a count mismatch, so the loops below never index past the end of the
      // expected vectors.
      ASSERT_EQ(cell.bandCount, static_cast<int>(want.degrees.size())) << i * 1000 << " ft, point " << k;
      for (int b = 0; b < cell.bandCount; ++b) {
        // A cell with n bands has only n-1 edges, so the last band has no edge to compare.
        if (b < cell.bandCount - 1) {
          EXPECT_EQ(cell.edges[b], want.edges[b]);
        }
        EXPECT_EQ(cell.bands[b].degree, want.degrees[b]) << i * 1000 << " ft, point " << k << ", band " << b;
        // A quadratic band really is one.
        if (want.degrees[b] == 2) {
          EXPECT_NE(cell.bands[b].c[2], 0.0);
        }
      }
      bands += cell.bandCount;
    }
  }
  EXPECT_EQ(bands, c.bandsInAll);
}

// At each inner edge, the band below and the band above are both evaluated at the edge
// temperature, and their difference must stay within the chart's tolerance.
TEST_P(FieldLengthTable, NeighbouringBandsMeetWithinTolerance) {
  const ChartSpec& c = GetParam();
  for (int i = 0; i < 11; ++i)
    for (int k = 1; k <= 10; ++k) {
      const perf::BandFit& cell = Cell(c, i, k);
      for (int b = 0; b < cell.bandCount - 1; ++b) {
        const double x = cell.edges[b];
        EXPECT_LE(std::fabs(perf::EvaluateBand(cell.bands[b], x) - perf::EvaluateBand(cell.bands[b + 1], x)),
                  c.tolerance)
            << i * 1000 << " ft, point " << k << ", edge " << x;
      }
    }
}

// At every temperature and weight point, each step must read strictly more than the step below it.
// ASSERT ends the test at the first failure rather than reporting the same fault at every later
// temperature.
TEST_P(FieldLengthTable, GrowsWithAltitudeStep) {
  const ChartSpec& c = GetParam();
  for (double t : Temperatures())
    for (int k = 1; k <= 10; ++k)
      for (int i = 0; i < 10; ++i) {
        ASSERT_GT(perf::EvaluateBandFit(Cell(c, i + 1, k), t), perf::EvaluateBandFit(Cell(c, i, k), t))
            << (i + 1) * 1000 << " ft, point " << k << ", OAT " << t;
      }
}

// Each heavier point must read strictly more than its lighter neighbour, except in rows exempted
// by an Inversion or at pairs that have a stated Crossing. Temperatures 0.01 degC either side of
// each crossing are added so that both sides are sampled; at the crossing OAT itself nothing is
// checked.
TEST_P(FieldLengthTable, GrowsWithWeightExceptWhereStated) {
  const ChartSpec& c = GetParam();
  std::vector<double> temperatures = Temperatures();
  for (const Crossing& x : c.crossings) {
    temperatures.push_back(x.oat - 0.01);
    temperatures.push_back(x.oat + 0.01);
  }
  for (double t : temperatures)
    for (int i = 0; i < 11; ++i) {
      bool mayInvert = false;
      // The exemptions combine with OR. For example, with {9000, 45.6} a row at 10000 ft is exempt
      // at 45.75 degC but is still checked at 45.5 degC.
      for (const Inversion& inv : c.inversions) mayInvert |= (i * 1000 >= inv.fromStep && t > inv.aboveOat);
      for (int k = 1; k < 10; ++k) {
        const double lighter = perf::EvaluateBandFit(Cell(c, i, k), t);
        const double heavier = perf::EvaluateBandFit(Cell(c, i, k + 1), t);
        const auto crossing = std::find_if(c.crossings.begin(), c.crossings.end(), [&](const Crossing& x) {
          return x.step == i * 1000 && x.lighterPoint == k;
        });
        // A stated crossing is checked even in a row that an Inversion exempts, because this
        // branch is tested before mayInvert.
        if (crossing != c.crossings.end()) {
          if (t < crossing->oat) {
            EXPECT_GT(heavier, lighter) << i * 1000 << " ft, point " << k + 1 << ", OAT " << t;
          } else if (t > crossing->oat) {
            EXPECT_LT(heavier, lighter) << i * 1000 << " ft, point " << k + 1 << ", OAT " << t;
          }
        } else if (!mayInvert) {
          ASSERT_GT(heavier, lighter) << i * 1000 << " ft, point " << k + 1 << ", OAT " << t;
        }
      }
    }
}

// The three charts whose range over OAT -45 .. 55 is stated, with its cells.
class FieldLengthRange : public FieldLengthTable {};

// Scans every temperature, step and point, in that nesting order. The strict comparisons keep the
// first value met on a tie, so the expected step, point and OAT are those of the first occurrence.
// The OAT is compared exactly, so it must be one of the values Temperatures() produces.
TEST_P(FieldLengthRange, RangeAndWhereItOccurs) {
  const ChartSpec& c = GetParam();
  // Guards against instantiation on a chart whose expected extremes were left zero.
  ASSERT_TRUE(c.hasRange);
  Extreme lo{1e9, 0, 0, 0}, hi{-1e9, 0, 0, 0};
  for (double t : Temperatures())
    for (int i = 0; i < 11; ++i)
      for (int k = 1; k <= 10; ++k) {
        const double v = perf::EvaluateBandFit(Cell(c, i, k), t);
        if (v < lo.value) lo = {v, i * 1000, k, t};
        if (v > hi.value) hi = {v, i * 1000, k, t};
      }
  EXPECT_NEAR(lo.value, c.lowest.value, 1e-6);
  EXPECT_EQ(lo.step, c.lowest.step);
  EXPECT_EQ(lo.point, c.lowest.point);
  EXPECT_EQ(lo.oat, c.lowest.oat);
  EXPECT_NEAR(hi.value, c.highest.value, 1e-6);
  EXPECT_EQ(hi.step, c.highest.step);
  EXPECT_EQ(hi.point, c.highest.point);
  EXPECT_EQ(hi.oat, c.highest.oat);
}

INSTANTIATE_TEST_SUITE_P(Dry, FieldLengthTable, testing::ValuesIn(kCharts),
                         [](const testing::TestParamInfo<ChartSpec>& info) { return std::string(info.param.name); });
// kCharts + 3 ends the range before the fourth chart, the only one with hasRange false.
INSTANTIATE_TEST_SUITE_P(Dry, FieldLengthRange, testing::ValuesIn(kCharts, kCharts + 3),
                         [](const testing::TestParamInfo<ChartSpec>& info) { return std::string(info.param.name); });

}  // namespace
