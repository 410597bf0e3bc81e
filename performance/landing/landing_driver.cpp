// The landing driver and its landing-distance selector.
#include <cmath>

#include "performance/kernel/kernel.h"
#include "performance/landing/generated/land_dist_dry_wet.h"
#include "performance/landing/landing.h"

namespace perf {

void CalcLanding(Engine& e) {
  FindLandClimbWeight(e);
  if (e.LandClimbLimitedWeight > e.MaxTOWeight) e.LandClimbLimitedWeight = e.MaxTOWeight;
  DoLandDist(e);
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
  if (e.RwyCond < runway::StandingWater) {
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
