// The operating rules the drivers apply over the charts, swept over the takeoff and landing
// windows' envelope:
// - on a wet or contaminated runway the takeoff field length is never below the dry one for
//   the same inputs (bleed air and anti-ice included), and the field-limited weight never
//   above the dry one;
// - on a contaminated runway the takeoff field length is never below the wet one, the
//   field-limited weight never above it, and the SID- or obstacle-limited weight never above
//   the wet runway's;
// - on a contaminated runway the landing distances, flaps down and up, and the
//   one-engine-inoperative distance are never below the wet ones for the same inputs
//   (anti-ice included);
// - at the climb-limited landing weight shown (whole pounds), the approach-climb gradient
//   reaches 1.3 %, whatever the anti-ice setting.
// Each row is one runway condition and setting; the grid of altitude, temperature and weight
// is swept inside the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "performance/landing/landing.h"
#include "performance/takeoff/takeoff.h"

namespace {

using perf::Engine;

// The runways the sweeps compare with the dry or wet one, each with what the sweep needs to
// know of it, written out rather than taken from the predicates the drivers use.
struct Surface {
  const char* name;
  int rwyCond;
  bool contaminated;  // read from the contaminated-runway charts
  bool depthRead;     // a takeoff's charts are corrected for the contaminant depth
  double gravity;     // a landing's specific gravity: slush only
};

const Surface kSurfaces[] = {
    {"wet", runway::Wet, false, false, 0.0},
    {"standing_water", runway::StandingWater, true, true, 0.0},
    {"slush", runway::Slush, true, true, 0.65},
    {"wet_snow", runway::WetSnow, true, true, 0.0},
    {"dry_snow", runway::DrySnow, true, true, 0.0},
    {"compacted_snow", runway::CompactedSnow, true, false, 0.0},
};
const char* const kAntiIce[] = {"anti_ice_off", "anti_ice_on", "ice_accumulation"};

double IsaTemperature(double pressAlt) { return 15.0 - 0.00198 * pressAlt; }

// The temperatures the windows accept at a pressure altitude: -45 degC up to ISA + 37, with
// anti-ice on no warmer than ISA + 27.
std::vector<double> Temperatures(double pressAlt, bool antiIceOn) {
  const double highest = std::min(55.0, std::floor(IsaTemperature(pressAlt) * 10) / 10 + 37);
  std::vector<double> t;
  for (double oat = -45; oat <= highest; oat += 10) {
    if (antiIceOn && oat > IsaTemperature(pressAlt) + 27) break;
    t.push_back(oat);
  }
  t.push_back(antiIceOn ? IsaTemperature(pressAlt) + 27 : highest);
  return t;
}

struct TakeoffRow {
  const Surface* surface;
  int bleed;
  int eai;
};

void PrintTo(const TakeoffRow& r, std::ostream* os) {
  *os << r.surface->name << "_bleed_" << (r.bleed ? "on" : "off") << "_" << kAntiIce[r.eai];
}

std::vector<TakeoffRow> TakeoffRows() {
  std::vector<TakeoffRow> rows;
  for (const Surface& surface : kSurfaces)
    for (int bleed : {0, 1})
      for (int eai : {0, 1}) rows.push_back({&surface, bleed, eai});
  return rows;
}

std::string TakeoffRowName(const testing::TestParamInfo<TakeoffRow>& info) {
  std::ostringstream os;
  PrintTo(info.param, &os);
  return os.str();
}

class TakeoffFloor : public testing::TestWithParam<TakeoffRow> {
 protected:
  // The request of the row at one grid point, on `rwyCond`.
  Engine Request(int rwyCond, double alt, double oat, int flaps, double depth) const {
    Engine e;
    e.PressAlt = e.FieldElev = alt;
    e.OAT = oat;
    e.RwyCond = rwyCond;
    e.Depth = depth;
    e.Flaps = flaps;
    e.Bleed = e.BleedPwr = GetParam().bleed;
    e.EAI = GetParam().eai;
    e.HeadWind = -5;
    e.RwySlope = 1;
    return e;
  }
  std::vector<double> Depths() const {
    if (GetParam().surface->depthRead) return {0.125, 0.5};
    return {0.0};
  }
};

TEST_P(TakeoffFloor, FieldLengthNeverBelowDryAndWeightNeverAboveDry) {
  const TakeoffRow& row = GetParam();
  int points = 0;
  for (double alt : {0.0, 2500.0, 5000.0, 7500.0, 10000.0})
    for (double oat : Temperatures(alt, row.eai == 1))
      for (int flaps : {0, 1})
        for (double depth : Depths()) {
          const std::string at = std::to_string(alt) + " ft, " + std::to_string(oat) + " degC, flaps " +
                                 std::to_string(flaps) + ", " + std::to_string(depth) + " in";
          // The field length at the weight the case uses, on a runway long enough for any.
          for (double weight : {10000.0, 11500.0, 13000.0, 14500.0, 15000.0}) {
            Engine surface = Request(row.surface->rwyCond, alt, oat, flaps, depth);
            Engine dry = Request(runway::Dry, alt, oat, flaps, depth);
            for (Engine* e : {&surface, &dry}) {
              e->RwyLength = 40000;
              e->EnteredWeight = weight;
              perf::CalcTakeoff(*e);
            }
            if (dry.OffChart != 0) continue;  // the climb or the tyres end it before any field length
            ASSERT_EQ(surface.OffChart, 0) << at;
            ASSERT_EQ(surface.Weight, dry.Weight) << at;
            ++points;
            EXPECT_GE(surface.TOFieldLength, dry.TOFieldLength) << at << ", " << weight << " lb";
            // The record says when the dry figure set the field length: greater than the
            // surface chart's and, on a contaminated runway, the wet chart's.
            const double other = row.surface->contaminated
                                     ? std::max(surface.ContamTOFieldLength, surface.WetTOFieldLength)
                                     : surface.ContamTOFieldLength;
            EXPECT_EQ(surface.DryFieldLengthUsed == 1, other < dry.TOFieldLength) << at << ", " << weight << " lb";
          }
          // The field-limited weight on runways that limit it.
          for (double length : {3000.0, 4500.0, 6000.0}) {
            Engine surface = Request(row.surface->rwyCond, alt, oat, flaps, depth);
            Engine dry = Request(runway::Dry, alt, oat, flaps, depth);
            for (Engine* e : {&surface, &dry}) {
              e->RwyLength = length;
              perf::CalcTakeoff(*e);
            }
            if (dry.ClimbLimitedWeight == 0 || dry.TireLimitedWeight == 0) continue;  // no search ran
            EXPECT_LE(surface.FieldLimitedWeight, dry.FieldLimitedWeight) << at << ", " << length << " ft runway";
            EXPECT_LE(surface.Weight, dry.Weight) << at << ", " << length << " ft runway";
            // A runway too short for the dry runway at the least weight is off the chart on any surface.
            if (dry.FieldLimitedWeight == 0) {
              EXPECT_EQ(surface.OffChart, -1) << at << ", " << length << " ft runway";
            }
          }
        }
  EXPECT_GT(points, 100);
}

// A condition added to the program is swept too: every one read from other than the dry charts
// has its row above.
TEST(RunwayFloorSurfaces, EveryConditionOtherThanDryIsSwept) {
  for (const runway::Traits& t : runway::Table) {
    if (t.family == runway::ChartFamily::Dry) continue;
    bool swept = false;
    for (const Surface& s : kSurfaces) swept = swept || s.rwyCond == t.engineCode;
    EXPECT_TRUE(swept) << t.listName;
  }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, TakeoffFloor, testing::ValuesIn(TakeoffRows()), TakeoffRowName);

// The wet rows: each contaminated runway against the wet one, for the same inputs.
class TakeoffWetFloor : public TakeoffFloor {};

std::vector<TakeoffRow> ContaminatedTakeoffRows() {
  std::vector<TakeoffRow> rows;
  for (const TakeoffRow& r : TakeoffRows())
    if (r.surface->contaminated) rows.push_back(r);
  return rows;
}

TEST_P(TakeoffWetFloor, FieldLengthNeverBelowWetAndWeightsNeverAboveWet) {
  const TakeoffRow& row = GetParam();
  int points = 0;
  for (double alt : {0.0, 5000.0, 10000.0})
    for (double oat : Temperatures(alt, row.eai == 1))
      for (int flaps : {0, 1})
        for (double depth : Depths()) {
          const std::string at = std::to_string(alt) + " ft, " + std::to_string(oat) + " degC, flaps " +
                                 std::to_string(flaps) + ", " + std::to_string(depth) + " in";
          for (double weight : {10000.0, 12500.0, 15000.0}) {
            Engine surface = Request(row.surface->rwyCond, alt, oat, flaps, depth);
            Engine wet = Request(runway::Wet, alt, oat, flaps, depth);
            for (Engine* e : {&surface, &wet}) {
              e->RwyLength = 40000;
              e->EnteredWeight = weight;
              perf::CalcTakeoff(*e);
            }
            if (wet.OffChart != 0) continue;  // the climb or the tyres end it before any field length
            ASSERT_EQ(surface.OffChart, 0) << at;
            ASSERT_EQ(surface.Weight, wet.Weight) << at;
            ++points;
            EXPECT_GE(surface.TOFieldLength, wet.TOFieldLength) << at << ", " << weight << " lb";
            // The record says when the wet figure set the field length.
            EXPECT_EQ(surface.WetFieldLengthUsed == 1,
                      surface.WetTOFieldLength > surface.ContamTOFieldLength &&
                          surface.WetTOFieldLength == surface.TOFieldLength)
                << at << ", " << weight << " lb";
          }
          for (double length : {3000.0, 4500.0, 6000.0}) {
            Engine surface = Request(row.surface->rwyCond, alt, oat, flaps, depth);
            Engine wet = Request(runway::Wet, alt, oat, flaps, depth);
            for (Engine* e : {&surface, &wet}) {
              e->RwyLength = length;
              perf::CalcTakeoff(*e);
            }
            if (wet.ClimbLimitedWeight == 0 || wet.TireLimitedWeight == 0) continue;  // no search ran
            EXPECT_LE(surface.FieldLimitedWeight, wet.FieldLimitedWeight) << at << ", " << length << " ft runway";
            EXPECT_LE(surface.Weight, wet.Weight) << at << ", " << length << " ft runway";
            if (wet.FieldLimitedWeight == 0) {
              EXPECT_EQ(surface.OffChart, -1) << at << ", " << length << " ft runway";
            }
          }
          // A SID and obstacles low and high, near and far: never more weight past them than wet.
          struct Climb {
            int mode;
            double height, distance;
          };
          for (const Climb& c : {Climb{2, 50, 7000}, Climb{2, 300, 9000}, Climb{2, 900, 25000}, Climb{1, 3000, 0}}) {
            Engine surface = Request(row.surface->rwyCond, alt, oat, flaps, depth);
            Engine wet = Request(runway::Wet, alt, oat, flaps, depth);
            for (Engine* e : {&surface, &wet}) {
              e->RwyLength = 6000;
              e->ObsMode = c.mode;
              e->ObsHeight = c.height;
              e->ObsDist = c.distance;
              e->SIDAltitude = alt + c.height;
              e->SIDGradient = 5;
              e->SIDGradientPercent = true;
              perf::CalcTakeoff(*e);
            }
            if (wet.ClimbLimitedWeight == 0 || wet.TireLimitedWeight == 0 || wet.FieldLimitedWeight == 0) continue;
            const std::string climb = at + (c.mode == 1 ? ", SID" : ", obstacle " + std::to_string(c.height) + " ft");
            EXPECT_LE(surface.ObsLimitedWeight, wet.ObsLimitedWeight) << climb;
            // The record says when the wet runway's weight set it.
            EXPECT_EQ(surface.WetObsWeightUsed == 1, surface.ContamObsLimitedWeight > surface.ObsLimitedWeight)
                << climb;
          }
        }
  EXPECT_GT(points, 20);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, TakeoffWetFloor, testing::ValuesIn(ContaminatedTakeoffRows()), TakeoffRowName);

struct LandingRow {
  const Surface* surface;
  int eai;
};

void PrintTo(const LandingRow& r, std::ostream* os) { *os << r.surface->name << "_" << kAntiIce[r.eai]; }

std::vector<LandingRow> LandingRows() {
  std::vector<LandingRow> rows;
  for (const Surface& surface : kSurfaces)
    if (surface.contaminated)
      for (int eai : {0, 1, 2}) rows.push_back({&surface, eai});
  return rows;
}

class LandingFloor : public testing::TestWithParam<LandingRow> {};

TEST_P(LandingFloor, ContaminatedDistancesNeverBelowWet) {
  const LandingRow& row = GetParam();
  for (double alt : {0.0, 2500.0, 5000.0, 7500.0, 10000.0})
    for (double oat : Temperatures(alt, row.eai == 1))
      for (double weight : {10000.0, 11500.0, 13000.0, 14500.0, 15000.0}) {
        Engine contaminated;
        Engine wet;
        for (Engine* e : {&contaminated, &wet}) {
          e->PressAlt = alt;
          e->OAT = oat;
          e->Weight = weight;
          e->EAI = row.eai;
          e->Depth = row.surface->gravity;
          e->HeadWind = 10;
          e->RwySlope = -1;
        }
        contaminated.RwyCond = row.surface->rwyCond;
        wet.RwyCond = runway::Wet;
        perf::CalcLanding(contaminated);
        perf::CalcLanding(wet);
        const std::string at = std::to_string(alt) + " ft, " + std::to_string(oat) + " degC, " +
                               std::to_string(weight) + " lb";
        EXPECT_GE(contaminated.ActualLandDist, wet.ActualLandDist) << at;
        EXPECT_GE(contaminated.LandDistFlapsUp, wet.LandDistFlapsUp) << at;
        // No chart gives a contaminated runway's one-engine-inoperative distance, and the wet
        // one would be shorter than it needs: there is none.
        EXPECT_TRUE(std::isnan(contaminated.OEILandDist)) << at;
        // The record says when the wet figure set the distance.
        EXPECT_EQ(contaminated.WetLandDistUsed == 1, contaminated.ContamLandDist < wet.ActualLandDist) << at;
      }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, LandingFloor, testing::ValuesIn(LandingRows()),
                         [](const testing::TestParamInfo<LandingRow>& info) {
                           std::ostringstream os;
                           PrintTo(info.param, &os);
                           return os.str();
                         });

struct AntiIceRow {
  int eai;
};

void PrintTo(const AntiIceRow& r, std::ostream* os) { *os << kAntiIce[r.eai]; }

class ApproachClimbAtTheClimbWeight : public testing::TestWithParam<AntiIceRow> {};

// The weight box A shows as the maximum by the climb requirement is one at which the approach
// climb reaches 1.3 %; where not even the least landing weight reaches it, the weight is 0 and
// the record says the gradient set it. The weight is never above the climb-limit chart's.
TEST_P(ApproachClimbAtTheClimbWeight, ReachesTheRequiredGradient) {
  const int eai = GetParam().eai;
  for (double alt = 0; alt <= 10000; alt += 1000)
    for (double oat : Temperatures(alt, eai == 1)) {
      Engine e;
      e.PressAlt = alt;
      e.OAT = oat;
      e.EAI = eai;
      e.Weight = 12000;
      perf::CalcLanding(e);
      Engine chart = e;
      perf::FindLandClimbWeight(chart);
      const double chartWeight = std::min(chart.LandClimbLimitedWeight, e.MaxTOWeight);
      const std::string at = std::to_string(alt) + " ft, " + std::to_string(oat) + " degC";
      EXPECT_LE(e.LandClimbLimitedWeight, chartWeight) << at;
      EXPECT_EQ(e.LandClimbWeightByGradient == 1, e.LandClimbLimitedWeight < chartWeight) << at;

      Engine climb;
      climb.ChartAlt = alt;
      climb.OAT = oat;
      climb.EAI = eai;
      if (e.LandClimbLimitedWeight == 0) {
        EXPECT_EQ(e.LandClimbWeightByGradient, 1) << at;
        climb.Weight = e.MinLandWeight;
        perf::ApproachClimb(climb);
        EXPECT_LT(climb.ApproachClimbGradient, 1.3) << at << ": the least weight reaches it";
        continue;
      }
      climb.Weight = std::floor(e.LandClimbLimitedWeight + 0.5);  // as box A shows it
      perf::ApproachClimb(climb);
      EXPECT_GE(climb.ApproachClimbGradient, 1.3) << at << ", " << climb.Weight << " lb";
      if (e.LandClimbWeightByGradient == 1) {
        // the heaviest such whole pound
        climb.Weight += 1;
        perf::ApproachClimb(climb);
        EXPECT_LT(climb.ApproachClimbGradient, 1.3) << at << ", " << climb.Weight << " lb";
      }
    }
}

INSTANTIATE_TEST_SUITE_P(AntiIce, ApproachClimbAtTheClimbWeight,
                         testing::Values(AntiIceRow{0}, AntiIceRow{1}, AntiIceRow{2}),
                         [](const testing::TestParamInfo<AntiIceRow>& info) {
                           return std::string(kAntiIce[info.param.eai]);
                         });

}  // namespace
