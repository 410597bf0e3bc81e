// Limit-weight searches: the charts give a quantity at a weight, not a weight
// for a quantity, so each search tries weights by halving an interval and keeps
// the highest weight that met its requirement.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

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
// The climb charts' highest altitude line, ft: above it they are extrapolated.
constexpr double kHighestDrawnChartAltitudeFt = 10000.0;
// The climb charts' altitude lines: 0, 2000 .. 10000 ft.
constexpr std::size_t kAltitudeLines = 6;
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

// Where either of two ways clears an obstacle, the better of their outcomes; where both
// requirements must be met, the worse.
Outcome Either(Outcome a, Outcome b) { return std::max(a, b); }
Outcome Both(Outcome a, Outcome b) { return std::min(a, b); }

// The heaviest whole pound from `passing` up to `limit` (both whole pounds, `passing` met)
// such that 1 lb more does not meet the requirement, or `limit`: halving over whole pounds
// between a weight that meets it and one that does not, found by doubling the step up.
template <class Passes>
double HeaviestWholePound(double passing, double limit, Passes passes) {
  double failing = passing;
  for (double step = 1.0; failing < limit;) {
    failing = std::min(passing + step, limit);
    if (!passes(failing)) break;
    passing = failing;
    step *= 2.0;
  }
  if (passing == limit) return limit;
  while (failing - passing > 1.0) {
    const double mid = std::floor((passing + failing) / 2.0);
    (passes(mid) ? passing : failing) = mid;
  }
  return passing;
}

// The halving scheme shared by the three searches. `trial(w)` sets Weight to w and
// reports how the requirement fares there, unrounded.
//
// The result is always a weight whose trial met the requirement: the start weight when
// it passes, else a whole pound from MinTOWeight up to the start weight (a search never
// looks above where it started) that meets it while 1 lb more does not: the halving's stop
// step comes within a fraction of a pound of where the requirement is met exactly, and a
// limit weight is shown in whole pounds, so the heaviest whole pound around it is found
// by whole pounds. Returns false, with result 0, when even MinTOWeight fails, and before
// any trial when the start or MinTOWeight is not a finite weight.
template <class Trial>
bool HalvingSearch(Engine& e, double start, double stopStep, Trial trial, double& result) {
  if (!std::isfinite(start) || !std::isfinite(e.MinTOWeight)) {
    result = 0.0;
    return false;
  }
  if (Passes(trial(start))) {
    result = start;
    return true;
  }
  if (!Passes(trial(e.MinTOWeight))) {
    result = 0.0;
    return false;
  }
  double lastPassing = e.MinTOWeight;
  double step = (start - e.MinTOWeight) / 2.0;
  double w = start - step;
  step /= 2.0;
  for (int halvings = 0;; ++halvings) {
    const bool lastTrial = step < stopStep || halvings == kMaxHalvings;
    const Outcome o = trial(w);
    if (o == Outcome::Equal) {
      lastPassing = w;
      break;
    }
    if (o == Outcome::Better) lastPassing = w;
    if (lastTrial) break;
    w = (o == Outcome::Better) ? w + step : w - step;
    step /= 2.0;
  }
  result = lastPassing;
  const double lightest = std::ceil(e.MinTOWeight);
  const double heaviest = std::floor(start);
  if (lightest <= heaviest) {
    auto passes = [&](double weight) { return Passes(trial(weight)); };
    double whole = std::min(std::max(std::floor(result), lightest), heaviest);
    if (!passes(whole)) {
      // Met at the fraction of a pound above but not here: the halving over whole pounds
      // from the least weight, which is met, finds one that is.
      double failing = whole;
      whole = lightest;
      while (failing - whole > 1.0) {
        const double mid = std::floor((whole + failing) / 2.0);
        (passes(mid) ? whole : failing) = mid;
      }
    } else {
      whole = HeaviestWholePound(whole, heaviest, passes);
    }
    result = whole;
  }
  if (result > e.MaxTOWeight) result = e.MaxTOWeight;
  return true;
}

