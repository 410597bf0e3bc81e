// Whole dry-runway takeoff requests through the engine's procedures by name, as
// the engine probe runs them: inputs and results are record members by name.
// The expected figures were read from the aircraft's charts and checked by hand
// for plausibility; they pin every figure of a request against later changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "performance/kernel/record_access.h"
#include "performance/kernel/registry.h"

namespace {

// One golden case: the inputs are set by name on a new Engine, CalcTakeoff runs, and each expected
// member is then read back by name and compared.
struct Request {
  // Becomes the test's name suffix through the instantiation lambda, so it must be unique among
  // kRequests and use only letters, digits and underscores.
  const char* name;
  const char* inputs;    // "Name=value ..." loaded into a fresh record
  const char* expected;  // "Name=value ..." read back after CalcTakeoff
};

// gtest finds this by argument-dependent lookup and uses it in failure messages, so they show the
// case name instead of a byte dump of the struct.
void PrintTo(const Request& c, std::ostream* os) { *os << c.name; }

// Off-chart requests list only what the end they reach leaves defined.
const Request kRequests[] = {
    {"SeaLevelFlapsUpBleedOffFitsAtMaximum",
     "PressAlt=0 OAT=15 RwyLength=6000",
     "OffChart=0 Weight=15000 FieldLimitedWeight=15000 ClimbLimitedWeight=15000 TireLimitedWeight=15000 ObsLimitedWeight=15000 BrakeLimitedWeight=15000 TOFieldLength=4193.025 V1=106 VR=110 V2=117 V35=123 Vfr=126 Vref=109 Seg1Gradient=2.57796998485 NetSeg2Gradient=4.10089268929 Seg3Gradient=4.33397781104 StaticTOPower=95.31"},
    {"SeaLevelFlapsApproachBleedOn",
     "PressAlt=0 OAT=15 RwyLength=6000 Flaps=1 Bleed=1 BleedPwr=1",
     "OffChart=0 Weight=15000 FieldLimitedWeight=15000 ClimbLimitedWeight=15000 TireLimitedWeight=15000 ObsLimitedWeight=15000 BrakeLimitedWeight=15000 TOFieldLength=3300.05 V1=99 VR=104 V2=109 V35=114 Vfr=118 Vref=109 Seg1Gradient=2.15061622649 NetSeg2Gradient=3.58992844089 Seg3Gradient=3.9966820555 StaticTOPower=95.3099782528 BleedOffFieldLengthUsed=1"},
    {"HotHighFieldLimited",
     "PressAlt=5000 OAT=35 RwyLength=6000 Bleed=1 BleedPwr=1",
     "OffChart=0 Weight=13156 FieldLimitedWeight=13156 ClimbLimitedWeight=14225 ClimbWeightByGradient=1 TireLimitedWeight=15000 ObsLimitedWeight=15000 BrakeLimitedWeight=15000 TOFieldLength=5999.94533224 V1=104.312 VR=105.312102375 V2=109.936 V35=115.936 Vfr=118.936 Vref=102 Seg1Gradient=0.906002303744 NetSeg2Gradient=2.86673662338 Seg3Gradient=2.31726717303 StaticTOPower=65.1774096053"},
    {"HotHighAntiIce",
     "PressAlt=5000 OAT=35 RwyLength=6000 Bleed=1 BleedPwr=1 EAI=1",
     "OffChart=0 Weight=12521 FieldLimitedWeight=12521 ClimbLimitedWeight=12977 ClimbWeightByGradient=1 TireLimitedWeight=15000 ObsLimitedWeight=15000 BrakeLimitedWeight=15000 TOFieldLength=5999.74089 V1=104 VR=105.0000043 V2=109 V35=115 Vfr=118 Vref=101 Seg1Gradient=0.421570168598 NetSeg2Gradient=2.54573667755 Seg3Gradient=1.38633353109 StaticTOPower=61.3238772055"},
    {"HeadwindUphill",
     "PressAlt=2000 OAT=20 RwyLength=4500 HeadWind=15 RwySlope=1",
     "OffChart=0 Weight=13995 FieldLimitedWeight=13995 ClimbLimitedWeight=15000 TireLimitedWeight=15000 ObsLimitedWeight=15000 BrakeLimitedWeight=15000 TOFieldLength=4499.8570518 V1=105.203198502 VR=105.99 V2=113.98 V35=119.98 Vfr=122.98 Vref=105 Seg1Gradient=3.32148808313 NetSeg2Gradient=5.14313970869 Seg3Gradient=4.97542233475 StaticTOPower=90.2333341195"},
    {"TailwindDownhill",
     "PressAlt=2000 OAT=20 RwyLength=4500 HeadWind=-10 RwySlope=-1.5",
     "OffChart=0 Weight=12494 FieldLimitedWeight=12494 ClimbLimitedWeight=15000 TireLimitedWeight=15000 ObsLimitedWeight=15000 BrakeLimitedWeight=15000 TOFieldLength=4499.7901671 V1=95.3253951217 VR=104 V2=111.5 V35=117.5 Vfr=120.5 Vref=101 Seg1Gradient=4.01316366478 NetSeg2Gradient=5.96647261484 Seg3Gradient=5.48582444695 StaticTOPower=90.2333341195"},
    {"EnteredWeightColdHeadwind",
     "PressAlt=3000 OAT=-20 RwyLength=5000 HeadWind=25 Bleed=1 BleedPwr=1 EnteredWeight=14000",
     "OffChart=0 Weight=14000 FieldLimitedWeight=15000 ClimbLimitedWeight=15000 TireLimitedWeight=15000 ObsLimitedWeight=15000 BrakeLimitedWeight=15000 TOFieldLength=2863.98588377 V1=103.650451059 VR=106 V2=114 V35=120 Vfr=123 Vref=105 Seg1Gradient=4.51062326852 NetSeg2Gradient=6.39839165711 Seg3Gradient=6.00256536998 StaticTOPower=95.329726306 BleedOffFieldLengthUsed=1"},
    // The climb-limit chart's 12372.8 lb had a first-segment gradient of 0.008 %, shown as 0:
    // the weight is the heaviest whole pound at which it is above zero as shown.
    {"ClimbLimitedFlapsApproach",
     "PressAlt=8000 OAT=40 RwyLength=12000 Flaps=1",
     "OffChart=0 Weight=12313 FieldLimitedWeight=15000 ClimbLimitedWeight=12313 ClimbWeightByGradient=1 TireLimitedWeight=15000 ObsLimitedWeight=15000 BrakeLimitedWeight=15000 TOFieldLength=6648.82348084 V1=102 VR=102 V2=104.687 V35=109.687 Vfr=113.687 Vref=101 Seg1Gradient=0.0504063149143 NetSeg2Gradient=2.22218469632 Seg3Gradient=1.77056486202 StaticTOPower=55.8332173747"},
    {"TireLimitedTailwind",
     "PressAlt=9500 OAT=30 RwyLength=12000 HeadWind=-10",
     "OffChart=0 Weight=10075 FieldLimitedWeight=13639 ClimbLimitedWeight=13078 ClimbWeightByGradient=1 TireLimitedWeight=10075.7420901 ObsLimitedWeight=15000 BrakeLimitedWeight=15000 TOFieldLength=7174.30577445 V1=102.242474249 VR=104 V2=108.5 V35=114.5 Vfr=117.5 Vref=100 Seg1Gradient=2.21134558196 NetSeg2Gradient=4.79340115857 Seg3Gradient=3.59399238304 StaticTOPower=56.5421954486"},
    {"SidInPercent",
     "PressAlt=2000 OAT=20 RwyLength=5000 ObsMode=1 FieldElev=2000 SIDAltitude=5000 SIDGradient=6.5 SIDGradientPercent=1",
     "OffChart=0 Weight=12356 FieldLimitedWeight=14874 ClimbLimitedWeight=15000 TireLimitedWeight=15000 ObsLimitedWeight=12356 BrakeLimitedWeight=15000 TOFieldLength=3574.11736888 V1=98.5 VR=104 V2=111.5 V35=117.5 Vfr=120.5 Vref=101 Seg1Gradient=4.8418673985 NetSeg2Gradient=7.00507295085 Seg3Gradient=6.35732548662 StaticTOPower=90.2333341195"},
    {"SidInFtPerNm",
     "PressAlt=2000 OAT=20 RwyLength=5000 ObsMode=1 FieldElev=2000 SIDAltitude=5000 SIDGradient=400",
     "OffChart=0 Weight=12356 FieldLimitedWeight=14874 ClimbLimitedWeight=15000 TireLimitedWeight=15000 ObsLimitedWeight=12356 BrakeLimitedWeight=15000 TOFieldLength=3574.11736888 V1=98.5 VR=104 V2=111.5 V35=117.5 Vfr=120.5 Vref=101 Seg1Gradient=4.8418673985 NetSeg2Gradient=7.00507295085 Seg3Gradient=6.35732548662 StaticTOPower=90.2333341195"},
    {"ObstacleSecondSegmentFlapsApproach",
     "PressAlt=2000 OAT=20 RwyLength=5000 Flaps=1 Bleed=1 BleedPwr=1 ObsMode=2 ObsHeight=300 ObsDist=8000",
     "OffChart=0 Weight=12457 FieldLimitedWeight=15000 ClimbLimitedWeight=15000 TireLimitedWeight=15000 ObsLimitedWeight=12457 BrakeLimitedWeight=15000 TOFieldLength=3539.15429308 V1=93.957 VR=102 V2=107 V35=112 Vfr=116 Vref=101 Seg1Gradient=4.16537833145 NetSeg2Gradient=6.16495821859 Seg3Gradient=5.79159100284 StaticTOPower=87.5578885338 ObsSegment=2"},
    {"ObstacleThirdSegment",
     "PressAlt=2000 OAT=20 RwyLength=5000 ObsMode=2 ObsHeight=900 ObsDist=20000",
     "OffChart=0 Weight=13296 FieldLimitedWeight=14874 ClimbLimitedWeight=15000 TireLimitedWeight=15000 ObsLimitedWeight=13296 BrakeLimitedWeight=15000 TOFieldLength=4013.28232288 V1=100.286 VR=104.592 V2=111.796 V35=117.796 Vfr=120.796 Vref=103 Seg1Gradient=3.80250428715 NetSeg2Gradient=5.6677015646 Seg3Gradient=5.32780884757 StaticTOPower=90.2333341195 ObsSegment=3 HorizDistSeg3=7813 ObsWeightRule=5"},
    {"LowCloseObstacleNearChart",
     "PressAlt=0 OAT=15 RwyLength=6000 ObsMode=2 ObsHeight=60 ObsDist=4450",
     "OffChart=0 Weight=14289 FieldLimitedWeight=15000 ClimbLimitedWeight=15000 TireLimitedWeight=15000 ObsLimitedWeight=14289 BrakeLimitedWeight=15000 TOFieldLength=3831.3854369 V1=103.15811 VR=107.156 V2=114.578 V35=120.578 Vfr=123.578 Vref=106 Seg1Gradient=3.41737604635 NetSeg2Gradient=5.06028085024 Seg3Gradient=5.05490362369 StaticTOPower=95.31 ObsSegment=2"},
    {"ClimbLimitOffChart",
     "PressAlt=10000 OAT=50 RwyLength=12000 Flaps=1 EAI=1 Bleed=1 BleedPwr=1",
     "OffChart=-1 ClimbLimitedWeight=0"},
    {"TireLimitOffChart",
     "PressAlt=10000 OAT=40 RwyLength=12000 HeadWind=-10",
     "OffChart=-1 ClimbLimitedWeight=11350 ClimbWeightByGradient=1 TireLimitedWeight=0"},
    {"RunwayTooShortOffChart",
     "PressAlt=0 OAT=15 RwyLength=2500",
     "OffChart=-1 ClimbLimitedWeight=15000 TireLimitedWeight=15000 BrakeLimitedWeight=15000 FieldLimitedWeight=0 Weight=10000 TOFieldLength=2605.975"},
    {"UnclearedObstacleOffChart",
     "PressAlt=0 OAT=15 RwyLength=6000 ObsMode=2 ObsHeight=2000 ObsDist=10000",
     "OffChart=-1 FieldLimitedWeight=15000 ClimbLimitedWeight=15000 TireLimitedWeight=15000 ObsLimitedWeight=0 Weight=0 ObsSegment=3"},
};

// Splits text at whitespace into tokens and each token at its first '=', then passes the name and
// the value as a double to visit in text order. For example "Seg1Gradient=2.57796998485" gives the
// name Seg1Gradient and the value 2.57796998485. Empty text visits nothing.
void ForEachPair(const std::string& text, auto&& visit) {
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    const auto eq = token.find('=');
    // A token without '=' is a fatal failure, and the assertion returns from this helper, so the
    // tokens after it are not visited. The caller still goes on.
    ASSERT_NE(eq, std::string::npos) << token;
    // std::stod accepts the signed and fractional values used above, such as HeadWind=-10 and
    // RwySlope=-1.5. A value with no leading number throws, and gtest reports that as a failure of
    // the test.
    visit(token.substr(0, eq), std::stod(token.substr(eq + 1)));
  }
}

