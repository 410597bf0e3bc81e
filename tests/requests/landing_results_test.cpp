// Result texts of a landing request, to the character, for fixed computation results and for
// real requests; the off-chart display and the texts kept for reports.
#include "tests/support/landing_run.h"

#include "core/numbers.h"
#include "performance/landing/landing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

namespace {

const std::string Header1 =
    "LAND. - 1, (9A-TVR) Not AFM data\r\n";

// The landing computation's results of a dry case 1 at sea level, fixed for the texts.
void dryResults(perf::Engine& e)
{
    e.LandClimbLimitedWeight = 14820.4;
    e.DryLandDist = 2000.4;
    e.DryLandDistFlapsUp = 2600.2;
    e.WetLandDist = 2300.46;
    e.WetLandDistFlapsUp = 2990.23;
    e.ActualLandDist = e.WetLandDist;
    e.LandDistFlapsUp = e.WetLandDistFlapsUp;
    e.OEILandDist = 3100.6;
    e.ApproachClimbGradient = 3.456;
    e.BalkedClimbGradient = 5.0;
    e.BalkedClimbRate = 1234.4;
    e.Vref = 101.6;
}

class LandingResults : public ::testing::Test {
protected:
    void SetUp() override { ResetLandingRun(); }
    perf::Engine e;
};

// Each distance is printed rounded up, the climb-limited weight and the approach-climb gradient
// down: no figure beside a verdict reads kinder than the one it was decided on.
TEST_F(LandingResults, DryCaseOneToTheCharacter)
{
    landing::CaseEntry c = ValidLandingCase(1);
    const landing::Outcome o = landing::RequestLanding(c, App(), e, dryResults);
    ASSERT_EQ(o.kind, landing::Outcome::Kind::Computed);
    const std::string a =
        "Landing Weight ........... 14000 (lb)\r\n"
        "Max. Wgt. by Climb Req.... 14820 (lb)\r\n"
        "\r\n"
        "DRY RUNWAY:\r\n"
        "Actual Dist. Flaps Down    2001 (ft)\r\n"
        "Actual Dist. Flaps UP..... 2601 (ft)\r\n"
        "Factored Dist. Flaps Down  2858 (ft)\r\n"
        "Factored Dist. Flaps UP... 3715 (ft)\r\n"
        "\r\n"
        "WET RUNWAY:\r\n"
        "Actual Dist. Flaps Down    2301 (ft)\r\n"
        "Actual Dist. Flaps UP..... 2991 (ft)\r\n"
        "Factored Dist. Flaps Down  3287 (ft)\r\n"
        "Factored Dist. Flaps UP... 4272 (ft)\r\n"
        "\r\n"
        "One Engine Inoperative:\r\n"
        "Land. Distance (Dry) 3101 (ft)\r\n"
        "\r\n";
    const std::string b =
        " (Pr. Alt.=  0 ft)\r\n"
        "\r\n"
        "Vref....... 102 (Kts)\r\n"
        "\r\n"
        "Approach Climb:\r\n"
        "Speed (Vref+10) 112 (Kts)\r\n"
        "Gradient....... 3.4 (%)\r\n"
        "\r\n"
        "Balked Landing Climb:\r\n"
        "Gradient 5 (%)\r\n"
        "Rate.....1234 (ft/min)\r\n"
        "\r\n";
    EXPECT_EQ(o.boxA, Header1 + "\r\n" + a);
    EXPECT_EQ(o.boxB, b);
    EXPECT_EQ(App().LandOutA[1], a);
    EXPECT_EQ(App().LandOutB[1], b);
    EXPECT_EQ(o.boxAColor, cases::shown::TextBlack);
    ASSERT_TRUE(o.label);
    EXPECT_EQ(o.label->caption, "Weight Not Limited!");
    EXPECT_EQ(o.label->color, cases::shown::TextGreen);
    EXPECT_EQ(o.details, "Weight is not limited");
}

TEST_F(LandingResults, ContaminatedCaseTwoAndCaseThreeToTheCharacter)
{
    auto slush = [](perf::Engine& r) {
        dryResults(r);
        r.ActualLandDist = 4500.5;
        r.LandDistFlapsUp = 999.4;
        r.Over50NoRevVref = 1111;
        r.Over50NoRevVref10 = 2222;
        r.Over50RevVref = 333;
        r.Over50RevVref10 = 444;
        r.GrndRollNoRev = 1000;
        r.GrndRollRev = 999.6;
    };
    landing::CaseEntry two = ValidLandingCase(2);
    two.runwayCondition = runway::Condition(2);
    landing::RequestLanding(two, App(), e, slush);
    EXPECT_EQ(App().LandOutA[2],
              "Landing Weight .......... 14000 (lb)\r\n"
              "Above 12500 lb, the Most This Case Takes\r\n"
              "\r\n"
              "Max. Wgt. by Climb Req.... 14820 (lb)\r\n"
              "\r\n"
              "Actual Landing Distance .. 4501 (ft)\r\n"
              "Land. Distance Flaps UP .. 1000 (ft)\r\n"
              "Factored Dist. Flaps Down  6430 (ft) *\r\n"
              "Factored Dist. Flaps UP... 1428 (ft)\r\n"
              "\r\n"
              "One Engine Inoperative:\r\n"
              "Land. Distance (Wet) 3101 (ft)\r\n"
              "\r\n"
              "* Longer than the Runway\r\n");

    for (const auto& [vrefChosen, obstacleLines] :
         {std::pair{true, std::pair{"1111", "333"}}, std::pair{false, std::pair{"2222", "444"}}}) {
        perf::Engine r;
        landing::CaseEntry three = ValidLandingCase(3);
        three.vrefChosen = vrefChosen;
        landing::RequestLanding(three, App(), r, slush);
        EXPECT_EQ(App().LandOutA[3], std::string("Landing Weight ......... 14000 (lb)\r\n"
                                               "Above 12500 lb, the Most This Case Takes\r\n"
                                               "\r\n"
                                               "Land. Dist. Without Prop. Rev.\r\n"
                                               "  Grnd. Roll (Flaps Down)..1000 (ft)\r\n"
                                               "  Over 50ft. Obstacle..... ") +
                                       obstacleLines.first +
                                       " (ft)\r\n"
                                       "\r\n"
                                       "Land. Dist. With Prop. Rev.\r\n"
                                       "  Grnd. Roll (Flaps Down)..1000 (ft)\r\n"
                                       "  Over 50ft. Obstacle..... " +
                                       obstacleLines.second + " (ft)\r\n")
            << (vrefChosen ? "Vref" : "Vref+10");
    }
}

struct LabelRow {
    const char* name;
    double dryFlapsDown;
    const char* line;
};

void PrintTo(const LabelRow& r, std::ostream* os) { *os << r.name; }

class LandingDistanceLabels : public ::testing::TestWithParam<LabelRow> {};

TEST_P(LandingDistanceLabels, ShorterLabelFromFourDigitsOn)
{
    perf::Engine e;
    e.DryLandDist = GetParam().dryFlapsDown;
    e.DryLandDistFlapsUp = 5000;
    e.WetLandDist = 5000;
    e.WetLandDistFlapsUp = 5000;
    e.RwyLength = 15000;
    const std::string a = landing::ResultTextA(e, 1);
    EXPECT_NE(a.find(std::string("\r\n") + GetParam().line + " (ft)\r\n"), std::string::npos) << a;
}

const LabelRow labelRows[] = {
    {"rounds_up_to_1000_with_four_blanks", 999.6, "Actual Dist. Flaps Down    1000"},
    // Rounded up: a part of a foot above 999 reads 1000.
    {"a_part_above_999_reads_1000", 999.1, "Actual Dist. Flaps Down    1000"},
    {"stays_at_999_with_five_blanks", 998.6, "Actual Dist. Flaps Down     999"},
    {"factored_below_1000", 699.2, "Factored Dist. Flaps Down   999"},
    {"factored_from_unrounded_actual", 2000.4, "Factored Dist. Flaps Down  2858"},
};

INSTANTIATE_TEST_SUITE_P(Values, LandingDistanceLabels, ::testing::ValuesIn(labelRows),
                         [](const ::testing::TestParamInfo<LabelRow>& i) { return std::string(i.param.name); });

struct WindRow {
    const char* name;
    const char* direction;
    const char* speed;
    const char* heading;
    const char* line;  // empty: no wind line
};

void PrintTo(const WindRow& r, std::ostream* os) { *os << r.name; }

class LandingWindLine : public ::testing::TestWithParam<WindRow> {
protected:
    void SetUp() override { ResetLandingRun(); }
};

TEST_P(LandingWindLine, SecondLineOfTextB)
{
    const WindRow& r = GetParam();
    landing::CaseEntry c = ValidLandingCase(1);
    c.items[9] = r.direction;
    c.items[10] = r.speed;
    c.items[2] = r.heading;
    perf::Engine e;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, dryResults);
    const std::string second = std::string(r.line) + (*r.line ? "\r\n" : "");
    EXPECT_EQ(o.boxB.substr(0, 20 + second.size()), " (Pr. Alt.=  0 ft)\r\n" + second);
    EXPECT_EQ(o.boxB.substr(20 + second.size(), 2), "\r\n");
}

