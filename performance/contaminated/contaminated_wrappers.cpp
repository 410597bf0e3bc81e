// Wrappers of the wet-runway, standing-water and slush takeoff: altitude stepping
// of the chart, then (field lengths, wet-runway V1) the flight-manual correction
// stages for contaminant depth, runway slope, wind and engine anti-ice.
#include <algorithm>
#include <cmath>
#include <limits>

#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/contaminated_stages.h"
#include "performance/contaminated/generated/reference_lines.h"
#include "performance/contaminated/generated/slush_corrections.h"
#include "performance/contaminated/generated/water_corrections.h"
#include "performance/contaminated/generated/wet_corrections.h"
#include "performance/kernel/kernel.h"

namespace perf {

// Depths at or below 0.125 in are read at 0.125 in, so 0.05 gives 0.125 and 0.3 stays 0.3; a NaN
// depth fails the comparison and is also read at 0.125.
double StageDepth(double depth) { return depth > kShallowestDepth ? depth : kShallowestDepth; }

// Only when the case's Depth is not above 0.125 in (NaN included) does the uncorrected chart value
// win over the staged one: Depth 0.1, staged 4800, chart 5000 gives 5000. A NaN chart value never
// wins.
double AtLeastTheShallowestReading(const Engine& e, double staged, double chartValue) {
  return !(e.Depth > kShallowestDepth) && chartValue > staged ? chartValue : staged;
}

// Starts from the stage's own value and raises it to the chart value. Once a NaN is taken, no
// later value replaces it, because nothing compares greater than NaN.
double HeldDepthStage(const Engine& e, const DepthReading& r) {
  double held = r.value;
  auto raise = [&held](double value) {
    if (value > held || std::isnan(value)) held = value;
  };
  raise(r.chartValue);
  // The search runs only up to the limit depth when one applies. If that depth is not above the
  // shallowest, the chart value and the stage value at Depth are all that can be held.
  const double deepest = std::min(e.Depth, r.limitDepth);
  if (!(deepest > kShallowestDepth)) return held;
  // The chart value falls between reference lines u-2 and u-1. f is its place between their
  // labels, and the slots, counted from 1, become 0-based indices into r.lines.
  const int u = UpperReferenceLine(r.reference, r.chartValue);
  const double f = (r.reference.labels[u - 1] - r.chartValue) / r.reference.divisors[u - 2];
  const int upper = r.reference.slots[u - 1] - 1;
  const int lower = r.reference.slots[u - 2] - 1;
  // Between two lines whose greatest value up to the case's depth is the one there, the value
  // carried between them (a weighted mean, 0 <= f <= 1) has its greatest there too. How the
  // lines rise does not hang on the weight: it is read once a request.
  if (f >= 0.0 && f <= 1.0 && deepest == e.Depth) {
    // ChartMemo caches the rises of all lines at once and is used only when the line count fits
    // its capacity. Otherwise each of the two lines is measured on its own.
    double upperRise = 0.0;
    double lowerRise = 0.0;
    if (e.Memo != nullptr && r.lines.size() <= ChartMemo::kMaxValues) {
      const double* rise =
          e.Memo->RisesAboveEnd(r.lines.data(), static_cast<int>(r.lines.size()), kShallowestDepth, e.Depth);
      upperRise = rise[upper];
      lowerRise = rise[lower];
    } else {
      upperRise = RiseAboveEnd(r.lines[upper], kShallowestDepth, e.Depth);
      lowerRise = RiseAboveEnd(r.lines[lower], kShallowestDepth, e.Depth);
    }
    // If neither line rises above its value at Depth anywhere in [0.125, Depth], the greatest is
    // at Depth itself, which is betweenLines plus the offset.
    if (upperRise == 0.0 && lowerRise == 0.0) {
      raise(r.betweenLines + r.offset);
      return held;
    }
  }
  // For f outside 0..1, a limit depth short of Depth, or a line that rises, the greatest of the
  // carried value over the depth range is searched for directly.
  raise(GreatestBetweenLines(r.lines[upper], r.lines[lower], f, kShallowestDepth, deepest).value + r.offset);
  return held;
}

// A null corrections pointer leaves just the chart value at the altitude.
void RunContaminatedWrapper(Engine& e, StepChart chart, double altitude, const ContaminatedCorrections* c,
                            double& output) {
  ReadChartAtAltitude(e, chart, altitude);
  output = e.ChartResult;
  if (c == nullptr) return;
  if (const DepthStage* d = c->depth; d != nullptr) {
    // The limit is read at the chart value before the lines overwrite anything.
    const double f0 = e.ChartResult;
    // StageDepth keeps the lines from being read below 0.125 in.
    const double depth = StageDepth(e.Depth);
    // Without a limit, threshold and limit are 0 and are never used, because `limited` is then
    // false.
    const double threshold = d->threshold != nullptr ? EvaluateBandFit(*d->threshold, f0) : 0.0;
    const double limit = d->limit != nullptr ? EvaluateBandFit(*d->limit, f0) : 0.0;
    FillChartPointsOnce(e, d->lines, depth);
    InterpolateReferenceLines(e, d->reference);
    // Kept for HeldDepthStage, before the limit and offset change ChartResult.
    const double betweenLines = e.ChartResult;
    // `output` still holds the uncorrected chart value from the altitude reading, so the limit
    // length is compared against F0.
    const bool limited = d->limit != nullptr && output > d->limitLength;
    // The limit replaces the carried value, and the offset is added after it. For example, F0
    // above limitLength with Depth 0.5 and threshold(F0) 0.4 gives limit(F0) + offset.
    if (limited && depth > threshold) e.ChartResult = limit;
    e.ChartResult = AtLeastTheShallowestReading(e, e.ChartResult + d->offset, f0);
    if (e.HoldDepthStage) {
      // When the slush limit applies, the held search stops at the threshold depth, since beyond
      // it the limit value already stands in e.ChartResult.
      const double limitDepth = limited ? threshold : std::numeric_limits<double>::infinity();
      e.ChartResult =
          HeldDepthStage(e, {d->lines, d->reference, f0, betweenLines, d->offset, limitDepth, e.ChartResult});
    }
  }
  // The slope stage gets the corrections' Harder rule: Greater for field lengths, Neither for V1.
  if (const SlopeStage* s = c->slope; s != nullptr)
    ApplySlopeStage(e, s->lines, s->firstSlot, s->helper, s->offset, 0.0, c->harder);
  // The wind stage always runs and is dereferenced without a check, so every corrections entry
  // must name a wind stage.
  ApplyWindStage(e, *c->wind, c->harder);
  if (const AntiIceStage* a = c->antiIce; a != nullptr && e.EAI == 1) {
    // A nonzero factor marks a field length and multiplies the value. A V1 entry has factor 0 and
    // adds its increment instead.
    e.ChartResult = a->factor != 0.0 ? e.ChartResult * a->factor : e.ChartResult + a->increment;
  }
  // The final value is written back to the caller's output as well as left in ChartResult.
  output = e.ChartResult;
}

namespace {

// Wet runway: slope, wind, anti-ice.
const SlopeStage kSlopeTOdistWetFlapsUp{tables::SlopeTOdistWetFlapsUp, 1, &SlopeLinesTOdistWetFlapsUp, 0.0};
const SlopeStage kSlopeTOdistWetFlapsAppr{tables::SlopeTOdistWetFlapsAppr, 1, &SlopeLinesTOdistWetFlapsAppr,
                                          tables::SlopeOffsetTOdistWetFlapsAppr};
const SlopeStage kSlopeV1WetFlapsUp{tables::SlopeV1WetFlapsUp, 1, &SlopeLinesV1WetCompSnowFlapsUp,
                                    tables::SlopeOffsetV1WetFlapsUp};
const SlopeStage kSlopeV1WetFlapsAppr{tables::SlopeV1WetFlapsAppr, 1, &SlopeLinesV1WetFlapsAppr,
                                      tables::SlopeOffsetV1WetFlapsAppr};
const AntiIceStage kAntiIceTOdistWetFlapsUp{tables::AntiIceFactorTOdistWetFlapsUp, 0.0};
const AntiIceStage kAntiIceTOdistWetFlapsAppr{tables::AntiIceFactorTOdistWetFlapsAppr, 0.0};
// A factor of 0 sends the V1 entries down the increment branch of the anti-ice stage.
const AntiIceStage kAntiIceV1WetFlapsUp{0.0, tables::AntiIceIncrementV1WetFlapsUp};
const AntiIceStage kAntiIceV1WetFlapsAppr{0.0, tables::AntiIceIncrementV1WetFlapsAppr};

// Standing water and slush: depth, slope, wind. The standing-water flaps-up
// slope lines start at slot 0 (its 6000-ft line).
const DepthStage kDepthTOdistWaterFlapsUp{tables::DepthTOdistWaterFlapsUp, tables::DepthLinesTOdistCntam,
                                          tables::DepthOffsetTOdistWaterFlapsUp, nullptr, nullptr, 0.0};
const DepthStage kDepthTOdistWaterFlapsAppr{tables::DepthTOdistWaterFlapsAppr, tables::DepthLinesTOdistCntam,
                                            tables::DepthOffsetTOdistWaterFlapsAppr, nullptr, nullptr, 0.0};
// Only the slush depth stages carry a threshold fit, a limit fit and a limit length. The water
// stages pass nulls and 0, so their `limited` is never true.
const DepthStage kDepthTOdistSlushFlapsUp{tables::DepthTOdistSlushFlapsUp, tables::DepthLinesTOdistCntam,
                                          tables::DepthOffsetTOdistSlushFlapsUp,
                                          &tables::DepthThresholdTOdistSlushFlapsUp,
                                          &tables::DepthLimitTOdistSlushFlapsUp,
                                          tables::DepthLimitLengthTOdistSlushFlapsUp};
const DepthStage kDepthTOdistSlushFlapsAppr{tables::DepthTOdistSlushFlapsAppr, tables::DepthLinesTOdistCntam,
                                            tables::DepthOffsetTOdistSlushFlapsAppr,
                                            &tables::DepthThresholdTOdistSlushFlapsAppr,
                                            &tables::DepthLimitTOdistSlushFlapsAppr,
                                            tables::DepthLimitLengthTOdistSlushFlapsAppr};
const SlopeStage kSlopeTOdistWaterFlapsUp{tables::SlopeTOdistWaterFlapsUp, 0, &SlopeLinesTOdistWaterFlapsUp,
                                          tables::SlopeOffsetTOdistWaterFlapsUp};
const SlopeStage kSlopeTOdistWaterFlapsAppr{tables::SlopeTOdistWaterFlapsAppr, 1,
                                            &SlopeLinesTOdistWaterFlapsAppr, tables::SlopeOffsetTOdistWaterFlapsAppr};
const SlopeStage kSlopeTOdistSlushFlapsUp{tables::SlopeTOdistSlushFlapsUp, 1, &SlopeLinesTOdistSlushWetDrySnow,
                                          tables::SlopeOffsetTOdistSlushFlapsUp};
const SlopeStage kSlopeTOdistSlushFlapsAppr{tables::SlopeTOdistSlushFlapsAppr, 1,
                                            &SlopeLinesTOdistSlushWetDrySnow, tables::SlopeOffsetTOdistSlushFlapsAppr};

}  // namespace

// Wet runway has no depth stage; its field lengths take the longer result under Harder::Greater.
const ContaminatedCorrections kCorrectionsTOdistWetFlapsUp{nullptr, &kSlopeTOdistWetFlapsUp,
                                                           &tables::WindTOdistWetFlapsUp, &kAntiIceTOdistWetFlapsUp, Harder::Greater};
const ContaminatedCorrections kCorrectionsTOdistWetFlapsAppr{
    nullptr, &kSlopeTOdistWetFlapsAppr, &tables::WindTOdistWetFlapsAppr, &kAntiIceTOdistWetFlapsAppr, Harder::Greater};
// Wet V1 entries use Harder::Neither and the anti-ice increment.
const ContaminatedCorrections kCorrectionsV1WetFlapsUp{nullptr, &kSlopeV1WetFlapsUp, &tables::WindV1WetFlapsUp,
                                                       &kAntiIceV1WetFlapsUp, Harder::Neither};
const ContaminatedCorrections kCorrectionsV1WetFlapsAppr{nullptr, &kSlopeV1WetFlapsAppr,
                                                         &tables::WindV1WetFlapsAppr, &kAntiIceV1WetFlapsAppr, Harder::Neither};
// Standing water and slush leave the anti-ice stage null, so EAI does not affect them.
const ContaminatedCorrections kCorrectionsTOdistWaterFlapsUp{&kDepthTOdistWaterFlapsUp, &kSlopeTOdistWaterFlapsUp,
                                                             &tables::WindTOdistWaterFlapsUp, nullptr, Harder::Greater};
const ContaminatedCorrections kCorrectionsTOdistWaterFlapsAppr{
    &kDepthTOdistWaterFlapsAppr, &kSlopeTOdistWaterFlapsAppr, &tables::WindTOdistWaterFlapsAppr, nullptr, Harder::Greater};
const ContaminatedCorrections kCorrectionsTOdistSlushFlapsUp{&kDepthTOdistSlushFlapsUp, &kSlopeTOdistSlushFlapsUp,
                                                             &tables::WindTOdistSlushFlapsUp, nullptr, Harder::Greater};
const ContaminatedCorrections kCorrectionsTOdistSlushFlapsAppr{
    &kDepthTOdistSlushFlapsAppr, &kSlopeTOdistSlushFlapsAppr, &tables::WindTOdistSlushFlapsAppr, nullptr, Harder::Greater};

// Each wrapper reads its chart at the Engine member named by Altitude and writes the named output
// member.
#define TAVRIN_DEFINE_CONTAMINATED_WRAPPER(Name, Output, Surface, Flaps, Chart, Altitude, Corrections) \
  void Name(Engine& e) { RunContaminatedWrapper(e, &Chart, e.Altitude, Corrections, e.Output); }
// Expands one wrapper definition for each entry of the contaminated wrapper list.
TAVRIN_CONTAMINATED_WRAPPERS(TAVRIN_DEFINE_CONTAMINATED_WRAPPER)
#undef TAVRIN_DEFINE_CONTAMINATED_WRAPPER

TAVRIN_CONTAMINATED_VR_AS_V1(TAVRIN_DEFINE_VR_AS_V1)

}  // namespace perf
