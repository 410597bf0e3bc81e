#include "performance/kernel/kernel.h"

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

const double* ChartMemo::Keep(int slot, const BandFit* fits, int count, double x, std::uint64_t xBits) {
  keys_[slot] = Key{fits, xBits, count};
  double* values = values_[slot];
  for (int k = 0; k < count; ++k) values[k] = Evaluate(fits[k], x);
  return values;
}

double StageShare(double value, double fullFrom) {
  const double size = std::fabs(value);
  return size < fullFrom ? size / fullFrom : 1.0;
}

void ApplyWindStage(Engine& e, const WindStage& wind) {
  const double v = e.ChartResult;
  const double w = e.HeadWind;
  if (w < 0.0) {
    e.ChartResult = v + w * EvaluateBandFit(wind.tail, v);
    e.ChartResult = e.ChartResult + StageShare(w, kWindFullFromKt) * wind.tailConstant;
  } else if (w > 0.0) {
    e.ChartResult = v + w * EvaluateBandFit(wind.head, v);
    e.ChartResult = e.ChartResult + StageShare(w, kWindFullFromKt) * wind.headConstant;
  }
}

void ApplySlopeStage(Engine& e, std::span<const BandFit> lines, int firstSlot, void (*slopeLines)(Engine&),
                     double offset, double floor) {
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
    e.ChartResult = e.ChartResult - (1.0 - share) * zeroShift + share * offset;
    if (floor != 0.0 && e.ChartResult < floor) e.ChartResult = e.ChartResult + share * (floor - e.ChartResult);
    return;
  }
  e.ChartResult = e.ChartResult + offset;
  if (floor != 0.0 && e.ChartResult < floor) e.ChartResult = floor;
}

}  // namespace perf
