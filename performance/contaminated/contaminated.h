// Contaminated-runway takeoff, wet runway, standing water and slush: the
// reference-line helpers of every contaminated-runway correction stage, the
// altitude-step charts of these three conditions and their wrappers.
#pragma once

#include "performance/kernel/engine.h"

namespace perf {

// ---- Reference-line helpers ------------------------------------------------
// ChartResult carried across a family of reference lines whose values at the
// current depth or slope the calling stage has just written to ChartPoint.
// Each family's labels, slots and divisors are data (generated/reference_lines).
void DepthLinesTOdistCntam(Engine& e);
void DepthLinesTOdistWetSnowFlapsUp(Engine& e);
void SlopeLinesTOdistSlushWetDrySnow(Engine& e);
void SlopeLinesTOdistWetSnowFlapsUp(Engine& e);
void SlopeLinesTOdistCompSnowFlapsUp(Engine& e);
void SlopeLinesTOdistCompSnowFlapsAppr(Engine& e);
void SlopeLinesV1WetCompSnowFlapsUp(Engine& e);
void SlopeLinesV1CompSnowFlapsAppr(Engine& e);
void SlopeLinesV1WetFlapsAppr(Engine& e);
void SlopeLinesTOdistWetFlapsUp(Engine& e);
void SlopeLinesTOdistWetFlapsAppr(Engine& e);
void SlopeLinesTOdistWaterFlapsAppr(Engine& e);
void SlopeLinesTOdistWaterFlapsUp(Engine& e);


// ---- Altitude-step charts ----------------------------------------------------
// ChartResult = 0; at a step of 0, 1000 .. 10000 ft ChartPoint(1..10) are filled at
// 10500 .. 15000 lb and InterpolateWeight leaves the value at Weight. V2 charts
// read ChartOAT, the others OAT. Field length in ft, speeds in kt.
void ChartTOdistWetFlapsUp(Engine& e, double step);
void ChartVRWetFlapsUp(Engine& e, double step);
void ChartV1WetFlapsUp(Engine& e, double step);
void ChartV2WetFlapsUp(Engine& e, double step);
void ChartTOdistWetFlapsAppr(Engine& e, double step);
void ChartVRWetFlapsAppr(Engine& e, double step);
void ChartV1WetFlapsAppr(Engine& e, double step);
void ChartV2WetFlapsAppr(Engine& e, double step);
void ChartTOdistWaterFlapsUp(Engine& e, double step);
void ChartV1WaterFlapsUp(Engine& e, double step);
void ChartV2WaterFlapsUp(Engine& e, double step);
void ChartTOdistWaterFlapsAppr(Engine& e, double step);
void ChartV1WaterFlapsAppr(Engine& e, double step);
void ChartV2WaterFlapsAppr(Engine& e, double step);
void ChartTOdistSlushFlapsUp(Engine& e, double step);
void ChartV1SlushFlapsUp(Engine& e, double step);
void ChartV2SlushFlapsUp(Engine& e, double step);
void ChartTOdistSlushFlapsAppr(Engine& e, double step);
void ChartV1SlushFlapsAppr(Engine& e, double step);
void ChartV2SlushFlapsAppr(Engine& e, double step);

// ---- Wrappers ----------------------------------------------------------------
// The chart read at the two 1000-ft steps around the altitude (PressAlt; ChartAlt
// for V2) and interpolated; field lengths and the wet-runway V1 then run their
// correction stages. The value is left in ChartResult and the output variable.
// Standing water and slush have no VR chart: the VR procedures run the V1
// wrapper and set VR := V1.
void TOdistWetFlapsUp(Engine& e);    // slope, wind, anti-ice
void V1WetFlapsUp(Engine& e);        // slope, wind, anti-ice
void VRWetFlapsUp(Engine& e);
void V2WetFlapsUp(Engine& e);
void TOdistWetFlapsAppr(Engine& e);  // slope, wind, anti-ice
void V1WetFlapsAppr(Engine& e);      // slope, wind, anti-ice
void VRWetFlapsAppr(Engine& e);
void V2WetFlapsAppr(Engine& e);
void TOdistWaterFlapsUp(Engine& e);  // depth, slope, wind
void V1WaterFlapsUp(Engine& e);
void VRWaterFlapsUp(Engine& e);
void V2WaterFlapsUp(Engine& e);
void TOdistWaterFlapsAppr(Engine& e);  // depth, slope, wind
void V1WaterFlapsAppr(Engine& e);
void VRWaterFlapsAppr(Engine& e);
void V2WaterFlapsAppr(Engine& e);
void TOdistSlushFlapsUp(Engine& e);  // depth (with its limit), slope, wind
void V1SlushFlapsUp(Engine& e);
void VRSlushFlapsUp(Engine& e);
// Also the V2 of dry snow (flaps up) and of wet and dry snow (flaps approach).
void V2SlushFlapsUp(Engine& e);
void TOdistSlushFlapsAppr(Engine& e);  // depth (with its limit), slope, wind
void V1SlushFlapsAppr(Engine& e);
void VRSlushFlapsAppr(Engine& e);
void V2SlushFlapsAppr(Engine& e);

}  // namespace perf
