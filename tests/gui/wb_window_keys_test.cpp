// Typing into the weight-and-balance windows: the characters each box lets through and where
// Enter and the arrows move the focus.
#include "wb_window_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Whether a box lets a character through (its key-press handler leaves it).
bool lets(ui::TextBox& box, char ch)
{
    int ascii = static_cast<unsigned char>(ch);
    box.onKeyPress(ascii);
    return ascii != 0;
}

struct FilterRow {
    const char* name;
    std::function<ui::TextBox&(Form1WB&, FormWBconfig&)> box;
    std::string accepted;
    std::string refused;
};

void PrintTo(const FilterRow& r, std::ostream* os) { *os << r.name; }

class WBKeyFilter : public WBWindow, public ::testing::WithParamInterface<FilterRow> {};

TEST_P(WBKeyFilter, AcceptsAndRefuses)
{
    writeCabin({});
    Form1WB& w = start();
    FormWBconfig& c = ui::form<FormWBconfig>();
    ui::TextBox& box = GetParam().box(w, c);
    for (char ch : GetParam().accepted) EXPECT_TRUE(lets(box, ch)) << "'" << ch << "'";
    for (char ch : GetParam().refused) EXPECT_FALSE(lets(box, ch)) << "'" << ch << "'";
}

const std::string digits = "0123456789";
const std::string bs(1, '\b');

// The loading's boxes take every character as typed: the Go refuses what is no number, naming
// the box, where a character dropped would have made another figure of the rest ("85.5" 855).
const std::string typed = digits + ".-+,/ :;aEG<";
const std::string controlKeys = std::string("\x01\x07\x16", 3);

const FilterRow filterRows[] = {
    {"seat_box_takes_every_character", [](Form1WB& w, FormWBconfig&) -> ui::TextBox& { return w.TextSeat1(5); },
     typed + bs, controlKeys},
    {"sixth_seat_takes_every_character", [](Form1WB& w, FormWBconfig&) -> ui::TextBox& { return w.TextSeat1(6); },
     typed + bs, controlKeys},
    {"sixth_baggage_takes_every_character", [](Form1WB& w, FormWBconfig&) -> ui::TextBox& { return w.TextBagg1(6); },
     typed + bs, controlKeys},
    {"fuel_boxes_take_every_character", [](Form1WB& w, FormWBconfig&) -> ui::TextBox& { return w.TextFuel3; },
     typed + bs, controlKeys},
    {"bow_box_takes_every_character", [](Form1WB& w, FormWBconfig&) -> ui::TextBox& { return w.TextBOW; },
     typed + bs, controlKeys},
    {"bow_arm_box_takes_every_character", [](Form1WB& w, FormWBconfig&) -> ui::TextBox& { return w.TextBOWarm; },
     typed + bs, controlKeys},
    // The configuration window's figures too: its Save refuses what is no figure by name.
    {"configuration_arm_takes_every_character", [](Form1WB&, FormWBconfig& c) -> ui::TextBox& { return c.TextSeat1(3); },
     typed + bs, controlKeys},
    {"configuration_bow_takes_every_character", [](Form1WB&, FormWBconfig& c) -> ui::TextBox& { return c.TextBOW; },
     typed + bs, controlKeys},
    {"configuration_counts_take_every_character", [](Form1WB&, FormWBconfig& c) -> ui::TextBox& { return c.Text2; },
     typed + bs, controlKeys},
    {"configuration_names_take_everything", [](Form1WB&, FormWBconfig& c) -> ui::TextBox& { return c.NameSeat1(1); },
     digits + ".,-+/ aZ\"", ""},
};

INSTANTIATE_TEST_SUITE_P(Boxes, WBKeyFilter, ::testing::ValuesIn(filterRows),
                         [](const ::testing::TestParamInfo<FilterRow>& i) { return std::string(i.param.name); });

// A second point typed into the B.O.W. arm stays: the Go refuses the arm by name rather than
// computing with the figure the rest of the text would make.
TEST_F(WBWindow, BOWArmKeepsASecondPointForTheGoToRefuse)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    w.TextBOWarm.setText("198.2");
    w.TextBOWarm.setFocus();
    static_cast<QLineEdit*>(w.TextBOWarm.widget())->setCursorPosition(5);
    QTest::keyClicks(w.TextBOWarm.widget(), ".5");
    EXPECT_EQ(w.TextBOWarm.text(), "198.2.5");
    w.CommandGo1.click();
    EXPECT_EQ(lastMessage(), "Check BOW Arm!");
}

