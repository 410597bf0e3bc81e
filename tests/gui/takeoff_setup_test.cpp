// The takeoff window's set-up: load handler, re-initialisation, captions, runway-condition
// lists with their depth boxes, and the SID and obstacle check boxes.
#include "takeoff_window_support.h"

#include <QComboBox>
#include <stdexcept>

namespace {

// Warning-label fore colours the tests compare against. Red is also the colour a cleared warning
// keeps after load, and the re-initialisation test shows a warning's colour is chosen by its text.
constexpr ui::Color green = 0x8000;
constexpr ui::Color red = 0xFF;

// In the day view, load clears all three warnings and recolours each case from the fixture's
// ColumnBackColor and ColumnForeColor tables, indexed 1 to 3 with slot 0 unused.
TEST_F(TakeoffWindowTest, LoadInDayViewResetsBoxesWarningsAndAirportLines)
{
    Form1T& f = load();
    EXPECT_EQ(f.TextOutputA3.text(), "TAKEOFF - 3, For  9A-TVR\r\n\r\n");
    EXPECT_EQ(f.TextOutputB3.text(), "\r\n");
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(f.warningLabel(n).caption(), "");
        EXPECT_EQ(f.warningLabel(n).foreColor(), red);
        EXPECT_EQ(f.warningLabel(n).backColor(), App().ColumnBackColor[n]);
        EXPECT_EQ(f.TextInfo(n).text(), "Airport Name, Location");
        for (ui::Control* c : f.caseColorTargets(n)) {
            // The warning label is skipped because it was checked above: its fore colour is red,
            // not the case's fore colour.
            if (c == &f.warningLabel(n)) continue;
            EXPECT_EQ(c->backColor(), App().ColumnBackColor[n]) << c->name().toStdString();
            EXPECT_EQ(c->foreColor(), App().ColumnForeColor[n]) << c->name().toStdString();
        }
        // Rows 1 to item::Count must be visible and right-aligned while row 16 stays hidden, so
        // these checks only hold together while item::Count is below 16.
        for (int k = 1; k <= item::Count; ++k) {
            EXPECT_TRUE(f.labels(n)(k).visible());
            EXPECT_EQ(f.inputs(n)(k).alignment(), ui::AlignRight);
        }
        EXPECT_FALSE(f.labels(n)(16).visible());
        EXPECT_FALSE(f.inputs(n)(16).visible());
    }
    // The identification labels sit right of the paging buttons, the Clear buttons after them.
    EXPECT_EQ(f.LabelIdent2.caption(), "9A-TVR, Tavrin 770/770i, EU OPS (Subpart H)");
    EXPECT_EQ(f.LabelIdent2.left(), 920);
    EXPECT_EQ(f.LabelIdent1.backColor(), 0x403D39);
    EXPECT_EQ(f.LabelIdent3.foreColor(), 0xC0FFFF);
    // The Clear button's left edge is 920 + 6100 + 10 = 7030, so it follows the identification
    // label rather than overlapping it.
    EXPECT_EQ(f.CommandClear2.left(), 920 + 6100 + 10);
    EXPECT_EQ(f.CommandClear2.width(), 800);
}

TEST_F(TakeoffWindowTest, NightViewLoadOnlyCallsTheNightColouring)
{
    int nightCalls = 0;
    // The lambda captures nightCalls by reference, so each invert call made during load is counted
    // here.
    presentation::displayServices().doCommandInvertBlack = [&] { ++nightCalls; };
    App().NightView = true;
    Form1T& f = load();
    EXPECT_EQ(nightCalls, 1);
    // The day colours must not have been applied on top of the night colouring, so both day values
    // are expected to differ.
    EXPECT_NE(f.Frame1.backColor(), App().ColumnBackColor[2]);
    EXPECT_NE(f.LabelWarning2.foreColor(), red);
}

// A window reaching for the night colouring when no options dialog installed it is a wiring
// fault that must show, not a night view that silently stays in day colours.
TEST_F(TakeoffWindowTest, NightViewWithoutTheDisplayServicesIsAnError)
{
    // Resetting to a default-constructed DisplayServices removes the invert hook, so a night load
    // has nothing to call and must throw logic_error instead of staying in day colours.
    presentation::displayServices() = presentation::DisplayServices{};
    App().NightView = true;
    EXPECT_THROW(load(), std::logic_error);
}

