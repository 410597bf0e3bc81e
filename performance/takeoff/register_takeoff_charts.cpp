// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/kernel/registry.h"
#include "performance/takeoff/takeoff_charts.h"

namespace perf {

void registerTakeoffChartProcedures(ProcedureRegistry& registry) {
#define TAVRIN_REGISTER(Name) registry.add(#Name, &Name)
  TAVRIN_REGISTER(FindClimbLimitWeight);
  TAVRIN_REGISTER(FindClimbLimitWeightFlapsAppr);
  TAVRIN_REGISTER(FindClimbLimitWeightFlapsUp);
  TAVRIN_REGISTER(InterpolateOATClimbFlapsAppr);
  TAVRIN_REGISTER(InterpolateOATClimbFlapsUp);
  TAVRIN_REGISTER(FindTireSpeedWeight);
  TAVRIN_REGISTER(InterpolateAltTireSpeedFlapsAppr);
  TAVRIN_REGISTER(InterpolateAltTireSpeedFlapsUp);
  TAVRIN_REGISTER(ObstacleReqGradientFlapsApprFar);
  TAVRIN_REGISTER(ObstacleReqGradientFlapsUpFar);
  TAVRIN_REGISTER(ObstacleReqGradientFlapsApprNear);
  TAVRIN_REGISTER(ObstacleReqGradientFlapsUpNear);
  TAVRIN_REGISTER(WeightLinesSeg3GradBldOff);
  TAVRIN_REGISTER(WeightLinesSeg3GradBldOn);
  TAVRIN_REGISTER(WeightLinesHorizDistSeg3FlapsApprBldOff);
  TAVRIN_REGISTER(WeightLinesHorizDistSeg3FlapsApprBldOn);
  TAVRIN_REGISTER(WeightLinesHorizDistSeg3FlapsUpBldOff);
  TAVRIN_REGISTER(WeightLinesHorizDistSeg3FlapsUpBldOn);
  TAVRIN_REGISTER(WeightLinesSeg2GradFlapsApprBldOff);
  TAVRIN_REGISTER(WeightLinesSeg2GradFlapsApprBldOn);
  TAVRIN_REGISTER(WeightLinesSeg2GradFlapsUpBldOff);
  TAVRIN_REGISTER(WeightLinesSeg2GradFlapsUpBldOn);
  TAVRIN_REGISTER(WeightLinesSeg1GradFlapsApprBldOff);
  TAVRIN_REGISTER(WeightLinesSeg1GradFlapsApprBldOn);
  TAVRIN_REGISTER(WeightLinesSeg1GradFlapsUpBldOff);
  TAVRIN_REGISTER(WeightLinesSeg1GradFlapsUpBldOn);
  TAVRIN_REGISTER(Seg1GradFlapsApprBldOff);
  TAVRIN_REGISTER(Seg1GradFlapsApprBldOn);
  TAVRIN_REGISTER(Seg1GradFlapsUpBldOff);
  TAVRIN_REGISTER(Seg1GradFlapsUpBldOn);
  TAVRIN_REGISTER(Seg2GradFlapsApprBldOff);
  TAVRIN_REGISTER(Seg2GradFlapsApprBldOn);
  TAVRIN_REGISTER(Seg2GradFlapsUpBldOff);
  TAVRIN_REGISTER(Seg2GradFlapsUpBldOn);
  TAVRIN_REGISTER(Seg3GradBldOff);
  TAVRIN_REGISTER(Seg3GradBldOn);
  TAVRIN_REGISTER(HorizDistSeg3FlapsApprBldOff);
  TAVRIN_REGISTER(HorizDistSeg3FlapsApprBldOn);
  TAVRIN_REGISTER(HorizDistSeg3FlapsUpBldOff);
  TAVRIN_REGISTER(HorizDistSeg3FlapsUpBldOn);
  TAVRIN_REGISTER(TOpowerEAIoffBldOff);
  TAVRIN_REGISTER(TOpowerEAIoffBldOn);
  TAVRIN_REGISTER(TOpowerEAIonBldOff);
  TAVRIN_REGISTER(TOpowerEAIonBldOn);
#undef TAVRIN_REGISTER
}

}  // namespace perf
