// Dry-runway takeoff: field-length charts, the sixteen chart wrappers with their
// anti-ice, slope and wind stages, and the slope-line procedures.
// The V1/VR/V2 charts themselves are declared in dry_speeds.h.
#pragma once

#include "performance/kernel/engine.h"

namespace perf {

// Field-length altitude-step charts (ft): ChartPoint(1..10) at the step, then InterpolateWeight.
void ChartTOdistDryFlapsUpBldOn(Engine& e, double step);
void ChartTOdistDryFlapsUpBldOff(Engine& e, double step);
void ChartTOdistDryFlapsApprBldOn(Engine& e, double step);
void ChartTOdistDryFlapsApprBldOff(Engine& e, double step);

// Wrappers: the chart read at the two 1000-ft steps around the altitude
// (PressAlt; ChartAlt for V2), then the stages; the value is left in ChartResult
// and in the output variable (TOFieldLength, V1, VR, V2).
void TOdistDryFlapsUpBldOn(Engine& e);    // anti-ice, slope, wind
void TOdistDryFlapsUpBldOff(Engine& e);
void TOdistDryFlapsApprBldOn(Engine& e);
void TOdistDryFlapsApprBldOff(Engine& e);
void V1DryFlapsUpBldOn(Engine& e);        // slope, wind
void V1DryFlapsUpBldOff(Engine& e);
void V1DryFlapsApprBldOn(Engine& e);
void V1DryFlapsApprBldOff(Engine& e);
void VRDryFlapsUpBldOn(Engine& e);        // altitude interpolation only
void VRDryFlapsUpBldOff(Engine& e);
void VRDryFlapsApprBldOn(Engine& e);
void VRDryFlapsApprBldOff(Engine& e);
void V2DryFlapsUpBldOn(Engine& e);        // altitude interpolation only, at ChartAlt
void V2DryFlapsUpBldOff(Engine& e);
void V2DryFlapsApprBldOn(Engine& e);
void V2DryFlapsApprBldOff(Engine& e);

// Slope-line procedures: ChartResult carried along the reference lines whose values
// at the current slope are in ChartPoint(1..n).
void SlopeLinesTOdistDryFlapsUpBldOn(Engine& e);
void SlopeLinesTOdistDryFlapsUpBldOff(Engine& e);
void SlopeLinesTOdistDryFlapsApprBldOn(Engine& e);
void SlopeLinesTOdistDryFlapsApprBldOff(Engine& e);
void SlopeLinesV1DryFlapsUpBldOn(Engine& e);
void SlopeLinesV1DryFlapsUpBldOff(Engine& e);
void SlopeLinesV1DryFlapsAppr(Engine& e);  // both flaps-approach V1 wrappers

}  // namespace perf
