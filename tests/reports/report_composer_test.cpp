// The report texts of the takeoff, landing and enroute windows, on screen and on paper, to
// the character, for fixed inputs.
#include "reports/report_composer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

namespace {

using reports::WindowsView;

// The temperature unit is given as UTF-8 bytes after one blank. The expected lines append it to
// each temperature figure, so an empty figure leaves the two label blanks and then this unit.
const std::string DegC = " \xC2\xBA" "C";

// Lines joined by CR LF, without a line end after the last.
std::string joined(std::initializer_list<std::string> lines)
{
    // For example, {"a","b"} gives "a\r\nb" and an empty list gives "". A joined block placed
    // inside another joined list gets the CR LF between it and its neighbours from the outer join.
    std::string t;
    bool first = true;
    for (const std::string& l : lines) {
        if (!first) t += "\r\n";
        t += l;
        first = false;
    }
    return t;
}

const std::string Airport = "KASE - Aspen-Pitkin County Airport (Sardy Field)";

class ReportFixture : public ::testing::Test {
protected:
    // Every test starts from this state: takeoff case 1 shown, the same request kept in all three
    // cases of both windows, and results for takeoff case 1 and landing case 2.
    void SetUp() override
    {
        s.AircraftIdent = "9A-TVR";
        s.AircraftModel = "Tavrin 770/770i";
        // Items 1..14 as a request keeps them, item 6 the slope.
        const item::Texts items = {"", "1250", "90", "8000", "150", "300", "-1.75", "29.92",
                                                   "0.5", "120", "12", "250", "3000", "400", "9000", "13000"};
        // Index 3 is the runway length, 7 the altimeter, 8 the temperature, 11 the SID gradient
        // and 15 the weight, as the tests below change them. Index 0 is unused.
        for (int n = 1; n <= 3; ++n) {
            s.TORequestKept[n].items = items;
            s.LandRequestKept[n].items = items;
            s.TORequestKept[n].airportLine = s.LandRequestKept[n].airportLine = Airport;
            s.TORequestKept[n].runwayCondition = s.LandRequestKept[n].runwayCondition = runway::Wet;
        }
        // The CR LF inside TOOutA makes the card show two lines under Output.
        s.TOOutA[1] = "Max TOW Allowed ........ 14200 (lb)\r\nLimited by Field Length";
        s.TOOutB[1] = "V1 ...................... 98 (kt)";
        s.LandOutA[2] = "Landing Distance ........ 2950 (ft)";
        s.LandOutB[2] = "Vref .................... 104 (kt)";
        s.ColumnNo = 1;
        s.FormInUse = "Takeoff";
    }

    // ScreenReport gives no value when the box is to keep its text. The marker text makes that
    // case visible in a failed equality.
    std::string screen() { return reports::ScreenReport(s, v).value_or("<box unchanged>"); }
    AppState::KeptRequest& takeoff(int n) { return s.TORequestKept[n]; }
    AppState::KeptRequest& landing(int n) { return s.LandRequestKept[n]; }

