// Whole takeoff requests: the label names the limit that sets the weight shown, the weight
// shown is a limit rounded down that meets every limit, and the pilot's own weight is named
// as such, not as a maximum.
#include "core/numbers.h"
#include "requests/takeoff_request.h"
#include "tests/support/takeoff_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using takeoff::CaseEntry;
using takeoff::Outcome;

std::string firstLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }

struct VerdictRow {
    const char* name;
    const char* elevation;
    const char* runway;
    const char* slope;
    const char* temperature;
    const char* headwind;
    runway::Condition condition;
    const char* depth;
    bool antiIceAndBleedOn;
    const char* obstacleHeight;  // nullptr: no obstacle
    const char* obstacleDistance;
    const char* entered;  // nullptr: "Use" clear
    const char* label;
    const char* weightLine;
    const char* account;  // the details' second line
};

void PrintTo(const VerdictRow& r, std::ostream* os) { *os << r.name; }

class TakeoffVerdict : public ::testing::TestWithParam<VerdictRow> {};

TEST_P(TakeoffVerdict, LabelWeightAndDetailsAgree)
{
    const VerdictRow& r = GetParam();
    AppState s = FreshTakeoffState();
    CaseEntry c = ValidTakeoffCase(2);
    c.items[1] = r.elevation;
    c.items[2] = "270";
    c.items[3] = r.runway;
    c.items[6] = r.slope;
    c.items[8] = r.temperature;
    c.items[9] = "270";
    c.items[10] = r.headwind;
    c.runwayCondition = r.condition;
    c.depthText = r.depth;
    c.antiIceOff = c.bleedOff = !r.antiIceAndBleedOn;
    c.antiIceOn = c.bleedOn = r.antiIceAndBleedOn;
    if (r.obstacleHeight != nullptr) {
        c.obstacleTicked = true;
        c.items[13] = r.obstacleHeight;
        c.items[14] = r.obstacleDistance;
    }
    if (r.entered != nullptr) {
        c.useWeight = true;
        c.items[15] = r.entered;
    }
    perf::Engine e;
    const Outcome o = takeoff::RequestTakeoff(c, s, e, takeoff::WindowCalculator());
    ASSERT_EQ(o.kind, Outcome::Kind::Computed) << o.boxA;
    EXPECT_EQ(o.label, r.label);
    EXPECT_EQ(o.labelColor, std::string(r.label) == "Weight Not Limited!" ? cases::shown::TextGreen
                                                                           : cases::shown::TextRed);
    EXPECT_EQ(firstLine(s.TOOutA[2]), r.weightLine);
    const std::string details = o.details;
    const std::size_t second = details.find("\r\n") + 2;
    EXPECT_EQ(firstLine(details.substr(second)), r.account) << details;
    // The field length shown is that of the weight shown, within the runway.
    const std::size_t fl = s.TOOutA[2].find("T.O. Field Length");
    EXPECT_LE(Val(s.TOOutA[2].substr(s.TOOutA[2].find_first_of("0123456789", fl), 6)), Val(r.runway));
}

