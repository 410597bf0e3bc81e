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
// X(wrapper, output, surface, flaps, chart, altitude, correction stages or nullptr);
// output, surface and flaps are the case the takeoff selectors call the wrapper for.
// The V2 of slush is also the V2 of dry snow (flaps up) and of wet and dry snow
// (flaps approach).
#define TAVRIN_CONTAMINATED_WRAPPERS(X)                                                             \
  /* wet: slope, wind, anti-ice */                                                                  \
  X(TOdistWetFlapsUp, TOFieldLength, Wet, FlapsUp, ChartTOdistWetFlapsUp, PressAlt,                 \
    &kCorrectionsTOdistWetFlapsUp)                                                                  \
  X(V1WetFlapsUp, V1, Wet, FlapsUp, ChartV1WetFlapsUp, PressAlt, &kCorrectionsV1WetFlapsUp)         \
  X(VRWetFlapsUp, VR, Wet, FlapsUp, ChartVRWetFlapsUp, PressAlt, nullptr)                           \
  X(V2WetFlapsUp, V2, Wet, FlapsUp, ChartV2WetFlapsUp, ChartAlt, nullptr)                           \
  X(TOdistWetFlapsAppr, TOFieldLength, Wet, FlapsAppr, ChartTOdistWetFlapsAppr, PressAlt,           \
    &kCorrectionsTOdistWetFlapsAppr)                                                                \
  X(V1WetFlapsAppr, V1, Wet, FlapsAppr, ChartV1WetFlapsAppr, PressAlt, &kCorrectionsV1WetFlapsAppr) \
  X(VRWetFlapsAppr, VR, Wet, FlapsAppr, ChartVRWetFlapsAppr, PressAlt, nullptr)                     \
  X(V2WetFlapsAppr, V2, Wet, FlapsAppr, ChartV2WetFlapsAppr, ChartAlt, nullptr)                     \
  /* standing water: depth, slope, wind */                                                          \
  X(TOdistWaterFlapsUp, TOFieldLength, Water, FlapsUp, ChartTOdistWaterFlapsUp, PressAlt,           \
    &kCorrectionsTOdistWaterFlapsUp)                                                                \
  X(V1WaterFlapsUp, V1, Water, FlapsUp, ChartV1WaterFlapsUp, PressAlt, nullptr)                     \
  X(V2WaterFlapsUp, V2, Water, FlapsUp, ChartV2WaterFlapsUp, ChartAlt, nullptr)                     \
  X(TOdistWaterFlapsAppr, TOFieldLength, Water, FlapsAppr, ChartTOdistWaterFlapsAppr, PressAlt,     \
    &kCorrectionsTOdistWaterFlapsAppr)                                                              \
  X(V1WaterFlapsAppr, V1, Water, FlapsAppr, ChartV1WaterFlapsAppr, PressAlt, nullptr)               \
  X(V2WaterFlapsAppr, V2, Water, FlapsAppr, ChartV2WaterFlapsAppr, ChartAlt, nullptr)               \
  /* slush: depth (with its limit), slope, wind */                                                  \
  X(TOdistSlushFlapsUp, TOFieldLength, Slush, FlapsUp, ChartTOdistSlushFlapsUp, PressAlt,           \
    &kCorrectionsTOdistSlushFlapsUp)                                                                \
  X(V1SlushFlapsUp, V1, Slush, FlapsUp, ChartV1SlushFlapsUp, PressAlt, nullptr)                     \
  X(V2SlushFlapsUp, V2, Slush, FlapsUp, ChartV2SlushFlapsUp, ChartAlt, nullptr)                     \
  X(TOdistSlushFlapsAppr, TOFieldLength, Slush, FlapsAppr, ChartTOdistSlushFlapsAppr, PressAlt,     \
    &kCorrectionsTOdistSlushFlapsAppr)                                                              \
  X(V1SlushFlapsAppr, V1, Slush, FlapsAppr, ChartV1SlushFlapsAppr, PressAlt, nullptr)               \
  X(V2SlushFlapsAppr, V2, Slush, FlapsAppr, ChartV2SlushFlapsAppr, ChartAlt, nullptr)

// Standing water and slush have no VR chart: X(VR procedure, surface, flaps, V1
// wrapper) runs the V1 wrapper and sets VR := V1.
#define TAVRIN_CONTAMINATED_VR_AS_V1(X)                   \
  X(VRWaterFlapsUp, Water, FlapsUp, V1WaterFlapsUp)       \
  X(VRWaterFlapsAppr, Water, FlapsAppr, V1WaterFlapsAppr) \
  X(VRSlushFlapsUp, Slush, FlapsUp, V1SlushFlapsUp)       \
  X(VRSlushFlapsAppr, Slush, FlapsAppr, V1SlushFlapsAppr)

// Defines an entry of a VR-as-V1 list.
#define TAVRIN_DEFINE_VR_AS_V1(Name, Surface, Flaps, V1Wrapper) \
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
