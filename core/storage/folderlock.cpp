#include "core/storage/folderlock.h"

#include "core/storage/atomicfile.h"
#include "core/storage/file_owners.h"
#include "core/storage/system_words.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <pwd.h>
#include <sstream>
#include <vector>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A folder this process holds: the open lock file that holds it, or the folder itself.
struct Held {
    int fd = -1;
    bool throughItself = false;
};

// The folders this process holds, by device and inode; never closed, so each lock lasts as
// long as the process.
std::map<std::pair<dev_t, ino_t>, Held>& HeldFolders()
{
    static std::map<std::pair<dev_t, ino_t>, Held> held;
    return held;
}

std::mutex& Guard()
{
    static std::mutex guard;
    return guard;
}

// A process forked from the holder is another copy: what it inherited holds nothing for it.
void ForgetHoldsOfAnotherProcess()
{
    static pid_t holder = ::getpid();
    if (holder == ::getpid()) return;
    HeldFolders().clear();
    holder = ::getpid();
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

FolderHoldResult Unlockable(std::string why) { return {FolderHold::Unlockable, std::move(why), {}, {}}; }

// How the system names a process ("tavrin770", "sleep"), as far as it is plain text; empty
// when it does not tell.
std::string ProcessName(pid_t pid)
{
    const std::optional<std::string> comm = ReadFileBytes("/proc/" + std::to_string(pid) + "/comm", 64);
    if (!comm) return {};
    std::string name;
    for (const char c : *comm) {
        if (c == '\n') break;
        name += c >= ' ' && c <= '~' ? c : '?';
    }
    return name.substr(0, 32);
}

// Another process holds the lock on `locked` (the lock file or the folder, `what` naming it):
// whose it is, as far as the system tells.
FolderHoldResult HeldByAnother(const struct stat& locked, const std::string& what)
{
    FolderHoldResult r{FolderHold::InUse, {}, {}, what};
    const std::optional<LockHolding> holding = WhoHoldsTheLock(locked);
    if (!holding) return r;
    r.holder = holding->process;
    if (holding->user && *holding->user != ::geteuid()) {
        r.hold = FolderHold::InUseByAnotherUser;
        r.detail = holding->userName;
    }
    return r;
}

// The lock file as a descriptor that may be locked, or why not: -1 with `why` set. A lock file
// that is there may be locked through a descriptor for reading alone, so a folder the user may
// not write in is held through it when it was made before.
int OpenLockFile(const std::filesystem::path& file, std::string& why)
{
    // Only the user may open it: a lock file another user may open for reading he may lock,
    // and every start would then be told that a copy runs.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    const int madeErr = errno;
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        why = NoPlainFile(file);
        if (why.empty()) why = "the lock file " + file.string() + " cannot be made: " + SystemWords(madeErr);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = NoPlainFile(file);
        if (why.empty()) why = "the lock file " + file.string() + " is not a plain file";
        return -1;
    }
    // One an earlier start made open to others is narrowed the same way.
    if (st.st_uid == ::geteuid() && (st.st_mode & 077) != 0) (void)::fchmod(fd, st.st_mode & 0700);
    return fd;
}

// Takes the whole-file lock of `fd` (the file or folder `path`) at once: 0, or the errno value
// that kept it.
int TakeLock(int fd, const std::filesystem::path& path)
{
    if (const int err = Files().stepFault(FileStep::Lock, path)) return err;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

// ---- Where the file system takes no lock at all

// What names a running process beyond its number, which a later process may take again: the
// machine, its boot and the moment the process started.
struct RunFacts {
    pid_t pid = 0;
    std::string host, boot, started;
};

std::string FirstLine(const std::string& file)
{
    const std::optional<std::string> bytes = ReadFileBytes(file, 4096);
    if (!bytes) return {};
    return bytes->substr(0, bytes->find('\n'));
}

std::string HostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

// The moment a process started, in the system's clock ticks since the boot; empty when it is
// not running (or not on this machine's view).
std::string StartedAt(pid_t pid)
{
    const std::string stat = FirstLine("/proc/" + std::to_string(pid) + "/stat");
    // "4711 (name) S ..." : the fields after the name, whose 20th is the start time.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return {};
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 0; i < 20 && fields >> field; ++i) {}
    return field;
}

RunFacts ThisProcess()
{
    RunFacts f;
    f.pid = ::getpid();
    f.host = HostName();
    f.boot = FirstLine("/proc/sys/kernel/random/boot_id");
    f.started = StartedAt(f.pid);
    return f;
}

