#include "performance/kernel/kernel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace perf {

namespace {

// Linear interpolation over `count` points at first + spacing × (k - 1), in the
// printed chart's form: P(k) - ((X(k) - x) / spacing) × (P(k) - P(k-1)).
// The band's upper point k is the first of 2 .. count-1 whose grid value x lies
// strictly below, else count. It is guessed from the quotient and then settled
// by the same comparisons, so a rounded quotient never moves x to another band.
inline double Interpolate(const Engine& e, double x, double first, double spacing, int count) {
  auto line = [&](int k) { return first + spacing * (k - 1); };
  const double lines = (x - first) / spacing;
  int k = 2;
  if (lines >= count - 2) {
    k = count;
  } else if (lines >= 1.0) {
    k = static_cast<int>(lines) + 2;
  }
  while (k > 2 && x < line(k - 1)) --k;
  while (k < count && !(x < line(k))) ++k;
  return e.ChartPoint[k] - ((line(k) - x) / spacing) * (e.ChartPoint[k] - e.ChartPoint[k - 1]);
}

inline double InterpolateAtWeight(const Engine& e, double weight) {
  return Interpolate(e, weight, 10500.0, 500.0, kWeightPoints);
}

inline double InterpolateAtAltitude(const Engine& e, double altitude) {
  return Interpolate(e, altitude, 0.0, 2000.0, 6);
}

}  // namespace

double InterpolateGrid(const Engine& e, double x, double first, double spacing, int count) {
  return Interpolate(e, x, first, spacing, count);
}

void InterpolateWeight(Engine& e) {
  e.ChartResult = InterpolateAtWeight(e, e.Weight);
}

void InterpolatePressAlt(Engine& e) {
  e.ChartResult = InterpolateAtAltitude(e, e.PressAlt);
}

void InterpolateChartAlt(Engine& e) {
  e.ChartResult = InterpolateAtAltitude(e, e.ChartAlt);
}

namespace {

// x raised to the power p. The square is the correctly rounded product x·x; the
// rare cubes and fourth powers keep the library's power function.
double Power(double x, int p) { return p == 2 ? x * x : std::pow(x, p); }

// The general sum of a band, for every degree and both orders.
double SumBand(const Band& band, double x, PolyOrder order) {
  if (order == PolyOrder::LowestFirst) {
    double sum = band.c[0];
    if (band.degree >= 1 && band.c[1] != 0.0) sum += band.c[1] * x;
    for (int p = 2; p <= band.degree; ++p) {
      if (band.c[p] != 0.0) sum += band.c[p] * Power(x, p);
    }
    return sum;
  }
  // Highest power first; a constant band is its c0 alone.
  double sum = 0.0;
  bool started = false;
  auto add = [&](double term) {
    sum = started ? sum + term : term;
    started = true;
  };
  for (int p = band.degree; p >= 2; --p) {
    if (band.c[p] != 0.0) add(band.c[p] * Power(x, p));
  }
  if (band.degree >= 1 && band.c[1] != 0.0) add(band.c[1] * x);
  add(band.c[0]);
  return sum;
}

// Almost every band of the charts is of degree 2 or less and summed from the
// highest power: those in straight lines, the very sums SumBand forms.
inline double Sum(const Band& band, double x, PolyOrder order) {
  if (order == PolyOrder::HighestFirst && band.degree <= 2) {
    const double c2 = band.degree == 2 ? band.c[2] : 0.0;
    const double c1 = band.degree >= 1 ? band.c[1] : 0.0;
    if (c2 != 0.0) {
      double sum = c2 * (x * x);
      if (c1 != 0.0) sum = sum + c1 * x;
      return sum + band.c[0];
    }
    if (c1 != 0.0) return c1 * x + band.c[0];
    return band.c[0];
  }
  return SumBand(band, x, order);
}

inline int BandOf(const BandFit& fit, double x) {
  const int last = fit.bandCount - 1;
  for (int i = 0; i < last; ++i) {
    if (x < fit.edges[i]) return i;
  }
  return last;
}

inline double Evaluate(const BandFit& fit, double x) {
  return Sum(fit.bands[BandOf(fit, x)], x, PolyOrder::HighestFirst);
}

}  // namespace

double EvaluateBand(const Band& band, double x, PolyOrder order) { return Sum(band, x, order); }

double EvaluateBandFit(const BandFit& fit, double x, PolyOrder order) {
  return Sum(fit.bands[BandOf(fit, x)], x, order);
}

int FindBandEdgeBelow(const BandFit& fit, double x) {
  for (int i = 0; i < fit.bandCount - 1; ++i) {
    if (x <= fit.edges[i]) return i;
  }
  return fit.bandCount - 1;
}