    // ScreenReport and PrintedReport read the kept requests and results from s, and read the
    // verdicts and the entries shown from v.
    AppState s;
    WindowsView v;
};

// A takeoff card prints the stopway and clearway with the word that the charts give them no
// credit; a landing card, whose case reads neither, prints none.
const std::string TakeoffInputs = joined({
    "Airport.............. " + Airport,
    "Field Elevation...... 1250 ft",
    "Runway Heading.......  90 Deg",
    "Runway Length........ 8000 ft",
    "Stopway .............. 150 ft",
    "Clearway ............. 300 ft",
    "Stopway/Clearway: No Credit in the Charts",
    "Runway Slope.........  -1.75 %",
    "Runway Condition..... Wet Runway",
    "Altimeter Setting..... 29.92 in",
    "Temperature..........  0.5" + DegC,
    "Wind Direction.......  120 Deg",
    "Wind Speed...........  12 Kts",
    "Crosswind: Not Checked (No Crosswind Limit Is Applied)",
    "Chart Values: Most Synthesized, Not From a Flight Manual",
});

// Removes the three stopway and clearway lines together with their CR LF. Each line must be
// present: find would return npos, and erase from npos throws.
std::string withoutStopwayAndClearway(std::string inputs)
{
    for (const char* line : {"Stopway .............. 150 ft\r\n", "Clearway ............. 300 ft\r\n",
                             "Stopway/Clearway: No Credit in the Charts\r\n"})
        inputs.erase(inputs.find(line), std::string(line).size());
    return inputs;
}

// ------------------------------------------------------------------ screen report

TEST_F(ReportFixture, TakeoffCaseWithSidAndObstacleGivesTheWholeReport)
{
    // Assigning a designated initializer resets every field it leaves out, so items is copied back
    // explicitly. Fields must be named in their declared order.
    takeoff(1) = {.items = takeoff(1).items, .sidTicked = true, .obstacleTicked = true, .flapsUp = true,
                  .antiIceOff = true, .bleedOn = true, .runwayCondition = runway::Wet, .airportLine = Airport};
    // The verdict comes from the view, not from AppState. It is printed as the warning with three
    // hyphens before it and four after.
    v.takeoff[1].warning = "Field Length Limited";
    // On screen the header carries both the ident and the model, and the outputs follow an Output:
    // line.
    EXPECT_EQ(screen(), joined({
        "TAKEOFF - 1, For  9A-TVR   Tavrin 770/770i",
        "Not certified flight-manual data",
        "",
        TakeoffInputs,
        "Required SID Grd..... 250 ft/Nm",
        "SID Altitude......... 3000 ft",
        "Obstacle True Height. 400 ft",
        "Obstacle Distance.... 9000 ft",
        "Obstacle: Height Above Field Elevation, Distance From Brake Release",
        "Flaps UP",
        "Anti-Ice OFF",
        "A/C & Bleed: Air ON",
        "",
        "--- Field Length Limited ----",
        "Output:",
        "Max TOW Allowed ........ 14200 (lb)",
        "Limited by Field Length",
        "V1 ...................... 98 (kt)",
    }));
}

TEST_F(ReportFixture, TakeoffCaseWithoutSidOrObstacleHasNineInputLines)
{
    // Case 3 has results of its own here. Without the SID and obstacle ticks, their five lines are
    // left out entirely.
    s.ColumnNo = 3;
    s.TOOutA[3] = "A";
    s.TOOutB[3] = "B";
    takeoff(3) = {.items = takeoff(3).items, .flapsApproach = true, .antiIceOn = true, .bleedOff = true,
                  .runwayCondition = runway::Wet, .airportLine = Airport};
    v.takeoff[3].warning = "W";
    EXPECT_EQ(screen(), joined({
        "TAKEOFF - 3, For  9A-TVR   Tavrin 770/770i",
        "Not certified flight-manual data",
        "",
        TakeoffInputs,
        "Flaps APPROACH",
        "Anti-Ice: ON",
        "A/C & Bleed Air OFF",
        "",
        "--- W ----",
        "Output:",
        "A",
        "B",
    }));
}

// Case 1's wording differs from cases 2 and 3 in where the colon stands, as the expected lines
// below show.
struct OptionWording {
    const char* name;
    int caseNo;
    bool antiIceOn, bleedOn;
    const char* antiIceLine;
    const char* bleedLine;
};

void PrintTo(const OptionWording& c, std::ostream* os) { *os << c.name; }

class TakeoffOptionWording : public ReportFixture, public ::testing::WithParamInterface<OptionWording> {};

TEST_P(TakeoffOptionWording, CaseOneHasItsOwnWording)
{
    const OptionWording& p = GetParam();
    s.ColumnNo = p.caseNo;
    // Anti-ice and bleed are set by pairs of opposite flags, and each row sets both flags of a
    // pair.
    takeoff(p.caseNo) = {.items = takeoff(p.caseNo).items, .antiIceOff = !p.antiIceOn, .antiIceOn = p.antiIceOn,
                         .bleedOff = !p.bleedOn, .bleedOn = p.bleedOn};
    v.takeoff[p.caseNo].warning = "Weight Not Limited!";
    // The search runs up to the blank line and the start of the verdict. This proves the two
    // option lines are the last input lines and stand in this order.
    const std::string expected = "\r\n" + std::string(p.antiIceLine) + "\r\n" + p.bleedLine + "\r\n\r\n--- ";
    EXPECT_NE(screen().find(expected), std::string::npos) << screen();
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeoffOptionWording, ::testing::Values(
    OptionWording{"case1_off", 1, false, false, "Anti-Ice OFF", "A/C & Bleed: Air OFF"},
    OptionWording{"case1_on", 1, true, true, "Anti-Ice ON", "A/C & Bleed: Air ON"},
    OptionWording{"case2_off", 2, false, false, "Anti-Ice: OFF", "A/C & Bleed Air OFF"},
    OptionWording{"case3_on", 3, true, true, "Anti-Ice: ON", "A/C & Bleed Air ON"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFixture, SidGradientEnteredInPercentCarriesThePercentUnit)
{
    // With sidPercent the gradient carries " %" instead of ft/Nm. For example, "3.3" prints as
    // "3.3 %".
    takeoff(1).sidPercent = true;
    takeoff(1).items[11] = "3.3";
    takeoff(1).sidTicked = true;
    EXPECT_NE(screen().find("\r\nRequired SID Grd..... 3.3 %\r\n"), std::string::npos);
}

TEST_F(ReportFixture, NegativeTemperatureFollowsTheLabelsTwoBlanks)
{
    // A minus sign takes no place of its own: "-10" follows the same two blanks as "0.5" does.
    takeoff(1).items[8] = "-10";
    EXPECT_NE(screen().find("\r\nTemperature..........  -10" + DegC + "\r\n"), std::string::npos);
}

// A case with no warning has no verdict to print: no empty hyphen line stands where it would.
TEST_F(ReportFixture, EmptyWarningPrintsNoVerdictLineAndEmptyResultsEndWithOneEmptyLine)
{
    // With no outputs and no warning, the screen card ends with Output: and then one empty line.
    s.TOOutA[1].clear();
    s.TOOutB[1].clear();
    const std::string t = screen();
    const std::string tail = "Not From a Flight Manual\r\n\r\nOutput:\r\n\r\n";
    ASSERT_GE(t.size(), tail.size());
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
    // The printed card, with no warning, has no hyphen line at all.
    EXPECT_EQ(reports::PrintedReport(s, v).find("---"), std::string::npos);
}

TEST_F(ReportFixture, LandingCaseShowsItsOwnEntriesWithoutStopwayAndLandingOptions)
{
    s.FormInUse = "Landing";
    s.ColumnNo = 2;
    // The takeoff request of the same case is changed to show that a landing card ignores it.
    takeoff(2).sidTicked = true;  // takeoff boxes do not count
    takeoff(2).obstacleTicked = true;
    takeoff(2).items[4] = "900";
    landing(2).vrefPlus10 = true;
    landing(2).antiIceAccumulation = true;
    v.landing[2].warning = "Runway too short";
    // On screen, the landing options come anti-ice first and Vref second. Paper reverses this
    // order (see PrintedLandingCase).
    EXPECT_EQ(screen(), joined({
        "Landing - 2, For  9A-TVR   Tavrin 770/770i",
        "Not certified flight-manual data",
        "",
        withoutStopwayAndClearway(TakeoffInputs),
        "Anti-Ice: ON + Ice Accumulation",
        "Vref Increment: Vref + 10 Kts",
        "",
        "--- Runway too short ----",
        "Output:",
        "Landing Distance ........ 2950 (ft)",
        "Vref .................... 104 (kt)",
    }));
}

TEST_F(ReportFixture, LandingCaseWithPlainVrefHasNoVrefLine)
{
    s.FormInUse = "Landing";
    landing(1).antiIceOff = true;
    v.landing[1].warning = "Weight Not Limited!";
    // The search ends at the verdict's start, which proves that the anti-ice line is the last line
    // before it.
    EXPECT_NE(screen().find("\r\nAnti-Ice: OFF\r\n\r\n--- "), std::string::npos) << screen();
    EXPECT_EQ(screen().find("Vref Increment"), std::string::npos);
}

TEST_F(ReportFixture, EnrouteReportPutsTheNoticeOnTheHeaderLine)
{
    s.FormInUse = "Enroute";
    // Boxes 1 to 4 are altitude, OAT, altimeter and weight; index 0 is unused.
    s.EnrouteCalcText = {"", "12000", "-5", "1013", "14500"};
    s.EnrOut = "En-Route, For  9A-TVR\r\n\r\nService Ceiling ........ 17500 (ft)";
    // The ice vanes line follows EnrouteCalcIceVanes, so 1 prints Extended here.
    s.EnrouteCalcIceVanes = 1;
    s.EnrouteIceVanes = 0;  // chosen since: not the request's
    // The notice shares the header line on screen. EnrOut is copied as it stands, with its own CR
    // LFs.
    EXPECT_EQ(screen(), joined({
        "Enroute, For  9A-TVR   Tavrin 770/770i Not certified flight-manual data",
        "",
        "Enroute Altitude...... 12000 ft",
        "OAT................... -5" + DegC,
        "Alimeter Setting ..... 1013",
        "Aircraft Weight ...... 14500 lbs",
        "Ice Vanes Extended",
        "",
        "En-Route, For  9A-TVR",
        "",
        "Service Ceiling ........ 17500 (ft)",
    }));
}

// Rows for which ScreenReport must return no value at all.
struct Unchanged {
    const char* name;
    const char* formInUse;
    int columnNo;
};

void PrintTo(const Unchanged& c, std::ostream* os) { *os << c.name; }

class BoxKeepsItsText : public ReportFixture, public ::testing::WithParamInterface<Unchanged> {};

TEST_P(BoxKeepsItsText, NoReportIsComposed)
{
    // The window name is compared with its exact case: "takeoff" composes nothing. Columns 0 and 4
    // fall outside 1 to 3.
    s.FormInUse = GetParam().formInUse;
    s.ColumnNo = GetParam().columnNo;
    EXPECT_FALSE(reports::ScreenReport(s, v).has_value());
}

INSTANTIATE_TEST_SUITE_P(Names, BoxKeepsItsText, ::testing::Values(
    Unchanged{"weight_and_balance_has_its_own_report", "WB", 1},
    Unchanged{"name_compared_with_case", "takeoff", 1},
    Unchanged{"unknown_window", "Options", 1},
    Unchanged{"takeoff_case_zero", "Takeoff", 0},
    Unchanged{"landing_case_four", "Landing", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ printed report

const std::string Opening = "  \r\n  \r\n  \r\n";

// The printed inputs differ from the screen's only in the shorter "Altimeter Setting.." label.
const std::string PrintedInputs = joined({
    "Airport.............. " + Airport,
    "Field Elevation...... 1250 ft",
    "Runway Heading.......  90 Deg",
    "Runway Length........ 8000 ft",
    "Stopway .............. 150 ft",
    "Clearway ............. 300 ft",
    "Stopway/Clearway: No Credit in the Charts",
    "Runway Slope.........  -1.75 %",
    "Runway Condition..... Wet Runway",
    "Altimeter Setting.. 29.92 in",
    "Temperature..........  0.5" + DegC,
    "Wind Direction.......  120 Deg",
    "Wind Speed...........  12 Kts",
    "Crosswind: Not Checked (No Crosswind Limit Is Applied)",
    "Chart Values: Most Synthesized, Not From a Flight Manual",
});


TEST_F(ReportFixture, PrintedTakeoffCase)
{
    // Anti-ice on is printed as "Ice Vanes Extended" on paper, against "Anti-Ice ON" on screen.
    takeoff(1) = {.items = takeoff(1).items, .sidTicked = true, .flapsApproach = true, .antiIceOn = true,
                  .bleedOn = true, .runwayCondition = runway::Wet, .airportLine = Airport};
    v.takeoff[1].warning = "Field Length Limited!";
    // Paper leaves out the model after the ident (keeping its blanks) and the Output: line. It
    // ends with an empty line, so the card ends in CR LF.
    EXPECT_EQ(reports::PrintedReport(s, v), Opening + joined({
        "TAKEOFF - 1, For  9A-TVR   ",
        "Not certified flight-manual data",
        "",
        PrintedInputs,
        "Required SID Grd..... 250 ft/Nm",
        "SID Altitude......... 3000 ft",
        "Flaps APPROACH",
        "Ice Vanes Extended",
        "A/C & Bleed Air ON",
        "",
        "--- Field Length Limited! ----",
        "Max TOW Allowed ........ 14200 (lb)",
        "Limited by Field Length",
        "V1 ...................... 98 (kt)",
        "",
    }));
}

// The printed landing case carries its warning as the saved one does: a sheet with figures
// only would read as an all-clear.
TEST_F(ReportFixture, PrintedLandingCasePutsVrefBeforeAntiIceAndPrintsTheWarning)
{
    s.FormInUse = "Landing";
    s.ColumnNo = 2;
    // On paper the Vref line comes before the anti-ice line, and anti-ice off reads "Ice Vanes
    // Retracted".
    landing(2).vrefPlus10 = true;
    landing(2).antiIceOff = true;
    v.landing[2].warning = "Weight > 12500 lbs!";
    EXPECT_EQ(reports::PrintedReport(s, v), Opening + joined({
        "Landing - 2, For  9A-TVR   ",
        "Not certified flight-manual data",
        "",
        withoutStopwayAndClearway(PrintedInputs),
        "Vref Increment: Vref + 10 Kts",
        "Ice Vanes Retracted",
        "",
        "--- Weight > 12500 lbs! ----",
        "Landing Distance ........ 2950 (ft)",
        "Vref .................... 104 (kt)",
        "",
    }));
}

// The runway the figures hold for, on screen and on paper: the condition by its list name,
// the contaminant depth where a takeoff reads one (standing water to dry snow), the specific
// gravity where a landing reads one (slush), each as the request read it.
struct RunwayRow {
    // The condition code is cast to runway::Condition as it stands, including -1 and 9.
    const char* name;
    const char* window;
    int condition;
    const char* depth;          // the depth box as the request read it
    const char* lines;          // what stands between the slope line and the altimeter line
};
void PrintTo(const RunwayRow& r, std::ostream* os) { *os << r.name; }

class RunwayOfTheRequest : public ReportFixture, public ::testing::WithParamInterface<RunwayRow> {};

TEST_P(RunwayOfTheRequest, StandsBetweenTheSlopeAndTheAltimeter)
{
    const RunwayRow& r = GetParam();
    s.FormInUse = r.window;
    AppState::KeptRequest& kept = s.FormInUse == "Takeoff" ? takeoff(1) : landing(1);
    // The rows give the codes: 0 dry, 1 wet, 2 standing water, 3 slush, 5 dry snow and 6 compacted
    // snow. A depth line appears only where the rows expect one.
    kept.runwayCondition = runway::Condition(r.condition);
    kept.depth = r.depth;
    const std::string slope = "\r\nRunway Slope.........  -1.75 %\r\n" + std::string(r.lines);
    // On screen the altimeter line uses the long label; on paper it uses the short one.
    EXPECT_NE(screen().find(slope + "Altimeter Setting..... 29.92 in\r\n"), std::string::npos) << screen();
    const std::string printed = reports::PrintedReport(s, v);
    EXPECT_NE(printed.find(slope + "Altimeter Setting.. 29.92 in\r\n"), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(Conditions, RunwayOfTheRequest, ::testing::Values(
    RunwayRow{"takeoff_dry", "Takeoff", 0, "0.25", "Runway Condition..... Dry Runway\r\n"},
    RunwayRow{"takeoff_wet", "Takeoff", 1, "0.25", "Runway Condition..... Wet Runway\r\n"},
    RunwayRow{"takeoff_standing_water_with_its_depth", "Takeoff", 2, "0.25",
              "Runway Condition..... Standing Water\r\nContaminant Depth.... 0.25 in\r\n"},
    RunwayRow{"takeoff_dry_snow_at_the_least_depth", "Takeoff", 5, "0.125",
              "Runway Condition..... Dry Snow\r\nContaminant Depth.... 0.125 in\r\n"},
    RunwayRow{"takeoff_refused_depth_as_typed", "Takeoff", 3, "0,4",
              "Runway Condition..... Slush\r\nContaminant Depth.... 0,4 in\r\n"},
    RunwayRow{"takeoff_compacted_snow_reads_no_depth", "Takeoff", 6, "0.3",
              "Runway Condition..... Compacted Snow\r\n"},
    RunwayRow{"landing_slush_with_its_specific_gravity", "Landing", 3, "0.65",
              "Runway Condition..... Slush\r\nSpecific Gravity..... 0.65\r\n"},
    RunwayRow{"landing_standing_water_reads_no_gravity", "Landing", 2, "0.65",
              "Runway Condition..... Standing Water\r\n"},
    RunwayRow{"landing_wet", "Landing", 1, "0.65", "Runway Condition..... Wet Runway\r\n"},
    // A list that shows no choice shows its placeholder, and the case is computed as it says.
    RunwayRow{"no_choice_as_the_list_shows_it", "Takeoff", -1, "", "Runway Condition..... Dry Runway\r\n"},
    RunwayRow{"code_no_list_holds_as_its_number", "Landing", 9, "", "Runway Condition..... 9\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every card names the unit its altimeter figure was read in, as the enroute card does: the
// same setting on screen and on paper, takeoff and landing.
struct AltimeterUnitRow {
    const char* name;
    const char* window;
    const char* entered;
    const char* shown;   // what follows the label
};
void PrintTo(const AltimeterUnitRow& r, std::ostream* os) { *os << r.name; }

class AltimeterUnitOnTheCard : public ReportFixture, public ::testing::WithParamInterface<AltimeterUnitRow> {};

TEST_P(AltimeterUnitOnTheCard, FollowsTheFigure)
{
    const AltimeterUnitRow& r = GetParam();
    s.FormInUse = r.window;
    AppState::KeptRequest& kept = s.FormInUse == "Takeoff" ? takeoff(1) : landing(1);
    // Item 7 is the altimeter box. The rows pair "1013" and "998" with hPa, "29.92" and "30.12"
    // with in, and "29 92" with no unit.
    kept.items[7] = r.entered;
    const std::string shown = r.shown;
    EXPECT_NE(screen().find("Altimeter Setting..... " + shown + "\r\n"), std::string::npos) << screen();
    const std::string printed = reports::PrintedReport(s, v);
    EXPECT_NE(printed.find("Altimeter Setting.. " + shown + "\r\n"), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(Settings, AltimeterUnitOnTheCard, ::testing::Values(
    AltimeterUnitRow{"takeoff_hectopascals", "Takeoff", "1013", "1013 hPa"},
    AltimeterUnitRow{"takeoff_inches", "Takeoff", "29.92", "29.92 in"},
    AltimeterUnitRow{"landing_hectopascals", "Landing", "998", "998 hPa"},
    AltimeterUnitRow{"landing_inches", "Landing", "30.12", "30.12 in"},
    // A text that is no figure was read in no unit: it is printed as typed, alone.
    AltimeterUnitRow{"landing_no_figure", "Landing", "29 92", "29 92"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFixture, PrintedLandingCaseNamesIceAccumulation)
{
    s.FormInUse = "Landing";
    landing(1).antiIceAccumulation = true;
    // On paper, ice accumulation follows the chart-values line, and a blank line follows it in
    // turn.
    EXPECT_NE(reports::PrintedReport(s, v).find("Wind Speed...........  12 Kts\r\nCrosswind: Not Checked (No Crosswind Limit Is Applied)\r\n"
                                                 "Chart Values: Most Synthesized, Not From a Flight Manual\r\n"
                                                 "Anti-Ice: ON + Ice Accumulation\r\n\r\n"),
              std::string::npos);
}

TEST_F(ReportFixture, PrintedEnroute)
{
    s.FormInUse = "Enroute";
    s.EnrouteCalcText = {"", "8000", "0.5", "1013", "13000"};
    s.EnrOut = "Service Ceiling ........ 18000 (ft)";
    s.EnrouteCalcIceVanes = 0;
    s.EnrouteIceVanes = 1;  // chosen since: not the request's
    // Paper adds hPa to 1013 and prints "lb" where the screen had "lbs". EnrouteCalcIceVanes 0
    // prints "Retracted".
    EXPECT_EQ(reports::PrintedReport(s, v), Opening + joined({
        "Enroute, For  9A-TVR   ",
        "Not certified flight-manual data",
        "",
        "Enroute Altitude...... 8000 ft",
        "OAT................... 0.5" + DegC,
        "Alimeter Setting ..... 1013 hPa",
        "Aircraft Weight ...... 13000 lb",
        "Ice Vanes Retracted",
        "",
        "Service Ceiling ........ 18000 (ft)",
        "",
    }));
    // A setting in inches of mercury carries its own unit.
    s.EnrouteCalcText[3] = "29.92";
    EXPECT_NE(reports::PrintedReport(s, v).find("\r\nAlimeter Setting ..... 29.92 in\r\n"), std::string::npos);
}

// A card prints the entries its case shows, and the results kept for the case only when their
// request read exactly those entries; else that nothing was computed for them, with no warning
// or details, and not in the off-chart words "No Data!".
struct ShownRow {
    const char* name;
    // change edits the shown copy, or the state itself, before the cards are composed.
    std::function<void(AppState::KeptRequest& shown, AppState& s)> change;
    bool results;  // the kept results stand beside the entries shown
};
void PrintTo(const ShownRow& r, std::ostream* os) { *os << r.name; }

class ResultsBesideTheEntriesShown : public ReportFixture, public ::testing::WithParamInterface<ShownRow> {};

TEST_P(ResultsBesideTheEntriesShown, OnlyForTheEntriesTheirRequestRead)
{
    const ShownRow& r = GetParam();
    takeoff(1).runwayCondition = runway::Slush;
    takeoff(1).depth = "0.25";
    takeoff(1).bleedOff = true;
    takeoff(1).details = "Max TOW Allowed is Limited by the Wet Runway Field Length";
    v.takeoff[1].warning = "Field Length Limited!";
    // The shown copy drops its warning and details, yet nothing_changed still gets results. This
    // shows those two fields are not compared.
    AppState::KeptRequest shown = takeoff(1);
    shown.warning.clear();
    shown.details.clear();
    // Each row makes one change to what the window shows, leaving the kept request untouched.
    r.change(shown, s);
    v.takeoff[1].shown = shown;
    // The screen card and the paper card must agree on every check.
    for (const std::string& card : {screen(), reports::PrintedReport(s, v)}) {
        EXPECT_EQ(card.find("Max TOW Allowed ........ 14200 (lb)") != std::string::npos, r.results) << card;
        EXPECT_EQ(card.find("--- Field Length Limited! ----") != std::string::npos, r.results) << card;
        EXPECT_EQ(card.find("Details:\r\nMax TOW Allowed is Limited by the Wet Runway Field Length\r\n") != std::string::npos,
                  r.results) << card;
        EXPECT_EQ(card.find("\r\nNo computed result for the entries shown: press Go for the figures.\r\n") !=
                      std::string::npos,
                  !r.results)
            << card;
        // A missing result is never worded as off-chart data.
        EXPECT_EQ(card.find("No Data!"), std::string::npos) << card;
        // No verdict line at all beside the line that nothing was computed.
        EXPECT_EQ(card.find("\r\n--- ") != std::string::npos, r.results) << card;
    }
}

// "8000.0" counts as the same figure as "8000", while the airport line and the runway end are not
// compared. Any other change listed withholds the results.
INSTANTIATE_TEST_SUITE_P(Changes, ResultsBesideTheEntriesShown, ::testing::Values(
    ShownRow{"nothing_changed", [](AppState::KeptRequest&, AppState&) {}, true},
    ShownRow{"the_same_figure_written_otherwise", [](AppState::KeptRequest& r, AppState&) { r.items[3] = "8000.0"; }, true},
    ShownRow{"a_box_changed", [](AppState::KeptRequest& r, AppState&) { r.items[3] = "3000"; }, false},
    ShownRow{"a_box_emptied", [](AppState::KeptRequest& r, AppState&) { r.items[8] = ""; }, false},
    ShownRow{"the_weight_changed", [](AppState::KeptRequest& r, AppState&) { r.items[15] = "12000"; }, false},
    ShownRow{"the_use_box_ticked", [](AppState::KeptRequest& r, AppState&) { r.useWeight = true; }, false},
    ShownRow{"bleed_air_on", [](AppState::KeptRequest& r, AppState&) { r.bleedOff = false; r.bleedOn = true; }, false},
    ShownRow{"the_sid_unit_changed", [](AppState::KeptRequest& r, AppState&) { r.sidPercent = true; }, false},
    ShownRow{"the_runway_condition_changed", [](AppState::KeptRequest& r, AppState&) { r.runwayCondition = runway::Wet; }, false},
    ShownRow{"the_depth_changed", [](AppState::KeptRequest& r, AppState&) { r.depth = "0.4"; }, false},
    // A name no check reads: the card prints it, the figures still hold.
    ShownRow{"the_airport_line_changed", [](AppState::KeptRequest& r, AppState&) { r.airportLine = "KDEN"; }, true},
    ShownRow{"the_runway_end_named", [](AppState::KeptRequest& r, AppState&) { r.runwayEnd = "27"; }, true},
    // Nothing kept for the case since the start: its entries are no request's.
    ShownRow{"nothing_computed_since_the_start",
             [](AppState::KeptRequest&, AppState& s) {
                 // With no outputs kept, even entries that match the kept request get the
                 // no-result line.
                 s.TOOutA[1].clear();
                 s.TOOutB[1].clear();
             },
             false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFixture, CardPrintsTheEntriesShownAsTheyStand)
{
    takeoff(1).runwayCondition = runway::Wet;
    AppState::KeptRequest shown = takeoff(1);
    // The shown entries replace the kept ones on the card: length 3000, an empty temperature, and
    // a depth that a wet runway does not print.
    shown.items[8] = "";
    shown.items[3] = "3000";
    shown.depth = "0.7";  // a wet runway reads no depth
    v.takeoff[1].shown = shown;
    EXPECT_NE(screen().find("\r\nRunway Length........ 3000 ft\r\n"), std::string::npos) << screen();
    // The empty temperature leaves its label, two blanks and the unit, with no figure.
    EXPECT_NE(screen().find("\r\nTemperature..........  " + DegC + "\r\n"), std::string::npos) << screen();
    EXPECT_EQ(screen().find("Contaminant Depth"), std::string::npos) << screen();
}

// The enroute card: the boxes the window shows, empty ones empty, and the kept text only
// beside the entries its request read.
TEST_F(ReportFixture, EnrouteCardPrintsTheBoxesShownAndOnlyTheirCeiling)
{
    s.FormInUse = "Enroute";
    s.EnrouteCalcText = {"", "15000", "-10", "1013", "11000"};
    s.EnrOut = "Service Ceiling ........ 17500 (ft)\r\n";
    // The view's boxes at first match EnrouteCalcText, so the ceiling stands on the card.
    v.enroute = reports::EnrouteView{{"", "15000", "-10", "1013", "11000"}, false};
    EXPECT_NE(screen().find("\r\nService Ceiling ........ 17500 (ft)\r\n"), std::string::npos) << screen();
    // Emptying OAT and weight prints empty figures with their units and withholds the ceiling.
    v.enroute->boxes[2] = "";
    v.enroute->boxes[4] = "";
    for (const std::string& card : {screen(), reports::PrintedReport(s, v)}) {
        EXPECT_NE(card.find("\r\nOAT................... " + DegC + "\r\n"), std::string::npos) << card;
        EXPECT_NE(card.find("\r\nAircraft Weight ......  lb"), std::string::npos) << card;
        EXPECT_EQ(card.find("Service Ceiling"), std::string::npos) << card;
        EXPECT_NE(card.find("\r\nNo computed result for the entries shown: press Go for the figures.\r\n"),
                  std::string::npos)
            << card;
    }
    v.enroute->boxes = {"", "15000", "-10", "1013", "11000"};
    // With the boxes matching again, ticking extended alone still withholds the ceiling, while the
    // card prints the vanes as shown.
    v.enroute->extended = true;
    EXPECT_EQ(screen().find("Service Ceiling"), std::string::npos) << screen();
    EXPECT_NE(screen().find("\r\nIce Vanes Extended\r\n"), std::string::npos) << screen();
}

// A card can be held against the runway it is for: the runway end picked, and a landing's
// displaced threshold, stand beside the length, on screen and on paper.
struct RunwayBesideRow {
    const char* name;
    const char* window;
    const char* runwayEnd;
    const char* lengthNote;
    const char* line;
};
void PrintTo(const RunwayBesideRow& r, std::ostream* os) { *os << r.name; }

class RunwayBesideTheLength : public ReportFixture, public ::testing::WithParamInterface<RunwayBesideRow> {};

TEST_P(RunwayBesideTheLength, IsPrintedOnTheLengthLine)
{
    const RunwayBesideRow& r = GetParam();
    s.FormInUse = r.window;
    AppState::KeptRequest& kept = s.FormInUse == "Landing" ? landing(1) : takeoff(1);
    kept.runwayEnd = r.runwayEnd;
    kept.lengthNote = r.lengthNote;
    // The end and the note go in parentheses after the length. For example, end 27 and note "DTHR
    // 1810 ft" give "(Rwy 27, Beyond DTHR 1810 ft)". With both empty, the length stands alone.
    for (const std::string& card : {screen(), reports::PrintedReport(s, v)})
        EXPECT_NE(card.find(std::string("\r\n") + r.line + "\r\n"), std::string::npos) << card;
}

INSTANTIATE_TEST_SUITE_P(
    Picks, RunwayBesideTheLength,
    ::testing::Values(
        RunwayBesideRow{"landing_beyond_a_displaced_threshold", "Landing", "27", "DTHR 1810 ft",
                        "Runway Length........ 8000 ft (Rwy 27, Beyond DTHR 1810 ft)"},
        RunwayBesideRow{"takeoff_end", "Takeoff", "25", "", "Runway Length........ 8000 ft (Rwy 25)"},
        RunwayBesideRow{"typed_by_hand", "Takeoff", "", "", "Runway Length........ 8000 ft"}),
    [](const auto& info) { return std::string(info.param.name); });

// A box that holds a word (a figure the database does not give, a length not known) is printed
// as the word alone: a unit after it would read as a figure.
struct WordRow {
    const char* name;
    item::Id id;
    const char* text;
    const char* line;
};
void PrintTo(const WordRow& r, std::ostream* os) { *os << r.name; }

class BoxHoldingAWord : public ReportFixture, public ::testing::WithParamInterface<WordRow> {};

TEST_P(BoxHoldingAWord, IsPrintedWithoutAUnit)
{
    const WordRow& r = GetParam();
    s.FormInUse = "Landing";
    AppState::KeptRequest& kept = landing(1);
    kept.items[r.id] = r.text;
    // Only the length row gets a note, giving "(Beyond DTHR unknown)" with no Rwy part, since no
    // end is named.
    kept.lengthNote = r.id == item::RwyLength ? "DTHR unknown" : "";
    for (const std::string& card : {screen(), reports::PrintedReport(s, v)})
        EXPECT_NE(card.find(std::string("\r\n") + r.line + "\r\n"), std::string::npos) << card;
}

INSTANTIATE_TEST_SUITE_P(
    Words, BoxHoldingAWord,
    ::testing::Values(WordRow{"length_unknown", item::RwyLength, "unknown",
                              "Runway Length........ unknown (Beyond DTHR unknown)"},
                      WordRow{"heading_unknown", item::RwyHeading, "unknown", "Runway Heading.......  unknown"},
                      WordRow{"slope_unknown", item::RwySlope, "unknown", "Runway Slope.........  unknown"},
                      WordRow{"elevation_a_figure_keeps_its_unit", item::FieldElev, "100",
                              "Field Elevation...... 100 ft"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportFixture, PrintedCaseOutsideOneToThreeIsOnlyTheOpeningLines)
{
    s.ColumnNo = 0;
    // Column 0, or an unknown window, gives only the three opening lines on paper, while
    // ScreenReport gives no value.
    EXPECT_EQ(reports::PrintedReport(s, v), Opening);
    s.FormInUse = "Elsewhere";
    s.ColumnNo = 1;
    EXPECT_EQ(reports::PrintedReport(s, v), Opening);
}

}  // namespace
