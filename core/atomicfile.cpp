#include "core/atomicfile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::optional<std::uintmax_t>& DiskSpaceLeft()
{
    static std::optional<std::uintmax_t> left;
    return left;
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int err)
{
    throw FileWriteError(what + " " + path.string() + ": " + std::strerror(err));
}

// The file a path names once symbolic links are followed; a link that points nowhere
// yet names the file to create.
fs::path FollowLinks(const fs::path& path)
{
    fs::path p = path;
    for (int hops = 0;; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
        if (hops == 40) Fail("cannot write", path, ELOOP);
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) Fail("cannot write", path, ec.value());
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
}

// A new file beside the target, in the same folder so that the rename stays on one file
// system. The process id and a counter make its name unique among running copies.
int CreateTemporary(const fs::path& target, fs::path& temp)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target;
        temp += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes all bytes; false with errno set when the disk (or the tests' stand-in) refuses.
bool WriteAll(int fd, std::string_view bytes)
{
    std::optional<std::uintmax_t>& left = DiskSpaceLeft();
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t chunk = bytes.size() - done;
        if (left) {
            if (*left == 0) {
                errno = ENOSPC;
                return false;
            }
            chunk = static_cast<std::size_t>(std::min<std::uintmax_t>(chunk, *left));
        }
        const ssize_t n = ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
        if (left) *left -= static_cast<std::uintmax_t>(n);
    }
    return true;
}

struct Staged {
    fs::path target;
    fs::path temp;
};

void RemoveTemporaries(const std::vector<Staged>& staged, std::size_t from)
{
    for (std::size_t i = from; i < staged.size(); ++i) ::unlink(staged[i].temp.c_str());
}

// Writes one file's new contents to its temporary file and flushes it to the disk.
Staged Stage(const fs::path& path, std::string_view bytes)
{
    Staged s;
    s.target = FollowLinks(path);
    struct stat old {};
    const bool exists = ::stat(s.target.c_str(), &old) == 0;
    // A rename cannot put a file where a folder is; found now, it fails before anything
    // is replaced.
    if (exists && S_ISDIR(old.st_mode)) Fail("cannot replace", path, EISDIR);
    const int fd = CreateTemporary(s.target, s.temp);
    if (fd < 0) Fail("cannot write", path, errno);
    int err = 0;
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) err = errno;
    if (err == 0 && !WriteAll(fd, bytes)) err = errno;
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    // The descriptor is closed whether or not the writing worked.
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(s.temp.c_str());
        Fail("cannot write", path, err);
    }
    return s;
}

// A rename is on the disk only once its folder is; a folder that cannot be flushed (some
// file systems refuse) changes nothing about the files, which are in place already.
void FlushFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void ReplaceFilesTogether(std::span<const NewFileContents> files)
{
    std::vector<Staged> staged;
    staged.reserve(files.size());
    try {
        for (const NewFileContents& f : files) staged.push_back(Stage(f.path, f.bytes));
    } catch (const FileWriteError&) {
        RemoveTemporaries(staged, 0);
        throw;
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        if (std::rename(staged[i].temp.c_str(), staged[i].target.c_str()) != 0) {
            const int err = errno;
            RemoveTemporaries(staged, i);
            std::string message = "cannot replace " + files[i].path.string() + ": " + std::strerror(err);
            for (std::size_t k = 0; k < i; ++k)
                message += (k == 0 ? "; replaced before it: " : ", ") + files[k].path.string();
            throw FileWriteError(message);
        }
    }
    std::vector<fs::path> folders;
    for (const Staged& s : staged)
        if (std::find(folders.begin(), folders.end(), s.target.parent_path()) == folders.end())
            folders.push_back(s.target.parent_path());
    for (const fs::path& folder : folders) FlushFolder(folder);
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes)
{
    const NewFileContents one{path, bytes};
    ReplaceFilesTogether(std::span(&one, 1));
}

std::optional<std::string> ReadFileBytes(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void SetDiskSpaceForTests(std::optional<std::uintmax_t> bytes) { DiskSpaceLeft() = bytes; }