const WindRow windRows[] = {
    {"calm_has_no_wind_line", "360", "0", "360", ""},
    {"headwind", "360", "10", "360", " (Headwind =  10 kts)"},
    {"tailwind_from_behind", "180", "5", "360", " (Tailwind =  5 kts)"},
    // A wind square across the runway, from either side, is no wind along it: only the
    // crosswind nothing checks is said.
    {"crosswind_from_the_left_has_only_the_crosswind_line", "360", "10", "90",
     " (Crosswind =  10 kts: Not Checked)"},
    {"crosswind_from_the_right_has_only_the_crosswind_line", "180", "10", "90",
     " (Crosswind =  10 kts: Not Checked)"},
    {"headwind_rounded", "30", "10", "360", " (Headwind =  9 kts)\r\n (Crosswind =  5 kts: Not Checked)"},
    // As takeoff shows it: a component whole knots would show as 0 is shown to a tenth.
    {"tailwind_of_a_fifth_of_a_knot", "180", "0.2", "360", " (Tailwind =  0.2 kts)"},
    {"wind_nearly_across_from_behind", "91", "10", "360", " (Tailwind =  0.2 kts)\r\n (Crosswind =  10 kts: Not Checked)"},
    {"wind_nearly_across_from_ahead", "89", "10", "360", " (Headwind =  0.2 kts)\r\n (Crosswind =  10 kts: Not Checked)"},
    // Below a twentieth of a knot the side stays, at 0, as a component just below 0 does.
    {"tailwind_of_a_hundredth", "180", "0.01", "360", " (Tailwind =  0 kts)"},
};

