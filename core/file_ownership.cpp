// Whose a file is, and which links a write may go through.

#include "core/file_steps.h"
#include "core/filesystem.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

using namespace filesteps;

namespace filesteps {

// Whether the file `st` describes, found at `path`, is the running user's.
bool OwnedByUser(const fs::path& path, const struct stat& st)
{
    if (Files().foreign(path)) return false;
    return st.st_uid == ::geteuid();
}

// Whether a write may go through the link at `link`: only one that the user or the owner of
// its folder made. Another user who may write in the folder (a shared folder, one anyone may
// write in) could otherwise point the user's write at any file of his; the system refuses
// to follow such links only in a folder anyone may write in that keeps files to their owners,
// and this program follows links itself.
bool LinkMayBeFollowed(const fs::path& link)
{
    struct stat st {}, folder {};
    if (::lstat(link.c_str(), &st) != 0) return true;   // gone: nothing is written through it
    if (OwnedByUser(link, st)) return true;
    const fs::path parent = link.parent_path().empty() ? fs::path(".") : link.parent_path();
    const bool marked = Files().foreign(link);
    return !marked && ::stat(parent.c_str(), &folder) == 0 && st.st_uid == folder.st_uid;
}

// The file a path names once symbolic links are followed; a link that points nowhere
// yet names the file to create. A link that another user made is not followed.
fs::path FollowLinks(const fs::path& path)
{
    fs::path p = path;
    for (int hops = 0;; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
        if (!LinkMayBeFollowed(p))
            throw FileWriteError("cannot write " + path.string() + ": " +
                                 (p == path ? std::string("it is") : p.string() + " is") +
                                 " a link that another user owns, which is not followed", 0);
        if (hops == 40) Fail("cannot write", path, ELOOP);
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) Fail("cannot write", path, ec.value());
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
}

}  // namespace filesteps

int WriteRefusal(const fs::path& path)
{
    const fs::path target = FollowLinks(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const auto refused = [](int err) { return FileWriteError::IsWriteRefused(err) ? err : 0; };
    if (exists) {
        if (!Allowed(FileStep::Write, target)) return refused(errno);
        return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : refused(errno);
    }
    if (!Allowed(FileStep::Create, target)) return refused(errno);
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : refused(errno);
}
