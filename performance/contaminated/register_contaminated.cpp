// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/contaminated/contaminated.h"
#include "performance/kernel/registry.h"

namespace perf {

void registerContaminatedProcedures(ProcedureRegistry& registry) {
#define TAVRIN_REGISTER(name) registry.add(#name, &name);
  // Reference-line helpers
  TAVRIN_REGISTER(DepthLinesTOdistCntam)
  TAVRIN_REGISTER(DepthLinesTOdistWetSnowFlapsUp)
  TAVRIN_REGISTER(SlopeLinesTOdistSlushWetDrySnow)
  TAVRIN_REGISTER(SlopeLinesTOdistWetSnowFlapsUp)
  TAVRIN_REGISTER(SlopeLinesTOdistCompSnowFlapsUp)
  TAVRIN_REGISTER(SlopeLinesTOdistCompSnowFlapsAppr)
  TAVRIN_REGISTER(SlopeLinesV1WetCompSnowFlapsUp)
  TAVRIN_REGISTER(SlopeLinesV1CompSnowFlapsAppr)
  TAVRIN_REGISTER(SlopeLinesV1WetFlapsAppr)
  TAVRIN_REGISTER(SlopeLinesTOdistWetFlapsUp)
  TAVRIN_REGISTER(SlopeLinesTOdistWetFlapsAppr)
  TAVRIN_REGISTER(SlopeLinesTOdistWaterFlapsAppr)
  TAVRIN_REGISTER(SlopeLinesTOdistWaterFlapsUp)
  // Charts
  TAVRIN_REGISTER(ChartTOdistWetFlapsUp)
  TAVRIN_REGISTER(ChartVRWetFlapsUp)
  TAVRIN_REGISTER(ChartTOdistWetFlapsAppr)
  TAVRIN_REGISTER(ChartVRWetFlapsAppr)
  TAVRIN_REGISTER(ChartTOdistWaterFlapsUp)
  TAVRIN_REGISTER(ChartTOdistWaterFlapsAppr)
  TAVRIN_REGISTER(ChartV1WaterFlapsAppr)
  TAVRIN_REGISTER(ChartV2WaterFlapsAppr)
  TAVRIN_REGISTER(ChartTOdistSlushFlapsUp)
  TAVRIN_REGISTER(ChartV1SlushFlapsUp)
  TAVRIN_REGISTER(ChartV2SlushFlapsUp)
  TAVRIN_REGISTER(ChartTOdistSlushFlapsAppr)
  TAVRIN_REGISTER(ChartV1SlushFlapsAppr)
  TAVRIN_REGISTER(ChartV2SlushFlapsAppr)
  TAVRIN_REGISTER(ChartV1WetFlapsUp)
  TAVRIN_REGISTER(ChartV2WetFlapsUp)
  TAVRIN_REGISTER(ChartV1WetFlapsAppr)
  TAVRIN_REGISTER(ChartV2WetFlapsAppr)
  TAVRIN_REGISTER(ChartV1WaterFlapsUp)
  TAVRIN_REGISTER(ChartV2WaterFlapsUp)
  // Wrappers
  TAVRIN_REGISTER(TOdistWetFlapsUp)
  TAVRIN_REGISTER(V1WetFlapsUp)
  TAVRIN_REGISTER(VRWetFlapsUp)
  TAVRIN_REGISTER(V2WetFlapsUp)
  TAVRIN_REGISTER(TOdistWetFlapsAppr)
  TAVRIN_REGISTER(V1WetFlapsAppr)
  TAVRIN_REGISTER(VRWetFlapsAppr)
  TAVRIN_REGISTER(V2WetFlapsAppr)
  TAVRIN_REGISTER(TOdistWaterFlapsUp)
  TAVRIN_REGISTER(V1WaterFlapsUp)
  TAVRIN_REGISTER(VRWaterFlapsUp)
  TAVRIN_REGISTER(V2WaterFlapsUp)
  TAVRIN_REGISTER(TOdistWaterFlapsAppr)
  TAVRIN_REGISTER(V1WaterFlapsAppr)
  TAVRIN_REGISTER(VRWaterFlapsAppr)
  TAVRIN_REGISTER(V2WaterFlapsAppr)
  TAVRIN_REGISTER(TOdistSlushFlapsUp)
  TAVRIN_REGISTER(V1SlushFlapsUp)
  TAVRIN_REGISTER(VRSlushFlapsUp)
  TAVRIN_REGISTER(V2SlushFlapsUp)
  TAVRIN_REGISTER(TOdistSlushFlapsAppr)
  TAVRIN_REGISTER(V1SlushFlapsAppr)
  TAVRIN_REGISTER(VRSlushFlapsAppr)
  TAVRIN_REGISTER(V2SlushFlapsAppr)
#undef TAVRIN_REGISTER
}

}  // namespace perf