INSTANTIATE_TEST_SUITE_P(Winds, LandingWindLine, ::testing::ValuesIn(windRows),
                         [](const ::testing::TestParamInfo<WindRow>& i) { return std::string(i.param.name); });

TEST_F(LandingResults, NegativePressureAltitudeAndZeroWeightAreComputedAtTheirLimits)
{
    landing::CaseEntry c = ValidLandingCase(1);
    c.items[7] = "30.50";
    c.items[15] = "0";
    double altitudeSeen = -1;
    double weightSeen = 0;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, [&](perf::Engine& r) {
        altitudeSeen = r.PressAlt;
        weightSeen = r.Weight;
        dryResults(r);
    });
    EXPECT_EQ(altitudeSeen, 0);
    EXPECT_EQ(weightSeen, 15000);
    EXPECT_EQ(c.items[15], "15000");
    EXPECT_EQ(o.boxB.substr(0, 20), " (Pr. Alt.=  0 ft)\r\n");
    EXPECT_EQ(App().LandOutA[1].substr(0, 39), "Landing Weight ........... 15000 (lb)\r\n");
}

TEST_F(LandingResults, RefusedRequestShowsTheFaultsAndComputesNothing)
{
    landing::CaseEntry c = ValidLandingCase(2);
    c.items[3] = "1000";
    App().LandOutA[2] = "earlier";
    App().LandOutB[2] = "earlier";
    bool computed = false;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, [&](perf::Engine&) { computed = true; });
    EXPECT_FALSE(computed);
    EXPECT_EQ(o.kind, landing::Outcome::Kind::Refused);
    EXPECT_EQ(o.boxA, "Please check the following:\r\nRunway Length (1200 to 18100 ft)\r\n");
    EXPECT_EQ(o.boxAColor, cases::shown::TextRed);
    EXPECT_EQ(o.boxB, "");
    EXPECT_FALSE(o.label);
    EXPECT_EQ(App().LandOutA[2], o.boxA);
    EXPECT_EQ(App().LandOutB[2], "");
    EXPECT_EQ(o.details, "");
}

TEST_F(LandingResults, OffChartShowsNoDataAndReplacesTheKeptTexts)
{
    landing::CaseEntry c = ValidLandingCase(2);
    App().LandOutA[2] = "Landing Weight .......... 12000 (lb)\r\n";
    App().LandOutB[2] = "Vref....... 99 (Kts)\r\n";
    const landing::Outcome o = landing::RequestLanding(c, App(), e, [](perf::Engine& r) { r.OffChart = -1; });
    EXPECT_EQ(o.kind, landing::Outcome::Kind::OffChart);
    EXPECT_EQ(o.boxA,
              "LANDING - 2, (9A-TVR) Not AFM data\r\n"
              "\r\n"
              "    No Data!");
    EXPECT_EQ(o.boxB, "\r\n    No Data!");
    ASSERT_TRUE(o.label);
    EXPECT_EQ(o.label->caption, "Off the Landing Chart!");
    EXPECT_EQ(o.label->color, cases::shown::TextRed);
    // A report printed now must not show the earlier request's figures as this one's.
    EXPECT_EQ(App().LandOutA[2], "    No Data!\r\n");
    EXPECT_EQ(App().LandOutB[2], "\r\n    No Data!\r\n");
    EXPECT_EQ(o.details, "");
}

