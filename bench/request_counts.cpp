// Runs every request of one workload once, for counting instructions under
// callgrind (the commands are in bench/README.md). Prints the number of requests
// on standard output, and on standard error how many came out on the chart and, of
// the takeoff cases, which limit set their weight.
//   request_counts dry|sid|obstacle|wet|water|slush|wetsnow|drysnow|compsnow|landing
//   request_counts search_last|search_unknown   (one airport search, counted 1)
//   request_counts search_later   (the last airport searched twice; LaterSearch is the second)
#include <cstdio>
#include <string>

#include "airports/airport_reader.h"
#include "bench/airport_search.h"
#include "bench/request_grids.h"

// A search after the first of the run, whose edition check is known: what callgrind counts
// for search_later (--toggle-collect='LaterSearch*').
[[gnu::noinline]] void LaterSearch(airports::AirportReader& reader, const std::string& identifier) {
  reader.FirstSearch(identifier);
}

int main(int argc, char** argv) {
  const std::string workload = argc == 2 ? argv[1] : "";
  if (workload == "search_later") {
    const std::string identifier = bench::LastAirportIdentifier(bench::ShippedDatabase());
    airports::AirportReader reader(bench::ShippedDatabase());
    reader.FirstSearch(identifier);
    LaterSearch(reader, identifier);
    std::printf("1\n");
    std::fprintf(stderr, "%s: %s %s, %d runways\n", workload.c_str(), identifier.c_str(),
                 reader.AirportNotFound ? "not found" : "found", reader.RunwayCount);
    return 0;
  }
  if (workload == "search_last" || workload == "search_unknown") {
    const std::string identifier = workload == "search_last" ? bench::LastAirportIdentifier(bench::ShippedDatabase())
                                                              : bench::kUnknownIdentifier;
    airports::AirportReader reader(bench::ShippedDatabase());
    reader.FirstSearch(identifier);
    std::printf("1\n");
    std::fprintf(stderr, "%s: %s %s, %d runways\n", workload.c_str(), identifier.c_str(),
                 reader.AirportNotFound ? "not found" : "found", reader.RunwayCount);
    return 0;
  }
  const std::vector<perf::Engine> grid = bench::WorkloadGrid(workload);
  if (grid.empty()) {
    std::fprintf(stderr, "usage: request_counts");
    for (const std::string& name : bench::EngineWorkloads()) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, " search_last search_unknown search_later\n");
    return 2;
  }
  int onChart = 0;
  int fieldLimited = 0;
  int obstacleLimited = 0;
  int atMaximum = 0;
  for (perf::Engine e : grid) {
    bench::RunRequest(workload, e);
    if (e.OffChart != 0) continue;
    ++onChart;
    if (workload == "landing") continue;
    // A limit counts where it sets the weight below the maximum takeoff weight: a case the
    // field would allow more than the maximum is limited by the maximum.
    if (e.Weight == e.MaxTOWeight) ++atMaximum;
    else if (e.Weight == e.FieldLimitedWeight) ++fieldLimited;
    else if ((e.ObsMode == 1 || e.ObsMode == 2) && e.Weight == e.ObsLimitedWeight) ++obstacleLimited;
  }
  std::printf("%zu\n", grid.size());
  std::fprintf(stderr, "%s: %zu requests, %d on the chart", workload.c_str(), grid.size(), onChart);
  if (workload != "landing")
    std::fprintf(stderr, ", %d field-limited, %d SID- or obstacle-limited, %d at the maximum weight", fieldLimited,
                 obstacleLimited, atMaximum);
  std::fprintf(stderr, "\n");
  return 0;
}
