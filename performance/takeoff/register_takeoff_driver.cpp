// Registers this family's engine procedures by name (see performance/kernel/registry.h).
#include "performance/kernel/registry.h"
#include "performance/takeoff/takeoff.h"

namespace perf {

// Each entry pairs a name with a procedure that takes only the Engine; where a function is
// overloaded, the one-argument form forwards to StandardTakeoffCalls().
void registerTakeoffDriverProcedures(ProcedureRegistry& registry) {
  // The casts pick the overloads that read the aircraft's charts.
  registry.add("CalcTakeoff", static_cast<Procedure>(&CalcTakeoff));
  registry.add("DoTOdist", &DoTOdist);
  registry.add("DoTOdistDryFloor", static_cast<Procedure>(&DoTOdistDryFloor));
  registry.add("DoTOdistBleedFloor", static_cast<Procedure>(&DoTOdistBleedFloor));
  registry.add("DoV1", &DoV1);
  registry.add("DoVR", &DoVR);
  registry.add("DoV2", &DoV2);
  registry.add("TOdistDry", &TOdistDry);
  registry.add("V1Dry", &V1Dry);
  registry.add("VRDry", &VRDry);
  registry.add("V2Dry", &V2Dry);
  registry.add("TOdistCntam", &TOdistCntam);
  registry.add("V1Cntam", &V1Cntam);
  registry.add("VRCntam", &VRCntam);
  registry.add("V2Cntam", &V2Cntam);
  registry.add("DoSeg1Grad", &DoSeg1Grad);
  registry.add("DoSeg2Grad", &DoSeg2Grad);
  registry.add("DoSeg3Grad", &DoSeg3Grad);
  registry.add("DoHorizDistSeg3", &DoHorizDistSeg3);
  registry.add("DoTOpower", &DoTOpower);
  // Keeps the heaviest weight from MinTOWeight up to MaxTOWeight whose field length fits
  // RwyLength, and sets OffChart to -1 when even MinTOWeight fails.
  registry.add("FindFieldLengthWeight", static_cast<Procedure>(&FindFieldLengthWeight));
  // Both gradient searches start from the lower of FieldLimitedWeight and MaxTOWeight, and never
  // look above it.
  registry.add("FindSIDWeight", static_cast<Procedure>(&FindSIDWeight));
  registry.add("FindObstacleWeight", static_cast<Procedure>(&FindObstacleWeight));
  // Expects ClimbLimitedWeight from the chart; lowers it to the heaviest whole pound where every
  // segment climbs, or 0.
  registry.add("LimitClimbWeightByGradients", static_cast<Procedure>(&LimitClimbWeightByGradients));
  registry.add("SIDReqGradient", &SIDReqGradient);
  registry.add("ObstacleReqGradient", static_cast<Procedure>(&ObstacleReqGradient));
  registry.add("ObstacleReqGradientSeg3", static_cast<Procedure>(&ObstacleReqGradientSeg3));
  // Acts only for ObsMode 1 (SID) or 2 (obstacle), and judges Weight rounded to the pound.
  registry.add("ClimbAsShown", static_cast<Procedure>(&ClimbAsShown));
}

}  // namespace perf
