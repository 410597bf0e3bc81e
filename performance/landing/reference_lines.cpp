// The reference-line stages of the landing charts: one shared interpolation, each
// chart's lines as data.
#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_climb_gradients.h"
#include "performance/landing/generated/land_dist_comp_snow.h"
#include "performance/landing/generated/land_dist_dry_snow.h"
#include "performance/landing/generated/land_dist_dry_wet.h"
#include "performance/landing/generated/land_dist_slush.h"
#include "performance/landing/generated/land_dist_water.h"
#include "performance/landing/generated/land_dist_wet_snow.h"
#include "performance/landing/landing.h"

namespace perf {

TAVRIN_LANDING_REFERENCE_LINES(TAVRIN_DEFINE_REFERENCE_LINES)

}  // namespace perf
