// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/dry/dry.h"
#include "performance/kernel/registry.h"

namespace perf {

void registerDryProcedures(ProcedureRegistry& registry) {
  TAVRIN_DRY_FIELD_LENGTH_CHARTS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_DRY_FIELD_LENGTH_WRAPPERS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_DRY_SPEED_WRAPPERS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_DRY_SLOPE_LINES(TAVRIN_REGISTER_PROCEDURE)
}

}  // namespace perf
