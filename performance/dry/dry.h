// Dry-runway takeoff: field-length charts, the sixteen chart wrappers with their
// anti-ice, slope and wind stages, and the slope-line procedures. Each kind is one
// list (performance/kernel/procedure_list.h): the declarations below, the
// definitions and the registration all come from it.
// The V1/VR/V2 charts themselves are listed in dry_speeds.h.
#pragma once

#include "performance/kernel/engine.h"
#include "performance/kernel/procedure_list.h"

// Field-length altitude-step charts (ft): ChartPoint(1..10) at the step, then InterpolateWeight.
#define TAVRIN_DRY_FIELD_LENGTH_CHARTS(X) \
  X(ChartTOdistDryFlapsUpBldOn)            \
  X(ChartTOdistDryFlapsUpBldOff)           \
  X(ChartTOdistDryFlapsApprBldOn)          \
  X(ChartTOdistDryFlapsApprBldOff)

// Wrappers: the chart read at the two 1000-ft steps around the altitude
// (PressAlt; ChartAlt for V2), then the stages; the value is left in ChartResult
// and in the output variable (TOFieldLength, V1, VR, V2).
// X(wrapper, output, flaps, bleed air, chart, altitude, correction stages or nullptr);
// output, flaps and bleed air are the case the takeoff selectors call the wrapper for.
// Field length: anti-ice, slope, wind.
#define TAVRIN_DRY_FIELD_LENGTH_WRAPPERS(X)                                                          \
  X(TOdistDryFlapsUpBldOn, TOFieldLength, FlapsUp, BleedOn, ChartTOdistDryFlapsUpBldOn, PressAlt,    \
    &kCorrectionsTOdistDryFlapsUpBldOn)                                                              \
  X(TOdistDryFlapsUpBldOff, TOFieldLength, FlapsUp, BleedOff, ChartTOdistDryFlapsUpBldOff, PressAlt, \
    &kCorrectionsTOdistDryFlapsUpBldOff)                                                             \
  X(TOdistDryFlapsApprBldOn, TOFieldLength, FlapsAppr, BleedOn, ChartTOdistDryFlapsApprBldOn,        \
    PressAlt, &kCorrectionsTOdistDryFlapsApprBldOn)                                                  \
  X(TOdistDryFlapsApprBldOff, TOFieldLength, FlapsAppr, BleedOff, ChartTOdistDryFlapsApprBldOff,     \
    PressAlt, &kCorrectionsTOdistDryFlapsApprBldOff)

// V1: slope, wind. VR: altitude interpolation only. V2: the same, at ChartAlt.
#define TAVRIN_DRY_SPEED_WRAPPERS(X)                                                             \
  X(V1DryFlapsUpBldOn, V1, FlapsUp, BleedOn, ChartV1DryFlapsUpBldOn, PressAlt,                   \
    &kCorrectionsV1DryFlapsUpBldOn)                                                              \
  X(V1DryFlapsUpBldOff, V1, FlapsUp, BleedOff, ChartV1DryFlapsUpBldOff, PressAlt,                \
    &kCorrectionsV1DryFlapsUpBldOff)                                                             \
  X(V1DryFlapsApprBldOn, V1, FlapsAppr, BleedOn, ChartV1DryFlapsApprBldOn, PressAlt,             \
    &kCorrectionsV1DryFlapsApprBldOn)                                                            \
  X(V1DryFlapsApprBldOff, V1, FlapsAppr, BleedOff, ChartV1DryFlapsApprBldOff, PressAlt,          \
    &kCorrectionsV1DryFlapsApprBldOff)                                                           \
  X(VRDryFlapsUpBldOn, VR, FlapsUp, BleedOn, ChartVRDryFlapsUpBldOn, PressAlt, nullptr)          \
  X(VRDryFlapsUpBldOff, VR, FlapsUp, BleedOff, ChartVRDryFlapsUpBldOff, PressAlt, nullptr)       \
  X(VRDryFlapsApprBldOn, VR, FlapsAppr, BleedOn, ChartVRDryFlapsApprBldOn, PressAlt, nullptr)    \
  X(VRDryFlapsApprBldOff, VR, FlapsAppr, BleedOff, ChartVRDryFlapsApprBldOff, PressAlt, nullptr) \
  X(V2DryFlapsUpBldOn, V2, FlapsUp, BleedOn, ChartV2DryFlapsUpBldOn, ChartAlt, nullptr)          \
  X(V2DryFlapsUpBldOff, V2, FlapsUp, BleedOff, ChartV2DryFlapsUpBldOff, ChartAlt, nullptr)       \
  X(V2DryFlapsApprBldOn, V2, FlapsAppr, BleedOn, ChartV2DryFlapsApprBldOn, ChartAlt, nullptr)    \
  X(V2DryFlapsApprBldOff, V2, FlapsAppr, BleedOff, ChartV2DryFlapsApprBldOff, ChartAlt, nullptr)

// Slope-line procedures: ChartResult carried along the reference lines whose values
// at the current slope are in ChartPoint(1..n). SlopeLinesV1DryFlapsAppr serves both
// flaps-approach V1 wrappers.
#define TAVRIN_DRY_SLOPE_LINES(X)         \
  X(SlopeLinesTOdistDryFlapsUpBldOn)     \
  X(SlopeLinesTOdistDryFlapsUpBldOff)    \
  X(SlopeLinesTOdistDryFlapsApprBldOn)   \
  X(SlopeLinesTOdistDryFlapsApprBldOff)  \
  X(SlopeLinesV1DryFlapsUpBldOn)         \
  X(SlopeLinesV1DryFlapsUpBldOff)        \
  X(SlopeLinesV1DryFlapsAppr)

namespace perf {

TAVRIN_DRY_FIELD_LENGTH_CHARTS(TAVRIN_DECLARE_STEP_CHART)
TAVRIN_DRY_FIELD_LENGTH_WRAPPERS(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_DRY_SPEED_WRAPPERS(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_DRY_SLOPE_LINES(TAVRIN_DECLARE_PROCEDURE)

}  // namespace perf
