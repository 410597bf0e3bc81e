// The takeoff driver: the limit weights in a fixed order, the takeoff weight as
// the least of them, and every takeoff figure at that weight.
#include <algorithm>
#include <cmath>
#include <limits>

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

// The surface chart's field length at Weight as the takeoff works with it: a deeper layer of
// the same contaminant never needs less runway than a shallower one. The charts' figure can
// fall with depth, for any contaminant and flaps setting: the depth correction starts only above
// the shallowest depth (its offset may shorten the figure), the depth lines are fitted and may
// dip, and on slush or wet snow deeper than the limit depth the limit distance replaces the
// corrected one. So the depth stage is held at the greatest value it takes at any depth from the
// shallowest up to the case's (Engine::HoldDepthStage), found from its lines in one reading.
void SurfaceFieldLength(Engine& e, const TakeoffCalls& calls) {
  e.HoldDepthStage = true;
  calls.DoTOdist(e);
  e.HoldDepthStage = false;
}

// DoTOdistBleedFloor, ending where the bleed-on figure already needs more than `enough`.
void BleedFloor(Engine& e, const TakeoffCalls& calls, double enough) {
  e.BleedOffFieldLengthUsed = 0;
  calls.DoTOdist(e);
  // Only the dry charts are drawn by bleed air; the wet and contaminated ones serve both.
  if (e.RwyCond != runway::Dry || e.Bleed != 1) {
    e.BleedOnTOFieldLength = 0.0;
    return;
  }
  const double bleedOn = e.TOFieldLength;
  e.BleedOnTOFieldLength = bleedOn;
  if (bleedOn > enough) return;
  const double bleedOff = FieldLengthAs(e, calls, runway::Dry, 0);
  if (Exceeds(bleedOff, bleedOn)) {
    e.BleedOffFieldLengthUsed = 1;
    e.TOFieldLength = bleedOff;
  } else {
    e.TOFieldLength = bleedOn;
  }
  e.ChartResult = e.TOFieldLength;
}

// DoTOdistDryFloor, ending as soon as a figure it reads needs more than `enough`: the figures
// after it only ever raise the field length, so it needs more either way. TOFieldLength and
// ChartResult then hold the figure that ended it.
void DryFloor(Engine& e, const TakeoffCalls& calls, double enough) {
  e.DryFieldLengthUsed = 0;
  e.WetFieldLengthUsed = 0;
  if (!runway::isWetOrContaminated(e.RwyCond)) {
    BleedFloor(e, calls, enough);
    return;
  }
  SurfaceFieldLength(e, calls);
  const double surface = e.TOFieldLength;
  e.ContamTOFieldLength = surface;
  double figure = surface;
  // On a contaminated runway the wet runway's own chart figure, whose dry floor is
  // the one below.
  e.WetTOFieldLength = 0.0;
  if (runway::isContaminated(e.RwyCond) && !(figure > enough)) {
    const double wet = FieldLengthAs(e, calls, runway::Wet, e.Bleed);
    e.WetTOFieldLength = wet;
    if (Exceeds(wet, figure)) {
      figure = wet;
      e.WetFieldLengthUsed = 1;
    }
  }
  if (figure > enough) {
    e.TOFieldLength = figure;
    e.ChartResult = figure;
    return;
  }
  const int rwyCond = e.RwyCond;
  e.RwyCond = runway::Dry;
  BleedFloor(e, calls, enough);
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

}  // namespace

void DoTOdistBleedFloor(Engine& e, const TakeoffCalls& calls) {
  BleedFloor(e, calls, std::numeric_limits<double>::infinity());
}

void DoTOdistDryFloor(Engine& e, const TakeoffCalls& calls) {
  DryFloor(e, calls, std::numeric_limits<double>::infinity());
}

void DoTOdistDryFloorAgainst(Engine& e, const TakeoffCalls& calls, double runway) { DryFloor(e, calls, runway); }

