// The takeoff window driven as a pilot drives it: Go and Clear, paging, typing, worksheet
// files, menus, the hand-over to the enroute window and back, and closing.
#include "programfolder.h"
#include "reports/report_notice.h"
#include "tests/support/system_words.h"

#include "airports/airport_worksheet.h"

#include "windows/app/application.h"
#include "windows/presentation/services.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/landing/formdetails.h"
#include "windows/options/formoptions.h"
#include "windows/weightbalance/form1wb.h"

#include <limits>
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/form1t.h"
#include "core/runway_condition.h"
#include "requests/takeoff_request.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>

#include <functional>

namespace {

// Engine results of a field-length-limited flaps-up case.
void fixedResults(perf::Engine& e)
{
    e.FieldLimitedWeight = 14250.3;
    e.ClimbLimitedWeight = e.TireLimitedWeight = e.BrakeLimitedWeight = e.ObsLimitedWeight = 15000;
    e.Weight = e.FieldLimitedWeight;
    e.TOFieldLength = 5311.2;
    e.Seg1Gradient = 1.04;
    e.NetSeg2Gradient = 2.96;
    e.Seg3Gradient = 1.5;
    e.StaticTOPower = 97.26;
    e.V1 = 103.4;
    e.VR = 104.6;
    e.V2 = 109.1;
    e.V35 = e.V2 + 6;
    e.Vfr = e.V2 + 9;
    e.Vref = 101;
}

class TakeoffWindow : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        Main(folder.string());
        ASSERT_FALSE(ui::programEnded());
        calls = 0;
        takeoff::WindowCalculator() = [this](perf::Engine& e) {
            ++calls;
            fixedResults(e);
        };
    }
    void TearDown() override
    {
        takeoff::WindowCalculator() = saved;
        ui::resetProgramEnded();
        ProgramFolder::TearDown();
    }

    // The takeoff window shown and active, as after the splash screen.
    Form1T& shown()
    {
        Form1T& f = ui::form<Form1T>();
        f.show();
        f.window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
        return f;
    }

    // A dry-runway case typed into case n: sea level, 6000 ft, 15 C, calm.
    static void typeCase(Form1T& f, int n)
    {
        const char* items[] = {"", "250", "090", "6000", "0", "0", "0.4", "29.92", "15", "0", "0",
                               "0", "0", "0", "0", "13000"};
        for (int k = 1; k <= item::Count; ++k) f.inputs(n)(k).setText(items[k]);
    }

    // Case 1 typed and computed by an engine whose field limit is no lower than the others:
    // the weight is not limited.
    static void computeNotLimited(Form1T& f)
    {
        typeCase(f, 1);
        takeoff::WindowCalculator() = [](perf::Engine& e) {
            fixedResults(e);
            e.FieldLimitedWeight = e.Weight = 15000;
        };
        f.CommandGo1.click();
    }

    static bool focused(const ui::Control& c) { return QApplication::focusWidget() == c.widget(); }

    int calls = 0;
    takeoff::Calculator saved = takeoff::WindowCalculator();
};

TEST_F(TakeoffWindow, RefusedRequestShowsTheFaultListInRed)
{
    Form1T& f = shown();
    for (int k = 1; k <= item::Count; ++k) f.Text1(k).setText("");
    f.CheckWeight(1).setValue(1);
    f.CheckSID1.setValue(0);
    f.CheckObs1.setValue(0);
    f.Text1(1).setText("-1001");
    f.Text1(7).setText("3002");
    f.CommandGo1.click();
    EXPECT_EQ(calls, 0);
    // Every box read and left empty is named as empty; none is computed as 0.
    EXPECT_EQ(f.TextOutputA.text().toStdString(),
              "Please check the following:\r\nField Elevation (from -1000 ft)\r\nRunway Heading (box empty)\r\n"
              "Wind Direction (box empty)\r\nWind Speed (box empty)\r\nRunway Length (box empty)\r\n"
              "Runway Slope (box empty)\r\n"
              "Temperature (box empty)\r\nWeight (box empty)\r\n");
    EXPECT_EQ(f.TextOutputA.foreColor(), 0xFF);
    EXPECT_EQ(f.TextOutputB.text(), "");
    EXPECT_EQ(f.LabelWarning.caption(), "");
    EXPECT_EQ(f.Text1(7).text(), "30.02") << "altimeter given its point";
    EXPECT_EQ(f.Text1(4).text(), "") << "empty box left empty";
    EXPECT_EQ(App().TOOutA[1], f.TextOutputA.text().toStdString());
    EXPECT_TRUE(focused(f.Text1(1)));
}

// A fault list longer than its box (here eighteen faults and the header) shows a scroll bar
// that reaches its last line; a short text shows none.
TEST_F(TakeoffWindow, LongFaultListScrollsToItsLastLine)
{
    Form1T& f = shown();
    const char* items[] = {"", "-1001", "400", "500", "10000", "400", "3", "17", "60", "400", "50",
                           "900", "-2000", "0", "0", "9000"};
    for (int k = 1; k <= item::Count; ++k) f.Text1(k).setText(items[k]);
    f.CheckSID1.setValue(1);
    f.CheckObs1.setValue(1);
    f.CheckWeight(1).setValue(1);
    f.OptionEAI2.setValue(true);
    f.CommandGo1.click();
    QApplication::processEvents();

    auto* box = static_cast<QPlainTextEdit*>(f.TextOutputA.widget());
    ASSERT_TRUE(f.TextOutputA.text().endsWith("\r\nWeight (10000 to 15000 lb)\r\n"));
    QScrollBar* bar = box->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    bar->setValue(bar->maximum());
    QTextCursor last(box->document()->findBlockByNumber(box->document()->blockCount() - 2));
    EXPECT_EQ(last.block().text(), "Weight (10000 to 15000 lb)");
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect(last))) << "the last fault can be scrolled to";

    f.CommandClear1.click();
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(TakeoffWindow, ComputedRequestShowsBothResultTextsAndTheLimit)
{
    Form1T& f = shown();
    f.Command2.click();
    typeCase(f, 2);
    f.Option2Flaps2.setValue(true);
    f.CheckWeight(2).setValue(0);
    f.TextDepth2.setText("0");
    f.CommandGo2.click();
    ASSERT_EQ(calls, 1);
    const std::string textA = "Max TOW Allowed ....... 14250 (lb)\r\n"
                              "T.O. Field Length .....  5311 (ft)\r\n"
                              "\r\n"
                              " 1st Segment Gradient .... 1 (%)\r\n"
                              " Net 2nd Seg. Gradient ... 3 (%)\r\n"
                              " 3rd Segment Gradient .... 1.5 (%)\r\n"
                              "\r\n"
                              "Static Takeoff Power: .... 97.3 (%)\r\n";
    const std::string textB = "Pressure Alt.: 250 ft\r\n"
                              "0 Kts Headwind\r\n"
                              "\r\n"
                              " V1 .......... 103 (Kts)\r\n"
                              " VR .......... 105 (Kts)\r\n"
                              " V2 .......... 109 (Kts)\r\n"
                              "\r\n"
                              " V35 ......... 115 (Kts)\r\n"
                              " Vfr ......... 118 (Kts)\r\n"
                              "\r\n"
                              "Return Vref .. 101 (Kts)\r\n";
    EXPECT_EQ(f.TextOutputA2.text().toStdString(), takeoff::ResultHeader(2, "OK-TVR") + "\r\n" + textA);
    EXPECT_EQ(f.TextOutputB2.text().toStdString(), textB);
    EXPECT_EQ(f.LabelWarning2.caption(), "Field Length Limited!");
    EXPECT_EQ(f.LabelWarning2.foreColor(), 0xFF);
    EXPECT_EQ(App().TOOutA[2], textA);
    EXPECT_EQ(App().TOOutB[2], textB);
    EXPECT_EQ(f.TextDepth2.text(), "0.125") << "depth limited and written back";
    EXPECT_DOUBLE_EQ(App().TODepth[2], 0.125);
    EXPECT_TRUE(focused(f.Text2(1)));
}