const VerdictRow verdictRows[] = {
    // The climb weight sets the weight; the obstacle weight equals the field weight above it.
    {"climb_limit_with_obstacle_at_the_field_weight", "4000", "7000", "1", "32.1", "30", runway::Dry, "0", true,
     "119", "14000", nullptr, "Climb Limited!", "Max TOW Allowed ....... 13973 (lb)",
     "Climb Limited Weight = 13973 lb"},
    {"climb_limit_without_obstacle", "4000", "7000", "1", "32.1", "30", runway::Dry, "0", true, nullptr, nullptr,
     nullptr, "Climb Limited!", "Max TOW Allowed ....... 13973 (lb)", "Climb Limited Weight = 13973 lb"},
    {"entered_weight_below_the_obstacle_at_the_field_weight", "5000", "4500", "0", "30", "0", runway::Dry, "0", false,
     "300", "12000", "11000", "Weight Not Limited!", "Takeoff Weight ........ 11000 (lb)",
     "Takeoff Weight is the Entered Weight (11000 lb), Below Every Limit"},
    {"field_limit_without_the_entered_weight", "5000", "4500", "0", "30", "0", runway::Dry, "0", false, "300",
     "12000", nullptr, "Field Length Limited!", "Max TOW Allowed ....... 11839 (lb)",
     "Field Length Limited Weight = 11839 lb"},
    // The slush limit is 13745.7 lb, and the slush field length steps by 618 ft just above it:
    // rounded up the weight would need more than the runway.
    {"slush_limit_rounded_down", "6000", "10000", "1", "23.1", "15", runway::Slush, "0.5", true, nullptr, nullptr,
     nullptr, "Field Length Limited!", "Max TOW Allowed ....... 13745 (lb)", "Field Length Limited Weight = 13745 lb"},
    {"entered_weight_with_no_limit_reached", "0", "9000", "0", "15", "0", runway::Dry, "0", false, nullptr, nullptr,
     "14830", "Weight Not Limited!", "Takeoff Weight ........ 14830 (lb)",
     "Takeoff Weight is the Entered Weight (14830 lb), Below Every Limit"},
};

INSTANTIATE_TEST_SUITE_P(Requests, TakeoffVerdict, ::testing::ValuesIn(verdictRows),
                         [](const ::testing::TestParamInfo<VerdictRow>& i) { return std::string(i.param.name); });

// Over a sample of limited requests the weight shown is at or below every limit, the label
// names the least one, rounded down to the weight shown, and the field length shown is
// within the runway.
TEST(TakeoffVerdictSample, WeightShownClearsEveryLimit)
{
    int limited = 0;
    for (const char* elevation : {"0", "4000", "8000"})
        for (const char* temperature : {"0", "23.1", "35"})
            for (const char* runwayLength : {"3500", "6000", "10000"})
                for (int condition : {runway::Dry, runway::Wet, runway::Slush, runway::WetSnow})
                    for (int obstacle = 0; obstacle < 2; ++obstacle) {
                        AppState s = FreshTakeoffState();
                        CaseEntry c = ValidTakeoffCase(2);
                        c.items[1] = elevation;
                        c.items[3] = runwayLength;
                        c.items[6] = "1";
                        c.items[8] = temperature;
                        c.items[10] = "15";
                        c.runwayCondition = runway::Condition(condition);
                        c.depthText = "0.5";
                        c.antiIceOff = false;
                        c.antiIceOn = true;
                        if (obstacle == 1) {
                            c.obstacleTicked = true;
                            c.items[13] = "250";
                            c.items[14] = "15000";
                        }
                        perf::Engine e;
                        const Outcome o = takeoff::RequestTakeoff(c, s, e, takeoff::WindowCalculator());
                        if (o.kind != Outcome::Kind::Computed || e.Weight >= s.MaxTOWeight) continue;
                        ++limited;
                        const std::string at = std::string(elevation) + " ft " + temperature + " degC runway " +
                                               runwayLength + " condition " + std::to_string(condition) +
                                               (obstacle ? " obstacle" : "");
                        const double least = std::min({e.FieldLimitedWeight, e.ClimbLimitedWeight,
                                                       e.ObsLimitedWeight, e.TireLimitedWeight});
                        EXPECT_EQ(e.Weight, std::floor(least)) << at;
                        EXPECT_LE(e.TOFieldLength, e.RwyLength) << at;
                        double named = -1;
                        if (o.label == "Field Length Limited!") named = e.FieldLimitedWeight;
                        if (o.label == "Climb Limited!") named = e.ClimbLimitedWeight;
                        if (o.label == "Obstacle/SID Limited!") named = e.ObsLimitedWeight;
                        if (o.label == "Tire Speed Limited!") named = e.TireLimitedWeight;
                        if (named >= 0) {
                            EXPECT_EQ(named, least) << at << ": " << o.label;
                        }
                    }
    EXPECT_GT(limited, 40);
}

}  // namespace