// A tested gradient against the required one. A geometry that puts the SID
// point or the obstacle at or before the end of the takeoff distance, or a
// gradient that is not a number, is a requirement not met at that weight.
Outcome CompareGradient(const Engine& e, double required, double tested) {
  if (!(e.ObsDistFromTOD > 0.0) || std::isnan(required) || std::isnan(tested)) {
    return Outcome::Worse;
  }
  if (tested == required) return Outcome::Equal;
  return tested > required ? Outcome::Better : Outcome::Worse;
}

// How much a tested gradient clears the required one by, percent; minus infinity where
// CompareGradient sees a requirement not met whatever the gradient.
double Margin(const Engine& e, double required, double tested) {
  const double margin = tested - required;
  if (!(e.ObsDistFromTOD > 0.0) || std::isnan(margin)) return -HUGE_VAL;
  return margin;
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

// An obstacle at one trial weight: how it fares, by which rule, the gradient that rule
// needs and the one it tests against it, the net second-segment gradient the profile flies
// (0 where the obstacle lies in the first segment), and the height above the end of the
// takeoff distance the second segment (V2, takeoff flaps) is held to where only the second
// segment climbing on to the obstacle clears it (0 otherwise).
struct ObstacleJudgement {
  Outcome outcome;
  ObstacleRule rule;
  double needed;
  double tested;
  double secondFlown = 0.0;
  double holdHeight = 0.0;
  double thirdFlown = 0.0;
};

// The takeoff distance at Weight as the card prints it, whole feet: the climbs a SID or an
// obstacle is judged on are flown from its end, so they are judged from the one printed.
void TakeoffDistanceAsPrinted(Engine& e, const TakeoffCalls& calls) {
  DoTOdistDryFloor(e, calls);
  e.TOFieldLength = std::floor(e.TOFieldLength + 0.5);
}

// The obstacle's height above the runway at the end of the takeoff distance in
// TOFieldLength, on a sloped runway.
double ObstacleHeightAboveTOD(const Engine& e) { return e.ObsHeight - e.TOFieldLength * e.RwySlope / 100.0; }

// The gradient a climb from the screen height at the end of the takeoff distance needs to be
// `h` ft above it `d` ft farther on (d > 0; CompareGradient fails any other distance).
double StraightClimbGradient(double h, double d) { return (h - kScreenHeightFt) * 100.0 / d; }

// What an obstacle chart asks of an obstacle h ft above and d ft beyond the end of the takeoff
// distance, never less than the straight climb there: past the lines a chart is drawn with,
// its extrapolated lines and the flaps-approach far chart's floor ask less than the aircraft
// needs to be at the obstacle's top climbing from the screen height.
double ClimbNeeded(double chart, double h, double d) { return std::max(chart, StraightClimbGradient(h, d)); }

// Where the climbs of one request are read, by their height above the field. Above the drawn
// climb charts finding that point is a search of its own, and the trials of a request read the
// same heights again and again (the obstacle's top always; 400 ft above the end of the takeoff
// distance on a level runway), so each is found once.
class ClimbPoints {
 public:
  double Gradient(Engine& e, const TakeoffCalls& calls, double aboveField);

 private:
  struct Kept {
    double aboveField;
    double alt;
    double oat;
  };
  static constexpr int kKept = 8;
  Kept kept_[kKept] = {};
  int count_ = 0;
  int next_ = 0;
};

// The net second-segment gradient at Weight of the climb to `aboveField` ft above the field
// (never below it), read at the height flown, as the climb to a SID point is read: at the top
// of the climb.
double SecondClimbGradient(Engine& e, const TakeoffCalls& calls, ClimbPoints& points, double aboveField) {
  return points.Gradient(e, calls, std::max(0.0, aboveField));
}

// The first-segment gradient at Weight, read at the field.
double FirstSegmentGradient(Engine& e, const TakeoffCalls& calls) {
  calls.DoSeg1Grad(e);
  return e.Seg1Gradient;
}

// The third-segment gradient at Weight, read where the obstacle search reads it: at the field
// or, for an obstacle more than 1500 ft above the end of the takeoff distance, that much higher.
double ThirdSegmentGradient(Engine& e, const TakeoffCalls& calls) {
  const double above = e.ObsHeightAboveTOD - kThirdSegmentReadHeight;
  if (above > 0.0) {
    e.ChartAlt = e.PressAlt + above;
    e.ChartOAT = e.OAT - above * kLapseRatePerFt;
  } else {
    e.ChartAlt = e.PressAlt;
    e.ChartOAT = e.OAT;
  }
  calls.DoSeg3Grad(e);
  return e.Seg3Gradient;
}

// Where the second segment flown at `second` percent from the screen height at the end of the
// takeoff distance reaches 400 ft, ft beyond it; infinity where it never climbs.
double SecondReaches400FtAt(double second) {
  if (!(second > 0.0)) return HUGE_VAL;
  return (kThirdSegmentHeight - kScreenHeightFt) * 100.0 / second;
}

// The obstacle at weight w, judged on the profile the card prints, with the figures it prints:
// from the screen height at the end of the takeoff distance printed the aircraft climbs at the
// gradient tested, read at the top of the climb and rounded down to the tenth box A shows, and
// the third segment starts at the whole foot printed. Judged on the unrounded gradients, a card
// flown as printed passed under the obstacle (21 ft at 2.1 % for 2.13 % over 45000 ft). At most 400 ft above the end of the takeoff distance, the gradient of the
// segment the obstacle lies in against the chart's, never less than the straight climb to it.
// Above, either of two ways clears it, whichever the weight meets:
// - the net second segment to 400 ft, then the third segment on its straight line from 400 ft
//   where the third segment starts: at the horizontal distance to the third segment or, where
//   the second segment flown reaches 400 ft only later, there (that point is what the card
//   prints); the second segment also clears 400 ft at the obstacle's distance by the far chart,
//   as it must for a 400-ft obstacle there, so a 401-ft obstacle never allows more weight than
//   a 400-ft one at the same place;
// - the net second segment climbing on to the obstacle, read on the far chart at its height
//   as below 400 ft, never less than the straight climb to its top. The third segment often
//   starts beyond an obstacle just above 400 ft, where its line asks an unmeetable gradient;
//   the aircraft that clears 400 ft there clears half a foot more by staying in the second
//   segment a little longer, so the figures join at 400 ft on every runway, and a lighter
//   aircraft whose shorter takeoff leaves the obstacle above 400 ft on an uphill runway is
//   never judged more harshly than a heavier one that has it below.
// Both ways ask more of a higher or nearer obstacle, so neither lets it allow more weight.
// The second way is a procedure of its own: the second segment held above 400 ft, up to the
// obstacle's height, with no third segment before it. So the rule named at a weight is the
// third segment's way wherever that clears the obstacle, and the hold only where nothing else
// does. Leaves RequiredGradient and, above 400 ft, HorizDistSeg3 as the profile flown has them.
// A trial that clears the obstacle by neither way is named by the way that misses by less only
// with `nameMisses`, which also leaves the third segment's start as flown wherever the obstacle lies
// in the third segment.
ObstacleJudgement JudgeObstacle(Engine& e, const TakeoffCalls& calls, ClimbPoints& points, double w,
                                bool nameMisses = false) {
  e.Weight = w;
  TakeoffDistanceAsPrinted(e, calls);
  ObstacleReqGradient(e, calls);
  const int segment = e.ObsSegment;
  const double h = e.ObsHeightAboveTOD;
  const double d = e.ObsDistFromTOD;
  if (segment == 1 || segment == 2) {
    e.RequiredGradient = ClimbNeeded(e.RequiredGradient, h, d);
    const double needed = e.RequiredGradient;
    if (segment == 1) {
      const double tested = GradientShown(FirstSegmentGradient(e, calls));
      return {CompareGradient(e, needed, tested), ObstacleRule::FirstSegment, needed, tested};
    }
    // The obstacle's top stands ObsHeight above the field.
    const double tested = GradientShown(SecondClimbGradient(e, calls, points, e.ObsHeight));
    return {CompareGradient(e, needed, tested), ObstacleRule::SecondSegment, needed, tested, tested};
  }

  const ObstacleCharts charts = ChartsOf(e, calls);
  const double at400 =
      ClimbNeeded(ReadChart(e, charts.far, charts.FarHeight(kThirdSegmentHeight), d).gradient, kThirdSegmentHeight, d);
  const double atObstacle = ClimbNeeded(ReadChart(e, charts.far, charts.FarHeight(h), d).gradient, h, d);
  const double secondToObstacle = GradientShown(SecondClimbGradient(e, calls, points, e.ObsHeight));
  const double third = GradientShown(ThirdSegmentGradient(e, calls));
  const double chartStart = e.HorizDistSeg3;
  auto thirdNeeds = [&](double start) {
    const double left = d - start;
    return left > 0.0 ? (h - kThirdSegmentHeight) * 100.0 / left : kUnmeetableGradientPercent;
  };
  const Outcome climbsTo = CompareGradient(e, atObstacle, secondToObstacle);
  const ObstacleJudgement hold{climbsTo, ObstacleRule::SecondClimbsTo, atObstacle, secondToObstacle,
                               secondToObstacle, h};
  e.ObsSegment = segment;
  // The third segment never starts before the chart's point, so where it misses from there the
  // third-segment way cannot clear the obstacle, and where only a trial's outcome is asked the
  // climb to 400 ft (above the drawn charts a search of its own) need not be read.
  if (!nameMisses && !Passes(CompareGradient(e, thirdNeeds(chartStart), third))) {
    e.RequiredGradient = thirdNeeds(chartStart);
    return hold;
  }
  // On a sloped runway 400 ft above the end of the takeoff distance moves with the weight. Above
  // the drawn climb charts it is read at the whole foot at or above it: the least gradient read
  // there covers every point below, so it is never kinder, and the trials share the few feet
  // they reach.
  double top400 = kThirdSegmentHeight + e.TOFieldLength * e.RwySlope / 100.0;
  if (e.PressAlt + top400 > kHighestDrawnChartAltitudeFt) top400 = std::ceil(top400);
  const double secondTo400 = GradientShown(SecondClimbGradient(e, calls, points, top400));
  // The third segment starts at 400 ft where the chart says or where the second segment flown
  // at the gradient printed gets there, whichever is later, in the whole feet up the card prints.
  const double start = std::ceil(std::max(chartStart, SecondReaches400FtAt(secondTo400)));
  const double thirdRequired = thirdNeeds(start);
  // The record keeps the third-segment geometry of the trial, as flown.
  e.HorizDistSeg3 = start;
  e.RequiredGradient = thirdRequired;

  const Outcome viaThird = Both(CompareGradient(e, thirdRequired, third), CompareGradient(e, at400, secondTo400));
  const Outcome outcome = Either(viaThird, climbsTo);
  // Within the third-segment way, the requirement met by less is the one that sets it.
  const double thirdMargin = Margin(e, thirdRequired, third);
  const double reachMargin = Margin(e, at400, secondTo400);
  const ObstacleJudgement viaThirdJudged =
      thirdMargin <= reachMargin
          ? ObstacleJudgement{outcome, ObstacleRule::ThirdSegment, thirdRequired, third, secondTo400, 0.0, third}
          : ObstacleJudgement{outcome, ObstacleRule::SecondReaches400Ft, at400, secondTo400, secondTo400, 0.0, third};
  if (Passes(viaThird)) return viaThirdJudged;
  if (Passes(climbsTo)) return hold;
  // Not cleared: the way that misses by less.
  return Margin(e, atObstacle, secondToObstacle) > std::min(thirdMargin, reachMargin) ? hold : viaThirdJudged;
}

}  // namespace

