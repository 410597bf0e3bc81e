// Whole takeoff requests swept over weight: V1, VR and V2 never fall as the weight rises,
// for every runway condition of the runway-condition list, both flaps settings and both
// bleed-air settings, on a grid of pressure altitude (0 to 10000 ft), temperature (-45 degC
// up to the window's ISA + 37), runway slope and wind (10-kt tailwind to 30-kt headwind),
// weights 10000 to 15000 lb in 100-lb steps.
// A fall is allowed only where a speed chart of the case's condition and flaps (and bleed
// air, on a dry runway) falls itself between the weight points around the two weights, at
// an altitude step around the altitude and the request's temperature. Charts are read as
// the engine reads them, so their synthesized cells are held and only a fall between
// quoted cells is left (the kernel tests show the hold); the floors V1 <= VR <= V2 may
// carry such a fall from one speed into another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/runway_condition.h"
#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/contaminated_snow.h"
#include "performance/dry/dry.h"
#include "performance/dry/dry_speeds.h"
#include "performance/kernel/engine.h"
#include "performance/kernel/kernel.h"
#include "performance/takeoff/takeoff.h"

namespace {

using perf::Engine;

enum Speed { kV1, kVR, kV2 };
const char* const kSpeedNames[] = {"V1", "VR", "V2"};

struct Row {
  int rwyCond;
  int flaps;
  int bleed;
};

std::string RowName(const Row& r) {
  std::string name = runway::listName(r.rwyCond);
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  name += r.flaps == 0 ? "FlapsUp" : "FlapsAppr";
  name += r.bleed == 0 ? "BleedOff" : "BleedOn";
  return name;
}

void PrintTo(const Row& r, std::ostream* os) { *os << RowName(r); }

std::string RowParamName(const testing::TestParamInfo<Row>& info) { return RowName(info.param); }

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const runway::Traits& t : runway::Table)
    for (int flaps : {perf::FlapsUp, perf::FlapsApproach})
      for (int bleed : {0, 1}) rows.push_back({t.engineCode, flaps, bleed});
  return rows;
}

// ---- The speed charts of each case, from the engine's chart lists --------------------

constexpr int kAnyBleed = -1;
constexpr int kConditionDry = 1 << runway::Dry;
constexpr int kConditionWet = 1 << runway::Wet;
constexpr int kConditionWater = 1 << runway::StandingWater;
constexpr int kConditionSlush = 1 << runway::Slush;
constexpr int kConditionWetSnow = 1 << runway::WetSnow;
constexpr int kConditionDrySnow = 1 << runway::DrySnow;
constexpr int kConditionCompSnow = 1 << runway::CompactedSnow;
constexpr int kConditionWetSnowOrDrySnow = kConditionWetSnow | kConditionDrySnow;
constexpr int kFlapsFlapsUp = perf::FlapsUp;
constexpr int kFlapsFlapsAppr = perf::FlapsApproach;
constexpr int kBleedBleedOff = 0;
constexpr int kBleedBleedOn = 1;

struct SpeedChart {
  const char* wrapper;
  int conditions;
  int flaps;
  int bleed;
  perf::StepChart chart;
};

