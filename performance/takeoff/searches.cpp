// Limit-weight searches: the charts give a quantity at a weight, not a weight
// for a quantity, so each search tries weights by halving an interval and keeps
// the highest weight that met its requirement.
#include <algorithm>
#include <cmath>

#include "performance/takeoff/takeoff.h"
#include "performance/takeoff/takeoff_charts.h"

namespace perf {

namespace {

// Fall of temperature with height for reading the climb charts above the field,
// °C per ft (1.8 °C per 1000 ft).
constexpr double kLapseRatePerFt = 1.8 / 1000.0;
// An obstacle higher than this above the end of the takeoff distance lies in the
// third segment, which starts at this height, ft.
constexpr double kThirdSegmentHeight = 400.0;
// A third-segment gradient is read at the field altitude plus what the obstacle
// stands above this height, ft.
constexpr double kThirdSegmentReadHeight = 1500.0;
// Near obstacle charts serve obstacles no higher and no farther than these, ft.
constexpr double kNearChartHeight = 120.0;
constexpr double kNearChartDistance = 1000.0;

// Stop steps of the halving, lb.
constexpr double kFieldLengthStopStep = 0.2;
constexpr double kGradientStopStep = 0.1;
// Halvings of one search at most: the widest interval of finite weights falls below a
// stop step in fewer, so the bound only ends a search that could not end otherwise.
constexpr int kMaxHalvings = 1100;

enum class Outcome { Worse, Equal, Better };

bool Passes(Outcome o) { return o != Outcome::Worse; }

// The halving scheme shared by the three searches. `trial(w, inLoop)` sets
// Weight to w and reports how the requirement fares there.
//
// The result is always a weight whose trial met the requirement: the start
// weight when it passes, else the highest passing trial of the halving over
// MinTOWeight .. start weight (a search never looks above where it started).
// Returns false, with result 0, when even MinTOWeight fails, and before any
// trial when the start or MinTOWeight is not a finite weight.
template <class Trial>
bool HalvingSearch(Engine& e, double start, double stopStep, Trial trial, double& result) {
  if (!std::isfinite(start) || !std::isfinite(e.MinTOWeight)) {
    result = 0.0;
    return false;
  }
  if (Passes(trial(start, false))) {
    result = start;
    return true;
  }
  if (!Passes(trial(e.MinTOWeight, false))) {
    result = 0.0;
    return false;
  }
  double lastPassing = e.MinTOWeight;
  double step = (start - e.MinTOWeight) / 2.0;
  double w = start - step;
  step /= 2.0;
  for (int halvings = 0;; ++halvings) {
    const bool lastTrial = step < stopStep || halvings == kMaxHalvings;
    const Outcome o = trial(w, true);
    if (o == Outcome::Equal) {
      result = w;
      break;
    }
    if (o == Outcome::Better) lastPassing = w;
    if (lastTrial) {
      result = lastPassing;
      break;
    }
    w = (o == Outcome::Better) ? w + step : w - step;
    step /= 2.0;
  }
  if (result > e.MaxTOWeight) result = e.MaxTOWeight;
  return true;
}

// A tested gradient against the required one. A geometry that puts the SID
// point or the obstacle at or before the end of the takeoff distance, or a
// gradient that is not a number, is a requirement not met at that weight.
Outcome CompareGradient(const Engine& e, double tested) {
  if (!(e.ObsDistFromTOD > 0.0) || std::isnan(e.RequiredGradient) || std::isnan(tested)) {
    return Outcome::Worse;
  }
  if (tested == e.RequiredGradient) return Outcome::Equal;
  return tested > e.RequiredGradient ? Outcome::Better : Outcome::Worse;
}

// The obstacle charts of the case's flaps setting.
struct ObstacleCharts {
  Procedure far;
  Procedure near;
  bool farIsLines;  // the flaps-approach far chart is gradient lines, the flaps-up one a polynomial

