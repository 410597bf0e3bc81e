// The holds read the charts they hold. A figure held over shallower layers of a contaminant,
// over lower SID points and colder days, or over lighter landing weights is never kinder than
// the chart's own reading at the entered value nor at any of those, between any two readings
// too, and it is no more than the chart gives at one of them. Entries are drawn at random over
// the windows' envelope, never on a grid of the hold's own, for every runway condition the
// program lists and every flaps setting; the rows that showed the faults are named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/runway_condition.h"
#include "performance/contaminated/contaminated_stages.h"
#include "performance/contaminated/snow_wrapper_stages.h"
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
#include "requests/item_bounds.h"

namespace {

using perf::Engine;

std::string RowName(std::string name) {
  for (char& c : name) {
    if (c == ' ') c = '_';
  }
  return name;
}

// The window's temperature limit at a pressure altitude: ISA cut to a tenth, plus 37 degC.
double WarmestDay(double pressAlt) { return std::min(55.0, std::floor((15.0 - 0.00198 * pressAlt) * 10) / 10 + 37); }

// The edges of every band fit in `fits`, each with the value a hair below it: where a chart
// built from them may take its greatest value without a reading on any grid finding it.
void AddEdges(std::vector<double>& at, std::span<const perf::BandFit> fits) {
  for (const perf::BandFit& fit : fits) {
    for (int i = 0; i < fit.bandCount - 1; ++i) {
      at.push_back(fit.edges[i]);
      at.push_back(std::nextafter(fit.edges[i], -HUGE_VAL));
    }
  }
}

// ---- Contaminant depth ---------------------------------------------------------------------

// Every depth line of every wrapper that reads the depth.
const std::vector<double>& DepthLineEdges() {
  static const std::vector<double> edges = [] {
    std::vector<double> at;
    for (const perf::ContaminatedCorrections* c :
         {&perf::kCorrectionsTOdistWaterFlapsUp, &perf::kCorrectionsTOdistWaterFlapsAppr,
          &perf::kCorrectionsTOdistSlushFlapsUp, &perf::kCorrectionsTOdistSlushFlapsAppr}) {
      AddEdges(at, c->depth->lines);
    }
    for (const perf::SnowFieldLengthStages* s :
         {&perf::kStagesTOdistWetSnowFlapsUp, &perf::kStagesTOdistWetSnowFlapsAppr, &perf::kStagesTOdistDrySnowFlapsUp,
          &perf::kStagesTOdistDrySnowFlapsAppr}) {
      AddEdges(at, s->depthLines);
    }
    return at;
  }();
  return edges;
}

// The depths from the shallowest up to `depth` at which a held figure is compared with the
// chart: every 0.0005 in., every depth-line edge and a hair below it, and `depth` itself.
std::vector<double> ShallowerDepths(double depth) {
  std::vector<double> at;
  for (double d = 0.125; d < depth; d += 0.0005) at.push_back(d);
  for (double d : DepthLineEdges()) {
    if (d >= 0.125 && d <= depth) at.push_back(d);
  }
  at.push_back(depth);
  return at;
}

struct DepthRow {
  std::string name;
  int rwyCond;
  int flaps;
};

void PrintTo(const DepthRow& r, std::ostream* os) { *os << r.name; }

std::vector<DepthRow> DepthRows() {
  std::vector<DepthRow> rows;
  for (const runway::Traits& t : runway::Table) {
    if (!t.readsDepth) continue;
    for (int flaps : perf::kTakeoffFlapSettings) {
      rows.push_back({RowName(std::string(t.listName) + (flaps == perf::FlapsUp ? "_flaps_up" : "_flaps_appr")),
                      t.engineCode, flaps});
    }
  }
  return rows;
}

struct DepthCase {
  double pressAlt, oat, headWind, slope, weight, depth;
  int bleed, eai;
};

// Where the charts' field length falls with depth, a case in three is drawn: at the cold, low
// corner (short runs), at the hot, high corner heavy (long runs), and anywhere.
enum class Corner { ColdLow, HotHigh, Anywhere };

DepthCase DrawDepthCase(std::mt19937& rng, Corner corner) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  DepthCase c{};
  switch (corner) {
    case Corner::ColdLow:
      c.pressAlt = 2000 * u(rng);
      c.oat = -45 + 25 * u(rng);
      c.weight = 10000 + 5000 * u(rng);
      break;
    case Corner::HotHigh:
      c.pressAlt = 5000 + 5000 * u(rng);
      c.oat = WarmestDay(c.pressAlt) - 30 * u(rng);
      c.weight = 12500 + 2500 * u(rng);
      break;
    case Corner::Anywhere:
      c.pressAlt = 10000 * u(rng);
      c.oat = -45 + (WarmestDay(c.pressAlt) + 45) * u(rng);
      c.weight = 10000 + 5000 * u(rng);
      break;
  }
  c.headWind = -10 + 40 * u(rng);
  c.slope = -2 + 4 * u(rng);
  // One depth in four near the shallowest, where the depth stage starts with its offset.
  c.depth = u(rng) < 0.25 ? 0.125 + 0.05 * u(rng) : 0.125 + 0.375 * u(rng);
  c.bleed = u(rng) < 0.5 ? 0 : 1;
  c.eai = u(rng) < 0.5 ? 0 : 1;
  return c;
}

