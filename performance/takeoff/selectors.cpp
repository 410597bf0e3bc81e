// Chart selectors: one flight-manual chart per quantity for each runway
// condition, flaps, bleed-air and anti-ice setting; a selector reads the case
// codes and calls the one wrapper or chart that serves the case.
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
  if (e.RwyCond == 0) {
    dry(e);
  } else {
    contaminated(e);
  }
  e.Weight = remembered;
}

bool FlapsUp(const Engine& e) { return e.Flaps == 0; }
bool BleedOn(const Engine& e) { return e.Bleed == 1; }

// One chart for each flaps and bleed-air combination.
struct FlapsBleedChoice {
  Procedure upBleedOn, upBleedOff, approachBleedOn, approachBleedOff;
};

void CallByFlapsAndBleed(Engine& e, const FlapsBleedChoice& c) {
  if (FlapsUp(e)) {
    (BleedOn(e) ? c.upBleedOn : c.upBleedOff)(e);
  } else {
    (BleedOn(e) ? c.approachBleedOn : c.approachBleedOff)(e);
  }
}

// Wet and contaminated runways, by runway condition (1 to 6) and flaps: the
// wrappers of each condition, flaps up then approach. Bleed air plays no part.
// The wrappers are found by name among the engine's procedures, so a runway
// condition is served as soon as its family registers its wrappers, and a
// condition without them never falls back on dry-runway figures. The names are
// resolved once, on the first request; a request itself looks up nothing.
enum Quantity { kTOdist, kV1, kVR, kV2, kQuantities };

constexpr int kContaminatedConditions = 6;

constexpr const char* kContaminated[kContaminatedConditions][kQuantities][2] = {
    // 1 wet
    {{"TOdistWetFlapsUp", "TOdistWetFlapsAppr"},
     {"V1WetFlapsUp", "V1WetFlapsAppr"},
     {"VRWetFlapsUp", "VRWetFlapsAppr"},
     {"V2WetFlapsUp", "V2WetFlapsAppr"}},
    // 2 standing water (VR = V1)
    {{"TOdistWaterFlapsUp", "TOdistWaterFlapsAppr"},
     {"V1WaterFlapsUp", "V1WaterFlapsAppr"},
     {"VRWaterFlapsUp", "VRWaterFlapsAppr"},
     {"V2WaterFlapsUp", "V2WaterFlapsAppr"}},
    // 3 slush (VR = V1)
    {{"TOdistSlushFlapsUp", "TOdistSlushFlapsAppr"},
     {"V1SlushFlapsUp", "V1SlushFlapsAppr"},
     {"VRSlushFlapsUp", "VRSlushFlapsAppr"},
     {"V2SlushFlapsUp", "V2SlushFlapsAppr"}},
    // 4 wet snow (VR = V1; flaps approach V2 is the slush one)
    {{"TOdistWetSnowFlapsUp", "TOdistWetSnowFlapsAppr"},
     {"V1WetSnowFlapsUp", "V1WetSnowFlapsAppr"},
     {"VRWetSnowFlapsUp", "VRWetSnowFlapsAppr"},
     {"V2WetSnowFlapsUp", "V2WetDrySnowFlapsAppr"}},
    // 5 dry snow (VR = V1; V2 is the slush one)
    {{"TOdistDrySnowFlapsUp", "TOdistDrySnowFlapsAppr"},
     {"V1DrySnowFlapsUp", "V1DrySnowFlapsAppr"},
     {"VRDrySnowFlapsUp", "VRDrySnowFlapsAppr"},
     {"V2DrySnowFlapsUp", "V2WetDrySnowFlapsAppr"}},
    // 6 compacted snow
    {{"TOdistCompSnowFlapsUp", "TOdistCompSnowFlapsAppr"},
     {"V1CompSnowFlapsUp", "V1CompSnowFlapsAppr"},
     {"VRCompSnowFlapsUp", "VRCompSnowFlapsAppr"},
     {"V2CompSnowFlapsUp", "V2CompSnowFlapsAppr"}},
};

// The wrappers of kContaminated as procedures, by condition, quantity and
// flaps; null where no family has registered the name.
struct ContaminatedWrappers {
  Procedure wrapper[kContaminatedConditions][kQuantities][2]{};
};

