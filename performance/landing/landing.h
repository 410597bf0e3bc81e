// Landing and enroute computation: the landing driver with its distance selector,
// the dry/wet and contaminated-runway landing-distance charts, the landing climb
// charts, the climb-limited landing weight, Vref by weight, and the enroute
// single-engine service ceiling. Every procedure reads its inputs from the engine
// record and leaves its results there; the tables come from data/charts/landing
// and data/charts/enroute through tools/chartgen. The procedures are two lists
// (performance/kernel/procedure_list.h): the declarations below and the
// registration come from them, and the reference-line procedures are defined
// from theirs.
#pragma once

#include "performance/kernel/engine.h"
#include "performance/kernel/procedure_list.h"

// ---- Driver, charts and selectors -----------------------------------------
// CalcLanding: one landing case: climb-limited weight (capped at MaxTOWeight, and
//   never above the heaviest whole-pound weight at which the approach-climb gradient
//   reaches 1.3 %; LandClimbWeightByGradient says when that set it), landing
//   distances (on a contaminated runway never below the wet-runway distances of the
//   same case, which it leaves in the dry and wet results with the wet
//   one-engine-inoperative distance, which no chart gives for a contaminated one; WetLandDistUsed and WetLandDistFlapsUpUsed say
//   when the wet figure set them), approach and balked-landing climb at PressAlt,
//   Vref, and the rounding of the balked-landing rate and gradient.
// DoLandDist: dry/wet chart for RwyCond 0 and 1; otherwise the contaminated chart
//   of the condition, its distance taken as ActualLandDist and converted to flaps up.
// VrefByWeight: Vref (whole knots) at Weight; also the takeoff computation's return Vref.
// LandDistCntam: calls the contaminated-runway chart of RwyCond (below); any
//   other condition calls none and writes nothing.
// DoServiceCeiling: copies EnrouteAltitude, EnrouteOAT and EnrouteCalcWeight into
//   PressAlt, OAT and Weight and reads the service ceiling into CeilingSE.
#define TAVRIN_LANDING_PROCEDURES(X) \
  X(CalcLanding)                     \
  X(DoLandDist)                      \
  X(LandDistDryWet)                  \
  X(FindLandClimbWeight)             \
  X(InterpolateOATLandClimb)         \
  X(VrefByWeight)                    \
  X(ApproachClimb)                   \
  X(BalkedLandingClimb)              \
  X(LandDistCntam)                   \
  X(DoServiceCeiling)                \
  X(ServiceCeilingSE)

// ---- Contaminated-runway landing distance -----------------------------------
// X(chart, the runway condition it serves). LandDistSlush: Depth holds the slush
// specific gravity on the landing side.
#define TAVRIN_LANDING_CONTAMINATED_CHARTS(X) \
  X(LandDistWater, runway::StandingWater)     \
  X(LandDistSlush, runway::Slush)             \
  X(LandDistWetSnow, runway::WetSnow)         \
  X(LandDistDrySnow, runway::DrySnow)         \
  X(LandDistCompSnow, runway::CompactedSnow)

// ---- Reference-line stages --------------------------------------------------
// ChartResult carried along the chart's reference lines, whose values the calling
// chart has just written to ChartPoint: X(procedure, generated lines). Both snow
// charts share one slope baseline, each with its own line fits.
#define TAVRIN_LANDING_REFERENCE_LINES(X)                                   \
  X(WeightLinesLandDistDryWet, tables::LandDistDryWetWeightRef)             \
  X(SlopeLinesLandDistDryWet, tables::LandDistDryWetSlopeRef)               \
  X(WeightLinesApproachClimb, tables::ApproachClimbWeightRef)               \
  X(WeightLinesBalkedLandingClimb, tables::BalkedLandingClimbWeightRef)     \
  X(WeightLinesLandDistCompSnow, tables::LandDistCompSnowWeightRef)         \
  X(SlopeLinesLandDistCompSnow, tables::LandDistCompSnowSlopeRef)           \
  X(WeightLinesLandDistDrySnow, tables::LandDistDrySnowWeightRef)           \
  X(WeightLinesLandDistWetSnow, tables::LandDistWetSnowWeightRef)           \
  X(SlopeLinesLandDistWetDrySnow, tables::LandDistWetDrySnowSlopeRef)       \
  X(WeightLinesLandDistSlush, tables::LandDistSlushWeightRef)               \
  X(SpecGravLinesLandDistSlush, tables::LandDistSlushSpecGravRef)           \
  X(SlopeLinesLandDistSlush, tables::LandDistSlushSlopeRef)                 \
  X(WeightLinesLandDistWater, tables::LandDistWaterWeightRef)               \
  X(SlopeLinesLandDistWater, tables::LandDistWaterSlopeRef)

namespace perf {

// The approach-climb gradient a landing weight must allow, percent: the landing driver's
// climb weight reaches it, and the landing window checks the gradient at the weight shown.
inline constexpr double kRequiredApproachClimbPercent = 1.3;

// The weight from `lightest` up to Weight at which the contaminated-runway chart of the case
// (RwyCond) carries the greatest value into its slope and wind stages, found from its weight
// lines: since those stages never give a shorter run for a longer one, the weight at which the
// chart gives its longest distances of all those weights. Weight itself where no lighter one
// gives more, or where RwyCond has no contaminated chart.
double LongestContaminatedLandingWeight(Engine& e, double lightest);

TAVRIN_LANDING_PROCEDURES(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_LANDING_CONTAMINATED_CHARTS(TAVRIN_DECLARE_PROCEDURE)
TAVRIN_LANDING_REFERENCE_LINES(TAVRIN_DECLARE_PROCEDURE)

}  // namespace perf
