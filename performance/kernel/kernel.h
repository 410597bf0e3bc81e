// The chart machinery every chart family shares: the interpolators, the band-fit
// evaluator, the altitude-step chart form with the wrappers' altitude stepping,
// the reference-line interpolation and the wind stage. The tables these read are
// generated from data/charts by tools/chartgen; no coefficient lives in code.
#pragma once

#include "performance/kernel/engine.h"

namespace perf {

// ---- Interpolators -------------------------------------------------------

// Linear in Weight over ChartPoint(1..10) = the values at 10500, 11000 .. 15000 lb.
// A weight on a grid weight falls in the band above it; outside the grid the
// outer bands extrapolate. Writes ChartResult only.
void InterpolateWeight(Engine& e);
// The rule of all three on any evenly spaced grid of lines: ChartPoint(k) holds
// the line at first + spacing × (k - 1), k = 1 .. count; the band is chosen by
// testing x against lines 2 .. count-1 with a strict less-than, and the outer
// bands extrapolate. Returns the interpolated value (also used by the
// temperature and altitude lines of the climb- and tire-speed-limit charts).
double InterpolateGrid(const Engine& e, double x, double first, double spacing, int count);
// Linear over ChartPoint(1..6) = the values at 0, 2000 .. 10000 ft, at PressAlt.
void InterpolatePressAlt(Engine& e);
// The same rule at ChartAlt.
void InterpolateChartAlt(Engine& e);

// ---- Band fits -------------------------------------------------------------

// How a band's polynomial is summed. Flight-manual fits are summed from the
// highest power down (c4·x⁴ + c3·x³ + c2·x², then c1·x, then c0), each power
// taken as x raised to that power and terms with a zero coefficient left out.
enum class PolyOrder { HighestFirst, LowestFirst };

// One band: c[0] + c[1]·x + ... + c[degree]·x^degree, degree 0 to 4.
struct Band {
  int degree;
  double c[5];
};

// A piecewise polynomial in one variable: edges[0] < ... < edges[bandCount-2],
// band i covering edges[i-1] <= x < edges[i]; the first and last bands are
// unbounded. Edges are tested in ascending order with a strict less-than, so a
// value equal to an edge falls in the band above it.
struct BandFit {
  int bandCount;
  const double* edges;  // bandCount - 1 edges
  const Band* bands;    // bandCount bands
};

// Index of the band of `fit` that holds x.
int FindBand(const BandFit& fit, double x);
double EvaluateBand(const Band& band, double x, PolyOrder order = PolyOrder::HighestFirst);
double EvaluateBandFit(const BandFit& fit, double x, PolyOrder order = PolyOrder::HighestFirst);
// The same for a chart whose edges belong to the band below them: the upper
// band applies only when x is strictly greater than the edge.
int FindBandEdgeBelow(const BandFit& fit, double x);
double EvaluateBandFitEdgeBelow(const BandFit& fit, double x, PolyOrder order = PolyOrder::HighestFirst);

// ---- Altitude-step charts --------------------------------------------------

// Which temperature a chart is read at.
enum class ChartTemperature { OAT, ChartOAT };

constexpr int kAltitudeSteps = 11;  // 0, 1000 .. 10000 ft
constexpr int kWeightPoints = 10;   // 10500, 11000 .. 15000 lb

// An altitude-step chart: for each of the 11 steps and 10 weight points, a band
// fit in the chart temperature. cells[step * kWeightPoints + (point - 1)].
struct AltitudeStepChart {
  const char* name;
  ChartTemperature temperature;
  const BandFit* cells;  // kAltitudeSteps * kWeightPoints
};

// The altitude-step chart form: ChartResult = 0; for a step equal to one of
// 0, 1000 .. 10000 fill ChartPoint(1..10) at the chart temperature and call
// InterpolateWeight; any other step leaves ChartPoint untouched and ChartResult 0.
void ReadAltitudeStepChart(Engine& e, const AltitudeStepChart& chart, double step);

// An altitude-step chart procedure, e.g. ChartTOdistDryFlapsUpBldOn.
using StepChart = void (*)(Engine&, double step);

// How a wrapper reads its chart: at x = Int(altitude / 1000) × 1000 and at
// x + 1000, interpolated linearly at the altitude; the value is left in
// ChartResult. At exactly 10000 ft the 11000-ft reading (0) weighs nothing.
void ReadChartAtAltitude(Engine& e, StepChart chart, double altitude);

// ---- Reference lines ---------------------------------------------------------

// A family of reference lines of a correction grid: n lines with strictly
// increasing labels (line values), line k read from ChartPoint(slots[k]),
// segment k (lines k and k+1) with its own divisor (the label spacing).
struct ReferenceLines {
  int n;
  const double* labels;    // n labels
  const int* slots;        // n ChartPoint slots
  const double* divisors;  // n - 1 divisors, segment 1 first
};

// Carries ChartResult along the family's lines: the upper line u is the first
// of 2 .. n-1 whose label ChartResult lies strictly below, else n; then
// f = (L(u) - x) / divisor and ChartResult = P(u) - f × (P(u) - P(u-1)).
// Nothing is clamped; outside the family the outer segments extrapolate.
void InterpolateReferenceLines(Engine& e, const ReferenceLines& lines);

// Writes ChartPoint(first .. first+count-1) = the value of each line fit at x.
void FillChartPoints(Engine& e, const BandFit* lineFits, int count, double x, int first = 1);

// ---- Wind stage --------------------------------------------------------------

// The wind stage of a chart: with V = ChartResult and W = HeadWind,
// W < 0: ChartResult = V + W × tail(V), then plus tailConstant;
// W > 0: ChartResult = V + W × head(V), then plus headConstant;
// W = 0: nothing changes. The factor is read once, at V.
struct WindStage {
  BandFit tail;
  BandFit head;
  double tailConstant;
  double headConstant;
};
void ApplyWindStage(Engine& e, const WindStage& wind);

}  // namespace perf
