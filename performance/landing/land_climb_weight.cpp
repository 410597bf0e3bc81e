// Climb-limited landing weight and Vref by weight.
#include <cmath>

#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_climb_weight.h"
#include "performance/landing/landing.h"

namespace perf {

void FindLandClimbWeight(Engine& e) {
  // The chart is entered at a higher altitude when the engine anti-ice is on.
  if (e.EAI == 1) {
    e.ChartAlt = e.PressAlt + tables::LandClimbAltIncrementAntiIceFt;
  } else if (e.EAI == 2) {
    e.ChartAlt = e.PressAlt + tables::LandClimbAltIncrementIceAccumFt;
  } else {
    e.ChartAlt = e.PressAlt;
  }
  FillChartPoints(e, tables::LandClimbOATLines, e.ChartAlt);
  InterpolateOATLandClimb(e);
  e.ChartResult = e.ChartResult + tables::LandClimbWeightAdjustLb;
  e.LandClimbLimitedWeight = e.ChartResult;
}

void InterpolateOATLandClimb(Engine& e) {
  // The reference-line rule read at OAT: the running value is the temperature.
  e.ChartResult = e.OAT;
  InterpolateReferenceLines(e, tables::LandClimbOATRef);
}

void VrefByWeight(Engine& e) {
  const double value = EvaluateBandFit(tables::VrefByWeightFit, e.Weight);
  e.Vref = std::floor(value + 0.5);
}

}  // namespace perf