Engine DepthRequest(const DepthRow& r, const DepthCase& c, double depth) {
  Engine e;
  e.PressAlt = e.FieldElev = e.ChartAlt = c.pressAlt;
  e.OAT = e.ChartOAT = c.oat;
  e.HeadWind = c.headWind;
  e.RwySlope = c.slope;
  e.RwyCond = r.rwyCond;
  e.Flaps = r.flaps;
  e.Bleed = e.BleedPwr = c.bleed;
  e.EAI = c.eai;
  e.Depth = depth;
  e.Weight = c.weight;
  return e;
}

// The surface chart's own field length (the wrapper read alone) at a depth.
double ChartFieldLength(const DepthRow& r, const DepthCase& c, double weight, double depth) {
  Engine e = DepthRequest(r, c, depth);
  e.Weight = weight;
  perf::DoTOdist(e);
  return e.TOFieldLength;
}

// The field length a takeoff works with at a depth: ContamTOFieldLength, the surface's before
// the wet and dry floors, and TOFieldLength, with them.
Engine HeldFieldLength(const DepthRow& r, const DepthCase& c, double weight, double depth) {
  Engine e = DepthRequest(r, c, depth);
  e.Weight = weight;
  perf::DoTOdistDryFloor(e);
  return e;
}

class DepthHold : public testing::TestWithParam<DepthRow> {};

// Where two bands of a depth line meet, the value just below the edge and the one on it are
// summed from different polynomials and may differ in their last bits, ft.
constexpr double kLastBits = 1e-6;

// At a fixed weight the surface field length a takeoff works with is at least the chart's at
// the entered depth and at every shallower one, rises with the depth, and is no more than the
// greatest of the chart's readings there (within what lies between two readings 0.0005 in.
// apart).
TEST_P(DepthHold, FieldLengthIsTheGreatestTheChartGivesAtAnyShallowerDepth) {
  const DepthRow& r = GetParam();
  std::mt19937 rng(92u + static_cast<unsigned>(r.rwyCond * 2 + r.flaps));
  for (int k = 0; k < 150; ++k) {
    const DepthCase c = DrawDepthCase(rng, static_cast<Corner>(k % 3));
    const double held = HeldFieldLength(r, c, c.weight, c.depth).ContamTOFieldLength;
    double greatest = -HUGE_VAL;
    for (double d : ShallowerDepths(c.depth)) {
      const double chart = ChartFieldLength(r, c, c.weight, d);
      ASSERT_GE(held, chart - kLastBits) << c.pressAlt << " ft, " << c.oat << " degC, " << c.headWind << " kt, " << c.slope
                             << " %, " << c.weight << " lb: " << c.depth << " in. against " << d << " in.";
      greatest = std::max(greatest, chart);
    }
    EXPECT_LE(held, greatest + 0.05) << c.pressAlt << " ft, " << c.oat << " degC, " << c.weight << " lb, " << c.depth
                                     << " in.";
    std::uniform_real_distribution<double> shallower(0.125, c.depth);
    const double d = shallower(rng);
    EXPECT_LE(HeldFieldLength(r, c, c.weight, d).ContamTOFieldLength, held)
        << c.pressAlt << " ft, " << c.oat << " degC, " << c.weight << " lb: " << d << " in. against " << c.depth
        << " in.";
  }
}