  // The height the far chart is read at for an obstacle h above the end of the
  // takeoff distance: gradient lines from the lowest height where they are in
  // order, the polynomial (measured from the screen height) at h itself.
  double FarHeight(double h) const { return farIsLines ? std::max(h, kObstacleLinesLowestHeightFt) : h; }
};

ObstacleCharts ChartsOf(const Engine& e, const TakeoffCalls& calls) {
  if (e.Flaps == 0) return {calls.ObstacleReqGradientFlapsUpFar, calls.ObstacleReqGradientFlapsUpNear, false};
  return {calls.ObstacleReqGradientFlapsApprFar, calls.ObstacleReqGradientFlapsApprNear, true};
}

// Farther than any obstacle a chart is drawn for, ft: the far charts give their
// least gradient there.
constexpr double kFarthestFt = 1.0e9;

struct ChartReading {
  double gradient;
  int segment;
};

// One obstacle chart read for an obstacle h ft above and d ft beyond the end of
// the takeoff distance; the geometry of the obstacle searched for is put back.
ChartReading ReadChart(Engine& e, Procedure chart, double h, double d) {
  const double height = e.ObsHeightAboveTOD;
  const double distance = e.ObsDistFromTODCopy;
  e.ObsHeightAboveTOD = h;
  e.ObsDistFromTODCopy = d;
  e.ObsSegment = 2;
  chart(e);
  const ChartReading reading{e.RequiredGradient, e.ObsSegment};
  e.ObsHeightAboveTOD = height;
  e.ObsDistFromTODCopy = distance;
  return reading;
}

// SID and obstacle searches start at the field-limited weight when it is lower.
double GradientSearchStart(const Engine& e) {
  return e.FieldLimitedWeight < e.MaxTOWeight ? e.FieldLimitedWeight : e.MaxTOWeight;
}

}  // namespace

void FindFieldLengthWeight(Engine& e, const TakeoffCalls& calls) {
  auto trial = [&](double w, bool) {
    e.Weight = w;
    DoTOdistDryFloor(e, calls);
    if (e.TOFieldLength == e.RwyLength) return Outcome::Equal;
    return e.TOFieldLength < e.RwyLength ? Outcome::Better : Outcome::Worse;
  };
  if (!HalvingSearch(e, e.MaxTOWeight, kFieldLengthStopStep, trial, e.FieldLimitedSearch)) {
    e.OffChart = -1;
  }
}

void FindSIDWeight(Engine& e, const TakeoffCalls& calls) {
  auto trial = [&](double w, bool) {
    e.Weight = w;
    DoTOdistDryFloor(e, calls);
    SIDReqGradient(e);
    e.ChartAlt = e.PressAlt + e.ObsHeightAboveTOD;
    e.ChartOAT = e.OAT - e.ObsHeightAboveTOD * kLapseRatePerFt;
    calls.DoSeg2Grad(e);
    return CompareGradient(e, e.NetSeg2Gradient);
  };
  if (!HalvingSearch(e, GradientSearchStart(e), kGradientStopStep, trial, e.ObsLimitedWeight)) {
    e.OffChart = -1;
  }
}

void FindObstacleWeight(Engine& e, const TakeoffCalls& calls) {
  auto trial = [&](double w, bool inLoop) {
    e.Weight = w;
    DoTOdistDryFloor(e, calls);
    ObstacleReqGradient(e, calls);
    if (inLoop) e.RequiredGradient = std::floor(e.RequiredGradient * 1000.0 + 0.5) / 1000.0;
    double tested = 0.0;
    switch (e.ObsSegment) {
      case 1:
        calls.DoSeg1Grad(e);
        tested = e.Seg1Gradient;
        break;
      case 2:
        e.ChartAlt = e.PressAlt;
        e.ChartOAT = e.OAT;
        calls.DoSeg2Grad(e);
        tested = e.NetSeg2Gradient;
        break;
      default: {
        const double above = e.ObsHeightAboveTOD - kThirdSegmentReadHeight;
        if (above > 0.0) {
          e.ChartAlt = e.PressAlt + above;
          e.ChartOAT = e.OAT - above * kLapseRatePerFt;
        } else {
          e.ChartAlt = e.PressAlt;
          e.ChartOAT = e.OAT;
        }
        calls.DoSeg3Grad(e);
        tested = e.Seg3Gradient;
        break;
      }
    }
    return CompareGradient(e, tested);
  };
  if (!HalvingSearch(e, GradientSearchStart(e), kGradientStopStep, trial, e.ObsLimitedWeight)) {
    e.OffChart = -1;
  }
}

void SIDReqGradient(Engine& e) {
  e.ObsHeight = e.SIDAltitude - e.FieldElev;
  if (e.SIDGradientPercent) {
    e.ObsDist = std::floor(e.ObsHeight * 100.0 / e.SIDGradient);
  } else {
    e.ObsDist = e.ObsHeight * kFeetPerNauticalMile / e.SIDGradient;
  }
  e.ObsHeightAboveTOD = e.ObsHeight;
  // The SID distance counts from the runway end, the gradient from the end of
  // the takeoff distance.
  e.ObsDistFromTOD = e.RwyLength - e.TOFieldLength + e.ObsDist;
  e.RequiredGradient = e.ObsHeight * 100.0 / e.ObsDistFromTOD;
}

void ObstacleReqGradient(Engine& e, const TakeoffCalls& calls) {
  // Height above the runway at the end of the takeoff distance, on a sloped runway.
  e.ObsHeightAboveTOD = e.ObsHeight - e.TOFieldLength * e.RwySlope / 100.0;
  e.ObsDistFromTOD = e.ObsDist - e.TOFieldLength;
  e.ObsDistFromTODCopy = e.ObsDistFromTOD;
  const double h = e.ObsHeightAboveTOD;
  const double d = e.ObsDistFromTOD;
  if (h > kThirdSegmentHeight) {
    e.ObsSegment = 3;
    ObstacleReqGradientSeg3(e, calls);
    return;
  }
  e.ObsSegment = 2;
  const ObstacleCharts charts = ChartsOf(e, calls);
  if (h <= kScreenHeightFt) {
    // Cleared by the takeoff itself (a negative height too, which an uphill
    // runway gives): the least gradient the charts ask of any obstacle, the far
    // chart's at its lowest height as far away as it reads.
    e.RequiredGradient = ReadChart(e, charts.far, charts.FarHeight(kScreenHeightFt), kFarthestFt).gradient;
    return;
  }
  if (h > kNearChartHeight || d > kNearChartDistance) {
    e.RequiredGradient = ReadChart(e, charts.far, charts.FarHeight(h), d).gradient;
    return;
  }
  ChartReading near = ReadChart(e, charts.near, std::max(h, kObstacleLinesLowestHeightFt), d);
  if (near.segment == 2) {
    // Where the charts meet, the near chart's second segment asks no less than
    // the far chart of the same obstacle just beyond 1000 ft, and no more than
    // the far chart of one just above 120 ft at the same distance: a farther or
    // lower obstacle never costs weight across the change of chart.
    const double farther = ReadChart(e, charts.far, charts.FarHeight(h), kNearChartDistance).gradient;
    const double higher = ReadChart(e, charts.far, charts.FarHeight(kNearChartHeight), d).gradient;
    near.gradient = std::min(std::max(near.gradient, farther), higher);
  }
  e.ObsSegment = near.segment;
  e.RequiredGradient = near.gradient;
}

void ObstacleReqGradientSeg3(Engine& e, const TakeoffCalls& calls) {
  calls.DoHorizDistSeg3(e);
  // What is left of the obstacle distance for the third segment.
  const double d = e.ObsDist - e.TOFieldLength - e.HorizDistSeg3;
  if (d > 0.0) {
    e.RequiredGradient = (e.ObsHeightAboveTOD - kThirdSegmentHeight) * 100.0 / d;
  } else {
    // An obstacle at or before the start of the third segment: no climb reaches it.
    e.RequiredGradient = kUnmeetableGradientPercent;
  }
}

void FindFieldLengthWeight(Engine& e) { FindFieldLengthWeight(e, StandardTakeoffCalls()); }
void FindSIDWeight(Engine& e) { FindSIDWeight(e, StandardTakeoffCalls()); }
void FindObstacleWeight(Engine& e) { FindObstacleWeight(e, StandardTakeoffCalls()); }
void ObstacleReqGradient(Engine& e) { ObstacleReqGradient(e, StandardTakeoffCalls()); }
void ObstacleReqGradientSeg3(Engine& e) { ObstacleReqGradientSeg3(e, StandardTakeoffCalls()); }

}  // namespace perf
