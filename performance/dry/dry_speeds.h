// Dry-runway V1, VR and V2 charts: altitude-step charts, each the flight-manual
// speed chart for one flaps and bleed-air combination, as band fits in the
// chart temperature (OAT; ChartOAT for V2). Each fills ChartPoint(1..10) at the
// ten weights of its step and calls InterpolateWeight; a step other than
// 0, 1000 .. 10000 ft leaves ChartPoint alone and ChartResult 0.
// The wrappers that read them (with their slope and wind stages) are in dry.h.
#pragma once

#include "performance/kernel/engine.h"
#include "performance/kernel/procedure_list.h"

// V1 and VR (kt), V1 before the slope and wind corrections, read at OAT; V2 (kt)
// read at ChartOAT, the temperature the takeoff driver sets for V2.
#define TAVRIN_DRY_SPEED_CHARTS(X) \
  X(ChartV1DryFlapsUpBldOn)        \
  X(ChartV1DryFlapsUpBldOff)       \
  X(ChartV1DryFlapsApprBldOn)      \
  X(ChartV1DryFlapsApprBldOff)     \
  X(ChartVRDryFlapsUpBldOn)        \
  X(ChartVRDryFlapsUpBldOff)       \
  X(ChartVRDryFlapsApprBldOn)      \
  X(ChartVRDryFlapsApprBldOff)     \
  X(ChartV2DryFlapsUpBldOn)        \
  X(ChartV2DryFlapsUpBldOff)       \
  X(ChartV2DryFlapsApprBldOn)      \
  X(ChartV2DryFlapsApprBldOff)

namespace perf {

TAVRIN_DRY_SPEED_CHARTS(TAVRIN_DECLARE_STEP_CHART)

}  // namespace perf