// Whole requests on a runway the case about fills: the weight shown fits the runway on the
// chart's own field length (with the wet and dry floors) at the entered depth and at every
// shallower one, and a deeper layer never allows more.
TEST_P(DepthHold, WeightShownFitsTheChartAtEveryShallowerDepth) {
  const DepthRow& r = GetParam();
  std::mt19937 rng(920u + static_cast<unsigned>(r.rwyCond * 2 + r.flaps));
  int fieldLimited = 0;
  for (int k = 0; k < 90; ++k) {
    const DepthCase c = DrawDepthCase(rng, static_cast<Corner>(k % 3));
    const double runway = std::ceil(HeldFieldLength(r, c, c.weight, c.depth).TOFieldLength);
    auto request = [&](double depth) {
      Engine e = DepthRequest(r, c, depth);
      e.RwyLength = runway;
      perf::CalcTakeoff(e);
      return e;
    };
    const Engine shown = request(c.depth);
    if (shown.OffChart == -1) continue;
    if (shown.Weight == std::floor(shown.FieldLimitedWeight) && shown.Weight < shown.MaxTOWeight) ++fieldLimited;
    const Engine floors = HeldFieldLength(r, c, shown.Weight, 0.125);
    for (double d : ShallowerDepths(c.depth)) {
      const double chart = std::max(ChartFieldLength(r, c, shown.Weight, d), floors.TOFieldLength);
      ASSERT_LE(chart, runway) << c.pressAlt << " ft, " << c.oat << " degC, " << runway << " ft: " << shown.Weight
                               << " lb shown at " << c.depth << " in. needs more at " << d << " in.";
    }
    std::uniform_real_distribution<double> deeper(c.depth, 0.5);
    const double d = deeper(rng);
    const Engine deep = request(d);
    if (deep.OffChart == 0) {
      EXPECT_LE(deep.Weight, shown.Weight) << c.pressAlt << " ft, " << c.oat << " degC: " << d << " in. against "
                                           << c.depth << " in.";
    }
  }
  EXPECT_GT(fieldLimited, 20);
}

INSTANTIATE_TEST_SUITE_P(EveryDepthConditionAndFlaps, DepthHold, testing::ValuesIn(DepthRows()),
                         [](const testing::TestParamInfo<DepthRow>& i) { return i.param.name; });

// The depth hold holds the depth stage and lets the slope and wind stages after it run on the
// held value: that gives the greatest field length of the shallower depths only where those
// stages never give a shorter run for a longer one. Every wrapper that reads the depth, over the
// runway slopes and winds the windows take, its chart value replaced by every foot from 2000 to
// 16000 ft (the depth stage not run, at the shallowest depth).
double gChartValue = 0;
void ChartValue(Engine& e, double) { e.ChartResult = gChartValue; }

TEST(DepthHoldStagesAfter, SlopeAndWindNeverShortenALongerRun) {
  std::vector<std::pair<const char*, std::function<double(Engine&)>>> wrappers;
  auto contaminated = [&](const char* name, const perf::ContaminatedCorrections& c) {
    wrappers.emplace_back(name, [&c](Engine& e) {
      double out = 0;
      perf::RunContaminatedWrapper(e, &ChartValue, e.PressAlt, &c, out);
      return out;
    });
  };
  auto snow = [&](const char* name, const perf::SnowFieldLengthStages& s) {
    wrappers.emplace_back(name, [&s](Engine& e) {
      perf::RunSnowFieldLength(e, &ChartValue, s);
      return e.TOFieldLength;
    });
  };
  contaminated("standing water, flaps up", perf::kCorrectionsTOdistWaterFlapsUp);
  contaminated("standing water, flaps approach", perf::kCorrectionsTOdistWaterFlapsAppr);
  contaminated("slush, flaps up", perf::kCorrectionsTOdistSlushFlapsUp);
  contaminated("slush, flaps approach", perf::kCorrectionsTOdistSlushFlapsAppr);
  snow("wet snow, flaps up", perf::kStagesTOdistWetSnowFlapsUp);
  snow("wet snow, flaps approach", perf::kStagesTOdistWetSnowFlapsAppr);
  snow("dry snow, flaps up", perf::kStagesTOdistDrySnowFlapsUp);
  snow("dry snow, flaps approach", perf::kStagesTOdistDrySnowFlapsAppr);
  std::mt19937 rng(92);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (const auto& [name, run] : wrappers) {
    for (int k = 0; k < 12; ++k) {
      Engine e;
      e.PressAlt = 3000;
      e.Depth = 0.125;
      e.RwySlope = k == 0 ? 0.0 : -2 + 4 * u(rng);
      e.HeadWind = k == 0 ? 0.0 : -10 + 40 * u(rng);
      double before = -HUGE_VAL;
      for (gChartValue = 2000; gChartValue <= 16000; gChartValue += 1) {
        const double after = run(e);
        ASSERT_GE(after, before) << name << ", " << e.RwySlope << " %, " << e.HeadWind << " kt: " << gChartValue
                                 << " ft";
        before = after;
      }
    }
  }
}

