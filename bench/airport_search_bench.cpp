// Searching the shipped worldwide database: both files are read from their
// beginning and unscrambled at every search, so the last airport of the airport
// file and an identifier that no airport has are the slow cases. The first search
// of a run also checks the pair against its edition stamp; a later one finds that
// check's result kept.
#include <benchmark/benchmark.h>

#include "airports/airport_reader.h"
#include "airports/edition_check.h"
#include "bench/airport_search.h"

namespace {

enum class Run { First, Later };

void Search(benchmark::State& state, const std::string& identifier, bool found, Run run) {
  airports::EditionCheckMemo kept;
  bool asExpected = true;
  if (run == Run::Later) airports::AirportReader(bench::ShippedDatabase(), kept).FirstSearch(identifier);
  for (auto _ : state) {
    airports::EditionCheckMemo fresh;
    airports::AirportReader reader(bench::ShippedDatabase(), run == Run::Later ? kept : fresh);
    reader.FirstSearch(identifier);
    benchmark::DoNotOptimize(reader.RunwayCount);
    asExpected = asExpected && reader.Fault == airports::DatabaseFault::None && reader.AirportNotFound != found;
  }
  if (!asExpected) state.SkipWithError("the search did not end as expected");
}

void BM_FirstSearchLastAirport(benchmark::State& state) {
  Search(state, bench::LastAirportIdentifier(bench::ShippedDatabase()), true, Run::First);
}
BENCHMARK(BM_FirstSearchLastAirport)->Unit(benchmark::kMillisecond);

void BM_FirstSearchUnknownIdentifier(benchmark::State& state) {
  Search(state, bench::kUnknownIdentifier, false, Run::First);
}
BENCHMARK(BM_FirstSearchUnknownIdentifier)->Unit(benchmark::kMillisecond);

void BM_LaterSearchLastAirport(benchmark::State& state) {
  Search(state, bench::LastAirportIdentifier(bench::ShippedDatabase()), true, Run::Later);
}
BENCHMARK(BM_LaterSearchLastAirport)->Unit(benchmark::kMillisecond);

}  // namespace
