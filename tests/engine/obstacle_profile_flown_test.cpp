// A weight shown in obstacle mode clears the obstacle flown as the card prints it: from the
// 35-ft screen height at the end of the takeoff distance the aircraft climbs at the net second
// segment (read at the top of that climb above the field, 1.8 degC colder per 1000 ft, as a
// SID's climb is read), on to the height held where the card says to hold V2 and takeoff flaps,
// else to 400 ft and then at the third-segment gradient from the horizontal distance to the
// third segment printed, which is never before the second segment reaches 400 ft; an obstacle
// in the first segment is climbed to at the first-segment gradient. The gradients are read
// here from the charts, not taken from the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "performance/kernel/kernel.h"
#include "performance/takeoff/takeoff.h"

namespace {

using perf::Engine;
using perf::ObstacleRule;

constexpr double kScreenFt = 35.0;
constexpr double kThirdSegmentFt = 400.0;

// The net second segment at the weight shown, climbing to `aboveField` ft over the field.
double SecondSegmentAt(const Engine& shown, double aboveField) {
  Engine e = shown;
  const double top = std::max(0.0, aboveField);
  e.ChartAlt = e.PressAlt + top;
  e.ChartOAT = e.OAT - top * 1.8 / 1000;
  perf::DoSeg2Grad(e);
  return e.NetSeg2Gradient;
}

double FirstSegmentAt(const Engine& shown) {
  Engine e = shown;
  perf::DoSeg1Grad(e);
  return e.Seg1Gradient;
}

// The third segment at the weight shown, read at the field or, for an obstacle more than
// 1500 ft above the end of the takeoff distance, that much higher.
double ThirdSegmentAt(const Engine& shown, double obstacleAboveTOD) {
  Engine e = shown;
  const double above = std::max(0.0, obstacleAboveTOD - 1500);
  e.ChartAlt = e.PressAlt + above;
  e.ChartOAT = e.OAT - above * 1.8 / 1000;
  perf::DoSeg3Grad(e);
  return e.Seg3Gradient;
}

struct Flown {
  double height;        // the aircraft's height above the end of the takeoff distance at the obstacle, ft
  double obstacle;      // the obstacle's, ft
  double start = 0;     // the start of the third segment printed, ft from the end of the takeoff distance
  double reaches = 0;   // where the second segment flown reaches 400 ft, ft from there
  bool third = false;   // the profile goes through a third segment
};

// The profile the record after CalcTakeoff prints, flown to the obstacle.
Flown FlyPrinted(const Engine& e) {
  const double slopeRise = e.TOFieldLength * e.RwySlope / 100;
  const double h = e.ObsHeight - slopeRise;
  const double d = e.ObsDist - e.TOFieldLength;
  Flown f{0, h};
  if (e.ObsSegment == 1) {
    f.height = kScreenFt + FirstSegmentAt(e) / 100 * d;
  } else if (e.ObsHoldHeight > 0 || e.ObsSegment == 2) {
    // The climb on to the obstacle (or the height held) at the second segment read at its top.
    const double top = e.ObsHoldHeight > 0 ? e.ObsHoldHeight : h;
    f.height = kScreenFt + SecondSegmentAt(e, top + slopeRise) / 100 * d;
  } else {
    f.third = true;
    const double second = SecondSegmentAt(e, kThirdSegmentFt + slopeRise);
    f.reaches = (kThirdSegmentFt - kScreenFt) * 100 / second;
    f.start = e.HorizDistSeg3;
    const double climbed = kScreenFt + second / 100 * std::min(d, f.reaches);
    f.height = d <= f.start ? climbed : kThirdSegmentFt + ThirdSegmentAt(e, h) / 100 * (d - f.start);
  }
  return f;
}

struct Request {
  const char* name;
  double alt, fieldElev, oat, headWind, runway, slope;
  int flaps, bleed, eai;
  double height, distance;
  double before;  // the weight the obstacle allowed before, lb: it must now allow less
};

void PrintTo(const Request& r, std::ostream* os) { *os << r.name; }

Engine RunRequest(const Request& r) {
  Engine e;
  e.PressAlt = r.alt;
  e.FieldElev = r.fieldElev;
  e.OAT = r.oat;
  e.HeadWind = r.headWind;
  e.RwyLength = r.runway;
  e.RwySlope = r.slope;
  e.Flaps = r.flaps;
  e.Bleed = e.BleedPwr = r.bleed;
  e.EAI = r.eai;
  e.ObsMode = 2;
  e.ObsHeight = r.height;
  e.ObsDist = r.distance;
  perf::CalcTakeoff(e);
  return e;
}

class PrintedProfile : public testing::TestWithParam<Request> {};

TEST_P(PrintedProfile, ClearsTheObstacleWithLessWeightThanBefore) {
  const Request& r = GetParam();
  const Engine e = RunRequest(r);
  ASSERT_EQ(e.OffChart, 0);
  EXPECT_LT(e.Weight, r.before);
  const Flown f = FlyPrinted(e);
  EXPECT_GE(f.height, f.obstacle - 1e-6) << "at " << e.Weight << " lb";
  if (f.third) {
    EXPECT_GE(f.start, f.reaches - 1e-6);
  }
  // The gradient box A shows for the second segment is the one flown.
  if (e.ObsRuleAsShown != static_cast<int>(ObstacleRule::FirstSegment)) {
    const double slopeRise = e.TOFieldLength * e.RwySlope / 100;
    const double top = f.third ? kThirdSegmentFt : (e.ObsHoldHeight > 0 ? e.ObsHoldHeight : f.obstacle);
    EXPECT_EQ(e.NetSeg2GradientFlown, perf::GradientShown(SecondSegmentAt(e, top + slopeRise)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    IssueRows, PrintedProfile,
    testing::Values(
        // 4000 ft, 30 degC, 10-kt tailwind, flaps approach, anti-ice on: the hold to 800 ft
        // at 1.69 % passed 52 ft under the obstacle at 13892 lb.
        Request{"ApproachHoldTo800Ft", 4000, 4000, 30, -10, 10000, 0, 1, 0, 1, 800, 50000, 13892},
        // Sea level, 50 degC, 20-kt headwind, flaps up: the third segment was printed from
        // 13285 ft, where the second segment flown was at 278 ft.
        Request{"UpThirdSegmentFromWhereTheSecondReaches400Ft", 0, 0, 50, 20, 12000, 0, 0, 0, 0, 1000, 50000, 14931},
        // 2176 ft, 39 degC, 9-kt tailwind, runway 0.6 % uphill, flaps approach, bleed air on: an
        // obstacle below 400 ft where the far chart asked 1.54 % and the straight climb 1.73 %.
        Request{"ApproachBelow400FtPastTheFarChartsLines", 2176, 2176, 39, -9, 9226, 0.6, 1, 1, 0, 383, 25437,
                14453}),
    [](const auto& info) { return std::string(info.param.name); });

// Obstacles 121 to 1500 ft high, 1000 to 60000 ft past the runway end, fields up to 8000 ft,
// both flaps settings, bleed air and anti-ice on and off, winds and slopes off every grid:
// wherever an obstacle weight is found, the printed profile clears the obstacle at the weight
// shown, and where the third segment is printed it starts no sooner than the second segment
// reaches 400 ft.
TEST(PrintedProfileSweep, ClearsRandomObstacles) {
  std::mt19937 rng(107);
  auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int held = 0, third = 0, second = 0, limited = 0;
  for (int n = 0; n < 600; ++n) {
    Request r{"random", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    r.alt = r.fieldElev = uniform(0, 8000);
    r.oat = uniform(-30, 45);
    r.headWind = uniform(-10, 25);
    r.runway = uniform(4500, 13000);
    r.slope = uniform(-2, 2);
    r.flaps = n % 2;
    r.bleed = (n / 2) % 2;
    r.eai = (n / 4) % 2;
    r.height = uniform(121, 1500);
    r.distance = r.runway + uniform(1000, 60000);
    const Engine e = RunRequest(r);
    if (e.OffChart != 0) continue;
    std::ostringstream at;
    at << r.height << " ft at " << r.distance << " ft; field " << r.alt << " ft, " << r.oat << " degC, wind "
       << r.headWind << " kt, runway " << r.runway << " ft at " << r.slope << " %, flaps " << r.flaps << ", bleed "
       << r.bleed << ", anti-ice " << r.eai << ": " << e.Weight << " lb";
    const Flown f = FlyPrinted(e);
    EXPECT_GE(f.height, f.obstacle - 1e-6) << at.str();
    if (f.third) {
      EXPECT_GE(f.start, f.reaches - 1e-6) << at.str();
    }
    if (e.ObsLimitedWeight < e.MaxTOWeight) ++limited;
    if (e.ObsHoldHeight > 0) {
      ++held;
    } else if (f.third) {
      ++third;
    } else {
      ++second;
    }
  }
  // Every way of clearing an obstacle sets weights in the sweep, so each is flown.
  EXPECT_GT(held, 10);
  EXPECT_GT(third, 10);
  EXPECT_GT(second, 10);
  EXPECT_GT(limited, 100);
}


// The clearance is not always better for less weight: on a steep uphill runway an obstacle just
// past its end sits above or below the end of the takeoff distance as that moves with the
// weight. The obstacle search accepted the field-limited weight, but the weight shown was the
// lighter climb limit, under the obstacle. The weight shown is judged against the obstacle.
Engine NearEndRequest(double alt, double oat, double headWind, double runway, double slope, int rwyCond, double depth,
                      int flaps, int bleed, int eai, double height, double distance) {
  Engine e;
  e.PressAlt = e.FieldElev = alt;
  e.OAT = oat;
  e.HeadWind = headWind;
  e.RwyLength = runway;
  e.RwySlope = slope;
  e.RwyCond = rwyCond;
  e.Depth = depth;
  e.Flaps = flaps;
  e.Bleed = e.BleedPwr = bleed;
  e.EAI = eai;
  e.ObsMode = 2;
  e.ObsHeight = height;
  e.ObsDist = distance;
  perf::CalcTakeoff(e);
  return e;
}

// Wet snow 0.45 in, 4182 ft, 42.5 degC, a 3.8-kt tailwind, runway 13744 ft at +1.89 %, flaps
// approach, bleed air on, an obstacle of 296.81 ft at 13947 ft: 13396 lb (the climb limit) was
// shown, 5 ft under the obstacle, beside an obstacle-limited weight of 14107 lb.
TEST(NearEndObstacle, TheWeightShownClearsTheObstacle) {
  Engine e = NearEndRequest(4182.062, 42.539, -3.835, 13744.4, 1.8895, 4, 0.4491, 1, 1, 0, 296.81, 13947);
  ASSERT_EQ(e.OffChart, 0);
  EXPECT_LT(e.Weight, 13396);
  EXPECT_EQ(e.ObsLimitedWeight, e.Weight);
  EXPECT_GE(e.ObsGradientTested, e.ObsGradientNeeded);
  const Flown f = FlyPrinted(e);
  EXPECT_GE(f.height, f.obstacle - 1e-6) << "at " << e.Weight << " lb";
  EXPECT_TRUE(perf::ObstacleClearedAt(e, e.Weight));
}

// Obstacles within 800 ft of the end of runways 1 to 2 % uphill, as high as the runway's rise
// would put them from its start (90 to 100 % of it), hot fields from 2000 to 7000 ft, every
// runway condition, both flaps settings, bleed air and anti-ice on and off, off every grid:
// wherever the request is on the chart, the weight shown clears the obstacle, judged as the
// search judges a trial and flown as printed. Such an obstacle needs about the runway's slope,
// and where it needs less, a shorter takeoff (a lighter aircraft) leaves it needing more.
TEST(NearEndObstacle, RandomObstaclesPastSlopedRunwaysAreClearedAtTheWeightShown) {
  std::mt19937 rng(1071);
  auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  int onChart = 0, heldDown = 0;
  for (int n = 0; n < 6000; ++n) {
    const double alt = uniform(2000, 7000);
    const double runway = uniform(4500, 14000);
    const double slope = uniform(1, 2);
    const double distance = runway + uniform(1, 800);
    Engine e = NearEndRequest(alt, uniform(20, 50), uniform(-10, 20), runway, slope, static_cast<int>(n % 7),
                              uniform(0.125, 0.5), (n / 7) % 2, (n / 14) % 2, (n / 28) % 2,
                              35 + slope / 100 * distance * uniform(0.9, 1), distance);
    if (e.OffChart != 0) continue;
    ++onChart;
    std::ostringstream at;
    at << e.ObsHeight << " ft at " << e.ObsDist << " ft; field " << alt << " ft, " << e.OAT << " degC, wind "
       << e.HeadWind << " kt, runway " << runway << " ft at " << slope << " %, condition " << e.RwyCond << ", depth "
       << e.Depth << ", flaps " << e.Flaps << ", bleed " << e.Bleed << ", anti-ice " << e.EAI << ": " << e.Weight
       << " lb";
    EXPECT_TRUE(perf::ObstacleClearedAt(e, e.Weight)) << at.str();
    const Flown f = FlyPrinted(e);
    EXPECT_GE(f.height, f.obstacle - 1e-6) << at.str();
    // The case of the fault: the obstacle cleared where the search starts, at the field-limited
    // weight, and not at a lighter limit below it.
    Engine judge = e;
    const double others = std::floor(std::min({e.ClimbLimitedWeight, e.TireLimitedWeight, e.MaxTOWeight}));
    if (others < e.FieldLimitedWeight && perf::ObstacleClearedAt(judge, std::min(e.FieldLimitedWeight, e.MaxTOWeight)) &&
        !perf::ObstacleClearedAt(judge, others))
      ++heldDown;
  }
  EXPECT_GT(onChart, 3000);
  // The sweep meets the case of the fault.
  EXPECT_GT(heldDown, 0) << onChart << " on the chart";
}

}  // namespace
