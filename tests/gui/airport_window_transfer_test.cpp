// Picking a runway end in the airport data window writes it into the case shown in the
// window that opened it; Done keeps what was written, Cancel puts the case back.
#include "airport_window_support.h"
#include "tests/support/landing_run.h"

#include "core/case_items.h"
#include "requests/caseoutcome.h"
#include "windows/airports/frmdbupdate.h"
#include "windows/cases/caseform.h"

#include <array>
#include <functional>
#include <optional>
#include <tuple>

namespace {

struct CaseItems {
    QString elevation, heading, length, slope, airportLine;
    QString lengthNote{};   // beside the length box; the takeoff window has none
    bool operator==(const CaseItems&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CaseItems& c)
{
    return os << c.elevation.toStdString() << " | " << c.heading.toStdString() << " | " << c.length.toStdString()
              << " | " << c.slope.toStdString() << " | " << c.airportLine.toStdString() << " | "
              << c.lengthNote.toStdString();
}

template <class F>
CaseItems ItemsOf(F& f, int n)
{
    auto& in = f.inputs(n);
    const ui::Label* note = f.lengthNote(n);
    return {in(1).text(), in(2).text(), in(3).text(), in(6).text(), f.TextInfo(n).text(),
            note ? note->caption() : QString()};
}

template <class F>
void SetItems(F& f, int n, const CaseItems& c)
{
    auto& in = f.inputs(n);
    in(1).setText(c.elevation);
    in(2).setText(c.heading);
    in(3).setText(c.length);
    in(6).setText(c.slope);
    f.TextInfo(n).setText(c.airportLine);
}

const CaseItems kBefore{"111", "222", "3333", "0.5", "OLD - Old Field"};

struct PickRow {
    const char* name;
    int position;   // in the pick list, from 0
    CaseItems written;
};

void PrintTo(const PickRow& r, std::ostream* os) { *os << r.name; }

class RunwayEndPick : public AirportWindowTest, public ::testing::WithParamInterface<PickRow> {};

TEST_P(RunwayEndPick, WritesTheEndIntoTheTakeoffCaseShown)
{
    App().ColumnNo = 2;
    Form1T& t = ui::form<Form1T>();
    SetItems(t, 2, kBefore);
    t.inputs(2)(4).setText("44");
    t.inputs(2)(5).setText("55");
    const CaseItems case1 = ItemsOf(t, 1);
    FrmArptDB& w = search(QStringLiteral("KTST"));
    EXPECT_FALSE(t.enabled()) << "the opener waits while the airport window is open";

    w.Combo1.setListIndex(GetParam().position);
    EXPECT_EQ(ItemsOf(t, 2), GetParam().written);
    EXPECT_EQ(t.inputs(2)(4).text(), QStringLiteral("44")) << "stopway is not written";
    EXPECT_EQ(t.inputs(2)(5).text(), QStringLiteral("55")) << "clearway is not written";
    EXPECT_EQ(ItemsOf(t, 1), case1) << "only the shown case changes";
}

const PickRow pickRows[] = {
    {"first_entry_is_first_end_of_runway_1", 0, {"7820", "75", "5000", "1", "KTST - Test Field"}},
    {"second_entry_is_second_end_downhill", 1, {"7820", "255", "5000", "-1", "KTST - Test Field"}},
    // Neither a heading nor a slope the database lacks is written as a figure: the box says it
    // is unknown, and Go asks for it.
    {"end_without_true_heading_or_elevations_writes_unknown", 2,
     {"7820", "unknown", "3000", "unknown", "KTST - Test Field"}},
    {"fourth_entry_is_second_end_of_runway_2", 3, {"7820", "340", "3000", "unknown", "KTST - Test Field"}},
};

INSTANTIATE_TEST_SUITE_P(Ends, RunwayEndPick, ::testing::ValuesIn(pickRows),
                         [](const ::testing::TestParamInfo<PickRow>& i) { return std::string(i.param.name); });

struct WindowPickRow {
    const char* name;
    const char* window;       // FormInUse: "Takeoff" or "Landing"
    const char* identifier;
    int position;
    CaseItems written;
};

void PrintTo(const WindowPickRow& r, std::ostream* os) { *os << r.name; }

class PickIntoEitherWindow : public AirportWindowTest, public ::testing::WithParamInterface<WindowPickRow> {};

// DSPL: runway 05/23 of 5972 ft, its end 23 with a threshold displaced 3740 ft; runway 04/22,
// the elevation of 04 missing.
TEST_P(PickIntoEitherWindow, WritesWhatTheDatabaseTellsForThatUse)
{
    const WindowPickRow& r = GetParam();
    App().FormInUse = r.window;
    App().ColumnNo = 2;
    auto& f = App().FormInUse == "Landing" ? static_cast<cases::CaseForm&>(ui::form<Form1L>())
                                           : static_cast<cases::CaseForm&>(ui::form<Form1T>());
    SetItems(f, 2, kBefore);
    FrmArptDB& w = search(QString::fromLatin1(r.identifier));
    w.Combo1.setListIndex(r.position);
    EXPECT_EQ(ItemsOf(f, 2), r.written);
}

const WindowPickRow windowPickRows[] = {
    // The note says so beside the length box; the airport line names the airport alone.
    {"landing_on_a_displaced_threshold_gets_the_runway_beyond_it", "Landing", "DSPL", 1,
     {"100", "225", "2232", "-0.67", "DSPL - Displaced Threshold Field", "DTHR\r\n3740 ft"}},
    {"takeoff_from_that_end_keeps_the_whole_runway", "Takeoff", "DSPL", 1,
     {"100", "225", "5972", "-0.67", "DSPL - Displaced Threshold Field"}},
    {"landing_on_the_other_end_keeps_the_whole_runway", "Landing", "DSPL", 0,
     {"100", "45", "5972", "0.67", "DSPL - Displaced Threshold Field"}},
    {"landing_where_one_end_elevation_is_missing_leaves_the_slope", "Landing", "DSPL", 2,
     {"100", "36", "1762", "unknown", "DSPL - Displaced Threshold Field"}},
    {"takeoff_where_one_end_elevation_is_missing_leaves_the_slope", "Takeoff", "DSPL", 3,
     {"100", "216", "1762", "unknown", "DSPL - Displaced Threshold Field"}},
    {"landing_on_an_end_without_a_heading", "Landing", "KTST", 2,
     {"7820", "unknown", "3000", "unknown", "KTST - Test Field"}},
    {"airport_without_an_elevation_leaves_it_for_the_pilot", "Landing", "NOEL", 1,
     {"unknown", "268", "9186", "unknown", "NOEL - No Elevation Field"}},
    {"end_named_by_true_north_writes_its_true_heading", "Takeoff", "TRUN", 1,
     {"215", "350", "6500", "1", "TRUN - True North Field"}},
    {"other_identifier_form_picks_the_airport_found", "Landing", "80D", 0,
     {"1142", "100", "1185", "0", "K80D - Clare County Airport", "DTHR\r\n1218 ft"}},
    // RMKS 16: a threshold of 922 ft on a runway of 730 ft leaves a landing no length.
    {"landing_on_a_threshold_not_shorter_than_the_runway_has_no_length", "Landing", "RMKS", 4,
     {"480", "156", "unknown", "0.07", "RMKS - Remarks Field", "DTHR\r\n922 ft"}},
    {"takeoff_from_that_end_keeps_the_runway", "Takeoff", "RMKS", 4,
     {"480", "156", "730", "0.07", "RMKS - Remarks Field"}},
    // RMKS 04/22 lies elsewhere: its length, heading and slope are withheld.
    {"runway_lying_elsewhere_leaves_length_heading_and_slope", "Landing", "RMKS", 0,
     {"480", "unknown", "unknown", "unknown", "RMKS - Remarks Field"}},
};

INSTANTIATE_TEST_SUITE_P(Uses, PickIntoEitherWindow, ::testing::ValuesIn(windowPickRows),
                         [](const ::testing::TestParamInfo<WindowPickRow>& i) { return std::string(i.param.name); });

// Every way a runway enters a landing case carries the same distance available. A takeoff case
// filled by a pick of an end (the whole runway) is handed on to landing case 2 by Transfer, by
// a worksheet saved in takeoff and opened in landing, or by that worksheet opened in another
// takeoff case and then transferred: the landing case gets what a landing pick of the end gives,
// the runway less the end's displaced threshold with the note. A length typed over after the pick
// goes on with the airport line by Transfer, less the threshold of the end its heading still names;
// a worksheet of it is a runway no end gives (a file cannot tell a length typed from one of an
// edition since replaced), so opened its length is unknown; another heading typed makes the
// threshold, and the landing length, unknown. The note of an earlier pick in the landing case
// goes.
struct HandOnRow {
    const char* name;
    const char* identifier;
    int position;               // of the end in the pick list
    const char* typedLength;    // typed into the takeoff case after the pick; nullptr for none
    CaseItems landing;          // what landing case 2 holds after the hand-on
    const char* typedHeading = nullptr;   // typed into the takeoff case after the pick
    std::optional<CaseItems> byWorksheet = std::nullopt;   // where a worksheet gives another
};

void PrintTo(const HandOnRow& r, std::ostream* os) { *os << r.name; }

enum class HandOn { Transfer, Worksheet, WorksheetIntoTakeoffThenTransfer };

class RunwayHandedOn : public AirportWindowTest,
                       public ::testing::WithParamInterface<std::tuple<HandOnRow, HandOn>> {
protected:
    // The pick of `position` at `identifier` in case 2 of the window FormInUse names, then Done.
    void pick(const char* identifier, int position)
    {
        FrmArptDB& w = search(QString::fromLatin1(identifier));
        w.Combo1.setListIndex(position);
        w.CmndDone.click();
        ui::flushUnloadedForms();
    }
};

TEST_P(RunwayHandedOn, LandingGetsWhatALandingPickGives)
{
    const auto& [row, way] = GetParam();
    App().ColumnNo = 2;
    Form1L& l = ui::form<Form1L>();
    Form1T& t = ui::form<Form1T>();
    // Landing case 2 holds an earlier pick with its note.
    App().FormInUse = "Landing";
    pick("DSPL", 1);
    ASSERT_EQ(l.lengthNote(2)->caption(), QStringLiteral("DTHR\r\n3740 ft"));

    App().FormInUse = "Takeoff";
    pick(row.identifier, row.position);
    if (row.typedLength) t.inputs(2)(item::RwyLength).setText(QString::fromLatin1(row.typedLength));
    if (row.typedHeading) t.inputs(2)(item::RwyHeading).setText(QString::fromLatin1(row.typedHeading));
    const QString worksheet = QString::fromStdString((folder / "runway.a3c").string());
    if (way != HandOn::Transfer) {
        desktop.dialogs.fileNames = {worksheet};
        t.mnuFileSave.click();
    }
    if (way == HandOn::WorksheetIntoTakeoffThenTransfer) {
        t.clearButton(2).click();
        desktop.dialogs.fileNames = {worksheet};
        t.mnuFileOpen.click();
    }
    App().FormInUse = "Landing";
    if (way == HandOn::Worksheet) {
        desktop.dialogs.fileNames = {worksheet};
        l.mnuFileOpen.click();
    } else {
        // The transfer asks before it replaces the earlier pick's runway: the pilot says Yes.
        desktop.dialogs.answers = {ui::vbYes};
        l.CmndCopyTOdata2.click();
    }
    EXPECT_EQ(ItemsOf(l, 2), way != HandOn::Transfer && row.byWorksheet ? *row.byWorksheet : row.landing);
    for (const auto& m : desktop.dialogs.messages)
        EXPECT_TRUE(m.prompt.startsWith("The transfer of Takeoff Case 2 replaces in Landing Case 2:") ||
                    (row.byWorksheet &&
                     m.prompt.startsWith("The runways of these cases are now as the installed airport database gives them:")))
            << m.prompt.toStdString();
}

const HandOnRow handOnRows[] = {
    {"end_with_a_displaced_threshold", "DSPL", 1, nullptr,
     {"100", "225", "2232", "-0.67", "DSPL - Displaced Threshold Field", "DTHR\r\n3740 ft"}},
    {"other_end_without_one", "DSPL", 0, nullptr,
     {"100", "45", "5972", "0.67", "DSPL - Displaced Threshold Field", ""}},
    // Not shorter than the runway: no landing length, and Go asks for one.
    {"threshold_not_shorter_than_the_runway", "RMKS", 4, nullptr,
     {"480", "156", "unknown", "0.07", "RMKS - Remarks Field", "DTHR\r\n922 ft"}},
    {"airport_found_by_its_other_identifier_form", "80D", 0, nullptr,
     {"1142", "100", "1185", "0", "K80D - Clare County Airport", "DTHR\r\n1218 ft"}},
    // The heading is still the end's, and so is the threshold; the line names that end.
    {"length_typed_over_after_the_pick", "DSPL", 1, "5000",
     {"100", "225", "1260", "-0.67", "DSPL - Displaced Threshold Field", "DTHR\r\n3740 ft"}, nullptr,
     CaseItems{"100", "225", "unknown", "-0.67", "DSPL - Displaced Threshold Field", "DTHR\r\nunknown"}},
    {"heading_typed_over_after_the_pick", "DSPL", 1, nullptr,
     {"100", "45", "unknown", "-0.67", "Airport Name, Location", "DTHR\r\nunknown"}, "45"},
};

using HandOnParam = std::tuple<HandOnRow, HandOn>;

std::string HandOnName(const ::testing::TestParamInfo<HandOnParam>& i)
{
    static const char* const ways[] = {"transfer", "worksheet", "worksheet_into_takeoff_then_transfer"};
    return std::string(std::get<0>(i.param).name) + "_by_" + ways[static_cast<int>(std::get<1>(i.param))];
}

INSTANTIATE_TEST_SUITE_P(Ways, RunwayHandedOn,
                         ::testing::Combine(::testing::ValuesIn(handOnRows),
                                            ::testing::Values(HandOn::Transfer, HandOn::Worksheet,
                                                              HandOn::WorksheetIntoTakeoffThenTransfer)),
                         HandOnName);

// The same ends picked in the landing window give what the hand-ons above give.
using LandingPickOfTheSameEnds = AirportWindowTest;

TEST_F(LandingPickOfTheSameEnds, GivesWhatAHandOnGives)
{
    App().FormInUse = "Landing";
    App().ColumnNo = 2;
    Form1L& l = ui::form<Form1L>();
    for (const HandOnRow& row : handOnRows) {
        if (row.typedLength || row.typedHeading) continue;
        FrmArptDB& w = search(QString::fromLatin1(row.identifier));
        w.Combo1.setListIndex(row.position);
        EXPECT_EQ(ItemsOf(l, 2), row.landing) << row.name;
    }
}

using AirportTransfer = AirportWindowTest;

// The SID and obstacle requirement of a takeoff case goes with its runway: a pick of another
// runway asks whether to clear it (the question names the runway replaced and the requirement);
// Yes clears it (both boxes clear, their rows empty), No keeps it; Cancel puts it back as it
// was. A pick of the same runway again, or into a case that held no runway yet, keeps it
// without a question.
enum class HeldRunway { Other, SameAsPicked, None };
struct RequirementRow {
    const char* name;
    HeldRunway held;
    const char* sid;        // item 11 and 12
    const char* altitude;
    const char* obstacle;   // items 13 and 14
    const char* distance;
    int answer;
    bool asked;
    bool cleared;
    const char* named = "";  // what the question says the case held
};
void PrintTo(const RequirementRow& r, std::ostream* os) { *os << r.name; }

class RequirementOnPick : public AirportWindowTest, public ::testing::WithParamInterface<RequirementRow> {};

TEST_P(RequirementOnPick, IsAskedAboutOnlyForAnotherRunway)
{
    const RequirementRow& r = GetParam();
    App().ColumnNo = 2;
    App().SIDGradientPercent = true;
    Form1T& t = ui::form<Form1T>();
    switch (r.held) {
    case HeldRunway::Other: SetItems(t, 2, kBefore); break;
    case HeldRunway::SameAsPicked: SetItems(t, 2, {"7820", "75", "5000", "1", "KTST - Test Field"}); break;
    case HeldRunway::None: SetItems(t, 2, {"", "", "0", "", ""}); break;
    }
    const cases::RunwayRequirement held{1, 1, {r.sid, r.altitude, r.obstacle, r.distance}};
    t.ShowRequirement(2, held);
    FrmArptDB& w = search(QStringLiteral("KTST"));
    desktop.dialogs.messages.clear();
    desktop.dialogs.answers = {r.answer};
    w.Combo1.setListIndex(0);
    ASSERT_EQ(desktop.dialogs.messages.size(), r.asked ? 1u : 0u);
    if (r.asked) {
        const QString prompt = desktop.dialogs.messages[0].prompt;
        EXPECT_TRUE(prompt.startsWith("Runway 09 of KTST - Test Field replaces the runway of OLD - Old Field.\r\n"))
            << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(QString::fromLatin1(r.named))) << prompt.toStdString();
    }
    const cases::RunwayRequirement now = t.Requirement(2);
    if (r.cleared) {
        EXPECT_EQ(now.sidBox, 0);
        EXPECT_EQ(now.obstacleBox, 0);
        EXPECT_EQ(now.items, (std::array<QString, 4>{}));
        EXPECT_FALSE(t.inputs(2)(item::SIDGradient).visible());
    } else {
        EXPECT_EQ(now.sidBox, 1);
        EXPECT_EQ(now.items, held.items);
    }
    // Cancel gives the case back its runway and its requirement as they were.
    w.CmndCancel.click();
    EXPECT_EQ(t.Requirement(2).items, held.items);
    EXPECT_EQ(t.Requirement(2).sidBox, 1);
    EXPECT_EQ(t.Requirement(2).obstacleBox, 1);
}

INSTANTIATE_TEST_SUITE_P(Picks, RequirementOnPick, ::testing::Values(
    RequirementRow{"sid_of_another_runway_cleared_on_yes", HeldRunway::Other, "6", "9000", "0", "0", ui::vbYes, true,
                   true, "The case's SID Gradient 6 % to 9000 ft was entered for that runway."},
    RequirementRow{"sid_of_another_runway_kept_on_no", HeldRunway::Other, "6", "9000", "0", "0", ui::vbNo, true, false,
                   "SID Gradient 6 % to 9000 ft"},
    RequirementRow{"obstacle_of_another_runway_cleared_on_yes", HeldRunway::Other, "0", "0", "600", "25000",
                   ui::vbYes, true, true, "The case's Obstacle 600 ft High at 25000 ft was entered"},
    RequirementRow{"both_named", HeldRunway::Other, "6", "9000", "600", "25000", ui::vbNo, true, false,
                   "SID Gradient 6 % to 9000 ft and Obstacle 600 ft High at 25000 ft"},
    RequirementRow{"no_requirement_no_question", HeldRunway::Other, "0", "", "0", "", ui::vbYes, false, false},
    RequirementRow{"same_runway_again_keeps_it", HeldRunway::SameAsPicked, "6", "9000", "0", "0", ui::vbYes, false,
                   false},
    RequirementRow{"typed_before_any_runway_keeps_it", HeldRunway::None, "6", "9000", "0", "0", ui::vbYes, false,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// The landing window has no requirement: a pick there asks nothing.
TEST_F(AirportTransfer, LandingPickAsksNothingOfARequirement)
{
    App().FormInUse = "Landing";
    Form1L& l = ui::form<Form1L>();
    SetItems(l, 1, kBefore);
    l.inputs(1)(item::SIDGradient).setText("6");
    FrmArptDB& w = search(QStringLiteral("KTST"));
    desktop.dialogs.messages.clear();
    w.Combo1.setListIndex(0);
    EXPECT_TRUE(desktop.dialogs.messages.empty());
    EXPECT_EQ(l.inputs(1)(item::SIDGradient).text(), "6");
}

// The weather of a case goes with its airport and runway: a pick of another runway, in either
// window, asks whether to clear it (naming the runway replaced and the weather); Yes empties
// the four boxes, which Go then names, No keeps it; Cancel puts it back. The same runway again,
// or a case that held no runway or no weather, keeps it without a question.
struct WeatherRow {
    const char* name;
    const char* window;
    HeldRunway held;
    std::array<const char*, 4> weather;  // altimeter, temperature, wind direction, wind speed
    int answer;
    bool asked;
    bool cleared;
};
void PrintTo(const WeatherRow& r, std::ostream* os) { *os << r.name; }

class WeatherOnPick : public AirportWindowTest, public ::testing::WithParamInterface<WeatherRow> {};

TEST_P(WeatherOnPick, IsAskedAboutForAnotherRunway)
{
    const WeatherRow& r = GetParam();
    App().FormInUse = r.window;
    App().ColumnNo = 2;
    cases::CaseForm& f = std::string(r.window) == "Takeoff" ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                                            : static_cast<cases::CaseForm&>(ui::form<Form1L>());
    switch (r.held) {
    case HeldRunway::Other: SetItems(f, 2, kBefore); break;
    case HeldRunway::SameAsPicked: SetItems(f, 2, {"7820", "75", "5000", "1", "KTST - Test Field"}); break;
    case HeldRunway::None: SetItems(f, 2, {"", "", "0", "", ""}); break;
    }
    std::array<QString, 4> held;
    for (std::size_t i = 0; i < 4; ++i) {
        held[i] = QString::fromLatin1(r.weather[i]);
        f.inputs(2)(cases::WeatherItems[i]).setText(held[i]);
    }
    FrmArptDB& w = search(QStringLiteral("KTST"));
    desktop.dialogs.messages.clear();
    desktop.dialogs.answers = {r.answer};
    w.Combo1.setListIndex(0);
    ASSERT_EQ(desktop.dialogs.messages.size(), r.asked ? 1u : 0u);
    if (r.asked) {
        EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(),
                  "Runway 09 of KTST - Test Field replaces the runway of OLD - Old Field.\r\nThe case's weather "
                  "(Altimeter 1008, Temperature 12, Wind 270/8) was entered for that runway.\r\nClear it? (No: it "
                  "is kept for runway 09.)");
    }
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(f.inputs(2)(cases::WeatherItems[i]).text(), r.cleared ? QString() : held[i]) << i;
    w.CmndCancel.click();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(f.inputs(2)(cases::WeatherItems[i]).text(), held[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Picks, WeatherOnPick, ::testing::Values(
    WeatherRow{"landing_other_runway_cleared_on_yes", "Landing", HeldRunway::Other, {"1008", "12", "270", "8"},
               ui::vbYes, true, true},
    WeatherRow{"landing_other_runway_kept_on_no", "Landing", HeldRunway::Other, {"1008", "12", "270", "8"}, ui::vbNo,
               true, false},
    WeatherRow{"takeoff_other_runway_cleared_on_yes", "Takeoff", HeldRunway::Other, {"1008", "12", "270", "8"},
               ui::vbYes, true, true},
    WeatherRow{"same_runway_again_keeps_it", "Landing", HeldRunway::SameAsPicked, {"1008", "12", "270", "8"},
               ui::vbYes, false, false},
    WeatherRow{"typed_before_any_runway_keeps_it", "Takeoff", HeldRunway::None, {"1008", "12", "270", "8"},
               ui::vbYes, false, false},
    WeatherRow{"no_weather_no_question", "Landing", HeldRunway::Other, {"", "", "", ""}, ui::vbYes, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The airport line names the runway figures it was written with (by a pick, a worksheet, a
// transfer): a figure typed by hand over them takes the line off, so that no runway typed in
// prints under another airport's name; the figure typed back puts it back. A line the pilot
// typed himself stays, as does the line when a figure is typed back to what the pick wrote.
struct TypedOverRow {
    const char* name;
    const char* window;
    std::function<void(cases::CaseForm&)> then;
    const char* line;   // the airport line left
};
void PrintTo(const TypedOverRow& r, std::ostream* os) { *os << r.name; }

class RunwayTypedOverAPick : public AirportWindowTest, public ::testing::WithParamInterface<TypedOverRow> {};

TEST_P(RunwayTypedOverAPick, TakesTheAirportLineOff)
{
    const TypedOverRow& r = GetParam();
    App().FormInUse = r.window;
    auto& f = App().FormInUse == "Landing" ? static_cast<cases::CaseForm&>(ui::form<Form1L>())
                                           : static_cast<cases::CaseForm&>(ui::form<Form1T>());
    SetItems(f, 1, kBefore);
    FrmArptDB& w = search(QStringLiteral("KTST"));
    w.Combo1.setListIndex(0);
    w.CmndDone.click();
    ASSERT_EQ(f.TextInfo(1).text(), "KTST - Test Field");
    r.then(f);
    EXPECT_EQ(f.TextInfo(1).text(), QString::fromLatin1(r.line));
}

const auto typeInto = [](int item, const char* text) {
    return [=](cases::CaseForm& f) { f.inputs(1)(item).setText(QString::fromLatin1(text)); };
};
const char* const prompt = cases::AirportLinePrompt;

INSTANTIATE_TEST_SUITE_P(Edits, RunwayTypedOverAPick, ::testing::Values(
    TypedOverRow{"takeoff_elevation", "Takeoff", typeInto(1, "1900"), prompt},
    TypedOverRow{"takeoff_heading", "Takeoff", typeInto(2, "262"), prompt},
    TypedOverRow{"takeoff_length_keeps_it", "Takeoff", typeInto(3, "6562"), "KTST - Test Field"},
    TypedOverRow{"takeoff_slope", "Takeoff", typeInto(6, "0.3"), prompt},
    TypedOverRow{"landing_length", "Landing", typeInto(3, "6562"), prompt},
    TypedOverRow{"landing_elevation_emptied", "Landing", typeInto(1, ""), prompt},
    TypedOverRow{"weather_typed_keeps_it", "Takeoff", typeInto(8, "28"), "KTST - Test Field"},
    TypedOverRow{"figure_typed_back_puts_it_back", "Takeoff",
                 [](cases::CaseForm& f) {
                     f.inputs(1)(1).setText("");
                     f.inputs(1)(1).setText("7820");
                 },
                 "KTST - Test Field"},
    TypedOverRow{"line_typed_by_the_pilot_stays", "Landing",
                 [](cases::CaseForm& f) {
                     f.TextInfo(1).setText("LOWI - Innsbruck");
                     f.inputs(1)(3).setText("6562");
                 },
                 "LOWI - Innsbruck"},
    TypedOverRow{"clear_forgets_the_pick", "Takeoff",
                 [](cases::CaseForm& f) {
                     f.clearButton(1).click();
                     for (int k : {1, 2, 3, 6}) f.inputs(1)(k).setText(k == 1 ? "7820" : k == 2 ? "75" : k == 3 ? "5000" : "1");
                 },
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The note beside the length box explains the length a landing pick wrote, and goes with it.
struct NoteRow {
    const char* name;
    std::function<void(Form1L&, FrmArptDB&)> after;   // what happens after the pick of DSPL 23
    CaseItems left;
};

void PrintTo(const NoteRow& r, std::ostream* os) { *os << r.name; }

class LengthNote : public AirportWindowTest, public ::testing::WithParamInterface<NoteRow> {};

TEST_P(LengthNote, StaysOnlyWithTheLengthItExplains)
{
    App().FormInUse = "Landing";
    App().ColumnNo = 2;
    Form1L& l = ui::form<Form1L>();
    SetItems(l, 2, kBefore);
    FrmArptDB& w = search(QStringLiteral("DSPL"));
    w.Combo1.setListIndex(1);
    ASSERT_EQ(l.lengthNote(2)->caption(), QStringLiteral("DTHR\r\n3740 ft"));
    GetParam().after(l, w);
    EXPECT_EQ(ItemsOf(l, 2), GetParam().left);
}

const NoteRow noteRows[] = {
    {"done_keeps_it", [](Form1L&, FrmArptDB& w) { w.CmndDone.click(); },
     {"100", "225", "2232", "-0.67", "DSPL - Displaced Threshold Field", "DTHR\r\n3740 ft"}},
    // The airport line goes too: the length typed is no longer the database's for that end.
    {"editing_the_length_takes_it_off", [](Form1L& l, FrmArptDB&) { l.inputs(2)(3).setText("2200"); },
     {"100", "225", "2200", "-0.67", cases::AirportLinePrompt, ""}},
    {"picking_the_other_end_takes_it_off", [](Form1L&, FrmArptDB& w) { w.Combo1.setListIndex(0); },
     {"100", "45", "5972", "0.67", "DSPL - Displaced Threshold Field", ""}},
    {"cancel_puts_back_the_case_as_it_was_without_it", [](Form1L&, FrmArptDB& w) { w.CmndCancel.click(); },
     kBefore},
    {"clear_takes_it_off", [](Form1L& l, FrmArptDB& w) { w.CmndDone.click(); l.clearButton(2).click(); },
     {"", "", "", "", "", ""}},
};

INSTANTIATE_TEST_SUITE_P(Changes, LengthNote, ::testing::ValuesIn(noteRows),
                         [](const ::testing::TestParamInfo<NoteRow>& i) { return std::string(i.param.name); });

// Cancel gives back the note the case had when the window opened, with its length.
TEST_F(AirportTransfer, CancelPutsBackAnEarlierPicksNote)
{
    App().FormInUse = "Landing";
    Form1L& l = ui::form<Form1L>();
    search(QStringLiteral("DSPL")).Combo1.setListIndex(1);
    ui::form<FrmArptDB>().CmndDone.click();
    ui::flushUnloadedForms();
    const CaseItems picked = ItemsOf(l, 1);
    ASSERT_EQ(picked.lengthNote, QStringLiteral("DTHR\r\n3740 ft"));

    FrmArptDB& again = search(QStringLiteral("KTST"));
    again.Combo1.setListIndex(0);
    ASSERT_EQ(l.lengthNote(1)->caption(), QString());
    again.CmndCancel.click();
    EXPECT_EQ(ItemsOf(l, 1), picked);
}

// What a pick leaves unknown is asked for at every Go, not taken as 0 the second time.
TEST_F(AirportTransfer, GoAsksForTheSlopeAndHeadingAPickLeftUnknown)
{
    App().FormInUse = "Landing";
    App().ColumnNo = 1;
    Form1L& l = ui::form<Form1L>();
    const landing::CaseEntry valid = ValidLandingCase(1);
    for (int k = 1; k <= item::Count; ++k) l.inputs(1)(k).setText(QString::fromStdString(valid.items[k]));
    FrmArptDB& w = search(QStringLiteral("KTST"));
    w.Combo1.setListIndex(2);
    w.CmndDone.click();
    for (int press = 1; press <= 2; ++press) {
        l.CommandGo1.click();
        // (The field's 7820 ft refuses the weight too; what matters is that both are asked for.)
        EXPECT_TRUE(l.TextOutputA.text().startsWith(
            "Please check the following:\r\nRunway Heading (0 to 360 Deg)\r\nRunway Slope (-2 to 2 %)\r\n"))
            << "Go " << press << ": " << l.TextOutputA.text().toStdString();
        EXPECT_EQ(l.inputs(1)(2).text(), QStringLiteral("unknown"));
        EXPECT_EQ(l.inputs(1)(6).text(), QStringLiteral("unknown"));
    }
}

TEST_F(AirportTransfer, DoneKeepsThePickAndReenablesTheOpener)
{
    Form1T& t = ui::form<Form1T>();
    SetItems(t, 1, kBefore);
    FrmArptDB& w = search(QStringLiteral("KTST"));
    w.Combo1.setListIndex(3);
    w.Combo1.setListIndex(0);   // a later pick overwrites the same items
    w.CmndDone.click();
    EXPECT_EQ(ItemsOf(t, 1), (CaseItems{"7820", "75", "5000", "1", "KTST - Test Field"}));
    EXPECT_TRUE(t.enabled());
    EXPECT_FALSE(ui::formLoaded<FrmArptDB>());
}

TEST_F(AirportTransfer, CancelPutsTheLandingCaseBack)
{
    App().FormInUse = "Landing";
    App().ColumnNo = 3;
    Form1L& l = ui::form<Form1L>();
    SetItems(l, 3, kBefore);
    FrmArptDB& w = search(QStringLiteral("KTST"));
    EXPECT_FALSE(l.enabled());
    w.Combo1.setListIndex(1);
    ASSERT_EQ(ItemsOf(l, 3), (CaseItems{"7820", "255", "5000", "-1", "KTST - Test Field"}));
    w.CmndCancel.click();
    EXPECT_EQ(ItemsOf(l, 3), kBefore);
    EXPECT_TRUE(l.enabled());
    EXPECT_FALSE(ui::formLoaded<FrmArptDB>());
}

TEST_F(AirportTransfer, ReopeningStartsEmptyAndCancelRestoresWhatTheCaseHeldThen)
{
    Form1T& t = ui::form<Form1T>();
    SetItems(t, 1, kBefore);
    search(QStringLiteral("KTST")).Combo1.setListIndex(0);
    ui::form<FrmArptDB>().CmndDone.click();
    ui::flushUnloadedForms();

    FrmArptDB& again = openFromMenu();
    EXPECT_EQ(again.Combo1.listCount(), 0);
    EXPECT_TRUE(again.RTBox1.text().isEmpty());
    again.Text1.setText(QStringLiteral("ONL"));
    again.CmndFind.click();
    again.Combo1.setListIndex(0);
    again.CmndCancel.click();
    EXPECT_EQ(ItemsOf(t, 1), (CaseItems{"7820", "75", "5000", "1", "KTST - Test Field"}));
}

TEST_F(AirportTransfer, UpdateEntriesShowTheUpdateDialogBesideAnEnabledOpener)
{
    Form1T& t = ui::form<Form1T>();
    t.show();
    ASSERT_TRUE(t.mnuFileUpdate.enabled());
    t.mnuFileUpdate.click();
    EXPECT_TRUE(ui::formVisible<FrmDbUpdate>());
    EXPECT_TRUE(t.enabled());
    EXPECT_FALSE(ui::form<FrmDbUpdate>().CmndUpdate.enabled());
    EXPECT_TRUE(ui::form<FrmDbUpdate>().Label1.caption().isEmpty());
}

// The title bar's close is Cancel: the window closes and its opener is enabled again.
TEST_F(AirportTransfer, CloseBoxIsCancel)
{
    FrmArptDB& w = openFromMenu();
    w.window()->close();
    EXPECT_FALSE(ui::formVisible<FrmArptDB>());
    EXPECT_TRUE(ui::form<Form1T>().enabled());
}

TEST_F(AirportTransfer, PlacedBesideTheOpenerAndSizedToTheWorkArea)
{
    Form1T& t = ui::form<Form1T>();
    t.move(1200, 900);
    const double workArea = desktop.screen.workAreaHeightTwips();
    FrmArptDB& w = openFromMenu();
    EXPECT_DOUBLE_EQ(w.left(), 1700);
    EXPECT_DOUBLE_EQ(w.top(), 900);
    EXPECT_DOUBLE_EQ(w.height(), 7000);
    EXPECT_DOUBLE_EQ(w.width(), 9150) << "never narrower than 9150";
    EXPECT_DOUBLE_EQ(w.RTBox1.height(), workArea - 900 - 585 - 830);

    search(QStringLiteral("KTST"));
    EXPECT_DOUBLE_EQ(w.height(), workArea - 900 - 400);
    EXPECT_DOUBLE_EQ(w.RTBox1.height(), workArea - 900 - 585 - 830);
}

TEST_F(AirportTransfer, ReportBoxHeightIsNeverNegative)
{
    desktop.screen.workAreaTwips = 1200;
    FrmArptDB& w = openFromMenu();
    EXPECT_DOUBLE_EQ(w.RTBox1.height(), 0);
    w.setHeight(700);
    w.Form_Resize();
    EXPECT_DOUBLE_EQ(w.RTBox1.height(), 0);
}

struct SlopeRow {
    const char* name;
    const char* length;
    const char* thisEnd;
    const char* otherEnd;
    std::optional<double> slope;   // none: the database does not tell it
};

void PrintTo(const SlopeRow& r, std::ostream* os) { *os << r.name; }

class EndSlopes : public ::testing::TestWithParam<SlopeRow> {};

TEST_P(EndSlopes, PercentRoundedToHundredths)
{
    const SlopeRow& r = GetParam();
    const std::optional<double> slope = airports::EndSlope(r.length, r.thisEnd, r.otherEnd);
    ASSERT_EQ(slope.has_value(), r.slope.has_value());
    if (slope) {
        EXPECT_DOUBLE_EQ(*slope, *r.slope);
    }
}

const SlopeRow slopeRows[] = {
    {"uphill_one_percent", "5000", "100", "150", 1},
    {"downhill_one_percent", "5000", "150", "100", -1},
    {"smallest_uphill_slope_kept", "5000", "100", "101", 0.02},
    {"smallest_downhill_slope_kept", "5000", "101", "100", -0.02},
    {"below_two_hundredths_is_level", "5000", "100", "100.5", 0},
    {"half_hundredth_goes_up_when_uphill", "8000", "0", "10", 0.13},
    {"half_hundredth_goes_up_when_downhill", "8000", "10", "0", -0.12},
    {"no_length_is_unknown", "", "100", "150", std::nullopt},
    {"zero_length_is_unknown", "0", "100", "150", std::nullopt},
    {"missing_elevation_is_unknown", "5000", "", "150", std::nullopt},
    {"missing_other_elevation_is_unknown", "5000", "150", "", std::nullopt},
    // A field that is not one number is missing, not read by its leading digits.
    {"elevation_with_a_decimal_comma_is_missing", "5000", "100", "129,5", std::nullopt},
    {"elevation_with_a_blank_inside_is_missing", "5000", "1 00", "150", std::nullopt},
    {"length_with_trailing_text_is_missing", "50ft", "100", "150", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Slopes, EndSlopes, ::testing::ValuesIn(slopeRows),
                         [](const ::testing::TestParamInfo<SlopeRow>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// After a computed case, Clear, a pick and only an altimeter setting: Go names every box the
// pilot has still to fill, never computes a calm case at 0 degC that nobody typed.
struct ClearThenPickRow {
    const char* name;
    const char* window;  // FormInUse
};

void PrintTo(const ClearThenPickRow& r, std::ostream* os) { *os << r.name; }

class ClearThenPick : public AirportWindowTest, public ::testing::WithParamInterface<ClearThenPickRow> {};

TEST_P(ClearThenPick, GoNamesTheBoxesStillEmpty)
{
    App().FormInUse = GetParam().window;
    App().ColumnNo = 1;
    const bool landingWindow = App().FormInUse == "Landing";
    cases::CaseForm& f = landingWindow ? static_cast<cases::CaseForm&>(ui::form<Form1L>())
                                       : static_cast<cases::CaseForm&>(ui::form<Form1T>());
    const char* items[] = {"", "0", "90", "6000", "0", "0", "0", "29.92", "15", "90", "0", "0", "0", "0", "0", "0"};
    for (int k = 1; k <= item::Count; ++k) f.inputs(1)(k).setText(QString::fromLatin1(items[k]));
    f.goButton(1).click();
    ASSERT_FALSE(f.resultBoxA(1).text().startsWith("Please check")) << f.resultBoxA(1).text().toStdString();

    f.clearButton(1).click();
    for (int k = 1; k <= item::Count; ++k) EXPECT_EQ(f.inputs(1)(k).text(), QString()) << "item " << k;
    FrmArptDB& w = search(QStringLiteral("KTST"));
    w.Combo1.setListIndex(0);
    w.CmndDone.click();
    f.inputs(1)(item::Altimeter).setText(QStringLiteral("29.92"));
    f.goButton(1).click();

    const std::string boxA = f.resultBoxA(1).text().toStdString();
    EXPECT_EQ(boxA.rfind("Please check the following:\r\n", 0), 0u) << boxA;
    for (const char* named : {"Temperature (box empty)", "Wind Direction (box empty)", "Wind Speed (box empty)",
                              "Weight (box empty)"})
        EXPECT_NE(boxA.find(named), std::string::npos) << named << "\n" << boxA;
    EXPECT_NE(f.warningLabel(1).caption().toStdString(), cases::shown::NotLimitedMessage);
}

const ClearThenPickRow clearThenPickRows[] = {{"takeoff", "Takeoff"}, {"landing", "Landing"}};

INSTANTIATE_TEST_SUITE_P(Windows, ClearThenPick, ::testing::ValuesIn(clearThenPickRows),
                         [](const ::testing::TestParamInfo<ClearThenPickRow>& i) { return std::string(i.param.name); });

}  // namespace
