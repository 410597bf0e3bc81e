#pragma once
// A file system for tests that fails where it is told: a step the hook refuses fails with
// the errno value it gives, a disk that fills up after so many bytes, write calls that take
// fewer bytes than they are given, and files taken for another user's. Faults() is handed
// in for the whole test program when first used; each setter's nothing (or no function)
// gives back the real system's behaviour.

#include "core/storage/filesystem.h"

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <utility>

class FaultyFileSystem : public FileSystem {
public:
    void setStepHook(std::function<int(FileStep, const std::filesystem::path&)> hook) { m_hook = std::move(hook); }
    void setDiskSpace(std::optional<std::uintmax_t> bytes) { m_room = bytes; }
    void setShortWrites(std::optional<std::size_t> bytes) { m_most = bytes; }
    void setForeignFiles(std::function<bool(const std::filesystem::path&)> foreign) { m_foreign = std::move(foreign); }
    // The one file (its inode) taken for another user's at whatever name it stands.
    void setForeignInode(std::optional<ino_t> inode) { m_foreignInode = inode; }
    void setLockWait(std::optional<std::chrono::milliseconds> wait) { m_lockWait = wait; }

    int stepFault(FileStep step, const std::filesystem::path& path) override { return m_hook ? m_hook(step, path) : 0; }
    std::optional<std::uintmax_t> roomLeft() const override { return m_room; }
    void takeRoom(std::uintmax_t bytes) override
    {
        if (m_room) *m_room -= bytes;
    }
    std::optional<std::size_t> mostPerWrite() const override { return m_most; }
    bool foreign(const std::filesystem::path& path, const struct stat& st) const override
    {
        return (m_foreign && m_foreign(path)) || (m_foreignInode && st.st_ino == *m_foreignInode);
    }
    std::chrono::milliseconds lockWait() const override { return m_lockWait.value_or(FileSystem::lockWait()); }

private:
    std::function<int(FileStep, const std::filesystem::path&)> m_hook;
    std::optional<std::uintmax_t> m_room;
    std::optional<std::size_t> m_most;
    std::function<bool(const std::filesystem::path&)> m_foreign;
    std::optional<ino_t> m_foreignInode;
    std::optional<std::chrono::milliseconds> m_lockWait;
};

inline FaultyFileSystem& Faults()
{
    static FaultyFileSystem files;
    static FileSystemInUse handedIn(files);
    return files;
}
