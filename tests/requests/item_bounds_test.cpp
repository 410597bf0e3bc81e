// Every bounded end of the input items of both windows, in every case and gradient unit, written
// out here figure by figure: the request takes the figure at the end and refuses one just beyond
// with the item's own fault line, which names the figures the box takes, that end among them.
// The bounds table is read only to find an end that has no row here, so that widening or adding
// a bound there fails a test rather than moving its expectation along with it.
#include "requests/item_bounds.h"
#include "requests/landing_request.h"
#include "requests/takeoff_request.h"
#include "core/numbers.h"
#include "tests/support/landing_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

struct BoundsRow {
    const char* name;
    MainWindow window;
    int column;
    bool sidPercent;
};

void PrintTo(const BoundsRow& r, std::ostream* os) { *os << r.name; }

std::vector<std::string> lines(const std::string& faults)
{
    std::vector<std::string> out;
    for (std::size_t at = 0; at < faults.size();) {
        const std::size_t end = faults.find("\r\n", at);
        out.push_back(faults.substr(at, end - at));
        at = end == std::string::npos ? faults.size() : end + 2;
    }
    return out;
}

bool refusedWith(const std::string& faults, const std::string& line)
{
    for (const std::string& l : lines(faults))
        if (l == line || l.starts_with(line + " (")) return true;
    return false;
}

// The line refusing the item names, in brackets after the item's words, the end passed.
bool refusedNaming(const std::string& faults, const std::string& line, const std::string& end)
{
    for (const std::string& l : lines(faults))
        if (l.starts_with(line + " (") && l.ends_with(")") && l.find(end, line.size()) != std::string::npos)
            return true;
    return false;
}

// The faults of a request of the row's window whose item k holds `text`: a case that passes
// every check, with the option that makes the request read item k.
std::string faultsWith(const BoundsRow& row, item::Id k, const std::string& text)
{
    AppState& s = App();
    s.SIDGradientPercent = row.sidPercent;
    perf::Engine e;
    if (row.window == MainWindow::Landing) {
        landing::CaseEntry c = ValidLandingCase(row.column);
        c.items[k] = text;
        return landing::CheckLandingCase(c, s, e);
    }
    takeoff::CaseEntry c;
    c.column = row.column;
    c.items = ValidLandingCase(row.column).items;
    c.items[item::ObsHeight] = "100";
    c.items[item::ObsDist] = "20000";
    c.depthText = "0.25";
    // The SID gradient is read with the SID box ticked; everything else with the obstacle's
    // and the weight's, which the SID box would turn into a "SID/Obstacle" refusal.
    c.sidTicked = k == item::SIDGradient;
    c.obstacleTicked = !c.sidTicked;
    c.useWeight = true;
    c.items[k] = text;
    return takeoff::CheckTakeoffCase(c, s, e);
}

enum class End { Low, High };
enum class Unit { Any, Percent, FtPerNm };  // the SID gradient's unit; Any for every other item
// The cases a row holds for.
constexpr int Case1 = 1, Case2 = 2, Case3 = 4, EveryCase = Case1 | Case2 | Case3;

struct PinnedEnd {
    MainWindow window;
    int cases;
    Unit unit;
    item::Id id;
    End end;
    double value;
};

constexpr MainWindow T = MainWindow::Takeoff;
constexpr MainWindow L = MainWindow::Landing;
constexpr End Lo = End::Low;
constexpr End Hi = End::High;
constexpr Unit Any = Unit::Any;

