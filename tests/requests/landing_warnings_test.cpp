// The warning label and the details text after a landing computation: the field-length
// entries of case 1 and of cases 2 and 3, the climb-gradient entries, the weight and
// runway-length warnings.
#include "tests/support/landing_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// A distance the computation leaves unset, as the aircraft's landing charts leave the
// reverser distances and the minimum runway.
constexpr double NotComputed = std::numeric_limits<double>::quiet_NaN();

struct Results {
    int rwyCond = 0;
    double down = 1500;  // flaps-down distance of the condition
    double up = 1800;    // flaps-up distance of the condition
    double approachGradient = 3;
    double balkedGradient = 3;
    double over50Rev = NotComputed;
    double over50NoRev = NotComputed;
    double minLda = NotComputed;
    double climbLimitedWeight = 15000;
};

std::function<void(perf::Engine&)> fixed(const Results& r)
{
    return [r](perf::Engine& e) {
        e.LandClimbLimitedWeight = r.climbLimitedWeight;
        if (r.rwyCond < 2) {
            e.DryLandDist = r.rwyCond == 0 ? r.down : r.down / 1.15;
            e.DryLandDistFlapsUp = r.rwyCond == 0 ? r.up : r.up / 1.15;
            e.WetLandDist = r.rwyCond == 1 ? r.down : r.down * 1.15;
            e.WetLandDistFlapsUp = r.rwyCond == 1 ? r.up : r.up * 1.15;
            e.ActualLandDist = e.WetLandDist;
            e.LandDistFlapsUp = e.WetLandDistFlapsUp;
        } else {
            e.ActualLandDist = r.down;
            e.LandDistFlapsUp = r.up;
        }
        e.ApproachClimbGradient = r.approachGradient;
        e.BalkedClimbGradient = r.balkedGradient;
        if (!std::isnan(r.over50Rev)) e.Over50RevVref10 = r.over50Rev;
        if (!std::isnan(r.over50NoRev)) e.Over50NoRevVref10 = r.over50NoRev;
        if (!std::isnan(r.minLda)) e.MinLDA = r.minLda;
        e.Vref = 100;
    };
}

// What case 3, which shows no landing distance, says at the end of its details: the distance
// its runway length was compared with, on which chart, unfactored, and what came of the
// distances cases 1 and 2 check, which it checks too.
std::string whyCompared(int rwyCond, bool othersLonger = false)
{
    std::string why;
    if (rwyCond == 0)
        why = "The Runway Length is Compared with the Wet Runway Chart's Distance, Unfactored, on a Dry Runway Too\r\n";
    else if (rwyCond == 1)
        why = "The Runway Length is Compared with the Wet Runway Chart's Distance, Unfactored\r\n";
    else
        why = "The Runway Length is Compared with the " + std::string(runway::listName(rwyCond)) +
              " Distance, Never Less Than the Wet Runway's, Unfactored\r\n";
    return why + "Case 3 Also Checks What Cases 1 and 2 Check, the Factored and the Flaps Up Distances" +
           (rwyCond == 0 ? " of the Dry Runway" : "") + ": " +
           (othersLonger ? "Not Within the Runway (Field Length Limited!)" : "Within the Runway") + "\r\n";
}

std::string withinRunway(int rwyCond, int distance, int runwayLength)
{
    const std::string chart = rwyCond < 2 ? "Wet Runway" : runway::listName(rwyCond);
    return "\r\nActual Landing Distance Flaps Down (" + chart + " Chart: " + std::to_string(distance) +
           " ft) is Within Landing Distance Available\r\nLanding Distance Available = " +
           std::to_string(runwayLength) + " ft\r\n" + whyCompared(rwyCond);
}

// The weight warning of cases 2 and 3 as the details give it: with the weight and the rule.
std::string commuter(const char* weight)
{
    return std::string("Weight > 12500 lbs!\r\nLanding Weight (") + weight +
           " lb) is More than 12500 lb, the Most Cases 2 and 3 Take; Case 1 Takes up to the Maximum Landing Weight "
           "(15000 lb)\r\n";
}

