// The Go button's input checks of a takeoff case: which fault lines a request lists, in
// which order, and what it stores and rewrites on the way.
#include "requests/takeoff_request.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using takeoff::CaseEntry;

AppState freshState()
{
    AppState s;
    s.MinTOWeight = 10000;
    s.MaxTOWeight = 15000;
    s.SIDGradientPercent = false;
    return s;
}

// A case that passes every check: sea level, standard altimeter, calm wind, 5000 ft of dry
// runway, 15 C, both SID and obstacle boxes ticked with nothing entered, 12000 lb used.
CaseEntry validCase(int column)
{
    CaseEntry c;
    c.column = column;
    const char* items[] = {"", "0", "90", "5000", "0", "0", "0", "29.92", "15", "90", "0",
                           "0", "0", "0", "0", "12000"};
    for (int k = 1; k <= item::Count; ++k) c.items[k] = items[k];
    c.depthText = "0.25";
    c.sidTicked = c.obstacleTicked = true;
    c.useWeight = true;
    return c;
}

std::string faultList(const std::vector<std::string>& lines)
{
    if (lines.empty()) return {};
    std::string t = "Please check the following:\r\n";
    for (const auto& l : lines) t += l + "\r\n";
    return t;
}

struct CheckRow {
    const char* name;
    int column;
    std::function<void(CaseEntry&)> enter;
    std::vector<std::string> faults;
};

void PrintTo(const CheckRow& r, std::ostream* os) { *os << r.name; }

class TakeoffChecks : public ::testing::TestWithParam<CheckRow> {};

TEST_P(TakeoffChecks, ListTheFaultsInTheirOrder)
{
    const CheckRow& row = GetParam();
    AppState s = freshState();
    perf::Engine e;
    CaseEntry c = validCase(row.column);
    row.enter(c);
    EXPECT_EQ(takeoff::CheckTakeoffCase(c, s, e), faultList(row.faults));
}

auto set(int item, const char* text)
{
    return [=](CaseEntry& c) { c.items[item] = text; };
}

template <class... F>
auto all(F... f)
{
    return [=](CaseEntry& c) { (f(c), ...); };
}

auto wind(const char* direction, const char* speed) { return all(set(9, direction), set(10, speed)); }
auto sidOnly = [](CaseEntry& c) { c.obstacleTicked = false; };
auto obstacleOnly = [](CaseEntry& c) { c.sidTicked = false; };
auto antiIceOn = [](CaseEntry& c) {
    c.antiIceOff = false;
    c.antiIceOn = true;
};

