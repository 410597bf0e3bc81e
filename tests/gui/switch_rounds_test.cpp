// A day of switching between the main windows in one process: what a switch saves names the
// window switched to, and switching round and round keeps no widget or object for good.
#include "programfolder.h"

#include "core/storage/atomicfile.h"

#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/control.h"
#include "windows/ui/form.h"
#include "windows/ui/navigator.h"
#include "windows/weightbalance/form1wb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QWidget>

#include <filesystem>

#include <map>
#include <optional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// Qt's own hook table: each QObject made and destroyed is reported to the callbacks in it.
// It lets the test see every live object, parented or not.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

constexpr int AddQObjectHook = 3;
constexpr int RemoveQObjectHook = 4;

// Qt's threads report their objects too, so the set is guarded.
std::mutex liveGuard;
std::set<QObject*>* liveSet = nullptr;
void objectAdded(QObject* o)
{
    std::lock_guard<std::mutex> hold(liveGuard);
    if (liveSet) liveSet->insert(o);
}
void objectRemoved(QObject* o)
{
    std::lock_guard<std::mutex> hold(liveGuard);
    if (liveSet) liveSet->erase(o);
}

// The objects of the program's own thread made while it lives and not destroyed yet, by
// class. Qt's pooled threads come and go with the clock (an idle one ends after a while),
// so neither they nor what lives in them is counted.
class LiveObjects {
public:
    LiveObjects()
    {
        m_add = qtHookData[AddQObjectHook];
        m_remove = qtHookData[RemoveQObjectHook];
        {
            std::lock_guard<std::mutex> hold(liveGuard);
            liveSet = &m_live;
        }
        qtHookData[AddQObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
        qtHookData[RemoveQObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
    }
    ~LiveObjects()
    {
        qtHookData[AddQObjectHook] = m_add;
        qtHookData[RemoveQObjectHook] = m_remove;
        std::lock_guard<std::mutex> hold(liveGuard);
        liveSet = nullptr;
    }
    LiveObjects(const LiveObjects&) = delete;
    LiveObjects& operator=(const LiveObjects&) = delete;

    std::map<std::string, int> byClass() const
    {
        std::lock_guard<std::mutex> hold(liveGuard);
        std::map<std::string, int> count;
        for (QObject* o : m_live)
            if (o->thread() == QThread::currentThread() && !o->inherits("QThread"))
                ++count[o->metaObject()->className()];
        return count;
    }

private:
    std::set<QObject*> m_live;
    quintptr m_add = 0;
    quintptr m_remove = 0;
};

// Lets the event loop run what a switch left for it: the windows unloaded are deleted, and
// what Qt deletes later goes too.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

std::string nameOf(MainWindow w)
{
    AppState s;
    SetWindowInUse(s, w);
    return s.FormInUse;
}

// The main windows, from the names the settings file knows them by.
std::vector<MainWindow> mainWindows()
{
    std::vector<MainWindow> all;
    for (const char* name : {"Takeoff", "Landing", "Enroute", "WB"})
        if (std::optional<MainWindow> w = WindowNamed(name)) all.push_back(*w);
    return all;
}

class WindowSwitch : public ProgramFolder {
protected:
    void start(MainWindow w)
    {
        setLine(4, "\"" + nameOf(w) + "\"");
        Main(folder.string());
        ASSERT_FALSE(ui::programEnded());
        ui::navigator().showMainWindowInUse();
        settle();
    }
    // Line n (1..162) of the settings file.
    std::string line(int n) const
    {
        const std::string bytes = settingsBytes();
        std::size_t start = 0;
        for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
        return bytes.substr(start, bytes.find("\r\n", start) - start);
    }
};

// A program ended by force right after a switch opens, at its next start, the window the
// pilot switched to: the settings the switch saved name it, whichever windows the switch was
// between.
TEST_F(WindowSwitch, SavesTheSettingsNamingTheWindowSwitchedTo)
{
    const std::vector<MainWindow> windows = mainWindows();
    ASSERT_EQ(windows.size(), 4u);
    for (MainWindow from : windows) {
        for (MainWindow to : windows) {
            if (from == to) continue;
            SCOPED_TRACE(nameOf(from) + " to " + nameOf(to));
            ui::discardAllForms();
            ui::flushUnloadedForms();
            App() = AppState{};
            start(from);
            ASSERT_EQ(App().FormInUse, nameOf(from));
            ui::navigator().switchTo(from, to);
            settle();
            EXPECT_EQ(App().FormInUse, nameOf(to));
            EXPECT_EQ(line(4), "\"" + nameOf(to) + "\"");
            ui::Form* shown = ui::navigator().loadedMainWindow(to);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->visible());
        }
    }
}

// Go in each window and a switch to the next, round and round: after the first round, each
// round leaves the live widgets and objects at the count they had.
TEST_F(WindowSwitch, RoundsOfGoAndSwitchKeepNothingForGood)
{
    start(MainWindow::Takeoff);
    const auto round = [] {
        ui::form<Form1T>().CommandGo1.click();
        ui::form<Form1T>().mnuLanding.click();
        settle();
        ui::form<Form1L>().CommandGo1.click();
        ui::form<Form1L>().mnuWB.click();
        settle();
        ui::form<Form1WB>().CommandGo1.click();
        ui::form<Form1WB>().mnuTakeoff.click();
        settle();
    };
    LiveObjects objects;
    round();
    ASSERT_EQ(App().FormInUse, "Takeoff");
    const qsizetype widgetsAfterFirst = QApplication::allWidgets().size();
    const std::map<std::string, int> objectsAfterFirst = objects.byClass();
    for (int i = 2; i <= 200; ++i) round();
    EXPECT_EQ(App().FormInUse, "Takeoff");
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsAfterFirst);
    EXPECT_EQ(objects.byClass(), objectsAfterFirst);
}

