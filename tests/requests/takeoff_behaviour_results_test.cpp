// A takeoff request's second half with fixed engine results: the limiting factor, the
// rounding, the two result texts to the character, the kept texts and the details text.
#include "requests/takeoff_request.h"
#include "tests/support/takeoff_run.h"

#include <gtest/gtest.h>

#include "core/numbers.h"

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using takeoff::CaseEntry;
using takeoff::Outcome;

// Engine results of a typical flaps-up case limited by the field length.
void fieldLimitedResults(perf::Engine& e)
{
    // The only one of the five limits below the 15000 lb maximum, so the field length is what
    // limits. Box A shows it as 13873 because the weight's fraction is dropped (13527.6 likewise
    // shows as 13527 further down).
    e.FieldLimitedWeight = 13873.4;
    e.ClimbLimitedWeight = 15000;
    e.TireLimitedWeight = 15000;
    e.BrakeLimitedWeight = 15000;
    e.ObsLimitedWeight = 15000;
    e.Weight = e.FieldLimitedWeight;
    // Shown rounded: 4988.6 prints as 4989.
    e.TOFieldLength = 4988.6;
    // The gradients print with at most one decimal: 2.44 shows 2.4, 3.06 shows 3.1, and 1.96 shows
    // "2", not "2.0".
    e.Seg1Gradient = 2.44;
    e.NetSeg2Gradient = 3.06;
    e.Seg3Gradient = 1.96;
    // With this zero and no obstacle segment set, box A has no "Horiz. Dist. to 3rd Seg." lines.
    // The approach-flaps case sets both and gets two more lines.
    e.HorizDistSeg3 = 0;
    // Prints as 98.8.
    e.StaticTOPower = 98.75;
    // The speeds print whole: 99.4 shows 99, 100.2 shows 100, and 106.5 shows 107.
    e.V1 = 99.4;
    e.VR = 100.2;
    e.V2 = 106.5;
    // 112.5, printed as 113.
    e.V35 = e.V2 + 6;
    // A flaps-up box B has no Vfr line, so this figure only shows in the approach-flaps case.
    e.Vfr = e.V2 + 9;
    // Kept with its decimals: box B reads "98.25".
    e.Vref = 98.25;
}

// Hands `results` to RequestTakeoff as its computation, on a fresh engine record. The request's
// checks fill the record, `results` then writes fixed figures into it, and the request formats
// those. `out`, when given, receives the record afterwards so a test can read what was stored.
Outcome request(AppState& s, CaseEntry c, const std::function<void(perf::Engine&)>& results,
                perf::Engine* out = nullptr)
{
    perf::Engine e;
    Outcome o = takeoff::RequestTakeoff(c, s, e, results);
    if (out) *out = e;
    return o;
}

// Case 2 with the fixed field-limited figures: red label, black result text.
TEST(TakeoffResults, FieldLimitedCaseToTheCharacter)
{
    AppState s = FreshTakeoffState();
    const Outcome o = request(s, ValidTakeoffCase(2), fieldLimitedResults);
    ASSERT_EQ(o.kind, Outcome::Kind::Computed);
    EXPECT_EQ(o.label, "Field Length Limited!");
    EXPECT_EQ(o.labelColor, cases::shown::TextRed);
    EXPECT_EQ(o.boxAColor, cases::shown::TextBlack);
    // Each label is padded with dots so the figures line up. A blank line separates the weight,
    // gradient and power groups.
    const std::string textA =
        "Max TOW Allowed ....... 13873 (lb)\r\n"
        "T.O. Field Length .....  4989 (ft)\r\n"
        "\r\n"
        " 1st Segment Gradient .... 2.4 (%)\r\n"
        " Net 2nd Seg. Gradient ... 3.1 (%)\r\n"
        " 3rd Segment Gradient .... 2 (%)\r\n"
        "\r\n"
        "Static Takeoff Power: .... 98.8 (%)\r\n";
    const std::string textB =
        "Pressure Alt.: 0 ft\r\n"
        "0 Kts Headwind\r\n"
        "\r\n"
        " V1 ........... 99 (Kts)\r\n"
        " VR .......... 100 (Kts)\r\n"
        " V2 .......... 107 (Kts)\r\n"
        "\r\n"
        " V35 ......... 113 (Kts)\r\n"
        "\r\n"
        "Return Vref ... 98.25 (Kts)\r\n";
    // Box A is the two-line header, a blank line, then the figures. The kept TOOutA holds the
    // figures alone, with no header.
    EXPECT_EQ(o.boxA, takeoff::ResultHeader(2, "9A-BTN") + "\r\n" + textA);
    EXPECT_EQ(o.boxB, textB);
    EXPECT_EQ(s.TOOutA[2], textA);
    EXPECT_EQ(s.TOOutB[2], textB);
    // The details say what the label says, with the limit's weight and the runway it fits.
    EXPECT_EQ(o.details, "Field Length Limited!\r\n"
                               "Field Length Limited Weight = 13873 lb\r\n"
                               "Runway Length = 5000 ft\r\n");
}

