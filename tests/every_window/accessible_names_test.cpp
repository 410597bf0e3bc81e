// A screen reader names every control the keyboard reaches, in every window the program lists:
// an entry box by the row it stands in, a button by what it does, a tick by what it ticks.
#include "takeoff_started.h"

#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/controls.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/ui/form.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include <set>
#include <string>

namespace {

// What a screen reader says the widget is called.
QString spokenName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

ui::Control* control(ui::Form& f, const char* name)
{
    for (ui::Control* c : f.controls())
        if (c->name() == QLatin1String(name)) return c;
    return nullptr;
}

class AccessibleNames : public TakeoffStarted {};

TEST_F(AccessibleNames, EveryControlTheKeyboardReachesHasAName)
{
    setLine(2, "#FALSE#");
    setLine(4, "\"Takeoff\"");
    setLine(6, "13");
    Main(folder.string());
    desktop.clock.advance(533);
    settle();

    std::set<std::string> windows;
    int named = 0;
    for (ui::WindowOpener open : ui::windowKinds()) {
        ui::Form& f = open();
        const std::string window = f.name().toStdString();
        windows.insert(window);
        f.show();
        settle();
        for (ui::Control* c : f.controls()) {
            QWidget* w = c->widget();
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(f.window())) continue;
            EXPECT_FALSE(spokenName(w).isEmpty()) << window << " " << c->name().toStdString();
            ++named;
        }
        // And whatever else in the window takes the focus by Tab.
        for (QWidget* w : f.window()->findChildren<QWidget*>()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(f.window()) || w->focusProxy()) continue;
            QWidget* owner = w;
            while (owner && owner->objectName().isEmpty()) owner = owner->parentWidget();
            bool ofAControl = false;
            for (ui::Control* c : f.controls()) ofAControl = ofAControl || c->widget() == owner;
            if (ofAControl) continue;
            EXPECT_FALSE(spokenName(w).isEmpty()) << window << " " << w->metaObject()->className();
        }
        f.hide();
        settle();
    }
    EXPECT_GT(named, 0);
    for (const char* known : {"Form1T", "Form1L", "Form1E", "Form1WB", "FormFileSave", "FrmArptDB"})
        EXPECT_TRUE(windows.count(known)) << known;
}

// A box is called what the label of its own row says, not a neighbour's, and follows it when
// the label changes.
TEST_F(AccessibleNames, ABoxIsCalledWhatTheLabelOfItsRowSays)
{
    setLine(2, "#FALSE#");
    setLine(4, "\"Takeoff\"");
    Main(folder.string());
    desktop.clock.advance(533);
    settle();
    std::vector<std::pair<ui::Control*, ui::Label*>> rows;
    for (cases::CaseForm* f : {static_cast<cases::CaseForm*>(&ui::form<Form1T>()),
                               static_cast<cases::CaseForm*>(&ui::form<Form1L>())})
        for (int n = 1; n <= 3; ++n)
            for (int k = 1; k <= cases::RowCount; ++k) rows.push_back({&f->inputs(n)(k), &f->labels(n)(k)});
    Form1E& e = ui::form<Form1E>();
    for (int k = 1; k <= 4; ++k) rows.push_back({&e.Text1(k), &e.Label1(k)});
    Form1WB& wb = ui::form<Form1WB>();
    rows.push_back({&wb.TextSeat1(1), &wb.LabelSeat1(1)});
    rows.push_back({&wb.TextBagg1(2), &wb.LabelBagg1(2)});
    rows.push_back({&wb.TextZFW, &wb.Label3});
    for (const auto& [box, label] : rows) {
        SCOPED_TRACE(box->name().toStdString());
        if (label->caption().trimmed().isEmpty()) continue;
        EXPECT_EQ(spokenName(box->widget()).toStdString(), label->caption().simplified().toStdString());
    }
    // A caption set later names the box too, its dot padding and closing colon left out.
    ui::Label& sid = ui::form<Form1T>().labels(2)(item::SIDGradient);
    sid.setCaption(QStringLiteral("Req. SID Grd\r\n(ft/nm).....:"));
    EXPECT_EQ(spokenName(ui::form<Form1T>().inputs(2)(item::SIDGradient).widget()).toStdString(),
              "Req. SID Grd (ft/nm)");
}

