// The enroute window driven as a pilot drives it: what it shows after start-up, Go and
// Clear, typing and the focus chain, the menus, the hand-over to the takeoff and
// weight-and-balance windows, and closing.
#include "programfolder.h"
#include "reports/report_notice.h"

#include "core/numbers.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/app/application.h"
#include "windows/app/navigator.h"
#include "requests/enroute_request.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/startup/formhelp1.h"
#include "windows/startup/formlicence.h"
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/form1t.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

namespace {

class EnrouteWindow : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        setLine(4, "\"Enroute\"");
        setLine(155, "\"9500\"");
        setLine(156, "\"-12\"");
        setLine(157, "\"29.92\"");
        setLine(158, "1");
        setLine(160, "\"11500\"");
        Main(folder.string());
        ASSERT_FALSE(ui::programEnded());
        // A predictable computation: the ceiling is twice the weight plus 0.4, so a weight of
        // 11500 gives 23000.4, shown as 23000.
        enroute::WindowCalculator() = [](perf::Engine& e) { e.CeilingSE = e.EnrouteCalcWeight * 2 + 0.4; };
    }
    void TearDown() override
    {
        // Puts back the calculator taken before SetUp replaced it, so later tests get the real
        // chart.
        enroute::WindowCalculator() = saved;
        // Clears the ended flag so the next test does not start as if the program had ended.
        ui::resetProgramEnded();
        ProgramFolder::TearDown();
    }

    // The enroute window shown and active, as after the splash screen.
    Form1E& shown()
    {
        Form1E& f = ui::form<Form1E>();
        f.show();
        f.window()->activateWindow();
        // Focus and key tests need an active window; this waits until it is one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
        return f;
    }

    static bool focused(const ui::Control& c) { return QApplication::focusWidget() == c.widget(); }

    // Sets the four box texts directly, without keystrokes or focus changes.
    static void type(Form1E& f, const char* alt, const char* oat, const char* alti, const char* weight)
    {
        f.Text1(1).setText(alt);
        f.Text1(2).setText(oat);
        f.Text1(3).setText(alti);
        f.Text1(4).setText(weight);
    }

    enroute::Calculator saved = enroute::WindowCalculator();
};

// The window is loaded hidden, its boxes filled from the settings file and its output showing the
// cleared header.
TEST_F(EnrouteWindow, StartUpFillsTheBoxesFromTheSettings)
{
    Form1E& f = ui::form<Form1E>();
    EXPECT_FALSE(f.visible()) << "the loader leaves it hidden for the splash screen";
    EXPECT_EQ(f.Text1(1).text(), "9500");
    EXPECT_EQ(f.Text1(2).text(), "-12");
    EXPECT_EQ(f.Text1(3).text(), "29.92");
    EXPECT_EQ(f.Text1(4).text(), "11500");
    EXPECT_TRUE(f.OptionEAI2.value());
    EXPECT_EQ(f.caption(), QString::fromStdString("Enroute Data" + App().FormTitle[1]));
    EXPECT_EQ(f.TextOutputA.text(), "ENROUTE, For  OK-TVR\r\n\r\n");
    EXPECT_EQ(f.LabelIdent1.caption(), "OK-TVR, Tavrin 770/770i, EU OPS (Subpart H)");
    EXPECT_EQ(f.LabelIdent1.width(), 7875 - 1020);
    // The Clear button sits at the right end of the identification label, on its top.
    EXPECT_EQ(f.CommandClear1.left(), f.LabelIdent1.left() + f.LabelIdent1.width());
    EXPECT_EQ(f.CommandClear1.top(), f.LabelIdent1.top());
}

// The altimeter typed as 2992 is rewritten as 29.92, and an altitude of 9500.4 is stored as 9500.
// Selecting Retracted stores vanes 0. A foreColor of 0 is the black of a computed result, and
// focus returns to the first box.
TEST_F(EnrouteWindow, GoShowsTheResultsInBlackBelowTheHeader)
{
    Form1E& f = shown();
    type(f, "9500.4", "-12", "2992", "11500");
    f.OptionEAI1.setValue(true);
    f.CommandGo1.click();
    EXPECT_EQ(f.Text1(3).text(), "29.92");
    EXPECT_EQ(f.TextOutputA.foreColor(), 0);
    EXPECT_EQ(App().EnrouteCalcWeight, 11500);
    EXPECT_EQ(App().EnrouteAltitude, 9500);
    EXPECT_EQ(App().EnrouteIceVanes, 0);
    EXPECT_EQ(f.TextOutputA.text().toStdString(), enroute::HeaderLine("OK-TVR") + "\r\n" + App().EnrOut);
    EXPECT_NE(App().EnrOut.find("MService Ceiling (S.E.).. 23000 (ft)"), std::string::npos) << App().EnrOut;
    EXPECT_TRUE(focused(f.Text1(1)));
}