TEST_F(LandingResults, NightViewWritesResultsInTheWindowColour)
{
    App().NightView = true;
    landing::CaseEntry c = ValidLandingCase(1);
    EXPECT_EQ(landing::RequestLanding(c, App(), e, dryResults).boxAColor, cases::shown::NightResultText);
}

// Real requests through the aircraft's landing computation.

std::string lineValue(const std::string& text, const std::string& label)
{
    const auto at = text.find("\r\n" + label);
    if (at == std::string::npos) return "(missing " + label + ")";
    const auto from = at + 2 + label.size();
    return text.substr(from, text.find(' ', from) - from);
}

TEST_F(LandingResults, RealDryRequestPrintsTheComputedFigures)
{
    landing::CaseEntry c = ValidLandingCase(1);
    c.items[1] = "2000";
    c.items[8] = "25";
    landing::RequestLanding(c, App(), e, landing::WindowCalculator());

    perf::Engine direct;
    direct.PressAlt = 2000;
    direct.OAT = 25;
    direct.Weight = 14000;
    direct.MaxTOWeight = 15000;
    perf::CalcLanding(direct);
    const std::string& a = App().LandOutA[1];
    EXPECT_EQ(lineValue("\r\n" + a, "Landing Weight ........... "), "14000");
    EXPECT_EQ(lineValue(a, "DRY RUNWAY:\r\nActual Dist. Flaps Down    "), NumText(std::ceil(direct.DryLandDist)));
    EXPECT_EQ(lineValue(a, "WET RUNWAY:\r\nActual Dist. Flaps Down    "), NumText(std::ceil(direct.WetLandDist)));
    EXPECT_EQ(lineValue(a, "Land. Distance (Dry) "), NumText(std::ceil(direct.OEILandDist)));
    EXPECT_EQ(lineValue(App().LandOutB[1], "Vref....... "), NumText(direct.Vref));
    EXPECT_EQ(lineValue(App().LandOutB[1], "Rate....."), NumText(direct.BalkedClimbRate));
}

// The three cases at 12000 lb on a 3300-ft dry runway, through the aircraft's computation:
// the factored flaps-down distance of 3436 ft is too long for cases 1 and 2, and case 3, which
// has no distances of its own to check, finds it too.
struct ShortRunwayRow {
    const char* name;
    int column;
    const char* caption;
    const char* detailsHold;
};

void PrintTo(const ShortRunwayRow& r, std::ostream* os) { *os << r.name; }

class LandingShortRunway : public ::testing::TestWithParam<ShortRunwayRow> {
protected:
    void SetUp() override { ResetLandingRun(); }
};

TEST_P(LandingShortRunway, NoAllClear)
{
    const ShortRunwayRow& row = GetParam();
    landing::CaseEntry c = ValidLandingCase(row.column);
    c.items[3] = "3300";
    c.items[15] = "12000";
    perf::Engine e;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, landing::WindowCalculator());
    ASSERT_EQ(o.kind, landing::Outcome::Kind::Computed);
    ASSERT_TRUE(o.label);
    EXPECT_EQ(o.label->caption, row.caption);
    EXPECT_EQ(o.label->color, cases::shown::TextRed);
    EXPECT_NE(o.details.find(row.detailsHold), std::string::npos) << o.details;
    EXPECT_EQ(o.details.find("not limited"), std::string::npos);
}

