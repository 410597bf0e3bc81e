// The platform layer: twips, colours, fonts, controls whose setters run their handlers,
// single-instance forms and the timer on a manual clock.
#include "tests/fakes/fakes.h"
#include "windows/ui/controlarray.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"
#include "windows/ui/geometry.h"
#include "windows/ui/textcontrast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>

namespace {

// A test form whose static counters record how often its load and unload handlers run. The two
// frames hold separate option groups, so selecting an option can be checked against its own
// container only.
struct Probe : ui::Form {
    static int loads;
    static int unloads;
    static bool refuseUnload;
    Probe() : ui::Form("Probe") {}
    void Form_Load() override { ++loads; }
    // A non-zero cancel refuses the unload, so the form stays loaded and visible.
    void Form_QueryUnload(int& cancel, int) override { cancel = refuseUnload ? 1 : 0; }
    void Form_Unload(int&) override { ++unloads; }

    ui::Frame FrameA{*this, "FrameA"};
    ui::Frame FrameB{*this, "FrameB"};
    ui::OptionButton A1{FrameA, "A1"};
    ui::OptionButton A2{FrameA, "A2"};
    ui::OptionButton B1{FrameB, "B1"};
    ui::CheckBox Check{*this, "Check"};
    ui::ComboBox List{*this, "List"};
    ui::TextBox Box{*this, "Box"};
    ui::TextBox Result{*this, "Result", true};
    ui::Timer Timer1{*this, "Timer1"};
};
int Probe::loads = 0;
int Probe::unloads = 0;
bool Probe::refuseUnload = false;

class Platform : public ::testing::Test {
protected:
    // The counters are static, so they are reset before each test so that one test's loads and
    // unloads are not counted in the next.
    void SetUp() override
    {
        Probe::loads = Probe::unloads = 0;
        Probe::refuseUnload = false;
    }
    // A fresh fake desktop for each test supplies the screen DPI, the manual clock and the
    // recorded message boxes that the tests read.
    ui::FakeDesktop desktop;
};

// Twips convert to pixels at 1440 per inch of the logical DPI. At the default 96 DPI that is 15
// twips a pixel: 1440 twips give 96 px, and a left of 1537.5 gives 102.5 px. The twip values read
// back exactly as set, with no rounding.
TEST_F(Platform, TwipsStayExactAndBecomePixelsByTheLogicalDpi)
{
    Probe& f = ui::form<Probe>();
    f.Box.move(1537.5, 90, 1440, 375.25);
    EXPECT_DOUBLE_EQ(f.Box.left(), 1537.5);
    EXPECT_DOUBLE_EQ(f.Box.height(), 375.25);
    EXPECT_EQ(f.Box.widget()->width(), 96);
    EXPECT_EQ(f.Box.widget()->x(), 103);  // 102.5 rounds up

    // At 120 DPI, 6 twips come to 6 * 120 / 1440 = 0.5 px, which must round to 1 px rather than 0.
    desktop.screen.dpi = 120;
    EXPECT_EQ(ui::twipsToPixels(1440), 120);
    EXPECT_EQ(ui::twipsToPixels(6), 1);  // 0.5 px rounds away from zero
}

struct ColorCase {
    const char* name;
    ui::Color value;
    QColor drawn;
};

// gtest finds this overload by argument lookup and prints only the case name, not the whole
// struct, in failure messages.
void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }

class Colors : public ::testing::TestWithParam<ColorCase> {};

TEST_P(Colors, DrawsTheClassicValue)
{
    EXPECT_EQ(ui::toQColor(GetParam().value), GetParam().drawn);
}

