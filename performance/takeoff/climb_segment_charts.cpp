// The climb-segment charts: first-, net second- and third-segment gradients and
// the horizontal distance to the third segment. All four families run one chain
// of stages (ReadClimbChart); they differ only in their tables, in where they
// are read (field conditions or the chart altitude and temperature) and in how
// anti-ice enters (a decrement of the gradient, a factor on the distance).
#include "performance/kernel/kernel.h"
#include "performance/kernel/registry.h"
#include "performance/takeoff/generated/horiz_dist_seg3_flaps_appr_bleed_off.h"
#include "performance/takeoff/generated/horiz_dist_seg3_flaps_appr_bleed_on.h"
#include "performance/takeoff/generated/horiz_dist_seg3_flaps_up_bleed_off.h"
#include "performance/takeoff/generated/horiz_dist_seg3_flaps_up_bleed_on.h"
#include "performance/takeoff/generated/seg1_flaps_appr_bleed_off.h"
#include "performance/takeoff/generated/seg1_flaps_appr_bleed_on.h"
#include "performance/takeoff/generated/seg1_flaps_up_bleed_off.h"
#include "performance/takeoff/generated/seg1_flaps_up_bleed_on.h"
#include "performance/takeoff/generated/seg2_flaps_appr_bleed_off.h"
#include "performance/takeoff/generated/seg2_flaps_appr_bleed_on.h"
#include "performance/takeoff/generated/seg2_flaps_up_bleed_off.h"
#include "performance/takeoff/generated/seg2_flaps_up_bleed_on.h"
#include "performance/takeoff/generated/seg3_bleed_off.h"
#include "performance/takeoff/generated/seg3_bleed_on.h"
#include "performance/takeoff/takeoff_charts.h"

