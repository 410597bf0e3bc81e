// Two operating rules the takeoff driver applies over the charts, swept over the takeoff
// window's envelope:
// - bleed air on never shortens the takeoff field length, and never allows more field-limited
//   weight, than bleed air off for the same inputs (the dry charts are the only ones drawn by
//   bleed air; a wet or contaminated runway meets it through its dry floor);
// - V2 is never below VR, as V1 is never above it, and V35 and Vfr follow V2.
// Each row is one runway condition and flaps setting; altitude, temperature, anti-ice, slope,
// wind and weight are swept inside the test, coarsely.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "performance/takeoff/takeoff.h"

namespace {

using perf::Engine;


double IsaTemperature(double pressAlt) { return 15.0 - 0.00198 * pressAlt; }

// -45 degC up to ISA + 37 in steps of 15, and the hottest; with anti-ice on no warmer than ISA + 27.
std::vector<double> Temperatures(double pressAlt, bool antiIceOn) {
  const double highest = antiIceOn ? IsaTemperature(pressAlt) + 27
                                   : std::min(55.0, std::floor(IsaTemperature(pressAlt) * 10) / 10 + 37);
  std::vector<double> t;
  for (double oat = -45; oat < highest; oat += 15) t.push_back(oat);
  t.push_back(highest);
  return t;
}

struct RuleRow {
  int rwyCond;
  int flaps;
};

void PrintTo(const RuleRow& r, std::ostream* os) {
  std::string name = runway::listName(r.rwyCond);
  for (char& ch : name) ch = ch == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  *os << name << (r.flaps == 0 ? "_flaps_up" : "_flaps_approach");
}

std::vector<RuleRow> RuleRows() {
  std::vector<RuleRow> rows;
  for (const runway::Traits& t : runway::Table)
    for (int flaps : {0, 1}) rows.push_back({t.engineCode, flaps});
  return rows;
}

std::string RuleRowName(const testing::TestParamInfo<RuleRow>& info) {
  std::ostringstream os;
  PrintTo(info.param, &os);
  return os.str();
}

// Every grid point of a row: altitude, temperature, anti-ice, slope and wind.
template <class Visit>
void ForEachCase(const RuleRow& row, Visit visit) {
  for (double alt : {0.0, 5000.0, 10000.0})
    for (int eai : {0, 1})
      for (double oat : Temperatures(alt, eai == 1))
        for (double slope : {-2.0, -1.0, 0.0, 1.5})
          for (double wind : {-10.0, 0.0, 25.0}) {
            Engine e;
            e.PressAlt = e.FieldElev = alt;
            e.OAT = oat;
            e.EAI = eai;
            e.RwyCond = row.rwyCond;
            e.Depth = 0.25;
            e.Flaps = row.flaps;
            e.RwySlope = slope;
            e.HeadWind = wind;
            std::ostringstream at;
            at << alt << " ft, " << oat << " degC, anti-ice " << eai << ", slope " << slope << " %, wind " << wind
               << " kt";
            visit(e, at.str());
          }
}

class BleedAirRule : public testing::TestWithParam<RuleRow> {};

TEST_P(BleedAirRule, BleedOnNeverShortensTheFieldLength) {
  int points = 0;
  ForEachCase(GetParam(), [&](const Engine& inputs, const std::string& at) {
    // At the same weight, on a runway long enough for any.
    for (double weight : {10500.0, 12500.0, 15000.0}) {
      Engine on = inputs;
      Engine off = inputs;
      on.Bleed = on.BleedPwr = 1;
      for (Engine* e : {&on, &off}) {
        e->RwyLength = 40000;
        e->EnteredWeight = weight;
        perf::CalcTakeoff(*e);
      }
      // Bleed air costs climb: compare where both requests take the same weight.
      if (on.OffChart != 0 || off.OffChart != 0 || on.Weight != off.Weight) continue;
      ++points;
      EXPECT_GE(on.TOFieldLength, off.TOFieldLength) << at << ", " << weight << " lb";
    }
    // The field-limited weight on runways that limit it.
    for (double length : {3500.0, 6000.0}) {
      Engine on = inputs;
      Engine off = inputs;
      on.Bleed = on.BleedPwr = 1;
      for (Engine* e : {&on, &off}) {
        e->RwyLength = length;
        perf::CalcTakeoff(*e);
      }
      if (on.ClimbLimitedWeight == 0 || on.TireLimitedWeight == 0) continue;  // no search ran
      if (off.ClimbLimitedWeight == 0 || off.TireLimitedWeight == 0) continue;
      EXPECT_LE(on.FieldLimitedWeight, off.FieldLimitedWeight) << at << ", " << length << " ft runway";
    }
  });
  EXPECT_GT(points, 100);
}

INSTANTIATE_TEST_SUITE_P(Envelope, BleedAirRule, testing::ValuesIn(RuleRows()), RuleRowName);

// The dry field length with bleed air on is the bleed-off one exactly where that is the longer,
// and the record says so with the bleed-on chart's own figure.
TEST(BleedAirRuleDry, RecordSaysWhenTheBleedOffFigureSetTheFieldLength) {
  int floored = 0;
  for (double alt : {0.0, 10000.0})
    for (double oat : {-45.0, 15.0})
      for (double slope : {-2.0, 0.0})
        for (double wind : {0.0, 30.0})
          for (int flaps : {0, 1}) {
            Engine on;
            on.PressAlt = alt;
            on.OAT = oat;
            on.RwySlope = slope;
            on.HeadWind = wind;
            on.Flaps = flaps;
            on.Weight = 15000;
            Engine off = on;
            on.Bleed = on.BleedPwr = 1;
            perf::DoTOdistBleedFloor(on);
            perf::DoTOdist(off);
            Engine chart = on;
            perf::DoTOdist(chart);
            const std::string at = std::to_string(alt) + " ft, " + std::to_string(oat) + " degC, slope " +
                                   std::to_string(slope) + ", wind " + std::to_string(wind) + ", flaps " +
                                   std::to_string(flaps);
            EXPECT_EQ(on.TOFieldLength, std::max(chart.TOFieldLength, off.TOFieldLength)) << at;
            EXPECT_EQ(on.BleedOnTOFieldLength, chart.TOFieldLength) << at;
            EXPECT_EQ(on.BleedOffFieldLengthUsed == 1, off.TOFieldLength > chart.TOFieldLength) << at;
            floored += on.BleedOffFieldLengthUsed;
          }
  // The quoted wind factors leave some bleed-on readings below bleed off.
  EXPECT_GT(floored, 0);
}

// The generated bleed-on slope lines of flaps approach give no less than the quoted bleed-off
// ones downhill: the case, a 2 % downhill runway at sea level, 30 degC, 13500 lb, where
// bleed on once read 2981 ft against bleed off's 3471 ft, now reads no shorter from its own chart.
TEST(BleedAirRuleDry, DownhillFlapsApproachBleedOnChartIsNoShorter) {
  Engine on;
  on.OAT = 30;
  on.RwySlope = -2;
  on.Flaps = 1;
  on.Weight = 13500;
  Engine off = on;
  on.Bleed = on.BleedPwr = 1;
  perf::DoTOdist(on);
  perf::DoTOdist(off);
  EXPECT_GE(on.TOFieldLength, off.TOFieldLength);
}

class SpeedOrder : public testing::TestWithParam<RuleRow> {};

TEST_P(SpeedOrder, V1NotAboveVRAndV2NotBelowIt) {
  const int flaps = GetParam().flaps;
  int points = 0;
  ForEachCase(GetParam(), [&](const Engine& inputs, const std::string& at) {
    for (int bleed : {0, 1})
      for (double weight : {10000.0, 11500.0, 13000.0, 15000.0}) {
        Engine e = inputs;
        e.Bleed = e.BleedPwr = bleed;
        e.RwyLength = 40000;
        e.EnteredWeight = weight;
        perf::CalcTakeoff(e);
        if (e.OffChart != 0) continue;
        ++points;
        const std::string where = at + ", bleed " + std::to_string(bleed) + ", " + std::to_string(weight) + " lb";
        EXPECT_LE(e.V1, e.VR) << where;
        EXPECT_GE(e.V2, e.VR) << where;
        EXPECT_EQ(e.V35, e.V2 + (flaps == 0 ? 6 : 5)) << where;
        EXPECT_EQ(e.Vfr, e.V2 + 9) << where;
      }
  });
  EXPECT_GT(points, 100);
}

INSTANTIATE_TEST_SUITE_P(Envelope, SpeedOrder, testing::ValuesIn(RuleRows()), RuleRowName);

// The case: slush, flaps approach, 1000 ft, 50 degC, 11500 lb, where the chart reads
// V2 100 kt under VR 102 kt: V2 is shown at VR, and V35 and Vfr follow it.
TEST(SpeedOrderCase, SlushFlapsApproachHotLightV2RaisedToVR) {
  Engine e;
  e.PressAlt = e.FieldElev = 1000;
  e.OAT = 50;
  e.RwyCond = runway::Slush;
  e.Depth = 0.125;
  e.Flaps = 1;
  e.RwyLength = 60000;
  e.EnteredWeight = 11500;
  perf::CalcTakeoff(e);
  ASSERT_EQ(e.OffChart, 0);
  EXPECT_EQ(e.VR, 102);
  EXPECT_EQ(e.V2, 102);
  EXPECT_EQ(e.V35, 107);
  EXPECT_EQ(e.Vfr, 111);

  Engine chart = e;
  chart.Weight = 11500;
  chart.ChartAlt = chart.PressAlt;
  chart.ChartOAT = chart.OAT;
  perf::DoV2(chart);
  EXPECT_LT(chart.V2, e.VR) << "the chart itself reads V2 below VR here";
}

}  // namespace
