// The rules every window of the program keeps, checked over the windows the program itself
// lists. A test program of its own: the windows that other window tests build for their
// fixtures would otherwise be listed beside the program's.
#include "tests/support/run_status.h"
#include "windows/app/navigator.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallNavigator();
    ::testing::InitGoogleTest(&argc, argv);
    return RunStatus(RUN_ALL_TESTS());
}
