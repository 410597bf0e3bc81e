// The dry-runway speed charts: each a read of its generated table (the table
// says which temperature it is read at).
#include "performance/dry/dry_speeds.h"

#include "performance/dry/generated/dry_speed_v1_flaps_appr_bleed_off.h"
#include "performance/dry/generated/dry_speed_v1_flaps_appr_bleed_on.h"
#include "performance/dry/generated/dry_speed_v1_flaps_up_bleed_off.h"
#include "performance/dry/generated/dry_speed_v1_flaps_up_bleed_on.h"
#include "performance/dry/generated/dry_speed_v2_flaps_appr_bleed_off.h"
#include "performance/dry/generated/dry_speed_v2_flaps_appr_bleed_on.h"
#include "performance/dry/generated/dry_speed_v2_flaps_up.h"
#include "performance/dry/generated/dry_speed_vr_flaps_appr_bleed_off.h"
#include "performance/dry/generated/dry_speed_vr_flaps_appr_bleed_on.h"
#include "performance/dry/generated/dry_speed_vr_flaps_up.h"
#include "performance/kernel/kernel.h"

namespace perf {

TAVRIN_DRY_SPEED_CHARTS(TAVRIN_DEFINE_STEP_CHART)

}  // namespace perf
