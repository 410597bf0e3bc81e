#pragma once
// The file system as the program's writes meet it: whether each step of a write may go on,
// how many bytes one write call takes, how much room is left for new contents and whose a
// file is. The program runs on the real one, which leaves all of that to the system; tests
// hand in one that fails a step, fills up, takes short writes or takes a file for another
// user's, and every write of the program meets it at the same places.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

struct stat;

// The steps of a write that change the disk or read back what it wrote. Reserve takes room
// for a file written in place to grow into; Truncate cuts such a file to its length;
// ReadBack reads what was written to check it; Lock comes before a journaled replacement
// waits for its folder's lock, with the journal.
enum class FileStep { Create, Write, Flush, Link, Rename, Remove, Reserve, Truncate, ReadBack, Lock };

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // 0 to go on with `step` on `path` (the file it touches), or the errno value it fails with.
    virtual int stepFault(FileStep step, const std::filesystem::path& path);
    // The bytes the new contents written from now on may take in all, which takeRoom
    // counts down; nothing: the disk's own room, which the system keeps.
    virtual std::optional<std::uintmax_t> roomLeft() const;
    virtual void takeRoom(std::uintmax_t bytes);
    // The most bytes one write call takes; nothing: what the system takes.
    virtual std::optional<std::size_t> mostPerWrite() const;
    // Whether the file at `path`, which `st` describes as it was looked at, is another user's
    // (neither the running user's nor the administrator's), whatever owner the system gives it.
    virtual bool foreign(const std::filesystem::path& path, const struct stat& st) const;
    // The longest a replacement waits for its folder's lock, which another running copy holds,
    // before it gives up naming the holder.
    virtual std::chrono::milliseconds lockWait() const;
};

// The file system every write meets now: the real one unless a test handed in another.
FileSystem& Files();

// Hands in a file system for as long as it lives, the one in use before coming back after.
class FileSystemInUse {
public:
    explicit FileSystemInUse(FileSystem& files);
    ~FileSystemInUse();
    FileSystemInUse(const FileSystemInUse&) = delete;
    FileSystemInUse& operator=(const FileSystemInUse&) = delete;

private:
    FileSystem* m_before;
};
