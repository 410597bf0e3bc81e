// Keys pressed by habit never destroy or misplace what the pilot typed: every window opens
// with the focus in its first entry box (one without boxes on a control that acts on nothing
// at once), the Tab after Go lands on no control that wipes or prints, and after a refused Go
// the focus is in the first box the fault list names. The controls are read from the windows.
#include "main_windows_support.h"
#include "wb_window_support.h"

#include "windows/airports/frmarptdb.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/options/formoptions.h"
#include "windows/reports/formfilesave.h"
#include "windows/reports/formprint.h"
#include "windows/startup/formhelp1.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/controls.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The control of `f` whose widget is `w` or nearest holds it (a list's line), or null.
ui::Control* controlOf(ui::Form& f, const QWidget* w)
{
    for (const QWidget* at = w; at; at = at->parentWidget())
        for (ui::Control* c : f.controls())
            if (c->widget() == at) return c;
    return nullptr;
}

std::string named(const ui::Control* c) { return c ? c->name().toStdString() : "no control"; }

// The first entry box of a window in its tab order, as the pilot can reach it now.
ui::Control* firstEntryBox(ui::Form& f)
{
    ui::Control* first = nullptr;
    for (ui::Control* c : f.controls()) {
        const QWidget* w = c->widget();
        if (!c->takesEntry() || !w || !w->isEnabled() || !w->isVisibleTo(f.window())) continue;
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        if (!first || c->tabIndex() < first->tabIndex()) first = c;
    }
    return first;
}

class KeyboardTable : public WBWindow {
protected:
    void SetUp() override
    {
        WBWindow::SetUp();
        writeCabin({});
    }
};

struct OpeningRow {
    const char* name;
    MainWindow from;
    std::function<ui::Form*()> open;  // opens the window and returns it
};

void PrintTo(const OpeningRow& r, std::ostream* os) { *os << r.name; }

template <class F>
ui::Form* shownForm()
{
    return ui::formVisible<F>() ? &ui::form<F>() : nullptr;
}

const OpeningRow openingRows[] = {
    {"takeoff", MainWindow::Takeoff, [] { return &mainWindow(MainWindow::Takeoff); }},
    {"landing", MainWindow::Landing, [] { return &mainWindow(MainWindow::Landing); }},
    {"enroute", MainWindow::Enroute, [] { return &mainWindow(MainWindow::Enroute); }},
    {"weight_and_balance", MainWindow::WB, [] { return &mainWindow(MainWindow::WB); }},
    {"save_output_print", MainWindow::Takeoff,
     [] { ui::form<Form1T>().MnuFileSaveOutput.click(); return shownForm<FormFileSave>(); }},
    {"printing_options", MainWindow::Takeoff,
     [] { ui::form<Form1T>().mnuFilePrint.click(); return shownForm<FormPrint>(); }},
    {"airport_data", MainWindow::Takeoff,
     [] { ui::form<Form1T>().mnuAirportsData.click(); return shownForm<FrmArptDB>(); }},
    {"options", MainWindow::Takeoff,
     [] { ui::form<Form1T>().mnuOptionsSelectColor.click(); return shownForm<FormOptions>(); }},
    {"weight_and_balance_configuration", MainWindow::WB,
     [] { ui::form<Form1WB>().mnuWBconfig.click(); return shownForm<FormWBconfig>(); }},
};

class WindowOpening : public KeyboardTable, public ::testing::WithParamInterface<OpeningRow> {};

