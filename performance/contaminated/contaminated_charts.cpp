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

void ChartTOdistWetFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartTOdistWetFlapsUp, step); }
void ChartVRWetFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartVRWetFlapsUp, step); }
void ChartTOdistWetFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartTOdistWetFlapsAppr, step); }
void ChartVRWetFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartVRWetFlapsAppr, step); }
void ChartTOdistWaterFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartTOdistWaterFlapsUp, step); }
void ChartTOdistWaterFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartTOdistWaterFlapsAppr, step); }
void ChartV1WaterFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1WaterFlapsAppr, step); }
void ChartV2WaterFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2WaterFlapsAppr, step); }
void ChartTOdistSlushFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartTOdistSlushFlapsUp, step); }
void ChartV1SlushFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1SlushFlapsUp, step); }
void ChartV2SlushFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2SlushFlapsUp, step); }
void ChartTOdistSlushFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartTOdistSlushFlapsAppr, step); }
void ChartV1SlushFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1SlushFlapsAppr, step); }
void ChartV2SlushFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2SlushFlapsAppr, step); }
void ChartV1WetFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1WetFlapsUp, step); }
void ChartV2WetFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2WetFlapsUp, step); }
void ChartV1WetFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1WetFlapsAppr, step); }
void ChartV2WetFlapsAppr(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2WetFlapsAppr, step); }
void ChartV1WaterFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1WaterFlapsUp, step); }
void ChartV2WaterFlapsUp(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2WaterFlapsUp, step); }

}  // namespace perf