const CheckRow checkRows[] = {
    {"valid_case_passes", 1, [](CaseEntry&) {}, {}},
    // No box left empty is computed as 0: every one the case reads is named. The stopway and
    // clearway, which no chart credits, are none when empty.
    {"empty_column_names_every_box", 1,
     [](CaseEntry& c) {
         for (int k = 1; k <= item::Count; ++k) c.items[k].clear();
     },
     {"Field Elevation (box empty)", "Altimeter Setting (box empty)", "Runway Heading (box empty)",
      "Wind Direction (box empty)", "Wind Speed (box empty)", "Runway Length (box empty)",
      "Runway Slope (box empty)", "Temperature (box empty)",
      "SID Gradient (box empty)", "SID Altitude (box empty)", "Obstacle Distance (box empty)",
      "Obstacle Height (box empty)", "Weight (box empty)"}},
    {"empty_stopway_and_clearway_pass", 1,
     [](CaseEntry& c) {
         c.items[4].clear();
         c.items[5].clear();
     },
     {}},
    {"altimeter_typed_without_point_passes", 1, set(7, "2992"), {}},
    {"altimeter_in_hectopascals_passes", 1, set(7, "1013"), {}},
    {"altimeter_with_point_above_1700", 1, set(7, "1800.5"), {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    // No pressure altitude from a setting no atmosphere gives: nothing judged at 30,000 ft.
    {"altimeter_below_18", 1, set(7, "17"), {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    // The ends of what an atmosphere gives pass, in either unit.
    {"altimeter_lowest_inches", 1, set(7, "25.5"), {}},
    {"altimeter_highest_inches", 2, set(7, "32.5"), {}},
    {"altimeter_lowest_hectopascals", 3, set(7, "860"), {}},
    {"altimeter_highest_hectopascals", 1, set(7, "1100"), {}},
    {"crosswind_of_99_kt_passes", 2, wind("0", "99"), {}},
    {"field_elevation_at_lowest", 1, set(1, "-1000"), {}},
    {"field_elevation_below_lowest", 1, set(1, "-1001"), {"Field Elevation (from -1000 ft)"}},
    {"pressure_altitude_exactly_10000", 1, set(1, "10000"), {}},
    {"pressure_altitude_above_10000", 1, set(1, "10001"), {"Pressure Altitude", "Above 10,000 ft!"}},
    {"runway_heading_above_360", 1, set(2, "361"), {"Runway Heading (0 to 360 Deg)"}},
    {"wind_direction_above_360", 1, wind("361", "0"), {"Wind Direction (0 to 360 Deg)"}},
    {"headwind_exactly_30", 1, wind("90", "30"), {}},
    {"headwind_31_case_1", 1, wind("90", "31"), {"30 Kts of Headwind Exceeded!"}},
    {"headwind_31_case_2", 2, wind("90", "31"), {"30 Kts of Headwind Exceeded!"}},
    {"headwind_31_case_3", 3, wind("90", "31"), {"30 Kts of Headwind Exceeded!"}},
    {"tailwind_exactly_10", 1, wind("270", "10"), {}},
    {"tailwind_11", 1, wind("270", "11"), {"10 Kts of Tailwind Exceeded!"}},
    // The heading the airport database lacks is transferred as 9999: refused, and no wind
    // component is worked out from it.
    {"heading_9999_gives_no_wind_component", 1, all(set(2, "9999"), wind("40", "20")), {"Runway Heading (0 to 360 Deg)"}},
    {"runway_1150_case_1", 1, set(3, "1150"), {}},
    {"runway_1150_case_2", 2, set(3, "1150"), {"Runway Length (1200 to 18100 ft)"}},
    {"runway_1150_case_3", 3, set(3, "1150"), {"Runway Length (1200 to 16100 ft)"}},
    {"runway_17000_case_2", 2, set(3, "17000"), {}},
    {"runway_17000_case_3", 3, set(3, "17000"), {"Runway Length (1200 to 16100 ft)"}},
    {"runway_above_18100_case_1", 1, set(3, "18101"), {"Runway Length (1100 to 18100 ft)"}},
    {"stopway_9001_case_1", 1, set(4, "9001"), {"Stopway Length (0 to 9000 ft)"}},
    {"stopway_9001_case_2", 2, set(4, "9001"), {}},
    {"stopway_16101_case_3", 3, set(4, "16101"), {"Stopway Length (0 to 16100 ft)"}},
    {"clearway_a_quarter_of_the_runway", 1, set(5, "1250"), {}},
    {"clearway_above_a_quarter", 1, set(5, "1251"), {"Clearway > 25% Runway"}},
    {"slope_above_2", 1, set(6, "2.1"), {"Runway Slope (-2 to 2 %)"}},
    {"temperature_52_at_sea_level", 1, set(8, "52"), {}},
    {"temperature_52_1_at_sea_level", 1, set(8, "52.1"), {"Temperature Too High! (Limit ISA+37 = 52 Deg. C Here)"}},
    {"temperature_56", 1, set(8, "56"), {"Temperature (-45 to 55 \xC2\xBA" "C)", "Temperature Too High! (Limit ISA+37 = 52 Deg. C Here)"}},
    {"temperature_below_minus_45", 1, set(8, "-46"), {"Temperature (-45 to 55 \xC2\xBA" "C)"}},
    {"anti_ice_at_isa_plus_27", 1, all(antiIceOn, set(8, "42")), {}},
    {"anti_ice_above_isa_plus_27", 1, all(antiIceOn, set(8, "42.1")), {"Temp > ISA+27 Deg. With Anti-Ice On!"}},
    // Both entered is refused, and every other entry out of range is named too, each box read as
    // its option alone reads it: here the SID gradient too steep, the SID altitude at the field,
    // the obstacle at the runway's start and too high, and a weight below the least.
    {"sid_and_obstacle_both_entered_name_every_other_fault", 1,
     all(set(11, "900"), set(13, "2000"), set(15, "9999")),
     {takeoff::SidAndObstacleFault, "SID Gradient (0 to 832 ft/Nm)", "SID Altitude (above 0 ft, up to 8000 ft)",
      "Obstacle Distance (from 5000 ft, the runway, to 80000 ft)", "Obstacle Height (0 to 1500 ft)",
      "Weight (10000 to 15000 lb)"}},
    {"sid_and_obstacle_both_entered_with_a_20000_lb_weight", 2,
     all(set(11, "300"), set(12, "3000"), set(13, "100"), set(14, "9000"), set(15, "20000")),
     {takeoff::SidAndObstacleFault, "Weight (10000 to 15000 lb)"}},
    {"both_boxes_ticked_only_sid_entered", 1, all(set(11, "500"), set(12, "3000")), {}},
    // A box of an option not chosen is not read, so not checked: a SID gradient with the SID
    // box clear, an obstacle distance with the obstacle box clear or the SID chosen.
    {"sid_gradient_too_steep_with_sid_box_clear_is_not_read", 1, all(obstacleOnly, set(11, "833")), {}},
    {"sid_gradient_too_steep_with_sid_box_ticked", 1, all(sidOnly, set(11, "833"), set(12, "3000")),
     {"SID Gradient (0 to 832 ft/Nm)"}},
    {"sid_gradient_case_2_bound", 2, all(sidOnly, set(11, "788"), set(12, "3000")), {"SID Gradient (0 to 787 ft/Nm)"}},
    // A SID altitude refused says what the box takes: above the field, at most 8000 ft above it.
    {"sid_altitude_below_the_field", 1, all(sidOnly, set(1, "1000"), set(11, "500"), set(12, "900")),
     {"SID Altitude (above 1000 ft, up to 9000 ft)"}},
    {"sid_altitude_more_than_8000_above", 1, all(sidOnly, set(11, "500"), set(12, "8001")),
     {"SID Altitude (above 0 ft, up to 8000 ft)"}},
    // The top of the range is the box's too, off a field above sea level.
    {"sid_altitude_exactly_8000_above", 1, all(sidOnly, set(11, "500"), set(12, "8000")), {}},
    {"sid_altitude_exactly_8000_above_a_1234_ft_field", 2, all(sidOnly, set(1, "1234"), set(11, "300"), set(12, "9234")),
     {}},
    {"sid_altitude_5000_at_a_5600_ft_field", 2, all(sidOnly, set(1, "5600"), set(11, "500"), set(12, "5000")),
     {"SID Altitude (above 5600 ft, up to 13600 ft)"}},
    {"obstacle_nearer_than_the_runway_end_case_1", 1, all(obstacleOnly, set(13, "100"), set(14, "4000")),
     {"Obstacle Distance (from 5000 ft, the runway, to 80000 ft)"}},
    {"obstacle_nearer_than_the_runway_end_case_2", 2, all(obstacleOnly, set(13, "100"), set(14, "4000")),
     {"Obstacle Distance (from 5000 ft, the runway, to 80000 ft)"}},
    {"obstacle_beyond_80000_case_2", 2, all(obstacleOnly, set(13, "100"), set(14, "90000")),
     {"Obstacle Distance (from 5000 ft, the runway, to 80000 ft)"}},
    {"obstacle_beyond_80000_box_clear_is_not_read_case_3", 3,
     all([](CaseEntry& c) { c.sidTicked = c.obstacleTicked = false; }, set(13, "100"), set(14, "90000")), {}},
    {"obstacle_beyond_80000_box_clear_is_not_read_case_2", 2, all(sidOnly, set(13, "100"), set(14, "90000")), {}},
    {"obstacle_distance_not_read_in_sid_mode_case_2", 2, all(set(11, "500"), set(12, "3000"), set(14, "90000")),
     {}},
    {"obstacle_height_1500", 1, all(obstacleOnly, set(13, "1500"), set(14, "9000")), {}},
    {"obstacle_at_the_runway_end_case_3", 3, all(obstacleOnly, set(13, "100"), set(14, "5000")), {}},
    {"sid_altitude_a_foot_above_the_field", 1, all(sidOnly, set(1, "1000"), set(11, "500"), set(12, "1001")), {}},
    {"obstacle_height_above_1500", 1, all(obstacleOnly, set(13, "1501"), set(14, "9000")), {"Obstacle Height (0 to 1500 ft)"}},
    {"weight_ignored_without_use", 1, all([](CaseEntry& c) { c.useWeight = false; }, set(15, "abc")), {}},
    {"weight_below_minimum", 1, set(15, "9999"), {"Weight (10000 to 15000 lb)"}},
    {"weight_above_maximum", 1, set(15, "15001"), {"Weight (10000 to 15000 lb)"}},
    // A box that is not exactly one number is refused, not read by its leading digits.
    {"altimeter_with_a_decimal_comma", 1, set(7, "29,92"), {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    {"field_elevation_lone_minus", 1, set(1, "-"), {"Field Elevation (from -1000 ft)"}},
    {"heading_with_letters", 2, set(2, "09O"), {"Runway Heading (0 to 360 Deg)"}},
    {"runway_length_with_its_unit", 1, set(3, "5000ft"), {"Runway Length (1100 to 18100 ft)"}},
    {"stopway_with_a_second_point", 3, set(4, "1.2.3"), {"Stopway Length (0 to 16100 ft)"}},
    {"clearway_with_letters", 1, set(5, "1O0"), {"Clearway (from 0 ft)"}},
    {"slope_lone_point", 1, set(6, "."), {"Runway Slope (-2 to 2 %)"}},
    {"temperature_with_a_colon", 1, set(8, "1:5"), {"Temperature (-45 to 55 \xC2\xBA" "C)"}},
    {"wind_direction_with_a_comma", 1, wind("9,0", "0"), {"Wind Direction (0 to 360 Deg)"}},
    {"wind_speed_lone_point", 1, wind("90", "."), {"Wind Speed (0 to 99 Kts)"}},
    {"sid_gradient_with_a_comma", 1, all(sidOnly, set(11, "5,5"), set(12, "3000")), {"SID Gradient (0 to 832 ft/Nm)"}},
    {"sid_altitude_with_letters", 1, all(sidOnly, set(11, "500"), set(12, "3000ft")),
     {"SID Altitude (above 0 ft, up to 8000 ft)"}},
    {"obstacle_height_with_a_comma", 1, all(obstacleOnly, set(13, "1,5"), set(14, "9000")), {"Obstacle Height (0 to 1500 ft)"}},
    {"obstacle_distance_with_a_second_point_is_named_once", 1,
     all(obstacleOnly, set(13, "100"), set(14, "40.0.0")), {"Obstacle Distance (from 5000 ft, the runway, to 80000 ft)"}},
    {"sid_and_obstacle_boxes_clear_are_not_read", 1,
     all([](CaseEntry& c) { c.sidTicked = c.obstacleTicked = false; }, set(11, "x"), set(12, "-"), set(13, "1,5"),
         set(14, ".")),
     {}},
    {"weight_with_its_unit", 1, set(15, "12000lb"), {"Weight (10000 to 15000 lb)"}},
    {"blank_inside_a_number_is_refused", 1, set(3, "5 000"), {"Runway Length (1100 to 18100 ft)"}},
    {"blanks_around_a_number_pass", 1, set(3, " 5000 "), {}},
    // The no-point rewrite runs only on a text that is one number: "29 92" would become
    // "29. 9" and "2992x" 29.92, each computed without a word.
    {"altimeter_with_a_blank_inside", 1, set(7, "29 92"), {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    {"altimeter_with_a_blank_inside_case_2", 2, set(7, "30 12"), {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
    {"altimeter_without_point_and_trailing_text", 3, set(7, "2992x"), {"Altimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TakeoffChecks, ::testing::ValuesIn(checkRows),
                         [](const ::testing::TestParamInfo<CheckRow>& i) { return std::string(i.param.name); });

TEST(TakeoffCheckEffects, EmptyBoxesAndBlanksStayAsTheyAre)
{
    AppState s = freshState();
    perf::Engine e;
    CaseEntry c = validCase(1);
    c.items[4].clear();
    c.items[5] = "  ";
    takeoff::CheckTakeoffCase(c, s, e);
    EXPECT_EQ(c.items[4], "");
    EXPECT_EQ(c.items[5], "  ");
}

TEST(TakeoffCheckEffects, AltimeterTypedWithoutPointIsRewritten)
{
    AppState s = freshState();
    perf::Engine e;
    CaseEntry c = validCase(2);
    c.items[7] = "2992";
    takeoff::CheckTakeoffCase(c, s, e);
    EXPECT_EQ(c.items[7], "29.92");
    EXPECT_EQ(e.PressAlt, 0);
}

TEST(TakeoffCheckEffects, DepthIsLimitedAndWrittenBackOnEveryRunway)
{
    struct Row {
        const char* typed;
        const char* written;
        double stored;
    };
    for (const Row& r : {Row{"0", "0.125", 0.125}, Row{"0.5", "0.5", 0.5}, Row{" 0.25 ", "0.25", 0.25}}) {
        for (int column : {1, 3}) {
            AppState s = freshState();
            perf::Engine e;
            CaseEntry c = validCase(column);
            c.depthText = r.typed;
            takeoff::CheckTakeoffCase(c, s, e);
            EXPECT_EQ(c.depthText, r.written) << r.typed << " in case " << column;
            EXPECT_DOUBLE_EQ(e.Depth, r.stored);
            EXPECT_DOUBLE_EQ(column == 1 ? s.TODepth[1] : s.TODepth[3], r.stored);
        }
    }
}

// A depth box that is not one number, or a depth no chart gives (below nothing, deeper than
// 0.5 in.), is never computed with: on a runway whose condition takes a depth the request is
// refused; on any other it is not used. Either way the box keeps what was typed and the stored
// depth stays as it was.
struct DepthRow {
    const char* name;
    int condition;
    const char* typed;
    bool refused;
};

void PrintTo(const DepthRow& r, std::ostream* os) { *os << r.name; }

class TakeoffDepthBox : public ::testing::TestWithParam<DepthRow> {};

TEST_P(TakeoffDepthBox, TextThatIsNoChartDepthIsNeitherReadNorRewritten)
{
    const DepthRow& r = GetParam();
    for (int column : {1, 2}) {
        AppState s = freshState();
        double& stored = column == 1 ? s.TODepth[1] : s.TODepth[2];
        stored = 0.3;
        perf::Engine e;
        CaseEntry c = validCase(column);
        c.runwayCondition = runway::Condition(r.condition);
        c.depthText = r.typed;
        const std::string faults = takeoff::CheckTakeoffCase(c, s, e);
        EXPECT_EQ(faults, faultList(r.refused ? std::vector<std::string>{"Contaminant Depth (0 to 0.5 in)"}
                                               : std::vector<std::string>{}))
            << "case " << column;
        EXPECT_EQ(c.depthText, r.typed) << "case " << column;
        EXPECT_FALSE(c.depthRewritten);
        EXPECT_EQ(stored, 0.3) << "case " << column;
        EXPECT_EQ(e.Depth, 0.3) << "case " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TakeoffDepthBox,
    ::testing::Values(DepthRow{"decimal_comma_on_standing_water", 2, "0,4", true},
                      DepthRow{"blank_inside_on_slush", 3, "0 4", true},
                      DepthRow{"colon_on_wet_snow", 4, "0:4", true},
                      DepthRow{"unit_after_on_dry_snow", 5, "0.4in", true},
                      DepthRow{"decimal_comma_on_a_dry_runway_is_not_used", 0, "0,4", false},
                      DepthRow{"decimal_comma_on_compacted_snow_is_not_used", 6, "0,4", false},
                      DepthRow{"an_inch_of_standing_water", 2, "1.0", true},
                      DepthRow{"deeper_than_the_charts_on_a_dry_runway_is_not_used", 0, "2", false},
                      DepthRow{"negative_depth_on_a_wet_runway_is_not_used", 1, "-0.2", false}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty depth box is no depth: on a runway whose charts are corrected for the depth the
// request names it as empty and computes nothing, the box staying empty and the stored depth as
// it was; on any other runway the depth is not used and the box reads 0, raised to the least
// depth and written back as a typed 0 is.
class TakeoffEmptyDepthBox : public ::testing::TestWithParam<int> {};

TEST_P(TakeoffEmptyDepthBox, IsNamedWhereTheDepthIsReadElseReadsZero)
{
    const int condition = GetParam();
    const bool read = condition >= 2 && condition <= 5;   // standing water, slush, wet and dry snow
    for (int column : {1, 2}) {
        AppState s = freshState();
        double& stored = column == 1 ? s.TODepth[1] : s.TODepth[2];
        stored = 0.3;
        perf::Engine e;
        CaseEntry c = validCase(column);
        c.runwayCondition = runway::Condition(condition);
        c.depthText = "";
        EXPECT_EQ(takeoff::CheckTakeoffCase(c, s, e),
                  faultList(read ? std::vector<std::string>{"Contaminant Depth (box empty)"} : std::vector<std::string>{}))
            << "case " << column;
        EXPECT_EQ(c.depthText, read ? "" : "0.125") << "case " << column;
        EXPECT_EQ(c.depthRewritten, !read);
        EXPECT_EQ(stored, read ? 0.3 : 0.125) << "case " << column;
    }
}

std::string depthConditionName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"dry", "wet", "standing_water", "slush", "wet_snow", "dry_snow", "compacted_snow"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Conditions, TakeoffEmptyDepthBox, ::testing::Values(0, 1, 2, 3, 4, 5, 6), depthConditionName);

// Both a SID and an obstacle entered is refused, but the checks go on to the end, in every
// case: the bleed air, the depth and the weight are read as in any other refused request.
TEST(TakeoffCheckEffects, SidAndObstacleGoOnThroughTheLaterSteps)
{
    for (int column : {1, 2}) {
        AppState s = freshState();
        s.TOBleed[column] = 0;
        s.TOUseWeight[column] = 7;
        perf::Engine e;
        e.EnteredWeight = 123;
        CaseEntry c = validCase(column);
        c.items[11] = "5";
        c.items[12] = "3000";
        c.items[13] = "100";
        c.items[14] = "9000";
        c.bleedOff = false;
        c.bleedOn = true;
        c.depthText = "0.05";
        EXPECT_EQ(takeoff::CheckTakeoffCase(c, s, e), faultList({takeoff::SidAndObstacleFault})) << "case " << column;
        EXPECT_EQ(e.ObsMode, 0);
        EXPECT_EQ(s.TOUseWeight[column], 1) << "case " << column;
        EXPECT_EQ(e.EnteredWeight, 12000) << "case " << column;
        EXPECT_EQ(s.TOBleed[column], 1) << "case " << column;
        EXPECT_TRUE(c.depthRewritten) << "case " << column;
    }
}

TEST(TakeoffCheckEffects, SidModeTurnsTheGradientIntoADistance)
{
    struct Row {
        bool percent;
        const char* gradient;
        double distance;
    };
    for (const Row& r : {Row{true, "5", 3000 * 100 / 5.0}, Row{false, "500", 3000 * 6076.115 / 500}}) {
        AppState s = freshState();
        s.SIDGradientPercent = r.percent;
        perf::Engine e;
        CaseEntry c = validCase(3);
        c.items[1] = "1000";
        c.items[11] = r.gradient;
        c.items[12] = "4000";
        EXPECT_EQ(takeoff::CheckTakeoffCase(c, s, e), "");
        EXPECT_EQ(e.ObsMode, 1);
        EXPECT_DOUBLE_EQ(e.ObsHeight, 3000);
        EXPECT_DOUBLE_EQ(e.ObsDist, r.distance);
        EXPECT_DOUBLE_EQ(e.SIDAltitude, 4000);
    }
}

// The obstacle-height check reads the height entered for this request: a height that an
// earlier request left in the engine record does not fail a case with none entered.
TEST(TakeoffCheckEffects, ObstacleHeightCheckIgnoresAnEarlierRequestsHeight)
{
    AppState s = freshState();
    perf::Engine e;
    e.ObsHeight = 5000;
    CaseEntry c = validCase(2);
    c.sidTicked = false;
    EXPECT_EQ(takeoff::CheckTakeoffCase(c, s, e), "");
    EXPECT_EQ(e.ObsMode, 0);
}

TEST(TakeoffCheckEffects, RequestStoresTheCaseInputs)
{
    AppState s = freshState();
    perf::Engine e;
    CaseEntry c = validCase(2);
    c.items[1] = "1200";
    c.items[8] = "-5";
    c.flapsUp = false;
    c.useWeight = false;
    takeoff::CheckTakeoffCase(c, s, e);
    EXPECT_DOUBLE_EQ(e.FieldElev, 1200);
    EXPECT_DOUBLE_EQ(e.OAT, -5);
    EXPECT_EQ(e.Flaps, 1);
    EXPECT_EQ(s.TOUseWeight[2], 0);
    EXPECT_EQ(e.EnteredWeight, 0);
    // The ISA temperature of the case, for the anti-ice limit the driver applies.
    EXPECT_DOUBLE_EQ(e.ChartResult, 15 - 0.00198 * 1200);
}

// The runway condition comes in the entry, as the list shows it, like every other input:
// whatever the shared state holds for the case (the settings file's, or another window's).
struct EntryConditionRow {
    const char* name;
    runway::Condition entered;
    runway::Condition stored;
    int computed;
};

void PrintTo(const EntryConditionRow& r, std::ostream* os) { *os << r.name; }

class TakeoffRunwayCondition : public ::testing::TestWithParam<EntryConditionRow> {};

TEST_P(TakeoffRunwayCondition, IsTheEntrysNotTheStoredOne)
{
    const EntryConditionRow& r = GetParam();
    for (int column : {1, 2, 3}) {
        AppState s = freshState();
        s.TORwyCond[column] = r.stored;
        perf::Engine e;
        CaseEntry c = validCase(column);
        c.runwayCondition = r.entered;
        EXPECT_EQ(takeoff::CheckTakeoffCase(c, s, e), "") << "case " << column;
        EXPECT_EQ(e.RwyCond, r.computed) << "case " << column;
        takeoff::KeepRequest(c, s);
        EXPECT_EQ(s.TORequestKept[column].runwayCondition, r.entered) << "case " << column;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TakeoffRunwayCondition,
    ::testing::Values(EntryConditionRow{"slush_chosen_over_a_stored_dry_runway", runway::Slush, runway::Dry, 3},
                      EntryConditionRow{"dry_chosen_over_stored_slush", runway::Dry, runway::Slush, 0},
                      // The list's "Dry Runway" placeholder is what the pilot sees.
                      EntryConditionRow{"no_choice_over_stored_wet_snow", runway::NotChosen, runway::WetSnow, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
