// The window tests need one QApplication for the whole run; they run offscreen. The windows
// reach each other through the program's navigator, as they do in the program.
#include "tests/support/run_status.h"
#include "windows/app/navigator.h"
#include "windows/ui/programstyle.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The windows are tried with the keyboard and look the program gives them.
    QApplication::setStyle(ui::programStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    InstallNavigator();
    ::testing::InitGoogleTest(&argc, argv);
    return RunStatus(RUN_ALL_TESTS());
}
