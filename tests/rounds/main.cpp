// The long-day tests run the program's own windows offscreen, in a program of their own so
// that the heap they weigh holds nothing of other tests.
#include "windows/app/navigator.h"
#include "windows/ui/programstyle.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    // The heap is weighed as the bytes the allocator has handed out, which counts the blocks it
    // keeps in each thread's cache of freed blocks as still in use; what that cache holds after
    // a round depends on the order the threads ran in, not on what the round kept, and moved the
    // weight by up to 140 kB on a busy machine. The tests run without that cache: the allocator
    // reads the setting only as the process starts, so the program starts itself again with it.
    constexpr const char* noThreadCache = "glibc.malloc.tcache_count=0";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (!tunables || !std::strstr(tunables, noThreadCache)) {
        std::string all = tunables && *tunables ? std::string(tunables) + ":" + noThreadCache : noThreadCache;
        ::setenv("GLIBC_TUNABLES", all.c_str(), 1);
        ::execv("/proc/self/exe", argv);
        // Where the program cannot start itself again, it runs as it is.
    }
    // The desktop's file dialog keeps its last folder and its history in the toolkit's settings
    // in the user's home; the rows that raise it keep them in a folder of their own instead.
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("tavrin_rounds_settings_" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setStyle(ui::programStyle());
    QApplication::setQuitOnLastWindowClosed(false);
    InstallNavigator();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(settings, ignored);
    return status;
}
