// Contaminated-runway takeoff, wet runway, standing water and slush: the
// reference-line helpers of every contaminated-runway correction stage, the
// altitude-step charts of these three conditions and their wrappers. Each kind
// is one list (performance/kernel/procedure_list.h): the declarations below, the
// definitions and the registration all come from it.
#pragma once

#include "performance/kernel/engine.h"
#include "performance/kernel/procedure_list.h"

// ---- Reference-line helpers ------------------------------------------------
// ChartResult carried across a family of reference lines whose values at the
// current depth or slope the calling stage has just written to ChartPoint.
// Each family's labels, slots and divisors are data (generated/reference_lines).
#define TAVRIN_CONTAMINATED_REFERENCE_LINES(X) \
  X(DepthLinesTOdistCntam)                     \
  X(DepthLinesTOdistWetSnowFlapsUp)            \
  X(SlopeLinesTOdistSlushWetDrySnow)           \
  X(SlopeLinesTOdistWetSnowFlapsUp)            \
  X(SlopeLinesTOdistCompSnowFlapsUp)           \
  X(SlopeLinesTOdistCompSnowFlapsAppr)         \
  X(SlopeLinesV1WetCompSnowFlapsUp)            \
  X(SlopeLinesV1CompSnowFlapsAppr)             \
  X(SlopeLinesV1WetFlapsAppr)                  \
  X(SlopeLinesTOdistWetFlapsUp)                \
  X(SlopeLinesTOdistWetFlapsAppr)              \
  X(SlopeLinesTOdistWaterFlapsAppr)            \
  X(SlopeLinesTOdistWaterFlapsUp)

// ---- Altitude-step charts ----------------------------------------------------
// ChartResult = 0; at a step of 0, 1000 .. 10000 ft ChartPoint(1..10) are filled at
// 10500 .. 15000 lb and InterpolateWeight leaves the value at Weight. V2 charts
// read ChartOAT, the others OAT. Field length in ft, speeds in kt.
#define TAVRIN_CONTAMINATED_CHARTS(X) \
  X(ChartTOdistWetFlapsUp)            \
  X(ChartVRWetFlapsUp)                \
  X(ChartV1WetFlapsUp)                \
  X(ChartV2WetFlapsUp)                \
  X(ChartTOdistWetFlapsAppr)          \
  X(ChartVRWetFlapsAppr)              \
  X(ChartV1WetFlapsAppr)              \
  X(ChartV2WetFlapsAppr)              \
  X(ChartTOdistWaterFlapsUp)          \
  X(ChartV1WaterFlapsUp)              \
  X(ChartV2WaterFlapsUp)              \
  X(ChartTOdistWaterFlapsAppr)        \
  X(ChartV1WaterFlapsAppr)            \
  X(ChartV2WaterFlapsAppr)            \
  X(ChartTOdistSlushFlapsUp)          \
  X(ChartV1SlushFlapsUp)              \
  X(ChartV2SlushFlapsUp)              \
  X(ChartTOdistSlushFlapsAppr)        \
  X(ChartV1SlushFlapsAppr)            \
  X(ChartV2SlushFlapsAppr)

