#pragma once
// One running copy of the program per program folder. Two copies on one folder would undo
// each other's saved settings and cabin files, share the files they hand from window to
// window, and read an edition that the other replaces under them; the second start is told
// and ends instead.
//
// The lock is held on a small file of the program folder, or on the folder itself, for as
// long as the process lives, and the system lets it go when the process ends in any way, a
// crash or a kill included, so that it never outlives its copy.

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

enum class FolderHold {
    Held,               // this process runs the folder now (held before, or taken by this call)
    InUse,              // another running copy of this user holds the folder
    InUseByAnotherUser, // a process of another user holds it: a copy he runs, or any process of
                        // his that holds the lock file or the folder
    Unlockable,         // no lock can be held there: neither the lock file nor the folder itself
                        // takes one, nor can a run file be made or taken over
    Refused,            // nothing takes a lock there, and what stands at the run file's name
                        // keeps every copy off the folder: something that is no plain file, or
                        // another user's file that names no running copy
};

// What HoldProgramFolder found, with what the start says about it: for Unlockable why (the
// lock file and the system's reason, or what stands in its place, and why the folder takes no
// lock), for InUseByAnotherUser the user's name (or number, where the system knows no name),
// for InUse held through a run file what the user can do where the holder cannot be checked,
// for Refused why no lock is taken, what stands at the run file's name and whose it is, and
// who can remove it.
struct FolderHoldResult {
    FolderHold hold = FolderHold::Unlockable;
    std::string detail;
    // InUse, InUseByAnotherUser: the process that holds the folder, "process 4711 (tavrin770)"
    // with the name the system gives it; empty where the system does not tell.
    std::string holder;
    // InUse, InUseByAnotherUser: what it holds, the lock file, the folder itself or the run file.
    std::string held;
    bool operator==(FolderHold h) const { return hold == h; }
};

inline constexpr const char* kProgramLockFile = "Tavrin770.lock";
// Where the file system takes no lock at all (a network folder without its lock service, some
// FUSE file systems), the folder is held through this file instead: made only where none is
// there, naming the process that made it (its number, machine, boot and start), and removed
// when that process ends in order. One that names a process no longer running on this machine
// is stale, and the next start takes it over, in one step: of starts that race for it, one
// goes on. One of another machine's is taken for running. Anything else at its name (a folder,
// a named pipe, a link, another user's file that names no running copy) is refused.
inline constexpr const char* kProgramRunFile = "Tavrin770.run";

// Takes the folder for this process unless another running process holds it. The lock is
// held on the lock file kProgramLockFile of the folder; where that cannot be made or used (a
// folder the user may not write in that holds none, something other than a plain file at its
// name), on the folder itself, which any user who may read the folder can lock, so that one
// copy runs per folder there too; where neither takes a lock, through kProgramRunFile. Calls for
// a folder this process holds already say Held.
FolderHoldResult HoldProgramFolder(const std::filesystem::path& programFolder);

// The descriptor of the folder through which this process holds it, where it holds the folder
// itself (no lock file could be used); -1 otherwise. A lock of the folder this process takes
// while it holds it so goes through this descriptor, and so is never kept from itself.
int FolderHeldThroughItself(const std::filesystem::path& folder);

// Who holds the whole-file lock (flock) of the file or folder `locked` describes, as far as the
// system tells: nothing when nobody does or it cannot be told.
struct LockHolding {
    pid_t pid = 0;
    std::optional<uid_t> user;   // nothing where the system does not tell
    std::string process;         // "process 4711 (tavrin770)"
    std::string userName;        // the user's name, or "user number N"; empty where not told
};
std::optional<LockHolding> WhoHoldsTheLock(const struct stat& locked);

// The user a running process belongs to (the system's own answer unless a test gives
// another); nothing when it cannot be told.
void SetProcessOwnerForTests(std::function<std::optional<uid_t>(pid_t)> owner);