// The rows of the issue, slush with flaps approach.
struct NamedDepthRow {
  const char* name;
  double field, oat, headWind, runway, depth;
  double heaviest;  // the weight shown may be no more
  double exactly;   // and is exactly this, where given
};

void PrintTo(const NamedDepthRow& r, std::ostream* os) { *os << r.name; }

class NamedDepthRows : public testing::TestWithParam<NamedDepthRow> {};

TEST_P(NamedDepthRows, WeightShown) {
  const NamedDepthRow& n = GetParam();
  Engine e;
  e.PressAlt = e.FieldElev = n.field;
  e.OAT = n.oat;
  e.HeadWind = n.headWind;
  e.RwyLength = n.runway;
  e.RwyCond = runway::Slush;
  e.Flaps = perf::FlapsApproach;
  e.Depth = n.depth;
  perf::CalcTakeoff(e);
  ASSERT_EQ(e.OffChart, 0);
  EXPECT_LE(e.Weight, n.heaviest);
  if (n.exactly > 0) {
    EXPECT_EQ(e.Weight, n.exactly);
  }
  Engine chart = e;
  perf::DoTOdist(chart);
  EXPECT_LE(chart.TOFieldLength, n.runway) << "the chart at the entered depth needs more at " << e.Weight << " lb";
}

INSTANTIATE_TEST_SUITE_P(
    Issue, NamedDepthRows,
    testing::Values(
        // 10 mm typed from a metric report: the chart at 0.394 in. needs 9066 ft at the 12992 lb
        // once shown, and allows no more than at 0.395 in.
        NamedDepthRow{"slush_10mm_10000ft_minus5_calm_9000ft", 10000, -5, 0, 9000, 0.394, 12731, 0},
        // The cold, low corner: 12012 lb at 0.305 in. as before; from 0.315 in. on, 11959 lb, since
        // just below 0.3112 in. (an edge of the 4000-ft depth line) the chart needs 5707.07 ft at
        // 11960 lb.
        NamedDepthRow{"slush_sea_level_minus40_tailwind_5707ft_0305in", 0, -40, -10, 5707, 0.305, 12012, 12012},
        NamedDepthRow{"slush_sea_level_minus40_tailwind_5707ft_0315in", 0, -40, -10, 5707, 0.315, 11959, 11959},
        NamedDepthRow{"slush_sea_level_minus40_tailwind_5707ft_0365in", 0, -40, -10, 5707, 0.365, 11959, 11959},
        NamedDepthRow{"slush_sea_level_minus40_tailwind_5707ft_0400in", 0, -40, -10, 5707, 0.4, 11959, 11959}),
    [](const testing::TestParamInfo<NamedDepthRow>& i) { return std::string(i.param.name); });

// At a fixed weight where the limit depth makes the chart's field length jump, the field length
// worked with is the chart's at the entered depth: 0.471 in., where a straight line between two
// held steps once read 550 ft short.
TEST(NamedDepthRowsAtAWeight, SlushLimitJumpAt0471In) {
  Engine e;
  e.PressAlt = e.FieldElev = 10000;
  e.OAT = -5;
  e.RwyCond = runway::Slush;
  e.Flaps = perf::FlapsApproach;
  e.Depth = 0.471;
  e.Weight = 12992;
  Engine chart = e;
  perf::DoTOdist(chart);
  perf::DoTOdistDryFloor(e);
  EXPECT_GE(e.TOFieldLength, chart.TOFieldLength);
}

// ---- SID climb above the drawn charts ---------------------------------------------------

struct SidRow {
  std::string name;
  int rwyCond;
  int flaps;
  int bleed;
};

void PrintTo(const SidRow& r, std::ostream* os) { *os << r.name; }