class LandingWarnings : public ::testing::Test {
protected:
    void SetUp() override { ResetLandingRun(); }

    landing::Outcome request(int column, const char* runwayLength, const Results& r, const char* weight = "14000")
    {
        landing::CaseEntry c = ValidLandingCase(column);
        c.items[3] = runwayLength;
        c.items[15] = weight;
        c.runwayCondition = runway::Condition(r.rwyCond);
        if (r.rwyCond == 3) c.gravityText = "0.6";
        perf::Engine e;
        landing::Outcome o = landing::RequestLanding(c, App(), e, fixed(r));
        EXPECT_TRUE(o.label);
        m_details = o.details;
        return o;
    }
    const std::string& details() const { return m_details; }

private:
    std::string m_details;  // of the last request
};

TEST_F(LandingWarnings, CaseOneFactoredDistancesLongerThanTheRunway)
{
    Results r;
    r.down = 2200;
    r.up = 2800;
    const landing::Outcome o = request(1, "3000", r);
    EXPECT_EQ(details(),
              "Field Length Limited!\r\n"
              "Factored Landing Distance  Flaps Down (3143 ft) is Longer than Landing Distance Available\r\n"
              "Landing Distance Available = 3000 ft\r\n"
              "\r\n"
              "Factored Landing Distance  Flaps Up (4000 ft) is Longer than Landing Distance Available\r\n"
              "Landing Distance Available = 3000 ft\r\n");
    EXPECT_EQ(o.label->caption, "Please See Details");
    EXPECT_EQ(o.label->color, cases::shown::TextRed);
}

TEST_F(LandingWarnings, CaseOneActualDistancesLongerThanTheRunway)
{
    Results r;
    r.rwyCond = 1;
    r.down = 3100;
    r.up = 3200;
    request(1, "3000", r);
    EXPECT_EQ(details(),
              "Field Length Limited!\r\n"
              "Actual Landing Distance  Flaps Down (3100 ft) is Longer than Landing Distance Available\r\n"
              "\r\n"
              "Factored Landing Distance  Flaps Down (4429 ft) is Longer than Landing Distance Available\r\n"
              "Landing Distance Available = 3000 ft\r\n"
              "Field Length Limited!\r\n"
              "Actual Landing Distance  Flaps Up (3200 ft) is Longer than Landing Distance Available\r\n"
              "\r\n"
              "Factored Landing Distance  Flaps Up (4572 ft) is Longer than Landing Distance Available\r\n"
              "Landing Distance Available = 3000 ft\r\n");
}

TEST_F(LandingWarnings, ContaminatedDistanceJustAboveTheRunwayRoundsIntoEntryA)
{
    Results r;
    r.rwyCond = 4;
    r.down = 3000.6;
    r.up = 2000;
    const landing::Outcome o = request(1, "3000", r);
    // Int(3000.6) is 3000: no runway-length warning, but the rounded 3001 ft is too long.
    EXPECT_EQ(details(),
              "Field Length Limited!\r\n"
              "Actual Landing Distance  Flaps Down (3001 ft) is Longer than Landing Distance Available\r\n"
              "\r\n"
              "Factored Landing Distance  Flaps Down (4287 ft) is Longer than Landing Distance Available\r\n"
              "Landing Distance Available = 3000 ft\r\n");
    EXPECT_EQ(o.label->caption, "Please See Details");
}

TEST_F(LandingWarnings, EqualDistancesAndGradientsPass)
{
    Results r;
    r.down = 2100;  // factored exactly 3000
    r.up = 2100;
    r.approachGradient = 1.3;
    r.balkedGradient = 2.4;
    const landing::Outcome o = request(1, "3000", r);
    EXPECT_EQ(details(), "Weight is not limited");
    EXPECT_EQ(o.label->caption, "Weight Not Limited!");
    EXPECT_EQ(o.label->color, cases::shown::TextGreen);
}

// Every runway condition checks the factored flaps-up distance its text implies: a contaminated
// runway, whose distances are at least the wet ones, never gets the all-clear where the wet
// runway with the same figures would not. Runway 5000 ft; 3500.5 ft factors to 5001 ft, 3500 ft
// to exactly 5000 ft.
struct FactoredUpRow {
    const char* name;
    int column;
    int rwyCond;
    double up;
    bool limited;
};

