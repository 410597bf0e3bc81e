// A limit weight is the heaviest whole pound that meets its limit unrounded: the weight
// shown meets the field length, SID or obstacle requirement as the charts give it, and 1 lb
// more does not. Whole requests through CalcTakeoff on the aircraft's charts, each limit
// then checked on its own at the weight shown and 1 lb above.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "performance/kernel/engine.h"
#include "performance/takeoff/takeoff.h"

namespace {

using perf::Engine;

enum class Limit { FieldLength, Sid, Obstacle };

struct Row {
  const char* name;
  Limit limit;
  double fieldElev, oat, headWind, runway, slope;
  int rwyCond, flaps, eai, bleed;
  double obsHeight, obsDist;  // the obstacle, or the SID altitude and gradient (percent)
  double shown;               // the weight the request shows
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

Engine Request(const Row& r) {
  Engine e;
  e.PressAlt = e.FieldElev = r.fieldElev;
  e.OAT = r.oat;
  e.HeadWind = r.headWind;
  e.RwyLength = r.runway;
  e.RwySlope = r.slope;
  e.RwyCond = r.rwyCond;
  e.Depth = 0.25;
  e.Flaps = r.flaps;
  e.EAI = r.eai;
  e.Bleed = e.BleedPwr = r.bleed;
  if (r.limit == Limit::Obstacle) {
    e.ObsMode = 2;
    e.ObsHeight = r.obsHeight;
    e.ObsDist = r.obsDist;
  } else if (r.limit == Limit::Sid) {
    e.ObsMode = 1;
    e.SIDAltitude = r.obsHeight;
    e.SIDGradient = r.obsDist;
    e.SIDGradientPercent = 1;
  }
  e.MaxTOWeight = 15000;
  e.MinTOWeight = 10000;
  return e;
}

// Whether the request's limit is met at `weight`, unrounded.
bool Meets(const Row& r, double weight) {
  Engine e = Request(r);
  switch (r.limit) {
    case Limit::FieldLength:
      e.Weight = weight;
      perf::DoTOdistDryFloor(e);
      return e.TOFieldLength <= e.RwyLength;
    case Limit::Obstacle:
      return perf::ObstacleClearedAt(e, weight);
    case Limit::Sid:
      // A SID search that starts at `weight` ends there exactly when the SID is met there.
      e.FieldLimitedWeight = weight;
      perf::FindSIDWeight(e);
      return e.OffChart == 0 && e.ObsLimitedWeight == weight;
  }
  return false;
}

class WholePoundLimit : public testing::TestWithParam<Row> {};

TEST_P(WholePoundLimit, ShownWeightMeetsItAndOnePoundMoreDoesNot) {
  const Row& r = GetParam();
  Engine e = Request(r);
  perf::CalcTakeoff(e);
  ASSERT_EQ(e.OffChart, 0);
  EXPECT_EQ(e.Weight, r.shown);
  const double limit = r.limit == Limit::FieldLength ? e.FieldLimitedWeight : e.ObsLimitedWeight;
  EXPECT_EQ(limit, e.Weight) << "the limit of the row sets the weight";
  EXPECT_TRUE(Meets(r, e.Weight));
  EXPECT_FALSE(Meets(r, e.Weight + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, WholePoundLimit,
    testing::Values(
        // Once shown as 14217 lb, where the obstacle is cleared up to 14216.87 lb: the halving read
        // the requirement rounded to 0.001 % and its first trial did not.
        Row{"obstacle_wet_downhill_tailwind_flaps_appr", Limit::Obstacle, 0, -20, -10, 6000, -1, 1, 1, 1, 1, 150, 9000,
            14205},
        // The same obstacle on 7000 ft and on a 100-ft shorter runway, which once gained 1 lb (12612
        // and 12613 lb): the halving started from each runway's field-limited weight and stopped
        // within its 0.1-lb step at different fractions.
        Row{"obstacle_6000ft_35_runway_7000", Limit::Obstacle, 6000, 35, 0, 7000, 0, 1, 1, 0, 0, 200, 11000, 12570},
        Row{"obstacle_6000ft_35_runway_6900", Limit::Obstacle, 6000, 35, 0, 6900, 0, 1, 1, 0, 0, 200, 11000, 12570},
        Row{"obstacle_third_segment", Limit::Obstacle, 2000, 20, 0, 5000, 0, 0, 0, 0, 0, 900, 20000, 13296},
        // Once 13155 lb: the field-length halving stopped 0.8 lb short, and 13156 lb fits.
        Row{"field_length_hot_high_bleed_on", Limit::FieldLength, 5000, 35, 0, 6000, 0, 0, 0, 0, 1, 0, 0, 13156},
        Row{"field_length_slush_cold_tailwind", Limit::FieldLength, 0, -40, -10, 5707, 0, 3, 1, 0, 0, 0, 0, 12561},
        Row{"sid_percent", Limit::Sid, 2000, 20, 0, 5000, 0, 0, 0, 0, 0, 5000, 6.5, 12356}),
    [](const testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

}  // namespace