namespace {

// The SID- or obstacle-limited weight of the case on runway condition `rwyCond`, found as
// a request on that runway finds it (its own field-limited weight first, from which the
// gradient search starts), with the rule that set it. Runs on a copy of the record, so the
// case's own search results (ObsSegment among them) stay as they were. False where that
// runway is too short at the least weight: its floors lie under the case's at every weight,
// so the case never gets this far then.
bool ObstacleWeightAs(const Engine& e, const TakeoffCalls& calls, int rwyCond, double& weight, int& rule) {
  Engine other = e;
  other.RwyCond = rwyCond;
  other.OffChart = 0;
  FindFieldLengthWeight(other, calls);
  if (other.OffChart == -1) return false;
  other.FieldLimitedWeight = other.FieldLimitedSearch;
  if (e.ObsMode == 1) {
    FindSIDWeight(other, calls);
  } else {
    FindObstacleWeight(other, calls);
  }
  Cap(other.ObsLimitedWeight, other.MaxTOWeight);
  weight = other.ObsLimitedWeight;
  rule = other.ObsWeightRule;
  return true;
}

// An easier runway never allows less weight past a SID or an obstacle than a harder one
// for the same inputs: the obstacle charts read the runway only through the field length,
// and on a sloped runway a shorter one can leave the same obstacle needing more, so the
// dry runway's weight caps a wet or contaminated runway's, and the wet runway's a
// contaminated one's. ContamObsLimitedWeight keeps the case's own.
void LimitByEasierObstacleWeight(Engine& e, const TakeoffCalls& calls) {
  e.ContamObsLimitedWeight = e.ObsLimitedWeight;
  if (!runway::isWetOrContaminated(e.RwyCond) || (e.ObsMode != 1 && e.ObsMode != 2)) return;
  double weight = 0.0;
  int rule = 0;
  if (runway::isContaminated(e.RwyCond) && ObstacleWeightAs(e, calls, runway::Wet, weight, rule) &&
      Exceeds(e.ObsLimitedWeight, weight)) {
    e.ObsLimitedWeight = weight;
    e.ObsWeightRule = rule;
    e.WetObsWeightUsed = 1;
  }
  if (ObstacleWeightAs(e, calls, runway::Dry, weight, rule) && Exceeds(e.ObsLimitedWeight, weight)) {
    e.ObsLimitedWeight = weight;
    e.ObsWeightRule = rule;
    e.DryObsWeightUsed = 1;
    e.WetObsWeightUsed = 0;
  }
}

// The obstacle search accepts the field-limited weight (or the maximum) as soon as it clears
// the obstacle and never looks lighter, but the clearance is not always better for less
// weight: on a steep uphill runway an obstacle just past its end sits above or below the end
// of the takeoff distance as that moves with the weight, so a lighter limit (the climb's, the
// tire speed's) can leave it under the climb that the heavier weight cleared. The weight
// settled is judged against the obstacle itself, and where it is not cleared the search goes
// on down from it to the heaviest whole pound that clears, or off the chart where none does.
void HoldToAWeightThatClearsTheObstacle(Engine& e, const TakeoffCalls& calls) {
  if (e.ObsMode != 2 || e.OffChart != 0) return;
  const double settled = e.Weight;
  // Judged at the weight box A shows (an entered weight is shown to the whole pound).
  if (ObstacleClearedAt(e, calls, std::floor(settled + 0.5))) return;
  FindObstacleWeightFrom(e, calls, std::floor(settled));
  e.ContamObsLimitedWeight = e.ObsLimitedWeight;
  e.WetObsWeightUsed = 0;
  e.DryObsWeightUsed = 0;
  // Off the chart the weight is the obstacle's 0, as where the first search finds none.
  e.Weight = std::min(settled, std::floor(e.ObsLimitedWeight));
}

// The weight each limit allows: climb, tire speed, brake energy, field length, and the SID or
// obstacle. False when a limit leaves no weight to fly, the request then ended off the chart.
bool FindLimitWeights(Engine& e, const TakeoffCalls& calls) {
  calls.FindClimbLimitWeight(e);
  Cap(e.ClimbLimitedWeight, e.MaxTOWeight);
  LimitClimbWeightByGradients(e, calls);
  if (e.ClimbLimitedWeight < e.MinTOWeight) {
    e.ClimbLimitedWeight = 0.0;
    e.OffChart = -1;
    return false;
  }

  calls.FindTireSpeedWeight(e);
  Cap(e.TireLimitedWeight, e.MaxTOWeight);
  if (e.TireLimitedWeight < e.MinTOWeight) {
    e.TireLimitedWeight = 0.0;
    e.OffChart = -1;
    return false;
  }

  // No brake-energy chart: the brake energy never limits below the maximum.
  e.BrakeLimitedWeight = e.MaxTOWeight;

  FindFieldLengthWeight(e, calls);
  e.FieldLimitedWeight = e.FieldLimitedSearch;
  if (e.OffChart == -1) return false;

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
    LimitByEasierObstacleWeight(e, calls);
    if (e.ObsLimitedWeight < e.MinTOWeight) e.OffChart = -1;
  }
  return true;
}

// The weight flown: the lowest limit, or the weight entered below it, held to one that clears
// the obstacle.
void SettleTheWeight(Engine& e, const TakeoffCalls& calls) {
  e.Weight = e.FieldLimitedWeight;
  for (double limit : {e.ClimbLimitedWeight, e.BrakeLimitedWeight, e.ObsLimitedWeight,
                       e.TireLimitedWeight}) {
    if (limit < e.Weight) e.Weight = limit;
  }
  // A limit weight is shown in whole pounds, rounded down: rounded up it may need more
  // runway or gradient than the limit allows. Every figure is then computed at that weight.
  if (e.Weight < e.MaxTOWeight) e.Weight = std::floor(e.Weight);
  // An entered weight below every limit is flown as the card prints it as much as a limit
  // weight is: it is judged against the obstacle too, or a lighter aircraft, whose shorter
  // takeoff changes where the climb starts, could pass under it beside "Weight Not Limited!".
  if (e.EnteredWeight != 0.0 && e.Weight > e.EnteredWeight) e.Weight = e.EnteredWeight;
  HoldToAWeightThatClearsTheObstacle(e, calls);
}

// Every figure of the card at the weight flown: the climb as shown, the distance, the segment
// gradients, the speeds and the power.
void FiguresAtTheWeight(Engine& e, const TakeoffCalls& calls) {
  // How the SID or the obstacle is cleared at the weight as shown (whole pounds), with the
  // segment the obstacle lies in and the horizontal distance to the third segment there,
  // whichever trial the search ended on: within half a pound of where the obstacle crosses
  // 400 ft, or of the weight the charts are drawn for, the unrounded weight may give another
  // segment or distance than the one shown.
  ClimbAsShown(e, calls);
  DoTOdistDryFloor(e, calls);
  calls.DoSeg1Grad(e);
  e.ChartAlt = e.PressAlt;
  e.ChartOAT = e.OAT;
  calls.DoSeg2Grad(e);
  calls.DoSeg3Grad(e);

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

}  // namespace

void CalcTakeoff(Engine& e, const TakeoffCalls& calls) {
  // The searches read the same weight-independent chart values on every trial.
  const RequestMemoScope memo(e);
  e.OffChart = 0;
  e.WetObsWeightUsed = 0;
  e.DryObsWeightUsed = 0;
  e.ObsWeightRule = 0;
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

  if (!FindLimitWeights(e, calls)) return;
  SettleTheWeight(e, calls);
  FiguresAtTheWeight(e, calls);
}

}  // namespace perf