double GradientShown(double gradient) { return std::floor(gradient * 10.0) / 10.0; }

void FindFieldLengthWeight(Engine& e, const TakeoffCalls& calls) {
  auto trial = [&](double w) {
    e.Weight = w;
    // A failed request shows the field length it needs at the least weight: that trial reads
    // every floor; the others stop at the first figure that does not fit.
    if (w == e.MinTOWeight) {
      DoTOdistDryFloor(e, calls);
    } else {
      DoTOdistDryFloorAgainst(e, calls, e.RwyLength);
    }
    if (e.TOFieldLength == e.RwyLength) return Outcome::Equal;
    return e.TOFieldLength < e.RwyLength ? Outcome::Better : Outcome::Worse;
  };
  if (!HalvingSearch(e, e.MaxTOWeight, kFieldLengthStopStep, trial, e.FieldLimitedSearch)) {
    e.OffChart = -1;
  }
}

namespace {

// Where the climb to a SID point is read on the net second-segment chart.
struct ClimbPoint {
  double alt;  // chart altitude, ft
  double oat;  // chart temperature, degC
};

// Where the climb to a SID point h ft above the field is read: at the chart altitude
// PressAlt + h and ChartOAT falling 1.8 degC per 1000 ft from OAT. The climb charts are drawn
// up to 10000 ft and extrapolated above, where the colder air read higher up can give more
// gradient than lower down, and where the chart also gains gradient with temperature over a
// few degrees. There a higher SID point never allows more weight than a lower one, nor a warmer
// day more than a colder one: the climb is read where the chart gives the least gradient of
// every point on the way from 10000 ft up to the SID point, on the day itself and on every
// colder day down to the coldest a takeoff case takes. Those points fill a parallelogram of
// chart altitude and temperature; the chart is straight in altitude at any one temperature, so
// its least lies on the parallelogram's edges, found from the chart's altitude lines. The
// gradient after the weight, wind and anti-ice stages never falls as the altitude stage's value
// rises, so that point gives the least gradient at every trial weight: it is found once a
// request. A point that is not a number leaves the requirement not met.
ClimbPoint SIDClimbPoint(const Engine& e, double h) {
  const double point = e.PressAlt + h;
  auto oatAt = [&](double alt) { return e.OAT - (alt - e.PressAlt) * kLapseRatePerFt; };
  const double lowest = std::max(kHighestDrawnChartAltitudeFt, e.PressAlt);
  const std::span<const BandFit> lines = ClimbChartAltitudeLines(SecondSegmentChart(e));
  if (!(point > lowest) || lines.size() != kAltitudeLines) return {point, oatAt(point)};
  const BandFit& at8000 = lines[kAltitudeLines - 2];
  const BandFit& at10000 = lines[kAltitudeLines - 1];
  const double coldest = std::min(kColdestDayC, e.OAT);
  // On a day whose field temperature is `day`, the way up is alt = PressAlt + (day - t) / lapse.
  auto dayAltAtZero = [&](double day) { return e.PressAlt + day / kLapseRatePerFt; };
  constexpr double kAltPerDegree = -1.0 / kLapseRatePerFt;
  struct Edge {
    double altAtZero;
    double altPerDegree;
    double tLow;
    double tHigh;
  };
  const Edge edges[] = {
      {dayAltAtZero(e.OAT), kAltPerDegree, oatAt(point), oatAt(lowest)},
      {dayAltAtZero(coldest), kAltPerDegree, oatAt(point) - (e.OAT - coldest), oatAt(lowest) - (e.OAT - coldest)},
      {lowest, 0.0, oatAt(lowest) - (e.OAT - coldest), oatAt(lowest)},
      {point, 0.0, oatAt(point) - (e.OAT - coldest), oatAt(point)},
  };
  const double own = LeastAboveHighestAltitude(at8000, at10000, point, 0.0, oatAt(point), oatAt(point)).value;
  Extreme least{own, oatAt(point), false};
  const Edge* from = nullptr;
  for (const Edge& edge : edges) {
    const Extreme x = LeastAboveHighestAltitude(at8000, at10000, edge.altAtZero, edge.altPerDegree, edge.tLow,
                                                edge.tHigh);
    if (std::isnan(x.value)) return {x.value, x.value};
    if (x.value < least.value) {
      least = x;
      from = &edge;
    }
  }
  if (std::isnan(own)) return {own, own};
  // The SID point itself where nothing on the way reads less.
  if (from == nullptr) return {point, oatAt(point)};
  // A least approached just below an edge of the lines is read a hair below it.
  const double t = least.justBelow ? std::nextafter(least.at, -HUGE_VAL) : least.at;
  const double alt = from->altPerDegree == 0.0 ? from->altAtZero : from->altAtZero + from->altPerDegree * t;
  return {alt, t};
}

double ClimbPoints::Gradient(Engine& e, const TakeoffCalls& calls, double aboveField) {
  const Kept* at = nullptr;
  for (int i = 0; i < count_; ++i) {
    if (kept_[i].aboveField == aboveField) at = &kept_[i];
  }
  if (at == nullptr) {
    const ClimbPoint point = SIDClimbPoint(e, aboveField);
    kept_[next_] = {aboveField, point.alt, point.oat};
    at = &kept_[next_];
    next_ = (next_ + 1) % kKept;
    count_ = std::min(count_ + 1, kKept);
  }
  e.ChartAlt = at->alt;
  e.ChartOAT = at->oat;
  calls.DoSeg2Grad(e);
  return e.NetSeg2Gradient;
}

}  // namespace

