// A request to end from outside (SIGTERM: a desktop's log-out, a shutdown, `kill`) ends the
// program as File > Exit does: what the windows hold is saved first, so the case typed since
// the last switch is there at the next start.
#include "windows/app/application.h"

#include "core/appstate.h"
#include "core/atomicfile.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/seams.h"
#include "windows/weightbalance/form1wb.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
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

void saveAndEnd()
{
    // As File > Exit: the cabin loading while weight and balance is in use, then the settings.
    // Nobody is there to answer a question: what cannot be saved is said on the error output,
    // and the program ends all the same, as it was asked to.
    const std::string folder = App().AppPath;
    if (!folder.empty() && ui::formLoaded<Form1WB>()) {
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
    ui::endProgram();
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
    ::sigaction(SIGTERM, &action, nullptr);
}