std::vector<SidRow> SidRows() {
  std::vector<SidRow> rows;
  for (const runway::Traits& t : runway::Table) {
    for (int flaps : perf::kTakeoffFlapSettings) {
      for (int bleed : {0, 1}) {
        rows.push_back({RowName(std::string(t.listName) + (flaps == perf::FlapsUp ? "_flaps_up" : "_flaps_appr") +
                                (bleed == 1 ? "_bleed_on" : "_bleed_off")),
                        t.engineCode, flaps, bleed});
      }
    }
  }
  return rows;
}

struct SidCase {
  double field, oat, headWind, slope, runway, depth, sidAltitude, gradient;
  int eai;
};

SidCase DrawSidCase(std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0.0, 1.0);
  SidCase c{};
  c.field = 5000 + 5000 * u(rng);
  c.oat = -45 + (WarmestDay(c.field) + 45) * u(rng);
  c.headWind = -10 + 40 * u(rng);
  c.slope = -2 + 4 * u(rng);
  c.runway = 7000 + 7000 * u(rng);
  c.depth = 0.125 + 0.375 * u(rng);
  // Chart altitudes from 10000 ft to about 24000 ft.
  c.sidAltitude = std::max(c.field, 10000.0) + 14000 * u(rng);
  c.gradient = 0.5 + 4 * u(rng);
  c.eai = u(rng) < 0.5 ? 0 : 1;
  return c;
}

Engine SidRequest(const SidRow& r, const SidCase& c) {
  Engine e;
  e.PressAlt = e.FieldElev = c.field;
  e.OAT = c.oat;
  e.HeadWind = c.headWind;
  e.RwySlope = c.slope;
  e.RwyLength = c.runway;
  e.RwyCond = r.rwyCond;
  e.Flaps = r.flaps;
  e.Bleed = e.BleedPwr = r.bleed;
  e.EAI = c.eai;
  e.Depth = c.depth;
  e.ObsMode = 1;
  e.SIDGradientPercent = true;
  e.SIDGradient = c.gradient;
  e.SIDAltitude = c.sidAltitude;
  return e;
}

// The chart's own net second-segment gradient and the SID's requirement at `weight`, for a SID
// point h ft above the field read on a day whose field temperature is `oat`.
struct SidReading {
  double gradient, required;
};

SidReading ReadSid(Engine e, double weight, double h, double oat) {
  e.Weight = weight;
  perf::DoTOdistDryFloor(e);
  // From the end of the takeoff distance the card prints, in whole feet.
  e.TOFieldLength = std::floor(e.TOFieldLength + 0.5);
  perf::SIDReqGradient(e);
  // Never less than the straight climb from the screen height at the end of the takeoff
  // distance, which lies below the field on a downhill runway, to the SID altitude.
  e.RequiredGradient = std::max(e.RequiredGradient,
                                (e.ObsHeight - e.TOFieldLength * e.RwySlope / 100 - 35) * 100 / e.ObsDistFromTOD);
  // Nor less than the straight climb to the SID's line where it starts, at the runway end at the
  // field's height, where that lies more than the screen height above the end of the takeoff
  // distance.
  const double below = -e.TOFieldLength * e.RwySlope / 100;
  if (below > 35) {
    const double toEnd = e.RwyLength - e.TOFieldLength;
    e.RequiredGradient = std::max(e.RequiredGradient, toEnd > 0 ? (below - 35) * 100 / toEnd : 100.0);
  }
  // As the search reads it: the temperature falls 1.8 degC per 1000 ft of the chart altitude.
  e.ChartAlt = e.PressAlt + h;
  e.ChartOAT = oat - (e.ChartAlt - e.PressAlt) * (1.8 / 1000.0);
  perf::DoSeg2Grad(e);
  return {e.NetSeg2Gradient, e.RequiredGradient};
}

class SidHold : public testing::TestWithParam<SidRow> {};

