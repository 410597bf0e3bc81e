// What a screen reader is told of every window the program lists, read through the same
// accessibility interface the desktop's reader bus is fed from: each window a frame or a dialog
// named by its caption, each control the role of what it does, with the actions that do it, and
// nothing a reader can reach without a name.
#include "takeoff_started.h"

#include "windows/options/formoptions.h"
#include "windows/options/swatch.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <functional>
#include <set>
#include <string>

namespace {

QAccessibleInterface* readerOf(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

bool hasAction(QAccessibleInterface* a, const QString& action)
{
    return a->actionInterface() && a->actionInterface()->actionNames().contains(action);
}

// One kind of thing a window holds and what a reader must hear of it.
struct RoleRow {
    const char* name;
    // Whether the control is of this kind.
    std::function<bool(ui::Control&)> is;
    std::set<QAccessible::Role> roles;
    QString action;  // an action it offers, or none
};

void PrintTo(const RoleRow& r, std::ostream* os) { *os << r.name; }

template <class C>
std::function<bool(ui::Control&)> kind()
{
    return [](ui::Control& c) { return dynamic_cast<C*>(&c) != nullptr; };
}

const RoleRow roleRows[] = {
    {"option_is_a_radio_button", kind<ui::OptionButton>(), {QAccessible::RadioButton}, QAccessibleActionInterface::pressAction()},
    {"check_box_is_a_check_box", kind<ui::CheckBox>(), {QAccessible::CheckBox}, QAccessibleActionInterface::toggleAction()},
    {"command_button_is_a_button", kind<ui::CommandButton>(), {QAccessible::Button}, QAccessibleActionInterface::pressAction()},
    {"swatch_is_a_button", kind<options::Swatch>(), {QAccessible::Button}, QAccessibleActionInterface::pressAction()},
    {"list_is_a_combo_box", kind<ui::ComboBox>(), {QAccessible::ComboBox}, QAccessibleActionInterface::showMenuAction()},
    {"text_box_is_editable_text", kind<ui::TextBox>(), {QAccessible::EditableText}, QString()},
};

class ReaderRoles : public TakeoffStarted, public ::testing::WithParamInterface<RoleRow> {};

TEST_P(ReaderRoles, EveryControlOfTheKindInEveryWindow)
{
    const RoleRow& row = GetParam();
    start();
    int seen = 0;
    for (ui::WindowOpener open : ui::windowKinds()) {
        ui::Form& f = open();
        f.show();
        settle();
        for (ui::Control* c : f.controls()) {
            if (!row.is(*c) || !c->widget()->isVisibleTo(f.window())) continue;
            SCOPED_TRACE(f.name().toStdString() + " " + c->name().toStdString());
            QAccessibleInterface* a = readerOf(c->widget());
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(row.roles.count(a->role())) << "role " << a->role();
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty());
            if (!row.action.isEmpty() && c->widget()->isEnabled()) {
                EXPECT_TRUE(hasAction(a, row.action)) << row.action.toStdString();
            }
            ++seen;
        }
        f.hide();
        settle();
    }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReaderRoles, ::testing::ValuesIn(roleRows),
                         [](const ::testing::TestParamInfo<RoleRow>& info) { return std::string(info.param.name); });

class ReaderWindows : public TakeoffStarted {};

// Roles a reader speaks by name: one of them without a name is heard as its role alone.
bool spokenByName(QAccessible::Role r)
{
    switch (r) {
    case QAccessible::Window:
    case QAccessible::Dialog:
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

// Every node under `a` that a reader reaches (not invisible) and speaks by name, or that takes the
// focus, by role and path, without a name.
void collectUnnamed(QAccessibleInterface* a, const std::string& path, std::vector<std::string>& unnamed, int depth = 0)
{
    if (!a || depth > 30) return;
    if (a->state().invisible) return;
    // A control is spoken by its name, and so is anything else Tab can stop on (a scrolled
    // page's area was a nameless stop of its own).
    if ((spokenByName(a->role()) || a->state().focusable) && a->text(QAccessible::Name).trimmed().isEmpty())
        unnamed.push_back(path + " role " + std::to_string(a->role()));
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* child = a->child(i);
        const QObject* o = child ? child->object() : nullptr;
        collectUnnamed(child, path + "/" + (o ? o->metaObject()->className() + std::string(":") + o->objectName().toStdString() : "?"),
                       unnamed, depth + 1);
    }
}

TEST_F(ReaderWindows, EveryWindowIsAFrameOrDialogNamedByItsCaptionAndNothingInItIsUnnamed)
{
    start();
    std::set<std::string> windows;
    for (ui::WindowOpener open : ui::windowKinds()) {
        ui::Form& f = open();
        const std::string name = f.name().toStdString();
        windows.insert(name);
        SCOPED_TRACE(name);
        f.show();
        settle();
        QAccessibleInterface* a = readerOf(f.window());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), f.windowRole() == ui::WindowRole::Dialog ? QAccessible::Dialog : QAccessible::Window);
        EXPECT_FALSE(f.caption().trimmed().isEmpty());
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), f.caption().simplified().toStdString());
        std::vector<std::string> unnamed;
        collectUnnamed(a, name, unnamed);
        for (const std::string& u : unnamed) ADD_FAILURE() << "unnamed: " << u;
        f.hide();
        settle();
    }
    for (const char* known : {"Form1T", "FormSplash", "FormSplash2", "FormLicence", "FormLicence2", "FormOptions"})
        EXPECT_TRUE(windows.count(known)) << known;
}

