// The enroute request as plain code: the input checks in their order with what each stores,
// the altimeter typed without its point, the service-ceiling request and the result text
// with its label and warning rules.
#include "windows/enroute/enroute_request.h"

#include "core/appstate.h"
#include "performance/landing/landing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using enroute::Entry;

// Values a refused check must leave alone.
constexpr double Before = 777;

// Every stored enroute input and the handed-on weight start at Before, so a row can tell a value a
// check stored from one a refused check left alone. The vanes start at 0 so a stored 1 for
// extended shows up.
AppState earlierState()
{
    AppState s;
    s.AircraftIdent = "OK-TVR";
    s.EnrouteAltitude = s.EnrouteOAT = s.EnrouteAltimeter = s.EnrouteWeight = Before;
    s.EnrouteCalcWeight = Before;
    s.EnrouteIceVanes = 0;
    return s;
}

// Builds the text CheckEnroute should return. No faults gives the empty string. Otherwise it is
// the heading followed by each fault, every line ending in CRLF; for example, {Alt} gives "Please
// check the following:\r\nAltitude\r\n".
std::string faultList(const std::vector<std::string>& lines)
{
    if (lines.empty()) return "";
    std::string t = "Please check the following:\r\n";
    for (const std::string& l : lines) t += l + "\r\n";
    return t;
}

// One input case: the four box texts and the vanes flag, the faults expected in their order, and
// the altimeter box text after the checks, which may be rewritten (2992 becomes 29.92). It also
// holds the four values expected in the state, with Before meaning left alone.
struct CheckRow {
    const char* name;
    Entry entry;
    std::vector<std::string> faults;
    std::string altimeterText;  // the box text after the checks
    double altitude, oat, altimeter, weight;  // stored values (Before: left alone)
};

void PrintTo(const CheckRow& r, std::ostream* os) { *os << r.name; }

class EnrouteChecks : public ::testing::TestWithParam<CheckRow> {};

// Runs the checks alone, without a computation, and compares the returned list, the rewritten
// altimeter text and every stored value with the row.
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
    // The vanes choice is stored in every row, refused ones included: 1 for extended, 0 for
    // retracted.
    EXPECT_EQ(s.EnrouteIceVanes, r.entry.extended ? 1 : 0);
    // The engine's weight is compared only where the weight passed its check; a refused weight
    // leaves nothing to compare.
    if (r.weight != Before) {
        EXPECT_EQ(e.Weight, r.weight);
    }
    // Only RequestEnroute after a computation changes EnrouteCalcWeight, so the checks alone must
    // leave it at Before.
    EXPECT_EQ(s.EnrouteCalcWeight, Before) << "only a computed request hands on the weight";
}

// The fault lines as listed; the all-five row fixes their order as altitude, temperature,
// altimeter, weight, then anti-ice.
const char* const Alt = "Altitude";
const char* const Oat = "Outside Air Temperature";
const char* const Alti = "Altimeter Setting";
const char* const Wt = "Aircraft Weight (9000 lb to 12500 lb)";
const char* const Ice = "Temp > 10 Deg. With Anti-Ice On!";

// Limits are inclusive: altitude 0 to 35000, temperature -55 to 55, altimeter 18 to 1700, weight
// 9000 to 12500. A temperature above 10 is refused only with the vanes extended; exactly 10
// passes. An altimeter below range is left alone, but 1800.5 is stored and refused all the same.
// Text reads its leading number: "1500ft" gives 1500, "5,5" gives 5, "abc" gives 0, and an empty
// weight gives 0, which fails its range.
const CheckRow checkRows[] = {
    {"every_input_in_range", {"12000", "-5", "29.92", "11000", false}, {}, "29.92", 12000, -5, 29.92, 11000},
    {"altimeter_typed_without_point_gets_one", {"0", "0", "2992", "9000", false}, {}, "29.92", 0, 0, 29.92, 9000},
    {"five_digit_altimeter_keeps_four_digits", {"0", "0", "29921", "9000", false}, {}, "29.92", 0, 0, 29.92, 9000},
    {"hectopascals_stay_as_typed", {"0", "0", "1013", "9000", false}, {}, "1013", 0, 0, 1013, 9000},
    {"altimeter_above_range_with_point_is_stored_and_refused", {"0", "0", "1800.5", "9000", false}, {Alti},
     "1800.5", 0, 0, 1800.5, 9000},
    {"altimeter_below_range", {"0", "0", "17.9", "9000", false}, {Alti}, "17.9", 0, 0, Before, 9000},
    {"highest_altitude_and_temperatures", {"35000", "55", "18", "12500", false}, {}, "18", 35000, 55, 18, 12500},
    {"lowest_temperature_and_altimeter_ceiling", {"0", "-55", "1700", "9000", false}, {}, "1700", 0, -55, 1700, 9000},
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
    {"text_without_a_number_reads_zero", {"abc", "-", "29.92", "", false}, {Wt}, "29.92", 0, 0, 29.92, Before},
    {"number_with_trailing_text_reads_its_number", {"1500ft", "5,5", "29.92", "10000 lb", false}, {}, "29.92", 1500, 5,
     29.92, 10000},
};

