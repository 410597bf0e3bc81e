// What the chart descriptions state about whole wet-runway, standing-water and
// slush charts, checked on the compiled tables: band totals, how closely
// neighbouring bands meet, the directions in which the values grow, the shapes of
// the speed bands, and the depth lines of every contaminated surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "performance/contaminated/generated/contaminated_slush_field_length_flaps_appr.h"
#include "performance/contaminated/generated/contaminated_slush_field_length_flaps_up.h"
#include "performance/contaminated/generated/contaminated_water_field_length_flaps_appr.h"
#include "performance/contaminated/generated/contaminated_water_field_length_flaps_up.h"
#include "performance/contaminated/generated/contaminated_wet_field_length_flaps_appr.h"
#include "performance/contaminated/generated/contaminated_wet_field_length_flaps_up.h"
#include "performance/contaminated/generated/slush_corrections.h"
#include "performance/contaminated/generated/slush_speeds.h"
#include "performance/contaminated/generated/snow_stages.h"
#include "performance/contaminated/generated/water_corrections.h"
#include "performance/contaminated/generated/water_speeds_flaps_appr.h"
#include "performance/contaminated/generated/water_speeds_flaps_up.h"
#include "performance/contaminated/generated/wet_corrections.h"
#include "performance/contaminated/generated/wet_speeds_flaps_appr.h"
#include "performance/contaminated/generated/wet_speeds_flaps_up.h"
#include "performance/contaminated/generated/wet_vr.h"
#include "performance/kernel/kernel.h"

namespace {

using perf::AltitudeStepChart;
using perf::BandFit;
namespace tables = perf::tables;

// Maps a chart step in feet and a 1-based weight point to its cell: row `step / 1000`, column
// `point - 1`. For example, 3000 ft and point 4 give `cells[3 * kWeightPoints + 3]`. Integer
// division truncates a step that is not a multiple of 1000, and nothing here checks that the point
// lies from 1 to kWeightPoints.
const BandFit& Cell(const AltitudeStepChart& c, int step, int point) {
  return c.cells[(step / 1000) * perf::kWeightPoints + (point - 1)];
}
// Reads a chart the way the tests sample it: the band fit of one cell evaluated by
// perf::EvaluateBandFit at temperature t, in degC, since every loop that calls it sweeps -45 to
// 55.
double At(const AltitudeStepChart& c, int step, int point, double t) { return perf::EvaluateBandFit(Cell(c, step, point), t); }

// Each row states what the parameterised tests below check on one chart. Every row is checked for
// meeting bands and growth; only rows with a stated band total are also checked for their total.
struct ChartFacts {
  const char* name;
  const AltitudeStepChart* chart;
  // A nonzero value is compared exactly with the sum of bandCount over all the chart's cells; 0
  // keeps the chart out of that test.
  int bands;              // stated total, 0: not stated
  // The largest gap allowed between two neighbouring bands at the edge they share;
  // NeighbouringBandsMeet adds 1e-9 so that a gap equal to it still passes.
  double joinTolerance;   // neighbouring bands meet within this (ft or kt)
  // When true, each value may fall by less than 0.35 from one 0.5-degC sample to the next, but by
  // no more.
  bool risesWithTemperature;
  // 0 demands a strict rise at every step; any negative value skips the check.
  double altitudeRise;    // least rise from one step to the next; < 0: not stated
  // When true, each weight point must give a strictly larger value than the one before it, except
  // at the hot ends listed in GrowsAsStated.
  bool growsWithWeight;   // over -45 .. 55 degC, apart from the hot ends named below
};

// Gives gtest the row's name, so failure output names the chart and not its bytes.
void PrintTo(const ChartFacts& f, std::ostream* os) { *os << f.name; }

// Row fields in order: name, chart, stated band total, join tolerance, rises with temperature,
// least altitude rise, grows with weight.
const ChartFacts kChartFacts[] = {
    {"WetFieldLengthUp", &tables::ChartTOdistWetFlapsUp, 0, 0.35, true, 0, false},
    {"WetFieldLengthAppr", &tables::ChartTOdistWetFlapsAppr, 0, 0.2, false, -1, false},
    {"WetVRUp", &tables::ChartVRWetFlapsUp, 0, 0.0013, false, -1, false},
    {"WetVRAppr", &tables::ChartVRWetFlapsAppr, 0, 0.0013, false, -1, false},
    {"WetV1Up", &tables::ChartV1WetFlapsUp, 530, 0.01, false, -1, false},
    {"WetV2Up", &tables::ChartV2WetFlapsUp, 349, 0.0013, false, -1, false},
    {"WetV1Appr", &tables::ChartV1WetFlapsAppr, 504, 0.01, false, -1, false},
    {"WetV2Appr", &tables::ChartV2WetFlapsAppr, 392, 0.0013, false, -1, false},
    {"WaterFieldLengthUp", &tables::ChartTOdistWaterFlapsUp, 0, 0.5, false, -1, false},
    {"WaterV1Up", &tables::ChartV1WaterFlapsUp, 0, 0.0013, false, -1, false},
    {"WaterV2Up", &tables::ChartV2WaterFlapsUp, 0, 0.0013, false, -1, false},
    {"WaterFieldLengthAppr", &tables::ChartTOdistWaterFlapsAppr, 541, 0.475, true, 156, true},
    {"WaterV2Appr", &tables::ChartV2WaterFlapsAppr, 0, 0.0013, false, -1, false},
    {"SlushFieldLengthUp", &tables::ChartTOdistSlushFlapsUp, 0, 0.5429, true, 0, true},
    {"SlushFieldLengthAppr", &tables::ChartTOdistSlushFlapsAppr, 545, 0.55, false, 0, true},
};

// Keeps only the rows with a nonzero band total, so charts whose total is not stated get no
// band-total test.
std::vector<ChartFacts> ChartsWithAStatedTotal() {
  std::vector<ChartFacts> stated;
  for (const ChartFacts& f : kChartFacts)
    if (f.bands != 0) stated.push_back(f);
  return stated;
}

// Test names come from the name field, so each row's name must be unique and usable as a gtest
// name.
std::string ChartName(const testing::TestParamInfo<ChartFacts>& info) { return info.param.name; }

class ContaminatedChartBandTotal : public testing::TestWithParam<ChartFacts> {};

TEST_P(ContaminatedChartBandTotal, HasTheStatedNumberOfBands) {
  const ChartFacts& f = GetParam();
  int bands = 0;
  // Covers every cell of the chart, kAltitudeSteps rows of kWeightPoints cells each.
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) bands += f.chart->cells[i].bandCount;
  EXPECT_EQ(bands, f.bands);
}