// The weights are the aircraft's that ResetLandingRun sets: 10000 lb least (takeoff and landing),
// 15000 lb greatest takeoff weight.
const PinnedEnd pinnedEnds[] = {
    {T, EveryCase, Any, item::FieldElev, Lo, -1000},
    {T, EveryCase, Any, item::RwyHeading, Lo, 0},
    {T, EveryCase, Any, item::RwyHeading, Hi, 360},
    {T, Case1, Any, item::RwyLength, Lo, 1100},
    {T, Case2 | Case3, Any, item::RwyLength, Lo, 1200},
    {T, Case1 | Case2, Any, item::RwyLength, Hi, 18100},
    {T, Case3, Any, item::RwyLength, Hi, 16100},
    {T, EveryCase, Any, item::Stopway, Lo, 0},
    {T, Case1, Any, item::Stopway, Hi, 9000},
    {T, Case2 | Case3, Any, item::Stopway, Hi, 16100},
    {T, EveryCase, Any, item::Clearway, Lo, 0},
    {T, EveryCase, Any, item::RwySlope, Lo, -2},
    {T, EveryCase, Any, item::RwySlope, Hi, 2},
    {T, EveryCase, Any, item::Altimeter, Lo, 25.5},
    {T, EveryCase, Any, item::Altimeter, Hi, 32.5},
    {T, EveryCase, Any, item::Altimeter, Lo, 860},
    {T, EveryCase, Any, item::Altimeter, Hi, 1100},
    {T, EveryCase, Any, item::OAT, Lo, -45},
    {T, EveryCase, Any, item::OAT, Hi, 55},
    {T, EveryCase, Any, item::WindDir, Lo, 0},
    {T, EveryCase, Any, item::WindDir, Hi, 360},
    {T, EveryCase, Any, item::WindSpeed, Lo, 0},
    {T, EveryCase, Any, item::WindSpeed, Hi, 99},
    {T, EveryCase, Unit::Percent, item::SIDGradient, Lo, 0},
    {T, Case1, Unit::Percent, item::SIDGradient, Hi, 13.7},
    {T, Case2, Unit::Percent, item::SIDGradient, Hi, 12},
    {T, Case3, Unit::Percent, item::SIDGradient, Hi, 13},
    {T, EveryCase, Unit::FtPerNm, item::SIDGradient, Lo, 0},
    {T, Case1, Unit::FtPerNm, item::SIDGradient, Hi, 832},
    {T, Case2, Unit::FtPerNm, item::SIDGradient, Hi, 787},
    {T, Case3, Unit::FtPerNm, item::SIDGradient, Hi, 887},
    {T, EveryCase, Any, item::ObsHeight, Lo, 0},
    {T, EveryCase, Any, item::ObsHeight, Hi, 1500},
    {T, EveryCase, Any, item::ObsDist, Hi, 80000},
    {T, EveryCase, Any, item::Weight, Lo, 10000},
    {T, EveryCase, Any, item::Weight, Hi, 15000},

    {L, EveryCase, Any, item::FieldElev, Lo, -1000},
    {L, EveryCase, Any, item::RwyHeading, Lo, 0},
    {L, EveryCase, Any, item::RwyHeading, Hi, 360},
    {L, EveryCase, Any, item::RwyLength, Lo, 1200},
    {L, EveryCase, Any, item::RwyLength, Hi, 18100},
    {L, EveryCase, Any, item::RwySlope, Lo, -2},
    {L, EveryCase, Any, item::RwySlope, Hi, 2},
    {L, EveryCase, Any, item::Altimeter, Lo, 25.5},
    {L, EveryCase, Any, item::Altimeter, Hi, 32.5},
    {L, EveryCase, Any, item::Altimeter, Lo, 860},
    {L, EveryCase, Any, item::Altimeter, Hi, 1100},
    {L, EveryCase, Any, item::OAT, Lo, -45},
    {L, EveryCase, Any, item::OAT, Hi, 55},
    {L, EveryCase, Any, item::WindDir, Lo, 0},
    {L, EveryCase, Any, item::WindDir, Hi, 360},
    {L, EveryCase, Any, item::WindSpeed, Lo, 0},
    {L, EveryCase, Any, item::WindSpeed, Hi, 99},
    // An empty box or 0 stands for the greatest weight.
    {L, EveryCase, Any, item::Weight, Lo, 0},
    {L, EveryCase, Any, item::Weight, Hi, 0},
    {L, EveryCase, Any, item::Weight, Lo, 10000},
    {L, EveryCase, Any, item::Weight, Hi, 15000},
};