const ShortRunwayRow shortRunwayRows[] = {
    {"case1_factored_distance", 1, "Please See Details",
     "Factored Landing Distance  Flaps Down (3436 ft) is Longer than Landing Distance Available"},
    {"case2_factored_distance_it_shows", 2, "Please See Details",
     "Factored Landing Distance  Flaps Down (3436 ft) is Longer than Landing Distance Available"},
    // Case 3 checks what cases 1 and 2 check besides its own distances, which nothing computes.
    {"case3_distances_nothing_computes", 3, "Please See Details",
     "Landing Distances Over a 50 ft Obstacle Are Not Available: None Is Compared with 70% of Landing Distance "
     "Available (2310 ft)\r\n\r\nField Length Limited!\r\n"
     "Factored Landing Distance  Flaps Down (3436 ft) is Longer than Landing Distance Available"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LandingShortRunway, ::testing::ValuesIn(shortRunwayRows),
                         [](const ::testing::TestParamInfo<ShortRunwayRow>& i) { return std::string(i.param.name); });

TEST_F(LandingResults, CaseThreeShowsTheDistancesNothingComputesAsNotAvailable)
{
    landing::CaseEntry c = ValidLandingCase(3);
    c.items[15] = "12000";
    landing::RequestLanding(c, App(), e, landing::WindowCalculator());
    EXPECT_EQ(App().LandOutA[3],
              "Landing Weight ......... 12000 (lb)\r\n"
              "\r\n"
              "Land. Dist. Without Prop. Rev.\r\n"
              "  Grnd. Roll (Flaps Down).. n/a\r\n"
              "  Over 50ft. Obstacle..... n/a\r\n"
              "\r\n"
              "Land. Dist. With Prop. Rev.\r\n"
              "  Grnd. Roll (Flaps Down).. n/a\r\n"
              "  Over 50ft. Obstacle..... n/a\r\n");
}

// Above the charts' 15000 lb a landing weight is refused, as on the takeoff side; it was
// once computed at 15000 lb under a green all-clear.
// A distance printed longer than the runway is marked, and a note says what the mark means,
// also beside the all-clear of a dry runway whose checks pass (the wet figures are for
// information): case 1, sea level, 15 degC, calm, dry, 12000 lb.
TEST_F(LandingResults, DistanceLongerThanTheRunwayIsMarked)
{
    struct Row {
        const char* runway;
        std::vector<std::string> marked;
    };
    for (const Row& r : {Row{"4300", {"Factored Dist. Flaps UP... 4869 (ft) *"}},
                         Row{"4000", {"Factored Dist. Flaps UP... 4234 (ft) *", "Factored Dist. Flaps UP... 4869 (ft) *"}},
                         Row{"6000", {}}}) {
        ResetLandingRun();
        landing::CaseEntry c = ValidLandingCase(1);
        c.items[3] = r.runway;
        c.items[15] = "12000";
        perf::Engine x;
        const landing::Outcome o = landing::RequestLanding(c, App(), x, landing::WindowCalculator());
        const std::string& a = App().LandOutA[1];
        std::size_t marks = 0;
        for (std::size_t at = a.find(" *\r\n"); at != std::string::npos; at = a.find(" *\r\n", at + 1)) ++marks;
        EXPECT_EQ(marks, r.marked.size()) << a;
        for (const std::string& line : r.marked) EXPECT_NE(a.find("\r\n" + line + "\r\n"), std::string::npos) << a;
        // A dry runway is judged by its dry distances: the note says a marked wet figure is
        // none of the verdict's, also beside the green all-clear of 4300 ft.
        EXPECT_EQ(a.find("\r\n* Longer than the Runway; the Wet Runway's Figures Are Not Part of the Verdict on a "
                         "Dry Runway\r\n") != std::string::npos,
                  !r.marked.empty())
            << a;
        ASSERT_TRUE(o.label.has_value());
        if (std::string(r.runway) == "4300") {
            EXPECT_EQ(o.label->caption, "Weight Not Limited!") << a;
        }
    }
}

// Case 3 shows no climb-limited weight and no landing distance: its details name the distance
// its runway length was compared with, on which chart, and no weight it never shows. Runway
// 5000 ft, slush of specific gravity 0.65 (read with the gravity stage and its 2 ft, as a hair
// heavier slush is), Vref+10, ice accumulation, 13000 lb.
TEST_F(LandingResults, CaseThreeDetailsNameWhatItComparedAndNothingItNeverShows)
{
    landing::CaseEntry c = ValidLandingCase(3);
    c.items[3] = "5000";
    c.items[15] = "13000";
    c.runwayCondition = runway::Slush;
    c.gravityText = "0.65";
    c.vrefChosen = false;
    c.antiIceOff = false;
    c.antiIceAccum = true;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, landing::WindowCalculator());
    const std::string& details = o.details;
    EXPECT_EQ(details.find("Max. Weight by Climb Requirement"), std::string::npos) << details;
    EXPECT_NE(details.find("\r\n\r\nLand. Dist. Exceeds Rwy. Length!\r\nActual Landing Distance Flaps Down (Slush "
                           "Chart with Ice Accumulation: 5121 ft at Vref) is Longer than Landing Distance Available\r\n"
                           "Landing Distance Available = 5000 ft\r\nThe Runway Length is Compared with the Slush "
                           "Distance, Never Less Than the Wet Runway's, Unfactored\r\nCase 3 Also Checks What Cases 1 "
                           "and 2 Check, the Factored and the Flaps Up Distances: Not Within the Runway (Field Length "
                           "Limited!)\r\n"),
              std::string::npos)
        << details;
    EXPECT_EQ(cases::KeptRequestOf(App(), MainWindow::Landing, 3).details, details);
}

