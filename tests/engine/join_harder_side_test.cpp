// Where a correction stage meets its neutral input (calm, a level runway, the least depth, the
// least slush gravity), the figures join from the harder side: on the side of zero where the
// flight is the harder one (a tailwind; a downhill landing; for a takeoff the side where the
// chart's own slope lines lengthen the run, read from them) a wind or slope below 1 kt or 1 %
// never reads kinder than the chart's own figure there, read here from the stage's own data;
// on the other side the figure joins the calm or level one. The depth and
// gravity stages run at their least value too, so a hair deeper or heavier never costs a step.
// Entries are drawn off every grid.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <span>
#include <string>

#include "core/runway_condition.h"
#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/contaminated_snow.h"
#include "performance/contaminated/contaminated_stages.h"
#include "performance/contaminated/snow_wrapper_stages.h"
#include "performance/dry/dry.h"
#include "performance/dry/dry_wrapper_stages.h"
#include "performance/kernel/engine.h"
#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_dist_comp_snow.h"
#include "performance/landing/generated/land_dist_dry_snow.h"
#include "performance/landing/generated/land_dist_dry_wet.h"
#include "performance/landing/generated/land_dist_slush.h"
#include "performance/landing/generated/land_dist_water.h"
#include "performance/landing/generated/land_dist_wet_snow.h"
#include "performance/landing/landing.h"
#include "performance/takeoff/takeoff.h"

