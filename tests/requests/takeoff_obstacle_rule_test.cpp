// An obstacle around 400 ft above the end of the takeoff distance, through the window's
// request and the aircraft's charts: one just above 400 ft allows no more weight than one
// at 400 ft and practically as much, the details name the rule that set the weight, and box
// A shows the horizontal distance to the third segment exactly when the obstacle lies in it.
#include "requests/takeoff_request.h"

#include "core/numbers.h"
#include "performance/takeoff/takeoff.h"
#include "requests/casestate.h"
#include "tests/support/takeoff_run.h"

#include <gtest/gtest.h>

#include <cmath>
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

// Takeoff case 2 as a pick of runway 07R of the database's HAAB gives it (7630 ft, heading 72,
// 12467 ft, -0.18 %), 30.12 inHg, 28 degC, 090/6, a dry runway, flaps up, bleed air off, 14700
// lb with Use, and `height` ft of obstacle, or a SID, `distance` ft or SID altitude away.
struct HighField {
    Outcome outcome;
    perf::Engine e;  // the record as the request leaves it (figures as box A rounds them)
    std::string boxA;
    std::string card;  // what the card prints under the label
};

HighField HighFieldCase(bool sid, const char* height, const char* distance)
{
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(2);
    const char* items[] = {"", "7630", "72", "12467", "0", "0", "-0.18", "30.12", "28", "90", "6",
                           "0", "0", "0", "0", "14700"};
    for (int k = 1; k <= item::Count; ++k) c.items[k] = items[k];
    if (sid) {
        c.items[11] = height;  // percent
        c.items[12] = distance;  // SID altitude
        c.sidTicked = true;
        s.SIDGradientPercent = true;
    } else {
        c.items[13] = height;
        c.items[14] = distance;
        c.obstacleTicked = true;
    }
    c.useWeight = true;
    HighField f;
    f.outcome = takeoff::RequestTakeoff(c, s, f.e, takeoff::WindowCalculator());
    f.boxA = s.TOOutA[2];
    f.card = cases::KeptRequestOf(s, MainWindow::Takeoff, 2).details;
    return f;
}

// An obstacle 1000 ft high 20000 ft out: the weight clears it only with the second segment
// climbing on to it, so box A, the details and the card say to hold V2 and takeoff flaps to
// its height above the end of the takeoff distance (1007.2 ft, rounded up), and box A prints
// no start of a third segment.
TEST(TakeoffObstacleRule, AWeightThatNeedsTheSecondSegmentHeldSaysToHoldItAndToWhatHeight)
{
    const HighField f = HighFieldCase(false, "1000", "20000");
    ASSERT_EQ(f.outcome.kind, Outcome::Kind::Computed);
    EXPECT_EQ(f.outcome.label, "Obstacle/SID Limited!");
    // Box A names what the height is measured from, as the details do.
    const std::string hold = " Hold V2 and T.O. Flaps to 1008 (ft)\r\n   (Above the End of the T.O. Distance)\r\n";
    EXPECT_NE(f.boxA.find(hold), std::string::npos) << f.boxA;
    EXPECT_EQ(f.boxA.find("Horiz. Dist. to 3rd Seg."), std::string::npos) << f.boxA;
    const std::string note = "Hold V2 and T.O. Flaps to 1008 ft Above the End of the T.O. Distance: Only the Net 2nd "
                             "Seg. Gradient Climbing on to the Obstacle Clears It, Not the 3rd Segment From 400 ft\r\n";
    for (const std::string* text : {&f.outcome.details, &f.card}) {
        EXPECT_NE(text->find(note), std::string::npos) << *text;
        EXPECT_NE(text->find("Net 2nd Seg. Gradient Needed to Climb on to the Obstacle = "), std::string::npos) << *text;
    }
    EXPECT_GE(f.e.ObsGradientTested, f.e.ObsGradientNeeded);
}

