// The grids of requests the engine benchmarks and the instruction counts run:
// whole takeoff requests by obstacle mode and runway condition, whole landing
// requests. Most takeoff cases are limited by the field length, the case the
// halving search makes expensive; about a third of the SID and obstacle cases
// are limited by the SID or the obstacle, whose search runs its full length.
#pragma once

#include <string>
#include <vector>

#include "performance/kernel/engine.h"

namespace bench {

// Dry runway, no SID or obstacle: altitude, temperature, wind, slope, flaps,
// bleed air and two runway lengths.
std::vector<perf::Engine> DryTakeoffGrid();
// The dry grid with a SID requirement (ObsMode 1) or an obstacle (ObsMode 2).
std::vector<perf::Engine> SidTakeoffGrid();
std::vector<perf::Engine> ObstacleTakeoffGrid();
// The dry grid's cases on one wet or contaminated runway condition (1 to 6),
// at two contaminant depths where the condition has a depth stage.
std::vector<perf::Engine> SurfaceTakeoffGrid(int rwyCond);
// Landing requests over every runway condition and anti-ice setting.
std::vector<perf::Engine> LandingGrid();

// The names of the workloads above, as the request counter takes them:
// dry, sid, obstacle, wet, water, slush, wetsnow, drysnow, compsnow, landing.
const std::vector<std::string>& EngineWorkloads();
// The cases of a named workload; empty for an unknown name.
std::vector<perf::Engine> WorkloadGrid(const std::string& name);
// Runs one request of a workload on `e` (CalcTakeoff, or CalcLanding).
void RunRequest(const std::string& workload, perf::Engine& e);

}  // namespace bench
