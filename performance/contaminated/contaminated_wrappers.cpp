// Wrappers of the wet-runway, standing-water and slush takeoff: altitude stepping
// of the chart, then (field lengths, wet-runway V1) the correction stages.
#include "performance/contaminated/contaminated.h"
#include "performance/kernel/kernel.h"

namespace perf {

namespace {

// The chart at the two steps around the altitude, interpolated, copied to the output.
void ReadSpeed(Engine& e, StepChart chart, double altitude, double& output) {
  ReadChartAtAltitude(e, chart, altitude);
  output = e.ChartResult;
}

}  // namespace

void V1SlushFlapsUp(Engine& e) { ReadSpeed(e, &ChartV1SlushFlapsUp, e.PressAlt, e.V1); }
void V1SlushFlapsAppr(Engine& e) { ReadSpeed(e, &ChartV1SlushFlapsAppr, e.PressAlt, e.V1); }

void VRSlushFlapsUp(Engine& e) {
  V1SlushFlapsUp(e);
  e.VR = e.V1;
}
void VRSlushFlapsAppr(Engine& e) {
  V1SlushFlapsAppr(e);
  e.VR = e.V1;
}

void V2SlushFlapsUp(Engine& e) { ReadSpeed(e, &ChartV2SlushFlapsUp, e.ChartAlt, e.V2); }
void V2SlushFlapsAppr(Engine& e) { ReadSpeed(e, &ChartV2SlushFlapsAppr, e.ChartAlt, e.V2); }

}  // namespace perf
