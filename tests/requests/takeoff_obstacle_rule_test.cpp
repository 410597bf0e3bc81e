// An obstacle around 400 ft above the end of the takeoff distance, through the window's
// request and the aircraft's charts: one just above 400 ft allows no more weight than one
// at 400 ft and practically as much, the details name the rule that set the weight, and box
// A shows the horizontal distance to the third segment exactly when the obstacle lies in it.
#include "requests/takeoff_request.h"
#include "tests/support/takeoff_run.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using takeoff::CaseEntry;
using takeoff::Outcome;

struct Shown {
    std::string label;
    double weight;
    std::string boxA;
    std::string details;
};

// Sea level, 40 degC, calm, a 5000-ft dry runway, flaps approach, bleed air and anti-ice
// off, an obstacle 20000 ft (or `distance`) from the start of the runway.
Shown RequestWithObstacle(const char* height, const char* distance = "20000")
{
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(1);
    c.items[8] = "40";
    c.items[13] = height;
    c.items[14] = distance;
    c.obstacleTicked = true;
    c.flapsUp = false;
    perf::Engine e;
    const Outcome o = takeoff::RequestTakeoff(c, s, e, takeoff::WindowCalculator());
    EXPECT_EQ(o.kind, Outcome::Kind::Computed) << height;
    return {o.label, e.Weight, s.TOOutA[1], o.details};
}

TEST(TakeoffObstacleRule, JustAbove400FtAllowsNoMoreWeightAndTheDetailsSayWhy)
{
    const Shown at400 = RequestWithObstacle("400");
    const Shown above = RequestWithObstacle("401");
    EXPECT_EQ(at400.label, "Obstacle/SID Limited!");
    EXPECT_EQ(above.label, "Obstacle/SID Limited!");
    EXPECT_LE(above.weight, at400.weight);

    EXPECT_NE(at400.details.find("Obstacle True Height = 400 ft, Distance = 20000 ft\r\n"
                                 "Set by the Net 2nd Seg. Gradient: the Obstacle is 400 ft or Less Above the End of "
                                 "the T.O. Distance\r\n"),
              std::string::npos)
        << at400.details;
    EXPECT_NE(above.details.find("Obstacle True Height = 401 ft, Distance = 20000 ft\r\n"
                                 "Set by the Net 2nd Seg. Gradient Clearing 400 ft at the Obstacle: a Higher Obstacle "
                                 "Never Allows More Weight Than a 400-ft One\r\n"),
              std::string::npos)
        << above.details;

    // The horizontal distance to the third segment stands beside the weight only where the
    // obstacle lies in the third segment at that weight.
    EXPECT_EQ(at400.boxA.find(" Horiz. Dist. to 3rd Seg.. "), std::string::npos) << at400.boxA;
    EXPECT_NE(above.boxA.find(" Horiz. Dist. to 3rd Seg.. "), std::string::npos) << above.boxA;
}

// Half a foot above 400 ft, 4000 ft past the runway end: the third segment starts beyond the
// obstacle, and the second segment climbing on to it sets the weight, practically that of 400 ft.
TEST(TakeoffObstacleRule, HalfAFootAbove400FtCostsPracticallyNothing)
{
    const Shown at400 = RequestWithObstacle("400", "9000");
    const Shown above = RequestWithObstacle("400.5", "9000");
    EXPECT_EQ(above.label, "Obstacle/SID Limited!");
    EXPECT_LE(above.weight, at400.weight);
    EXPECT_GE(above.weight, at400.weight - 25);
    EXPECT_NE(above.details.find("Obstacle True Height = 400.5 ft, Distance = 9000 ft\r\n"
                                 "Set by the Net 2nd Seg. Gradient Climbing on to the Obstacle, More Than 400 ft "
                                 "Above the End of the T.O. Distance\r\n"),
              std::string::npos)
        << above.details;
}

// A wet runway held to the dry runway's obstacle-limited weight says so beside the rule.
TEST(TakeoffObstacleRule, AWeightHeldToTheDryRunwaysSaysSo)
{
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(1);
    c.runwayCondition = runway::Wet;
    c.items[13] = "500";
    c.items[14] = "12000";
    c.obstacleTicked = true;
    perf::Engine e;
    const Outcome o = takeoff::RequestTakeoff(c, s, e, [](perf::Engine& x) {
        x.OffChart = 0;
        x.FieldLimitedWeight = x.ClimbLimitedWeight = x.TireLimitedWeight = x.BrakeLimitedWeight = 15000;
        x.ContamObsLimitedWeight = 13388.2;
        x.ObsLimitedWeight = x.Weight = 13210.4;
        x.DryObsWeightUsed = 1;
        x.ObsWeightRule = 2;
        x.TOFieldLength = 4000;
        x.Seg1Gradient = x.NetSeg2Gradient = x.Seg3Gradient = 3;
        x.ObsSegment = 2;
        x.V1 = x.VR = 100;
        x.V2 = 105;
        x.StaticTOPower = 90;
    });
    ASSERT_EQ(o.kind, Outcome::Kind::Computed);
    EXPECT_EQ(o.label, "Obstacle/SID Limited!");
    EXPECT_EQ(o.details, "Obstacle/SID Limited!\r\n"
                               "Obstacle/SID Limited Weight = 13210 lb\r\n"
                               "Obstacle True Height = 500 ft, Distance = 12000 ft\r\n"
                               "Set by the Net 2nd Seg. Gradient: the Obstacle is 400 ft or Less Above the End of the "
                               "T.O. Distance\r\n"
                               "\r\n"
                               "Obstacle/SID Limited Weight is the Dry Runway's (Wet Runway Charts: 13388 lb): a Wet "
                               "or Contaminated Runway Never Allows More Weight Than a Dry One\r\n");
}

}  // namespace