std::string RunFileText(const RunFacts& f)
{
    return "Tavrin 770 runs from this folder\npid " + std::to_string(f.pid) + "\nhost " + f.host + "\nboot " + f.boot +
           "\nstarted " + f.started + "\n";
}

std::optional<RunFacts> ReadRunFile(const std::string& bytes)
{
    RunFacts f;
    std::istringstream lines(bytes);
    std::string line;
    bool pid = false;
    while (std::getline(lines, line)) {
        const std::size_t blank = line.find(' ');
        const std::string key = line.substr(0, blank), value = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (key == "pid") {
            try {
                f.pid = static_cast<pid_t>(std::stol(value));
                pid = f.pid > 0;
            } catch (const std::exception&) {
            }
        } else if (key == "host") f.host = value;
        else if (key == "boot") f.boot = value;
        else if (key == "started") f.started = value;
    }
    if (!pid) return std::nullopt;
    return f;
}

// Whether the process a run file names may still run: on this machine, since its boot, a
// process of that number that started when it did. Another machine's cannot be told, and is
// taken for running.
bool MayStillRun(const RunFacts& f, const RunFacts& self)
{
    if (f.host != self.host) return true;
    if (!f.boot.empty() && !self.boot.empty() && f.boot != self.boot) return false;
    const std::string started = StartedAt(f.pid);
    if (started.empty()) return ::kill(f.pid, 0) == 0 || errno == EPERM;
    return f.started.empty() || started == f.started;
}

// The run files made, with the process that made each (a forked copy inherits the list).
std::vector<std::pair<pid_t, std::filesystem::path>>& RunFilesMade()
{
    static std::vector<std::pair<pid_t, std::filesystem::path>> made;
    return made;
}

// The run files of this process go when it ends in order; one left by a kill is stale, and the
// next start takes it over.
void RemoveRunFiles()
{
    for (const auto& [maker, file] : RunFilesMade())
        if (maker == ::getpid()) ::unlink(file.c_str());
}

// Holds the folder through a file made only where none is there, which names this process;
// one that names a process no longer running is stale, and removed first.
FolderHoldResult HoldThroughRunFile(const std::filesystem::path& folder, std::pair<dev_t, ino_t> key,
                                    const std::string& noLock)
{
    const std::filesystem::path file = folder / kProgramRunFile;
    const RunFacts self = ThisProcess();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) {
            const std::string text = RunFileText(self);
            const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                                 ::fsync(fd) == 0;
            if (!written) {
                const int err = errno;
                ::close(fd);
                ::unlink(file.c_str());
                return Unlockable(noLock + "; and the run file " + file.string() + " cannot be written: " +
                                  SystemWords(err));
            }
            // The list is made before the removal is registered: objects made first go last at
            // the end, so the list is still there when the removal reads it.
            RunFilesMade().emplace_back(::getpid(), file);
            static const bool removedAtTheEnd = std::atexit(RemoveRunFiles) == 0;
            (void)removedAtTheEnd;
            HeldFolders()[key] = {fd, false};
            return {FolderHold::Held, {}, {}, {}};
        }
        if (errno != EEXIST)
            return Unlockable(noLock + "; and the run file " + file.string() + " cannot be made: " +
                              SystemWords(errno));
        const std::string held = "its run file " + file.string();
        struct stat st {};
        const std::optional<std::string> bytes = ReadFileBytes(file, 4096);
        const std::optional<RunFacts> holder = bytes ? ReadRunFile(*bytes) : std::nullopt;
        if (::lstat(file.c_str(), &st) != 0) continue;   // gone meanwhile
        if (!S_ISREG(st.st_mode))
            return Unlockable(noLock + "; and " + NoPlainFile(file));
        if (!holder) {
            // Made a moment ago and not written yet, or no run file of the program's.
            FolderHoldResult r{FolderHold::InUse, {}, {}, held};
            r.detail = "If no copy of the program runs from this folder, remove " + file.string() +
                       ", which names no running copy.";
            if (st.st_uid != ::geteuid()) r = {FolderHold::InUseByAnotherUser, UserName(st.st_uid), {}, held};
            return r;
        }
        if (MayStillRun(*holder, self)) {
            const std::string on = holder->host == self.host ? std::string() : " on the machine " + holder->host;
            FolderHoldResult r{FolderHold::InUse, {}, "process " + std::to_string(holder->pid) + on, held};
            if (st.st_uid != ::geteuid()) {
                r.hold = FolderHold::InUseByAnotherUser;
                r.detail = UserName(st.st_uid);
            } else if (!on.empty()) {
                r.detail = "If no copy of the program runs from this folder" + on + ", remove " + file.string() + ".";
            }
            return r;
        }
        // Stale: its process has ended. Removed, and made anew by this one.
        if (::unlink(file.c_str()) != 0 && errno != ENOENT)
            return Unlockable(noLock + "; and the run file " + file.string() + ", left by process " +
                              std::to_string(holder->pid) + " that no longer runs, cannot be removed: " +
                              SystemWords(errno));
    }
    return Unlockable(noLock + "; and the run file " + file.string() + " was made and removed by others meanwhile");
}

}  // namespace

