// A takeoff request whose climb-limited weight comes from the segment gradients: the weight
// shown climbs in every segment, the details say what set it, and a case in which no weight
// from the least one up climbs says so.
#include "requests/takeoff_request.h"
#include "tests/support/takeoff_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using takeoff::CaseEntry;
using takeoff::Outcome;

// Elevation 7000 ft, 25 degC, calm, a 9000-ft dry runway, flaps approach, anti-ice and bleed
// air on: the climb-limit chart gives 13984 lb, where the first segment is at -0.9 %.
TEST(TakeoffClimbWeight, FirstSegmentSetsTheWeightShown)
{
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(1);
    c.items[1] = "7000";
    c.items[3] = "9000";
    c.items[8] = "25";
    c.flapsUp = false;
    c.antiIceOff = false;
    c.antiIceOn = true;
    c.bleedOff = false;
    c.bleedOn = true;
    perf::Engine e;
    const Outcome o = takeoff::RequestTakeoff(c, s, e, takeoff::WindowCalculator());
    ASSERT_EQ(o.kind, Outcome::Kind::Computed);
    EXPECT_EQ(o.label, "Climb Limited!");
    EXPECT_EQ(s.TOOutA[1].substr(0, s.TOOutA[1].find("\r\n")), "Max TOW Allowed ....... 12751 (lb)");
    EXPECT_NE(s.TOOutA[1].find(" 1st Segment Gradient .... 0.1 (%)\r\n"), std::string::npos) << s.TOOutA[1];
    // The account of the label, then where the weight came from.
    EXPECT_EQ(o.details, "Climb Limited!\r\n"
                               "Climb Limited Weight = 12751 lb\r\n"
                               "\r\n"
                               "Climb Limited Weight (12751 lb) is the Heaviest Weight with Every Segment Gradient "
                               "Above 0% (the 1st Segment Gradient is 0% or Less Above It), Not the Climb-Limit "
                               "Chart's\r\n");
}

// What the driver leaves when no weight from the least one up climbs in every segment, and
// when none meets the climb-limit chart.
TEST(TakeoffClimbWeight, NoWeightThatClimbsIsOffTheChartAndSaysWhy)
{
    for (int segment : {0, 2}) {
        AppState s = FreshTakeoffState();
        CaseEntry c = ValidTakeoffCase(1);
        perf::Engine e;
        const Outcome o = takeoff::RequestTakeoff(c, s, e, [segment](perf::Engine& x) {
            x.OffChart = -1;
            x.ClimbLimitedWeight = 0;
            x.ClimbWeightByGradient = segment;
        });
        EXPECT_EQ(o.kind, Outcome::Kind::OffChart);
        EXPECT_EQ(o.label, "Climb Limited!");
        EXPECT_EQ(o.details, segment == 0
                                       ? "Climb Limited!\r\nNo Takeoff Weight Down to 10000 lb Meets the Climb-Limit "
                                         "Chart\r\n"
                                       : "Climb Limited!\r\nNo Takeoff Weight Down to 10000 lb Has a Net 2nd "
                                         "Seg. Gradient Above 0%\r\n");
    }
}

}  // namespace
