// Dry-runway V1, VR and V2 wrappers: the speed charts read at the two 1000-ft steps
// around the altitude; V1 then takes its slope and wind stages.
#include "performance/dry/dry.h"
#include "performance/dry/dry_speeds.h"
#include "performance/dry/dry_wrapper_stages.h"

namespace perf {

void V1DryFlapsUpBldOn(Engine& e) {
  RunDryWrapper(e, &ChartV1DryFlapsUpBldOn, e.PressAlt, &kCorrectionsV1DryFlapsUpBldOn, e.V1);
}
void V1DryFlapsUpBldOff(Engine& e) {
  RunDryWrapper(e, &ChartV1DryFlapsUpBldOff, e.PressAlt, &kCorrectionsV1DryFlapsUpBldOff, e.V1);
}
void V1DryFlapsApprBldOn(Engine& e) {
  RunDryWrapper(e, &ChartV1DryFlapsApprBldOn, e.PressAlt, &kCorrectionsV1DryFlapsApprBldOn, e.V1);
}
void V1DryFlapsApprBldOff(Engine& e) {
  RunDryWrapper(e, &ChartV1DryFlapsApprBldOff, e.PressAlt, &kCorrectionsV1DryFlapsApprBldOff, e.V1);
}

void VRDryFlapsUpBldOn(Engine& e) { RunDryWrapper(e, &ChartVRDryFlapsUpBldOn, e.PressAlt, nullptr, e.VR); }
void VRDryFlapsUpBldOff(Engine& e) { RunDryWrapper(e, &ChartVRDryFlapsUpBldOff, e.PressAlt, nullptr, e.VR); }
void VRDryFlapsApprBldOn(Engine& e) { RunDryWrapper(e, &ChartVRDryFlapsApprBldOn, e.PressAlt, nullptr, e.VR); }
void VRDryFlapsApprBldOff(Engine& e) { RunDryWrapper(e, &ChartVRDryFlapsApprBldOff, e.PressAlt, nullptr, e.VR); }

void V2DryFlapsUpBldOn(Engine& e) { RunDryWrapper(e, &ChartV2DryFlapsUpBldOn, e.ChartAlt, nullptr, e.V2); }
void V2DryFlapsUpBldOff(Engine& e) { RunDryWrapper(e, &ChartV2DryFlapsUpBldOff, e.ChartAlt, nullptr, e.V2); }
void V2DryFlapsApprBldOn(Engine& e) { RunDryWrapper(e, &ChartV2DryFlapsApprBldOn, e.ChartAlt, nullptr, e.V2); }
void V2DryFlapsApprBldOff(Engine& e) { RunDryWrapper(e, &ChartV2DryFlapsApprBldOff, e.ChartAlt, nullptr, e.V2); }

}  // namespace perf
