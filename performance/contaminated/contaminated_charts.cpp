// Altitude-step charts of the wet-runway, standing-water and slush takeoff: each a
// reading of its generated table by the shared chart form.
#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/generated/slush_speeds.h"
#include "performance/kernel/kernel.h"

namespace perf {

void ChartV1SlushFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1SlushFlapsUp, step); }
void ChartV2SlushFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2SlushFlapsUp, step); }
void ChartV1SlushFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1SlushFlapsAppr, step); }
void ChartV2SlushFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2SlushFlapsAppr, step); }

}  // namespace perf