// What every control of every loaded window holds waiting for a widget it has not made.
std::size_t pendingSetUps()
{
    std::size_t n = 0;
    for (ui::Form* f : ui::loadedForms())
        for (const ui::Control* c : f->controls()) n += c->pendingSetUps();
    return n;
}

// Switches between takeoff and landing with Go in each load the weight and balance window
// again while it stays hidden, its station names and tips among what it sets: what waits for
// its widgets stays what it was after the first rounds, a property set again replacing the
// value waiting.
TEST_F(WindowSwitch, RoundsBesideAHiddenWindowQueueNothingForIt)
{
    start(MainWindow::Takeoff);
    const auto round = [] {
        ui::form<Form1T>().CommandGo1.click();
        ui::form<Form1T>().mnuLanding.click();
        settle();
        ui::form<Form1L>().CommandGo1.click();
        ui::form<Form1L>().mnuTakeoff.click();
        settle();
    };
    round();
    round();
    const std::size_t afterSecond = pendingSetUps();
    for (int i = 3; i <= 200; ++i) round();
    EXPECT_EQ(pendingSetUps(), afterSecond);
}


// A switch between takeoff and landing loads the settings again, and with them the hidden
// weight and balance window: only when something it shows has changed. A caption put on a
// station label while it is hidden tells whether the switch set the window up again.
struct HiddenReloadRow {
    const char* name;
    void (*change)(const std::filesystem::path& folder);
    bool reloaded;
};
void PrintTo(const HiddenReloadRow& r, std::ostream* os) { *os << r.name; }

// Replaces the first line of the cabin file that holds `from` whole by `to`.
void rewriteCabinLine(const std::filesystem::path& file, const std::string& from, const std::string& to)
{
    std::string bytes = ReadPlainFileBytes(file).value_or("");
    const std::size_t at = bytes.find("\r\n" + from + "\r\n");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at + 2, from.size(), to);
    WriteFileAtomically(file, bytes);
}

class HiddenWindowReload : public WindowSwitch, public ::testing::WithParamInterface<HiddenReloadRow> {};

TEST_P(HiddenWindowReload, OnlyWhenWhatItShowsChanged)
{
    const HiddenReloadRow& row = GetParam();
    start(MainWindow::Takeoff);
    ui::form<Form1T>().mnuLanding.click();
    settle();
    ui::Label& seat = ui::form<Form1WB>().LabelSeat1(1);
    ASSERT_EQ(seat.caption(), "Pilot");
    seat.setCaption("not set up again");
    row.change(folder);
    ui::form<Form1L>().mnuTakeoff.click();
    settle();
    EXPECT_FALSE(ui::form<Form1WB>().visible());
    EXPECT_EQ(seat.caption(), row.reloaded ? "Pilot" : "not set up again");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HiddenWindowReload,
    ::testing::Values(
        HiddenReloadRow{"nothing_changed", [](const std::filesystem::path&) {}, false},
        // Another program (or a copy of the configuration) wrote the cabin file.
        HiddenReloadRow{"cabin_file_written_again",
                        [](const std::filesystem::path& f) { rewriteCabinLine(f / "WBconfig1.txt", "\"198.2\"", "\"198.3\""); },
                        true},
        HiddenReloadRow{"another_cabin_in_use", [](const std::filesystem::path&) { App().ConfigName = "Config2"; }, true},
        HiddenReloadRow{"an_arm_changed_in_the_shared_values", [](const std::filesystem::path&) { App().SeatArm[1] += 0.7; },
                        true},
        HiddenReloadRow{"the_window_switched_from_moved",
                        [](const std::filesystem::path&) {
                            Form1L& l = ui::form<Form1L>();
                            l.move(l.left() + 615, l.top() + 285);
                        },
                        true},
        HiddenReloadRow{"another_font_scheme", [](const std::filesystem::path&) { App().SchemeFont = scheme::FontScheme(12); },
                        true}),
    [](const ::testing::TestParamInfo<HiddenReloadRow>& info) { return std::string(info.param.name); });

}  // namespace
