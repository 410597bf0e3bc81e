// Dry- and wet-runway landing distance: the flaps-down dry distance from the chart,
// then the flaps-up, one-engine-inoperative and wet-runway distances derived from it.
#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_dist_dry_wet.h"
#include "performance/landing/landing.h"

namespace perf {

// The order of steps below matters: later results are scaled copies of earlier ones.
void LandDistDryWet(Engine& e) {
  using namespace tables;
  FillChartPoints(e, LandDistDryWetAltLines, e.OAT);
  InterpolatePressAlt(e);
  e.ChartResult = e.ChartResult + LandDistDryWetStageAddFt;

  ApplyWeightStage(e, LandDistDryWetWeightLines, LandDistDryWetWeightRef, &WeightLinesLandDistDryWet,
                   LandDistDryWetStageAddFt);
  ApplySlopeStage(e, LandDistDryWetSlopeLines, 1, &SlopeLinesLandDistDryWet, LandDistDryWetStageAddFt, 0.0,
                  Harder::Greater);
  ApplyWindStage(e, LandDistDryWetWind, Harder::Greater);

  // The chart value is kept here, before any icing factor, because the flaps-up and
  // one-engine-inoperative conversions start from it.
  const double dryFt = e.ChartResult;
  e.LandDistFlapsUp = EvaluateBandFit(LandDistFlapsUpConversion, dryFt);
  e.OEILandDist = EvaluateBandFit(LandDistOEIConversion, dryFt);
  // Only EAI 2 scales the distances; values 0 and 1 leave them as read.
  if (e.EAI == 2) {
    e.ChartResult = dryFt * LandDistIceAccumFactor;
    e.LandDistFlapsUp = e.LandDistFlapsUp * LandDistIceAccumFlapsUpFactor;
    e.OEILandDist = e.OEILandDist * LandDistIceAccumFactor;
  }
  e.DryLandDist = e.ChartResult;
  e.DryLandDistFlapsUp = e.LandDistFlapsUp;
  // The one-engine-inoperative distance gets the wet factor only on a wet runway, while
  // ActualLandDist below takes it unconditionally.
  if (e.RwyCond == runway::Wet) e.OEILandDist = e.OEILandDist * LandDistWetFactor;
  e.ActualLandDist = e.ChartResult * LandDistWetFactor;
  e.WetLandDist = e.ActualLandDist;
  // DryLandDistFlapsUp must be copied before this line overwrites LandDistFlapsUp with the wet
  // figure.
  e.LandDistFlapsUp = e.LandDistFlapsUp * LandDistWetFactor;
  e.WetLandDistFlapsUp = e.LandDistFlapsUp;
}

}  // namespace perf
