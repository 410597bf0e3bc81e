// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/dry/dry.h"
#include "performance/kernel/registry.h"

namespace perf {

void registerDryProcedures(ProcedureRegistry& registry) {
#define TAVRIN_REGISTER(name) registry.add(#name, &name);
  TAVRIN_REGISTER(ChartTOdistDryFlapsUpBldOn)
  TAVRIN_REGISTER(ChartTOdistDryFlapsUpBldOff)
  TAVRIN_REGISTER(ChartTOdistDryFlapsApprBldOn)
  TAVRIN_REGISTER(ChartTOdistDryFlapsApprBldOff)
  TAVRIN_REGISTER(TOdistDryFlapsUpBldOn)
  TAVRIN_REGISTER(TOdistDryFlapsUpBldOff)
  TAVRIN_REGISTER(TOdistDryFlapsApprBldOn)
  TAVRIN_REGISTER(TOdistDryFlapsApprBldOff)
  TAVRIN_REGISTER(V1DryFlapsUpBldOn)
  TAVRIN_REGISTER(V1DryFlapsUpBldOff)
  TAVRIN_REGISTER(V1DryFlapsApprBldOn)
  TAVRIN_REGISTER(V1DryFlapsApprBldOff)
  TAVRIN_REGISTER(VRDryFlapsUpBldOn)
  TAVRIN_REGISTER(VRDryFlapsUpBldOff)
  TAVRIN_REGISTER(VRDryFlapsApprBldOn)
  TAVRIN_REGISTER(VRDryFlapsApprBldOff)
  TAVRIN_REGISTER(V2DryFlapsUpBldOn)
  TAVRIN_REGISTER(V2DryFlapsUpBldOff)
  TAVRIN_REGISTER(V2DryFlapsApprBldOn)
  TAVRIN_REGISTER(V2DryFlapsApprBldOff)
  TAVRIN_REGISTER(SlopeLinesTOdistDryFlapsUpBldOn)
  TAVRIN_REGISTER(SlopeLinesTOdistDryFlapsUpBldOff)
  TAVRIN_REGISTER(SlopeLinesTOdistDryFlapsApprBldOn)
  TAVRIN_REGISTER(SlopeLinesTOdistDryFlapsApprBldOff)
  TAVRIN_REGISTER(SlopeLinesV1DryFlapsUpBldOn)
  TAVRIN_REGISTER(SlopeLinesV1DryFlapsUpBldOff)
  TAVRIN_REGISTER(SlopeLinesV1DryFlapsAppr)
#undef TAVRIN_REGISTER
}

}  // namespace perf
