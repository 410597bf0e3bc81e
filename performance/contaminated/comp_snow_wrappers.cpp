// Compacted-snow wrappers: altitude interpolation of the chart, then for the
// field length and V1 the flight-manual correction stages for runway slope,
// wind and engine anti-ice. VR and V2 are the chart values alone.
#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/contaminated_snow.h"
#include "performance/contaminated/generated/comp_snow_stages.h"
#include "performance/contaminated/snow_wrapper_stages.h"
#include "performance/kernel/kernel.h"

namespace perf {

void RunCompSnow(Engine& e, StepChart chart, const CompSnowStages& s, double& output) {
  ReadChartAtAltitude(e, chart, e.PressAlt);
  output = e.ChartResult;
  ApplySlopeStage(e, s.slopeLines, 1, s.slopeHelper, s.afterSlope, 0.0, s.harder);
  ApplyWindStage(e, *s.wind, s.harder);
  if (e.EAI == 1) {
    e.ChartResult = s.antiIceFactor ? e.ChartResult * s.antiIce : e.ChartResult + s.antiIce;
  }
  output = e.ChartResult;
}

// The flaps-up wrappers add nothing after the slope stage.
const CompSnowStages kStagesTOdistCompSnowFlapsUp{
    tables::SlopeTOdistCompSnowFlapsUp, &SlopeLinesTOdistCompSnowFlapsUp, 0.0,
    &tables::WindTOdistCompSnowFlapsUp, true, tables::AntiIceTOdistCompSnowFlapsUp, Harder::Greater};
const CompSnowStages kStagesTOdistCompSnowFlapsAppr{
    tables::SlopeTOdistCompSnowFlapsAppr, &SlopeLinesTOdistCompSnowFlapsAppr,
    tables::AfterSlopeTOdistCompSnowFlapsAppr, &tables::WindTOdistCompSnowFlapsAppr, true,
    tables::AntiIceTOdistCompSnowFlapsAppr, Harder::Greater};
const CompSnowStages kStagesV1CompSnowFlapsUp{
    tables::SlopeV1CompSnowFlapsUp, &SlopeLinesV1WetCompSnowFlapsUp, 0.0,
    &tables::WindV1CompSnowFlapsUp, false, tables::AntiIceV1CompSnowFlapsUp, Harder::Neither};
const CompSnowStages kStagesV1CompSnowFlapsAppr{
    tables::SlopeV1CompSnowFlapsAppr, &SlopeLinesV1CompSnowFlapsAppr, 0.0,
    &tables::WindV1CompSnowFlapsAppr, false, tables::AntiIceV1CompSnowFlapsAppr, Harder::Neither};

#define TAVRIN_DEFINE_COMP_SNOW_WRAPPER(Name, Output, Surface, Flaps, Chart, Stages) \
  void Name(Engine& e) { RunCompSnow(e, &Chart, Stages, e.Output); }
TAVRIN_COMP_SNOW_WRAPPERS(TAVRIN_DEFINE_COMP_SNOW_WRAPPER)
#undef TAVRIN_DEFINE_COMP_SNOW_WRAPPER

TAVRIN_COMP_SNOW_SPEEDS(TAVRIN_DEFINE_SNOW_SPEED)

}  // namespace perf
