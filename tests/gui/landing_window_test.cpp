// The landing window as a whole: its set-up, runway-condition lists and specific-gravity
// boxes, the Go and Clear buttons, paging, the transfer of a takeoff case, the airport
// worksheet, the details window, the menus' states and the closing rule.
#include "landing_window_support.h"
#include "reports/report_notice.h"

#include "core/storage/atomicfile.h"
#include "windows/landing/formdetails.h"
#include "windows/takeoff/form1t.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <filesystem>
#include <functional>
#include <unistd.h>

namespace {

// The text colour a refused Go gives its fault list; refusal tests compare output boxes' foreColor
// with it.
constexpr ui::Color red = 0xFF;

TEST_F(LandingWindowTest, LoadShowsTheCaseOfColumnNoWithEmptyResults)
{
    // ColumnNo is set before the load, so the load opens on case 2: Frame1 is the one frame shown
    // and ColumnIndex becomes 1, one below the case number.
    App().ColumnNo = 2;
    Form1L& f = load();
    EXPECT_EQ(f.caption(), "LANDING - 2 (demo)");
    EXPECT_EQ(App().ColumnIndex, 1);
    EXPECT_FALSE(f.Frame0.visible());
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_FALSE(f.Frame2.visible());
    // A case with no results shows only its "LANDING - n, For" header and a blank line in box A,
    // and a lone line break in box B; a computed case's header differs.
    EXPECT_EQ(f.TextOutputA3.text(), "LANDING - 3, For  9A-TVR\r\n\r\n");
    EXPECT_EQ(f.TextOutputB3.text(), "\r\n");
    EXPECT_EQ(f.LabelIdent2.caption(), "9A-TVR, Tavrin 770/770i, EU OPS (Subpart H)");
    // Positions are checked relative to Command6 and the ident label rather than as absolute
    // values, so the test holds wherever the button itself ends up.
    EXPECT_DOUBLE_EQ(f.LabelIdent3.left(), f.Command6.left() + 435 + 50);
    EXPECT_DOUBLE_EQ(f.CommandClear3.left(), f.LabelIdent3.left() + 6100 + 10);
    EXPECT_EQ(f.Label2(11).caption(), "Reqired SID Gradient (ft/Nm)");
    EXPECT_EQ(f.Label3(5).caption(), "Clearway(ft)");
    // Item 16, its label, the SID frame and the case's weight check box all stay hidden in this
    // window after the load.
    EXPECT_FALSE(f.Text2(16).visible());
    EXPECT_FALSE(f.Label2(16).visible());
    EXPECT_FALSE(f.FrameSID2.visible());
    EXPECT_FALSE(f.CheckWeight(2).visible());
    // Case 1 greys the stopway label and the clearway row; its stopway box stays usable.
    EXPECT_FALSE(f.Label1(4).enabled());
    EXPECT_TRUE(f.Text1(4).enabled());
    EXPECT_FALSE(f.Text1(5).enabled());
    EXPECT_TRUE(f.Text2(5).enabled());
    EXPECT_EQ(f.TextInfo(2).text(), "Airport Name, Location");
    EXPECT_EQ(f.TextInfo(2).backColor(), 0x808000);
    EXPECT_EQ(f.Option2EAI3.foreColor(), 0xFFFFFF);
    EXPECT_EQ(f.Frame2EAI.caption(), "Ant-Ice");
    EXPECT_TRUE(f.Option2Vref.value());
    EXPECT_TRUE(f.Option2EAI1.value());
    EXPECT_EQ(f.Combo2.listIndex(), runway::Dry);  // the condition the case keeps
    // Seven condition entries, with index 3 being Slush; the gravity tests below rely on that
    // index.
    EXPECT_EQ(f.Combo2.listCount(), 7);
    EXPECT_EQ(f.Combo2.list(3), "Slush");
}

TEST_F(LandingWindowTest, GravityBoxIsShownForSlushOnly)
{
    // Case 1 is set to condition 3 with a stored gravity before the load, so the load must show
    // the box with the stored value, formatted as "0.65".
    App().LandRwyCond[1] = runway::Condition(3);
    App().LandSpGravity[1] = 0.65;
    Form1L& f = load();
    EXPECT_TRUE(f.TextDepth1.visible());
    EXPECT_TRUE(f.LabelInches1.visible());
    EXPECT_EQ(f.TextDepth1.text(), "0.65");
    EXPECT_FALSE(f.TextDepth2.visible());
    // Each other index is written straight through to LandRwyCond and hides both the box and its
    // inches label; only index 3 shows them.
    for (int code : {0, 1, 2, 4, 5, 6}) {
        f.Combo1.setListIndex(code);
        EXPECT_EQ(App().LandRwyCond[1], code);
        EXPECT_FALSE(f.TextDepth1.visible()) << code;
        EXPECT_FALSE(f.LabelInches1.visible()) << code;
    }
    f.Combo1.setListIndex(3);
    EXPECT_TRUE(f.TextDepth1.visible());
    f.Combo1.setListIndex(-1);  // no entry chosen: the case keeps its condition
    EXPECT_EQ(App().LandRwyCond[1], 3);
    EXPECT_TRUE(f.TextDepth1.visible());

    // The gravity box writes LandSpGravity only; TODepth, the takeoff figure of the same case,
    // must keep the value it had.
    const double takeoffDepth = App().TODepth[1];
    f.TextDepth1.setText("0.7");
    EXPECT_DOUBLE_EQ(App().LandSpGravity[1], 0.7);
    EXPECT_EQ(App().TODepth[1], takeoffDepth);
    // A text that is not one number is not stored: the box keeps it for Go to refuse.
    for (const char* typed : {"", "0,6", "0 6", "0.6x"}) {
        f.TextDepth1.setText(typed);
        EXPECT_DOUBLE_EQ(App().LandSpGravity[1], 0.7) << typed;
        EXPECT_EQ(f.TextDepth1.text(), typed);
    }
}

TEST_F(LandingWindowTest, AntiIceOptionsKeepTheCaseVariable)
{
    Form1L& f = load();
    // The three options store codes 2, 0 and 1 for options 3, 1 and 2, per case: choosing an
    // option in case 1 leaves case 2's code at 0.
    f.Option2EAI3.setValue(true);
    EXPECT_EQ(App().LandAntiIce[2], 2);
    f.Option2EAI1.setValue(true);
    EXPECT_EQ(App().LandAntiIce[2], 0);
    f.OptionEAI2.setValue(true);
    EXPECT_EQ(App().LandAntiIce[1], 1);
    EXPECT_EQ(App().LandAntiIce[2], 0);
}

TEST_F(LandingWindowTest, GoWritesTheBoxesTheLabelAndTheKeptTexts)
{
    Form1L& f = load();
    enterValidCase(f, 1);
    // Go rewrites these boxes in place before computing: the altimeter entry 2992 comes back as
    // 29.92, and a 0 in item 15 as 15000.
    f.Text1(7).setText("2992");
    f.Text1(15).setText("0");
    f.CommandGo1.click();
    EXPECT_EQ(f.Text1(7).text(), "29.92");
    EXPECT_EQ(f.Text1(15).text(), "15000");
    // A computed case's header reads "LAND. - n", unlike the "LANDING - n" of an empty case. Box A
    // must equal ResultHeader, a line break and the kept LandOutA, so the screen and App state
    // agree.
    EXPECT_EQ(f.TextOutputA.text().left(11), "LAND. - 1, ");
    EXPECT_EQ(f.TextOutputA.text().toStdString(),
              landing::ResultHeader(1, "9A-TVR") + "\r\n" + App().LandOutA[1]);
    EXPECT_EQ(f.TextOutputB.text().toStdString(), App().LandOutB[1]);
    // A computed result is drawn with foreColor 0, against the red of a refusal.
    EXPECT_EQ(f.TextOutputA.foreColor(), 0);
    EXPECT_FALSE(f.LabelWarning.caption().isEmpty());
    EXPECT_EQ(f.LabelWarning.fontSize(), 12);
}

TEST_F(LandingWindowTest, RefusedGoShowsTheFaultsInRedAndClearsTheLabel)
{
    Form1L& f = load();
    enterValidCase(f, 2);
    // A stale caption and colour are planted so the test can see a refused Go clear them.
    f.LabelWarning2.setCaption("Weight Not Limited!");
    f.LabelWarning2.setForeColor(0x8000);
    // The first Go must compute, or the later "No computed result" check would prove nothing about
    // the refusal.
    f.CommandGo2.click();
    ASSERT_FALSE(f.detailsText(2).ends_with("No computed result for this case.")) << f.detailsText(2);
    // Emptying item 3, the runway length, is the single fault that makes the next Go refuse.
    f.Text2(3).setText("");
    f.CommandGo2.click();
    EXPECT_EQ(f.TextOutputA2.text(), "Please check the following:\r\nRunway Length (box empty)\r\n");
    EXPECT_EQ(f.TextOutputA2.foreColor(), red);
    EXPECT_EQ(f.TextOutputB2.text(), "");
    EXPECT_EQ(f.Text2(3).text(), "");   // left empty, not computed as 0
    // Nothing was computed: no all-clear stands beside the faults.
    EXPECT_EQ(f.LabelWarning2.caption(), "");
    EXPECT_TRUE(f.detailsText(2).ends_with("No computed result for this case.")) << f.detailsText(2);
    // The fault list is also kept as the case's LandOutA, the same text box A shows.
    EXPECT_EQ(App().LandOutA[2], "Please check the following:\r\nRunway Length (box empty)\r\n");
}

TEST_F(LandingWindowTest, RefusalColoursTheTextNotTheScrollBar)
{
    Form1L& f = load();
    // A fresh case 1 with no entries typed is refused, which gives the red text checked next.
    f.CommandGo1.click();
    ASSERT_EQ(f.TextOutputA.foreColor(), red);
    // The control's widget is a QPlainTextEdit. Both text roles of its scroll bar are checked, so
    // a red palette set on the whole box would fail.
    auto* box = qobject_cast<QPlainTextEdit*>(f.TextOutputA.widget());
    ASSERT_NE(box, nullptr);
    const QPalette bar = box->verticalScrollBar()->palette();
    EXPECT_NE(bar.color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_NE(bar.color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(LandingWindowTest, ClearEmptiesOneCaseAndItsKeptTexts)
{
    // Case 2 is given condition 3, gravity 0.6 and the Vref10 option beforehand, so the test can
    // check that Clear keeps them.
    App().LandRwyCond[2] = runway::Condition(3);
    Form1L& f = load();
    f.Combo2.setListIndex(3);
    f.TextDepth2.setText("0.6");
    f.Option2Vref10.setValue(true);
    // All three cases are filled so that the check that cases 1 and 3 are untouched means
    // something.
    enterValidCase(f, 1);
    enterValidCase(f, 2);
    enterValidCase(f, 3);
    f.Option2EAI2.setValue(true);
    f.TextInfo(2).setText("LDZA Zagreb");
    f.CommandGo2.click();
    // Clear is only tested on a case that really computed, shown by the "Landing Weight" text in
    // its kept output.
    ASSERT_NE(App().LandOutA[2].find("Landing Weight"), std::string::npos);

    f.CommandClear2.click();
    for (int k = 1; k <= item::Count; ++k) EXPECT_EQ(f.Text2(k).text(), "") << k;
    EXPECT_EQ(f.TextInfo(2).text(), "");
    EXPECT_TRUE(f.Option2EAI1.value());
    EXPECT_EQ(App().LandAntiIce[2], 0);
    // After Clear, box A returns to the empty-case header seen at load, and the anti-ice and first
    // Cntam options return to their first choices.
    EXPECT_EQ(f.TextOutputA2.text(), "LANDING - 2, For  9A-TVR\r\n\r\n");
    EXPECT_EQ(f.TextOutputB2.text(), "");
    EXPECT_EQ(f.LabelWarning2.caption(), "");
    EXPECT_TRUE(f.OptionCntam2(1).value());
    // Kept as they were: the runway condition, the gravity, the approach speed; the details
    // went with the results.
    EXPECT_EQ(App().LandRwyCond[2], 3);
    EXPECT_TRUE(f.TextDepth2.visible());
    EXPECT_EQ(f.TextDepth2.text(), "0.6");
    EXPECT_TRUE(f.Option2Vref10.value());
    EXPECT_TRUE(f.detailsText(2).ends_with("No computed result for this case.")) << f.detailsText(2);
    // A report of the cleared case no longer prints the cleared results.
    EXPECT_EQ(App().LandOutA[2], std::string(reports::NotComputedLine) + "\r\n");
    EXPECT_EQ(App().LandOutB[2], "");
    // The other cases are untouched.
    EXPECT_EQ(f.Text1(3).text(), "6000");
    EXPECT_EQ(f.Text3(3).text(), "6000");
}

TEST_F(LandingWindowTest, PagingForwardShowsTheNextCaseInItsColours)
{
    Form1L& f = load();
    // The window is shown so that focus can move into it; the focus check further down needs that.
    f.show();
    f.TextInfo(2).setText("LDSP Split");
    // A planted back colour lets the test see that paging repaints the case's output box in its
    // own colours.
    f.TextOutputA2.setBackColor(0x123456);
    // The buttons come in pairs, one pair per case. Command2 pages forward from case 1; Command4
    // and Command6 do so from cases 2 and 3. Command1, Command3 and Command5 page back.
    f.Command2.click();
    EXPECT_EQ(App().ColumnNo, 2);
    EXPECT_EQ(App().ColumnIndex, 1);
    EXPECT_EQ(f.caption(), "LANDING - 2 (demo)");
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_FALSE(f.Frame0.visible());
    EXPECT_EQ(f.TextOutputA2.backColor(), 0xFFFFFF);
    EXPECT_EQ(f.TextOutputB2.foreColor(), 0);
    EXPECT_EQ(f.FrameACconfig2.backColor(), 0x808000);
    EXPECT_EQ(f.TextInfo(2).text(), "LDSP Split");
    // processEvents lets the queued focus change arrive, so the first input box of the newly shown
    // case has focus.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), f.Text2(1).widget());

    f.Command4.click();
    EXPECT_EQ(App().ColumnNo, 3);
    f.Command6.click();  // the last case only shows itself again
    EXPECT_EQ(App().ColumnNo, 3);
    f.Command5.click();
    EXPECT_EQ(App().ColumnNo, 2);
}

TEST_F(LandingWindowTest, PagingBackFromTheFirstCaseChangesNothing)
{
    Form1L& f = load();
    // The planted colour would be overwritten by any repaint, so finding it unchanged shows that
    // paging back from case 1 does nothing at all.
    f.FrameACconfig.setBackColor(0x111111);
    f.Command1.click();
    EXPECT_EQ(App().ColumnNo, 1);
    EXPECT_EQ(f.FrameACconfig.backColor(), 0x111111);
}

TEST_F(LandingWindowTest, PagingInNightViewUsesTheNightColouring)
{
    int nightCalls = 0;
    // The night hook is counted: the load calls it once and paging once more. The planted colour
    // survives, so night paging goes through the hook rather than the day colouring.
    presentation::displayServices().doCommandInvertBlack = [&] { ++nightCalls; };
    App().NightView = true;
    Form1L& f = load();
    EXPECT_EQ(nightCalls, 1);
    f.FrameACconfig2.setBackColor(0x111111);
    f.Command2.click();
    EXPECT_EQ(nightCalls, 2);
    EXPECT_EQ(f.FrameACconfig2.backColor(), 0x111111);
}

class LandingTransfer : public LandingWindowTest {
protected:
    void SetUp() override
    {
        LandingWindowTest::SetUp();
        // Takeoff case n, item k is filled with n*100+k; for example, case 2, item 3 holds "203".
        // A copied landing box therefore shows which case and item it came from.
        Form1T& t = ui::form<Form1T>();
        for (int n = 1; n <= 3; ++n)
            for (int k = 1; k <= item::Count; ++k) t.inputs(n)(k).setText(QString::number(n * 100 + k));
        // What a transfer replaces it asks about first (TransferAsks): here the pilot says Yes.
        desktop.dialogs.answers = {ui::vbYes, ui::vbYes, ui::vbYes};
    }
};

// The transfer says what it would replace in the landing case, each entry with the figure it
// holds and the one it would get, and replaces nothing unless the pilot says so; a case whose
// boxes hold nothing the transfer would change is filled without a question.
TEST_F(LandingTransfer, AsksBeforeItReplacesWhatTheLandingCaseHolds)
{
    App().ColumnNo = 2;
    Form1T& t = ui::form<Form1T>();
    t.TextInfo(2).setText("LSGG - Geneva");
    t.Option2EAI1.setValue(true);
    t.CheckWeight(2).setValue(1);
    t.Text2(15).setText("12800");
    Form1L& f = load();
    f.TextInfo(2).setText("HAAB - Addis Ababa");
    f.Text2(3).setText("12467");
    f.Text2(7).setText("30.12");
    f.Text2(8).setText("28");
    f.Text2(8 + 1).setText("");   // empty: nothing lost there
    f.Text2(15).setText("13000");
    f.Option2EAI2.setValue(true);
    // The pilot answers No first, then Yes. The same prompt must come both times, because No
    // replaced nothing.
    for (const int answer : {ui::vbNo, ui::vbYes}) {
        desktop.dialogs.messages.clear();
        desktop.dialogs.answers = {answer};
        f.CmndCopyTOdata2.click();
        // Each click asks exactly one question, however many entries it lists.
        ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
        EXPECT_EQ(desktop.dialogs.messages[0].prompt,
                  "The transfer of Takeoff Case 2 replaces in Landing Case 2:\r\n"
                  "   Airport: HAAB - Addis Ababa becomes LSGG - Geneva\r\n"
                  "   Runway Length (ft): 12467 becomes 203\r\n"
                  "   Altimeter Setting: 30.12 becomes 207\r\n"
                  "   Temperature (deg C): 28 becomes 208\r\n"
                  "   Weight (lb): 13000 becomes 12800\r\n"
                  "   Anti-Ice: On becomes Off\r\n"
                  "Replace them?");
        EXPECT_EQ(desktop.dialogs.messages[0].style, ui::vbYesNo + ui::vbQuestion);
        if (answer == ui::vbNo) {
            EXPECT_EQ(f.TextInfo(2).text(), "HAAB - Addis Ababa");
            EXPECT_EQ(f.Text2(8).text(), "28");
            EXPECT_EQ(f.Text2(15).text(), "13000");
            EXPECT_TRUE(f.Option2EAI2.value());
        }
    }
    // After the Yes the landing case holds the takeoff figures, and anti-ice goes from option 2 to
    // option 1, the "On becomes Off" of the prompt.
    EXPECT_EQ(f.TextInfo(2).text(), "LSGG - Geneva");
    EXPECT_EQ(f.Text2(8).text(), "208");
    EXPECT_EQ(f.Text2(15).text(), "12800");
    EXPECT_TRUE(f.Option2EAI1.value());

    // Filled from the same case again, it loses nothing: no question.
    desktop.dialogs.messages.clear();
    // The landing case now holds exactly what the transfer would put there, so a second click
    // finds nothing to replace.
    f.CmndCopyTOdata2.click();
    EXPECT_TRUE(desktop.dialogs.messages.empty());
}

TEST_F(LandingTransfer, CopiesTheTakeoffCaseOfTheShownColumn)
{
    App().ColumnNo = 3;
    Form1T& t = ui::form<Form1T>();
    t.TextInfo(3).setText("LOWW Vienna");
    t.Option3EAI2.setValue(true);
    t.Combo3.setListIndex(3);
    t.CheckWeight(3).setValue(1);
    t.Text3(15).setText("12500");
    Form1L& f = load();
    // Item 11, the gravity text and the anti-ice option are set on the landing side, to see what
    // the transfer keeps and what it overwrites.
    f.Text3(11).setText("keep");
    f.TextDepth3.setText("0.55");
    f.Option3EAI3.setValue(true);
    f.Text1(1).setText("case 1");
    f.Text2(1).setText("case 2");
    f.CmndCopyTOdata1.click();  // every transfer button copies the shown case
    // Items 1 to 10 come over as 301 to 310. Item 11 is kept, and item 15 is copied only because
    // CheckWeight(3) is set.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(f.Text3(k).text(), QString::number(300 + k)) << k;
    EXPECT_EQ(f.Text3(11).text(), "keep");
    EXPECT_EQ(f.Text3(15).text(), "12500");
    EXPECT_TRUE(f.Option3EAI2.value());
    EXPECT_EQ(App().LandAntiIce[3], 1);
    // The takeoff list's index 3 is copied as the landing condition, which shows the gravity box;
    // the landing gravity text itself is kept.
    EXPECT_EQ(App().LandRwyCond[3], 3);
    EXPECT_TRUE(f.TextDepth3.visible());
    EXPECT_EQ(f.TextDepth3.text(), "0.55");
    EXPECT_EQ(f.TextInfo(3).text(), "LOWW Vienna");
    EXPECT_EQ(f.Text1(1).text(), "case 1");
    EXPECT_EQ(f.Text2(1).text(), "case 2");
}

// One transfer case: the takeoff weight text in case 1, the CheckWeight value, and the landing
// item 15 expected afterwards, starting from 11000.
struct WeightRow {
    const char* name;
    const char* takeoffWeight;
    int use;
    const char* landingWeightAfter;
};

// Gives gtest the row's name in failure output, in place of a dump of its bytes.
void PrintTo(const WeightRow& r, std::ostream* os) { *os << r.name; }

class LandingTransferWeight : public LandingTransfer, public ::testing::WithParamInterface<WeightRow> {};

TEST_P(LandingTransferWeight, OnlyAUsedWeightOtherThanZeroIsCopied)
{
    const WeightRow& r = GetParam();
    Form1T& t = ui::form<Form1T>();
    // Only item 15 and its check box are set on the takeoff side; the other items keep the
    // fixture's numbered values.
    t.Text1(15).setText(r.takeoffWeight);
    t.CheckWeight(1).setValue(r.use);
    Form1L& f = load();
    f.Text1(15).setText("11000");
    f.CmndCopyTOdata1.click();
    EXPECT_EQ(f.Text1(15).text(), r.landingWeightAfter);
}

// The zero test is on the text: only "0" is held back, while "0.0" is copied. An empty takeoff box
// is copied too, emptying the landing weight.
const WeightRow weightRows[] = {
    {"used_weight_is_copied", "12500", 1, "12500"},
    {"weight_not_used_is_kept_back", "12500", 0, "11000"},
    {"zero_is_kept_back", "0", 1, "11000"},
    {"zero_with_a_point_is_copied", "0.0", 1, "0.0"},
    {"empty_weight_is_copied", "", 1, ""},
};

// Row names become test names, so each must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(Weights, LandingTransferWeight, ::testing::ValuesIn(weightRows),
                         [](const ::testing::TestParamInfo<WeightRow>& i) { return std::string(i.param.name); });

TEST_F(LandingTransfer, CaseOneTakesTheStoredTakeoffRunwayCondition)
{
    // Case 1 takes the runway condition stored in TORwyCond, and both Combo1 and LandRwyCond
    // follow it.
    App().TORwyCond[1] = runway::Condition(1);
    Form1L& f = load();
    f.CmndCopyTOdata1.click();
    EXPECT_EQ(f.Combo1.listIndex(), 1);
    EXPECT_EQ(App().LandRwyCond[1], 1);

    // A stored code the list does not hold chooses nothing instead of failing the transfer.
    App().TORwyCond[1] = runway::Condition(9);
    // The airport text is changed so the test can see that the rest of this transfer still ran.
    ui::form<Form1T>().TextInfo(1).setText("LFPG");
    f.CmndCopyTOdata1.click();
    EXPECT_FALSE(ui::programEnded());
    EXPECT_EQ(f.Combo1.listIndex(), 1);
    EXPECT_EQ(App().LandRwyCond[1], 1);
    EXPECT_EQ(f.TextInfo(1).text(), "LFPG");
}

class LandingWorksheet : public LandingWindowTest {
protected:
    void SetUp() override
    {
        LandingWindowTest::SetUp();
        // The folder name carries the process id, so concurrent runs do not share it. TearDown
        // removes it before the base teardown runs.
        folder = std::filesystem::temp_directory_path() / ("tavrin_landing_ws_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        LandingWindowTest::TearDown();
    }
    // Writes a file into the folder and returns its full path, ready to be queued as a file dialog
    // answer.
    std::string write(const char* name, const std::string& bytes)
    {
        const auto p = folder / name;
        WriteFileAtomically(p, bytes);
        return p.string();
    }
    std::filesystem::path folder;
};

TEST_F(LandingWorksheet, OpenFillsTheAirportPartOfTheShownCase)
{
    App().ColumnNo = 2;
    Form1L& f = load();
    enterValidCase(f, 2);
    f.Option2EAI2.setValue(true);
    // Eleven quoted lines. The doubled quotes in the first line read back as single quote marks in
    // the airport name.
    const std::string file = write("split.a3c",
                                   "\"LDSP Split, \"\"Kastela\"\"\"\r\n\"69\"\r\n\"50\"\r\n\"8366\"\r\n\"0\"\r\n"
                                   "\"200\"\r\n\"-0.5\"\r\n\"3\"\r\n\"4000\"\r\n\"0\"\r\n\"0\"\r\n");
    // The fake desktop hands this name to the next open-file dialog.
    desktop.dialogs.fileNames = {QString::fromStdString(file)};
    f.mnuFileOpen.click();
    EXPECT_EQ(f.TextInfo(2).text(), "LDSP Split, \"Kastela\"");
    const char* expected[] = {"69", "50", "8366", "0", "200", "-0.5"};
    // The first line is the airport name and the next six fill items 1 to 6. The file's later
    // lines do not reach item 7 or 15, which show 29.92 and 14000 afterwards.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(f.Text2(k).text(), expected[k - 1]) << k;
    EXPECT_EQ(f.Text2(7).text(), "29.92");
    EXPECT_EQ(f.Text2(15).text(), "14000");
    EXPECT_TRUE(f.Option2EAI2.value());
    // The file fills only the shown case 2; case 1 stays empty.
    EXPECT_EQ(f.Text1(1).text(), "");
    EXPECT_EQ(desktop.dialogs.fileDialogFilters.value(0), "Airport (*.a3c)|*.a3c");
}

TEST_F(LandingWorksheet, CancelledShortOrMissingFilesChangeNothing)
{
    Form1L& f = load();
    enterValidCase(f, 1);
    f.TextInfo(1).setText("unchanged");
    // Three lines only, too short for a worksheet, so the open must reject it whole.
    const std::string shortFile = write("short.a3c", "\"EGLL\"\r\n\"83\"\r\n\"270\"\r\n");
    // The queued answers are taken in turn: a cancel (an empty name), the short file, then a path
    // that does not exist.
    desktop.dialogs.fileNames = {QString(), QString::fromStdString(shortFile),
                                 QString::fromStdString((folder / "missing.a3c").string())};
    for (int i = 0; i < 3; ++i) {
        f.mnuFileOpen.click();
        EXPECT_EQ(f.TextInfo(1).text(), "unchanged") << i;
        // Item 2 keeps the entry enterValidCase gave it, so none of the three opens wrote even a
        // partial airport.
        EXPECT_EQ(f.Text1(2).text(), "360") << i;
        // A cancel adds no message and each unread file adds one, so after click i there are i
        // messages.
        EXPECT_EQ(desktop.dialogs.messages.size(), static_cast<std::size_t>(i)) << "a file not read is said, a cancel not";
    }
}

// The details text is the program's account of the request: keys typed, pasted or cut in its
// window change nothing.
struct DetailsKeysRow {
    const char* name;
    // Sends its key events to the details text widget.
    std::function<void(QWidget*)> keys;
};

void PrintTo(const DetailsKeysRow& r, std::ostream* os) { *os << r.name; }

class DetailsReadOnly : public LandingWindowTest, public ::testing::WithParamInterface<DetailsKeysRow> {};

TEST_P(DetailsReadOnly, KeysLeaveTheTextAsTheRequestLeftIt)
{
    Form1L& f = load();
    f.show();
    enterValidCase(f, 1);
    // A runway length of 2000 makes the case field-length limited, so the details hold a text
    // worth protecting.
    f.Text1(3).setText("2000");
    f.CommandGo1.click();
    f.mnuDetails.click();
    FormDetails& d = ui::form<FormDetails>();
    const QString before = d.RTBoxDetails.text();
    ASSERT_TRUE(before.contains(QStringLiteral("Field Length Limited!")));
    // The clipboard is loaded with a different text, so an accepted paste would change the details
    // visibly.
    QApplication::clipboard()->setText(QStringLiteral("Weight is not limited"));
    GetParam().keys(d.RTBoxDetails.widget());
    EXPECT_EQ(d.RTBoxDetails.text(), before);
}

// The editing rows first select all, so any edit the widget accepted would replace or change the
// whole text.
INSTANTIATE_TEST_SUITE_P(
    Keys, DetailsReadOnly,
    ::testing::Values(
        DetailsKeysRow{"typed_over_the_text",
                       [](QWidget* w) {
                           QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
                           QTest::keyClicks(w, QStringLiteral("Weight is not limited"));
                       }},
        DetailsKeysRow{"deleted", [](QWidget* w) {
                           QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
                           QTest::keyClick(w, Qt::Key_Delete);
                           QTest::keyClick(w, Qt::Key_Backspace);
                       }},
        DetailsKeysRow{"cut", [](QWidget* w) {
                           QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
                           QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
                       }},
        DetailsKeysRow{"pasted", [](QWidget* w) { QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); }},
        DetailsKeysRow{"enter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The Details menu describes the case on screen and names it, whichever case computed last.
TEST_F(LandingWindowTest, DetailsDescribeTheCaseOnScreen)
{
    Form1L& f = load();
    f.show();
    f.mnuDetails.click();
    FormDetails& d = ui::form<FormDetails>();
    EXPECT_TRUE(d.visible());
    EXPECT_EQ(d.caption(), "Details and Weight Limitations");
    // Before any Go, the details name the shown case and say it has no computed result.
    EXPECT_EQ(d.RTBoxDetails.text(), "LANDING - 1\r\n\r\nNo computed result for this case.");

    enterValidCase(f, 1);
    f.Text1(3).setText("2000");
    f.CommandGo1.click();
    ASSERT_EQ(f.LabelWarning.caption(), "Please See Details");
    // The case's own text, with its name header removed, is compared after each later step.
    const std::string caseOne = f.detailsText(1).substr(std::string("LANDING - 1\r\n\r\n").size());
    ASSERT_NE(caseOne.find("Field Length Limited!"), std::string::npos);
    EXPECT_EQ(d.RTBoxDetails.text().toStdString(), "LANDING - 1\r\n\r\n" + caseOne);  // the open window follows

    // Paging to case 2 updates the open details window without another menu click.
    f.Command2.click();
    EXPECT_EQ(d.RTBoxDetails.text(), "LANDING - 2\r\n\r\nNo computed result for this case.");
    enterValidCase(f, 2);
    // A weight of 12000 leaves case 2 weight not limited, which gives the short details text
    // checked below.
    f.Text2(15).setText("12000");
    f.CommandGo2.click();
    ASSERT_EQ(f.LabelWarning2.caption(), "Weight Not Limited!");
    f.mnuDetails.click();
    EXPECT_EQ(d.RTBoxDetails.text(), "LANDING - 2\r\n\r\nWeight is not limited");

    // Command3 pages back to case 1; the details show case 1's kept text, although case 2 computed
    // last.
    f.Command3.click();
    f.mnuDetails.click();
    EXPECT_EQ(d.RTBoxDetails.text().toStdString(), "LANDING - 1\r\n\r\n" + caseOne);

    // A refused request and a Clear leave their case nothing to describe.
    f.Text1(3).setText("80000");
    f.CommandGo1.click();
    EXPECT_EQ(d.RTBoxDetails.text(), "LANDING - 1\r\n\r\nNo computed result for this case.");
    f.Command2.click();
    f.CommandClear2.click();
    f.mnuDetails.click();
    EXPECT_EQ(d.RTBoxDetails.text(), "LANDING - 2\r\n\r\nNo computed result for this case.");
}

// The greyed stopway label and clearway row of case 1 must look greyed, not only refuse input.
TEST_F(LandingWindowTest, DisabledRowsOfCaseOneAreDrawnGrey)
{
    Form1L& f = load();
    const QColor grey(128, 128, 128);
    // Both labels must be grey when disabled but not when active, so the grey comes from the
    // disabled palette alone.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label1(4), &f.Label1(5)}) {
        const QPalette p = c->widget()->palette();
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::WindowText), grey) << c->name().toStdString();
        EXPECT_NE(p.color(QPalette::Active, QPalette::WindowText), grey) << c->name().toStdString();
    }
    EXPECT_EQ(f.Text1(5).widget()->palette().color(QPalette::Disabled, QPalette::Text), grey);
    // A window disabled while a secondary window is open keeps the look of its controls.
    f.setEnabled(false);
    // Text in controls of the disabled window stays black, and labels keep their active colour.
    EXPECT_EQ(f.Text1(1).widget()->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(f.Label1(1).widget()->palette().color(QPalette::Disabled, QPalette::WindowText),
              f.Label1(1).widget()->palette().color(QPalette::Active, QPalette::WindowText));
}

TEST_F(LandingWindowTest, MenuEntriesOfWindowsNotInstalledStayDisabled)
{
    Form1L& f = load();
    EXPECT_FALSE(f.mnuFileDatabase.enabled());
    EXPECT_FALSE(f.mnuFilePrint.enabled());
    EXPECT_FALSE(f.MnuFileSaveOutput.enabled());
    EXPECT_FALSE(f.mnuOptionsSelectColor.enabled());
    // Of the two configuration entries, only the first is enabled.
    EXPECT_TRUE(f.mnuConfig1.enabled());
    EXPECT_FALSE(f.mnuConfig2.enabled());
    EXPECT_FALSE(f.mnuEnroute.visible());
    EXPECT_FALSE(f.mnuFileSave.visible());
    EXPECT_FALSE(f.mnuOptionsFonts.visible());
    EXPECT_FALSE(f.mnuOptionsResetColor.visible());
    EXPECT_TRUE(f.mnuDetails.enabled());
}

TEST_F(LandingWindowTest, ResizeHoldsTheMinimumWidthOfTheScheme)
{
    // Each scheme has its own minimum width: 8200 for scheme 0 and 9600 for scheme 2.
    for (const auto& [scheme, minimum] : {std::pair{0, 8200.0}, std::pair{2, 9600.0}}) {
        App().SchemeFont = scheme::FontScheme(scheme);
        Form1L& f = load();
        // A width below the minimum is raised to it, and the output boxes are laid out again for
        // that width.
        f.setFormWidth(7000);
        EXPECT_EQ(f.width(), minimum) << scheme;
        // Box A fills its frame below its top, less a fixed 720; box B starts where box A ends.
        EXPECT_DOUBLE_EQ(f.TextOutputA.height(), f.Frame0.height() - f.TextOutputA.top() - 720);
        EXPECT_DOUBLE_EQ(f.TextOutputB.left(), f.TextOutputA.left() + f.TextOutputA.width());
        // The window is discarded between schemes, so the next load builds it anew with the new
        // scheme.
        ui::discardAllForms();
        ui::flushUnloadedForms();
    }
}

TEST_F(LandingWindowTest, ClosingTheLastMainWindowSavesAndEnds)
{
    // AppPath points at a fresh folder, so the settings file written on the last close can be
    // found and removed.
    const auto folder = std::filesystem::temp_directory_path() / ("tavrin_landing_close_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    App().AppPath = folder.string();
    // What a run holds once its settings file was read at the start: a state the file's reader
    // takes back, which is the only one the settings are written from.
    App().FuelDensity = 6.7;
    App().ConfigName = "Config1";
    App().TOFlaps = {0, 1, 1, 1};
    App().LandVrefOpt = {0, 1, 1, 1};
    Form1L& f = load();
    f.show();
    // While a takeoff window is visible the landing window is not the last main window, so closing
    // it from the control menu does not end the program.
    ui::form<Form1T>().show();
    f.unload(ui::vbFormControlMenu);
    EXPECT_FALSE(ui::programEnded());

    // With the takeoff window hidden, a reloaded landing window is the last one: closing it ends
    // the run and writes the settings file into AppPath.
    ui::form<Form1T>().hide();
    Form1L& again = load();
    again.show();
    again.unload(ui::vbFormControlMenu);
    EXPECT_TRUE(ui::programEnded());
    EXPECT_TRUE(std::filesystem::exists(folder / "Pendo51p.ini"));
    std::filesystem::remove_all(folder);
}

// The Go hands the request the case's runway condition in its entry: the one the case keeps,
// which the list shows from its refill on a load on.
TEST_F(LandingWindowTest, GoComputesWithTheRunwayConditionTheListKeeps)
{
    const landing::Calculator saved = landing::WindowCalculator();
    // -2 is not a condition code, so it shows whether the calculator was reached at all.
    int computedOn = -2;
    // The wrapper records the condition the request carries, then runs the saved calculator so
    // that Go completes as usual.
    landing::WindowCalculator() = [&](perf::Engine& e) {
        computedOn = e.RwyCond;
        saved(e);
    };
    App().LandRwyCond[2] = runway::StandingWater;
    Form1L& f = load();
    ASSERT_EQ(f.Combo2.listIndex(), runway::StandingWater);
    enterValidCase(f, 2);
    f.CommandGo2.click();
    EXPECT_EQ(computedOn, runway::StandingWater);
    EXPECT_EQ(App().LandRequestKept[2].runwayCondition, runway::StandingWater);

    // Choosing Wet in the list changes both the condition handed to the next computation and the
    // kept request's condition.
    f.Combo2.setListIndex(runway::Wet);
    f.CommandGo2.click();
    EXPECT_EQ(computedOn, runway::Wet);
    EXPECT_EQ(App().LandRequestKept[2].runwayCondition, runway::Wet);
    landing::WindowCalculator() = saved;
}

// The warning label's font after a Go, by the font scheme, the case and whether the landing
// distance exceeds the runway; off the chart only its size.
struct WarningFontRow {
    const char* name;
    scheme::FontScheme schemeFont;
    int column;
    bool runwayWarning;
    bool offChart;
    double size;
    int bold;  // -1: left as it was
};

void PrintTo(const WarningFontRow& r, std::ostream* os) { *os << r.name; }

class LandingWarningFont : public LandingWindowTest, public ::testing::WithParamInterface<WarningFontRow> {};

TEST_P(LandingWarningFont, SizeAndWeightByScheme)
{
    const WarningFontRow& r = GetParam();
    const landing::Calculator saved = landing::WindowCalculator();
    // The stub sets fixed results. runwayWarning chooses a landing distance of 6500 or 2000
    // against the valid case, and offChart sets OffChart to -1.
    landing::WindowCalculator() = [&r](perf::Engine& e) {
        e.LandClimbLimitedWeight = 15000;
        e.ActualLandDist = e.LandDistFlapsUp = r.runwayWarning ? 6500 : 2000;
        e.ApproachClimbGradient = 3;
        e.BalkedClimbGradient = 2;  // keeps the warnings
        e.Vref = 100;
        if (r.offChart) e.OffChart = -1;
    };
    App().SchemeFont = r.schemeFont;
    App().LandRwyCond[r.column] = runway::StandingWater;
    Form1L& f = load();
    enterValidCase(f, r.column);
    // A weight the request leaves alone stays as the label had it: here the other one than
    // the scheme's own.
    const bool before = !scheme::isBold(r.schemeFont);
    f.warningLabel(r.column).setFontBold(before);
    f.goButton(r.column).click();
    // The real calculator is put back right after the click, before any check runs.
    landing::WindowCalculator() = saved;
    EXPECT_EQ(f.warningLabel(r.column).fontSize(), r.size);
    EXPECT_EQ(f.warningLabel(r.column).fontBold(), r.bold < 0 ? before : r.bold == 1);
}

// Size follows the scheme: 12 for Original, 13 or 14 for Medium by case, 18 for Large or 16 with a
// runway warning, and 18 for LargeBold. A runway warning turns SmallBold and MediumBold to not
// bold.
const WarningFontRow warningFontRows[] = {
    {"original_12_weight_left_alone", scheme::Original, 1, false, false, 12, -1},
    {"original_bold_is_bold", scheme::OriginalBold, 1, false, false, 12, 1},
    {"small_bold_runway_warning_not_bold", scheme::SmallBold, 2, true, false, 12, 0},
    {"medium_case1_13", scheme::Medium, 1, false, false, 13, -1},
    {"medium_case2_14", scheme::Medium, 2, false, false, 14, -1},
    {"medium_bold_runway_warning_not_bold", scheme::MediumBold, 2, true, false, 14, 0},
    {"large_18", scheme::Large, 1, false, false, 18, -1},
    {"large_runway_warning_16", scheme::Large, 1, true, false, 16, -1},
    {"large_bold_stays_18", scheme::LargeBold, 2, true, false, 18, -1},
    {"off_chart_original_bold_weight_left_alone", scheme::OriginalBold, 3, false, true, 12, -1},
};

// Row names become the test names through the generator.
INSTANTIATE_TEST_SUITE_P(Schemes, LandingWarningFont, ::testing::ValuesIn(warningFontRows),
                         [](const ::testing::TestParamInfo<WarningFontRow>& i) { return std::string(i.param.name); });

}  // namespace
