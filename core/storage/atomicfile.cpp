#include "core/storage/atomicfile.h"

#include "core/storage/file_steps.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

using namespace filesteps;

void WriteFileAtomically(const fs::path& path, std::string_view bytes, LeftTemporaries left)
{
    const NewFileContents one{path, bytes};
    try {
        ReplaceFilesTogether(std::span(&one, 1));
    } catch (const TemporaryRefused&) {
        // A user who may write the file is not refused because its folder may not be
        // written: the whole text is at hand, and the file takes it in place.
        WriteInPlace(path, bytes);
    } catch (const RenameRefused&) {
        WriteInPlace(path, bytes);
    }
    RemoveStaleTemporariesOf(path, left);
}

namespace {

// Whether `path` is a plain file of the running user's alone, which he may write, holding
// exactly `bytes`: the file a replacement by them would leave.
bool HoldsAlready(const fs::path& path, std::string_view bytes)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return false;
    if (st.st_uid != ::geteuid() || Files().foreign(path, st)) return false;
    if (static_cast<std::uintmax_t>(st.st_size) != bytes.size()) return false;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat opened {};
    bool same = ::fstat(fd, &opened) == 0 && opened.st_ino == st.st_ino && opened.st_dev == st.st_dev &&
                opened.st_size == st.st_size;
    std::string held(bytes.size(), '\0');
    std::size_t got = 0;
    while (same && got < held.size()) {
        const ssize_t n = ::read(fd, held.data() + got, held.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) same = false;
        else got += static_cast<std::size_t>(n);
    }
    char more = 0;
    if (same) same = ::read(fd, &more, 1) == 0;
    ::close(fd);
    return same && held == bytes;
}

}  // namespace

void SaveFileAtomically(const fs::path& path, std::string_view bytes)
{
    if (!HoldsAlready(path, bytes)) {
        WriteFileAtomically(path, bytes);
        return;
    }
    RemoveStaleTemporariesOf(path, LeftTemporaries::RemoveTheFiles);
}
