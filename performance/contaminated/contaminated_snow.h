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
// X(wrapper, surface, flaps, chart, stages); the arguments after the wrapper up to the
// chart are the case the takeoff selectors call the wrapper for, here and in the lists
// below.
#define TAVRIN_SNOW_FIELD_LENGTH_WRAPPERS(X)                                                        \
  X(TOdistWetSnowFlapsUp, WetSnow, FlapsUp, ChartTOdistWetSnowFlapsUp, kStagesTOdistWetSnowFlapsUp) \
  X(TOdistWetSnowFlapsAppr, WetSnow, FlapsAppr, ChartTOdistWetSnowFlapsAppr,                        \
    kStagesTOdistWetSnowFlapsAppr)                                                                  \
  X(TOdistDrySnowFlapsUp, DrySnow, FlapsUp, ChartTOdistDrySnowFlapsUp, kStagesTOdistDrySnowFlapsUp) \
  X(TOdistDrySnowFlapsAppr, DrySnow, FlapsAppr, ChartTOdistDrySnowFlapsAppr,                        \
    kStagesTOdistDrySnowFlapsAppr)

// The speeds without stages: X(wrapper, output, surface, flaps, chart, altitude).
#define TAVRIN_SNOW_SPEEDS(X)                                                      \
  X(V1WetSnowFlapsUp, V1, WetSnow, FlapsUp, ChartV1WetSnowFlapsUp, PressAlt)       \
  X(V1WetSnowFlapsAppr, V1, WetSnow, FlapsAppr, ChartV1WetSnowFlapsAppr, PressAlt) \
  X(V1DrySnowFlapsUp, V1, DrySnow, FlapsUp, ChartV1DrySnowFlapsUp, PressAlt)       \
  X(V1DrySnowFlapsAppr, V1, DrySnow, FlapsAppr, ChartV1DrySnowFlapsAppr, PressAlt) \
  X(V2WetSnowFlapsUp, V2, WetSnow, FlapsUp, ChartV2WetSnowFlapsUp, ChartAlt)

// VR on wet and dry snow is V1: X(VR procedure, surface, flaps, V1 wrapper) runs
// the V1 wrapper, then VR := V1.
#define TAVRIN_SNOW_VR_AS_V1(X)                                 \
  X(VRWetSnowFlapsUp, WetSnow, FlapsUp, V1WetSnowFlapsUp)       \
  X(VRWetSnowFlapsAppr, WetSnow, FlapsAppr, V1WetSnowFlapsAppr) \
  X(VRDrySnowFlapsUp, DrySnow, FlapsUp, V1DrySnowFlapsUp)       \
  X(VRDrySnowFlapsAppr, DrySnow, FlapsAppr, V1DrySnowFlapsAppr)

// V2 := the slush V2 (flaps up; flaps approach for both surfaces):
// X(V2 procedure, surface(s), flaps, slush V2 wrapper).
#define TAVRIN_SNOW_V2_AS_SLUSH(X)                                        \
  X(V2DrySnowFlapsUp, DrySnow, FlapsUp, V2SlushFlapsUp)                   \
  X(V2WetDrySnowFlapsAppr, WetSnowOrDrySnow, FlapsAppr, V2SlushFlapsAppr)

// ---- Compacted-snow wrappers ----------------------------------------------------
// Field length and V1: slope (slope not 0), wind and anti-ice (EAI exactly 1)
// stages after the altitude interpolation: X(wrapper, output, surface, flaps, chart,
// stages).
#define TAVRIN_COMP_SNOW_WRAPPERS(X)                                                            \
  X(TOdistCompSnowFlapsUp, TOFieldLength, CompSnow, FlapsUp, ChartTOdistCompSnowFlapsUp,        \
    kStagesTOdistCompSnowFlapsUp)                                                               \
  X(TOdistCompSnowFlapsAppr, TOFieldLength, CompSnow, FlapsAppr, ChartTOdistCompSnowFlapsAppr,  \
    kStagesTOdistCompSnowFlapsAppr)                                                             \
  X(V1CompSnowFlapsUp, V1, CompSnow, FlapsUp, ChartV1CompSnowFlapsUp, kStagesV1CompSnowFlapsUp) \
  X(V1CompSnowFlapsAppr, V1, CompSnow, FlapsAppr, ChartV1CompSnowFlapsAppr,                     \
    kStagesV1CompSnowFlapsAppr)

// VR and V2: the chart value alone. X(wrapper, output, surface, flaps, chart, altitude).
#define TAVRIN_COMP_SNOW_SPEEDS(X)                                                    \
  X(VRCompSnowFlapsUp, VR, CompSnow, FlapsUp, ChartVRCompSnowFlapsUp, PressAlt)       \
  X(VRCompSnowFlapsAppr, VR, CompSnow, FlapsAppr, ChartVRCompSnowFlapsAppr, PressAlt) \
  X(V2CompSnowFlapsUp, V2, CompSnow, FlapsUp, ChartV2CompSnowFlapsUp, ChartAlt)       \
  X(V2CompSnowFlapsAppr, V2, CompSnow, FlapsAppr, ChartV2CompSnowFlapsAppr, ChartAlt)

// Defines an entry of a speed list: the chart at the altitude, into the output.
#define TAVRIN_DEFINE_SNOW_SPEED(Name, Output, Surface, Flaps, Chart, Altitude) \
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