// A list is called by the row it stands in and says its chosen entry as its value, not as its
// name.
TEST_F(AccessibleNames, AListIsCalledByItsRowAndSaysItsEntryAsItsValue)
{
    start();
    Form1WB& wb = ui::form<Form1WB>();
    struct Row {
        ui::Form* window;
        const char* list;
        QString caption;
    };
    std::vector<Row> rows;
    for (ui::Form* f : {static_cast<ui::Form*>(&ui::form<Form1T>()), static_cast<ui::Form*>(&ui::form<Form1L>())})
        for (const char* list : {"Combo1", "Combo2", "Combo3"}) rows.push_back({f, list, QStringLiteral("Runway Condition")});
    rows.push_back({&wb, "Combo1", QStringLiteral("Fuel Density (Lb/Gal)")});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window->name().toStdString() + " " + row.list);
        auto* list = dynamic_cast<ui::ComboBox*>(control(*row.window, row.list));
        ASSERT_NE(list, nullptr);
        EXPECT_GT(list->listCount(), 0);
        // Every entry the list offers, chosen in turn: the name stays, the value follows.
        for (int i = 0; i < list->listCount(); ++i) {
            list->setListIndex(i);
            settle();
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list->widget());
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), QAccessible::ComboBox);
            EXPECT_EQ(a->text(QAccessible::Name).toStdString(), row.caption.toStdString()) << list->list(i).toStdString();
            EXPECT_EQ(a->text(QAccessible::Value).toStdString(),
                      static_cast<QComboBox*>(list->widget())->currentText().toStdString());
        }
    }
    // Every list of every window kind: named, never by its entry.
    int lists = 0;
    for (ui::WindowOpener open : ui::windowKinds()) {
        ui::Form& f = open();
        for (ui::Control* c : f.controls()) {
            auto* list = dynamic_cast<ui::ComboBox*>(c);
            if (!list) continue;
            SCOPED_TRACE(f.name().toStdString() + " " + c->name().toStdString());
            ++lists;
            EXPECT_FALSE(spokenName(list->widget()).isEmpty());
            if (!list->text().isEmpty()) {
                EXPECT_NE(spokenName(list->widget()), list->text());
            }
            EXPECT_EQ(QAccessible::queryAccessibleInterface(list->widget())->text(QAccessible::Value),
                      static_cast<QComboBox*>(list->widget())->currentText());
        }
    }
    EXPECT_GE(lists, 8);
}

// An option is called by its frame and caption: no two options a pilot sees side by side (in
// the frames of one group) are called alike, as the two Off/On pairs were.
TEST_F(AccessibleNames, AnOptionIsCalledByItsFrameAndCaption)
{
    start();
    for (ui::WindowOpener open : ui::windowKinds()) {
        ui::Form& f = open();
        std::set<std::pair<QWidget*, std::string>> optionNames;
        for (ui::Control* c : f.controls()) {
            auto* option = dynamic_cast<ui::OptionButton*>(c);
            if (!option || !option->widget()->isVisibleTo(f.window())) continue;
            SCOPED_TRACE(f.name().toStdString() + " " + c->name().toStdString());
            QWidget* group = option->widget()->parentWidget()->parentWidget();
            EXPECT_TRUE(optionNames.insert({group, spokenName(option->widget()).toStdString()}).second)
                << spokenName(option->widget()).toStdString();
        }
    }
    // The takeoff's pairs by name; an option in a frame without a caption keeps its own; a
    // frame renamed renames its options.
    ui::Form& t = ui::form<Form1T>();
    const std::pair<const char*, const char*> options[] = {{"OptionEAI1", "Anti-Ice Off"},
                                                           {"OptionEAI2", "Anti-Ice On"},
                                                           {"Option1Bld1", "A/C & Bleed Air Off"},
                                                           {"Option1Bld2", "A/C & Bleed Air On"},
                                                           {"OptionFlaps1", "Flaps UP"}};
    for (const auto& [name, spoken] : options) {
        ASSERT_NE(control(t, name), nullptr) << name;
        EXPECT_EQ(spokenName(control(t, name)->widget()).toStdString(), spoken) << name;
    }
    static_cast<ui::Frame*>(control(t, "Frame1Bld"))->setCaption(QStringLiteral("Bleed:"));
    EXPECT_EQ(spokenName(control(t, "Option1Bld2")->widget()).toStdString(), "Bleed On");
}

}  // namespace
