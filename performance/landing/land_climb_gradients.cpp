// Landing climb charts: approach climb gradient and balked-landing rate and gradient,
// both read at ChartAlt, carried to Weight along their weight lines, then reduced for
// engine anti-ice.
#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_climb_gradients.h"
#include "performance/landing/landing.h"

namespace perf {

void ApproachClimb(Engine& e) {
  // The landing driver searches the weight at which this gradient reaches its
  // requirement: within its request the altitude lines at the temperature are
  // read once, and the weight stage evaluates only the two lines it reads (as every
  // weight stage does).
  FillChartPointsOnce(e, tables::ApproachClimbAltLines, e.OAT);
  InterpolateChartAlt(e);
  e.ChartResult = e.ChartResult + tables::ApproachClimbStageAdjust;
  ApplyWeightStage(e, tables::ApproachClimbWeightLines, tables::ApproachClimbWeightRef, &WeightLinesApproachClimb,
                   tables::ApproachClimbStageAdjust);
  if (e.EAI == 1) {
    e.ChartResult = e.ChartResult + tables::ApproachClimbAntiIceAdjust;
  } else if (e.EAI == 2) {
    e.ChartResult = e.ChartResult + tables::ApproachClimbIceAccumAdjust;
  }
  e.ApproachClimbGradient = e.ChartResult;
}

void BalkedLandingClimb(Engine& e) {
  FillChartPoints(e, tables::BalkedLandingClimbAltLines, e.OAT);
  InterpolateChartAlt(e);
  // No addition after this chart's weight stage.
  ApplyWeightStage(e, tables::BalkedLandingClimbWeightLines, tables::BalkedLandingClimbWeightRef,
                   &WeightLinesBalkedLandingClimb, 0.0);
  if (e.EAI == 1) {
    e.ChartResult = e.ChartResult + tables::BalkedLandingClimbAntiIceAdjust;
  } else if (e.EAI == 2) {
    e.ChartResult = e.ChartResult + tables::BalkedLandingClimbIceAccumAdjust;
  }
  e.BalkedClimbRate = e.ChartResult;
  // The gradient follows from the rate after the anti-ice reduction.
  e.ChartResult = EvaluateBandFit(tables::BalkedClimbGradientFit, e.ChartResult);
  e.BalkedClimbGradient = e.ChartResult;
}

}  // namespace perf
