// The stages of the snow-covered runway wrappers, with the chart passed in so
// that the stages can also be read with a fixed chart reading.
#pragma once

#include "performance/kernel/kernel.h"

namespace perf {

// Wet snow: beyond an uncorrected field length and a depth that falls with it,
// the chart gives a limit distance instead of the depth lines.
struct SnowDepthLimit {
  double threshold;         // ft, on the uncorrected field length
  const BandFit* distance;  // limit distance (ft) by the uncorrected field length
  const BandFit* depth;     // limit depth (in) by the uncorrected field length
};

// Correction data of a wet-snow or dry-snow field-length wrapper.
struct SnowFieldLengthStages {
  std::span<const BandFit> depthLines;  // values into ChartPoint(1..9)
  const ReferenceLines& depthReference;  // the depth lines' family, carried at the chart value
  const SnowDepthLimit* limit;  // wet snow only
  double afterDepth;
  std::span<const BandFit> slopeLines;  // values into ChartPoint(1..5)
  void (*slopeHelper)(Engine&);
  double afterSlope;
  const WindStage* wind;
};

// Reads `chart` at PressAlt into TOFieldLength, then the depth (above 0.125 in),
// slope (slope not 0) and wind stages; the result in ChartResult and TOFieldLength.
void RunSnowFieldLength(Engine& e, StepChart chart, const SnowFieldLengthStages& stages);

extern const SnowFieldLengthStages kStagesTOdistWetSnowFlapsUp;
extern const SnowFieldLengthStages kStagesTOdistWetSnowFlapsAppr;
extern const SnowFieldLengthStages kStagesTOdistDrySnowFlapsUp;
extern const SnowFieldLengthStages kStagesTOdistDrySnowFlapsAppr;

// Correction data of a compacted-snow field-length or V1 wrapper.
struct CompSnowStages {
  std::span<const BandFit> slopeLines;  // values into ChartPoint(1..size)
  void (*slopeHelper)(Engine&);
  double afterSlope;
  const WindStage* wind;
  bool antiIceFactor;  // field length: x antiIce; V1: + antiIce
  double antiIce;
  Harder harder;       // the field length's is the longer; a V1 has none
};

// Reads `chart` at PressAlt into `output`, then the slope (slope not 0), wind and
// anti-ice (EAI exactly 1) stages; the result in ChartResult and `output`.
void RunCompSnow(Engine& e, StepChart chart, const CompSnowStages& stages, double& output);

extern const CompSnowStages kStagesTOdistCompSnowFlapsUp;
extern const CompSnowStages kStagesTOdistCompSnowFlapsAppr;
extern const CompSnowStages kStagesV1CompSnowFlapsUp;
extern const CompSnowStages kStagesV1CompSnowFlapsAppr;

}  // namespace perf