double EvaluateBandFitEdgeBelow(const BandFit& fit, double x, PolyOrder order) {
  return EvaluateBand(fit.bands[FindBandEdgeBelow(fit, x)], x, order);
}

void ReadAltitudeStepChart(Engine& e, const AltitudeStepChart& chart, double step) {
  e.ChartResult = 0.0;
  // The one step the argument can equal, then the equality itself.
  const double steps = step / 1000.0;
  if (!(steps >= 0.0 && steps <= kAltitudeSteps - 1)) return;
  const int row = static_cast<int>(steps);
  if (step != 1000.0 * row) return;
  const double t = chart.temperature == ChartTemperature::OAT ? e.OAT : e.ChartOAT;
  const BandFit* cells = chart.cells + row * kWeightPoints;
  if (e.Memo != nullptr) {
    std::memcpy(&e.ChartPoint[1], e.Memo->Values(cells, kWeightPoints, t), sizeof(double) * kWeightPoints);
  } else {
    FillChartPoints(e, cells, kWeightPoints, t);
  }
  if (chart.quotedWeights != nullptr) HoldSynthesizedCells(&e.ChartPoint[1], chart.quotedWeights[row]);
  e.ChartResult = InterpolateAtWeight(e, e.Weight);
}

void HoldSynthesizedCells(double* values, std::uint16_t quoted) {
  auto isQuoted = [quoted](int k) { return (quoted >> k & 1u) != 0; };
  // The lowest quoted value after each cell.
  double cap[kWeightPoints];
  double lowest = std::numeric_limits<double>::infinity();
  for (int k = kWeightPoints - 1; k >= 0; --k) {
    cap[k] = lowest;
    if (isQuoted(k) && values[k] < lowest) lowest = values[k];
  }
  for (int k = 0; k < kWeightPoints; ++k) {
    if (isQuoted(k)) continue;
    double& v = values[k];
    if (k > 0 && values[k - 1] > v) v = values[k - 1];
    if (cap[k] < v) v = cap[k];
  }
}

void ReadChartAtAltitude(Engine& e, StepChart chart, double altitude) {
  double x = std::floor(altitude / 1000.0) * 1000.0;
  chart(e, x);
  const double lower = e.ChartResult;
  x = x + 1000.0;
  chart(e, x);
  const double upper = e.ChartResult;
  const double ratio = (altitude - x + 1000.0) / 1000.0;
  e.ChartResult = lower + ratio * (upper - lower);
}

int UpperReferenceLine(const ReferenceLines& lines, double x) {
  for (int k = 2; k <= lines.n - 1; ++k) {
    if (x < lines.labels[k - 1]) return k;
  }
  return lines.n;
}

void InterpolateReferenceLines(Engine& e, const ReferenceLines& lines) {
  const double x = e.ChartResult;
  const int u = UpperReferenceLine(lines, x);  // 1-based
  const double f = (lines.labels[u - 1] - x) / lines.divisors[u - 2];
  const double pu = e.ChartPoint[lines.slots[u - 1]];
  const double pl = e.ChartPoint[lines.slots[u - 2]];
  e.ChartResult = pu - f * (pu - pl);
}

void FillChartPoints(Engine& e, const BandFit* lineFits, int count, double x, int first) {
  for (int k = 0; k < count; ++k) {
    e.ChartPoint[first + k] = Evaluate(lineFits[k], x);
  }
}

void FillReferenceLines(Engine& e, const BandFit* lineFits, const ReferenceLines& lines, double x) {
  if (e.Memo == nullptr) {
    for (int k = 0; k < lines.n; ++k) e.ChartPoint[lines.slots[k]] = Evaluate(lineFits[k], x);
    return;
  }
  const int u = UpperReferenceLine(lines, e.ChartResult);
  e.ChartPoint[lines.slots[u - 2]] = Evaluate(lineFits[u - 2], x);
  e.ChartPoint[lines.slots[u - 1]] = Evaluate(lineFits[u - 1], x);
}

void FillChartPointsOnce(Engine& e, const BandFit* lineFits, int count, double x, int first) {
  if (e.Memo == nullptr || count > ChartMemo::kMaxValues) {
    FillChartPoints(e, lineFits, count, x, first);
    return;
  }
  std::memcpy(&e.ChartPoint[first], e.Memo->Values(lineFits, count, x), sizeof(double) * count);
}

ChartMemo::ChartMemo() { std::memset(keys_, 0, sizeof keys_); }