// A foreColor of 0xFF is the red of a refused request. The weight passed its check and is stored,
// while the handed-on weight stays 0 because nothing was computed. Focus goes to the temperature
// box.
TEST_F(EnrouteWindow, RefusedGoShowsTheListInRedAndKeepsTheHandedWeight)
{
    Form1E& f = shown();
    type(f, "9500", "20", "29.92", "11000");
    f.CommandGo1.click();  // ice vanes extended above 10 degrees
    EXPECT_EQ(f.TextOutputA.foreColor(), 0xFF);
    EXPECT_EQ(f.TextOutputA.text(), "Please check the following:\r\nTemp > 10 Deg. With Anti-Ice On!\r\n");
    EXPECT_EQ(App().EnrOut, f.TextOutputA.text().toStdString());
    EXPECT_EQ(App().EnrouteCalcWeight, 0);
    EXPECT_EQ(App().EnrouteWeight, 11000);
    EXPECT_TRUE(focused(f.Text1(2))) << "the anti-ice line refuses the temperature";
}

// Clear empties the altitude, temperature and altimeter boxes, keeps the weight, selects
// Retracted, and shows the cleared header. The stored inputs and the handed-on weight stay as they
// were.
TEST_F(EnrouteWindow, ClearResetsThreeBoxesAndTheVanesAndForgetsTheResults)
{
    Form1E& f = shown();
    type(f, "9500", "5", "29.92", "11500");
    f.CommandGo1.click();
    ASSERT_NE(App().EnrOut.find("Service Ceiling"), std::string::npos);
    f.CommandClear1.click();
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(f.Text1(k).text(), "") << k;
    EXPECT_EQ(f.Text1(4).text(), "11500");
    EXPECT_TRUE(f.OptionEAI1.value());
    EXPECT_EQ(f.TextOutputA.text(), "ENROUTE, For  OK-TVR\r\n\r\n");
    // The reports print the options as the window shows them: the results computed with the
    // earlier options must not appear beside them.
    EXPECT_EQ(App().EnrOut, std::string(reports::NotComputedLine) + "\r\n");
    EXPECT_EQ(App().EnrouteAltitude, 9500) << "the stored inputs stay";
    EXPECT_EQ(App().EnrouteCalcWeight, 11500);
    EXPECT_TRUE(focused(f.Text1(1)));
}

// A box number, the keys typed into it, and the text it must show afterwards.
struct TypingRow {
    const char* name;
    int box;
    const char* typed;
    const char* shown;
};

void PrintTo(const TypingRow& r, std::ostream* os) { *os << r.name; }

class EnrouteTyping : public EnrouteWindow, public ::testing::WithParamInterface<TypingRow> {};

TEST_P(EnrouteTyping, KeepsWhatIsTyped)
{
    const TypingRow& r = GetParam();
    Form1E& f = shown();
    f.Text1(r.box).setFocus();
    // Emptied first, so the box shows only the typed keys.
    f.Text1(r.box).setText("");
    QTest::keyClicks(f.Text1(r.box).widget(), r.typed);
    EXPECT_EQ(f.Text1(r.box).text(), r.shown);
}