INSTANTIATE_TEST_SUITE_P(AllCharts, ContaminatedChartBandTotal, testing::ValuesIn(ChartsWithAStatedTotal()),
                         ChartName);

class ContaminatedChartTable : public testing::TestWithParam<ChartFacts> {};

TEST_P(ContaminatedChartTable, NeighbouringBandsMeet) {
  const ChartFacts& f = GetParam();
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
    const BandFit& cell = f.chart->cells[i];
    // `edges[b]` separates band b from band b + 1, so each pair is evaluated at that shared edge.
    // A cell with one band has no pair and is passed as is.
    for (int b = 0; b + 1 < cell.bandCount; ++b) {
      const double e = cell.edges[b];
      EXPECT_LE(std::abs(perf::EvaluateBand(cell.bands[b], e) - perf::EvaluateBand(cell.bands[b + 1], e)),
                f.joinTolerance + 1e-9)
          << f.name << " cell " << i << " at " << e;
    }
  }
}

// Samples steps 0 to 10000 ft, points 1 to 10 and temperatures -45 to 55 in 0.5-degC steps.
// Because 0.5 is exact in binary, the last sample is exactly 55.
TEST_P(ContaminatedChartTable, GrowsAsStated) {
  const ChartFacts& f = GetParam();
  for (int step = 0; step <= 10000; step += 1000) {
    for (int p = 1; p <= 10; ++p) {
      for (double t = -45; t <= 55; t += 0.5) {
        const double v = At(*f.chart, step, p, t);
        // `t < 55` keeps `t + 0.5` inside the sampled range; the 0.35 allowance lets a small dip
        // through.
        if (f.risesWithTemperature && t < 55) {
          EXPECT_LT(v, At(*f.chart, step, p, t + 0.5) + 0.35) << f.name << " " << step << " ft, point " << p;
        }
        // The last step, 10000 ft, has no step above it to compare with.
        if (f.altitudeRise >= 0 && step < 10000) {
          EXPECT_GT(At(*f.chart, step + 1000, p, t) - v, f.altitudeRise) << f.name << " " << step << " ft, " << t;
        }
        // Weight growth is not demanded at 10000 ft from 44.3 degC up or at 9000 ft from 54.7 degC
        // up. For example, 10000 ft at 44.5 degC is skipped.
        const bool hotEnd = (step == 10000 && t >= 44.3) || (step == 9000 && t >= 54.7);
        if (f.growsWithWeight && p < 10 && !hotEnd) {
          EXPECT_GT(At(*f.chart, step, p + 1, t), v) << f.name << " " << step << " ft, point " << p << ", " << t;
        }
      }
    }
  }
}

