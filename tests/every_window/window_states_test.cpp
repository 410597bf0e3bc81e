// Every window the program lists comes back from the desktop's maximise and minimise to the size
// and place it had, as the pilot and the window's own code see it; a window whose code offers no
// maximise is never left maximised.
#include "takeoff_started.h"

#include "windows/ui/form.h"

#include <QRect>
#include <QWidget>
#include <QWindow>

#include <set>
#include <string>
#include <vector>

namespace {

struct StateRow {
    const char* name;
    std::vector<Qt::WindowState> states;  // what the desktop does, in turn, before the restore
};

void PrintTo(const StateRow& r, std::ostream* os) { *os << r.name; }

const StateRow stateRows[] = {
    {"maximised_then_restored", {Qt::WindowMaximized}},
    {"minimised_then_restored", {Qt::WindowMinimized}},
    {"maximised_minimised_then_restored", {Qt::WindowMaximized, Qt::WindowMinimized}},
    {"maximised_twice_then_restored", {Qt::WindowMaximized, Qt::WindowNoState, Qt::WindowMaximized}},
};

// Whether the desktop offers the window a maximise: its code gave it a sizable border without
// naming its buttons, or named the maximise among them.
bool offersMaximise(QWidget* w)
{
    const Qt::WindowFlags f = w->windowFlags();
    if (f & Qt::FramelessWindowHint) return false;
    if (w->minimumSize() == w->maximumSize()) return false;
    return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowMaximizeButtonHint);
}

struct Seen {
    QRect geometry;
    double left, top, width, height;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s)
{
    return os << s.geometry.x() << "," << s.geometry.y() << " " << s.geometry.width() << "x" << s.geometry.height()
              << " (twips " << s.left << "," << s.top << " " << s.width << "x" << s.height << ")";
}

Seen seen(ui::Form& f)
{
    return {f.window()->geometry(), f.left(), f.top(), f.width(), f.height()};
}

class WindowStates : public TakeoffStarted, public ::testing::WithParamInterface<StateRow> {};

TEST_P(WindowStates, EveryWindowComesBackToItsSizeAndPlace)
{
    start();
    std::set<std::string> windows;
    for (ui::WindowOpener open : ui::windowKinds()) {
        ui::Form& f = open();
        const std::string name = f.name().toStdString();
        SCOPED_TRACE(name);
        windows.insert(name);
        f.show();
        settle();
        QWidget* w = f.window();
        const Seen before = seen(f);
        const bool maximises = offersMaximise(w);
        for (Qt::WindowState s : GetParam().states) {
            w->setWindowState(s);
            settle();
            if (s == Qt::WindowMaximized && !maximises) {
                EXPECT_FALSE(w->windowState() & Qt::WindowMaximized) << "a window without a maximise stays maximised";
            }
        }
        w->setWindowState(Qt::WindowNoState);
        settle();
        EXPECT_EQ(f.windowState(), ui::vbNormal);
        EXPECT_EQ(seen(f), before);
        f.hide();
        settle();
    }
    for (const char* known : {"Form1T", "Form1L", "FrmArptDB", "FormHelp1", "FormFileSave"})
        EXPECT_TRUE(windows.count(known)) << known;
}

// The code sizes a shown window twice in a row (a scheme's width, then another); the desktop,
// answering each size asked of it in turn, reports the first after the second was set, and its
// answer to the second never comes (as under a busy window manager). The window keeps the size
// its code gave it last: the late report is no size the pilot dragged.
class SizeReports : public TakeoffStarted {};

TEST_F(SizeReports, ALateReportOfASizeReplacedSinceLeavesTheSizeGivenLast)
{
    start();
    for (ui::WindowOpener open : ui::windowKinds()) {
        ui::Form& f = open();
        SCOPED_TRACE(f.name().toStdString());
        f.show();
        settle();
        QWidget* w = f.window();
        const Seen given = seen(f);
        f.setWidth(given.width - 600);
        const QSize replaced = w->size();
        f.setWidth(given.width);
        ASSERT_EQ(seen(f), given);
        // What the desktop reports: the window's own size, told to the window as the desktop
        // tells it.
        w->windowHandle()->resize(replaced);
        settle();
        EXPECT_EQ(seen(f), given);
        f.hide();
        settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Cycles, WindowStates, ::testing::ValuesIn(stateRows),
                         [](const ::testing::TestParamInfo<StateRow>& info) { return std::string(info.param.name); });

}  // namespace
