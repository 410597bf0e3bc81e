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

}  // namespace perf
