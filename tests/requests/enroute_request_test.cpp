// The enroute request as plain code: the input checks in their order with what each stores,
// the altimeter typed without its point, the service-ceiling request and the result text
// with its label rule.
#include "requests/enroute_request.h"

#include "core/appstate.h"
#include "core/numbers.h"
#include "performance/landing/landing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using enroute::Entry;

// Values a refused check must leave alone.
constexpr double Before = 777;

AppState earlierState()
{
    AppState s;
    s.AircraftIdent = "OK-TVR";
    s.EnrouteAltitude = s.EnrouteOAT = s.EnrouteAltimeter = s.EnrouteWeight = Before;
    s.EnrouteCalcWeight = Before;
    s.EnrouteIceVanes = 0;
    return s;
}

std::string faultList(const std::vector<std::string>& lines)
{
    if (lines.empty()) return "";
    std::string t = "Please check the following:\r\n";
    for (const std::string& l : lines) t += l + "\r\n";
    return t;
}

struct CheckRow {
    const char* name;
    Entry entry;
    std::vector<std::string> faults;
    std::string altimeterText;  // the box text after the checks
    double altitude, oat, altimeter, weight;  // stored values (Before: left alone)
};

void PrintTo(const CheckRow& r, std::ostream* os) { *os << r.name; }

class EnrouteChecks : public ::testing::TestWithParam<CheckRow> {};

TEST_P(EnrouteChecks, FaultsInOrderAndWhatIsStored)
{
    const CheckRow& r = GetParam();
    AppState s = earlierState();
    perf::Engine e;
    Entry entry = r.entry;
    EXPECT_EQ(enroute::CheckEnroute(entry, s, e), faultList(r.faults));
    EXPECT_EQ(entry.altimeter, r.altimeterText);
    EXPECT_EQ(s.EnrouteAltitude, r.altitude);
    EXPECT_EQ(s.EnrouteOAT, r.oat);
    EXPECT_EQ(s.EnrouteAltimeter, r.altimeter);
    EXPECT_EQ(s.EnrouteWeight, r.weight);
    EXPECT_EQ(s.EnrouteIceVanes, r.entry.extended ? 1 : 0);
    if (r.weight != Before) {
        EXPECT_EQ(e.Weight, r.weight);
    }
    EXPECT_EQ(s.EnrouteCalcWeight, Before) << "only a computed request hands on the weight";
}

const char* const Alt = "Altitude";
const char* const Oat = "Outside Air Temperature";
const char* const Alti = "Altimeter Setting";
const char* const Wt = "Aircraft Weight (9000 lb to 12500 lb)";
const char* const Ice = "Temp > 10 Deg. With Anti-Ice On!";

