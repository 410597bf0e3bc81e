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
// X(wrapper, chart, altitude, correction stages or nullptr, output, flaps, bleed air);
// the last two are the case the takeoff selectors call the wrapper for.
// Field length: anti-ice, slope, wind.
#define TAVRIN_DRY_FIELD_LENGTH_WRAPPERS(X)                                    \
  X(TOdistDryFlapsUpBldOn, ChartTOdistDryFlapsUpBldOn, PressAlt,               \
    &kCorrectionsTOdistDryFlapsUpBldOn, TOFieldLength, FlapsUp, BleedOn)       \
  X(TOdistDryFlapsUpBldOff, ChartTOdistDryFlapsUpBldOff, PressAlt,             \
    &kCorrectionsTOdistDryFlapsUpBldOff, TOFieldLength, FlapsUp, BleedOff)     \
  X(TOdistDryFlapsApprBldOn, ChartTOdistDryFlapsApprBldOn, PressAlt,           \
    &kCorrectionsTOdistDryFlapsApprBldOn, TOFieldLength, FlapsAppr, BleedOn)   \
  X(TOdistDryFlapsApprBldOff, ChartTOdistDryFlapsApprBldOff, PressAlt,         \
    &kCorrectionsTOdistDryFlapsApprBldOff, TOFieldLength, FlapsAppr, BleedOff)

// V1: slope, wind. VR: altitude interpolation only. V2: the same, at ChartAlt.
#define TAVRIN_DRY_SPEED_WRAPPERS(X)                                                             \
  X(V1DryFlapsUpBldOn, ChartV1DryFlapsUpBldOn, PressAlt, &kCorrectionsV1DryFlapsUpBldOn, V1,     \
    FlapsUp, BleedOn)                                                                            \
  X(V1DryFlapsUpBldOff, ChartV1DryFlapsUpBldOff, PressAlt, &kCorrectionsV1DryFlapsUpBldOff, V1,  \
    FlapsUp, BleedOff)                                                                           \
  X(V1DryFlapsApprBldOn, ChartV1DryFlapsApprBldOn, PressAlt, &kCorrectionsV1DryFlapsApprBldOn,   \
    V1, FlapsAppr, BleedOn)                                                                      \
  X(V1DryFlapsApprBldOff, ChartV1DryFlapsApprBldOff, PressAlt,                                   \
    &kCorrectionsV1DryFlapsApprBldOff, V1, FlapsAppr, BleedOff)                                  \
  X(VRDryFlapsUpBldOn, ChartVRDryFlapsUpBldOn, PressAlt, nullptr, VR, FlapsUp, BleedOn)          \
  X(VRDryFlapsUpBldOff, ChartVRDryFlapsUpBldOff, PressAlt, nullptr, VR, FlapsUp, BleedOff)       \
  X(VRDryFlapsApprBldOn, ChartVRDryFlapsApprBldOn, PressAlt, nullptr, VR, FlapsAppr, BleedOn)    \
  X(VRDryFlapsApprBldOff, ChartVRDryFlapsApprBldOff, PressAlt, nullptr, VR, FlapsAppr, BleedOff) \
  X(V2DryFlapsUpBldOn, ChartV2DryFlapsUpBldOn, ChartAlt, nullptr, V2, FlapsUp, BleedOn)          \
  X(V2DryFlapsUpBldOff, ChartV2DryFlapsUpBldOff, ChartAlt, nullptr, V2, FlapsUp, BleedOff)       \
  X(V2DryFlapsApprBldOn, ChartV2DryFlapsApprBldOn, ChartAlt, nullptr, V2, FlapsAppr, BleedOn)    \
  X(V2DryFlapsApprBldOff, ChartV2DryFlapsApprBldOff, ChartAlt, nullptr, V2, FlapsAppr, BleedOff)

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
