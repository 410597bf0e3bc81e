#include "core/folderlock.h"

#include "core/atomicfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The folders this process holds, by device and inode, with the open lock files that hold
// them; never closed, so each lock lasts as long as the process.
std::map<std::pair<dev_t, ino_t>, int>& HeldFolders()
{
    static std::map<std::pair<dev_t, ino_t>, int> held;
    return held;
}

std::function<std::optional<uid_t>(pid_t)>& OwnerForTests()
{
    static std::function<std::optional<uid_t>(pid_t)> owner;
    return owner;
}

std::optional<uid_t> ProcessOwner(pid_t pid)
{
    if (OwnerForTests()) return OwnerForTests()(pid);
    struct stat st {};
    if (::stat(("/proc/" + std::to_string(pid)).c_str(), &st) != 0) return std::nullopt;
    return st.st_uid;
}

// The process that holds the whole-file lock on the file (the system's list of locks), or
// nothing when it cannot be told.
std::optional<pid_t> LockHolder(const struct stat& file)
{
    const std::optional<std::string> locks = ReadFileBytes("/proc/locks", std::size_t{4} << 20);
    if (!locks) return std::nullopt;
    std::istringstream lines(*locks);
    std::string line;
    while (std::getline(lines, line)) {
        // "1: FLOCK  ADVISORY  WRITE 4242 08:01:1234 0 EOF"; a waiter's line has "->" after the number.
        std::istringstream fields(line);
        std::string number, kind, mode, access, pid, where;
        fields >> number >> kind;
        if (kind == "->") fields >> kind;
        fields >> mode >> access >> pid >> where;
        if (kind != "FLOCK") continue;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(where.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
        if (major != ::major(file.st_dev) || minor != ::minor(file.st_dev) || inode != file.st_ino) continue;
        try {
            return static_cast<pid_t>(std::stol(pid));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::string UserName(uid_t uid)
{
    if (const struct passwd* pw = ::getpwuid(uid)) return pw->pw_name;
    return "user number " + std::to_string(uid);
}

// What stands where the lock file should be when it is no plain file; empty when it is one or
// nothing is there.
std::string NoPlainFile(const std::filesystem::path& file)
{
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    const char* what = S_ISLNK(st.st_mode)    ? "a link"
                       : S_ISFIFO(st.st_mode) ? "a named pipe"
                       : S_ISDIR(st.st_mode)  ? "a folder"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                       : S_ISSOCK(st.st_mode) ? "a socket"
                                              : "no plain file";
    return "the lock file " + file.string() + " is " + what + ", not a plain file";
}

FolderHoldResult Unlockable(std::string why) { return {FolderHold::Unlockable, std::move(why)}; }

}  // namespace

void SetProcessOwnerForTests(std::function<std::optional<uid_t>(pid_t)> owner) { OwnerForTests() = std::move(owner); }

FolderHoldResult HoldProgramFolder(const std::filesystem::path& programFolder)
{
    static std::mutex guard;
    const std::lock_guard<std::mutex> hold(guard);
    // A process forked from the holder is another copy: what it inherited holds nothing for it.
    static pid_t holder = ::getpid();
    if (holder != ::getpid()) {
        HeldFolders().clear();
        holder = ::getpid();
    }
    const std::filesystem::path folder = programFolder.empty() ? std::filesystem::path(".") : programFolder;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return Unlockable("the folder " + folder.string() + " cannot be read: " + std::strerror(errno));
    // A folder removed since it was held (its lock file gone with it) is held by nobody, and
    // its inode may come back as another folder's.
    for (auto it = HeldFolders().begin(); it != HeldFolders().end();) {
        struct stat lock {};
        if (::fstat(it->second, &lock) == 0 && lock.st_nlink > 0) {
            ++it;
            continue;
        }
        ::close(it->second);
        it = HeldFolders().erase(it);
    }
    const auto key = std::make_pair(st.st_dev, st.st_ino);
    if (HeldFolders().contains(key)) return {FolderHold::Held, {}};

    const std::filesystem::path file = folder / kProgramLockFile;
    // A lock file that is there may be locked through a descriptor for reading alone, so a
    // folder the user may not write in is still held when the file was made before.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    const int madeErr = errno;
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (std::string what = NoPlainFile(file); !what.empty()) return Unlockable(std::move(what));
        return Unlockable("the lock file " + file.string() + " cannot be made: " + std::strerror(madeErr));
    }
    struct stat lockStat {};
    if (::fstat(fd, &lockStat) != 0 || !S_ISREG(lockStat.st_mode)) {
        ::close(fd);
        std::string what = NoPlainFile(file);
        return Unlockable(what.empty() ? "the lock file " + file.string() + " is not a plain file" : what);
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        if (err != EWOULDBLOCK)
            return Unlockable("the lock file " + file.string() + " takes no lock: " + std::strerror(err));
        if (const std::optional<pid_t> pid = LockHolder(lockStat))
            if (const std::optional<uid_t> uid = ProcessOwner(*pid); uid && *uid != ::geteuid())
                return {FolderHold::InUseByAnotherUser, UserName(*uid)};
        return {FolderHold::InUse, {}};
    }
    HeldFolders()[key] = fd;
    return {FolderHold::Held, {}};
}
