// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/kernel/registry.h"
#include "performance/landing/landing.h"

namespace perf {

void registerLandingProcedures(ProcedureRegistry& registry) {
  TAVRIN_LANDING_PROCEDURES(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_LANDING_CONTAMINATED_CHARTS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_LANDING_REFERENCE_LINES(TAVRIN_REGISTER_PROCEDURE)
}

}  // namespace perf
