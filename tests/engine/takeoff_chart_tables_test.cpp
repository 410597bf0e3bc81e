// Properties of the compiled takeoff chart tables that the procedures rely on:
// reference lines through their line values and never crossing (the weight
// interpolation would invert), limit-weight lines ordered (hotter or higher is
// lighter), obstacle lines fanning out, wind factors of the sign their stage
// assumes, static-power sides meeting at the temperature limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "performance/kernel/kernel.h"
#include "performance/kernel/registry.h"
#include "performance/takeoff/generated/climb_limit_flaps_appr_bleed_off.h"
#include "performance/takeoff/generated/climb_limit_flaps_appr_bleed_on.h"
#include "performance/takeoff/generated/climb_limit_flaps_up_bleed_off.h"
#include "performance/takeoff/generated/climb_limit_flaps_up_bleed_on.h"
#include "performance/takeoff/generated/horiz_dist_seg3_flaps_appr_bleed_off.h"
#include "performance/takeoff/generated/horiz_dist_seg3_flaps_appr_bleed_on.h"
#include "performance/takeoff/generated/horiz_dist_seg3_flaps_up_bleed_off.h"
#include "performance/takeoff/generated/horiz_dist_seg3_flaps_up_bleed_on.h"
#include "performance/takeoff/generated/obstacle_flaps_appr_far.h"
#include "performance/takeoff/generated/obstacle_flaps_appr_near.h"
#include "performance/takeoff/generated/obstacle_flaps_up_far.h"
#include "performance/takeoff/generated/obstacle_flaps_up_near.h"
#include "performance/takeoff/generated/seg1_flaps_appr_bleed_off.h"
#include "performance/takeoff/generated/seg1_flaps_appr_bleed_on.h"
#include "performance/takeoff/generated/seg1_flaps_up_bleed_off.h"
#include "performance/takeoff/generated/seg1_flaps_up_bleed_on.h"
#include "performance/takeoff/generated/seg2_flaps_appr_bleed_off.h"
#include "performance/takeoff/generated/seg2_flaps_appr_bleed_on.h"
#include "performance/takeoff/generated/seg2_flaps_up_bleed_off.h"
#include "performance/takeoff/generated/seg2_flaps_up_bleed_on.h"
#include "performance/takeoff/generated/seg3_bleed_off.h"
#include "performance/takeoff/generated/seg3_bleed_on.h"
#include "performance/takeoff/generated/static_power_eai_off_bleed_off.h"
#include "performance/takeoff/generated/static_power_eai_off_bleed_on.h"
#include "performance/takeoff/generated/static_power_eai_on_bleed_off.h"
#include "performance/takeoff/generated/static_power_eai_on_bleed_on.h"
#include "performance/takeoff/generated/tire_speed_flaps_appr.h"
#include "performance/takeoff/generated/tire_speed_flaps_up.h"
#include "performance/takeoff/takeoff_charts.h"

namespace {

using perf::BandFit;
using perf::Engine;
namespace tables = perf::tables;

double At(const BandFit& f, double x) { return perf::EvaluateBandFit(f, x); }

// Points over [lo, hi] every `step`, with every edge of the fits and the value
// just below each edge, where a band change shows.
std::vector<double> Grid(double lo, double hi, double step, const BandFit* fits, int count) {
  std::vector<double> xs;
  for (double x = lo; x <= hi + 1e-9; x += step) xs.push_back(x);
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < fits[i].bandCount - 1; ++j) {
      const double e = fits[i].edges[j];
      if (e > lo && e < hi) {
        xs.push_back(e);
        xs.push_back(std::nextafter(e, -1e300));
      }
    }
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// Least of lines[k+1](x) - lines[k](x) over the grid and every neighbouring pair.
double LeastGap(const BandFit* lines, int n, const std::vector<double>& xs) {
  double least = 1e300;
  for (int k = 0; k + 1 < n; ++k) {
    for (double x : xs) least = std::min(least, At(lines[k + 1], x) - At(lines[k], x));
  }
  return least;
}

// Greatest of lines[k+1](x) - lines[k](x).
double GreatestGap(const BandFit* lines, int n, const std::vector<double>& xs) {
  double greatest = -1e300;
  for (int k = 0; k + 1 < n; ++k) {
    for (double x : xs) greatest = std::max(greatest, At(lines[k + 1], x) - At(lines[k], x));
  }
  return greatest;
}

// ---- Reference lines of the climb-segment and horizontal-distance charts ----------

struct ReferenceCase {
  const char* chart;
  const BandFit* lines;
  const perf::ReferenceLines& values;
  double tolerance;  // at 10000 lb, in the chart's unit
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.chart; }

std::string ReferenceName(const testing::TestParamInfo<ReferenceCase>& info) { return info.param.chart; }

class ReferenceLineTables : public testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceLineTables, PassThroughTheirLineValuesAt10000lb) {
  const ReferenceCase& c = GetParam();
  for (int k = 0; k < c.values.n; ++k) {
    EXPECT_NEAR(At(c.lines[k], 10000.0), c.values.labels[k], c.tolerance) << "line " << k + 1;
  }
}

