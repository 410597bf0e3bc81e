// The takeoff charts the driver and the limit-weight searches read: the climb-
// and tire-speed-limited weights, the obstacle required-gradient charts, the
// first-, net second- and third-segment climb gradients, the horizontal distance
// to the third segment, their reference-line (weight) stages, and the static
// takeoff power. Every procedure works on the engine record only; the chart data
// are the generated tables of performance/takeoff/generated. Each kind is one list
// (performance/kernel/procedure_list.h): the declarations below, the definitions
// and the registration all come from it.
#pragma once

#include <span>

#include "performance/kernel/engine.h"
#include "performance/kernel/kernel.h"
#include "performance/kernel/procedure_list.h"
#include "performance/kernel/registry.h"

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

// The takeoff distance ends at this height above the runway (the screen height),
// ft: an obstacle at or below it past the end of the takeoff distance is cleared
// by the takeoff itself and needs no more than the least gradient the charts give.
constexpr double kScreenHeightFt = 35.0;
// The gradient-line charts are read from this height up, ft: below it their lines
// are not in order (the quoted flaps-approach near second-segment lines P(1) and
// P(7) cross at 35.55 ft, the far lines P(1) and P(9) near 33.7 ft), so a reading
// there has no meaning. An obstacle between the screen height and this height is
// read as one at this height, which never asks less than the obstacle needs.
constexpr double kObstacleLinesLowestHeightFt = 36.0;

// Feet in one nautical mile (horizontal distance to the third segment).
constexpr double kFeetPerNauticalMile = 6076.115;

// ---- Climb- and tire-speed-limited weights ---------------------------------

// ClimbLimitedWeight from the climb-limit chart of Flaps and BleedPwr, read at
// ChartAlt = PressAlt (+1300 ft flaps approach, +1400 ft flaps up with anti-ice)
// and interpolated in OAT; capped at MaxTOWeight, not bounded below.
// InterpolateOATClimb*: OAT interpolation over the temperature lines in ChartPoint
// (0 to 45 deg C, or 10 to 40 deg C, 5 deg C apart).
// TireLimitedWeight from the tire-speed chart of Flaps: altitude lines at OAT,
// interpolated at PressAlt, less a fixed margin, then the wind stage; capped at
// MaxTOWeight, not bounded below.
// InterpolateAltTireSpeed*: PressAlt interpolation over the altitude lines in
// ChartPoint (8000 to 10000 ft, or 3000 to 10000 ft, 1000 ft apart).
#define TAVRIN_WEIGHT_LIMIT_CHARTS(X)     \
  X(FindClimbLimitWeight)                 \
  X(FindClimbLimitWeightFlapsAppr)        \
  X(FindClimbLimitWeightFlapsUp)          \
  X(InterpolateOATClimbFlapsAppr)         \
  X(InterpolateOATClimbFlapsUp)           \
  X(FindTireSpeedWeight)                  \
  X(InterpolateAltTireSpeedFlapsAppr)     \
  X(InterpolateAltTireSpeedFlapsUp)

// ---- Obstacle required-gradient charts ----------------------------------------

// Read h = ObsHeightAboveTOD and d = ObsDistFromTODCopy; write RequiredGradient
// (percent; kUnmeetableGradientPercent where no finite reading exists). The near
// charts also set ObsSegment to 1 or 2.
#define TAVRIN_OBSTACLE_CHARTS(X)      \
  X(ObstacleReqGradientFlapsApprFar)   \
  X(ObstacleReqGradientFlapsUpFar)     \
  X(ObstacleReqGradientFlapsApprNear)  \
  X(ObstacleReqGradientFlapsUpNear)

// The reading of a gradient-line chart: ChartPoint(1..n) hold the distances of
// the lines whose gradients are gradients[0..n-1] (falling); the lines enclosing
// d (the first of lines 2 .. n-1 that d lies strictly before, else n) give the
// gradient by linear interpolation, extrapolated outside the outer lines.
// kUnmeetableGradientPercent where the two enclosing lines meet.
constexpr int kMaxGradientLines = 12;
double GradientBetweenLines(const Engine& e, const double* gradients, int n, double d);

// ---- Climb-segment gradients and horizontal distance ------------------------

