// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include <utility>

#include "performance/kernel/registry.h"
#include "performance/landing/landing.h"

namespace perf {

void registerLandingProcedures(ProcedureRegistry& registry) {
  const std::pair<const char*, Procedure> procedures[] = {
      {"CalcLanding", CalcLanding},
      {"DoLandDist", DoLandDist},
      {"LandDistDryWet", LandDistDryWet},
      {"SlopeLinesLandDistDryWet", SlopeLinesLandDistDryWet},
      {"FindLandClimbWeight", FindLandClimbWeight},
      {"InterpolateOATLandClimb", InterpolateOATLandClimb},
      {"VrefByWeight", VrefByWeight},
      {"ApproachClimb", ApproachClimb},
      {"WeightLinesApproachClimb", WeightLinesApproachClimb},
      {"BalkedLandingClimb", BalkedLandingClimb},
      {"WeightLinesBalkedLandingClimb", WeightLinesBalkedLandingClimb},
      {"LandDistCntam", LandDistCntam},
      {"LandDistCompSnow", LandDistCompSnow},
      {"WeightLinesLandDistCompSnow", WeightLinesLandDistCompSnow},
      {"SlopeLinesLandDistCompSnow", SlopeLinesLandDistCompSnow},
      {"LandDistDrySnow", LandDistDrySnow},
      {"LandDistWetSnow", LandDistWetSnow},
      {"WeightLinesLandDistDrySnow", WeightLinesLandDistDrySnow},
      {"WeightLinesLandDistWetSnow", WeightLinesLandDistWetSnow},
      {"SlopeLinesLandDistWetDrySnow", SlopeLinesLandDistWetDrySnow},
      {"LandDistSlush", LandDistSlush},
      {"WeightLinesLandDistSlush", WeightLinesLandDistSlush},
      {"SpecGravLinesLandDistSlush", SpecGravLinesLandDistSlush},
      {"SlopeLinesLandDistSlush", SlopeLinesLandDistSlush},
      {"LandDistWater", LandDistWater},
      {"WeightLinesLandDistWater", WeightLinesLandDistWater},
      {"SlopeLinesLandDistWater", SlopeLinesLandDistWater},
      {"DoServiceCeiling", DoServiceCeiling},
      {"ServiceCeilingSE", ServiceCeilingSE},
  };
  for (const auto& [name, procedure] : procedures) registry.add(name, procedure);
}

}  // namespace perf
