// Contaminated-runway takeoff on wet snow, dry snow and compacted snow: the
// altitude-step charts of these three surfaces and the wrappers that read them
// at the case's altitude and run their correction stages. Each kind is one list
// (performance/kernel/procedure_list.h): the declarations below, the definitions
// and the registration all come from it.
#pragma once

#include "performance/kernel/engine.h"
#include "performance/kernel/procedure_list.h"

// ---- Altitude-step charts ----------------------------------------------------
// ChartResult = 0; at a step of 0, 1000 .. 10000 ft ChartPoint(1..10) are filled at
// 10500 .. 15000 lb and InterpolateWeight leaves the value at Weight; any other
// step leaves ChartPoint as it was. V2 charts read ChartOAT, the others OAT.
// Field length in ft, speeds in kt. X(chart) reads the table of its own name,
// X(chart, table) another one:
// - wet and dry snow share one flaps-up V1 chart, the slush chart but for one cell;
// - the wet-snow flaps-up V2 chart is the slush flaps-up V2 chart;
// - wet and dry snow share one flaps-approach V1 chart.
#define TAVRIN_SNOW_CHARTS(X)                                   \
  X(ChartTOdistWetSnowFlapsUp)                                  \
  X(ChartV1WetSnowFlapsUp, SnowV1FlapsUpChart())                \
  X(ChartV2WetSnowFlapsUp, tables::ChartV2SlushFlapsUp)         \
  X(ChartTOdistWetSnowFlapsAppr)                                \
  X(ChartV1WetSnowFlapsAppr, tables::ChartV1SnowFlapsAppr)      \
  X(ChartTOdistDrySnowFlapsUp)                                  \
  X(ChartV1DrySnowFlapsUp, SnowV1FlapsUpChart())                \
  X(ChartTOdistDrySnowFlapsAppr)                                \
  X(ChartV1DrySnowFlapsAppr, tables::ChartV1SnowFlapsAppr)      \
  X(ChartTOdistCompSnowFlapsUp)                                 \
  X(ChartV1CompSnowFlapsUp)                                     \
  X(ChartVRCompSnowFlapsUp)                                     \
  X(ChartV2CompSnowFlapsUp)                                     \
  X(ChartTOdistCompSnowFlapsAppr)                               \
  X(ChartV1CompSnowFlapsAppr)                                   \
  X(ChartVRCompSnowFlapsAppr)                                   \
  X(ChartV2CompSnowFlapsAppr)

// ---- Wet-snow and dry-snow wrappers -------------------------------------------
// The chart read at the two 1000-ft steps around PressAlt (ChartAlt for V2) and
// interpolated; the value is left in ChartResult and the output variable. The
// field lengths then run their depth (above 0.125 in; wet snow with its limit
// rule), slope (slope not 0) and wind stages, each offset only with its stage.
// X(wrapper, chart, stages, surface, flaps); the last two are the case the takeoff
// selectors call the wrapper for, here and in the lists below.
#define TAVRIN_SNOW_FIELD_LENGTH_WRAPPERS(X)                                                                \
  X(TOdistWetSnowFlapsUp, ChartTOdistWetSnowFlapsUp, kStagesTOdistWetSnowFlapsUp, WetSnow, FlapsUp)         \
  X(TOdistWetSnowFlapsAppr, ChartTOdistWetSnowFlapsAppr, kStagesTOdistWetSnowFlapsAppr, WetSnow, FlapsAppr) \
  X(TOdistDrySnowFlapsUp, ChartTOdistDrySnowFlapsUp, kStagesTOdistDrySnowFlapsUp, DrySnow, FlapsUp)         \
  X(TOdistDrySnowFlapsAppr, ChartTOdistDrySnowFlapsAppr, kStagesTOdistDrySnowFlapsAppr, DrySnow, FlapsAppr)

// The speeds without stages: X(wrapper, chart, altitude, output, surface, flaps).
#define TAVRIN_SNOW_SPEEDS(X)                                                      \
  X(V1WetSnowFlapsUp, ChartV1WetSnowFlapsUp, PressAlt, V1, WetSnow, FlapsUp)       \
  X(V1WetSnowFlapsAppr, ChartV1WetSnowFlapsAppr, PressAlt, V1, WetSnow, FlapsAppr) \
  X(V1DrySnowFlapsUp, ChartV1DrySnowFlapsUp, PressAlt, V1, DrySnow, FlapsUp)       \
  X(V1DrySnowFlapsAppr, ChartV1DrySnowFlapsAppr, PressAlt, V1, DrySnow, FlapsAppr) \
  X(V2WetSnowFlapsUp, ChartV2WetSnowFlapsUp, ChartAlt, V2, WetSnow, FlapsUp)

