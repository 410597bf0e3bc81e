// The takeoff window driven as a pilot drives it: menus, the SID units, the hand-over to the
// enroute window and back, the first focus, the details, and closing.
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
