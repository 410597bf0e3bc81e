// Static takeoff power: the temperature limit at PressAlt chooses one side (at
// or below the limit, or above it) for all six altitude points; the points are
// then interpolated at PressAlt.
#include "performance/kernel/kernel.h"
#include "performance/takeoff/generated/static_power_eai_off_bleed_off.h"
#include "performance/takeoff/generated/static_power_eai_off_bleed_on.h"
#include "performance/takeoff/generated/static_power_eai_on_bleed_off.h"
#include "performance/takeoff/generated/static_power_eai_on_bleed_on.h"
#include "performance/takeoff/takeoff_charts.h"

namespace perf {

namespace {

struct StaticPowerChart {
  const BandFit& temperatureLimit;  // deg C in PressAlt
  std::span<const BandFit> atOrBelow;  // 0, 2000 .. 10000 ft, in OAT
  std::span<const BandFit> above;
  double offset;                    // added to the interpolated power
};

void ReadStaticPower(Engine& e, const StaticPowerChart& c) {
  const double limit = EvaluateBandFit(c.temperatureLimit, e.PressAlt);
  const std::span<const BandFit> side = e.OAT > limit ? c.above : c.atOrBelow;
  // The power fits are written c0 + c1·OAT + c2·OAT² and summed in that order.
  for (std::size_t k = 1; k <= side.size(); ++k) {
    e.ChartPoint[k] = EvaluateBandFit(side[k - 1], e.OAT, PolyOrder::LowestFirst);
  }
  InterpolatePressAlt(e);
  e.ChartResult = e.ChartResult + c.offset;
  e.StaticTOPower = e.ChartResult;
}

#define TAVRIN_STATIC_POWER(Name, ...)                                                    \
  const StaticPowerChart k##Name{tables::Name##TemperatureLimit, tables::Name##AtOrBelow, \
                                 tables::Name##Above, tables::Name##Offset};
TAVRIN_STATIC_POWER_CHARTS(TAVRIN_STATIC_POWER)
#undef TAVRIN_STATIC_POWER

}  // namespace

#define TAVRIN_STATIC_POWER_PROCEDURE(Name, ...) \
  void Name(Engine& e) { ReadStaticPower(e, k##Name); }
TAVRIN_STATIC_POWER_CHARTS(TAVRIN_STATIC_POWER_PROCEDURE)
#undef TAVRIN_STATIC_POWER_PROCEDURE

}  // namespace perf
