// The climb-limited weight the segment gradients allow.
#include <cmath>

#include "core/numbers.h"
#include "performance/takeoff/takeoff.h"

namespace perf {

bool SegmentGradientClimbs(double gradient) { return RoundTenth(gradient) > 0.0; }

int SegmentNotClimbing(Engine& e, const TakeoffCalls& calls, double weight) {
  const double kept = e.Weight;
  e.Weight = weight;
  calls.DoSeg1Grad(e);
  e.ChartAlt = e.PressAlt;
  e.ChartOAT = e.OAT;
  calls.DoSeg2Grad(e);
  calls.DoSeg3Grad(e);
  e.Weight = kept;
  const double gradients[] = {e.Seg1Gradient, e.NetSeg2Gradient, e.Seg3Gradient};
  for (int segment = 1; segment <= 3; ++segment) {
    if (!SegmentGradientClimbs(gradients[segment - 1])) return segment;
  }
  return 0;
}

// The climb-limit chart and the segment gradient charts charge anti-ice and bleed air
// differently (the climb-limit chart by chart altitude only), so the chart's weight may
// be one at which a segment does not climb. Whole pounds, since the weight is shown in
// whole pounds: every gradient is above zero at the very weight the pilot reads.
void LimitClimbWeightByGradients(Engine& e, const TakeoffCalls& calls) {
  e.ClimbWeightByGradient = 0;
  const double chart = e.ClimbLimitedWeight;
  // A chart weight below the least weight ends the request as it is.
  if (!std::isfinite(chart) || !(chart >= e.MinTOWeight)) return;
  int missedSegment = SegmentNotClimbing(e, calls, std::floor(chart + 0.5));
  if (missedSegment == 0) return;
  double reached = std::ceil(e.MinTOWeight);
  const int atLeast = reached < chart ? SegmentNotClimbing(e, calls, reached) : missedSegment;
  if (atLeast != 0) {
    e.ClimbWeightByGradient = atLeast;
    e.ClimbLimitedWeight = 0.0;
    return;
  }
  // Halving over whole pounds between a weight at which every segment climbs and one
  // at which one does not.
  double missed = std::floor(chart + 0.5);
  while (missed - reached > 1.0) {
    const double mid = std::floor((reached + missed) / 2.0);
    const int segment = SegmentNotClimbing(e, calls, mid);
    if (segment == 0) {
      reached = mid;
    } else {
      missed = mid;
      missedSegment = segment;
    }
  }
  e.ClimbWeightByGradient = missedSegment;
  e.ClimbLimitedWeight = reached;
}

void LimitClimbWeightByGradients(Engine& e) { LimitClimbWeightByGradients(e, StandardTakeoffCalls()); }

}  // namespace perf