// Every row keeps its keys unchanged: signs, letters, plus, slash, blanks and semicolons all pass
// into the boxes.
const TypingRow typingRows[] = {
    {"temperature_takes_the_minus_sign", 2, "-12.5", "-12.5"},
    {"altitude_keeps_the_minus_sign", 1, "-1200", "-1200"},
    {"weight_keeps_a_gust", 4, "5G8", "5G8"},
    {"letters_plus_and_slash_stay", 3, "a29+/.9Z2", "a29+/.9Z2"},
    {"blank_and_semicolon_pass", 1, "1 0;", "1 0;"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, EnrouteTyping, ::testing::ValuesIn(typingRows),
                         [](const ::testing::TestParamInfo<TypingRow>& i) { return std::string(i.param.name); });

// Enter moves focus through boxes 1 to 4, then to the selected vanes option and then to Go. The
// temperature is set to 5 first, so Extended vanes pass the anti-ice check and Enter on Go
// computes.
TEST_F(EnrouteWindow, EnterWalksToTheChosenVanesThenGoAndComputes)
{
    Form1E& f = shown();
    f.Text1(1).setFocus();
    for (int k = 1; k <= 3; ++k) {
        QTest::keyClick(f.Text1(k).widget(), Qt::Key_Return);
        EXPECT_TRUE(focused(f.Text1(k + 1))) << k;
    }
    f.Text1(2).setText("5");
    QTest::keyClick(f.Text1(4).widget(), Qt::Key_Return);
    EXPECT_TRUE(focused(f.OptionEAI2)) << "Extended is the chosen position";
    EXPECT_EQ(f.Text1(4).text(), "11500") << "Enter types nothing";
    QTest::keyClick(f.OptionEAI2.widget(), Qt::Key_Return);
    EXPECT_TRUE(focused(f.CommandGo1));
    EXPECT_TRUE(f.OptionEAI2.value());
    QTest::keyClick(f.CommandGo1.widget(), Qt::Key_Return);
    EXPECT_FALSE(App().EnrOut.empty()) << "Enter on Go computes";
    EXPECT_EQ(App().EnrouteCalcWeight, 11500);
    f.CommandClear1.setFocus();
    QTest::keyClick(f.CommandClear1.widget(), Qt::Key_Return);
    EXPECT_TRUE(f.OptionEAI1.value()) << "Enter on Clear clears";
}

// Moving down into the temperature box selects its "-12", so typing 7 replaces it instead of
// adding to it.
TEST_F(EnrouteWindow, EnteringABoxSelectsItsTextSoTypingReplacesIt)
{
    Form1E& f = shown();
    f.Text1(1).setFocus();
    QTest::keyClick(f.Text1(1).widget(), Qt::Key_Down);
    EXPECT_EQ(static_cast<QLineEdit*>(f.Text1(2).widget())->selectedText(), "-12");
    QTest::keyClicks(f.Text1(2).widget(), "7");
    EXPECT_EQ(f.Text1(2).text(), "7");
}

// Up from the first box wraps to the fourth, and Down from the fourth wraps to the first.
TEST_F(EnrouteWindow, ArrowsCycleThroughTheFourBoxes)
{
    Form1E& f = shown();
    f.Text1(1).setFocus();
    QTest::keyClick(f.Text1(1).widget(), Qt::Key_Up);
    EXPECT_TRUE(focused(f.Text1(4)));
    QTest::keyClick(f.Text1(4).widget(), Qt::Key_Down);
    EXPECT_TRUE(focused(f.Text1(1)));
    QTest::keyClick(f.Text1(1).widget(), Qt::Key_Down);
    EXPECT_TRUE(focused(f.Text1(2)));
    QTest::keyClick(f.Text1(2).widget(), Qt::Key_Up);
    EXPECT_TRUE(focused(f.Text1(1)));
}

// Only visible top-level entries are listed. The enroute entry exists on this window but is hidden
// and disabled.
TEST_F(EnrouteWindow, MenusInTheirOrderWithTheHiddenEnrouteEntry)
{
    Form1E& f = shown();
    QStringList bar;
    for (QAction* a : f.menuBar()->actions())
        if (a->isVisible()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Takeoff", "&Landing", "&Weight&&Balance", "&Help"}));
    EXPECT_FALSE(f.mnuEnroute.visible());
    EXPECT_FALSE(f.mnuEnroute.enabled());
    QStringList file;
    for (QAction* a : f.mnuFile.menu()->actions()) file << a->text();
    EXPECT_EQ(file, (QStringList{"&Save Output / Print", "&Print", "E&xit"}));
    QStringList help;
    for (QAction* a : f.mnuHelp.menu()->actions()) help << a->text();
    EXPECT_EQ(help, (QStringList{"&Main Help", "&View License", "&About Vod Software"}));
}

// Each help entry shows its own window while the enroute window stays enabled.
TEST_F(EnrouteWindow, HelpEntriesOpenTheirWindowsBesideIt)
{
    Form1E& f = shown();
    f.mnuHelpMain.click();
    EXPECT_TRUE(ui::formVisible<FormHelp1>());
    f.mnuHelpLicense.click();
    EXPECT_TRUE(ui::formVisible<FormLicence2>());
    f.mnuHelpAbout.click();
    EXPECT_TRUE(ui::formVisible<FormSplash2>());
    EXPECT_TRUE(f.enabled());
}

// The program's navigator, but for the printing options, which it offers and only records
// as opened.
class PrintOpenedRecorder final : public AppNavigator {
public:
    explicit PrintOpenedRecorder(bool& o) : opened(o) {}
    // Offers the printing options besides everything the program's navigator offers.
    bool offers(ui::Secondary s) const override { return s == ui::Secondary::PrintOptions || AppNavigator::offers(s); }
    void open(ui::Secondary s) override
    {
        // Opening the printing options only sets the caller's flag; every other window opens as
        // the program's navigator opens it.
        if (s == ui::Secondary::PrintOptions) opened = true;
        else AppNavigator::open(s);
    }

private:
    // Refers to the caller's flag, so the recorder must not outlive it.
    bool& opened;
};

// The enroute window is rebuilt while the recorder is installed, so its Print entry reaches the
// recorder.
TEST_F(EnrouteWindow, PrintDisablesTheWindowUntilTheDialogIsDone)
{
    bool opened = false;
    PrintOpenedRecorder recorder(opened);
    ui::setNavigator(&recorder);
    // The program's navigator goes back at scope end, even when an ASSERT returns early.
    struct Reinstall {
        ~Reinstall() { InstallNavigator(); }
    } reinstall;
    // Built again with the recorder installed; the takeoff window keeps the program running.
    ui::form<Form1T>().show();
    // The takeoff window shown just before keeps the program running while the enroute window is
    // unloaded.
    ui::unloadForm<Form1E>();
    ui::form<Form1T>().hide();
    Form1E& f = shown();
    ASSERT_TRUE(f.MnuFilePrint.enabled());
    // A different name here shows that Print itself sets FormInUse to "Enroute".
    App().FormInUse = "Takeoff";
    f.MnuFilePrint.click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(App().FormInUse, "Enroute");
    // The window stays disabled while the printing dialog is open.
    EXPECT_FALSE(f.enabled());
}

// The window is moved to half units (1200.5, 901.5) before switching. The switch saves the
// settings naming Takeoff, places the takeoff window at the rounded position, and rebuilds the
// enroute window hidden from the saved inputs.
TEST_F(EnrouteWindow, SwitchToTakeoffSavesFirstAndCarriesTheInputs)
{
    Form1E& f = shown();
    f.move(1200.5, 901.5);
    type(f, "7000", "-3", "1013", "10200");
    f.OptionEAI1.setValue(true);
    f.mnuTakeoff.click();

    EXPECT_EQ(App().FormInUse, "Takeoff");
    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(ui::formVisible<Form1T>());
    EXPECT_FALSE(ui::formVisible<Form1E>());
    EXPECT_EQ(App().FormLeft, 1200) << "halves go to the even twip";
    EXPECT_EQ(App().FormTop, 902);
    EXPECT_EQ(ui::form<Form1T>().left(), 1200);
    EXPECT_EQ(ui::form<Form1T>().top(), 902);
    // Written naming the window switched to: a start now opens the takeoff window.
    EXPECT_NE(settingsBytes().find("\r\n\"Takeoff\"\r\n"), std::string::npos);

    // The reload built the enroute window again, hidden, with the inputs as they were typed.
    ASSERT_TRUE(ui::formLoaded<Form1E>());
    Form1E& again = ui::form<Form1E>();
    EXPECT_FALSE(again.visible());
    EXPECT_EQ(again.Text1(1).text(), "7000");
    EXPECT_EQ(again.Text1(3).text(), "1013");
    EXPECT_EQ(again.Text1(4).text(), "10200");
    EXPECT_TRUE(again.OptionEAI1.value());
    EXPECT_EQ(App().EnrouteOAT, -3);
}

// A window on a second screen lies beyond the 16-bit twips of the classic position.
TEST_F(EnrouteWindow, SwitchFromFarRightKeepsThePosition)
{
    // Two screens side by side, the window on the second.
    desktop.screen.widthTwips = 2 * 1920 * 15.0;
    desktop.screen.heightTwips = 3000 * 15.0;
    desktop.screen.workAreaTwips = 3000 * 15.0;
    Form1E& f = shown();
    // Both coordinates lie above 32767, the 16-bit limit, and must come back unchanged instead of
    // being clipped.
    f.move(40000, 35000);
    f.mnuTakeoff.click();
    EXPECT_FALSE(ui::programEnded());
    EXPECT_EQ(App().FormLeft, 40000);
    EXPECT_EQ(App().FormTop, 35000);
    EXPECT_EQ(ui::form<Form1T>().left(), 40000);
}

// The switch writes "WB" as the window in use and places the weight-and-balance window where the
// enroute window was.
TEST_F(EnrouteWindow, SwitchToWeightAndBalanceNamesItInTheSettingsFile)
{
    Form1E& f = shown();
    f.move(600, 300);
    f.mnuWB.click();
    EXPECT_EQ(App().FormInUse, "WB");
    EXPECT_NE(settingsBytes().find("\"WB\""), std::string::npos);
    EXPECT_TRUE(ui::formVisible<Form1WB>());
    EXPECT_FALSE(ui::formVisible<Form1E>());
    EXPECT_EQ(ui::form<Form1WB>().left(), 600);
    EXPECT_EQ(ui::form<Form1WB>().top(), 300);
    EXPECT_FALSE(ui::programEnded());
}

TEST_F(EnrouteWindow, SwitchToLandingPlacesItAndReloadsTheSettings)
{
    // A screen the landing window fits on at that place.
    desktop.screen.heightTwips = 1200 * 15.0;
    desktop.screen.workAreaTwips = 1200 * 15.0;
    Form1E& f = shown();
    f.move(450, 750);
    // A weight typed just before the switch reaches both the state and the rebuilt enroute window,
    // so it was saved and read back.
    f.Text1(4).setText("9800");
    f.mnuLanding.click();
    EXPECT_EQ(App().FormInUse, "Landing");
    EXPECT_TRUE(ui::formVisible<Form1L>());
    EXPECT_FALSE(ui::formVisible<Form1E>());
    EXPECT_EQ(ui::form<Form1L>().left(), 450);
    EXPECT_EQ(ui::form<Form1L>().top(), 750);
    EXPECT_NE(settingsBytes().find("\r\n\"Landing\"\r\n"), std::string::npos);
    EXPECT_EQ(ui::form<Form1E>().Text1(4).text(), "9800");
    EXPECT_EQ(App().EnrouteWeight, 9800);
    EXPECT_FALSE(ui::programEnded());
}

TEST_F(EnrouteWindow, ClosingWithNoOtherMainWindowSavesAndEnds)
{
    Form1E& f = shown();
    // The help window stays open, yet closing the enroute window still ends the program.
    ui::form<FormHelp1>().show();  // the help viewer does not keep the program running
    f.Text1(1).setText("4321");
    f.window()->close();
    EXPECT_TRUE(ui::programEnded());
    // The altitude is written quoted in the settings file, as "4321".
    EXPECT_NE(settingsBytes().find("\"4321\""), std::string::npos) << "the inputs reach the next start";
}

// With the takeoff window shown, closing only unloads the enroute window.
TEST_F(EnrouteWindow, ClosingWhileTheTakeoffWindowIsShownKeepsTheProgramRunning)
{
    Form1E& f = shown();
    ui::form<Form1T>().show();
    f.window()->close();
    EXPECT_FALSE(ui::programEnded());
    EXPECT_FALSE(ui::formLoaded<Form1E>());
}

TEST_F(EnrouteWindow, ExitSavesTheBoxesAndEnds)
{
    Form1E& f = shown();
    f.Text1(2).setText("-33");
    // File > Exit saves the boxes, here a temperature of -33, before ending.
    f.MnuFileExit.click();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_NE(settingsBytes().find("\"-33\""), std::string::npos);
}

}  // namespace
