// The chart machinery every chart family shares: the interpolators, the band-fit
// evaluator, the altitude-step chart form with the wrappers' altitude stepping,
// the reference-line interpolation and the wind stage. The tables these read are
// generated from data/charts by tools/chartgen; no coefficient lives in code.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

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
// A speed chart whose cells are partly synthesized says which cells are quoted:
// quotedWeights[step] has bit point - 1 set for each quoted cell of the step. Its
// reader holds the other cells in weight order (HoldSynthesizedCells). Null for a
// chart read as charted: a speed chart quoted whole, or a field-length chart, whose
// weight order the takeoff driver holds.
struct AltitudeStepChart {
  const char* name;
  ChartTemperature temperature;
  const BandFit* cells;                         // kAltitudeSteps * kWeightPoints
  const std::uint16_t* quotedWeights = nullptr;  // kAltitudeSteps masks, or null
};

// The values of one step's cells at a temperature, lightest first, held so that a
// synthesized cell never reads below the (held) cell before it nor above the lowest
// quoted cell after it; the cap wins where the two disagree. A quoted cell (bit k of
// `quoted` for values[k]) keeps its value, so a fall between quoted cells stays: the
// chart gives it. A synthesized cell carries no figure of the chart's own, and a
// heavier aircraft never needs a lower speed. A value that is not a number stays.
void HoldSynthesizedCells(double* values, std::uint16_t quoted);

// The altitude-step chart form: ChartResult = 0; for a step equal to one of
// 0, 1000 .. 10000 fill ChartPoint(1..10) at the chart temperature, hold the
// synthesized cells of a chart that names its quoted ones, and call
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
// The upper line u (1 .. n) that InterpolateReferenceLines takes for x.
int UpperReferenceLine(const ReferenceLines& lines, double x);
// Writes ChartPoint(slot of line k) = lineFits[k-1] at x for the lines that
// InterpolateReferenceLines will read for the present ChartResult. Within a
// request these are lines u-1 and u alone: no procedure reads a point it has
// not written itself, so the others would go unread until the next chart writes
// over them. Outside a request every line is written.
void FillReferenceLines(Engine& e, const BandFit* lineFits, const ReferenceLines& lines, double x);

// Writes ChartPoint(first .. first+count-1) = the value of each line fit at x.
void FillChartPoints(Engine& e, const BandFit* lineFits, int count, double x, int first = 1);
// The same for lines read at a value that stays put while a search tries
// weights (a temperature, the runway slope, the contaminant depth, an
// obstacle's height): within a request each reading is evaluated once.
void FillChartPointsOnce(Engine& e, const BandFit* lineFits, int count, double x, int first = 1);
// The same two for a generated list of line fits, one point for each fit: the
// count is the list's own size, never typed at the call.
inline void FillChartPoints(Engine& e, std::span<const BandFit> lineFits, double x, int first = 1) {
  FillChartPoints(e, lineFits.data(), static_cast<int>(lineFits.size()), x, first);
}
inline void FillChartPointsOnce(Engine& e, std::span<const BandFit> lineFits, double x, int first = 1) {
  FillChartPointsOnce(e, lineFits.data(), static_cast<int>(lineFits.size()), x, first);
}

// ---- Extremes of a stage over an interval -------------------------------------

// The greatest or least value a stage takes while the variable its lines are read at runs
// over an interval, found from the lines themselves rather than from readings on a grid: on
// each band of the lines (polynomials of degree 2 at most) the stage is a polynomial of degree
// 3 at most, whose extremes lie at the ends of the band or where it turns. The holds read them,
// so that a figure held over every shallower depth, lower SID point or lighter weight is never
// kinder than the chart's own at any of them, between any two readings too.
struct Extreme {
  double value;    // not a number where the stage gives one anywhere on the interval
  double at;       // where it is taken
  bool justBelow;  // approached just below `at`, an edge where two bands do not quite meet
};

// How far a fit of degree 2 at most rises above its value at hi anywhere over lo <= x <= hi
// (0 where its greatest value there is the one at hi), the value just below an edge included.
double RiseAboveEnd(const BandFit& fit, double lo, double hi);

