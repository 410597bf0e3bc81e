// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/contaminated/contaminated_snow.h"
#include "performance/kernel/registry.h"

namespace perf {

// Registers the snow charts, then the wet- and dry-snow wrappers, speeds, VR-as-V1 and V2-as-slush
// procedures, and last the compacted-snow wrappers and speeds, each by the name its list gives.
void registerContaminatedSnowProcedures(ProcedureRegistry& registry) {
  TAVRIN_SNOW_CHARTS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_SNOW_FIELD_LENGTH_WRAPPERS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_SNOW_SPEEDS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_SNOW_VR_AS_V1(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_SNOW_V2_AS_SLUSH(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_COMP_SNOW_WRAPPERS(TAVRIN_REGISTER_PROCEDURE)
  TAVRIN_COMP_SNOW_SPEEDS(TAVRIN_REGISTER_PROCEDURE)
}

}  // namespace perf
