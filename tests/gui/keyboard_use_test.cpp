// The windows can be used from the keyboard as desktop programs are: Escape is Cancel or Close
// in every dialog and secondary window, a colour swatch shows the focus and is chosen with Space
// or Enter, Tab in weight and balance goes in reading order, and a refused B.O.W. puts the focus
// in its box.
#include "wb_window_support.h"

#include "windows/airports/frmarptdb.h"
#include "windows/airports/frmdbupdate.h"
#include "windows/landing/formdetails.h"
#include "windows/options/formoptions.h"
#include "windows/options/swatch.h"
#include "windows/reports/formprint.h"
#include "windows/startup/formhelp1.h"
#include "windows/startup/formlicence.h"
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/form1t.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// Three passes of the event loop, so that events posted while earlier ones are handled (focus
// changes, deferred closes) are delivered before the test looks.
void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Adds nothing to WBWindow; it gives the TEST_F tests below a suite name of their own.
class KeyboardUse : public WBWindow {};

// ---------------------------------------------------------------- Escape

struct EscapeRow {
    const char* name;
    bool fromWeightAndBalance;                  // else from the takeoff window
    std::function<ui::Form*()> open;            // opens the window and returns it
};

// Lets gtest name a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const EscapeRow& r, std::ostream* os) { *os << r.name; }

// Null when the click showed no F, so a menu entry that opens nothing fails the ASSERT_NE in the
// test rather than crashing it.
template <class F>
ui::Form* shown()
{
    return ui::formVisible<F>() ? &ui::form<F>() : nullptr;
}

const EscapeRow escapeRows[] = {
    {"airport_data", false, [] { ui::form<Form1T>().mnuAirportsData.click(); return shown<FrmArptDB>(); }},
    {"database_update", false, [] { ui::form<Form1T>().mnuAirportsUpdate.click(); return shown<FrmDbUpdate>(); }},
    {"printing_options", false, [] { ui::form<Form1T>().mnuFilePrint.click(); return shown<FormPrint>(); }},
    {"options", false, [] { ui::form<Form1T>().mnuOptionsSelectColor.click(); return shown<FormOptions>(); }},
    {"help", false, [] { ui::form<Form1T>().mnuHelpMainHelp.click(); return shown<FormHelp1>(); }},
    {"terms", false, [] { ui::form<Form1T>().mnuHelpLicense.click(); return shown<FormLicence2>(); }},
    {"about", false, [] { ui::form<Form1T>().mnuHelpAbout.click(); return shown<FormSplash2>(); }},
    {"details", false, [] { ui::form<Form1T>().mnuDetails.click(); return shown<FormDetails>(); }},
    {"weight_and_balance_configuration", true,
     [] { ui::form<Form1WB>().mnuWBconfig.click(); return shown<FormWBconfig>(); }},
};

class EscapeCloses : public WBWindow, public ::testing::WithParamInterface<EscapeRow> {};

TEST_P(EscapeCloses, EscapeIsCancelOrClose)
{
    const EscapeRow& row = GetParam();
    writeCabin({});
    setLine(2, "#FALSE#");
    // The quoted window name written here matches the opener, which the test then asserts is
    // visible.
    setLine(4, row.fromWeightAndBalance ? "\"WB\"" : "\"Takeoff\"");
    start();
    desktop.clock.advance(533);
    settle();
    ui::Form& opener = row.fromWeightAndBalance ? static_cast<ui::Form&>(ui::form<Form1WB>())
                                                : static_cast<ui::Form&>(ui::form<Form1T>());
    ASSERT_TRUE(opener.visible());
    ui::Form* w = row.open();
    ASSERT_NE(w, nullptr);
    settle();
    // The window may be unloaded, and deleted, by the Escape.
    QPointer<QWidget> window = w->window();
    // Escape goes where a real key press would: to the focused control, or to the window itself
    // when nothing in it has the focus.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window.data();
    QTest::keyClick(target, Qt::Key_Escape);
    settle();
    // Passes whether the Escape deleted the window (the QPointer is then null) or only hid it.
    EXPECT_TRUE(!window || !window->isVisible());
    // The opener must be usable again and the program still running: Escape ends the dialog only.
    EXPECT_TRUE(opener.enabled());
    EXPECT_FALSE(ui::programEnded());
}