namespace {

struct SIDJudgement {
  Outcome outcome;
  double needed;
  double tested;
};

// The SID at weight w, judged on the figures the card prints, as the obstacle is: the net second
// segment climbing to the SID point (read at `at`) as box A shows it, from the end of the takeoff
// distance printed, against the SID's own gradient from there, never less than the straight
// climb from the screen height to the SID altitude. On a downhill runway the end of the takeoff
// distance lies below the field, and the SID's gradient, counted from the field's height, left the
// aircraft under the SID altitude. The SID's line starts at the runway end at the field's height,
// and every point of it is the SID point of a lower SID altitude: a straight climb that meets the
// line at both ends stays above all of it, so the climb also passes the runway end no lower than
// the field. Judged at the SID point alone, a SID 1.8 ft above the field asked more than one
// 128 ft above it on a runway 1.7 % downhill, whose climb passed the runway end 71 ft under the
// field. Leaves RequiredGradient as judged.
SIDJudgement JudgeSID(Engine& e, const TakeoffCalls& calls, const ClimbPoint& at, double w) {
  e.Weight = w;
  TakeoffDistanceAsPrinted(e, calls);
  SIDReqGradient(e);
  const double endOfTODAboveField = e.TOFieldLength * e.RwySlope / 100.0;
  e.RequiredGradient =
      std::max(e.RequiredGradient, StraightClimbGradient(e.ObsHeight - endOfTODAboveField, e.ObsDistFromTOD));
  // The runway end at the field's height asks anything only on a runway falling more than the
  // screen height over the takeoff distance; a takeoff distance that ends at the runway end there
  // leaves the aircraft under the field.
  const double toRunwayEnd = e.RwyLength - e.TOFieldLength;
  if (-endOfTODAboveField > kScreenHeightFt) {
    e.RequiredGradient = std::max(e.RequiredGradient, toRunwayEnd > 0.0
                                                          ? StraightClimbGradient(-endOfTODAboveField, toRunwayEnd)
                                                          : kUnmeetableGradientPercent);
  }
  e.ChartAlt = at.alt;
  e.ChartOAT = at.oat;
  calls.DoSeg2Grad(e);
  const double tested = GradientShown(e.NetSeg2Gradient);
  return {CompareGradient(e, e.RequiredGradient, tested), e.RequiredGradient, tested};
}

}  // namespace