// Every row of kChartFacts goes to both tests of this suite, whether or not its band total is
// stated.
INSTANTIATE_TEST_SUITE_P(AllCharts, ContaminatedChartTable, testing::ValuesIn(kChartFacts), ChartName);

// Speed points said to be one constant at every step and temperature.
TEST(ContaminatedChartTables, ConstantSpeedPoints) {
  // Each entry gives one chart point that holds a single constant over the steps fromStep to
  // toStep, both included.
  struct Constant {
    const AltitudeStepChart* chart;
    int point, fromStep, toStep;
    double knots;
  };
  for (const Constant& c : {Constant{&tables::ChartV2WetFlapsUp, 7, 0, 10000, 112},
                            Constant{&tables::ChartV2WetFlapsUp, 10, 0, 10000, 117},
                            Constant{&tables::ChartV2WetFlapsUp, 6, 10000, 10000, 110},
                            Constant{&tables::ChartV2WetFlapsAppr, 9, 0, 10000, 107},
                            Constant{&tables::ChartV2WetFlapsAppr, 10, 0, 10000, 109},
                            Constant{&tables::ChartV1WaterFlapsUp, 5, 0, 4000, 104},
                            Constant{&tables::ChartV1WaterFlapsUp, 4, 5000, 9000, 104},
                            Constant{&tables::ChartV2WaterFlapsUp, 6, 1000, 10000, 111},
                            Constant{&tables::ChartV2WaterFlapsUp, 10, 1000, 10000, 117}}) {
    for (int step = c.fromStep; step <= c.toStep; step += 1000) {
      const BandFit& cell = Cell(*c.chart, step, c.point);
      // ASSERT ends the whole test at the first such cell that has more than one band, so later
      // entries go unchecked after a failure.
      ASSERT_EQ(cell.bandCount, 1) << c.chart->name << " " << step;
      // Compared exactly, so the table must hold the knots to the last bit.
      EXPECT_EQ(perf::EvaluateBand(cell.bands[0], 0.0), c.knots) << c.chart->name << " " << step;
    }
  }
}

// The wet flaps-up V1 chart is the same at 3000 and 4000 ft but for 13000 and
// 14000 lb; some V2 points share their fits.
TEST(ContaminatedChartTables, SharedFits) {
  for (int p = 1; p <= 10; ++p) {
    for (double t = -45; t <= 55; t += 2.5) {
      const double a = At(tables::ChartV1WetFlapsUp, 3000, p, t), b = At(tables::ChartV1WetFlapsUp, 4000, p, t);
      // Points 6 and 8 are the ones allowed to differ between 3000 and 4000 ft; both values are
      // still read, but not compared.
      if (p == 6 || p == 8) continue;
      EXPECT_EQ(a, b) << "point " << p << " at " << t;
    }
  }
  // The exact equalities below hold only where the two cells give the very same values at each
  // sample.
  for (double t = -45; t <= 55; t += 2.5) {
    EXPECT_EQ(At(tables::ChartV2WetFlapsUp, 3000, 3, t), At(tables::ChartV2WetFlapsUp, 3000, 4, t));
    EXPECT_EQ(At(tables::ChartV2WetFlapsUp, 1000, 3, t), At(tables::ChartV2WetFlapsUp, 2000, 2, t));
    EXPECT_EQ(At(tables::ChartV2WetFlapsUp, 1000, 3, t), At(tables::ChartV2WetFlapsUp, 3000, 1, t));
    EXPECT_EQ(At(tables::ChartV1WetFlapsUp, 0, 2, t), At(tables::ChartV1WetFlapsUp, 1000, 1, t));
  }
}

