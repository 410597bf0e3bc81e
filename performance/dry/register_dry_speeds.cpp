// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/dry/dry_speeds.h"
#include "performance/kernel/registry.h"

namespace perf {

void registerDrySpeedProcedures(ProcedureRegistry& registry) {
  TAVRIN_DRY_SPEED_CHARTS(TAVRIN_REGISTER_PROCEDURE)
}

}  // namespace perf