void PrintTo(const FactoredUpRow& r, std::ostream* os) { *os << r.name; }

class LandingFactoredFlapsUp : public ::testing::TestWithParam<FactoredUpRow> {
protected:
    void SetUp() override { ResetLandingRun(); }
};

TEST_P(LandingFactoredFlapsUp, LongerThanTheRunwayOnEveryCondition)
{
    const FactoredUpRow& row = GetParam();
    Results r;
    r.rwyCond = row.rwyCond;
    r.down = 2967;
    r.up = row.up;
    landing::CaseEntry c = ValidLandingCase(row.column);
    c.items[3] = "5000";
    c.items[15] = "12000";  // below every case's weight limit
    c.runwayCondition = runway::Condition(row.rwyCond);
    if (row.rwyCond == 3) c.gravityText = "0.6";
    perf::Engine e;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, fixed(r));
    ASSERT_TRUE(o.label);
    if (row.limited) {
        EXPECT_EQ(o.details,
                  "Field Length Limited!\r\n"
                  "Factored Landing Distance  Flaps Up (5001 ft) is Longer than Landing Distance Available\r\n"
                  "Landing Distance Available = 5000 ft\r\n");
        EXPECT_EQ(o.label->caption, "Please See Details");
        EXPECT_EQ(o.label->color, cases::shown::TextRed);
    } else {
        EXPECT_EQ(o.details, "Weight is not limited");
        EXPECT_EQ(o.label->caption, "Weight Not Limited!");
        EXPECT_EQ(o.label->color, cases::shown::TextGreen);
    }
}

const FactoredUpRow factoredUpRows[] = {
    {"dry_above", 1, 0, 3500.5, true},          {"dry_at", 1, 0, 3500, false},
    {"wet_above", 1, 1, 3500.5, true},          {"wet_at", 1, 1, 3500, false},
    {"standing_water_above", 1, 2, 3500.5, true}, {"standing_water_at", 1, 2, 3500, false},
    {"slush_above", 1, 3, 3500.5, true},        {"slush_at", 1, 3, 3500, false},
    {"wet_snow_above", 1, 4, 3500.5, true},     {"wet_snow_at", 1, 4, 3500, false},
    {"dry_snow_above", 1, 5, 3500.5, true},     {"dry_snow_at", 1, 5, 3500, false},
    {"compacted_snow_above", 1, 6, 3500.5, true}, {"compacted_snow_at", 1, 6, 3500, false},
    {"case2_compacted_snow_above", 2, 6, 3500.5, true},
};

INSTANTIATE_TEST_SUITE_P(Conditions, LandingFactoredFlapsUp, ::testing::ValuesIn(factoredUpRows),
                         [](const ::testing::TestParamInfo<FactoredUpRow>& i) { return std::string(i.param.name); });

struct GradientRow {
    const char* name;
    int column;
    double balked;
    double approach;
    std::string details;
};

void PrintTo(const GradientRow& r, std::ostream* os) { *os << r.name; }

class LandingGradientEntries : public ::testing::TestWithParam<GradientRow> {
protected:
    void SetUp() override { ResetLandingRun(); }
};

// A gradient below its limit, box B's negative approach-climb gradient above all, sends the
// pilot to the details in red in every case; it is never shown beside the green all-clear.
TEST_P(LandingGradientEntries, GradientBelowItsLimitAsksToSeeTheDetails)
{
    const GradientRow& g = GetParam();
    Results r;
    r.over50Rev = r.over50NoRev = 1000;  // case 3's distances, well within the runway
    r.balkedGradient = g.balked;
    r.approachGradient = g.approach;
    landing::CaseEntry c = ValidLandingCase(g.column);
    c.items[15] = "12000";  // below every weight warning
    perf::Engine e;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, fixed(r));
    EXPECT_EQ(o.details, g.details);
    const bool limited = g.details != "Weight is not limited";
    EXPECT_EQ(o.label->caption, limited ? "Please See Details" : "Weight Not Limited!");
    EXPECT_EQ(o.label->color, limited ? cases::shown::TextRed : cases::shown::TextGreen);
}

