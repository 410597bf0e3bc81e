// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/kernel/registry.h"
#include "performance/takeoff/takeoff_charts.h"

namespace perf {

void registerTakeoffChartProcedures(ProcedureRegistry& registry) {
  TAVRIN_WEIGHT_LIMIT_CHARTS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_OBSTACLE_CHARTS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_CLIMB_CHARTS(TAVRIN_REGISTER_CLIMB_CHART)
  TAVRIN_STATIC_POWER_CHARTS(TAVRIN_REGISTER_PROCEDURE)
}

}  // namespace perf
