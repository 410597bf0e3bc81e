// The weight-and-balance configuration window and the configuration file: opening, Save and
// Cancel, the arm test and count clamps, backup.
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

TEST_F(WBConfig, StartShowsTheShippedPassengerCabin)
{
    Form1WB& w = start();
    EXPECT_EQ(App().NumSeats, 10);
    EXPECT_EQ(App().NumBaggs, 3);
    EXPECT_EQ(w.LabelSeat1(2).caption(), "Co-Pilot");
    EXPECT_EQ(w.TextBOW.text(), "9250");
    EXPECT_EQ(App().SeatArm[3], 173);
    EXPECT_EQ(w.FrameCGenv1.caption().left(18), "CG - Envelope for ");
    EXPECT_EQ(ui::form<FormWBconfig>().NameBagg1(2).text(), "Tailcone Baggage");
    EXPECT_FALSE(ui::form<FormWBconfig>().visible());
}

TEST_F(WBConfig, SaveStoresTheDefinitionAndPutsTheWeightsBack)
{
    writeCabin({});
    Form1WB& w = start();
    w.TextSeat1(1).setText("0180");
    w.TextFuel1.setText("1234");
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    EXPECT_FALSE(w.enabled());
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(w.TextFuel1.text(), "0");  // the file's fuel while the window is open
    EXPECT_EQ(c.Text2.text(), "1");
    c.Text2.setText("3");
    c.NameSeat1(3).setText("Jump \"Seat\", aft");
    c.TextSeat1(4).setText("");  // a station out of use: its empty arm is saved as 0
    c.TextBagg1(1).setText("301.5");
    c.CommandDone.click();

    EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    EXPECT_TRUE(w.enabled());
    EXPECT_FALSE(ui::formLoaded<FormWBconfig>() && ui::form<FormWBconfig>().visible());
    EXPECT_EQ(App().NumSeats, 3);
    EXPECT_TRUE(w.TextSeat1(3).visible());
    EXPECT_EQ(w.LabelSeat1(3).caption(), "Jump \"Seat\", aft");
    EXPECT_EQ(w.TextSeat1(1).text(), "180");  // back as its number
    EXPECT_EQ(w.TextFuel1.text(), "1234");     // back as typed
    EXPECT_EQ(configLine(wb::FuelLine(1)), "1234");
    EXPECT_EQ(w.TextSeat1(3).text(), "0");
    EXPECT_EQ(App().SeatArm[4], 0);
    EXPECT_EQ(App().BaggArm[1], 301.5);
    EXPECT_EQ(configLine(wb::SeatNameLine(3)), "Jump \"Seat\", aft");
    EXPECT_EQ(configLine(wb::SeatWeightLine(1)), "180");
    EXPECT_EQ(configLine(wb::LineNumSeats), "3");
    EXPECT_EQ(configLine(wb::BaggArmLine(1)), "301.5");  // rewritten from the window, as a number
}

TEST_F(WBConfig, CancelPutsTheWeightsBackAndWritesNothing)
{
    writeCabin({});
    Form1WB& w = start();
    const std::string before = configBytes();
    w.TextSeat1(1).setText("175");
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.NameSeat1(1).setText("Changed");
    c.CommandCancel.click();
    EXPECT_TRUE(w.enabled());
    EXPECT_EQ(w.TextSeat1(1).text(), "175");
    EXPECT_EQ(w.LabelSeat1(1).caption(), "Pilot");
    EXPECT_EQ(configBytes(), before);
}

// Station weights go back into the weight-and-balance window as their numbers when the
// configuration window closes; a weight box that is not one number goes back as it was,
// and Go refuses it, rather than coming back as its leading digits.
class WBWeightsPutBack : public WBWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(WBWeightsPutBack, TextThatIsNoNumberComesBackAsTyped)
{
    const bool save = GetParam();
    writeCabin({});
    Form1WB& w = start();
    w.TextSeat1(1).setText("1:2");
    w.TextBagg1(1).setText("129,5");
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    (save ? c.CommandDone : c.CommandCancel).click();
    ASSERT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(w.TextSeat1(1).text(), "1:2");
    EXPECT_EQ(w.TextBagg1(1).text(), "129,5");
    w.TextBOW.setText("9000");
    w.TextBOWarm.setText("200");
    w.CommandGo1.click();
    EXPECT_EQ(lastMessage(), "Please Correct Seat Weight #1");
    EXPECT_EQ(w.TextTOW.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Closing, WBWeightsPutBack, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "save" : "cancel"); });

