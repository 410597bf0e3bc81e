// The takeoff charts the driver and the limit-weight searches read: the climb-
// and tire-speed-limited weights, the obstacle required-gradient charts, the
// first-, net second- and third-segment climb gradients, the horizontal distance
// to the third segment, their reference-line (weight) stages, and the static
// takeoff power. Every procedure works on the engine record only; the chart data
// are the generated tables of performance/takeoff/generated.
#pragma once

#include "performance/kernel/engine.h"

namespace perf {

// ---- Obstacle charts: a requirement that cannot be met ----------------------

// The obstacle charts leave this in RequiredGradient where the chart has no
// finite reading: two gradient lines meet at the obstacle's height (their
// distances are equal, so the interpolation would divide by zero), or the
// flaps-up far chart gets an obstacle at or before the end of the takeoff
// distance (distance 0 or less). No climb gradient reaches 100 percent, so a
// search that compares "gradient >= RequiredGradient" sees a failed trial, the
// same as for a third-segment obstacle the climb cannot reach.
constexpr double kUnmeetableGradientPercent = 100.0;

inline bool IsUnmeetableGradient(double requiredGradient) {
  return requiredGradient >= kUnmeetableGradientPercent;
}

// Feet in one nautical mile (horizontal distance to the third segment).
constexpr double kFeetPerNauticalMile = 6076.115;

// ---- Climb- and tire-speed-limited weights ---------------------------------

// ClimbLimitedWeight from the climb-limit chart of Flaps and BleedPwr, read at
// ChartAlt = PressAlt (+1300 ft flaps approach, +1400 ft flaps up with anti-ice)
// and interpolated in OAT; capped at MaxTOWeight, not bounded below.
void FindClimbLimitWeight(Engine& e);
void FindClimbLimitWeightFlapsAppr(Engine& e);
void FindClimbLimitWeightFlapsUp(Engine& e);
// OAT interpolation over the temperature lines in ChartPoint (0 to 45 deg C, or
// 10 to 40 deg C, 5 deg C apart).
void InterpolateOATClimbFlapsAppr(Engine& e);
void InterpolateOATClimbFlapsUp(Engine& e);

// TireLimitedWeight from the tire-speed chart of Flaps: altitude lines at OAT,
// interpolated at PressAlt, less a fixed margin, then the wind stage; capped at
// MaxTOWeight, not bounded below.
void FindTireSpeedWeight(Engine& e);
// PressAlt interpolation over the altitude lines in ChartPoint (8000 to 10000 ft,
// or 3000 to 10000 ft, 1000 ft apart).
void InterpolateAltTireSpeedFlapsAppr(Engine& e);
void InterpolateAltTireSpeedFlapsUp(Engine& e);

// ---- Obstacle required-gradient charts ----------------------------------------

// Read h = ObsHeightAboveTOD and d = ObsDistFromTODCopy; write RequiredGradient
// (percent; kUnmeetableGradientPercent where no finite reading exists). The near
// charts also set ObsSegment to 1 or 2.
void ObstacleReqGradientFlapsApprFar(Engine& e);
void ObstacleReqGradientFlapsUpFar(Engine& e);
void ObstacleReqGradientFlapsApprNear(Engine& e);
void ObstacleReqGradientFlapsUpNear(Engine& e);

// The reading of a gradient-line chart: ChartPoint(1..n) hold the distances of
// the lines whose gradients are gradients[0..n-1] (falling); the lines enclosing
// d (the first of lines 2 .. n-1 that d lies strictly before, else n) give the
// gradient by linear interpolation, extrapolated outside the outer lines.
// kUnmeetableGradientPercent where the two enclosing lines meet.
constexpr int kMaxGradientLines = 12;
double GradientBetweenLines(const Engine& e, const double* gradients, int n, double d);

// ---- Reference-line (weight) stages of the climb charts ----------------------

// Carry ChartResult (the value at 10000 lb) to the current weight along the
// chart's reference lines, whose values at Weight are in ChartPoint(1..n).
void WeightLinesSeg3GradBldOff(Engine& e);
void WeightLinesSeg3GradBldOn(Engine& e);
void WeightLinesHorizDistSeg3FlapsApprBldOff(Engine& e);
void WeightLinesHorizDistSeg3FlapsApprBldOn(Engine& e);
void WeightLinesHorizDistSeg3FlapsUpBldOff(Engine& e);
void WeightLinesHorizDistSeg3FlapsUpBldOn(Engine& e);
void WeightLinesSeg2GradFlapsApprBldOff(Engine& e);
void WeightLinesSeg2GradFlapsApprBldOn(Engine& e);
void WeightLinesSeg2GradFlapsUpBldOff(Engine& e);
void WeightLinesSeg2GradFlapsUpBldOn(Engine& e);
void WeightLinesSeg1GradFlapsApprBldOff(Engine& e);
void WeightLinesSeg1GradFlapsApprBldOn(Engine& e);
void WeightLinesSeg1GradFlapsUpBldOff(Engine& e);
void WeightLinesSeg1GradFlapsUpBldOn(Engine& e);

// ---- Climb-segment gradients and horizontal distance ------------------------

// First-segment gradient (percent) at PressAlt and OAT into Seg1Gradient.
void Seg1GradFlapsApprBldOff(Engine& e);
void Seg1GradFlapsApprBldOn(Engine& e);
void Seg1GradFlapsUpBldOff(Engine& e);
void Seg1GradFlapsUpBldOn(Engine& e);

// Net second-segment gradient (percent) at ChartAlt and ChartOAT into NetSeg2Gradient.
void Seg2GradFlapsApprBldOff(Engine& e);
void Seg2GradFlapsApprBldOn(Engine& e);
void Seg2GradFlapsUpBldOff(Engine& e);
void Seg2GradFlapsUpBldOn(Engine& e);

// Third-segment gradient (percent) at ChartAlt and ChartOAT into Seg3Gradient.
void Seg3GradBldOff(Engine& e);
void Seg3GradBldOn(Engine& e);

// Horizontal distance to the third segment (ft) at PressAlt and OAT into HorizDistSeg3.
void HorizDistSeg3FlapsApprBldOff(Engine& e);
void HorizDistSeg3FlapsApprBldOn(Engine& e);
void HorizDistSeg3FlapsUpBldOff(Engine& e);
void HorizDistSeg3FlapsUpBldOn(Engine& e);

// ---- Static takeoff power ------------------------------------------------------

// StaticTOPower (percent) at PressAlt and OAT: the side of the temperature limit
// chosen at PressAlt serves all six altitude points.
void TOpowerEAIoffBldOff(Engine& e);
void TOpowerEAIoffBldOn(Engine& e);
void TOpowerEAIonBldOff(Engine& e);
void TOpowerEAIonBldOn(Engine& e);

}  // namespace perf
