// The input checks of a landing request: which faults each entry adds, in the fixed order,
// the bounds that pass, the texts the checks rewrite and what they store.
#include "tests/support/landing_run.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

enum class AntiIce { Off, On, Accum };

// One row of the checks table. It names the boxes to overwrite on a valid case and the fault lines
// expected. Rows that leave out the last three fields keep anti-ice off, runway condition 0 and a
// gravity text of "0".
struct CheckRow {
    const char* name;
    // Each pair replaces the valid case's text in that box. A row with several pairs can expect
    // several faults.
    std::vector<std::pair<int, const char*>> items;  // item number, text
    // The whole returned text is compared, so the lines must be listed in the order the checks
    // emit them. That order is not item order: the all-empty row names the altimeter (7) before
    // the heading (2).
    std::vector<const char*> faults;                 // lines after the title, in order
    AntiIce antiIce = AntiIce::Off;
    // Cast to runway::Condition. 3 is the slush the gravity rows use (the store test expects
    // e.RwyCond == 3 for runway::Slush); 2 is the condition whose rows never read the gravity.
    int runwayCondition = 0;
    // Read and checked only under some runway conditions: "0,6" and "" pass with condition 2 but
    // are refused with condition 3.
    const char* gravity = "0";
};

// gtest prints a parameter through this overload. Printing just the name keeps failure output
// short instead of dumping the vectors.
void PrintTo(const CheckRow& r, std::ostream* os) { *os << r.name; }

// Builds the exact text CheckLandingCase returns: a title line, then each fault, every line ending
// in CRLF. For example, {"A", "B"} gives "Please check the following:\r\nA\r\nB\r\n".
std::string faultList(const std::vector<const char*>& lines)
{
    // No fault means an empty string, not a bare title, which the passing rows rely on.
    if (lines.empty()) return {};
    std::string t = "Please check the following:\r\n";
    for (const char* l : lines) t += std::string(l) + "\r\n";
    return t;
}

class LandingChecks : public ::testing::TestWithParam<CheckRow> {
protected:
    // Resets the shared run state before each row, so values stored in App() by one row cannot
    // change the next row's outcome.
    void SetUp() override { ResetLandingRun(); }
};

TEST_P(LandingChecks, FaultListInStepOrder)
{
    const CheckRow& r = GetParam();
    // Starts from a valid case for column 2, so every fault expected comes from the row's own
    // overrides.
    landing::CaseEntry c = ValidLandingCase(2);
    for (const auto& [k, text] : r.items) c.items[k] = text;
    // The three assignments leave exactly one anti-ice flag true, mirroring the enum.
    c.antiIceOff = r.antiIce == AntiIce::Off;
    c.antiIceOn = r.antiIce == AntiIce::On;
    c.antiIceAccum = r.antiIce == AntiIce::Accum;
    c.gravityText = r.gravity;
    c.runwayCondition = runway::Condition(r.runwayCondition);
    perf::Engine e;
    // The whole text is compared, so an extra, missing or reordered fault fails the row.
    EXPECT_EQ(landing::CheckLandingCase(c, App(), e), faultList(r.faults));
}