const ContaminatedWrappers& ResolvedContaminatedWrappers() {
  static const ContaminatedWrappers resolved = [] {
    ContaminatedWrappers table;
    const ProcedureRegistry& procedures = allEngineProcedures();
    for (int c = 0; c < kContaminatedConditions; ++c)
      for (int q = 0; q < kQuantities; ++q)
        for (int f = 0; f < 2; ++f) table.wrapper[c][q][f] = procedures.find(kContaminated[c][q][f]);
    return table;
  }();
  return resolved;
}

Procedure ContaminatedWrapper(int rwyCond, int flaps, Quantity q) {
  if (rwyCond < 1 || rwyCond > kContaminatedConditions) return nullptr;
  return ResolvedContaminatedWrappers().wrapper[rwyCond - 1][q][flaps == 0 ? 0 : 1];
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
  if (rwyCond == 0) return true;
  for (int q = 0; q < kQuantities; ++q) {
    if (ContaminatedWrapper(rwyCond, flaps, static_cast<Quantity>(q)) == nullptr) return false;
  }
  return true;
}

void DoTOdist(Engine& e) { WithChartWeight(e, &TOdistDry, &TOdistCntam); }
void DoV1(Engine& e) { WithChartWeight(e, &V1Dry, &V1Cntam); }
void DoVR(Engine& e) { WithChartWeight(e, &VRDry, &VRCntam); }
void DoV2(Engine& e) { WithChartWeight(e, &V2Dry, &V2Cntam); }

void TOdistDry(Engine& e) {
  CallByFlapsAndBleed(e, {&TOdistDryFlapsUpBldOn, &TOdistDryFlapsUpBldOff, &TOdistDryFlapsApprBldOn,
              &TOdistDryFlapsApprBldOff});
}
void V1Dry(Engine& e) {
  CallByFlapsAndBleed(e, {&V1DryFlapsUpBldOn, &V1DryFlapsUpBldOff, &V1DryFlapsApprBldOn, &V1DryFlapsApprBldOff});
}
void VRDry(Engine& e) {
  CallByFlapsAndBleed(e, {&VRDryFlapsUpBldOn, &VRDryFlapsUpBldOff, &VRDryFlapsApprBldOn, &VRDryFlapsApprBldOff});
}
void V2Dry(Engine& e) {
  CallByFlapsAndBleed(e, {&V2DryFlapsUpBldOn, &V2DryFlapsUpBldOff, &V2DryFlapsApprBldOn, &V2DryFlapsApprBldOff});
}

void TOdistCntam(Engine& e) { CallContaminated(e, kTOdist); }
void V1Cntam(Engine& e) { CallContaminated(e, kV1); }
void VRCntam(Engine& e) { CallContaminated(e, kVR); }
void V2Cntam(Engine& e) { CallContaminated(e, kV2); }

void DoSeg1Grad(Engine& e) {
  CallByFlapsAndBleed(e, {&Seg1GradFlapsUpBldOn, &Seg1GradFlapsUpBldOff, &Seg1GradFlapsApprBldOn,
              &Seg1GradFlapsApprBldOff});
}
void DoSeg2Grad(Engine& e) {
  CallByFlapsAndBleed(e, {&Seg2GradFlapsUpBldOn, &Seg2GradFlapsUpBldOff, &Seg2GradFlapsApprBldOn,
              &Seg2GradFlapsApprBldOff});
}
// The third-segment chart depends on bleed air alone.
void DoSeg3Grad(Engine& e) {
  if (BleedOn(e)) {
    Seg3GradBldOn(e);
  } else {
    Seg3GradBldOff(e);
  }
}
void DoHorizDistSeg3(Engine& e) {
  CallByFlapsAndBleed(e, {&HorizDistSeg3FlapsUpBldOn, &HorizDistSeg3FlapsUpBldOff, &HorizDistSeg3FlapsApprBldOn,
              &HorizDistSeg3FlapsApprBldOff});
}

// Static power by anti-ice and the second copy of the bleed-air setting; an
// anti-ice code other than off or on reads no chart.
void DoTOpower(Engine& e) {
  if (e.EAI == 0) {
    (e.BleedPwr == 0 ? TOpowerEAIoffBldOff : TOpowerEAIoffBldOn)(e);
  } else if (e.EAI == 1) {
    (e.BleedPwr == 0 ? TOpowerEAIonBldOff : TOpowerEAIonBldOn)(e);
  }
}

}  // namespace perf
