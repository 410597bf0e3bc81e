// The weight-and-balance window's switches with the weight hand-over, and its ending.
#include "wb_window_support.h"

#include "core/storage/atomicfile.h"
#include "windows/app/appcasewindows.h"
#include "windows/presentation/services.h"
#include "windows/reports/report_snapshot.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/form1t.h"

#include <QTest>

#include <array>
#include <cerrno>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

using WBConfig = WBWindow;

TEST_F(WBConfig, SwitchToTakeoffHandsOverBothWeights)
{
    writeCabin({});
    Form1WB& w = start();
    App().ColumnNo = 3;
    App().ColumnIndex = 2;
    w.show();
    GoWithPilotAndFuel(w, "400.4");
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    w.mnuTakeoff.click();

    EXPECT_FALSE(ui::formLoaded<Form1WB>() && ui::form<Form1WB>().visible());
    Form1T& t = ui::form<Form1T>();
    EXPECT_TRUE(t.visible());
    EXPECT_EQ(App().FormInUse, "Takeoff");
    // Both as the window shows them.
    EXPECT_EQ(t.inputs(3)(15).text(), "11300");
    EXPECT_EQ(ui::form<Form1L>().inputs(3)(15).text(), "10300");
    EXPECT_EQ(configLine(wb::SeatWeightLine(1)), "400.4");         // the loads were saved
    EXPECT_EQ(configLine(wb::FuelLine(1)), "2000");
}

// Both weights are handed over in whole pounds with halves up, as the window shows them,
// whichever case window is switched to.
class WBHalfPoundHandOver : public WBWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(WBHalfPoundHandOver, RoundsHalvesUp)
{
    const bool toTakeoff = GetParam();
    writeCabin({});
    Form1WB& w = start();
    App().ColumnNo = 1;
    App().ColumnIndex = 0;
    w.show();
    // 11300.5 lb at takeoff, 10300.5 lb at landing
    GoWithPilotAndFuel(w, "400.5");
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(w.TextTOW.text(), "11301");
    if (toTakeoff) w.mnuTakeoff.click();
    else w.mnuLanding.click();

    EXPECT_EQ(ui::form<Form1T>().inputs(1)(15).text(), "11301");
    EXPECT_EQ(ui::form<Form1L>().inputs(1)(15).text(), "10301");
}

INSTANTIATE_TEST_SUITE_P(Targets, WBHalfPoundHandOver, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "to_takeoff" : "to_landing");
                         });

// Only weights computed for the loading shown are handed over and reported: after a Clear, a
// density change or an edit the shared weights are marker start values (15000 lb and 14250 lb)
// or another loading's, and the target boxes keep their texts.
struct HandOverRow {
    const char* name;
    std::function<void(Form1WB&)> afterGo;
    bool handedOver;
};

void PrintTo(const HandOverRow& r, std::ostream* os) { *os << r.name; }

class WBHandOver : public WBWindow, public ::testing::WithParamInterface<HandOverRow> {};

TEST_P(WBHandOver, OnlyTheLoadingShownIfComputed)
{
    const HandOverRow& row = GetParam();
    writeCabin({});
    Form1WB& w = start();
    App().ColumnNo = 2;
    App().ColumnIndex = 1;
    const QString takeoffBefore = ui::form<Form1T>().inputs(2)(15).text();
    const QString landingBefore = ui::form<Form1L>().inputs(2)(15).text();
    w.show();
    w.TextSeat1(1).setText("400");
    w.TextFuel1.setText("2000");
    w.TextFuel2.setText("100");
    w.TextFuel3.setText("1000");
    w.CommandGo1.click();
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    row.afterGo(w);
    EXPECT_EQ(reports::ReadWindowsView().weightBalance.computed, row.handedOver);
    w.mnuTakeoff.click();

    EXPECT_EQ(ui::form<Form1T>().inputs(2)(15).text(), row.handedOver ? QString("11300") : takeoffBefore);
    EXPECT_EQ(ui::form<Form1L>().inputs(2)(15).text(), row.handedOver ? QString("10300") : landingBefore);
}

const HandOverRow handOverRows[] = {
    {"nothing_changed_since_go", [](Form1WB&) {}, true},
    {"cleared", [](Form1WB& w) { w.CommandClear1.click(); }, false},
    {"density_changed", [](Form1WB& w) { w.Combo1.setListIndex(8); }, false},
    {"seat_weight_edited", [](Form1WB& w) { w.TextSeat1(1).setText("500"); }, false},
    {"edited_back_as_computed", [](Form1WB& w) {
         w.TextSeat1(1).setText("500");
         w.TextSeat1(1).setText("400");
     }, true},
    {"cleared_and_computed_again", [](Form1WB& w) {
         w.CommandClear1.click();
         w.TextSeat1(1).setText("400");
         w.TextFuel1.setText("2000");
         w.TextFuel2.setText("100");
         w.TextFuel3.setText("1000");
         w.CommandGo1.click();
     }, true},
};