// The rows pin each bound on both sides: runway length 18100 passes and 18100.5 is refused, so the
// check compares the typed value unrounded. A heading of 9999 yields only the heading fault,
// because no wind component is formed and so neither wind limit is judged.
const CheckRow checkRows[] = {
    {"valid_case_has_no_fault", {}, {}},
    {"every_bound_passes_its_own_check",
     {{1, "-1000"}, {2, "360"}, {3, "1200"}, {6, "-2"}, {7, "1100"}, {8, "-45"}, {9, "0"}},
     {}},
    {"upper_bounds_pass", {{2, "0"}, {3, "15000"}, {6, "2"}, {9, "360"}}, {}},
    // A runway the database fills longer than the landing charts cover is computed at their
    // longest, not refused.
    {"runway_longer_than_the_charts_passes", {{3, "16000"}}, {}},
    {"runway_as_long_as_a_takeoff_case_takes_passes", {{3, "18100"}}, {}},
    {"runway_longer_than_any_takeoff_case_takes", {{3, "18100.5"}}, {"Runway Length (1200 to 18100 ft)"}},
    {"field_elevation_below_minus_1000", {{1, "-1001"}}, {"Field Elevation (from -1000 ft)"}},
    {"runway_heading_and_wind_direction_above_360",
     {{2, "361"}, {9, "360.5"}},
     {"Runway Heading (0 to 360 Deg)", "Wind Direction (0 to 360 Deg)"}},
    {"runway_length_too_short_and_too_long_slope", {{3, "1199"}, {6, "2.1"}}, {"Runway Length (1200 to 18100 ft)", "Runway Slope (-2 to 2 %)"}},
    // A setting no atmosphere gives yields no pressure altitude: nothing is judged at the
    // altitude it would give (29920 ft at sea level for 0, and a temperature too high there).
    {"altimeter_of_18_inches_is_refused_alone", {{7, "18"}}, {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    {"altimeter_of_0_is_refused_alone", {{7, "0"}}, {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    {"altimeter_with_point_above_1700", {{7, "2992.5"}}, {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    {"five_digit_altimeter_gets_no_point", {{7, "29925"}}, {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    {"hectopascals_are_accepted", {{7, "1013"}}, {}},
    {"temperature_at_the_chart_limit_passes", {{8, "52"}}, {}},
    {"temperature_above_the_chart_limit", {{8, "52.1"}}, {"Temperature Too High! (Limit ISA+37 = 52 Deg. C Here)"}},
    {"temperature_out_of_range", {{8, "55.5"}}, {"Temperature (-45 to 55 \xC2\xBA" "C)", "Temperature Too High! (Limit ISA+37 = 52 Deg. C Here)"}},
    {"anti_ice_on_at_isa_plus_27_passes", {{8, "42"}}, {}, AntiIce::On},
    {"anti_ice_on_above_isa_plus_27", {{8, "42.5"}}, {"Temp > ISA+27 Deg. With Anti-Ice On!"}, AntiIce::On},
    // Ice accumulation is anti-ice on with ice: the harder setting is held to the same limit.
    {"ice_accumulation_at_isa_plus_27_passes", {{8, "42"}}, {}, AntiIce::Accum},
    {"ice_accumulation_above_isa_plus_27", {{8, "42.5"}}, {"Temp > ISA+27 Deg. With Anti-Ice On!"}, AntiIce::Accum},
    {"anti_ice_off_is_not_held_to_isa_plus_27", {{8, "42.5"}}, {}, AntiIce::Off},
    {"headwind_of_30_passes", {{9, "360"}, {10, "30"}}, {}},
    {"headwind_above_30", {{9, "360"}, {10, "30.5"}}, {"30 Kts of Headwind Exceeded!"}},
    {"tailwind_of_10_passes", {{9, "180"}, {10, "10"}}, {}},
    {"tailwind_above_10", {{9, "180"}, {10, "10.5"}}, {"10 Kts of Tailwind Exceeded!"}},
    {"heading_9999_gives_no_wind_component", {{2, "9999"}, {9, "40"}, {10, "20"}}, {"Runway Heading (0 to 360 Deg)"}},
    {"weight_below_the_landing_minimum", {{15, "9999"}}, {"Weight (10000 to 15000 lb, or 0)"}},
    {"weight_at_the_maximum_passes", {{15, "15000"}}, {}},
    {"weight_above_the_maximum_is_refused", {{15, "15000.5"}}, {"Weight (10000 to 15000 lb, or 0)"}},
    {"negative_weight_is_refused", {{15, "-12000"}}, {"Weight (10000 to 15000 lb, or 0)"}},
    // A box that is not exactly one number is refused, not read by its leading digits.
    {"altimeter_with_a_decimal_comma", {{7, "29,92"}}, {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    {"field_elevation_lone_minus", {{1, "-"}}, {"Field Elevation (from -1000 ft)"}},
    {"heading_with_letters", {{2, "09O"}}, {"Runway Heading (0 to 360 Deg)"}},
    {"runway_length_with_its_unit", {{3, "6000ft"}}, {"Runway Length (1200 to 18100 ft)"}},
    {"slope_with_a_second_point", {{6, "0.5.1"}}, {"Runway Slope (-2 to 2 %)"}},
    {"temperature_with_a_colon", {{8, "1:5"}}, {"Temperature (-45 to 55 \xC2\xBA" "C)"}},
    {"wind_direction_lone_point", {{9, "."}}, {"Wind Direction (0 to 360 Deg)"}},
    {"wind_speed_with_a_comma", {{10, "5,5"}}, {"Wind Speed (0 to 99 Kts)"}},
    {"weight_with_letters", {{15, "abc"}}, {"Weight (10000 to 15000 lb, or 0)"}},
    {"boxes_the_landing_does_not_read_may_hold_anything", {{4, "x"}, {5, "1,5"}, {11, "-"}, {14, "."}}, {}},
    {"blank_inside_a_number_is_refused", {{3, "6 000"}}, {"Runway Length (1200 to 18100 ft)"}},
    {"altimeter_with_a_blank_inside", {{7, "29 92"}}, {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    {"altimeter_without_point_and_trailing_text", {{7, "2992x"}}, {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    {"temperature_with_a_decimal_comma", {{8, "0,4"}}, {"Temperature (-45 to 55 \xC2\xBA" "C)"}},
    {"weight_with_a_colon", {{15, "2:000"}}, {"Weight (10000 to 15000 lb, or 0)"}},
    {"slush_gravity_at_its_bounds_passes", {}, {}, AntiIce::Off, 3, "0.8"},
    {"slush_gravity_lowest_passes", {}, {}, AntiIce::Off, 3, "0.5"},
    {"slush_gravity_out_of_range",
     {},
     {"Contaminated Runway - Specific Gravity Out Of Range! (0.5 to 0.8)"},
     AntiIce::Off,
     3,
     "0.3"},
    {"standing_water_does_not_check_the_gravity", {}, {}, AntiIce::Off, 2, "0.3"},
    {"slush_gravity_with_a_second_point",
     {},
     {"Contaminated Runway - Specific Gravity Out Of Range! (0.5 to 0.8)"},
     AntiIce::Off,
     3,
     "0.6.1"},
    {"standing_water_does_not_read_the_gravity", {}, {}, AntiIce::Off, 2, "0,6"},
    {"slush_gravity_left_empty", {}, {"Contaminated Runway - Specific Gravity (box empty)"}, AntiIce::Off, 3, ""},
    {"standing_water_does_not_read_an_empty_gravity", {}, {}, AntiIce::Off, 2, ""},
    // Every box the landing reads is named, none computed as 0.
    {"every_box_empty",
     {{1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}, {10, ""}, {15, ""}},
     {"Field Elevation (box empty)", "Altimeter Setting (box empty)", "Runway Heading (box empty)",
      "Wind Direction (box empty)", "Wind Speed (box empty)", "Runway Length (box empty)",
      "Runway Slope (box empty)", "Temperature (box empty)", "Weight (box empty)"}},
    // A box the pilot filled is named as it always was beside one left empty.
    {"empty_altimeter_beside_a_short_runway", {{3, "1000"}, {7, ""}}, {"Altimeter Setting (box empty)", "Runway Length (1200 to 18100 ft)"}},
};

// The fourth argument names each instance after its row, so row names must stay unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, LandingChecks, ::testing::ValuesIn(checkRows),
                         [](const ::testing::TestParamInfo<CheckRow>& i) { return std::string(i.param.name); });

// A box, the text typed into it, and the text expected there after CheckLandingCase, which
// rewrites some boxes in place.
struct RewriteRow {
    const char* name;
    int item;
    const char* typed;
    const char* after;
};

void PrintTo(const RewriteRow& r, std::ostream* os) { *os << r.name; }

class LandingRewrites : public ::testing::TestWithParam<RewriteRow> {
protected:
    void SetUp() override { ResetLandingRun(); }
};

TEST_P(LandingRewrites, BoxTextAfterTheChecks)
{
    const RewriteRow& r = GetParam();
    // Column 1's valid case.
    landing::CaseEntry c = ValidLandingCase(1);
    c.items[r.item] = r.typed;
    perf::Engine e;
    // The returned faults are ignored. A refused value such as weight 16000 still shows what stays
    // in the box.
    landing::CheckLandingCase(c, App(), e);
    EXPECT_EQ(c.items[r.item], r.after);
}

// A four-digit altimeter gains a point ("2992" to "29.92"), while five digits or a value already
// pointed stay as typed. Weight "0" becomes the maximum, 15000.
const RewriteRow rewriteRows[] = {
    {"altimeter_without_point_gets_one", 7, "2992", "29.92"},
    {"five_digit_altimeter_stays_as_typed", 7, "29925", "29925"},
    {"altimeter_in_inches_unchanged", 7, "29.92", "29.92"},
    {"altimeter_in_hectopascals_unchanged", 7, "1013", "1013"},
    {"altimeter_with_point_above_1700_unchanged", 7, "2992.5", "2992.5"},
    {"weight_0_becomes_the_maximum", 15, "0", "15000"},
    // An empty box is never a figure nobody typed: the weight too stays empty (and is named).
    {"empty_weight_stays_empty", 15, "", ""},
    {"weight_above_the_maximum_stays_to_be_corrected", 15, "16000", "16000"},
    {"weight_below_the_minimum_stays", 15, "9999", "9999"},
    {"empty_stopway_stays_empty", 4, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Entries, LandingRewrites, ::testing::ValuesIn(rewriteRows),
                         [](const ::testing::TestParamInfo<RewriteRow>& i) { return std::string(i.param.name); });

// CheckLandingCase fills the engine and App() even when it returns faults; this test checks every
// stored value after a refusal.
TEST(LandingChecksStore, CaseValuesAreKeptAlsoWhenRefused)
{
    ResetLandingRun();
    landing::CaseEntry c = ValidLandingCase(3);
    c.items[1] = "1500";
    // 900 is below the 1200 ft bound, which makes the returned text non-empty while the other
    // entries are valid.
    c.items[3] = "900";  // refused: runway too short
    // Rewritten to 29.92, the standard setting. The pressure altitude expected below therefore
    // equals the 1500 ft elevation.
    c.items[7] = "2992";
    c.items[9] = "180";
    // Wind from 180 at 5 kt is expected as HeadWind -5: a tailwind is stored as a negative
    // headwind.
    c.items[10] = "5";
    c.antiIceOff = false;
    // Ice accumulation is stored as 2, both in the engine's EAI and in column 3's LandAntiIce.
    c.antiIceAccum = true;
    c.vrefChosen = false;
    c.gravityText = "0.65";
    // Under slush the gravity text is read: 0.65 is expected both as column 3's LandSpGravity and
    // as the engine's Depth.
    c.runwayCondition = runway::Slush;
    perf::Engine e;
    ASSERT_FALSE(landing::CheckLandingCase(c, App(), e).empty());
    const AppState& s = App();
    EXPECT_EQ(c.items[7], "29.92");
    EXPECT_EQ(e.PressAlt, 1500);
    EXPECT_NEAR(e.HeadWind, -5, 1e-9);
    EXPECT_EQ(e.EAI, 2);
    EXPECT_EQ(s.LandAntiIce[3], 2);
    EXPECT_EQ(e.Flaps, 3);  // "Vref+10"
    EXPECT_DOUBLE_EQ(s.LandSpGravity[3], 0.65);
    EXPECT_DOUBLE_EQ(e.Depth, 0.65);
    EXPECT_EQ(e.RwyCond, 3);
    // Item 15 is left as ValidLandingCase(3) typed it, so this is the weight from that case.
    EXPECT_EQ(e.EnteredWeight, 14000);
    // Other cases' values are left alone.
    EXPECT_EQ(s.LandAntiIce[1], 0);
    // Column 1 was never requested after the reset, so its stored values are still 0.
    EXPECT_EQ(s.LandSpGravity[1], 0);
}

// The request computes and keeps the runway condition its entry carries, whatever the case's
// stored one: slush stored with a gravity of 0 would be refused.
TEST(LandingChecksStore, RunwayConditionComesFromTheEntry)
{
    ResetLandingRun();
    // Stored slush for column 2 with no gravity entered. If the checks read this stored condition,
    // the request would be refused.
    App().LandRwyCond[2] = runway::Slush;
    landing::CaseEntry c = ValidLandingCase(2);
    c.runwayCondition = runway::Wet;
    perf::Engine e;
    // Empty because the entry's wet condition is the one checked, and wet reads no gravity.
    EXPECT_EQ(landing::CheckLandingCase(c, App(), e), "");
    EXPECT_EQ(e.RwyCond, runway::Wet);
    // KeepRequest copies the entry's condition into the kept request but leaves LandRwyCond alone,
    // as the last two expectations show.
    landing::KeepRequest(c, App());
    EXPECT_EQ(App().LandRequestKept[2].runwayCondition, runway::Wet);
    EXPECT_EQ(App().LandRwyCond[2], runway::Slush);
}

}  // namespace