class WBFocus : public WBWindow {
protected:
    void press(ui::TextBox& from, Qt::Key key)
    {
        from.setFocus();
        QTest::keyClick(from.widget(), key);
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
};

TEST_F(WBFocus, EnterAndArrowsWalkTheLoading)
{
    Cabin cabin;
    cabin.numSeats = 3;
    cabin.numBaggs = 2;
    writeCabin(cabin);
    Form1WB& w = start();
    w.show();
    QApplication::setActiveWindow(w.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));

    press(w.TextSeat1(3), Qt::Key_Return);
    EXPECT_EQ(focused(), w.TextBagg1(1).widget()) << "Enter in the last seat in use";
    press(w.TextBagg1(2), Qt::Key_Return);
    EXPECT_EQ(focused(), w.TextFuel1.widget()) << "Enter in the last baggage station in use";
    press(w.TextFuel3, Qt::Key_Return);
    EXPECT_EQ(focused(), w.CommandGo1.widget()) << "Enter in the trip fuel";
    press(w.TextBagg1(1), Qt::Key_Up);
    EXPECT_EQ(focused(), w.TextSeat1(3).widget()) << "Up in the first baggage station";
    press(w.TextSeat1(1), Qt::Key_Up);
    EXPECT_EQ(focused(), w.TextSeat1(1).widget()) << "Up in the first seat";
    press(w.TextFuel3, Qt::Key_Down);
    EXPECT_EQ(focused(), w.TextFuel3.widget()) << "Down in the trip fuel";
    press(w.TextFuel1, Qt::Key_Up);
    EXPECT_EQ(focused(), w.TextBagg1(2).widget()) << "Up in the ramp fuel";
    press(w.TextBOWarm, Qt::Key_Return);
    EXPECT_EQ(focused(), w.TextSeat1(1).widget()) << "Enter in the B.O.W. arm";
    EXPECT_EQ(w.TextBOWarm.text(), "200");  // Enter typed nothing
}

TEST_F(WBFocus, ConfigurationRowsWrapOnEnterOnly)
{
    writeCabin({});
    start().mnuWBconfig.click();
    FormWBconfig& c = ui::form<FormWBconfig>();
    QApplication::setActiveWindow(c.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(c.window()));
    press(c.NameSeat1(24), Qt::Key_Return);
    EXPECT_EQ(focused(), c.NameSeat1(1).widget());
    press(c.NameSeat1(24), Qt::Key_Down);
    EXPECT_EQ(focused(), c.NameSeat1(24).widget());
    press(c.TextBagg1(10), Qt::Key_Return);
    EXPECT_EQ(focused(), c.TextBagg1(1).widget());
    press(c.Text1, Qt::Key_Return);
    EXPECT_EQ(focused(), c.Text1.widget());
    press(c.TextBOWarm, Qt::Key_Up);
    EXPECT_EQ(focused(), c.TextBOW.widget());
}

// Enter walks from the trip fuel to Go, and Enter on the focused Go presses it; Enter on the
// focused Clear clears.
TEST_F(WBFocus, EnterOnTheFocusedButtonsPressesThem)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    QApplication::setActiveWindow(w.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    w.TextSeat1(1).setText("400");
    w.TextFuel1.setText("2000");
    w.TextFuel2.setText("100");
    w.TextFuel3.setText("1000");

    press(w.TextFuel3, Qt::Key_Return);
    ASSERT_EQ(focused(), w.CommandGo1.widget());
    QTest::keyClick(w.CommandGo1.widget(), Qt::Key_Return);
    EXPECT_EQ(w.TextTOW.text(), "11300");
    EXPECT_EQ(w.TextLndW.text(), "10300");

    w.CommandClear1.setFocus();
    QTest::keyClick(w.CommandClear1.widget(), Qt::Key_Enter);
    EXPECT_EQ(w.TextFuel1.text(), "0");
    EXPECT_EQ(w.TextSeat1(1).text(), "0");
}

}  // namespace

// The configuration window disables this one while it is open; cancelled, by its button or by
// the desktop (Alt+F4), it hands the keyboard back, so a digit typed next goes into a box.
class WBFocusAfterConfiguration : public WBFocus, public ::testing::WithParamInterface<bool> {};

TEST_P(WBFocusAfterConfiguration, CancelledConfigurationHandsTheKeyboardBack)
{
    writeCabin({});
    Form1WB& w = start();
    w.show();
    QApplication::setActiveWindow(w.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    w.mnuWBconfig.click();
    if (GetParam()) {
        ASSERT_TRUE(ui::form<FormWBconfig>().window()->close());
    } else {
        ui::form<FormWBconfig>().CommandCancel.click();
    }
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused(), w.TextSeat1(1).widget());
}

INSTANTIATE_TEST_SUITE_P(Closing, WBFocusAfterConfiguration, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "by_the_desktop" : "cancel"); });