namespace {

using perf::Engine;
namespace tables = perf::tables;

double Uniform(std::mt19937& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

// A wind or slope below the stages' first line, off every grid.
double DrawSmall(std::mt19937& rng) { return Uniform(rng, 1.0e-4, 0.9); }

// ---- The chart's own figure, from a stage's data ----------------------------------------

// The slope stage as the chart draws it: the value carried along the slope lines at S, plus
// the offset, raised to the floor.
double ChartedSlope(double value, double slope, std::span<const perf::BandFit> lines, int firstSlot,
                    void (*slopeLines)(Engine&), double offset, double floor = 0.0) {
  Engine e;
  for (std::size_t k = 0; k < lines.size(); ++k)
    e.ChartPoint[firstSlot + static_cast<int>(k)] = perf::EvaluateBandFit(lines[k], slope);
  e.ChartResult = value;
  slopeLines(e);
  const double charted = e.ChartResult + offset;
  return floor != 0.0 && charted < floor ? floor : charted;
}

// The tailwind stage as the chart draws it: its factor read at the value, and its constant.
double ChartedTailwind(double value, double wind, const perf::WindStage& w) {
  return value + wind * perf::EvaluateBandFit(w.tail, value) + w.tailConstant;
}

// ---- Takeoff field lengths ------------------------------------------------------------

struct TakeoffChart {
  const char* name;
  void (*read)(Engine&);
  int rwyCond;
  std::span<const perf::BandFit> slopeLines;
  int firstSlot;
  void (*slopeProcedure)(Engine&);
  double slopeOffset;
  const perf::WindStage* wind;
};

void PrintTo(const TakeoffChart& c, std::ostream* os) { *os << c.name; }

TakeoffChart DryChart(const char* name, void (*read)(Engine&), const perf::DryCorrections& c) {
  return {name, read, runway::Dry, c.slopeLines, 1, c.slopeLinesProcedure, c.afterSlope, c.wind};
}
TakeoffChart WetChart(const char* name, void (*read)(Engine&), int rwyCond, const perf::ContaminatedCorrections& c) {
  return {name, read, rwyCond, c.slope->lines, c.slope->firstSlot, c.slope->helper, c.slope->offset, c.wind};
}
TakeoffChart SnowChart(const char* name, void (*read)(Engine&), int rwyCond, const perf::SnowFieldLengthStages& s) {
  return {name, read, rwyCond, s.slopeLines, 1, s.slopeHelper, s.afterSlope, s.wind};
}
TakeoffChart CompChart(const char* name, void (*read)(Engine&), const perf::CompSnowStages& s) {
  return {name, read, runway::CompactedSnow, s.slopeLines, 1, s.slopeHelper, s.afterSlope, s.wind};
}

const TakeoffChart kTakeoffCharts[] = {
    DryChart("DryFlapsUpBleedOn", &perf::TOdistDryFlapsUpBldOn, perf::kCorrectionsTOdistDryFlapsUpBldOn),
    DryChart("DryFlapsUpBleedOff", &perf::TOdistDryFlapsUpBldOff, perf::kCorrectionsTOdistDryFlapsUpBldOff),
    DryChart("DryFlapsApprBleedOn", &perf::TOdistDryFlapsApprBldOn, perf::kCorrectionsTOdistDryFlapsApprBldOn),
    DryChart("DryFlapsApprBleedOff", &perf::TOdistDryFlapsApprBldOff, perf::kCorrectionsTOdistDryFlapsApprBldOff),
    WetChart("WetFlapsUp", &perf::TOdistWetFlapsUp, runway::Wet, perf::kCorrectionsTOdistWetFlapsUp),
    WetChart("WetFlapsAppr", &perf::TOdistWetFlapsAppr, runway::Wet, perf::kCorrectionsTOdistWetFlapsAppr),
    WetChart("WaterFlapsUp", &perf::TOdistWaterFlapsUp, runway::StandingWater, perf::kCorrectionsTOdistWaterFlapsUp),
    WetChart("WaterFlapsAppr", &perf::TOdistWaterFlapsAppr, runway::StandingWater,
             perf::kCorrectionsTOdistWaterFlapsAppr),
    WetChart("SlushFlapsUp", &perf::TOdistSlushFlapsUp, runway::Slush, perf::kCorrectionsTOdistSlushFlapsUp),
    WetChart("SlushFlapsAppr", &perf::TOdistSlushFlapsAppr, runway::Slush, perf::kCorrectionsTOdistSlushFlapsAppr),
    SnowChart("WetSnowFlapsUp", &perf::TOdistWetSnowFlapsUp, runway::WetSnow, perf::kStagesTOdistWetSnowFlapsUp),
    SnowChart("WetSnowFlapsAppr", &perf::TOdistWetSnowFlapsAppr, runway::WetSnow, perf::kStagesTOdistWetSnowFlapsAppr),
    SnowChart("DrySnowFlapsUp", &perf::TOdistDrySnowFlapsUp, runway::DrySnow, perf::kStagesTOdistDrySnowFlapsUp),
    SnowChart("DrySnowFlapsAppr", &perf::TOdistDrySnowFlapsAppr, runway::DrySnow, perf::kStagesTOdistDrySnowFlapsAppr),
    CompChart("CompSnowFlapsUp", &perf::TOdistCompSnowFlapsUp, perf::kStagesTOdistCompSnowFlapsUp),
    CompChart("CompSnowFlapsAppr", &perf::TOdistCompSnowFlapsAppr, perf::kStagesTOdistCompSnowFlapsAppr),
};

Engine DrawTakeoff(const TakeoffChart& c, std::mt19937& rng) {
  Engine e;
  e.PressAlt = Uniform(rng, 0, 9900);
  e.OAT = Uniform(rng, -40, 15 - 0.00198 * e.PressAlt + 30);
  e.Weight = Uniform(rng, 10000, 15000);
  e.RwyCond = c.rwyCond;
  e.Depth = Uniform(rng, 0.125, 0.5);
  e.EAI = 0;
  return e;
}

double FieldLength(Engine e, const TakeoffChart& c, double slope, double wind) {
  e.RwySlope = slope;
  e.HeadWind = wind;
  c.read(e);
  return e.TOFieldLength;
}

// Which side of level costs runway is the chart's own: its slope lines carry the level run
// longer than they do at zero slope on that side (uphill on a dry runway, downhill on standing
// water, slush and snow, on some charts both or by entry), read here from the lines alone.
bool LinesCostRunway(double level, double slope, const TakeoffChart& c) {
  const double zero = std::copysign(std::numeric_limits<double>::denorm_min(), slope);
  return ChartedSlope(level, slope, c.slopeLines, c.firstSlot, c.slopeProcedure, 0.0) >
         ChartedSlope(level, zero, c.slopeLines, c.firstSlot, c.slopeProcedure, 0.0);
}

class TakeoffJoin : public testing::TestWithParam<TakeoffChart> {};

// On the side where the chart's lines cost runway, and with a tailwind, the run is never
// shorter than the chart draws it; on the side where they help, and with a headwind, a small
// slope or wind moves the level calm run by what it is worth (a fifth of what ten times it
// is worth, and a slack far below every constant).
TEST_P(TakeoffJoin, WhereTheChartCostsRunwayNeverKinderThanTheChartWhereItHelpsJoin) {
  const TakeoffChart& c = GetParam();
  std::mt19937 rng(7100 + static_cast<unsigned>(c.rwyCond) * 7 + static_cast<unsigned>(c.slopeOffset * 13));
  int costing = 0;
  for (int n = 0; n < 40; ++n) {
    const Engine base = DrawTakeoff(c, rng);
    const double level = FieldLength(base, c, 0, 0);
    const double s = DrawSmall(rng);
    const std::string at = std::to_string(base.PressAlt) + " ft, " + std::to_string(base.OAT) + " degC, " +
                           std::to_string(base.Weight) + " lb, depth " + std::to_string(base.Depth) + ", " +
                           std::to_string(s);
    const double hair = s * 1e-3;
    for (double side : {1.0, -1.0}) {
      for (double slope : {side * s, side * hair}) {
        if (!LinesCostRunway(level, slope, c)) continue;
        ++costing;
        EXPECT_GE(FieldLength(base, c, slope, 0),
                  ChartedSlope(level, slope, c.slopeLines, c.firstSlot, c.slopeProcedure, c.slopeOffset) - 1e-9)
            << "slope " << slope << ", " << at;
      }
      if (LinesCostRunway(level, side * hair, c) || LinesCostRunway(level, 10 * side * hair, c)) continue;
      const double near = FieldLength(base, c, side * hair, 0) - level;
      const double farther = FieldLength(base, c, 10 * side * hair, 0) - level;
      EXPECT_LE(std::fabs(near), 0.2 * std::fabs(farther) + 0.05) << "slope " << side * hair << ", " << at;
    }
    const double tail = FieldLength(base, c, 0, -s);
    EXPECT_GE(tail, ChartedTailwind(level, -s, *c.wind) - 1e-9) << "tailwind " << at;
    const double near = FieldLength(base, c, 0, hair) - level;
    const double farther = FieldLength(base, c, 0, 10 * hair) - level;
    EXPECT_LE(std::fabs(near), 0.2 * std::fabs(farther) + 0.05) << "headwind " << hair << ", " << at;
  }
  // Every chart's lines cost runway on one side at least.
  EXPECT_GT(costing, 40);
}

INSTANTIATE_TEST_SUITE_P(FieldLengths, TakeoffJoin, testing::ValuesIn(kTakeoffCharts),
                         [](const testing::TestParamInfo<TakeoffChart>& i) { return std::string(i.param.name); });

// ---- Landing distances ----------------------------------------------------------------

struct LandingChart {
  const char* name;
  int rwyCond;
  std::span<const perf::BandFit> slopeLines;
  void (*slopeProcedure)(Engine&);
  double slopeOffset;
  const perf::WindStage* wind;
};

void PrintTo(const LandingChart& c, std::ostream* os) { *os << c.name; }

const LandingChart kLandingCharts[] = {
    {"Dry", runway::Dry, tables::LandDistDryWetSlopeLines, &perf::SlopeLinesLandDistDryWet,
     tables::LandDistDryWetStageAddFt, &tables::LandDistDryWetWind},
    {"StandingWater", runway::StandingWater, tables::LandDistWaterSlopeLines, &perf::SlopeLinesLandDistWater,
     tables::LandDistWaterSlopeAddFt, &tables::LandDistWaterWind},
    {"Slush", runway::Slush, tables::LandDistSlushSlopeLines, &perf::SlopeLinesLandDistSlush,
     tables::LandDistSlushSlopeAddFt, &tables::LandDistSlushWind},
    {"WetSnow", runway::WetSnow, tables::LandDistWetSnowSlopeLines, &perf::SlopeLinesLandDistWetDrySnow,
     tables::LandDistWetSnowSlopeAddFt, &tables::LandDistWetSnowWind},
    {"DrySnow", runway::DrySnow, tables::LandDistDrySnowSlopeLines, &perf::SlopeLinesLandDistWetDrySnow,
     tables::LandDistDrySnowSlopeAddFt, &tables::LandDistDrySnowWind},
    {"CompactedSnow", runway::CompactedSnow, tables::LandDistCompSnowSlopeLines, &perf::SlopeLinesLandDistCompSnow,
     0.0, &tables::LandDistCompSnowWind},
};

// The distance the chart itself gives, before any factor or map.
double LandingDistance(Engine e, const LandingChart& c, double slope, double wind) {
  e.RwySlope = slope;
  e.HeadWind = wind;
  if (c.rwyCond == runway::Dry) {
    perf::LandDistDryWet(e);
    return e.DryLandDist;
  }
  perf::LandDistCntam(e);
  return e.ContamLandDist;
}

class LandingJoin : public testing::TestWithParam<LandingChart> {};

// Downhill and with a tailwind the run is never shorter than the chart draws it; uphill and
// with a headwind a small slope or wind moves the level calm run by what it is worth.
TEST_P(LandingJoin, DownhillAndTailwindNeverKinderThanTheChartUphillAndHeadwindJoin) {
  const LandingChart& c = GetParam();
  std::mt19937 rng(7300 + static_cast<unsigned>(c.rwyCond));
  for (int n = 0; n < 40; ++n) {
    Engine base;
    base.PressAlt = Uniform(rng, 0, 9900);
    base.OAT = Uniform(rng, -40, 15 - 0.00198 * base.PressAlt + 30);
    base.Weight = Uniform(rng, 9000, 12500);
    base.RwyCond = c.rwyCond;
    base.Depth = Uniform(rng, 0.5, 0.8);
    base.EAI = 0;
    const double level = LandingDistance(base, c, 0, 0);
    const double s = DrawSmall(rng);
    const std::string at = std::to_string(base.PressAlt) + " ft, " + std::to_string(base.OAT) + " degC, " +
                           std::to_string(base.Weight) + " lb, " + std::to_string(s);
    const double downhill = LandingDistance(base, c, -s, 0);
    EXPECT_GE(downhill, ChartedSlope(level, -s, c.slopeLines, 1, c.slopeProcedure, c.slopeOffset) - 1e-9)
        << "downhill " << at;
    EXPECT_GE(LandingDistance(base, c, 0, -s), ChartedTailwind(level, -s, *c.wind) - 1e-9) << "tailwind " << at;

    const double hair = s * 1e-3;
    for (auto [slope, wind] : {std::pair{hair, 0.0}, std::pair{0.0, hair}}) {
      const double near = LandingDistance(base, c, slope, wind) - level;
      const double farther = LandingDistance(base, c, 10 * slope, 10 * wind) - level;
      EXPECT_LE(std::fabs(near), 0.2 * std::fabs(farther) + 0.03)
          << "slope " << slope << ", wind " << wind << ", " << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, LandingJoin, testing::ValuesIn(kLandingCharts),
                         [](const testing::TestParamInfo<LandingChart>& i) { return std::string(i.param.name); });

// The rows: sea level, 15 degC, 12000 lb, calm, a downhill of a thousandth of a
// percent, as the chart draws it (the constant of each chart added whole, never faded in).
struct SlopeRow {
  const char* name;
  int rwyCond;
  double slope;
};

void PrintTo(const SlopeRow& r, std::ostream* os) { *os << r.name; }

class LandingDownhillRow : public testing::TestWithParam<SlopeRow> {};

TEST_P(LandingDownhillRow, IsTheChartsFigure) {
  const SlopeRow& r = GetParam();
  const LandingChart* chart = nullptr;
  for (const LandingChart& c : kLandingCharts)
    if (c.rwyCond == r.rwyCond) chart = &c;
  ASSERT_NE(chart, nullptr);
  Engine e;
  e.PressAlt = 0;
  e.OAT = 15;
  e.Weight = 12000;
  e.RwyCond = r.rwyCond;
  e.Depth = 0.65;
  const double level = LandingDistance(e, *chart, 0, 0);
  const double charted = ChartedSlope(level, r.slope, chart->slopeLines, 1, chart->slopeProcedure, chart->slopeOffset);
  EXPECT_DOUBLE_EQ(LandingDistance(e, *chart, r.slope, 0), charted);
  // The constant comes whole: the run is longer than the level one by about it.
  EXPECT_GT(charted - level, 0.9 * chart->slopeOffset);
}

const SlopeRow kDownhillRows[] = {
    {"DrySnowAThousandthDownhill", runway::DrySnow, -0.001},
    {"WetSnowAThousandthDownhill", runway::WetSnow, -0.001},
    {"SlushAThousandthDownhill", runway::Slush, -0.001},
    {"StandingWaterAThousandthDownhill", runway::StandingWater, -0.001},
    {"DrySnowAHundredthDownhill", runway::DrySnow, -0.01},
    {"DrySnowHalfAPercentDownhill", runway::DrySnow, -0.5},
};

INSTANTIATE_TEST_SUITE_P(Rows, LandingDownhillRow, testing::ValuesIn(kDownhillRows),
                         [](const testing::TestParamInfo<SlopeRow>& i) { return std::string(i.param.name); });

// The review's row: wet snow, flaps up, sea level, 15 degC, calm, 12000 lb, 0.2 in. A
// thousandth of a percent downhill, where each contaminated chart's lines lengthen the run,
// reads the chart's own figure with its slope constant whole; the same uphill, where they
// shorten it, reads the level run but for what the thousandth is worth.
struct TakeoffSlopeRow {
  const char* chart;
  double slope;
};

void PrintTo(const TakeoffSlopeRow& r, std::ostream* os) { *os << r.chart << " " << r.slope; }

class TakeoffThousandthRow : public testing::TestWithParam<TakeoffSlopeRow> {};

TEST_P(TakeoffThousandthRow, DownhillIsTheChartsFigureUphillTheLevelRun) {
  const TakeoffSlopeRow& r = GetParam();
  const TakeoffChart* chart = nullptr;
  for (const TakeoffChart& c : kTakeoffCharts)
    if (std::string(c.name) == r.chart) chart = &c;
  ASSERT_NE(chart, nullptr);
  Engine e;
  e.PressAlt = 0;
  e.OAT = 15;
  e.Weight = 12000;
  e.RwyCond = chart->rwyCond;
  e.Depth = 0.2;
  e.EAI = 0;
  const double level = FieldLength(e, *chart, 0, 0);
  const double charted =
      ChartedSlope(level, r.slope, chart->slopeLines, chart->firstSlot, chart->slopeProcedure, chart->slopeOffset);
  EXPECT_DOUBLE_EQ(FieldLength(e, *chart, r.slope, 0), charted);
  EXPECT_GT(charted - level, 0.9 * chart->slopeOffset);
  const double near = FieldLength(e, *chart, -r.slope, 0) - level;
  const double farther = FieldLength(e, *chart, -10 * r.slope, 0) - level;
  EXPECT_LE(std::fabs(near), 0.2 * std::fabs(farther) + 0.05) << near << " and " << farther;
}

const TakeoffSlopeRow kThousandthRows[] = {
    {"WetFlapsAppr", -0.001},     {"WaterFlapsAppr", -0.001},   {"SlushFlapsUp", -0.001},
    {"SlushFlapsAppr", -0.001},   {"WetSnowFlapsUp", -0.001},   {"WetSnowFlapsAppr", -0.001},
    {"DrySnowFlapsUp", -0.001},   {"DrySnowFlapsAppr", -0.001},
};

INSTANTIATE_TEST_SUITE_P(Rows, TakeoffThousandthRow, testing::ValuesIn(kThousandthRows),
                         [](const testing::TestParamInfo<TakeoffSlopeRow>& i) { return std::string(i.param.chart); });

// ---- Least depth ------------------------------------------------------------------------

class DepthJoin : public testing::TestWithParam<TakeoffChart> {};

// No depth at or below 0.125 in reads a shorter run than a hair deeper (but for what the hair
// is worth), and every depth below 0.125 in reads as 0.125 in.
TEST_P(DepthJoin, TheLeastDepthIsNeverKinderThanAHairDeeper) {
  const TakeoffChart& c = GetParam();
  std::mt19937 rng(7500 + static_cast<unsigned>(c.rwyCond) * 3 + static_cast<unsigned>(c.slopeOffset));
  for (int n = 0; n < 60; ++n) {
    Engine base = DrawTakeoff(c, rng);
    base.RwySlope = Uniform(rng, -2, 2);
    base.HeadWind = Uniform(rng, -10, 30);
    auto at = [&](double depth) {
      Engine e = base;
      e.Depth = depth;
      c.read(e);
      return e.TOFieldLength;
    };
    const double least = at(0.125);
    const double hair = Uniform(rng, 1e-5, 1e-3);
    const double nearMove = at(0.125 + hair) - least;
    const double fartherMove = at(0.125 + 10 * hair) - least;
    EXPECT_LE(nearMove, 0.2 * std::fabs(fartherMove) + 0.05)
        << base.PressAlt << " ft, " << base.OAT << " degC, " << base.Weight << " lb, slope " << base.RwySlope
        << ", wind " << base.HeadWind << ", hair " << hair;
    EXPECT_EQ(at(Uniform(rng, 0, 0.125)), least);
  }
}

std::vector<TakeoffChart> DepthCharts() {
  std::vector<TakeoffChart> charts;
  for (const TakeoffChart& c : kTakeoffCharts)
    if (runway::readsDepth(c.rwyCond)) charts.push_back(c);
  return charts;
}

INSTANTIATE_TEST_SUITE_P(FieldLengths, DepthJoin, testing::ValuesIn(DepthCharts()),
                         [](const testing::TestParamInfo<TakeoffChart>& i) { return std::string(i.param.name); });

// The request: slush, flaps approach, bleed on, 551 ft, -38.5 degC, a 1.7-kt tailwind,
// 4608 ft of runway. The weight at 0.125 in is the one a hair deeper gives, give or take what
// the hair is worth; a deeper layer never allows more.
TEST(DepthJoinRequest, SlushAtTheLeastDepthAllowsNoMoreThanAHairDeeper) {
  auto weight = [](double depth) {
    Engine e;
    e.PressAlt = e.FieldElev = 551;
    e.OAT = -38.5;
    e.HeadWind = -1.7;
    e.RwyLength = 4608;
    e.RwyCond = runway::Slush;
    e.Flaps = perf::FlapsApproach;
    e.Bleed = e.BleedPwr = 1;
    e.Depth = depth;
    e.MaxTOWeight = 15000;
    e.MinTOWeight = 10000;
    perf::CalcTakeoff(e);
    EXPECT_EQ(e.OffChart, 0) << depth;
    return e.Weight;
  };
  const double least = weight(0.125);
  const double hair = weight(0.1251);
  const double deeper = weight(0.13);
  EXPECT_LE(least, hair + 1) << least << " lb at 0.125 in, " << hair << " lb at 0.1251 in";
  EXPECT_GE(hair, deeper);
  EXPECT_LT(least, 11100) << "the step of 195 lb is gone";
}

// ---- Least slush gravity ------------------------------------------------------------------

// Every gravity up to 0.65 reads as 0.65, with the gravity stage and its addition, and no
// heavier slush a hair above it costs a step.
TEST(GravityJoin, TheLeastGravityIsNeverKinderThanAHairHeavier) {
  std::mt19937 rng(7700);
  for (int n = 0; n < 200; ++n) {
    Engine base;
    base.PressAlt = Uniform(rng, 0, 9900);
    base.OAT = Uniform(rng, -40, 15 - 0.00198 * base.PressAlt + 30);
    base.Weight = Uniform(rng, 9000, 12500);
    base.RwySlope = Uniform(rng, -2, 2);
    base.HeadWind = Uniform(rng, -10, 30);
    auto at = [&](double gravity) {
      Engine e = base;
      e.Depth = gravity;
      perf::LandDistSlush(e);
      return e.ContamLandDist;
    };
    const double least = at(0.65);
    const double hair = Uniform(rng, 1e-6, 1e-4);
    EXPECT_LE(at(0.65 + hair) - least, 0.2 * std::fabs(at(0.65 + 10 * hair) - least) + 0.01)
        << base.PressAlt << " ft, " << base.OAT << " degC, " << base.Weight << " lb, hair " << hair;
    EXPECT_EQ(at(Uniform(rng, 0.5, 0.65)), least);
  }
}

}  // namespace