// A wind square across the runway, from either side, gives the calm figures and no headwind or
// tailwind line, only the crosswind nothing checks: heading 270, 12000 lb, a 5000-ft runway at
// sea level.
TEST_F(LandingResults, CrosswindFromEitherSideIsCalm)
{
    auto texts = [](const char* direction, const char* speed) {
        ResetLandingRun();
        landing::CaseEntry c = ValidLandingCase(1);
        c.items[2] = "270";
        c.items[3] = "5000";
        c.items[9] = direction;
        c.items[10] = speed;
        c.items[15] = "12000";
        perf::Engine x;
        landing::RequestLanding(c, App(), x, landing::WindowCalculator());
        return App().LandOutA[1] + App().LandOutB[1];
    };
    const std::string calm = texts("270", "0");
    for (const char* direction : {"360", "180", "0"}) {
        std::string cross = texts(direction, "20");
        const std::string crossLine = " (Crosswind =  20 kts: Not Checked)\r\n";
        const std::size_t at = cross.find(crossLine);
        ASSERT_NE(at, std::string::npos) << cross;
        cross.erase(at, crossLine.size());
        EXPECT_EQ(cross, calm) << direction;
        EXPECT_EQ(cross.find("wind ="), std::string::npos) << cross;
    }
}

TEST_F(LandingResults, WeightAboveTheMaximumIsRefusedNotComputedAtIt)
{
    landing::CaseEntry c = ValidLandingCase(1);
    c.items[15] = "16000";
    const landing::Outcome o = landing::RequestLanding(c, App(), e, landing::WindowCalculator());
    EXPECT_EQ(o.kind, landing::Outcome::Kind::Refused);
    EXPECT_EQ(o.boxA, "Please check the following:\r\nWeight (10000 to 15000 lb, or 0)\r\n");
    EXPECT_EQ(c.items[15], "16000");
    EXPECT_FALSE(o.label);
}

// The one-engine-inoperative line names the runway its figure is for, whatever request came
// before. No chart gives a contaminated runway's, and the wet one would be shorter than it
// needs: the line says "n/a", and the details, which the card carries, say why.
struct OneEngineRow {
    const char* name;
    int rwyCond;
    int column;
    const char* label;
    int sameAsCond;  // the runway whose line it equals; -1: none, "n/a"
};

void PrintTo(const OneEngineRow& r, std::ostream* os) { *os << r.name; }

class LandingOneEngineLine : public ::testing::TestWithParam<OneEngineRow> {
protected:
    void SetUp() override { ResetLandingRun(); }

    std::string m_details;  // of the request textA made

    // Text A of case `column` of a request on `rwyCond`, after a different dry request.
    std::string textA(int rwyCond, int column)
    {
        ResetLandingRun();
        landing::CaseEntry other = ValidLandingCase(column);
        other.items[1] = "4000";
        perf::Engine first;
        landing::RequestLanding(other, App(), first, landing::WindowCalculator());
        perf::Engine e;
        landing::CaseEntry c = ValidLandingCase(column);
        c.runwayCondition = runway::Condition(rwyCond);
        c.gravityText = "0.65";
        m_details = landing::RequestLanding(c, App(), e, landing::WindowCalculator()).details;
        return App().LandOutA[column];
    }
};

TEST_P(LandingOneEngineLine, NamesItsRunwayOrSaysThereIsNone)
{
    const OneEngineRow& row = GetParam();
    const std::string a = textA(row.rwyCond, row.column);
    const std::string figure = lineValue(a, row.label);
    ASSERT_FALSE(figure.empty()) << a;
    for (const char* other : {"Land. Distance (Wet) ", "Land. Distance (Dry) ", "Land. Distance ...... "}) {
        if (other != std::string(row.label)) {
            EXPECT_EQ(a.find(other), std::string::npos) << a;
        }
    }
    const std::string why = "One Engine Inoperative Land. Distance is n/a: No Chart Gives It on ";
    const std::string& details = m_details;
    if (row.sameAsCond < 0) {
        EXPECT_NE(a.find(std::string("\r\n") + row.label + "n/a\r\n"), std::string::npos) << a;
        EXPECT_NE(details.find(why + runway::listName(row.rwyCond) + ", and the Wet Runway's Would Be Shorter\r\n"),
                  std::string::npos)
            << details;
        EXPECT_EQ(cases::KeptRequestOf(App(), MainWindow::Landing, row.column).details, details);
    } else {
        EXPECT_EQ(details.find(why), std::string::npos) << details;
        EXPECT_EQ(figure, lineValue(textA(row.sameAsCond, row.column), row.label));
    }
}

const OneEngineRow oneEngineRows[] = {
    {"dry_runway_prints_the_dry_figure", runway::Dry, 1, "Land. Distance (Dry) ", runway::Dry},
    {"wet_runway_prints_the_wet_figure_as_wet", runway::Wet, 1, "Land. Distance (Wet) ", runway::Wet},
    {"standing_water_has_none", runway::StandingWater, 1, "Land. Distance ...... ", -1},
    {"slush_has_none", runway::Slush, 1, "Land. Distance ...... ", -1},
    {"wet_snow_has_none_case_2", runway::WetSnow, 2, "Land. Distance ...... ", -1},
    {"dry_snow_has_none_case_2", runway::DrySnow, 2, "Land. Distance ...... ", -1},
    {"compacted_snow_has_none", runway::CompactedSnow, 1, "Land. Distance ...... ", -1},
};