// The SID-limited weight meets the chart's own gradient at the SID point and at every lower
// point above 10000 ft on the day and on colder days; a higher SID point or a warmer day never
// allows more weight. The gradient the search read is the chart's at a point of that range, one
// no other sampled point of it reads below.
TEST_P(SidHold, WeightMeetsTheChartAtTheSidPointAndEveryLowerPointAndColderDay) {
  const SidRow& r = GetParam();
  std::mt19937 rng(9200u + static_cast<unsigned>(r.rwyCond * 4 + r.flaps * 2 + r.bleed));
  std::uniform_real_distribution<double> u(0.0, 1.0);
  int sidLimited = 0;
  // Twenty-four draws: on the steeper downhill runways many SIDs leave no weight down to the least.
  for (int k = 0; k < 24; ++k) {
    const SidCase c = DrawSidCase(rng);
    Engine e = SidRequest(r, c);
    perf::CalcTakeoff(e);
    if (e.OffChart == -1 || e.ObsLimitedWeight >= e.MaxTOWeight) continue;
    ++sidLimited;
    const double w = e.ObsLimitedWeight;
    const double h = c.sidAltitude - c.field;
    const double lowest = std::max(0.0, 10000.0 - c.field);
    for (int j = 0; j <= 40; ++j) {
      // The SID point itself first, then lower points and colder days.
      const double below = j == 0 ? h : lowest + (h - lowest) * u(rng);
      const double day = j == 0 ? c.oat : perf::kColdestDayC + (c.oat - perf::kColdestDayC) * u(rng);
      const SidReading at = ReadSid(SidRequest(r, c), w, h, c.oat);
      const SidReading there = ReadSid(SidRequest(r, c), w, below, day);
      ASSERT_GE(there.gradient, at.required)
          << c.field << " ft, " << c.oat << " degC, SID " << c.sidAltitude << " ft at " << c.gradient << " %: " << w
          << " lb shown, the chart reads less at " << below << " ft above the field on a " << day << " degC day";
    }
    // The card's tested gradient is the one the search held the weight to: it meets the SID's
    // requirement and is never more than the chart reads at the SID point itself.
    if (e.Weight == w) {
      const SidReading own = ReadSid(SidRequest(r, c), w, h, c.oat);
      EXPECT_GE(e.ObsGradientTested, e.ObsGradientNeeded) << c.sidAltitude << " ft SID, " << w << " lb";
      EXPECT_LE(e.ObsGradientTested, own.gradient) << c.sidAltitude << " ft SID, " << w << " lb";
      EXPECT_DOUBLE_EQ(e.ObsGradientNeeded, own.required) << c.sidAltitude << " ft SID, " << w << " lb";
    }
    // A higher SID point and a warmer day.
    SidCase higher = c;
    higher.sidAltitude += 3000 * u(rng);
    Engine hi = SidRequest(r, higher);
    perf::CalcTakeoff(hi);
    if (hi.OffChart == 0) {
      EXPECT_LE(hi.ObsLimitedWeight, w) << "SID " << higher.sidAltitude << " ft";
    }
    SidCase warmer = c;
    warmer.oat = std::min(WarmestDay(c.field), c.oat + 10 * u(rng));
    Engine warm = SidRequest(r, warmer);
    perf::CalcTakeoff(warm);
    if (warm.OffChart == 0) {
      EXPECT_LE(warm.ObsLimitedWeight, w) << warmer.oat << " degC";
    }
  }
  EXPECT_GT(sidLimited, 2);
}

