// Landing and enroute computation: the landing driver with its distance selector,
// the dry/wet and contaminated-runway landing-distance charts, the landing climb
// charts, the climb-limited landing weight, Vref by weight, and the enroute
// single-engine service ceiling. Every procedure reads its inputs from the engine
// record and leaves its results there; the tables come from data/charts/landing
// and data/charts/enroute through tools/chartgen.
#pragma once

#include "performance/kernel/engine.h"

namespace perf {

// ---- Driver --------------------------------------------------------------

// One landing case: climb-limited weight (capped at MaxTOWeight), landing
// distances, approach and balked-landing climb at PressAlt, Vref, and the
// rounding of the balked-landing rate and gradient.
void CalcLanding(Engine& e);
// Dry/wet chart for RwyCond 0 and 1; otherwise the contaminated chart of the
// condition, its distance taken as ActualLandDist and converted to flaps up.
void DoLandDist(Engine& e);

// ---- Dry and wet runway --------------------------------------------------

void LandDistDryWet(Engine& e);
void SlopeLinesLandDistDryWet(Engine& e);

// ---- Climb-limited landing weight and Vref --------------------------------

void FindLandClimbWeight(Engine& e);
void InterpolateOATLandClimb(Engine& e);
// Vref (whole knots) at Weight; also the takeoff computation's return Vref.
void VrefByWeight(Engine& e);

// ---- Landing climb gradients ----------------------------------------------

void ApproachClimb(Engine& e);
void WeightLinesApproachClimb(Engine& e);
void BalkedLandingClimb(Engine& e);
void WeightLinesBalkedLandingClimb(Engine& e);

// ---- Contaminated runway ----------------------------------------------------

// Calls the chart of RwyCond 2..6; any other condition calls none and writes nothing.
void LandDistCntam(Engine& e);

void LandDistCompSnow(Engine& e);
void WeightLinesLandDistCompSnow(Engine& e);
void SlopeLinesLandDistCompSnow(Engine& e);

void LandDistDrySnow(Engine& e);
void LandDistWetSnow(Engine& e);
void WeightLinesLandDistDrySnow(Engine& e);
void WeightLinesLandDistWetSnow(Engine& e);
void SlopeLinesLandDistWetDrySnow(Engine& e);

// Depth holds the slush specific gravity on the landing side.
void LandDistSlush(Engine& e);
void WeightLinesLandDistSlush(Engine& e);
void SpecGravLinesLandDistSlush(Engine& e);
void SlopeLinesLandDistSlush(Engine& e);

void LandDistWater(Engine& e);
void WeightLinesLandDistWater(Engine& e);
void SlopeLinesLandDistWater(Engine& e);

// ---- Enroute -------------------------------------------------------------------

// Copies EnrouteAltitude, EnrouteOAT and EnrouteCalcWeight into PressAlt, OAT
// and Weight and reads the service ceiling into CeilingSE.
void DoServiceCeiling(Engine& e);
void ServiceCeilingSE(Engine& e);

}  // namespace perf