const GradientRow gradientRows[] = {
    {"case1_balked_2_36_rounds_to_2_4_and_passes", 1, 2.36, 3, "Weight is not limited"},
    {"case1_balked_2_33_rounds_to_2_3", 1, 2.33, 3, "Balked Landing Climb Gradient is Less Than 2.4%\r\n"},
    {"case1_approach_below_1_3", 1, 3, 1.2, "Approach Climb Gradient is Less Than 1.3%\r\n"},
    {"case1_both_gradients", 1, 2, 1, "Balked Landing Climb Gradient is Less Than 2.4%\r\n"
                                      "Approach Climb Gradient is Less Than 1.3%\r\n"},
    {"case2_balked_2_36_is_below_2_5", 2, 2.36, 3, "Balked Landing Climb Gradient is Less Than 2.5%\r\n"},
    {"case1_negative_approach", 1, 3, -1.6, "Approach Climb Gradient is Less Than 1.3%\r\n"},
    {"case2_negative_approach", 2, 3, -1.6, "Approach Climb Gradient is Less Than 1.3%\r\n"},
    {"case3_approach_below_1_3", 3, 3, 0.5, "Approach Climb Gradient is Less Than 1.3%\r\n" + withinRunway(0, 1725, 6000)},
    {"case2_approach_at_1_3_passes", 2, 3, 1.3, "Weight is not limited"},
    {"case3_both_gradients", 3, 2, -0.2,
     "Balked Landing Climb Gradient is Less Than 2.5%\r\nApproach Climb Gradient is Less Than 1.3%\r\n" +
         withinRunway(0, 1725, 6000)},
};

INSTANTIATE_TEST_SUITE_P(Gradients, LandingGradientEntries, ::testing::ValuesIn(gradientRows),
                         [](const ::testing::TestParamInfo<GradientRow>& i) { return std::string(i.param.name); });

TEST_F(LandingWarnings, CaseThreeComparesObstacleDistancesWithSeventyPercent)
{
    Results r;
    r.over50Rev = 2200;
    r.over50NoRev = 2500;
    const landing::Outcome o = request(3, "3000", r);
    // The weight warning the caption gave way to stays in the details, first.
    EXPECT_EQ(details(),
              commuter("14000") +
              "\r\n"
              "Field Length Limited!\r\n"
              "Landing Distance With Reversers Flaps Down (2200 ft) is Longer than 70% of Landing Distance "
              "Available\r\n"
              "70% of Landing Distance Available = 2100 ft\r\n"
              "\r\n"
              "Landing Distance  Without Reversers Flaps Down (2500 ft) is Longer than 70% of Landing Distance "
              "Available\r\n"
              "70% of Landing Distance Available = 2100 ft\r\n" +
                  withinRunway(0, 1725, 3000));
    EXPECT_EQ(o.label->caption, "Please See Details");
}

TEST_F(LandingWarnings, CaseThreeOnContaminatedRunwaysComparesTheMinimumRunway)
{
    Results r;
    r.rwyCond = 3;
    r.over50Rev = 9000;  // not compared on a contaminated runway
    r.over50NoRev = 2500;
    r.minLda = 3500.4;
    request(3, "3000", r, "12000");
    EXPECT_EQ(details(),
              "Field Length Limited!\r\n"
              "Landing Distance  Without Reversers Flaps Down (2500 ft), Runway Length is Less than Required "
              "Minimum Landing Distance Available\r\n"
              "Minimum Landing Distance Available = 3501 ft\r\n" +
                  withinRunway(3, 1500, 3000));
}