// The same obstacle 600 ft high 25000 ft out, and others: where no hold is printed, box A
// prints where the third segment starts, and where the third segment's own gradient sets the
// weight, the profile box A prints (the second segment to 400 ft, then the third segment from
// its horizontal distance) with the gradient the details print clears the obstacle.
TEST(TakeoffObstacleRule, WithoutAHoldThePrintedProfileClearsTheObstacle)
{
    struct Obstacle {
        const char* height;
        const char* distance;
    };
    int profiles = 0;
    for (const Obstacle& o : {Obstacle{"600", "25000"}, Obstacle{"650", "40000"}, Obstacle{"873", "47311"},
                              Obstacle{"1000", "50000"}, Obstacle{"437", "16234"}}) {
        const HighField f = HighFieldCase(false, o.height, o.distance);
        ASSERT_EQ(f.outcome.kind, Outcome::Kind::Computed) << o.height;
        const bool held = f.boxA.find(" Hold V2 and T.O. Flaps to ") != std::string::npos;
        EXPECT_EQ(held, f.e.ObsHoldHeight > 0) << f.boxA;
        EXPECT_EQ(held, f.e.ObsRuleAsShown == static_cast<int>(perf::ObstacleRule::SecondClimbsTo)) << f.boxA;
        if (held || f.e.ObsSegment != 3) continue;
        EXPECT_NE(f.boxA.find(" Horiz. Dist. to 3rd Seg.. "), std::string::npos) << f.boxA;
        if (f.e.ObsRuleAsShown != static_cast<int>(perf::ObstacleRule::ThirdSegment)) continue;
        ++profiles;
        const double atObstacle =
            400 + f.e.ObsGradientTested / 100 * (Val(o.distance) - f.e.TOFieldLength - f.e.HorizDistSeg3);
        const double above = Val(o.height) + f.e.TOFieldLength * 0.18 / 100;
        EXPECT_GE(atObstacle, above - 0.5) << o.height << " ft at " << o.distance << " ft\n" << f.boxA;
        if (f.outcome.label == "Obstacle/SID Limited!") {
            EXPECT_NE(f.card.find("3rd Segment Gradient Needed From 400 ft at the Horiz. Dist. to 3rd Seg. = "),
                      std::string::npos)
                << f.card;
        }
    }
    EXPECT_GT(profiles, 0);
}

// A SID of 4.5 % to 10000 ft: the details and the card print the gradient tested, measured
// from the end of the takeoff distance, and what the net second segment gives there.
TEST(TakeoffObstacleRule, ASidLimitedWeightPrintsTheGradientItWasTestedWith)
{
    const HighField f = HighFieldCase(true, "4.5", "10000");
    ASSERT_EQ(f.outcome.kind, Outcome::Kind::Computed);
    ASSERT_EQ(f.outcome.label, "Obstacle/SID Limited!");
    // 2370 ft over the 52666 ft the SID gradient climbs it in from the runway end, and the
    // runway left beyond the end of the takeoff distance.
    EXPECT_NEAR(f.e.ObsGradientNeeded, 2370.0 * 100 / (52666 + 12467 - f.e.TOFieldLength), 1e-3);
    EXPECT_GE(f.e.ObsGradientTested, f.e.ObsGradientNeeded);
    const std::string line = "SID Gradient Tested = " + NumText(std::floor(f.e.ObsGradientNeeded * 100) / 100) +
                             " % From the End of the T.O. Distance (the Required SID Gradient Counts From the "
                             "Runway End)\r\nNet 2nd Seg. Gradient Climbing to the SID Altitude = ";
    for (const std::string* text : {&f.outcome.details, &f.card}) EXPECT_NE(text->find(line), std::string::npos) << *text;
}

// One figure for one thing: box A's net second-segment gradient is the one the SID or the
// obstacle was tested with (read at the top of the climb flown), rounded down to the tenth,
// and the details print the same gradient rounded down to the hundredth, never the one read
// at the field. A SID to 10000 ft, an obstacle held to, and one past the third segment's start.
TEST(TakeoffObstacleRule, BoxAShowsTheSecondSegmentGradientTestedRoundedDown)
{
    struct Row {
        bool sid;
        const char* height;
        const char* distance;
    };
    for (const Row& r : {Row{true, "4.5", "10000"}, Row{false, "1000", "20000"}, Row{false, "600", "25000"},
                         Row{false, "300", "15000"}}) {
        const HighField f = HighFieldCase(r.sid, r.height, r.distance);
        ASSERT_EQ(f.outcome.kind, Outcome::Kind::Computed) << r.height;
        ASSERT_GT(f.e.NetSeg2GradientFlown, 0) << r.height;
        const double flown = f.e.NetSeg2GradientFlown;
        const std::string boxLine = " Net 2nd Seg. Gradient ... " + NumText(std::floor(flown * 10) / 10) + " (%)\r\n";
        EXPECT_NE(f.boxA.find(boxLine), std::string::npos) << r.height << "\n" << f.boxA;
        if (f.outcome.label != "Obstacle/SID Limited!") continue;
        const std::string detail = "= " + NumText(std::floor(flown * 100) / 100) + " %\r\n";
        EXPECT_NE(f.card.find(detail), std::string::npos) << r.height << "\n" << f.card;
    }
}

}  // namespace