// Plateaus of the wet flaps-up speed charts: V1 91 to 104 kt; V2 108 to 112 kt
// but for its points that are one constant.
TEST(ContaminatedChartTables, WetFlapsUpPlateaus) {
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
    for (const auto* chart : {&tables::ChartV1WetFlapsUp, &tables::ChartV2WetFlapsUp}) {
      const BandFit& cell = chart->cells[i];
      // Single-band cells are the constant points that ConstantSpeedPoints covers, so they are
      // skipped here.
      if (cell.bandCount == 1) continue;
      const double lo = chart == &tables::ChartV1WetFlapsUp ? 91 : 108;
      const double hi = chart == &tables::ChartV1WetFlapsUp ? 104 : 112;
      for (int b = 0; b < cell.bandCount; ++b) {
        // Only plateaus, the degree-0 bands, are held to the range, through their single
        // coefficient `c[0]`.
        if (cell.bands[b].degree != 0) continue;
        EXPECT_GE(cell.bands[b].c[0], lo) << chart->name << " cell " << i;
        EXPECT_LE(cell.bands[b].c[0], hi) << chart->name << " cell " << i;
      }
    }
  }
}

// The wet flaps-up field length has four quadratic bands with a negative x^2
// term, each the band from -15 (1000 ft 14000 lb, 2000 ft 15000 lb, 3000 ft
// 13500 lb, 4000 ft 14500 lb).
TEST(ContaminatedChartTables, WetFlapsUpFieldLengthNegativeSquares) {
  int negative = 0;
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
    const BandFit& cell = tables::ChartTOdistWetFlapsUp.cells[i];
    for (int b = 0; b < cell.bandCount; ++b) {
      // A band of degree 2 with a negative squared term is counted, and its lower edge, `edges[b -
      // 1]`, must be -15 degC.
      if (cell.bands[b].degree == 2 && cell.bands[b].c[2] < 0) {
        ++negative;
        EXPECT_EQ(cell.edges[b - 1], -15) << "cell " << i;
      }
    }
  }
  // Exactly four such bands over the whole chart: no more and no fewer.
  EXPECT_EQ(negative, 4);
  // The 2000-ft, point-10 cell must carry exactly -0.055 as the squared term of its second band.
  EXPECT_EQ(Cell(tables::ChartTOdistWetFlapsUp, 2000, 10).bands[1].c[2], -0.055);
}

TEST(ContaminatedChartTables, NoTwoWetFlapsUpV1PointsOfAStepAlike) {
  for (int step = 0; step <= 10000; step += 1000) {
    for (int p = 1; p <= 10; ++p) {
      for (int q = p + 1; q <= 10; ++q) {
        bool differ = false;
        // Stops sampling at the first temperature where the two points differ; a pair equal at all
        // 201 samples fails.
        for (double t = -45; t <= 55 && !differ; t += 0.5) {
          differ = At(tables::ChartV1WetFlapsUp, step, p, t) != At(tables::ChartV1WetFlapsUp, step, q, t);
        }
        EXPECT_TRUE(differ) << step << " ft, points " << p << " and " << q;
      }
    }
  }
}

// ---- Speed band shapes ------------------------------------------------------------