TEST(TakeoffResults, HeaderNamesTheCaseTheAircraftAndTheNotice)
{
    const std::string h = takeoff::ResultHeader(3, "9A-BTN");
    // The first line is 27 characters before its CR LF. The case number and the aircraft ident sit
    // at fixed places in it.
    EXPECT_EQ(h.substr(0, 29), "TAKEOFF - 3, For  9A-BTN   \r\n");
    EXPECT_NE(h.find("ot certified flight-manual data"), std::string::npos);
    EXPECT_EQ(h.substr(h.size() - 2), "\r\n");
    EXPECT_EQ(h.find("\r\n"), 27u);
    // The second CR LF found is the one that ends the text, so the header has exactly two lines.
    EXPECT_EQ(h.find("\r\n", 29), h.size() - 2) << "exactly two lines";
}

// Column 1 with approach flaps, an obstacle entered, -5 C, and 3.6 kt from 270 on the runway
// heading of 090, which is a tailwind.
TEST(TakeoffResults, ApproachFlapsObstacleInThirdSegmentAndLongField)
{
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(1);
    c.flapsUp = false;
    c.obstacleTicked = true;
    c.items[13] = "300";
    c.items[14] = "20000";
    c.items[8] = "-5";
    c.items[9] = "270";
    c.items[10] = "3.6";
    perf::Engine e;
    const Outcome o = request(
        s, c,
        [](perf::Engine& e) {
            fieldLimitedResults(e);
            // 12990.2 is now the least limit, so the label names the obstacle and box A shows
            // 12990.
            e.ObsLimitedWeight = 12990.2;
            e.Weight = e.ObsLimitedWeight;
            e.ObsSegment = 3;
            e.HorizDistSeg3 = 7421.5;
            // A five-digit field length takes one dot off its label ("....  10120" against ".....
            // 4989"), so the line keeps its width.
            e.TOFieldLength = 10120;
            // At 100 the power line has three dots, against four for 98.8.
            e.StaticTOPower = 100;
            e.V1 = 100;
            // V2 below V1 is left as given. The test only checks that each speed prints
            // right-aligned in its line.
            e.V2 = 96;
            e.V35 = 101;
            e.Vfr = 105;
            e.Vref = 104;
        },
        &e);
    EXPECT_EQ(o.label, "Obstacle/SID Limited!");
    EXPECT_EQ(s.TOOutA[1],
              "Max TOW Allowed ....... 12990 (lb)\r\n"
              "T.O. Field Length ....  10120 (ft)\r\n"
              "\r\n"
              " 1st Segment Gradient .... 2.4 (%)\r\n"
              " Net 2nd Seg. Gradient ... 3.1 (%)\r\n"
              " 3rd Segment Gradient .... 2 (%)\r\n"
              " Horiz. Dist. to 3rd Seg.. 7422 (ft)\r\n"
              "   (from the End of the T.O. Distance)\r\n"
              "\r\n"
              "Static Takeoff Power: ... 100 (%)\r\n");
    EXPECT_EQ(s.TOOutB[1],
              "Pressure Alt.: 0 ft\r\n"
              "4 Kts Tailwind\r\n"
              "\r\n"
              " V1 .......... 100 (Kts)\r\n"
              " VR .......... 100 (Kts)\r\n"
              " V2 ........... 96 (Kts)\r\n"
              "\r\n"
              " V35 ......... 101 (Kts)\r\n"
              " Vfr ......... 105 (Kts)\r\n"
              "\r\n"
              "Return Vref .. 104 (Kts)\r\n");
}

TEST(TakeoffResults, HeadwindRoundingAndSign)
{
    struct Row {
        const char* direction;
        const char* speed;
        const char* line;
    };
    // On runway heading 090 a wind of 12 kt from 181 is a tailwind of 0.21 kt, from 001 a
    // headwind of 0.21 kt: below half a knot the text shows a tenth, so that it tells which.
    for (const Row& r : {Row{"90", "0", "0 Kts Headwind"}, Row{"270", "2.5", "2 Kts Tailwind"},
                         Row{"270", "3.6", "4 Kts Tailwind"}, Row{"90", "2.5", "3 Kts Headwind"},
                         Row{"181", "12", "0.2 Kts Tailwind"}, Row{"1", "12", "0.2 Kts Headwind"},
                         Row{"181", "30", "1 Kts Tailwind"}, Row{"181", "1", "0 Kts Tailwind"}}) {
        AppState s = FreshTakeoffState();
        CaseEntry c = ValidTakeoffCase(1);
        c.items[9] = r.direction;
        c.items[10] = r.speed;
        request(s, c, fieldLimitedResults);
        // "Pressure Alt.: 0 ft" with its CR LF takes 21 characters, so in these sea-level,
        // standard-altimeter cases the wind line starts at character 21.
        EXPECT_EQ(s.TOOutB[1].substr(21, std::string(r.line).size() + 2), std::string(r.line) + "\r\n")
            << r.direction << " at " << r.speed;
    }
}

TEST(TakeoffResults, NegativePressureAltitudeIsComputedAtZero)
{
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(1);
    // Above standard pressure, the pressure altitude would come out negative.
    c.items[7] = "30.42";  // 500 ft below sea-level pressure
    double seen = -1;
    request(s, c, [&](perf::Engine& e) {
        seen = e.PressAlt;
        fieldLimitedResults(e);
    });
    // The engine is handed 0, not -500, before its computation runs. Box B prints that 0 too.
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(s.TOOutB[1].substr(0, 21), "Pressure Alt.: 0 ft\r\n");
}

