// Every landing figure agrees with the verdict beside it, through the aircraft's computation:
// one unrounded figure decides, and what is shown is rounded the way that never contradicts it
// (a distance up, a limit weight and a gradient to reach down); the weight shown is the weight
// computed, so Vref is that weight's; case 3 never calls a runway long enough that cases 1 and 2
// find too short. Entries are drawn at random over the window's envelope, off every grid.
#include "tests/support/landing_run.h"

#include "core/numbers.h"
#include "performance/landing/landing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <random>
#include <regex>
#include <sstream>

namespace {

// A landing case of random entries the checks take: any runway condition, altitude, weather,
// anti-ice and weight.
landing::CaseEntry RandomCase(std::mt19937& rng, int column)
{
    auto pick = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    landing::CaseEntry c = ValidLandingCase(column);
    const double elevation = std::round(pick(0, 8000));
    c.items[1] = NumText(elevation);
    c.items[2] = NumText(std::round(pick(1, 360)));
    c.items[6] = NumText(std::round(pick(-2, 2) * 100) / 100);
    c.items[7] = NumText(std::round(pick(29.0, 30.5) * 100) / 100);
    // Within the charts' temperatures at the field's altitude.
    const double isa = 15 - 0.00198 * elevation;
    c.items[8] = NumText(std::round(pick(-40, isa + 20) * 10) / 10);
    c.items[9] = c.items[2];
    c.items[10] = NumText(std::round(pick(0, 20)));
    c.items[15] = NumText(std::round(pick(10000, 15000)));
    c.runwayCondition = runway::Condition(std::uniform_int_distribution<int>(0, 6)(rng));
    c.gravityText = NumText(std::round(pick(0.5, 0.8) * 100) / 100);
    const int antiIce = std::uniform_int_distribution<int>(0, 2)(rng);
    c.antiIceOff = antiIce == 0;
    c.antiIceOn = antiIce == 1;
    c.antiIceAccum = antiIce == 2;
    return c;
}

struct Computed {
    landing::Outcome outcome;
    perf::Engine engine;
};

Computed RunCase(landing::CaseEntry c)
{
    Computed r;
    r.outcome = landing::RequestLanding(c, App(), r.engine, landing::WindowCalculator());
    return r;
}

// Every "(<chart>: N ft) is Longer than" / "(N ft) is Within" statement of a text, with its
// word; `compared`: only case 3's statement of the distance it compared.
struct Statement {
    double feet;
    bool longer;
};
std::vector<Statement> DistanceStatements(const std::string& text, bool compared = false)
{
    static const std::regex any(R"((\d+) ft(?: at Vref)?\) is (Longer than|Within) Landing Distance Available)");
    static const std::regex caseThree(
        R"(Actual Landing Distance Flaps Down \([^:)]+: (\d+) ft(?: at Vref)?\) is (Longer than|Within) Landing Distance Available)");
    const std::regex& said = compared ? caseThree : any;
    std::vector<Statement> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), said); it != std::sregex_iterator(); ++it)
        found.push_back({std::stod((*it)[1]), (*it)[2] == "Longer than"});
    return found;
}

// The distances a case judges against the runway: the runway condition's flaps-down and
// flaps-up distances, actual and factored (the dry ones on a dry runway, the wet ones on a wet
// one); case 3 besides the actual distance its label compares.
std::vector<double> JudgedDistances(const perf::Engine& e, int column)
{
    double down = e.ActualLandDist, up = e.LandDistFlapsUp;
    if (e.RwyCond == runway::Dry) down = e.DryLandDist, up = e.DryLandDistFlapsUp;
    if (e.RwyCond == runway::Wet) down = e.WetLandDist, up = e.WetLandDistFlapsUp;
    std::vector<double> judged = {down, up, down / 0.7, up / 0.7};
    if (column == 3) judged.push_back(e.ActualLandDist);
    return judged;
}

class LandingFiguresAgree : public ::testing::Test {
protected:
    void SetUp() override { ResetLandingRun(); }
    std::mt19937 rng{9403};
};