// The shapes a speed chart's bands take by their place in the cell, as the charts
// state them: lines open below -15 degC, lines open above from 45 degC or from a
// lower edge, inner lines; a cubic 30 degC wide (between two plateaus where so
// stated), changing the speed by `cubicChange` kt (0: not stated), of the
// catalogue's c3 where one is stated. An empty slope list leaves that place
// unchecked.
struct SpeedShapes {
  const char* name;
  const AltitudeStepChart* chart;
  // Allowed slopes (`c[1]`) for a line by its place: the first band, inner bands, and the last
  // band when it opens at 45 degC or at a lower edge. Listed treats an empty list as any slope.
  std::vector<double> firstSlopes, innerSlopes, lastSlopesFrom45, lastSlopesBelow45;
  double cubicChange;
  bool cubicBetweenPlateaus;
  // Compared exactly with the cubic's `c[3]`.
  double cubicC3;                                  // 0: any
  // With a list, a cubic must span exactly one of these (from, to) pairs; empty means any band
  // exactly 30 degC wide.
  std::vector<std::pair<double, double>> cubicSpans;  // empty: any 30-degC band
  // Unlike cubicSpans, an empty list here allows no quadratic band at all, because the lookup then
  // never matches.
  std::vector<std::pair<double, double>> quadraticSpans;
};

void PrintTo(const SpeedShapes& c, std::ostream* os) { *os << c.name; }

// An exact floating-point match, so slopes must equal the table's coefficients exactly.
bool Listed(const std::vector<double>& slopes, double slope) {
  return slopes.empty() || std::find(slopes.begin(), slopes.end(), slope) != slopes.end();
}

// Returns "" when band b has a shape allowed for its place, or else a short label naming the check
// that failed. Open ends are given edges of ±1e9, so a first or last band can never match a finite
// span.
std::string BandProblem(const SpeedShapes& s, const BandFit& cell, int b) {
  const perf::Band& band = cell.bands[b];
  const double from = b > 0 ? cell.edges[b - 1] : -1e9;
  const double to = b + 1 < cell.bandCount ? cell.edges[b] : 1e9;
  // A plateau is allowed anywhere, even as a cell's only band.
  if (band.degree == 0) return "";
  if (cell.bandCount == 1) return "one band, not a plateau";
  if (band.degree == 1) {
    // The first band must be a line that ends at -15 degC and has a listed slope.
    if (b == 0) return to == -15 && Listed(s.firstSlopes, band.c[1]) ? "" : "line open below";
    if (b + 1 == cell.bandCount) {
      // The last band's slope list depends on where it opens: exactly 45 degC picks
      // lastSlopesFrom45, any other edge lastSlopesBelow45.
      return Listed(from == 45 ? s.lastSlopesFrom45 : s.lastSlopesBelow45, band.c[1]) ? "" : "line open above";
    }
    return Listed(s.innerSlopes, band.c[1]) ? "" : "inner line";
  }
  if (band.degree == 2) {
    const auto span = std::make_pair(from, to);
    return std::find(s.quadraticSpans.begin(), s.quadraticSpans.end(), span) != s.quadraticSpans.end() ? ""
                                                                                                     : "quadratic";
  }
  // Any band above degree 2 is judged as a cubic; its span must be listed, or else 30 degC wide
  // when no list is given.
  const bool spanOk = s.cubicSpans.empty() ? to - from == 30
                                           : std::find(s.cubicSpans.begin(), s.cubicSpans.end(),
                                                       std::make_pair(from, to)) != s.cubicSpans.end();
  // A cubic may not be the first or last band, which also keeps `bands[b - 1]` and `bands[b + 1]`
  // valid below.
  if (b == 0 || b + 1 == cell.bandCount || !spanOk) return "cubic band";
  if (s.cubicC3 != 0 && band.c[3] != s.cubicC3) return "cubic c3";
  const double start = perf::EvaluateBand(band, from), end = perf::EvaluateBand(band, to);
  // The size of the change across the band may miss cubicChange by at most 0.0026, two steps of
  // the join tolerance. For a 2-kt change, 1.9974 to 2.0026 passes.
  if (s.cubicChange != 0 && std::fabs(std::fabs(end - start) - s.cubicChange) > 2 * 0.0013) return "cubic change";
  if (s.cubicBetweenPlateaus) {
    const perf::Band& before = cell.bands[b - 1];
    const perf::Band& after = cell.bands[b + 1];
    if (before.degree != 0 || after.degree != 0) return "cubic not between plateaus";
    // The cubic must start at the plateau before it and end at the plateau after it, each within
    // 0.0013 kt.
    if (std::fabs(start - before.c[0]) > 0.0013 || std::fabs(end - after.c[0]) > 0.0013) {
      return "cubic ends off its plateaus";
    }
  }
  return "";
}

