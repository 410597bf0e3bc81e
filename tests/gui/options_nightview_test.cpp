// Night view, day-view base colours and the colour exchange of the two case windows.
#include "options_support.h"

#include <functional>

namespace {

// Collects, for each of cases 1 to 3, input i and then label i for i from 1 to count. With count
// 15 that is 3 × 15 × 2 = 90 controls. Callers paint with 16 and check with 15, so row 16 is
// painted but falls outside every checked list.
template <class F>
std::vector<ui::Control*> inputRows(F& f, int count)
{
    std::vector<ui::Control*> rows;
    for (int n = 1; n <= 3; ++n)
        for (int i = 1; i <= count; ++i) {
            rows.push_back(&f.inputs(n)(i));
            rows.push_back(&f.labels(n)(i));
        }
    return rows;
}

// For each of cases 1 to 3, gathers the controls from caseColorTargets(n) followed by result boxes
// A and B. The night-view tests expect every one of these black with white text.
template <class F>
std::vector<ui::Control*> caseControls(F& f)
{
    std::vector<ui::Control*> all;
    for (int n = 1; n <= 3; ++n) {
        for (ui::Control* c : f.caseColorTargets(n)) all.push_back(c);
        all.push_back(&f.resultBoxA(n));
        all.push_back(&f.resultBoxB(n));
    }
    return all;
}

// Paints rows 1 to 16 rather than 15, so that row 16, which the command is expected to leave
// alone, also starts in the test colour.
template <class F>
void paintInputRows(F& f, ui::Color back, ui::Color fore)
{
    for (ui::Control* c : inputRows(f, 16)) {
        c->setBackColor(back);
        c->setForeColor(fore);
    }
}

// One row per value of FormInUse. The name labels the instance and is all PrintTo shows.
// takeoffRows says which window's input rows are expected to turn black on white.
struct NightRows {
    const char* name;
    const char* formInUse;
    bool takeoffRows;  // whose input rows turn night: the takeoff window's or the landing window's
};

// Makes gtest print just the row's name when it reports a failing parameter.
void PrintTo(const NightRows& r, std::ostream* os) { *os << r.name; }

class NightViewInputRows : public OptionsTest, public ::testing::WithParamInterface<NightRows> {};

// Paints every input row of both windows, and LabelIdent2, in one day colour, then sets FormInUse
// and runs the night command. Only the in-use window's rows 1 to 15 should change. The case
// controls of both windows should change in every row.
TEST_P(NightViewInputRows, ColourOneWindowsRowsAndEveryCaseOfBoth)
{
    Form1T& t = takeoff();
    Form1L& l = landing();
    // A colour that is neither black nor white, so any control the command leaves alone is easy to
    // recognise.
    constexpr ui::Color day = 0x123456;
    paintInputRows(t, day, day);
    paintInputRows(l, day, day);
    setPair(t.LabelIdent2, day, day);
    // Set after painting, so the only thing the rows differ in is this string.
    App().FormInUse = GetParam().formInUse;

    FormOptions::doCommandInvertBlack();

    // Takeoff rows go black/white only when the row marks takeoff as in use; otherwise they must
    // still hold the day colour.
    for (ui::Control* c : inputRows(t, 15)) {
        if (GetParam().takeoffRows) EXPECT_PAIR(*c, kBlack, kWhite);
        else EXPECT_PAIR(*c, day, day);
    }
    // The landing rows mirror the takeoff check: they turn night for every FormInUse except the
    // takeoff one.
    for (ui::Control* c : inputRows(l, 15)) {
        if (GetParam().takeoffRows) EXPECT_PAIR(*c, day, day);
        else EXPECT_PAIR(*c, kBlack, kWhite);
    }
    // Case controls turn night in both windows whatever window is in use.
    for (ui::Control* c : caseControls(t)) EXPECT_PAIR(*c, kBlack, kWhite);
    for (ui::Control* c : caseControls(l)) EXPECT_PAIR(*c, kBlack, kWhite);
    // Row 16 lies beyond the input count; identification labels carry no case colours.
    EXPECT_PAIR(t.Text1(16), day, day);
    // Row 16 is beyond the 15 rows the command is checked on, so it keeps the day colour.
    EXPECT_PAIR(l.Label3(16), day, day);
    EXPECT_PAIR(t.LabelIdent2, day, day);
}

// Only the exact string "Takeoff" sets takeoffRows. The lower-case row and the empty name both
// expect the landing rows to turn, so the match is case-sensitive. The lambda names each instance
// after its row.
INSTANTIATE_TEST_SUITE_P(
    FormInUse, NightViewInputRows,
    ::testing::Values(NightRows{"takeoff_in_use", "Takeoff", true}, NightRows{"landing_in_use", "Landing", false},
                      NightRows{"weight_and_balance_in_use", "WB", false},
                      NightRows{"enroute_in_use", "Enroute", false}, NightRows{"no_window_named", "", false},
                      NightRows{"lower_case_takeoff_is_another_name", "takeoff", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Goes from night view back to day view and checks the base colours. Input rows, warning labels,
// info lines and result boxes go white with black text. The Use box, bleed-air block, case frame,
// unit label and landing ice control go black with white text.
TEST_F(OptionsTest, DayViewBaseColoursAreTheSameWhateverCaseIsShownAndTwiceAsOnce)
{
    Form1T& t = takeoff();
    Form1L& l = landing();
    // ColumnNo 3 with ColumnIndex 2 shows a case other than the one set by SetUp. The test name
    // holds that the base colours do not depend on which case is shown.
    App().ColumnNo = 3;
    App().ColumnIndex = 2;
    FormOptions::doCommandInvertBlack();
    // The second pass runs the cancel command on a view that is already day view and must give the
    // same colours. Running it twice equals running it once.
    for (int pass = 1; pass <= 2; ++pass) {
        FormOptions::doCommandCancelInvertBlack();
        for (ui::Control* c : inputRows(t, 15)) EXPECT_PAIR(*c, kWhite, kBlack);
        for (ui::Control* c : inputRows(l, 15)) EXPECT_PAIR(*c, kWhite, kBlack);
        for (int n = 1; n <= 3; ++n) {
            for (ui::Control* c : {static_cast<ui::Control*>(&t.warningLabel(n)), static_cast<ui::Control*>(&t.TextInfo(n)),
                                   static_cast<ui::Control*>(&t.resultBoxA(n)), static_cast<ui::Control*>(&t.resultBoxB(n)),
                                   static_cast<ui::Control*>(&l.warningLabel(n)), static_cast<ui::Control*>(&l.TextInfo(n)),
                                   static_cast<ui::Control*>(&l.resultBoxA(n)), static_cast<ui::Control*>(&l.resultBoxB(n))})
                EXPECT_PAIR(*c, kWhite, kBlack);
            // configControls returns a struct of pointers, which is why its members are cast
            // without taking their address.
            const presentation::TakeoffConfigControls bleed = t.configControls(n);
            for (ui::Control* c : {static_cast<ui::Control*>(&t.CheckWeight(n)), static_cast<ui::Control*>(bleed.bleedFrame),
                                   static_cast<ui::Control*>(bleed.bleedOff), static_cast<ui::Control*>(bleed.bleedOn),
                                   static_cast<ui::Control*>(&t.caseFrame(n)), static_cast<ui::Control*>(&t.unitLabel(n)),
                                   static_cast<ui::Control*>(&l.caseFrame(n)), static_cast<ui::Control*>(l.configControls(n).iceAccum)})
                EXPECT_PAIR(*c, kBlack, kWhite);
        }
    }
}

// Night view is set with takeoff in use. The exchange command then turns the takeoff input rows
// and the listed case-1 controls white on black. The controls in kept stay black on white. A
// second exchange turns the exchanged ones back.
TEST_F(OptionsTest, ExchangeAfterNightViewTurnsTheTakeoffRowsAndCaseOneLightAndBack)
{
    Form1T& t = takeoff();
    Form1L& l = landing();
    App().FormInUse = "Takeoff";
    FormOptions::doCommandInvertBlack();
    // Starts from the 90 takeoff input-row controls of cases 1 to 3; the named case-1 controls are
    // appended after them.
    std::vector<ui::Control*> exchanged = inputRows(t, 15);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &t.LabelWarning, &t.TextOutputA, &t.TextOutputB, &t.FrameSID, &t.Frame0WX, &t.FrameAirportInfo,
             &t.FrameACconfig, &t.OptionFlaps1, &t.OptionFlaps2, &t.Frame1Flaps, &t.Frame1EAI, &t.OptionEAI1,
             &t.OptionEAI2, &t.FrameRWYcondition, &t.LabelInches1, &t.Frame0})
        exchanged.push_back(c);
    // Not exchanged: case 1's airport line, Use box and bleed-air block, case 2, the landing window.
    const std::vector<ui::Control*> kept = {&t.TextInfo(1), &t.CheckWeight(1), &t.Frame1Bld, &t.Option1Bld2,
                                            &t.Frame1,      &t.TextOutputA2,    &l.Frame0,    &l.TextOutputA};

    // First exchange: night pairs (black, white) become (white, black) on the exchanged controls
    // only.
    FormOptions::doCommandInvert();
    for (ui::Control* c : exchanged) EXPECT_PAIR(*c, kWhite, kBlack);
    for (ui::Control* c : kept) EXPECT_PAIR(*c, kBlack, kWhite);

    // A second exchange swaps the pair again, so the exchanged controls end where night view left
    // them.
    FormOptions::doCommandInvert();
    for (ui::Control* c : exchanged) EXPECT_PAIR(*c, kBlack, kWhite);
}

// Every control gets distinct colours, so each source of a swapped pair can be told apart.
// Text1(4) swaps to (0x222222, 0x111111), and Label1(4) is expected to take that same pair rather
// than its own swap (0x444444, 0x333333).
TEST_F(OptionsTest, ExchangeGivesFollowersTheExchangedPairOfTheirLeader)
{
    Form1T& t = takeoff();
    setPair(t.Text1(4), 0x111111, 0x222222);
    setPair(t.Label1(4), 0x333333, 0x444444);
    setPair(t.Text2(4), 0x555555, 0x666666);
    setPair(t.Label2(4), 0x777777, 0x888888);
    // Each pair is leader first, follower second. After the exchange the follower should hold the
    // leader's swapped pair.
    const std::pair<ui::Control*, ui::Control*> leaderFollower[] = {
        {&t.TextOutputA, &t.TextOutputB}, {&t.OptionFlaps1, &t.OptionFlaps2}, {&t.OptionEAI1, &t.OptionEAI2}};
    for (auto [leader, follower] : leaderFollower) {
        // Leaders and followers start with different pairs, so the follower's result shows whose
        // colours it took.
        setPair(*leader, 0x010101, 0x020202);
        setPair(*follower, 0x030303, 0x040404);
    }

    FormOptions::doCommandInvert();

    // In case 1 the label follows the input box's exchanged pair.
    EXPECT_PAIR(t.Text1(4), 0x222222, 0x111111);
    EXPECT_PAIR(t.Label1(4), 0x222222, 0x111111);  // the box's exchanged pair, not its own
    EXPECT_PAIR(t.Text2(4), 0x666666, 0x555555);
    EXPECT_PAIR(t.Label2(4), 0x888888, 0x777777);  // cases 2 and 3 exchange their own
    for (auto [leader, follower] : leaderFollower) {
        // Each leader swaps (0x010101, 0x020202) into (0x020202, 0x010101). Its follower gets
        // exactly that pair, not its own swap (0x040404, 0x030303).
        EXPECT_PAIR(*leader, 0x020202, 0x010101);
        EXPECT_PAIR(*follower, 0x020202, 0x010101);
    }
}

// Night view is on and landing is in use before either window exists. Loading the takeoff window
// must also load the landing window. It must leave both in night colours without the options
// dialog being created.
TEST_F(OptionsTest, AWindowLoadingInNightViewColoursBothWindowsThroughOneNestedCall)
{
    App().NightView = true;
    App().FormInUse = "Landing";
    // These two assertions show neither window is loaded yet, so any night colouring seen later
    // comes from the loads themselves.
    ASSERT_FALSE(ui::formLoaded<Form1T>());
    ASSERT_FALSE(ui::formLoaded<Form1L>());

    // Only the takeoff window is asked for here; the landing window being loaded afterwards is
    // what the next assertion checks.
    Form1T& t = takeoff();  // its load touches the landing window, whose load comes back once

    ASSERT_TRUE(ui::formLoaded<Form1L>());
    Form1L& l = landing();
    for (ui::Control* c : caseControls(t)) EXPECT_PAIR(*c, kBlack, kWhite);
    for (ui::Control* c : caseControls(l)) EXPECT_PAIR(*c, kBlack, kWhite);
    // Only the landing input rows are checked, because FormInUse is "Landing".
    for (ui::Control* c : inputRows(l, 15)) EXPECT_PAIR(*c, kBlack, kWhite);
    EXPECT_FALSE(ui::formLoaded<FormOptions>());  // the routines never create the dialog
}

// With ColumnNo 3 and ColumnIndex 2, the dialog is opened from the landing window. DumColor is
// expected from landing's Frame2, but the pending pair from takeoff's Frame2, although the other
// window opened it.
TEST_F(OptionsTest, PendingPairFromTheTakeoffPanelOfTheShownCaseWhicheverWindowOpened)
{
    App().ColumnNo = 3;
    App().ColumnIndex = 2;
    // Distinct pairs on the two Frame2 panels show which window each pending value came from.
    setPair(takeoff().Frame2, 0x0A0B0C, 0x0D0E0F);
    setPair(landing().Frame2, 0x101112, 0x131415);
    FormOptions& d = openFrom("Landing");
    EXPECT_EQ(d.DumColor, 0x101112);
    EXPECT_EQ(d.TempPozadina, 0x0A0B0C);
    EXPECT_EQ(d.TempPrednja, 0x0D0E0F);

    // With ColumnIndex 5, SaveColorsBeforeNite is expected to leave a pending back colour set by
    // hand unchanged.
    App().ColumnIndex = 5;
    d.TempPozadina = 0x777777;
    d.SaveColorsBeforeNite();
    EXPECT_EQ(d.TempPozadina, 0x777777);
}


// Night view, and Save, Cancel or Day View while it is on, paint the case controls in the
// view's colours; a warning shown on a label keeps its red or green through all of them.
enum class ViewStep { NightView, SaveInNightView, CancelInNightView, DayView };

// opener is the window whose menu opens the dialog; step is what follows the click on Night View.
struct WarningColourRow {
    const char* name;
    const char* opener;
    ViewStep step;
};

void PrintTo(const WarningColourRow& r, std::ostream* os) { *os << r.name; }

class WarningColoursThroughTheViews : public OptionsTest, public ::testing::WithParamInterface<WarningColourRow> {};

// Three warning labels get a caption and a red or green text colour. The dialog is opened from the
// row's window and Night View is clicked, then at most one more button is clicked. Every caption
// and text colour must be unchanged afterwards.
TEST_P(WarningColoursThroughTheViews, WarningsKeepRedAndGreen)
{
    const WarningColourRow& row = GetParam();
    Form1T& t = takeoff();
    Form1L& l = landing();
    struct Shown {
        ui::Label& label;
        const char* caption;
        ui::Color colour;
    };
    // Two labels from landing and one from takeoff, across cases 1 and 2, so both windows and more
    // than one case are covered.
    const Shown shown[] = {
        {l.warningLabel(1), "Please See Details", 0xFF},
        {t.warningLabel(1), "Field Length Limited!", 0xFF},
        {l.warningLabel(2), "Weight Not Limited!", 0x8000},
    };
    for (const Shown& w : shown) {
        w.label.setCaption(QString::fromLatin1(w.caption));
        w.label.setForeColor(w.colour);
    }

    // Each later step calls openFrom again. That clicks the opener's menu item and expects the
    // dialog visible before the button is clicked.
    openFrom(row.opener).CommandInvert.click();
    ASSERT_TRUE(App().NightView);
    if (row.step == ViewStep::SaveInNightView) openFrom(row.opener).CommandSave.click();
    if (row.step == ViewStep::CancelInNightView) openFrom(row.opener).CommandCancel.click();
    if (row.step == ViewStep::DayView) openFrom(row.opener).CommandCancelInvert.click();

    for (const Shown& w : shown) {
        EXPECT_EQ(w.label.caption().toStdString(), w.caption);
        EXPECT_EQ(w.label.foreColor(), w.colour) << w.caption;
    }
    // In night view the label's ground is still black.
    if (row.step != ViewStep::DayView) {
        // In the three night steps the label's ground is still black while its text keeps the
        // warning colour.
        EXPECT_EQ(l.warningLabel(1).backColor(), kBlack);
    }
}

// Save and Night View are tried from both windows. Cancel is tried only from landing, and Day View
// only from takeoff.
INSTANTIATE_TEST_SUITE_P(
    Steps, WarningColoursThroughTheViews,
    ::testing::Values(WarningColourRow{"night_view_from_landing", "Landing", ViewStep::NightView},
                      WarningColourRow{"night_view_from_takeoff", "Takeoff", ViewStep::NightView},
                      WarningColourRow{"save_in_night_view_from_landing", "Landing", ViewStep::SaveInNightView},
                      WarningColourRow{"save_in_night_view_from_takeoff", "Takeoff", ViewStep::SaveInNightView},
                      WarningColourRow{"cancel_in_night_view_from_landing", "Landing", ViewStep::CancelInNightView},
                      WarningColourRow{"day_view_from_takeoff", "Takeoff", ViewStep::DayView}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Night view holds on the result boxes of every case of both windows after every path the
// pilot takes to it and on from it: the dialog's Day View and Save before Night View, a Save
// in night view, and a Go that shows a result or a fault list.
struct NightPathRow {
    // window selects the case window and FormInUse. path is run on the fixture after that window
    // is shown and must end with night view on.
    const char* name;
    const char* window;
    std::function<void(OptionsTest&)> path;
};
void PrintTo(const NightPathRow& r, std::ostream* os) { *os << r.name; }

}  // namespace

// The path lambdas are defined outside the class and cannot call the protected openFrom, so open
// forwards to it publicly.
class NightViewAfterEveryPath : public OptionsTest, public ::testing::WithParamInterface<NightPathRow> {
public:
    FormOptions& open(const char* window) { return openFrom(window); }
};

// Shows the window and runs the path, requiring night view to be on. It then clicks Go on case 1
// and checks result boxes A and B of all three cases in both windows.
TEST_P(NightViewAfterEveryPath, ResultBoxesStayNight)
{
    const NightPathRow& row = GetParam();
    App().FormInUse = row.window;
    // Any window name other than exactly "Landing" uses the takeoff window.
    cases::CaseForm& f = std::string(row.window) == "Landing" ? static_cast<cases::CaseForm&>(landing())
                                                               : static_cast<cases::CaseForm&>(takeoff());
    f.show();
    row.path(*this);
    ASSERT_TRUE(App().NightView);
    // A Go of the case shown: its fault list is red on the night boxes, the rest white.
    f.goButton(1).click();
    for (cases::CaseForm* w : {static_cast<cases::CaseForm*>(&takeoff()), static_cast<cases::CaseForm*>(&landing())})
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(w->resultBoxA(n).backColor(), kBlack) << n;
            EXPECT_EQ(w->resultBoxB(n).backColor(), kBlack) << n;
            // Box B's text is only required to differ from its black ground, so red fault text and
            // white result text both pass.
            EXPECT_NE(w->resultBoxB(n).foreColor(), kBlack) << n;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, NightViewAfterEveryPath,
    ::testing::Values(
        NightPathRow{"landing_day_view_save_night_view_save_go", "Landing",
                     [](OptionsTest& t) {
                         // The fixture passed in is always a NightViewAfterEveryPath, because
                         // row.path(*this) is called from that fixture's test body.
                         auto& self = static_cast<NightViewAfterEveryPath&>(t);
                         FormOptions& o = self.open("Landing");
                         // Day View may or may not leave the dialog open. Save is clicked only if
                         // the dialog is still visible, so the path works either way.
                         o.CommandCancelInvert.click();
                         if (ui::formVisible<FormOptions>()) ui::form<FormOptions>().CommandSave.click();
                         // The dialog is opened again for Night View and again for Save, since
                         // each click may close it.
                         self.open("Landing").CommandInvert.click();
                         self.open("Landing").CommandSave.click();
                     }},
        NightPathRow{"landing_night_view_go", "Landing",
                     [](OptionsTest& t) {
                         static_cast<NightViewAfterEveryPath&>(t).open("Landing").CommandInvert.click();
                     }},
        // On from night view in the landing window: a scheme from the Fonts menu, a case
        // switch there and back, Clear, and a minimise and restore.
        NightPathRow{"landing_night_view_large_bold_scheme_go", "Landing",
                     [](OptionsTest& t) {
                         static_cast<NightViewAfterEveryPath&>(t).open("Landing").CommandInvert.click();
                         // The large bold scheme is chosen from the landing window's own menu
                         // while night view is on.
                         ui::form<Form1L>().mnuOptionsSelectFontLargeBold.click();
                     }},
        NightPathRow{"landing_night_view_next_case_and_back_go", "Landing",
                     [](OptionsTest& t) {
                         static_cast<NightViewAfterEveryPath&>(t).open("Landing").CommandInvert.click();
                         // Moves from case 1 to case 2 and back again with case 2's previous
                         // button, ending on the case the Go clicks.
                         ui::form<Form1L>().nextButton(1).click();
                         ui::form<Form1L>().previousButton(2).click();
                     }},
        NightPathRow{"landing_night_view_clear_go", "Landing",
                     [](OptionsTest& t) {
                         static_cast<NightViewAfterEveryPath&>(t).open("Landing").CommandInvert.click();
                         ui::form<Form1L>().clearButton(1).click();
                     }},
        NightPathRow{"landing_night_view_minimise_restore_go", "Landing",
                     [](OptionsTest& t) {
                         static_cast<NightViewAfterEveryPath&>(t).open("Landing").CommandInvert.click();
                         // A minimise followed by a restore, with no other step, before the Go.
                         ui::form<Form1L>().setWindowState(ui::vbMinimized);
                         ui::form<Form1L>().setWindowState(ui::vbNormal);
                     }},
        NightPathRow{"takeoff_day_view_save_night_view_save_go", "Takeoff",
                     [](OptionsTest& t) {
                         // The same steps as the first landing row, opened from the takeoff
                         // window, without holding on to the first dialog reference.
                         auto& self = static_cast<NightViewAfterEveryPath&>(t);
                         self.open("Takeoff").CommandCancelInvert.click();
                         if (ui::formVisible<FormOptions>()) ui::form<FormOptions>().CommandSave.click();
                         self.open("Takeoff").CommandInvert.click();
                         self.open("Takeoff").CommandSave.click();
                     }}),
    [](const auto& info) { return std::string(info.param.name); });