// Case 2 shows the same distances as case 1 and checks those: a factored distance longer than
// the runway is no all-clear, even though nothing computes the distances over a 50-ft obstacle.
TEST_F(LandingWarnings, CaseTwoChecksTheDistancesItShows)
{
    Results r;
    r.down = 2404.6;  // factored 3435.1 ft, shown rounded up
    r.up = 2000;
    const landing::Outcome o = request(2, "3300", r, "13000");
    EXPECT_NE(App().LandOutA[2].find("Factored Dist. Flaps Down  3436 (ft) *"), std::string::npos);
    EXPECT_EQ(details(),
              commuter("13000") +
              "\r\n"
              "Field Length Limited!\r\n"
              "Factored Landing Distance  Flaps Down (3436 ft) is Longer than Landing Distance Available\r\n"
              "Landing Distance Available = 3300 ft\r\n");
    EXPECT_EQ(o.label->caption, "Please See Details");
    EXPECT_EQ(o.label->color, cases::shown::TextRed);
}

struct NotCheckedRow {
    const char* name;
    int rwyCond;
    const char* weight;
    double balked;
    const char* caption;
    std::string details;
};

void PrintTo(const NotCheckedRow& r, std::ostream* os) { *os << r.name; }

class LandingCaseThreeNotChecked : public ::testing::TestWithParam<NotCheckedRow> {
protected:
    void SetUp() override { ResetLandingRun(); }
};

// Case 3 checks distances that the computation leaves unset: it says so, in red, and never
// gives the all-clear; beside a warning it sends the pilot to the details, which the card
// carries.
TEST_P(LandingCaseThreeNotChecked, SaysSoInsteadOfTheAllClear)
{
    const NotCheckedRow& row = GetParam();
    Results r;
    r.rwyCond = row.rwyCond;
    r.balkedGradient = row.balked;
    landing::CaseEntry c = ValidLandingCase(3);
    c.items[15] = row.weight;
    c.runwayCondition = runway::Condition(row.rwyCond);
    perf::Engine e;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, fixed(r));
    ASSERT_TRUE(o.label);
    EXPECT_EQ(o.label->caption, row.caption);
    EXPECT_EQ(o.label->color, cases::shown::TextRed);
    EXPECT_EQ(o.details, row.details);
    // Case 3's details say what it compared, so its card carries them whatever the label.
    EXPECT_EQ(cases::KeptRequestOf(App(), MainWindow::Landing, 3).details, row.details);
}

// The label names the check that was not made, as the details' title does; the runway length
// itself is checked, and the details say so below it.
const std::string seventyNotChecked =
    "70% of Runway Not Checked!\r\nLanding Distances Over a 50 ft Obstacle Are Not Available: None Is Compared "
    "with 70% of Landing Distance Available (4200 ft)\r\n";

const NotCheckedRow notCheckedRows[] = {
    {"dry_runway", 0, "12000", 3, "70% of Runway Not Checked!", seventyNotChecked + withinRunway(0, 1725, 6000)},
    {"slush", 2, "12000", 3, "Min. Runway Not Checked!",
     "Min. Runway Not Checked!\r\nRequired Minimum Landing Distance Available Is Not Known: the Runway Length "
     "(6000 ft) Is Not Compared with It\r\n" +
         withinRunway(2, 1500, 6000)},
    {"gradient_entry_follows", 1, "12000", 2, "Please See Details",
     seventyNotChecked + "Balked Landing Climb Gradient is Less Than 2.5%\r\n" + withinRunway(1, 1500, 6000)},
    // The label shows one verdict: beside the weight warning it sends the pilot to the details.
    // The weight warning comes first, an entry of its own: not under the check not made.
    {"weight_warning_sends_to_the_details", 0, "13000", 3, "Please See Details",
     commuter("13000") + "\r\n" + seventyNotChecked + withinRunway(0, 1725, 6000)},
};

INSTANTIATE_TEST_SUITE_P(Cases, LandingCaseThreeNotChecked, ::testing::ValuesIn(notCheckedRows),
                         [](const ::testing::TestParamInfo<NotCheckedRow>& i) { return std::string(i.param.name); });

