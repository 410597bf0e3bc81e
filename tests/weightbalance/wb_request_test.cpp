// The weight-and-balance Go as plain code: the checks in their order, what each refusal says and
// where it sends the focus, what the checks store as they pass, and the marks of the results.
#include "core/appstate.h"
#include "weightbalance/wb_request.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Two seats at 140 and 180 in, one baggage area at 300 in, the limits of the aircraft.
AppState cabin()
{
    AppState s;
    s.NumSeats = 2;
    s.NumBaggs = 1;
    s.SeatArm[1] = 140;
    s.SeatArm[2] = 180;
    s.BaggArm[1] = 300;
    s.FuelDensity = 6.7;
    s.MaxRampWeight = 15100;
    s.MaxTOWeight = 15000;
    s.MaxLandWeight = 14000;
    s.MaxZFWeight = 12500;
    return s;
}

// B.O.W. 9000 lb at 200 in, 170 and 150 lb in the seats, 50 lb of baggage, 1000 lb of ramp
// fuel, 50 taxi and 400 trip.
wb::GoEntry loading()
{
    wb::GoEntry e;
    e.bow = "9000";
    e.bowArm = "200";
    e.density = "6.7";
    e.stations.seats[1] = "170";
    e.stations.seats[2] = "150";
    e.stations.baggs[1] = "50";
    e.fuel = {"1000", "50", "400"};
    return e;
}

