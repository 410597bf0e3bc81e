#include "core/folderlock.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folders this process holds, by device and inode, with the open lock files that hold
// them; never closed, so each lock lasts as long as the process.
std::map<std::pair<dev_t, ino_t>, int>& HeldFolders()
{
    static std::map<std::pair<dev_t, ino_t>, int> held;
    return held;
}

}  // namespace

FolderHold HoldProgramFolder(const std::filesystem::path& programFolder)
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
    if (::stat(folder.c_str(), &st) != 0) return FolderHold::Unlockable;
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
    if (HeldFolders().contains(key)) return FolderHold::Held;

    const std::filesystem::path file = folder / kProgramLockFile;
    // A lock file that is there may be locked through a descriptor for reading alone, so a
    // folder the user may not write in is still held when the file was made before.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return FolderHold::Unlockable;
    struct stat lockStat {};
    if (::fstat(fd, &lockStat) != 0 || !S_ISREG(lockStat.st_mode)) {
        ::close(fd);
        return FolderHold::Unlockable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        return err == EWOULDBLOCK ? FolderHold::InUse : FolderHold::Unlockable;
    }
    HeldFolders()[key] = fd;
    return FolderHold::Held;
}
