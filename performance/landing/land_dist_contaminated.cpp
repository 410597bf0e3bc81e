// Contaminated-runway landing distances: the selector and the five charts (standing
// water, slush, wet snow, dry snow, compacted snow). Each chart reads its altitude
// lines at OAT, interpolates at PressAlt, carries the value along its weight lines
// (not at exactly 10000 lb), its slope lines (joining the level distance below 1 %),
// applies the wind stage and leaves ContamLandDist and a second distance, ContamLandDistAlt.
#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_dist_comp_snow.h"
#include "performance/landing/generated/land_dist_dry_snow.h"
#include "performance/landing/generated/land_dist_slush.h"
#include "performance/landing/generated/land_dist_water.h"
#include "performance/landing/generated/land_dist_wet_snow.h"
#include "performance/landing/landing.h"

namespace perf {

namespace {

void AltitudeStage(Engine& e, std::span<const BandFit> altLines, double addFt) {
  FillChartPoints(e, altLines, e.OAT);
  InterpolatePressAlt(e);
  e.ChartResult = e.ChartResult + addFt;
}

void WeightStage(Engine& e, std::span<const BandFit> weightLines, void (*weightLinesProc)(Engine&),
                 double addFt) {
  if (e.Weight == 10000.0) return;
  FillChartPoints(e, weightLines, e.Weight);
  weightLinesProc(e);
  e.ChartResult = e.ChartResult + addFt;
}

void SlopeStage(Engine& e, std::span<const BandFit> slopeLines, void (*slopeLinesProc)(Engine&),
                double addFt) {
  ApplySlopeStage(e, slopeLines, 1, slopeLinesProc, addFt);
}

// Final step of the charts with an output map: the distance, then the mapped second value.
void FinishWithMap(Engine& e, const BandFit& outputMap) {
  e.ContamLandDist = e.ChartResult;
  e.ChartResult = EvaluateBandFit(outputMap, e.ChartResult);
  e.ContamLandDistAlt = e.ChartResult;
}

}  // namespace

// A condition no chart serves (not a contaminated runway) writes nothing.
void LandDistCntam(Engine& e) {
#define TAVRIN_CALL_FOR_CONDITION(Chart, Condition) \
  if (e.RwyCond == (Condition)) {                   \
    Chart(e);                                       \
    return;                                         \
  }
  TAVRIN_LANDING_CONTAMINATED_CHARTS(TAVRIN_CALL_FOR_CONDITION)
#undef TAVRIN_CALL_FOR_CONDITION
}

// ---- Compacted snow ---------------------------------------------------------

void LandDistCompSnow(Engine& e) {
  using namespace tables;
  AltitudeStage(e, LandDistCompSnowAltLines, LandDistCompSnowAltAdjustFt);
  WeightStage(e, LandDistCompSnowWeightLines, WeightLinesLandDistCompSnow, LandDistCompSnowWeightAdjustFt);
  SlopeStage(e, LandDistCompSnowSlopeLines, SlopeLinesLandDistCompSnow, 0.0);  // no addition here
  ApplyWindStage(e, LandDistCompSnowWind);
  e.ContamLandDist = e.ChartResult;
  e.ChartResult = e.ChartResult * LandDistCompSnowAltFactor;
  e.ContamLandDistAlt = e.ChartResult;
}

// ---- Dry and wet snow ---------------------------------------------------------

void LandDistDrySnow(Engine& e) {
  using namespace tables;
  AltitudeStage(e, LandDistDrySnowAltLines, LandDistDrySnowAltAddFt);
  WeightStage(e, LandDistDrySnowWeightLines, WeightLinesLandDistDrySnow, LandDistDrySnowWeightAddFt);
  SlopeStage(e, LandDistDrySnowSlopeLines, SlopeLinesLandDistWetDrySnow, LandDistDrySnowSlopeAddFt);
  ApplyWindStage(e, LandDistDrySnowWind);
  FinishWithMap(e, LandDistDrySnowOutputMap);
}

void LandDistWetSnow(Engine& e) {
  using namespace tables;
  AltitudeStage(e, LandDistWetSnowAltLines, LandDistWetSnowAltAddFt);
  WeightStage(e, LandDistWetSnowWeightLines, WeightLinesLandDistWetSnow, LandDistWetSnowWeightAddFt);
  SlopeStage(e, LandDistWetSnowSlopeLines, SlopeLinesLandDistWetDrySnow, LandDistWetSnowSlopeAddFt);
  ApplyWindStage(e, LandDistWetSnowWind);
  FinishWithMap(e, LandDistWetSnowOutputMap);
}

// ---- Slush --------------------------------------------------------------------

void LandDistSlush(Engine& e) {
  using namespace tables;
  // No addition after the altitude interpolation on this chart.
  FillChartPoints(e, LandDistSlushAltLines, e.OAT);
  InterpolatePressAlt(e);
  WeightStage(e, LandDistSlushWeightLines, WeightLinesLandDistSlush, LandDistSlushWeightAddFt);
  // Every specific gravity up to the threshold reads as the threshold itself.
  if (e.Depth > LandDistSlushSpecGravThreshold) {
    FillChartPoints(e, LandDistSlushSpecGravLines, e.Depth);
    SpecGravLinesLandDistSlush(e);
    e.ChartResult = e.ChartResult + LandDistSlushSpecGravAddFt;
  }
  SlopeStage(e, LandDistSlushSlopeLines, SlopeLinesLandDistSlush, LandDistSlushSlopeAddFt);
  ApplyWindStage(e, LandDistSlushWind);
  FinishWithMap(e, LandDistSlushOutputMap);
}

// ---- Standing water ---------------------------------------------------------------

void LandDistWater(Engine& e) {
  using namespace tables;
  AltitudeStage(e, LandDistWaterAltLines, LandDistWaterAltAddFt);
  WeightStage(e, LandDistWaterWeightLines, WeightLinesLandDistWater, LandDistWaterWeightAddFt);
  SlopeStage(e, LandDistWaterSlopeLines, SlopeLinesLandDistWater, LandDistWaterSlopeAddFt);
  ApplyWindStage(e, LandDistWaterWind);
  FinishWithMap(e, LandDistWaterOutputMap);
}

}  // namespace perf
