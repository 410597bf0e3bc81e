// Speed of one whole takeoff request over a grid of dry-runway cases: altitude,
// temperature, wind, flaps, bleed air and obstacle mode.
#include <benchmark/benchmark.h>

#include <vector>

#include "performance/kernel/engine.h"
#include "performance/takeoff/takeoff.h"

namespace {

// 5 x 4 x 3 x 2 x 2 x 3 = 1440 cases on a 5500 ft runway with 0.5 slope. Obstacle mode is the
// innermost loop, so neighbouring cases cycle through modes 0, 1 and 2.
std::vector<perf::Engine> CaseGrid() {
  std::vector<perf::Engine> cases;
  for (double alt : {0.0, 2500.0, 5000.0, 8000.0, 10000.0})
    for (double oat : {-10.0, 15.0, 30.0, 45.0})
      for (double wind : {-10.0, 0.0, 15.0})
        for (int flaps : {0, 1})
          for (int bleed : {0, 1})
            for (int obsMode : {0, 1, 2}) {
              perf::Engine e;
              e.PressAlt = alt;
              e.OAT = oat;
              e.HeadWind = wind;
              e.Flaps = flaps;
              e.Bleed = e.BleedPwr = bleed;
              e.RwyLength = 5500;
              e.RwySlope = 0.5;
              e.ObsMode = obsMode;
              e.FieldElev = alt;
              e.SIDAltitude = alt + 3000;
              e.SIDGradient = 300;
              e.ObsHeight = 600;
              e.ObsDist = 20000;
              cases.push_back(e);
            }
  return cases;
}

void BM_CalcTakeoff(benchmark::State& state) {
  // Built once before the timed loop, so building the grid is not measured.
  const std::vector<perf::Engine> grid = CaseGrid();
  perf::Engine e;
  std::size_t i = 0;
  for (auto _ : state) {
    // Copying the case over e on each iteration keeps any result of the previous request from
    // carrying into this one.
    e = grid[i];
    perf::CalcTakeoff(e);
    benchmark::DoNotOptimize(e.Weight);
    i = (i + 1) % grid.size();
  }
  // kIsRate divides the iteration count by the elapsed time, giving cases per second.
  state.counters["cases"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CalcTakeoff);

}  // namespace
