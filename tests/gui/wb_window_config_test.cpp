// The weight-and-balance configuration window and the configuration file: opening, Save and
// Cancel, the arm test and count clamps, backup; and the window switches with the weight
// hand-over.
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

// ---------------------------------------------------------------- switching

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
