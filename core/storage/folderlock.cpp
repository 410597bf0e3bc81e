#include "core/storage/folderlock.h"

#include "core/storage/atomicfile.h"
#include "core/storage/file_owners.h"
#include "core/storage/file_steps.h"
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

// What stands at a name: its kind of file.
const char* WhatStands(mode_t mode)
{
    return S_ISREG(mode)                          ? "a plain file"
           : S_ISLNK(mode)                        ? "a link"
           : S_ISFIFO(mode)                       ? "a named pipe"
           : S_ISDIR(mode)                        ? "a folder"
           : S_ISCHR(mode) || S_ISBLK(mode)       ? "a device"
           : S_ISSOCK(mode)                       ? "a socket"
                                                  : "no plain file";
}

// What stands where the lock file should be when it is no plain file; empty when it is one or
// nothing is there.
std::string NoPlainFile(const std::filesystem::path& file)
{
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return "the lock file " + file.string() + " is " + WhatStands(st.st_mode) + ", not a plain file";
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

// What stands at a name of the run file's (the run file or a takeover name), judged by the
// file opened there, never by a look at the name before or after.
struct RunFileFound {
    bool gone = false;              // nothing there
    std::string refusal;            // no plain file of the user's: what it is, and whose
    bool theUsers = false;          // a plain file of the user's own
    struct stat st {};
    std::optional<RunFacts> facts;  // the process it names; nothing where it names none (yet)
    std::string owner;              // another user's: whose it is; empty for the user's own
    int unreadable = 0;             // the system's reason where nothing there could be looked at
};

// Whose the file `st` describes, found at `file`, is: nothing for the user's own.
std::optional<std::string> RunFileOwner(const std::filesystem::path& file, const struct stat& st)
{
    if (filesteps::OwnedByUser(file, st)) return std::nullopt;
    return st.st_uid == ::geteuid() ? std::string("another user") : UserName(st.st_uid);
}

// Something at the run file's name that the program may not take as a run file of the user's:
// what it is and whose, and who can remove it.
std::string RunFileRefusal(const std::filesystem::path& file, const struct stat& st,
                           const char* ofAPlainFile = "that names no copy of the program that runs")
{
    const std::optional<std::string> owner = RunFileOwner(file, st);
    const std::string said = "the run file " + file.string() + " is " + WhatStands(st.st_mode) + " of " +
                             owner.value_or("yours") + " " + (S_ISREG(st.st_mode) ? ofAPlainFile : "and not a plain file");
    if (!owner) return said + "; remove it, and start the program again";
    return said + "; only " + *owner + " or the administrator can remove it. To run the program now, copy this "
                  "program folder to a folder of your own and start it from there";
}

RunFileFound FindRunFile(const std::filesystem::path& file)
{
    RunFileFound found;
    // Not followed, and never waited on: a named pipe or a device opens at once.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT || ::lstat(file.c_str(), &found.st) != 0) {
            if (err == ENOENT || errno == ENOENT) found.gone = true;
            else {
                found.unreadable = err;
                found.refusal = "the run file " + file.string() + " cannot be read: " + SystemWords(err);
            }
            return found;
        }
        found.refusal = RunFileRefusal(file, found.st, "that cannot be read");
        return found;
    }
    if (::fstat(fd, &found.st) != 0 || !S_ISREG(found.st.st_mode)) {
        ::close(fd);
        found.refusal = RunFileRefusal(file, found.st);
        return found;
    }
    const std::optional<std::string> owner = RunFileOwner(file, found.st);
    found.theUsers = !owner;
    // Named only for another user's: asking the system's user list for a name nobody reads
    // cost each start (each racing start too) more than all else it does with the file.
    if (owner) found.owner = *owner;
    const std::optional<std::string> bytes = ReadOpenFileBytes(fd, 4096);
    if (bytes) found.facts = ReadRunFile(*bytes);
    return found;
}

// A file made only where nothing is at its name, holding `text` on the disk: its descriptor,
// or -1 with errno.
int MakeOnlyWhereNone(const std::filesystem::path& file, const std::string& text)
{
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return -1;
    if (::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0) return fd;
    const int err = errno;
    ::close(fd);
    ::unlink(file.c_str());
    errno = err;
    return -1;
}