struct Refusal {
    const char* name;
    std::function<void(wb::GoEntry&)> change;
    const char* message;
    wb::Focus focus;
    int station;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class WBRequestRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(WBRequestRefusal, SaysWhyAndWhereToCorrect)
{
    const Refusal& r = GetParam();
    AppState s = cabin();
    wb::GoEntry e = loading();
    r.change(e);
    const wb::GoOutcome o = wb::RequestGo(e, s);
    EXPECT_FALSE(o.figures);
    EXPECT_EQ(o.said.message, r.message);
    EXPECT_EQ(o.said.focus, r.focus);
    EXPECT_EQ(o.said.station, r.station);
}

const Refusal refusals[] = {
    {"cabin_file_unread", [](wb::GoEntry& e) {
         e.cabinUnread = true;
         e.cabinUnreadMessage = "The cabin file could not be read.";
     },
     "The cabin file could not be read.", wb::Focus::Unchanged, 0},
    {"empty_bow_box", [](wb::GoEntry& e) { e.bow.clear(); }, "Check BOW!", wb::Focus::BOW, 0},
    {"empty_arm_box", [](wb::GoEntry& e) { e.bowArm.clear(); }, "Check BOW Arm!", wb::Focus::BOWArm, 0},
    {"density_the_list_does_not_offer", [](wb::GoEntry& e) { e.density = "6.75"; },
     "Please Choose a Fuel Density from the List! (6.3 to 7.1 Lb/Gal)", wb::Focus::Density, 0},
    {"bow_of_nothing", [](wb::GoEntry& e) { e.bow = "0"; }, "Check BOW!", wb::Focus::BOW, 0},
    {"arm_that_is_no_number", [](wb::GoEntry& e) { e.bowArm = "2o0"; }, "Check BOW Arm!", wb::Focus::BOWArm, 0},
    {"second_seat_negative", [](wb::GoEntry& e) { e.stations.seats[2] = "-1"; }, "Please Correct Seat Weight #2",
     wb::Focus::Seat, 2},
    {"baggage_that_is_no_number", [](wb::GoEntry& e) { e.stations.baggs[1] = "5,0"; },
     "Please Correct Baggage Weight #1", wb::Focus::Bagg, 1},
    {"ramp_fuel_beyond_the_tanks", [](wb::GoEntry& e) { e.fuel[0] = "3612"; },
     "Please Correct Fuel amount! (3611 lbs Max.)", wb::Focus::RampFuel, 0},
    {"taxi_burn_beyond_the_ramp_fuel", [](wb::GoEntry& e) { e.fuel[1] = "1001"; }, "Please Correct Taxi Fuel Burned",
     wb::Focus::TaxiFuel, 0},
    {"trip_burn_beyond_what_is_left", [](wb::GoEntry& e) { e.fuel[2] = "951"; }, "Please Correct Trip Fuel Burned",
     wb::Focus::TripFuel, 0},
    {"arm_of_a_seat_in_use_unread", [](wb::GoEntry& e) { e.seatArmUnread[2] = true; }, "Error - Seat Arm #2",
     wb::Focus::Unchanged, 0},
    {"arm_of_the_baggage_area_unread", [](wb::GoEntry& e) { e.baggArmUnread[1] = true; },
     "Error - Baggage Arm #1", wb::Focus::Unchanged, 0},
    // The passenger cabin's rows in the ambulance cabin, whose tailcone is station 3: nothing
    // is computed, the focus on the row named as the tailcone.
    {"tailcone_moved_by_a_copied_file", [](wb::GoEntry& e) {
         wb::BaggageRows rows;
         rows.inUse = 3;
         rows.names = {"", "Aft Cabin Baggage", "Tailcone Baggage", "Nose Baggage"};
         rows.arms[1] = 315, rows.arms[2] = 355, rows.arms[3] = 60;
         e.tailcone = wb::PlaceTailcone("Config3", rows);
     },
     "Check the Tailcone Baggage! Baggage Station 2 (\"Tailcone Baggage\") Reads as the Tailcone, but This Cabin "
     "Holds Baggage Station 3 (\"Nose Baggage\") to the Tailcone Maximum of 1000 lb. Put the Tailcone Baggage on "
     "Station 3 in W&B Configuration.",
     wb::Focus::Bagg, 2},
    {"moments_beyond_the_range_of_numbers", [](wb::GoEntry& e) { e.bowArm = "1" + std::string(308, '0'); },
     "No CG Can Be Computed! Please Check the Arms and Weights.", wb::Focus::BOWArm, 0},
};

INSTANTIATE_TEST_SUITE_P(Checks, WBRequestRefusal, ::testing::ValuesIn(refusals),
                         [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

TEST(WBRequest, WorkedLoadingGivesTheFiguresAndSendsTheFocusToTheFirstSeat)
{
    AppState s = cabin();
    wb::GoEntry e = loading();
    const wb::GoOutcome o = wb::RequestGo(e, s);
    ASSERT_TRUE(o.figures);
    EXPECT_DOUBLE_EQ(o.figures->zeroFuel.weight, 9370);
    EXPECT_DOUBLE_EQ(o.figures->ramp.weight, 10370);
    EXPECT_DOUBLE_EQ(o.figures->takeoff.weight, 10320);
    EXPECT_DOUBLE_EQ(o.figures->landing.weight, 9920);
    EXPECT_EQ(o.said.message, "");
    EXPECT_EQ(o.said.focus, wb::Focus::FirstSeat);
    EXPECT_TRUE(o.warningHidden);
    EXPECT_TRUE(o.marksCleared);
    EXPECT_FALSE(o.densityTaken);
    // The results are the window's to keep: the request leaves them alone.
    EXPECT_EQ(s.WBZFWeight, 0);
}

TEST(WBRequest, RampWeightAboveItsMaximumIsReportedWithTheResults)
{
    AppState s = cabin();
    wb::GoEntry e = loading();
    e.bow = "12000";
    e.stations = {};
    e.fuel = {"3100.04", "100.04", "500"};
    const wb::GoOutcome o = wb::RequestGo(e, s);
    ASSERT_TRUE(o.figures);
    // The ramp weight in its own words first, then every other limit exceeded.
    EXPECT_EQ(o.said.message, "MAX. RAMP WEIGHT EXCEEDED BY 0.04 lbs\r\nCurrent Ramp Weight = 15100.04 lb!\r\n"
                              "Landing Weight 14500 lb: 500 lb above its maximum of 14000 lb");
    EXPECT_EQ(o.said.focus, wb::Focus::FirstSeat);
}

// An empty B.O.W. box is given "0" and nothing further is read; the warning goes, the marks stay.
TEST(WBRequest, EmptyBOWBoxStartsFromNoughtAndStopsThere)
{
    AppState s = cabin();
    s.BOW = 8000;
    wb::GoEntry e = loading();
    e.bow.clear();
    e.density = "6.9";
    const wb::GoOutcome o = wb::RequestGo(e, s);
    EXPECT_EQ(e.bow, "0");
    EXPECT_EQ(e.bowArm, "200");
    EXPECT_TRUE(o.warningHidden);
    EXPECT_FALSE(o.marksCleared);
    EXPECT_EQ(s.FuelDensity, 6.7);
    EXPECT_EQ(s.BOW, 8000);
}

TEST(WBRequest, CabinUnreadChangesNothing)
{
    AppState s = cabin();
    wb::GoEntry e = loading();
    e.cabinUnread = true;
    e.bow.clear();
    const wb::GoOutcome o = wb::RequestGo(e, s);
    EXPECT_EQ(e.bow, "");
    EXPECT_FALSE(o.warningHidden);
    EXPECT_FALSE(o.marksCleared);
    EXPECT_EQ(s.BOW, 0);
}

TEST(WBRequest, DensityTheListOffersIsTakenBeforeTheFuelLimitIsChecked)
{
    AppState s = cabin();
    wb::GoEntry e = loading();
    e.density = "7.1";
    e.fuel = {"3827", "0", "0"};  // 539 US gal at 7.1 lb/gal
    const wb::GoOutcome o = wb::RequestGo(e, s);
    EXPECT_TRUE(o.densityTaken);
    EXPECT_EQ(s.FuelDensity, 7.1);
    EXPECT_TRUE(o.figures);
}

// What the checks read stays in the shared state when a later check refuses: the report and
// the Total Weight menu read the stations and fuel from there.
TEST(WBRequest, ChecksThatPassedKeepWhatTheyRead)
{
    AppState s = cabin();
    wb::GoEntry e = loading();
    e.stations.seats[2].clear();
    e.fuel[2] = "951";
    const wb::GoOutcome o = wb::RequestGo(e, s);
    EXPECT_EQ(o.said.focus, wb::Focus::TripFuel);
    EXPECT_EQ(s.BOW, 9000);
    EXPECT_EQ(s.BOWarm, 200);
    EXPECT_EQ(e.stations.seats[2], "0");
    EXPECT_EQ(s.TotalSeatWeight, 170);
    EXPECT_EQ(s.TotalBaggWeight, 50);
    EXPECT_EQ(s.SeatsBaggsText, "Total Weight in Seats and Baggage:\r\n\r\n    Seats:            170 lb.\r\n"
                                "    Baggage:           50 lb.\r\n    Seats + Baggage:  220 lb.");
    EXPECT_EQ(s.WBFuel, 1000);
    EXPECT_EQ(s.WBFuelBurned[1], 50);
    EXPECT_EQ(s.WBFuelBurned[2], 951);
}

// Only the stations in use are filled and read: a box beyond them stays as typed.
TEST(WBRequest, StationsBeyondTheCabinAreNeitherFilledNorRead)
{
    AppState s = cabin();
    wb::StationEntry e;
    e.seats[3] = "garbage";
    e.baggs[2] = "";
    s.SeatWeight[3] = 77;
    EXPECT_FALSE(wb::TakeStations(e, s));
    EXPECT_EQ(e.seats[1], "0");
    EXPECT_EQ(e.seats[2], "0");
    EXPECT_EQ(e.baggs[1], "0");
    EXPECT_EQ(e.seats[3], "garbage");
    EXPECT_EQ(e.baggs[2], "");
    EXPECT_EQ(s.SeatWeight[3], 77);
    EXPECT_EQ(s.TotalSeatWeight, 0);
}

struct MarkCase {
    const char* name;
    std::function<void(AppState&)> change;
    bool takeoffWeightOver, zeroFuelCGOutside, warning;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class WBMarks : public ::testing::TestWithParam<MarkCase> {};

// Within limits: every weight at its maximum and every CG on a limit.
TEST_P(WBMarks, MarksWhatIsOutsideItsLimits)
{
    AppState s = cabin();
    s.WBTOWeight = 15000;
    s.WBLandWeight = 14000;
    s.WBZFWeight = 12500;
    s.WBRampWeight = 15100;
    s.WBZFCG = 193.1;
    s.WBZFFwdLimit = 193.1;
    s.WBZFAftLimit = 208;
    s.WBTOCG = s.WBLandCG = 208;
    s.WBTOFwdLimit = s.WBLandFwdLimit = 199.4;
    s.WBTOAftLimit = s.WBLandAftLimit = 208;
    GetParam().change(s);
    const wb::Marks m = wb::MarksOf(s);
    EXPECT_EQ(m.takeoffWeightOver, GetParam().takeoffWeightOver);
    EXPECT_EQ(m.zeroFuelCGOutside, GetParam().zeroFuelCGOutside);
    EXPECT_EQ(m.warning(), GetParam().warning);
}

const MarkCase markCases[] = {
    {"everything_on_its_limit_passes", [](AppState&) {}, false, false, false},
    {"takeoff_weight_a_tenth_over", [](AppState& s) { s.WBTOWeight = 15000.1; }, true, false, true},
    {"ramp_weight_over_warns_without_a_mark", [](AppState& s) { s.WBRampWeight = 15101; }, false, false, true},
    {"zero_fuel_cg_forward_of_its_limit", [](AppState& s) { s.WBZFCG = 193; }, false, true, true},
    // Both read 193.1 to a tenth; the CG is still outside.
    {"zero_fuel_cg_a_hundredth_forward_of_its_limit", [](AppState& s) { s.WBZFCG = 193.09; }, false, true, true},
    {"zero_fuel_weight_below_the_envelope", [](AppState& s) { s.WBZFWeight = 8999.9; }, false, false, true},
    {"zero_fuel_cg_that_is_no_number",
     [](AppState& s) { s.WBZFCG = std::numeric_limits<double>::quiet_NaN(); }, false, true, true},
};

INSTANTIATE_TEST_SUITE_P(Results, WBMarks, ::testing::ValuesIn(markCases),
                         [](const ::testing::TestParamInfo<MarkCase>& i) { return std::string(i.param.name); });

TEST(WBMarks, WeightsShowInWholePounds)
{
    AppState s = cabin();
    s.WBTOWeight = 10319.5;
    s.WBLandWeight = 9919.49;
    s.WBZFWeight = 9370;
    const wb::Marks m = wb::MarksOf(s);
    EXPECT_EQ(m.takeoffWeight, "10320");
    EXPECT_EQ(m.landingWeight, "9919");
    EXPECT_EQ(m.zeroFuelWeight, "9370");
}

}  // namespace