INSTANTIATE_TEST_SUITE_P(Loadings, WBHandOver, ::testing::ValuesIn(handOverRows),
                         [](const ::testing::TestParamInfo<HandOverRow>& i) { return std::string(i.param.name); });

// A Go refused for a fuel box that is not one number computes nothing, so the switch that
// follows hands no weight over: the case windows keep the weights they had.
struct RefusedFuelRow {
    const char* name;
    const char *ramp, *taxi, *trip;
};

void PrintTo(const RefusedFuelRow& r, std::ostream* os) { *os << r.name; }

class WBRefusedFuel : public WBWindow, public ::testing::WithParamInterface<RefusedFuelRow> {};

TEST_P(WBRefusedFuel, HandsNothingOver)
{
    const auto& [name, ramp, taxi, trip] = GetParam();
    writeCabin({});
    Form1WB& w = start();
    App().ColumnNo = 2;
    App().ColumnIndex = 1;
    const QString takeoffBefore = ui::form<Form1T>().inputs(2)(15).text();
    const QString landingBefore = ui::form<Form1L>().inputs(2)(15).text();
    w.show();
    w.TextBOW.setText("9000");
    w.TextBOWarm.setText("200");
    w.TextSeat1(1).setText("400");
    w.TextFuel1.setText(ramp);
    w.TextFuel2.setText(taxi);
    w.TextFuel3.setText(trip);
    w.CommandGo1.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u) << name;
    EXPECT_TRUE(lastMessage().startsWith("Please Correct")) << lastMessage().toStdString();
    EXPECT_EQ(w.TextTOW.text(), "");
    EXPECT_FALSE(reports::ReadWindowsView().weightBalance.computed);
    w.mnuTakeoff.click();
    EXPECT_EQ(ui::form<Form1T>().inputs(2)(15).text(), takeoffBefore);
    EXPECT_EQ(ui::form<Form1L>().inputs(2)(15).text(), landingBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Fuel, WBRefusedFuel,
    ::testing::Values(RefusedFuelRow{"ramp_fuel_with_a_colon", "2:000", "0", "0"},
                      RefusedFuelRow{"taxi_fuel_with_a_semicolon", "2000", "1;00", "0"},
                      RefusedFuelRow{"trip_fuel_with_a_colon_after", "2000", "100", "12:"}),
    [](const auto& info) { return std::string(info.param.name); });

// The navigator writes into no case window's box itself: it hands each weight to the case
// windows, which put it into their own box. Recorded here through the installed interface.
class RecordedHandOvers final : public cases::CaseWindows {
public:
    std::vector<std::string> handed;  // "Takeoff 11300" for a weight handed to the takeoff window
    ui::Form* caseWindowInUse() override { return appCaseWindows().caseWindowInUse(); }
    cases::TakeoffCaseCopy takeoffCase(int column) override { return appCaseWindows().takeoffCase(column); }
    std::optional<cases::AirportTexts> airportCaseInUse() override { return appCaseWindows().airportCaseInUse(); }
    void setAirportCaseInUse(const cases::AirportTexts& texts) override
    {
        appCaseWindows().setAirportCaseInUse(texts);
    }
    std::optional<cases::RunwayRequirement> requirementInUse() override { return appCaseWindows().requirementInUse(); }
    void setRequirementInUse(const cases::RunwayRequirement& r) override { appCaseWindows().setRequirementInUse(r); }
    std::optional<cases::WeatherTexts> weatherInUse() override { return appCaseWindows().weatherInUse(); }
    void setWeatherInUse(const cases::WeatherTexts& w) override { appCaseWindows().setWeatherInUse(w); }
    std::optional<QString> handOverWeight(MainWindow to, const QString& weight) override
    {
        handed.push_back((to == MainWindow::Takeoff ? "Takeoff " : "Landing ") + weight.toStdString());
        return appCaseWindows().handOverWeight(to, weight);
    }
};

TEST_F(WBConfig, SwitchHandsTheWeightsToTheCaseWindows)
{
    writeCabin({});
    Form1WB& w = start();
    RecordedHandOvers recorded;
    cases::setCaseWindows(&recorded);
    struct Reinstall {
        ~Reinstall() { cases::setCaseWindows(&appCaseWindows()); }
    } reinstall;
    App().ColumnNo = 3;
    App().ColumnIndex = 2;
    w.show();
    GoWithPilotAndFuel(w, "400.4");
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    // Both weights as the window shows them, whichever window is switched to.
    EXPECT_EQ(w.TextTOW.text(), "11300");
    w.mnuLanding.click();
    EXPECT_EQ(recorded.handed, (std::vector<std::string>{"Takeoff 11300", "Landing 10300"}));
    EXPECT_EQ(ui::form<Form1T>().inputs(3)(15).text(), "11300");
    EXPECT_EQ(ui::form<Form1L>().inputs(3)(15).text(), "10300");
}