// Closed by the desktop (title-bar close, Alt+F4), the window cancels.
TEST_F(WBConfig, ClosedByTheDesktopItCancels)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    const std::string before = configBytes();
    w.TextSeat1(1).setText("175");
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.NameSeat1(1).setText("Changed");
    ASSERT_TRUE(c.window()->close());
    EXPECT_FALSE(ui::formLoaded<FormWBconfig>());
    EXPECT_TRUE(w.enabled());
    EXPECT_EQ(w.TextSeat1(1).text(), "175");
    EXPECT_EQ(configBytes(), before);
}

// A Save that leaves the B.O.W. as the file gave it keeps the B.O.W. typed in the window, as it
// keeps the station weights; a B.O.W. changed here replaces it.
struct BOWSaveRow {
    const char* name;
    const char *configBOW, *configArm;  // nullptr: left as read
    const char *windowBOW, *windowArm;  // the weight-and-balance window's boxes after the Save
    bool typed = false;                 // the configuration's boxes typed over, key by key
};

void PrintTo(const BOWSaveRow& r, std::ostream* os) { *os << r.name; }

class WBSaveKeepsTypedBOW : public WBConfig, public ::testing::WithParamInterface<BOWSaveRow> {};

TEST_P(WBSaveKeepsTypedBOW, UnlessChangedHere)
{
    const BOWSaveRow& row = GetParam();
    writeCabin({});
    Form1WB& w = start();
    w.show();
    w.TextBOW.setText("9500");
    w.TextBOWarm.setText("201");
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    ASSERT_EQ(c.TextBOW.text(), "9000");
    const auto enter = [&row](ui::TextBox& box, const char* text) {
        if (!text) return;
        if (!row.typed) {
            box.setText(text);
            return;
        }
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(box.widget(), text);
        ASSERT_EQ(box.text(), text);
    };
    enter(c.TextBOW, row.configBOW);
    enter(c.TextBOWarm, row.configArm);
    c.CommandDone.click();
    ASSERT_FALSE(ui::formLoaded<FormWBconfig>()) << lastMessage().toStdString();
    EXPECT_EQ(w.TextBOW.text(), row.windowBOW);
    EXPECT_EQ(w.TextBOWarm.text(), row.windowArm);
    EXPECT_EQ(configLine(wb::LineBOW), row.windowBOW);
    EXPECT_EQ(configLine(wb::LineBOWarm), row.windowArm);
}

