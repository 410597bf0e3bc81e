// Worked values of the landing charts: dry and wet distances, the contaminated-runway
// distances, the climb-limited weight and the landing climb gradients. Each row names
// the figure the flight-manual description quotes and its decimals; the full value
// comes from an independent evaluation of the same quoted fits and must hold to 1e-6.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/landing_test_support.h"

namespace {

using landing_test::Call;
using landing_test::Case;
using landing_test::ExpectQuoted;
using landing_test::Get;

// One checked output of a worked case. It holds the Engine member to read, the value that member
// must reach to within 1e-6, and the figure the description prints together with how many decimals
// it prints.
struct Expected {
  // The name handed to Get to read the result back from the Engine, such as "DryLandDist" or
  // "ChartResult". It appears in every failure message for the row, so it must match a member Get
  // can read.
  const char* member;
  // This is compared with an absolute tolerance of 1e-6, so it needs all its digits. For example,
  // 2404.529468918034 is correct here, not the printed 2404.5.
  double value;   // full precision
  // Handed to ExpectQuoted together with the computed value and the number of decimals. In the
  // first dry row, 2404.5 at 1 decimal stands for 2404.529468918034.
  double quoted;  // as the description gives it
  // The number of decimals in the quoted figure. It is 1 for the dry and wet distances and the
  // climb-limited weight, 2 for the contaminated distances, and 4 for the climb gradients and
  // balked-landing rate.
  int decimals;
};

// One parameter row: the inputs to build a fresh Engine from, the procedures to run on it in
// order, and every output to check once they have all run.
struct WorkedCase {
  // Becomes the test suffix through RowName, for example headwind_10kt. It must therefore be
  // unique within its suite.
  const char* name;
  // The procedures share one Engine. With "ApproachClimb+BalkedLandingClimb", ApproachClimb runs
  // first and BalkedLandingClimb then sees whatever it left behind. A name with no '+' is a single
  // call.
  const char* procedures;  // called in order, joined by '+'
  // Space-separated Name=value assignments handed to Case, for example "PressAlt=0 OAT=15
  // Weight=12000 HeadWind=-10". A tailwind is written as a negative HeadWind.
  const char* inputs;
  // Checked in the order listed, after all procedures have run. An empty list would let a row pass
  // without checking anything.
  std::vector<Expected> expected;
};

// gtest prints this name for a failing parameter instead of the raw bytes of a struct that holds a
// vector and pointers.
void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

// The shared body of both worked suites. It builds the Engine from the row's inputs, runs each
// named procedure in turn, and then checks every expected member twice: once against the full
// value and once against the quoted figure.
void RunWorkedCase(const WorkedCase& c) {
  // Case is called for every row and returns a new Engine by value, so no result from an earlier
  // row can leak into this one.
  perf::Engine e = Case(c.inputs);
  // The procedures are split on '+' with getline. An empty procedures string yields no pieces, so
  // nothing runs and the checks see the Engine exactly as Case built it.
  std::istringstream procedures(c.procedures);
  std::string procedure;
  while (std::getline(procedures, procedure, '+')) Call(procedure, e);
  // The checks use EXPECT rather than ASSERT, so one wrong member does not hide failures in the
  // members listed after it.
  for (const Expected& x : c.expected) {
    // Each member is read once, and the same value feeds both checks, so the two checks always
    // judge the same number.
    const double actual = Get(e, x.member);
    // The tight check ties the engine to the independent evaluation. The member name in the
    // message tells which of the row's outputs failed.
    EXPECT_NEAR(actual, x.value, 1e-6) << x.member;
    // The quoted check ties the same value to the figure the description prints. For example, wet
    // snow at sea level, 15 C and 10000 lb gives 4913.298306505875 for ContamLandDistAlt, quoted
    // as 4913.30 at 2 decimals.
    ExpectQuoted(actual, x.quoted, x.decimals, x.member);
  }
}

// Used by both worked suites. Each name must be unique within its suite and made only of letters,
// digits and underscores, as every row here is.
std::string RowName(const testing::TestParamInfo<WorkedCase>& info) { return info.param.name; }

// The 1e-6 tolerance is tight enough to tell neighbouring rows apart. Exactly 10000 lb gives
// 2367.7888490373325 ft, while 10000.0001 lb gives 2367.788852616975 ft, about 3.6e-6 ft more. The
// two rows therefore pin the weight stage at its reference weight rather than just near it.
class LandingDistanceWorked : public testing::TestWithParam<WorkedCase> {};
// Each distance row runs one chart procedure. For compacted snow, a headwind of 0.001 kt gives
// 2549.601889758894 ft against the calm 2549.6165401347166 ft, about 0.015 ft less. The row checks
// exactly what that small wind moves, not the calm value.
TEST_P(LandingDistanceWorked, MatchesTheChart) { RunWorkedCase(GetParam()); }

// At 10000 lb the weight stage and its addition run as at any weight (the distance there lies
// between those a hundredth of a pound either side): each row at 10000 lb is the drawn reading
// of the chart's worked values plus the weight stage's addition (1, 5, 3, 3, 3 and -0.4 ft for
// dry and wet, dry snow, wet snow, slush, standing water and compacted snow) and the lines' miss
// of their labels there, carried through the stages after it.
// A slope or headwind of 0.001 gives the level, calm distance at 10000 lb (the rows above
// them) but for what that hair itself moves it: a stage's addition comes in with the slope
// or wind, in full from 1 % or 1 kt, where the charts would add it whole for any hair.
INSTANTIATE_TEST_SUITE_P(Landing, LandingDistanceWorked, testing::ValuesIn(std::vector<WorkedCase>{
    {"dry_sea_level_15C_12000lb", "LandDistDryWet", "PressAlt=0 OAT=15 Weight=12000",
     {{"DryLandDist", 2404.529468918034, 2404.5, 1}, {"DryLandDistFlapsUp", 2963.2713061912136, 2963.3, 1}, {"OEILandDist", 2911.7078913235373, 2911.7, 1}, {"WetLandDist", 2765.208889255739, 2765.2, 1}, {"ActualLandDist", 2765.208889255739, 2765.2, 1}, {"WetLandDistFlapsUp", 3407.7620021198954, 3407.8, 1}, {"LandDistFlapsUp", 3407.7620021198954, 3407.8, 1}, {"ChartResult", 2404.529468918034, 2404.5, 1}}},
    {"wet_runway_with_ice_accumulation", "LandDistDryWet", "PressAlt=0 OAT=15 Weight=12000 EAI=2 RwyCond=1",
     {{"DryLandDist", 3005.6618361475425, 3005.7, 1}, {"DryLandDistFlapsUp", 3555.9255674294564, 3555.9, 1}, {"OEILandDist", 4185.580093777585, 4185.6, 1}, {"WetLandDist", 3456.5111115696736, 3456.5, 1}}},
    {"exactly_10000lb_runs_weight_stage", "LandDistDryWet", "PressAlt=0 OAT=15 Weight=10000",
     {{"DryLandDist", 2367.7888490373325, 2367.8, 1}}},
    {"just_above_10000lb_runs_weight_stage", "LandDistDryWet", "PressAlt=0 OAT=15 Weight=10000.0001",
     {{"DryLandDist", 2367.788852616975, 2367.8, 1}}},
    {"headwind_10kt", "LandDistDryWet", "PressAlt=0 OAT=15 Weight=12000 HeadWind=10",
     {{"DryLandDist", 2284.6658280682564, 2284.7, 1}}},
    {"tailwind_10kt", "LandDistDryWet", "PressAlt=0 OAT=15 Weight=12000 HeadWind=-10",
     {{"DryLandDist", 2868.7892181315174, 2868.8, 1}}},
    {"compacted_snow_plain_sea_level_15C_10000lb", "LandDistCompSnow", "PressAlt=0 OAT=15 Weight=10000",
     {{"ContamLandDist", 2549.6165401347166, 2549.62, 2}, {"ContamLandDistAlt", 2983.0513519576184, 2983.05, 2}, {"ChartResult", 2983.0513519576184, 2983.05, 2}}},
    {"compacted_snow_just_above_10000lb", "LandDistCompSnow", "PressAlt=0 OAT=15 Weight=10000.001",
     {{"ContamLandDist", 2549.616573956533, 2549.62, 2}}},
    {"compacted_snow_headwind_0_001kt", "LandDistCompSnow", "PressAlt=0 OAT=15 Weight=10000 HeadWind=0.001",
     {{"ContamLandDist", 2549.601889758894, 2549.60, 2}}},
    {"compacted_snow_2000ft_20C_12000lb_downhill_headwind", "LandDistCompSnow", "PressAlt=2000 OAT=20 Weight=12000 RwySlope=-1 HeadWind=15",
     {{"ContamLandDist", 2772.152007814234, 2772.15, 2}}},
    {"compacted_snow_6000ft_minus20C_14500lb_uphill_tailwind", "LandDistCompSnow", "PressAlt=6000 OAT=-20 Weight=14500 RwySlope=1 HeadWind=-5",
     {{"ContamLandDist", 3053.404832058198, 3053.40, 2}}},
    {"compacted_snow_3000ft_5C_13000lb_tailwind_10kt", "LandDistCompSnow", "PressAlt=3000 OAT=5 Weight=13000 HeadWind=-10",
     {{"ContamLandDist", 3322.171413891877, 3322.17, 2}}},
    {"dry_snow_plain_sea_level_15C_10000lb", "LandDistDrySnow", "PressAlt=0 OAT=15 Weight=10000",
     {{"ContamLandDist", 3879.3215970753085, 3879.32, 2}, {"ContamLandDistAlt", 4820.675106246399, 4820.68, 2}, {"ChartResult", 4820.675106246399, 4820.68, 2}}},
    {"dry_snow_just_above_10000lb", "LandDistDrySnow", "PressAlt=0 OAT=15 Weight=10000.001",
     {{"ContamLandDist", 3879.321638921408, 3879.32, 2}}},
    {"dry_snow_slope_0_001_percent", "LandDistDrySnow", "PressAlt=0 OAT=15 Weight=10000 RwySlope=0.001",
     {{"ContamLandDist", 3878.8835452885455, 3878.88, 2}}},
    {"dry_snow_headwind_0_001kt", "LandDistDrySnow", "PressAlt=0 OAT=15 Weight=10000 HeadWind=0.001",
     {{"ContamLandDist", 3879.300722746201, 3879.30, 2}}},
    {"dry_snow_2000ft_20C_12000lb_downhill_headwind", "LandDistDrySnow", "PressAlt=2000 OAT=20 Weight=12000 RwySlope=-1 HeadWind=15",
     {{"ContamLandDist", 4322.658469864229, 4322.66, 2}}},
    {"dry_snow_6000ft_minus20C_14500lb_uphill_tailwind", "LandDistDrySnow", "PressAlt=6000 OAT=-20 Weight=14500 RwySlope=1 HeadWind=-5",
     {{"ContamLandDist", 4929.23959095391, 4929.24, 2}}},
    {"dry_snow_3000ft_5C_13000lb_tailwind_10kt", "LandDistDrySnow", "PressAlt=3000 OAT=5 Weight=13000 HeadWind=-10",
     {{"ContamLandDist", 5518.561395313401, 5518.56, 2}}},
    {"wet_snow_plain_sea_level_15C_10000lb", "LandDistWetSnow", "PressAlt=0 OAT=15 Weight=10000",
     {{"ContamLandDist", 3886.3852138026286, 3886.39, 2}, {"ContamLandDistAlt", 4913.298306505875, 4913.30, 2}, {"ChartResult", 4913.298306505875, 4913.30, 2}}},
    {"wet_snow_just_above_10000lb", "LandDistWetSnow", "PressAlt=0 OAT=15 Weight=10000.001",
     {{"ContamLandDist", 3886.3852508696523, 3886.39, 2}}},
    {"wet_snow_slope_0_001_percent", "LandDistWetSnow", "PressAlt=0 OAT=15 Weight=10000 RwySlope=0.001",
     {{"ContamLandDist", 3885.9520507414472, 3885.95, 2}}},
    {"wet_snow_headwind_0_001kt", "LandDistWetSnow", "PressAlt=0 OAT=15 Weight=10000 HeadWind=0.001",
     {{"ContamLandDist", 3886.363057576071, 3886.36, 2}}},
    {"wet_snow_2000ft_20C_12000lb_downhill_headwind", "LandDistWetSnow", "PressAlt=2000 OAT=20 Weight=12000 RwySlope=-1 HeadWind=15",
     {{"ContamLandDist", 4321.451843367323, 4321.45, 2}}},
    {"wet_snow_6000ft_minus20C_14500lb_uphill_tailwind", "LandDistWetSnow", "PressAlt=6000 OAT=-20 Weight=14500 RwySlope=1 HeadWind=-5",
     {{"ContamLandDist", 4938.113772466861, 4938.11, 2}}},
    {"wet_snow_3000ft_5C_13000lb_tailwind_10kt", "LandDistWetSnow", "PressAlt=3000 OAT=5 Weight=13000 HeadWind=-10",
     {{"ContamLandDist", 5566.277880917884, 5566.28, 2}}},
    {"standing_water_plain_sea_level_15C_10000lb", "LandDistWater", "PressAlt=0 OAT=15 Weight=10000",
     {{"ContamLandDist", 3929.7619963693996, 3929.76, 2}, {"ContamLandDistAlt", 5030.528845399185, 5030.53, 2}, {"ChartResult", 5030.528845399185, 5030.53, 2}}},
    {"standing_water_just_above_10000lb", "LandDistWater", "PressAlt=0 OAT=15 Weight=10000.001",
     {{"ContamLandDist", 3929.7620552271314, 3929.76, 2}}},
    {"standing_water_slope_0_001_percent", "LandDistWater", "PressAlt=0 OAT=15 Weight=10000 RwySlope=0.001",
     {{"ContamLandDist", 3929.3000818979176, 3929.30, 2}}},
    {"standing_water_headwind_0_001kt", "LandDistWater", "PressAlt=0 OAT=15 Weight=10000 HeadWind=0.001",
     {{"ContamLandDist", 3929.738204744799, 3929.74, 2}}},
    {"standing_water_2000ft_20C_12000lb_downhill_headwind", "LandDistWater", "PressAlt=2000 OAT=20 Weight=12000 RwySlope=-1 HeadWind=15",
     {{"ContamLandDist", 4406.83140803073, 4406.83, 2}}},
    {"standing_water_6000ft_minus20C_14500lb_uphill_tailwind", "LandDistWater", "PressAlt=6000 OAT=-20 Weight=14500 RwySlope=1 HeadWind=-5",
     {{"ContamLandDist", 5111.924008107073, 5111.92, 2}}},
    {"standing_water_3000ft_5C_13000lb_tailwind_10kt", "LandDistWater", "PressAlt=3000 OAT=5 Weight=13000 HeadWind=-10",
     {{"ContamLandDist", 5796.424541775803, 5796.42, 2}}},
    {"compacted_snow_on_0ft_line_break", "LandDistCompSnow", "PressAlt=0 OAT=10.2857 Weight=10000",
     {{"ContamLandDist", 2525.285315881834, 2525.29, 2}}},
    {"compacted_snow_on_slope_line_break", "LandDistCompSnow", "PressAlt=5000 OAT=0 Weight=11350 RwySlope=1.6392 HeadWind=20",
     {{"ContamLandDist", 2174.6311591565036, 2174.63, 2}}},
    {"dry_snow_on_0ft_line_break", "LandDistDrySnow", "PressAlt=0 OAT=-8.1053 Weight=10000",
     {{"ContamLandDist", 3661.320846076, 3661.32, 2}}},
    {"dry_snow_5000ft_headwind_20kt", "LandDistDrySnow", "PressAlt=5000 OAT=0 Weight=11350 RwySlope=1.5 HeadWind=20",
     {{"ContamLandDist", 3296.7023272839583, 3296.70, 2}}},
    {"wet_snow_on_0ft_line_break", "LandDistWetSnow", "PressAlt=0 OAT=-6.5076 Weight=10000",
     {{"ContamLandDist", 3669.4959433882077, 3669.50, 2}}},
    {"wet_snow_on_slope_line_break", "LandDistWetSnow", "PressAlt=5000 OAT=0 Weight=11350 RwySlope=1.5 HeadWind=20",
     {{"ContamLandDist", 3312.987485846988, 3312.99, 2}}},
    {"standing_water_on_0ft_line_break", "LandDistWater", "PressAlt=0 OAT=19.2105 Weight=10000",
     {{"ContamLandDist", 3977.9071059660164, 3977.91, 2}}},
    {"standing_water_0ft_line_constant_when_cold", "LandDistWater", "PressAlt=0 OAT=-40 Weight=10000",
     {{"ContamLandDist", 3383.9970160000003, 3384.00, 2}}},
    {"standing_water_on_slope_line_breaks", "LandDistWater", "PressAlt=5000 OAT=0 Weight=11350 RwySlope=1.5 HeadWind=20",
     {{"ContamLandDist", 3346.1463167930215, 3346.15, 2}}},
    {"standing_water_above_10000ft_extrapolates", "LandDistWater", "PressAlt=11000 OAT=30 Weight=15000",
     {{"ContamLandDist", 6961.001831533734, 6961.00, 2}}},
    // Every specific gravity up to 0.65 reads as 0.65 with the gravity stage and its 2 ft, as a
    // hair heavier slush does: the chart's 3893.59 ft at 0.65 is 3895.59 ft here.
    {"slush_plain_sea_level_15C_10000lb_sg_0_65", "LandDistSlush", "PressAlt=0 OAT=15 Weight=10000 Depth=0.65",
     {{"ContamLandDist", 3895.5866685863543, 3895.59, 2}, {"ContamLandDistAlt", 5078.240166407443, 5078.24, 2}, {"ChartResult", 5078.240166407443, 5078.24, 2}}},
    {"slush_specific_gravity_below_0_65_reads_as_0_65", "LandDistSlush", "PressAlt=0 OAT=15 Weight=10000 Depth=0.5",
     {{"ContamLandDist", 3895.5866685863543, 3895.59, 2}}},
    {"slush_specific_gravity_just_above_0_65", "LandDistSlush", "PressAlt=0 OAT=15 Weight=10000 Depth=0.65001",
     {{"ContamLandDist", 3895.5933134729576, 3895.59, 2}}},
    {"slush_specific_gravity_0_8", "LandDistSlush", "PressAlt=0 OAT=15 Weight=10000 Depth=0.8",
     {{"ContamLandDist", 3995.2599676364152, 3995.26, 2}}},
    {"slush_just_above_10000lb", "LandDistSlush", "PressAlt=0 OAT=15 Weight=10000.001 Depth=0.65",
     {{"ContamLandDist", 3895.5867110143445, 3895.59, 2}}},
    {"slush_slope_0_001_percent", "LandDistSlush", "PressAlt=0 OAT=15 Weight=10000 RwySlope=0.001 Depth=0.65",
     {{"ContamLandDist", 3895.1464991110374, 3895.15, 2}}},
    {"slush_headwind_0_001kt", "LandDistSlush", "PressAlt=0 OAT=15 Weight=10000 HeadWind=0.001 Depth=0.65",
     {{"ContamLandDist", 3895.5633799398315, 3895.56, 2}}},
    {"slush_on_0ft_line_break", "LandDistSlush", "PressAlt=0 OAT=6.3229 Weight=10000 Depth=0.65",
     {{"ContamLandDist", 3802.864459033651, 3802.86, 2}}},
    {"slush_2000ft_20C_12000lb_downhill_headwind", "LandDistSlush", "PressAlt=2000 OAT=20 Weight=12000 RwySlope=-1 HeadWind=15 Depth=0.7",
     {{"ContamLandDist", 4361.87250633826, 4361.87, 2}}},
    {"slush_6000ft_minus20C_14500lb_uphill_tailwind", "LandDistSlush", "PressAlt=6000 OAT=-20 Weight=14500 RwySlope=1 HeadWind=-5 Depth=0.8",
     {{"ContamLandDist", 5157.637850671286, 5157.64, 2}}},
    {"slush_3000ft_5C_13000lb_tailwind_10kt", "LandDistSlush", "PressAlt=3000 OAT=5 Weight=13000 HeadWind=-10 Depth=0.75",
     {{"ContamLandDist", 5715.849828718276, 5715.85, 2}}},
    {"slush_on_slope_line_break", "LandDistSlush", "PressAlt=5000 OAT=0 Weight=11350 RwySlope=1.6 HeadWind=20 Depth=0.6",
     {{"ContamLandDist", 3289.0952996577407, 3289.10, 2}}},
    {"slush_lowest_band_of_0ft_line", "LandDistSlush", "PressAlt=0 OAT=-45 Weight=10000 Depth=0.65",
     {{"ContamLandDist", 3282.682399097943, 3282.68, 2}}},
}), RowName);

// The climb rows reuse the same row type and body, and several run two procedures on one Engine.
// The row with EAI=3 expects exactly the values of the row with no EAI given, so an anti-ice code
// other than those the charts use must give the anti-ice-off results.
class LandingClimbWorked : public testing::TestWithParam<WorkedCase> {};
// A negative approach-climb gradient, such as -4.2478 % at 8000 ft, 30 C and 15000 lb with ice
// accumulation, is an expected result and is checked like any other. The rows at -200 ft and 11000
// ft check readings outside the charted altitudes.
TEST_P(LandingClimbWorked, MatchesTheChart) { RunWorkedCase(GetParam()); }

// At 10000 lb the approach climb carries its reading along its weight lines and adds -0.013 %,
// as at any weight, and the balked-landing rate follows its weight lines there too.
INSTANTIATE_TEST_SUITE_P(Landing, LandingClimbWorked, testing::ValuesIn(std::vector<WorkedCase>{
    {"climb_weight_sea_level_15C", "FindLandClimbWeight", "PressAlt=0 OAT=15 EAI=0",
     {{"LandClimbLimitedWeight", 19020.091, 19020.1, 1}}},
    {"climb_weight_5000ft_30C_anti_ice_on", "FindLandClimbWeight", "PressAlt=5000 OAT=30 EAI=1",
     {{"LandClimbLimitedWeight", 14173.802575, 14173.8, 1}}},
    {"climb_weight_10000ft_40C_ice_accumulation", "FindLandClimbWeight", "PressAlt=10000 OAT=40 EAI=2",
     {{"LandClimbLimitedWeight", 10096.900200000002, 10096.9, 1}}},
    {"climb_weight_below_0C_extrapolates", "FindLandClimbWeight", "PressAlt=0 OAT=-10 EAI=0",
     {{"LandClimbLimitedWeight", 21478.33, 21478.3, 1}}},
    {"climb_sea_level_15C_10000lb", "ApproachClimb+BalkedLandingClimb", "ChartAlt=0 OAT=15 Weight=10000",
     {{"ApproachClimbGradient", 12.320928599192422, 12.3209, 4}, {"BalkedClimbRate", 3053.9233988809574, 3053.9234, 4}, {"BalkedClimbGradient", 30.93434243757892, 30.9343, 4}}},
    {"climb_just_above_10000lb", "ApproachClimb+BalkedLandingClimb", "ChartAlt=0 OAT=15 Weight=10000.001",
     {{"ApproachClimbGradient", 12.320926945013811, 12.3209, 4}, {"BalkedClimbRate", 3053.9230230165986, 3053.9230, 4}, {"BalkedClimbGradient", 30.934331861156465, 30.9343, 4}}},
    {"climb_unknown_anti_ice_code_as_off", "ApproachClimb+BalkedLandingClimb", "ChartAlt=0 OAT=15 Weight=10000 EAI=3",
     {{"ApproachClimbGradient", 12.320928599192422, 12.3209, 4}, {"BalkedClimbRate", 3053.9233988809574, 3053.9234, 4}, {"BalkedClimbGradient", 30.93434243757892, 30.9343, 4}}},
    {"climb_2000ft_20C_12000lb", "ApproachClimb+BalkedLandingClimb", "ChartAlt=2000 OAT=20 Weight=12000",
     {{"ApproachClimbGradient", 7.696106296193282, 7.6961, 4}, {"BalkedClimbRate", 2202.1272416600013, 2202.1272, 4}, {"BalkedClimbGradient", 18.62697901627847, 18.6270, 4}}},
    {"climb_5000ft_minus10C_14000lb_anti_ice_on", "ApproachClimb+BalkedLandingClimb", "ChartAlt=5000 OAT=-10 Weight=14000 EAI=1",
     {{"ApproachClimbGradient", 5.004621152068214, 5.0046, 4}, {"BalkedClimbRate", 1657.5185106632039, 1657.5185, 4}, {"BalkedClimbGradient", 14.066744644968704, 14.0667, 4}}},
    {"climb_8000ft_30C_15000lb_ice_accumulation_negative", "ApproachClimb+BalkedLandingClimb", "ChartAlt=8000 OAT=30 Weight=15000 EAI=2",
     {{"ApproachClimbGradient", -4.2478331032269185, -4.2478, 4}, {"BalkedClimbRate", 429.6493161485955, 429.6493, 4}, {"BalkedClimbGradient", 3.865006524497005, 3.8650, 4}}},
    {"climb_above_10000ft_extrapolates", "ApproachClimb+BalkedLandingClimb", "ChartAlt=11000 OAT=15 Weight=10000",
     {{"ApproachClimbGradient", 5.4575942204852534, 5.4576, 4}, {"BalkedClimbRate", 1954.2028050492358, 1954.2028, 4}, {"BalkedClimbGradient", 16.53439546578062, 16.5344, 4}}},
    {"climb_below_0ft_extrapolates", "ApproachClimb+BalkedLandingClimb", "ChartAlt=-200 OAT=15 Weight=10000",
     {{"ApproachClimbGradient", 12.415829649685715, 12.4158, 4}, {"BalkedClimbRate", 3064.236857860734, 3064.2369, 4}, {"BalkedClimbGradient", 31.22700834295452, 31.2270, 4}}},
    {"approach_on_0ft_line_break", "ApproachClimb", "ChartAlt=0 OAT=12.4299 Weight=10000",
     {{"ApproachClimbGradient", 12.429485017403263, 12.4295, 4}}},
    {"approach_just_below_0ft_line_break", "ApproachClimb", "ChartAlt=0 OAT=12.4298 Weight=10000",
     {{"ApproachClimbGradient", 12.42993060654806, 12.4299, 4}}},
}), RowName);

}  // namespace
