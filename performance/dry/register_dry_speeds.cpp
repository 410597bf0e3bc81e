// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/kernel/registry.h"

namespace perf {

void registerDrySpeedProcedures(ProcedureRegistry& registry) {
  (void)registry;
}

}  // namespace perf