// A contaminant depth left empty on a runway whose charts take the depth is no depth: the Go
// names the box, computes nothing, leaves it empty and puts the caret there; on a wet runway
// the same empty box is not used and the case is computed.
TEST_F(TakeoffWindow, EmptyDepthOnAContaminantIsNamedAndStaysEmpty)
{
    Form1T& f = shown();
    f.Command2.click();
    typeCase(f, 2);
    for (const runway::Condition condition : {runway::Slush, runway::Wet}) {
        SCOPED_TRACE(static_cast<int>(condition));
        calls = 0;
        f.Combo2.setListIndex(*runway::listIndexOf(condition));
        f.TextDepth2.setText("");
        f.CommandGo2.click();
        if (condition == runway::Slush) {
            EXPECT_EQ(calls, 0);
            EXPECT_EQ(f.TextOutputA2.text(), "Please check the following:\r\nContaminant Depth (box empty)\r\n");
            EXPECT_EQ(f.TextDepth2.text(), "");
            EXPECT_TRUE(focused(f.TextDepth2));
        } else {
            EXPECT_EQ(calls, 1);
        }
    }
}

TEST_F(TakeoffWindow, OffChartRequestShowsNoDataAndForgetsTheEarlierResults)
{
    Form1T& f = shown();
    typeCase(f, 1);
    f.CommandGo1.click();
    ASSERT_NE(App().TOOutA[1].find("14250"), std::string::npos);
    // No chart gave a figure, and no limit is to blame: off the chart.
    takeoff::WindowCalculator() = [](perf::Engine& e) {
        e.OffChart = -1;
        e.MaxTOWeight = std::numeric_limits<double>::quiet_NaN();
    };
    f.CommandGo1.click();
    EXPECT_EQ(f.LabelWarning.caption(), "Off the Takeoff Chart!");
    EXPECT_EQ(f.LabelWarning.foreColor(), 0xFF);
    EXPECT_EQ(f.TextOutputA.text().toStdString(), takeoff::ResultHeader(1, "OK-TVR") + "\r\n    No Data!");
    EXPECT_EQ(f.TextOutputB.text(), "\r\n    No Data!");
    EXPECT_EQ(App().TOOutA[1].find("14250"), std::string::npos);
    EXPECT_NE(App().TOOutA[1].find("No Data!"), std::string::npos);
}

TEST_F(TakeoffWindow, NotLimitedWeightIsGreenWithItsDetailsText)
{
    Form1T& f = shown();
    computeNotLimited(f);
    EXPECT_EQ(f.LabelWarning.caption(), "Weight Not Limited!");
    EXPECT_EQ(f.LabelWarning.foreColor(), 0x8000);
    EXPECT_TRUE(f.detailsText(1).ends_with("\r\n\r\nWeight is not limited")) << f.detailsText(1);
}

// A refused request, a Clear or a configuration chosen take the all-clear away with the rest of
// the case's result: the label is empty and its border (drawn in the text colour) no longer
// green; the last two empty box B too.
struct ResultGoneRow {
    const char* name;
    std::function<void(Form1T&)> step;
    bool boxBEmptied;
};

void PrintTo(const ResultGoneRow& r, std::ostream* os) { *os << r.name; }

class TakeoffResultGone : public TakeoffWindow, public ::testing::WithParamInterface<ResultGoneRow> {};

