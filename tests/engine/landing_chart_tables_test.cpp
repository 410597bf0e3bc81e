// What the flight-manual descriptions state about the landing and enroute charts as a
// whole, checked on the compiled tables: guide lines pass through their baselines,
// neighbouring bands meet within the stated tolerance, the ceiling lines keep their
// order and the wind factors lengthen a tailwind and shorten a headwind landing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_climb_gradients.h"
#include "performance/landing/generated/land_climb_weight.h"
#include "performance/landing/generated/land_dist_comp_snow.h"
#include "performance/landing/generated/land_dist_dry_snow.h"
#include "performance/landing/generated/land_dist_dry_wet.h"
#include "performance/landing/generated/land_dist_slush.h"
#include "performance/landing/generated/land_dist_water.h"
#include "performance/landing/generated/land_dist_wet_snow.h"
#include "performance/landing/generated/service_ceiling.h"

namespace {

using perf::BandFit;
namespace t = perf::tables;

// Each row pairs a table of fitted guide lines with the value each line should give at one shared
// reference input. Line k is read at `at` and compared with baselines[k], and the row's name
// labels the generated test.
struct GuideLines {
  const char* name;
  // Points at the first of several fits stored one after another. The test reads fits[0] through
  // fits[baselines.size() - 1], so the table must hold at least as many lines as there are
  // baselines.
  const BandFit* fits;
  std::vector<double> baselines;
  double at;  // the reference weight, slope or specific gravity
  // The absolute allowance handed to EXPECT_NEAR. Zero demands the exact baseline, as every slope
  // row except dry_wet_slope does.
  double tolerance;
};

// Makes gtest print a failing parameter by its name instead of dumping the raw bytes of the
// struct.
void PrintTo(const GuideLines& c, std::ostream* os) { *os << c.name; }

// Builds count evenly spaced baselines: Even(2200, 280, 6) gives 2200, 2480, 2760, 3040, 3320 and
// 3600. Each value is computed as first + spacing * k rather than as a running sum, so rounding
// does not pile up along the list.
std::vector<double> Even(double first, double spacing, int count) {
  std::vector<double> v;
  for (int k = 0; k < count; ++k) v.push_back(first + spacing * k);
  return v;
}

class LandingGuideLines : public testing::TestWithParam<GuideLines> {};

TEST_P(LandingGuideLines, PassThroughTheirBaselines) {
  const GuideLines& g = GetParam();
  for (size_t k = 0; k < g.baselines.size(); ++k) {
    EXPECT_NEAR(perf::EvaluateBandFit(g.fits[k], g.at), g.baselines[k], g.tolerance) << "line " << k + 1;
  }
}

// The name generator makes each row's name the test suffix, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Landing, LandingGuideLines,
    testing::Values(
        GuideLines{"dry_wet_weight", t::LandDistDryWetWeightLines, {2200, 3100}, 10000, 0.01},
        GuideLines{"dry_wet_slope", t::LandDistDryWetSlopeLines, Even(2200, 280, 6), 0, 0.3},  // line 5: 3319.725
        GuideLines{"approach_climb_weight", t::ApproachClimbWeightLines, Even(3.8, 2.44, 5), 10000, 0.001},
        GuideLines{"balked_landing_weight", t::BalkedLandingClimbWeightLines, Even(1500, 250, 8), 10000, 0.001},
        GuideLines{"compacted_snow_weight", t::LandDistCompSnowWeightLines, {2395, 2660, 2930, 3210}, 10000, 0.01},
        GuideLines{"compacted_snow_slope", t::LandDistCompSnowSlopeLines, Even(2400, 220, 7), 0, 0},
        GuideLines{"dry_snow_weight", t::LandDistDrySnowWeightLines, Even(3000, 810, 5), 10000, 0.01},
        GuideLines{"dry_snow_slope", t::LandDistDrySnowSlopeLines, Even(3000, 1125, 5), 0, 0},
        GuideLines{"wet_snow_weight", t::LandDistWetSnowWeightLines, Even(3000, 875, 5), 10000, 0.01},
        GuideLines{"wet_snow_slope", t::LandDistWetSnowSlopeLines, Even(3000, 1125, 5), 0, 0},
        GuideLines{"slush_weight", t::LandDistSlushWeightLines, Even(3000, 875, 5), 10000, 0.01},
        GuideLines{"slush_specific_gravity", t::LandDistSlushSpecGravLines, Even(3000, 560, 9), 0.65, 0.001},
        GuideLines{"slush_slope", t::LandDistSlushSlopeLines, Even(3000, 1250, 5), 0, 0},
        GuideLines{"standing_water_weight", t::LandDistWaterWeightLines, Even(3000, 1125, 5), 10000, 0.01},
        GuideLines{"standing_water_slope", t::LandDistWaterSlopeLines, Even(3253, 1373, 5), 0, 0}),
    [](const testing::TestParamInfo<GuideLines>& info) { return info.param.name; });

// Each row lists fits whose neighbouring bands must agree at every shared edge. The fits can all
// come from one table or be single fits, such as the tail and head halves of a wind stage.
struct Joins {
  const char* name;
  std::vector<const BandFit*> fits;
  double tolerance;
};