TEST_P(ReferenceLineTables, AreStrictlyOrderedAtEveryWeight) {
  const ReferenceCase& c = GetParam();
  EXPECT_GT(LeastGap(c.lines, c.values.n, Grid(9500, 15500, 5, c.lines, c.values.n)), 0.0);
}

#define TAVRIN_REFERENCE(Member, Tolerance) \
  ReferenceCase { #Member, tables::Member##ReferenceLines, tables::Member##LineValues, Tolerance }

INSTANTIATE_TEST_SUITE_P(
    TakeoffChartTables, ReferenceLineTables,
    testing::Values(TAVRIN_REFERENCE(Seg1GradFlapsApprBldOff, 0.005), TAVRIN_REFERENCE(Seg1GradFlapsApprBldOn, 0.005),
                    TAVRIN_REFERENCE(Seg1GradFlapsUpBldOff, 0.005), TAVRIN_REFERENCE(Seg1GradFlapsUpBldOn, 0.005),
                    TAVRIN_REFERENCE(Seg2GradFlapsApprBldOff, 0.005), TAVRIN_REFERENCE(Seg2GradFlapsApprBldOn, 0.005),
                    TAVRIN_REFERENCE(Seg2GradFlapsUpBldOff, 0.005), TAVRIN_REFERENCE(Seg2GradFlapsUpBldOn, 0.005),
                    TAVRIN_REFERENCE(Seg3GradBldOff, 0.005), TAVRIN_REFERENCE(Seg3GradBldOn, 0.005),
                    TAVRIN_REFERENCE(HorizDistSeg3FlapsApprBldOff, 0.0005),
                    TAVRIN_REFERENCE(HorizDistSeg3FlapsApprBldOn, 0.0005),
                    TAVRIN_REFERENCE(HorizDistSeg3FlapsUpBldOff, 0.0005),
                    TAVRIN_REFERENCE(HorizDistSeg3FlapsUpBldOn, 0.0005)),
    ReferenceName);

#undef TAVRIN_REFERENCE

// ---- Wind factors keep their sign over the values the charts produce ------------

struct WindCase {
  const char* chart;
  const perf::WindStage& wind;
  double sign;  // +1: a headwind raises the value; -1: it shortens the distance
  double scale;  // chart result to the factor's unit
};

void PrintTo(const WindCase& c, std::ostream* os) { *os << c.chart; }

std::string WindName(const testing::TestParamInfo<WindCase>& info) { return info.param.chart; }

class WindFactorTables : public testing::TestWithParam<WindCase> {};

// The envelope: 0 to 10000 ft, -40 deg C up to 50 deg C less 2 deg C per 1000 ft,
// 10000 to 15000 lb, no wind and no anti-ice (the value the wind stage receives).
TEST_P(WindFactorTables, KeepTheirSignOverTheProducedRange) {
  const WindCase& c = GetParam();
  double lo = 1e300, hi = -1e300;
  for (double alt = 0; alt <= 10000; alt += 1000) {
    for (double t = -40; t <= 50 - 2 * alt / 1000 + 1e-9; t += 5) {
      for (double w = 10000; w <= 15000; w += 500) {
        Engine e;
        e.PressAlt = e.ChartAlt = alt;
        e.OAT = e.ChartOAT = t;
        e.Weight = w;
        perf::allEngineProcedures().call(c.chart, e);
        lo = std::min(lo, e.ChartResult / c.scale);
        hi = std::max(hi, e.ChartResult / c.scale);
      }
    }
  }
  for (double v = lo; v <= hi; v += (hi - lo) / 2000) {
    EXPECT_GT(c.sign * At(c.wind.tail, v), 0.0) << "tailwind factor at " << v;
    EXPECT_GT(c.sign * At(c.wind.head, v), 0.0) << "headwind factor at " << v;
  }
}

INSTANTIATE_TEST_SUITE_P(
    TakeoffChartTables, WindFactorTables,
    testing::Values(WindCase{"Seg3GradBldOff", tables::Seg3GradBldOffWind, 1, 1},
                    WindCase{"Seg3GradBldOn", tables::Seg3GradBldOnWind, 1, 1},
                    WindCase{"HorizDistSeg3FlapsApprBldOff", tables::HorizDistSeg3FlapsApprBldOffWind, -1,
                             perf::kFeetPerNauticalMile},
                    WindCase{"HorizDistSeg3FlapsApprBldOn", tables::HorizDistSeg3FlapsApprBldOnWind, -1,
                             perf::kFeetPerNauticalMile},
                    WindCase{"HorizDistSeg3FlapsUpBldOff", tables::HorizDistSeg3FlapsUpBldOffWind, -1,
                             perf::kFeetPerNauticalMile},
                    WindCase{"HorizDistSeg3FlapsUpBldOn", tables::HorizDistSeg3FlapsUpBldOnWind, -1,
                             perf::kFeetPerNauticalMile}),
    WindName);

// ---- Limit-weight lines: hotter or higher gives a lower weight ------------------

struct LimitLinesCase {
  const char* chart;
  const BandFit* lines;
  int n;
  double lo, hi, step;  // the chart altitude (climb) or OAT (tire) range read
};

void PrintTo(const LimitLinesCase& c, std::ostream* os) { *os << c.chart; }

std::string LimitName(const testing::TestParamInfo<LimitLinesCase>& info) { return info.param.chart; }

class LimitLineTables : public testing::TestWithParam<LimitLinesCase> {};

TEST_P(LimitLineTables, EachLineLiesBelowTheOneBefore) {
  const LimitLinesCase& c = GetParam();
  EXPECT_LT(GreatestGap(c.lines, c.n, Grid(c.lo, c.hi, c.step, c.lines, c.n)), 0.0);
}

TEST_P(LimitLineTables, EachLineFallsAlongItsVariable) {
  const LimitLinesCase& c = GetParam();
  for (int k = 0; k < c.n; ++k) {
    for (double x = c.lo; x + c.step <= c.hi; x += c.step) {
      EXPECT_LT(At(c.lines[k], x + c.step), At(c.lines[k], x)) << "line " << k + 1 << " at " << x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    TakeoffChartTables, LimitLineTables,
    testing::Values(LimitLinesCase{"climb_flaps_appr_bleed_on", tables::ClimbLimitFlapsApprBldOnLines, 10, -1000, 12500, 50},
                    LimitLinesCase{"climb_flaps_appr_bleed_off", tables::ClimbLimitFlapsApprBldOffLines, 10, -1000, 12500, 50},
                    LimitLinesCase{"climb_flaps_up_bleed_on", tables::ClimbLimitFlapsUpBldOnLines, 7, -1000, 12500, 50},
                    LimitLinesCase{"climb_flaps_up_bleed_off", tables::ClimbLimitFlapsUpBldOffLines, 7, -1000, 12500, 50},
                    LimitLinesCase{"tire_flaps_appr", tables::TireSpeedFlapsApprLines, 3, -40, 50, 0.25},
                    LimitLinesCase{"tire_flaps_up", tables::TireSpeedFlapsUpLines, 8, -40, 50, 0.25}),
    LimitName);

// The weights the tire chart gives before its wind stage, over 0 to 10000 ft and
// -40 to 50 deg C, uncapped.
std::pair<double, double> TireWeights(int flaps) {
  double lo = 1e300, hi = -1e300;
  for (double alt = 0; alt <= 10000; alt += 500) {
    for (double t = -40; t <= 50; t += 1) {
      Engine e;
      e.Flaps = flaps;
      e.PressAlt = alt;
      e.OAT = t;
      e.MaxTOWeight = 1e9;
      perf::allEngineProcedures().call("FindTireSpeedWeight", e);
      lo = std::min(lo, e.TireLimitedWeight);
      hi = std::max(hi, e.TireLimitedWeight);
    }
  }
  return {lo, hi};
}

TEST(TireSpeedTables, WindFactorsArePositiveOverTheChartWeights) {
  // A tailwind (negative HeadWind) times a positive factor lowers the weight.
  const auto [apprLo, apprHi] = TireWeights(1);
  for (double w = apprLo; w <= apprHi; w += 5) {
    EXPECT_GT(At(tables::TireSpeedFlapsApprTailwindFactor, w), 0.0) << w;
  }
  const auto [upLo, upHi] = TireWeights(0);
  for (double w = upLo; w <= upHi; w += 5) {
    EXPECT_GT(At(tables::TireSpeedFlapsUpWind.tail, w), 0.0) << w;
    EXPECT_GT(At(tables::TireSpeedFlapsUpWind.head, w), 0.0) << w;
  }
}

// ---- Obstacle lines fan out: P(k) grows with k at every height the chart sees ------

struct ObstacleLinesCase {
  const char* chart;
  const BandFit* lines;
  int n;
  double highest;  // ft; from the 35-ft screen height up
};

void PrintTo(const ObstacleLinesCase& c, std::ostream* os) { *os << c.chart; }

std::string ObstacleName(const testing::TestParamInfo<ObstacleLinesCase>& info) { return info.param.chart; }

class ObstacleLineTables : public testing::TestWithParam<ObstacleLinesCase> {};

// From the lowest height the searches read the lines at: below it they cross.
TEST_P(ObstacleLineTables, GrowWithTheLineNumber) {
  const ObstacleLinesCase& c = GetParam();
  EXPECT_GT(LeastGap(c.lines, c.n, Grid(perf::kObstacleLinesLowestHeightFt, c.highest, 0.25, c.lines, c.n)), 0.0);
}

// The flaps-up far polynomial grows from x = 0 (an obstacle at the screen height) on, so
// its reading there is the least it gives any obstacle above the screen height; below
// x = 0 it first falls below it and then rises without bound, and is not read there.
TEST(ObstacleFlapsUpFarTable, GrowsFromTheScreenHeightOn) {
  double last = At(tables::ObstacleFlapsUpFarGradient, 0.0);
  EXPECT_DOUBLE_EQ(last, 0.31212);
  for (double x = 0.0005; x <= 3.0; x += 0.0005) {
    const double g = At(tables::ObstacleFlapsUpFarGradient, x);
    ASSERT_GT(g, last) << x;
    last = g;
  }
}

INSTANTIATE_TEST_SUITE_P(
    TakeoffChartTables, ObstacleLineTables,
    testing::Values(ObstacleLinesCase{"appr_far", tables::ObstacleFlapsApprFarLines, 9, 400},
                    ObstacleLinesCase{"appr_near_first_segment", tables::ObstacleFlapsApprNearSeg1Lines, 6, 120},
                    ObstacleLinesCase{"appr_near_second_segment", tables::ObstacleFlapsApprNearSeg2Lines, 7, 120},
                    ObstacleLinesCase{"up_near_first_segment", tables::ObstacleFlapsUpNearSeg1Lines, 4, 120},
                    ObstacleLinesCase{"up_near_second_segment", tables::ObstacleFlapsUpNearSeg2Lines, 7, 120}),
    ObstacleName);

// ---- Static power: the sides meet at the limit, the bands at their edges ---------

struct PowerTablesCase {
  const char* chart;
  const BandFit& limit;
  const BandFit* atOrBelow;
  const BandFit* above;
};

void PrintTo(const PowerTablesCase& c, std::ostream* os) { *os << c.chart; }

std::string PowerTablesName(const testing::TestParamInfo<PowerTablesCase>& info) { return info.param.chart; }

class StaticPowerTables : public testing::TestWithParam<PowerTablesCase> {};

double Low(const BandFit& f, double x) { return perf::EvaluateBandFit(f, x, perf::PolyOrder::LowestFirst); }

TEST_P(StaticPowerTables, SidesMeetAtEachAltitudePointsLimit) {
  const PowerTablesCase& c = GetParam();
  for (int k = 0; k < 6; ++k) {
    const double limit = At(c.limit, 2000.0 * k);
    EXPECT_NEAR(Low(c.atOrBelow[k], limit), Low(c.above[k], limit), 0.001) << 2000 * k << " ft";
  }
}

TEST_P(StaticPowerTables, AdjacentBandsAgreeAtTheirEdges) {
  const PowerTablesCase& c = GetParam();
  for (const BandFit* side : {c.atOrBelow, c.above}) {
    for (int k = 0; k < 6; ++k) {
      const BandFit& f = side[k];
      for (int j = 0; j < f.bandCount - 1; ++j) {
        const double e = f.edges[j];
        EXPECT_NEAR(perf::EvaluateBand(f.bands[j], e), perf::EvaluateBand(f.bands[j + 1], e), 0.006)
            << 2000 * k << " ft, edge " << e;
      }
      EXPECT_LE(f.bands[0].degree, 1);
      EXPECT_LE(f.bands[f.bandCount - 1].degree, 1);
    }
  }
}

TEST_P(StaticPowerTables, TemperatureLimitLinesMeetAtTheirBoundaries) {
  const PowerTablesCase& c = GetParam();
  for (int j = 0; j < c.limit.bandCount - 1; ++j) {
    const double e = c.limit.edges[j];
    // 0.001 deg C as the lines are stored, with room for the last bit
    EXPECT_NEAR(perf::EvaluateBand(c.limit.bands[j], e), perf::EvaluateBand(c.limit.bands[j + 1], e), 0.001 + 1e-9);
  }
}

#define TAVRIN_POWER(Name) \
  PowerTablesCase { #Name, tables::Name##TemperatureLimit, tables::Name##AtOrBelow, tables::Name##Above }

INSTANTIATE_TEST_SUITE_P(TakeoffChartTables, StaticPowerTables,
                         testing::Values(TAVRIN_POWER(TOpowerEAIoffBldOff), TAVRIN_POWER(TOpowerEAIoffBldOn),
                                         TAVRIN_POWER(TOpowerEAIonBldOff), TAVRIN_POWER(TOpowerEAIonBldOn)),
                         PowerTablesName);

#undef TAVRIN_POWER

}  // namespace
