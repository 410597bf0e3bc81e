// Flight-manual takeoff field-length charts, dry runway: one altitude-step chart each.
#include "performance/dry/dry.h"
#include "performance/dry/generated/field_length_flaps_appr_bleed_off.h"
#include "performance/dry/generated/field_length_flaps_appr_bleed_on.h"
#include "performance/dry/generated/field_length_flaps_up_bleed_off.h"
#include "performance/dry/generated/field_length_flaps_up_bleed_on.h"
#include "performance/kernel/kernel.h"

namespace perf {

void ChartTOdistDryFlapsUpBldOn(Engine& e, double step) {
  ReadAltitudeStepChart(e, tables::ChartTOdistDryFlapsUpBldOn, step);
}
void ChartTOdistDryFlapsUpBldOff(Engine& e, double step) {
  ReadAltitudeStepChart(e, tables::ChartTOdistDryFlapsUpBldOff, step);
}
void ChartTOdistDryFlapsApprBldOn(Engine& e, double step) {
  ReadAltitudeStepChart(e, tables::ChartTOdistDryFlapsApprBldOn, step);
}
void ChartTOdistDryFlapsApprBldOff(Engine& e, double step) {
  ReadAltitudeStepChart(e, tables::ChartTOdistDryFlapsApprBldOff, step);
}

}  // namespace perf