bool holdsFor(const PinnedEnd& p, const BoundsRow& row)
{
    return p.window == row.window && (p.cases & (1 << (row.column - 1))) != 0 &&
           (p.unit == Unit::Any || (p.unit == Unit::Percent) == row.sidPercent);
}

class BoundedItems : public ::testing::TestWithParam<BoundsRow> {
protected:
    void SetUp() override { ResetLandingRun(); }
};

TEST_P(BoundedItems, EndsTakenAndJustBeyondRefused)
{
    const BoundsRow& row = GetParam();
    ASSERT_TRUE(faultsWith(row, item::Weight, "12000").empty()) << faultsWith(row, item::Weight, "12000");
    int pinned = 0;
    for (const PinnedEnd& p : pinnedEnds) {
        if (!holdsFor(p, row)) continue;
        ++pinned;
        const item::Traits& t = item::traitsOf(p.id);
        // A tenth beyond an end, the finest step a box figure takes in these checks.
        const double outside = p.end == End::Low ? p.value - 0.1 : p.value + 0.1;
        SCOPED_TRACE(std::string(t.faultLine) + " at " + NumText(p.value));
        EXPECT_FALSE(refusedWith(faultsWith(row, p.id, NumText(p.value)), t.faultLine));
        EXPECT_TRUE(refusedNaming(faultsWith(row, p.id, NumText(outside)), t.faultLine, NumText(p.value)))
            << NumText(outside) << "\n" << faultsWith(row, p.id, NumText(outside));
    }
    EXPECT_GT(pinned, 0);
}

// Every end the bounds table gives has its row above.
TEST_P(BoundedItems, EveryEndOfTheTableIsPinned)
{
    const BoundsRow& row = GetParam();
    App().SIDGradientPercent = row.sidPercent;
    for (const item::Traits& t : item::Table) {
        const cases::Taken taken = cases::BoundsOf(row.window, row.column, t.id, App());
        if (!taken.bounded()) continue;
        for (const cases::Range& r : {taken.range, taken.alsoTaken}) {
            if (r.empty()) continue;
            for (const auto& [end, value] : {std::pair{End::Low, r.low}, std::pair{End::High, r.high}}) {
                if (!std::isfinite(value)) continue;
                const bool found = std::any_of(std::begin(pinnedEnds), std::end(pinnedEnds), [&](const PinnedEnd& p) {
                    return holdsFor(p, row) && p.id == t.id && p.end == end && p.value == value;
                });
                EXPECT_TRUE(found) << t.faultLine << (end == End::Low ? " from " : " up to ") << NumText(value)
                                   << " has no row among the pinned ends";
            }
        }
    }
}

// The faults of a request of the row's window with item k empty, in a case that passes every
// check and whose options make the request read item k when `readIt`, else leave it unread
// (the SID and obstacle boxes clear, the weight not used).
std::string faultsWithEmpty(const BoundsRow& row, item::Id k, bool readIt, item::Texts& itemsAfter)
{
    AppState& s = App();
    s.SIDGradientPercent = row.sidPercent;
    perf::Engine e;
    if (row.window == MainWindow::Landing) {
        landing::CaseEntry c = ValidLandingCase(row.column);
        c.items[k].clear();
        const std::string faults = landing::CheckLandingCase(c, s, e);
        itemsAfter = c.items;
        return faults;
    }
    takeoff::CaseEntry c;
    c.column = row.column;
    c.items = ValidLandingCase(row.column).items;
    c.depthText = "0.25";
    const bool sid = k == item::SIDGradient || k == item::SIDAltitude;
    c.items[item::SIDGradient] = row.sidPercent ? "3" : "300";
    c.items[item::SIDAltitude] = "5000";
    c.items[item::ObsHeight] = "100";
    c.items[item::ObsDist] = "20000";
    c.sidTicked = readIt && sid;
    c.obstacleTicked = readIt && !sid;
    c.useWeight = readIt;
    c.items[k].clear();
    const std::string faults = takeoff::CheckTakeoffCase(c, s, e);
    itemsAfter = c.items;
    return faults;
}

