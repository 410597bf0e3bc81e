/*
 * Maps drive letters to the folders the CD search looks in: the desktop mapping lists the user's
 * removable-media mount points and the usual CD folders, sorted, and lends them out as D, E, F,
 * and so on, while a mapping set through setCdDrives takes its place.
 */
#include "windows/airports/cddrives.h"

#include <algorithm>
#include <pwd.h>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace airports {

namespace {

namespace fs = std::filesystem;

// The removable-media mount points of this machine, in name order, as drives D, E, F, ...
class DesktopDrives final : public CdDrives {
public:
    std::optional<fs::path> root(char letter) const override
    {
        // Ten letters only, so an eleventh mount point gets none; 'F' is index 2, the third folder
        // in sorted order.
        if (letter < 'D' || letter > 'M') return std::nullopt;
        // Listed again on each call, so a disc mounted since is seen, though its letters may
        // shift.
        const std::vector<fs::path> mounts = mountPoints();
        const std::size_t index = static_cast<std::size_t>(letter - 'D');
        if (index >= mounts.size()) return std::nullopt;
        return mounts[index];
    }

private:
    static std::vector<fs::path> mountPoints()
    {
        std::vector<fs::path> parents;
        if (const passwd* user = ::getpwuid(::getuid())) {
            parents.push_back(fs::path("/media") / user->pw_name);
            parents.push_back(fs::path("/run/media") / user->pw_name);
        }
        std::vector<fs::path> found;
        std::error_code ec;
        for (const fs::path& parent : parents) {
            for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec))
                if (it->is_directory(ec)) found.push_back(it->path());
            // A parent that is missing or unreadable stops only its own loop; the error is cleared
            // so the next parent is still listed.
            ec.clear();
        }
        for (const char* cd : {"/media/cdrom", "/media/cdrom0"})
            if (fs::is_directory(cd, ec)) found.emplace_back(cd);
        std::sort(found.begin(), found.end());
        return found;
    }
};

CdDrives*& installed()
{
    // Not owned here: the caller keeps the installed mapping alive until it resets it.
    static CdDrives* drives = nullptr;
    return drives;
}

}  // namespace

std::optional<fs::path> FolderDrives::root(char letter) const
{
    const auto it = roots.find(letter);
    if (it == roots.end()) return std::nullopt;
    return it->second;
}

CdDrives& cdDrives()
{
    static DesktopDrives desktop;
    return installed() ? *installed() : desktop;
}

void setCdDrives(CdDrives* drives) { installed() = drives; }

}  // namespace airports