INSTANTIATE_TEST_SUITE_P(Conditions, LandingOneEngineLine, ::testing::ValuesIn(oneEngineRows),
                         [](const ::testing::TestParamInfo<OneEngineRow>& i) { return std::string(i.param.name); });

TEST_F(LandingResults, WetOneEngineFigureIsTheDryOneFactored)
{
    perf::Engine dry, wet;
    for (perf::Engine* x : {&dry, &wet}) {
        x->PressAlt = 2000;
        x->OAT = 25;
        x->Weight = 14000;
    }
    wet.RwyCond = runway::Wet;
    perf::CalcLanding(dry);
    perf::CalcLanding(wet);
    EXPECT_DOUBLE_EQ(wet.OEILandDist, dry.OEILandDist * 1.15);
}

// No chart gives the effect of Vref+10 on a landing distance, and the faster approach only
// lengthens it: with the aircraft's landing computation, cases 1 and 2 at Vref+10 show every
// distance as "n/a" and say why under them (which the reports print) and in the details, which
// the card carries. Nothing else changes; no all-clear stands on the distances at Vref, and a
// distance at Vref already longer than the runway stays a finding, named as found at Vref.
// Case 3 picks its reverser distances by the speed and has no note; the distances of cases 1
// and 2 it checks besides are not known at Vref+10 either, and it says so.
const char* const NotKnownAtVref10 = "Landing Distances at Vref+10 Are Not Known: No Chart Gives Them";

struct VrefRow {
    const char* name;
    int column;
    int condition;
    const char* runwayLength;
    const char* vrefCaption;  // the label at Vref
    const char* caption;      // the label at Vref+10
    const char* finding;      // a details line at Vref+10, or nullptr
};
void PrintTo(const VrefRow& r, std::ostream* os) { *os << r.name; }

class VrefPlus10 : public LandingResults, public ::testing::WithParamInterface<VrefRow> {};

TEST_P(VrefPlus10, ShowsNoDistanceAtVrefAndNoAllClear)
{
    const VrefRow& r = GetParam();
    auto request = [&r](bool vref, perf::Engine& e) {
        landing::CaseEntry c = ValidLandingCase(r.column);
        c.runwayCondition = runway::Condition(r.condition);
        c.items[3] = r.runwayLength;
        c.items[15] = "12000";  // below the weight warning of cases 2 and 3
        if (c.runwayCondition == runway::Slush) c.gravityText = "0.65";
        c.vrefChosen = vref;
        return landing::RequestLanding(c, App(), e, landing::WindowCalculator());
    };
    const landing::Outcome vref = request(true, e);
    const std::string vrefDetails = vref.details;
    ASSERT_EQ(vref.kind, landing::Outcome::Kind::Computed);
    perf::Engine e10;
    const landing::Outcome vref10 = request(false, e10);
    ASSERT_EQ(vref10.kind, landing::Outcome::Kind::Computed);
    ASSERT_TRUE(vref.label && vref10.label);
    EXPECT_EQ(vref10.boxB, vref.boxB);
    EXPECT_EQ(vref10.label->caption, r.caption);
    EXPECT_EQ(vref10.label->color, cases::shown::TextRed);
    const std::string& details = vref10.details;
    if (r.finding) {
        EXPECT_NE(details.find(r.finding), std::string::npos) << details;
    }
    if (r.column == 3) {
        EXPECT_EQ(vref10.boxA.find("Vref+10"), std::string::npos);
        EXPECT_NE(details.find(std::string(NotKnownAtVref10) + "\r\n"), std::string::npos) << details;
        EXPECT_EQ(vrefDetails.find(NotKnownAtVref10), std::string::npos) << vrefDetails;
        EXPECT_NE(details.find(" ft at Vref) is Within Landing Distance Available"), std::string::npos) << details;
        return;
    }
    EXPECT_EQ(vref.label->caption, r.vrefCaption);
    // The weight lines stay; every distance line reads n/a, and the note follows them.
    const std::string weights = vref.boxA.substr(0, vref.boxA.find("\r\n\r\n", vref.boxA.find("Max. Wgt.")));
    EXPECT_EQ(vref10.boxA.rfind(weights, 0), 0u) << vref10.boxA;
    EXPECT_TRUE(vref10.boxA.ends_with("\r\nVref+10: no chart gives its effect,\r\nso the distances are n/a.\r\n"));
    int distanceLines = 0;
    std::istringstream lines(vref10.boxA);
    for (std::string l; std::getline(lines, l);) {
        if (l.find("Dist") == std::string::npos || l.starts_with("Vref+10") || l.starts_with("so the")) continue;
        ++distanceLines;
        EXPECT_TRUE(l.ends_with(" n/a\r")) << l;
    }
    // A contaminated runway shows its factored distances too.
    EXPECT_EQ(distanceLines, runway::isContaminated(r.condition) ? 5 : 9);
    EXPECT_TRUE(details.ends_with(std::string(landing::VrefPlus10Details) + "\r\n")) << details;
    EXPECT_EQ(details.find("Weight is not limited"), std::string::npos);
    EXPECT_EQ(cases::KeptRequestOf(App(), MainWindow::Landing, r.column).details, details) << "the card carries them";
}

