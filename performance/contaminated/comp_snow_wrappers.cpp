// Compacted-snow wrappers: altitude interpolation of the chart, then for the
// field length and V1 the flight-manual correction stages for runway slope,
// wind and engine anti-ice. VR and V2 are the chart values alone.
#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/contaminated_snow.h"
#include "performance/contaminated/generated/comp_snow_stages.h"
#include "performance/contaminated/snow_wrapper_stages.h"
#include "performance/kernel/kernel.h"

namespace perf {

namespace {

void ReadSpeed(Engine& e, StepChart chart, double altitude, double& output) {
  ReadChartAtAltitude(e, chart, altitude);
  output = e.ChartResult;
}

}  // namespace

void RunCompSnow(Engine& e, StepChart chart, const CompSnowStages& s, double& output) {
  ReadChartAtAltitude(e, chart, e.PressAlt);
  output = e.ChartResult;
  if (e.RwySlope != 0.0) {
    FillChartPointsOnce(e, s.slopeLines, s.slopeLineCount, e.RwySlope);
    s.slopeHelper(e);
    e.ChartResult = e.ChartResult + s.afterSlope;
  }
  ApplyWindStage(e, *s.wind);
  if (e.EAI == 1) {
    e.ChartResult = s.antiIceFactor ? e.ChartResult * s.antiIce : e.ChartResult + s.antiIce;
  }
  output = e.ChartResult;
}

// The flaps-up wrappers add nothing after the slope stage.
const CompSnowStages kStagesTOdistCompSnowFlapsUp{
    tables::SlopeTOdistCompSnowFlapsUp, 7, &SlopeLinesTOdistCompSnowFlapsUp, 0.0,
    &tables::WindTOdistCompSnowFlapsUp, true, tables::AntiIceTOdistCompSnowFlapsUp};
const CompSnowStages kStagesTOdistCompSnowFlapsAppr{
    tables::SlopeTOdistCompSnowFlapsAppr, 9, &SlopeLinesTOdistCompSnowFlapsAppr,
    tables::AfterSlopeTOdistCompSnowFlapsAppr, &tables::WindTOdistCompSnowFlapsAppr, true,
    tables::AntiIceTOdistCompSnowFlapsAppr};
const CompSnowStages kStagesV1CompSnowFlapsUp{
    tables::SlopeV1CompSnowFlapsUp, 12, &SlopeLinesV1WetCompSnowFlapsUp, 0.0,
    &tables::WindV1CompSnowFlapsUp, false, tables::AntiIceV1CompSnowFlapsUp};
const CompSnowStages kStagesV1CompSnowFlapsAppr{
    tables::SlopeV1CompSnowFlapsAppr, 8, &SlopeLinesV1CompSnowFlapsAppr, 0.0,
    &tables::WindV1CompSnowFlapsAppr, false, tables::AntiIceV1CompSnowFlapsAppr};

void TOdistCompSnowFlapsUp(Engine& e) {
  RunCompSnow(e, &ChartTOdistCompSnowFlapsUp, kStagesTOdistCompSnowFlapsUp, e.TOFieldLength);
}
void TOdistCompSnowFlapsAppr(Engine& e) {
  RunCompSnow(e, &ChartTOdistCompSnowFlapsAppr, kStagesTOdistCompSnowFlapsAppr, e.TOFieldLength);
}
void V1CompSnowFlapsUp(Engine& e) { RunCompSnow(e, &ChartV1CompSnowFlapsUp, kStagesV1CompSnowFlapsUp, e.V1); }
void V1CompSnowFlapsAppr(Engine& e) { RunCompSnow(e, &ChartV1CompSnowFlapsAppr, kStagesV1CompSnowFlapsAppr, e.V1); }
void VRCompSnowFlapsUp(Engine& e) { ReadSpeed(e, &ChartVRCompSnowFlapsUp, e.PressAlt, e.VR); }
void VRCompSnowFlapsAppr(Engine& e) { ReadSpeed(e, &ChartVRCompSnowFlapsAppr, e.PressAlt, e.VR); }
void V2CompSnowFlapsUp(Engine& e) { ReadSpeed(e, &ChartV2CompSnowFlapsUp, e.ChartAlt, e.V2); }
void V2CompSnowFlapsAppr(Engine& e) { ReadSpeed(e, &ChartV2CompSnowFlapsAppr, e.ChartAlt, e.V2); }

}  // namespace perf
