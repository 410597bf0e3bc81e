// A file written in place, where its folder takes no new file: the old bytes are kept until
// the new ones read back.

#include "core/storage/file_steps.h"
#include "core/storage/filesystem.h"
#include "core/storage/system_words.h"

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

// Room for a file of `oldSize` bytes to grow to `size`, taken before any of its bytes
// changes and without changing its length or contents (the room lies past its end until the
// write fills it), so that a full disk refuses the write while the old file is whole. A
// file system that cannot reserve room (it says so) goes without: should the disk fill up
// during the write, the old bytes are put back.
bool ReserveRoom(int fd, const fs::path& path, std::size_t oldSize, std::size_t size)
{
    if (size <= oldSize) return true;
    const std::uintmax_t growth = size - oldSize;
    int err = 0;
    if (!Allowed(FileStep::Reserve, path)) {
        err = errno;
    } else if (const std::optional<std::uintmax_t> left = Files().roomLeft()) {
        if (*left < growth) err = ENOSPC;
        else Files().takeRoom(growth);
    } else if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0) {
        err = errno;
    }
    if (err == 0 || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL) return true;
    errno = err;
    return false;
}

bool Truncate(int fd, const fs::path& path, std::size_t size)
{
    return Allowed(FileStep::Truncate, path) && ::ftruncate(fd, static_cast<off_t>(size)) == 0;
}

bool WriteAt(int fd, off_t at, std::string_view bytes, const fs::path& path)
{
    return ::lseek(fd, at, SEEK_SET) == at && WriteAll(fd, bytes, path, false);
}

// Writes `bytes` over the file of `length` bytes from its start and cuts it to their length,
// on the disk. The file's first byte is first set to the mark of a write in place and put on
// the disk; the rest of the new text follows, is cut to its length and put on the disk, and
// only then does the new first byte replace the mark. A program or a computer that ends at
// any step before that leaves a file that begins with the mark, which the readers of the
// program's files refuse as cut short, never the new text's head on the old one's tail.
bool Overwrite(int fd, const fs::path& path, std::string_view bytes, std::size_t length)
{
    if (bytes.empty()) return Truncate(fd, path, 0) && Flush(fd, path);
    if (!WriteAt(fd, 0, std::string_view(&kInPlaceWriteMark, 1), path) || !Flush(fd, path)) return false;
    if (!WriteAt(fd, 1, bytes.substr(1), path)) return false;
    if (bytes.size() < length && !Truncate(fd, path, bytes.size())) return false;
    if (!Flush(fd, path)) return false;
    return WriteAt(fd, 0, bytes.substr(0, 1), path) && Flush(fd, path);
}

}  // namespace

namespace filesteps {

// Writes the whole new text over the old file, cuts what is left of the old one, puts the
// file on the disk and reads it back. The old bytes are read first and kept meanwhile: when
// any step fails they are written back, and the file is read back before it is said to be
// as it was; when it is not, the error says what it holds.
void WriteInPlace(const fs::path& path, std::string_view bytes)
{
    // The file is judged as it stands, and what is opened must be that very file: another
    // user who may write in its folder could otherwise put a link to a file of the user's, or
    // a file of his own, in its place between the look and the open.
    const fs::path target = FollowLinks(path);
    struct stat judged {};
    if (::lstat(target.c_str(), &judged) != 0) Fail("cannot write", path, errno);
    if (S_ISLNK(judged.st_mode)) FailChanged(path);
    RefuseAnotherUsersFile(path, target, judged);
    if (!Allowed(FileStep::Write, target)) Fail("cannot write", path, errno);
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0 && errno == ELOOP) FailChanged(path);
    if (fd < 0) Fail("cannot write", path, errno);
    int err = 0;
    struct stat st {};
    std::string old;
    if (::fstat(fd, &st) != 0) err = errno;
    else if (st.st_dev != judged.st_dev || st.st_ino != judged.st_ino) {
        ::close(fd);
        FailChanged(path);
    } else if (S_ISCHR(st.st_mode)) {
        // A device takes the bytes as a plain write gives them, or refuses them (a full one
        // says so); it has no contents of its own to keep.
        if (!WriteAll(fd, bytes, target, false)) err = errno;
        ::close(fd);
        if (err != 0) Fail("cannot write", path, err);
        return;
    }
    else if (!S_ISREG(st.st_mode)) err = EINVAL;
    else if (!ReadFromStart(fd, old, kMaxFileBytes, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0))))
        err = errno;
    else if (old.size() > kMaxFileBytes) err = EFBIG;
    if (err != 0) {
        // Nothing was changed.
        ::close(fd);
        Fail("cannot write", path, err);
    }

    bool written = false;
    if (!ReserveRoom(fd, target, old.size(), bytes.size())) err = errno;
    if (err == 0) {
        written = true;
        if (!Overwrite(fd, target, bytes, old.size())) err = errno;
    }
    if (err == 0 && !ReadsBack(fd, target, bytes)) err = errno;
    if (err == 0) {
        // Flushed and read back: a failure to close says nothing more of the file.
        ::close(fd);
        return;
    }

    int putBack = 0;
    if (written && !Overwrite(fd, target, old, std::max(old.size(), bytes.size()))) putBack = errno;
    std::string held;
    const bool readable = ReadBack(fd, target, held, std::max(old.size(), bytes.size()));
    const int readErr = errno;
    ::close(fd);
    if (putBack == 0 && readable && held == old) Fail("cannot write", path, err);

    std::string message = Reason("cannot write", path, err);
    if (putBack != 0)
        message += std::string("; its old contents could not be written back (") + SystemWords(putBack) + ")";
    if (!readable)
        message +=
            std::string("; it cannot be read back (") + SystemWords(readErr) + "), so what it holds is not known";
    else if (held == old) message += "; it reads as it was, but may not be so on the disk";
    else if (held == bytes) message += "; it holds the new contents, but they may not all be on the disk";
    else message += "; it now holds neither its old nor its new contents";
    throw FileWriteError(message, err, false);
}

}  // namespace filesteps
