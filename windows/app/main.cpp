#include "windows/app/application.h"
#include "windows/app/homefolder.h"
#include "windows/ui/form.h"
#include "windows/ui/programstyle.h"
#include "windows/ui/seams.h"

#include "core/numbers.h"

#include <QApplication>
#include <QLocale>

#include <malloc.h>

int main(int argc, char* argv[])
{
    SettleHomeFolder();
    // Every airport search reads both database files whole (megabytes) and frees them when it
    // ends. With the allocator's moving threshold such buffers soon come from the heap, which
    // then keeps their pages for the rest of the session; a fixed threshold gives them back to
    // the system as each search ends.
    ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
    QApplication app(argc, argv);
    QApplication::setStyle(ui::programStyle());
    // The program ends by its own rules (File > Exit, refusing the terms, closing the last
    // main window), not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // Where the desktop groups thousands with ".", a figure typed as "5.500" may mean 5500:
    // the boxes refuse it by name rather than compute 5.5.
    SetDesktopGroupsThousandsWithPoint(QLocale::system().groupSeparator() == QLatin1String("."));
    // A log-out or a shutdown ends the program as File > Exit does, saving the entries.
    SaveAndEndOnTerminate();
    ui::runGuarded([] { Main(); });
    if (!ui::programEnded()) SaveAtExitFromNowOn();
    int rc = 0;
    if (ui::programEnded()) rc = 1;
    else rc = QApplication::exec();
    // An event loop stopped from outside (the desktop's session ending) saves as File > Exit.
    SaveBeforeAnEndFromOutside();
    ui::discardAllForms();
    ui::flushUnloadedForms();
    return rc;
}
