// An end from outside ends the program as File > Exit does: what the windows hold is saved
// first, so the case typed since the last switch is there at the next start. The ends are a
// request (SIGTERM: a shutdown, `kill`; SIGHUP: the terminal it runs in closed; SIGINT:
// Ctrl+C there), the desktop's log-out (its session manager asks the program to keep its data)
// and a display that is gone (the windowing system then ends the program by exit()).
#include "windows/app/application.h"

#include "core/appstate.h"
#include "core/storage/atomicfile.h"
#include "core/settingsfile.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/seams.h"
#include "windows/weightbalance/form1wb.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The signal is only noted in the handler; the save runs on the event loop, between handlers.
int g_signalled[2] = {-1, -1};

void noteSignal(int)
{
    const int saved = errno;
    const char b = 1;
    if (::write(g_signalled[1], &b, 1) < 0) {
        // The pipe is full: a signal is noted already.
    }
    errno = saved;
}

// Nobody is there to answer at an end from outside: what would be shown is said on the error
// output, and a question takes the answer that changes nothing.
class NobodyToAnswer : public ui::Dialogs {
public:
    int msgBox(const QString& prompt, int style, const QString&) override
    {
        std::fprintf(stderr, "%s\n", prompt.toLocal8Bit().constData());
        switch (style & 7) {
        case ui::vbOKOnly: return ui::vbOK;
        case ui::vbYesNo: return ui::vbNo;
        case ui::vbAbortRetryIgnore: return ui::vbAbort;
        default: return ui::vbCancel;
        }
    }
    std::optional<QString> openFileName(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFileName(const QString&, const QString&, const QString&, int*) override { return {}; }
    std::optional<int> chooseItem(const QString&, const QString&, const QStringList&) override { return {}; }
};

bool g_saving = false;

// As File > Exit: the cabin loading while weight and balance is in use (with the loads the
// configuration window holds aside put back first), then the settings. What cannot be saved
// is said on the error output, and the program ends all the same, as it was asked to.
void saveForTheEnd()
{
    if (g_saving || ui::programEnded()) return;
    // The dialogs and the flag come back however the save ends.
    struct Answering {
        NobodyToAnswer nobody;
        ui::Dialogs& before = ui::dialogs();
        Answering()
        {
            g_saving = true;
            ui::setDialogs(&nobody);
        }
        ~Answering()
        {
            ui::setDialogs(&before);
            g_saving = false;
        }
    } answering;
    const std::string folder = App().AppPath;
    if (!folder.empty() && ui::formLoaded<Form1WB>()) {
        ui::form<Form1WB>().PutTypedLoadsBackForTheEnd();
        if (const std::optional<QString> failure = ui::form<Form1WB>().WriteCurrentSettings())
            std::fprintf(stderr, "%s\n", failure->toLocal8Bit().constData());
    }
    if (!folder.empty() && ui::formLoaded<Form1T>() && ui::formLoaded<Form1L>() && ui::formLoaded<Form1E>()) {
        try {
            SaveSettings();
        } catch (const FileWriteError& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
}

void saveAndEnd()
{
    saveForTheEnd();
    ui::endProgram();
}

// The windowing system ends the program by exit() when its display is gone: the windows and
// what they hold are still there, and are saved before the program goes.
void saveAtExit()
{
    // Only while the application runs: after main() has ended it, the program has ended too.
    if (QCoreApplication::instance() && !ui::programEnded()) ui::runGuarded(saveForTheEnd);
}

}  // namespace

void SaveAndEndOnTerminate()
{
    if (g_signalled[0] >= 0) return;
    if (::pipe2(g_signalled, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalled[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char drained[16];
        while (::read(g_signalled[0], drained, sizeof drained) > 0) {
        }
        if (!ui::programEnded()) ui::runGuarded(saveAndEnd);
    });
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &action, nullptr);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::commitDataRequest, gui, [](QSessionManager&) {
            if (!ui::programEnded()) ui::runGuarded(saveAndEnd);
        });
    }
}

void SaveAtExitFromNowOn()
{
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    // A function registered with atexit runs before the objects made before its registration
    // go, and after those made later: registered once the program has started, with the
    // settings writer's tables made by a write of its own, the save at exit finds what it
    // reads still there.
    (void)settings::write(App());
    std::atexit(saveAtExit);
}

void SaveBeforeAnEndFromOutside()
{
    if (!ui::programEnded()) ui::runGuarded(saveForTheEnd);
}
