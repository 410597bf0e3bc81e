// Dry-runway V1, VR and V2 wrappers: the speed charts read at the two 1000-ft steps
// around the altitude; V1 then takes its slope and wind stages.
#include "performance/dry/dry.h"
#include "performance/dry/dry_speeds.h"
#include "performance/dry/dry_wrapper_stages.h"

namespace perf {

TAVRIN_DRY_SPEED_WRAPPERS(TAVRIN_DEFINE_DRY_WRAPPER)

}  // namespace perf
