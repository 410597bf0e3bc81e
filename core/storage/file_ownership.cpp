// Whose a file is, and which links a write may go through.

#include "core/storage/file_owners.h"
#include "core/storage/file_steps.h"
#include "core/storage/filesystem.h"
#include "core/storage/programfile.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

using namespace filesteps;

std::string UserName(uid_t uid)
{
    if (const struct passwd* pw = ::getpwuid(uid)) return pw->pw_name;
    return "user number " + std::to_string(uid);
}

std::optional<std::string> AnotherUsersFile(const fs::path& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return AnotherUsersOwner(path, st);
}

std::optional<std::string> OwnerUnlessTheUsers(const fs::path& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || OwnedByUser(path, st)) return std::nullopt;
    return st.st_uid == ::geteuid() ? std::string("another user") : UserName(st.st_uid);
}

std::optional<std::string> AnotherUsersProgramFileOwner(const fs::path& path)
{
    if (std::optional<std::string> owner = AnotherUsersFile(path)) return owner;
    struct stat st {};
    std::error_code ec;
    const fs::path read = fs::canonical(path, ec);
    if (ec || ::stat(read.c_str(), &st) != 0) return std::nullopt;
    return AnotherUsersOwner(read, st);
}

std::vector<AnotherUsersProgramFile> ProgramFilesOfAnotherUser(const fs::path& programFolder)
{
    std::vector<AnotherUsersProgramFile> found;
    for (const std::string_view name : ProgramFolderDataFiles()) {
        const fs::path read = ProgramFolderFile(programFolder, name);
        const bool readIsOwn = !AnotherUsersProgramFileOwner(read);
        for (const fs::path& path : ProgramFolderSpellings(programFolder, name)) {
            // Another of his spellings beside his file that is read is not read either.
            if (path != read && !readIsOwn) continue;
            if (std::optional<std::string> owner = AnotherUsersProgramFileOwner(path))
                found.push_back({path.filename().string(), *owner,
                                 path == read ? std::string() : read.filename().string()});
        }
    }
    return found;
}

namespace filesteps {

// Whether the file `st` describes, found at `path`, is the running user's.
bool OwnedByUser(const fs::path& path, const struct stat& st)
{
    if (Files().foreign(path, st)) return false;
    return st.st_uid == ::geteuid();
}

// The owner of the file `st` describes, found at `path`, when he is another user: neither the
// running user nor the administrator, who may change any file anyway. The owner of the folder
// is another user too: he may replace the file, but only a file of his own, and a link of his
// would lead the user's write to a file of the user's that he could not touch himself.
std::optional<std::string> AnotherUsersOwner(const fs::path& path, const struct stat& st)
{
    if (Files().foreign(path, st)) return st.st_uid == ::geteuid() ? std::string("another user") : UserName(st.st_uid);
    if (st.st_uid == ::geteuid() || st.st_uid == 0) return std::nullopt;
    return UserName(st.st_uid);
}

// The file a path names once symbolic links are followed; a link that points nowhere
// yet names the file to create. A write goes through a link only when the user or the
// administrator made it: another user who may write in the folder (a shared folder, one
// anyone may write in, one of his own) could otherwise point the user's write at any file of
// his; the system refuses to follow such links only in a folder anyone may write in that keeps
// files to their owners, and there not when the folder is the other user's, and this program
// follows links itself. Each link is judged and read through one descriptor of it, so that
// what is read is the link judged, never another put at its name in between.
fs::path FollowLinks(const fs::path& path)
{
    fs::path p = path;
    for (int hops = 0;; ++hops) {
        const int fd = ::open(p.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return p;   // nothing there, or no way to it: the write that follows says why
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISLNK(st.st_mode)) {
            ::close(fd);
            return p;
        }
        if (AnotherUsersOwner(p, st)) {
            ::close(fd);
            throw FileWriteError("cannot write " + path.string() + ": " +
                                 (p == path ? std::string("it is") : p.string() + " is") +
                                 " a link that another user owns, which is not followed", 0);
        }
        std::string to(PATH_MAX, '\0');
        const ssize_t n = ::readlinkat(fd, "", to.data(), to.size());
        const int err = errno;
        ::close(fd);
        if (n < 0) Fail("cannot write", path, err);
        if (hops == 40) Fail("cannot write", path, ELOOP);
        to.resize(static_cast<std::size_t>(n));
        const fs::path target(to);
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
}

void RefuseAnotherUsersFile(const fs::path& path, const fs::path& target, const struct stat& st)
{
    if (const std::optional<std::string> owner = AnotherUsersOwner(target, st))
        throw FileWriteError("cannot write " + path.string() + ": " +
                                 (target == path ? std::string("it") : target.string()) + " belongs to another user, " +
                                 *owner + ", who may change it at any time; nothing of yours is written into it",
                             0);
}

[[noreturn]] void FailChanged(const fs::path& path)
{
    throw FileWriteError("cannot write " + path.string() +
                             ": it was replaced by another file or a link while it was being written (by another "
                             "user or program); nothing was written",
                         0);
}

}  // namespace filesteps

fs::path FileWrittenFor(const fs::path& path) { return FollowLinks(path); }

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