namespace perf {

namespace {

// Where a chart is read: the case's PressAlt and OAT, or the ChartAlt and
// ChartOAT its caller set.
enum class ReadAt { Field, ChartAltitude };

// What the chart gives: a gradient in percent (anti-ice subtracts), or a
// distance in nautical miles (anti-ice multiplies, then converted to feet).
enum class Quantity { GradientPercent, DistanceFeet };

struct ClimbChart {
  ReadAt readAt;
  Quantity quantity;
  const BandFit* altitudeLines;   // 0, 2000 .. 10000 ft, in the chart temperature
  const BandFit* referenceLines;  // line k at the current weight
  const ReferenceLines& lineValues;
  Procedure weightLines;          // the chart's own reference-line procedure
  const WindStage& wind;
  double altitudeOffset;          // added after the altitude interpolation
  double weightOffset;            // added after the weight stage
  double antiIce;                 // decrement (gradient) or factor (distance), EAI = 1 only
};

constexpr int kAltitudeLines = 6;

// The stages of every climb chart, leaving the result in ChartResult.
void ReadClimbChart(Engine& e, const ClimbChart& c) {
  const bool field = c.readAt == ReadAt::Field;
  FillChartPointsOnce(e, c.altitudeLines, kAltitudeLines, field ? e.OAT : e.ChartOAT);
  if (field) {
    InterpolatePressAlt(e);
  } else {
    InterpolateChartAlt(e);
  }
  e.ChartResult = e.ChartResult + c.altitudeOffset;
  // The chart is drawn for 10000 lb: at exactly that weight the weight stage,
  // offset included, does not run.
  if (e.Weight != 10000.0) {
    FillReferenceLines(e, c.referenceLines, c.lineValues, e.Weight);
    c.weightLines(e);
    e.ChartResult = e.ChartResult + c.weightOffset;
  }
  ApplyWindStage(e, c.wind);
  if (c.quantity == Quantity::GradientPercent) {
    if (e.EAI == 1) e.ChartResult = e.ChartResult - c.antiIce;
  } else {
    if (e.EAI == 1) e.ChartResult = e.ChartResult * c.antiIce;
    e.ChartResult = e.ChartResult * kFeetPerNauticalMile;
  }
}

#define TAVRIN_CLIMB_CHART(Member, Where, What, AntiIce)                                  \
  const ClimbChart k##Member{ReadAt::Where,                                               \
                             Quantity::What,                                              \
                             tables::Member##AltitudeLines,                               \
                             tables::Member##ReferenceLines,                              \
                             tables::Member##LineValues,                                  \
                             &WeightLines##Member,                                        \
                             tables::Member##Wind,                                        \
                             tables::Member##AltitudeOffset,                              \
                             tables::Member##WeightOffset,                                \
                             tables::Member##AntiIce};

TAVRIN_CLIMB_CHART(Seg1GradFlapsApprBldOff, Field, GradientPercent, AntiIceDecrement)
TAVRIN_CLIMB_CHART(Seg1GradFlapsApprBldOn, Field, GradientPercent, AntiIceDecrement)
TAVRIN_CLIMB_CHART(Seg1GradFlapsUpBldOff, Field, GradientPercent, AntiIceDecrement)
TAVRIN_CLIMB_CHART(Seg1GradFlapsUpBldOn, Field, GradientPercent, AntiIceDecrement)
TAVRIN_CLIMB_CHART(Seg2GradFlapsApprBldOff, ChartAltitude, GradientPercent, AntiIceDecrement)
TAVRIN_CLIMB_CHART(Seg2GradFlapsApprBldOn, ChartAltitude, GradientPercent, AntiIceDecrement)
TAVRIN_CLIMB_CHART(Seg2GradFlapsUpBldOff, ChartAltitude, GradientPercent, AntiIceDecrement)
TAVRIN_CLIMB_CHART(Seg2GradFlapsUpBldOn, ChartAltitude, GradientPercent, AntiIceDecrement)
TAVRIN_CLIMB_CHART(Seg3GradBldOff, ChartAltitude, GradientPercent, AntiIceDecrement)
TAVRIN_CLIMB_CHART(Seg3GradBldOn, ChartAltitude, GradientPercent, AntiIceDecrement)
TAVRIN_CLIMB_CHART(HorizDistSeg3FlapsApprBldOff, Field, DistanceFeet, AntiIceFactor)
TAVRIN_CLIMB_CHART(HorizDistSeg3FlapsApprBldOn, Field, DistanceFeet, AntiIceFactor)
TAVRIN_CLIMB_CHART(HorizDistSeg3FlapsUpBldOff, Field, DistanceFeet, AntiIceFactor)
TAVRIN_CLIMB_CHART(HorizDistSeg3FlapsUpBldOn, Field, DistanceFeet, AntiIceFactor)

#undef TAVRIN_CLIMB_CHART

}  // namespace

// ---- Reference-line stages -----------------------------------------------------

#define TAVRIN_WEIGHT_LINES(Member) \
  void WeightLines##Member(Engine& e) { InterpolateReferenceLines(e, tables::Member##LineValues); }

TAVRIN_WEIGHT_LINES(Seg3GradBldOff)
TAVRIN_WEIGHT_LINES(Seg3GradBldOn)
TAVRIN_WEIGHT_LINES(HorizDistSeg3FlapsApprBldOff)
TAVRIN_WEIGHT_LINES(HorizDistSeg3FlapsApprBldOn)
TAVRIN_WEIGHT_LINES(HorizDistSeg3FlapsUpBldOff)
TAVRIN_WEIGHT_LINES(HorizDistSeg3FlapsUpBldOn)
TAVRIN_WEIGHT_LINES(Seg2GradFlapsApprBldOff)
TAVRIN_WEIGHT_LINES(Seg2GradFlapsApprBldOn)
TAVRIN_WEIGHT_LINES(Seg2GradFlapsUpBldOff)
TAVRIN_WEIGHT_LINES(Seg2GradFlapsUpBldOn)
TAVRIN_WEIGHT_LINES(Seg1GradFlapsApprBldOff)
TAVRIN_WEIGHT_LINES(Seg1GradFlapsApprBldOn)
TAVRIN_WEIGHT_LINES(Seg1GradFlapsUpBldOff)
TAVRIN_WEIGHT_LINES(Seg1GradFlapsUpBldOn)

#undef TAVRIN_WEIGHT_LINES

// ---- The charts -------------------------------------------------------------------

#define TAVRIN_CLIMB_PROCEDURE(Member, Result) \
  void Member(Engine& e) {                     \
    ReadClimbChart(e, k##Member);              \
    e.Result = e.ChartResult;                  \
  }

TAVRIN_CLIMB_PROCEDURE(Seg1GradFlapsApprBldOff, Seg1Gradient)
TAVRIN_CLIMB_PROCEDURE(Seg1GradFlapsApprBldOn, Seg1Gradient)
TAVRIN_CLIMB_PROCEDURE(Seg1GradFlapsUpBldOff, Seg1Gradient)
TAVRIN_CLIMB_PROCEDURE(Seg1GradFlapsUpBldOn, Seg1Gradient)
TAVRIN_CLIMB_PROCEDURE(Seg2GradFlapsApprBldOff, NetSeg2Gradient)
TAVRIN_CLIMB_PROCEDURE(Seg2GradFlapsApprBldOn, NetSeg2Gradient)
TAVRIN_CLIMB_PROCEDURE(Seg2GradFlapsUpBldOff, NetSeg2Gradient)
TAVRIN_CLIMB_PROCEDURE(Seg2GradFlapsUpBldOn, NetSeg2Gradient)
TAVRIN_CLIMB_PROCEDURE(Seg3GradBldOff, Seg3Gradient)
TAVRIN_CLIMB_PROCEDURE(Seg3GradBldOn, Seg3Gradient)
TAVRIN_CLIMB_PROCEDURE(HorizDistSeg3FlapsApprBldOff, HorizDistSeg3)
TAVRIN_CLIMB_PROCEDURE(HorizDistSeg3FlapsApprBldOn, HorizDistSeg3)
TAVRIN_CLIMB_PROCEDURE(HorizDistSeg3FlapsUpBldOff, HorizDistSeg3)
TAVRIN_CLIMB_PROCEDURE(HorizDistSeg3FlapsUpBldOn, HorizDistSeg3)

#undef TAVRIN_CLIMB_PROCEDURE

}  // namespace perf
