// Speed of one contaminated-runway field-length wrapper with every stage at work.
#include <benchmark/benchmark.h>

#include "performance/contaminated/contaminated.h"

namespace {

// Times two wet and contaminated wrappers on fixed inputs: each Engine is filled once before its
// loop, every iteration recomputes from the same fields, and DoNotOptimize keeps the output field
// that the wrapper writes from being dropped as unused.
void SlushFieldLengthAllStages(benchmark::State& state) {
  perf::Engine e;
  e.OAT = 12.5;
  e.Weight = 13250;
  e.PressAlt = 4350;
  e.Depth = 0.4;
  e.RwySlope = -0.7;
  e.HeadWind = -6;
  for (auto _ : state) {
    perf::TOdistSlushFlapsAppr(e);
    benchmark::DoNotOptimize(e.TOFieldLength);
  }
}
BENCHMARK(SlushFieldLengthAllStages);

// Unlike the slush case, this case sets EAI and leaves Depth at its default.
void WetV1AllStages(benchmark::State& state) {
  perf::Engine e;
  e.OAT = 27;
  e.Weight = 14100;
  e.PressAlt = 2600;
  e.EAI = 1;
  e.RwySlope = 1.1;
  e.HeadWind = 9;
  for (auto _ : state) {
    perf::V1WetFlapsUp(e);
    benchmark::DoNotOptimize(e.V1);
  }
}
BENCHMARK(WetV1AllStages);

}  // namespace
