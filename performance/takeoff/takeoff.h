// The takeoff driver, the chart selectors and the limit-weight searches.
//
// CalcTakeoff turns one loaded case into the limit weights, the takeoff weight
// and every takeoff figure at that weight, or into OffChart = -1. The selectors
// choose the wrapper or chart that serves the case by runway condition, flaps,
// bleed air and anti-ice; the searches find the highest weight that meets the
// field length, the SID gradient or the obstacle clearance by halving.
#pragma once

#include "performance/kernel/engine.h"
#include "performance/kernel/registry.h"

namespace perf {

// The takeoff flaps settings by the record's Flaps code, every one a request can hold.
enum TakeoffFlaps : int { FlapsUp = 0, FlapsApproach = 1 };
inline constexpr int kTakeoffFlapSettings[] = {FlapsUp, FlapsApproach};

// The coldest day a takeoff case takes, degC (the takeoff window's least temperature). Above the
// drawn climb charts a SID climb is never read kinder than on any colder day down to it.
inline constexpr double kColdestDayC = -45.0;

// ---- Driver ------------------------------------------------------------------

void CalcTakeoff(Engine& e);

// ---- Selectors ---------------------------------------------------------------

// Field length and speeds: the weight is read at no less than 10500 lb (the
// lowest weight point of the altitude-step charts) and put back afterwards.
void DoTOdist(Engine& e);
void DoV1(Engine& e);
void DoVR(Engine& e);
void DoV2(Engine& e);

// Dry runway, by Flaps and Bleed.
void TOdistDry(Engine& e);
void V1Dry(Engine& e);
void VRDry(Engine& e);
void V2Dry(Engine& e);

// Wet and contaminated runways (RwyCond 1 to 6), by RwyCond and Flaps. A runway
// condition whose wrappers are not part of the engine leaves its output as it
// was and sets OffChart to -1.
void TOdistCntam(Engine& e);
void V1Cntam(Engine& e);
void VRCntam(Engine& e);
void V2Cntam(Engine& e);

// True when every wrapper that a request on this runway condition and flaps
// setting reads is part of the engine (always for a dry runway).
bool RunwayConditionAvailable(int rwyCond, int flaps);

// Climb gradients, horizontal distance and static power: no weight clamp.
void DoSeg1Grad(Engine& e);
void DoSeg2Grad(Engine& e);
// The net second-segment chart DoSeg2Grad reads for the case (by Flaps and Bleed).
Procedure SecondSegmentChart(const Engine& e);
void DoSeg3Grad(Engine& e);
void DoHorizDistSeg3(Engine& e);
void DoTOpower(Engine& e);

// ---- Limit-weight searches and their geometry ------------------------------

void FindFieldLengthWeight(Engine& e);
void FindSIDWeight(Engine& e);
void FindObstacleWeight(Engine& e);

void SIDReqGradient(Engine& e);
void ObstacleReqGradient(Engine& e);
void ObstacleReqGradientSeg3(Engine& e);

// ---- The procedures the driver and the searches call -------------------------

// One table of every procedure CalcTakeoff and the searches call: the aircraft's
// charts in normal use (StandardTakeoffCalls), small stand-in charts in tests.
struct TakeoffCalls {
  Procedure FindClimbLimitWeight;
  Procedure FindTireSpeedWeight;
  Procedure DoTOdist;
  Procedure DoSeg1Grad;
  Procedure DoSeg2Grad;
  Procedure DoSeg3Grad;
  Procedure DoHorizDistSeg3;
  Procedure DoV1;
  Procedure DoVR;
  Procedure DoV2;
  Procedure VrefByWeight;
  Procedure DoTOpower;
  Procedure ObstacleReqGradientFlapsUpFar;
  Procedure ObstacleReqGradientFlapsUpNear;
  Procedure ObstacleReqGradientFlapsApprFar;
  Procedure ObstacleReqGradientFlapsApprNear;
};

const TakeoffCalls& StandardTakeoffCalls();

void CalcTakeoff(Engine& e, const TakeoffCalls& calls);

// The takeoff field length at Weight that a request works with: the selector's
// (calls.DoTOdist; on a contaminant measured by depth, its depth stage held at the greatest
// value of any shallower layer, Engine::HoldDepthStage), raised where the operating rules say
// an easier case never needs more runway than a harder one, for the same inputs (anti-ice
// included):
// - on a wet or contaminated runway (RwyCond 1 to 6) never less than the dry
//   runway's (with its bleed-air floor, below);
// - on a contaminated runway (RwyCond 2 to 6) never less than the wet runway's;
// - on a dry runway with bleed air on, never less than with bleed air off
//   (DoTOdistBleedFloor).
// The driver and every limit-weight search read it, so the field-limited weight is
// never above the dry, wet or bleed-off one's. Leaves the surface chart's own figure
// in ContamTOFieldLength and, on a contaminated runway, the wet chart's in
// WetTOFieldLength; DryFieldLengthUsed, WetFieldLengthUsed and BleedOffFieldLengthUsed
// say which figure was the greatest (none: the case's own chart). Sets TOFieldLength
// and ChartResult.
void DoTOdistDryFloor(Engine& e, const TakeoffCalls& calls);
void DoTOdistDryFloor(Engine& e);
// DoTOdistDryFloor for a trial that only asks whether the field length fits `runway`: it ends
// as soon as a figure it reads needs more, since the figures after it only ever raise the field
// length. TOFieldLength is then that figure, so it needs more than `runway` exactly where the
// floored field length does, and equals or fits it exactly where that one does.
void DoTOdistDryFloorAgainst(Engine& e, const TakeoffCalls& calls, double runway);
// The dry-runway bleed-air floor: on a dry runway (RwyCond 0) with bleed air on
// (Bleed 1) the field length is the greater of the bleed-on and the bleed-off
// chart's, since taking bleed air never leaves the engines more power. Leaves the
// bleed-on chart's figure in BleedOnTOFieldLength (0 where the floor does not
// apply) and says in BleedOffFieldLengthUsed whether the bleed-off one was greater;
// on any other case it is the selector alone.
void DoTOdistBleedFloor(Engine& e, const TakeoffCalls& calls);
void DoTOdistBleedFloor(Engine& e);

// True when a segment gradient climbs as the takeoff result shows it (percent, one
// decimal): above zero once rounded, so that "0" never stands beside a weight as a climb.
bool SegmentGradientClimbs(double gradient);
// The first of the first-, net second- and third-segment gradients at `weight` that does
// not climb (1, 2 or 3), 0 when every one does; read as CalcTakeoff reads them at the
// takeoff weight (the first at PressAlt and OAT, the others at ChartAlt = PressAlt and
// ChartOAT = OAT; anti-ice and bleed air as the case has them). Weight comes back as it was.
int SegmentNotClimbing(Engine& e, const TakeoffCalls& calls, double weight);
// The climb-limited weight CalcTakeoff uses: never above the heaviest whole-pound weight,
// from MinTOWeight up, at which every segment gradient climbs. Reads ClimbLimitedWeight
// (the chart's, capped) and lowers it where a segment does not climb at it, rounded as
// shown; sets ClimbWeightByGradient to the segment that set it (ClimbLimitedWeight 0 when
// not even MinTOWeight climbs), 0 when the chart's weight stands.
void LimitClimbWeightByGradients(Engine& e, const TakeoffCalls& calls);
void LimitClimbWeightByGradients(Engine& e);
void FindFieldLengthWeight(Engine& e, const TakeoffCalls& calls);
void FindSIDWeight(Engine& e, const TakeoffCalls& calls);
// The rule that set the obstacle-limited weight, kept in ObsWeightRule as its number: the
// segment the obstacle lies in and, above 400 ft, which way of clearing it holds there.
enum class ObstacleRule : int {
  None = 0,                // no obstacle weight was found
  FirstSegment = 1,        // the first-segment gradient, the obstacle in the first segment
  SecondSegment = 2,       // the net second segment, the obstacle at most 400 ft high
  ThirdSegment = 3,        // above 400 ft: the third segment's straight line
  SecondReaches400Ft = 4,  // above 400 ft: the net second segment clearing 400 ft at the obstacle
  SecondClimbsTo = 5,      // above 400 ft: the net second segment climbing on to the obstacle
};
// The obstacle search: the halving of FindObstacleWeight over the obstacle as
// ObstacleClearedAt judges it, ending on the heaviest whole pound that clears it while 1 lb
// more does not; ObsWeightRule names the rule at the weight found, while ObsSegment and the
// geometry are those of its last trial.
void FindObstacleWeight(Engine& e, const TakeoffCalls& calls);
// The same search from `start` down, where FindObstacleWeight starts at the field-limited
// weight (or the maximum).
void FindObstacleWeightFrom(Engine& e, const TakeoffCalls& calls, double start);
// A climb gradient as a card prints it beside a SID or an obstacle, percent: rounded down to
// the tenth, so that it never reads as more climb than the aircraft has. A SID or an obstacle
// is judged on this figure, so the card flown as printed clears what it claims.
double GradientShown(double gradient);
// True when the obstacle of the case (ObsHeight, ObsDist) is cleared at `weight`, judged
// as the obstacle search of the case judges a trial, on the figures the card prints (the
// takeoff distance in whole feet, every gradient tested as GradientShown gives it, the third
// segment's start in whole feet up), on the profile
// flown from the screen height at the end of the takeoff distance, each net second-segment
// climb read at its top above the field as a SID's is: at most 400 ft above the end of the
// takeoff distance by the segment it lies in (the chart's gradient, never less than the
// straight climb to the obstacle's top); above, either by the second segment to 400 ft and
// then the third segment from where the second segment reaches 400 ft or the horizontal
// distance to the third segment, whichever is later, with the second segment clearing 400 ft
// at the obstacle's distance, or by the net second segment climbing on to it (far chart at
// its height, never less than the straight climb). Weight comes back as it was; the
// geometry is left as at `weight`.
bool ObstacleClearedAt(Engine& e, const TakeoffCalls& calls, double weight);
bool ObstacleClearedAt(Engine& e, double weight);
// How the SID point (ObsMode 1) or the obstacle (ObsMode 2) is cleared at Weight as shown
// (whole pounds), judged as the search judges a trial: ObsGradientNeeded, the gradient the
// requirement asks (a SID's from the end of the takeoff distance; an obstacle's as the rule
// ObstacleClearedAt finds there reads it), and ObsGradientTested, the gradient tested
// against it (a SID's net second segment climbing to the SID altitude; an obstacle's
// segment gradient), as GradientShown prints it. NetSeg2GradientFlown is the net second-segment
// gradient of the climb the verdict flies (0 where the obstacle lies in the first segment) and
// Seg3GradientFlown the third segment's where the verdict flies one (0 otherwise), both as
// GradientShown prints them. ObsHoldHeight is the
// obstacle's height above the end of the takeoff distance where only the net second segment
// climbing on to it clears it (V2 and takeoff flaps held to that height), 0 where the second
// segment to 400 ft and then the third segment clear it, or the obstacle lies lower;
// ObsRuleAsShown names the obstacle's rule there. All 0 without a SID or obstacle
// (ObsRuleAsShown without an obstacle). Leaves the geometry (ObsSegment, TOFieldLength and,
// in the third segment, HorizDistSeg3 where the third segment starts as flown) of the weight
// shown; Weight comes back as it was.
void ClimbAsShown(Engine& e, const TakeoffCalls& calls);
void ClimbAsShown(Engine& e);
void ObstacleReqGradient(Engine& e, const TakeoffCalls& calls);
void ObstacleReqGradientSeg3(Engine& e, const TakeoffCalls& calls);

}  // namespace perf