// With case 3's own checks passing, a weight or runway-length warning stands instead of giving
// way to the green all-clear, and the details repeat it whole. A runway shorter than case 3's
// actual distance is one cases 1 and 2 find too short as well: case 3 checks what they check,
// gives their findings first and sends the pilot to the details.
struct StandingRow {
    const char* name;
    int column;
    int rwyCond;
    double down;
    const char* weight;
    const char* caption;
    // Case 3 shows no landing distance: the distance its runway-length warning compared.
    std::string compared = "";
    // The warnings the details give before it, where they are not the caption's.
    std::string warnings = "";
};

void PrintTo(const StandingRow& r, std::ostream* os) { *os << r.name; }

class LandingWarningStands : public ::testing::TestWithParam<StandingRow> {
protected:
    void SetUp() override { ResetLandingRun(); }
};

TEST_P(LandingWarningStands, NoAllClearOverAWarning)
{
    const StandingRow& row = GetParam();
    Results r;
    r.rwyCond = row.rwyCond;
    r.down = row.down;
    r.up = row.down;
    // Case 3's own distances pass, so that only the warnings speak.
    r.over50Rev = r.over50NoRev = 1000;
    r.minLda = 1000;
    landing::CaseEntry c = ValidLandingCase(row.column);
    c.items[3] = "3000";
    c.items[15] = row.weight;
    c.runwayCondition = runway::Condition(row.rwyCond);
    perf::Engine e;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, fixed(r));
    ASSERT_TRUE(o.label);
    EXPECT_EQ(o.label->caption, row.caption);
    EXPECT_EQ(o.label->color, cases::shown::TextRed);
    // The label shows one line; the details give every warning, and the card the distance
    // compared where the case does not show it.
    const std::string details = (row.warnings.empty() ? row.caption + std::string("\r\n") : row.warnings) + row.compared;
    EXPECT_EQ(o.details, details);
    if (!row.compared.empty()) {
        EXPECT_EQ(cases::KeptRequestOf(App(), MainWindow::Landing, 3).details, details);
    }
}

// The distance entries cases 1 and 2 give on a 3000-ft runway, for flaps-down and flaps-up
// distances of 3200.9 ft (a contaminated runway's, checked as they are) and for a dry runway of
// 2800 ft (factored 4000 ft).
const std::string EntriesLongerBoth =
    "Field Length Limited!\r\nActual Landing Distance  Flaps Down (3201 ft) is Longer than Landing Distance "
    "Available\r\n\r\nFactored Landing Distance  Flaps Down (4573 ft) is Longer than Landing Distance Available\r\n"
    "Landing Distance Available = 3000 ft\r\nField Length Limited!\r\nActual Landing Distance  Flaps Up (3201 ft) is "
    "Longer than Landing Distance Available\r\n\r\nFactored Landing Distance  Flaps Up (4573 ft) is Longer than "
    "Landing Distance Available\r\nLanding Distance Available = 3000 ft\r\n";
const std::string EntriesDryFactored =
    "Field Length Limited!\r\nFactored Landing Distance  Flaps Down (4000 ft) is Longer than Landing Distance "
    "Available\r\nLanding Distance Available = 3000 ft\r\n\r\nFactored Landing Distance  Flaps Up (4000 ft) is "
    "Longer than Landing Distance Available\r\nLanding Distance Available = 3000 ft\r\n";

const StandingRow standingRows[] = {
    {"case2_weight_above_12500", 2, 0, 1500, "13000", "Weight > 12500 lbs!", "", commuter("13000")},
    {"case3_weight_above_12500", 3, 0, 1500, "15000", "Weight > 12500 lbs!", withinRunway(0, 1725, 3000),
     commuter("15000")},
    {"case3_dry_runway_shorter_than_the_wet_distance", 3, 0, 2800, "12000", "Please See Details",
     "\r\nLand. Dist. Exceeds Rwy. Length!\r\n"
     "Actual Landing Distance Flaps Down (Wet Runway Chart: 3220 ft) is Longer than Landing Distance Available\r\n"
     "Landing Distance Available = 3000 ft\r\n" +
         whyCompared(0, true),
     EntriesDryFactored},
    {"case3_snow_distance_longer_than_the_runway", 3, 4, 3200.9, "12000", "Please See Details",
     "\r\nLand. Dist. Exceeds Rwy. Length!\r\n"
     "Actual Landing Distance Flaps Down (Wet Snow Chart: 3201 ft) is Longer than Landing Distance Available\r\n"
     "Landing Distance Available = 3000 ft\r\n" +
         whyCompared(4, true),
     EntriesLongerBoth},
    // The runway-length warning is given with its comparison, after an empty line.
    {"case3_both_warnings", 3, 4, 3200.9, "13000", "Please See Details",
     "\r\nLand. Dist. Exceeds Rwy. Length!\r\n"
     "Actual Landing Distance Flaps Down (Wet Snow Chart: 3201 ft) is Longer than Landing Distance Available\r\n"
     "Landing Distance Available = 3000 ft\r\n" +
         whyCompared(4, true),
     commuter("13000") + "\r\n" + EntriesLongerBoth},
};