class ContaminatedSpeedShapes : public testing::TestWithParam<SpeedShapes> {};

TEST_P(ContaminatedSpeedShapes, EveryBandIsAShapeStatedForItsPlace) {
  const SpeedShapes& s = GetParam();
  for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
    for (int b = 0; b < s.chart->cells[i].bandCount; ++b) {
      // Reports the cell as feet and a 1-based weight point, using the same layout that Cell
      // reads.
      EXPECT_EQ(BandProblem(s, s.chart->cells[i], b), "")
          << (i / perf::kWeightPoints) * 1000 << " ft, point " << i % perf::kWeightPoints + 1 << ", band " << b + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllCharts, ContaminatedSpeedShapes,
    testing::Values(
        // Standing water, flaps up: 0.05 kt/degC open below -15, 0.14286 open from 45
        // up, 0.1 otherwise; a cubic is 30 degC wide and changes the speed by 2 kt.
        SpeedShapes{"WaterV1Up", &tables::ChartV1WaterFlapsUp, {0.05}, {0.1}, {0.14286}, {0.1}, 2, false, 0, {}, {}},
        SpeedShapes{"WaterV2Up", &tables::ChartV2WaterFlapsUp, {-0.05}, {-0.1}, {-0.14286}, {-0.1}, 2, false, 0, {},
                    {}},
        // Wet, flaps up, V2: falling ramps of -0.1 inside, -0.05 open below -15,
        // -0.14286 open from 45 (-0.1 from a lower edge); a cubic joins plateaus 2 kt
        // apart over 30 degC; one quadratic, from -15 to 5 degC.
        SpeedShapes{"WetV2Up", &tables::ChartV2WetFlapsUp, {-0.05}, {-0.1}, {-0.14286}, {-0.1}, 2, true, 0, {},
                    {{-15, 5}}},
        // Wet, flaps approach, V2: every cubic from 15, 5 or -5 degC, c3 -0.000333333,
        // a 2-kt fall.
        SpeedShapes{"WetV2Appr", &tables::ChartV2WetFlapsAppr, {}, {}, {}, {}, 2, false, -0.000333333,
                    {{15, 45}, {5, 35}, {-5, 25}}, {}}),
    [](const testing::TestParamInfo<SpeedShapes>& info) { return std::string(info.param.name); });

// Speed charts whose coefficients are decimals of at most six significant digits.
int SignificantDigits(double v) {
  // Prints |v| to 15 significant digits, gathers the digits before any exponent, drops leading
  // zeros and, if the text has a decimal point, trailing zeros. For example, 0.000333333 gives
  // "333333", which counts 6. An integer such as 110 keeps its trailing zero and counts 3; 0
  // counts 0.
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", std::fabs(v));
  std::string digits;
  for (const char* c = text; *c != '\0' && *c != 'e'; ++c) {
    if (std::isdigit(static_cast<unsigned char>(*c))) digits += *c;
  }
  digits.erase(0, digits.find_first_not_of('0'));
  // Trailing zeros are dropped only after a decimal point, so the zeros of a whole number still
  // count.
  if (std::string(text).find('.') != std::string::npos) digits.erase(digits.find_last_not_of('0') + 1);
  return static_cast<int>(digits.size());
}

TEST(ContaminatedChartTables, SixSignificantDigitsAtMost) {
  // Checks every coefficient, `c[0]` up to `c[degree]`, of each band of the two wet flaps-approach
  // speed charts.
  for (const AltitudeStepChart* chart : {&tables::ChartV1WetFlapsAppr, &tables::ChartV2WetFlapsAppr}) {
    for (int i = 0; i < perf::kAltitudeSteps * perf::kWeightPoints; ++i) {
      const BandFit& cell = chart->cells[i];
      for (int b = 0; b < cell.bandCount; ++b) {
        for (int p = 0; p <= cell.bands[b].degree; ++p) {
          EXPECT_LE(SignificantDigits(cell.bands[b].c[p]), 6) << chart->name << " cell " << i << ": " << cell.bands[b].c[p];
        }
      }
    }
  }
  // These three lines check the counter itself on known values.
  EXPECT_EQ(SignificantDigits(0.000333333), 6);
  EXPECT_EQ(SignificantDigits(80.14305), 7);
  EXPECT_EQ(SignificantDigits(112.43), 5);
}

// ---- Correction lines ------------------------------------------------------------

struct LineFamily {
  const char* name;
  const BandFit* lines;
  // `labels[k]` belongs to `lines[k]`, so the table must hold at least as many lines as there are
  // labels.
  std::vector<double> labels;  // in slot order
  // Depth families use 0.125 in; slope families use a slope of 0.
  double neutral;              // depth or slope at which a line returns about its label
  double tolerance;            // how near
  double from, to;             // range over which the lines keep their order
};

void PrintTo(const LineFamily& c, std::ostream* os) { *os << c.name; }

class ContaminatedCorrectionLines : public testing::TestWithParam<LineFamily> {};

TEST_P(ContaminatedCorrectionLines, ReturnTheirLabelAtTheNeutralInput) {
  const LineFamily& f = GetParam();
  for (size_t k = 0; k < f.labels.size(); ++k) {
    // The slush flaps-approach slope line labelled 8000 is expected to return 8031.911, not its
    // label.
    const double expected = std::string(f.name) == "SlushApprSlope" && f.labels[k] == 8000 ? 8031.911 : f.labels[k];
    EXPECT_NEAR(perf::EvaluateBandFit(f.lines[k], f.neutral), expected, f.tolerance) << f.name << " " << f.labels[k];
  }
}

TEST_P(ContaminatedCorrectionLines, KeepTheirOrder) {
  const LineFamily& f = GetParam();
  // Samples the range in hundredths. At each sample the lines, sorted by label, must rise
  // strictly, so a line with a larger label stays above every line with a smaller one.
  for (double x = f.from; x <= f.to; x += (f.to - f.from) / 100) {
    std::vector<std::pair<double, double>> byLabel;
    for (size_t k = 0; k < f.labels.size(); ++k) byLabel.push_back({f.labels[k], perf::EvaluateBandFit(f.lines[k], x)});
    // Sorting by label allows families whose slots are not in label order, such as WaterUpSlope's
    // 6000, 4000, 8000.
    std::sort(byLabel.begin(), byLabel.end());
    for (size_t k = 1; k < byLabel.size(); ++k) {
      EXPECT_LT(byLabel[k - 1].second, byLabel[k].second) << f.name << " at " << x << ", line " << byLabel[k].first;
    }
  }
}

// A deeper contaminant never gives a shorter field length on a generated depth
// line, from the least depth a case may have (0.125 in) to the greatest (0.5 in);
// a quoted line is as quoted (the slush flaps-approach 4000-ft line dips 20 ft).
struct DepthFamily {
  const char* name;
  const BandFit* lines;
  int count;
  // Lines in these slots are skipped by the never-falling test.
  std::vector<int> quoted;  // slots of the quoted lines
};

void PrintTo(const DepthFamily& c, std::ostream* os) { *os << c.name; }

class GeneratedDepthLines : public testing::TestWithParam<DepthFamily> {};

TEST_P(GeneratedDepthLines, NeverFallAsTheContaminantDeepens) {
  const DepthFamily& f = GetParam();
  for (int k = 0; k < f.count; ++k) {
    if (std::find(f.quoted.begin(), f.quoted.end(), k) != f.quoted.end()) continue;
    std::vector<double> depths;
    // 751 depths, from 0.125 to 0.5 in steps of 0.0005 in.
    for (int j = 0; j <= 750; ++j) depths.push_back(0.125 + 0.0005 * j);
    for (int e = 0; e + 1 < f.lines[k].bandCount; ++e) {
      // Each inner band edge is sampled along with the double just below it, so a drop across the
      // edge between two bands is caught.
      depths.push_back(std::nextafter(f.lines[k].edges[e], 0.0));
      depths.push_back(f.lines[k].edges[e]);
    }
    std::sort(depths.begin(), depths.end());
    double reached = -1e9;
    for (double d : depths) {
      if (d < 0.125 || d > 0.5) continue;
      const double v = perf::EvaluateBandFit(f.lines[k], d);
      // Each value may sit at most 0.01 below the highest value reached so far at smaller depths.
      EXPECT_GE(v, reached - 0.01) << f.name << ", line in slot " << k + 1 << ", depth " << d;
      reached = std::max(reached, v);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllFamilies, GeneratedDepthLines,
    testing::Values(DepthFamily{"WaterAppr", tables::DepthTOdistWaterFlapsAppr, 9, {0}},
                    DepthFamily{"SlushUp", tables::DepthTOdistSlushFlapsUp, 9, {0}},
                    DepthFamily{"SlushAppr", tables::DepthTOdistSlushFlapsAppr, 9, {0}},
                    DepthFamily{"WetSnowAppr", tables::DepthTOdistWetSnowFlapsAppr, 9, {}},
                    DepthFamily{"DrySnowUp", tables::DepthTOdistDrySnowFlapsUp, 9, {}},
                    DepthFamily{"DrySnowAppr", tables::DepthTOdistDrySnowFlapsAppr, 9, {}}),
    [](const testing::TestParamInfo<DepthFamily>& info) { return std::string(info.param.name); });

// An arithmetic run of count values; for example, Every(4000, 1000, 9) gives 4000 to 12000.
std::vector<double> Every(double first, double step, int count) {
  std::vector<double> v;
  for (int k = 0; k < count; ++k) v.push_back(first + step * k);
  return v;
}

// Depth lines are checked against their label at 0.125 in and slope lines at a slope of 0. Each
// family also keeps its order over the range given by its last two fields.
INSTANTIATE_TEST_SUITE_P(
    AllFamilies, ContaminatedCorrectionLines,
    testing::Values(
        LineFamily{"WaterUpDepth", tables::DepthTOdistWaterFlapsUp, Every(4000, 1000, 9), 0.125, 32, 0.125, 0.5},
        LineFamily{"WaterApprDepth", tables::DepthTOdistWaterFlapsAppr, Every(4000, 1000, 9), 0.125, 32, 0.125, 0.5},
        LineFamily{"SlushUpDepth", tables::DepthTOdistSlushFlapsUp, Every(4000, 1000, 9), 0.125, 32, 0.125, 0.5},
        LineFamily{"SlushApprDepth", tables::DepthTOdistSlushFlapsAppr, Every(4000, 1000, 9), 0.125, 32, 0.125, 0.5},
        LineFamily{"WaterUpSlope", tables::SlopeTOdistWaterFlapsUp, {6000, 4000, 8000, 9000, 10000, 11000, 12000}, 0,
                   32, -2, 2},
        LineFamily{"WaterApprSlope", tables::SlopeTOdistWaterFlapsAppr,
                   {3485, 4435, 5385, 6335, 7285, 8235, 10140, 12000}, 0, 32, -2, 2},
        LineFamily{"SlushUpSlope", tables::SlopeTOdistSlushFlapsUp, Every(4000, 2000, 5), 0, 32, -2, 2},
        LineFamily{"SlushApprSlope", tables::SlopeTOdistSlushFlapsAppr, Every(4000, 2000, 5), 0, 32, -2, 2},
        LineFamily{"WetUpSlope", tables::SlopeTOdistWetFlapsUp, Every(2797, 1030, 7), 0, 1, -2, 2},
        LineFamily{"WetApprSlope", tables::SlopeTOdistWetFlapsAppr, Every(2710, 570, 9), 0, 1, -2, 2},
        LineFamily{"WetV1UpSlope", tables::SlopeV1WetFlapsUp, Every(90, 2, 12), 0, 0.01, -2, 2},
        LineFamily{"WetV1ApprSlope", tables::SlopeV1WetFlapsAppr, Every(90, 2, 7), 0, 0.01, -2, 2}),
    [](const testing::TestParamInfo<LineFamily>& info) { return std::string(info.param.name); });

}  // namespace
