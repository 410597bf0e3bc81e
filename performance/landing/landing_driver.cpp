// The landing driver and its landing-distance selector.
#include <array>
#include <cmath>
#include <limits>

#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_dist_dry_wet.h"
#include "performance/landing/landing.h"

namespace perf {

namespace {

// The approach-climb gradient at weight w, read as CalcLanding reads it (at the
// case's pressure altitude, with the anti-ice setting of the case); Weight comes
// back as it was.
bool ApproachClimbReached(Engine& e, double w) {
  const double weight = e.Weight;
  e.Weight = w;
  e.ChartAlt = e.PressAlt;
  ApproachClimb(e);
  e.Weight = weight;
  return e.ApproachClimbGradient >= kRequiredApproachClimbPercent;
}

// The climb-limit chart and the approach-climb chart charge anti-ice differently
// (2100 ft of chart altitude against 5 points of gradient with ice accumulation),
// so the chart's weight may be one at which the approach climb fails. The weight
// allowed by the climb requirement is the smaller of the chart's and the heaviest
// whole-pound weight, down to MinLandWeight, at which the gradient reaches its
// requirement; when not even MinLandWeight reaches it, no landing weight does, and
// the weight is 0. Whole pounds, since the weight is shown in whole pounds: the
// gradient holds at the very weight the pilot reads.
void LimitByApproachClimb(Engine& e) {
  e.LandClimbWeightByGradient = 0;
  const double chart = e.LandClimbLimitedWeight;
  if (!std::isfinite(chart)) return;
  double missed = std::floor(chart + 0.5);
  if (ApproachClimbReached(e, missed)) return;
  e.LandClimbWeightByGradient = 1;
  double reached = std::ceil(e.MinLandWeight);
  if (!(reached < missed) || !ApproachClimbReached(e, reached)) {
    e.LandClimbLimitedWeight = 0.0;
    return;
  }
  // Halving over whole pounds between a weight that reaches the gradient and one
  // that does not: both whole, so that each trial lies strictly between them (from the
  // chart's own weight a fraction above the last pound, the trial came back to the
  // weight reached and the halving never ended).
  while (missed - reached > 1.0) {
    const double mid = std::floor((reached + missed) / 2.0);
    (ApproachClimbReached(e, mid) ? reached : missed) = mid;
  }
  e.LandClimbLimitedWeight = reached;
}

// The contaminated chart's distance (flaps down, and flaps up) at weight w, lengthened by
// the dry runway's factor for ice accumulation, which the contaminated chart does not carry.
std::array<double, 2> ContaminatedDistancesAt(Engine& e, double w) {
  const double weight = e.Weight;
  e.Weight = w;
  DoLandDist(e);
  if (e.EAI == 2) e.ContamLandDist = e.ContamLandDist * tables::LandDistIceAccumFactor;
  e.Weight = weight;
  return {e.ContamLandDist, e.LandDistFlapsUp};
}

// A heavier aircraft never lands in less distance. The contaminated charts' weight lines
// are quoted, and some fall over part of the weights (standing water's first two between
// about 11600 and 12000 lb): the chart's distance can fall as the weight rises. The distances
// are those of the weight, from the lightest landing weight up to the case's, at which the chart
// gives its longest, found from its weight lines once. The chart itself keeps its quoted values.
void ContaminatedDistancesHeld(Engine& e) {
  const double weight = e.Weight;
  const double longest = LongestContaminatedLandingWeight(e, e.MinLandWeight);
  const std::array<double, 2> held = ContaminatedDistancesAt(e, longest);
  // The case's own reading last, so every other value it leaves is the case's.
  if (longest != weight) ContaminatedDistancesAt(e, weight);
  e.ContamLandDist = held[0];
  e.ActualLandDist = held[0];
  e.ChartResult = held[0];
  e.LandDistFlapsUp = held[1];
}

}  // namespace

void CalcLanding(Engine& e) {
  // The approach-climb search reads the same altitude lines on every trial.
  const RequestMemoScope memo(e);
  FindLandClimbWeight(e);
  if (e.LandClimbLimitedWeight > e.MaxTOWeight) e.LandClimbLimitedWeight = e.MaxTOWeight;
  LimitByApproachClimb(e);

  // A contaminated runway never needs less than a wet one for the same inputs.
  // The dry and wet chart is read as on a wet runway: its wet distances are the
  // same on either.
  const bool contaminated = runway::isContaminated(e.RwyCond);
  if (contaminated) {
    const int rwyCond = e.RwyCond;
    e.RwyCond = runway::Wet;
    LandDistDryWet(e);
    e.RwyCond = rwyCond;
  }
  e.WetLandDistUsed = 0;
  e.WetLandDistFlapsUpUsed = 0;
  if (!contaminated) {
    DoLandDist(e);
  } else {
    ContaminatedDistancesHeld(e);
    // No chart gives a contaminated runway's one-engine-inoperative distance, and
    // the wet runway's would be shorter than the runway needs: there is none.
    e.OEILandDist = std::numeric_limits<double>::quiet_NaN();
    if (e.WetLandDist > e.ActualLandDist) {
      e.ActualLandDist = e.WetLandDist;
      e.WetLandDistUsed = 1;
    }
    if (e.WetLandDistFlapsUp > e.LandDistFlapsUp) {
      e.LandDistFlapsUp = e.WetLandDistFlapsUp;
      e.WetLandDistFlapsUpUsed = 1;
    }
  }

  // Both climb charts are read at the case's pressure altitude; the anti-ice
  // increase of the chart altitude serves the climb-limited weight only.
  e.ChartAlt = e.PressAlt;
  ApproachClimb(e);
  e.ChartAlt = e.PressAlt;
  BalkedLandingClimb(e);
  VrefByWeight(e);
  e.BalkedClimbRate = std::floor(e.BalkedClimbRate + 0.5);
  e.BalkedClimbGradient = std::floor(e.BalkedClimbGradient * 10.0 + 0.5) / 10.0;
}

void DoLandDist(Engine& e) {
  if (!runway::isContaminated(e.RwyCond)) {
    LandDistDryWet(e);
    return;
  }
  LandDistCntam(e);
  e.ActualLandDist = e.ContamLandDist;
  e.ChartResult = e.ActualLandDist;
  e.LandDistFlapsUp = EvaluateBandFit(tables::LandDistFlapsUpConversion, e.ActualLandDist);
  // Ice accumulation lengthens the flaps-up distance only; the contaminated
  // distance itself carries no anti-ice factor.
  if (e.EAI == 2) e.LandDistFlapsUp = e.LandDistFlapsUp * tables::LandDistIceAccumFlapsUpFactor;
}

}  // namespace perf
