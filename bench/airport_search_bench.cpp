// Searching the shipped worldwide database: both files are read from their
// beginning and unscrambled at every search, so the last airport of the airport
// file and an identifier that no airport has are the slow cases.
#include <benchmark/benchmark.h>

#include "airports/airport_reader.h"
#include "bench/airport_search.h"

namespace {

void Search(benchmark::State& state, const std::string& identifier, bool found) {
  airports::AirportReader reader(bench::ShippedDatabase());
  for (auto _ : state) {
    reader.FirstSearch(identifier);
    benchmark::DoNotOptimize(reader.RunwayCount);
  }
  if (reader.Fault != airports::DatabaseFault::None || reader.AirportNotFound == found) {
    state.SkipWithError("the search did not end as expected");
  }
}

void BM_FirstSearchLastAirport(benchmark::State& state) {
  Search(state, bench::LastAirportIdentifier(bench::ShippedDatabase()), true);
}
BENCHMARK(BM_FirstSearchLastAirport)->Unit(benchmark::kMillisecond);

void BM_FirstSearchUnknownIdentifier(benchmark::State& state) { Search(state, bench::kUnknownIdentifier, false); }
BENCHMARK(BM_FirstSearchUnknownIdentifier)->Unit(benchmark::kMillisecond);

}  // namespace
