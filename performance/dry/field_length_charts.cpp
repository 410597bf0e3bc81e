// Flight-manual takeoff field-length charts, dry runway: one altitude-step chart each.
#include "performance/dry/dry.h"
#include "performance/dry/generated/field_length_flaps_appr_bleed_off.h"
#include "performance/dry/generated/field_length_flaps_appr_bleed_on.h"
#include "performance/dry/generated/field_length_flaps_up_bleed_off.h"
#include "performance/dry/generated/field_length_flaps_up_bleed_on.h"
#include "performance/kernel/kernel.h"

namespace perf {

TAVRIN_DRY_FIELD_LENGTH_CHARTS(TAVRIN_DEFINE_STEP_CHART)

}  // namespace perf
