// The reference-line helpers: one shared interpolation, each family's lines as data.
#include "performance/contaminated/contaminated.h"
#include "performance/contaminated/generated/reference_lines.h"
#include "performance/kernel/kernel.h"

namespace perf {

void DepthLinesTOdistCntam(Engine& e) { InterpolateReferenceLines(e, tables::DepthLinesTOdistCntam); }
void DepthLinesTOdistWetSnowFlapsUp(Engine& e) {
  InterpolateReferenceLines(e, tables::DepthLinesTOdistWetSnowFlapsUp);
}
void SlopeLinesTOdistSlushWetDrySnow(Engine& e) {
  InterpolateReferenceLines(e, tables::SlopeLinesTOdistSlushWetDrySnow);
}
void SlopeLinesTOdistWetSnowFlapsUp(Engine& e) {
  InterpolateReferenceLines(e, tables::SlopeLinesTOdistWetSnowFlapsUp);
}
void SlopeLinesTOdistCompSnowFlapsUp(Engine& e) {
  InterpolateReferenceLines(e, tables::SlopeLinesTOdistCompSnowFlapsUp);
}
void SlopeLinesTOdistCompSnowFlapsAppr(Engine& e) {
  InterpolateReferenceLines(e, tables::SlopeLinesTOdistCompSnowFlapsAppr);
}
void SlopeLinesV1WetCompSnowFlapsUp(Engine& e) {
  InterpolateReferenceLines(e, tables::SlopeLinesV1WetCompSnowFlapsUp);
}
void SlopeLinesV1CompSnowFlapsAppr(Engine& e) { InterpolateReferenceLines(e, tables::SlopeLinesV1CompSnowFlapsAppr); }
void SlopeLinesV1WetFlapsAppr(Engine& e) { InterpolateReferenceLines(e, tables::SlopeLinesV1WetFlapsAppr); }
void SlopeLinesTOdistWetFlapsUp(Engine& e) { InterpolateReferenceLines(e, tables::SlopeLinesTOdistWetFlapsUp); }
void SlopeLinesTOdistWetFlapsAppr(Engine& e) { InterpolateReferenceLines(e, tables::SlopeLinesTOdistWetFlapsAppr); }
void SlopeLinesTOdistWaterFlapsAppr(Engine& e) {
  InterpolateReferenceLines(e, tables::SlopeLinesTOdistWaterFlapsAppr);
}
void SlopeLinesTOdistWaterFlapsUp(Engine& e) { InterpolateReferenceLines(e, tables::SlopeLinesTOdistWaterFlapsUp); }

}  // namespace perf