// ColumnNo counts cases from 1 and ColumnIndex from 0: case 2 gives index 1, shows Frame1 at the
// origin, hides the others, and builds the caption from "Takeoff - 2" plus FormTitle[2].
TEST_F(TakeoffWindowTest, ShownCaseChoosesFrameAndCaption)
{
    App().ColumnNo = 2;
    Form1T& f = load();
    EXPECT_EQ(App().ColumnIndex, 1);
    EXPECT_EQ(f.caption(), "Takeoff - 2 (demo)");
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_EQ(f.Frame1.left(), 0);
    EXPECT_EQ(f.Frame1.top(), 0);
    EXPECT_FALSE(f.Frame0.visible());
    EXPECT_FALSE(f.Frame2.visible());
    // The first input of the shown case gets tab index 0, so focus starts there.
    EXPECT_EQ(f.Text2(1).tabIndex(), 0);
}

TEST_F(TakeoffWindowTest, ShownCaseOutsideOneToThreeKeepsTheFormerIndexAndCaption)
{
    // Seven lies outside 1 to 3, so load leaves the earlier ColumnIndex 2 in place, keeps Frame2
    // shown, and drops both the number and the title suffix from the caption.
    App().ColumnNo = 7;
    App().ColumnIndex = 2;
    Form1T& f = load();
    EXPECT_EQ(App().ColumnIndex, 2);
    EXPECT_EQ(f.caption(), "Takeoff");
    EXPECT_TRUE(f.Frame2.visible());
}

TEST_F(TakeoffWindowTest, SidGradientCaptionFollowsTheUnit)
{
    App().SIDGradientPercent = true;
    Form1T& f = load();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(f.labels(n)(11).caption(), "Reqired SID Gradient (%)");
    App().SIDGradientPercent = false;
    // LabelNames re-runs only the captioning, so flipping SIDGradientPercent and calling it shows
    // the new unit without reloading the window.
    f.LabelNames();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(f.labels(n)(11).caption(), "Reqired SID Gradient (ft/Nm)");
    EXPECT_EQ(f.Label3(15).caption(), "Weight (lb)");
    EXPECT_EQ(f.Frame2EAI.caption(), "Anti-Ice");
    EXPECT_EQ(f.Option3Flaps2.caption(), "Flaps APPR.");
}

TEST_F(TakeoffWindowTest, LoadSelectsTheStoredFlapsOfCaseOne)
{
    // Cases 1 and 2 both store flaps code 2, yet only case 1's option pair follows the stored
    // value.
    App().TOFlaps[1] = 2;
    App().TOFlaps[2] = 2;
    Form1T& f = load();
    EXPECT_TRUE(f.OptionFlaps2.value());
    EXPECT_FALSE(f.OptionFlaps1.value());
    EXPECT_TRUE(f.Option2Flaps1.value());  // only case 1 is set from the stored value
}

TEST_F(TakeoffWindowTest, ReinitialisationKeepsWarningsAndColoursThemByTheirText)
{
    Form1T& f = load();
    f.LabelWarning.setCaption("Weight Not Limited!");
    f.LabelWarning2.setCaption("Climb Limited");
    f.TextInfo(1).setText("LDZA Zagreb");
    f.Frame1Bld.setBackColor(0x111111);
    f.Text1(3).setBackColor(0x222222);
    // SameAsFormLoad re-runs set-up but keeps the warning texts and recolours them by their text.
    // It resets the airport line and the input and result colours, and leaves the bleed-air frame
    // alone.
    f.SameAsFormLoad();
    EXPECT_EQ(f.LabelWarning.caption(), "Weight Not Limited!");
    EXPECT_EQ(f.LabelWarning.foreColor(), green);
    EXPECT_EQ(f.LabelWarning2.foreColor(), red);
    EXPECT_EQ(f.TextInfo(1).text(), "Airport Name, Location");
    EXPECT_EQ(f.Frame1Bld.backColor(), 0x111111);  // the bleed-air block is left as it is
    EXPECT_EQ(f.Text1(3).backColor(), ui::vbWindowBackground);
    EXPECT_EQ(f.Text1(3).foreColor(), 0);
    EXPECT_EQ(f.TextOutputB2.backColor(), ui::vbWindowBackground);
}

