// The takeoff driver: the limit weights in a fixed order, the takeoff weight as
// the least of them, and every takeoff figure at that weight.
#include <cmath>

#include "performance/kernel/kernel.h"
#include "performance/landing/landing.h"
#include "performance/takeoff/takeoff.h"
#include "performance/takeoff/takeoff_charts.h"

namespace perf {

namespace {

// Speeds derived from V2, kt.
constexpr double kV35AboveV2FlapsUp = 6.0;
constexpr double kV35AboveV2FlapsAppr = 5.0;
constexpr double kVfrAboveV2 = 9.0;

void Cap(double& limit, double maxWeight) {
  if (limit > maxWeight) limit = maxWeight;
}

}  // namespace

const TakeoffCalls& StandardTakeoffCalls() {
  static const TakeoffCalls calls{
      &FindClimbLimitWeight,
      &FindTireSpeedWeight,
      &DoTOdist,
      &DoSeg1Grad,
      &DoSeg2Grad,
      &DoSeg3Grad,
      &DoHorizDistSeg3,
      &DoV1,
      &DoVR,
      &DoV2,
      &VrefByWeight,
      &DoTOpower,
      &ObstacleReqGradientFlapsUpFar,
      &ObstacleReqGradientFlapsUpNear,
      &ObstacleReqGradientFlapsApprFar,
      &ObstacleReqGradientFlapsApprNear,
  };
  return calls;
}

void CalcTakeoff(Engine& e) { CalcTakeoff(e, StandardTakeoffCalls()); }
void DoTOdistDryFloor(Engine& e) { DoTOdistDryFloor(e, StandardTakeoffCalls()); }
void DoTOdistBleedFloor(Engine& e) { DoTOdistBleedFloor(e, StandardTakeoffCalls()); }

namespace {

// The selector's field length at Weight read as on runway condition `rwyCond` with
// bleed-air chart `bleed`; the case's own codes come back as they were.
double FieldLengthAs(Engine& e, const TakeoffCalls& calls, int rwyCond, int bleed) {
  const int ownCond = e.RwyCond;
  const int ownBleed = e.Bleed;
  e.RwyCond = rwyCond;
  e.Bleed = bleed;
  calls.DoTOdist(e);
  e.RwyCond = ownCond;
  e.Bleed = ownBleed;
  return e.TOFieldLength;
}

// `candidate` replaces `figure` only when strictly greater: a figure that is not a
// number is never hidden behind another, and a candidate that is not one never wins.
bool Exceeds(double candidate, double figure) { return candidate > figure; }

}  // namespace

void DoTOdistBleedFloor(Engine& e, const TakeoffCalls& calls) {
  e.BleedOffFieldLengthUsed = 0;
  calls.DoTOdist(e);
  // Only the dry charts are drawn by bleed air; the wet and contaminated ones serve both.
  if (e.RwyCond != runway::Dry || e.Bleed != 1) {
    e.BleedOnTOFieldLength = 0.0;
    return;
  }
  const double bleedOn = e.TOFieldLength;
  const double bleedOff = FieldLengthAs(e, calls, runway::Dry, 0);
  e.BleedOnTOFieldLength = bleedOn;
  if (Exceeds(bleedOff, bleedOn)) {
    e.BleedOffFieldLengthUsed = 1;
    e.TOFieldLength = bleedOff;
  } else {
    e.TOFieldLength = bleedOn;
  }
  e.ChartResult = e.TOFieldLength;
}

void DoTOdistDryFloor(Engine& e, const TakeoffCalls& calls) {
  e.DryFieldLengthUsed = 0;
  e.WetFieldLengthUsed = 0;
  if (!runway::isWetOrContaminated(e.RwyCond)) {
    DoTOdistBleedFloor(e, calls);
    return;
  }
  calls.DoTOdist(e);
  const double surface = e.TOFieldLength;
  e.ContamTOFieldLength = surface;
  double figure = surface;
  // On a contaminated runway the wet runway's own chart figure, whose dry floor is
  // the one below.
  e.WetTOFieldLength = 0.0;
  if (runway::isContaminated(e.RwyCond)) {
    const double wet = FieldLengthAs(e, calls, runway::Wet, e.Bleed);
    e.WetTOFieldLength = wet;
    if (Exceeds(wet, figure)) {
      figure = wet;
      e.WetFieldLengthUsed = 1;
    }
  }
  const int rwyCond = e.RwyCond;
  e.RwyCond = runway::Dry;
  DoTOdistBleedFloor(e, calls);
  e.RwyCond = rwyCond;
  if (Exceeds(e.TOFieldLength, figure)) {
    figure = e.TOFieldLength;
    e.DryFieldLengthUsed = 1;
    e.WetFieldLengthUsed = 0;
  } else {
    // The bleed-off figure is a note only where it is the figure in use.
    e.BleedOffFieldLengthUsed = 0;
  }
  e.TOFieldLength = figure;
  e.ChartResult = figure;
}

namespace {

// A contaminated runway never allows more weight past a SID or an obstacle than a
// wet one for the same inputs: the wet runway's SID- or obstacle-limited weight,
// found as a wet-runway request finds it (its own field-limited weight first, from
// which the gradient search starts), caps the case's. Runs on a copy of the record,
// so the case's own search results (ObsSegment among them) stay as they were.
void LimitByWetObstacleWeight(Engine& e, const TakeoffCalls& calls) {
  e.ContamObsLimitedWeight = e.ObsLimitedWeight;
  if (!runway::isContaminated(e.RwyCond) || (e.ObsMode != 1 && e.ObsMode != 2)) return;
  Engine wet = e;
  wet.RwyCond = runway::Wet;
  wet.OffChart = 0;
  FindFieldLengthWeight(wet, calls);
  // The wet runway's floors lie under the case's at every weight, so a wet runway too
  // short at the least weight leaves no contaminated request this far.
  if (wet.OffChart == -1) return;
  wet.FieldLimitedWeight = wet.FieldLimitedSearch;
  if (e.ObsMode == 1) {
    FindSIDWeight(wet, calls);
  } else {
    FindObstacleWeight(wet, calls);
  }
  Cap(wet.ObsLimitedWeight, wet.MaxTOWeight);
  if (Exceeds(e.ObsLimitedWeight, wet.ObsLimitedWeight)) {
    e.ObsLimitedWeight = wet.ObsLimitedWeight;
    e.WetObsWeightUsed = 1;
  }
}

}  // namespace

void CalcTakeoff(Engine& e, const TakeoffCalls& calls) {
  // The searches read the same weight-independent chart values on every trial.
  const RequestMemoScope memo(e);
  e.OffChart = 0;
  e.WetObsWeightUsed = 0;
  e.ClimbWeightByGradient = 0;

  // A wet or contaminated runway whose charts are not part of the engine is off
  // the chart: it never gets dry-runway figures in place of its own.
  if (!RunwayConditionAvailable(e.RwyCond, e.Flaps)) {
    e.OffChart = -1;
    return;
  }

  // Weight limits that are not finite numbers leave nothing to search between.
  if (!std::isfinite(e.MaxTOWeight) || !std::isfinite(e.MinTOWeight)) {
    e.OffChart = -1;
    return;
  }

  calls.FindClimbLimitWeight(e);
  Cap(e.ClimbLimitedWeight, e.MaxTOWeight);
  LimitClimbWeightByGradients(e, calls);
  if (e.ClimbLimitedWeight < e.MinTOWeight) {
    e.ClimbLimitedWeight = 0.0;
    e.OffChart = -1;
    return;
  }

  calls.FindTireSpeedWeight(e);
  Cap(e.TireLimitedWeight, e.MaxTOWeight);
  if (e.TireLimitedWeight < e.MinTOWeight) {
    e.TireLimitedWeight = 0.0;
    e.OffChart = -1;
    return;
  }

  // No brake-energy chart: the brake energy never limits below the maximum.
  e.BrakeLimitedWeight = e.MaxTOWeight;

  FindFieldLengthWeight(e, calls);
  e.FieldLimitedWeight = e.FieldLimitedSearch;
  if (e.OffChart == -1) return;

  // A SID or obstacle that no weight clears is off the chart, but the request
  // still runs to its end.
  switch (e.ObsMode) {
    case 1:
      FindSIDWeight(e, calls);
      break;
    case 2:
      FindObstacleWeight(e, calls);
      break;
    default:
      e.ObsLimitedWeight = e.MaxTOWeight;
      break;
  }
  if (e.ObsMode == 1 || e.ObsMode == 2) {
    Cap(e.ObsLimitedWeight, e.MaxTOWeight);
    LimitByWetObstacleWeight(e, calls);
    if (e.ObsLimitedWeight < e.MinTOWeight) e.OffChart = -1;
  }

  e.Weight = e.FieldLimitedWeight;
  for (double limit : {e.ClimbLimitedWeight, e.BrakeLimitedWeight, e.ObsLimitedWeight,
                       e.TireLimitedWeight}) {
    if (limit < e.Weight) e.Weight = limit;
  }
  if (e.EnteredWeight != 0.0 && e.Weight > e.EnteredWeight) e.Weight = e.EnteredWeight;

  DoTOdistDryFloor(e, calls);
  calls.DoSeg1Grad(e);
  e.ChartAlt = e.PressAlt;
  e.ChartOAT = e.OAT;
  calls.DoSeg2Grad(e);
  calls.DoSeg3Grad(e);
  if (e.ObsMode == 2 && e.ObsSegment == 3) calls.DoHorizDistSeg3(e);

  calls.DoV1(e);
  calls.DoVR(e);
  calls.DoV2(e);
  // V1 never above VR, and V2 never below it: the charts of some surfaces read V2
  // under VR at light weights and high temperatures.
  if (e.V1 > e.VR) e.V1 = e.VR;
  if (e.V2 < e.VR) e.V2 = e.VR;

  e.V35 = e.V2 + (e.Flaps == 0 ? kV35AboveV2FlapsUp : kV35AboveV2FlapsAppr);
  e.Vfr = e.V2 + kVfrAboveV2;

  calls.VrefByWeight(e);
  calls.DoTOpower(e);
}

}  // namespace perf
