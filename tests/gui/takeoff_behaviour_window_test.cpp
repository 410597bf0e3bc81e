// The takeoff window driven as a pilot drives it: Go and Clear, paging, typing, worksheet
// files.
#include "takeoff_behaviour_fixture.h"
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

using namespace takeoff_behaviour_test;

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

}  // namespace
