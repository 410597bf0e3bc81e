// Wet-snow and dry-snow wrappers: altitude interpolation of the chart, then for
// the field length the flight-manual correction stages for contaminant depth
// (wet snow with its limit distance for deep snow on long runs), runway slope
// and wind. VR is V1 on these surfaces, and V2 the slush V2 but for wet snow
// with flaps up.
#include <limits>

#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/contaminated_snow.h"
#include "performance/contaminated/contaminated_stages.h"
#include "performance/contaminated/generated/reference_lines.h"
#include "performance/contaminated/generated/snow_stages.h"
#include "performance/contaminated/snow_wrapper_stages.h"
#include "performance/kernel/kernel.h"

namespace perf {

namespace {

// Wet snow only: the threshold on the uncorrected field length, plus band fits in that length for
// the limit distance and the limit depth.
const SnowDepthLimit kLimitWetSnowFlapsUp{tables::LimitThresholdTOdistWetSnowFlapsUp,
                                          &tables::LimitDistTOdistWetSnowFlapsUp,
                                          &tables::LimitDepthTOdistWetSnowFlapsUp};
const SnowDepthLimit kLimitWetSnowFlapsAppr{tables::LimitThresholdTOdistWetSnowFlapsAppr,
                                            &tables::LimitDistTOdistWetSnowFlapsAppr,
                                            &tables::LimitDepthTOdistWetSnowFlapsAppr};

}  // namespace

void RunSnowFieldLength(Engine& e, StepChart chart, const SnowFieldLengthStages& s) {
  ReadChartAtAltitude(e, chart, e.PressAlt);
  // Keeps the uncorrected length for the threshold test below, which must not see the depth
  // correction; it is overwritten at the end.
  e.TOFieldLength = e.ChartResult;
  {
    const double uncorrected = e.ChartResult;
    const double depth = StageDepth(e.Depth);
    if (s.limit != nullptr) {
      // Both limits are read at the uncorrected length and kept in ChartPoint 10 and 11 for the
      // depth-limit test below.
      e.ChartPoint[10] = EvaluateBandFit(*s.limit->distance, uncorrected);
      e.ChartPoint[11] = EvaluateBandFit(*s.limit->depth, uncorrected);
    }
    FillChartPointsOnce(e, s.depthLines, depth);
    // ChartResult still holds the uncorrected length, which is carried between the depth reference
    // lines whose values at this depth were just filled.
    InterpolateReferenceLines(e, s.depthReference);
    const double betweenLines = e.ChartResult;
    // Only wet snow whose uncorrected length is strictly above its threshold is limited; dry snow,
    // having no limit, never is.
    const bool limited = s.limit != nullptr && e.TOFieldLength > s.limit->threshold;
    if (limited && depth > e.ChartPoint[11]) {
      e.ChartResult = e.ChartPoint[10];
    }
    // The after-depth offset goes in before the shallowest-reading check, which also takes the
    // uncorrected length.
    e.ChartResult = AtLeastTheShallowestReading(e, e.ChartResult + s.afterDepth, uncorrected);
    if (e.HoldDepthStage) {
      // When not limited, the held stage gets an infinite limit depth, which no finite depth
      // exceeds.
      const double limitDepth = limited ? e.ChartPoint[11] : std::numeric_limits<double>::infinity();
      e.ChartResult = HeldDepthStage(
          e, {s.depthLines, s.depthReference, uncorrected, betweenLines, s.afterDepth, limitDepth, e.ChartResult});
    }
  }
  // No floor here. On a partial slope share, if the sloped reading exceeds the zero-slope one,
  // Greater keeps the charted value wherever it is longer than the blend.
  ApplySlopeStage(e, s.slopeLines, 1, s.slopeHelper, s.afterSlope, 0.0, Harder::Greater);
  // On a partial tailwind share, Greater keeps the full tailwind figure wherever it is longer.
  ApplyWindStage(e, *s.wind, Harder::Greater);
  e.TOFieldLength = e.ChartResult;
}

// Wet snow with flaps up has its own depth and slope lines; the other three tables share the
// contaminated depth lines and the slush and wet/dry-snow slope lines.
const SnowFieldLengthStages kStagesTOdistWetSnowFlapsUp{
    tables::DepthTOdistWetSnowFlapsUp, tables::DepthLinesTOdistWetSnowFlapsUp, &kLimitWetSnowFlapsUp,
    tables::AfterDepthTOdistWetSnowFlapsUp, tables::SlopeTOdistWetSnowFlapsUp, &SlopeLinesTOdistWetSnowFlapsUp,
    tables::AfterSlopeTOdistWetSnowFlapsUp, &tables::WindTOdistWetSnowFlapsUp};
const SnowFieldLengthStages kStagesTOdistWetSnowFlapsAppr{
    tables::DepthTOdistWetSnowFlapsAppr, tables::DepthLinesTOdistCntam, &kLimitWetSnowFlapsAppr,
    tables::AfterDepthTOdistWetSnowFlapsAppr, tables::SlopeTOdistWetSnowFlapsAppr, &SlopeLinesTOdistSlushWetDrySnow,
    tables::AfterSlopeTOdistWetSnowFlapsAppr, &tables::WindTOdistWetSnowFlapsAppr};
// Dry snow passes no limit, so its depth reading is never replaced by a limit distance.
const SnowFieldLengthStages kStagesTOdistDrySnowFlapsUp{
    tables::DepthTOdistDrySnowFlapsUp, tables::DepthLinesTOdistCntam, nullptr,
    tables::AfterDepthTOdistDrySnowFlapsUp, tables::SlopeTOdistDrySnowFlapsUp, &SlopeLinesTOdistSlushWetDrySnow,
    tables::AfterSlopeTOdistDrySnowFlapsUp, &tables::WindTOdistDrySnowFlapsUp};
const SnowFieldLengthStages kStagesTOdistDrySnowFlapsAppr{
    tables::DepthTOdistDrySnowFlapsAppr, tables::DepthLinesTOdistCntam, nullptr,
    tables::AfterDepthTOdistDrySnowFlapsAppr, tables::SlopeTOdistDrySnowFlapsAppr, &SlopeLinesTOdistSlushWetDrySnow,
    tables::AfterSlopeTOdistDrySnowFlapsAppr, &tables::WindTOdistDrySnowFlapsAppr};

// Surface and Flaps go unused; each wrapper hands its chart's address and its stage table on.
#define TAVRIN_DEFINE_SNOW_FIELD_LENGTH(Name, Surface, Flaps, Chart, Stages) \
  void Name(Engine& e) { RunSnowFieldLength(e, &Chart, Stages); }
TAVRIN_SNOW_FIELD_LENGTH_WRAPPERS(TAVRIN_DEFINE_SNOW_FIELD_LENGTH)
#undef TAVRIN_DEFINE_SNOW_FIELD_LENGTH

TAVRIN_SNOW_SPEEDS(TAVRIN_DEFINE_SNOW_SPEED)
TAVRIN_SNOW_VR_AS_V1(TAVRIN_DEFINE_VR_AS_V1)

#define TAVRIN_DEFINE_V2_AS_SLUSH(Name, Surface, Flaps, SlushV2) \
  void Name(Engine& e) {                         \
    SlushV2(e);                                  \
    e.V2 = e.ChartResult;                        \
  }
TAVRIN_SNOW_V2_AS_SLUSH(TAVRIN_DEFINE_V2_AS_SLUSH)
#undef TAVRIN_DEFINE_V2_AS_SLUSH

}  // namespace perf
