// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/contaminated/contaminated_snow.h"
#include "performance/kernel/registry.h"

namespace perf {

void registerContaminatedSnowProcedures(ProcedureRegistry& registry) {
#define TAVRIN_REGISTER(name) registry.add(#name, &name);
  // Charts
  TAVRIN_REGISTER(ChartTOdistWetSnowFlapsUp)
  TAVRIN_REGISTER(ChartV1WetSnowFlapsUp)
  TAVRIN_REGISTER(ChartV2WetSnowFlapsUp)
  TAVRIN_REGISTER(ChartTOdistWetSnowFlapsAppr)
  TAVRIN_REGISTER(ChartV1WetSnowFlapsAppr)
  TAVRIN_REGISTER(ChartTOdistDrySnowFlapsUp)
  TAVRIN_REGISTER(ChartV1DrySnowFlapsUp)
  TAVRIN_REGISTER(ChartTOdistDrySnowFlapsAppr)
  TAVRIN_REGISTER(ChartV1DrySnowFlapsAppr)
  TAVRIN_REGISTER(ChartTOdistCompSnowFlapsUp)
  TAVRIN_REGISTER(ChartV1CompSnowFlapsUp)
  TAVRIN_REGISTER(ChartVRCompSnowFlapsUp)
  TAVRIN_REGISTER(ChartV2CompSnowFlapsUp)
  TAVRIN_REGISTER(ChartTOdistCompSnowFlapsAppr)
  TAVRIN_REGISTER(ChartV1CompSnowFlapsAppr)
  TAVRIN_REGISTER(ChartVRCompSnowFlapsAppr)
  TAVRIN_REGISTER(ChartV2CompSnowFlapsAppr)
  // Wet-snow and dry-snow wrappers
  TAVRIN_REGISTER(TOdistWetSnowFlapsUp)
  TAVRIN_REGISTER(TOdistWetSnowFlapsAppr)
  TAVRIN_REGISTER(TOdistDrySnowFlapsUp)
  TAVRIN_REGISTER(TOdistDrySnowFlapsAppr)
  TAVRIN_REGISTER(V1WetSnowFlapsUp)
  TAVRIN_REGISTER(V1WetSnowFlapsAppr)
  TAVRIN_REGISTER(V1DrySnowFlapsUp)
  TAVRIN_REGISTER(V1DrySnowFlapsAppr)
  TAVRIN_REGISTER(VRWetSnowFlapsUp)
  TAVRIN_REGISTER(VRWetSnowFlapsAppr)
  TAVRIN_REGISTER(VRDrySnowFlapsUp)
  TAVRIN_REGISTER(VRDrySnowFlapsAppr)
  TAVRIN_REGISTER(V2WetSnowFlapsUp)
  TAVRIN_REGISTER(V2DrySnowFlapsUp)
  TAVRIN_REGISTER(V2WetDrySnowFlapsAppr)
  // Compacted-snow wrappers
  TAVRIN_REGISTER(TOdistCompSnowFlapsUp)
  TAVRIN_REGISTER(TOdistCompSnowFlapsAppr)
  TAVRIN_REGISTER(V1CompSnowFlapsUp)
  TAVRIN_REGISTER(V1CompSnowFlapsAppr)
  TAVRIN_REGISTER(VRCompSnowFlapsUp)
  TAVRIN_REGISTER(VRCompSnowFlapsAppr)
  TAVRIN_REGISTER(V2CompSnowFlapsUp)
  TAVRIN_REGISTER(V2CompSnowFlapsAppr)
#undef TAVRIN_REGISTER
}

}  // namespace perf
