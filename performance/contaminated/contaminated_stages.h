// The correction stages of the wet-runway, standing-water and slush field-length
// and V1 wrappers, as data: which stages a wrapper runs, their reference lines,
// offsets, depth limit, wind factors and anti-ice value.
#pragma once

#include "performance/kernel/kernel.h"

namespace perf {

// Contaminant-depth stage (standing water, slush): runs only when Depth > 0.125 in.
struct DepthStage {
  std::span<const BandFit> lines;  // fits in Depth, one ChartPoint each from 1
  void (*helper)(Engine&);       // the reference-line helper of the family
  double offset;                 // added after the interpolation (and the limit)
  // Slush only: when the chart value F0 is above limitLength and Depth is above
  // threshold(F0), the corrected value is limit(F0). Null when there is no limit.
  const BandFit* threshold;
  const BandFit* limit;
  double limitLength;
};

// Runway-slope stage: runs only when RwySlope is not 0.
struct SlopeStage {
  std::span<const BandFit> lines;  // fits in RwySlope, in slot order
  int firstSlot;                 // ChartPoint slot of the first fit
  void (*helper)(Engine&);
  double offset;                 // added after the interpolation
};

// Engine anti-ice stage: only when EAI is exactly 1.
struct AntiIceStage {
  double factor;                 // field length: multiplied by this
  double increment;              // V1: raised by this
};

struct ContaminatedCorrections {
  const DepthStage* depth;       // null: no depth stage (wet runway)
  const SlopeStage* slope;
  const WindStage* wind;
  const AntiIceStage* antiIce;   // null: no anti-ice stage (standing water, slush)
};

// Reads `chart` at the two 1000-ft steps around `altitude`, copies the value to
// `output`, then runs the stages in the order depth, slope, wind, anti-ice and
// leaves the corrected value in ChartResult and `output`.
void RunContaminatedWrapper(Engine& e, StepChart chart, double altitude, const ContaminatedCorrections* c,
                            double& output);

extern const ContaminatedCorrections kCorrectionsTOdistWetFlapsUp;
extern const ContaminatedCorrections kCorrectionsTOdistWetFlapsAppr;
extern const ContaminatedCorrections kCorrectionsV1WetFlapsUp;
extern const ContaminatedCorrections kCorrectionsV1WetFlapsAppr;
extern const ContaminatedCorrections kCorrectionsTOdistWaterFlapsUp;
extern const ContaminatedCorrections kCorrectionsTOdistWaterFlapsAppr;
extern const ContaminatedCorrections kCorrectionsTOdistSlushFlapsUp;
extern const ContaminatedCorrections kCorrectionsTOdistSlushFlapsAppr;

}  // namespace perf
