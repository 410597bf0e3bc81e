// The members of the engine record, written once as X-macro lists.
// engine.h expands them into struct Engine; the record access (names for the
// probe and the golden-case tests) expands the same lists, so a member added
// here is at once settable and printed by name.
//
// To add a variable: append one line `X(Name)` to the group of its family (or
// start a new group with a comment line). Every member starts at 0 / false,
// except the shared values of TAVRIN_ENGINE_SHARED, which carry their start value.
#pragma once

// Double members (64-bit floating point).
#define TAVRIN_ENGINE_DOUBLES(X) \
  /* case inputs of a takeoff request */ \
  X(PressAlt) \
  X(OAT) \
  X(HeadWind) \
  X(RwyLength) \
  X(RwySlope) \
  X(Depth) \
  X(ObsHeight) \
  X(ObsDist) \
  X(FieldElev) \
  X(SIDGradient) \
  X(SIDAltitude) \
  X(EnteredWeight) \
  /* takeoff results */ \
  X(Weight) \
  X(FieldLimitedWeight) \
  X(ClimbLimitedWeight) \
  X(BrakeLimitedWeight) \
  X(ObsLimitedWeight) \
  X(TireLimitedWeight) \
  X(TOFieldLength) \
  X(Seg1Gradient) \
  X(NetSeg2Gradient) \
  X(Seg3Gradient) \
  X(HorizDistSeg3) \
  X(V1) \
  X(VR) \
  X(V2) \
  X(V35) \
  X(Vfr) \
  X(Vref) \
  X(StaticTOPower) \
  /* on a wet or contaminated runway: the surface chart's own field length at the \
     last reading, before the dry-runway floor */ \
  X(ContamTOFieldLength) \
  /* on a contaminated runway: the wet runway chart's field length at the last \
     reading, before its own dry-runway floor */ \
  X(WetTOFieldLength) \
  /* on a dry runway with bleed air on (also the dry floor of a wet or \
     contaminated one): the bleed-on chart's field length at the last reading, \
     before the bleed-off floor */ \
  X(BleedOnTOFieldLength) \
  /* on a contaminated runway in SID or obstacle mode: the SID- or \
     obstacle-limited weight of its own charts, before the wet runway's cap */ \
  X(ContamObsLimitedWeight) \
  /* in SID or obstacle mode, at the takeoff weight as shown: the gradient the \
     SID or the obstacle asks (percent; a SID's from the end of the takeoff \
     distance), the gradient tested against it, and the height above the end of \
     the takeoff distance to which V2 and takeoff flaps are held where only the \
     net second segment climbing on to the obstacle clears it (0: the second \
     segment to 400 ft and the third segment clear it) */ \
  X(ObsGradientNeeded) \
  X(ObsGradientTested) \
  X(ObsHoldHeight) \
  /* in SID or obstacle mode, at the takeoff weight as shown: the net second \
     segment gradient of the climb the SID or obstacle is judged on (to the SID \
     altitude, to the obstacle, to 400 ft before the third segment, or to the \
     height held), read at the top of that climb, as the card prints it \
     (rounded down to the tenth); 0 where the obstacle lies in the first segment */ \
  X(NetSeg2GradientFlown) \
  /* in obstacle mode, at the takeoff weight as shown: the third-segment \
     gradient the verdict flies from where the third segment starts, as the card \
     prints it; 0 where no third segment is flown before the obstacle */ \
  X(Seg3GradientFlown) \
  /* chart working variables */ \
  X(ChartResult) \
  X(ChartAlt) \
  X(ChartOAT) \
  /* takeoff search variables */ \
  X(FieldLimitedSearch) \
  X(ObsHeightAboveTOD) \
  X(ObsDistFromTOD) \
  X(ObsDistFromTODCopy) \
  X(RequiredGradient) \
  /* landing results */ \
  X(LandClimbLimitedWeight) \
  X(DryLandDist) \
  X(DryLandDistFlapsUp) \
  X(WetLandDist) \
  X(WetLandDistFlapsUp) \
  X(ActualLandDist) \
  X(LandDistFlapsUp) \
  X(OEILandDist) \
  X(ContamLandDist) \
  X(ContamLandDistAlt) \
  X(ApproachClimbGradient) \
  X(BalkedClimbGradient) \
  X(BalkedClimbRate) \
  /* landing results the windows print that no procedure sets (stay 0) */ \
  X(GrndRollRev) \
  X(Over50RevVref10) \
  X(Over50RevVref) \
  X(GrndRollNoRev) \
  X(Over50NoRevVref10) \
  X(Over50NoRevVref) \
  X(MinLDA) \
  /* enroute case inputs */ \
  X(EnrouteAltitude) \
  X(EnrouteOAT) \
  X(EnrouteCalcWeight) \
  /* enroute results */ \
  X(CeilingSE) \
  /* enroute results the window prints that no procedure sets (stay 0) */ \
  X(MaxEnrouteWeight) \
  X(MaxCruiseTorque1700) \
  X(MaxCruiseTorque1800) \
  X(NormCruiseTorque1700) \
  X(NormCruiseTorque1800) \
  X(OEICruiseTorque1900) \
  X(OEIClimbRate) \
  X(OEIClimbGradient)