// The climb-limited weight is shown rounded down, and it is a weight that holds: at the weight
// shown no case finds the landing climb limited, one pound more every case does.
TEST_F(LandingFiguresAgree, ClimbLimitedWeightShownHoldsAndOnePoundMoreFails)
{
    int rows = 0;
    for (int tries = 0; tries < 4000 && rows < 120; ++tries) {
        landing::CaseEntry c = RandomCase(rng, 1);
        const Computed first = RunCase(c);
        if (first.outcome.kind != landing::Outcome::Kind::Computed) continue;
        const double limit = first.engine.LandClimbLimitedWeight;
        if (!(limit > 10001 && limit < 14999)) continue;
        ++rows;
        const double shown = std::floor(limit);
        for (int column = 1; column <= 3; ++column) {
            for (const double weight : {shown, shown + 1}) {
                c.column = column;
                c.items[15] = NumText(weight);
                const Computed r = RunCase(c);
                const bool limited = r.outcome.details.find("Climb Limited!") != std::string::npos;
                EXPECT_EQ(limited, weight > shown)
                    << "case " << column << " at " << weight << " lb, limit " << std::setprecision(10) << limit
                    << "\n" << r.outcome.details;
                if (column != 3) {
                    EXPECT_NE(App().LandOutA[column].find("Max. Wgt. by Climb Req.... " + NumText(shown) + " (lb)"),
                              std::string::npos)
                        << App().LandOutA[column];
                }
            }
        }
    }
    EXPECT_GE(rows, 60);
}

// A distance is decided unrounded and printed rounded up: a figure said to be longer than the
// runway is longer than it, one said to be within is not, and a distance line marked longer
// than the runway is printed longer, on runways cut within a foot of the distances themselves.
TEST_F(LandingFiguresAgree, DistanceShownAgreesWithItsWord)
{
    int statements = 0;
    for (int tries = 0; tries < 600; ++tries) {
        const int column = 1 + tries % 3;
        landing::CaseEntry c = RandomCase(rng, column);
        c.items[3] = "15000";
        const Computed first = RunCase(c);
        if (first.outcome.kind != landing::Outcome::Kind::Computed) continue;
        // A runway a fraction of a foot either side of one of the distances the verdict judges.
        const perf::Engine& e = first.engine;
        const double distances[] = {e.ActualLandDist, e.ActualLandDist / 0.7, e.LandDistFlapsUp, e.DryLandDist,
                                    e.DryLandDist / 0.7, e.WetLandDistFlapsUp / 0.7};
        const double d = distances[tries % std::size(distances)];
        if (!std::isfinite(d) || d < 1200 || d > 15000) continue;
        c.items[3] = NumText(tries % 2 ? std::floor(d) : std::ceil(d));
        const Computed r = RunCase(c);
        const double runway = Val(c.items[3]);
        // One unrounded figure decides: a distance the case judges that is longer than the
        // runway by any part of a foot is a finding, and none is without one.
        const bool anyLonger =
            std::ranges::any_of(JudgedDistances(e, column), [runway](double d) { return d > runway; });
        EXPECT_EQ(r.outcome.details.find("is Longer than Landing Distance Available") != std::string::npos, anyLonger)
            << "case " << column << " on " << runway << "\n" << r.outcome.details;
        for (const Statement& s : DistanceStatements(r.outcome.details)) {
            ++statements;
            EXPECT_EQ(s.feet > runway, s.longer) << s.feet << " on " << runway << "\n" << r.outcome.details;
        }
        // "(N ft) is Longer than Landing Distance Available" lines of the details of cases 1 and 2.
        static const std::regex entry(R"(\((\d+) ft\) is Longer than Landing Distance Available)");
        const std::string& details = r.outcome.details;
        for (auto it = std::sregex_iterator(details.begin(), details.end(), entry); it != std::sregex_iterator(); ++it)
            EXPECT_GT(std::stod((*it)[1]), runway) << details;
        // Marked distance lines of text A are printed longer than the runway, the others not.
        std::istringstream a(App().LandOutA[column]);
        static const std::regex distanceLine(R"(^(?:Actual|Factored|Land\.).* (\d+) \(ft\)( \*)?\r?$)");
        for (std::string lineText; std::getline(a, lineText);) {
            std::smatch m;
            if (!std::regex_match(lineText, m, distanceLine)) continue;
            EXPECT_EQ(std::stod(m[1]) > runway, m[2].matched) << lineText << " on " << runway;
        }
    }
    EXPECT_GE(statements, 150);
}