struct LimitRow {
    const char* name;
    // The five figures written into the engine: four limits and the computed weight. The brake
    // limit is held at the maximum.
    double field, climb, obstacle, tire, weight;
    const char* label;
    const char* details;
    // 0 means no weight entered.
    double entered = 0;  // the entered weight of a case whose "Use" box is ticked
    // nullptr skips the check of box A's first line.
    const char* weightLine = nullptr;  // box A's first line, where the row says
};

void PrintTo(const LimitRow& r, std::ostream* os) { *os << r.name; }

class TakeoffLimitingFactor : public ::testing::TestWithParam<LimitRow> {};

TEST_P(TakeoffLimitingFactor, NamesTheLimitAndItsColour)
{
    const LimitRow& r = GetParam();
    // Every row must give the same label and details in all three columns.
    for (int column = 1; column <= 3; ++column) {
        AppState s = FreshTakeoffState();
        const Outcome o = request(s, ValidTakeoffCase(column), [&](perf::Engine& e) {
            fieldLimitedResults(e);
            e.FieldLimitedWeight = r.field;
            e.ClimbLimitedWeight = r.climb;
            e.ObsLimitedWeight = r.obstacle;
            e.TireLimitedWeight = r.tire;
            // The brake limit equals the maximum weight, so it never limits in these rows.
            e.BrakeLimitedWeight = e.MaxTOWeight;
            // Written after the request's checks, so it replaces whatever entered weight the case
            // carried.
            e.EnteredWeight = r.entered;
            e.Weight = r.weight;
        });
        EXPECT_EQ(o.label, r.label) << "case " << column;
        EXPECT_EQ(o.labelColor,
                  std::string(r.label) == "Weight Not Limited!" ? cases::shown::TextGreen : cases::shown::TextRed);
        EXPECT_EQ(o.details, r.details);
        if (r.weightLine != nullptr) {
            // Box A's first line reads "Takeoff Weight" when an entered weight below every limit
            // is the weight computed, and "Max TOW Allowed" otherwise. Entered 14000 under a field
            // limit of 14000.3 meets the floored limit, so it is named Field Length Limited with
            // "Max TOW Allowed ....... 14000".
            EXPECT_EQ(s.TOOutA[column].substr(0, s.TOOutA[column].find("\r\n")), r.weightLine);
        }
    }
}

// Below the maximum every computed case has its account: the limit, or the all-clear with
// the entered weight the case is computed at.
const LimitRow limitRows[] = {
    {"maximum_weight_is_not_limited", 15000, 15000, 15000, 15000, 15000, "Weight Not Limited!",
     "Weight is not limited"},
    {"entered_weight_below_every_limit", 14000, 15000, 15000, 15000, 12000, "Weight Not Limited!",
     "Weight is not limited\r\nTakeoff Weight is the Entered Weight (12000 lb), Below Every Limit\r\n", 12000,
     "Takeoff Weight ........ 12000 (lb)"},
    {"entered_weight_with_obstacle_equal_to_field", 14000, 15000, 14000, 15000, 12000, "Weight Not Limited!",
     "Weight is not limited\r\nTakeoff Weight is the Entered Weight (12000 lb), Below Every Limit\r\n", 12000,
     "Takeoff Weight ........ 12000 (lb)"},
    {"entered_weight_at_the_limit_rounded_down", 14000.3, 15000, 15000, 15000, 14000, "Field Length Limited!",
     "Field Length Limited!\r\nField Length Limited Weight = 14000 lb\r\nRunway Length = 5000 ft\r\n", 14000,
     "Max TOW Allowed ....... 14000 (lb)"},
    {"entered_weight_at_the_maximum", 15000, 15000, 15000, 15000, 15000, "Weight Not Limited!",
     "Weight is not limited", 15000, "Max TOW Allowed ....... 15000 (lb)"},
    {"climb_and_tire_equal_last_test_wins", 15000, 13500, 15000, 13500, 13500, "Tire Speed Limited!",
     "Tire Speed Limited!\r\nTire Speed Limited Weight = 13500 lb\r\n"},
    {"climb_only", 15000, 13500.4, 15000, 15000, 13500.4, "Climb Limited!",
     "Climb Limited!\r\nClimb Limited Weight = 13500 lb\r\n"},
    {"obstacle_only_rounded_down", 15000, 15000, 13527.6, 15000, 13527.6, "Obstacle/SID Limited!",
     "Obstacle/SID Limited!\r\nObstacle/SID Limited Weight = 13527 lb\r\n", 0, "Max TOW Allowed ....... 13527 (lb)"},
    {"field_and_obstacle_equal", 14200, 15000, 14200, 15000, 14200, "Field Length Limited!",
     "Field Length Limited!\r\nField Length Limited Weight = 14200 lb\r\nRunway Length = 5000 ft\r\n"},
    {"climb_below_field_and_obstacle_equal", 14681, 13973, 14681, 15000, 13973, "Climb Limited!",
     "Climb Limited!\r\nClimb Limited Weight = 13973 lb\r\n", 0, "Max TOW Allowed ....... 13973 (lb)"},
    {"obstacle_below_field", 14681, 15000, 13973.5, 15000, 13973.5, "Obstacle/SID Limited!",
     "Obstacle/SID Limited!\r\nObstacle/SID Limited Weight = 13973 lb\r\n"},
    {"field_just_below_maximum_rounds_down", 14999.9, 15000, 15000, 15000, 14999.9, "Field Length Limited!",
     "Field Length Limited!\r\nField Length Limited Weight = 14999 lb\r\nRunway Length = 5000 ft\r\n", 0,
     "Max TOW Allowed ....... 14999 (lb)"},
};

