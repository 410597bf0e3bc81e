#include "windows/app/homefolder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <string>
#include <unistd.h>

void SettleHomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home && *home) return;
    const passwd* account = ::getpwuid(::getuid());
    if (!account || !account->pw_dir) return;
    const std::string dir = account->pw_dir;
    std::error_code ec;
    // An account whose home is the root, or a folder that is not there, has none to offer.
    if (dir.empty() || dir == "/" || !std::filesystem::is_directory(dir, ec)) return;
    ::setenv("HOME", dir.c_str(), 1);
}