INSTANTIATE_TEST_SUITE_P(Saves, WBSaveKeepsTypedBOW, ::testing::Values(
    BOWSaveRow{"unchanged", nullptr, nullptr, "9500", "201"},
    BOWSaveRow{"bow_changed_here", "9100", nullptr, "9100", "200"},
    BOWSaveRow{"arm_changed_here", nullptr, "199", "9000", "199"},
    // Retyped as the file holds it, the B.O.W. is still the one the loadmaster entered here.
    BOWSaveRow{"bow_retyped_as_read", "9000", nullptr, "9000", "200", true},
    BOWSaveRow{"arm_retyped_as_read", nullptr, "200", "9000", "200", true},
    BOWSaveRow{"bow_typed_anew", "9300", nullptr, "9300", "200", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct SaveCase {
    const char* name;
    const char* seatCount;
    const char* baggCount;
    const char* seat3Arm;
    const char* message;
    const char* seatCountAfter;
    int numSeats, numBaggs;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class WBConfigChecks : public WBWindow, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(WBConfigChecks, ArmTestAndCountClamps)
{
    const SaveCase& p = GetParam();
    Cabin cabin;
    cabin.numSeats = 6;
    writeCabin(cabin);
    Form1WB& w = start();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.TextSeat1(3).setText(p.seat3Arm);
    c.Text2.setText(p.seatCount);
    c.Text1.setText(p.baggCount);
    c.CommandDone.click();
    EXPECT_EQ(lastMessage(), QString::fromLatin1(p.message));
    if (*p.message == 0) {
        EXPECT_EQ(App().NumSeats, p.numSeats);
        EXPECT_EQ(App().NumBaggs, p.numBaggs);
        EXPECT_EQ(configLine(wb::LineNumSeats), std::to_string(p.numSeats));
    } else {
        EXPECT_TRUE(c.visible());
        EXPECT_FALSE(w.enabled());
        EXPECT_EQ(c.Text2.text(), QString::fromLatin1(p.seatCountAfter));
    }
}

const SaveCase saveCases[] = {
    {"empty_seat_count_becomes_one", "", "2", "137.5", "", "", 1, 2},
    {"seat_count_above_the_stations_becomes_24", "30", "12", "-137", "", "", 24, 10},
    {"seat_count_zero_becomes_one", "0", "1", "137", "", "", 1, 1},
    // A count is a whole number of stations: half a seat is refused, not rounded to 2 or 4.
    {"half_seat_count_is_refused", "2.5", "2", "137", "Error - Number of Seats: \"2.5\" Is Not a Whole Number.", "2.5",
     0, 0},
    {"half_baggage_count_is_refused", "2", "3.5", "137",
     "Error - Number of Baggage Areas: \"3.5\" Is Not a Whole Number.", "2", 0, 0},
    {"whole_count_written_with_a_point", "3.0", "1", "137", "", "", 3, 1},
    {"lone_point_count_is_refused_by_name", ".", "1", "137", "Error - Number of Seats", ".", 0, 0},
    {"two_marks_in_an_arm_are_refused", "8", "1", "-137.5", "Error - Seat Arm #3", "8", 0, 0},
    {"seat_count_lowered_below_the_count_in_use", "3", "1", "137", "", "", 3, 1},
};

INSTANTIATE_TEST_SUITE_P(Counts, WBConfigChecks, ::testing::ValuesIn(saveCases),
                         [](const ::testing::TestParamInfo<SaveCase>& i) { return std::string(i.param.name); });

// An arm box of a station in use that is not one number is refused by Save with the arm's
// message: nothing is written and no arm is taken from its leading digits.
struct TypedArmRow {
    const char* name;
    bool baggage;
    const char* typed;
    const char* message;
};

void PrintTo(const TypedArmRow& r, std::ostream* os) { *os << r.name; }

class WBTypedArm : public WBWindow, public ::testing::WithParamInterface<TypedArmRow> {};

TEST_P(WBTypedArm, IsRefusedAndNothingIsSaved)
{
    const TypedArmRow& r = GetParam();
    writeCabin({});
    Form1WB& w = start();
    const std::string before = configBytes();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    (r.baggage ? c.TextBagg1(1) : c.TextSeat1(1)).setText(QString::fromLatin1(r.typed));
    c.CommandDone.click();
    EXPECT_EQ(lastMessage(), QString::fromLatin1(r.message));
    EXPECT_TRUE(c.visible());
    EXPECT_EQ(configBytes(), before);
    EXPECT_EQ(App().SeatArm[1], 140);
    EXPECT_EQ(App().BaggArm[1], 300);
}

const TypedArmRow typedArmRows[] = {
    {"seat_arm_with_a_decimal_comma", false, "129,5", "Error - Seat Arm #1"},
    {"seat_arm_with_a_blank_inside", false, "129 5", "Error - Seat Arm #1"},
    {"seat_arm_with_a_colon", false, "2:000", "Error - Seat Arm #1"},
    {"seat_arm_with_a_sign_inside", false, "1-2", "Error - Seat Arm #1"},
    {"baggage_arm_with_a_decimal_comma", true, "129,5", "Error - Baggage Arm #1"},
    {"baggage_arm_with_a_comma_first", true, "0,4", "Error - Baggage Arm #1"},
};

INSTANTIATE_TEST_SUITE_P(Arms, WBTypedArm, ::testing::ValuesIn(typedArmRows),
                         [](const ::testing::TestParamInfo<TypedArmRow>& i) { return std::string(i.param.name); });

// Save checks the arm of every station up to the counts it puts in use, those the count
// boxes add included: nothing is written with an arm the window cannot compute with.
struct RaisedCountRow {
    const char* name;
    bool baggage;
    const char* count;   // typed into the count box
    int station;         // a station beyond the count in use
    const char* arm;
    const char* message;
};

void PrintTo(const RaisedCountRow& r, std::ostream* os) { *os << r.name; }

class WBRaisedCount : public WBWindow, public ::testing::WithParamInterface<RaisedCountRow> {};

TEST_P(WBRaisedCount, ChecksTheArmsOfTheStationsAdded)
{
    const RaisedCountRow& r = GetParam();
    Form1WB& w = start();  // the shipped passenger cabin: 10 seats, 3 baggage areas
    const std::string before = configBytes();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    (r.baggage ? c.Text1 : c.Text2).setText(r.count);
    (r.baggage ? c.TextBagg1(r.station) : c.TextSeat1(r.station)).setText(r.arm);
    c.CommandDone.click();
    EXPECT_EQ(lastMessage(), QString::fromLatin1(r.message));
    EXPECT_TRUE(c.visible());
    EXPECT_FALSE(w.enabled());
    EXPECT_EQ(configBytes(), before);
    EXPECT_EQ(App().NumSeats, 10);
    EXPECT_EQ(App().NumBaggs, 3);
    EXPECT_EQ(c.Text2.text(), r.baggage ? "10" : r.count) << "the count box stays as typed";
}

const RaisedCountRow raisedCountRows[] = {
    {"seat_added_with_two_points", false, "12", 11, "1.2.3", "Error - Seat Arm #11"},
    {"last_seat_of_a_count_clamped_to_24", false, "30", 24, "3.1.5", "Error - Seat Arm #24"},
    {"baggage_area_added_with_a_sign_and_a_point", true, "5", 4, "-1.5", "Error - Baggage Arm #4"},
    {"baggage_area_added_with_a_comma", true, "4", 4, "12,5", "Error - Baggage Arm #4"},
};

INSTANTIATE_TEST_SUITE_P(Counts, WBRaisedCount, ::testing::ValuesIn(raisedCountRows),
                         [](const ::testing::TestParamInfo<RaisedCountRow>& i) { return std::string(i.param.name); });

// An arm line of the configuration file that is not one number gives no arm: Go names the
// station instead of computing with the arm the station had before, and writing the file
// again keeps the line as it was, until the configuration window saves a number.
struct ArmLineRow {
    const char* name;
    const char* line;
};

void PrintTo(const ArmLineRow& r, std::ostream* os) { *os << r.name; }

class WBArmLine : public WBWindow, public ::testing::WithParamInterface<ArmLineRow> {};

TEST_P(WBArmLine, ThatIsNoNumberStopsGoAndStaysInTheFile)
{
    const char* line = GetParam().line;
    writeCabin({});
    std::string bytes = configBytes();
    std::size_t at = 0;
    for (int n = 1; n < wb::SeatArmLine(1); ++n) at = bytes.find("\r\n", at) + 2;
    bytes.replace(at, bytes.find("\r\n", at) - at, line);
    WriteFileAtomically(folder / "WBconfig1.txt", bytes);
    const std::string text = configLine(wb::SeatArmLine(1));

    Form1WB& w = start();
    w.TextBOW.setText("9000");
    w.TextBOWarm.setText("200");
    w.TextSeat1(1).setText("200");
    w.CommandGo1.click();
    EXPECT_EQ(lastMessage(), "Error - Seat Arm #1");
    EXPECT_EQ(w.TextTOW.text(), "");
    EXPECT_EQ(App().SeatArm[1], 0);

    w.SaveCurrentSettings();
    EXPECT_EQ(configLine(wb::SeatArmLine(1)), text);
    EXPECT_EQ(configLine(wb::BaggArmLine(1)), "300");

    // The configuration window shows the line; a number saved there is the arm from then on.
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    EXPECT_EQ(c.TextSeat1(1).text(), QString::fromStdString(text));
    c.TextSeat1(1).setText("129.5");
    c.CommandDone.click();
    const std::size_t messages = desktop.dialogs.messages.size();
    Form1WB& again = ui::form<Form1WB>();
    again.TextBOW.setText("9000");
    again.TextBOWarm.setText("200");
    again.TextSeat1(1).setText("200");
    again.CommandGo1.click();
    EXPECT_EQ(desktop.dialogs.messages.size(), messages) << lastMessage().toStdString();
    EXPECT_EQ(App().SeatArm[1], 129.5);
    EXPECT_EQ(configLine(wb::SeatArmLine(1)), "129.5");
    EXPECT_FALSE(again.TextTOW.text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WBArmLine,
    ::testing::Values(ArmLineRow{"quoted_decimal_comma", "\"129,5\""}, ArmLineRow{"plain_decimal_comma", "129,5"},
                      ArmLineRow{"quoted_blank_inside", "\"129 5\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WBConfig, EmptyBOWIsRefusedUntilABOWIsEntered)
{
    writeCabin({});
    Form1WB& w = start();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.TextBOW.setText("");
    c.TextBOWarm.setText("");
    c.CommandDone.click();
    EXPECT_EQ(lastMessage(), "Check BOW!");
    EXPECT_EQ(c.TextBOW.text(), "0");
    // An aircraft weighs something: the 0 the box was given is no B.O.W. either.
    c.CommandDone.click();
    EXPECT_EQ(lastMessage(), "Check BOW!");
    c.TextBOW.setText("9250");
    c.CommandDone.click();
    EXPECT_EQ(lastMessage(), "Check BOW Arm!");
    EXPECT_EQ(c.TextBOWarm.text(), "0");
    c.CommandDone.click();
    EXPECT_EQ(desktop.dialogs.messages.size(), 3u);
    EXPECT_EQ(configLine(wb::LineBOW), "9250");
    EXPECT_TRUE(w.enabled());
}

// The B.O.W. boxes are saved only with values the weight-and-balance window computes with,
// however they came in: a pasted "-5" (the key filter keeps the minus sign out of a typed one),
// a number with an exponent or a decimal comma is refused, stays in its box for the pilot to
// correct and leaves the file as it was.
TEST_F(WBConfig, BOWThatTheWindowWouldRefuseIsNotSaved)
{
    struct Row {
        const char* bow;
        const char* arm;
        const char* message;
    };
    for (const Row& r : {Row{"-5", "198.2", "Check BOW!"}, Row{"1e3", "198.2", "Check BOW!"},
                         Row{"9,250", "198.2", "Check BOW!"}, Row{"9250", "1e3", "Check BOW Arm!"},
                         Row{"9250", "-", "Check BOW Arm!"},
                         // Heavier than the most the aircraft may weigh without fuel: no loading of
                         // the cabin, not even its crew, lies within the limits.
                         Row{"16000", "198.2",
                             "Check BOW! A B.O.W. of 16000 lb Is Above the Maximum Zero Fuel Weight of 12500 lb: No "
                             "Loading of This Cabin Is Within Its Limits."},
                         Row{"12500.5", "198.2",
                             "Check BOW! A B.O.W. of 12500.5 lb Is Above the Maximum Zero Fuel Weight of 12500 lb: No "
                             "Loading of This Cabin Is Within Its Limits."}}) {
        writeCabin({});
        const std::string file = configBytes();
        Form1WB& w = start();
        w.mnuWBconfig.click();
        FormWBconfig& c = ui::form<FormWBconfig>();
        c.TextBOW.setText(r.bow);
        c.TextBOWarm.setText(r.arm);
        c.CommandDone.click();
        EXPECT_EQ(lastMessage(), r.message) << r.bow << " " << r.arm;
        EXPECT_EQ(c.TextBOW.text(), r.bow);
        EXPECT_EQ(c.TextBOWarm.text(), r.arm);
        EXPECT_TRUE(c.visible());
        EXPECT_EQ(configBytes(), file) << r.bow << " " << r.arm;
        c.CommandCancel.click();
        ui::discardAllForms();
        ui::flushUnloadedForms();
    }
}

// A B.O.W. at the maximum zero fuel weight is one the window computes with (a weight equal to
// its maximum passes).
TEST_F(WBConfig, BOWAtTheMaximumZeroFuelWeightIsSaved)
{
    writeCabin({});
    Form1WB& w = start();
    w.mnuWBconfig.click();
    ui::form<FormWBconfig>().TextBOW.setText("12500");
    ui::form<FormWBconfig>().CommandDone.click();
    EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    EXPECT_EQ(configLine(wb::LineBOW), "12500");
}

// Another configuration chosen in the Options menu keeps the loading typed for the cabin left:
// it goes into that cabin's file first, as a switch to another window saves it, and comes back
// when the cabin is in use again. A loading that cannot be saved is said, and the pilot stays
// or goes on without it; one whose file would not read back keeps the configuration, the box
// named.
struct ChoiceRow {
    const char* name;
    std::function<void(WBWindow&)> before;  // what stands in the way of the save, if anything
    std::deque<int> answers;
    bool switched;
    const char* said;  // a part of the message, or "" for none
};

void PrintTo(const ChoiceRow& r, std::ostream* os) { *os << r.name; }

class WBConfigurationChosen : public WBWindow, public ::testing::WithParamInterface<ChoiceRow> {
protected:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        WBWindow::TearDown();
    }
};

TEST_P(WBConfigurationChosen, KeepsTheLoadingOfTheCabinLeft)
{
    const ChoiceRow& r = GetParam();
    setLine(161, "\"Config2\"");
    Form1WB& w = start();
    w.show();
    const std::string cargoBefore = configBytes("WBconfig2.txt");
    w.TextBagg1(2).setText("400");
    w.TextBagg1(3).setText("300");
    r.before(*this);
    desktop.dialogs.answers = r.answers;
    w.mnuConfig1.click();

    Form1WB& after = ui::form<Form1WB>();
    EXPECT_EQ(App().ConfigName, r.switched ? "Config1" : "Config2");
    if (*r.said == 0) {
        EXPECT_TRUE(desktop.dialogs.messages.empty()) << lastMessage().toStdString();
    } else {
        EXPECT_NE(lastMessage().indexOf(QString::fromLatin1(r.said)), -1) << lastMessage().toStdString();
    }
    const bool saved = r.switched && *r.said == 0;
    if (saved) {
        EXPECT_EQ(configLine(wb::BaggWeightLine(2), "WBconfig2.txt"), "400");
        EXPECT_EQ(configLine(wb::BaggWeightLine(3), "WBconfig2.txt"), "300");
        EXPECT_EQ(after.LabelBagg1(1).caption(), "Aft Cabin Baggage") << "the passenger cabin shows";
    } else if (!r.switched) {
        EXPECT_EQ(configBytes("WBconfig2.txt"), cargoBefore);
        EXPECT_EQ(after.TextBagg1(2).text(), "400");
        EXPECT_EQ(after.TextBagg1(3).text(), "300");
    }
    if (!saved) return;
    // Chosen back (as the settings file can name it), the cargo cabin shows its loading again.
    setLine(161, "\"Config2\"");
    ui::discardAllForms();
    ui::flushUnloadedForms();
    App() = AppState{};
    Form1WB& again = start();
    EXPECT_EQ(again.TextBagg1(2).text(), "400");
    EXPECT_EQ(again.TextBagg1(3).text(), "300");
}

const ChoiceRow choiceRows[] = {
    {"saved_first", [](WBWindow&) {}, {}, true, ""},
    {"unwritable_and_the_pilot_stays", [](WBWindow&) {
         Faults().setStepHook([](FileStep step, const std::filesystem::path&) {
             return step == FileStep::Create || step == FileStep::Write ? EROFS : 0;
         });
     }, {ui::vbNo}, false, "Choose the other configuration anyway?"},
    {"unwritable_and_the_pilot_goes_on", [](WBWindow&) {
         Faults().setStepHook([](FileStep step, const std::filesystem::path&) {
             return step == FileStep::Create || step == FileStep::Write ? EROFS : 0;
         });
     }, {ui::vbYes}, true, "Choose the other configuration anyway?"},
    {"box_whose_line_would_not_read_back", [](WBWindow&) {
         ui::form<Form1WB>().TextFuel1.setText(QString(2100, QLatin1Char('"')));
     }, {}, false, "The box \"Fuel - Ramp\" holds a text that would make line 105 4202 characters long"},
};

INSTANTIATE_TEST_SUITE_P(Options, WBConfigurationChosen, ::testing::ValuesIn(choiceRows),
                         [](const ::testing::TestParamInfo<ChoiceRow>& i) { return std::string(i.param.name); });

// A save refused for the B.O.W. leaves the station counts in use: after Cancel the window
// computes with the rows it shows.
TEST_F(WBConfig, SaveRefusedForTheBOWKeepsTheCountsInUse)
{
    Cabin cabin;
    cabin.numSeats = 6;
    cabin.numBaggs = 2;
    writeCabin(cabin);
    Form1WB& w = start();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.Text2.setText("8");
    c.Text1.setText("3");
    c.TextBOW.setText("");
    c.CommandDone.click();
    EXPECT_EQ(lastMessage(), "Check BOW!");
    EXPECT_EQ(App().NumSeats, 6);
    EXPECT_EQ(App().NumBaggs, 2);
    c.CommandCancel.click();
    EXPECT_EQ(App().NumSeats, 6);
    EXPECT_EQ(App().NumBaggs, 2);
    EXPECT_FALSE(w.TextSeat1(7).visible());
}

TEST_F(WBConfig, BackupAndRetrieveCarryTheDefinitionOnly)
{
    writeCabin({});
    start().mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.NameSeat1(1).setText("Captain");
    desktop.dialogs.answers = {ui::vbYes};
    c.CommandBackup_Click();
    EXPECT_TRUE(lastMessage().startsWith("Backup file created!\r\n\r\nFile Name:  newWBbackup.txt\r\nFile Locaton: "));
    const auto lines = wb::ReadValueLines(folder / wb::BackupFileName, 200);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 73u);
    EXPECT_EQ(*wb::LineValue(*lines, wb::BackupSeatNameLine(1)), "Captain");

    c.NameSeat1(1).setText("Someone");
    desktop.dialogs.answers = {ui::vbNo};
    c.CommandRetrieve_Click();
    EXPECT_EQ(c.NameSeat1(1).text(), "Someone");
    desktop.dialogs.answers = {ui::vbYes};
    c.CommandRetrieve_Click();
    EXPECT_EQ(c.NameSeat1(1).text(), "Captain");

    std::filesystem::remove(folder / wb::BackupFileName);
    desktop.dialogs.answers = {ui::vbYes};
    c.CommandRetrieve_Click();
    EXPECT_EQ(lastMessage(), "No Backup file found\r\nYou must create a backup file first,\r\nthen you can retrieve it.");
}

// A cabin without its file keeps the window working with the least a cabin file may hold (the
// pilot's seat and one baggage area), but it is no cabin anybody entered: the start says so,
// as for a file that cannot be read, and Go computes nothing until the configuration window
// saves a cabin.
TEST_F(WBConfig, MissingConfigurationFileIsSaidAndComputesNothing)
{
    std::filesystem::remove(folder / "WBconfig1.txt");
    Form1WB& w = start();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(lastMessage(), "Unable to read the cabin configuration file WBconfig1.txt!\r\nThe file is missing. Enter "
                             "the configuration under W&B Configuration and save it to use this cabin.");
    EXPECT_EQ(App().NumSeats, 1);
    EXPECT_EQ(App().NumBaggs, 1);
    EXPECT_TRUE(w.TextSeat1(1).visible());
    EXPECT_FALSE(w.TextSeat1(2).visible());
    EXPECT_TRUE(w.TextBagg1(1).visible());
    EXPECT_FALSE(w.TextBagg1(2).visible());
    EXPECT_DOUBLE_EQ(w.FrameLoad1.height(), 633) << "one seat row";

    w.show();
    w.TextBOW.setText("9250");
    w.TextBOWarm.setText("198.2");
    w.TextSeat1(1).setText("500");
    w.CommandGo1.click();
    EXPECT_EQ(desktop.dialogs.messages.size(), 2u);
    EXPECT_TRUE(lastMessage().startsWith("Unable to read the cabin configuration file WBconfig1.txt!"));
    EXPECT_EQ(w.TextZFW.text(), "");
    EXPECT_FALSE(w.LoadingComputed());

    // The configuration window's Save is the cabin's file, and Go computes with it.
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    c.TextBOW.setText("9250");
    c.TextBOWarm.setText("198.2");
    c.NameSeat1(1).setText("Pilot");
    c.TextSeat1(1).setText("129");
    c.NameBagg1(1).setText("Nose");
    c.TextBagg1(1).setText("60");
    c.CommandDone.click();
    ASSERT_TRUE(std::filesystem::exists(folder / "WBconfig1.txt"));
    w.TextSeat1(1).setText("500");
    w.CommandGo1.click();
    EXPECT_EQ(w.TextZFW.text(), "9750");
    EXPECT_NEAR(App().WBZFCG, 194.6513, 1e-4);  // (9250 x 198.2 + 500 x 129) / 9750
}

// A configuration that names no cabin file (a name the settings file refuses, set otherwise)
// is said and computes nothing, as a missing file.
TEST_F(WBConfig, ConfigurationNamingNoFileIsSaidAndComputesNothing)
{
    Form1WB& w = start();
    w.show();
    App().ConfigName = "Config9";
    w.SameAsFormLoad();
    EXPECT_EQ(lastMessage(), "No cabin configuration file for the configuration \"Config9\"!\r\nChoose a "
                             "configuration in the Options menu.");
    w.CommandGo1.click();
    EXPECT_EQ(lastMessage(), "No cabin configuration file for the configuration \"Config9\"!\r\nChoose a "
                             "configuration in the Options menu.");
    EXPECT_FALSE(w.LoadingComputed());
}

TEST_F(WBConfig, UnreadableConfigurationFileKeepsTheValuesShown)
{
    writeCabin({});
    Form1WB& w = start();
    w.mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    ASSERT_EQ(c.NameSeat1(1).text(), "Pilot");
    // Reading /proc/self/mem from its start fails as a failing disk does.
    std::filesystem::remove(folder / "WBconfig1.txt");
    std::filesystem::create_symlink("/proc/self/mem", folder / "WBconfig1.txt");
    c.LoadWBsettings();
    w.SameAsFormLoad();
    EXPECT_EQ(c.NameSeat1(1).text(), "Pilot");
    EXPECT_EQ(c.TextSeat1(1).text(), "140");
    EXPECT_EQ(c.TextBOW.text(), "9000");
    EXPECT_EQ(w.LabelSeat1(1).caption(), "Pilot");
    EXPECT_DOUBLE_EQ(App().SeatArm[1], 140);
    EXPECT_EQ(App().NumSeats, 1);
    // Said once, though three readers met the failed read.
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_TRUE(lastMessage().startsWith("Device I/O Error!\r\nUnable to read the cabin configuration file "
                                         "WBconfig1.txt!"))
        << lastMessage().toStdString();
}

}  // namespace