// Each instance is named by its row's name, which PrintTo also prints.
INSTANTIATE_TEST_SUITE_P(Cases, TakeoffLimitingFactor, ::testing::ValuesIn(limitRows),
                         [](const ::testing::TestParamInfo<LimitRow>& i) { return std::string(i.param.name); });

TEST(TakeoffResults, RefusedRequestKeepsTheListAndComputesNothing)
{
    AppState s = FreshTakeoffState();
    // A kept box B from an earlier request, to show that a refused request clears it.
    s.TOOutB[3] = "earlier";
    CaseEntry c = ValidTakeoffCase(3);
    // 100 ft is below case 3's least runway length of 1200 ft.
    c.items[3] = "100";
    bool called = false;
    const Outcome o = request(s, c, [&](perf::Engine&) { called = true; });
    EXPECT_FALSE(called);
    // The fault list goes to box A in red and is kept as TOOutA as well. Box B and the label are
    // emptied, the label's colour is left unset, and there are no details.
    EXPECT_EQ(o.kind, Outcome::Kind::Refused);
    EXPECT_EQ(o.boxA, "Please check the following:\r\nRunway Length (1200 to 16100 ft)\r\n");
    EXPECT_EQ(o.boxAColor, cases::shown::TextRed);
    EXPECT_EQ(o.boxB, "");
    EXPECT_EQ(o.label, "");
    EXPECT_FALSE(o.labelColorSet);
    EXPECT_EQ(s.TOOutA[3], o.boxA);
    EXPECT_EQ(s.TOOutB[3], "");
    EXPECT_EQ(o.details, "");
}

// The kept texts never outlive their request: an off-chart request replaces the case's
// earlier results with "No Data!" texts, so a report cannot print them as this case.
TEST(TakeoffResults, OffChartShowsNoDataAndReplacesTheKeptTexts)
{
    AppState s = FreshTakeoffState();
    request(s, ValidTakeoffCase(1), fieldLimitedResults);
    ASSERT_NE(s.TOOutA[1].find("13873"), std::string::npos);
    const Outcome o = request(s, ValidTakeoffCase(1), [](perf::Engine& e) {
        fieldLimitedResults(e);
        // A negative OffChart marks the computation as off the chart, even though figures were
        // written.
        e.OffChart = -1;
    });
    EXPECT_EQ(o.kind, Outcome::Kind::OffChart);
    EXPECT_EQ(o.label, "Off the Takeoff Chart!");
    EXPECT_EQ(o.labelColor, cases::shown::TextRed);
    // Box A is the header and an indented "No Data!", with no CR LF at the end.
    EXPECT_EQ(o.boxA, takeoff::ResultHeader(1, "9A-BTN") + "\r\n    No Data!");
    EXPECT_EQ(o.boxB, "\r\n    No Data!");
    // The field-limited figures kept by the first request are gone from TOOutA.
    EXPECT_EQ(s.TOOutA[1].find("13873"), std::string::npos);
    EXPECT_NE(s.TOOutA[1].find("No Data!"), std::string::npos);
    EXPECT_NE(s.TOOutB[1].find("No Data!"), std::string::npos);
    EXPECT_EQ(o.details, "Off the Takeoff Chart!\r\nThe Takeoff Charts Give No Figures for These Entries\r\n");
}

// Off the chart the case was computed: the details name the limit no weight from the least one
// up meets, the first the computation found missed (the later limits it left unset).
struct OffChartRow {
    const char* name;
    // Writes the engine record so that one limit reads as missed.
    std::function<void(perf::Engine&)> missed;
    const char* details;
};

void PrintTo(const OffChartRow& r, std::ostream* os) { *os << r.name; }

class TakeoffOffChartDetails : public ::testing::TestWithParam<OffChartRow> {};

TEST_P(TakeoffOffChartDetails, NameTheLimitNoWeightMeets)
{
    AppState s = FreshTakeoffState();
    const Outcome o = request(s, ValidTakeoffCase(2), [](perf::Engine& e) {
        fieldLimitedResults(e);
        e.OffChart = -1;
        // Applied after the fixed figures and OffChart, so it only overrides the fields it sets.
        GetParam().missed(e);
    });
    EXPECT_EQ(o.kind, Outcome::Kind::OffChart);
    // The label names the limit; the window shows what the details say of it.
    const std::string details = GetParam().details;
    // The details' first line is the limit named, and the label must match it.
    const std::string limit = details.substr(0, details.find("\r\n"));
    EXPECT_EQ(o.label, limit);
    EXPECT_EQ(o.details, details);
    // Off the chart with a named limit, box A is the header followed by the details after their
    // first line. For the field-length row, that is the "No Takeoff Weight..." line, then "T.O.
    // Field Length at 10000 lb = 5234 ft" and the runway length.
    if (limit != "Off the Takeoff Chart!") {
        EXPECT_EQ(o.boxA, takeoff::ResultHeader(2, "9A-BTN") + "\r\n" + details.substr(limit.size() + 2));
    }
}