std::optional<LockHolding> WhoHoldsTheLock(const struct stat& locked)
{
    const std::optional<pid_t> pid = LockHolder(locked);
    if (!pid) return std::nullopt;
    LockHolding h;
    h.pid = *pid;
    const std::string name = ProcessName(*pid);
    h.process = "process " + std::to_string(*pid) + (name.empty() ? std::string() : " (" + name + ")");
    h.user = ProcessOwner(*pid);
    if (h.user) h.userName = UserName(*h.user);
    return h;
}

void SetProcessOwnerForTests(std::function<std::optional<uid_t>(pid_t)> owner) { OwnerForTests() = std::move(owner); }

FolderHoldResult HoldProgramFolder(const std::filesystem::path& programFolder)
{
    const std::lock_guard<std::mutex> hold(Guard());
    ForgetHoldsOfAnotherProcess();
    const std::filesystem::path folder = programFolder.empty() ? std::filesystem::path(".") : programFolder;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return Unlockable("the folder " + folder.string() + " cannot be read: " + SystemWords(errno));
    // A folder removed since it was held (its lock file gone with it) is held by nobody, and
    // its inode may come back as another folder's.
    for (auto it = HeldFolders().begin(); it != HeldFolders().end();) {
        struct stat lock {};
        if (::fstat(it->second.fd, &lock) == 0 && lock.st_nlink > 0) {
            ++it;
            continue;
        }
        ::close(it->second.fd);
        it = HeldFolders().erase(it);
    }
    const auto key = std::make_pair(st.st_dev, st.st_ino);
    if (HeldFolders().contains(key)) return {FolderHold::Held, {}, {}, {}};

    const std::filesystem::path file = folder / kProgramLockFile;
    std::string lockFileUnusable;
    if (const int fd = OpenLockFile(file, lockFileUnusable); fd >= 0) {
        const int err = TakeLock(fd, file);
        if (err == 0) {
            HeldFolders()[key] = {fd, false};
            return {FolderHold::Held, {}, {}, {}};
        }
        struct stat lockStat {};
        const bool known = ::fstat(fd, &lockStat) == 0;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            if (known) return HeldByAnother(lockStat, "its lock file " + file.string());
            return {FolderHold::InUse, {}, {}, "its lock file " + file.string()};
        }
        lockFileUnusable = "the lock file " + file.string() + " takes no lock: " + SystemWords(err);
    } else {
        // A lock file the user may not open may still be held by another user's copy.
        struct stat lockStat {};
        if (::lstat(file.c_str(), &lockStat) == 0 && S_ISREG(lockStat.st_mode) && LockHolder(lockStat))
            return HeldByAnother(lockStat, "its lock file " + file.string());
    }

    // Where no lock file can be used, the folder itself is held: anyone who may read it may
    // lock it, so a second copy there is told as in a folder that takes a lock file.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Unlockable(lockFileUnusable + ", and the folder cannot be opened: " + SystemWords(errno));
    const int err = TakeLock(fd, folder);
    if (err == 0) {
        HeldFolders()[key] = {fd, true};
        return {FolderHold::Held, {}, {}, {}};
    }
    ::close(fd);
    if (err == EWOULDBLOCK) return HeldByAnother(st, "the folder itself");
    return HoldThroughRunFile(folder, key,
                              lockFileUnusable + ", and the folder takes no lock: " + SystemWords(err));
}

int FolderHeldThroughItself(const std::filesystem::path& folder)
{
    const std::lock_guard<std::mutex> hold(Guard());
    ForgetHoldsOfAnotherProcess();
    struct stat st {};
    if (::stat((folder.empty() ? std::filesystem::path(".") : folder).c_str(), &st) != 0) return -1;
    const auto it = HeldFolders().find(std::make_pair(st.st_dev, st.st_ino));
    return it != HeldFolders().end() && it->second.throughItself ? it->second.fd : -1;
}
