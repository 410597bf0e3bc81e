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

void ChartV1DryFlapsUpBldOn(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1DryFlapsUpBldOn, step); }
void ChartV1DryFlapsUpBldOff(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1DryFlapsUpBldOff, step); }
void ChartV1DryFlapsApprBldOn(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1DryFlapsApprBldOn, step); }
void ChartV1DryFlapsApprBldOff(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV1DryFlapsApprBldOff, step); }

void ChartVRDryFlapsUpBldOn(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartVRDryFlapsUpBldOn, step); }
void ChartVRDryFlapsUpBldOff(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartVRDryFlapsUpBldOff, step); }
void ChartVRDryFlapsApprBldOn(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartVRDryFlapsApprBldOn, step); }
void ChartVRDryFlapsApprBldOff(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartVRDryFlapsApprBldOff, step); }

void ChartV2DryFlapsUpBldOn(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2DryFlapsUpBldOn, step); }
void ChartV2DryFlapsUpBldOff(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2DryFlapsUpBldOff, step); }
void ChartV2DryFlapsApprBldOn(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2DryFlapsApprBldOn, step); }
void ChartV2DryFlapsApprBldOff(Engine& e, double step) { ReadAltitudeStepChart(e, tables::ChartV2DryFlapsApprBldOff, step); }

}  // namespace perf