// The refilled list chooses the condition the case keeps; the placeholder shows only for a
// case that keeps none.
TEST_F(TakeoffWindowTest, RefilledListsHoldTheConditionsInCodeOrderWithTheCasesChosen)
{
    Form1T& f = load();
    // Choosing index 4 stores it in TORwyCond[2]. UpdateCombo2 then refills the list and reselects
    // that stored code.
    f.Combo2.setListIndex(4);
    f.UpdateCombo2();
    ASSERT_EQ(f.Combo2.listCount(), 7);
    const char* expected[] = {"Dry Runway", "Wet Runway", "Standing Water", "Slush",
                              "Wet Snow", "Dry Snow", "Compacted Snow"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(f.Combo2.list(i), expected[i]);
    EXPECT_EQ(f.Combo2.listIndex(), 4);
    EXPECT_EQ(App().TORwyCond[2], 4);
    // With NotChosen stored, the refilled list selects nothing (-1), and the combo shows the
    // placeholder text instead of an item.
    App().TORwyCond[2] = runway::NotChosen;
    f.UpdateCombo2();
    EXPECT_EQ(f.Combo2.listIndex(), -1);
    // qobject_cast yields null if the wrapped widget is not a QComboBox, and the ASSERT stops the
    // test before that pointer is used.
    auto* shown = qobject_cast<QComboBox*>(f.Combo2.widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->placeholderText(), "Dry Runway");
}

// Each row gives a test name, a code stored into TORwyCond[3] before load, and whether the depth
// box should then be visible.
struct DepthCase {
    const char* name;
    int storedCode;
    bool shownAfterSetUp;
};

// PrintTo lets gtest print a row by its name instead of as raw bytes.
void PrintTo(const DepthCase& c, std::ostream* os) { *os << c.name; }

class DepthAfterSetUp : public TakeoffWindowTest, public ::testing::WithParamInterface<DepthCase> {};

// The set-up shows the depth box exactly for the conditions measured by depth.
TEST_P(DepthAfterSetUp, FollowsTheStoredCode)
{
    App().TORwyCond[3] = runway::Condition(GetParam().storedCode);
    // The depth text is expected to read "0.25" even when the box is hidden, since hiding does not
    // clear it. The fixture's C locale gives the decimal point.
    App().TODepth[3] = 0.25;
    Form1T& f = load();
    EXPECT_EQ(f.TextDepth3.visible(), GetParam().shownAfterSetUp);
    EXPECT_EQ(f.LabelInches3.visible(), GetParam().shownAfterSetUp);
    EXPECT_EQ(f.TextDepth3.text(), "0.25");
}

// Codes 2 and 3 show the depth box and 0 and 6 hide it. The name generator turns each row's name
// into the test's name.
INSTANTIATE_TEST_SUITE_P(TakeoffWindow, DepthAfterSetUp,
                         ::testing::Values(DepthCase{"DryRunwayHidden", 0, false},
                                           DepthCase{"StandingWaterShown", 2, true},
                                           DepthCase{"Slush", 3, true},
                                           DepthCase{"CompactedSnowHidden", 6, false}),
                         [](const ::testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

TEST_F(TakeoffWindowTest, ChoosingAConditionStoresItAndShowsTheDepthBoxForDepthContaminants)
{
    Form1T& f = load();
    struct Step {
        int index;
        bool shown;
    };
    // The steps alternate between shown and hidden: 2 shows, 6 and 1 hide, 5 shows, 0 hides. Each
    // change is therefore checked in both directions, and the stored condition is checked after
    // every choice.
    for (const Step s : {Step{2, true}, Step{6, false}, Step{1, false}, Step{5, true}, Step{0, false}}) {
        SCOPED_TRACE(s.index);
        f.Combo1.setListIndex(s.index);
        EXPECT_EQ(App().TORwyCond[1], s.index);
        EXPECT_EQ(f.TextDepth1.visible(), s.shown);
        EXPECT_EQ(f.LabelInches1.visible(), s.shown);
    }
    // Another case's list changes only its own depth box.
    f.Combo1.setListIndex(3);
    f.Combo2.setListIndex(6);
    EXPECT_TRUE(f.TextDepth1.visible());
    EXPECT_FALSE(f.TextDepth2.visible());
    EXPECT_EQ(App().TORwyCond[2], 6);
    EXPECT_EQ(App().TORwyCond[1], 3);
}

TEST_F(TakeoffWindowTest, SidAndObstacleBoxesShowTheirOwnRowsOnly)
{
    Form1T& f = load();
    f.Text3(11).setText("3.3");
    // Unticking case 3's SID box hides rows 11 and 12 but keeps row 11's label, row 13 and case
    // 1's row 11. Ticking it again brings back row 11 with its text kept.
    f.CheckSID3.setValue(0);
    EXPECT_FALSE(f.Text3(11).visible());
    EXPECT_FALSE(f.Text3(12).visible());
    EXPECT_TRUE(f.Label3(11).visible());
    EXPECT_TRUE(f.Text3(13).visible());
    EXPECT_TRUE(f.Text1(11).visible());
    f.CheckSID3.setValue(1);
    EXPECT_TRUE(f.Text3(11).visible());
    EXPECT_EQ(f.Text3(11).text(), "3.3");

    // With both of case 2's boxes unticked, rows 11 to 14 are hidden; ticking the obstacle box
    // back restores only rows 13 and 14.
    f.CheckSID2.setValue(0);
    f.CheckObs2.setValue(0);
    for (int k = 11; k <= 14; ++k) EXPECT_FALSE(f.Text2(k).visible()) << k;
    f.CheckObs2.setValue(1);
    EXPECT_FALSE(f.Text2(11).visible());
    EXPECT_TRUE(f.Text2(13).visible());
    EXPECT_TRUE(f.Text2(14).visible());
}

// A control the pilot clicks must be the topmost control at its own centre in the shown
// case, under the scheme in force: no label drawn over it, no zero height.
struct ReachableControl {
    const char* name;
    int column;
    int scheme;
    // A plain function pointer maps the form and case number to the control, so the rows below can
    // be a constant array of captureless helpers.
    ui::Control& (*control)(Form1T&, int);
};

void PrintTo(const ReachableControl& r, std::ostream* os) { *os << r.name; }

class ReachableAfterSetUp : public TakeoffWindowTest, public ::testing::WithParamInterface<ReachableControl> {};

TEST_P(ReachableAfterSetUp, TopmostAtItsCentre)
{
    App().ColumnNo = GetParam().column;
    App().SchemeFont = scheme::FontScheme(GetParam().scheme);
    // Condition 3 leaves case 3's depth box visible after set-up, which the depth_box_case_3 row
    // needs; the other rows are unaffected.
    App().TORwyCond[3] = runway::Condition(3);  // case 3 shows its depth box after set-up
    Form1T& f = load();
    ui::Control& c = GetParam().control(f, GetParam().column);
    ASSERT_TRUE(c.visible());
    ASSERT_GT(c.height(), 0);
    QWidget* frame = f.caseFrame(GetParam().column).widget();
    // The control's centre is mapped into its case frame's coordinates. childAt returns the
    // deepest widget at that point, so a child of the control also counts as a hit.
    const QPoint centre = c.widget()->mapTo(frame, c.widget()->rect().center());
    QWidget* hit = frame->childAt(centre);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == c.widget() || c.widget()->isAncestorOf(hit))
        << "covered by " << hit->objectName().toStdString() << " " << hit->metaObject()->className();
}

ui::Control& clearButton(Form1T& f, int n)
{
    // For each helper of this form, any n other than 1 or 2 falls through to case 3.
    return n == 1 ? f.CommandClear1 : n == 2 ? f.CommandClear2 : f.CommandClear3;
}
ui::Control& sidBox(Form1T& f, int n) { return f.sidCheck(n); }
ui::Control& obstacleBox(Form1T& f, int n) { return f.obstacleCheck(n); }
ui::Control& useBox(Form1T& f, int n) { return f.CheckWeight(n); }
ui::Control& goButton(Form1T& f, int n) { return n == 1 ? f.CommandGo1 : n == 2 ? f.CommandGo2 : f.CommandGo3; }
ui::Control& nextButton(Form1T& f, int n) { return n == 1 ? f.Command2 : n == 2 ? f.Command4 : f.Command6; }
ui::Control& runwayList(Form1T& f, int n) { return f.runwayList(n); }
ui::Control& depthBox(Form1T& f, int n) { return f.depthBox(n); }
ui::Control& weightBox(Form1T& f, int n) { return f.inputs(n)(15); }
ui::Control& bleedOn(Form1T& f, int n) { return *f.configControls(n).bleedOn; }

// Each row pairs a case (1 to 3) with a font scheme code cast to FontScheme in the test, and names
// the row after both.
const ReachableControl reachableRows[] = {
    {"clear_button_case_1", 1, 0, clearButton},
    {"clear_button_case_3_large_bold", 3, 13, clearButton},
    {"sid_box_case_1", 1, 0, sidBox},
    {"sid_box_case_2_medium", 2, 2, sidBox},
    {"sid_box_case_1_large_bold", 1, 13, sidBox},
    {"obstacle_box_case_1_small_bold", 1, 11, obstacleBox},
    {"obstacle_box_case_3_large", 3, 3, obstacleBox},
    {"use_box_case_2", 2, 0, useBox},
    {"go_button_case_1_large_bold", 1, 13, goButton},
    {"next_button_case_2", 2, 10, nextButton},
    {"runway_list_case_3_medium_bold", 3, 12, runwayList},
    {"depth_box_case_3", 3, 0, depthBox},
    {"weight_box_case_1_large", 1, 3, weightBox},
    {"bleed_on_case_2", 2, 0, bleedOn},
};

// The name generator gives each instantiated test its row's name.
INSTANTIATE_TEST_SUITE_P(TakeoffWindow, ReachableAfterSetUp, ::testing::ValuesIn(reachableRows),
                         [](const ::testing::TestParamInfo<ReachableControl>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