TEST_P(TakeoffResultGone, NoGreenLeftOnTheEmptyLabel)
{
    Form1T& f = shown();
    computeNotLimited(f);
    ASSERT_EQ(f.LabelWarning.caption(), "Weight Not Limited!");
    ASSERT_FALSE(f.TextOutputB.text().trimmed().isEmpty());
    GetParam().step(f);
    EXPECT_EQ(f.LabelWarning.caption(), "");
    EXPECT_EQ(f.LabelWarning.foreColor(), 0xFF);
    if (GetParam().boxBEmptied) {
        EXPECT_EQ(f.TextOutputB.text(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TakeoffResultGone,
    ::testing::Values(ResultGoneRow{"refused_request",
                                    [](Form1T& f) {
                                        f.Text1(3).setText("80000");
                                        f.CommandGo1.click();
                                    },
                                    false},
                      ResultGoneRow{"clear", [](Form1T& f) { f.CommandClear1.click(); }, true},
                      ResultGoneRow{"passenger_configuration", [](Form1T& f) { f.mnuConfig1.click(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TakeoffWindow, PagingShowsOneCaseAndRecoloursIt)
{
    Form1T& f = shown();
    AppState& s = App();
    s.ColumnBackColor[2] = 0x808000;
    s.ColumnForeColor[2] = 0xFFFFFF;
    f.TextOutputA2.setBackColor(0x123456);
    f.LabelWarning2.setCaption("Weight Not Limited!");

    f.Command1.click();  // "<<" on the first case keeps it
    EXPECT_EQ(s.ColumnNo, 1);
    EXPECT_TRUE(f.Frame0.visible());

    f.Command2.click();
    EXPECT_EQ(s.ColumnNo, 2);
    EXPECT_EQ(s.ColumnIndex, 1);
    EXPECT_FALSE(f.Frame0.visible());
    EXPECT_TRUE(f.Frame1.visible());
    EXPECT_FALSE(f.Frame2.visible());
    EXPECT_EQ(f.caption().toStdString(), "Takeoff - 2" + s.FormTitle[2]);
    EXPECT_EQ(f.FrameSID2.backColor(), 0x808000);
    EXPECT_EQ(f.Option2Flaps1.foreColor(), 0xFFFFFF);
    EXPECT_EQ(f.TextOutputA2.backColor(), 0xFFFFFF);
    EXPECT_EQ(f.TextOutputA2.foreColor(), 0);
    EXPECT_EQ(f.LabelWarning2.foreColor(), 0x8000);
    EXPECT_EQ(f.LabelWarning2.backColor(), 0x808000);
    EXPECT_TRUE(focused(f.Text2(1)));

    f.Command4.click();
    f.Command6.click();  // ">>" on the last case keeps it
    EXPECT_EQ(s.ColumnNo, 3);
    EXPECT_TRUE(f.Frame2.visible());
    f.Command5.click();
    f.Command3.click();
    EXPECT_EQ(s.ColumnNo, 1);
    EXPECT_EQ(f.caption().toStdString(), "Takeoff - 1" + s.FormTitle[1]);
}

// Clear empties what the case shows and keeps its runway and bleed-air choices; its kept
// texts no longer hold the cleared results.
TEST_F(TakeoffWindow, ClearResetsTheCaseAndItsKeptTexts)
{
    Form1T& f = shown();
    f.Command2.click();
    f.Command4.click();
    typeCase(f, 3);
    f.CheckSID3.setValue(0);
    f.CheckObs3.setValue(0);
    f.Text3(11).setText("5");
    f.TextInfo(3).setText("LKPR Prague");
    f.Option3Flaps2.setValue(true);
    f.Option3EAI2.setValue(true);
    f.Option3Bld2.setValue(true);
    f.Combo3.setListIndex(3);
    f.TextDepth3.setText("0.3");
    f.CommandGo3.click();
    ASSERT_FALSE(App().TOOutA[3].empty());

    f.CommandClear3.click();
    for (int k = 1; k <= item::Count; ++k) EXPECT_EQ(f.Text3(k).text(), "") << "item " << k;
    EXPECT_FALSE(f.Text3(11).visible());
    EXPECT_EQ(f.TextInfo(3).text(), "");
    EXPECT_TRUE(f.Option3Flaps1.value());
    EXPECT_TRUE(f.Option3EAI1.value());
    EXPECT_TRUE(f.Option3Bld2.value());
    EXPECT_EQ(App().TOBleed[3], 1);
    EXPECT_EQ(f.Combo3.listIndex(), 3);
    EXPECT_EQ(f.TextDepth3.text(), "0.3");
    EXPECT_EQ(f.TextOutputA3.text(), "TAKEOFF - 3, For  OK-TVR\r\n\r\n");
    EXPECT_EQ(f.TextOutputB3.text(), "");
    EXPECT_EQ(f.LabelWarning3.caption(), "");
    EXPECT_EQ(App().TOOutA[3].find("14250"), std::string::npos);
    EXPECT_EQ(App().TOOutA[3], std::string(reports::NotComputedLine) + "\r\n");
    EXPECT_TRUE(focused(f.Text3(1)));
}

// Every character typed stays in its box: the Go refuses what is no number, by the item's name.
TEST_F(TakeoffWindow, TypingKeepsEveryCharacter)
{
    Form1T& f = shown();
    f.CheckSID1.setValue(1);
    f.CheckObs1.setValue(1);
    struct Row {
        int item;
        const char* typed;
        const char* kept;
    };
    for (const Row& r : {Row{1, "-12a.5", "-12a.5"}, Row{2, "-9+0/", "-9+0/"}, Row{3, "1 2.0x", "1 2.0x"},
                         Row{8, "-3;", "-3;"}, Row{11, "4.5-", "4.5-"}, Row{13, "1.5", "1.5"}}) {
        f.Text1(r.item).setText("");
        f.Text1(r.item).setFocus();
        QTest::keyClicks(f.Text1(r.item).widget(), r.typed);
        EXPECT_EQ(f.Text1(r.item).text(), r.kept) << "item " << r.item;
    }
}

TEST_F(TakeoffWindow, ArrowsAndEnterSkipHiddenRows)
{
    Form1T& f = shown();
    f.CheckSID1.setValue(0);
    f.CheckObs1.setValue(1);
    f.Text1(10).setFocus();
    QTest::keyClick(f.Text1(10).widget(), Qt::Key_Down);
    EXPECT_TRUE(focused(f.Text1(13)));
    QTest::keyClick(f.Text1(13).widget(), Qt::Key_Up);
    EXPECT_TRUE(focused(f.Text1(10)));
    QTest::keyClick(f.Text1(10).widget(), Qt::Key_Return);
    EXPECT_TRUE(focused(f.Text1(13)));

    f.CheckObs1.setValue(0);
    f.Text1(10).setFocus();
    QTest::keyClick(f.Text1(10).widget(), Qt::Key_Return);
    EXPECT_TRUE(focused(f.Text1(15)));
    QTest::keyClick(f.Text1(15).widget(), Qt::Key_Up);
    EXPECT_TRUE(focused(f.Text1(10)));
    f.Text1(15).setFocus();
    QTest::keyClick(f.Text1(15).widget(), Qt::Key_Enter);
    EXPECT_TRUE(focused(f.CommandGo1)) << "Enter on the weight moves to Go";
    EXPECT_EQ(calls, 0) << "and does not press it";

    f.TextDepth1.setVisible(true);
    f.TextDepth1.setFocus();
    QTest::keyClick(f.TextDepth1.widget(), Qt::Key_Return);
    EXPECT_TRUE(focused(f.Text1(15)));
}

TEST_F(TakeoffWindow, SecondEnterFromTheWeightPressesGo)
{
    Form1T& f = shown();
    typeCase(f, 1);
    f.Text1(15).setFocus();
    QTest::keyClick(f.Text1(15).widget(), Qt::Key_Return);
    ASSERT_TRUE(focused(f.CommandGo1));
    QTest::keyClick(f.CommandGo1.widget(), Qt::Key_Return);
    EXPECT_EQ(calls, 1);
}

TEST_F(TakeoffWindow, TypingIntoTheRunwayListChoosesNothing)
{
    Form1T& f = shown();
    f.Combo1.setListIndex(0);
    f.Combo1.setFocus();
    QTest::keyClicks(f.Combo1.widget(), "Slush");
    EXPECT_EQ(App().TORwyCond[1], 0);
    EXPECT_EQ(f.Combo1.listIndex(), 0);
    EXPECT_FALSE(f.TextDepth1.visible());
    // Choosing with the arrow keys is a choice.
    QTest::keyClick(f.Combo1.widget(), Qt::Key_Down);
    EXPECT_EQ(App().TORwyCond[1], 1);
}

TEST_F(TakeoffWindow, WorksheetSavedFromOneCaseOpensInAnother)
{
    Form1T& f = shown();
    f.Command2.click();
    typeCase(f, 2);
    f.TextInfo(2).setText("Airport Name, Location");
    f.Text2(11).setText("4.2");
    f.Text2(12).setText("3500");
    f.Text2(13).setText("210");
    f.Text2(14).setText("8000");
    const QString file = QString::fromStdString((folder / "strip.a3c").string());
    desktop.dialogs.fileNames = {file};
    f.mnuFileSave.click();

    f.Command4.click();
    f.CheckSID3.setValue(0);
    for (int k = 1; k <= item::Count; ++k) f.Text3(k).setText("7");
    desktop.dialogs.fileNames = {file};
    f.mnuFileOpen.click();
    EXPECT_EQ(f.TextInfo(3).text(), "Airport Name, Location");
    for (int k : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14})
        EXPECT_EQ(f.Text3(k).text(), f.Text2(k).text()) << "item " << k;
    for (int k : {7, 8, 9, 10, 15}) EXPECT_EQ(f.Text3(k).text(), "7") << "item " << k;
    // The requirements the file carries are ticked and shown, not filled hidden and left unread.
    EXPECT_EQ(f.CheckSID3.value(), 1);
    EXPECT_EQ(f.CheckObs3.value(), 1);
    EXPECT_TRUE(f.Text3(11).visible());
    EXPECT_EQ(desktop.dialogs.fileDialogFilters.back(), "Airport (*.a3c)|*.a3c");
}

// A SID gradient or an obstacle height a worksheet carries ticks its box on Open, so the case
// computes with it; a file with none (0 or empty) leaves the boxes as they are.
struct RequirementFileRow {
    const char* name;
    const char* sid;
    const char* obstacle;
    int sidBox, obstacleBox;   // after Open, both clear before
};
void PrintTo(const RequirementFileRow& r, std::ostream* os) { *os << r.name; }

class WorksheetRequirement : public TakeoffWindow, public ::testing::WithParamInterface<RequirementFileRow> {};

TEST_P(WorksheetRequirement, OpensTickedAndRead)
{
    const RequirementFileRow& r = GetParam();
    Form1T& f = shown();
    f.mnuOptionsSIDperc.click();
    f.CheckSID1.setValue(0);
    f.CheckObs1.setValue(0);
    takeoff::Worksheet w{"KDEN - Denver", "5431", "343", "12000", "0", "0", "0.1", r.sid, "9000", r.obstacle, "25000"};
    ASSERT_TRUE(takeoff::SaveWorksheet(folder / "req.a3c", w, nullptr, takeoff::SidUnit::Percent));
    desktop.dialogs.fileNames = {QString::fromStdString((folder / "req.a3c").string())};
    f.mnuFileOpen.click();
    EXPECT_EQ(f.CheckSID1.value(), r.sidBox);
    EXPECT_EQ(f.CheckObs1.value(), r.obstacleBox);
    EXPECT_EQ(f.Text1(11).visible(), r.sidBox == 1);
    EXPECT_EQ(f.Text1(13).visible(), r.obstacleBox == 1);
    const AppState::KeptRequest read = f.shownRequest(1);
    EXPECT_EQ(read.sidTicked, r.sidBox == 1);
    EXPECT_EQ(read.obstacleTicked, r.obstacleBox == 1);
}

INSTANTIATE_TEST_SUITE_P(Files, WorksheetRequirement, ::testing::Values(
    RequirementFileRow{"sid_gradient", "6", "0", 1, 0},
    RequirementFileRow{"obstacle_height", "0", "600", 0, 1},
    RequirementFileRow{"both", "6", "600", 1, 1},
    RequirementFileRow{"none", "0", "", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct WorksheetName {
    const char* name;
    const char* typed;
    const char* written;
};
void PrintTo(const WorksheetName& r, std::ostream* os) { *os << r.name; }

class WorksheetSavedAs : public TakeoffWindow, public ::testing::WithParamInterface<WorksheetName> {};

// Open lists only "*.a3c" files: a worksheet saved under a name without that ending would
// never be found again.
TEST_P(WorksheetSavedAs, CarriesTheWorksheetEnding)
{
    const WorksheetName& r = GetParam();
    Form1T& f = shown();
    typeCase(f, 1);
    desktop.dialogs.fileNames = {QString::fromStdString((folder / r.typed).string())};
    f.mnuFileSave.click();
    EXPECT_TRUE(std::filesystem::exists(folder / r.written));
    if (std::string(r.typed) != r.written) {
        EXPECT_FALSE(std::filesystem::exists(folder / r.typed));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, WorksheetSavedAs, ::testing::Values(
    WorksheetName{"no_ending_gets_a3c", "ws1", "ws1.a3c"},
    WorksheetName{"other_ending_gets_a3c", "ws1.txt", "ws1.txt.a3c"},
    WorksheetName{"upper_case_ending_is_kept", "WS2.A3C", "WS2.A3C"}),
    [](const auto& info) { return std::string(info.param.name); });

// A worksheet keeps the SID gradient's unit: opened with the other unit chosen, the gradient is
// converted, so the case reads the gradient that was saved. A file of eleven lines keeps no
// unit and opens as written.
struct SidUnitRow {
    const char* name;
    bool savedPercent;
    const char* saved;
    bool openedPercent;
    const char* opened;
};

void PrintTo(const SidUnitRow& r, std::ostream* os) { *os << r.name; }

class WorksheetSidUnit : public TakeoffWindow, public ::testing::WithParamInterface<SidUnitRow> {};

TEST_P(WorksheetSidUnit, GradientReadsInTheUnitChosen)
{
    const SidUnitRow& r = GetParam();
    Form1T& f = shown();
    typeCase(f, 1);
    (r.savedPercent ? f.mnuOptionsSIDperc : f.mnuOptionsSIDftnm).click();
    f.Text1(11).setText(r.saved);
    const QString file = QString::fromStdString((folder / "sid.a3c").string());
    desktop.dialogs.fileNames = {file};
    f.mnuFileSave.click();
    const std::string bytes = ReadFileBytes(folder / "sid.a3c").value_or("");
    EXPECT_TRUE(bytes.ends_with(r.savedPercent ? "\"%\"\r\n" : "\"ft/nm\"\r\n")) << bytes;
    f.Text1(11).setText("0");
    (r.openedPercent ? f.mnuOptionsSIDperc : f.mnuOptionsSIDftnm).click();
    desktop.dialogs.fileNames = {file};
    f.mnuFileOpen.click();
    EXPECT_EQ(f.Text1(11).text(), r.opened);
}

INSTANTIATE_TEST_SUITE_P(Units, WorksheetSidUnit, ::testing::Values(
    SidUnitRow{"saved_in_percent_opened_in_percent", true, "5", true, "5"},
    // Converted rounded up: the requirement read is never less steep than the one saved.
    SidUnitRow{"saved_in_percent_opened_in_ft_per_nm", true, "5", false, "303.9"},
    SidUnitRow{"saved_in_ft_per_nm_opened_in_ft_per_nm", false, "300", false, "300"},
    SidUnitRow{"saved_in_ft_per_nm_opened_in_percent", false, "300", true, "4.94"}),
    [](const auto& info) { return std::string(info.param.name); });

// Save As over a worksheet that is there asks first: No leaves it as it was and lets the pilot
// name another (here he cancels), Yes replaces it.
TEST_F(TakeoffWindow, WorksheetSaveAsAsksBeforeReplacing)
{
    Form1T& f = shown();
    typeCase(f, 1);
    const std::filesystem::path path = folder / "strip.a3c";
    WriteFileAtomically(path, "old worksheet\r\n");
    const QString file = QString::fromStdString(path.string());
    desktop.dialogs.fileNames = {file, QString()};
    desktop.dialogs.answers = {ui::vbNo};
    f.mnuFileSave.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt, "File Already Exists!\r\n" + file + "\r\nDo You Want to Replace It?");
    EXPECT_EQ(ReadFileBytes(path).value_or(""), "old worksheet\r\n");

    desktop.dialogs.fileNames = {file};
    desktop.dialogs.answers = {ui::vbYes};
    f.mnuFileSave.click();
    EXPECT_EQ(desktop.dialogs.messages.size(), 2u);
    const auto saved = takeoff::OpenWorksheet(path);
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)[1], f.Text1(1).text().toStdString());
}

// What the worksheet's code page cannot keep is said by Save As, as the settings save says it:
// the entries are named, the file holds "?" for those characters and the case keeps them as
// typed. A file an editor saved as UTF-8 opens with every character.
TEST_F(TakeoffWindow, WorksheetSaveAsNamesWhatTheFileCannotKeep)
{
    Form1T& f = shown();
    typeCase(f, 1);
    const QString typed = QString::fromUtf8("EPWR \xC5\x81\xC3\xB3" "d\xC5\xBA \xCE\xA9");
    f.TextInfo(1).setText(typed);
    const std::filesystem::path path = folder / "wroclaw.a3c";
    desktop.dialogs.fileNames = {QString::fromStdString(path.string())};
    f.mnuFileSave.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt,
              "The airport worksheet file keeps Western European characters only. These entries are saved with \"?\" "
              "in place of the others:\r\n    " + typed + "\r\n\r\nThe case keeps them as typed.");
    EXPECT_EQ(f.TextInfo(1).text(), typed);
    EXPECT_TRUE(ReadFileBytes(path).value_or("").starts_with("\"EPWR ?\xF3" "d? ?\"\r\n"));

    WriteFileAtomically(path, takeoff::FormatWorksheet({"LSZH Z\xC3\xBCrich", "1416", "160", "12139", "0", "0", "0",
                                                        "0", "0", "0", "0"}) );
    // The bytes above are Windows-1252; the same worksheet as an editor saves it in UTF-8:
    std::string bytes = ReadFileBytes(path).value_or("");
    bytes.replace(bytes.find("Z\xFC"), 2, "Z\xC3\xBC");
    WriteFileAtomically(path, bytes);
    desktop.dialogs.fileNames = {QString::fromStdString(path.string())};
    f.mnuFileOpen.click();
    EXPECT_EQ(f.TextInfo(1).text(), QString::fromUtf8("LSZH Z\xC3\xBCrich"));
}

TEST_F(TakeoffWindow, WorksheetOfElevenLinesOpensAsWritten)
{
    Form1T& f = shown();
    f.mnuOptionsSIDftnm.click();
    takeoff::Worksheet w{"Airport", "0", "090", "6000", "0", "0", "0", "5", "8000", "0", "0"};
    ASSERT_TRUE(takeoff::SaveWorksheet(folder / "old.a3c", w));
    desktop.dialogs.fileNames = {QString::fromStdString((folder / "old.a3c").string())};
    f.mnuFileOpen.click();
    EXPECT_EQ(f.Text1(11).text(), "5");
    EXPECT_EQ(f.Text1(12).text(), "8000");
}

// A file that is no worksheet, or cannot be read, leaves the case as it was and says so; a
// cancelled dialog reads nothing and says nothing.
TEST_F(TakeoffWindow, UnreadableOrCancelledWorksheetLeavesTheCase)
{
    Form1T& f = shown();
    typeCase(f, 1);
    f.TextInfo(1).setText("Airport Name, Location");
    const std::filesystem::path shortFile = folder / "short.a3c";
    WriteFileAtomically(shortFile, "\"Somewhere\"\r\n\"100\"\r\n");
    // Reading /proc/self/mem from its start fails as a scratched disk does.
    std::filesystem::create_symlink("/proc/self/mem", folder / "scratched.a3c");
    const std::filesystem::path cabinFile = std::filesystem::path(TAVRIN_SOURCE_DIR) / "data" / "WBconfig1.txt";
    for (const std::filesystem::path& p : {shortFile, folder / "missing.a3c", folder / "scratched.a3c", cabinFile}) {
        desktop.dialogs.fileNames = {QString::fromStdString(p.string())};
        f.mnuFileOpen.click();
    }
    desktop.dialogs.fileNames.clear();  // cancelled
    f.mnuFileOpen.click();
    f.mnuFileSave.click();
    EXPECT_EQ(f.Text1(1).text(), "250");
    EXPECT_EQ(f.Text1(3).text(), "6000");
    EXPECT_EQ(f.Text1(2).text(), "090");
    EXPECT_EQ(f.TextInfo(1).text(), "Airport Name, Location");
    const QString noWorksheet = "!\r\nIt is not an airport worksheet, which holds eleven values in double quotes, one on each line. The case is "
                                "left as it was.";
    // The cause is said, as the system gives it.
    const auto unreadable = [](const char* cause) {
        return "!\r\nThe file cannot be read: " + InSystemWords(QString::fromLatin1(cause)) +
               ". The case is left as it was.";
    };
    QStringList said;
    for (const auto& m : desktop.dialogs.messages) said << m.prompt;
    EXPECT_EQ(said, QStringList({"Unable to read the airport worksheet file short.a3c" + noWorksheet,
                                 "Unable to read the airport worksheet file missing.a3c" +
                                     unreadable("No such file or directory"),
                                 "Unable to read the airport worksheet file scratched.a3c" +
                                     unreadable("Input/output error"),
                                 "Unable to read the airport worksheet file WBconfig1.txt" + noWorksheet}));
}

TEST_F(TakeoffWindow, MenusShowTheirEntriesInOrder)
{
    Form1T& f = shown();
    QStringList bar;
    for (QAction* a : f.menuBar()->actions())
        if (a->isVisible()) bar << a->text();
    // Details is shown: a failing climb gradient's label sends the pilot there.
    EXPECT_EQ(bar, QStringList({"&File", "&Takeoff", "&Landing", "&Weight && Bal.", "&Airports", "&Options",
                                "&Details", "&Help"}));
    for (ui::MenuItem* hidden : {&f.mnuEnroute, &f.mnuOptionsFormSize,
                                 static_cast<ui::MenuItem*>(&f.mnuOptionsFonts), &f.mnuOptionsResetColor})
        EXPECT_FALSE(hidden->visible()) << hidden->name().toStdString();
    for (ui::MenuItem* off : {&f.mnuConfig2, &f.mnuConfig3, &f.mnuConfig4})
        EXPECT_FALSE(off->enabled()) << off->name().toStdString();
    EXPECT_TRUE(f.mnuConfig1.checked());
    EXPECT_TRUE(f.mnuFileOpen.enabled());
    EXPECT_TRUE(f.mnuHelpAbout.enabled());
}

// The SID-gradient entries are the takeoff window's own, added to the menu bar both case
// windows share: between the cabin configurations and the colours, and on no other window.
TEST_F(TakeoffWindow, OptionsMenuHoldsTheSidEntriesOnTheTakeoffWindowOnly)
{
    auto entries = [](const ui::Menu& m) {
        QStringList names;
        for (QAction* a : m.menu()->actions()) names << a->objectName();
        return names;
    };
    const QStringList cabins = {"mnuOptionsFormSize", "mnuConfig1", "mnuConfig2", "mnuConfig3", "mnuConfig4"};
    const QStringList sid = {"mnuFileBar00", "mnuOptionsSIDperc", "mnuOptionsSIDftnm"};
    const QStringList colours = {"mnuFileBar0", "mnuOptionsColors", "mnuOptionsFonts"};
    EXPECT_EQ(entries(shown().mnuOptions), cabins + sid + colours);
    EXPECT_EQ(entries(ui::form<Form1L>().mnuOptions), cabins + colours);
}

TEST_F(TakeoffWindow, SidUnitMenusTickTheirEntryAndRenameItemEleven)
{
    Form1T& f = shown();
    f.mnuOptionsSIDftnm.click();
    EXPECT_FALSE(App().SIDGradientPercent);
    EXPECT_TRUE(f.mnuOptionsSIDftnm.checked());
    EXPECT_FALSE(f.mnuOptionsSIDperc.checked());
    EXPECT_EQ(f.Label3(11).caption(), "Reqired SID Gradient (ft/Nm)");
    f.mnuOptionsSIDperc.click();
    f.mnuOptionsSIDperc.click();
    EXPECT_TRUE(f.mnuOptionsSIDperc.checked());
    EXPECT_EQ(f.Label1(11).caption(), "Reqired SID Gradient (%)");
}

// A unit switch converts the SID gradient of every case, as opening a worksheet does, so the
// requirement stays the one typed; switching back gives the figure typed. A box edited after
// the switch is converted afresh, and a text that is no number stays for Go to refuse.
struct SidSwitchRow {
    const char* name;
    bool typedPercent;
    const char* typed;
    const char* converted;
    const char* editedTo;  // typed after the switch, or nullptr
    const char* back;
};

void PrintTo(const SidSwitchRow& r, std::ostream* os) { *os << r.name; }

class SidUnitSwitch : public TakeoffWindow, public ::testing::WithParamInterface<SidSwitchRow> {};

TEST_P(SidUnitSwitch, ConvertsTheFigureOfEveryCase)
{
    const SidSwitchRow& r = GetParam();
    Form1T& f = shown();
    (r.typedPercent ? f.mnuOptionsSIDperc : f.mnuOptionsSIDftnm).click();
    for (int n = 1; n <= 3; ++n) f.inputs(n)(11).setText(r.typed);
    (r.typedPercent ? f.mnuOptionsSIDftnm : f.mnuOptionsSIDperc).click();
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(f.inputs(n)(11).text(), r.converted) << "case " << n;
        if (r.editedTo) f.inputs(n)(11).setText(r.editedTo);
    }
    (r.typedPercent ? f.mnuOptionsSIDperc : f.mnuOptionsSIDftnm).click();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(f.inputs(n)(11).text(), r.back) << "case " << n;
}

INSTANTIATE_TEST_SUITE_P(Units, SidUnitSwitch, ::testing::Values(
    // Converted rounded up, never to a less steep requirement (301 ft/nm is 4.9538 %: 4.96,
    // not 4.95); switching back gives the figure typed.
    SidSwitchRow{"percent_to_ft_per_nm_and_back", true, "5", "303.9", nullptr, "5"},
    SidSwitchRow{"ft_per_nm_to_percent_and_back", false, "300", "4.94", nullptr, "300"},
    SidSwitchRow{"a_part_of_a_hundredth_rounds_up", false, "301", "4.96", nullptr, "301"},
    // A figure the conversion puts on the step exactly (a foot per nautical mile is 1/60.76115 %)
    // is not rounded up past it by the conversion's last bits.
    SidSwitchRow{"a_figure_on_the_step_stays", false, "60.76115", "1", nullptr, "60.76115"},
    SidSwitchRow{"three_decimals_typed_come_back", true, "5.125", "311.5", nullptr, "5.125"},
    SidSwitchRow{"edited_after_the_switch_is_converted_afresh", false, "300", "4.94", "5", "303.9"},
    SidSwitchRow{"no_number_stays_as_typed", true, "5x", "5x", nullptr, "5x"}),
    [](const auto& info) { return std::string(info.param.name); });

// The KDEN case of the pilot's report: the request after the switch asks the engine for the
// gradient typed before it, not one sixty times smaller.
TEST_F(TakeoffWindow, RequestAfterAUnitSwitchAsksTheSameGradient)
{
    Form1T& f = shown();
    f.mnuOptionsSIDperc.click();
    typeCase(f, 1);
    f.CheckSID1.setValue(1);
    f.Text1(11).setText("5");
    f.Text1(12).setText("5000");
    std::vector<double> percent;
    takeoff::WindowCalculator() = [&percent](perf::Engine& e) {
        percent.push_back(e.SIDGradientPercent ? e.SIDGradient : e.SIDGradient * 100 / 6076.115);
        fixedResults(e);
    };
    f.CommandGo1.click();
    f.mnuOptionsSIDftnm.click();
    f.CommandGo1.click();
    ASSERT_EQ(percent.size(), 2u);
    EXPECT_DOUBLE_EQ(percent[0], 5);
    // The figure converted is rounded up: never a less steep requirement than the one typed.
    EXPECT_GE(percent[1], 5);
    EXPECT_NEAR(percent[1], 5, 0.002);
}

TEST_F(TakeoffWindow, SwitchToEnrouteAndBackKeepsEveryCase)
{
    Form1T& f = shown();
    f.move(1200, 900);
    for (int n = 1; n <= 3; ++n) {
        typeCase(f, n);
        f.inputs(n)(1).setText(QString::number(100 * n));
        f.TextInfo(n).setText(QStringLiteral("Field %1").arg(n));
    }
    f.Option2Flaps2.setValue(true);
    f.Option3Bld2.setValue(true);
    f.OptionEAI2.setValue(true);
    f.Combo3.setListIndex(4);
    f.TextDepth3.setText("0.4");
    f.CheckWeight(2).setValue(0);
    f.CheckObs1.setValue(1);

    f.mnuEnroute.click();
    EXPECT_EQ(App().FormInUse, "Enroute");
    EXPECT_TRUE(ui::formVisible<Form1E>());
    EXPECT_FALSE(ui::formVisible<Form1T>());
    EXPECT_FALSE(ui::programEnded());
    EXPECT_EQ(ui::form<Form1E>().top(), 900);
    EXPECT_EQ(ui::form<Form1E>().left(), 1200);
    EXPECT_NE(settingsBytes().find("\"Enroute\""), std::string::npos);

    // The enroute window hands back the same way: save, show, re-initialise, close, load.
    SaveSettings();
    Form1T& back = ui::form<Form1T>();
    back.show();
    back.SameAsFormLoad();
    ui::unloadForm<Form1E>();
    LoadSettings();
    App().FormInUse = "Takeoff";

    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(back.inputs(n)(1).text(), QString::number(100 * n));
        EXPECT_EQ(back.inputs(n)(3).text(), "6000");
        EXPECT_EQ(back.inputs(n)(15).text(), "13000");
        EXPECT_EQ(back.TextInfo(n).text(), QStringLiteral("Field %1").arg(n));
    }
    EXPECT_TRUE(back.Option2Flaps2.value());
    EXPECT_TRUE(back.Option3Bld2.value());
    EXPECT_TRUE(back.OptionEAI2.value());
    EXPECT_EQ(back.Combo3.listIndex(), 4);
    EXPECT_EQ(back.TextDepth3.text(), "0.4");
    EXPECT_EQ(back.CheckWeight(2).value(), 0);
    EXPECT_EQ(back.CheckObs1.value(), 1);
    EXPECT_TRUE(back.Text1(13).visible());
}

// In night view the case coming into view takes the night colours, except its warning
// text, which stays green for "Weight Not Limited!" and red for anything else.
TEST_F(TakeoffWindow, NightPagingKeepsTheWarningColourRule)
{
    Form1T& f = shown();
    App().NightView = true;
    presentation::displayServices().doCommandInvertBlack = [&f] {
        for (int n = 1; n <= 3; ++n) {
            f.warningLabel(n).setBackColor(0);
            f.warningLabel(n).setForeColor(0xFFFFFF);
        }
    };
    f.LabelWarning2.setCaption("Weight Not Limited!");
    f.LabelWarning3.setCaption("");
    f.Command2.click();
    EXPECT_EQ(f.LabelWarning2.foreColor(), 0x8000);
    EXPECT_EQ(f.LabelWarning2.backColor(), 0);
    f.Command4.click();
    EXPECT_EQ(f.LabelWarning3.foreColor(), 0xFF);
    presentation::displayServices() = presentation::DisplayServices{};
}

TEST_F(TakeoffWindow, EnteringABoxSelectsItsText)
{
    Form1T& f = shown();
    f.Text1(3).setText("5200");
    f.TextDepth1.setVisible(true);
    f.TextDepth1.setText("0.25");
    for (ui::TextBox* box : {&f.Text1(3), &f.TextDepth1}) {
        box->setFocus();
        EXPECT_EQ(static_cast<QLineEdit*>(box->widget())->selectedText(), box->text()) << box->name().toStdString();
    }
}

TEST_F(TakeoffWindow, ConfigurationMenuResetsTheResultBoxes)
{
    Form1T& f = shown();
    typeCase(f, 1);
    f.CommandGo1.click();
    f.mnuConfig1.click();
    EXPECT_EQ(App().ConfigName, "Config1");
    EXPECT_TRUE(f.mnuConfig1.checked());
    EXPECT_EQ(f.TextOutputA.text(), "TAKEOFF - 1, For  OK-TVR\r\n\r\n");
}

TEST_F(TakeoffWindow, ExitSavesAndEndsWithoutTheClosingRule)
{
    Form1T& f = shown();
    ui::form<FormSplash2>().show();  // would keep the program running after a close
    f.Text2(3).setText("7777");
    f.mnuFileExit.click();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_NE(settingsBytes().find("\"7777\""), std::string::npos);
}

// The landing switch leaves the window in use named "Takeoff" in the settings file: it is
// the only switch that does not name its target before saving.
TEST_F(TakeoffWindow, SwitchToLandingShowsItAndClosesTheTakeoffWindow)
{
    Form1T& f = shown();
    f.move(600, 300);
    f.Text3(1).setText("1777");
    f.mnuLanding.click();
    EXPECT_TRUE(ui::formVisible<Form1L>());
    EXPECT_FALSE(ui::formVisible<Form1T>());
    EXPECT_FALSE(ui::programEnded());
    EXPECT_EQ(App().FormInUse, "Landing");
    EXPECT_EQ(App().FormTop, 300);
    EXPECT_EQ(App().FormLeft, 600);
    EXPECT_NE(settingsBytes().find("\r\n\"Landing\"\r\n"), std::string::npos);
    EXPECT_EQ(ui::form<Form1T>().Text3(1).text(), "1777") << "reloaded from the settings file";
}

// Paging re-sizes the window by its scheme; the window stays where the pilot dragged it, and
// that place is what the landing window opens at (on a screen it fits on there).
TEST_F(TakeoffWindow, DraggedWindowStaysAndHandsOnItsRealPlace)
{
    desktop.screen.heightTwips = 1200 * 15.0;
    desktop.screen.workAreaTwips = 1200 * 15.0;
    Form1T& f = shown();
    f.window()->move(202, 340);
    f.Command2.click();
    EXPECT_EQ(f.window()->pos(), QPoint(202, 340));
    f.mnuLanding.click();
    EXPECT_EQ(App().FormLeft, 202 * 15);
    EXPECT_EQ(App().FormTop, 340 * 15);
    ASSERT_TRUE(ui::formVisible<Form1L>());
    EXPECT_EQ(ui::form<Form1L>().window()->pos(), QPoint(202, 340));
}

// A main window shown for the first time takes typing in its first input item, and Tab goes
// on through the items in their order.
struct FirstFocusRow {
    const char* name;
    int columnNo;
    std::function<ui::Form&()> show;
    std::function<ui::Control&()> first;
    std::function<ui::Control&()> second;
};
void PrintTo(const FirstFocusRow& r, std::ostream* os) { *os << r.name; }

class FirstFocus : public TakeoffWindow, public ::testing::WithParamInterface<FirstFocusRow> {};

TEST_P(FirstFocus, IsOnTheFirstItemAndTabFollowsTheItems)
{
    const FirstFocusRow& r = GetParam();
    App().ColumnNo = r.columnNo;
    ui::Form& f = r.show();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    EXPECT_EQ(QApplication::focusWidget(), r.first().widget())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), r.second().widget())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

template <class F>
std::function<ui::Form&()> showFresh()
{
    return []() -> ui::Form& {
        // Loaded afresh, as the start-up loads it, without the closing rule.
        ui::form<F>().discard();
        ui::flushUnloadedForms();
        F& f = ui::form<F>();
        f.show();
        return f;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FirstFocus,
    ::testing::Values(
        FirstFocusRow{"TakeoffCase1", 1, showFresh<Form1T>(), [] { return std::ref(ui::form<Form1T>().Text1(1)); },
                      [] { return std::ref(ui::form<Form1T>().Text1(2)); }},
        FirstFocusRow{"TakeoffCase3", 3, showFresh<Form1T>(), [] { return std::ref(ui::form<Form1T>().Text3(1)); },
                      [] { return std::ref(ui::form<Form1T>().Text3(2)); }},
        FirstFocusRow{"LandingCase2", 2, showFresh<Form1L>(), [] { return std::ref(ui::form<Form1L>().Text2(1)); },
                      [] { return std::ref(ui::form<Form1L>().Text2(2)); }},
        FirstFocusRow{"Enroute", 1, showFresh<Form1E>(), [] { return std::ref(ui::form<Form1E>().Text1(1)); },
                      [] { return std::ref(ui::form<Form1E>().Text1(2)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TakeoffWindow, DetailsMenuShowsTheDetailsText)
{
    Form1T& f = shown();
    computeNotLimited(f);
    f.mnuDetails.click();
    ASSERT_TRUE(ui::formVisible<FormDetails>());
    EXPECT_EQ(ui::form<FormDetails>().RTBoxDetails.text(), "TAKEOFF - 1\r\n\r\nWeight is not limited");
}

// Details describe the case on screen and name it; an open details window follows Go, paging
// and Clear. A climb gradient below zero is named there, with the limiting factor it displaces.
TEST_F(TakeoffWindow, DetailsDescribeTheCaseOnScreen)
{
    Form1T& f = shown();
    f.mnuDetails.click();
    FormDetails& d = ui::form<FormDetails>();
    ASSERT_TRUE(d.visible());
    EXPECT_EQ(d.RTBoxDetails.text(), "TAKEOFF - 1\r\n\r\nNo computed result for this case.");

    typeCase(f, 1);
    takeoff::WindowCalculator() = [](perf::Engine& e) {
        fixedResults(e);
        e.Seg1Gradient = -0.34;
    };
    f.CommandGo1.click();
    EXPECT_EQ(f.LabelWarning.caption(), "Please See Details");
    EXPECT_EQ(f.LabelWarning.foreColor(), 0xFF);
    const QString caseOne =
        "TAKEOFF - 1\r\n\r\n1st Segment Gradient is Zero or Less (-0.3%)\r\nField Length Limited!\r\n";
    EXPECT_EQ(d.RTBoxDetails.text(), caseOne);

    f.Command2.click();
    EXPECT_EQ(App().ColumnNo, 2);
    EXPECT_EQ(d.RTBoxDetails.text(), "TAKEOFF - 2\r\n\r\nNo computed result for this case.");
    f.Command3.click();
    EXPECT_EQ(d.RTBoxDetails.text(), caseOne);
    EXPECT_EQ(f.LabelWarning.foreColor(), 0xFF) << "paging keeps the warning red";

    f.CommandClear1.click();
    EXPECT_EQ(d.RTBoxDetails.text(), "TAKEOFF - 1\r\n\r\nNo computed result for this case.");
}

// A case off the chart was computed: its details say which limit no weight from the least one
// up meets, never that there is no computed result.
TEST_F(TakeoffWindow, OffChartDetailsNameTheLimitMissed)
{
    Form1T& f = shown();
    typeCase(f, 1);
    takeoff::WindowCalculator() = [](perf::Engine& e) {
        fixedResults(e);
        e.OffChart = -1;
        e.FieldLimitedWeight = 0;
        e.TOFieldLength = 6400;
    };
    f.CommandGo1.click();
    // The label names the limit, and the window shows the field length at the least weight.
    EXPECT_EQ(f.LabelWarning.caption(), "Field Length Limited!");
    EXPECT_TRUE(f.TextOutputA.text().contains(" lb = 6400 ft\r\nRunway Length = 6000 ft"))
        << f.TextOutputA.text().toStdString();
    f.mnuDetails.click();
    EXPECT_EQ(ui::form<FormDetails>().RTBoxDetails.text(),
              "TAKEOFF - 1\r\n\r\nField Length Limited!\r\nNo Takeoff Weight Down to " +
                  QString::number(App().MinTOWeight) +
                  " lb Has a T.O. Field Length Within the Runway\r\nT.O. Field Length at " +
                  QString::number(App().MinTOWeight) + " lb = 6400 ft\r\nRunway Length = 6000 ft\r\n");
}

TEST_F(TakeoffWindow, ClosingWithTheAboutBoxOpenKeepsTheProgramRunning)
{
    Form1T& f = shown();
    ui::form<FormSplash2>().show();
    f.window()->close();
    EXPECT_FALSE(ui::programEnded());
    EXPECT_FALSE(ui::formLoaded<Form1T>());
}

// A main window closed while only the About box or the options dialog stays open leaves the
// program running with no main window: what was typed is saved at the close, and the About
// box's OK, which then ends the program, loses nothing.
struct CloseBesideAboutRow {
    const char* name;
    std::function<ui::Form&()> mainWindow;
    std::function<void()> type;
    const char* typed;
};
void PrintTo(const CloseBesideAboutRow& r, std::ostream* os) { *os << r.name; }

class CloseBesideAbout : public TakeoffWindow, public ::testing::WithParamInterface<CloseBesideAboutRow> {};

TEST_P(CloseBesideAbout, SavesTheCasesFirst)
{
    const CloseBesideAboutRow& r = GetParam();
    // The start-up screens (terms of use, splash), which wait on a clock standing still here.
    for (ui::Form* x : ui::loadedForms())
        if (x->visible()) x->discard();
    ui::Form& f = r.mainWindow();
    f.show();
    ui::form<FormSplash2>().show();
    r.type();
    f.window()->close();
    EXPECT_FALSE(ui::programEnded());
    EXPECT_FALSE(f.visible());
    EXPECT_NE(settingsBytes().find(r.typed), std::string::npos) << "saved at the close";
    ui::form<FormSplash2>().CommandOK.click();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_NE(settingsBytes().find(r.typed), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindows, CloseBesideAbout,
    ::testing::Values(
        CloseBesideAboutRow{"Takeoff", [] { return std::ref<ui::Form>(ui::form<Form1T>()); },
                            [] { ui::form<Form1T>().Text3(3).setText("7777"); }, "\"7777\""},
        CloseBesideAboutRow{"Landing", [] { return std::ref<ui::Form>(ui::form<Form1L>()); },
                            [] { ui::form<Form1L>().Text2(3).setText("6666"); }, "\"6666\""},
        // The takeoff cases, loaded behind the weight-and-balance window, are saved with it.
        CloseBesideAboutRow{"WeightAndBalance", [] { return std::ref<ui::Form>(ui::form<Form1WB>()); },
                            [] { ui::form<Form1T>().Text1(3).setText("5555"); }, "\"5555\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The options dialog disables the window that opened it until one of its buttons is pressed;
// a close from the desktop meanwhile is refused, so the dialog's Save returns to a window.
struct OptionsOpenerRow {
    const char* name;
    const char* formInUse;
    std::function<ui::Form&()> opener;
    std::function<void()> openOptions;
};
void PrintTo(const OptionsOpenerRow& r, std::ostream* os) { *os << r.name; }

class ClosedWhileOptionsOpen : public TakeoffWindow, public ::testing::WithParamInterface<OptionsOpenerRow> {};

TEST_P(ClosedWhileOptionsOpen, StaysUntilTheDialogIsDone)
{
    const OptionsOpenerRow& r = GetParam();
    ui::Form& f = r.opener();
    f.show();
    App().FormInUse = r.formInUse;
    r.openOptions();
    ASSERT_TRUE(ui::formVisible<FormOptions>());
    ASSERT_FALSE(f.enabled());
    f.window()->close();
    EXPECT_TRUE(f.visible());
    ui::form<FormOptions>().CommandSave.click();
    EXPECT_FALSE(ui::formLoaded<FormOptions>());
    EXPECT_TRUE(f.visible());
    EXPECT_TRUE(f.enabled());
    EXPECT_FALSE(ui::programEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Openers, ClosedWhileOptionsOpen,
    ::testing::Values(OptionsOpenerRow{"Takeoff", "Takeoff", [] { return std::ref<ui::Form>(ui::form<Form1T>()); },
                                       [] { ui::form<Form1T>().mnuOptionsSelectColor.click(); }},
                      OptionsOpenerRow{"Landing", "Landing", [] { return std::ref<ui::Form>(ui::form<Form1L>()); },
                                       [] { ui::form<Form1L>().mnuOptionsSelectColor.click(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TakeoffWindow, ClosingTheLastMainWindowSavesAndEnds)
{
    Form1T& f = shown();
    f.Text1(1).setText("4321");
    f.window()->close();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_NE(settingsBytes().find("\"4321\""), std::string::npos);
}

}  // namespace