const double* ChartMemo::Keep(int slot, const Key& key, double x, double lo) {
  keys_[slot] = key;
  double* values = values_[slot];
  if (key.count >= 0) {
    for (int k = 0; k < key.count; ++k) values[k] = Evaluate(key.fits[k], x);
  } else {
    for (int k = 0; k < -key.count; ++k) values[k] = RiseAboveEnd(key.fits[k], lo, x);
  }
  return values;
}

namespace {

double Coefficient(const Band& band, int power) { return power <= band.degree ? band.c[power] : 0.0; }

// Where c[0] + c[1]·x + c[2]·x² + c[3]·x³ turns: the roots of its slope
// c[1] + 2·c[2]·x + 3·c[3]·x², taken in the form that loses no digits to cancellation.
int TurningPoints(const double (&c)[4], double (&roots)[2]) {
  const double a = 3.0 * c[3];
  const double b = 2.0 * c[2];
  const double k = c[1];
  if (a == 0.0) {
    if (b == 0.0) return 0;
    roots[0] = -k / b;
    return 1;
  }
  const double discriminant = b * b - 4.0 * a * k;
  if (!(discriminant >= 0.0)) return 0;
  const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
  int n = 0;
  roots[n++] = q / a;
  if (q != 0.0) roots[n++] = k / q;
  return n;
}

// The extreme over lo <= x <= hi of a stage read from two fits in x: `value(bandA, bandB, x)`
// gives it as the chart computes it, `cubic(bandA, bandB, c)` its coefficients on those bands.
// Candidates: both ends, every edge of either fit inside (its value there, and the value just
// below it on the bands before), and every turning point inside a band. Of equal values the
// first taken stands, a value taken at a point before one approached just below it.
template <class Value, class Cubic>
Extreme ExtremeOverBands(const BandFit& a, const BandFit& b, double lo, double hi, bool greatest, Value value,
                         Cubic cubic) {
  constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
  if (!(lo <= hi)) return {kNotANumber, lo, false};
  Extreme best{kNotANumber, lo, false};
  bool found = false;
  bool notANumber = false;
  auto consider = [&](double v, double x, bool justBelow) {
    if (std::isnan(v)) {
      notANumber = true;
    } else if (!found || (greatest ? v > best.value : v < best.value)) {
      best = {v, x, justBelow};
      found = true;
    }
  };
  int ia = BandOf(a, lo);
  int ib = BandOf(b, lo);
  consider(value(a.bands[ia], b.bands[ib], lo), lo, false);
  double from = lo;
  for (;;) {
    constexpr double kNone = std::numeric_limits<double>::infinity();
    const double edgeA = ia < a.bandCount - 1 ? a.edges[ia] : kNone;
    const double edgeB = ib < b.bandCount - 1 ? b.edges[ib] : kNone;
    const double edge = std::min(edgeA, edgeB);
    const double to = std::min(edge, hi);
    double c[4];
    cubic(a.bands[ia], b.bands[ib], c);
    double roots[2];
    for (int k = 0, n = TurningPoints(c, roots); k < n; ++k) {
      if (roots[k] > from && roots[k] < to) consider(value(a.bands[ia], b.bands[ib], roots[k]), roots[k], false);
    }
    if (!(edge <= hi)) break;
    const double below = value(a.bands[ia], b.bands[ib], edge);
    if (edge == edgeA) ++ia;
    if (edge == edgeB) ++ib;
    consider(value(a.bands[ia], b.bands[ib], edge), edge, false);
    consider(below, edge, true);
    if (edge == hi) {
      if (notANumber) best.value = kNotANumber;
      return best;
    }
    from = edge;
  }
  consider(value(a.bands[ia], b.bands[ib], hi), hi, false);
  if (notANumber) best.value = kNotANumber;
  return best;
}

}  // namespace

double RiseAboveEnd(const BandFit& fit, double lo, double hi) {
  auto value = [](const Band& band, const Band&, double x) { return Sum(band, x, PolyOrder::HighestFirst); };
  auto cubic = [](const Band& band, const Band&, double (&c)[4]) {
    for (int p = 0; p < 3; ++p) c[p] = Coefficient(band, p);
    c[3] = 0.0;
  };
  const double greatest = ExtremeOverBands(fit, fit, lo, hi, true, value, cubic).value;
  return greatest - EvaluateBandFit(fit, hi);
}

Extreme GreatestBetweenLines(const BandFit& upper, const BandFit& lower, double f, double lo, double hi) {
  auto value = [f](const Band& u, const Band& l, double x) {
    const double pu = Sum(u, x, PolyOrder::HighestFirst);
    const double pl = Sum(l, x, PolyOrder::HighestFirst);
    return pu - f * (pu - pl);
  };
  auto cubic = [f](const Band& u, const Band& l, double (&c)[4]) {
    for (int p = 0; p < 3; ++p) c[p] = Coefficient(u, p) - f * (Coefficient(u, p) - Coefficient(l, p));
    c[3] = 0.0;
  };
  return ExtremeOverBands(upper, lower, lo, hi, true, value, cubic);
}

