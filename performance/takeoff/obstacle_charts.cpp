// The obstacle required-gradient charts below 400 ft: for the obstacle's height
// h above the end of the takeoff distance and its distance d beyond it, the
// climb gradient that clears it.
#include "performance/kernel/kernel.h"
#include "performance/takeoff/generated/obstacle_flaps_appr_far.h"
#include "performance/takeoff/generated/obstacle_flaps_appr_near.h"
#include "performance/takeoff/generated/obstacle_flaps_up_far.h"
#include "performance/takeoff/generated/obstacle_flaps_up_near.h"
#include "performance/takeoff/takeoff_charts.h"

namespace perf {

namespace {

// A family of gradient lines: line k (k = 1 .. n) is the distance P(k) at which
// the required gradient equals g(k), as a fit in the height; g(k) falls with k.
struct GradientLines {
  int n;
  const BandFit* distances;  // P(1) .. P(n) in h
  const BandFit* gradients;  // g(1) .. g(n), each a constant
};

// The lines of a chart from its two generated lists, which must be as long as
// each other; n is their length.
template <std::size_t N>
constexpr GradientLines LinesOf(const BandFit (&distances)[N], const BandFit (&gradients)[N]) {
  static_assert(N <= kMaxGradientLines);
  return {static_cast<int>(N), distances, gradients};
}

// The distances of the lines at the obstacle's height, which stays put from one
// trial weight to the next on a level runway.
void FillDistances(Engine& e, const GradientLines& lines, double h) {
  FillChartPointsOnce(e, lines.distances, lines.n, h);
}

// The gradients of a chart's lines, g(1) .. g(n) at g[0] .. g[n-1].
struct LineGradients {
  double g[kMaxGradientLines];
};

LineGradients GradientsOf(const Engine& e, const GradientLines& lines) {
  LineGradients out{};
  if (e.Memo != nullptr && lines.n <= ChartMemo::kMaxValues) {
    const double* g = e.Memo->Values(lines.gradients, lines.n, 0.0);
    for (int k = 0; k < lines.n; ++k) out.g[k] = g[k];
    return out;
  }
  for (int k = 0; k < lines.n; ++k) out.g[k] = EvaluateBandFit(lines.gradients[k], 0.0);
  return out;
}

void ReadGradientLines(Engine& e, const GradientLines& lines, double d) {
  e.RequiredGradient = GradientBetweenLines(e, GradientsOf(e, lines).g, lines.n, d);
}

const GradientLines kFlapsApprFar = LinesOf(tables::ObstacleFlapsApprFarLines, tables::ObstacleFlapsApprFarGradients);
const GradientLines kFlapsApprNearSeg1 =
    LinesOf(tables::ObstacleFlapsApprNearSeg1Lines, tables::ObstacleFlapsApprNearSeg1Gradients);
const GradientLines kFlapsApprNearSeg2 =
    LinesOf(tables::ObstacleFlapsApprNearSeg2Lines, tables::ObstacleFlapsApprNearSeg2Gradients);
const GradientLines kFlapsUpNearSeg1 =
    LinesOf(tables::ObstacleFlapsUpNearSeg1Lines, tables::ObstacleFlapsUpNearSeg1Gradients);
const GradientLines kFlapsUpNearSeg2 =
    LinesOf(tables::ObstacleFlapsUpNearSeg2Lines, tables::ObstacleFlapsUpNearSeg2Gradients);

}  // namespace

double GradientBetweenLines(const Engine& e, const double* gradients, int n, double d) {
  int k = n;
  for (int upper = 2; upper <= n - 1; ++upper) {
    if (d < e.ChartPoint[upper]) {
      k = upper;
      break;
    }
  }
  // Where the two lines meet the chart has no finite reading (the formula
  // would divide by zero): the requirement cannot be met.
  const double span = e.ChartPoint[k] - e.ChartPoint[k - 1];
  if (span == 0.0) return kUnmeetableGradientPercent;
  const double r = (e.ChartPoint[k] - d) / span;
  const double gUpper = gradients[k - 1];
  const double gLower = gradients[k - 2];
  return gUpper + (gLower - gUpper) * r;
}

void ObstacleReqGradientFlapsApprFar(Engine& e) {
  FillDistances(e, kFlapsApprFar, e.ObsHeightAboveTOD);
  ReadGradientLines(e, kFlapsApprFar, e.ObsDistFromTODCopy);
  if (e.RequiredGradient < tables::ObstacleFlapsApprFarMinimumGradient) {
    e.RequiredGradient = tables::ObstacleFlapsApprFarMinimumGradient;
  }
}

void ObstacleReqGradientFlapsUpFar(Engine& e) {
  const double h = e.ObsHeightAboveTOD;
  const double d = e.ObsDistFromTODCopy;
  // An obstacle at or before the end of the takeoff distance cannot be cleared
  // by any climb (x = (h - 35) / d has no finite value at d = 0).
  if (d <= 0.0) {
    e.RequiredGradient = kUnmeetableGradientPercent;
    e.ChartResult = e.RequiredGradient;
    return;
  }
  const double x = (h - tables::ObstacleFlapsUpFarScreenHeight) / d;
  e.RequiredGradient = EvaluateBandFit(tables::ObstacleFlapsUpFarGradient, x);
  e.ChartResult = e.RequiredGradient;
}

void ObstacleReqGradientFlapsApprNear(Engine& e) {
  const double h = e.ObsHeightAboveTOD;
  const double d = e.ObsDistFromTODCopy;
  const double boundary = EvaluateBandFit(tables::ObstacleFlapsApprNearBoundary, h);
  const bool firstSegment = h < tables::ObstacleFlapsApprNearFirstSegmentHeight && d < boundary;
  e.ObsSegment = firstSegment ? 1 : 2;
  const GradientLines& lines = firstSegment ? kFlapsApprNearSeg1 : kFlapsApprNearSeg2;
  FillDistances(e, lines, h);
  ReadGradientLines(e, lines, d);
}

void ObstacleReqGradientFlapsUpNear(Engine& e) {
  const double h = e.ObsHeightAboveTOD;
  const double d = e.ObsDistFromTODCopy;
  const double boundary = EvaluateBandFit(tables::ObstacleFlapsUpNearBoundary, h);
  const bool firstSegment = h < tables::ObstacleFlapsUpNearFirstSegmentHeight && d < boundary;
  e.ObsSegment = firstSegment ? 1 : 2;
  if (firstSegment) {
    FillDistances(e, kFlapsUpNearSeg1, h);
    ReadGradientLines(e, kFlapsUpNearSeg1, d);
    return;
  }
  FillDistances(e, kFlapsUpNearSeg2, h);
  // The lowest-gradient line of the second segment is drawn slightly short.
  e.ChartPoint[7] = e.ChartPoint[7] + tables::ObstacleFlapsUpNearSeg2LastLineOffset;
  ReadGradientLines(e, kFlapsUpNearSeg2, d);
}

}  // namespace perf