void PrintTo(const Joins& c, std::ostream* os) { *os << c.name; }

// Returns pointers to fits[0] through fits[count - 1]. Nothing here checks count, so it must not
// exceed the length of the table passed in.
std::vector<const BandFit*> All(const BandFit* fits, int count) {
  std::vector<const BandFit*> v;
  for (int k = 0; k < count; ++k) v.push_back(fits + k);
  return v;
}

class LandingBandJoins : public testing::TestWithParam<Joins> {};

TEST_P(LandingBandJoins, MeetWithinTheStatedTolerance) {
  const Joins& j = GetParam();
  for (size_t k = 0; k < j.fits.size(); ++k) {
    const BandFit& fit = *j.fits[k];
    // Band i-1 ends and band i begins at edges[i - 1]. A fit with n bands therefore has n - 1
    // edges to test, and a fit with a single band tests none.
    for (int i = 1; i < fit.bandCount; ++i) {
      const double edge = fit.edges[i - 1];
      // Both neighbouring bands are evaluated at the same edge. Their difference is the step the
      // curve shows when its input crosses that edge.
      EXPECT_NEAR(perf::EvaluateBand(fit.bands[i - 1], edge), perf::EvaluateBand(fit.bands[i], edge), j.tolerance)
          << "line " << k + 1 << ", edge " << edge;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Landing, LandingBandJoins,
    testing::Values(Joins{"flaps_up_conversion", {&t::LandDistFlapsUpConversion}, 0.001},
                    Joins{"approach_climb_altitude", All(t::ApproachClimbAltLines, 6), 0.3},
                    Joins{"approach_climb_weight", All(t::ApproachClimbWeightLines, 5), 0.3},
                    Joins{"balked_landing_altitude", All(t::BalkedLandingClimbAltLines, 6), 0.3},
                    Joins{"balked_landing_weight", All(t::BalkedLandingClimbWeightLines, 8), 0.3},
                    Joins{"compacted_snow_altitude", All(t::LandDistCompSnowAltLines, 6), 0.08},
                    Joins{"compacted_snow_weight", All(t::LandDistCompSnowWeightLines, 4), 0.08},
                    Joins{"compacted_snow_slope", All(t::LandDistCompSnowSlopeLines, 7), 0.08},
                    Joins{"compacted_snow_wind",
                          {&t::LandDistCompSnowWind.tail, &t::LandDistCompSnowWind.head}, 0.0001},
                    Joins{"vref_by_weight", {&t::VrefByWeightFit}, 1e-9}),
    [](const testing::TestParamInfo<Joins>& info) { return info.param.name; });

TEST(ServiceCeilingLines, EachHeavierLineLiesLowerFromMinus70To70C) {
  // Stepping in whole tenths and dividing puts every temperature exactly on the grid, including
  // the end point 70.0. That gives 1401 temperatures, with no drift from repeatedly adding 0.1.
  for (int tenths = -700; tenths <= 700; ++tenths) {
    const double oat = tenths / 10.0;
    // Covers the 7 adjacent pairs among the 8 lines. EXPECT_GT needs a strict gap, so two lines
    // touching at any sampled temperature fail.
    for (int k = 1; k < 8; ++k) {
      EXPECT_GT(perf::EvaluateBandFit(t::ServiceCeilingSEWeightLines[k - 1], oat),
                perf::EvaluateBandFit(t::ServiceCeilingSEWeightLines[k], oat))
          << "lines " << k << " and " << k + 1 << " at " << oat;
    }
  }
}

TEST(BalkedClimbGradientFit, QuotedPoints) {
  // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the fit must give 2.306 at zero
  // to full double precision.
  EXPECT_DOUBLE_EQ(perf::EvaluateBandFit(t::BalkedClimbGradientFit, 0.0), 2.306);
  // The first break lies where the gradient reaches 15 %.
  EXPECT_NEAR(perf::EvaluateBandFit(t::BalkedClimbGradientFit, 1735.329), 15.0, 5e-5);
}

TEST(LandingWindFactors, AreNegativeOverLandingDistances) {
  const perf::WindStage* winds[] = {&t::LandDistDryWetWind,  &t::LandDistCompSnowWind, &t::LandDistDrySnowWind,
                                    &t::LandDistWetSnowWind, &t::LandDistSlushWind,    &t::LandDistWaterWind};
  for (const perf::WindStage* w : winds) {
    // Samples 1101 distances per wind stage, from 1000 to 12000 in steps of 10. Whole numbers add
    // exactly in double, so the loop reaches 12000 itself.
    for (double x = 1000; x <= 12000; x += 10) {
      // The tail and head factors must both stay strictly below zero at every sample. The distance
      // is streamed into the message so a failure shows where it happened.
      EXPECT_LT(perf::EvaluateBandFit(w->tail, x), 0.0) << x;
      EXPECT_LT(perf::EvaluateBandFit(w->head, x), 0.0) << x;
    }
  }
}

}  // namespace