const CheckRow checkRows[] = {
    {"every_input_in_range", {"12000", "-5", "29.92", "11000", false}, {}, "29.92", 12000, -5, 29.92, 11000},
    {"altimeter_typed_without_point_gets_one", {"0", "0", "2992", "9000", false}, {}, "29.92", 0, 0, 29.92, 9000},
    {"five_digit_altimeter_is_refused_as_typed", {"0", "0", "29921", "9000", false}, {Alti}, "29921", 0, 0, 29921,
     9000},
    {"hectopascals_stay_as_typed", {"0", "0", "1013", "9000", false}, {}, "1013", 0, 0, 1013, 9000},
    {"altimeter_above_range_with_point_is_stored_and_refused", {"0", "0", "1800.5", "9000", false}, {Alti},
     "1800.5", 0, 0, 1800.5, 9000},
    {"altimeter_below_range", {"0", "0", "17.9", "9000", false}, {Alti}, "17.9", 0, 0, Before, 9000},
    {"highest_altitude_and_temperatures", {"35000", "55", "25.5", "12500", false}, {}, "25.5", 35000, 55, 25.5, 12500},
    {"lowest_temperature_and_altimeter_ceiling", {"0", "-55", "1100", "9000", false}, {}, "1100", 0, -55, 1100, 9000},
    // A setting no atmosphere gives is refused: a slip of one key (3992) or a unit mixed up.
    {"altimeter_slip_of_one_key", {"0", "0", "3992", "9000", false}, {Alti}, "39.92", 0, 0, 39.92, 9000},
    {"altimeter_above_the_highest_inches", {"0", "0", "32.6", "9000", false}, {Alti}, "32.6", 0, 0, Before, 9000},
    {"altimeter_below_the_lowest_hectopascals", {"0", "0", "859", "9000", false}, {Alti}, "859", 0, 0, Before, 9000},
    {"altitude_above_35000", {"35000.1", "0", "29.92", "9000", false}, {Alt}, "29.92", Before, 0, 29.92, 9000},
    {"altitude_below_zero", {"-1", "0", "29.92", "9000", false}, {Alt}, "29.92", Before, 0, 29.92, 9000},
    {"temperature_above_55", {"0", "55.1", "29.92", "9000", false}, {Oat}, "29.92", 0, Before, 29.92, 9000},
    {"ten_degrees_with_vanes_extended", {"0", "10", "29.92", "9000", true}, {}, "29.92", 0, 10, 29.92, 9000},
    {"above_ten_degrees_with_vanes_extended", {"0", "10.5", "29.92", "9000", true}, {Ice}, "29.92", 0, 10.5, 29.92, 9000},
    {"above_ten_degrees_with_vanes_retracted", {"0", "10.5", "29.92", "9000", false}, {}, "29.92", 0, 10.5, 29.92, 9000},
    {"weight_below_9000", {"0", "0", "29.92", "8999.9", false}, {Wt}, "29.92", 0, 0, 29.92, Before},
    {"weight_above_12500", {"0", "0", "29.92", "12500.1", false}, {Wt}, "29.92", 0, 0, 29.92, Before},
    {"all_five_faults_in_order", {"40000", "60", "5", "100", true}, {Alt, Oat, Alti, Wt, Ice}, "5", Before, Before,
     Before, Before},
    // A box that is not exactly one number is refused and stores nothing; its leading digits
    // (or 0) would compute another case than the one typed.
    {"text_that_is_no_number_is_refused", {"abc", "-", "29.92", "", false}, {Alt, Oat, Wt}, "29.92", Before, Before,
     29.92, Before},
    {"number_with_trailing_text_is_refused", {"1500ft", "5,5", "29.92", "10000 lb", false}, {Alt, Oat, Wt}, "29.92",
     Before, Before, 29.92, Before},
    {"empty_altitude_is_refused", {"", ".", "29.92", "9000", false}, {Alt, Oat}, "29.92", Before, Before, 29.92, 9000},
    {"altimeter_with_a_decimal_comma", {"0", "0", "29,92", "9000", false}, {Alti}, "29,92", 0, 0, Before, 9000},
    {"altimeter_above_range_that_is_no_number_stores_nothing", {"0", "0", "1800.5x", "9000", false}, {Alti},
     "1800.5x", 0, 0, Before, 9000},
    {"blank_inside_a_number_is_refused", {"12 000", "0", "29.92", "9 000", false}, {Alt, Wt}, "29.92", Before, 0,
     29.92, Before},
    {"blanks_around_a_number_pass", {" 12000 ", "0", "29.92", "9000 ", false}, {}, "29.92", 12000, 0, 29.92, 9000},
    // The no-point rewrite runs only on a text that is one number: "29 92" would become
    // "29. 9" and be stored as 29.9.
    {"altimeter_with_a_blank_inside_is_not_rewritten", {"0", "0", "29 92", "9000", false}, {Alti}, "29 92", 0, 0,
     Before, 9000},
    {"hectopascals_with_a_blank_inside_are_not_rewritten", {"0", "0", "30 12", "9000", false}, {Alti}, "30 12", 0, 0,
     Before, 9000},
    {"altitude_with_a_colon", {"1:5", "0", "29.92", "9000", false}, {Alt}, "29.92", Before, 0, 29.92, 9000},
    {"weight_with_a_colon", {"0", "0", "29.92", "2:000", false}, {Wt}, "29.92", 0, 0, 29.92, Before},
    {"altitude_with_a_decimal_comma", {"129,5", "0", "29.92", "9000", false}, {Alt}, "29.92", Before, 0, 29.92,
     9000},
    // A temperature that is not one number is one fault: its leading digits are not tested
    // against the anti-ice limit either.
    {"temperature_with_a_decimal_comma_and_vanes_extended", {"0", "15,5", "29.92", "9000", true}, {Oat}, "29.92", 0,
     Before, 29.92, 9000},
    {"temperature_with_a_decimal_comma", {"0", "0,4", "29.92", "9000", false}, {Oat}, "29.92", 0, Before, 29.92,
     9000},
};

