// The takeoff charts of wet, dry and compacted snow: each procedure reads its
// generated table with the shared altitude-step chart evaluator. Where a snow
// chart holds the values of a slush chart it reads the slush table itself.
#include <array>

#include "performance/contaminated/contaminated_snow.h"
#include "performance/contaminated/generated/comp_snow_field_length_flaps_appr.h"
#include "performance/contaminated/generated/comp_snow_field_length_flaps_up.h"
#include "performance/contaminated/generated/comp_snow_speeds_flaps_appr.h"
#include "performance/contaminated/generated/comp_snow_speeds_flaps_up.h"
#include "performance/contaminated/generated/dry_snow_field_length_flaps_appr.h"
#include "performance/contaminated/generated/dry_snow_field_length_flaps_up.h"
#include "performance/contaminated/generated/slush_speeds.h"
#include "performance/contaminated/generated/snow_speeds.h"
#include "performance/contaminated/generated/wet_snow_field_length_flaps_appr.h"
#include "performance/contaminated/generated/wet_snow_field_length_flaps_up.h"
#include "performance/kernel/kernel.h"

namespace perf {

namespace {

// The flaps-up V1 chart of wet and dry snow: the slush flaps-up V1 cells, with the
// one cell (9000 ft, 15000 lb) that ends in a 112-kt plateau on snow.
const AltitudeStepChart& SnowV1FlapsUpChart() {
  static const std::array<BandFit, kAltitudeSteps * kWeightPoints> cells = [] {
    std::array<BandFit, kAltitudeSteps * kWeightPoints> c{};
    for (int i = 0; i < kAltitudeSteps * kWeightPoints; ++i) c[i] = tables::ChartV1SlushFlapsUp.cells[i];
    c[9 * kWeightPoints + (10 - 1)] = tables::SnowV1FlapsUpCell9000ft15000lb;
    return c;
  }();
  static const AltitudeStepChart chart{"ChartV1SnowFlapsUp", ChartTemperature::OAT, cells.data()};
  return chart;
}

}  // namespace

TAVRIN_SNOW_CHARTS(TAVRIN_DEFINE_STEP_CHART)

}  // namespace perf
