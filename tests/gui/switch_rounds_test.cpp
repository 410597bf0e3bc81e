// A day of switching between the main windows in one process: what a switch saves names the
// window switched to, and switching round and round keeps no widget or object for good.
#include "programfolder.h"

#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/navigator.h"
#include "windows/weightbalance/form1wb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

// Qt's own hook table: each QObject made and destroyed is reported to the callbacks in it.
// It lets the test count every live object, parented or not.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

constexpr int AddQObjectHook = 3;
constexpr int RemoveQObjectHook = 4;

long long liveObjects = 0;
void objectAdded(QObject*) { ++liveObjects; }
void objectRemoved(QObject*) { --liveObjects; }

// Counts the objects made and destroyed while it lives.
class ObjectCount {
public:
    ObjectCount()
    {
        m_add = qtHookData[AddQObjectHook];
        m_remove = qtHookData[RemoveQObjectHook];
        liveObjects = 0;
        qtHookData[AddQObjectHook] = reinterpret_cast<quintptr>(&objectAdded);
        qtHookData[RemoveQObjectHook] = reinterpret_cast<quintptr>(&objectRemoved);
    }
    ~ObjectCount()
    {
        qtHookData[AddQObjectHook] = m_add;
        qtHookData[RemoveQObjectHook] = m_remove;
    }
    ObjectCount(const ObjectCount&) = delete;
    ObjectCount& operator=(const ObjectCount&) = delete;
    long long live() const { return liveObjects; }

private:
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
    ObjectCount objects;
    round();
    ASSERT_EQ(App().FormInUse, "Takeoff");
    const qsizetype widgetsAfterFirst = QApplication::allWidgets().size();
    const long long objectsAfterFirst = objects.live();
    for (int i = 2; i <= 200; ++i) round();
    EXPECT_EQ(App().FormInUse, "Takeoff");
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsAfterFirst);
    EXPECT_EQ(objects.live(), objectsAfterFirst);
}

}  // namespace