enum class TakeOver { Taken, Lost, InProgress, Refused, Failed };

struct TakeOverResult {
    TakeOver outcome = TakeOver::Failed;
    int fd = -1;            // Taken: the run file, this process's now
    std::string said;       // Refused, Failed: why; InProgress: the process that takes it over
    std::string remedy;     // InProgress: what the user can do where that process is not told
};

TakeOverResult Result(TakeOver outcome, std::string said = {}, std::string remedy = {})
{
    return {outcome, -1, std::move(said), std::move(remedy)};
}

// Something at a takeover name of the stale run file `file` that is no takeover file of the
// user's. The run file is the user's own: once she removes it, the next start makes one anew,
// whatever stands at the names of the one removed.
std::string TakeoverNameRefusal(const std::filesystem::path& file, pid_t stalePid, const std::filesystem::path& name,
                                const RunFileFound& found)
{
    const std::string what = found.unreadable != 0
                                 ? "cannot be read: " + SystemWords(found.unreadable)
                                 : std::string("is ") + WhatStands(found.st.st_mode) + " of " +
                                       RunFileOwner(name, found.st).value_or("yours");
    return "the run file " + file.string() + ", left by process " + std::to_string(stalePid) +
           " that no longer runs, cannot be taken over: " + name.string() + ", the name it is taken over by, " +
           what + "; remove the run file " + file.string() + ", which is yours, and start the program again";
}

// Takes over the stale run file `stale` found at `file` in one step. Of all the starts that
// judged it stale, the one that makes the first of its takeover names whose maker still runs
// replaces it: while the run file is that file, no other process changes it (a file made only
// where none is there is not made, and its maker has ended), so a rename over it replaces
// exactly the file judged. The others are told that a copy takes the folder over. The names
// are the stale file's own (its inode and the process it names), so that a start that judged
// an earlier run file stale never takes them; one whose maker ended is passed over for the next.
TakeOverResult TakeOverStale(const std::filesystem::path& file, const RunFileFound& stale, const RunFacts& self)
{
    const std::string text = RunFileText(self);
    const std::string base = file.string() + "." + std::to_string(stale.st.st_ino) + "-" +
                             std::to_string(stale.facts->pid) + ".take";
    constexpr int kNames = 8;
    for (int n = 1; n <= kNames; ++n) {
        const std::filesystem::path name = base + std::to_string(n);
        const int fd = MakeOnlyWhereNone(name, text);
        if (fd < 0) {
            if (errno != EEXIST) return Result(TakeOver::Failed, name.string() + " cannot be made: " + SystemWords(errno));
            const RunFileFound other = FindRunFile(name);
            if (other.gone) return Result(TakeOver::Lost);   // the stale file is gone, and its names with it
            if (!other.refusal.empty() || !other.theUsers)
                return Result(TakeOver::Refused, TakeoverNameRefusal(file, stale.facts->pid, name, other));
            if (!other.facts)
                return Result(TakeOver::InProgress, {},
                              "If no copy of the program runs from this folder, remove " + name.string() +
                                  ", which names no running copy.");
            if (MayStillRun(*other.facts, self))
                return Result(TakeOver::InProgress, "process " + std::to_string(other.facts->pid));
            continue;
        }
        struct stat now {};
        if (::lstat(file.c_str(), &now) != 0 || now.st_dev != stale.st.st_dev || now.st_ino != stale.st.st_ino ||
            now.st_mtim.tv_sec != stale.st.st_mtim.tv_sec || now.st_mtim.tv_nsec != stale.st.st_mtim.tv_nsec) {
            // Taken over already by a start that took the name before it was passed over.
            ::close(fd);
            ::unlink(name.c_str());
            return Result(TakeOver::Lost);
        }
        if (::rename(name.c_str(), file.c_str()) != 0) {
            const int err = errno;
            ::close(fd);
            ::unlink(name.c_str());
            return Result(TakeOver::Failed, "it cannot be replaced: " + SystemWords(err));
        }
        for (int ended = 1; ended < n; ++ended) ::unlink((base + std::to_string(ended)).c_str());
        return {TakeOver::Taken, fd, {}, {}};
    }
    return Result(TakeOver::Failed, "the starts that took it over before have all ended unfinished; remove the "
                                    "files " + base + "1 to " + std::to_string(kNames));
}

