// The weight-and-balance configuration read again: the loads typed kept, stations added and
// removed, station texts the cabin file cannot keep; the switch to enroute and the end.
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

// The loads typed since the last save (B.O.W., stations, fuel) survive a re-reading of the
// configuration in use, also when the configuration window was closed before it (the re-reading
// then creates that window again, hidden); only another configuration brings its file's loads,
// and a saved definition its B.O.W.
struct Loads {
    const char* bow;
    const char* seat;
    const char* bagg;
    const char* ramp;
    const char* taxi;
    const char* trip;
};

constexpr Loads typedLoads{"9100", "175", "55", "2500", "100", "900"};
constexpr Loads retypedLoads{"9120", "181", "62", "1800", "90", "700"};

void typeLoads(Form1WB& w, const Loads& l)
{
    w.TextBOW.setText(l.bow);
    w.TextSeat1(1).setText(l.seat);
    w.TextBagg1(1).setText(l.bagg);
    w.TextFuel1.setText(l.ramp);
    w.TextFuel2.setText(l.taxi);
    w.TextFuel3.setText(l.trip);
}

// What the boxes show at the end: the loads typed first, those typed again between the steps,
// or the file's.
enum class Shown { Typed, Retyped, File };

struct ReReadRow {
    const char* name;
    std::function<void(Form1WB&)> reRead;
    Shown loads;
    Shown bow;
};

void PrintTo(const ReReadRow& r, std::ostream* os) { *os << r.name; }

class WBReRead : public WBWindow, public ::testing::WithParamInterface<ReReadRow> {};

TEST_P(WBReRead, KeepsTheLoadsTypedUnlessTheCabinChanged)
{
    const ReReadRow& row = GetParam();
    writeCabin({});
    Form1WB& w = start();
    w.show();
    typeLoads(w, typedLoads);
    row.reRead(w);
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();

    Form1WB& after = ui::form<Form1WB>();
    const std::string file = App().ConfigName == "Config1" ? "WBconfig1.txt" : "WBconfig3.txt";
    auto expected = [&](Shown shown, const char* Loads::*box, int line) {
        switch (shown) {
        case Shown::Typed: return std::string(typedLoads.*box);
        case Shown::Retyped: return std::string(retypedLoads.*box);
        case Shown::File: break;
        }
        return configLine(line, file);
    };
    EXPECT_EQ(after.TextSeat1(1).text().toStdString(), expected(row.loads, &Loads::seat, wb::SeatWeightLine(1)));
    EXPECT_EQ(after.TextBagg1(1).text().toStdString(), expected(row.loads, &Loads::bagg, wb::BaggWeightLine(1)));
    EXPECT_EQ(after.TextFuel1.text().toStdString(), expected(row.loads, &Loads::ramp, wb::FuelLine(1)));
    EXPECT_EQ(after.TextFuel2.text().toStdString(), expected(row.loads, &Loads::taxi, wb::FuelLine(2)));
    EXPECT_EQ(after.TextFuel3.text().toStdString(), expected(row.loads, &Loads::trip, wb::FuelLine(3)));
    EXPECT_EQ(after.TextBOW.text().toStdString(), expected(row.bow, &Loads::bow, wb::LineBOW));
}

void cancelConfigurationWindow(Form1WB& w)
{
    w.mnuWBconfig.click();
    ui::form<FormWBconfig>().CommandCancel.click();
}

void closeConfigurationWindowByTheDesktop(Form1WB& w)
{
    w.mnuWBconfig.click();
    ASSERT_TRUE(ui::form<FormWBconfig>().window()->close());
}

// The saved definition's B.O.W. is the configuration's own.
void saveConfigurationWindow(Form1WB& w)
{
    w.mnuWBconfig.click();
    ui::form<FormWBconfig>().TextBOW.setText("9050");
    ui::form<FormWBconfig>().CommandDone.click();
}

void chooseAnotherConfiguration()
{
    App().ConfigName = "Config3";
    ApplyConfig(KeptResults::TakenOff);
}

