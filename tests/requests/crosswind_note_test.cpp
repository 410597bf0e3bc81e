// The wind across the runway is judged by nothing: wherever a case's result stands, the window's
// text and Details say it was not checked, beside a green all-clear too, as the card does.
#include "tests/support/landing_run.h"
#include "tests/support/takeoff_run.h"

#include <gtest/gtest.h>

namespace {

struct WindRow {
    const char* name;
    const char* direction;  // on runway heading 275
    const char* speed;
    const char* boxLine;    // what text B says of the crosswind; empty: nothing
    const char* note;       // what Details say; empty: nothing
};

const WindRow rows[] = {
    {"along_the_runway", "275", "20", "", ""},
    {"forty_five_degrees_off", "230", "20", "14", "Crosswind = 14.1 kts: Not Checked (No Crosswind Limit Is Applied)\r\n"},
    // 190/35 on heading 275: a headwind of 3 kt beside 34.9 across.
    {"eighty_five_degrees_off", "190", "35", "35",
     "Crosswind = 34.9 kts: Not Checked (No Crosswind Limit Is Applied)\r\n"},
    {"square_across", "185", "35", "35", "Crosswind = 35 kts: Not Checked (No Crosswind Limit Is Applied)\r\n"},
};

std::string rowName(const ::testing::TestParamInfo<WindRow>& i) { return i.param.name; }

class LandingCrosswind : public ::testing::TestWithParam<WindRow> {
protected:
    void SetUp() override { ResetLandingRun(); }
};

TEST_P(LandingCrosswind, IsSaidInTheWindowAndDetails)
{
    const WindRow& r = GetParam();
    landing::CaseEntry c = ValidLandingCase(1);
    c.items[2] = "275";
    c.items[9] = r.direction;
    c.items[10] = r.speed;
    c.items[15] = "11000";
    perf::Engine e;
    const landing::Outcome o = landing::RequestLanding(c, App(), e, landing::WindowCalculator());
    ASSERT_EQ(o.kind, landing::Outcome::Kind::Computed) << o.boxA;
    const std::string boxLine = *r.boxLine ? std::string(" (Crosswind =  ") + r.boxLine + " kts: Not Checked)\r\n" : "";
    if (boxLine.empty())
        EXPECT_EQ(o.boxB.find("Crosswind"), std::string::npos) << o.boxB;
    else
        EXPECT_NE(o.boxB.find(boxLine), std::string::npos) << o.boxB;
    if (*r.note) {
        EXPECT_NE(o.details.find(r.note), std::string::npos) << o.details;
        // The card's details carry it as the window's Details do.
        EXPECT_NE(cases::KeptRequestOf(App(), MainWindow::Landing, 1).details.find(r.note), std::string::npos);
    } else {
        EXPECT_EQ(o.details.find("Crosswind"), std::string::npos) << o.details;
    }
}

INSTANTIATE_TEST_SUITE_P(Winds, LandingCrosswind, ::testing::ValuesIn(rows), rowName);

class TakeoffCrosswind : public ::testing::TestWithParam<WindRow> {};

TEST_P(TakeoffCrosswind, IsSaidInTheWindowAndDetails)
{
    const WindRow& r = GetParam();
    App() = FreshTakeoffState();
    takeoff::CaseEntry c = ValidTakeoffCase(1);
    c.items[2] = "275";
    c.items[9] = r.direction;
    c.items[10] = r.speed;
    c.items[15] = "11000";
    perf::Engine e;
    const takeoff::Outcome o = takeoff::RequestTakeoff(c, App(), e, takeoff::WindowCalculator());
    ASSERT_EQ(o.kind, takeoff::Outcome::Kind::Computed) << o.boxA;
    const std::string boxLine = *r.boxLine ? std::string(r.boxLine) + " Kts Crosswind: Not Checked\r\n" : "";
    if (boxLine.empty())
        EXPECT_EQ(o.boxB.find("Crosswind"), std::string::npos) << o.boxB;
    else
        EXPECT_NE(o.boxB.find(boxLine), std::string::npos) << o.boxB;
    if (*r.note)
        EXPECT_NE(o.details.find(r.note), std::string::npos) << o.details;
    else
        EXPECT_EQ(o.details.find("Crosswind"), std::string::npos) << o.details;
}

INSTANTIATE_TEST_SUITE_P(Winds, TakeoffCrosswind, ::testing::ValuesIn(rows), rowName);

}  // namespace
