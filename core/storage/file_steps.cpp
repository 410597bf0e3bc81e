// Each step of a write (create, write, flush, link, rename, remove, read back), as the file
// system in use allows it, and the temporary names and folder flushes the writes share.

#include "core/storage/file_steps.h"
#include "core/storage/filesystem.h"
#include "core/storage/system_words.h"
#include "core/storage/temporary_names.h"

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
using filejournal::TemporaryName;

namespace filesteps {

bool Allowed(FileStep step, const fs::path& path)
{
    const int err = Files().stepFault(step, path);
    if (err == 0) return true;
    errno = err;
    return false;
}

bool RenameFile(const fs::path& from, const fs::path& to)
{
    return Allowed(FileStep::Rename, to) && std::rename(from.c_str(), to.c_str()) == 0;
}

// A file that is already gone counts as removed.
bool RemoveFile(const fs::path& path)
{
    if (!Allowed(FileStep::Remove, path)) return false;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool Flush(int fd, const fs::path& path) { return Allowed(FileStep::Flush, path) && ::fsync(fd) == 0; }

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int err)
{
    throw FileWriteError(what + " " + path.string() + ": " + SystemWords(err), err);
}

bool Exists(const fs::path& p)
{
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

// A temporary name of `target` that no file has now. Only this program, while it runs,
// makes files under names with its process id, so the name stays free until it does.
fs::path FreeTemporaryName(const fs::path& target)
{
    fs::path temp;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = TemporaryName(target);
        struct stat st {};
        if (::lstat(temp.c_str(), &st) != 0 && errno == ENOENT) break;
    }
    return temp;
}

// Opened for reading too, so that what is written may be read back. A `temp` already given
// is the name to make, else a free one is found.
int CreateTemporary(const fs::path& target, fs::path& temp)
{
    const bool named = !temp.empty();
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!named) temp = TemporaryName(target);
        if (!Allowed(FileStep::Create, temp)) return -1;
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST || named) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A second name of the existing file `existing`, made as a temporary file of `target` is;
// a `link` already given is the name to make.
bool LinkTemporary(const fs::path& existing, const fs::path& target, fs::path& link)
{
    const bool named = !link.empty();
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!named) link = TemporaryName(target);
        if (!Allowed(FileStep::Link, link)) return false;
        if (::link(existing.c_str(), link.c_str()) == 0) return true;
        if (errno != EEXIST || named) return false;
    }
    errno = EEXIST;
    return false;
}

// Writes all bytes; false with errno set when the file system in use refuses.
// Bytes written over a file's old ones take no room (`takesRoom` false).
bool WriteAll(int fd, std::string_view bytes, const fs::path& path, bool takesRoom)
{
    FileSystem& files = Files();
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t chunk = bytes.size() - done;
        const std::optional<std::uintmax_t> left = takesRoom ? files.roomLeft() : std::nullopt;
        if (left) {
            if (*left == 0) {
                errno = ENOSPC;
                return false;
            }
            chunk = static_cast<std::size_t>(std::min<std::uintmax_t>(chunk, *left));
        }
        if (const std::optional<std::size_t> most = files.mostPerWrite())
            chunk = std::min(chunk, std::max<std::size_t>(*most, 1));
        if (!Allowed(FileStep::Write, path)) return false;
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
        if (left) files.takeRoom(static_cast<std::uintmax_t>(n));
    }
    return true;
}

// Reads an open file from its start to its end into `out`, but no more than `most` bytes
// and one (so that a longer file shows as one); `expected` is the size it likely has. False
// with errno set on a read error.
bool ReadFromStart(int fd, std::string& out, std::size_t most, std::size_t expected)
{
    most = std::min(most, kMaxFileBytes);
    out.assign(std::min(expected, most) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == out.size()) {
            if (used > most) break;
            out.resize(std::min(std::max(2 * used, used + (std::size_t{1} << 16)), most + 1));
        }
        const ssize_t n = ::pread(fd, out.data() + used, out.size() - used, static_cast<off_t>(used));
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        used += static_cast<std::size_t>(n);
    }
    out.resize(used);
    return true;
}

// What a file that was written and flushed holds, read back from the disk where the system
// allows (its cached pages are dropped first); up to `most` bytes and one.
bool ReadBack(int fd, const fs::path& path, std::string& out, std::size_t most)
{
    if (!Allowed(FileStep::ReadBack, path)) return false;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    return ReadFromStart(fd, out, most, most);
}

// Whether a file that was written and flushed holds `expected`, read back from the disk
// where the system allows (its cached pages are dropped first). False with errno set: the
// read's own error, or EIO when the bytes differ.
bool ReadsBack(int fd, const fs::path& path, std::string_view expected)
{
    std::string bytes;
    if (!ReadBack(fd, path, bytes, expected.size())) return false;
    if (bytes == expected) return true;
    errno = EIO;
    return false;
}

int KeepPermissions(int fd, const fs::path& path, const struct stat& old)
{
    // The administrator may give any file to anyone: what he writes stays whose it was.
    if (::geteuid() == 0) {
        [[maybe_unused]] const int kept = ::fchown(fd, old.st_uid, old.st_gid);
        return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
    }
    if (OwnedByUser(path, old)) {
        // A group the user may not give his file stays the one the system gave it.
        [[maybe_unused]] const int kept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        return ::fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
    }
    // Another user's file: the user's own file now, with what his umask gives it, narrowed for
    // the group and others to what the old file allowed them; the owner's own bits are never
    // taken from the old file, which would leave the user a file he may not read or write.
    struct stat made {};
    if (::fstat(fd, &made) != 0) return errno;
    return ::fchmod(fd, made.st_mode & (old.st_mode | 0700) & 0777) == 0 ? 0 : errno;
}

// Whether a failed flush says that the file system has no flush of a folder at all, rather
// than that the disk failed.
bool FlushUnsupported(int err) { return err == EINVAL || err == EOPNOTSUPP || err == ENOSYS; }

// Puts a folder's entries (its renames) on the disk: 0 when they are, or when the file system
// does not flush folders (it says so); else the errno value of the failure.
int FlushFolderOrWhy(const fs::path& folder)
{
    const fs::path f = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    if (!Flush(fd, f) && !FlushUnsupported(errno)) err = errno;
    ::close(fd);
    return err;
}

// A rename is on the disk only once its folder is; where a later step does not depend on it
// being there, a folder that cannot be flushed changes nothing about the files, which are in
// place already.
void FlushFolder(const fs::path& folder) { FlushFolderOrWhy(folder); }

std::vector<fs::path> FoldersOf(const std::vector<fs::path>& files)
{
    std::vector<fs::path> folders;
    for (const fs::path& f : files)
        if (std::find(folders.begin(), folders.end(), f.parent_path()) == folders.end())
            folders.push_back(f.parent_path());
    return folders;
}

std::string Reason(const std::string& what, const fs::path& path, int err)
{
    return what + " " + path.string() + ": " + SystemWords(err);
}

// Whether two names lead to one folder, whatever links or spellings lie between.
bool SameFolder(const fs::path& a, const fs::path& b)
{
    struct stat sa {}, sb {};
    return ::stat((a.empty() ? fs::path(".") : a).c_str(), &sa) == 0 &&
           ::stat((b.empty() ? fs::path(".") : b).c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace filesteps
