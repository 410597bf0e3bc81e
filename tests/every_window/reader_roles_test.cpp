// What a screen reader is told of every window the program lists, read through the same
// accessibility interface the desktop's reader bus is fed from: each control the role of what it
// does, with the actions that do it.
#include "takeoff_started.h"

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

}  // namespace
