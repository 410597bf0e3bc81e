// Dry-runway V1, VR and V2 charts: altitude-step charts, each the flight-manual
// speed chart for one flaps and bleed-air combination, as band fits in the
// chart temperature (OAT; ChartOAT for V2). Each fills ChartPoint(1..10) at the
// ten weights of its step and calls InterpolateWeight; a step other than
// 0, 1000 .. 10000 ft leaves ChartPoint alone and ChartResult 0.
// The wrappers that read them (with their slope and wind stages) are in dry.h.
#pragma once

#include "performance/kernel/engine.h"

namespace perf {

// V1 (kt), before the slope and wind corrections; read at OAT.
void ChartV1DryFlapsUpBldOn(Engine& e, double step);
void ChartV1DryFlapsUpBldOff(Engine& e, double step);
void ChartV1DryFlapsApprBldOn(Engine& e, double step);
void ChartV1DryFlapsApprBldOff(Engine& e, double step);

// VR (kt); read at OAT.
void ChartVRDryFlapsUpBldOn(Engine& e, double step);
void ChartVRDryFlapsUpBldOff(Engine& e, double step);
void ChartVRDryFlapsApprBldOn(Engine& e, double step);
void ChartVRDryFlapsApprBldOff(Engine& e, double step);

// V2 (kt); read at ChartOAT, the temperature the takeoff driver sets for V2.
void ChartV2DryFlapsUpBldOn(Engine& e, double step);
void ChartV2DryFlapsUpBldOff(Engine& e, double step);
void ChartV2DryFlapsApprBldOn(Engine& e, double step);
void ChartV2DryFlapsApprBldOff(Engine& e, double step);

}  // namespace perf
