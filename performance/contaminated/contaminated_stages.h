// The correction stages of the wet-runway, standing-water and slush field-length
// and V1 wrappers, as data: which stages a wrapper runs, their reference lines,
// offsets, depth limit, wind factors and anti-ice value.
#pragma once

#include "performance/kernel/kernel.h"

namespace perf {

// The shallowest contaminant the charts take, in.
inline constexpr double kShallowestDepth = 0.125;

// The depth stages of the standing-water, slush, wet-snow and dry-snow field lengths run at
// every depth, the shallowest included, with their offsets and limits: read only above it, a
// hair deeper than 0.125 in would cost a step of runway (up to 195 lb of weight) that the
// layer at 0.125 in, and every one below it, never paid. A depth at or below the shallowest
// is read at the shallowest (the lines are not drawn below it), and there the chart's own
// reading without the stage stands where it is the longer: the figure at the least depth is
// the harder of the two sides that meet there.
double StageDepth(double depth);
double AtLeastTheShallowestReading(const Engine& e, double staged, double chartValue);

// Contaminant-depth stage (standing water, slush).
struct DepthStage {
  std::span<const BandFit> lines;  // fits in Depth, one ChartPoint each from 1
  const ReferenceLines& reference;  // the family's reference lines, carried at the chart value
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
  Harder harder;                 // the field length's is the longer; a V1 has none
};

// One reading of the depth stage of a wet-snow, dry-snow, slush or standing-water field-length
// wrapper, as the wrapper took it at Depth.
struct DepthReading {
  std::span<const BandFit> lines;   // the depth lines' fits, written to ChartPoint from 1
  const ReferenceLines& reference;  // their family
  double chartValue;                // the uncorrected chart value, at which the lines are carried
  double betweenLines;              // the value carried between the lines at Depth
  double offset;                    // what the stage adds after the lines (and the limit)
  double limitDepth;                // beyond it the limit value stands; infinite where none does
  double value;                     // the stage's value at Depth, all of the above taken
};

// What the depth stage gives while Engine::HoldDepthStage is set: the greatest value it takes at
// any depth from the shallowest up to Depth. At the shallowest depth the longer of the chart value
// and the stage's value stands; above it the value carried between the depth lines plus the offset, up
// to the limit depth, and beyond it the limit value, which a layer deeper than the limit depth
// finds in its own value. The slope and wind stages after it never give a shorter run for a
// longer one, so the field length is then the greatest the chart gives at any depth up to the
// case's. A value that is not a number stays one.
double HeldDepthStage(const Engine& e, const DepthReading& r);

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
