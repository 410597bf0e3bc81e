// Contaminated-runway landing distances: the selector and the five charts (standing
// water, slush, wet snow, dry snow, compacted snow). Each chart reads its altitude
// lines at OAT, interpolates at PressAlt, carries the value along its weight lines
// (at every weight, 10000 lb included), its slope lines (joining the level distance below 1 %,
// never kinder than the chart at the slope entered),
// applies the wind stage and leaves ContamLandDist and a second distance, ContamLandDistAlt.
#include <cmath>

#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_dist_comp_snow.h"
#include "performance/landing/generated/land_dist_dry_snow.h"
#include "performance/landing/generated/land_dist_slush.h"
#include "performance/landing/generated/land_dist_water.h"
#include "performance/landing/generated/land_dist_wet_snow.h"
#include "performance/landing/landing.h"

namespace perf {

namespace {

// The altitude and weight stages of a chart: the altitude lines read at OAT and interpolated at
// PressAlt, plus an addition; then the weight lines read at Weight carry the value along their
// reference lines, plus an addition.
struct AltitudeAndWeight {
  std::span<const BandFit> altitudeLines;
  double altitudeAddFt;
  std::span<const BandFit> weightLines;  // written to ChartPoint from 1
  const ReferenceLines& weightReference;
  void (*weightLinesProc)(Engine&);
  double weightAddFt;
};

const AltitudeAndWeight kLandDistWaterStages{tables::LandDistWaterAltLines, tables::LandDistWaterAltAddFt,
                                     tables::LandDistWaterWeightLines, tables::LandDistWaterWeightRef,
                                     &WeightLinesLandDistWater, tables::LandDistWaterWeightAddFt};
// No addition after the altitude interpolation on this chart.
const AltitudeAndWeight kLandDistSlushStages{tables::LandDistSlushAltLines, 0.0, tables::LandDistSlushWeightLines,
                                     tables::LandDistSlushWeightRef, &WeightLinesLandDistSlush,
                                     tables::LandDistSlushWeightAddFt};
const AltitudeAndWeight kLandDistWetSnowStages{tables::LandDistWetSnowAltLines, tables::LandDistWetSnowAltAddFt,
                                       tables::LandDistWetSnowWeightLines, tables::LandDistWetSnowWeightRef,
                                       &WeightLinesLandDistWetSnow, tables::LandDistWetSnowWeightAddFt};
const AltitudeAndWeight kLandDistDrySnowStages{tables::LandDistDrySnowAltLines, tables::LandDistDrySnowAltAddFt,
                                       tables::LandDistDrySnowWeightLines, tables::LandDistDrySnowWeightRef,
                                       &WeightLinesLandDistDrySnow, tables::LandDistDrySnowWeightAddFt};
const AltitudeAndWeight kLandDistCompSnowStages{tables::LandDistCompSnowAltLines, tables::LandDistCompSnowAltAdjustFt,
                                        tables::LandDistCompSnowWeightLines, tables::LandDistCompSnowWeightRef,
                                        &WeightLinesLandDistCompSnow, tables::LandDistCompSnowWeightAdjustFt};

void AltitudeStage(Engine& e, const AltitudeAndWeight& s) {
  FillChartPoints(e, s.altitudeLines, e.OAT);
  InterpolatePressAlt(e);
  e.ChartResult = e.ChartResult + s.altitudeAddFt;
}

void WeightStage(Engine& e, const AltitudeAndWeight& s) {
  ApplyWeightStage(e, s.weightLines, s.weightReference, s.weightLinesProc, s.weightAddFt);
}

void SlopeStage(Engine& e, std::span<const BandFit> slopeLines, void (*slopeLinesProc)(Engine&),
                double addFt) {
  ApplySlopeStage(e, slopeLines, 1, slopeLinesProc, addFt, 0.0, Harder::Greater);
}

// Final step of the charts with an output map: the distance, then the mapped second value.
void FinishWithMap(Engine& e, const BandFit& outputMap) {
  e.ContamLandDist = e.ChartResult;
  e.ChartResult = EvaluateBandFit(outputMap, e.ChartResult);
  e.ContamLandDistAlt = e.ChartResult;
}

// The stages of the chart LandDistCntam calls for a runway condition; null where none.
const AltitudeAndWeight* StagesOf(int rwyCond) {
#define TAVRIN_STAGES_FOR_CONDITION(Chart, Condition) \
  if (rwyCond == (Condition)) return &k##Chart##Stages;
  TAVRIN_LANDING_CONTAMINATED_CHARTS(TAVRIN_STAGES_FOR_CONDITION)
#undef TAVRIN_STAGES_FOR_CONDITION
  return nullptr;
}

}  // namespace

double LongestContaminatedLandingWeight(Engine& e, double lightest) {
  const double weight = e.Weight;
  const AltitudeAndWeight* s = StagesOf(e.RwyCond);
  if (s == nullptr || !(weight > lightest)) return weight;
  // The value the weight stage starts from does not hang on the weight.
  AltitudeStage(e, *s);
  const double drawn = e.ChartResult;
  const ReferenceLines& r = s->weightReference;
  const int u = UpperReferenceLine(r, drawn);
  const double f = (r.labels[u - 1] - drawn) / r.divisors[u - 2];
  const Extreme x = GreatestBetweenLines(s->weightLines[r.slots[u - 1] - 1], s->weightLines[r.slots[u - 2] - 1], f,
                                         lightest, weight);
  if (std::isnan(x.value)) return weight;
  // A value just below an edge is approached by the weights below it, where the chart reads it:
  // the nearest one.
  return x.justBelow ? std::nextafter(x.at, -HUGE_VAL) : x.at;
}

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
  AltitudeStage(e, kLandDistCompSnowStages);
  WeightStage(e, kLandDistCompSnowStages);
  SlopeStage(e, LandDistCompSnowSlopeLines, SlopeLinesLandDistCompSnow, 0.0);  // no addition here
  ApplyWindStage(e, LandDistCompSnowWind, Harder::Greater);
  e.ContamLandDist = e.ChartResult;
  e.ChartResult = e.ChartResult * LandDistCompSnowAltFactor;
  e.ContamLandDistAlt = e.ChartResult;
}

