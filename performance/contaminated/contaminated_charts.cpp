// Altitude-step charts of the wet-runway, standing-water and slush takeoff: each a
// reading of its generated table by the shared chart form.
#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/generated/contaminated_slush_field_length_flaps_appr.h"
#include "performance/contaminated/generated/contaminated_slush_field_length_flaps_up.h"
#include "performance/contaminated/generated/contaminated_water_field_length_flaps_appr.h"
#include "performance/contaminated/generated/contaminated_water_field_length_flaps_up.h"
#include "performance/contaminated/generated/contaminated_wet_field_length_flaps_appr.h"
#include "performance/contaminated/generated/contaminated_wet_field_length_flaps_up.h"
#include "performance/contaminated/generated/slush_speeds.h"
#include "performance/contaminated/generated/water_speeds_flaps_appr.h"
#include "performance/contaminated/generated/water_speeds_flaps_up.h"
#include "performance/contaminated/generated/wet_speeds_flaps_appr.h"
#include "performance/contaminated/generated/wet_speeds_flaps_up.h"
#include "performance/contaminated/generated/wet_vr.h"
#include "performance/kernel/kernel.h"

namespace perf {

TAVRIN_CONTAMINATED_CHARTS(TAVRIN_DEFINE_STEP_CHART)

}  // namespace perf
