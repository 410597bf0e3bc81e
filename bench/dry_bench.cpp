// Speed of one altitude-step chart reading and of one dry-runway wrapper reading.
#include <benchmark/benchmark.h>

#include "performance/dry/dry.h"

namespace {

// Times a direct chart reading and a dry-runway wrapper on one OAT and weight; each Engine is
// filled once, and DoNotOptimize keeps the field each call writes.
void ChartReading(benchmark::State& state) {
  perf::Engine e;
  e.OAT = 23.5;
  e.Weight = 13250;
  for (auto _ : state) {
    perf::ChartTOdistDryFlapsUpBldOn(e, 4000);
    benchmark::DoNotOptimize(e.ChartResult);
  }
}
BENCHMARK(ChartReading);

// The wrapper reading also sets pressure altitude, EAI, slope and wind on top of the chart
// reading's inputs.
void WrapperReading(benchmark::State& state) {
  perf::Engine e;
  e.OAT = 23.5;
  e.Weight = 13250;
  e.PressAlt = 4350;
  e.EAI = 1;
  e.RwySlope = -0.7;
  e.HeadWind = 8;
  for (auto _ : state) {
    perf::TOdistDryFlapsUpBldOn(e);
    benchmark::DoNotOptimize(e.TOFieldLength);
  }
}
BENCHMARK(WrapperReading);

}  // namespace
