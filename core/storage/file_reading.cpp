// Whole files read into memory: plain files only, never waited on, bounded.

#include "core/storage/file_steps.h"
#include "core/storage/filesystem.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

using namespace filesteps;

namespace {

FileIdentity IdentityFrom(const struct stat& st)
{
    FileIdentity id;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.inode = static_cast<std::uint64_t>(st.st_ino);
    id.size = st.st_size > 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    id.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.regular = S_ISREG(st.st_mode);
    return id;
}

// Room for the bytes read: a buffer of its own, not filled before the read.
struct BufferRoom {
    FileBuffer buffer;
    std::size_t room = 0;
    char* data() { return buffer.data.get(); }
    void grow(std::size_t to, std::size_t used)
    {
        auto larger = std::make_unique_for_overwrite<char[]>(to);
        if (used > 0) std::memcpy(larger.get(), buffer.data.get(), used);
        buffer.data = std::move(larger);
        room = to;
    }
    FileBuffer take(std::size_t used)
    {
        buffer.size = used;
        return std::move(buffer);
    }
};

// The same in a string, so that a caller that keeps a string gets the very bytes read, never
// a copy of them.
struct StringRoom {
    std::string text;
    std::size_t room = 0;
    char* data() { return text.data(); }
    void grow(std::size_t to, std::size_t)
    {
        text.resize(to);
        room = to;
    }
    std::string take(std::size_t used)
    {
        text.resize(used);
        return std::move(text);
    }
};

// Reads an open file to its end, or nothing past `maxBytes` or on a read error; closes it.
// A plain file whose size is already past `maxBytes` is refused before any of it is read.
template <typename Room>
auto ReadToEnd(int fd, std::size_t maxBytes, FileIdentity* identity) -> std::optional<decltype(Room{}.take(0))>
{
    struct stat st {};
    const bool stated = ::fstat(fd, &st) == 0;
    if (identity) *identity = FileIdentity{};
    if (stated && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        errno = EFBIG;
        return std::nullopt;
    }
    // The size reported is only a hint for the room: some files report 0 or less than they
    // hold, and the reading goes on to the end in any case. One byte more than the file
    // holds is room for the read that finds its end. Room beyond `maxBytes` + 1 is never
    // made: a file that fills it holds too much.
    const std::size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    std::size_t room = std::size_t{1} << 16;
    if (stated && S_ISREG(st.st_mode) && st.st_size > 0) room = static_cast<std::size_t>(st.st_size) + 1;
    Room bytes;
    bytes.grow(std::min(room, cap), 0);
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.room) {
            if (used >= cap) break;
            bytes.grow(std::min(std::max(2 * used, used + (std::size_t{1} << 16)), cap), used);
        }
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.room - used);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (used > maxBytes) {
        errno = EFBIG;
        return std::nullopt;
    }
    if (identity && stated) *identity = IdentityFrom(st);
    return bytes.take(used);
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return IdentityFrom(st);
}

namespace {

// A plain file opened for reading, or -1: opened without waiting, so that a pipe with no
// writer cannot hold the program, and given up at once unless it is a plain file (a pipe, a
// device or a socket says nothing the program could use, and may never end).
int OpenPlainFile(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<FileBuffer> ReadFileBuffer(const fs::path& path, std::size_t maxBytes, FileIdentity* identity)
{
    if (identity) *identity = FileIdentity{};
    const int fd = OpenPlainFile(path);
    if (fd < 0) return std::nullopt;
    return ReadToEnd<BufferRoom>(fd, maxBytes, identity);
}

std::optional<std::string> ReadFileBytes(const fs::path& path, std::size_t maxBytes, FileIdentity* identity)
{
    if (identity) *identity = FileIdentity{};
    const int fd = OpenPlainFile(path);
    if (fd < 0) return std::nullopt;
    return ReadToEnd<StringRoom>(fd, maxBytes, identity);
}

std::optional<std::string> ReadOpenFileBytes(int fd, std::size_t maxBytes)
{
    if (fd < 0) return std::nullopt;
    return ReadToEnd<StringRoom>(fd, maxBytes, nullptr);
}

std::optional<std::string> ReadPlainFileBytes(const fs::path& path, std::size_t maxBytes, Utf16Text utf16)
{
    std::optional<std::string> bytes = ReadFileBytes(path, maxBytes);
    if (bytes && JudgeTextBytes(*bytes, utf16) != TextBytesKind::Text) {
        errno = EILSEQ;
        return std::nullopt;
    }
    return bytes;
}
