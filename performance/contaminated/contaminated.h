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

}  // namespace perf