INSTANTIATE_TEST_SUITE_P(Warnings, LandingWarningStands, ::testing::ValuesIn(standingRows),
                         [](const ::testing::TestParamInfo<StandingRow>& i) { return std::string(i.param.name); });

// A landing weight above the climb-limited weight is a limit exceeded in every case; a weight
// equal to it, as printed in whole pounds, passes.
struct ClimbRow {
    const char* name;
    int column;
    double climbLimitedWeight;
    const char* weight;
    const char* caption;
    std::string details;
};

void PrintTo(const ClimbRow& r, std::ostream* os) { *os << r.name; }

class LandingClimbLimit : public ::testing::TestWithParam<ClimbRow> {
protected:
    void SetUp() override { ResetLandingRun(); }
};

TEST_P(LandingClimbLimit, WeightAgainstTheClimbLimitedWeight)
{
    const ClimbRow& row = GetParam();
    Results r;
    r.climbLimitedWeight = row.climbLimitedWeight;
    r.over50Rev = r.over50NoRev = 1000;  // case 3's own distances pass
    landing::CaseEntry c = ValidLandingCase(row.column);
    c.items[3] = "8000";
    c.items[15] = row.weight;
    perf::Engine e;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, fixed(r));
    ASSERT_TRUE(o.label);
    EXPECT_EQ(o.label->caption, row.caption);
    EXPECT_EQ(o.label->color,
              std::string(row.caption) == "Weight Not Limited!" ? cases::shown::TextGreen : cases::shown::TextRed);
    EXPECT_EQ(o.details, row.details);
}

const std::string climbLimited12400 = "Climb Limited!\r\nLanding Weight (12400 lb) is More than Max. Weight by Climb "
                                      "Requirement (12234 lb)\r\n";

const ClimbRow climbRows[] = {
    {"case1_above", 1, 12234.4, "12400", "Please See Details", climbLimited12400},
    {"case2_above", 2, 12234.4, "12400", "Please See Details", climbLimited12400},
    {"case3_above", 3, 12234.4, "12400", "Please See Details", climbLimited12400 + withinRunway(0, 1725, 8000)},
    // The limit is shown rounded down, and the weight shown is held to it: a part of a pound
    // does not let one pound more pass.
    {"case1_a_part_of_a_pound_below", 1, 12399.5, "12400", "Please See Details",
     "Climb Limited!\r\nLanding Weight (12400 lb) is More than Max. Weight by Climb Requirement (12399 lb)\r\n"},
    {"case2_at_the_limit_shown", 2, 12400.9, "12400", "Weight Not Limited!", "Weight is not limited"},
    {"case2_below", 2, 12401, "12400", "Weight Not Limited!", "Weight is not limited"},
    {"case3_above_and_above_12500", 3, 12600.2, "13000", "Please See Details",
     commuter("13000") + "\r\nClimb Limited!\r\nLanding Weight (13000 lb) is More than Max. Weight by Climb "
     "Requirement (12600 lb)\r\n" +
         withinRunway(0, 1725, 8000)},
};

INSTANTIATE_TEST_SUITE_P(Cases, LandingClimbLimit, ::testing::ValuesIn(climbRows),
                         [](const ::testing::TestParamInfo<ClimbRow>& i) { return std::string(i.param.name); });

