#include "performance/kernel/kernel.h"

#include <cmath>

namespace perf {

// Linear interpolation over `count` points at first + spacing × (k - 1), in the
// printed chart's form: P(k) - ((X(k) - x) / spacing) × (P(k) - P(k-1)).
double InterpolateGrid(const Engine& e, double x, double first, double spacing, int count) {
  int k = count;
  for (int upper = 2; upper <= count - 1; ++upper) {
    if (x < first + spacing * (upper - 1)) {
      k = upper;
      break;
    }
  }
  const double gridValue = first + spacing * (k - 1);
  return e.ChartPoint[k] - ((gridValue - x) / spacing) * (e.ChartPoint[k] - e.ChartPoint[k - 1]);
}

void InterpolateWeight(Engine& e) {
  e.ChartResult = InterpolateGrid(e, e.Weight, 10500.0, 500.0, kWeightPoints);
}

void InterpolatePressAlt(Engine& e) {
  e.ChartResult = InterpolateGrid(e, e.PressAlt, 0.0, 2000.0, 6);
}

void InterpolateChartAlt(Engine& e) {
  e.ChartResult = InterpolateGrid(e, e.ChartAlt, 0.0, 2000.0, 6);
}

int FindBand(const BandFit& fit, double x) {
  for (int i = 0; i < fit.bandCount - 1; ++i) {
    if (x < fit.edges[i]) return i;
  }
  return fit.bandCount - 1;
}

double EvaluateBand(const Band& band, double x, PolyOrder order) {
  if (order == PolyOrder::LowestFirst) {
    double sum = band.c[0];
    if (band.degree >= 1 && band.c[1] != 0.0) sum += band.c[1] * x;
    for (int p = 2; p <= band.degree; ++p) {
      if (band.c[p] != 0.0) sum += band.c[p] * std::pow(x, p);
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
    if (band.c[p] != 0.0) add(band.c[p] * std::pow(x, p));
  }
  if (band.degree >= 1 && band.c[1] != 0.0) add(band.c[1] * x);
  add(band.c[0]);
  return sum;
}

double EvaluateBandFit(const BandFit& fit, double x, PolyOrder order) {
  return EvaluateBand(fit.bands[FindBand(fit, x)], x, order);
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
  int row = -1;
  for (int i = 0; i < kAltitudeSteps; ++i) {
    if (step == 1000.0 * i) {
      row = i;
      break;
    }
  }
  if (row < 0) return;
  const double t = chart.temperature == ChartTemperature::OAT ? e.OAT : e.ChartOAT;
  for (int k = 1; k <= kWeightPoints; ++k) {
    e.ChartPoint[k] = EvaluateBandFit(chart.cells[row * kWeightPoints + (k - 1)], t);
  }
  InterpolateWeight(e);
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

void InterpolateReferenceLines(Engine& e, const ReferenceLines& lines) {
  const double x = e.ChartResult;
  int u = lines.n;  // 1-based upper line
  for (int k = 2; k <= lines.n - 1; ++k) {
    if (x < lines.labels[k - 1]) {
      u = k;
      break;
    }
  }
  const double f = (lines.labels[u - 1] - x) / lines.divisors[u - 2];
  const double pu = e.ChartPoint[lines.slots[u - 1]];
  const double pl = e.ChartPoint[lines.slots[u - 2]];
  e.ChartResult = pu - f * (pu - pl);
}

void FillChartPoints(Engine& e, const BandFit* lineFits, int count, double x, int first) {
  for (int k = 0; k < count; ++k) {
    e.ChartPoint[first + k] = EvaluateBandFit(lineFits[k], x);
  }
}

void ApplyWindStage(Engine& e, const WindStage& wind) {
  const double v = e.ChartResult;
  const double w = e.HeadWind;
  if (w < 0.0) {
    e.ChartResult = v + w * EvaluateBandFit(wind.tail, v);
    e.ChartResult = e.ChartResult + wind.tailConstant;
  } else if (w > 0.0) {
    e.ChartResult = v + w * EvaluateBandFit(wind.head, v);
    e.ChartResult = e.ChartResult + wind.headConstant;
  }
}

}  // namespace perf
