// Typing into a landing case: the route of Up, Down and Enter, through the window's boxes too.
#include "landing_window_support.h"

#include "windows/landing/landing_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace {

// One expected route through a case: from item from in case column, the item that Up, Down and
// Enter each lead to.
struct RouteRow {
    const char* name;
    int column;
    int from;
    int up, down, enter;  // enter 0: the Go button
};

// Lets gtest print a failing row by its name instead of its bytes.
void PrintTo(const RouteRow& r, std::ostream* os) { *os << r.name; }

class LandingRoute : public ::testing::TestWithParam<RouteRow> {};

// Each row is checked against the three route helpers, and every call passes the same third
// argument, 15.
TEST_P(LandingRoute, UpDownAndEnter)
{
    const RouteRow& r = GetParam();
    EXPECT_EQ(landing::ItemAbove(r.column, r.from, 15), r.up);
    EXPECT_EQ(landing::ItemBelow(r.column, r.from, 15), r.down);
    EXPECT_EQ(landing::ItemAfterEnter(r.column, r.from, 15), r.enter);
}

// Item 1 wraps up to 15, and 15 wraps down to 1 with Enter giving 0. Case 1 sends Down from the
// runway length (3) straight to 6, skipping 4 and 5, while case 2 goes to 4. Wind speed (10) goes
// to 15, past the rows between.
const RouteRow routeRows[] = {
    {"first_item_wraps_up_to_the_weight", 1, 1, 15, 2, 2},
    {"weight_wraps_down_and_enter_goes_to_go", 3, 15, 10, 1, 0},
    {"case1_runway_length_skips_stopway_and_clearway", 1, 3, 2, 6, 6},
    {"case1_slope_goes_up_to_runway_length", 1, 6, 3, 7, 7},
    {"case2_runway_length_goes_to_stopway", 2, 3, 2, 4, 4},
    {"case2_slope_goes_up_to_clearway", 2, 6, 5, 7, 7},
    {"wind_speed_skips_the_obstacle_rows", 2, 10, 9, 15, 15},
    {"case1_stopway_leads_to_the_disabled_clearway", 1, 4, 3, 5, 5},
};

// Test names come from each row's name, so every name must use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Items, LandingRoute, ::testing::ValuesIn(routeRows),
                         [](const ::testing::TestParamInfo<RouteRow>& i) { return std::string(i.param.name); });

// shown() loads the window, shows it and processes events, so the focus and key events below reach
// real widgets.
class LandingTyping : public LandingWindowTest {
protected:
    Form1L& shown()
    {
        Form1L& f = load();
        f.show();
        QApplication::processEvents();
        return f;
    }
    QWidget* focused() { return QApplication::focusWidget(); }
};

// Focusing a box that holds "1200" and typing "15" must give "15". If focus did not select the
// text, the keys would be added to the old figure instead.
TEST_F(LandingTyping, FocusSelectsTheTextSoTypingReplacesIt)
{
    Form1L& f = shown();
    f.Text1(3).setText("1200");
    f.Text1(3).setFocus();
    QApplication::processEvents();
    QTest::keyClicks(f.Text1(3).widget(), "15");
    EXPECT_EQ(f.Text1(3).text(), "15");
}

// What is typed stays as typed: no character is dropped from inside a figure.
TEST_F(LandingTyping, KeystrokesStayAsTyped)
{
    // Signs, letters, dots and slashes all stay in the box. Box 7 keeps a figure such as "29.92"
    // whole as well.
    Form1L& f = shown();
    f.Text1(3).setText("");
    f.Text1(3).setFocus();
    QApplication::processEvents();
    QTest::keyClicks(f.Text1(3).widget(), "-1a2.5+/");
    EXPECT_EQ(f.Text1(3).text(), "-1a2.5+/");
    f.Text1(7).setText("");
    f.Text1(7).setFocus();
    QApplication::processEvents();
    QTest::keyClicks(f.Text1(7).widget(), "29.92");
    EXPECT_EQ(f.Text1(7).text(), "29.92");
}

