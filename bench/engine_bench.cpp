// Speed of whole engine requests, one benchmark per workload of
// bench/request_grids.h (dry, sid, obstacle, each wet or contaminated surface,
// landing). Each iteration is one request, taken in turn from the grid.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/request_grids.h"

namespace {

void Requests(benchmark::State& state, const std::string& workload) {
  const std::vector<perf::Engine> grid = bench::WorkloadGrid(workload);
  perf::Engine e;
  std::size_t i = 0;
  for (auto _ : state) {
    e = grid[i];
    bench::RunRequest(workload, e);
    benchmark::DoNotOptimize(e.Weight);
    i = (i + 1) % grid.size();
  }
  state.counters["requests"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

const bool kRegistered = [] {
  for (const std::string& workload : bench::EngineWorkloads()) {
    benchmark::RegisterBenchmark(("Request/" + workload).c_str(), Requests, workload)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