const ReReadRow reReadRows[] = {
    {"configuration_window_cancelled", cancelConfigurationWindow, Shown::Typed, Shown::Typed},
    {"configuration_window_closed_by_the_desktop", closeConfigurationWindowByTheDesktop, Shown::Typed, Shown::Typed},
    {"configuration_window_saved", saveConfigurationWindow, Shown::Typed, Shown::File},
    {"configuration_in_use_chosen_again", [](Form1WB& w) { w.mnuConfig1.click(); }, Shown::Typed, Shown::Typed},
    {"another_configuration_chosen", [](Form1WB&) { chooseAnotherConfiguration(); }, Shown::File, Shown::File},
    // Two steps: the configuration window is gone after the first, so the re-reading of the
    // second creates it again.
    {"cancelled_then_configuration_in_use_chosen_again", [](Form1WB& w) {
         cancelConfigurationWindow(w);
         ui::form<Form1WB>().mnuConfig1.click();
     }, Shown::Typed, Shown::Typed},
    {"closed_by_the_desktop_then_configuration_in_use_chosen_again", [](Form1WB& w) {
         closeConfigurationWindowByTheDesktop(w);
         ui::form<Form1WB>().mnuConfig1.click();
     }, Shown::Typed, Shown::Typed},
    {"saved_then_new_loads_then_configuration_in_use_chosen_again", [](Form1WB& w) {
         saveConfigurationWindow(w);
         typeLoads(ui::form<Form1WB>(), retypedLoads);
         ui::form<Form1WB>().mnuConfig1.click();
     }, Shown::Retyped, Shown::Retyped},
    {"cancelled_then_another_configuration_chosen", [](Form1WB& w) {
         cancelConfigurationWindow(w);
         chooseAnotherConfiguration();
     }, Shown::File, Shown::File},
};

INSTANTIATE_TEST_SUITE_P(Steps, WBReRead, ::testing::ValuesIn(reReadRows),
                         [](const ::testing::TestParamInfo<ReReadRow>& i) { return std::string(i.param.name); });

TEST_F(WBConfig, SwitchToEnrouteTakesThePlaceAndNoReload)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    w.move(1500, 900);
    w.TextFuel1.setText("777");
    w.mnuEnroute.click();
    Form1E& e = ui::form<Form1E>();
    EXPECT_TRUE(e.visible());
    EXPECT_EQ(e.left(), 1500);
    EXPECT_EQ(e.top(), 900);
    EXPECT_EQ(App().FormInUse, "Enroute");
    EXPECT_EQ(configLine(wb::FuelLine(1)), "777");
    EXPECT_FALSE(ui::programEnded());
}

TEST_F(WBConfig, ExitSavesTheLoadsAndTheSettings)
{
    writeCabin({});
    Form1WB& w = start();
    w.TextFuel2.setText("55");
    w.MnuFileExit.click();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_EQ(configLine(wb::FuelLine(2)), "55");
    ui::resetProgramEnded();
}

TEST_F(WBConfig, AnOpenAboutBoxKeepsTheProgramRunning)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    w.mnuHelpAbout.click();
    ASSERT_TRUE(ui::form<FormSplash2>().visible());
    w.unload(ui::vbFormControlMenu);
    EXPECT_FALSE(ui::programEnded());
}

}  // namespace