// In case 3, Enter from row 10 reaches row 15, and Enter on row 15 moves to Go without computing:
// box B still holds only "\r\n". Down from row 15 wraps back to row 1.
TEST_F(LandingTyping, EnterAndArrowsMoveAlongTheRoute)
{
    App().ColumnNo = 3;
    Form1L& f = shown();
    f.Text3(10).setFocus();
    QApplication::processEvents();
    QTest::keyClick(f.Text3(10).widget(), Qt::Key_Return);
    EXPECT_EQ(focused(), f.Text3(15).widget());
    QTest::keyClick(f.Text3(15).widget(), Qt::Key_Return);
    EXPECT_EQ(focused(), f.CommandGo3.widget());
    EXPECT_EQ(f.TextOutputB3.text(), "\r\n");  // nothing computed yet
    f.Text3(15).setFocus();
    QApplication::processEvents();
    QTest::keyClick(f.Text3(15).widget(), Qt::Key_Down);
    EXPECT_EQ(focused(), f.Text3(1).widget());
}

// The first Enter only moves focus to Go, so LandOutB[3] stays empty. Enter on Go computes case 3,
// which puts a Vref line in box B, and returns focus to row 1.
TEST_F(LandingTyping, SecondEnterInTheWeightBoxPressesGo)
{
    App().ColumnNo = 3;
    Form1L& f = shown();
    enterValidCase(f, 3);
    f.Text3(15).setFocus();
    QApplication::processEvents();
    QTest::keyClick(f.Text3(15).widget(), Qt::Key_Return);
    ASSERT_EQ(focused(), f.CommandGo3.widget());
    EXPECT_TRUE(App().LandOutB[3].empty());
    QTest::keyClick(f.CommandGo3.widget(), Qt::Key_Return);
    EXPECT_NE(f.TextOutputB3.text().indexOf("Vref....... "), -1);
    EXPECT_EQ(focused(), f.Text3(1).widget());
}

// Typed text leaves the condition at 0, the list index at 0 and the depth box hidden. Only the
// arrow key changes the condition, to 1.
TEST_F(LandingTyping, TypingIntoTheRunwayListChoosesNothing)
{
    App().LandRwyCond[1] = runway::Condition(0);
    Form1L& f = shown();
    f.Combo1.setListIndex(0);
    f.Combo1.setFocus();
    QApplication::processEvents();
    QTest::keyClicks(f.Combo1.widget(), "Wet Runway");
    QTest::keyClicks(f.Combo1.widget(), "Slush");
    EXPECT_EQ(App().LandRwyCond[1], 0);
    EXPECT_EQ(f.Combo1.listIndex(), 0);
    EXPECT_FALSE(f.TextDepth1.visible());
    // Choosing with the arrow keys is a choice.
    QTest::keyClick(f.Combo1.widget(), Qt::Key_Down);
    EXPECT_EQ(App().LandRwyCond[1], 1);
}

// In case 1 the route from row 4 leads to the disabled row 5, so both Down and Enter leave focus
// on row 4.
TEST_F(LandingTyping, MoveToADisabledBoxLeavesTheFocus)
{
    Form1L& f = shown();
    f.Text1(4).setFocus();
    QApplication::processEvents();
    QTest::keyClick(f.Text1(4).widget(), Qt::Key_Down);
    EXPECT_EQ(focused(), f.Text1(4).widget());
    QTest::keyClick(f.Text1(4).widget(), Qt::Key_Return);
    EXPECT_EQ(focused(), f.Text1(4).widget());
}

// Condition 3 in case 2 shows the gravity box. The box keeps "0.6x" as typed, while LandSpGravity
// takes 0.6 from it. Enter then moves to the weight row and leaves the text unchanged.
TEST_F(LandingTyping, GravityBoxTakesAnyKeyAndEnterGoesToTheWeight)
{
    App().ColumnNo = 2;
    App().LandRwyCond[2] = runway::Condition(3);
    Form1L& f = shown();
    ASSERT_TRUE(f.TextDepth2.visible());
    f.TextDepth2.setText("");
    f.TextDepth2.setFocus();
    QApplication::processEvents();
    QTest::keyClicks(f.TextDepth2.widget(), "0.6x");
    EXPECT_EQ(f.TextDepth2.text(), "0.6x");
    EXPECT_DOUBLE_EQ(App().LandSpGravity[2], 0.6);
    QTest::keyClick(f.TextDepth2.widget(), Qt::Key_Return);
    EXPECT_EQ(focused(), f.Text2(15).widget());
    EXPECT_EQ(f.TextDepth2.text(), "0.6x");
}

}  // namespace
