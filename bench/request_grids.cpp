/*
 * Builds the benchmark request grids as vectors of perf::Engine inputs. TakeoffBase gives the 864
 * dry takeoff cases, and the SID, obstacle and surface grids copy it and overwrite a few fields
 * per case. LandingGrid builds its own 3402 cases (7 x 3 x 3 x 3 x 2 x 3 x 3). WorkloadGrid picks
 * a grid by workload name, and RunRequest sends one case to CalcLanding for "landing" and to
 * CalcTakeoff for any other name.
 */
#include "bench/request_grids.h"

#include "performance/landing/landing.h"
#include "performance/takeoff/takeoff.h"

namespace bench {

namespace {

// The core of every takeoff grid: 4 x 3 x 3 x 3 x 2 x 2 x 2 = 864 cases.
std::vector<perf::Engine> TakeoffBase() {
  std::vector<perf::Engine> cases;
  for (double alt : {0.0, 2500.0, 5000.0, 8000.0})
    for (double oat : {-10.0, 15.0, 35.0})
      for (double wind : {-5.0, 0.0, 12.0})
        for (double slope : {-1.0, 0.0, 1.0})
          for (int flaps : {0, 1})
            for (int bleed : {0, 1})
              for (double length : {4000.0, 5500.0}) {
                perf::Engine e;
                e.PressAlt = alt;
                // Field elevation equals the pressure altitude, so SidTakeoffGrid can place the
                // SID altitude 3000 ft above the field.
                e.FieldElev = alt;
                e.OAT = oat;
                e.HeadWind = wind;
                e.RwySlope = slope;
                e.Flaps = flaps;
                // Both bleed fields take the same 0 or 1.
                e.Bleed = e.BleedPwr = bleed;
                e.RwyLength = length;
                cases.push_back(e);
              }
  return cases;
}

// Indexed by runway condition minus one: WorkloadGrid maps condition 1 to "wet" through condition
// 6 to "compsnow".
const char* const kSurfaces[] = {"wet", "water", "slush", "wetsnow", "drysnow", "compsnow"};

}  // namespace

std::vector<perf::Engine> DryTakeoffGrid() { return TakeoffBase(); }

std::vector<perf::Engine> SidTakeoffGrid() {
  std::vector<perf::Engine> cases = TakeoffBase();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    perf::Engine& e = cases[i];
    e.ObsMode = 1;
    e.SIDAltitude = e.FieldElev + 3000.0;
    // Length is the innermost loop, so i / 2 steps past it. Cases 0 and 1 (4000 and 5500 ft) take
    // 150 and cases 2 and 3 take 300, so the gradient alternates with the bleed setting.
    e.SIDGradient = (i / 2) % 2 == 0 ? 150.0 : 300.0;  // ft/nm, on either runway length
  }
  return cases;
}

std::vector<perf::Engine> ObstacleTakeoffGrid() {
  std::vector<perf::Engine> cases = TakeoffBase();
  // A low near obstacle, a second-segment one and a third-segment one in turn.
  const double heights[] = {70.0, 250.0, 600.0};
  const double distances[] = {5000.0, 11000.0, 24000.0};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    perf::Engine& e = cases[i];
    e.ObsMode = 2;
    // 864 is a multiple of 3, so each obstacle goes to 288 cases; for example, i = 4 gives i % 3 =
    // 1, the 250 ft obstacle at 11000 ft.
    e.ObsHeight = heights[i % 3];
    e.ObsDist = distances[i % 3];
  }
  return cases;
}

std::vector<perf::Engine> SurfaceTakeoffGrid(int rwyCond) {
  std::vector<perf::Engine> cases = TakeoffBase();
  const bool depthStage = rwyCond >= 2 && rwyCond <= 5;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    perf::Engine& e = cases[i];
    e.RwyCond = rwyCond;
    // Length is innermost, so depth 0.25 goes with the 4000 ft runway and 0.5 with the 5500 ft
    // one. The next lines lengthen these to 9000 and 10500 ft, or to 6000 and 7500 ft without a
    // depth stage.
    e.Depth = depthStage ? (i % 2 == 0 ? 0.25 : 0.5) : 0.0;
    // Contaminated runways need more length; with it most cases come out at the maximum
    // weight, 185 to 280 of the 864 field-limited (bench/README.md).
    e.RwyLength = e.RwyLength + (depthStage ? 5000.0 : 2000.0);
  }
  return cases;
}

std::vector<perf::Engine> LandingGrid() {
  std::vector<perf::Engine> cases;
  for (int cond = 0; cond <= 6; ++cond)
    for (int eai = 0; eai <= 2; ++eai)
      for (double alt : {0.0, 4000.0, 9000.0})
        for (double oat : {-10.0, 20.0, 40.0})
          for (double weight : {10500.0, 13250.0})
            for (double wind : {-5.0, 0.0, 15.0})
              for (double slope : {-1.0, 0.0, 1.5}) {
                perf::Engine e;
                e.RwyCond = cond;
                e.EAI = eai;
                e.PressAlt = alt;
                e.OAT = oat;
                e.Weight = weight;
                e.HeadWind = wind;
                e.RwySlope = slope;
                e.Depth = cond == 3 ? 0.7 : 0.0;  // slush specific gravity
                cases.push_back(e);
              }
  return cases;
}

const std::vector<std::string>& EngineWorkloads() {
  static const std::vector<std::string> names{"dry",     "sid",     "obstacle", "wet",      "water",
                                              "slush",   "wetsnow", "drysnow",  "compsnow", "landing"};
  return names;
}

std::vector<perf::Engine> WorkloadGrid(const std::string& name) {
  if (name == "dry") return DryTakeoffGrid();
  if (name == "sid") return SidTakeoffGrid();
  if (name == "obstacle") return ObstacleTakeoffGrid();
  if (name == "landing") return LandingGrid();
  for (int cond = 1; cond <= 6; ++cond) {
    if (name == kSurfaces[cond - 1]) return SurfaceTakeoffGrid(cond);
  }
  return {};
}

void RunRequest(const std::string& workload, perf::Engine& e) {
  if (workload == "landing") {
    perf::CalcLanding(e);
  } else {
    perf::CalcTakeoff(e);
  }
}

}  // namespace bench