namespace {

// A station a Save adds starts empty; a loaded station a Save removes takes its load with it,
// and the Save says which stations and how much.
struct CountChangeRow {
    const char* name;
    std::function<void(Form1WB&, FormWBconfig&)> before;  // with the configuration window open
    std::function<void(FormWBconfig&)> change;            // before the Save
    const char* said;                                     // "" for nothing
    std::vector<int> seatsEmpty, baggsEmpty;              // in the window and the file after it
};

void PrintTo(const CountChangeRow& r, std::ostream* os) { *os << r.name; }

class WBCountChanges : public WBWindow, public ::testing::WithParamInterface<CountChangeRow> {};

TEST_P(WBCountChanges, AddedStationsStartEmptyAndRemovedLoadsAreSaid)
{
    const CountChangeRow& row = GetParam();
    Cabin passenger;
    passenger.numSeats = 10;
    passenger.baggs = {{"Aft Cabin Baggage", 315}, {"Tailcone Baggage", 355}, {"Nose Baggage", 60}};
    passenger.numBaggs = 3;
    writeCabin(passenger);
    Cabin cargo;
    cargo.numSeats = 2;
    cargo.baggs = {{"Cargo Zone A", 170}, {"Cargo Zone B", 200}, {"Cargo Zone C", 230}};
    cargo.numBaggs = 3;
    writeCabin(cargo, "WBconfig2.txt");
    Form1WB& w = start();
    w.show();
    w.TextSeat1(9).setText("200");
    w.TextSeat1(10).setText("180");
    w.TextBagg1(3).setText("300");
    w.mnuWBconfig.click();
    row.before(w, ui::form<FormWBconfig>());
    FormWBconfig& c = ui::form<FormWBconfig>();
    ASSERT_TRUE(c.visible());
    row.change(c);
    const std::size_t before = desktop.dialogs.messages.size();
    c.CommandDone.click();
    ASSERT_FALSE(ui::formLoaded<FormWBconfig>() && ui::form<FormWBconfig>().visible()) << lastMessage().toStdString();
    const bool said = std::string(row.said) != "";
    ASSERT_EQ(desktop.dialogs.messages.size(), before + (said ? 1 : 0)) << lastMessage().toStdString();
    if (said) {
        EXPECT_EQ(lastMessage(), row.said);
    }
    const std::string file = App().ConfigName == "Config2" ? "WBconfig2.txt" : "WBconfig1.txt";
    for (int i : row.seatsEmpty) {
        EXPECT_EQ(w.TextSeat1(i).text(), "0") << "seat " << i;
        EXPECT_EQ(configLine(wb::SeatWeightLine(i), file), "0") << "seat " << i;
    }
    for (int j : row.baggsEmpty) {
        EXPECT_EQ(w.TextBagg1(j).text(), "0") << "baggage " << j;
        EXPECT_EQ(configLine(wb::BaggWeightLine(j), file), "0") << "baggage " << j;
    }
}

// Saves the configuration window open with the seat and baggage counts given, and opens it again.
void saveCountsAndReopen(Form1WB& w, FormWBconfig& c, const char* seats, const char* baggs)
{
    c.Text2.setText(seats);
    c.Text1.setText(baggs);
    c.CommandDone.click();
    w.mnuWBconfig.click();
}

const CountChangeRow countChangeRows[] = {
    {"seats_lowered", [](Form1WB&, FormWBconfig&) {}, [](FormWBconfig& c) { c.Text2.setText("8"); },
     "The Stations No Longer in Use Took Their Loads With Them:\r\n"
     "    Seat 9 (Seat Station 9): 200 lb\r\n"
     "    Seat 10 (Seat Station 10): 180 lb\r\n"
     "Load Removed: 380 lb",
     {9, 10}, {}},
    {"seats_lowered_then_raised_again", [](Form1WB& w, FormWBconfig& c) { saveCountsAndReopen(w, c, "8", "3"); },
     [](FormWBconfig& c) { c.Text2.setText("10"); }, "", {9, 10}, {}},
    {"baggage_lowered_and_a_seat_added",
     [](Form1WB&, FormWBconfig&) {}, [](FormWBconfig& c) {
         c.Text2.setText("11");
         c.Text1.setText("2");
     },
     "The Stations No Longer in Use Took Their Loads With Them:\r\n"
     "    Nose Baggage (Baggage Station 3): 300 lb\r\n"
     "Load Removed: 300 lb",
     {11}, {3}},
    {"empty_stations_removed_silently", [](Form1WB& w, FormWBconfig& c) {
         c.CommandCancel.click();
         w.TextBagg1(3).setText("0");
         w.mnuWBconfig.click();
     },
     [](FormWBconfig& c) { c.Text1.setText("1"); }, "", {}, {2, 3}},
    // The loads of another cabin, taken when its configuration window opened, stay there.
    {"another_cabins_loads_stay_there", [](Form1WB& w, FormWBconfig& c) {
         // The passenger cabin down to one baggage area; the cargo cabin's zones B and C loaded
         // when its configuration window opens; back in the passenger cabin, areas 2 and 3
         // come back into use.
         c.Text1.setText("1");
         c.CommandDone.click();
         App().ConfigName = "Config2";
         presentation::appServices().applyConfig();
         w.TextBagg1(2).setText("400");
         w.TextBagg1(3).setText("300");
         w.mnuWBconfig.click();
         ui::form<FormWBconfig>().CommandCancel.click();
         App().ConfigName = "Config1";
         presentation::appServices().applyConfig();
         w.mnuWBconfig.click();
     },
     [](FormWBconfig& c) { c.Text1.setText("3"); }, "", {}, {2, 3}},
};

INSTANTIATE_TEST_SUITE_P(Saves, WBCountChanges, ::testing::ValuesIn(countChangeRows),
                         [](const ::testing::TestParamInfo<CountChangeRow>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// Save writes every station's name to the cabin file, whose code page keeps Western European
// characters only, and needs a name and an arm for each station it puts in use: any other is
// refused, naming the station, with nothing written and the box in focus.
struct StationTextRow {
    const char* name;
    std::function<void(FormWBconfig&)> enter;
    const char* said;  // "" for a Save that goes through
    std::function<ui::TextBox&(FormWBconfig&)> focused;
};

void PrintTo(const StationTextRow& r, std::ostream* os) { *os << r.name; }

class WBStationTexts : public WBWindow, public ::testing::WithParamInterface<StationTextRow> {};

TEST_P(WBStationTexts, RefusedNamingTheStation)
{
    const StationTextRow& row = GetParam();
    Cabin cabin;
    cabin.seats = {{"Pilot", 129}, {"Co-Pilot", 129}, {"Seat 3", 173}};
    cabin.numSeats = 3;
    cabin.baggs = {{"Aft Cabin Baggage", 315}, {"Tailcone Baggage", 355}};
    cabin.numBaggs = 2;
    writeCabin(cabin);
    Form1WB& w = start();
    w.show();
    const std::string before = configBytes();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    row.enter(c);
    const std::size_t at = desktop.dialogs.messages.size();
    c.CommandDone.click();
    if (std::string(row.said).empty()) {
        EXPECT_EQ(desktop.dialogs.messages.size(), at) << lastMessage().toStdString();
        EXPECT_FALSE(ui::formLoaded<FormWBconfig>() && ui::form<FormWBconfig>().visible());
        return;
    }
    ASSERT_EQ(desktop.dialogs.messages.size(), at + 1);
    EXPECT_EQ(lastMessage(), QString::fromUtf8(row.said));
    ASSERT_TRUE(ui::formLoaded<FormWBconfig>());
    EXPECT_TRUE(c.visible());
    EXPECT_FALSE(w.enabled());
    // The box the window gives the keyboard to (the window's own, active or not).
    EXPECT_EQ(c.window()->focusWidget(), row.focused(c).widget());
    EXPECT_EQ(configBytes(), before);
}

const StationTextRow stationTextRows[] = {
    {"name_outside_the_code_page", [](FormWBconfig& c) { c.NameSeat1(3).setText(QString::fromUtf8("Père Noël Ω")); },
     "Error - Seat Name #3: \"Père Noël Ω\" Holds Characters the Cabin File Cannot Keep (Western European "
     "Characters Only).",
     [](FormWBconfig& c) -> ui::TextBox& { return c.NameSeat1(3); }},
    {"name_outside_the_code_page_out_of_use",
     [](FormWBconfig& c) { c.NameBagg1(7).setText(QString::fromUtf8("Багаж")); },
     "Error - Baggage Name #7: \"Багаж\" Holds Characters the Cabin File Cannot Keep (Western European "
     "Characters Only).",
     [](FormWBconfig& c) -> ui::TextBox& { return c.NameBagg1(7); }},
    {"western_european_name_kept", [](FormWBconfig& c) { c.NameSeat1(3).setText(QString::fromUtf8("Père Noël €")); },
     "", nullptr},
    {"empty_name_in_use", [](FormWBconfig& c) { c.NameBagg1(2).setText(""); },
     "Error - Baggage Name #2: A Station in Use Needs a Name.",
     [](FormWBconfig& c) -> ui::TextBox& { return c.NameBagg1(2); }},
    {"blank_name_of_a_station_the_save_adds", [](FormWBconfig& c) {
         c.Text2.setText("4");
         c.NameSeat1(4).setText("  ");
     }, "Error - Seat Name #4: A Station in Use Needs a Name.",
     [](FormWBconfig& c) -> ui::TextBox& { return c.NameSeat1(4); }},
    {"empty_name_out_of_use", [](FormWBconfig& c) { c.NameSeat1(5).setText(""); }, "", nullptr},
    {"empty_arm_in_use", [](FormWBconfig& c) { c.TextSeat1(2).setText(""); }, "Error - Seat Arm #2",
     [](FormWBconfig& c) -> ui::TextBox& { return c.TextSeat1(2); }},
    {"empty_arm_of_a_station_the_save_adds", [](FormWBconfig& c) {
         c.Text1.setText("3");
         c.TextBagg1(3).setText("");
     }, "Error - Baggage Arm #3", [](FormWBconfig& c) -> ui::TextBox& { return c.TextBagg1(3); }},
    {"empty_arm_out_of_use", [](FormWBconfig& c) { c.TextSeat1(6).setText(""); }, "", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Saves, WBStationTexts, ::testing::ValuesIn(stationTextRows),
                         [](const ::testing::TestParamInfo<StationTextRow>& i) { return std::string(i.param.name); });

}  // namespace