// Plain colours are stored low byte red, then green, then blue, so 0xB3C8C5 draws as red 0xC5,
// green 0xC8, blue 0xB3. Values with the top bit set are scheme colours and are looked up, not
// read as bytes.
INSTANTIATE_TEST_SUITE_P(
    Platform, Colors,
    ::testing::Values(ColorCase{"bgr_order", static_cast<ui::Color>(0xB3C8C5), QColor(0xC5, 0xC8, 0xB3)},
                      ColorCase{"pure_red", 0x0000FF, QColor(255, 0, 0)},
                      ColorCase{"window_background", static_cast<ui::Color>(0x80000005), QColor(255, 255, 255)},
                      ColorCase{"button_face", static_cast<ui::Color>(0x8000000F), QColor(212, 208, 200)},
                      ColorCase{"button_text", static_cast<ui::Color>(0x80000012), QColor(0, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain TEST with no fixture, because the font mapping needs no form or fake desktop. A face
// missing from the table falls back to Liberation Sans.
TEST(PlatformFonts, FaceNamesMapToInstalledFreeFonts)
{
    EXPECT_EQ(ui::substituteFamily("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(ui::substituteFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(ui::substituteFamily("Fixedsys"), "DejaVu Sans Mono");
    EXPECT_EQ(ui::substituteFamily("Verdana"), "DejaVu Sans");
    EXPECT_EQ(ui::substituteFamily("Some Unknown Face"), "Liberation Sans");
}

TEST_F(Platform, FormIsCreatedHiddenAndLoadedOnceAtFirstReference)
{
    // Only the first ui::form call builds the form and runs Form_Load. Later calls return the same
    // object, and showing it does not load it again.
    EXPECT_FALSE(ui::formLoaded<Probe>());
    Probe& f = ui::form<Probe>();
    EXPECT_EQ(Probe::loads, 1);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(&ui::form<Probe>(), &f);
    EXPECT_EQ(Probe::loads, 1);
    f.show();
    EXPECT_TRUE(ui::formVisible<Probe>());
    EXPECT_EQ(Probe::loads, 1);
}

TEST_F(Platform, UnloadedFormIsLoadedAfreshAtTheNextReference)
{
    ui::form<Probe>().Box.setText("kept?");
    ui::unloadForm<Probe>();
    EXPECT_EQ(Probe::unloads, 1);
    EXPECT_FALSE(ui::formLoaded<Probe>());
    // Deleting an unloaded form is deferred until the flush. After it, the next reference builds a
    // new form, so the earlier text is gone and loads reaches 2.
    ui::flushUnloadedForms();
    EXPECT_EQ(ui::form<Probe>().Box.text(), "");
    EXPECT_EQ(Probe::loads, 2);
}

TEST_F(Platform, CancelledUnloadKeepsTheForm)
{
    ui::form<Probe>().show();
    Probe::refuseUnload = true;
    // Closing the window goes through Form_QueryUnload, and the refusal keeps the form shown and
    // skips Form_Unload.
    ui::form<Probe>().window()->close();
    EXPECT_TRUE(ui::formVisible<Probe>());
    EXPECT_EQ(Probe::unloads, 0);
}

TEST_F(Platform, OptionSelectionDeselectsOnlyItsOwnContainer)
{
    Probe& f = ui::form<Probe>();
    int clicksA2 = 0;
    f.A2.onClick = [&] { ++clicksA2; };
    // B1 sits in FrameB, so selecting A1 and then A2 in FrameA leaves it selected. Only A2's own
    // change from false to true runs its handler.
    f.B1.setValue(true);
    f.A1.setValue(true);
    f.A2.setValue(true);
    EXPECT_FALSE(f.A1.value());
    EXPECT_TRUE(f.A2.value());
    EXPECT_TRUE(f.B1.value());
    EXPECT_EQ(clicksA2, 1);
    f.A2.setValue(true);  // already selected: no second click
    EXPECT_EQ(clicksA2, 1);
}

// What shows at the middle of a control's option circle or check square.
QColor markCentre(ui::Control& c, QStyle::SubElement mark)
{
    QWidget* w = c.widget();
    QStyleOptionButton opt;
    opt.initFrom(w);
    // Grabs the widget as an image and samples the pixel at the centre of the style's indicator
    // rectangle, where the dot would be.
    return w->grab().toImage().pixelColor(w->style()->subElementRect(mark, &opt, w).center());
}

struct OptionColours {
    const char* name;
    ui::Color back, fore;
};

void PrintTo(const OptionColours& c, std::ostream* os) { *os << c.name; }

class OptionMarks : public Platform, public ::testing::WithParamInterface<OptionColours> {};

// The selected option carries the dot in the text colour as drawn (raised to read on its
// background where the scheme's pair stands too close); the others are empty circles of the
// background colour, whatever the colours of the case.
TEST_P(OptionMarks, TheSelectedOptionIsTheOneWithTheDot)
{
    Probe& f = ui::form<Probe>();
    f.FrameA.move(0, 0, 3000, 1500);
    double top = 100;
    for (ui::OptionButton* o : {&f.A1, &f.A2}) {
        o->move(100, top, 1500, 300);
        o->setCaption("Flaps");
        o->setBackColor(GetParam().back);
        o->setForeColor(GetParam().fore);
        top += 400;
    }
    f.A2.setValue(true);
    f.show();
    QApplication::processEvents();
    // The expected dot colour is the text colour after it has been raised to the contrast the font
    // needs against the background, not the plain foreground.
    const QColor drawn = ui::readableOn(ui::toQColor(GetParam().fore), ui::toQColor(GetParam().back),
                                        ui::readableTextContrast(f.A2.font()));
    EXPECT_EQ(markCentre(f.A2, QStyle::SE_RadioButtonIndicator), drawn);
    EXPECT_EQ(markCentre(f.A1, QStyle::SE_RadioButtonIndicator), ui::toQColor(GetParam().back));
}

INSTANTIATE_TEST_SUITE_P(ColourSets, OptionMarks,
                         ::testing::Values(OptionColours{"night_view", 0x000000, 0xFFFFFF},
                                           OptionColours{"original_case", 0xB3C8C5, 0x000000},
                                           OptionColours{"white_panel", 0xFFFFFF, 0x000000},
                                           OptionColours{"grey_panel", 0x808080, 0xC9F9FA},
                                           OptionColours{"dark_blue_panel", 0x4A2B13, 0xFFFFFF}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Platform, UserClickOnOptionSelectsItAndRunsItsHandler)
{
    Probe& f = ui::form<Probe>();
    int clicks = 0;
    f.A2.onClick = [&] { ++clicks; };
    f.A1.setValue(true);
    f.show();
    QTest::mouseClick(f.A2.widget(), Qt::LeftButton);
    EXPECT_TRUE(f.A2.value());
    EXPECT_FALSE(f.A1.value());
    EXPECT_EQ(clicks, 1);
    // A second click on the selected option must not clear it, in the control or in the underlying
    // radio button.
    QTest::mouseClick(f.A2.widget(), Qt::LeftButton);  // a selected option stays selected
    EXPECT_TRUE(f.A2.value());
    EXPECT_TRUE(static_cast<QRadioButton*>(f.A2.widget())->isChecked());
}

TEST_F(Platform, CheckBoxRunsItsHandlerOnChangeAndRefusesOtherValues)
{
    Probe& f = ui::form<Probe>();
    std::vector<int> seen;
    f.Check.onClick = [&] { seen.push_back(f.Check.value()); };
    f.Check.setValue(1);
    // Setting the value it already has does not run the handler, so seen records only the changes
    // to 1 and to 0.
    f.Check.setValue(1);
    f.Check.setValue(0);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
    // 3 is outside the accepted values, so the setter throws and the value stays 0.
    EXPECT_THROW(f.Check.setValue(3), ui::InvalidPropertyValue);
    EXPECT_EQ(f.Check.value(), 0);
}

TEST_F(Platform, ListHoldsNoEntryChosenAndRefusesAnIndexOutsideIt)
{
    Probe& f = ui::form<Probe>();
    for (const char* e : {"Dry", "Wet", "Slush"}) f.List.addItem(e);
    // A newly filled list has nothing chosen: index -1 and empty text.
    EXPECT_EQ(f.List.listIndex(), -1);
    EXPECT_EQ(f.List.text(), "");
    int clicks = 0;
    f.List.onClick = [&] { ++clicks; };
    f.List.setListIndex(2);
    EXPECT_EQ(f.List.text(), "Slush");
    EXPECT_EQ(clicks, 1);
    // With 3 entries, valid indices are -1 to 2. Both 3 and -2 throw, and neither changes the
    // choice or runs the handler.
    EXPECT_THROW(f.List.setListIndex(3), ui::InvalidPropertyValue);
    EXPECT_THROW(f.List.setListIndex(-2), ui::InvalidPropertyValue);
    EXPECT_EQ(f.List.listIndex(), 2);
    EXPECT_EQ(clicks, 1);
    // Choosing -1 clears the choice and does run the handler, while clear() below does not.
    f.List.setListIndex(-1);
    EXPECT_EQ(clicks, 2);
    f.List.clear();
    EXPECT_EQ(f.List.listCount(), 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Platform, TextSetByCodeOrTypedRunsTheChangeHandler)
{
    Probe& f = ui::form<Probe>();
    QStringList seen;
    f.Box.onChange = [&] { seen << f.Box.text(); };
    f.Box.setText("12");
    // The same text again is no change, so seen gets only one "12" from code.
    f.Box.setText("12");
    f.show();
    f.Box.setFocus();
    // The End key moves the caret past "12", so the typed 5 is appended and the text becomes
    // "125".
    QTest::keyClick(f.Box.widget(), Qt::Key_End);
    QTest::keyClicks(f.Box.widget(), "5");
    EXPECT_EQ(seen, (QStringList{"12", "125"}));
}

TEST_F(Platform, KeyPressHandlerCanDropOrReplaceAKey)
{
    Probe& f = ui::form<Probe>();
    // The handler gets the key by reference: replacing it changes what is typed, and setting it to
    // 0 drops it. Here "1x,5" becomes 1, nothing, ".", 5, giving "1.5".
    f.Box.onKeyPress = [](int& key) {
        if (key == ',') key = '.';
        if (key == 'x') key = 0;
    };
    f.show();
    QTest::keyClicks(f.Box.widget(), "1x,5");
    EXPECT_EQ(f.Box.text(), "1.5");
}

struct DeleteKey {
    const char* name;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const DeleteKey& k, std::ostream* os) { *os << k.name; }

class DeleteInAFilteredBox : public Platform, public ::testing::WithParamInterface<DeleteKey> {};

// Delete removes the character after the caret in a box whose filter takes digits only, sent
// as the desktop sends it: with the text U+007F.
TEST_P(DeleteInAFilteredBox, RemovesTheNextCharacter)
{
    Probe& f = ui::form<Probe>();
    f.Box.onKeyPress = [](int& key) {
        // This filter zeroes everything except backspace (8) and digits. The Delete key's text
        // U+007F would also be zeroed if it went through the filter, yet deletion must still
        // happen.
        if (key != 8 && (key < '0' || key > '9')) key = 0;
    };
    QStringList seen;
    f.Box.onChange = [&] { seen << f.Box.text(); };
    f.Box.setText("1234");
    seen.clear();
    f.show();
    f.Box.setFocus();
    // With the caret after the "1", Delete removes the "2", giving "134" and exactly one change.
    static_cast<QLineEdit*>(f.Box.widget())->setCursorPosition(1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, GetParam().modifiers, QStringLiteral("\x7f"));
    QApplication::sendEvent(f.Box.widget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, GetParam().modifiers, QStringLiteral("\x7f"));
    QApplication::sendEvent(f.Box.widget(), &release);
    EXPECT_EQ(f.Box.text(), "134");
    EXPECT_EQ(seen, QStringList{"134"});
}

INSTANTIATE_TEST_SUITE_P(Keys, DeleteInAFilteredBox,
                         ::testing::Values(DeleteKey{"delete", Qt::NoModifier},
                                           DeleteKey{"keypad_delete", Qt::KeypadModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Platform, MultiLineBoxKeepsCrLfAndShowsLines)
{
    Probe& f = ui::form<Probe>();
    // A multi-line box, made with the third constructor argument true, returns its text with CR LF
    // kept. Its widget holds the lines with LF only.
    f.Result.setText("TAKEOFF - 1, For  X\r\n\r\n");
    EXPECT_EQ(f.Result.text(), "TAKEOFF - 1, For  X\r\n\r\n");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(f.Result.widget())->toPlainText(), "TAKEOFF - 1, For  X\n\n");
}

TEST_F(Platform, ControlArrayRefusesAMissingElement)
{
    Probe& f = ui::form<Probe>();
    ui::ControlArray<ui::TextBox> boxes{"Text1"};
    boxes.load(1, f);
    boxes.load(15, f);
    EXPECT_EQ(boxes(15).name(), "Text1(15)");
    EXPECT_EQ(boxes.ubound(), 15);
    EXPECT_THROW(boxes(2), ui::ControlArrayError);
}

TEST_F(Platform, TimerTicksOnTheClockAndRestartsWhenItsIntervalIsSet)
{
    Probe& f = ui::form<Probe>();
    std::vector<qint64> ticks;
    f.Timer1.onTimer = [&] {
        ticks.push_back(desktop.clock.elapsed());
        f.Timer1.setInterval(300);
    };
    f.Timer1.setInterval(200);
    // The handler restarts the timer with 300 on each tick, so ticks come at 200, 200+300 = 500
    // and 800. The next tick would be at 1100, after the 1000 advanced.
    desktop.clock.advance(1000);
    EXPECT_EQ(ticks, (std::vector<qint64>{200, 500, 800}));
    // Unloading the form stops its timer, so advancing the clock further adds no tick.
    f.unload();
    desktop.clock.advance(1000);
    EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(Platform, ErrorInAClickedHandlerIsShownAndEndsTheProgram)
{
    Probe& f = ui::form<Probe>();
    f.List.addItem("only");
    // Index 5 is outside a one-entry list. The error thrown from a clicked handler ends up as a
    // message box, the program ends and the form is unloaded.
    f.A1.onClick = [&] { f.List.setListIndex(5); };
    f.show();
    QTest::mouseClick(f.A1.widget(), Qt::LeftButton);
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_TRUE(desktop.dialogs.messages[0].prompt.contains("Invalid property value"));
    EXPECT_TRUE(ui::programEnded());
    EXPECT_FALSE(ui::formLoaded<Probe>());
}

// A click whose handler, run from within another handler, unloads the form: the outer
// handler goes on waiting (processing events, as a message box or a transfer does) and
// still finds its form; the form goes once the outermost handler has returned.
TEST_F(Platform, UnloadedFormLivesUntilTheOutermostHandlerHasReturned)
{
    Probe& f = ui::form<Probe>();
    f.show();
    const QPointer<QWidget> window = f.window();
    bool aliveAfterTheWait = false;
    // B1's handler unloads the form while A1's handler is still running. The window must survive
    // A1's event processing and be deleted only after the outer handler returns.
    f.B1.onClick = [&] { f.unload(); };
    f.A1.onClick = [&] {
        QTest::mouseClick(f.B1.widget(), Qt::LeftButton);
        QApplication::processEvents();
        QApplication::processEvents();
        aliveAfterTheWait = !window.isNull();
    };
    QTest::mouseClick(f.A1.widget(), Qt::LeftButton);
    EXPECT_FALSE(ui::formLoaded<Probe>());
    EXPECT_TRUE(aliveAfterTheWait);
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull()) << "deleted once the handlers have returned";
}

TEST_F(Platform, EndingTheProgramDiscardsFormsWithoutTheirHandlers)
{
    ui::form<Probe>().show();
    // Ending the program drops forms without running Form_Unload, so unloads stays 0.
    ui::endProgram();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_FALSE(ui::formLoaded<Probe>());
    EXPECT_EQ(Probe::unloads, 0);
}

// A window the pilot (or the desktop) has moved stays where it was moved, whatever the code
// sets afterwards besides its position, and reports that place as its left and top.
struct AfterDesktopMove {
    const char* name;
    std::function<void(Probe&)> act;
};
void PrintTo(const AfterDesktopMove& r, std::ostream* os) { *os << r.name; }

class MovedByTheDesktop : public Platform, public ::testing::WithParamInterface<AfterDesktopMove> {};

TEST_P(MovedByTheDesktop, StaysWhereItWasMoved)
{
    Probe& f = ui::form<Probe>();
    // The position is given in twips. 1537.5 is not a whole pixel yet reads back exactly as set.
    f.move(1537.5, 3000, 4500, 3000);
    f.show();
    ASSERT_DOUBLE_EQ(f.left(), 1537.5) << "a position set by code reads back as set";
    ASSERT_DOUBLE_EQ(f.top(), 3000);
    // Moving the window directly stands for a move by the desktop, given in pixels. Afterwards
    // left reads as 202 * 15 = 3030 twips and top as 340 * 15 = 5100.
    f.window()->move(202, 340);
    GetParam().act(f);
    EXPECT_EQ(f.window()->pos(), QPoint(202, 340));
    EXPECT_DOUBLE_EQ(f.left(), 202 * 15.0);
    EXPECT_DOUBLE_EQ(f.top(), 340 * 15.0);
    // Unloads and flushes the form so it is not left loaded for the next case.
    ui::unloadForm<Probe>();
    ui::flushUnloadedForms();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MovedByTheDesktop,
    ::testing::Values(AfterDesktopMove{"NothingMore", [](Probe&) {}},
                      AfterDesktopMove{"WidthSet", [](Probe& f) { f.setWidth(6000); }},
                      AfterDesktopMove{"HeightSet", [](Probe& f) { f.setHeight(5000); }},
                      AfterDesktopMove{"HiddenAndShownAgain", [](Probe& f) {
                                           // Hiding and showing again must not put back the
                                           // position the code set before the move.
                                           f.hide();
                                           f.show();
                                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Platform, PositionSetAfterADesktopMoveIsTheOneRead)
{
    Probe& f = ui::form<Probe>();
    f.move(1500, 3000, 4500, 3000);
    f.show();
    f.window()->move(202, 340);
    // At 15 twips a pixel, 902.5 twips is about 60.17 px, placed at x 60. The left still reads
    // 902.5 exactly, while the top keeps the 5100 twips from the desktop's move.
    f.setLeft(902.5);
    EXPECT_DOUBLE_EQ(f.left(), 902.5);
    EXPECT_DOUBLE_EQ(f.top(), 340 * 15.0) << "the top the desktop gave is kept";
    EXPECT_EQ(f.window()->pos(), QPoint(60, 340));
    ui::unloadForm<Probe>();
    ui::flushUnloadedForms();
}

}  // namespace
