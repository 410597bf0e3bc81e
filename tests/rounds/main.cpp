// The long-day tests run the program's own windows offscreen, in a program of their own so
// that the heap they weigh holds nothing of other tests.
#include "windows/app/navigator.h"
#include "windows/ui/programstyle.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setStyle(ui::programStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    InstallNavigator();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
