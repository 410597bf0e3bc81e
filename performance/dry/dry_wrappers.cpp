// Dry-runway wrappers: altitude interpolation of the chart, then the flight-manual
// correction stages (engine anti-ice, runway slope along the reference lines, wind).
#include "performance/dry/dry.h"
#include "performance/dry/dry_wrapper_stages.h"
#include "performance/dry/generated/slope_lines.h"
#include "performance/dry/generated/wrapper_corrections.h"
#include "performance/kernel/kernel.h"

namespace perf {

void RunDryWrapper(Engine& e, StepChart chart, double altitude, const DryCorrections* c,
                   double& output) {
  // Reads the chart at the 1000-ft steps below and above the altitude and interpolates linearly
  // between them into ChartResult.
  ReadChartAtAltitude(e, chart, altitude);
  // VR and V2 pass no corrections and keep the altitude-interpolated reading.
  if (c != nullptr) {
    // Only field-length entries set antiIce; it is applied first so the slope lines are entered
    // with the raised value.
    if (c->antiIce && e.EAI == 1) e.ChartResult = e.ChartResult * tables::AntiIceFactorDry;
    // Slope stage, with its offset or floor.
    ApplySlopeStage(e, c->slopeLines, 1, c->slopeLinesProcedure, c->afterSlope, c->floor, c->harder);
    // For V1, Harder::Neither leaves the partial tailwind blend as it is.
    ApplyWindStage(e, *c->wind, c->harder);
  }
  output = e.ChartResult;
}

// For field length, a floor of 0 means none; Greater lets a partial slope or tailwind share fall
// back on the longer charted figure.
const DryCorrections kCorrectionsTOdistDryFlapsUpBldOn{
    true, tables::SlopeTOdistDryFlapsUpBldOn, &SlopeLinesTOdistDryFlapsUpBldOn,
    tables::AfterSlopeTOdistDryFlapsUpBldOn, 0.0, &tables::WindTOdistDryFlapsUpBldOn, Harder::Greater};
const DryCorrections kCorrectionsTOdistDryFlapsUpBldOff{
    true, tables::SlopeTOdistDryFlapsUpBldOff, &SlopeLinesTOdistDryFlapsUpBldOff,
    tables::AfterSlopeTOdistDryFlapsUpBldOff, 0.0, &tables::WindTOdistDryFlapsUpBldOff, Harder::Greater};
const DryCorrections kCorrectionsTOdistDryFlapsApprBldOn{
    true, tables::SlopeTOdistDryFlapsApprBldOn, &SlopeLinesTOdistDryFlapsApprBldOn,
    tables::AfterSlopeTOdistDryFlapsApprBldOn, 0.0, &tables::WindTOdistDryFlapsApprBldOn, Harder::Greater};
const DryCorrections kCorrectionsTOdistDryFlapsApprBldOff{
    true, tables::SlopeTOdistDryFlapsApprBldOff, &SlopeLinesTOdistDryFlapsApprBldOff,
    tables::AfterSlopeTOdistDryFlapsApprBldOff, 0.0, &tables::WindTOdistDryFlapsApprBldOff, Harder::Greater};
// V1 with flaps up takes no offset, but it has a floor. At full slope share, a value below the
// floor is raised to it; at share 0.5, a value of 100 against a floor of 104 becomes 102.
const DryCorrections kCorrectionsV1DryFlapsUpBldOn{
    false, tables::SlopeV1DryFlapsUpBldOn, &SlopeLinesV1DryFlapsUpBldOn,
    0.0, tables::V1FloorDryFlapsUp, &tables::WindV1DryFlapsUpBldOn, Harder::Neither};
const DryCorrections kCorrectionsV1DryFlapsUpBldOff{
    false, tables::SlopeV1DryFlapsUpBldOff, &SlopeLinesV1DryFlapsUpBldOff,
    0.0, tables::V1FloorDryFlapsUp, &tables::WindV1DryFlapsUpBldOff, Harder::Neither};
// Neither an offset nor a floor; it shares its slope-line procedure with the bleed-off entry.
const DryCorrections kCorrectionsV1DryFlapsApprBldOn{
    false, tables::SlopeV1DryFlapsApprBldOn, &SlopeLinesV1DryFlapsAppr,
    0.0, 0.0, &tables::WindV1DryFlapsApprBldOn, Harder::Neither};
// Eight lines: the grid's seven and the 104-kt line the shared slope-line procedure
// reads from 102 kt up (extrapolated from the 100- and 102-kt lines).
const DryCorrections kCorrectionsV1DryFlapsApprBldOff{
    false, tables::SlopeV1DryFlapsApprBldOff, &SlopeLinesV1DryFlapsAppr,
    tables::AfterSlopeV1DryFlapsApprBldOff, 0.0, &tables::WindV1DryFlapsApprBldOff, Harder::Neither};

// Defines the four field-length wrappers; the speed wrappers come from their own list in
// dry_speed_wrappers.cpp.
TAVRIN_DRY_FIELD_LENGTH_WRAPPERS(TAVRIN_DEFINE_DRY_WRAPPER)

TAVRIN_DRY_SLOPE_LINES(TAVRIN_DEFINE_REFERENCE_LINES)

}  // namespace perf
