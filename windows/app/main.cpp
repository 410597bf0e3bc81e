#include "windows/app/application.h"
#include "windows/app/homefolder.h"
#include "windows/ui/form.h"
#include "windows/ui/seams.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    SettleHomeFolder();
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The program ends by its own rules (File > Exit, refusing the terms, closing the last
    // main window), not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::runGuarded([] { Main(); });
    int rc = 0;
    if (ui::programEnded()) rc = 1;
    else rc = QApplication::exec();
    ui::discardAllForms();
    ui::flushUnloadedForms();
    return rc;
}