// Has no state of its own. Each instance gets one element of kRequests through GetParam.
class WholeRequest : public testing::TestWithParam<Request> {};

TEST_P(WholeRequest, GivesTheFiguresOfTheCharts) {
  const Request& r = GetParam();
  // Each case starts from a default-constructed Engine, so nothing from an earlier request carries
  // over. Members that the inputs don't name keep their default values.
  perf::Engine e;
  ForEachPair(r.inputs, [&e](const std::string& name, double value) {
    // The ASSERT returns only from this lambda. A rejected name therefore fails the test, but the
    // remaining inputs still load and CalcTakeoff still runs.
    ASSERT_EQ(perf::SetMember(e, name, value), perf::SetResult::Ok) << name;
  });
  // Looked up by name, as the engine probe does. Any return value is not checked, so the outcome
  // is judged only from the members read back below.
  perf::allEngineProcedures().call("CalcTakeoff", e);
  ForEachPair(r.expected, [&e](const std::string& name, double value) {
    const std::optional<double> got = perf::GetMember(e, name);
    // An expected name that GetMember doesn't know fails here instead of being compared against a
    // made-up value.
    ASSERT_TRUE(got.has_value()) << name;
    // The tolerance is 1e-9 relative to the expected value, with a floor of 1e-9 absolute.
    // Weight=15000 allows 1.5e-5 lb, and Seg1Gradient=0.0504063149143 allows 1e-9. This pins each
    // figure to rounding noise, so any change in the chart arithmetic shows.
    EXPECT_NEAR(*got, value, 1e-9 * std::max(1.0, std::fabs(value))) << name;
  });
  // Off-chart requests leave speeds and lengths undefined, so the cross-checks apply only on the
  // chart. RunwayTooShortOffChart, for example, reports TOFieldLength 2605.975 on a 2500-ft runway
  // and would fail the first check.
  if (e.OffChart == 0) {
    // The takeoff field length must fit the runway given as input.
    EXPECT_LE(e.TOFieldLength, e.RwyLength);
    // The check is non-strict because ClimbLimitedFlapsApproach has V1 and VR both at 102.
    EXPECT_LE(e.V1, e.VR);
    EXPECT_LE(e.VR, e.V2);
  }
}

// Runs every element of kRequests as its own test, named
// DryRunway/WholeRequest.GivesTheFiguresOfTheCharts/ followed by the request name, for example
// HotHighFieldLimited.
INSTANTIATE_TEST_SUITE_P(DryRunway, WholeRequest, testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