// Each case is named by its row name, so a failure names the input case.
INSTANTIATE_TEST_SUITE_P(Inputs, EnrouteChecks, ::testing::ValuesIn(checkRows),
                         [](const ::testing::TestParamInfo<CheckRow>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- requests

Entry goodEntry() { return Entry{"12000.6", "-5", "29.92", "11000", false}; }

// A refused request never calls the computation. It paints the box red and shows the fault list
// with no header. It also replaces the earlier results in EnrOut with that list and leaves the
// handed-on weight at Before.
TEST(EnrouteRequest, RefusedRequestShowsTheListAloneInRedAndComputesNothing)
{
    AppState s = earlierState();
    s.EnrOut = "earlier results";
    perf::Engine e;
    Entry entry{"-1", "0", "29.92", "11000", false};
    bool called = false;
    // The lambda stands in for the computation and only records that it ran.
    const enroute::Outcome o = enroute::RequestEnroute(entry, s, e, [&called](perf::Engine&) { called = true; });
    EXPECT_TRUE(o.refused);
    EXPECT_FALSE(called);
    EXPECT_EQ(o.boxColor, enroute::TextRed);
    EXPECT_EQ(o.box, faultList({Alt}));
    EXPECT_EQ(s.EnrOut, o.box);
    EXPECT_EQ(s.EnrouteCalcWeight, Before);
}

// The callback sees the stored altitude unrounded (12000.6), the temperature, and the weight as
// EnrouteCalcWeight. Afterwards the state's altitude becomes 12001. The results round half up to
// whole numbers (18456.5 to 18457, 412.5 to 413, 1711.49 to 1711), except the gradient, which
// keeps one decimal (2.25 to 2.3). The box is the header line, a blank line, then EnrOut.
TEST(EnrouteRequest, ComputedRequestHandsOnTheInputsAndRoundsInPlace)
{
    AppState s = earlierState();
    perf::Engine e;
    Entry entry = goodEntry();
    perf::Engine seen;
    const enroute::Outcome o = enroute::RequestEnroute(entry, s, e, [&seen](perf::Engine& x) {
        seen = x;
        x.CeilingSE = 18456.5;
        x.OEIClimbRate = 412.5;
        x.OEIClimbGradient = 2.25;
        x.MaxCruiseTorque1700 = 1711.49;
    });
    EXPECT_FALSE(o.refused);
    EXPECT_EQ(o.boxColor, enroute::TextBlack);
    EXPECT_EQ(seen.EnrouteAltitude, 12000.6);
    EXPECT_EQ(seen.EnrouteOAT, -5);
    EXPECT_EQ(seen.EnrouteCalcWeight, 11000);
    EXPECT_EQ(s.EnrouteCalcWeight, 11000);
    EXPECT_EQ(s.EnrouteAltitude, 12001) << "whole feet after a computed request";
    EXPECT_EQ(e.CeilingSE, 18457);
    EXPECT_EQ(e.OEIClimbRate, 413);
    EXPECT_EQ(e.OEIClimbGradient, 2.3);
    EXPECT_EQ(e.MaxCruiseTorque1700, 1711);
    EXPECT_EQ(o.box, "ENROUTE, For  OK-TVR       Not certified flight-manual data\r\n\r\n" + s.EnrOut);
}

// With only the ceiling supplied, every other figure shows 0 and the climb warning stands.
TEST(EnrouteRequest, ResultTextLineByLine)
{
    // A default engine with only the ceiling set; a climb rate of 0 is below 300, so the warning
    // line appears.
    perf::Engine e;
    e.CeilingSE = 18457;
    // Figures below 10000, 0 included, follow two spaces; a five-digit figure follows one. The
    // two-dot "MService" label belongs to a ceiling of 10000 or more.
    EXPECT_EQ(enroute::ResultText(e),
              "Max Enroute Weight.....  0 (lb)   (14 CFR PART 135)\r\n"
              "\r\n"
              "MService Ceiling (S.E.).. 18457 (ft)\r\n"
              "\r\n"
              "Max Cruise Power.......  0 (ft-lbs) (At 1700 RPM)\r\n"
              "Max Cruise Power.......  0 (ft-lbs) (At 1800 RPM)\r\n"
              "\r\n"
              "Normal Cruise Power....  0 (ft-lbs) (At 1700 RPM)\r\n"
              "Normal Cruise Power....  0 (ft-lbs) (At 1800 RPM)\r\n"
              "\r\n"
              "----------Climb - One Engine Inoperative:----------\r\n"
              "  Rate-Of-Climb.... 0 (ft/min)\r\n"
              "  Climb Gradient..  0 (%)\r\n"
              "   >> Rate Of Climb Is Less Than 300 ft/min! <<\r\n"
              "\r\n"
              "Max Cruise Power One Eng.  0 (ft-lbs) (At 1900 RPM)\r\n");
}

// A case for the labels: the three figures the callback supplies, the ceiling and weight lines
// expected in EnrOut, and whether the climb warning is expected.
struct LabelRow {
    const char* name;
    double ceiling, climbRate, maxWeight;
    std::string ceilingLine, weightLine;
    bool warning;
};

void PrintTo(const LabelRow& r, std::ostream* os) { *os << r.name; }

class EnrouteLabels : public ::testing::TestWithParam<LabelRow> {};

// Labels and the warning follow the rounded values.
TEST_P(EnrouteLabels, FollowTheRoundedValues)
{
    const LabelRow& r = GetParam();
    AppState s = earlierState();
    perf::Engine e;
    Entry entry = goodEntry();
    enroute::RequestEnroute(entry, s, e, [&r](perf::Engine& x) {
        x.CeilingSE = r.ceiling;
        x.OEIClimbRate = r.climbRate;
        x.MaxEnrouteWeight = r.maxWeight;
    });
    // Searching with the trailing CRLF makes the expected text match a whole line's end, not just
    // a prefix of a longer figure.
    EXPECT_NE(s.EnrOut.find(r.ceilingLine + "\r\n"), std::string::npos) << s.EnrOut;
    EXPECT_NE(s.EnrOut.find(r.weightLine + "\r\n"), std::string::npos) << s.EnrOut;
    EXPECT_EQ(s.EnrOut.find("Less Than 300") != std::string::npos, r.warning);
}

// A ceiling of 9999.5 rounds to 10000 and takes the "MService" label; 9999.4 rounds to 9999 and
// takes "Service Ceiling (S.E.)...". A climb rate of 299.6 rounds to 300 and gives no warning,
// while 299.4 rounds to 299 and warns.
const LabelRow labelRows[] = {
    {"ceiling_rounding_to_10000_takes_the_short_label", 9999.5, 300, 10000,
     "MService Ceiling (S.E.).. 10000 (ft)", "Max Enroute Weight..... 10000 (lb)   (14 CFR PART 135)", false},
    {"ceiling_rounding_to_9999_takes_the_long_label", 9999.4, 299.6, 9999.4,
     "Service Ceiling (S.E.)...  9999 (ft)", "Max Enroute Weight.....  9999 (lb)   (14 CFR PART 135)", false},
    {"climb_rate_rounding_to_299_warns", 25000, 299.4, 12500,
     "MService Ceiling (S.E.).. 25000 (ft)", "Max Enroute Weight..... 12500 (lb)   (14 CFR PART 135)", true},
};

INSTANTIATE_TEST_SUITE_P(Results, EnrouteLabels, ::testing::ValuesIn(labelRows),
                         [](const ::testing::TestParamInfo<LabelRow>& i) { return std::string(i.param.name); });

// The window's computation is the aircraft's service-ceiling chart.
TEST(EnrouteRequest, WindowComputationIsTheServiceCeilingChart)
{
    // The window's calculator is run once through RequestEnroute and once directly on an engine
    // given the same three inputs.
    AppState s = earlierState();
    perf::Engine e;
    Entry entry{"8000", "10", "29.92", "10500", false};
    enroute::RequestEnroute(entry, s, e, enroute::WindowCalculator());

    perf::Engine direct;
    direct.EnrouteAltitude = 8000;
    direct.EnrouteOAT = 10;
    direct.EnrouteCalcWeight = 10500;
    perf::DoServiceCeiling(direct);
    // A positive ceiling ensures the comparison below is not of two zeros.
    EXPECT_GT(direct.CeilingSE, 0);
    // The request's result must equal the direct chart value rounded half up.
    EXPECT_EQ(e.CeilingSE, std::floor(direct.CeilingSE + 0.5));
}

TEST(EnrouteRequest, HeadersCarryTheIdentification)
{
    // HeaderLine adds the data notice and one CRLF after the identification. ClearedHeader gives
    // the identification alone with two CRLFs, as the window shows after start-up and Clear.
    EXPECT_EQ(enroute::HeaderLine("9A-TVR"), "ENROUTE, For  9A-TVR       Not certified flight-manual data\r\n");
    EXPECT_EQ(enroute::ClearedHeader("9A-TVR"), "ENROUTE, For  9A-TVR\r\n\r\n");
}

}  // namespace
