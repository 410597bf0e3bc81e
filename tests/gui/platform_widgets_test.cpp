// Controls create their widgets only when needed: a form built and loaded hidden holds
// every property itself, and hands it to its widgets when it is shown or drawn, or when
// anything asks for a widget. A control whose widget was made early and one whose widget
// is made at the showing must then look the same.
#include "tests/fakes/fakes.h"
#include "windows/ui/controlarray.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"
#include "windows/ui/geometry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <ostream>
#include <string>

namespace {

// Two of every kind of control: the "early" ones get their widgets before any property is
// set, the "late" ones only when the form is shown.
struct Twins : ui::Form {
    Twins() : ui::Form("Twins") {}
    ui::Frame FrameEarly{*this, "FrameEarly", "Early"};
    ui::Frame FrameLate{*this, "FrameLate", "Late"};
    ui::Label LabelEarly{FrameEarly, "LabelEarly"};
    ui::Label LabelLate{FrameLate, "LabelLate"};
    ui::TextBox BoxEarly{FrameEarly, "BoxEarly"};
    ui::TextBox BoxLate{FrameLate, "BoxLate"};
    ui::TextBox ResultEarly{*this, "ResultEarly", true};
    ui::TextBox ResultLate{*this, "ResultLate", true};
    ui::CommandButton GoEarly{*this, "GoEarly"};
    ui::CommandButton GoLate{*this, "GoLate"};
    ui::OptionButton OptionEarly{FrameEarly, "OptionEarly"};
    ui::OptionButton OptionLate{FrameLate, "OptionLate"};
    ui::CheckBox CheckEarly{*this, "CheckEarly"};
    ui::CheckBox CheckLate{*this, "CheckLate"};
    ui::ComboBox ListEarly{*this, "ListEarly"};
    ui::ComboBox ListLate{*this, "ListLate"};
    ui::ControlArray<ui::TextBox> Text1{"Text1"};
};

int widgetCount() { return QApplication::allWidgets().size(); }

class WidgetsWhenNeeded : public ::testing::Test {
protected:
    ui::FakeDesktop desktop;
    void TearDown() override
    {
        ui::discardAllForms();
        ui::flushUnloadedForms();
    }
};

TEST_F(WidgetsWhenNeeded, AHiddenFormHasOnlyItsWindowUntilItIsShown)
{
    const int before = widgetCount();
    Twins& f = ui::form<Twins>();
    f.BoxLate.setText("held by the control");
    f.ListLate.addItem("Dry");
    EXPECT_LE(widgetCount() - before, 2);  // the window and its inside
    f.show();
    EXPECT_GE(widgetCount() - before, 2 + 16);
    EXPECT_EQ(static_cast<QLineEdit*>(f.BoxLate.widget())->text(), "held by the control");
}

TEST_F(WidgetsWhenNeeded, AWidgetAskedForIsMadeAloneWithItsFrame)
{
    Twins& f = ui::form<Twins>();
    const int before = widgetCount();
    QWidget* w = f.LabelLate.widget();
    EXPECT_EQ(w->parentWidget(), f.FrameLate.widget());
    EXPECT_LE(widgetCount() - before, 2);  // the label and its frame
}

// A window loaded again and again while hidden sets the same tips and texts each time: what
// waits for its widget is the last value of each, however often it was set, and one-time
// set-ups keep their order around them.
TEST_F(WidgetsWhenNeeded, APropertySetAgainBeforeTheWidgetReplacesTheValueWaiting)
{
    Twins& f = ui::form<Twins>();
    QStringList order;
    f.BoxLate.withWidget([&order](QWidget*) { order << "first"; });
    for (int round = 0; round < 500; ++round) {
        f.BoxLate.setToolTip(QStringLiteral("Aft Cabin %1").arg(round));
        f.BoxLate.withWidget("shown", [&order, round](QWidget*) { order << QString::number(round); });
    }
    f.BoxLate.withWidget([&order](QWidget*) { order << "last"; });
    EXPECT_EQ(f.BoxLate.pendingSetUps(), 4u);
    EXPECT_EQ(f.BoxLate.widget()->toolTip(), "Aft Cabin 499");
    EXPECT_EQ(order, (QStringList{"first", "499", "last"}));
    EXPECT_EQ(f.BoxLate.pendingSetUps(), 0u);
    // With the widget made, each set-up runs at once and nothing waits.
    f.BoxLate.setToolTip("Tailcone");
    EXPECT_EQ(f.BoxLate.widget()->toolTip(), "Tailcone");
    EXPECT_EQ(f.BoxLate.pendingSetUps(), 0u);
}

// One property of each kind, set the same way on the early and the late control, and read
// back from either widget.
struct Property {
    const char* name;
    std::function<void(Twins&, bool late)> set;
    std::function<QString(Twins&, bool late)> read;
};

void PrintTo(const Property& p, std::ostream* os) { *os << p.name; }

template <class T>
T* as(ui::Control& c)
{
    return static_cast<T*>(c.widget());
}

class PropertyReachesTheWidget : public WidgetsWhenNeeded, public ::testing::WithParamInterface<Property> {};

TEST_P(PropertyReachesTheWidget, AsItDoesWhenTheWidgetWasMadeFirst)
{
    Twins& f = ui::form<Twins>();
    for (ui::Control* c : {static_cast<ui::Control*>(&f.FrameEarly), static_cast<ui::Control*>(&f.LabelEarly),
                           static_cast<ui::Control*>(&f.BoxEarly), static_cast<ui::Control*>(&f.ResultEarly),
                           static_cast<ui::Control*>(&f.GoEarly), static_cast<ui::Control*>(&f.OptionEarly),
                           static_cast<ui::Control*>(&f.CheckEarly), static_cast<ui::Control*>(&f.ListEarly)})
        c->widget();
    GetParam().set(f, false);
    GetParam().set(f, true);
    f.show();
    const QString early = GetParam().read(f, false);
    EXPECT_FALSE(early.isEmpty());
    EXPECT_EQ(GetParam().read(f, true), early);
}

QString rect(const QWidget* w) { return QStringLiteral("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()); }

INSTANTIATE_TEST_SUITE_P(
    Platform, PropertyReachesTheWidget,
    ::testing::Values(
        Property{"geometry",
                 [](Twins& f, bool late) { (late ? f.BoxLate : f.BoxEarly).move(150, 300, 1440, 285); },
                 [](Twins& f, bool late) { return rect((late ? f.BoxLate : f.BoxEarly).widget()); }},
        Property{"font",
                 [](Twins& f, bool late) {
                     auto& l = late ? f.LabelLate : f.LabelEarly;
                     l.setFontName("Courier New");
                     l.setFontSize(12);
                     l.setFontBold(true);
                 },
                 [](Twins& f, bool late) { return (late ? f.LabelLate : f.LabelEarly).widget()->font().toString(); }},
        // The font the widget has, given again, costs nothing; the narrow cut asked for after it
        // still reaches the widget, and so does the wide one asked for after that.
        Property{"narrow_cut_after_the_same_font",
                 [](Twins& f, bool late) {
                     auto& b = late ? f.BoxLate : f.BoxEarly;
                     const ui::FontSpec verdana{QStringLiteral("Verdana"), 10, true};
                     b.setFont(verdana);
                     b.setNarrowFace(true);
                     b.setFont(verdana);
                     auto& l = late ? f.LabelLate : f.LabelEarly;
                     l.setNarrowFace(true);
                     l.setFont(verdana);
                     l.setNarrowFace(false);
                 },
                 [](Twins& f, bool late) {
                     return (late ? f.BoxLate : f.BoxEarly).widget()->font().toString() + " / " +
                            (late ? f.LabelLate : f.LabelEarly).widget()->font().toString();
                 }},
        Property{"colours",
                 [](Twins& f, bool late) {
                     auto& l = late ? f.LabelLate : f.LabelEarly;
                     l.setBackColor(ui::rgb(0, 0, 128));
                     l.setForeColor(ui::rgb(255, 255, 0));
                 },
                 [](Twins& f, bool late) {
                     const QPalette p = (late ? f.LabelLate : f.LabelEarly).widget()->palette();
                     return p.color(QPalette::Window).name() + p.color(QPalette::WindowText).name();
                 }},
        Property{"disabled_grey_text",
                 [](Twins& f, bool late) { (late ? f.BoxLate : f.BoxEarly).setEnabled(false); },
                 [](Twins& f, bool late) {
                     QWidget* w = (late ? f.BoxLate : f.BoxEarly).widget();
                     return QStringLiteral("%1 ").arg(w->isEnabled()) +
                            w->palette().color(QPalette::Disabled, QPalette::Text).name();
                 }},
        Property{"hidden",
                 [](Twins& f, bool late) { (late ? f.GoLate : f.GoEarly).setVisible(false); },
                 [](Twins& f, bool late) {
                     return QStringLiteral("visible %1").arg((late ? f.GoLate : f.GoEarly).widget()->isVisible());
                 }},
        Property{"label_caption_alignment_border",
                 [](Twins& f, bool late) {
                     auto& l = late ? f.LabelLate : f.LabelEarly;
                     l.setCaption("two\r\nlines");
                     l.setAlignment(ui::AlignRight);
                     l.setBorder(true);
                     l.setWordWrap(false);
                 },
                 [](Twins& f, bool late) {
                     auto* l = as<QLabel>(late ? f.LabelLate : f.LabelEarly);
                     return l->text() + QStringLiteral(" %1 %2 %3")
                                            .arg(int(l->alignment()))
                                            .arg(l->frameStyle())
                                            .arg(l->wordWrap());
                 }},
        Property{"text_box_text_locked_alignment_length_border",
                 [](Twins& f, bool late) {
                     auto& b = late ? f.BoxLate : f.BoxEarly;
                     b.setText("29.92");
                     b.setLocked(true);
                     b.setAlignment(ui::AlignCenter);
                     b.setMaxLength(5);
                     b.setBorder(false);
                 },
                 [](Twins& f, bool late) {
                     auto* e = as<QLineEdit>(late ? f.BoxLate : f.BoxEarly);
                     return e->text() + QStringLiteral(" %1 %2 %3 %4")
                                            .arg(e->isReadOnly())
                                            .arg(int(e->alignment()))
                                            .arg(e->maxLength())
                                            .arg(e->hasFrame());
                 }},
        Property{"result_box_text_and_scroll_bar",
                 [](Twins& f, bool late) {
                     auto& b = late ? f.ResultLate : f.ResultEarly;
                     b.setText("Max TOW\r\nV1");
                     b.setScrollBarVertical(true);
                     b.setBorder(false);
                 },
                 [](Twins& f, bool late) {
                     auto* e = as<QPlainTextEdit>(late ? f.ResultLate : f.ResultEarly);
                     return e->toPlainText() + QStringLiteral(" %1 %2")
                                                   .arg(int(e->verticalScrollBarPolicy()))
                                                   .arg(e->frameStyle());
                 }},
        Property{"button_caption",
                 [](Twins& f, bool late) { (late ? f.GoLate : f.GoEarly).setCaption("Go"); },
                 [](Twins& f, bool late) { return as<QPushButton>(late ? f.GoLate : f.GoEarly)->text(); }},
        Property{"option_caption_and_value",
                 [](Twins& f, bool late) {
                     auto& o = late ? f.OptionLate : f.OptionEarly;
                     o.setCaption("Flaps UP");
                     o.setValue(true);
                 },
                 [](Twins& f, bool late) {
                     auto* r = as<QRadioButton>(late ? f.OptionLate : f.OptionEarly);
                     return r->text() + QStringLiteral(" %1").arg(r->isChecked());
                 }},
        Property{"check_box_greyed",
                 [](Twins& f, bool late) {
                     auto& c = late ? f.CheckLate : f.CheckEarly;
                     c.setCaption("Use");
                     c.setValue(2);
                 },
                 [](Twins& f, bool late) {
                     auto* c = as<QCheckBox>(late ? f.CheckLate : f.CheckEarly);
                     return c->text() + QStringLiteral(" %1").arg(int(c->checkState()));
                 }},
        Property{"list_entries_and_choice",
                 [](Twins& f, bool late) {
                     auto& l = late ? f.ListLate : f.ListEarly;
                     for (const char* e : {"Dry", "Wet", "Slush"}) l.addItem(e);
                     l.removeItem(0);
                     l.setListIndex(1);
                 },
                 [](Twins& f, bool late) {
                     auto* c = as<QComboBox>(late ? f.ListLate : f.ListEarly);
                     return QStringLiteral("%1 %2 ").arg(c->count()).arg(c->currentIndex()) + c->currentText();
                 }},
        Property{"set_up_waiting_for_the_widget",
                 [](Twins& f, bool late) {
                     (late ? f.GoLate : f.GoEarly).withWidget([](QWidget* w) { w->setToolTip("tip"); });
                 },
                 [](Twins& f, bool late) { return (late ? f.GoLate : f.GoEarly).widget()->toolTip(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetsWhenNeeded, RaisedBeforeTheShowingStaysOnTop)
{
    Twins& f = ui::form<Twins>();
    f.CheckEarly.widget();     // made before the others: lowest unless raised
    f.GoEarly.zOrderTop();     // raised before it has a widget
    f.show();
    const QObjectList siblings = f.clientWidget()->children();
    auto at = [&](ui::Control& c) { return siblings.indexOf(c.widget()); };
    EXPECT_EQ(siblings.last(), f.GoEarly.widget());
    EXPECT_GT(at(f.CheckEarly), at(f.ResultLate));  // in the order the controls were created
    EXPECT_LT(at(f.CheckEarly), at(f.ListLate));
}

TEST_F(WidgetsWhenNeeded, AControlLoadedIntoAShownFormAppearsAtOnce)
{
    Twins& f = ui::form<Twins>();
    f.show();
    ui::TextBox& box = f.Text1.load(3, f);
    box.move(0, 0, 1000, 300);
    EXPECT_TRUE(box.widget()->isVisible());
}

TEST_F(WidgetsWhenNeeded, EnabledFollowsTheContainerBeforeTheWidgetExists)
{
    Twins& f = ui::form<Twins>();
    f.FrameLate.setEnabled(false);
    EXPECT_FALSE(f.LabelLate.enabled());
    EXPECT_TRUE(f.LabelEarly.enabled());
    f.show();
    EXPECT_FALSE(f.LabelLate.enabled());
}

// A list asks for the height its widget would, before it has one, and creates none for it.
TEST_F(WidgetsWhenNeeded, AListAsksForItsWidgetsHeightBeforeItHasOne)
{
    struct Row {
        const char* name;
        ui::FontSpec font;
        bool narrow;
    };
    const Row rows[] = {
        {"default face", {}, false},
        {"large bold", {"MS Sans Serif", 12, true}, false},
        {"narrow cut", {"Arial", 9.75, true}, true},
        {"fixed pitch", {"Courier New", 14}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Twins& f = ui::form<Twins>();
        f.ListEarly.widget();
        for (ui::ComboBox* list : {&f.ListEarly, &f.ListLate}) {
            list->setFont(r.font);
            list->setNarrowFace(r.narrow);
        }
        const int widgets = widgetCount();
        const int height = f.ListLate.heightHint();
        EXPECT_EQ(widgetCount(), widgets);
        EXPECT_EQ(height, f.ListEarly.heightHint());
        EXPECT_EQ(height, f.ListLate.widget()->sizeHint().height());
        ui::discardAllForms();
        ui::flushUnloadedForms();
    }
}

// A height that follows a font is measured when first read, not when it is given: a window
// loaded hidden and never shown pays no font for it. What is read is what the font of that
// moment gives, and a height set meanwhile replaces it.
TEST_F(WidgetsWhenNeeded, AHeightMeasuredWhenReadIsTheOneOfItsMoment)
{
    Twins& f = ui::form<Twins>();
    int measured = 0;
    f.BoxLate.setHeightWhenRead([&measured] { return 300.0 + ++measured; });
    f.BoxLate.move(120, 240);
    f.BoxLate.setWidth(900);
    EXPECT_EQ(measured, 0);
    EXPECT_EQ(f.BoxLate.height(), 301);
    EXPECT_EQ(f.BoxLate.height(), 301);
    EXPECT_EQ(measured, 1);
    f.BoxLate.setHeightWhenRead([&measured] { return 500.0 + ++measured; });
    f.BoxLate.setHeight(450);
    EXPECT_EQ(f.BoxLate.height(), 450);
    EXPECT_EQ(measured, 1);
    // The widget made takes the height measured then.
    f.BoxLate.setHeightWhenRead([] { return 600.0; });
    EXPECT_EQ(f.BoxLate.widget()->height(), ui::twipsToPixels(600));

    const ui::FontSpec large{"MS Sans Serif", 12, true};
    f.ListLate.setFont(large);
    const int inLarge = f.ListLate.heightHint();
    f.ListLate.heightFollowsFont();
    f.ListLate.setFont({"MS Sans Serif", 8.25, false});
    ASSERT_NE(f.ListLate.heightHint(), inLarge);
    EXPECT_EQ(f.ListLate.height(), ui::pixelsToTwips(inLarge));
    EXPECT_EQ(f.ListLate.widget()->height(), inLarge);
}

// A window loaded hidden at start and first shown after the desktop's text scale changed: its
// lists keep the height in twips that their load gave, as every other control keeps the twips
// its load set, whether the code or the widget reads it first.
TEST_F(WidgetsWhenNeeded, AHeightMeasuredWhenReadKeepsTheScreenScaleOfItsMoment)
{
    Twins& f = ui::form<Twins>();
    const int pixels = f.ListLate.heightHint();
    f.ListEarly.heightFollowsFont();
    f.ListLate.heightFollowsFont();
    const double atLoad = ui::pixelsToTwips(pixels);
    desktop.screen.dpi = 120;
    EXPECT_EQ(f.ListLate.height(), atLoad);
    EXPECT_EQ(f.ListEarly.widget()->height(), ui::twipsToPixels(atLoad));
}

// Layout owed by a hidden form runs where its outcome could first matter, as it would have run
// when owed: at a read or change of a control it names, at a change of the window's size, or
// before the widgets are made; nothing else runs it, and work owed again replaces it.
TEST_F(WidgetsWhenNeeded, OwedLayoutRunsWhenItsOutcomeCouldFirstMatter)
{
    Twins& f = ui::form<Twins>();
    int runs = 0;
    auto owe = [&] {
        f.oweLayout({&f.ResultLate}, [&] {
            ++runs;
            f.ResultLate.setHeight(f.ResultLate.height() + 100);
        });
    };
    f.ResultLate.setHeight(1000);
    owe();
    owe();
    f.ResultEarly.setHeight(500);
    f.BoxLate.setFont({"MS Sans Serif", 12, true});
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(f.ResultLate.height(), 1100);
    EXPECT_EQ(f.ResultLate.height(), 1100);
    EXPECT_EQ(runs, 1);

    // A change of the named control comes after the work, as it would have.
    owe();
    f.ResultLate.setHeight(700);
    EXPECT_EQ(f.ResultLate.height(), 700);
    owe();
    f.setHeight(6000);
    EXPECT_EQ(runs, 3);
    owe();
    f.show();
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(f.ResultLate.widget()->height(), ui::twipsToPixels(900));

    // A window on the screen does the work at once.
    owe();
    EXPECT_EQ(runs, 5);
    EXPECT_EQ(f.ResultLate.height(), 1000);
}

// A change of one side of a named control keeps the other sides the owed work gave it, as it
// would have had the work run when owed.
struct SideChange {
    const char* name;
    std::function<void(ui::Control&)> change;
};

void PrintTo(const SideChange& c, std::ostream* os) { *os << c.name; }

class OwedLayoutBeforeASideChange : public WidgetsWhenNeeded, public ::testing::WithParamInterface<SideChange> {};

TEST_P(OwedLayoutBeforeASideChange, KeepsTheOtherSidesTheWorkSet)
{
    Twins& f = ui::form<Twins>();
    f.ResultLate.move(100, 200, 3000, 1000);
    f.oweLayout({&f.ResultLate}, [&] {
        f.ResultLate.move(f.ResultLate.left() + 10, f.ResultLate.top() + 20, f.ResultLate.width() - 500,
                          f.ResultLate.height() + 300);
    });
    GetParam().change(f.ResultLate);
    const std::string side = GetParam().name;
    EXPECT_EQ(f.ResultLate.left(), side == "Left" ? 7 : side == "MoveCorner" ? 5 : 110);
    EXPECT_EQ(f.ResultLate.top(), side == "Top" ? 7 : side == "MoveCorner" ? 6 : 220);
    EXPECT_EQ(f.ResultLate.width(), side == "Width" ? 7 : 2500);
    EXPECT_EQ(f.ResultLate.height(), side == "Height" ? 7 : 1300);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, OwedLayoutBeforeASideChange,
    ::testing::Values(SideChange{"Left", [](ui::Control& c) { c.setLeft(7); }},
                      SideChange{"Top", [](ui::Control& c) { c.setTop(7); }},
                      SideChange{"Width", [](ui::Control& c) { c.setWidth(7); }},
                      SideChange{"Height", [](ui::Control& c) { c.setHeight(7); }},
                      SideChange{"MoveCorner", [](ui::Control& c) { c.move(5, 6); }}),
    [](const ::testing::TestParamInfo<SideChange>& info) { return std::string(info.param.name); });

// The menus of a form loaded hidden wait for their bar, which comes with the form's widgets;
// what is set on an entry meanwhile shows in the bar, and the entries keep their order.
struct WithMenus : ui::Form {
    WithMenus() : ui::Form("WithMenus") {}
    ui::Menu mnuFile{*this, "mnuFile", "&File"};
    ui::MenuItem mnuExit{mnuFile, "mnuExit", "E&xit"};
    ui::MenuItem mnuNow{*this, "mnuNow", "&Now"};
    ui::Menu mnuHelp{*this, "mnuHelp", "&Help"};
};

int menuBarCount()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets()) n += qobject_cast<QMenuBar*>(w) != nullptr;
    return n;
}

QStringList barEntries(ui::Form& f)
{
    QStringList entries;
    for (QAction* a : f.menuBar()->actions())
        if (a->isVisible()) entries << a->text();
    return entries;
}

TEST_F(WidgetsWhenNeeded, MenusWaitForTheirBarAndKeepTheirOrder)
{
    const int before = menuBarCount();
    WithMenus& f = ui::form<WithMenus>();
    f.mnuNow.setEnabled(false);
    EXPECT_EQ(menuBarCount(), before);
    f.show();
    EXPECT_EQ(menuBarCount(), before + 1);
    EXPECT_EQ(barEntries(f), (QStringList{"&File", "&Now", "&Help"}));
    EXPECT_FALSE(f.mnuNow.action()->isEnabled());
    EXPECT_EQ(f.mnuFile.menu()->actions().size(), 1);
    // An entry made once the bar exists goes to its end at once.
    ui::MenuItem later(f, "mnuLater", "&Later");
    EXPECT_EQ(barEntries(f), (QStringList{"&File", "&Now", "&Help", "&Later"}));
}

// A menu of a hidden form gets its entries when it or the bar is asked for, in the order they
// were made or placed (one placed before another included), submenus with theirs.
struct WithPlacedEntries : ui::Form {
    WithPlacedEntries() : ui::Form("WithPlacedEntries") {}
    ui::Menu mnuFile{*this, "mnuFile", "&File"};
    ui::MenuItem mnuOpen{mnuFile, "mnuOpen", "&Open"};
    ui::MenuItem mnuExit{mnuFile, "mnuExit", "E&xit"};
    ui::Menu mnuFonts{mnuFile, "mnuFonts", "&Fonts"};
    ui::MenuItem mnuSmall{mnuFonts, "mnuSmall", "&Small"};
    ui::MenuItem mnuSave{mnuFile, mnuExit, "mnuSave", "&Save"};
};

QStringList entryNames(const QMenu* menu)
{
    QStringList names;
    for (const QAction* a : menu->actions()) names << a->text();
    return names;
}

TEST_F(WidgetsWhenNeeded, AMenuOfAHiddenFormHoldsItsEntriesInTheirPlaces)
{
    WithPlacedEntries& f = ui::form<WithPlacedEntries>();
    ui::MenuItem later(f.mnuFile, "mnuLater", "&Later");
    EXPECT_EQ(entryNames(f.mnuFile.menu()), (QStringList{"&Open", "&Save", "E&xit", "&Fonts", "&Later"}));
    EXPECT_EQ(entryNames(f.mnuFile.menu()->actions()[3]->menu()), QStringList{"&Small"});
    ui::MenuItem last(f.mnuFile, f.mnuOpen, "mnuFirst", "Fi&rst");
    EXPECT_EQ(entryNames(f.mnuFile.menu()), (QStringList{"Fi&rst", "&Open", "&Save", "E&xit", "&Fonts", "&Later"}));
}

TEST_F(WidgetsWhenNeeded, AMenuBarAskedForComesWithTheEntriesMadeSoFar)
{
    WithMenus& f = ui::form<WithMenus>();
    f.mnuHelp.setVisible(false);
    EXPECT_EQ(barEntries(f), (QStringList{"&File", "&Now"}));
    EXPECT_FALSE(f.visible());
}

// What the pilot did in a result box since it was given its text, the text now as it was.
struct SinceTheText {
    const char* name;
    std::function<void(QPlainTextEdit*)> did;
};

void PrintTo(const SinceTheText& s, std::ostream* os) { *os << s.name; }

class ResultBoxGivenItsTextAgain : public WidgetsWhenNeeded, public ::testing::WithParamInterface<SinceTheText> {};

// Given the text it holds again, a result box is as one given the text for the first time:
// the cursor at the start, the view at the top, nothing to undo or redo, not modified.
TEST_P(ResultBoxGivenItsTextAgain, IsAsABoxGivenItForTheFirstTime)
{
    Twins& f = ui::form<Twins>();
    QString text;
    for (int n = 1; n <= 30; ++n) text += QStringLiteral("Line %1 of the takeoff results\n").arg(n);
    text += QStringLiteral("Last line");
    for (ui::TextBox* b : {&f.ResultEarly, &f.ResultLate}) {
        b->move(0, 0, 3000, 900);
        b->setScrollBarVertical(true);
    }
    f.ResultEarly.setText(text);
    f.show();
    auto* early = as<QPlainTextEdit>(f.ResultEarly);
    GetParam().did(early);
    ASSERT_EQ(early->toPlainText(), text);
    f.ResultEarly.setText(text);
    f.ResultLate.setText(text);
    auto* late = as<QPlainTextEdit>(f.ResultLate);
    const auto state = [](QPlainTextEdit* e) {
        return QStringLiteral("%1 cursor %2-%3 view %4 undo %5 redo %6 modified %7")
            .arg(e->toPlainText())
            .arg(e->textCursor().anchor())
            .arg(e->textCursor().position())
            .arg(e->verticalScrollBar()->value())
            .arg(e->document()->isUndoAvailable())
            .arg(e->document()->isRedoAvailable())
            .arg(e->document()->isModified());
    };
    EXPECT_EQ(state(early), state(late));
}

// A letter typed at the end of the text and taken back.
void typedAndTakenBack(QPlainTextEdit* e)
{
    e->moveCursor(QTextCursor::End);
    e->insertPlainText(QStringLiteral("x"));
    e->textCursor().deletePreviousChar();
    e->moveCursor(QTextCursor::Start);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, ResultBoxGivenItsTextAgain,
    ::testing::Values(SinceTheText{"nothing", [](QPlainTextEdit*) {}},
                      SinceTheText{"cursor_moved_to_the_end", [](QPlainTextEdit* e) { e->moveCursor(QTextCursor::End); }},
                      SinceTheText{"all_selected", [](QPlainTextEdit* e) { e->selectAll(); }},
                      SinceTheText{"scrolled_down",
                                   [](QPlainTextEdit* e) {
                                       e->verticalScrollBar()->setValue(e->verticalScrollBar()->maximum());
                                   }},
                      SinceTheText{"typed_and_taken_back", typedAndTakenBack},
                      SinceTheText{"typed_and_undone",
                                   [](QPlainTextEdit* e) {
                                       e->moveCursor(QTextCursor::End);
                                       e->insertPlainText(QStringLiteral("x"));
                                       e->undo();
                                       e->moveCursor(QTextCursor::Start);
                                   }},
                      SinceTheText{"marked_modified", [](QPlainTextEdit* e) { e->document()->setModified(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
