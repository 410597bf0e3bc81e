// Whole takeoff requests swept over the takeoff window's envelope (pressure
// altitude 0 to 10000 ft, OAT -45 degC up to the window's limit of ISA + 37,
// 10000 to 15000 lb, contaminant depth 0.125 to 0.5 in), for every runway
// condition, flaps setting and bleed-air setting, through the engine's public
// procedures:
// - the takeoff field length (DoTOdist) never falls as the weight (100-lb
//   steps), the temperature (1-degree steps) or the depth (0.0125-in steps) rises;
// - the field-limited weight of CalcTakeoff never falls as the runway grows
//   (50-ft steps), and it is the weight the field length allows: the field
//   length at it fits the runway, and neither 100 lb more nor any heavier
//   weight point of the charts does (the field length a request works with,
//   which on a wet or contaminated runway is never less than the dry one).
// A fall is allowed only inside a named box below, each forced by readings of
// the flight manual, which the box cites; each box must still be met, so one
// that the data no longer need fails too.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "performance/kernel/engine.h"
#include "performance/kernel/registry.h"

namespace {

using perf::Engine;

struct Setting {
  const char* name;
  int rwyCond, flaps, bleed;
};

constexpr Setting kSettings[] = {
    {"DryFlapsUpBleedOff", 0, 0, 0},   {"DryFlapsUpBleedOn", 0, 0, 1},
    {"DryFlapsApprBleedOff", 0, 1, 0}, {"DryFlapsApprBleedOn", 0, 1, 1},
    {"WetFlapsUp", 1, 0, 0},           {"WetFlapsAppr", 1, 1, 0},
    {"WaterFlapsUp", 2, 0, 0},         {"WaterFlapsAppr", 2, 1, 0},
    {"SlushFlapsUp", 3, 0, 0},         {"SlushFlapsAppr", 3, 1, 0},
    {"WetSnowFlapsUp", 4, 0, 0},       {"WetSnowFlapsAppr", 4, 1, 0},
    {"DrySnowFlapsUp", 5, 0, 0},       {"DrySnowFlapsAppr", 5, 1, 0},
    {"CompSnowFlapsUp", 6, 0, 0},      {"CompSnowFlapsAppr", 6, 1, 0},
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

bool HasDepth(const Setting& s) { return s.rwyCond >= 2 && s.rwyCond <= 5; }

std::vector<Setting> SettingsWithADepth() {
  std::vector<Setting> withDepth;
  for (const Setting& s : kSettings)
    if (HasDepth(s)) withDepth.push_back(s);
  return withDepth;
}

std::string SettingName(const testing::TestParamInfo<Setting>& info) { return info.param.name; }

enum class Along { Weight, Temperature, Depth };

// Where a fall along one variable is allowed: the request at the higher value
// of the step lies in the box, and its uncorrected field length (the chart value
// the depth stage starts from, read at 0.125 in) between the two bounds.
struct AllowedFall {
  const char* name;
  const char* setting;
  Along along;
  double altLo, altHi, oatLo, oatHi, weightLo, weightHi, depthLo, depthHi;
  double uncorrectedLo = 0, uncorrectedHi = 1e9;
};

const AllowedFall kAllowedFalls[] = {
    // Quoted 0-ft cells: 13000 lb gives 12.25 x OAT + 3152.8 (2601.55 ft at -45 degC),
    // 13500 lb 16.65 x OAT + 3333.8 (2584.55 ft); they meet at -41.1 degC. The
    // altitude interpolation carries part of it up, below 500 ft only: the
    // generated 1000-ft points lie farther apart than that.
    {"WetFlapsUpQuotedSeaLevelCells", "WetFlapsUp", Along::Weight, 0, 400, -45, -41.2, 13100, 13500, 0, 1},
    // Quoted readings at 10000 ft and -45 degC: 3740 ft at 11000 lb, 3733.55 ft at
    // 11500 lb; the heavier point is back above by -43.9 degC.
    {"WetFlapsUpQuotedColdReadings", "WetFlapsUp", Along::Weight, 10000, 10000, -45, -44, 11100, 11500, 0, 1},
    // Quoted 0-ft cells: 14500 lb gives 12.4 x OAT + 3142 (2584 ft at -45 degC),
    // 15000 lb 15.95 x OAT + 3292.3 (2574.55 ft); they meet at -42.3 degC. The
    // altitude interpolation carries part of it up, below 500 ft only.
    {"WetFlapsApprQuotedSeaLevelCells", "WetFlapsAppr", Along::Weight, 0, 400, -45, -42.4, 14600, 15000, 0, 1},
    // Every standing-water flaps-up depth line is quoted. At 0.375 in the 11000-ft
    // line rises 4618 ft per inch (4798.37976607749 x D^2 + 1019.410906 x D + ...),
    // the 12000-ft line 2649 ft per inch (-8898.07843469552 x D^2 + 9322.189292 x D
    // + ...), so a value carried on beyond the 12000-ft line, from about 13350 ft,
    // falls between 0.35 and 0.39 in.
    {"WaterFlapsUpQuotedTopDepthLines", "WaterFlapsUp", Along::Depth, 0, 10000, -45, 55, 10000, 15000, 0.3625,
     0.3875, 13350, 1e9},
    // The quoted slush flaps-approach 4000-ft depth line, 2441.23873834 x D^2 -
    // 1969.34729 x D + 4523.357 from 0.3112 in, falls to its lowest point at
    // 0.4034 in (about 20 ft); a value between the 4000-ft and 5000-ft lines
    // carries part of it, the generated 5000-ft line all of it back from 4500 ft.
    {"SlushFlapsApprQuotedDepthLineDip", "SlushFlapsAppr", Along::Depth, 0, 10000, -45, 55, 10000, 15000, 0.3125,
     0.4, 4000, 4500},
    // Every wet-snow flaps-up depth line and the limit are quoted: the lines from
    // 9181 ft up fall in deep snow (the 11993-ft line by 3877 ft from 0.30 in to
    // 0.5 in), the 8230-ft line a little between 0.3255 and 0.3295 in, and from
    // 8200 ft the limit distance (0.978260869565217 x F + 960.86957 from 11080 ft)
    // takes over at the limit depth below what the lines reach.
    {"WetSnowFlapsUpQuotedDepthLinesAndLimit", "WetSnowFlapsUp", Along::Depth, 0, 10000, -45, 55, 10000, 15000,
     0.3125, 0.5, 8230, 12000},
};

// Whether a heavier weight may need less runway than a lighter one at this
// request: inside one of the boxes above where the field length falls with weight.
// A contaminated runway's request never needs less than the wet runway's, whose
// boxes it therefore shares.
bool InAllowedWeightFall(const Setting& s, double alt, double oat, double weight) {
  const std::string wet = s.flaps == 0 ? "WetFlapsUp" : "WetFlapsAppr";
  for (const AllowedFall& a : kAllowedFalls) {
    const bool ofSetting = s.name == std::string(a.setting) || (runway::isContaminated(s.rwyCond) && wet == a.setting);
    if (ofSetting && a.along == Along::Weight && alt >= a.altLo && alt <= a.altHi &&
        oat >= a.oatLo - 1e-9 && oat <= a.oatHi + 1e-9 && weight >= a.weightLo && weight <= a.weightHi)
      return true;
  }
  return false;
}

// The window's temperature limit at a pressure altitude: the ISA temperature cut
// down to a tenth of a degree, plus 37 degC, and at most the 55 degC of its range.
double TemperatureLimit(double pressAlt) {
  const double limit = std::floor((15.0 - 0.00198 * pressAlt) * 10.0) / 10.0 + 37.0;
  return limit < 55.0 ? limit : 55.0;
}

Engine Request(const Setting& s, double pressAlt, double oat, double depth) {
  Engine e;
  e.PressAlt = e.FieldElev = e.ChartAlt = pressAlt;
  e.OAT = e.ChartOAT = oat;
  e.RwyCond = s.rwyCond;
  e.Flaps = s.flaps;
  e.Bleed = e.BleedPwr = s.bleed;
  e.Depth = depth;
  return e;
}

double FieldLength(const Setting& s, double pressAlt, double oat, double weight, double depth) {
  static const perf::Procedure doTOdist = perf::allEngineProcedures().find("DoTOdist");
  Engine e = Request(s, pressAlt, oat, depth);
  e.Weight = weight;
  doTOdist(e);
  return e.TOFieldLength;
}

// The field length a request works with: on a wet or contaminated runway never less than
// the dry runway's for the same inputs.
double RequestFieldLength(const Setting& s, double pressAlt, double oat, double weight, double depth) {
  static const perf::Procedure floored = perf::allEngineProcedures().find("DoTOdistDryFloor");
  Engine e = Request(s, pressAlt, oat, depth);
  e.Weight = weight;
  floored(e);
  return e.TOFieldLength;
}

std::vector<double> Depths(const Setting& s) {
  if (!HasDepth(s)) return {0.25};
  return {0.125, 0.25, 0.375, 0.5};
}

// Collects the falls outside the allowed boxes and which boxes were met.
class FallLog {
 public:
  FallLog(const Setting& s, Along along) : setting_(s), along_(along) {}

  void Step(double before, double after, double alt, double oat, double weight, double depth) {
    if (after >= before - 1e-6) return;
    const double uncorrected = FieldLength(setting_, alt, oat, weight, 0.125);
    for (const AllowedFall& a : kAllowedFalls) {
      if (setting_.name != std::string(a.setting) || a.along != along_) continue;
      if (alt >= a.altLo && alt <= a.altHi && oat >= a.oatLo - 1e-9 && oat <= a.oatHi + 1e-9 &&
          weight >= a.weightLo && weight <= a.weightHi && depth >= a.depthLo - 1e-9 && depth <= a.depthHi + 1e-9 &&
          uncorrected >= a.uncorrectedLo && uncorrected <= a.uncorrectedHi) {
        met_.emplace_back(a.name);
        return;
      }
    }
    if (++unexpected_ <= 12) {
      report_ += "  " + std::to_string(alt) + " ft, " + std::to_string(oat) + " degC, " + std::to_string(weight) +
                 " lb, " + std::to_string(depth) + " in: " + std::to_string(before) + " -> " +
                 std::to_string(after) + " ft\n";
    }
  }

  void Verify() const {
    EXPECT_EQ(unexpected_, 0) << "falls of the field length:\n" << report_;
    for (const AllowedFall& a : kAllowedFalls) {
      if (setting_.name != std::string(a.setting) || a.along != along_) continue;
      bool seen = false;
      for (const std::string& m : met_) seen = seen || m == a.name;
      EXPECT_TRUE(seen) << a.name << " allows a fall that no longer occurs";
    }
  }

 private:
  const Setting& setting_;
  Along along_;
  int unexpected_ = 0;
  std::string report_;
  std::vector<std::string> met_;
};

class FieldLengthSweep : public testing::TestWithParam<Setting> {};

TEST_P(FieldLengthSweep, NeverFallsAsWeightRises) {
  const Setting& s = GetParam();
  FallLog log(s, Along::Weight);
  for (double alt = 0; alt <= 10000; alt += 100) {
    for (double oat = -45; oat <= TemperatureLimit(alt); oat += 1) {
      for (double depth : Depths(s)) {
        double before = FieldLength(s, alt, oat, 10000, depth);
        for (double w = 10100; w <= 15000; w += 100) {
          const double after = FieldLength(s, alt, oat, w, depth);
          log.Step(before, after, alt, oat, w, depth);
          before = after;
        }
      }
    }
  }
  log.Verify();
}

TEST_P(FieldLengthSweep, NeverFallsAsTemperatureRises) {
  const Setting& s = GetParam();
  FallLog log(s, Along::Temperature);
  for (double alt = 0; alt <= 10000; alt += 100) {
    for (double w = 10000; w <= 15000; w += 100) {
      for (double depth : Depths(s)) {
        double before = FieldLength(s, alt, -45, w, depth);
        for (double oat = -44; oat <= TemperatureLimit(alt); oat += 1) {
          const double after = FieldLength(s, alt, oat, w, depth);
          log.Step(before, after, alt, oat, w, depth);
          before = after;
        }
      }
    }
  }
  log.Verify();
}

// Only the loose contaminants have a depth to sweep.
class FieldLengthDepthSweep : public testing::TestWithParam<Setting> {};

TEST_P(FieldLengthDepthSweep, NeverFallsAsDepthRises) {
  const Setting& s = GetParam();
  FallLog log(s, Along::Depth);
  for (double alt = 0; alt <= 10000; alt += 100) {
    for (double oat = -45; oat <= TemperatureLimit(alt); oat += 1) {
      for (double w = 10500; w <= 15000; w += 100) {
        double before = FieldLength(s, alt, oat, w, 0.125);
        for (int k = 1; k <= 30; ++k) {
          const double depth = 0.125 + 0.0125 * k;
          const double after = FieldLength(s, alt, oat, w, depth);
          log.Step(before, after, alt, oat, w, depth);
          before = after;
        }
      }
    }
  }
  log.Verify();
}

// The field-limited weight of whole requests as the runway grows in 50-ft steps
// (level runway, calm, no obstacle), where the climb limit lets the search run;
// a heavier point that fits inside a box of falls with weight above is no fault.
TEST_P(FieldLengthSweep, FieldLimitedWeightGrowsWithTheRunwayAndFitsIt) {
  const Setting& s = GetParam();
  static const perf::Procedure calcTakeoff = perf::allEngineProcedures().find("CalcTakeoff");
  int faults = 0;
  std::string report;
  auto note = [&](const std::string& what) {
    if (++faults <= 12) report += "  " + what + "\n";
  };
  for (double alt = 0; alt <= 10000; alt += 100) {
    for (double oat = -45; oat <= TemperatureLimit(alt); oat += 5) {
      for (double depth : Depths(s)) {
        // What a weight needs does not change as the runway grows (the heaviest weight and the
        // charts' weight points come again at every length): each is computed once for the
        // case, when first asked for.
        std::map<double, double> needs;
        const auto neededAt = [&](double weight) {
          const auto [at, added] = needs.try_emplace(weight, 0.0);
          if (added) at->second = RequestFieldLength(s, alt, oat, weight, depth);
          return at->second;
        };
        double before = 0;
        for (double length = 2000; length <= 16000; length += 50) {
          Engine e = Request(s, alt, oat, depth);
          e.RwyLength = length;
          calcTakeoff(e);
          if (e.ClimbLimitedWeight == 0 || e.TireLimitedWeight == 0) break;  // the search never ran
          const double w = e.FieldLimitedWeight;
          // Written out only for a fault: formatting the figures of every case would cost the
          // sweep more than its computations.
          const auto where = [&] {
            return std::to_string(alt) + " ft, " + std::to_string(oat) + " degC, " + std::to_string(depth) + " in, " +
                   std::to_string(length) + " ft runway: ";
          };
          if (w < before) note(where() + std::to_string(w) + " lb after " + std::to_string(before));
          if (w > 0) {
            const double needed = neededAt(w);
            if (needed > length) note(where() + std::to_string(w) + " lb needs more");
            // A trial that needs exactly the runway ends the search at once.
            const bool exact = needed == length;
            if (!exact && w + 100 <= e.MaxTOWeight && neededAt(w + 100) <= length)
              note(where() + std::to_string(w) + " lb, though 100 lb more fits");
            // nor does any heavier weight point of the charts
            for (double heavier = 10500; !exact && heavier <= e.MaxTOWeight; heavier += 500) {
              if (heavier > w + 100 && neededAt(heavier) <= length &&
                  !InAllowedWeightFall(s, alt, oat, heavier)) {
                note(where() + std::to_string(w) + " lb, though " + std::to_string(heavier) + " lb fits");
                break;
              }
            }
          }
          before = w;
        }
      }
    }
  }
  EXPECT_EQ(faults, 0) << report;
}

// VR never above V2 over the same envelope (V2 read at the field, as the takeoff
// driver reads it), but where both charts are quoted and put VR above V2 hot:
// the box of each such setting and its largest quoted excess.
struct QuotedSpeedOrder {
  const char* setting;
  double altLo, altHi, oatLo, oatHi, weightLo, weightHi;
};

const QuotedSpeedOrder kQuotedSpeedOrder[] = {
    // slush V1 and V2 charts, quoted whole: 0 ft, 52 degC, 11500 lb: VR 104, V2 103.6
    {"SlushFlapsUp", 0, 10000, 31, 52, 11500, 15000},
    // quoted whole: 3000 ft, 46 degC, 14000 lb: VR 102, V2 99.8
    {"SlushFlapsAppr", 1000, 10000, 31, 50, 10500, 14100},
    // wet-snow V1 and V2 charts, quoted whole: 0 ft, 52 degC, 11500 lb: VR 104, V2 103.6
    {"WetSnowFlapsUp", 0, 10000, 31, 52, 11500, 15000},
    // wet-snow V1 and the slush V2, quoted whole: 3000 ft, 46 degC, 14000 lb: VR 102, V2 99.8
    {"WetSnowFlapsAppr", 1000, 10000, 31, 50, 10500, 15000},
    // dry-snow V1 and the slush V2, quoted whole: 0 ft, 52 degC, 11500 lb: VR 104, V2 103.6
    {"DrySnowFlapsUp", 0, 10000, 31, 52, 11500, 15000},
    // dry-snow V1 and the slush V2, quoted whole: 3000 ft, 46 degC, 14000 lb: VR 102, V2 99.8
    {"DrySnowFlapsAppr", 1000, 10000, 31, 50, 10500, 15000},
    // compacted-snow VR and V2, quoted whole: 2000 ft, 48 degC, 14500 lb: VR 115.6, V2 115
    {"CompSnowFlapsUp", 2000, 3000, 46, 48, 13500, 14500},
    // quoted whole: 2000 ft, 48 degC, 14000 lb: VR 102, V2 99.4
    {"CompSnowFlapsAppr", 0, 10000, 31, 52, 10500, 15000},
};

class TakeoffSpeedSweep : public testing::TestWithParam<Setting> {};

TEST_P(TakeoffSpeedSweep, V2NeverBelowVR) {
  const Setting& s = GetParam();
  static const perf::Procedure doVR = perf::allEngineProcedures().find("DoVR");
  static const perf::Procedure doV2 = perf::allEngineProcedures().find("DoV2");
  int faults = 0;
  std::string report;
  for (double alt = 0; alt <= 10000; alt += 500) {
    for (double oat = -45; oat <= TemperatureLimit(alt); oat += 1) {
      for (double w = 10500; w <= 15000; w += 100) {
        Engine e = Request(s, alt, oat, 0.25);
        e.Weight = w;
        doVR(e);
        doV2(e);
        if (e.VR <= e.V2) continue;
        bool quoted = false;
        for (const QuotedSpeedOrder& q : kQuotedSpeedOrder) {
          quoted = quoted || (s.name == std::string(q.setting) && alt >= q.altLo && alt <= q.altHi &&
                              oat >= q.oatLo && oat <= q.oatHi && w >= q.weightLo && w <= q.weightHi);
        }
        if (!quoted && ++faults <= 12) {
          report += "  " + std::to_string(alt) + " ft, " + std::to_string(oat) + " degC, " + std::to_string(w) +
                    " lb: VR " + std::to_string(e.VR) + ", V2 " + std::to_string(e.V2) + "\n";
        }
      }
    }
  }
  EXPECT_EQ(faults, 0) << report;
}

INSTANTIATE_TEST_SUITE_P(EveryRunwayFlapsAndBleed, TakeoffSpeedSweep, testing::ValuesIn(kSettings), SettingName);

INSTANTIATE_TEST_SUITE_P(EveryRunwayFlapsAndBleed, FieldLengthSweep, testing::ValuesIn(kSettings), SettingName);

INSTANTIATE_TEST_SUITE_P(EveryRunwayFlapsAndBleed, FieldLengthDepthSweep, testing::ValuesIn(SettingsWithADepth()),
                         SettingName);

}  // namespace
