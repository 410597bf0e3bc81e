// Wet-snow and dry-snow wrappers: altitude interpolation of the chart, then for
// the field length the flight-manual correction stages for contaminant depth
// (wet snow with its limit distance for deep snow on long runs), runway slope
// and wind. VR is V1 on these surfaces, and V2 the slush V2 but for wet snow
// with flaps up.
#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/contaminated_snow.h"
#include "performance/contaminated/generated/snow_stages.h"
#include "performance/contaminated/snow_wrapper_stages.h"
#include "performance/kernel/kernel.h"

namespace perf {

namespace {

// The shallowest contaminant the takeoff window admits, in; the depth stage runs
// only above it.
constexpr double kNeutralDepth = 0.125;

const SnowDepthLimit kLimitWetSnowFlapsUp{tables::LimitThresholdTOdistWetSnowFlapsUp,
                                          &tables::LimitDistTOdistWetSnowFlapsUp,
                                          &tables::LimitDepthTOdistWetSnowFlapsUp};
const SnowDepthLimit kLimitWetSnowFlapsAppr{tables::LimitThresholdTOdistWetSnowFlapsAppr,
                                            &tables::LimitDistTOdistWetSnowFlapsAppr,
                                            &tables::LimitDepthTOdistWetSnowFlapsAppr};

// A wrapper without stages: the chart at the altitude, into `output`.
void ReadSpeed(Engine& e, StepChart chart, double altitude, double& output) {
  ReadChartAtAltitude(e, chart, altitude);
  output = e.ChartResult;
}

}  // namespace

void RunSnowFieldLength(Engine& e, StepChart chart, const SnowFieldLengthStages& s) {
  ReadChartAtAltitude(e, chart, e.PressAlt);
  e.TOFieldLength = e.ChartResult;
  if (e.Depth > kNeutralDepth) {
    if (s.limit != nullptr) {
      const double uncorrected = e.ChartResult;
      e.ChartPoint[10] = EvaluateBandFit(*s.limit->distance, uncorrected);
      e.ChartPoint[11] = EvaluateBandFit(*s.limit->depth, uncorrected);
    }
    FillChartPointsOnce(e, s.depthLines, 9, e.Depth);
    s.depthHelper(e);
    if (s.limit != nullptr && e.TOFieldLength > s.limit->threshold && e.Depth > e.ChartPoint[11]) {
      e.ChartResult = e.ChartPoint[10];
    }
    e.ChartResult = e.ChartResult + s.afterDepth;
  }
  if (e.RwySlope != 0.0) {
    FillChartPointsOnce(e, s.slopeLines, 5, e.RwySlope);
    s.slopeHelper(e);
    e.ChartResult = e.ChartResult + s.afterSlope;
  }
  ApplyWindStage(e, *s.wind);
  e.TOFieldLength = e.ChartResult;
}

const SnowFieldLengthStages kStagesTOdistWetSnowFlapsUp{
    tables::DepthTOdistWetSnowFlapsUp, &DepthLinesTOdistWetSnowFlapsUp, &kLimitWetSnowFlapsUp,
    tables::AfterDepthTOdistWetSnowFlapsUp, tables::SlopeTOdistWetSnowFlapsUp, &SlopeLinesTOdistWetSnowFlapsUp,
    tables::AfterSlopeTOdistWetSnowFlapsUp, &tables::WindTOdistWetSnowFlapsUp};
const SnowFieldLengthStages kStagesTOdistWetSnowFlapsAppr{
    tables::DepthTOdistWetSnowFlapsAppr, &DepthLinesTOdistCntam, &kLimitWetSnowFlapsAppr,
    tables::AfterDepthTOdistWetSnowFlapsAppr, tables::SlopeTOdistWetSnowFlapsAppr, &SlopeLinesTOdistSlushWetDrySnow,
    tables::AfterSlopeTOdistWetSnowFlapsAppr, &tables::WindTOdistWetSnowFlapsAppr};
const SnowFieldLengthStages kStagesTOdistDrySnowFlapsUp{
    tables::DepthTOdistDrySnowFlapsUp, &DepthLinesTOdistCntam, nullptr,
    tables::AfterDepthTOdistDrySnowFlapsUp, tables::SlopeTOdistDrySnowFlapsUp, &SlopeLinesTOdistSlushWetDrySnow,
    tables::AfterSlopeTOdistDrySnowFlapsUp, &tables::WindTOdistDrySnowFlapsUp};
const SnowFieldLengthStages kStagesTOdistDrySnowFlapsAppr{
    tables::DepthTOdistDrySnowFlapsAppr, &DepthLinesTOdistCntam, nullptr,
    tables::AfterDepthTOdistDrySnowFlapsAppr, tables::SlopeTOdistDrySnowFlapsAppr, &SlopeLinesTOdistSlushWetDrySnow,
    tables::AfterSlopeTOdistDrySnowFlapsAppr, &tables::WindTOdistDrySnowFlapsAppr};

void TOdistWetSnowFlapsUp(Engine& e) {
  RunSnowFieldLength(e, &ChartTOdistWetSnowFlapsUp, kStagesTOdistWetSnowFlapsUp);
}
void TOdistWetSnowFlapsAppr(Engine& e) {
  RunSnowFieldLength(e, &ChartTOdistWetSnowFlapsAppr, kStagesTOdistWetSnowFlapsAppr);
}
void TOdistDrySnowFlapsUp(Engine& e) {
  RunSnowFieldLength(e, &ChartTOdistDrySnowFlapsUp, kStagesTOdistDrySnowFlapsUp);
}
void TOdistDrySnowFlapsAppr(Engine& e) {
  RunSnowFieldLength(e, &ChartTOdistDrySnowFlapsAppr, kStagesTOdistDrySnowFlapsAppr);
}

void V1WetSnowFlapsUp(Engine& e) { ReadSpeed(e, &ChartV1WetSnowFlapsUp, e.PressAlt, e.V1); }
void V1WetSnowFlapsAppr(Engine& e) { ReadSpeed(e, &ChartV1WetSnowFlapsAppr, e.PressAlt, e.V1); }
void V1DrySnowFlapsUp(Engine& e) { ReadSpeed(e, &ChartV1DrySnowFlapsUp, e.PressAlt, e.V1); }
void V1DrySnowFlapsAppr(Engine& e) { ReadSpeed(e, &ChartV1DrySnowFlapsAppr, e.PressAlt, e.V1); }

void VRWetSnowFlapsUp(Engine& e) {
  V1WetSnowFlapsUp(e);
  e.VR = e.V1;
}
void VRWetSnowFlapsAppr(Engine& e) {
  V1WetSnowFlapsAppr(e);
  e.VR = e.V1;
}
void VRDrySnowFlapsUp(Engine& e) {
  V1DrySnowFlapsUp(e);
  e.VR = e.V1;
}
void VRDrySnowFlapsAppr(Engine& e) {
  V1DrySnowFlapsAppr(e);
  e.VR = e.V1;
}

void V2WetSnowFlapsUp(Engine& e) { ReadSpeed(e, &ChartV2WetSnowFlapsUp, e.ChartAlt, e.V2); }
void V2DrySnowFlapsUp(Engine& e) {
  V2SlushFlapsUp(e);
  e.V2 = e.ChartResult;
}
void V2WetDrySnowFlapsAppr(Engine& e) {
  V2SlushFlapsAppr(e);
  e.V2 = e.ChartResult;
}

}  // namespace perf