// X(chart, output, flaps, bleed air, its reference-line (weight) stage, where it is
// read, what it gives, the anti-ice table (decrement or factor)), flaps and bleed air
// the case the takeoff selectors call the chart for:
// - Seg1Grad*: first-segment gradient (percent) at PressAlt and OAT;
// - Seg2Grad*: net second-segment gradient (percent) at ChartAlt and ChartOAT;
// - Seg3Grad*: third-segment gradient (percent) at ChartAlt and ChartOAT;
// - HorizDistSeg3*: horizontal distance to the third segment (ft) at PressAlt and OAT.
// The weight stage carries ChartResult (the value at 10000 lb) to the current
// weight along the chart's reference lines, whose values at Weight are in
// ChartPoint(1..n).
#define TAVRIN_CLIMB_CHARTS(X)                                                                       \
  X(Seg1GradFlapsApprBldOff, Seg1Gradient, FlapsAppr, BleedOff, WeightLinesSeg1GradFlapsApprBldOff,  \
    Field, GradientPercent, AntiIceDecrement)                                                        \
  X(Seg1GradFlapsApprBldOn, Seg1Gradient, FlapsAppr, BleedOn, WeightLinesSeg1GradFlapsApprBldOn,     \
    Field, GradientPercent, AntiIceDecrement)                                                        \
  X(Seg1GradFlapsUpBldOff, Seg1Gradient, FlapsUp, BleedOff, WeightLinesSeg1GradFlapsUpBldOff, Field, \
    GradientPercent, AntiIceDecrement)                                                               \
  X(Seg1GradFlapsUpBldOn, Seg1Gradient, FlapsUp, BleedOn, WeightLinesSeg1GradFlapsUpBldOn, Field,    \
    GradientPercent, AntiIceDecrement)                                                               \
  X(Seg2GradFlapsApprBldOff, NetSeg2Gradient, FlapsAppr, BleedOff,                                   \
    WeightLinesSeg2GradFlapsApprBldOff, ChartAltitude, GradientPercent, AntiIceDecrement)            \
  X(Seg2GradFlapsApprBldOn, NetSeg2Gradient, FlapsAppr, BleedOn, WeightLinesSeg2GradFlapsApprBldOn,  \
    ChartAltitude, GradientPercent, AntiIceDecrement)                                                \
  X(Seg2GradFlapsUpBldOff, NetSeg2Gradient, FlapsUp, BleedOff, WeightLinesSeg2GradFlapsUpBldOff,     \
    ChartAltitude, GradientPercent, AntiIceDecrement)                                                \
  X(Seg2GradFlapsUpBldOn, NetSeg2Gradient, FlapsUp, BleedOn, WeightLinesSeg2GradFlapsUpBldOn,        \
    ChartAltitude, GradientPercent, AntiIceDecrement)                                                \
  X(Seg3GradBldOff, Seg3Gradient, AnyFlaps, BleedOff, WeightLinesSeg3GradBldOff, ChartAltitude,      \
    GradientPercent, AntiIceDecrement)                                                               \
  X(Seg3GradBldOn, Seg3Gradient, AnyFlaps, BleedOn, WeightLinesSeg3GradBldOn, ChartAltitude,         \
    GradientPercent, AntiIceDecrement)                                                               \
  X(HorizDistSeg3FlapsApprBldOff, HorizDistSeg3, FlapsAppr, BleedOff,                                \
    WeightLinesHorizDistSeg3FlapsApprBldOff, Field, DistanceFeet, AntiIceFactor)                     \
  X(HorizDistSeg3FlapsApprBldOn, HorizDistSeg3, FlapsAppr, BleedOn,                                  \
    WeightLinesHorizDistSeg3FlapsApprBldOn, Field, DistanceFeet, AntiIceFactor)                      \
  X(HorizDistSeg3FlapsUpBldOff, HorizDistSeg3, FlapsUp, BleedOff,                                    \
    WeightLinesHorizDistSeg3FlapsUpBldOff, Field, DistanceFeet, AntiIceFactor)                       \
  X(HorizDistSeg3FlapsUpBldOn, HorizDistSeg3, FlapsUp, BleedOn,                                      \
    WeightLinesHorizDistSeg3FlapsUpBldOn, Field, DistanceFeet, AntiIceFactor)

// Declares or registers both procedures of a climb-chart entry.
#define TAVRIN_DECLARE_CLIMB_CHART(Chart, Output, Flaps, Bleed, WeightLines, ...) \
  void Chart(Engine& e);                                    \
  void WeightLines(Engine& e);
#define TAVRIN_REGISTER_CLIMB_CHART(Chart, Output, Flaps, Bleed, WeightLines, ...) \
  TAVRIN_REGISTER_PROCEDURE(Chart)                           \
  TAVRIN_REGISTER_PROCEDURE(WeightLines)

// The altitude lines of a climb chart of the list (0, 2000 .. 10000 ft, fits in the chart
// temperature), found by its procedure; empty for a procedure the list does not hold.
std::span<const BandFit> ClimbChartAltitudeLines(Procedure chart);

// ---- Static takeoff power ------------------------------------------------------

// StaticTOPower (percent) at PressAlt and OAT: the side of the temperature limit
// chosen at PressAlt serves all six altitude points. X(chart, anti-ice, bleed air of
// the power copy (BleedPwr)), the last two the case the selector calls it for.
#define TAVRIN_STATIC_POWER_CHARTS(X)          \
  X(TOpowerEAIoffBldOff, AntiIceOff, BleedOff) \
  X(TOpowerEAIoffBldOn, AntiIceOff, BleedOn)   \
  X(TOpowerEAIonBldOff, AntiIceOn, BleedOff)   \
  X(TOpowerEAIonBldOn, AntiIceOn, BleedOn)

TAVRIN_WEIGHT_LIMIT_CHARTS(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_OBSTACLE_CHARTS(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_CLIMB_CHARTS(TAVRIN_DECLARE_CLIMB_CHART)
TAVRIN_STATIC_POWER_CHARTS(TAVRIN_DECLARE_PROCEDURE)

}  // namespace perf