// VR on wet and dry snow is V1: X(VR procedure, V1 wrapper, surface, flaps) runs
// the V1 wrapper, then VR := V1.
#define TAVRIN_SNOW_VR_AS_V1(X)                                 \
  X(VRWetSnowFlapsUp, V1WetSnowFlapsUp, WetSnow, FlapsUp)       \
  X(VRWetSnowFlapsAppr, V1WetSnowFlapsAppr, WetSnow, FlapsAppr) \
  X(VRDrySnowFlapsUp, V1DrySnowFlapsUp, DrySnow, FlapsUp)       \
  X(VRDrySnowFlapsAppr, V1DrySnowFlapsAppr, DrySnow, FlapsAppr)

// V2 := the slush V2 (flaps up; flaps approach for both surfaces):
// X(V2 procedure, slush V2 wrapper, surface(s), flaps).
#define TAVRIN_SNOW_V2_AS_SLUSH(X)                                        \
  X(V2DrySnowFlapsUp, V2SlushFlapsUp, DrySnow, FlapsUp)                   \
  X(V2WetDrySnowFlapsAppr, V2SlushFlapsAppr, WetSnowOrDrySnow, FlapsAppr)

// ---- Compacted-snow wrappers ----------------------------------------------------
// Field length and V1: slope (slope not 0), wind and anti-ice (EAI exactly 1)
// stages after the altitude interpolation: X(wrapper, chart, stages, output,
// surface, flaps).
#define TAVRIN_COMP_SNOW_WRAPPERS(X)                                                            \
  X(TOdistCompSnowFlapsUp, ChartTOdistCompSnowFlapsUp, kStagesTOdistCompSnowFlapsUp,            \
    TOFieldLength, CompSnow, FlapsUp)                                                           \
  X(TOdistCompSnowFlapsAppr, ChartTOdistCompSnowFlapsAppr, kStagesTOdistCompSnowFlapsAppr,      \
    TOFieldLength, CompSnow, FlapsAppr)                                                         \
  X(V1CompSnowFlapsUp, ChartV1CompSnowFlapsUp, kStagesV1CompSnowFlapsUp, V1, CompSnow, FlapsUp) \
  X(V1CompSnowFlapsAppr, ChartV1CompSnowFlapsAppr, kStagesV1CompSnowFlapsAppr, V1, CompSnow,    \
    FlapsAppr)

// VR and V2: the chart value alone. X(wrapper, chart, altitude, output, surface, flaps).
#define TAVRIN_COMP_SNOW_SPEEDS(X)                                                    \
  X(VRCompSnowFlapsUp, ChartVRCompSnowFlapsUp, PressAlt, VR, CompSnow, FlapsUp)       \
  X(VRCompSnowFlapsAppr, ChartVRCompSnowFlapsAppr, PressAlt, VR, CompSnow, FlapsAppr) \
  X(V2CompSnowFlapsUp, ChartV2CompSnowFlapsUp, ChartAlt, V2, CompSnow, FlapsUp)       \
  X(V2CompSnowFlapsAppr, ChartV2CompSnowFlapsAppr, ChartAlt, V2, CompSnow, FlapsAppr)

// Defines an entry of a speed list: the chart at the altitude, into the output.
#define TAVRIN_DEFINE_SNOW_SPEED(Name, Chart, Altitude, Output, ...) \
  void Name(Engine& e) {                                        \
    ReadChartAtAltitude(e, &Chart, e.Altitude);                 \
    e.Output = e.ChartResult;                                   \
  }

namespace perf {

TAVRIN_SNOW_CHARTS(TAVRIN_DECLARE_STEP_CHART)
TAVRIN_SNOW_FIELD_LENGTH_WRAPPERS(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_SNOW_SPEEDS(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_SNOW_VR_AS_V1(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_SNOW_V2_AS_SLUSH(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_COMP_SNOW_WRAPPERS(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_COMP_SNOW_SPEEDS(TAVRIN_DECLARE_PROCEDURE)

}  // namespace perf
