// Chart selectors: one flight-manual chart per quantity for each runway
// condition, flaps, bleed-air and anti-ice setting; a selector reads the case
// codes and calls the one wrapper or chart that serves the case. Which chart
// serves which case is not written here: every entry of the chart lists
// (dry.h, contaminated.h, contaminated_snow.h, takeoff_charts.h) carries its
// selection keys, and the tables below are filled from those lists.
#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/contaminated_snow.h"
#include "performance/dry/dry.h"
#include "performance/takeoff/takeoff.h"
#include "performance/takeoff/takeoff_charts.h"

namespace perf {

namespace {

// The lowest weight point of the altitude-step charts, lb.
constexpr double kLowestChartWeight = 10500.0;

// Field lengths and speeds below the lowest chart weight are read at that weight;
// Weight itself comes back as it was, whatever the callee did.
void WithChartWeight(Engine& e, Procedure dry, Procedure contaminated) {
  const double remembered = e.Weight;
  if (e.Weight < kLowestChartWeight) e.Weight = kLowestChartWeight;
  if (e.RwyCond == runway::Dry) {
    dry(e);
  } else {
    contaminated(e);
  }
  e.Weight = remembered;
}

// ---- Selection keys of the list entries --------------------------------------

constexpr int kKeyFlapsUp = FlapsUp;
constexpr int kKeyFlapsAppr = FlapsApproach;
constexpr int kKeyAnyFlaps = -1;  // a chart that serves both flaps settings
constexpr int kKeyBleedOff = 0;
constexpr int kKeyBleedOn = 1;
constexpr int kKeyAntiIceOff = 0;
constexpr int kKeyAntiIceOn = 1;

// The wet and contaminated runway conditions, as bits of a set of conditions.
constexpr int kKeyWet = 1 << runway::Wet;
constexpr int kKeyWater = 1 << runway::StandingWater;
constexpr int kKeySlush = 1 << runway::Slush;
constexpr int kKeyWetSnow = 1 << runway::WetSnow;
constexpr int kKeyDrySnow = 1 << runway::DrySnow;
constexpr int kKeyCompSnow = 1 << runway::CompactedSnow;
constexpr int kKeyWetSnowOrDrySnow = kKeyWetSnow | kKeyDrySnow;

// Field length and speeds, named after the output an entry writes.
enum Quantity { kTOdist, kV1, kVR, kV2, kQuantities };
constexpr Quantity kQuantityTOFieldLength = kTOdist;
constexpr Quantity kQuantityV1 = kV1;
constexpr Quantity kQuantityVR = kVR;
constexpr Quantity kQuantityV2 = kV2;

// The climb-segment charts, named after their outputs.
enum ClimbQuantity { kSeg1, kSeg2, kSeg3, kHorizDist, kClimbQuantities };
constexpr ClimbQuantity kClimbSeg1Gradient = kSeg1;
constexpr ClimbQuantity kClimbNetSeg2Gradient = kSeg2;
constexpr ClimbQuantity kClimbSeg3Gradient = kSeg3;
constexpr ClimbQuantity kClimbHorizDistSeg3 = kHorizDist;

// ---- The tables ---------------------------------------------------------------------

// By flaps (up, approach) and bleed air (off, on).
using ByFlapsAndBleed = Procedure[2][2];

struct Selection {
  ByFlapsAndBleed dry[kQuantities]{};
  ByFlapsAndBleed climb[kClimbQuantities]{};
  Procedure power[2][2]{};  // anti-ice (off, on), bleed air of the power copy (off, on)
  // Wet and contaminated runways by condition (its row of the condition table),
  // quantity and flaps; bleed air plays no part. Null where no list has an entry, and
  // for the dry runway, whose charts are above: such a condition is not served here and
  // never falls back on dry-runway figures.
  Procedure contaminated[runway::Count][kQuantities][2]{};
};

constexpr void Put(ByFlapsAndBleed& table, int flaps, int bleed, Procedure procedure) {
  for (int f : kTakeoffFlapSettings) {
    if (flaps == kKeyAnyFlaps || flaps == f) table[f][bleed] = procedure;
  }
}

constexpr void PutContaminated(Selection& s, int conditions, Quantity q, int flaps, Procedure procedure) {
  for (int row = 0; row < runway::Count; ++row) {
    const runway::Traits& t = runway::Table[row];
    if (t.family != runway::ChartFamily::Dry && (conditions & (1 << t.engineCode)) != 0)
      s.contaminated[row][q][flaps] = procedure;
  }
}

// Built while compiling: no request pays for filling it.
constexpr Selection kSelection = [] {
  Selection s;
#define TAVRIN_SELECT_DRY(Name, Output, Flaps, Bleed, ...) \
  Put(s.dry[kQuantity##Output], kKey##Flaps, kKey##Bleed, &Name);
  TAVRIN_DRY_FIELD_LENGTH_WRAPPERS(TAVRIN_SELECT_DRY)
  TAVRIN_DRY_SPEED_WRAPPERS(TAVRIN_SELECT_DRY)
#undef TAVRIN_SELECT_DRY
#define TAVRIN_SELECT_CLIMB(Name, Output, Flaps, Bleed, ...) \
  Put(s.climb[kClimb##Output], kKey##Flaps, kKey##Bleed, &Name);
  TAVRIN_CLIMB_CHARTS(TAVRIN_SELECT_CLIMB)
#undef TAVRIN_SELECT_CLIMB
#define TAVRIN_SELECT_POWER(Name, AntiIce, Bleed) s.power[kKey##AntiIce][kKey##Bleed] = &Name;
  TAVRIN_STATIC_POWER_CHARTS(TAVRIN_SELECT_POWER)
#undef TAVRIN_SELECT_POWER
  // Lists whose entries name their output.
#define TAVRIN_SELECT_BY_OUTPUT(Name, Output, Surface, Flaps, ...) \
  PutContaminated(s, kKey##Surface, kQuantity##Output, kKey##Flaps, &Name);
  TAVRIN_CONTAMINATED_WRAPPERS(TAVRIN_SELECT_BY_OUTPUT)
  TAVRIN_SNOW_SPEEDS(TAVRIN_SELECT_BY_OUTPUT)
  TAVRIN_COMP_SNOW_SPEEDS(TAVRIN_SELECT_BY_OUTPUT)
  TAVRIN_COMP_SNOW_WRAPPERS(TAVRIN_SELECT_BY_OUTPUT)
#undef TAVRIN_SELECT_BY_OUTPUT
  // Lists of one quantity each.
#define TAVRIN_SELECT_FIELD_LENGTH(Name, Surface, Flaps, ...) \
  PutContaminated(s, kKey##Surface, kTOdist, kKey##Flaps, &Name);
  TAVRIN_SNOW_FIELD_LENGTH_WRAPPERS(TAVRIN_SELECT_FIELD_LENGTH)
#undef TAVRIN_SELECT_FIELD_LENGTH
#define TAVRIN_SELECT_VR(Name, Surface, Flaps, ...) PutContaminated(s, kKey##Surface, kVR, kKey##Flaps, &Name);
  TAVRIN_CONTAMINATED_VR_AS_V1(TAVRIN_SELECT_VR)
  TAVRIN_SNOW_VR_AS_V1(TAVRIN_SELECT_VR)
#undef TAVRIN_SELECT_VR
#define TAVRIN_SELECT_V2(Name, Surface, Flaps, ...) PutContaminated(s, kKey##Surface, kV2, kKey##Flaps, &Name);
  TAVRIN_SNOW_V2_AS_SLUSH(TAVRIN_SELECT_V2)
#undef TAVRIN_SELECT_V2
  return s;
}();

constexpr const Selection& Selected() { return kSelection; }

int FlapsKey(const Engine& e) { return e.Flaps == 0 ? kKeyFlapsUp : kKeyFlapsAppr; }
int BleedKey(const Engine& e) { return e.Bleed == 1 ? kKeyBleedOn : kKeyBleedOff; }

void CallByFlapsAndBleed(Engine& e, const ByFlapsAndBleed& table) { table[FlapsKey(e)][BleedKey(e)](e); }

Procedure ContaminatedWrapper(int rwyCond, int flaps, Quantity q) {
  const std::optional<int> row = runway::rowOf(rwyCond);
  if (!row) return nullptr;
  return Selected().contaminated[*row][q][flaps == 0 ? kKeyFlapsUp : kKeyFlapsAppr];
}

void CallContaminated(Engine& e, Quantity q) {
  const Procedure wrapper = ContaminatedWrapper(e.RwyCond, e.Flaps, q);
  if (wrapper == nullptr) {
    e.OffChart = -1;
    return;
  }
  wrapper(e);
}

}  // namespace

bool RunwayConditionAvailable(int rwyCond, int flaps) {
  const runway::Traits* t = runway::traitsOf(rwyCond);
  if (t != nullptr && t->family == runway::ChartFamily::Dry) return true;
  for (int q = 0; q < kQuantities; ++q) {
    if (ContaminatedWrapper(rwyCond, flaps, static_cast<Quantity>(q)) == nullptr) return false;
  }
  return true;
}

void DoTOdist(Engine& e) { WithChartWeight(e, &TOdistDry, &TOdistCntam); }
void DoV1(Engine& e) { WithChartWeight(e, &V1Dry, &V1Cntam); }
void DoVR(Engine& e) { WithChartWeight(e, &VRDry, &VRCntam); }
void DoV2(Engine& e) { WithChartWeight(e, &V2Dry, &V2Cntam); }

void TOdistDry(Engine& e) { CallByFlapsAndBleed(e, Selected().dry[kTOdist]); }
void V1Dry(Engine& e) { CallByFlapsAndBleed(e, Selected().dry[kV1]); }
void VRDry(Engine& e) { CallByFlapsAndBleed(e, Selected().dry[kVR]); }
void V2Dry(Engine& e) { CallByFlapsAndBleed(e, Selected().dry[kV2]); }

void TOdistCntam(Engine& e) { CallContaminated(e, kTOdist); }
void V1Cntam(Engine& e) { CallContaminated(e, kV1); }
void VRCntam(Engine& e) { CallContaminated(e, kVR); }
void V2Cntam(Engine& e) { CallContaminated(e, kV2); }

void DoSeg1Grad(Engine& e) { CallByFlapsAndBleed(e, Selected().climb[kSeg1]); }
void DoSeg2Grad(Engine& e) { CallByFlapsAndBleed(e, Selected().climb[kSeg2]); }
Procedure SecondSegmentChart(const Engine& e) { return Selected().climb[kSeg2][FlapsKey(e)][BleedKey(e)]; }
// The third-segment chart depends on bleed air alone (its entries serve any flaps).
void DoSeg3Grad(Engine& e) { CallByFlapsAndBleed(e, Selected().climb[kSeg3]); }
void DoHorizDistSeg3(Engine& e) { CallByFlapsAndBleed(e, Selected().climb[kHorizDist]); }

// Static power by anti-ice and the second copy of the bleed-air setting; an
// anti-ice code other than off or on reads no chart.
void DoTOpower(Engine& e) {
  if (e.EAI != 0 && e.EAI != 1) return;
  const int antiIce = e.EAI == 0 ? kKeyAntiIceOff : kKeyAntiIceOn;
  Selected().power[antiIce][e.BleedPwr == 0 ? kKeyBleedOff : kKeyBleedOn](e);
}

}  // namespace perf