INSTANTIATE_TEST_SUITE_P(Inputs, EnrouteChecks, ::testing::ValuesIn(checkRows),
                         [](const ::testing::TestParamInfo<CheckRow>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- requests

Entry goodEntry() { return Entry{"12000.6", "-5", "29.92", "11000", false}; }

TEST(EnrouteRequest, RefusedRequestShowsTheListAloneInRedAndComputesNothing)
{
    AppState s = earlierState();
    s.EnrOut = "earlier results";
    perf::Engine e;
    Entry entry{"-1", "0", "29.92", "11000", false};
    bool called = false;
    const enroute::Outcome o = enroute::RequestEnroute(entry, s, e, [&called](perf::Engine&) { called = true; });
    EXPECT_TRUE(o.refused);
    EXPECT_FALSE(called);
    EXPECT_EQ(o.boxColor, enroute::TextRed);
    EXPECT_EQ(o.box, faultList({Alt}));
    EXPECT_EQ(s.EnrOut, o.box);
    EXPECT_EQ(s.EnrouteCalcWeight, Before);
}

TEST(EnrouteRequest, ComputedRequestHandsOnTheInputsAndRoundsInPlace)
{
    AppState s = earlierState();
    perf::Engine e;
    Entry entry = goodEntry();
    perf::Engine seen;
    const enroute::Outcome o = enroute::RequestEnroute(entry, s, e, [&seen](perf::Engine& x) {
        seen = x;
        x.CeilingSE = 18456.5;
    });
    EXPECT_FALSE(o.refused);
    EXPECT_EQ(o.boxColor, enroute::TextBlack);
    EXPECT_EQ(seen.EnrouteAltitude, 12000.6);
    EXPECT_EQ(seen.EnrouteOAT, -5);
    EXPECT_EQ(seen.EnrouteCalcWeight, 11000);
    EXPECT_EQ(s.EnrouteCalcWeight, 11000);
    EXPECT_EQ(s.EnrouteAltitude, 12001) << "whole feet after a computed request";
    EXPECT_EQ(e.CeilingSE, 18456) << "whole feet, rounded down";
    EXPECT_EQ(o.box, "ENROUTE, For  OK-TVR       Not certified flight-manual data\r\n\r\n" + s.EnrOut);
}

// The service ceiling is the only figure the aircraft's charts give: no enroute weight, torque
// or climb line shows a 0 that nothing computed, and no climb warning stands over it. Below it
// the text says what the ceiling was read from, since the card prints the altitude and the
// altimeter setting beside it.
TEST(EnrouteRequest, ResultTextIsTheCeilingAndWhatItWasReadFrom)
{
    perf::Engine e;
    e.CeilingSE = 18457;
    e.EnrouteAltitude = 12000;
    EXPECT_EQ(enroute::ResultText(e), "MService Ceiling (S.E.).. 18457 (ft)\r\n\r\n"
                                      "From the OAT and weight only: the chart reads\r\n"
                                      "the OAT box as typed, whatever the altitude;\r\n"
                                      "altitude and altimeter setting are not used.\r\n");
}

struct BelowRow {
    const char* name;
    std::string altitude;
    double ceiling;  // as the chart leaves it, before rounding
    bool said;
};

void PrintTo(const BelowRow& r, std::ostream* os) { *os << r.name; }

class EnrouteCeilingBelowAltitude : public ::testing::TestWithParam<BelowRow> {};

// A ceiling below the altitude entered is said on the window and so on the card; the ceiling
// is compared as the chart gives it with the altitude as typed, and shown rounded down.
TEST_P(EnrouteCeilingBelowAltitude, IsSaidExactlyWhenTheShownCeilingIsLower)
{
    const BelowRow& r = GetParam();
    AppState s = earlierState();
    perf::Engine e;
    Entry entry{r.altitude, "-10", "29.92", "11000", false};
    enroute::RequestEnroute(entry, s, e, [&r](perf::Engine& x) { x.CeilingSE = r.ceiling; });
    EXPECT_EQ(s.EnrOut.find(enroute::CeilingBelowAltitude) != std::string::npos, r.said) << s.EnrOut;
    EXPECT_NE(s.EnrOut.find(enroute::CeilingBasis), std::string::npos) << s.EnrOut;
    EXPECT_NE(s.EnrOut.find(" " + NumText(std::floor(r.ceiling)) + " (ft)"), std::string::npos) << s.EnrOut;
    EXPECT_EQ(e.CeilingSE, std::floor(r.ceiling));
}

const BelowRow belowRows[] = {
    {"ceiling_above_the_altitude", "12000", 18456.5, false},
    {"ceiling_equal_to_the_altitude", "18457", 18457, false},
    {"ceiling_half_a_foot_below_the_altitude", "18457", 18456.5, true},
    {"ceiling_14172_63_below_an_altitude_of_14173", "14173", 14172.63, true},
    {"ceiling_a_hair_above_the_altitude", "14172.63", 14172.631, false},
    {"ceiling_a_foot_below_the_altitude", "18458", 18457.4, true},
    {"altitude_rounding_above_the_ceiling", "18457.5", 18457, true},
    {"ceiling_far_below_at_35000_ft", "35000", 24445, true},
};

INSTANTIATE_TEST_SUITE_P(Results, EnrouteCeilingBelowAltitude, ::testing::ValuesIn(belowRows),
                         [](const ::testing::TestParamInfo<BelowRow>& i) { return std::string(i.param.name); });

struct LabelRow {
    const char* name;
    double ceiling;
    std::string ceilingLine;
};

void PrintTo(const LabelRow& r, std::ostream* os) { *os << r.name; }

class EnrouteLabels : public ::testing::TestWithParam<LabelRow> {};

// Four- and five-digit ceilings end in the same column; the label follows the value shown,
// rounded down.
TEST_P(EnrouteLabels, FollowTheRoundedValue)
{
    const LabelRow& r = GetParam();
    AppState s = earlierState();
    perf::Engine e;
    Entry entry = goodEntry();
    enroute::RequestEnroute(entry, s, e, [&r](perf::Engine& x) { x.CeilingSE = r.ceiling; });
    EXPECT_EQ(s.EnrOut.rfind(r.ceilingLine + "\r\n\r\n", 0), 0u) << s.EnrOut;
}

const LabelRow labelRows[] = {
    {"ceiling_of_10000_takes_the_short_label", 10000, "MService Ceiling (S.E.).. 10000 (ft)"},
    {"ceiling_just_below_10000_shows_9999_and_the_long_label", 9999.99, "Service Ceiling (S.E.)...  9999 (ft)"},
};

INSTANTIATE_TEST_SUITE_P(Results, EnrouteLabels, ::testing::ValuesIn(labelRows),
                         [](const ::testing::TestParamInfo<LabelRow>& i) { return std::string(i.param.name); });

// The window's computation is the aircraft's service-ceiling chart.
TEST(EnrouteRequest, WindowComputationIsTheServiceCeilingChart)
{
    AppState s = earlierState();
    perf::Engine e;
    Entry entry{"8000", "10", "29.92", "10500", false};
    enroute::RequestEnroute(entry, s, e, enroute::WindowCalculator());

    perf::Engine direct;
    direct.EnrouteAltitude = 8000;
    direct.EnrouteOAT = 10;
    direct.EnrouteCalcWeight = 10500;
    perf::DoServiceCeiling(direct);
    EXPECT_GT(direct.CeilingSE, 0);
    EXPECT_EQ(e.CeilingSE, std::floor(direct.CeilingSE));
    EXPECT_EQ(s.EnrOut, enroute::ResultText(e));
    EXPECT_EQ(s.EnrOut.find("Rate Of Climb"), std::string::npos);
}

// No chart gives the ice vanes' effect on the ceiling, and they only lower it: with the vanes
// extended the ceiling reads "n/a" with the reason, never the retracted ceiling (19468.5 ft at
// 10000 ft, 0 C, 12000 lb); where the retracted ceiling is already below the altitude, the
// extended one is too, and the text says so.
struct VanesRow {
    const char* name;
    bool extended;
    std::string altitude;
    std::string text;
};

void PrintTo(const VanesRow& r, std::ostream* os) { *os << r.name; }

class EnrouteIceVanes : public ::testing::TestWithParam<VanesRow> {};

TEST_P(EnrouteIceVanes, ExtendedVanesShowNoRetractedCeiling)
{
    const VanesRow& r = GetParam();
    AppState s = earlierState();
    perf::Engine e;
    Entry entry{r.altitude, "0", "29.92", "12000", r.extended};
    enroute::RequestEnroute(entry, s, e, enroute::WindowCalculator());
    EXPECT_EQ(s.EnrOut, r.text);
}

const std::string RetractedCeiling = "MService Ceiling (S.E.).. 19468 (ft)\r\n\r\n";
const std::string NoCeiling = "Service Ceiling (S.E.)...  n/a\r\n\r\n";
const std::string VanesReason = "Extended ice vanes: no chart gives their\r\neffect, so the ceiling is n/a.\r\n";

const VanesRow vanesRows[] = {
    {"retracted_shows_the_ceiling", false, "10000", RetractedCeiling + enroute::CeilingBasis},
    {"extended_shows_n_a_and_why", true, "10000", NoCeiling + VanesReason},
    {"extended_above_the_retracted_ceiling_is_said_below_it", true, "20000",
     NoCeiling + "Even with the vanes retracted the ceiling\r\nis below the altitude entered.\r\n" + VanesReason},
    {"extended_at_the_retracted_ceiling_is_not_said_below_it", true, "19468.5", NoCeiling + VanesReason},
    {"extended_half_a_foot_above_the_retracted_ceiling_is_said_below_it", true, "19469",
     NoCeiling + "Even with the vanes retracted the ceiling\r\nis below the altitude entered.\r\n" + VanesReason},
};

INSTANTIATE_TEST_SUITE_P(Requests, EnrouteIceVanes, ::testing::ValuesIn(vanesRows),
                         [](const ::testing::TestParamInfo<VanesRow>& i) { return std::string(i.param.name); });

TEST(EnrouteRequest, HeadersCarryTheIdentification)
{
    EXPECT_EQ(enroute::HeaderLine("9A-TVR"), "ENROUTE, For  9A-TVR       Not certified flight-manual data\r\n");
    EXPECT_EQ(enroute::ClearedHeader("9A-TVR"), "ENROUTE, For  9A-TVR\r\n\r\n");
}

}  // namespace
