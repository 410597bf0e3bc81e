// A takeoff card flown as it is printed clears what it claims: from 35 ft at the end of the
// takeoff distance box A prints, at the net second-segment gradient it prints, on to the height it
// says to hold, or to 400 ft and then at the third-segment gradient it prints from the
// horizontal distance to the third segment it prints (never before the printed second segment
// reaches 400 ft); an obstacle in the first segment at the first-segment gradient printed. A SID
// card reaches the SID altitude at the SID point from the end of the takeoff distance printed.
// Every weight the window shows is flown, limits and entered weights alike, through the window's
// request, with entries off every grid.
#include "requests/takeoff_request.h"

#include "core/numbers.h"
#include "performance/takeoff/takeoff.h"
#include "performance/takeoff/takeoff_charts.h"
#include "requests/casestate.h"
#include "tests/support/takeoff_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

namespace {

using takeoff::CaseEntry;
using takeoff::Outcome;

constexpr double kScreenFt = 35;
constexpr double kThirdSegmentFt = 400;

// The figure box A prints on the line that starts with `label` (dots and blanks after it), or
// NaN where it prints no such line.
double Printed(const std::string& boxA, const std::string& label)
{
    const std::size_t at = boxA.find(label);
    if (at == std::string::npos) return NAN;
    std::size_t from = at + label.size();
    while (from < boxA.size() && (boxA[from] == '.' || boxA[from] == ' ')) ++from;
    const std::size_t end = boxA.find(' ', from);
    return Val(boxA.substr(from, end - from));
}

struct Entry {
    std::string name = "random";
    double fieldElev = 0, oat = 15, wind = 0, runway = 8000, slope = 0;
    runway::Condition condition = runway::Dry;
    double depth = 0.25;
    bool flapsUp = true, bleedOn = false, antiIceOn = false;
    bool sid = false, sidPercent = true;
    double height = 0, distance = 0;  // obstacle height and distance; a SID's gradient (%) and altitude
    double entered = 0;               // a weight with Use, or 0
};

void PrintTo(const Entry& r, std::ostream* os) { *os << r.name; }

std::string Describe(const Entry& r)
{
    std::ostringstream os;
    os << (r.sid ? "SID " : "obstacle ") << r.height << " / " << r.distance << "; field " << r.fieldElev << " ft, "
       << r.oat << " degC, headwind " << r.wind << " kt, runway " << r.runway << " ft at " << r.slope
       << " %, condition " << r.condition << " depth " << r.depth << ", flaps " << (r.flapsUp ? "up" : "appr")
       << ", bleed " << r.bleedOn << ", anti-ice " << r.antiIceOn << ", entered " << r.entered;
    return os.str();
}

struct Card {
    Outcome outcome;
    perf::Engine e;  // the record as the request leaves it
    std::string boxA;
};

Card Request(const Entry& r)
{
    AppState s = FreshTakeoffState();
    s.SIDGradientPercent = r.sidPercent;
    CaseEntry c = ValidTakeoffCase(1);
    c.items[item::FieldElev] = NumText(r.fieldElev);
    c.items[item::RwyHeading] = "90";
    c.items[item::RwyLength] = NumText(r.runway);
    c.items[item::RwySlope] = NumText(r.slope);
    c.items[item::OAT] = NumText(r.oat);
    // From the east a headwind, from the west a tailwind.
    c.items[item::WindDir] = r.wind >= 0 ? "90" : "270";
    c.items[item::WindSpeed] = NumText(std::fabs(r.wind));
    if (r.sid) {
        c.items[item::SIDGradient] = NumText(r.height);
        c.items[item::SIDAltitude] = NumText(r.distance);
        c.sidTicked = true;
    } else {
        c.items[item::ObsHeight] = NumText(r.height);
        c.items[item::ObsDist] = NumText(r.distance);
        c.obstacleTicked = true;
    }
    c.runwayCondition = r.condition;
    c.depthText = NumText(r.depth);
    c.flapsUp = r.flapsUp;
    c.bleedOff = !r.bleedOn;
    c.bleedOn = r.bleedOn;
    c.antiIceOff = !r.antiIceOn;
    c.antiIceOn = r.antiIceOn;
    c.useWeight = r.entered != 0;
    if (c.useWeight) c.items[item::Weight] = NumText(r.entered);
    Card card;
    card.outcome = takeoff::RequestTakeoff(c, s, card.e, takeoff::WindowCalculator());
    card.boxA = s.TOOutA[1];
    return card;
}

struct Flight {
    double height;  // above the end of the takeoff distance printed, at the obstacle or SID point, ft
    double needed;  // what the obstacle's top or the SID altitude stands there, ft
};

// The card of `r` flown as printed.
Flight Fly(const Entry& r, const Card& card)
{
    const std::string& a = card.boxA;
    const double tod = Printed(a, "T.O. Field Length");
    const double first = Printed(a, " 1st Segment Gradient");
    const double second = Printed(a, " Net 2nd Seg. Gradient");
    const double third = Printed(a, " 3rd Segment Gradient");
    const double hold = Printed(a, " Hold V2 and T.O. Flaps to ");
    const double start = Printed(a, " Horiz. Dist. to 3rd Seg.");
    const double rise = tod * r.slope / 100;
    if (r.sid) {
        const double above = r.distance - r.fieldElev;
        const double sidDistance =
            r.sidPercent ? std::floor(above * 100 / r.height) : above * perf::kFeetPerNauticalMile / r.height;
        const double d = r.runway - tod + sidDistance;
        // Never kinder than the SID's own gradient from the end of the takeoff distance.
        EXPECT_GE(second, above * 100 / d) << Describe(r) << "\n" << card.boxA;
        // The SID's line starts at the runway end at the field's height: the climb passes there
        // no lower, or it flies under the line of every lower SID altitude.
        EXPECT_GE(rise + kScreenFt + second / 100 * (r.runway - tod), -1e-6)
            << "under the field at the runway end: " << Describe(r) << "\n" << card.boxA;
        return {kScreenFt + second / 100 * d, above - rise};
    }
    const double h = r.height - rise;
    const double d = r.distance - tod;
    if (!std::isnan(hold)) {
        EXPECT_GE(hold, h - 1e-9);
        return {kScreenFt + second / 100 * d, h};
    }
    if (!std::isnan(start)) {
        const double reaches = (kThirdSegmentFt - kScreenFt) * 100 / second;
        EXPECT_GE(start, reaches - 1e-9) << "the card prints the third segment before the second reaches 400 ft";
        const double from = std::max(start, reaches);
        if (d <= from) return {std::min(kThirdSegmentFt, kScreenFt + second / 100 * d), h};
        return {kThirdSegmentFt + third / 100 * (d - from), h};
    }
    const bool inFirst = card.e.ObsRuleAsShown == static_cast<int>(perf::ObstacleRule::FirstSegment);
    return {kScreenFt + (inFirst ? first : second) / 100 * d, h};
}

// What a sweep flew: weights shown, held second segments, third segments, entered weights called
// not limited.
struct Flown {
    int shown = 0, held = 0, third = 0, enteredNotLimited = 0;
};

// One request: where the window computed a weight, the card flown as printed clears.
void FliesClear(const Entry& r, Flown& n)
{
    const Card card = Request(r);
    if (card.outcome.kind != Outcome::Kind::Computed) return;
    const Flight f = Fly(r, card);
    EXPECT_GE(f.height, f.needed - 1e-6) << Describe(r) << ": " << card.outcome.label << "\n" << card.boxA;
    ++n.shown;
    if (card.boxA.find(" Hold V2 and T.O. Flaps to ") != std::string::npos) ++n.held;
    if (card.boxA.find(" Horiz. Dist. to 3rd Seg.") != std::string::npos) ++n.third;
    if (r.entered != 0 && card.outcome.label == "Weight Not Limited!") ++n.enteredNotLimited;
}

// The rows of the issue and of its review, each once under the unrounded judgement: a card
// that passed under what it claims to clear.
class CardFlownAsPrinted : public testing::TestWithParam<Entry> {};

TEST_P(CardFlownAsPrinted, ClearsWhatItClaims)
{
    const Entry& r = GetParam();
    const Card card = Request(r);
    ASSERT_EQ(card.outcome.kind, Outcome::Kind::Computed) << card.outcome.label;
    const Flight f = Fly(r, card);
    EXPECT_GE(f.height, f.needed - 1e-6) << card.outcome.label << "\n" << card.boxA;
}

Entry Row(const char* name, double fieldElev, double oat, double wind, double runway, double slope, bool flapsUp,
          bool antiIceOn, double height, double distance, double entered = 0)
{
    Entry r;
    r.name = name;
    r.fieldElev = fieldElev;
    r.oat = oat;
    r.wind = wind;
    r.runway = runway;
    r.slope = slope;
    r.flapsUp = flapsUp;
    r.antiIceOn = antiIceOn;
    r.height = height;
    r.distance = distance;
    r.entered = entered;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    IssueRows, CardFlownAsPrinted,
    testing::Values(
        // 2.1 % printed for a second segment of 2.13 %: 21 ft under the obstacle.
        Row("UpSeaLevel50CObstacle1000FtAt50000Ft", 0, 50, 20, 12000, 0, true, false, 1000, 50000),
        Row("ApprAntiIceHoldTo800Ft", 4000, 30, -10, 10000, 0, false, true, 800, 50000),
        Row("ApprBelow400FtUphill", 2176, 39, -9, 9226, 0.6, false, false, 383, 25437),
        Row("UpObstacle1000FtAt28000Ft", 0, 30, 0, 8000, 0, true, false, 1000, 28000),
        Row("UpEnteredBelowEveryLimit", 0, 50, 20, 12000, 0, true, false, 1000, 50000, 14000)),
    [](const auto& info) { return info.param.name; });

// A SID of 5 % to 1000 ft from a runway 2 % downhill: the end of the takeoff distance lies more
// than the screen height below the field, and the SID's gradient counted from the field's height
// left the aircraft under the SID altitude.
TEST(CardFlownAsPrintedSid, ADownhillRunwayReachesTheSidAltitude)
{
    Entry r = Row("", 0, 30, -5, 9000, -2, true, false, 5, 1000);
    r.sid = true;
    const Card card = Request(r);
    ASSERT_EQ(card.outcome.kind, Outcome::Kind::Computed) << card.outcome.label;
    const Flight f = Fly(r, card);
    EXPECT_GE(f.height, f.needed - 1e-6) << card.boxA;
}

Entry Sid(double fieldElev, double oat, double wind, double runway, double slope, runway::Condition condition,
          double depth, bool flapsUp, bool bleedOn, bool percent, double gradient)
{
    Entry r = Row("", fieldElev, oat, wind, runway, slope, flapsUp, false, gradient, 0);
    r.sid = true;
    r.sidPercent = percent;
    r.condition = condition;
    r.depth = depth;
    r.bleedOn = bleedOn;
    return r;
}

double WeightShown(const Card& card)
{
    const double limit = Printed(card.boxA, "Max TOW Allowed");
    return std::isnan(limit) ? Printed(card.boxA, "Takeoff Weight") : limit;
}

// A lower SID altitude at the same gradient is a nearer, lower SID point on the same line: it
// never costs weight. On a downhill runway the climb judged at the SID point alone passed the
// runway end under the field, and a SID just above the field, which asks to be there, allowed
// 1284 lb less than one 128 ft above it.
TEST(CardFlownAsPrintedSid, ALowerSidAltitudeNeverCostsWeight)
{
    const Entry rows[] = {
        Sid(5756.2, 20.98, -2.14, 12510, -1.745, runway::WetSnow, 0.17, false, true, true, 1.35),
        Sid(8023.3, -21.62, 0, 8176, -0.983, runway::StandingWater, 0.207, true, false, false, 217),
    };
    for (const Entry& base : rows) {
        // The weight of the lowest SID altitude so far, which every higher one stays at or under.
        double lower = HUGE_VAL;
        for (const double above : {1.8, 2.7, 17.0, 63.5, 128.0, 231.7, 1000.0}) {
            Entry r = base;
            r.distance = std::ceil(base.fieldElev) + above;
            const Card card = Request(r);
            ASSERT_EQ(card.outcome.kind, Outcome::Kind::Computed) << Describe(r) << ": " << card.outcome.label;
            const double w = WeightShown(card);
            EXPECT_LE(w, lower) << Describe(r) << "\n" << card.boxA;
            lower = std::min(lower, w);
            Flown n;
            FliesClear(r, n);
        }
    }
}

Entry RandomEntry(std::mt19937& rng, int n, bool sid)
{
    auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    Entry r;
    r.fieldElev = std::floor(uniform(0, 8000));
    r.oat = std::round(uniform(-30, 45) * 10) / 10;
    r.wind = std::round(uniform(-10, 25) * 10) / 10;
    r.runway = std::floor(uniform(4500, 13000));
    r.slope = std::round(uniform(-2, 2) * 100) / 100;
    r.condition = static_cast<runway::Condition>(n % 7);
    r.depth = std::round(uniform(0.125, 0.5) * 1000) / 1000;
    r.flapsUp = (n / 7) % 2 == 0;
    r.bleedOn = (n / 14) % 2 == 1;
    r.antiIceOn = (n / 28) % 2 == 1;
    r.sid = sid;
    if (sid) {
        r.height = std::round(uniform(2, 8) * 100) / 100;
        r.distance = r.fieldElev + std::floor(uniform(300, 6000));
    } else {
        r.height = std::round(uniform(121, 1500) * 10) / 10;
        r.distance = r.runway + std::floor(uniform(1000, 60000));
    }
    if (uniform(0, 1) < 0.3) r.entered = std::floor(uniform(10000, 15000));
    return r;
}

// Obstacles 121 to 1500 ft, both flap settings, bleed air and anti-ice, every runway condition,
// head- and tailwinds, up- and downhill runways, limit and entered weights.
TEST(CardFlownAsPrintedSweep, RandomObstaclesAreClearedAsPrinted)
{
    std::mt19937 rng(1107);
    Flown n;
    for (int k = 0; k < 1400; ++k) FliesClear(RandomEntry(rng, k, false), n);
    EXPECT_GT(n.shown, 500);
    // Every way a card prints the climb, and entered weights called not limited, are flown.
    EXPECT_GT(n.held, 10);
    EXPECT_GT(n.third, 10);
    EXPECT_GT(n.enteredNotLimited, 10);
}

TEST(CardFlownAsPrintedSweep, RandomSidsAreReachedAsPrinted)
{
    std::mt19937 rng(2107);
    Flown n;
    for (int k = 0; k < 700; ++k) FliesClear(RandomEntry(rng, k, true), n);
    EXPECT_GT(n.shown, 250);
}

}  // namespace