// A reader's Press chooses the option as a click does: its handler runs, it alone of its
// container is checked, and the reader hears the new state; pressed again it stays chosen.
TEST_F(ReaderWindows, PressChoosesAnOptionAloneInItsGroup)
{
    start();
    int pressed = 0;
    for (ui::WindowOpener open : ui::windowKinds()) {
        ui::Form& f = open();
        f.show();
        settle();
        for (ui::Control* c : f.controls()) {
            auto* option = dynamic_cast<ui::OptionButton*>(c);
            if (!option || !c->widget()->isVisibleTo(f.window()) || !c->widget()->isEnabled()) continue;
            SCOPED_TRACE(f.name().toStdString() + " " + c->name().toStdString());
            bool ran = option->value();  // a chosen option's handler does not run again
            const ui::Handler handler = option->onClick;
            option->onClick = [&ran, handler] {
                ran = true;
                if (handler) handler();
            };
            for (int times = 0; times < 2; ++times) {
                readerOf(c->widget())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                settle();
                EXPECT_TRUE(option->value());
                EXPECT_TRUE(readerOf(c->widget())->state().checked);
                for (ui::OptionButton* other : option->container().optionButtons()) {
                    if (other == option) continue;
                    EXPECT_FALSE(other->value()) << other->name().toStdString();
                    if (other->widget()) {
                        EXPECT_FALSE(readerOf(other->widget())->state().checked) << other->name().toStdString();
                    }
                }
            }
            EXPECT_TRUE(ran);
            option->onClick = handler;
            ++pressed;
        }
        if (!f.discarded()) f.hide();
        settle();
    }
    EXPECT_GE(pressed, 15);
}

// A swatch is said by the colours it gives: the grey one with its light yellow text is told from
// the others by ear.
TEST_F(ReaderWindows, ASwatchIsNamedByItsColoursAndPressChoosesIt)
{
    start();
    FormOptions& o = ui::form<FormOptions>();
    o.show();
    settle();
    std::set<std::string> names;
    for (int n = 1; n <= 15; ++n) {
        const std::string name = readerOf(o.Picture(n).widget())->text(QAccessible::Name).toStdString();
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    EXPECT_EQ(readerOf(o.Picture(4).widget())->text(QAccessible::Name).toStdString(), "Light Yellow on Grey");
    EXPECT_EQ(readerOf(o.Picture(1).widget())->text(QAccessible::Name).toStdString(), "Black on White");
    int clicked = 0;
    o.Picture(7).onClick = [&clicked] { ++clicked; };
    readerOf(o.Picture(7).widget())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked, 1);
}

}  // namespace
