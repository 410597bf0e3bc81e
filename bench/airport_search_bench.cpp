// Searching the shipped worldwide database: both files are read from their
// beginning and unscrambled at every search, so an identifier near the end of
// the airport file is the slow case. It should stay well under 50 ms.

#include "airports/airport_reader.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_FirstSearchNearTheEnd(benchmark::State& state)
{
    airports::AirportReader reader(std::filesystem::path(TAVRIN_SOURCE_DIR) / "data");
    for (auto _ : state) {
        reader.FirstSearch("ZYTX");
        benchmark::DoNotOptimize(reader.RunwayCount);
    }
    if (reader.AirportNotFound != 0 || reader.RunwayCount == 0) state.SkipWithError("ZYTX not found");
}
BENCHMARK(BM_FirstSearchNearTheEnd)->Unit(benchmark::kMillisecond);

} // namespace
