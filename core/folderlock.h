#pragma once
// One running copy of the program per program folder. Two copies on one folder would undo
// each other's saved settings and cabin files, share the files they hand from window to
// window, and read an edition that the other replaces under them; the second start is told
// and ends instead.
//
// The lock is held on a small file of the program folder for as long as the process lives,
// and the system lets it go when the process ends in any way, a crash or a kill included, so
// that it never outlives its copy.

#include <filesystem>

enum class FolderHold {
    Held,        // this process runs the folder now (held before, or taken by this call)
    InUse,       // another running copy holds the folder
    Unlockable,  // the folder has no lock file and takes none (read only), or no locks at all
};

inline constexpr const char* kProgramLockFile = "Tavrin770.lock";

// Takes the folder for this process unless another running copy holds it. Calls for a folder
// this process holds already say Held.
FolderHold HoldProgramFolder(const std::filesystem::path& programFolder);