std::vector<SpeedChart> SpeedCharts() {
  std::vector<SpeedChart> charts;
#define DRY_SPEED(Name, Output, Flaps, Bleed, Chart, ...) \
  charts.push_back({#Name, kConditionDry, kFlaps##Flaps, kBleed##Bleed, &perf::Chart});
  TAVRIN_DRY_SPEED_WRAPPERS(DRY_SPEED)
#undef DRY_SPEED
#define CONTAMINATED_SPEED(Name, Output, Surface, Flaps, Chart, ...) \
  if (std::strcmp(#Output, "TOFieldLength") != 0)                    \
    charts.push_back({#Name, kCondition##Surface, kFlaps##Flaps, kAnyBleed, &perf::Chart});
  TAVRIN_CONTAMINATED_WRAPPERS(CONTAMINATED_SPEED)
  TAVRIN_SNOW_SPEEDS(CONTAMINATED_SPEED)
  TAVRIN_COMP_SNOW_WRAPPERS(CONTAMINATED_SPEED)
  TAVRIN_COMP_SNOW_SPEEDS(CONTAMINATED_SPEED)
#undef CONTAMINATED_SPEED
  // V2 on snow is the slush V2: the slush wrapper's chart serves the snow surfaces too.
#define SLUSH_V2(Name, Surface, Flaps, SlushWrapper)                           \
  for (const SpeedChart& c : std::vector<SpeedChart>(charts))                  \
    if (std::strcmp(c.wrapper, #SlushWrapper) == 0)                            \
      charts.push_back({#Name, kCondition##Surface, c.flaps, kAnyBleed, c.chart});
  TAVRIN_SNOW_V2_AS_SLUSH(SLUSH_V2)
#undef SLUSH_V2
  return charts;
}

// Whether `chart` falls, at `step` and the temperatures of `at`, between two neighbouring
// weight points whose span meets [light, heavy].
bool ChartFalls(perf::StepChart chart, double step, const Engine& at, double light, double heavy) {
  Engine e;
  e.OAT = at.OAT;
  e.ChartOAT = at.ChartOAT;
  double previous = 0;
  for (int k = 0; k < perf::kWeightPoints; ++k) {
    e.Weight = 10500 + 500 * k;
    chart(e, step);
    if (k > 0 && e.ChartResult < previous - 1e-9 && e.Weight >= light && e.Weight - 500 <= heavy) return true;
    previous = e.ChartResult;
  }
  return false;
}

bool QuotedCellsFall(const std::vector<SpeedChart>& charts, const Row& row, double alt, const Engine& at,
                     double light, double heavy) {
  light = std::max(light, 10500.0);
  heavy = std::max(heavy, 10500.0);
  const double lower = std::floor(alt / 1000) * 1000;
  for (const SpeedChart& c : charts) {
    if ((c.conditions & (1 << row.rwyCond)) == 0 || c.flaps != row.flaps) continue;
    if (c.bleed != kAnyBleed && c.bleed != row.bleed) continue;
    for (double step : {lower, lower + 1000})
      if (step <= 10000 && ChartFalls(c.chart, step, at, light, heavy)) return true;
  }
  return false;
}

double IsaTemperature(double pressAlt) { return 15.0 - 0.00198 * pressAlt; }

// -45 degC up to the window's limit of ISA + 37 (at most 55) in steps of 5, and the limit.
std::vector<double> Temperatures(double pressAlt) {
  const double highest = std::min(55.0, std::floor(IsaTemperature(pressAlt) * 10) / 10 + 37);
  std::vector<double> t;
  for (double oat = -45; oat < highest; oat += 5) t.push_back(oat);
  t.push_back(highest);
  return t;
}

double SpeedOf(const Engine& e, Speed s) { return s == kV1 ? e.V1 : s == kVR ? e.VR : e.V2; }

class TakeoffSpeedWeightSweep : public testing::TestWithParam<Row> {};

TEST_P(TakeoffSpeedWeightSweep, SpeedsNeverFallAsWeightRisesButWhereQuotedCellsFall) {
  const Row row = GetParam();
  const std::vector<SpeedChart> charts = SpeedCharts();
  int falls = 0;
  int forced = 0;
  int steps = 0;
  std::ostringstream report;
  for (double alt = 0; alt <= 10000; alt += 500)
    for (double oat : Temperatures(alt))
      for (double slope : {-2.0, 0.0, 2.0})
        for (double wind : {-10.0, 0.0, 30.0}) {
          bool havePrevious = false;
          Engine previous;
          for (double weight = 10000; weight <= 15000; weight += 100) {
            Engine e;
            e.PressAlt = e.FieldElev = alt;
            e.OAT = oat;
            e.RwySlope = slope;
            e.HeadWind = wind;
            e.RwyCond = row.rwyCond;
            e.Depth = 0.25;
            e.Flaps = row.flaps;
            e.Bleed = e.BleedPwr = row.bleed;
            e.RwyLength = 40000;
            e.EnteredWeight = weight;
            e.MaxTOWeight = 15000;
            e.MinTOWeight = 10000;
            perf::CalcTakeoff(e);
            if (e.OffChart != 0) {
              havePrevious = false;
              continue;
            }
            if (havePrevious && e.Weight > previous.Weight) {
              ++steps;
              for (Speed s : {kV1, kVR, kV2}) {
                const double before = SpeedOf(previous, s);
                const double after = SpeedOf(e, s);
                if (after >= before - 1e-9) continue;
                if (QuotedCellsFall(charts, row, alt, e, previous.Weight, e.Weight)) {
                  ++forced;
                  continue;
                }
                if (++falls <= 12) {
                  report << "  " << kSpeedNames[s] << " at " << alt << " ft, " << oat << " degC, slope " << slope
                         << " %, wind " << wind << " kt: " << before << " kt at " << previous.Weight << " lb, "
                         << after << " kt at " << e.Weight << " lb\n";
                }
              }
            }
            previous = e;
            havePrevious = true;
          }
        }
  EXPECT_EQ(falls, 0) << "speeds that fall as the weight rises (and " << forced
                      << " falls the quoted cells give):\n"
                      << report.str();
  EXPECT_GT(steps, 1000);
}

INSTANTIATE_TEST_SUITE_P(Envelope, TakeoffSpeedWeightSweep, testing::ValuesIn(Rows()), RowParamName);

}  // namespace