void FindSIDWeight(Engine& e, const TakeoffCalls& calls) {
  const ClimbPoint at = SIDClimbPoint(e, e.SIDAltitude - e.FieldElev);
  auto trial = [&](double w) { return JudgeSID(e, calls, at, w).outcome; };
  if (!HalvingSearch(e, GradientSearchStart(e), kGradientStopStep, trial, e.ObsLimitedWeight)) {
    e.OffChart = -1;
  }
}

void FindObstacleWeight(Engine& e, const TakeoffCalls& calls) { FindObstacleWeightFrom(e, calls, GradientSearchStart(e)); }

void FindObstacleWeightFrom(Engine& e, const TakeoffCalls& calls, double start) {
  // The halving's result is always the weight of its latest passing trial, whose rule is
  // the one named beside the weight.
  ObstacleRule rule = ObstacleRule::None;
  double ruleWeight = 0.0;
  ClimbPoints points;
  auto trial = [&](double w) {
    const ObstacleJudgement judged = JudgeObstacle(e, calls, points, w);
    if (Passes(judged.outcome)) {
      rule = judged.rule;
      ruleWeight = w;
    }
    return judged.outcome;
  };
  if (!HalvingSearch(e, start, kGradientStopStep, trial, e.ObsLimitedWeight)) {
    e.ObsWeightRule = static_cast<int>(ObstacleRule::None);
    e.OffChart = -1;
    return;
  }
  // The rule named is the one at the weight found, judged again where a later trial passed.
  if (ruleWeight != e.ObsLimitedWeight) trial(e.ObsLimitedWeight);
  e.ObsWeightRule = static_cast<int>(rule);
}

