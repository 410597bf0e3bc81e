// Starts as the program's main() does, in the program folder given as its first argument,
// types a field elevation into takeoff case 1 and says "ready" on its output; then it waits to
// be ended from outside: by a signal, by its display going away, or, given "session" as its
// second argument, by the desktop's session asking it to keep its data, as at a log-out.
#include "windows/app/application.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"
#include "windows/ui/seams.h"
#include "tests/fakes/fakes.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <string>

// What the platform's session manager calls when the desktop's session asks the applications
// to keep their data: Qt's own entry, as its library exports it (its header is not installed).
class QGuiApplicationPrivate {
public:
    void commitData();
    static QGuiApplicationPrivate* self;
};

int main(int argc, char* argv[])
{
    if (argc < 2) return 2;
    const std::string folder = argv[1];
    const bool session = argc > 2 && std::string(argv[2]) == "session";
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Nobody answers a message box here: the messages are kept, never waited on.
    ui::FakeDesktop desktop;
    SaveAndEndOnTerminate();
    ui::runGuarded([&] { Main(folder); });
    if (ui::programEnded()) {
        for (const auto& m : desktop.dialogs.messages) std::fprintf(stderr, "%s\n", m.prompt.toLocal8Bit().constData());
        return 3;
    }
    SaveAtExitFromNowOn();
    ui::form<Form1T>().inputs(1)(1).setText("8888");
    QTimer::singleShot(0, [session] {
        std::printf("ready\n");
        std::fflush(stdout);
        if (session) QGuiApplicationPrivate::self->commitData();
    });
    const int rc = QApplication::exec();
    SaveBeforeAnEndFromOutside();
    ui::discardAllForms();
    ui::flushUnloadedForms();
    return rc;
}
