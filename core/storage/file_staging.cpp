// New contents staged under temporary names beside their files, and several files replaced
// by renames once all are staged.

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

namespace filesteps {

void RemoveTemporaries(const std::vector<Staged>& staged, std::size_t from)
{
    for (std::size_t i = from; i < staged.size(); ++i) RemoveFile(staged[i].temp);
}

// Writes one file's new contents to its temporary file and flushes it to the disk; with
// `readBack`, also checks that the disk gives them back. `name`, when given, is the
// temporary file's name, chosen beforehand.
Staged Stage(const fs::path& path, std::string_view bytes, bool readBack, const fs::path& name, NewFileOwner owner)
{
    Staged s;
    s.target = FollowLinks(path);
    s.temp = name;
    // Judged as it stands: a link put in its place since it was followed is no file to take
    // the permissions and owner of.
    struct stat old {};
    const bool exists = ::lstat(s.target.c_str(), &old) == 0;
    if (exists && S_ISLNK(old.st_mode)) FailChanged(path);
    // A rename cannot put a file where a folder is; found now, it fails before anything
    // is replaced.
    if (exists && S_ISDIR(old.st_mode)) Fail("cannot replace", path, EISDIR);
    // Nor is a device, a pipe or a socket replaced by a file: what it is stays, and it is
    // written as a plain write writes it, or refused.
    if (exists && !S_ISREG(old.st_mode))
        throw TemporaryRefused("cannot write " + path.string() + ": not a regular file", EINVAL);
    // A rename would replace a file the user may not write (a read-only file, another
    // user's file) as long as he may write the folder: refuse it as opening it would. The
    // program's own record replaces whatever stood at its name, which a replacement keeps.
    const bool asOld = exists && owner == NewFileOwner::AsTheOldFile;
    if (asOld && ::faccessat(AT_FDCWD, s.target.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0)
        Fail("cannot write", path, errno);
    const int fd = CreateTemporary(s.target, s.temp);
    if (fd < 0) {
        const int err = errno;
        if (exists && FileWriteError::IsWriteRefused(err))
            throw TemporaryRefused("cannot write " + path.string() + ": " + SystemWords(err), err);
        Fail("cannot write", path, err);
    }
    int err = 0;
    if (asOld) err = KeepPermissions(fd, s.target, old);
    if (err == 0 && !WriteAll(fd, bytes, s.temp)) err = errno;
    if (err == 0 && !Flush(fd, s.temp)) err = errno;
    if (err == 0 && readBack && !ReadsBack(fd, s.temp, bytes)) err = errno;
    // The descriptor is closed whether or not the writing worked.
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        RemoveFile(s.temp);
        Fail("cannot write", path, err);
    }
    return s;
}

// Whether a failed link says that the folder takes no second names at all (FAT, some
// network folders: EPERM; ENOTSUP, the same value as EOPNOTSUPP; EXDEV), or that the file
// has as many as it may (EMLINK), rather than that the disk failed.
bool LinksRefused(int err) { return err == EPERM || err == EOPNOTSUPP || err == EXDEV || err == EMLINK; }

// A copy of the file `existing`, named as a temporary file of `target` is, with its
// permissions and where it may its owner, flushed and read back whole. False with errno
// set; no copy is then left.
bool CopyTemporary(const fs::path& existing, const fs::path& target, fs::path& copy)
{
    struct stat st {};
    if (::stat(existing.c_str(), &st) != 0) return false;
    errno = 0;
    const std::optional<std::string> bytes = ReadFileBytes(existing);
    if (!bytes) {
        if (errno == 0) errno = EFBIG;
        return false;
    }
    const int fd = CreateTemporary(target, copy);
    if (fd < 0) return false;
    int err = 0;
    err = KeepPermissions(fd, existing, st);
    if (err == 0 && !WriteAll(fd, *bytes, copy)) err = errno;
    if (err == 0 && !Flush(fd, copy)) err = errno;
    if (err == 0 && !ReadsBack(fd, copy, *bytes)) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0) return true;
    RemoveFile(copy);
    errno = err;
    return false;
}

// A second name of the existing file `existing`, or where the folder refuses one, a copy;
// named as a temporary file of `target` is. False with errno set.
bool KeepUnderSecondName(const fs::path& existing, const fs::path& target, fs::path& kept)
{
    // Another user's file is copied: a second name of it would be his file still, which no
    // undo puts back, and which a folder that keeps files to their owners would not let the
    // user remove again.
    struct stat st {};
    if (::lstat(existing.c_str(), &st) == 0 && !OwnedByUser(existing, st)) return CopyTemporary(existing, target, kept);
    if (LinkTemporary(existing, target, kept)) return true;
    if (!LinksRefused(errno)) return false;
    return CopyTemporary(existing, target, kept);
}

}  // namespace filesteps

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
        if (!RenameFile(staged[i].temp, staged[i].target)) {
            const int err = errno;
            RemoveTemporaries(staged, i);
            std::string message = "cannot replace " + files[i].path.string() + ": " + SystemWords(err);
            for (std::size_t k = 0; k < i; ++k)
                message += (k == 0 ? "; replaced before it: " : ", ") + files[k].path.string();
            if (i == 0 && (err == EPERM || err == EACCES)) throw RenameRefused(message, err);
            throw FileWriteError(message, err);
        }
    }
    std::vector<fs::path> targets;
    for (const Staged& s : staged) targets.push_back(s.target);
    for (const fs::path& folder : FoldersOf(targets)) FlushFolder(folder);
}