bool ObstacleClearedAt(Engine& e, const TakeoffCalls& calls, double weight) {
  const double kept = e.Weight;
  ClimbPoints points;
  const bool cleared = Passes(JudgeObstacle(e, calls, points, weight, true).outcome);
  e.Weight = kept;
  return cleared;
}

bool ObstacleClearedAt(Engine& e, double weight) { return ObstacleClearedAt(e, StandardTakeoffCalls(), weight); }

void ClimbAsShown(Engine& e, const TakeoffCalls& calls) {
  e.ObsHoldHeight = 0.0;
  e.ObsGradientNeeded = 0.0;
  e.ObsGradientTested = 0.0;
  e.NetSeg2GradientFlown = 0.0;
  e.Seg3GradientFlown = 0.0;
  e.ObsRuleAsShown = static_cast<int>(ObstacleRule::None);
  if (e.ObsMode != 1 && e.ObsMode != 2) return;
  const double weight = e.Weight;
  const double shown = std::floor(weight + 0.5);
  if (e.ObsMode == 2) {
    ClimbPoints points;
    const ObstacleJudgement judged = JudgeObstacle(e, calls, points, shown, true);
    e.ObsRuleAsShown = static_cast<int>(judged.rule);
    e.ObsHoldHeight = judged.holdHeight;
    e.ObsGradientNeeded = judged.needed;
    e.ObsGradientTested = judged.tested;
    e.NetSeg2GradientFlown = judged.secondFlown;
    e.Seg3GradientFlown = judged.thirdFlown;
  } else {
    const SIDJudgement judged = JudgeSID(e, calls, SIDClimbPoint(e, e.SIDAltitude - e.FieldElev), shown);
    e.ObsGradientTested = judged.tested;
    e.ObsGradientNeeded = judged.needed;
    e.NetSeg2GradientFlown = judged.tested;
  }
  e.Weight = weight;
}

void ClimbAsShown(Engine& e) { ClimbAsShown(e, StandardTakeoffCalls()); }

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
  e.ObsHeightAboveTOD = ObstacleHeightAboveTOD(e);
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