// Vref and every figure are those of the weight shown: a weight entered with a part of a pound
// is computed at the whole pound above it, which is the weight printed.
TEST_F(LandingFiguresAgree, VrefIsTheWeightShowns)
{
    for (const double entered : {12249.6, 12249.4, 10000.2, 12500.4, 14999.01}) {
        for (int column = 1; column <= 3; ++column) {
            landing::CaseEntry c = ValidLandingCase(column);
            c.items[15] = NumText(entered);
            const Computed r = RunCase(c);
            ASSERT_EQ(r.outcome.kind, landing::Outcome::Kind::Computed) << entered;
            const double shown = std::ceil(entered);
            EXPECT_EQ(r.engine.Weight, shown);
            EXPECT_NE(App().LandOutA[column].find(" " + NumText(shown) + " (lb)"), std::string::npos)
                << App().LandOutA[column];
            perf::Engine atShown;
            atShown.Weight = shown;
            perf::VrefByWeight(atShown);
            EXPECT_NE(App().LandOutB[column].find("Vref....... " + NumText(RoundWhole(atShown.Vref)) + " (Kts)"),
                      std::string::npos)
                << entered << "\n" << App().LandOutB[column];
            // Cases 2 and 3 warn above 12500 lb of the weight shown, never beside 12500.
            if (column != 1) {
                EXPECT_EQ(r.outcome.label->caption.find("Weight > 12500 lbs!") != std::string::npos ||
                              r.outcome.details.find("Weight > 12500 lbs!") != std::string::npos,
                          shown > 12500)
                    << entered;
            }
        }
    }
}

// Case 3 checks what cases 1 and 2 check besides its own comparison: where case 1 finds a
// distance longer than the runway, case 3 gives no runway as long enough and no all-clear.
TEST_F(LandingFiguresAgree, CaseThreeNeverPassesARunwayCaseOneFindsTooShort)
{
    int tooShort = 0;
    for (int tries = 0; tries < 500; ++tries) {
        landing::CaseEntry c = RandomCase(rng, 1);
        c.items[3] = NumText(std::round(std::uniform_real_distribution<double>(2000, 7000)(rng)));
        const Computed one = RunCase(c);
        if (one.outcome.kind != landing::Outcome::Kind::Computed) continue;
        c.column = 3;
        const Computed three = RunCase(c);
        ASSERT_EQ(three.outcome.kind, landing::Outcome::Kind::Computed);
        const bool caseOneShort = one.outcome.details.find("Field Length Limited!") != std::string::npos;
        if (!caseOneShort) continue;
        ++tooShort;
        EXPECT_NE(three.outcome.label->caption, "Weight Not Limited!");
        EXPECT_NE(three.outcome.details.find("Not Within the Runway (Field Length Limited!)"), std::string::npos)
            << three.outcome.details;
        // Case 3's card carries what it found.
        EXPECT_EQ(cases::KeptRequestOf(App(), MainWindow::Landing, 3).details, three.outcome.details);
    }
    EXPECT_GE(tooShort, 100);
}

// The issue's rows: a wet runway of 3000 ft whose wet flaps-down distance fits while its
// factored and flaps-up distances do not; and a dry one at sea level cut at the wet distance.
TEST_F(LandingFiguresAgree, CaseThreeRowsOfTheIssue)
{
    landing::CaseEntry c = ValidLandingCase(3);
    c.items[1] = "1906";
    c.items[2] = "255";
    c.items[3] = "3000";
    c.items[7] = "29.80";
    c.items[8] = "22";
    c.items[9] = "270";
    c.items[10] = "12";
    c.items[15] = "11500";
    c.runwayCondition = runway::Wet;
    const Computed wet = RunCase(c);
    EXPECT_EQ(wet.outcome.label->caption, "Please See Details");
    EXPECT_NE(wet.outcome.details.find("Not Within the Runway (Field Length Limited!)"), std::string::npos)
        << wet.outcome.details;
    EXPECT_NE(wet.outcome.details.find("Factored Landing Distance  Flaps Up ("), std::string::npos);

    landing::CaseEntry dry = ValidLandingCase(3);
    dry.items[15] = "12007";
    dry.items[3] = "15000";
    const Computed long_ = RunCase(dry);
    // The runway a third of a foot short of the distance compared, and a third of a foot over.
    for (const double runway : {std::floor(long_.engine.ActualLandDist), std::ceil(long_.engine.ActualLandDist)}) {
        dry.items[3] = NumText(runway);
        const Computed r = RunCase(dry);
        const std::vector<Statement> said = DistanceStatements(r.outcome.details, true);
        ASSERT_EQ(said.size(), 1u) << r.outcome.details;
        EXPECT_EQ(said[0].longer, long_.engine.ActualLandDist > runway) << r.outcome.details;
        EXPECT_EQ(said[0].feet, std::ceil(long_.engine.ActualLandDist));
        EXPECT_EQ(r.outcome.label->distanceExceedsRunway, said[0].longer);
    }
}

}  // namespace
