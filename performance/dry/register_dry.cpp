// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/dry/dry.h"
#include "performance/kernel/registry.h"

namespace perf {

void registerDryProcedures(ProcedureRegistry& registry) {
  registry.add("ChartTOdistDryFlapsUpBldOn", &ChartTOdistDryFlapsUpBldOn);
}

}  // namespace perf
