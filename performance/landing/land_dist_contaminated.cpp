// Contaminated-runway landing distances: the selector and the five charts (standing
// water, slush, wet snow, dry snow, compacted snow). Each chart reads its altitude
// lines at OAT, interpolates at PressAlt, carries the value along its weight lines
// (not at exactly 10000 lb), its slope lines (not at exactly 0 %), applies the wind
// stage and leaves ContamLandDist and a second distance, ContamLandDistAlt.
#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_dist_comp_snow.h"
#include "performance/landing/generated/land_dist_dry_snow.h"
#include "performance/landing/generated/land_dist_slush.h"
#include "performance/landing/generated/land_dist_water.h"
#include "performance/landing/generated/land_dist_wet_snow.h"
#include "performance/landing/landing.h"

namespace perf {

namespace {

void AltitudeStage(Engine& e, const BandFit* altLines, double addFt) {
  FillChartPoints(e, altLines, 6, e.OAT);
  InterpolatePressAlt(e);
  e.ChartResult = e.ChartResult + addFt;
}

void WeightStage(Engine& e, const BandFit* weightLines, int count, void (*weightLinesProc)(Engine&),
                 double addFt) {
  if (e.Weight == 10000.0) return;
  FillChartPoints(e, weightLines, count, e.Weight);
  weightLinesProc(e);
  e.ChartResult = e.ChartResult + addFt;
}

void SlopeStage(Engine& e, const BandFit* slopeLines, int count, void (*slopeLinesProc)(Engine&),
                double addFt) {
  if (e.RwySlope == 0.0) return;
  FillChartPoints(e, slopeLines, count, e.RwySlope);
  slopeLinesProc(e);
  e.ChartResult = e.ChartResult + addFt;
}

// Final step of the charts with an output map: the distance, then the mapped second value.
void FinishWithMap(Engine& e, const BandFit& outputMap) {
  e.ContamLandDist = e.ChartResult;
  e.ChartResult = EvaluateBandFit(outputMap, e.ChartResult);
  e.ContamLandDistAlt = e.ChartResult;
}

}  // namespace

void LandDistCntam(Engine& e) {
  switch (e.RwyCond) {
    case 2: LandDistWater(e); break;
    case 3: LandDistSlush(e); break;
    case 4: LandDistWetSnow(e); break;
    case 5: LandDistDrySnow(e); break;
    case 6: LandDistCompSnow(e); break;
    default: break;  // not a contaminated runway: nothing is written
  }
}

// ---- Compacted snow ---------------------------------------------------------

void LandDistCompSnow(Engine& e) {
  using namespace tables;
  AltitudeStage(e, LandDistCompSnowAltLines, LandDistCompSnowAltAdjustFt);
  WeightStage(e, LandDistCompSnowWeightLines, 4, WeightLinesLandDistCompSnow, LandDistCompSnowWeightAdjustFt);
  SlopeStage(e, LandDistCompSnowSlopeLines, 7, SlopeLinesLandDistCompSnow, 0.0);  // no addition here
  ApplyWindStage(e, LandDistCompSnowWind);
  e.ContamLandDist = e.ChartResult;
  e.ChartResult = e.ChartResult * LandDistCompSnowAltFactor;
  e.ContamLandDistAlt = e.ChartResult;
}

void WeightLinesLandDistCompSnow(Engine& e) {
  InterpolateReferenceLines(e, tables::LandDistCompSnowWeightRef);
}

void SlopeLinesLandDistCompSnow(Engine& e) {
  InterpolateReferenceLines(e, tables::LandDistCompSnowSlopeRef);
}

// ---- Dry and wet snow ---------------------------------------------------------

void LandDistDrySnow(Engine& e) {
  using namespace tables;
  AltitudeStage(e, LandDistDrySnowAltLines, LandDistDrySnowAltAddFt);
  WeightStage(e, LandDistDrySnowWeightLines, 5, WeightLinesLandDistDrySnow, LandDistDrySnowWeightAddFt);
  SlopeStage(e, LandDistDrySnowSlopeLines, 5, SlopeLinesLandDistWetDrySnow, LandDistDrySnowSlopeAddFt);
  ApplyWindStage(e, LandDistDrySnowWind);
  FinishWithMap(e, LandDistDrySnowOutputMap);
}

void LandDistWetSnow(Engine& e) {
  using namespace tables;
  AltitudeStage(e, LandDistWetSnowAltLines, LandDistWetSnowAltAddFt);
  WeightStage(e, LandDistWetSnowWeightLines, 5, WeightLinesLandDistWetSnow, LandDistWetSnowWeightAddFt);
  SlopeStage(e, LandDistWetSnowSlopeLines, 5, SlopeLinesLandDistWetDrySnow, LandDistWetSnowSlopeAddFt);
  ApplyWindStage(e, LandDistWetSnowWind);
  FinishWithMap(e, LandDistWetSnowOutputMap);
}

void WeightLinesLandDistDrySnow(Engine& e) {
  InterpolateReferenceLines(e, tables::LandDistDrySnowWeightRef);
}

void WeightLinesLandDistWetSnow(Engine& e) {
  InterpolateReferenceLines(e, tables::LandDistWetSnowWeightRef);
}

// Both snow charts use these baselines, each with its own line fits.
void SlopeLinesLandDistWetDrySnow(Engine& e) {
  InterpolateReferenceLines(e, tables::LandDistWetDrySnowSlopeRef);
}

// ---- Slush --------------------------------------------------------------------

void LandDistSlush(Engine& e) {
  using namespace tables;
  // No addition after the altitude interpolation on this chart.
  FillChartPoints(e, LandDistSlushAltLines, 6, e.OAT);
  InterpolatePressAlt(e);
  WeightStage(e, LandDistSlushWeightLines, 5, WeightLinesLandDistSlush, LandDistSlushWeightAddFt);
  // Every specific gravity up to the threshold reads as the threshold itself.
  if (e.Depth > LandDistSlushSpecGravThreshold) {
    FillChartPoints(e, LandDistSlushSpecGravLines, 9, e.Depth);
    SpecGravLinesLandDistSlush(e);
    e.ChartResult = e.ChartResult + LandDistSlushSpecGravAddFt;
  }
  SlopeStage(e, LandDistSlushSlopeLines, 5, SlopeLinesLandDistSlush, LandDistSlushSlopeAddFt);
  ApplyWindStage(e, LandDistSlushWind);
  FinishWithMap(e, LandDistSlushOutputMap);
}

void WeightLinesLandDistSlush(Engine& e) {
  InterpolateReferenceLines(e, tables::LandDistSlushWeightRef);
}

void SpecGravLinesLandDistSlush(Engine& e) {
  InterpolateReferenceLines(e, tables::LandDistSlushSpecGravRef);
}

void SlopeLinesLandDistSlush(Engine& e) {
  InterpolateReferenceLines(e, tables::LandDistSlushSlopeRef);
}

// ---- Standing water ---------------------------------------------------------------

void LandDistWater(Engine& e) {
  using namespace tables;
  AltitudeStage(e, LandDistWaterAltLines, LandDistWaterAltAddFt);
  WeightStage(e, LandDistWaterWeightLines, 5, WeightLinesLandDistWater, LandDistWaterWeightAddFt);
  SlopeStage(e, LandDistWaterSlopeLines, 5, SlopeLinesLandDistWater, LandDistWaterSlopeAddFt);
  ApplyWindStage(e, LandDistWaterWind);
  FinishWithMap(e, LandDistWaterOutputMap);
}

void WeightLinesLandDistWater(Engine& e) {
  InterpolateReferenceLines(e, tables::LandDistWaterWeightRef);
}

void SlopeLinesLandDistWater(Engine& e) {
  InterpolateReferenceLines(e, tables::LandDistWaterSlopeRef);
}

}  // namespace perf