INSTANTIATE_TEST_SUITE_P(DialogsAndSecondaryWindows, EscapeCloses, ::testing::ValuesIn(escapeRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Escape in a main window closes nothing: it is no dialog.
TEST_F(KeyboardUse, EscapeInAMainWindowLeavesItOpen)
{
    writeCabin({});
    setLine(2, "#FALSE#");
    setLine(4, "\"Takeoff\"");
    start();
    desktop.clock.advance(533);
    settle();
    Form1T& t = ui::form<Form1T>();
    ASSERT_TRUE(t.visible());
    // Sent to the main window itself; it must stay visible.
    QTest::keyClick(t.window(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(t.visible());
}

// ---------------------------------------------------------------- colour swatches

TEST(ColourSwatch, ShowsTheFocusAndIsChosenWithSpaceOrEnter)
{
    // Built standalone on a fake desktop, without starting the program, so only the two swatches
    // take part.
    ui::FakeDesktop desktop;
    ui::Form f("SwatchHolder");
    f.move(0, 0, 3000, 2000);
    options::Swatch a(f, "A");
    options::Swatch b(f, "B");
    a.move(100, 100, 600, 600);
    b.move(900, 100, 600, 600);
    a.setBackColor(0x0000FF);
    int clicks = 0;
    a.onClick = [&] { ++clicks; };
    f.show();
    QApplication::setActiveWindow(f.window());
    settle();
    b.widget()->setFocus();
    settle();
    // Taken while b holds the focus, to compare with a's look once Backtab has moved the focus to
    // it.
    const QImage unfocused = a.widget()->grab().toImage();
    QTest::keyClick(b.widget(), Qt::Key_Backtab);
    settle();
    ASSERT_TRUE(a.widget()->hasFocus()) << "a swatch is a Tab stop";
    EXPECT_NE(a.widget()->grab().toImage(), unfocused) << "the focus shows on the swatch";
    QTest::keyClick(a.widget(), Qt::Key_Space);
    QTest::keyClick(a.widget(), Qt::Key_Return);
    QTest::keyClick(a.widget(), Qt::Key_Enter);
    QTest::keyClick(a.widget(), Qt::Key_A);
    // Space, Return and the keypad Enter each click once and A does not, so the count is 3.
    EXPECT_EQ(clicks, 3);
}

// ---------------------------------------------------------------- weight and balance

// From the B.O.W., Tab goes down the seats and baggage shown, then the fuel, the density, and
// the weights found last.
TEST_F(KeyboardUse, TabGoesInReadingOrder)
{
    Cabin cabin;
    cabin.seats = {{"Pilot", 140}, {"Copilot", 140}, {"Seat 3", 180}};
    cabin.baggs = {{"Nose", 40}, {"Aft Cabin", 300}};
    cabin.numSeats = 3;
    cabin.numBaggs = 2;
    writeCabin(cabin);
    Form1WB& w = start();
    w.show();
    settle();
    const std::vector<ui::Control*> expected{&w.TextBOW,     &w.TextBOWarm,  &w.TextSeat1(1), &w.TextSeat1(2),
                                             &w.TextSeat1(3), &w.TextBagg1(1), &w.TextBagg1(2), &w.TextFuel1,
                                             &w.TextFuel2,    &w.TextFuel3,   &w.Combo1,       &w.TextTOW,
                                             &w.TextLndW,     &w.TextZFW};
    // The chain Tab follows, over the controls shown.
    std::vector<QWidget*> chain;
    QWidget* at = w.TextBOW.widget();
    chain.push_back(at);
    // The guard stops a chain that never returns to TextBOW after 200 steps; the walk also stops
    // once it has as many stops as expected.
    for (int guard = 0; guard < 200 && chain.size() < expected.size(); ++guard) {
        at = at->nextInFocusChain();
        // Back at the start: the chain has wrapped, and the size check below reports any stops
        // missing.
        if (at == w.TextBOW.widget()) break;
        // Skips what Tab would pass over: hidden, disabled or not taking Tab focus.
        if (!at->isVisibleTo(w.window()) || !(at->focusPolicy() & Qt::TabFocus) || !at->isEnabled()) continue;
        // The focus chain runs through every top-level window, so stops in other windows are left
        // out.
        if (at->window() != w.window()) continue;
        // A widget with a focus proxy hands its focus on; its proxy is counted instead.
        if (at->focusProxy()) continue;
        const bool known = std::any_of(expected.begin(), expected.end(),
                                       [&](ui::Control* c) { return c->widget() == at; });
        // An inner widget standing in for its parent is skipped unless it is itself one of the
        // expected controls.
        if (!known && at->parentWidget() && at->parentWidget()->focusProxy() == at) continue;
        chain.push_back(at);
    }
    // Checked first, so the loop below never indexes past the end of chain.
    ASSERT_EQ(chain.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(chain[k], expected[k]->widget()) << k << ": " << expected[k]->name().toStdString() << " expected, "
                                                   << chain[k]->objectName().toStdString() << " found";
}

// One refused Go: the two boxes' texts, the message expected from lastMessage, and which box must
// get the focus.
struct BOWRefusal {
    const char* name;
    const char* bow;
    const char* arm;
    const char* message;
    bool focusOnArm;
};

void PrintTo(const BOWRefusal& r, std::ostream* os) { *os << r.name; }

class BOWRefusedFocus : public WBWindow, public ::testing::WithParamInterface<BOWRefusal> {};

TEST_P(BOWRefusedFocus, TheFocusGoesToTheBoxAtFault)
{
    const BOWRefusal& row = GetParam();
    writeCabin({});
    Form1WB& w = start();
    w.show();
    QApplication::setActiveWindow(w.window());
    settle();
    w.TextBOW.setText(row.bow);
    w.TextBOWarm.setText(row.arm);
    // The focus starts on Go, so the check below shows that the refusal moved it rather than left
    // it there.
    w.CommandGo1.setFocus();
    w.CommandGo1.click();
    settle();
    EXPECT_EQ(lastMessage(), row.message);
    QWidget* box = row.focusOnArm ? w.TextBOWarm.widget() : w.TextBOW.widget();
    EXPECT_EQ(w.window()->focusWidget(), box);
}

// "0" is refused with the same message as an empty B.O.W., and an empty arm sends the focus to the
// arm box instead.
INSTANTIATE_TEST_SUITE_P(
    Go, BOWRefusedFocus,
    ::testing::Values(BOWRefusal{"empty_bow", "", "200", "Check BOW!", false},
                      BOWRefusal{"empty_arm", "9000", "", "Check BOW Arm!", true},
                      BOWRefusal{"bow_of_nothing", "0", "200", "Check BOW!", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
