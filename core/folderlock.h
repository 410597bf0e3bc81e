#pragma once
// One running copy of the program per program folder. Two copies on one folder would undo
// each other's saved settings and cabin files, share the files they hand from window to
// window, and read an edition that the other replaces under them; the second start is told
// and ends instead.
//
// The lock is held on a small file of the program folder for as long as the process lives,
// and the system lets it go when the process ends in any way, a crash or a kill included, so
// that it never outlives its copy.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

enum class FolderHold {
    Held,               // this process runs the folder now (held before, or taken by this call)
    InUse,              // another running copy of this user holds the folder
    InUseByAnotherUser, // a copy that another user runs holds it
    Unlockable,         // no lock can be held there: the lock file cannot be made, or is no plain
                        // file (a pipe, a folder, a device, a link), or the folder takes no locks
};

// What HoldProgramFolder found, with what the start says about it: for Unlockable why (the
// lock file and the system's reason, or what stands in its place), for InUseByAnotherUser
// the user's name (or number, where the system knows no name).
struct FolderHoldResult {
    FolderHold hold = FolderHold::Unlockable;
    std::string detail;
    bool operator==(FolderHold h) const { return hold == h; }
};

inline constexpr const char* kProgramLockFile = "Tavrin770.lock";

// Takes the folder for this process unless another running copy holds it. Calls for a folder
// this process holds already say Held.
FolderHoldResult HoldProgramFolder(const std::filesystem::path& programFolder);

// The user a running process belongs to (the system's own answer unless a test gives
// another); nothing when it cannot be told.
void SetProcessOwnerForTests(std::function<std::optional<uid_t>(pid_t)> owner);
