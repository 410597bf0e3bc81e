// Chart selectors on the aircraft's charts: which chart serves each case, and
// the weight clamp of the field-length and speed selectors.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "performance/kernel/record_access.h"
#include "performance/kernel/registry.h"
#include "performance/takeoff/takeoff.h"

namespace {

using perf::Engine;

// A mid-envelope dry case, with slope and wind so that every stage runs.
Engine DryCase(int flaps, int bleed, int eai) {
  Engine e;
  e.PressAlt = 3500;
  e.OAT = 22;
  // ChartAlt and ChartOAT are set on their own rather than left to follow PressAlt and OAT, so the
  // case fixes every altitude and temperature input a chart might read.
  e.ChartAlt = 4200;
  e.ChartOAT = 18;
  e.HeadWind = 8;
  e.RwySlope = 0.8;
  // 13250 lb lies above the 10000 to 10500 lb band that WeightClamp covers, so the selectors read
  // this case at its own weight.
  e.Weight = 13250;
  e.Flaps = flaps;
  // Both bleed-air copies start equal here; SelectorBleedCopy overwrites BleedPwr afterwards to
  // make them disagree.
  e.Bleed = e.BleedPwr = bleed;
  e.EAI = eai;
  return e;
}

// One row: a selector, the flaps, bleed and anti-ice codes fed to DryCase, and the registered
// chart whose result the selector must reproduce; name becomes the test name.
struct Route {
  const char* name;
  const char* selector;
  int flaps, bleed, eai;
  const char* chart;
};

// Lets gtest print a failing row by its name instead of its raw fields.
void PrintTo(const Route& c, std::ostream* os) { *os << c.name; }

class SelectorRoute : public testing::TestWithParam<Route> {};

// The selector leaves the record exactly as the chart it names does.
TEST_P(SelectorRoute, CallsTheChartOfTheCase) {
  const Route& r = GetParam();
  const perf::ProcedureRegistry& procedures = perf::allEngineProcedures();
  Engine bySelector = DryCase(r.flaps, r.bleed, r.eai);
  // The copy is taken before either call, so both procedures start from the same record.
  Engine byChart = bySelector;
  procedures.call(r.selector, bySelector);
  procedures.call(r.chart, byChart);
  // Comparing every member, not just the chart's output, also catches any field the selector
  // writes or leaves differently from its chart.
  EXPECT_EQ(perf::ListMembers(bySelector), perf::ListMembers(byChart));
}

// The rows show three rules: field length ignores anti-ice (flaps approach, bleed off, EAI 1 reads
// the plain bleed-off chart), the third segment picks by bleed alone, and the power chart picks by
// anti-ice and bleed, not by flaps.
INSTANTIATE_TEST_SUITE_P(
    Routes, SelectorRoute,
    testing::Values(
        Route{"FieldLengthUpBleedOn", "DoTOdist", 0, 1, 0, "TOdistDryFlapsUpBldOn"},
        Route{"FieldLengthUpBleedOff", "DoTOdist", 0, 0, 0, "TOdistDryFlapsUpBldOff"},
        Route{"FieldLengthApprBleedOn", "DoTOdist", 1, 1, 0, "TOdistDryFlapsApprBldOn"},
        Route{"FieldLengthApprBleedOffAntiIce", "DoTOdist", 1, 0, 1, "TOdistDryFlapsApprBldOff"},
        Route{"V1UpBleedOn", "DoV1", 0, 1, 0, "V1DryFlapsUpBldOn"},
        Route{"V1UpBleedOff", "DoV1", 0, 0, 0, "V1DryFlapsUpBldOff"},
        Route{"V1ApprBleedOn", "DoV1", 1, 1, 0, "V1DryFlapsApprBldOn"},
        Route{"V1ApprBleedOff", "DoV1", 1, 0, 0, "V1DryFlapsApprBldOff"},
        Route{"VRUpBleedOn", "DoVR", 0, 1, 0, "VRDryFlapsUpBldOn"},
        Route{"VRUpBleedOff", "DoVR", 0, 0, 0, "VRDryFlapsUpBldOff"},
        Route{"VRApprBleedOn", "DoVR", 1, 1, 0, "VRDryFlapsApprBldOn"},
        Route{"VRApprBleedOff", "DoVR", 1, 0, 0, "VRDryFlapsApprBldOff"},
        Route{"V2UpBleedOn", "DoV2", 0, 1, 0, "V2DryFlapsUpBldOn"},
        Route{"V2UpBleedOff", "DoV2", 0, 0, 0, "V2DryFlapsUpBldOff"},
        Route{"V2ApprBleedOn", "DoV2", 1, 1, 0, "V2DryFlapsApprBldOn"},
        Route{"V2ApprBleedOff", "DoV2", 1, 0, 0, "V2DryFlapsApprBldOff"},
        Route{"Seg1UpBleedOn", "DoSeg1Grad", 0, 1, 0, "Seg1GradFlapsUpBldOn"},
        Route{"Seg1UpBleedOff", "DoSeg1Grad", 0, 0, 0, "Seg1GradFlapsUpBldOff"},
        Route{"Seg1ApprBleedOn", "DoSeg1Grad", 1, 1, 0, "Seg1GradFlapsApprBldOn"},
        Route{"Seg1ApprBleedOff", "DoSeg1Grad", 1, 0, 0, "Seg1GradFlapsApprBldOff"},
        Route{"Seg2UpBleedOn", "DoSeg2Grad", 0, 1, 0, "Seg2GradFlapsUpBldOn"},
        Route{"Seg2UpBleedOff", "DoSeg2Grad", 0, 0, 0, "Seg2GradFlapsUpBldOff"},
        Route{"Seg2ApprBleedOn", "DoSeg2Grad", 1, 1, 0, "Seg2GradFlapsApprBldOn"},
        Route{"Seg2ApprBleedOff", "DoSeg2Grad", 1, 0, 0, "Seg2GradFlapsApprBldOff"},
        Route{"Seg3UpBleedOn", "DoSeg3Grad", 0, 1, 0, "Seg3GradBldOn"},
        Route{"Seg3ApprBleedOnSameChart", "DoSeg3Grad", 1, 1, 0, "Seg3GradBldOn"},
        Route{"Seg3UpBleedOff", "DoSeg3Grad", 0, 0, 0, "Seg3GradBldOff"},
        Route{"Seg3ApprBleedOffSameChart", "DoSeg3Grad", 1, 0, 0, "Seg3GradBldOff"},
        Route{"HorizUpBleedOn", "DoHorizDistSeg3", 0, 1, 0, "HorizDistSeg3FlapsUpBldOn"},
        Route{"HorizUpBleedOff", "DoHorizDistSeg3", 0, 0, 0, "HorizDistSeg3FlapsUpBldOff"},
        Route{"HorizApprBleedOn", "DoHorizDistSeg3", 1, 1, 0, "HorizDistSeg3FlapsApprBldOn"},
        Route{"HorizApprBleedOff", "DoHorizDistSeg3", 1, 0, 0, "HorizDistSeg3FlapsApprBldOff"},
        Route{"PowerAntiIceOffBleedOff", "DoTOpower", 0, 0, 0, "TOpowerEAIoffBldOff"},
        Route{"PowerAntiIceOffBleedOn", "DoTOpower", 1, 1, 0, "TOpowerEAIoffBldOn"},
        Route{"PowerAntiIceOnBleedOff", "DoTOpower", 0, 0, 1, "TOpowerEAIonBldOff"},
        Route{"PowerAntiIceOnBleedOn", "DoTOpower", 1, 1, 1, "TOpowerEAIonBldOn"}),
    [](const auto& info) { return std::string(info.param.name); });

// Like Route, but with separate values for Bleed and BleedPwr so that each row can set the two
// copies apart.
struct BleedCopyRoute {
  const char* name;
  const char* selector;
  int bleed, bleedPwr;
  const char* chart;
};

void PrintTo(const BleedCopyRoute& c, std::ostream* os) { *os << c.name; }

class SelectorBleedCopy : public testing::TestWithParam<BleedCopyRoute> {};

// The static power follows the second copy of the bleed-air setting, every
// other chart the first; the two copies disagree here.
TEST_P(SelectorBleedCopy, ReadsItsOwnCopyOfTheBleedSetting) {
  const BleedCopyRoute& r = GetParam();
  const perf::ProcedureRegistry& procedures = perf::allEngineProcedures();
  Engine bySelector = DryCase(0, r.bleed, 0);
  // DryCase set BleedPwr equal to Bleed; this line makes the copies disagree, which is the point
  // of every row.
  bySelector.BleedPwr = r.bleedPwr;
  Engine byChart = bySelector;
  procedures.call(r.selector, bySelector);
  procedures.call(r.chart, byChart);
  EXPECT_EQ(perf::ListMembers(bySelector), perf::ListMembers(byChart));
}

// For example, Bleed 0 and BleedPwr 1 must send DoTOpower to the bleed-on power chart but DoTOdist
// to the bleed-off field-length chart.
INSTANTIATE_TEST_SUITE_P(
    Copies, SelectorBleedCopy,
    testing::Values(
        BleedCopyRoute{"PowerBleedOnInItsCopy", "DoTOpower", 0, 1, "TOpowerEAIoffBldOn"},
        BleedCopyRoute{"PowerBleedOffInItsCopy", "DoTOpower", 1, 0, "TOpowerEAIoffBldOff"},
        BleedCopyRoute{"FieldLengthIgnoresThePowerCopy", "DoTOdist", 0, 1, "TOdistDryFlapsUpBldOff"},
        BleedCopyRoute{"SecondSegmentIgnoresThePowerCopy", "DoSeg2Grad", 1, 0, "Seg2GradFlapsUpBldOn"},
        BleedCopyRoute{"ThirdSegmentIgnoresThePowerCopy", "DoSeg3Grad", 0, 1, "Seg3GradBldOff"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SelectorRouteByBleedAlone, ThirdSegmentGradientIsTheSameForBothFlapsSettings) {
  Engine up = DryCase(0, 1, 0);
  Engine approach = DryCase(1, 1, 0);
  perf::DoSeg3Grad(up);
  perf::DoSeg3Grad(approach);
  // Only the output is compared, since the two records differ in Flaps; equal gradients for flaps
  // up and approach follow from both reading the one bleed-on chart.
  EXPECT_EQ(up.Seg3Gradient, approach.Seg3Gradient);
}

TEST(SelectorPowerCodes, AntiIceCodeOtherThanOffOrOnReadsNoChart) {
  Engine e = DryCase(0, 1, 2);
  // 77 is a marker: if any power chart ran it would rewrite StaticTOPower, so the value must come
  // back unchanged for anti-ice code 2.
  e.StaticTOPower = 77;
  perf::DoTOpower(e);
  EXPECT_EQ(e.StaticTOPower, 77);
}

// Holds the selector as a direct function pointer, with the name of the member that GetMember
// reads back as its result.
struct Clamped {
  const char* name;
  void (*selector)(Engine&);
  const char* output;
};

void PrintTo(const Clamped& c, std::ostream* os) { *os << c.name; }

class WeightClamp : public testing::TestWithParam<Clamped> {};

// Weights from 10000 to 10500 lb are read at 10500 lb, and Weight comes back.
TEST_P(WeightClamp, ReadsAtTheLowestChartWeightAndRestoresWeight) {
  const Clamped& c = GetParam();
  Engine light = DryCase(0, 1, 0);
  // 10200 lb sits inside the clamped band, between 10000 and 10500 lb.
  light.Weight = 10200;
  Engine lowest = light;
  lowest.Weight = 10500;
  c.selector(light);
  c.selector(lowest);
  // The selector may read at 10500 lb, but it must hand the caller's weight back.
  EXPECT_EQ(light.Weight, 10200);
  // Equal outputs at 10200 and 10500 lb show that the lighter case was read at 10500 lb.
  EXPECT_EQ(*perf::GetMember(light, c.output), *perf::GetMember(lowest, c.output));
  Engine heavier = DryCase(0, 1, 0);
  heavier.Weight = 14200;
  c.selector(heavier);
  // Without this check, an output that never changed with weight would also pass the equality
  // above.
  EXPECT_NE(*perf::GetMember(heavier, c.output), *perf::GetMember(lowest, c.output));
}

INSTANTIATE_TEST_SUITE_P(Selectors, WeightClamp,
                         testing::Values(Clamped{"FieldLength", &perf::DoTOdist, "TOFieldLength"},
                                         Clamped{"V1", &perf::DoV1, "V1"},
                                         Clamped{"VR", &perf::DoVR, "VR"},
                                         Clamped{"V2", &perf::DoV2, "V2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeightClampGradients, SecondSegmentGradientIsReadAtTheWeightItself) {
  Engine light = DryCase(0, 1, 0);
  light.Weight = 10200;
  Engine lowest = light;
  lowest.Weight = 10500;
  perf::DoSeg2Grad(light);
  perf::DoSeg2Grad(lowest);
  // A strictly larger gradient at 10200 lb than at 10500 lb shows the second-segment selector
  // reads the weight itself, with no clamp.
  EXPECT_GT(light.NetSeg2Gradient, lowest.NetSeg2Gradient);
}

// ---- Wet and contaminated runways ------------------------------------------------
// These run once the runway condition's wrappers are part of the engine.

Engine ContaminatedCase(int rwyCond, int flaps) {
  // Starts from the dry case with bleed on and anti-ice off; only the runway condition and the
  // 0.25 depth differ.
  Engine e = DryCase(flaps, 1, 0);
  e.RwyCond = rwyCond;
  e.Depth = 0.25;
  return e;
}

// One surface and flaps setting, with the wrapper name each of the four selectors must match.
struct ContaminatedRoute {
  const char* name;
  int rwyCond, flaps;
  const char* toDist;
  const char* v1;
  const char* vr;
  const char* v2;
};

void PrintTo(const ContaminatedRoute& c, std::ostream* os) { *os << c.name; }

class ContaminatedSelectorRoute : public testing::TestWithParam<ContaminatedRoute> {};

// Each field-length and speed selector leaves the record exactly as the wrapper
// of the surface and flaps setting does; bleed air plays no part.
TEST_P(ContaminatedSelectorRoute, CallsTheWrapperOfTheSurfaceAndFlaps) {
  const ContaminatedRoute& r = GetParam();
  const perf::ProcedureRegistry& procedures = perf::allEngineProcedures();
  // Pairs each selector with its wrapper, so one row checks all four.
  const std::pair<const char*, const char*> pairs[] = {
      {"DoTOdist", r.toDist}, {"DoV1", r.v1}, {"DoVR", r.vr}, {"DoV2", r.v2}};
  // Both bleed settings must give the wrapper's exact record; a selector that still picked by
  // bleed would fail one of the two passes.
  for (int bleed : {0, 1}) {
    for (const auto& [selector, wrapper] : pairs) {
      Engine bySelector = ContaminatedCase(r.rwyCond, r.flaps);
      // Both copies are set together, so no chart choice can hinge on the two disagreeing.
      bySelector.Bleed = bySelector.BleedPwr = bleed;
      Engine byWrapper = bySelector;
      procedures.call(selector, bySelector);
      procedures.call(wrapper, byWrapper);
      EXPECT_EQ(perf::ListMembers(bySelector), perf::ListMembers(byWrapper))
          << selector << " bleed " << bleed;
      // Because the records already match, this also holds for the wrapper; a wrapper that
      // silently went off chart would not pass.
      EXPECT_EQ(bySelector.OffChart, 0) << selector;
    }
  }
}

// The approach V2 wrappers for wet snow and dry snow share one name, V2WetDrySnowFlapsAppr, so
// both rows expect the same wrapper there.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, ContaminatedSelectorRoute,
    testing::Values(
        ContaminatedRoute{"WetUp", 1, 0, "TOdistWetFlapsUp", "V1WetFlapsUp", "VRWetFlapsUp", "V2WetFlapsUp"},
        ContaminatedRoute{"WetAppr", 1, 1, "TOdistWetFlapsAppr", "V1WetFlapsAppr", "VRWetFlapsAppr",
                          "V2WetFlapsAppr"},
        ContaminatedRoute{"WaterUp", 2, 0, "TOdistWaterFlapsUp", "V1WaterFlapsUp", "VRWaterFlapsUp",
                          "V2WaterFlapsUp"},
        ContaminatedRoute{"WaterAppr", 2, 1, "TOdistWaterFlapsAppr", "V1WaterFlapsAppr", "VRWaterFlapsAppr",
                          "V2WaterFlapsAppr"},
        ContaminatedRoute{"SlushUp", 3, 0, "TOdistSlushFlapsUp", "V1SlushFlapsUp", "VRSlushFlapsUp",
                          "V2SlushFlapsUp"},
        ContaminatedRoute{"SlushAppr", 3, 1, "TOdistSlushFlapsAppr", "V1SlushFlapsAppr", "VRSlushFlapsAppr",
                          "V2SlushFlapsAppr"},
        ContaminatedRoute{"WetSnowUp", 4, 0, "TOdistWetSnowFlapsUp", "V1WetSnowFlapsUp", "VRWetSnowFlapsUp",
                          "V2WetSnowFlapsUp"},
        ContaminatedRoute{"WetSnowAppr", 4, 1, "TOdistWetSnowFlapsAppr", "V1WetSnowFlapsAppr",
                          "VRWetSnowFlapsAppr", "V2WetDrySnowFlapsAppr"},
        ContaminatedRoute{"DrySnowUp", 5, 0, "TOdistDrySnowFlapsUp", "V1DrySnowFlapsUp", "VRDrySnowFlapsUp",
                          "V2DrySnowFlapsUp"},
        ContaminatedRoute{"DrySnowAppr", 5, 1, "TOdistDrySnowFlapsAppr", "V1DrySnowFlapsAppr",
                          "VRDrySnowFlapsAppr", "V2WetDrySnowFlapsAppr"},
        ContaminatedRoute{"CompactedSnowUp", 6, 0, "TOdistCompSnowFlapsUp", "V1CompSnowFlapsUp",
                          "VRCompSnowFlapsUp", "V2CompSnowFlapsUp"},
        ContaminatedRoute{"CompactedSnowAppr", 6, 1, "TOdistCompSnowFlapsAppr", "V1CompSnowFlapsAppr",
                          "VRCompSnowFlapsAppr", "V2CompSnowFlapsAppr"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every runway condition is served with both flaps settings (so the tests here
// that skip an unserved condition skip nothing); an unknown code reads no chart
// at all, dry-runway ones included, and says so in OffChart.
TEST(RunwayConditions, EveryConditionIsServedAndAnUnknownCodeReadsNoChart) {
  // Codes 0 to 6 with both flaps settings must all be served.
  for (int rwyCond = 0; rwyCond <= 6; ++rwyCond) {
    for (int flaps : {0, 1}) {
      EXPECT_TRUE(perf::RunwayConditionAvailable(rwyCond, flaps)) << rwyCond << ", flaps " << flaps;
    }
  }
  // -1 and 7 sit just outside the served range on either side.
  for (int rwyCond : {-1, 7}) {
    EXPECT_FALSE(perf::RunwayConditionAvailable(rwyCond, 0)) << rwyCond;
    Engine e = ContaminatedCase(rwyCond, 0);
    perf::DoTOdist(e);
    // An unknown code must set OffChart to -1 and leave TOFieldLength at 0.
    EXPECT_EQ(e.OffChart, -1) << rwyCond;
    EXPECT_EQ(e.TOFieldLength, 0.0) << rwyCond;
  }
}

// The parameter is a runway condition code, one of 2 to 5.
class LooseContaminant : public testing::TestWithParam<int> {};

// Standing water, slush, wet snow and dry snow have no VR chart: VR is V1.
TEST_P(LooseContaminant, VRIsTheV1OfTheSameSurface) {
  for (int flaps : {0, 1}) {
    // ASSERT stops the row at once if the condition is not served, rather than running the
    // selectors on it.
    ASSERT_TRUE(perf::RunwayConditionAvailable(GetParam(), flaps)) << "flaps " << flaps;
    Engine e = ContaminatedCase(GetParam(), flaps);
    perf::DoV1(e);
    const double v1 = e.V1;
    // Zeroing V1 first means that VR can equal the saved V1 only if DoVR reads the V1 chart
    // itself; copying the V1 field would give 0.
    e.V1 = 0;
    perf::DoVR(e);
    EXPECT_EQ(e.VR, v1) << "flaps " << flaps;
    EXPECT_EQ(e.OffChart, 0);
  }
}

std::string SurfaceName(const testing::TestParamInfo<int>& info) {
  static const char* const names[] = {"StandingWater", "Slush", "WetSnow", "DrySnow"};
  // Maps the codes 2 to 5 to names by index, e.g. code 4 gives names[2], "WetSnow"; it is valid
  // only for the values instantiated below.
  return names[info.param - 2];
}

INSTANTIATE_TEST_SUITE_P(Conditions, LooseContaminant, testing::Values(2, 3, 4, 5), SurfaceName);

// One snow case and the chart registered under another name whose V2 it must give.
struct SharedV2 {
  const char* name;
  int rwyCond, flaps;
  const char* chart;
};

void PrintTo(const SharedV2& c, std::ostream* os) { *os << c.name; }

class SnowV2 : public testing::TestWithParam<SharedV2> {};

TEST_P(SnowV2, ComesFromTheChartThatServesIt) {
  const SharedV2& c = GetParam();
  const perf::ProcedureRegistry& procedures = perf::allEngineProcedures();
  ASSERT_TRUE(perf::RunwayConditionAvailable(c.rwyCond, c.flaps));
  Engine bySelector = ContaminatedCase(c.rwyCond, c.flaps);
  Engine byChart = bySelector;
  perf::DoV2(bySelector);
  procedures.call(c.chart, byChart);
  // Only V2 is compared, because the named chart belongs to another surface and may set other
  // members differently.
  EXPECT_EQ(bySelector.V2, byChart.V2);
}

// Of the snow cases, only wet snow with flaps up has its own V2 chart; the other three read the
// slush charts of their flaps setting.
INSTANTIATE_TEST_SUITE_P(
    Snow, SnowV2,
    testing::Values(SharedV2{"DrySnowFlapsApproachReadsSlush", 5, 1, "V2SlushFlapsAppr"},
                    SharedV2{"DrySnowFlapsUpReadsSlush", 5, 0, "V2SlushFlapsUp"},
                    SharedV2{"WetSnowFlapsApproachReadsSlush", 4, 1, "V2SlushFlapsAppr"},
                    SharedV2{"WetSnowFlapsUpHasItsOwn", 4, 0, "V2WetSnowFlapsUp"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
