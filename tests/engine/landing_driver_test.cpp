// The landing driver, the distance selector and the chart properties the worked
// values alone do not pin down.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_dist_dry_wet.h"
#include "performance/landing/landing.h"
#include "tests/engine/landing_test_support.h"

namespace {

using landing_test::Call;
using landing_test::Case;

TEST(CalcLanding, CapsTheClimbLimitedWeightAtMaxTOWeight) {
  perf::Engine cool = Case("PressAlt=0 OAT=15 Weight=12000");  // about 19020 lb before the cap
  Call("CalcLanding", cool);
  EXPECT_EQ(cool.LandClimbLimitedWeight, 15000.0);

  perf::Engine warm = Case("PressAlt=5000 OAT=30 EAI=1 Weight=12000");  // the approach climb holds there
  Call("CalcLanding", warm);
  EXPECT_NEAR(warm.LandClimbLimitedWeight, 14173.802575, 1e-6);
  EXPECT_EQ(warm.LandClimbWeightByGradient, 0);
}

TEST(CalcLanding, ReadsTheClimbChartsAtPressAltWithAntiIceOn) {
  perf::Engine e = Case("PressAlt=5000 OAT=-10 Weight=14000 EAI=1");
  Call("CalcLanding", e);
  // The climb-limited weight was read 1350 ft higher; the climb charts are not.
  EXPECT_EQ(e.ChartAlt, 5000.0);
  EXPECT_NEAR(e.ApproachClimbGradient, 5.0046, 5e-5);  // unrounded
  EXPECT_EQ(e.BalkedClimbRate, 1658.0);                // 1657.5185 rounded
  EXPECT_EQ(e.BalkedClimbGradient, 14.1);              // 14.0667 to one decimal
  EXPECT_EQ(e.Vref, 105.0);
}

TEST(CalcLanding, LeavesOffChartAlone) {
  perf::Engine e = Case("PressAlt=0 OAT=15 Weight=12000 RwyCond=4");
  Call("CalcLanding", e);
  EXPECT_EQ(e.OffChart, 0);
}

struct ContaminatedCase {
  const char* name;
  int rwyCond;
  const char* chart;
};

void PrintTo(const ContaminatedCase& c, std::ostream* os) { *os << c.name; }

class DoLandDistContaminated : public testing::TestWithParam<ContaminatedCase> {};

TEST_P(DoLandDistContaminated, TakesTheChartOfTheConditionAndConvertsToFlapsUp) {
  const ContaminatedCase& c = GetParam();
  const std::string inputs = "PressAlt=2000 OAT=20 Weight=12000 RwySlope=-1 HeadWind=15 Depth=0.7 EAI=2 RwyCond=";
  perf::Engine chart = Case(inputs + std::to_string(c.rwyCond));
  Call(c.chart, chart);

  perf::Engine e = Case(inputs + std::to_string(c.rwyCond));
  Call("DoLandDist", e);
  EXPECT_EQ(e.ContamLandDist, chart.ContamLandDist);
  // Ice accumulation: no factor on the contaminated distance, 1.2 on flaps up.
  EXPECT_EQ(e.ActualLandDist, chart.ContamLandDist);
  EXPECT_EQ(e.ChartResult, chart.ContamLandDist);
  EXPECT_DOUBLE_EQ(e.LandDistFlapsUp,
                   perf::EvaluateBandFit(perf::tables::LandDistFlapsUpConversion, chart.ContamLandDist) * 1.2);
  // The dry and wet results are not touched.
  EXPECT_EQ(e.DryLandDist, 0.0);
  EXPECT_EQ(e.WetLandDist, 0.0);
  EXPECT_EQ(e.OEILandDist, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Landing, DoLandDistContaminated,
    testing::Values(ContaminatedCase{"standing_water", 2, "LandDistWater"}, ContaminatedCase{"slush", 3, "LandDistSlush"},
                    ContaminatedCase{"wet_snow", 4, "LandDistWetSnow"}, ContaminatedCase{"dry_snow", 5, "LandDistDrySnow"},
                    ContaminatedCase{"compacted_snow", 6, "LandDistCompSnow"}),
    [](const testing::TestParamInfo<ContaminatedCase>& info) { return info.param.name; });

TEST(DoLandDist, FlapsUpConversionOfContaminatedDistances) {
  // A contaminated distance of 2000 ft converts to about 2505.6 ft, 6000 ft to about 7021.0 ft.
  EXPECT_NEAR(perf::EvaluateBandFit(perf::tables::LandDistFlapsUpConversion, 2000.0), 2505.6, 0.05);
  EXPECT_NEAR(perf::EvaluateBandFit(perf::tables::LandDistFlapsUpConversion, 6000.0), 7021.0, 0.05);
}

TEST(DoLandDist, ContaminatedCaseKeepsTheLastDryAndWetResults) {
  perf::Engine e = Case("PressAlt=0 OAT=15 Weight=12000 RwyCond=0");
  Call("DoLandDist", e);
  const perf::Engine dry = e;
  e.RwyCond = 3;
  e.Depth = 0.8;
  Call("DoLandDist", e);
  EXPECT_EQ(e.DryLandDist, dry.DryLandDist);
  EXPECT_EQ(e.DryLandDistFlapsUp, dry.DryLandDistFlapsUp);
  EXPECT_EQ(e.WetLandDist, dry.WetLandDist);
  EXPECT_EQ(e.WetLandDistFlapsUp, dry.WetLandDistFlapsUp);
  EXPECT_EQ(e.OEILandDist, dry.OEILandDist);
  EXPECT_NE(e.ActualLandDist, dry.ActualLandDist);
}

// A contaminated runway never lands shorter than the same runway wet, flaps down or up: the
// wet distances hold both, to the foot, over entries off every grid of every contaminant.
TEST(CalcLanding, ContaminatedNeverLandsShorterThanWet) {
  std::uint32_t seed = 20261217;
  const auto next = [&seed](double lo, double hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * (seed >> 8) / double(1u << 24);
  };
  int wetHeld = 0;
  for (int cond = 2; cond <= 6; ++cond) {
    for (int i = 0; i < 400; ++i) {
      perf::Engine e;
      e.PressAlt = next(-1000, 10000);
      e.OAT = next(-40, 15 - 0.00198 * e.PressAlt + 30);
      e.Weight = next(10000, 15000);
      e.RwySlope = next(-2, 2);
      e.HeadWind = next(-10, 30);
      e.RwyCond = cond;
      e.Depth = cond == 3 ? next(0.5, 0.9) : next(0.125, 1.0);
      e.EAI = static_cast<int>(next(0, 3));
      Call("CalcLanding", e);
      if (e.OffChart != 0) continue;
      EXPECT_GE(e.ActualLandDist, e.WetLandDist) << "condition " << cond << " entry " << i;
      EXPECT_GE(e.LandDistFlapsUp, e.WetLandDistFlapsUp) << "condition " << cond << " entry " << i;
      wetHeld += e.WetLandDistFlapsUpUsed != 0;
    }
  }
  // The entries reach the hold, or the test would pass whatever it did.
  EXPECT_GT(wetHeld, 0);
}

TEST(LandDistCntam, ConditionWithoutChartWritesNothing) {
  for (int cond : {0, 1, 7}) {
    perf::Engine e = Case("PressAlt=0 OAT=15 Weight=12000 ContamLandDist=1234 ContamLandDistAlt=4321 ChartResult=5");
    e.RwyCond = cond;
    Call("LandDistCntam", e);
    EXPECT_EQ(e.ContamLandDist, 1234.0) << cond;
    EXPECT_EQ(e.ContamLandDistAlt, 4321.0) << cond;
    EXPECT_EQ(e.ChartResult, 5.0) << cond;
  }
}

TEST(LandDistDryWet, WetRunwayChangesOnlyTheOneEngineInoperativeDistance) {
  perf::Engine dry = Case("PressAlt=3000 OAT=25 Weight=13500 RwySlope=0.5 HeadWind=-5 RwyCond=0");
  perf::Engine wet = Case("PressAlt=3000 OAT=25 Weight=13500 RwySlope=0.5 HeadWind=-5 RwyCond=1");
  Call("LandDistDryWet", dry);
  Call("LandDistDryWet", wet);
  EXPECT_EQ(wet.DryLandDist, dry.DryLandDist);
  EXPECT_EQ(wet.DryLandDistFlapsUp, dry.DryLandDistFlapsUp);
  EXPECT_EQ(wet.WetLandDist, dry.WetLandDist);
  EXPECT_EQ(wet.ActualLandDist, dry.ActualLandDist);
  EXPECT_EQ(wet.LandDistFlapsUp, dry.LandDistFlapsUp);
  EXPECT_DOUBLE_EQ(wet.OEILandDist, dry.OEILandDist * 1.15);
}

TEST(LandDistDryWet, SlopeStageJoinsTheLevelDistance) {
  perf::Engine level = Case("PressAlt=0 OAT=15 Weight=12000");
  perf::Engine tilted = Case("PressAlt=0 OAT=15 Weight=12000 RwySlope=0.0001");
  Call("LandDistDryWet", level);
  Call("LandDistDryWet", tilted);
  // A hair of slope gives the level distance: the stage's own 1 ft comes in with the slope
  // (a ten-thousandth of it here), and the slope itself moves the distance by about 0.02 ft.
  EXPECT_NEAR(tilted.DryLandDist, level.DryLandDist, 0.05);
}

struct VrefCase {
  const char* name;
  double weight;
  double vref;
};

void PrintTo(const VrefCase& c, std::ostream* os) { *os << c.name; }

class VrefByWeightTable : public testing::TestWithParam<VrefCase> {};

TEST_P(VrefByWeightTable, GivesWholeKnots) {
  perf::Engine e;
  e.Weight = GetParam().weight;
  Call("VrefByWeight", e);
  EXPECT_EQ(e.Vref, GetParam().vref);
}

INSTANTIATE_TEST_SUITE_P(
    Landing, VrefByWeightTable,
    testing::Values(VrefCase{"below_12000lb_flat", 11999, 100}, VrefCase{"at_12000lb", 12000, 100},
                    VrefCase{"half_knot_rounds_up", 12250, 101}, VrefCase{"at_13000lb_join", 13000, 102},
                    VrefCase{"103_5kt_rounds_up", 13500, 104}, VrefCase{"at_14000lb_join", 14000, 105},
                    VrefCase{"at_15000lb", 15000, 109}),
    [](const testing::TestParamInfo<VrefCase>& info) { return info.param.name; });

TEST(FindLandClimbWeight, TemperatureOnALineGivesThatLine) {
  for (int line = 1; line <= 11; ++line) {
    perf::Engine e = Case("PressAlt=3000");
    e.OAT = 5.0 * (line - 1);
    Call("FindLandClimbWeight", e);
    EXPECT_DOUBLE_EQ(e.LandClimbLimitedWeight, e.ChartPoint[line] - 1.9) << e.OAT;
    EXPECT_EQ(e.ChartAlt, 3000.0);
  }
}

TEST(FindLandClimbWeight, RaisesTheChartAltitudeForAntiIce) {
  const struct {
    int eai;
    double chartAlt;
  } cases[] = {{0, 4000}, {1, 5350}, {2, 6100}};
  for (const auto& c : cases) {
    perf::Engine e = Case("PressAlt=4000 OAT=20");
    e.EAI = c.eai;
    Call("FindLandClimbWeight", e);
    EXPECT_EQ(e.ChartAlt, c.chartAlt) << c.eai;
  }
}

}  // namespace

namespace {

struct IceRow {
  const char* name;
  int rwyCond;
  double depth;  // the slush's specific gravity; not read on the others
};

void PrintTo(const IceRow& r, std::ostream* os) { *os << r.name; }

class IceAccumulation : public testing::TestWithParam<IceRow> {};

// Ice accumulation lengthens the landing on every runway, by at least what it adds on a dry
// one (a quarter, a fifth with flaps up); a contaminated runway's chart carries no factor of
// its own for it.
TEST_P(IceAccumulation, LengthensEveryLandingDistance) {
  const IceRow& r = GetParam();
  for (double weight : {11000.0, 14000.0}) {
    const std::string inputs = "PressAlt=0 OAT=15 Weight=" + std::to_string(weight) +
                               " RwyCond=" + std::to_string(r.rwyCond) + " Depth=" + std::to_string(r.depth);
    perf::Engine clean = Case(inputs + " EAI=0");
    perf::Engine iced = Case(inputs + " EAI=2");
    Call("CalcLanding", clean);
    Call("CalcLanding", iced);
    EXPECT_GE(iced.ActualLandDist, clean.ActualLandDist * 1.2) << weight;
    EXPECT_GE(iced.LandDistFlapsUp, clean.LandDistFlapsUp * 1.2) << weight;
  }
}

INSTANTIATE_TEST_SUITE_P(Conditions, IceAccumulation,
                         testing::Values(IceRow{"dry", 0, 0}, IceRow{"wet", 1, 0}, IceRow{"standing_water", 2, 0},
                                         IceRow{"slush", 3, 0.5}, IceRow{"wet_snow", 4, 0},
                                         IceRow{"dry_snow", 5, 0}, IceRow{"compacted_snow", 6, 0}),
                         [](const testing::TestParamInfo<IceRow>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// Cases where the climb-limit chart allows a weight the approach climb misses: hot and high with
// anti-ice on, which the climb-limit chart charges in altitude and the approach-climb chart in
// gradient. The chart's weight lies less than half a pound above the heaviest weight that reaches
// the gradient, and a little more than a whole pound above it.
struct ApproachClimbRow {
  const char* name;
  double pressAlt, oat;
  double limit;  // the heaviest whole pound that reaches the gradient
};

void PrintTo(const ApproachClimbRow& r, std::ostream* os) { *os << r.name; }

class ApproachClimbLimit : public testing::TestWithParam<ApproachClimbRow> {};

double ApproachClimbGradientAt(const ApproachClimbRow& r, double weight) {
  perf::Engine e = Case("EAI=1");
  e.PressAlt = r.pressAlt;
  e.OAT = r.oat;
  e.Weight = weight;
  Call("CalcLanding", e);
  return e.ApproachClimbGradient;
}

// The climb-limited weight is the heaviest whole pound at which the approach climb reaches its
// gradient: it reaches it there, and 1 lb more does not.
TEST_P(ApproachClimbLimit, IsTheHeaviestWholePoundThatReachesTheGradient) {
  const ApproachClimbRow& r = GetParam();
  perf::Engine e = Case("EAI=1 Weight=12000");
  e.PressAlt = r.pressAlt;
  e.OAT = r.oat;
  Call("CalcLanding", e);
  EXPECT_EQ(e.LandClimbWeightByGradient, 1);
  EXPECT_EQ(e.LandClimbLimitedWeight, r.limit);
  EXPECT_GE(ApproachClimbGradientAt(r, e.LandClimbLimitedWeight), perf::kRequiredApproachClimbPercent);
  EXPECT_LT(ApproachClimbGradientAt(r, e.LandClimbLimitedWeight + 1), perf::kRequiredApproachClimbPercent);
}

INSTANTIATE_TEST_SUITE_P(
    HotAndHighAntiIceOn, ApproachClimbLimit,
    testing::Values(
        // The chart gives 10398.24 lb; the gradient is reached up to 10397.84 lb.
        ApproachClimbRow{"at_8300ft_48_99C", 8300, 48.99, 10397},
        // 10582.01 lb against 10581.82 lb.
        ApproachClimbRow{"at_8500ft_46_95C", 8500, 46.95, 10581},
        // 10716.38 lb against 10715.94 lb.
        ApproachClimbRow{"at_8900ft_44_27C", 8900, 44.27, 10715},
        // 10608.16 lb against 10607.80 lb.
        ApproachClimbRow{"at_9300ft_43_11C", 9300, 43.11, 10607},
        // 10520.05 lb against 10519.77 lb.
        ApproachClimbRow{"at_9600ft_42_28C", 9600, 42.28, 10519}),
    [](const testing::TestParamInfo<ApproachClimbRow>& i) { return std::string(i.param.name); });

}  // namespace