// The greatest value of a reference-line stage carried between lines u-1 and u at a fixed
// running value, upper(x) - f × (upper(x) - lower(x)) as InterpolateReferenceLines computes it,
// for lo <= x <= hi: upper and lower are the fits of lines u and u-1 in x, and
// f = (L(u) - running value) / divisor. An empty interval gives a value that is not a number.
Extreme GreatestBetweenLines(const BandFit& upper, const BandFit& lower, double f, double lo, double hi);

// The least value of the altitude interpolation above its highest line, where it extrapolates
// the band from 8000 to 10000 ft, P(10000) - ((10000 - alt) / 2000) × (P(10000) - P(8000)),
// with P the altitude lines' fits in temperature, read along a straight line of altitude and
// temperature, alt = altAtZero + altPerDegree × t, for tLow <= t <= tHigh (`at` is the
// temperature). An empty interval gives a value that is not a number.
Extreme LeastAboveHighestAltitude(const BandFit& at8000, const BandFit& at10000, double altAtZero,
                                  double altPerDegree, double tLow, double tHigh);

// ---- Chart values read once per request -------------------------------------

// A limit-weight search reads its charts at up to 17 trial weights, and most of
// what it reads does not depend on the weight: the two altitude rows of a chart
// at the case's temperature, the slope and depth lines of the correction stages,
// the altitude lines of the climb charts. A request lends its record a memo
// (RequestMemoScope) that keeps each such reading, keyed by the address of the
// fits and the exact value they are read at. The fits are the generated tables,
// fixed for the life of the program, so a kept reading is the very value a new
// evaluation would give. Outside a request nothing is kept.
class ChartMemo {
 public:
  static constexpr int kMaxValues = 12;

  ChartMemo();
  ChartMemo(const ChartMemo&) = delete;
  ChartMemo& operator=(const ChartMemo&) = delete;

  // fits[0 .. count-1] evaluated at x (count at most kMaxValues), each fit
  // evaluated on the first reading only.
  const double* Values(const BandFit* fits, int count, double x) { return Find(fits, count, x, 0.0); }

  // RiseAboveEnd of each of fits[0 .. count-1] over lo <= x <= hi (count at most kMaxValues),
  // each worked out on the first reading only.
  const double* RisesAboveEnd(const BandFit* fits, int count, double lo, double hi) {
    return Find(fits, -count, hi, lo);
  }

 private:
  static constexpr int kSlotBits = 6;
  static constexpr int kSlots = 1 << kSlotBits;
  static constexpr int kProbes = 4;
  struct Key {
    const BandFit* fits;  // null: a free slot
    std::uint64_t xBits;
    std::uint64_t loBits;  // RisesAboveEnd only
    int count;             // negative for RisesAboveEnd
  };

  const double* Find(const BandFit* fits, int count, double x, double lo) {
    const auto xBits = std::bit_cast<std::uint64_t>(x);
    const auto loBits = std::bit_cast<std::uint64_t>(lo);
    const auto address = reinterpret_cast<std::uintptr_t>(fits);
    // Fibonacci hashing of the key onto the slots, then a short linear probe.
    unsigned i = static_cast<unsigned>(((address >> 3) ^ xBits ^ (xBits >> 32) ^ static_cast<unsigned>(count)) *
                                           0x9E3779B97F4A7C15ull >>
                                       (64 - kSlotBits));
    for (int probe = 0; probe < kProbes; ++probe, i = (i + 1) % kSlots) {
      const Key& key = keys_[i];
      if (key.fits == fits && key.xBits == xBits && key.count == count && key.loBits == loBits) return values_[i];
      if (key.fits == nullptr) return Keep(static_cast<int>(i), Key{fits, xBits, loBits, count}, x, lo);
    }
    // No free slot near its own: the reading is worked out but not kept.
    return Keep(kSlots, Key{fits, xBits, loBits, count}, x, lo);
  }
  const double* Keep(int slot, const Key& key, double x, double lo);

  // One slot more than the table, for readings that are not kept.
  Key keys_[kSlots + 1];
  double values_[kSlots + 1][kMaxValues];
};

// Lends `e` a memo for the lifetime of the scope, and takes it back.
class RequestMemoScope {
 public:
  explicit RequestMemoScope(Engine& e) : e_(e), previous_(e.Memo) { e_.Memo = &memo_; }
  ~RequestMemoScope() { e_.Memo = previous_; }
  RequestMemoScope(const RequestMemoScope&) = delete;
  RequestMemoScope& operator=(const RequestMemoScope&) = delete;