TEST_F(WBConfig, SwitchToTakeoffHandsTheLandingWeightShownToo)
{
    writeCabin({});
    Form1WB& w = start();
    RecordedHandOvers recorded;
    cases::setCaseWindows(&recorded);
    struct Reinstall {
        ~Reinstall() { cases::setCaseWindows(&appCaseWindows()); }
    } reinstall;
    App().ColumnNo = 3;
    App().ColumnIndex = 2;
    w.show();
    GoWithPilotAndFuel(w, "400.4");
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(w.TextLndW.text(), "10300");
    w.mnuTakeoff.click();
    EXPECT_EQ(recorded.handed, (std::vector<std::string>{"Landing 10300", "Takeoff 11300"}));
    EXPECT_EQ(ui::form<Form1T>().inputs(3)(15).text(), "11300");
    EXPECT_EQ(ui::form<Form1L>().inputs(3)(15).text(), "10300");
}

// With no case shown (ColumnNo names none) a handed-over weight goes nowhere.
TEST_F(WBConfig, HandOverWithNoCaseShownWritesNothing)
{
    start();
    Form1L& l = ui::form<Form1L>();
    std::array<QString, 4> before;
    for (int n = 1; n <= 3; ++n) before[n] = l.inputs(n)(15).text();
    for (int column : {0, 4}) {
        App().ColumnNo = column;
        EXPECT_EQ(appCaseWindows().handOverWeight(MainWindow::Landing, "12345"), std::nullopt) << column;
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(l.inputs(n)(15).text(), before[n]) << column << " " << n;
    }
    App().ColumnNo = 1;
    EXPECT_EQ(appCaseWindows().handOverWeight(MainWindow::Landing, "12345"), before[1]);
    EXPECT_EQ(l.inputs(1)(15).text(), "12345");
}

TEST_F(WBConfig, SwitchBeforeAnyGoHandsNothingOver)
{
    writeCabin({});
    start();
    App().ColumnNo = 1;
    Form1L& l = ui::form<Form1L>();
    const QString landing = l.inputs(1)(15).text();
    const QString takeoff = ui::form<Form1T>().inputs(1)(15).text();
    ui::form<Form1WB>().show();
    ui::form<Form1WB>().mnuLanding.click();
    EXPECT_EQ(App().FormInUse, "Landing");
    EXPECT_TRUE(ui::form<Form1L>().visible());
    EXPECT_EQ(ui::form<Form1L>().inputs(1)(15).text(), landing);
    EXPECT_EQ(ui::form<Form1T>().inputs(1)(15).text(), takeoff);
}

// Closed by its close box as the last main window, the window saves the loads typed since the
// last save before the program ends, and the next start shows them.
TEST_F(WBConfig, ClosingTheLastMainWindowSavesTheLoadsFirst)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    w.TextSeat1(1).setText("222");
    w.window()->close();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(configLine(wb::SeatWeightLine(1)), "222");
    ui::resetProgramEnded();
    ui::flushUnloadedForms();
    App() = AppState{};
    EXPECT_EQ(start().TextSeat1(1).text(), "222");
}

TEST_F(WBConfig, EachCabinUsesItsOwnFile)
{
    setLine(161, "\"Config3\"");
    Form1WB& w = start();
    EXPECT_EQ(w.LabelWhatConfig.caption(), "Ambulance Configuration");
    EXPECT_TRUE(w.mnuConfig3.checked());
    EXPECT_EQ(w.LabelSeat1(5).caption(), "Stretcher Patient");
    EXPECT_EQ(App().NumSeats, 5);
    const std::string passenger = configBytes("WBconfig1.txt");
    w.TextSeat1(5).setText("200");
    w.SaveCurrentSettings();
    EXPECT_EQ(configLine(wb::SeatWeightLine(5), "WBconfig3.txt"), "200");
    EXPECT_EQ(configBytes("WBconfig1.txt"), passenger);

    // Another cabin brings the loads of its own file.
    App().ConfigName = "Config1";
    w.mnuConfig1.click();
    EXPECT_EQ(ui::form<Form1WB>().LabelWhatConfig.caption(), "Passenger Configuration");
    EXPECT_EQ(App().NumSeats, 10);
    EXPECT_EQ(ui::form<Form1WB>().TextSeat1(1).text(), "190");
}

}  // namespace
