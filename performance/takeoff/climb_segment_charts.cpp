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
  std::span<const BandFit> altitudeLines;  // 0, 2000 .. 10000 ft, in the chart temperature
  std::span<const BandFit> referenceLines;  // line k at the current weight
  const ReferenceLines& lineValues;
  Procedure weightLines;          // the chart's own reference-line procedure
  const WindStage& wind;
  double altitudeOffset;          // added after the altitude interpolation
  double weightOffset;            // added after the weight stage
  double antiIce;                 // decrement (gradient) or factor (distance), EAI = 1 only
};

// The stages of every climb chart, leaving the result in ChartResult.
void ReadClimbChart(Engine& e, const ClimbChart& c) {
  const bool field = c.readAt == ReadAt::Field;
  FillChartPointsOnce(e, c.altitudeLines, field ? e.OAT : e.ChartOAT);
  if (field) {
    InterpolatePressAlt(e);
  } else {
    InterpolateChartAlt(e);
  }
  e.ChartResult = e.ChartResult + c.altitudeOffset;
  ApplyWeightStage(e, c.referenceLines, c.lineValues, c.weightLines, c.weightOffset);
  // A lower gradient is the harder; the horizontal distance to the third segment has no side
  // of its own (which of the two climbs it lengthens decides), so it keeps the joined figure.
  ApplyWindStage(e, c.wind, c.quantity == Quantity::GradientPercent ? Harder::Less : Harder::Neither);
  if (c.quantity == Quantity::GradientPercent) {
    if (e.EAI == 1) e.ChartResult = e.ChartResult - c.antiIce;
  } else {
    if (e.EAI == 1) e.ChartResult = e.ChartResult * c.antiIce;
    e.ChartResult = e.ChartResult * kFeetPerNauticalMile;
  }
}

#define TAVRIN_CLIMB_CHART(Member, Output, Flaps, Bleed, WeightLines, Where, What, AntiIce) \
  const ClimbChart k##Member{ReadAt::Where,                                   \
                             Quantity::What,                                  \
                             tables::Member##AltitudeLines,                   \
                             tables::Member##ReferenceLines,                  \
                             tables::Member##LineValues,                      \
                             &WeightLines,                                    \
                             tables::Member##Wind,                            \
                             tables::Member##AltitudeOffset,                  \
                             tables::Member##WeightOffset,                    \
                             tables::Member##AntiIce};
TAVRIN_CLIMB_CHARTS(TAVRIN_CLIMB_CHART)
#undef TAVRIN_CLIMB_CHART

}  // namespace

// ---- The charts and their reference-line stages ----------------------------------

#define TAVRIN_CLIMB_PROCEDURES(Member, Output, Flaps, Bleed, WeightLines, Where, What, AntiIce) \
  void Member(Engine& e) {                                                                  \
    ReadClimbChart(e, k##Member);                                                           \
    e.Output = e.ChartResult;                                                               \
  }                                                                                         \
  void WeightLines(Engine& e) { InterpolateReferenceLines(e, tables::Member##LineValues); }
TAVRIN_CLIMB_CHARTS(TAVRIN_CLIMB_PROCEDURES)
#undef TAVRIN_CLIMB_PROCEDURES

std::span<const BandFit> ClimbChartAltitudeLines(Procedure chart) {
#define TAVRIN_CLIMB_CHART_LINES(Member, ...) \
  if (chart == &Member) return k##Member.altitudeLines;
  TAVRIN_CLIMB_CHARTS(TAVRIN_CLIMB_CHART_LINES)
#undef TAVRIN_CLIMB_CHART_LINES
  return {};
}

}  // namespace perf