const char* const Clear = "Weight Not Limited!";
const char* const NotChecked = "Field Length Not Checked!";
const char* const SeeDetails = "Please See Details";
const char* const NotKnown = "Field Length Not Checked!\r\nLanding Distances at Vref+10 Are Not Known: No Chart Gives Them";

INSTANTIATE_TEST_SUITE_P(Cases, VrefPlus10, ::testing::Values(
    VrefRow{"case_1_dry", 1, 0, "6000", Clear, NotChecked, NotKnown},
    VrefRow{"case_2_wet", 2, 1, "6000", Clear, NotChecked, NotKnown},
    VrefRow{"case_1_compacted_snow", 1, 6, "6000", Clear, NotChecked, NotKnown},
    VrefRow{"case_2_slush", 2, 3, "9000", Clear, NotChecked, NotKnown},
    VrefRow{"case_2_slush_runway_shorter_than_at_vref", 2, 3, "6000", SeeDetails, SeeDetails,
            " ft at Vref) is Longer than"},
    VrefRow{"case_1_dry_runway_shorter_than_at_vref", 1, 0, "2500", SeeDetails, SeeDetails,
            " ft at Vref) is Longer than"},
    // Case 3's own check is named at Vref; at Vref+10 the runway check is not made either, and
    // the label sends the pilot to the details, which give both.
    VrefRow{"case_3_picks_its_own_distances", 3, 0, "6000", landing::SeventyPercentNotChecked, SeeDetails,
            "70% of Runway Not Checked!\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A runway longer than the landing charts cover (KDEN 34L fills 16000 ft) is computed and
// checked at 15000 ft, which only makes the checks harder: the request is not refused, text A
// says so under the figures and the details, which the card carries, name the length typed.
struct LongRunwayRow {
    const char* name;
    const char* runwayLength;
    double actualDistance;  // the computation's flaps-down distance
    double checkedLength;   // the runway length the checks used
    const char* caption;
    bool said;
};
void PrintTo(const LongRunwayRow& r, std::ostream* os) { *os << r.name; }

class LongRunway : public LandingResults, public ::testing::WithParamInterface<LongRunwayRow> {};

TEST_P(LongRunway, IsCheckedAtTheChartsLongestAndSaysSo)
{
    const LongRunwayRow& r = GetParam();
    landing::CaseEntry c = ValidLandingCase(1);
    c.items[3] = r.runwayLength;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, [&r](perf::Engine& x) {
        dryResults(x);
        x.DryLandDist = x.WetLandDist = x.ActualLandDist = r.actualDistance;
        x.DryLandDistFlapsUp = x.WetLandDistFlapsUp = x.LandDistFlapsUp = 2000;
    });
    ASSERT_EQ(o.kind, landing::Outcome::Kind::Computed);
    EXPECT_EQ(e.RwyLength, r.checkedLength);
    ASSERT_TRUE(o.label);
    EXPECT_EQ(o.label->caption, r.caption);
    const std::string note = "Runway taken as 15000 ft, the longest\r\nthe landing charts cover.\r\n";
    const std::string detail = std::string("Runway Length (") + r.runwayLength +
                               " ft) is Taken as 15000 ft, the Longest the Landing Charts Cover: the Runway Checks "
                               "Are Harder, Never Easier\r\n";
    EXPECT_EQ(o.boxA.ends_with(note), r.said) << o.boxA;
    EXPECT_EQ(o.details.find(detail) != std::string::npos, r.said) << o.details;
    if (r.said) {
        EXPECT_EQ(cases::KeptRequestOf(App(), MainWindow::Landing, 1).details, o.details);
    }
}

INSTANTIATE_TEST_SUITE_P(Runways, LongRunway, ::testing::Values(
    LongRunwayRow{"at_the_charts_longest_nothing_is_said", "15000", 3000, 15000, "Weight Not Limited!", false},
    LongRunwayRow{"database_runway_of_16000_ft", "16000", 3000, 15000, "Weight Not Limited!", true},
    LongRunwayRow{"half_a_foot_longer", "15000.5", 3000, 15000, "Weight Not Limited!", true},
    LongRunwayRow{"a_distance_the_typed_runway_holds_fails_at_15000", "16000", 10600, 15000, "Please See Details",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
