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

void DoTOdistDryFloor(Engine& e, const TakeoffCalls& calls) {
  calls.DoTOdist(e);
  e.DryFieldLengthUsed = 0;
  if (!runway::isWetOrContaminated(e.RwyCond)) return;
  const double surface = e.TOFieldLength;
  const int rwyCond = e.RwyCond;
  e.RwyCond = runway::Dry;
  calls.DoTOdist(e);
  e.RwyCond = rwyCond;
  e.ContamTOFieldLength = surface;
  // A surface figure that is not a number is never hidden behind the dry one.
  if (e.TOFieldLength > surface) {
    e.DryFieldLengthUsed = 1;
  } else {
    e.TOFieldLength = surface;
  }
  e.ChartResult = e.TOFieldLength;
}

void CalcTakeoff(Engine& e, const TakeoffCalls& calls) {
  // The searches read the same weight-independent chart values on every trial.
  const RequestMemoScope memo(e);
  e.OffChart = 0;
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
  if (e.V1 > e.VR) e.V1 = e.VR;

  e.V35 = e.V2 + (e.Flaps == 0 ? kV35AboveV2FlapsUp : kV35AboveV2FlapsAppr);
  e.Vfr = e.V2 + kVfrAboveV2;

  calls.VrefByWeight(e);
  calls.DoTOpower(e);
}

}  // namespace perf