// ---- Dry and wet snow ---------------------------------------------------------

void LandDistDrySnow(Engine& e) {
  using namespace tables;
  AltitudeStage(e, kLandDistDrySnowStages);
  WeightStage(e, kLandDistDrySnowStages);
  SlopeStage(e, LandDistDrySnowSlopeLines, SlopeLinesLandDistWetDrySnow, LandDistDrySnowSlopeAddFt);
  ApplyWindStage(e, LandDistDrySnowWind, Harder::Greater);
  FinishWithMap(e, LandDistDrySnowOutputMap);
}

void LandDistWetSnow(Engine& e) {
  using namespace tables;
  AltitudeStage(e, kLandDistWetSnowStages);
  WeightStage(e, kLandDistWetSnowStages);
  SlopeStage(e, LandDistWetSnowSlopeLines, SlopeLinesLandDistWetDrySnow, LandDistWetSnowSlopeAddFt);
  ApplyWindStage(e, LandDistWetSnowWind, Harder::Greater);
  FinishWithMap(e, LandDistWetSnowOutputMap);
}

// ---- Slush --------------------------------------------------------------------

void LandDistSlush(Engine& e) {
  using namespace tables;
  AltitudeStage(e, kLandDistSlushStages);
  WeightStage(e, kLandDistSlushStages);
  // Every specific gravity up to the threshold reads as the threshold itself, and the stage runs
  // there too, its addition included: read only above it, a hair heavier slush would cost a step
  // of runway the threshold's never paid. There the reading without the stage stands where it is
  // the longer, so the figure at the threshold is the harder of the two sides that meet there.
  {
    const double beforeStage = e.ChartResult;
    const bool above = e.Depth > LandDistSlushSpecGravThreshold;
    FillChartPoints(e, LandDistSlushSpecGravLines, above ? e.Depth : LandDistSlushSpecGravThreshold);
    SpecGravLinesLandDistSlush(e);
    e.ChartResult = e.ChartResult + LandDistSlushSpecGravAddFt;
    if (!above && beforeStage > e.ChartResult) e.ChartResult = beforeStage;
  }
  SlopeStage(e, LandDistSlushSlopeLines, SlopeLinesLandDistSlush, LandDistSlushSlopeAddFt);
  ApplyWindStage(e, LandDistSlushWind, Harder::Greater);
  FinishWithMap(e, LandDistSlushOutputMap);
}

// ---- Standing water ---------------------------------------------------------------

void LandDistWater(Engine& e) {
  using namespace tables;
  AltitudeStage(e, kLandDistWaterStages);
  WeightStage(e, kLandDistWaterStages);
  SlopeStage(e, LandDistWaterSlopeLines, SlopeLinesLandDistWater, LandDistWaterSlopeAddFt);
  ApplyWindStage(e, LandDistWaterWind, Harder::Greater);
  FinishWithMap(e, LandDistWaterOutputMap);
}

}  // namespace perf