Extreme LeastAboveHighestAltitude(const BandFit& at8000, const BandFit& at10000, double altAtZero,
                                  double altPerDegree, double tLow, double tHigh) {
  constexpr double kHighest = 10000.0;
  constexpr double kSpacing = 2000.0;
  auto value = [&](const Band& high, const Band& low, double t) {
    const double p10 = Sum(high, t, PolyOrder::HighestFirst);
    const double p8 = Sum(low, t, PolyOrder::HighestFirst);
    const double alt = altAtZero + altPerDegree * t;
    return p10 - ((kHighest - alt) / kSpacing) * (p10 - p8);
  };
  // P10 + (g + h·t)·(P10 - P8), with g + h·t the fraction of the spacing above the highest line.
  const double g = (altAtZero - kHighest) / kSpacing;
  const double h = altPerDegree / kSpacing;
  auto cubic = [g, h](const Band& high, const Band& low, double (&c)[4]) {
    double d[3];
    for (int p = 0; p < 3; ++p) d[p] = Coefficient(high, p) - Coefficient(low, p);
    c[0] = Coefficient(high, 0) + g * d[0];
    c[1] = Coefficient(high, 1) + g * d[1] + h * d[0];
    c[2] = Coefficient(high, 2) + g * d[2] + h * d[1];
    c[3] = h * d[2];
  };
  return ExtremeOverBands(at10000, at8000, tLow, tHigh, false, value, cubic);
}

double StageShare(double value, double fullFrom) {
  const double size = std::fabs(value);
  return size < fullFrom ? size / fullFrom : 1.0;
}

void ApplyWeightStage(Engine& e, std::span<const BandFit> lineFits, const ReferenceLines& lines,
                      void (*weightLines)(Engine&), double addition) {
  FillReferenceLines(e, lineFits.data(), lines, e.Weight);
  weightLines(e);
  e.ChartResult = e.ChartResult + addition;
}

double HarderOf(double joined, double charted, Harder harder) {
  if (harder == Harder::Greater && charted > joined) return charted;
  if (harder == Harder::Less && charted < joined) return charted;
  return joined;
}

void ApplyWindStage(Engine& e, const WindStage& wind, Harder harder) {
  const double v = e.ChartResult;
  const double w = e.HeadWind;
  if (!(w < 0.0) && !(w > 0.0)) return;
  const double carried = v + w * EvaluateBandFit(w < 0.0 ? wind.tail : wind.head, v);
  const double constant = w < 0.0 ? wind.tailConstant : wind.headConstant;
  const double share = StageShare(w, kWindFullFromKt);
  e.ChartResult = carried + share * constant;
  if (share < 1.0 && w < 0.0) e.ChartResult = HarderOf(e.ChartResult, carried + constant, harder);
}

void ApplySlopeStage(Engine& e, std::span<const BandFit> lines, int firstSlot, void (*slopeLines)(Engine&),
                     double offset, double floor, Harder harder) {
  const double slope = e.RwySlope;
  if (slope == 0.0) return;
  const double entering = e.ChartResult;
  const double share = StageShare(slope, kSlopeFullFromPercent);
  double zeroShift = 0.0;
  if (share < 1.0) {
    // The lines at zero slope, from the side the slope lies on: the downhill bands end
    // just below 0, the uphill ones begin at it.
    const double zero = std::copysign(std::numeric_limits<double>::denorm_min(), slope);
    FillChartPointsOnce(e, lines, zero, firstSlot);
    slopeLines(e);
    zeroShift = e.ChartResult - entering;
    e.ChartResult = entering;
  }
  FillChartPointsOnce(e, lines, slope, firstSlot);
  slopeLines(e);
  if (share < 1.0) {
    const double carried = e.ChartResult;
    e.ChartResult = carried - (1.0 - share) * zeroShift + share * offset;
    if (floor != 0.0 && e.ChartResult < floor) e.ChartResult = e.ChartResult + share * (floor - e.ChartResult);
    double charted = carried + offset;
    if (floor != 0.0 && charted < floor) charted = floor;
    const double atZero = entering + zeroShift;
    if (HarderOf(atZero, carried, harder) != atZero) e.ChartResult = HarderOf(e.ChartResult, charted, harder);
    return;
  }
  e.ChartResult = e.ChartResult + offset;
  if (floor != 0.0 && e.ChartResult < floor) e.ChartResult = floor;
}

}  // namespace perf