TEST_P(WindowOpening, FocusOpensOnTheFirstEntryBoxNeverOnADestructiveControl)
{
    const OpeningRow& row = GetParam();
    start();
    App().FormInUse = row.from == MainWindow::WB ? "WB" : row.from == MainWindow::Landing ? "Landing"
                    : row.from == MainWindow::Enroute                                       ? "Enroute"
                                                                                            : "Takeoff";
    mainWindow(row.from).show();
    settle();
    ui::Form* w = row.open();
    ASSERT_NE(w, nullptr);
    settle();
    ui::Control* focused = controlOf(*w, w->window()->focusWidget());
    ASSERT_NE(focused, nullptr) << "the window opens with the focus on none of its controls";
    EXPECT_FALSE(focused->destructive()) << named(focused);
    if (ui::Control* entry = firstEntryBox(*w)) {
        const QWidget* fw = w->window()->focusWidget();
        EXPECT_EQ(focused, entry) << named(focused) << " has the focus (" << fw->metaObject()->className() << " "
                                  << fw->objectName().toStdString() << "), not " << named(entry);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowOpening, ::testing::ValuesIn(openingRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The Tab after Go, in each window with a Go: never a control that wipes the case.
struct GoRow {
    const char* name;
    MainWindow window;
    ui::CommandButton& (*go)();
};

void PrintTo(const GoRow& r, std::ostream* os) { *os << r.name; }

class TabAfterGo : public KeyboardTable, public ::testing::WithParamInterface<GoRow> {};

TEST_P(TabAfterGo, LandsOnNoDestructiveControl)
{
    const GoRow& row = GetParam();
    start();
    ui::Form& w = mainWindow(row.window);
    w.show();
    QApplication::setActiveWindow(w.window());
    settle();
    ui::CommandButton& go = row.go();
    go.setFocus();
    settle();
    ASSERT_EQ(w.window()->focusWidget(), go.widget());
    QTest::keyClick(go.widget(), Qt::Key_Tab);
    settle();
    ui::Control* next = controlOf(w, w.window()->focusWidget());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, &go);
    EXPECT_FALSE(next->destructive()) << named(next);
}

const GoRow goRows[] = {
    {"takeoff", MainWindow::Takeoff, []() -> ui::CommandButton& { return ui::form<Form1T>().CommandGo1; }},
    {"landing", MainWindow::Landing, []() -> ui::CommandButton& { return ui::form<Form1L>().CommandGo1; }},
    {"enroute", MainWindow::Enroute, []() -> ui::CommandButton& { return ui::form<Form1E>().CommandGo1; }},
    {"weight_and_balance", MainWindow::WB, []() -> ui::CommandButton& { return ui::form<Form1WB>().CommandGo1; }},
};

INSTANTIATE_TEST_SUITE_P(Windows, TabAfterGo, ::testing::ValuesIn(goRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused Go puts the focus in the first box its fault list names, with its text selected,
// so that the correction goes there and not into the first box (the field elevation, the
// enroute altitude).
struct RefusedRow {
    const char* name;
    MainWindow window;
    std::array<const char*, 16> items;  // items 1..15 of case 1; the enroute window's boxes 1..4
    int boxAtFault;
};

void PrintTo(const RefusedRow& r, std::ostream* os) { *os << r.name; }

class RefusedGo : public KeyboardTable, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedGo, FocusGoesToTheFirstBoxAtFault)
{
    const RefusedRow& row = GetParam();
    start();
    App().ColumnNo = 1;
    App().ColumnIndex = 0;
    ui::Form* window = nullptr;
    ui::CommandButton* go = nullptr;
    ui::TextBox* result = nullptr;
    std::function<ui::TextBox&(int)> box;
    if (row.window == MainWindow::Enroute) {
        Form1E& e = ui::form<Form1E>();
        window = &e;
        go = &e.CommandGo1;
        result = &e.TextOutputA;
        box = [&e](int k) -> ui::TextBox& { return e.Text1(k); };
    } else {
        cases::CaseForm& f = row.window == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                                               : static_cast<cases::CaseForm&>(ui::form<Form1L>());
        window = &f;
        go = &f.goButton(1);
        result = &f.resultBoxA(1);
        box = [&f](int k) -> ui::TextBox& { return f.inputs(1)(k); };
    }
    window->show();
    QApplication::setActiveWindow(window->window());
    settle();
    if (row.window == MainWindow::Takeoff) {
        ui::form<Form1T>().CheckSID1.setValue(0);
        ui::form<Form1T>().CheckObs1.setValue(0);
    }
    if (row.window == MainWindow::Enroute) {
        for (int k = 1; k <= 4; ++k) box(k).setText(QString::fromLatin1(row.items[static_cast<std::size_t>(k)]));
    } else {
        auto& f = static_cast<cases::CaseForm&>(*window);
        for (int k = 1; k <= item::Count; ++k) box(k).setText(QString::fromLatin1(row.items[static_cast<std::size_t>(k)]));
        f.runwayList(1).setListIndex(0);
    }
    ui::TextBox& expected = box(row.boxAtFault);
    // Pressed with the focus on Go, and again with the focus already in the box at fault.
    for (ui::Control* from : {static_cast<ui::Control*>(go), static_cast<ui::Control*>(&expected)}) {
        from->setFocus();
        settle();
        go->click();
        settle();
        ASSERT_NE(result->text().indexOf(QLatin1String("Please check the following:")), -1);
        EXPECT_EQ(window->window()->focusWidget(), expected.widget())
            << named(controlOf(*window, window->window()->focusWidget())) << " has the focus, Go pressed from "
            << named(from);
        EXPECT_EQ(static_cast<QLineEdit*>(expected.widget())->selectedText(), expected.text())
            << "Go pressed from " << named(from);
    }
}

const RefusedRow refusedRows[] = {
    {"takeoff_wind_speed", MainWindow::Takeoff,
     {"", "500", "180", "7000", "0", "0", "0", "29.92", "10", "180", "5G8", "", "", "", "", "12000"}, 10},
    {"takeoff_altimeter_after_a_good_elevation", MainWindow::Takeoff,
     {"", "5431", "180", "7000", "0", "0", "0", "29925", "10", "180", "5", "", "", "", "", "12000"}, 7},
    {"takeoff_runway_length_before_the_temperature", MainWindow::Takeoff,
     {"", "500", "180", "7O00", "0", "0", "0", "29.92", "99", "180", "5", "", "", "", "", "12000"}, 3},
    {"landing_weight", MainWindow::Landing,
     {"", "0", "270", "4100", "0", "0", "0", "29.92", "15", "350", "0", "0", "0", "0", "0", "9999"}, 15},
    {"landing_runway_heading", MainWindow::Landing,
     {"", "0", "370", "4100", "0", "0", "0", "29.92", "15", "350", "0", "0", "0", "0", "0", "12000"}, 2},
    // An empty box's line says so, and still names the box.
    {"takeoff_runway_length_left_empty", MainWindow::Takeoff,
     {"", "500", "180", "", "0", "0", "0", "29.92", "10", "180", "5", "", "", "", "", "12000"}, 3},
    {"landing_runway_length_left_empty", MainWindow::Landing,
     {"", "0", "270", "", "0", "0", "0", "29.92", "15", "350", "0", "0", "0", "0", "0", "12000"}, 3},
    // The enroute window: the altimeter typed with a fifth digit, a letter in the temperature,
    // a weight out of range and one that may be a grouped thousand, the altitude.
    {"enroute_altimeter_after_a_good_altitude", MainWindow::Enroute, {"", "10000", "0", "29925", "12000"}, 3},
    {"enroute_temperature_before_the_altimeter", MainWindow::Enroute, {"", "10000", "1O", "29925", "12000"}, 2},
    {"enroute_weight", MainWindow::Enroute, {"", "10000", "0", "29.92", "8500"}, 4},
    {"enroute_weight_as_a_grouped_thousand", MainWindow::Enroute, {"", "10000", "0", "29.92", "11.500"}, 4},
    {"enroute_altitude", MainWindow::Enroute, {"", "35500", "0", "29.92", "12000"}, 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, RefusedGo, ::testing::ValuesIn(refusedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The airport line's prompt is a placeholder: typed wherever the caret is put, what is typed
// replaces it ("Brno", never "AirpoBrnort Name, Location"), and the request reads the line.
class AirportLinePrompt : public KeyboardTable, public ::testing::WithParamInterface<MainWindow> {};

TEST_P(AirportLinePrompt, TypingReplacesIt)
{
    start();
    App().ColumnNo = 1;
    App().ColumnIndex = 0;
    cases::CaseForm& f = GetParam() == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                                           : static_cast<cases::CaseForm&>(ui::form<Form1L>());
    f.show();
    QApplication::setActiveWindow(f.window());
    settle();
    ui::TextBox& line = f.TextInfo(1);
    auto* edit = static_cast<QLineEdit*>(line.widget());
    ASSERT_EQ(line.text(), QStringLiteral("Airport Name, Location"));
    EXPECT_EQ(edit->placeholderText(), QStringLiteral("Airport Name, Location"));
    EXPECT_TRUE(edit->text().isEmpty()) << "the prompt is shown, not held by the line";
    line.setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    edit->setCursorPosition(5);
    QTest::keyClicks(edit, QStringLiteral("Brno"));
    EXPECT_EQ(line.text(), QStringLiteral("Brno"));
    EXPECT_EQ(edit->text(), QStringLiteral("Brno"));
}

INSTANTIATE_TEST_SUITE_P(Windows, AirportLinePrompt, ::testing::Values(MainWindow::Takeoff, MainWindow::Landing),
                         [](const auto& info) {
                             return std::string(info.param == MainWindow::Takeoff ? "takeoff" : "landing");
                         });

// Closing the airport data window gives the case window back with the focus in a box of the
// case shown, its first: disabled while the window was open, the case window had lost it to
// its scroll area, where typed figures and Enter went nowhere.
struct AirportClosedRow {
    const char* name;
    MainWindow opener;
    int column;
    bool cancel;
};

void PrintTo(const AirportClosedRow& r, std::ostream* os) { *os << r.name; }

class AirportDataClosed : public KeyboardTable, public ::testing::WithParamInterface<AirportClosedRow> {};

TEST_P(AirportDataClosed, FocusComesBackToTheFirstBoxOfTheCaseShown)
{
    const AirportClosedRow& row = GetParam();
    start();
    App().FormInUse = row.opener == MainWindow::Landing ? "Landing" : "Takeoff";
    cases::CaseForm& f = row.opener == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                                           : static_cast<cases::CaseForm&>(ui::form<Form1L>());
    f.show();
    QApplication::setActiveWindow(f.window());
    settle();
    ASSERT_EQ(App().ColumnNo, 1);
    for (int n = 1; n < row.column; ++n) f.nextButton(n).click();
    ASSERT_EQ(App().ColumnNo, row.column);
    f.inputs(row.column)(item::Weight).setFocus();
    settle();
    if (row.opener == MainWindow::Takeoff) ui::form<Form1T>().mnuAirportsData.click();
    else ui::form<Form1L>().mnuAirportsData.click();
    ASSERT_TRUE(ui::formVisible<FrmArptDB>());
    FrmArptDB* a = &ui::form<FrmArptDB>();
    QApplication::setActiveWindow(a->window());
    settle();
    ASSERT_FALSE(f.enabled());
    (row.cancel ? a->CmndCancel : a->CmndDone).click();
    settle();
    ASSERT_TRUE(f.enabled());
    const QWidget* focus = f.window()->focusWidget();
    EXPECT_EQ(focus, f.inputs(row.column)(item::FieldElev).widget())
        << named(controlOf(f, focus)) << " has the focus ("
        << (focus ? focus->metaObject()->className() : "nothing") << ")";
}

const AirportClosedRow airportClosedRows[] = {
    {"takeoff_done", MainWindow::Takeoff, 1, false},
    {"takeoff_cancel", MainWindow::Takeoff, 1, true},
    {"takeoff_case_2_done", MainWindow::Takeoff, 2, false},
    {"landing_done", MainWindow::Landing, 1, false},
    {"landing_case_3_cancel", MainWindow::Landing, 3, true},
};

INSTANTIATE_TEST_SUITE_P(Windows, AirportDataClosed, ::testing::ValuesIn(airportClosedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every entry of each main window's menu bar, and of its File, Airports and Help menus, has an
// Alt letter of its own within its menu.
void expectOwnAltLetters(const QList<QAction*>& entries, const std::string& where)
{
    std::set<QString> letters;
    for (QAction* a : entries) {
        if (!a->isVisible() || a->isSeparator()) continue;
        const QKeySequence letter = QKeySequence::mnemonic(a->text());
        EXPECT_FALSE(letter.isEmpty()) << where << ": " << a->text().toStdString() << " has no Alt letter";
        if (letter.isEmpty()) continue;
        EXPECT_TRUE(letters.insert(letter.toString()).second)
            << where << ": " << a->text().toStdString() << " takes a letter taken before it";
    }
}

// The buttons of a case (those with a word for a caption) have theirs too, none a letter of
// the menu bar.
TEST_F(KeyboardTable, EveryMenuEntryAndButtonHasAnAltLetterOfItsOwn)
{
    start();
    for (MainWindow m : {MainWindow::Takeoff, MainWindow::Landing, MainWindow::Enroute, MainWindow::WB}) {
        ui::Form& f = mainWindow(m);
        const std::string name = f.name().toStdString();
        QList<QAction*> barAndButtons = f.menuBar()->actions();
        std::vector<std::unique_ptr<QAction>> buttons;
        for (ui::Control* c : f.controls()) {
            auto* b = dynamic_cast<ui::CommandButton*>(c);
            // One case's buttons: the others repeat their letters in frames not shown.
            if (!b || !b->caption().at(0).isLetter() || b->name().right(1) != QLatin1String("1")) continue;
            buttons.push_back(std::make_unique<QAction>(b->caption()));
            barAndButtons << buttons.back().get();
        }
        expectOwnAltLetters(barAndButtons, name + " menu bar and buttons");
        for (QAction* a : f.menuBar()->actions()) {
            if (!a->menu() || !a->isVisible()) continue;
            const QString title = QString(a->text()).remove(QLatin1Char('&'));
            if (title == QLatin1String("File") || title == QLatin1String("Airports") || title == QLatin1String("Help"))
                expectOwnAltLetters(a->menu()->actions(), name + " " + title.toStdString() + " menu");
        }
    }
}

// Every other window with buttons: each button with a word for a caption, and each entry of
// its menu bar and menus, has an Alt letter, none taken twice among the buttons and the bar or
// within one menu (Alt+E typed "e" into the card of the save/print window).
struct SecondaryRow {
    const char* name;
    MainWindow from;
    std::function<ui::Form*()> open;
};

void PrintTo(const SecondaryRow& r, std::ostream* os) { *os << r.name; }

class SecondaryAltLetters : public KeyboardTable, public ::testing::WithParamInterface<SecondaryRow> {};

TEST_P(SecondaryAltLetters, EveryButtonAndMenuEntryHasOneOfItsOwn)
{
    const SecondaryRow& row = GetParam();
    start();
    App().FormInUse = row.from == MainWindow::WB ? "WB" : "Takeoff";
    mainWindow(row.from).show();
    settle();
    ui::Form* w = row.open();
    ASSERT_NE(w, nullptr);
    settle();
    const std::string name = row.name;
    // Looked for, not asked of the form, which would give a window without one a menu bar.
    QMenuBar* bar = w->window()->findChild<QMenuBar*>();
    QList<QAction*> barAndButtons = bar ? bar->actions() : QList<QAction*>();
    std::vector<std::unique_ptr<QAction>> buttons;
    for (ui::Control* c : w->controls()) {
        auto* b = dynamic_cast<ui::CommandButton*>(c);
        if (!b || !b->widget() || !b->widget()->isVisibleTo(w->window())) continue;
        if (!QString(b->caption()).remove(QLatin1Char('&')).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            continue;   // a picture button
        buttons.push_back(std::make_unique<QAction>(b->caption()));
        barAndButtons << buttons.back().get();
    }
    ASSERT_FALSE(buttons.empty());
    expectOwnAltLetters(barAndButtons, name + " menu bar and buttons");
    if (bar)
        for (QAction* a : bar->actions())
            if (a->menu() && a->isVisible())
                expectOwnAltLetters(a->menu()->actions(), name + " " + a->text().toStdString() + " menu");
}

const SecondaryRow secondaryRows[] = {
    {"save_output_print", MainWindow::Takeoff,
     [] { ui::form<Form1T>().MnuFileSaveOutput.click(); return shownForm<FormFileSave>(); }},
    {"printing_options", MainWindow::Takeoff,
     [] { ui::form<Form1T>().mnuFilePrint.click(); return shownForm<FormPrint>(); }},
    {"airport_data", MainWindow::Takeoff,
     [] { ui::form<Form1T>().mnuAirportsData.click(); return shownForm<FrmArptDB>(); }},
    {"options", MainWindow::Takeoff,
     [] { ui::form<Form1T>().mnuOptionsSelectColor.click(); return shownForm<FormOptions>(); }},
    {"weight_and_balance_configuration", MainWindow::WB,
     [] { ui::form<Form1WB>().mnuWBconfig.click(); return shownForm<FormWBconfig>(); }},
    {"help", MainWindow::Takeoff, [] { ui::form<Form1T>().mnuHelpMainHelp.click(); return shownForm<FormHelp1>(); }},
};

INSTANTIATE_TEST_SUITE_P(Windows, SecondaryAltLetters, ::testing::ValuesIn(secondaryRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Alt pressed and released alone opens the menu bar for the arrow keys.
TEST_F(KeyboardTable, AltAloneOpensTheMenuBar)
{
    start();
    Form1T& t = ui::form<Form1T>();
    t.show();
    QApplication::setActiveWindow(t.window());
    settle();
    QWidget* box = t.inputs(App().ColumnNo)(1).widget();
    box->setFocus();
    settle();
    ASSERT_EQ(t.menuBar()->activeAction(), nullptr);
    QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Alt, Qt::NoModifier);
    settle();
    ASSERT_NE(t.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(t.menuBar()->activeAction()->text(), QStringLiteral("&File"));
}

}  // namespace
