// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/dry/dry_speeds.h"
#include "performance/kernel/registry.h"

namespace perf {

void registerDrySpeedProcedures(ProcedureRegistry& registry) {
#define TAVRIN_REGISTER(name) registry.add(#name, &name);
  TAVRIN_REGISTER(ChartV1DryFlapsUpBldOn)
  TAVRIN_REGISTER(ChartV1DryFlapsUpBldOff)
  TAVRIN_REGISTER(ChartV1DryFlapsApprBldOn)
  TAVRIN_REGISTER(ChartV1DryFlapsApprBldOff)
  TAVRIN_REGISTER(ChartVRDryFlapsUpBldOn)
  TAVRIN_REGISTER(ChartVRDryFlapsUpBldOff)
  TAVRIN_REGISTER(ChartVRDryFlapsApprBldOn)
  TAVRIN_REGISTER(ChartVRDryFlapsApprBldOff)
  TAVRIN_REGISTER(ChartV2DryFlapsUpBldOn)
  TAVRIN_REGISTER(ChartV2DryFlapsUpBldOff)
  TAVRIN_REGISTER(ChartV2DryFlapsApprBldOn)
  TAVRIN_REGISTER(ChartV2DryFlapsApprBldOff)
#undef TAVRIN_REGISTER
}

}  // namespace perf
