// Slush V1 and V2 charts and their wrappers: the readings the chart descriptions
// quote, through the procedure registry, and the shape every speed cell keeps
// (plateaus at whole knots joined by 0.1- or 0.2-kt-per-degree ramps, no step).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "performance/contaminated/generated/slush_speeds.h"
#include "performance/kernel/kernel.h"
#include "performance/kernel/registry.h"

namespace {

using perf::AltitudeStepChart;
using perf::BandFit;
using perf::Engine;
namespace tables = perf::tables;

// Shorthand for the registry that every test here calls charts and wrappers through.
const perf::ProcedureRegistry& Procedures() { return perf::allEngineProcedures(); }

// The value of weight point k (1..10) of a chart at a step and temperature; the
// other temperature input is set far away so that reading it would show.
double Point(const std::string& chart, double step, double t, int k) {
  Engine e;
  // V2 charts are known by the "ChartV2" prefix and read ChartOAT; V1 charts read OAT.
  const bool v2 = chart.rfind("ChartV2", 0) == 0;
  // 1.0e6 on the input the chart must ignore, so a chart that read it would give a point far from
  // any quoted speed.
  e.OAT = v2 ? 1.0e6 : t;
  e.ChartOAT = v2 ? t : 1.0e6;
  // Fixed weight; only ChartPoint[k] is returned, not the interpolated ChartResult.
  e.Weight = 12000;
  Procedures().call(chart, e, step);
  return e.ChartPoint[k];
}

// One quoted speed: weight point `point` of `chart` at step `step` and temperature `t`, checked
// within 1e-6.
struct PointCase {
  const char* name;
  const char* chart;
  double step, t;
  int point;
  double expected;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class SlushSpeedPoint : public testing::TestWithParam<PointCase> {};

TEST_P(SlushSpeedPoint, GivesTheChartValue) {
  const PointCase& c = GetParam();
  EXPECT_NEAR(Point(c.chart, c.step, c.t, c.point), c.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Quoted, SlushSpeedPoint,
    testing::Values(
        PointCase{"UpV1RampStartsAtItsBreakpoint", "ChartV1SlushFlapsUp", 0, -10, 8, 106},
        PointCase{"UpV1RampEndsOnThePlateau", "ChartV1SlushFlapsUp", 0, -5, 8, 107},
        PointCase{"UpV1ColdLineContinues", "ChartV1SlushFlapsUp", 0, -35, 10, 109},
        PointCase{"UpV1WarmLine8000ft", "ChartV1SlushFlapsUp", 8000, 20, 10, 113},
        PointCase{"UpV1WarmLine9000ft", "ChartV1SlushFlapsUp", 9000, 20, 10, 114},
        PointCase{"UpV1WarmLine10000ft", "ChartV1SlushFlapsUp", 10000, 20, 10, 115},
        PointCase{"UpV1LightPointIs104", "ChartV1SlushFlapsUp", 7000, 50, 5, 104},
        PointCase{"UpV2WarmLineContinues", "ChartV2SlushFlapsUp", 0, 30, 3, 108},
        PointCase{"UpV2LighterPointHigher", "ChartV2SlushFlapsUp", 0, 0, 1, 112},
        PointCase{"UpV2TwelveThousandBelow", "ChartV2SlushFlapsUp", 0, 0, 4, 111},
        PointCase{"UpV2HeaviestPoint", "ChartV2SlushFlapsUp", 6000, -40, 10, 117},
        PointCase{"ApprV1BelowRamp", "ChartV1SlushFlapsAppr", 0, 4, 10, 103},
        PointCase{"ApprV1RampStart", "ChartV1SlushFlapsAppr", 0, 5, 10, 103},
        PointCase{"ApprV1OnRamp", "ChartV1SlushFlapsAppr", 0, 7, 10, 103.4},
        PointCase{"ApprV1UpperPlateau", "ChartV1SlushFlapsAppr", 0, 10, 10, 104},
        PointCase{"ApprV1Step4000Cold", "ChartV1SlushFlapsAppr", 4000, -40, 10, 103},
        PointCase{"ApprV1Step4000Ramp", "ChartV1SlushFlapsAppr", 4000, -30, 10, 103.5},
        PointCase{"ApprV1Step4000Plateau", "ChartV1SlushFlapsAppr", 4000, -25, 10, 104},
        PointCase{"ApprV1Step4000Point9Stays", "ChartV1SlushFlapsAppr", 4000, 30, 9, 103},
        PointCase{"ApprV1OnlyFallingLineAt45", "ChartV1SlushFlapsAppr", 10000, -45, 9, 101},
        PointCase{"ApprV1OnlyFallingLineAt35", "ChartV1SlushFlapsAppr", 10000, -35, 9, 102},
        PointCase{"ApprV2WarmLineContinues", "ChartV2SlushFlapsAppr", 1000, 45, 3, 101},
        PointCase{"ApprV2BothEndsLinesCold", "ChartV2SlushFlapsAppr", 8000, -45, 1, 109},
        PointCase{"ApprV2BothEndsLinesWarm", "ChartV2SlushFlapsAppr", 8000, 45, 1, 100},
        PointCase{"ApprV2LightPoint", "ChartV2SlushFlapsAppr", 0, 15, 1, 108},
        PointCase{"ApprV2Point9Below", "ChartV2SlushFlapsAppr", 0, 15, 9, 107},
        PointCase{"ApprV2Point10", "ChartV2SlushFlapsAppr", 0, 15, 10, 109}),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

// All ten points at 0 ft and 0 degC, compared exactly: 112 for points 1 to 3, 111 for 4 to 6, then
// rising to 117 at point 10.
TEST(SlushSpeedCharts, FlapsUpV2PointsAtZeroFeetAndZeroDegrees) {
  const double expected[] = {112, 112, 112, 111, 111, 111, 112, 114, 115, 117};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(Point("ChartV2SlushFlapsUp", 0, 0, k), expected[k - 1]) << "point " << k;
}

// A step between or beyond the 1000-ft steps, including 999.5 just under 1000, must zero
// ChartResult and leave the sentinels 1000..1012 in all 13 points; no temperature is set, so the
// defaults are used.
TEST(SlushSpeedCharts, AStepWithoutDataLeavesThePointsAndGivesZero) {
  for (const char* chart : {"ChartV1SlushFlapsUp", "ChartV2SlushFlapsUp", "ChartV1SlushFlapsAppr",
                            "ChartV2SlushFlapsAppr"}) {
    for (double step : {500.0, 11000.0, -1000.0, 999.5}) {
      Engine e;
      for (int k = 0; k < 13; ++k) e.ChartPoint[k] = 1000 + k;
      e.ChartResult = 77;
      e.Weight = 12000;
      Procedures().call(chart, e, step);
      EXPECT_EQ(e.ChartResult, 0.0) << chart << " at " << step;
      for (int k = 0; k < 13; ++k) EXPECT_EQ(e.ChartPoint[k], 1000 + k) << chart << " at " << step;
    }
  }
}

// ---- Whole charts: the shape of every speed cell ----------------------------------

struct ShapeCase {
  const char* name;
  const AltitudeStepChart* chart;
  // The sign every ramp's slope must have; a cell whose ramps run the other way fails.
  int direction;  // +1 rises with temperature, -1 falls
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class SlushSpeedShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(SlushSpeedShape, PlateausAndRampsWithoutAStep) {
  const ShapeCase& c = GetParam();
  // Walks the flat cell array of kAltitudeSteps times kWeightPoints entries, so every step and
  // weight point is checked.
  for (int cell = 0; cell < perf::kAltitudeSteps * perf::kWeightPoints; ++cell) {
    const BandFit& fit = c.chart->cells[cell];
    const std::string where = std::string(c.name) + " cell " + std::to_string(cell);
    for (int b = 0; b < fit.bandCount; ++b) {
      const perf::Band& band = fit.bands[b];
      // Stops the whole test, since the slope below is taken from c[1] alone, which covers only
      // degree 0 or 1.
      ASSERT_LE(band.degree, 1) << where;
      const double slope = band.degree == 1 ? band.c[1] : 0.0;
      if (slope == 0.0) {
        EXPECT_EQ(band.c[0], std::floor(band.c[0])) << where << ": plateau off a whole knot";
      } else {
        // Compared exactly, so the generated coefficients must be the literal 0.1 or 0.2.
        EXPECT_TRUE(std::abs(slope) == 0.1 || std::abs(slope) == 0.2) << where << ": ramp " << slope;
        EXPECT_EQ(slope > 0 ? 1 : -1, c.direction) << where;
        // An inner ramp joins two plateaus 1 kt apart.
        if (b > 0 && b + 1 < fit.bandCount) {
          // Band b spans edges[b-1] to edges[b]; for instance ChartV1SlushFlapsAppr at 0 ft goes
          // 103 at 5 degC, 103.4 at 7 and 104 at 10, so 0.2 kt per degree over 5 degrees gives a
          // rise of 1.
          const double rise = slope * (fit.edges[b] - fit.edges[b - 1]);
          EXPECT_NEAR(std::abs(rise), 1.0, 1e-9) << where;
        }
      }
    }
    // No step: at each inner edge the bands on either side must give the same value within 1e-9.
    for (int i = 0; i + 1 < fit.bandCount; ++i) {
      const double edge = fit.edges[i];
      EXPECT_NEAR(perf::EvaluateBand(fit.bands[i], edge), perf::EvaluateBand(fit.bands[i + 1], edge), 1e-9)
          << where << " at " << edge;
    }
  }
}

// V1 cells must rise with temperature and V2 cells fall.
INSTANTIATE_TEST_SUITE_P(
    AllSlushSpeedCharts, SlushSpeedShape,
    testing::Values(ShapeCase{"V1FlapsUp", &tables::ChartV1SlushFlapsUp, +1},
                    ShapeCase{"V2FlapsUp", &tables::ChartV2SlushFlapsUp, -1},
                    ShapeCase{"V1FlapsAppr", &tables::ChartV1SlushFlapsAppr, +1},
                    ShapeCase{"V2FlapsAppr", &tables::ChartV2SlushFlapsAppr, -1}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// ---- Wrappers ---------------------------------------------------------------------

// The chart itself, read at one step, at the wrapper's temperature and weight.
double ChartAt(const char* chart, const Engine& from, double step) {
  // A copy, so the wrapper's engine is not changed by the reference reading.
  Engine e = from;
  Procedures().call(chart, e, step);
  return e.ChartResult;
}

struct WrapperCase {
  const char* name;
  const char* wrapper;
  const char* chart;
  // Also picks the result field the wrapper must fill: V2 when true, V1 otherwise.
  bool v2;  // reads ChartAlt and ChartOAT
};

void PrintTo(const WrapperCase& c, std::ostream* os) { *os << c.name; }

class SlushSpeedWrapper : public testing::TestWithParam<WrapperCase> {};

TEST_P(SlushSpeedWrapper, InterpolatesBetweenTheStepsAroundItsAltitude) {
  const WrapperCase& c = GetParam();
  // 14250 lb lies between points, and both temperature inputs get 7 so either reading path sees
  // the same temperature.
  Engine base;
  base.Weight = 14250;
  base.OAT = 7;
  base.ChartOAT = 7;
  struct Row {
    // lower is the step below the altitude and weightOfUpper the share of the step above; 9250 ft,
    // for example, gives 9000 and 0.25.
    double altitude, lower, weightOfUpper;
  };
  // Rows on a step (0, 3000, 10000) expect that step's reading alone; 2500 and 9250 fall between
  // steps.
  for (const Row& r : {Row{0, 0, 0}, Row{3000, 3000, 0}, Row{2500, 2000, 0.5}, Row{9250, 9000, 0.25},
                       Row{10000, 10000, 0}}) {
    Engine e = base;
    (c.v2 ? e.ChartAlt : e.PressAlt) = r.altitude;
    (c.v2 ? e.PressAlt : e.ChartAlt) = 6000;  // the other altitude must not count
    const double lo = ChartAt(c.chart, e, r.lower);
    // At 10000 ft this reads step 11000, which gives 0, but weightOfUpper is 0 there, so the value
    // is not used.
    const double hi = ChartAt(c.chart, e, r.lower + 1000);
    Procedures().call(c.wrapper, e);
    // At 2500 ft, for example, this is lo + 0.5 times (hi - lo), the midpoint of the 2000-ft and
    // 3000-ft readings.
    const double expected = r.weightOfUpper == 0 ? lo : lo + r.weightOfUpper * (hi - lo);
    EXPECT_NEAR(e.ChartResult, expected, 1e-9) << c.wrapper << " at " << r.altitude;
    // The wrapper writes its result to V1 or V2 as well as to ChartResult.
    EXPECT_EQ(c.v2 ? e.V2 : e.V1, e.ChartResult);
  }
}

INSTANTIATE_TEST_SUITE_P(
    AllSlushSpeedWrappers, SlushSpeedWrapper,
    testing::Values(WrapperCase{"V1FlapsUp", "V1SlushFlapsUp", "ChartV1SlushFlapsUp", false},
                    WrapperCase{"V1FlapsAppr", "V1SlushFlapsAppr", "ChartV1SlushFlapsAppr", false},
                    WrapperCase{"V2FlapsUp", "V2SlushFlapsUp", "ChartV2SlushFlapsUp", true},
                    WrapperCase{"V2FlapsAppr", "V2SlushFlapsAppr", "ChartV2SlushFlapsAppr", true}),
    [](const testing::TestParamInfo<WrapperCase>& info) { return std::string(info.param.name); });

// V1 first, then VR on the same engine: VR must copy V1, leave V1 unchanged and put the same value
// in ChartResult.
TEST(SlushSpeedWrappers, VRIsV1AndLeavesV1AsItWas) {
  for (const char* flaps : {"FlapsUp", "FlapsAppr"}) {
    Engine e;
    e.PressAlt = 7300;
    e.OAT = 12;
    e.Weight = 14800;
    // Wrapper names are built from the prefix and the flaps suffix, giving "V1SlushFlapsUp" and
    // "V1SlushFlapsAppr".
    Procedures().call(std::string("V1Slush") + flaps, e);
    const double v1 = e.V1;
    Procedures().call(std::string("VRSlush") + flaps, e);
    EXPECT_EQ(e.VR, e.V1) << flaps;
    EXPECT_EQ(e.V1, v1) << flaps;
    EXPECT_EQ(e.ChartResult, v1) << flaps;
  }
}

}  // namespace
