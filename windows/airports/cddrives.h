#pragma once
// Where the update looks for a CD. The drives D to M, B and A of the original desktop are
// folders here: each letter maps to the folder where that drive's disc is mounted, or to
// nothing. The desktop mapping gives the removable-media mount points found on this
// machine the letters D, E, F, ... in name order; tests install their own folders.

#include <filesystem>
#include <map>
#include <optional>

namespace airports {

class CdDrives {
public:
    virtual ~CdDrives() = default;
    // The folder of drive `letter` (upper case), or nothing when there is no such drive.
    virtual std::optional<std::filesystem::path> root(char letter) const = 0;
};

// A fixed letter-to-folder list.
class FolderDrives final : public CdDrives {
public:
    std::map<char, std::filesystem::path> roots;
    std::optional<std::filesystem::path> root(char letter) const override;
};

CdDrives& cdDrives();
void setCdDrives(CdDrives* drives);   // nullptr restores the desktop mapping

}  // namespace airports
