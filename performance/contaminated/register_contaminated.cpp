// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/contaminated/contaminated.h"
#include "performance/kernel/registry.h"

namespace perf {

void registerContaminatedProcedures(ProcedureRegistry& registry) {
  TAVRIN_CONTAMINATED_REFERENCE_LINES(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_CONTAMINATED_CHARTS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_CONTAMINATED_WRAPPERS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_CONTAMINATED_VR_AS_V1(TAVRIN_REGISTER_PROCEDURE)
}

}  // namespace perf