// An approach-climb gradient just short of 1.3 % is shown rounded down, so that box B never
// reads 1.3 % beside the finding that no landing weight reaches it.
TEST_F(LandingWarnings, ApproachGradientJustShortOfItsLimitIsShownShortOfIt)
{
    landing::CaseEntry c = ValidLandingCase(1);
    perf::Engine e;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, [](perf::Engine& x) {
        fixed(Results{})(x);
        x.ApproachClimbGradient = 1.297;
        x.LandClimbWeightByGradient = 1;
        x.LandClimbLimitedWeight = 0;
    });
    EXPECT_NE(o.boxB.find("\r\nGradient....... 1.2 (%)\r\n"), std::string::npos) << o.boxB;
    EXPECT_EQ(o.details, "Approach Climb Gradient is Less Than 1.3%\r\n\r\nClimb Limited!\r\nNo Landing Weight Down "
                         "to 10000 lb Reaches an Approach Climb Gradient of 1.3%\r\n");
    EXPECT_EQ(o.label->caption, "Please See Details");
}

TEST_F(LandingWarnings, CommuterWeightAtTheLimitIsNotLimited)
{
    const landing::Outcome o = request(2, "6000", Results{}, "12500");
    EXPECT_EQ(o.label->caption, "Weight Not Limited!");
    EXPECT_EQ(o.label->color, cases::shown::TextGreen);
    EXPECT_EQ(details(), "Weight is not limited");
}

// A gradient entry outranks the warnings as the distance entries do; the details keep them.
TEST_F(LandingWarnings, GradientEntryReplacesTheWeightAndRunwayWarnings)
{
    Results r;
    r.rwyCond = 2;
    r.down = 3200.9;
    r.minLda = 1000;
    r.balkedGradient = 2;
    const landing::Outcome o = request(3, "3000", r, "13000");
    EXPECT_EQ(o.label->caption, "Please See Details");
    EXPECT_EQ(o.label->color, cases::shown::TextRed);
    EXPECT_EQ(details(), commuter("13000") +
                             "\r\nField Length Limited!\r\nActual Landing Distance  Flaps Down (3201 ft) is Longer "
                             "than Landing Distance Available\r\n\r\nFactored Landing Distance  Flaps Down (4573 ft) "
                             "is Longer than Landing Distance Available\r\nLanding Distance Available = 3000 ft\r\n"
                             "Balked Landing Climb Gradient is Less Than 2.5%\r\n"
                             "\r\nLand. Dist. Exceeds Rwy. Length!\r\n"
                         "Actual Landing Distance Flaps Down (Standing Water Chart: 3201 ft) is Longer than Landing Distance "
                         "Available\r\nLanding Distance Available = 3000 ft\r\n" +
                             whyCompared(2, true));
}

// A runway shorter than case 3's actual distance is one cases 1 and 2 find too short as well:
// the label sends the pilot to the details, which open with those findings, not with an empty
// line, and the label still knows the distance exceeds the runway (its own font).
TEST_F(LandingWarnings, RunwayShorterThanCaseThreesDistanceOpensTheDetailsWithTheFindings)
{
    Results r;
    r.rwyCond = 2;
    r.down = 3200.9;
    r.minLda = 1000;
    const landing::Outcome o = request(3, "3000", r, "12000");
    EXPECT_EQ(o.label->caption, "Please See Details");
    EXPECT_TRUE(o.label->distanceExceedsRunway);
    EXPECT_EQ(details(), "Field Length Limited!\r\n"
                         "Actual Landing Distance  Flaps Down (3201 ft) is Longer than Landing Distance Available\r\n"
                         "\r\nFactored Landing Distance  Flaps Down (4573 ft) is Longer than Landing Distance "
                         "Available\r\nLanding Distance Available = 3000 ft\r\n"
                         "\r\nLand. Dist. Exceeds Rwy. Length!\r\n"
                         "Actual Landing Distance Flaps Down (Standing Water Chart: 3201 ft) is Longer than Landing Distance "
                         "Available\r\nLanding Distance Available = 3000 ft\r\n" +
                             whyCompared(2, true));
}

}  // namespace
