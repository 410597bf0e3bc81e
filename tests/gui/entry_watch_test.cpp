// The entry watch runs after each watched control's own handler, whichever handler the window
// assigns to the control before or after the watch, and not while the window refreshes its
// entries itself.
#include "tests/fakes/fakes.h"
#include "windows/ui/controls.h"
#include "windows/ui/entrywatch.h"
#include "windows/ui/form.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>

namespace {

struct Entries : ui::Form {
    Entries() : ui::Form("Entries") {}
    ui::Frame Frame{*this, "Frame"};
    ui::TextBox Box{*this, "Box"};
    ui::ComboBox List{*this, "List"};
    ui::OptionButton First{Frame, "First"};
    ui::OptionButton Second{Frame, "Second"};
    ui::CheckBox Tick{*this, "Tick"};
};

struct WatchedControl {
    const char* name;
    ui::Control& (*control)(Entries&);
    ui::Handler& (*handler)(Entries&);  // the control's own handler slot
    void (*change)(Entries&);           // a change of its value from code
};

void PrintTo(const WatchedControl& r, std::ostream* os) { *os << r.name; }

const WatchedControl watchedControls[] = {
    {"text_box", [](Entries& f) -> ui::Control& { return f.Box; },
     [](Entries& f) -> ui::Handler& { return f.Box.onChange; }, [](Entries& f) { f.Box.setText("12"); }},
    {"list", [](Entries& f) -> ui::Control& { return f.List; },
     [](Entries& f) -> ui::Handler& { return f.List.onClick; }, [](Entries& f) { f.List.setListIndex(1); }},
    {"option", [](Entries& f) -> ui::Control& { return f.Second; },
     [](Entries& f) -> ui::Handler& { return f.Second.onClick; }, [](Entries& f) { f.Second.setValue(true); }},
    {"check_box", [](Entries& f) -> ui::Control& { return f.Tick; },
     [](Entries& f) -> ui::Handler& { return f.Tick.onClick; }, [](Entries& f) { f.Tick.setValue(1); }},
};

class EntryWatched : public ::testing::TestWithParam<WatchedControl> {
protected:
    void SetUp() override
    {
        Entries& f = ui::form<Entries>();
        f.List.addItem("Dry");
        f.List.addItem("Wet");
    }
    void TearDown() override
    {
        ui::discardAllForms();
        ui::flushUnloadedForms();
    }
    ui::FakeDesktop desktop;
};

// The handler assigned after the watch, as a window assigning its own handler late would,
// leaves the watch in place; the handler runs first, the watch after it.
TEST_P(EntryWatched, HandlerAssignedAfterTheWatchKeepsIt)
{
    const WatchedControl& row = GetParam();
    Entries& f = ui::form<Entries>();
    std::string seen;
    ui::EntryWatch watch([&](int column) { seen += "watch " + std::to_string(column) + ";"; });
    row.handler(f) = [&] { seen += "handler first;"; };
    watch.watch(row.control(f), 2);
    row.handler(f) = [&] { seen += "handler;"; };
    row.change(f);
    EXPECT_EQ(seen, "handler;watch 2;");
}

// The window's own writes run the handler and take nothing off.
TEST_P(EntryWatched, RefreshRunsTheHandlerAlone)
{
    const WatchedControl& row = GetParam();
    Entries& f = ui::form<Entries>();
    std::string seen;
    ui::EntryWatch watch([&](int) { seen += "watch;"; });
    watch.watch(row.control(f), 1);
    row.handler(f) = [&] { seen += "handler;"; };
    {
        const ui::EntryWatch::Refresh refresh(watch);
        row.change(f);
    }
    EXPECT_EQ(seen, "handler;");
}

INSTANTIATE_TEST_SUITE_P(Controls, EntryWatched, ::testing::ValuesIn(watchedControls),
                         [](const auto& info) { return std::string(info.param.name); });

// What the pilot types is a change like any other.
TEST(EntryWatchTyped, TypingRunsTheHandlerThenTheWatch)
{
    ui::FakeDesktop desktop;
    Entries& f = ui::form<Entries>();
    std::string seen;
    ui::EntryWatch watch([&](int) { seen += "watch;"; });
    watch.watch(f.Box, 1);
    f.Box.onChange = [&] { seen += "handler;"; };
    f.show();
    f.Box.setFocus();
    QTest::keyClicks(f.Box.widget(), "7");
    EXPECT_EQ(seen, "handler;watch;");
    ui::discardAllForms();
    ui::flushUnloadedForms();
}

}  // namespace