// Whether a request of `window` reads item k at all (given the options that open its row).
bool readBy(MainWindow window, item::Id k)
{
    // No chart credits a stopway or a clearway: an empty one is none, in either window.
    if (k == item::Stopway || k == item::Clearway) return false;
    if (window == MainWindow::Takeoff) return true;
    return !(k == item::SIDGradient || k == item::SIDAltitude || k == item::ObsHeight || k == item::ObsDist);
}

// A box left empty is never computed as 0: it stays empty, and the request that reads it names
// it as empty, whatever figure 0 would have been for it; a box the request does not read (a
// row its options leave closed) stays empty unnamed.
TEST_P(BoundedItems, EmptyBoxStaysEmptyAndIsNamedWhereRead)
{
    const BoundsRow& row = GetParam();
    for (const item::Traits& t : item::Table) {
        SCOPED_TRACE(t.faultLine);
        for (const bool open : {true, false}) {
            // Rows a takeoff case reads only when its options open them.
            const bool opened = row.window == MainWindow::Takeoff &&
                                (t.frame == item::Frame::ObstacleSid || t.id == item::Weight);
            const bool read = readBy(row.window, t.id) && (open || !opened);
            item::Texts after;
            const std::string faults = faultsWithEmpty(row, t.id, open, after);
            EXPECT_EQ(after[t.id], "") << "open " << open;
            const std::string named = std::string("Please check the following:\r\n") + t.faultLine + " (box empty)\r\n";
            EXPECT_EQ(faults, read ? named : std::string()) << "open " << open;
        }
    }
}

// Of two ticked boxes, the one with a figure chooses the mode; the other, left empty, is not
// read, as a 0 typed there is not.
TEST(EmptyRequirementBox, BesideTheOtherTickedOneIsNotRead)
{
    for (const bool sidEntered : {true, false}) {
        SCOPED_TRACE(sidEntered ? "SID entered" : "obstacle entered");
        AppState& s = App();
        s = AppState{};
        s.MinTOWeight = 10000;
        s.MaxTOWeight = 15000;
        perf::Engine e;
        takeoff::CaseEntry c;
        c.column = 2;
        c.items = ValidLandingCase(2).items;
        c.depthText = "0.25";
        c.sidTicked = c.obstacleTicked = true;
        c.useWeight = true;
        c.items[item::SIDGradient] = sidEntered ? "300" : "";
        c.items[item::SIDAltitude] = "5000";
        c.items[item::ObsHeight] = sidEntered ? "" : "100";
        c.items[item::ObsDist] = "20000";
        EXPECT_EQ(takeoff::CheckTakeoffCase(c, s, e), "");
        EXPECT_EQ(e.ObsMode, sidEntered ? 1 : 2);
    }
}

const BoundsRow boundsRows[] = {
    {"Takeoff_case_1_SID_in_ft_per_NM", MainWindow::Takeoff, 1, false},
    {"Takeoff_case_2_SID_in_ft_per_NM", MainWindow::Takeoff, 2, false},
    {"Takeoff_case_3_SID_in_ft_per_NM", MainWindow::Takeoff, 3, false},
    {"Takeoff_case_1_SID_in_percent", MainWindow::Takeoff, 1, true},
    {"Takeoff_case_2_SID_in_percent", MainWindow::Takeoff, 2, true},
    {"Takeoff_case_3_SID_in_percent", MainWindow::Takeoff, 3, true},
    {"Landing_case_1", MainWindow::Landing, 1, false},
    {"Landing_case_2", MainWindow::Landing, 2, false},
    {"Landing_case_3", MainWindow::Landing, 3, false},
};

INSTANTIATE_TEST_SUITE_P(Windows, BoundedItems, ::testing::ValuesIn(boundsRows),
                         [](const ::testing::TestParamInfo<BoundsRow>& info) { return std::string(info.param.name); });

}  // namespace