 private:
  Engine& e_;
  ChartMemo* previous_;
  ChartMemo memo_;
};

// ---- Correction stages at their zero ------------------------------------------

// A wind or slope stage adds its chart's constants only where the wind or the slope is
// not zero, so read as charted a hair of wind or slope would move the figure by a step
// away from the calm or level one. Every stage joins it instead: its constants (and for
// a slope stage its floor, and what its lines read at zero slope apart from their
// labels) come in in proportion to the wind or slope up to the first line of the
// correction grids, 1 kt of wind and 1 % of slope, and in full from there on, so every
// figure the charts give at a wind or slope of at least that is the chart's own.
constexpr double kWindFullFromKt = 1.0;
constexpr double kSlopeFullFromPercent = 1.0;

// How much of a stage's constants applies at `value` (kt or percent, either sign): 0 at
// zero, |value| / fullFrom below fullFrom, 1 from there on.
double StageShare(double value, double fullFrom);

// Which way a chart's figure is the harder one for the flight: a longer distance, a lower
// gradient or limit weight; a speed has no harder side.
enum class Harder { Neither, Greater, Less };

// Of the joined figure and the chart's own, the one on the harder side.
double HarderOf(double joined, double charted, Harder harder);


// ---- Weight stage ----------------------------------------------------------------

// The charts drawn for 10000 lb (the climb-segment gradients and horizontal distances, the
// landing distances, the approach and balked-landing climbs) carry their reading from
// 10000 lb to Weight: ChartPoint(slot of line k) = lineFits[k-1] at Weight, the chart's own
// reference-line procedure carries ChartResult along them, and the stage's addition follows.
// The stage runs at every weight, 10000 lb included. Its lines pass through their labels there
// only to within the fit and its addition belongs to the fit, so a chart that left the stage
// out at exactly 10000 lb would give that one weight a figure apart from the figures of every
// weight beside it: up to 45.6 ft of horizontal distance to the third segment, 5 ft of landing
// distance or 0.013 % of gradient.
void ApplyWeightStage(Engine& e, std::span<const BandFit> lineFits, const ReferenceLines& lines,
                      void (*weightLines)(Engine&), double addition);

// ---- Wind stage --------------------------------------------------------------

// The wind stage of a chart: with V = ChartResult, W = HeadWind and s its StageShare,
// W < 0: ChartResult = V + W × tail(V), then plus s × tailConstant;
// W > 0: ChartResult = V + W × head(V), then plus s × headConstant;
// W = 0: nothing changes. The factor is read once, at V. A tailwind is the harder side: below
// 1 kt there the figure with the constant in full stands where it lies on the `harder` way of
// the joined one.
struct WindStage {
  BandFit tail;
  BandFit head;
  double tailConstant;
  double headConstant;
};
void ApplyWindStage(Engine& e, const WindStage& wind, Harder harder = Harder::Neither);

// ---- Slope stage ---------------------------------------------------------------

// The runway-slope stage of a chart, with V = ChartResult, S = RwySlope and s its
// StageShare: ChartPoint(firstSlot ..) = the reference lines at S, the chart's
// slope-line procedure carries V along them to C; then ChartResult = C + offset, raised
// to `floor` when strictly below it (a floor of 0: none). Below 1 % of slope the stage
// joins the level figure: ChartResult = C - (1 - s) × (Z - V) + s × offset, Z being what
// the lines carry V to at zero slope on the side of S, then raised by s × (floor -
// ChartResult) when below the floor. Where the lines themselves carry V the `harder` way
// from Z (the slope costs the flight something here, as the chart draws it) the chart's
// own figure C + offset (raised to the floor) stands instead where it lies on the harder
// way of the joined one: a step from the level figure toward the harder side. Which side
// of level that is belongs to the chart and may hang on the entry, so it is read from the
// lines: near level, uphill for the dry and compacted-snow takeoffs, downhill for the
// standing-water, slush and snow takeoffs and for the landings.
// Where the lines carry V the kinder way, a constant that would make a helping slope cost
// runway is the chart's own fault, and the join stands. At S = 0 nothing changes.
// ChartPoint is left holding the lines at S.
void ApplySlopeStage(Engine& e, std::span<const BandFit> lines, int firstSlot, void (*slopeLines)(Engine&),
                     double offset, double floor = 0.0, Harder harder = Harder::Neither);

}  // namespace perf
