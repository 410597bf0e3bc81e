// Contaminated-runway takeoff on wet snow, dry snow and compacted snow: the
// altitude-step charts of these three surfaces and the wrappers that read them
// at the case's altitude and run their correction stages.
#pragma once

#include "performance/kernel/engine.h"

namespace perf {

// ---- Altitude-step charts ----------------------------------------------------
// ChartResult = 0; at a step of 0, 1000 .. 10000 ft ChartPoint(1..10) are filled at
// 10500 .. 15000 lb and InterpolateWeight leaves the value at Weight; any other
// step leaves ChartPoint as it was. V2 charts read ChartOAT, the others OAT.
// Field length in ft, speeds in kt.
void ChartTOdistWetSnowFlapsUp(Engine& e, double step);
// Wet and dry snow share one flaps-up V1 chart: the slush chart but for one cell.
void ChartV1WetSnowFlapsUp(Engine& e, double step);
// The slush flaps-up V2 chart.
void ChartV2WetSnowFlapsUp(Engine& e, double step);
void ChartTOdistWetSnowFlapsAppr(Engine& e, double step);
// Wet and dry snow share one flaps-approach V1 chart.
void ChartV1WetSnowFlapsAppr(Engine& e, double step);
void ChartTOdistDrySnowFlapsUp(Engine& e, double step);
void ChartV1DrySnowFlapsUp(Engine& e, double step);
void ChartTOdistDrySnowFlapsAppr(Engine& e, double step);
void ChartV1DrySnowFlapsAppr(Engine& e, double step);
void ChartTOdistCompSnowFlapsUp(Engine& e, double step);
void ChartV1CompSnowFlapsUp(Engine& e, double step);
void ChartVRCompSnowFlapsUp(Engine& e, double step);
void ChartV2CompSnowFlapsUp(Engine& e, double step);
void ChartTOdistCompSnowFlapsAppr(Engine& e, double step);
void ChartV1CompSnowFlapsAppr(Engine& e, double step);
void ChartVRCompSnowFlapsAppr(Engine& e, double step);
void ChartV2CompSnowFlapsAppr(Engine& e, double step);

// ---- Wet-snow and dry-snow wrappers -------------------------------------------
// The chart read at the two 1000-ft steps around PressAlt (ChartAlt for V2) and
// interpolated; the value is left in ChartResult and the output variable. The
// field lengths then run their depth (above 0.125 in; wet snow with its limit
// rule), slope (slope not 0) and wind stages, each offset only with its stage.
void TOdistWetSnowFlapsUp(Engine& e);
void TOdistWetSnowFlapsAppr(Engine& e);
void TOdistDrySnowFlapsUp(Engine& e);
void TOdistDrySnowFlapsAppr(Engine& e);
void V1WetSnowFlapsUp(Engine& e);
void V1WetSnowFlapsAppr(Engine& e);
void V1DrySnowFlapsUp(Engine& e);
void V1DrySnowFlapsAppr(Engine& e);
// VR on wet and dry snow is V1: the V1 wrapper runs, then VR := V1.
void VRWetSnowFlapsUp(Engine& e);
void VRWetSnowFlapsAppr(Engine& e);
void VRDrySnowFlapsUp(Engine& e);
void VRDrySnowFlapsAppr(Engine& e);
void V2WetSnowFlapsUp(Engine& e);
// V2 := the slush V2 (flaps up; flaps approach for both surfaces).
void V2DrySnowFlapsUp(Engine& e);
void V2WetDrySnowFlapsAppr(Engine& e);

// ---- Compacted-snow wrappers ----------------------------------------------------
// Field length and V1: slope (slope not 0), wind and anti-ice (EAI exactly 1)
// stages after the altitude interpolation. VR and V2: the chart value alone.
void TOdistCompSnowFlapsUp(Engine& e);
void TOdistCompSnowFlapsAppr(Engine& e);
void V1CompSnowFlapsUp(Engine& e);
void V1CompSnowFlapsAppr(Engine& e);
void VRCompSnowFlapsUp(Engine& e);
void VRCompSnowFlapsAppr(Engine& e);
void V2CompSnowFlapsUp(Engine& e);
void V2CompSnowFlapsAppr(Engine& e);

}  // namespace perf
