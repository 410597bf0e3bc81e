// The climb-limited and tire-speed-limited weights: limit weights read directly
// from a chart, without a search. Both are capped at MaxTOWeight and not bounded
// below; CalcTakeoff compares them with MinTOWeight.
#include "performance/kernel/kernel.h"
#include "performance/takeoff/generated/climb_limit_flaps_appr_bleed_off.h"
#include "performance/takeoff/generated/climb_limit_flaps_appr_bleed_on.h"
#include "performance/takeoff/generated/climb_limit_flaps_up_bleed_off.h"
#include "performance/takeoff/generated/climb_limit_flaps_up_bleed_on.h"
#include "performance/takeoff/generated/tire_speed_flaps_appr.h"
#include "performance/takeoff/generated/tire_speed_flaps_up.h"
#include "performance/takeoff/takeoff_charts.h"

namespace perf {

namespace {

// The number of lines of each chart, as the generated tables declare them; both
// bleed-air settings of a climb-limit chart have the same temperature lines.
template <std::size_t N>
constexpr int LineCount(const BandFit (&)[N]) {
  return static_cast<int>(N);
}
constexpr int kClimbLinesFlapsAppr = LineCount(tables::ClimbLimitFlapsApprBldOnLines);  // 0, 5 .. 45 deg C
constexpr int kClimbLinesFlapsUp = LineCount(tables::ClimbLimitFlapsUpBldOnLines);      // 10, 15 .. 40 deg C
constexpr int kTireLinesFlapsAppr = LineCount(tables::TireSpeedFlapsApprLines);         // 8000, 9000, 10000 ft
constexpr int kTireLinesFlapsUp = LineCount(tables::TireSpeedFlapsUpLines);             // 3000, 4000 .. 10000 ft
static_assert(LineCount(tables::ClimbLimitFlapsApprBldOffLines) == kClimbLinesFlapsAppr);
static_assert(LineCount(tables::ClimbLimitFlapsUpBldOffLines) == kClimbLinesFlapsUp);

void CapAtMaxTOWeight(Engine& e) {
  if (e.ChartResult > e.MaxTOWeight) e.ChartResult = e.MaxTOWeight;
}

}  // namespace

// ---- Climb-limited weight ------------------------------------------------------

void FindClimbLimitWeight(Engine& e) {
  if (e.Flaps == 0) {
    FindClimbLimitWeightFlapsUp(e);
  } else {
    FindClimbLimitWeightFlapsAppr(e);
  }
}

void FindClimbLimitWeightFlapsAppr(Engine& e) {
  e.ChartAlt = e.PressAlt;
  if (e.EAI == 1) e.ChartAlt = e.PressAlt + tables::ClimbLimitFlapsApprAntiIceAltitude;
  const BandFit* lines = e.BleedPwr == 1 ? tables::ClimbLimitFlapsApprBldOnLines
                                         : tables::ClimbLimitFlapsApprBldOffLines;
  FillChartPoints(e, lines, kClimbLinesFlapsAppr, e.ChartAlt);
  InterpolateOATClimbFlapsAppr(e);
  CapAtMaxTOWeight(e);
  e.ClimbLimitedWeight = e.ChartResult;
}

void FindClimbLimitWeightFlapsUp(Engine& e) {
  e.ChartAlt = e.PressAlt;
  if (e.EAI == 1) e.ChartAlt = e.PressAlt + tables::ClimbLimitFlapsUpAntiIceAltitude;
  const BandFit* lines = e.BleedPwr == 1 ? tables::ClimbLimitFlapsUpBldOnLines
                                         : tables::ClimbLimitFlapsUpBldOffLines;
  FillChartPoints(e, lines, kClimbLinesFlapsUp, e.ChartAlt);
  InterpolateOATClimbFlapsUp(e);
  CapAtMaxTOWeight(e);
  e.ClimbLimitedWeight = e.ChartResult;
}

void InterpolateOATClimbFlapsAppr(Engine& e) {
  e.ChartResult = InterpolateGrid(e, e.OAT, tables::ClimbLimitFlapsApprFirstTemperature,
                                  tables::ClimbLimitFlapsApprTemperatureSpacing, kClimbLinesFlapsAppr);
}

void InterpolateOATClimbFlapsUp(Engine& e) {
  e.ChartResult = InterpolateGrid(e, e.OAT, tables::ClimbLimitFlapsUpFirstTemperature,
                                  tables::ClimbLimitFlapsUpTemperatureSpacing, kClimbLinesFlapsUp);
}

// ---- Tire-speed-limited weight -------------------------------------------------

void FindTireSpeedWeight(Engine& e) {
  if (e.Flaps == 0) {
    // The tire chart's edges belong to the band below them.
    for (int k = 1; k <= kTireLinesFlapsUp; ++k) {
      e.ChartPoint[k] = EvaluateBandFitEdgeBelow(tables::TireSpeedFlapsUpLines[k - 1], e.OAT);
    }
    InterpolateAltTireSpeedFlapsUp(e);
    e.ChartResult = e.ChartResult - tables::TireSpeedFlapsUpMargin;
    ApplyWindStage(e, tables::TireSpeedFlapsUpWind, Harder::Less);
  } else {
    for (int k = 1; k <= kTireLinesFlapsAppr; ++k) {
      e.ChartPoint[k] = EvaluateBandFitEdgeBelow(tables::TireSpeedFlapsApprLines[k - 1], e.OAT);
    }
    InterpolateAltTireSpeedFlapsAppr(e);
    e.ChartResult = e.ChartResult - tables::TireSpeedFlapsApprMargin;
    // Flaps approach: a tailwind only; a headwind changes nothing.
    if (e.HeadWind < 0.0) {
      const double w = e.ChartResult;
      const double f = EvaluateBandFit(tables::TireSpeedFlapsApprTailwindFactor, w);
      const double carried = e.HeadWind * f + w;
      // A lower limit weight is the harder: below 1 kt the chart's own figure stands where lower.
      e.ChartResult = HarderOf(
          carried + StageShare(e.HeadWind, kWindFullFromKt) * tables::TireSpeedFlapsApprTailwindConstant,
          carried + tables::TireSpeedFlapsApprTailwindConstant, Harder::Less);
    }
  }
  CapAtMaxTOWeight(e);
  e.TireLimitedWeight = e.ChartResult;
}

void InterpolateAltTireSpeedFlapsAppr(Engine& e) {
  e.ChartResult = InterpolateGrid(e, e.PressAlt, tables::TireSpeedFlapsApprFirstAltitude,
                                  tables::TireSpeedFlapsApprAltitudeSpacing, kTireLinesFlapsAppr);
}

void InterpolateAltTireSpeedFlapsUp(Engine& e) {
  e.ChartResult = InterpolateGrid(e, e.PressAlt, tables::TireSpeedFlapsUpFirstAltitude,
                                  tables::TireSpeedFlapsUpAltitudeSpacing, kTireLinesFlapsUp);
}

}  // namespace perf