const OffChartRow offChartRows[] = {
    {"climb_limit_chart",
     [](perf::Engine& e) {
         // Both the climb and tire limits read 0, yet the details name the climb, because it is
         // the first of them found missed.
         e.ClimbLimitedWeight = 0;
         e.TireLimitedWeight = 0;  // unset by an earlier request: the climb is missed first
     },
     "Climb Limited!\r\nNo Takeoff Weight Down to 10000 lb Meets the Climb-Limit Chart\r\n"},
    {"tire_speed", [](perf::Engine& e) { e.TireLimitedWeight = 0; },
     "Tire Speed Limited!\r\nNo Takeoff Weight Down to 10000 lb Keeps Within the Tire Speed Limit\r\n"},
    {"field_length",
     [](perf::Engine& e) {
         e.FieldLimitedWeight = 0;
         // Printed rounded as 5234 ft, against the 5000 ft runway.
         e.TOFieldLength = 5233.6;  // at the least weight, the search's last trial
     },
     "Field Length Limited!\r\nNo Takeoff Weight Down to 10000 lb Has a T.O. Field Length Within the Runway\r\n"
     "T.O. Field Length at 10000 lb = 5234 ft\r\nRunway Length = 5000 ft\r\n"},
    {"obstacle",
     [](perf::Engine& e) {
         // Mode 2 reads as an obstacle, and the details give its height and distance.
         e.ObsMode = 2;
         e.ObsLimitedWeight = 0;
         e.ObsHeight = 400;
         e.ObsDist = 6000;
     },
     "Obstacle/SID Limited!\r\nNo Takeoff Weight Down to 10000 lb Clears the Obstacle\r\n"
     "Obstacle True Height = 400 ft, Distance = 6000 ft\r\n"},
    {"sid_capped_below_the_least_weight",
     [](perf::Engine& e) {
         // Mode 1 reads as a SID.
         e.ObsMode = 1;
         // Not zero, but below the 10000 lb least weight, so it too counts as missed.
         e.ObsLimitedWeight = 9800;
         e.SIDAltitude = 3000;
     },
     "Obstacle/SID Limited!\r\nNo Takeoff Weight Down to 10000 lb Meets the Required SID Gradient\r\n"
     "SID Altitude = 3000 ft\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Limits, TakeoffOffChartDetails, ::testing::ValuesIn(offChartRows),
                         [](const ::testing::TestParamInfo<OffChartRow>& i) { return std::string(i.param.name); });

TEST(TakeoffResults, NightViewWritesResultsInTheWindowColour)
{
    AppState s = FreshTakeoffState();
    s.NightView = true;
    // With the night view, the result text takes the night colour instead of black.
    EXPECT_EQ(request(s, ValidTakeoffCase(1), fieldLimitedResults).boxAColor, cases::shown::NightResultText);
}

TEST(TakeoffResults, EngineGetsTheCaseAndTheLimits)
{
    AppState s = FreshTakeoffState();
    s.SIDGradientPercent = true;
    CaseEntry c = ValidTakeoffCase(2);
    c.items[3] = "6200";
    c.items[6] = "-1.5";
    perf::Engine seen;
    request(s, c, [&](perf::Engine& e) {
        // A copy of the record as the computation first sees it: the case's inputs and the limits,
        // before any result is written.
        seen = e;
        fieldLimitedResults(e);
    });
    EXPECT_EQ(seen.RwyLength, 6200);
    EXPECT_EQ(seen.RwySlope, -1.5);
    // The off-chart mark is cleared before each computation.
    EXPECT_EQ(seen.OffChart, 0);
    EXPECT_EQ(seen.MaxTOWeight, 15000);
    EXPECT_EQ(seen.MinTOWeight, 10000);
    EXPECT_TRUE(seen.SIDGradientPercent);
    // No weight is entered to use in ValidTakeoffCase as given, so the computation gets 0.
    EXPECT_EQ(seen.EnteredWeight, 0);
}


// An entered weight ("Use" ticked) above a limit is not the weight computed: text A (which
// the reports print) says so under the figures, and the details, which the card carries, name
// both weights. A weight below every limit, or one in the box without "Use", is not said.
struct EnteredRow {
    const char* name;
    // The state of the "Use" box.
    bool use;
    const char* weight;
    const char* note;  // the first line of the note under text A, or nullptr
    const char* details;
};

void PrintTo(const EnteredRow& r, std::ostream* os) { *os << r.name; }

class TakeoffEnteredWeight : public ::testing::TestWithParam<EnteredRow> {};

TEST_P(TakeoffEnteredWeight, AboveALimitIsSaid)
{
    const EnteredRow& r = GetParam();
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(1);
    c.useWeight = r.use;
    c.items[15] = r.weight;
    // As the driver takes the weight: the least limit in whole pounds, lowered to the entered one.
    const Outcome o = request(s, c, [](perf::Engine& e) {
        fieldLimitedResults(e);
        // The field limit, 13873.4, becomes 13873. An entered weight lowers it only when the
        // weight is below it.
        e.Weight = std::floor(e.FieldLimitedWeight);
        if (e.EnteredWeight != 0 && e.Weight > e.EnteredWeight) e.Weight = e.EnteredWeight;
    });
    const std::string& a = s.TOOutA[1];
    if (r.note) {
        // The note follows the power line after a blank line and runs over two lines. The second
        // line is always "not the weight computed.".
        EXPECT_TRUE(a.ends_with("(%)\r\n\r\n" + std::string(r.note) + "\r\nnot the weight computed.\r\n")) << a;
        EXPECT_NE(o.details.find(r.details), std::string::npos) << o.details;
        // The kept request carries the same details, with the note in them.
        EXPECT_EQ(cases::KeptRequestOf(s, MainWindow::Takeoff, 1).details, o.details);
    } else {
        // With no note, text A ends with the power line.
        EXPECT_TRUE(a.ends_with(" (%)\r\n")) << a;
        EXPECT_EQ(o.details.find("is More than Max TOW Allowed"), std::string::npos) << o.details;
    }
}

const EnteredRow enteredRows[] = {
    {"above_the_field_limit", true, "14800", "Entered 14800 lb: above the limit,",
     "Field Length Limited!\r\nField Length Limited Weight = 13873 lb\r\nRunway Length = 5000 ft\r\n"
     "Entered Weight (14800 lb) is More than Max TOW Allowed (13873 lb): the Figures are for 13873 lb, Not the "
     "Entered Weight\r\n"},
    {"a_fraction_above_the_limit_shown", true, "13873.5", "Entered 13873.5 lb: above the limit,",
     "Entered Weight (13873.5 lb) is More than Max TOW Allowed (13873 lb)"},
    {"below_the_limit", true, "13000", nullptr, nullptr},
    {"at_the_limit_shown", true, "13873", nullptr, nullptr},
    {"in_the_box_without_use", false, "14800", nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Weights, TakeoffEnteredWeight, ::testing::ValuesIn(enteredRows),
                         [](const ::testing::TestParamInfo<EnteredRow>& i) { return std::string(i.param.name); });

// No chart credits a stopway or a clearway: through the aircraft's computation they change no
// figure, and text A says so whenever either is entered.
struct StopwayRow {
    const char* name;
    const char* stopway;
    const char* clearway;
    bool said;
};

void PrintTo(const StopwayRow& r, std::ostream* os) { *os << r.name; }

class TakeoffStopwayClearway : public ::testing::TestWithParam<StopwayRow> {};

TEST_P(TakeoffStopwayClearway, ChangeNoFigureAndTextASaysSo)
{
    const StopwayRow& r = GetParam();
    // Each run uses the aircraft's own computation on a 3000 ft runway and returns the kept text
    // A.
    auto run = [](const char* stopway, const char* clearway, perf::Engine& e) {
        AppState s = FreshTakeoffState();
        CaseEntry c = ValidTakeoffCase(1);
        c.items[3] = "3000";
        c.items[4] = stopway;
        c.items[5] = clearway;
        takeoff::RequestTakeoff(c, s, e, takeoff::WindowCalculator());
        return s.TOOutA[1];
    };
    perf::Engine none;
    perf::Engine entered;
    const std::string plain = run("0", "0", none);
    const std::string a = run(r.stopway, r.clearway, entered);
    // The weight and field length computed with the entered lengths match those with none.
    EXPECT_EQ(entered.Weight, none.Weight);
    EXPECT_EQ(entered.TOFieldLength, none.TOFieldLength);
    // When said, the note follows text A after a blank line, over two lines.
    EXPECT_EQ(a, r.said ? plain + "\r\nStopway/clearway: no chart credits\r\nthem; they change no figure.\r\n" : plain);
}

const StopwayRow stopwayRows[] = {
    {"none", "0", "0", false},
    {"stopway_alone", "2000", "0", true},
    {"clearway_alone", "0", "750", true},
    {"both", "2000", "750", true},
};

INSTANTIATE_TEST_SUITE_P(Lengths, TakeoffStopwayClearway, ::testing::ValuesIn(stopwayRows),
                         [](const ::testing::TestParamInfo<StopwayRow>& i) { return std::string(i.param.name); });

// A floor sets the field length only: the speeds beside a floored field length are the charts'
// of the entries, and the details (which the card carries) say whose.
struct FloorRow {
    const char* name;
    runway::Condition condition;
    bool bleedOn;
    // Points at the engine flag that marks which chart's field length was taken. The test sets
    // that flag to 1.
    int perf::Engine::*used;
    const char* speeds;
};

void PrintTo(const FloorRow& r, std::ostream* os) { *os << r.name; }

class TakeoffFlooredFieldLength : public ::testing::TestWithParam<FloorRow> {};

TEST_P(TakeoffFlooredFieldLength, DetailsNameTheChartOfTheSpeeds)
{
    const FloorRow& r = GetParam();
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(1);
    c.runwayCondition = r.condition;
    c.depthText = "0.25";
    c.bleedOff = !r.bleedOn;
    c.bleedOn = r.bleedOn;
    const Outcome o = request(s, c, [&r](perf::Engine& e) {
        fieldLimitedResults(e);
        // The field lengths of the case's own chart, below the 4988.6 the fixed figures give.
        e.ContamTOFieldLength = e.BleedOnTOFieldLength = 4400;
        e.*r.used = 1;
    });
    // The details give the speeds' chart and the chart that set only the field length, on a line
    // of their own.
    EXPECT_NE(o.details.find(std::string(r.speeds) + "\r\n"), std::string::npos) << o.details;
    EXPECT_EQ(cases::KeptRequestOf(s, MainWindow::Takeoff, 1).details, o.details);
}

const FloorRow floorRows[] = {
    {"compacted_snow_with_the_wet_field_length", runway::CompactedSnow, false, &perf::Engine::WetFieldLengthUsed,
     "V1, VR and V2 are the Compacted Snow Chart's: the Wet Runway Sets Only the T.O. Field Length"},
    {"slush_with_the_dry_field_length", runway::Slush, false, &perf::Engine::DryFieldLengthUsed,
     "V1, VR and V2 are the Slush Chart's: the Dry Runway Sets Only the T.O. Field Length"},
    {"wet_with_the_dry_field_length", runway::Wet, false, &perf::Engine::DryFieldLengthUsed,
     "V1, VR and V2 are the Wet Runway Chart's: the Dry Runway Sets Only the T.O. Field Length"},
    {"dry_bleed_on_with_the_bleed_off_field_length", runway::Dry, true, &perf::Engine::BleedOffFieldLengthUsed,
     "V1, VR and V2 are the Bleed Air On Chart's: Bleed Air Off Sets Only the T.O. Field Length"},
};

INSTANTIATE_TEST_SUITE_P(Floors, TakeoffFlooredFieldLength, ::testing::ValuesIn(floorRows),
                         [](const ::testing::TestParamInfo<FloorRow>& i) { return std::string(i.param.name); });

// Requests through the aircraft's own takeoff computation: every line keeps its label and
// unit, the limit names the weight the case is held to, and the figures agree with it.
struct RealRow {
    const char* name;
    const char *elevation, *runway, *temperature, *windSpeed;
    bool flapsUp;
    const char* label;
};

void PrintTo(const RealRow& r, std::ostream* os) { *os << r.name; }

class TakeoffRealRequest : public ::testing::TestWithParam<RealRow> {};

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits on CR LF. Blank lines come out as empty strings, so the indices match the text's
    // lines.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // `start` reaches the end only if the last line also ends with CR LF.
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

TEST_P(TakeoffRealRequest, ResultTextsHoldTheComputedCase)
{
    const RealRow& r = GetParam();
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(1);
    c.items[1] = r.elevation;
    c.items[3] = r.runway;
    c.items[8] = r.temperature;
    c.items[10] = r.windSpeed;
    c.flapsUp = r.flapsUp;
    perf::Engine e;
    const Outcome o = takeoff::RequestTakeoff(c, s, e, takeoff::WindowCalculator());
    ASSERT_EQ(o.kind, Outcome::Kind::Computed);
    EXPECT_EQ(o.label, r.label);

    const std::vector<std::string> a = linesOf(s.TOOutA[1]);
    // Eight lines: weight, field length, blank, three gradients, blank, power. There are no
    // horizontal-distance lines and no stopway note.
    ASSERT_EQ(a.size(), 8u);
    EXPECT_EQ(a[0], "Max TOW Allowed ....... " + NumText(e.Weight) + " (lb)");
    // Four or five dots, depending on how many digits the field length has.
    EXPECT_TRUE(std::regex_match(a[1], std::regex(R"(T\.O\. Field Length \.{4,5}  \d+ \(ft\))"))) << a[1];
    // A computed case must fit its runway.
    EXPECT_LE(e.TOFieldLength, Val(r.runway));
    EXPECT_TRUE(std::regex_match(a[3], std::regex(R"( 1st Segment Gradient \.\.\.\. -?\d+(\.\d)? \(%\))"))) << a[3];
    EXPECT_TRUE(std::regex_match(a[4], std::regex(R"( Net 2nd Seg\. Gradient \.\.\. -?\d+(\.\d)? \(%\))"))) << a[4];
    EXPECT_TRUE(std::regex_match(a[5], std::regex(R"( 3rd Segment Gradient \.\.\.\. -?\d+(\.\d)? \(%\))"))) << a[5];
    EXPECT_TRUE(std::regex_match(a[7], std::regex(R"(Static Takeoff Power: \.{3,4} \d+(\.\d)? \(%\))"))) << a[7];

    const std::vector<std::string> b = linesOf(s.TOOutB[1]);
    // Approach flaps add the Vfr line to box B.
    ASSERT_EQ(b.size(), r.flapsUp ? 10u : 11u);
    // With the altimeter left standard, the pressure altitude equals the elevation.
    EXPECT_EQ(b[0], "Pressure Alt.: " + std::string(r.elevation) + " ft");
    // The whole wind speed shows as headwind, so in these cases the wind blows straight down the
    // runway.
    EXPECT_EQ(b[1], std::string(r.windSpeed) + " Kts Headwind");
    EXPECT_TRUE(e.V1 <= e.VR && e.VR < e.V2 && e.V2 < e.V35);
    for (std::size_t i : {3u, 4u, 5u, 7u})
        EXPECT_TRUE(std::regex_match(b[i], std::regex(R"( V(1|R|2|35) \.{9,11} \d+ \(Kts\))"))) << b[i];
    EXPECT_TRUE(std::regex_match(b.back(), std::regex(R"(Return Vref \.{2,3} \d+(\.\d+)? \(Kts\))"))) << b.back();
    // The details open with the label's account: the all-clear, or the limit it names.
    const std::string account = o.label == "Weight Not Limited!" ? "Weight is not limited" : o.label + "\r\n";
    EXPECT_EQ(o.details.substr(0, account.size()), account) << o.details;
}

const RealRow realRows[] = {
    {"long_dry_runway_at_sea_level", "250", "6000", "15", "0", true, "Weight Not Limited!"},
    {"flaps_approach_with_headwind", "1500", "4500", "30", "10", false, "Weight Not Limited!"},
    {"short_dry_runway", "0", "3000", "15", "0", true, "Field Length Limited!"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TakeoffRealRequest, ::testing::ValuesIn(realRows),
                         [](const ::testing::TestParamInfo<RealRow>& i) { return std::string(i.param.name); });

// "29,92" read by its leading digits is 29 inHg: 920 ft more pressure altitude and a lower
// takeoff weight, with no fault. It is refused instead, and nothing is computed.
TEST(TakeoffRealRequestAltimeter, DecimalCommaIsRefusedNotReadAsItsLeadingDigits)
{
    int computations = 0;
    // Counts every computation run, so a refused request shows up as one run fewer.
    auto request = [&computations](const char* altimeter, perf::Engine& e) {
        AppState s = FreshTakeoffState();
        CaseEntry c = ValidTakeoffCase(1);
        c.items[1] = "250";
        c.items[3] = "3000";
        c.items[7] = altimeter;
        return takeoff::RequestTakeoff(c, s, e, [&computations](perf::Engine& x) {
            ++computations;
            takeoff::WindowCalculator()(x);
        });
    };
    perf::Engine standard, misread, comma;
    ASSERT_EQ(request("29.92", standard).kind, Outcome::Kind::Computed);
    ASSERT_EQ(request("29", misread).kind, Outcome::Kind::Computed);
    EXPECT_EQ(standard.PressAlt, 250);
    // "29" read as 29 inHg: 920 ft more than the 250 ft of the standard setting.
    EXPECT_EQ(misread.PressAlt, 1170);
    EXPECT_LT(misread.Weight, standard.Weight);

    const Outcome o = request("29,92", comma);
    // Still two: the request with the decimal comma never reached the computation.
    EXPECT_EQ(computations, 2);
    EXPECT_EQ(o.kind, Outcome::Kind::Refused);
    EXPECT_EQ(o.boxA, "Please check the following:\r\nAltimeter Setting (25.5 to 32.5 inHg, or 860 to 1100 hPa)\r\n");
}

TEST(TakeoffRealRequestOffChart, HotHighShortRunwayHasNoSolution)
{
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(1);
    c.items[1] = "5000";
    c.items[3] = "2000";
    c.items[8] = "35";
    perf::Engine e;
    // 5000 ft, 35 C and a 2000 ft runway, with the aircraft's own computation.
    const Outcome o = takeoff::RequestTakeoff(c, s, e, takeoff::WindowCalculator());
    EXPECT_EQ(o.kind, Outcome::Kind::OffChart);
    // Named on the label, with the field length at the least weight in the window.
    EXPECT_EQ(o.label, "Field Length Limited!");
    EXPECT_EQ(o.details.substr(0, o.details.find("\r\n")), "Field Length Limited!") << o.details;
    // Box A gives the field length found at the least weight, as the details do.
    EXPECT_NE(o.boxA.find("T.O. Field Length at 10000 lb = "), std::string::npos) << o.boxA;
}

// Slush half an inch deep on a 4000-ft runway at sea level: no weight fits the runway.
TEST(TakeoffRealRequestOffChart, ShortSlushRunwaySaysTheFieldLengthIsMissed)
{
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(2);
    c.items[3] = "4000";
    c.runwayCondition = runway::Slush;
    // Half an inch, the deepest depth the checks take.
    c.depthText = "0.5";
    perf::Engine e;
    const Outcome o = takeoff::RequestTakeoff(c, s, e, takeoff::WindowCalculator());
    ASSERT_EQ(o.kind, Outcome::Kind::OffChart);
    EXPECT_NE(o.details.find("No Takeoff Weight Down to 10000 lb Has a T.O. Field Length Within the Runway\r\n"),
              std::string::npos)
        << o.details;
    // The details give the runway length the field length is judged against.
    EXPECT_NE(o.details.find("Runway Length = 4000 ft\r\n"), std::string::npos) << o.details;
}

}  // namespace