// ---- Wrappers ----------------------------------------------------------------
// The chart read at the two 1000-ft steps around the altitude (PressAlt; ChartAlt
// for V2) and interpolated; field lengths and the wet-runway V1 then run their
// correction stages. The value is left in ChartResult and the output variable.
// X(wrapper, chart, altitude, correction stages or nullptr, output, surface, flaps);
// the last two are the case the takeoff selectors call the wrapper for.
// The V2 of slush is also the V2 of dry snow (flaps up) and of wet and dry snow
// (flaps approach).
#define TAVRIN_CONTAMINATED_WRAPPERS(X)                                                                    \
  /* wet: slope, wind, anti-ice */                                                                         \
  X(TOdistWetFlapsUp, ChartTOdistWetFlapsUp, PressAlt, &kCorrectionsTOdistWetFlapsUp, TOFieldLength, Wet,  \
    FlapsUp)                                                                                               \
  X(V1WetFlapsUp, ChartV1WetFlapsUp, PressAlt, &kCorrectionsV1WetFlapsUp, V1, Wet, FlapsUp)                \
  X(VRWetFlapsUp, ChartVRWetFlapsUp, PressAlt, nullptr, VR, Wet, FlapsUp)                                  \
  X(V2WetFlapsUp, ChartV2WetFlapsUp, ChartAlt, nullptr, V2, Wet, FlapsUp)                                  \
  X(TOdistWetFlapsAppr, ChartTOdistWetFlapsAppr, PressAlt, &kCorrectionsTOdistWetFlapsAppr, TOFieldLength, \
    Wet, FlapsAppr)                                                                                        \
  X(V1WetFlapsAppr, ChartV1WetFlapsAppr, PressAlt, &kCorrectionsV1WetFlapsAppr, V1, Wet, FlapsAppr)        \
  X(VRWetFlapsAppr, ChartVRWetFlapsAppr, PressAlt, nullptr, VR, Wet, FlapsAppr)                            \
  X(V2WetFlapsAppr, ChartV2WetFlapsAppr, ChartAlt, nullptr, V2, Wet, FlapsAppr)                            \
  /* standing water: depth, slope, wind */                                                                 \
  X(TOdistWaterFlapsUp, ChartTOdistWaterFlapsUp, PressAlt, &kCorrectionsTOdistWaterFlapsUp, TOFieldLength, \
    Water, FlapsUp)                                                                                        \
  X(V1WaterFlapsUp, ChartV1WaterFlapsUp, PressAlt, nullptr, V1, Water, FlapsUp)                            \
  X(V2WaterFlapsUp, ChartV2WaterFlapsUp, ChartAlt, nullptr, V2, Water, FlapsUp)                            \
  X(TOdistWaterFlapsAppr, ChartTOdistWaterFlapsAppr, PressAlt, &kCorrectionsTOdistWaterFlapsAppr,          \
    TOFieldLength, Water, FlapsAppr)                                                                       \
  X(V1WaterFlapsAppr, ChartV1WaterFlapsAppr, PressAlt, nullptr, V1, Water, FlapsAppr)                      \
  X(V2WaterFlapsAppr, ChartV2WaterFlapsAppr, ChartAlt, nullptr, V2, Water, FlapsAppr)                      \
  /* slush: depth (with its limit), slope, wind */                                                         \
  X(TOdistSlushFlapsUp, ChartTOdistSlushFlapsUp, PressAlt, &kCorrectionsTOdistSlushFlapsUp, TOFieldLength, \
    Slush, FlapsUp)                                                                                        \
  X(V1SlushFlapsUp, ChartV1SlushFlapsUp, PressAlt, nullptr, V1, Slush, FlapsUp)                            \
  X(V2SlushFlapsUp, ChartV2SlushFlapsUp, ChartAlt, nullptr, V2, Slush, FlapsUp)                            \
  X(TOdistSlushFlapsAppr, ChartTOdistSlushFlapsAppr, PressAlt, &kCorrectionsTOdistSlushFlapsAppr,          \
    TOFieldLength, Slush, FlapsAppr)                                                                       \
  X(V1SlushFlapsAppr, ChartV1SlushFlapsAppr, PressAlt, nullptr, V1, Slush, FlapsAppr)                      \
  X(V2SlushFlapsAppr, ChartV2SlushFlapsAppr, ChartAlt, nullptr, V2, Slush, FlapsAppr)

// Standing water and slush have no VR chart: X(VR procedure, V1 wrapper, surface,
// flaps) runs the V1 wrapper and sets VR := V1.
#define TAVRIN_CONTAMINATED_VR_AS_V1(X)                   \
  X(VRWaterFlapsUp, V1WaterFlapsUp, Water, FlapsUp)       \
  X(VRWaterFlapsAppr, V1WaterFlapsAppr, Water, FlapsAppr) \
  X(VRSlushFlapsUp, V1SlushFlapsUp, Slush, FlapsUp)       \
  X(VRSlushFlapsAppr, V1SlushFlapsAppr, Slush, FlapsAppr)

// Defines an entry of a VR-as-V1 list.
#define TAVRIN_DEFINE_VR_AS_V1(Name, V1Wrapper, ...) \
  void Name(Engine& e) {                             \
    V1Wrapper(e);                                    \
    e.VR = e.V1;                                     \
  }

namespace perf {

TAVRIN_CONTAMINATED_REFERENCE_LINES(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_CONTAMINATED_CHARTS(TAVRIN_DECLARE_STEP_CHART)
TAVRIN_CONTAMINATED_WRAPPERS(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_CONTAMINATED_VR_AS_V1(TAVRIN_DECLARE_PROCEDURE)

}  // namespace perf
