// Enroute single-engine service ceiling. The chart depends on the temperature and the
// weight only; the entered altitude and the ice vanes do not enter it.
#include "performance/kernel/kernel.h"
#include "performance/landing/generated/service_ceiling.h"
#include "performance/landing/landing.h"

namespace perf {

void DoServiceCeiling(Engine& e) {
  e.PressAlt = e.EnrouteAltitude;
  e.OAT = e.EnrouteOAT;
  e.Weight = e.EnrouteCalcWeight;
  ServiceCeilingSE(e);
  e.PressAlt = e.EnrouteAltitude;
  e.OAT = e.EnrouteOAT;
}

void ServiceCeilingSE(Engine& e) {
  e.Weight = e.EnrouteCalcWeight;
  FillChartPoints(e, tables::ServiceCeilingSEWeightLines, e.EnrouteOAT);
  // Line k stands for 9000 + 500 × (k − 1) lb; the reference-line rule read at the
  // weight interpolates between neighbouring lines and extrapolates beyond the outer ones.
  e.ChartResult = e.EnrouteCalcWeight;
  InterpolateReferenceLines(e, tables::ServiceCeilingSEWeightRef);
  e.ChartResult = e.ChartResult + tables::ServiceCeilingSEAddFt;
  e.CeilingSE = e.ChartResult;
}

}  // namespace perf