// The folder held through the run file open at `fd`, which names this process.
FolderHoldResult HeldThroughRunFile(int fd, const std::filesystem::path& file, std::pair<dev_t, ino_t> key)
{
    // The list is made before the removal is registered: objects made first go last at
    // the end, so the list is still there when the removal reads it.
    RunFilesMade().emplace_back(::getpid(), file);
    static const bool removedAtTheEnd = std::atexit(RemoveRunFiles) == 0;
    (void)removedAtTheEnd;
    HeldFolders()[key] = {fd, false};
    return {FolderHold::Held, {}, {}, {}};
}

// Holds the folder through a file made only where none is there, which names this process.
// One that names a process no longer running is stale, and taken over in one step. Anything
// else there (no plain file, another user's file) keeps every copy off the folder, and is
// said.
FolderHoldResult HoldThroughRunFile(const std::filesystem::path& folder, std::pair<dev_t, ino_t> key,
                                    const std::string& noLock)
{
    const std::filesystem::path file = folder / kProgramRunFile;
    const RunFacts self = ThisProcess();
    const std::string text = RunFileText(self);
    const std::string held = "its run file " + file.string();
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (const int fd = MakeOnlyWhereNone(file, text); fd >= 0) return HeldThroughRunFile(fd, file, key);
        if (errno != EEXIST)
            return Unlockable(noLock + "; and the run file " + file.string() + " cannot be made: " +
                              SystemWords(errno));
        const RunFileFound found = FindRunFile(file);
        if (found.gone) continue;
        if (!found.refusal.empty()) return {FolderHold::Refused, noLock + "; and " + found.refusal, {}, held};
        const bool mayRun = found.facts && MayStillRun(*found.facts, self);
        if (!found.theUsers) {
            // Another user's: his copy may run there, where the process it names is his (on this
            // machine, where its user can be told); one of his that names none is refused, and so
            // is one that names a process of someone else's, which is no copy of his.
            const std::optional<uid_t> runBy =
                mayRun && found.facts->host == self.host ? ProcessOwner(found.facts->pid) : std::nullopt;
            if (!mayRun || (runBy && *runBy != found.st.st_uid)) return {FolderHold::Refused, noLock + "; and " + RunFileRefusal(file, found.st), {}, held};
            return {FolderHold::InUseByAnotherUser, found.owner, "process " + std::to_string(found.facts->pid), held};
        }
        if (!found.facts) {
            // Made a moment ago and not written yet, or no run file of the program's.
            FolderHoldResult r{FolderHold::InUse, {}, {}, held};
            r.detail = "If no copy of the program runs from this folder, remove " + file.string() +
                       ", which names no running copy.";
            return r;
        }
        if (mayRun) {
            const std::string on = found.facts->host == self.host ? std::string() : " on the machine " + found.facts->host;
            FolderHoldResult r{FolderHold::InUse, {}, "process " + std::to_string(found.facts->pid) + on, held};
            if (!on.empty())
                r.detail = "If no copy of the program runs from this folder" + on + ", remove " + file.string() + ".";
            return r;
        }
        const TakeOverResult taken = TakeOverStale(file, found, self);
        switch (taken.outcome) {
        case TakeOver::Taken: return HeldThroughRunFile(taken.fd, file, key);
        case TakeOver::Lost: continue;
        case TakeOver::InProgress: return {FolderHold::InUse, taken.remedy, taken.said, held};
        case TakeOver::Refused: return {FolderHold::Refused, noLock + "; and " + taken.said, {}, held};
        case TakeOver::Failed:
            return Unlockable(noLock + "; and the run file " + file.string() + ", left by process " +
                              std::to_string(found.facts->pid) + " that no longer runs, cannot be taken over: " +
                              taken.said);
        }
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