// Integer members (codes and flags).
#define TAVRIN_ENGINE_INTS(X) \
  /* case inputs of a takeoff request */ \
  X(RwyCond) \
  X(Flaps) \
  X(EAI) \
  X(Bleed) \
  X(BleedPwr) \
  X(ObsMode) \
  /* takeoff results */ \
  X(OffChart) \
  X(ObsSegment) \
  /* the rule that set ObsLimitedWeight, the requirement met by the least \
     there (the wet runway's where WetObsWeightUsed, the dry runway's where \
     DryObsWeightUsed), as the number of its ObstacleRule: 1 the first \
     segment; 2 the net second segment, the obstacle at most 400 ft above the \
     end of the takeoff distance; above 400 ft, 3 the third segment and 4 the \
     net second segment clearing 400 ft at the obstacle's distance (both \
     needed), or 5 the net second segment climbing on to the obstacle; 0 when \
     no obstacle weight was found */ \
  X(ObsWeightRule) \
  /* the ObstacleRule by which the obstacle is cleared at the takeoff weight as \
     shown, whose gradients ObsGradientNeeded and ObsGradientTested are; 0 \
     without an obstacle */ \
  X(ObsRuleAsShown) \
  /* 0 when the climb-limit chart set ClimbLimitedWeight; 1, 2 or 3 when the \
     first-, second- or third-segment gradient did: ClimbLimitedWeight is the \
     heaviest whole-pound weight at which every segment gradient is above zero, \
     and this segment's is not 1 lb above it (0 then: not even at MinTOWeight) */ \
  X(ClimbWeightByGradient) \
  /* 1 when the dry runway's field length was the greater at the last reading \
     (the takeoff weight after a request): the dry figure set the field length \
     and, where the field length limits, the weight */ \
  X(DryFieldLengthUsed) \
  /* 1 when, on a contaminated runway, the wet runway's field length was the \
     greatest at the last reading */ \
  X(WetFieldLengthUsed) \
  /* 1 when the dry runway's bleed-off field length was greater than the \
     bleed-on one in use at the last reading */ \
  X(BleedOffFieldLengthUsed) \
  /* 1 when, on a contaminated runway, the wet runway's SID- or \
     obstacle-limited weight was the lower and set ObsLimitedWeight */ \
  X(WetObsWeightUsed) \
  /* 1 when, on a wet or contaminated runway, the dry runway's SID- or \
     obstacle-limited weight was the lower and set ObsLimitedWeight */ \
  X(DryObsWeightUsed) \
  /* landing, 1 when the wet-runway distance was the greater on a contaminated \
     runway: flaps down, flaps up */ \
  X(WetLandDistUsed) \
  X(WetLandDistFlapsUpUsed) \
  /* landing, 1 when the approach-climb gradient set LandClimbLimitedWeight (0 \
     then: no weight from MinLandWeight up reaches it) */ \
  X(LandClimbWeightByGradient)

// Boolean members that start False.
#define TAVRIN_ENGINE_BOOLS(X)

// Double arrays: X(Name, element count); element i is Name[i] (Name(i) by name).
#define TAVRIN_ENGINE_ARRAYS(X) \
  /* chart working variables: points handed to the interpolators and stages */ \
  X(ChartPoint, 13)

// Shared values of the application state that the engine reads, at their start
// values; the windows keep them in step with the application state.
// X(type, Name, start value).
#define TAVRIN_ENGINE_SHARED(X) \
  /* weight limits, lb */ \
  X(double, MaxTOWeight, 15000.0) \
  X(double, MinTOWeight, 10000.0) \
  X(double, MinLandWeight, 10000.0) \
  /* unit of SIDGradient: true percent, false ft/nm */ \
  X(bool, SIDGradientPercent, false)