// The point the SID search reads the climb at lies on the way up or a colder day's, and no
// point of them reads less at any weight: the least is found, not a straight line between two
// readings of a grid.
TEST_P(SidHold, SearchReadsTheLeastPointOfTheWayUpAndColderDays) {
  const SidRow& r = GetParam();
  std::mt19937 rng(92000u + static_cast<unsigned>(r.rwyCond * 4 + r.flaps * 2 + r.bleed));
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (int k = 0; k < 8; ++k) {
    const SidCase c = DrawSidCase(rng);
    Engine e = SidRequest(r, c);
    e.FieldLimitedWeight = e.MaxTOWeight;
    perf::FindSIDWeight(e);
    const double alt = e.ChartAlt;
    const double oat = e.ChartOAT;
    const double h = c.sidAltitude - c.field;
    const double top = c.field + h;
    ASSERT_GE(alt, 10000.0 - 1e-6);
    ASSERT_LE(alt, top + 1e-6);
    const double dayAtAlt = c.oat - (alt - c.field) * 1.8 / 1000.0;
    EXPECT_LE(oat, dayAtAlt + 1e-9);
    EXPECT_GE(oat, perf::kColdestDayC - (alt - c.field) * 1.8 / 1000.0 - 1e-9);
    for (double weight : {10000.0, 12500.0, 15000.0}) {
      Engine read = SidRequest(r, c);
      read.Weight = weight;
      read.ChartAlt = alt;
      read.ChartOAT = oat;
      perf::DoSeg2Grad(read);
      const double least = read.NetSeg2Gradient;
      for (int j = 0; j < 60; ++j) {
        const double a = 10000.0 + (top - 10000.0) * u(rng);
        const double day = perf::kColdestDayC + (c.oat - perf::kColdestDayC) * u(rng);
        Engine other = read;
        other.ChartAlt = a;
        other.ChartOAT = day - (a - c.field) * 1.8 / 1000.0;
        perf::DoSeg2Grad(other);
        ASSERT_GE(other.NetSeg2Gradient, least - 1e-12)
            << c.field << " ft, " << c.oat << " degC, SID " << c.sidAltitude << " ft, " << weight << " lb: read at "
            << alt << " ft, " << oat << " degC; less at " << a << " ft, " << other.ChartOAT << " degC";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryConditionFlapsAndBleed, SidHold, testing::ValuesIn(SidRows()),
                         [](const testing::TestParamInfo<SidRow>& i) { return i.param.name; });

// The issue's row: dry, flaps approach, bleed air on, a 10000-ft field at 26.7 degC, 9000 ft of
// runway, SID 1.5 % to 17311 ft: 11152 lb was shown where the chart at the SID point allows
// 11126 lb.
TEST(NamedSidRow, DryFlapsApproachBleedOn17311Ft) {
  Engine e;
  e.PressAlt = e.FieldElev = 10000;
  e.OAT = 26.7;
  e.RwyLength = 9000;
  e.RwyCond = runway::Dry;
  e.Flaps = perf::FlapsApproach;
  e.Bleed = e.BleedPwr = 1;
  e.ObsMode = 1;
  e.SIDGradientPercent = true;
  e.SIDGradient = 1.5;
  e.SIDAltitude = 17311;
  Engine request = e;
  perf::CalcTakeoff(request);
  ASSERT_EQ(request.OffChart, 0);
  EXPECT_LE(request.ObsLimitedWeight, 11126);
  const SidReading at = ReadSid(e, request.ObsLimitedWeight, 7311, 26.7);
  EXPECT_GE(at.gradient, at.required);
}

TEST(ColdestDay, IsTheTakeoffWindowsLeastTemperature) {
  for (const cases::ItemBounds& b : cases::TakeoffBounds) {
    if (b.id != item::OAT) continue;
    for (const cases::Range& range : b.byCase) EXPECT_EQ(range.low, perf::kColdestDayC);
  }
}

// ---- Landing weight ------------------------------------------------------------------------

struct LandingRow {
  std::string name;
  int rwyCond;
  int eai;
};

void PrintTo(const LandingRow& r, std::ostream* os) { *os << r.name; }

std::vector<LandingRow> LandingRows() {
  const char* const antiIce[] = {"anti_ice_off", "anti_ice_on", "ice_accumulation"};
  std::vector<LandingRow> rows;
  for (const runway::Traits& t : runway::Table) {
    if (!t.contaminated) continue;
    for (int eai = 0; eai < 3; ++eai) {
      rows.push_back({RowName(std::string(t.listName) + "_" + antiIce[eai]), t.engineCode, eai});
    }
  }
  return rows;
}

// Every weight line of every contaminated landing chart.
const std::vector<double>& WeightLineEdges() {
  static const std::vector<double> edges = [] {
    std::vector<double> at;
    namespace t = perf::tables;
    for (std::span<const perf::BandFit> lines :
         {std::span<const perf::BandFit>(t::LandDistWaterWeightLines), std::span<const perf::BandFit>(t::LandDistSlushWeightLines),
          std::span<const perf::BandFit>(t::LandDistWetSnowWeightLines), std::span<const perf::BandFit>(t::LandDistDrySnowWeightLines),
          std::span<const perf::BandFit>(t::LandDistCompSnowWeightLines)}) {
      AddEdges(at, lines);
    }
    return at;
  }();
  return edges;
}

struct LandingCase {
  double pressAlt, oat, headWind, slope, gravity, weight;
};

Engine LandingRequest(const LandingRow& r, const LandingCase& c, double weight) {
  Engine e;
  e.PressAlt = c.pressAlt;
  e.OAT = c.oat;
  e.HeadWind = c.headWind;
  e.RwySlope = c.slope;
  e.RwyCond = r.rwyCond;
  e.Depth = c.gravity;
  e.EAI = r.eai;
  e.Weight = weight;
  return e;
}

// The chart's own contaminated distances at a weight, with the ice-accumulation factor the
// driver applies to the flaps-down one.
std::pair<double, double> ChartLanding(const LandingRow& r, const LandingCase& c, double weight) {
  Engine e = LandingRequest(r, c, weight);
  perf::DoLandDist(e);
  const double down = r.eai == 2 ? e.ContamLandDist * perf::tables::LandDistIceAccumFactor : e.ContamLandDist;
  return {down, e.LandDistFlapsUp};
}

class LandingHold : public testing::TestWithParam<LandingRow> {};

// The contaminated distances a landing shows are at least the chart's at the entered weight and
// at every lighter one down to the least landing weight, never fall as the weight rises, and are
// no more than the chart gives at one of those weights.
TEST_P(LandingHold, DistancesAreTheLongestTheChartGivesAtAnyLighterWeight) {
  const LandingRow& r = GetParam();
  std::mt19937 rng(92u + static_cast<unsigned>(r.rwyCond * 3 + r.eai));
  std::uniform_real_distribution<double> u(0.0, 1.0);
  for (int k = 0; k < 40; ++k) {
    LandingCase c{};
    c.pressAlt = 10000 * u(rng);
    c.oat = -45 + (WarmestDay(c.pressAlt) + 45) * u(rng);
    c.headWind = -10 + 40 * u(rng);
    c.slope = -2 + 4 * u(rng);
    c.gravity = 0.5 + 0.3 * u(rng);
    // Near the least landing weight one case in four, where the charts are drawn.
    c.weight = k % 4 == 0 ? 10000 + 20 * u(rng) : 10000 + 5000 * u(rng);
    Engine e = LandingRequest(r, c, c.weight);
    perf::CalcLanding(e);
    std::vector<double> lighter;
    for (double w = 10000; w < c.weight; w += 2.5) lighter.push_back(w);
    for (double w : WeightLineEdges()) {
      if (w >= 10000 && w <= c.weight) lighter.push_back(w);
    }
    lighter.push_back(std::nextafter(10000.0, HUGE_VAL));
    lighter.push_back(c.weight);
    double longest = -HUGE_VAL;
    for (double w : lighter) {
      if (w > c.weight) continue;
      const auto [down, up] = ChartLanding(r, c, w);
      ASSERT_GE(e.ContamLandDist, down) << c.pressAlt << " ft, " << c.oat << " degC, " << c.headWind << " kt, "
                                        << c.slope << " %: " << c.weight << " lb against " << w << " lb";
      ASSERT_GE(e.LandDistFlapsUp, up) << c.weight << " lb against " << w << " lb, flaps up";
      longest = std::max(longest, down);
    }
    EXPECT_LE(e.ContamLandDist, longest + 0.05) << c.pressAlt << " ft, " << c.oat << " degC, " << c.weight << " lb";
    Engine light = LandingRequest(r, c, 10000 + (c.weight - 10000) * u(rng));
    perf::CalcLanding(light);
    EXPECT_LE(light.ActualLandDist, e.ActualLandDist) << light.Weight << " lb against " << c.weight << " lb";
    EXPECT_LE(light.LandDistFlapsUp, e.LandDistFlapsUp) << light.Weight << " lb against " << c.weight << " lb";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryContaminantAndAntiIce, LandingHold, testing::ValuesIn(LandingRows()),
                         [](const testing::TestParamInfo<LandingRow>& i) { return i.param.name; });

// The issue's row: dry snow, 5000 ft, -43 degC, a 4-kt tailwind, 2 % downhill, 10005 lb, where
// the chart reads 5448.8 ft (6387.7 ft flaps up) and the held figure was 5445.7 ft (6384.1 ft).
TEST(NamedLandingRow, DrySnow10005Lb) {
  const LandingRow r{"dry_snow", runway::DrySnow, 0};
  const LandingCase c{5000, -43, -4, -2, 0, 10005};
  Engine e = LandingRequest(r, c, 10005);
  perf::CalcLanding(e);
  const auto [down, up] = ChartLanding(r, c, 10005);
  EXPECT_NEAR(down, 5448.8, 0.05);
  EXPECT_NEAR(up, 6387.7, 0.05);
  EXPECT_GE(e.ActualLandDist, down);
  EXPECT_GE(e.LandDistFlapsUp, up);
}

}  // namespace
