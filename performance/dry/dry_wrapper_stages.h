// The stages of a dry-runway wrapper, shared by all sixteen wrappers, with the
// chart passed in so that the stages can also be read with fixed chart readings.
#pragma once

#include "performance/kernel/kernel.h"

namespace perf {

// Correction data of one field-length or V1 wrapper.
struct DryCorrections {
  bool antiIce;                    // field length: x 1.1 when EAI is 1
  std::span<const BandFit> slopeLines;  // value of each reference line at RwySlope,
                                        // written to ChartPoint(1..size)
  void (*slopeLinesProcedure)(Engine&);
  double afterSlope;               // added after the slope-line procedure
  double floor;                    // raised to this when strictly below (0: none)
  const WindStage* wind;
  Harder harder;                   // the field length's is the longer; a V1 has none
};

// Reads `chart` at `altitude` and, when `corrections` is given, applies the
// anti-ice, slope and wind stages; leaves the value in ChartResult and `output`.
void RunDryWrapper(Engine& e, StepChart chart, double altitude, const DryCorrections* corrections,
                   double& output);

// Defines a wrapper from its entry in the wrapper lists of dry.h.
#define TAVRIN_DEFINE_DRY_WRAPPER(Name, Output, Flaps, Bleed, Chart, Altitude, Corrections) \
  void Name(Engine& e) { RunDryWrapper(e, &Chart, e.Altitude, Corrections, e.Output); }

// The correction data of each wrapper with a slope and wind stage.
extern const DryCorrections kCorrectionsTOdistDryFlapsUpBldOn;
extern const DryCorrections kCorrectionsTOdistDryFlapsUpBldOff;
extern const DryCorrections kCorrectionsTOdistDryFlapsApprBldOn;
extern const DryCorrections kCorrectionsTOdistDryFlapsApprBldOff;
extern const DryCorrections kCorrectionsV1DryFlapsUpBldOn;
extern const DryCorrections kCorrectionsV1DryFlapsUpBldOff;
extern const DryCorrections kCorrectionsV1DryFlapsApprBldOn;
extern const DryCorrections kCorrectionsV1DryFlapsApprBldOff;

}  // namespace perf
