#include "core/atomicfile.h"

#include "core/journal_codec.h"
#include "core/sha256.h"
#include "core/temporary_names.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

using filejournal::DecodeJournal;
using filejournal::EncodeJournal;
using filejournal::IsTemporaryOf;
using filejournal::Journal;
using filejournal::JournalEntry;
using filejournal::TargetOf;
using filejournal::TemporaryName;
using filejournal::TemporarySuffix;
using filejournal::WriterOf;

namespace {

std::optional<std::uintmax_t>& DiskSpaceLeft()
{
    static std::optional<std::uintmax_t> left;
    return left;
}

std::function<int(FileStep, const fs::path&)>& StepHook()
{
    static std::function<int(FileStep, const fs::path&)> hook;
    return hook;
}

std::optional<std::size_t>& ShortWrites()
{
    static std::optional<std::size_t> most;
    return most;
}

// Whether a step may go on; the tests' hook may make it fail with an errno value.
bool Allowed(FileStep step, const fs::path& path)
{
    const auto& hook = StepHook();
    if (!hook) return true;
    const int err = hook(step, path);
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
    throw FileWriteError(what + " " + path.string() + ": " + std::strerror(err), err);
}

// The folder takes no new file (it is read-only, or the user may not write in it): a file
// the user may write is then written in place instead.
class TemporaryRefused : public FileWriteError {
public:
    using FileWriteError::FileWriteError;
};

// The folder takes the temporary file but refuses to rename it over the file (a folder
// where others may write, the file another user's): a file the user may write is then
// written in place, as a plain write would.
class RenameRefused : public FileWriteError {
public:
    using FileWriteError::FileWriteError;
};

std::function<bool(const fs::path&)>& ForeignFiles()
{
    static std::function<bool(const fs::path&)> foreign;
    return foreign;
}

// Whether the file `st` describes, found at `path`, is the running user's.
bool OwnedByUser(const fs::path& path, const struct stat& st)
{
    if (const auto& foreign = ForeignFiles(); foreign && foreign(path)) return false;
    return st.st_uid == ::geteuid();
}

// Whether a write may go through the link at `link`: only one that the user or the owner of
// its folder made. Another user who may write in the folder (a shared folder, one anyone may
// write in) could otherwise point the user's write at any file of his; the system refuses
// to follow such links only in a folder anyone may write in that keeps files to their owners,
// and this program follows links itself.
bool LinkMayBeFollowed(const fs::path& link)
{
    struct stat st {}, folder {};
    if (::lstat(link.c_str(), &st) != 0) return true;   // gone: nothing is written through it
    if (OwnedByUser(link, st)) return true;
    const fs::path parent = link.parent_path().empty() ? fs::path(".") : link.parent_path();
    const bool marked = ForeignFiles() && ForeignFiles()(link);
    return !marked && ::stat(parent.c_str(), &folder) == 0 && st.st_uid == folder.st_uid;
}

// The file a path names once symbolic links are followed; a link that points nowhere
// yet names the file to create. A link that another user made is not followed.
fs::path FollowLinks(const fs::path& path)
{
    fs::path p = path;
    for (int hops = 0;; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
        if (!LinkMayBeFollowed(p))
            throw FileWriteError("cannot write " + path.string() + ": " +
                                 (p == path ? std::string("it is") : p.string() + " is") +
                                 " a link that another user owns, which is not followed", 0);
        if (hops == 40) Fail("cannot write", path, ELOOP);
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) Fail("cannot write", path, ec.value());
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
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
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

// Writes all bytes; false with errno set when the disk (or the tests' stand-in) refuses.
// Bytes written over a file's old ones take no room (`takesRoom` false).
bool WriteAll(int fd, std::string_view bytes, const fs::path& path, bool takesRoom = true)
{
    std::optional<std::uintmax_t> noStandIn;
    std::optional<std::uintmax_t>& left = takesRoom ? DiskSpaceLeft() : noStandIn;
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
        if (const std::optional<std::size_t>& most = ShortWrites())
            chunk = std::min(chunk, std::max<std::size_t>(*most, 1));
        if (!Allowed(FileStep::Write, path)) return false;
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

struct Staged {
    fs::path target;
    fs::path temp;
};

void RemoveTemporaries(const std::vector<Staged>& staged, std::size_t from)
{
    for (std::size_t i = from; i < staged.size(); ++i) RemoveFile(staged[i].temp);
}

// The old file's owner and group where the user may give them away (the administrator
// may; any user may pass the file to another group of his); else the writer's.
void KeepOwner(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) return;
}

// Writes one file's new contents to its temporary file and flushes it to the disk; with
// `readBack`, also checks that the disk gives them back. `name`, when given, is the
// temporary file's name, chosen beforehand.
Staged Stage(const fs::path& path, std::string_view bytes, bool readBack = false, const fs::path& name = {})
{
    Staged s;
    s.target = FollowLinks(path);
    s.temp = name;
    struct stat old {};
    const bool exists = ::stat(s.target.c_str(), &old) == 0;
    // A rename cannot put a file where a folder is; found now, it fails before anything
    // is replaced.
    if (exists && S_ISDIR(old.st_mode)) Fail("cannot replace", path, EISDIR);
    // Nor is a device, a pipe or a socket replaced by a file: what it is stays, and it is
    // written as a plain write writes it, or refused.
    if (exists && !S_ISREG(old.st_mode))
        throw TemporaryRefused("cannot write " + path.string() + ": not a regular file", EINVAL);
    // A rename would replace a file the user may not write (a read-only file, another
    // user's file) as long as he may write the folder: refuse it as opening it would.
    if (exists && ::faccessat(AT_FDCWD, s.target.c_str(), W_OK, AT_EACCESS) != 0) Fail("cannot write", path, errno);
    const int fd = CreateTemporary(s.target, s.temp);
    if (fd < 0) {
        const int err = errno;
        if (exists && FileWriteError::IsWriteRefused(err))
            throw TemporaryRefused("cannot write " + path.string() + ": " + std::strerror(err), err);
        Fail("cannot write", path, err);
    }
    int err = 0;
    if (exists) KeepOwner(fd, old);
    if (exists && ::fchmod(fd, old.st_mode & 07777) != 0) err = errno;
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
    KeepOwner(fd, st);
    if (::fchmod(fd, st.st_mode & 07777) != 0) err = errno;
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
    if (LinkTemporary(existing, target, kept)) return true;
    if (!LinksRefused(errno)) return false;
    return CopyTemporary(existing, target, kept);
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
    return what + " " + path.string() + ": " + std::strerror(err);
}

// Puts the old files back: the new contents that were not renamed yet are removed, every
// old file takes its place again, and a file that did not exist before is removed. The
// old files' second names (or copies) stay until the journal is gone, so each step may be
// repeated and an undo cut short is finished by the next one; a second name that is
// missing while the journal is there means the old file is lost, and then nothing is
// changed. An old file is put back through a new second name of it, or a copy where the
// folder refuses links, renamed over the file. `cause` says what failed.
Recovery Undo(const std::vector<JournalEntry>& entries, std::string& cause)
{
    for (const JournalEntry& e : entries) {
        struct stat st {};
        if (!e.backup.empty() && ::lstat(e.backup.c_str(), &st) != 0) {
            cause = "the copy of the old " + e.target.filename().string() + " (" + e.backup.filename().string() +
                    ") is missing";
            return Recovery::BackupMissing;
        }
        // Put back, another user's file would take the place of the user's.
        if (!e.backup.empty() && !OwnedByUser(e.backup, st)) {
            cause = "the copy of the old " + e.target.filename().string() + " (" + e.backup.filename().string() +
                    ") belongs to another user";
            return Recovery::BackupMissing;
        }
    }
    std::vector<fs::path> targets;
    auto failed = [&](const std::string& what, const fs::path& path, int err) {
        if (cause.empty()) cause = Reason(what, path, err);
    };
    for (const JournalEntry& e : entries) {
        targets.push_back(e.target);
        if (!RemoveFile(e.temp)) failed("cannot remove", e.temp, errno);
        if (e.backup.empty()) {
            if (!RemoveFile(e.target)) failed("cannot remove", e.target, errno);
            continue;
        }
        // While the new file is not renamed yet, or once the old one is back, both names
        // are the old file, which needs no putting back.
        struct stat backup {}, target {};
        if (::lstat(e.backup.c_str(), &backup) == 0 && ::lstat(e.target.c_str(), &target) == 0 &&
            target.st_dev == backup.st_dev && target.st_ino == backup.st_ino)
            continue;
        fs::path again;
        if (!KeepUnderSecondName(e.backup, e.target, again)) {
            failed("cannot put back", e.target, errno);
            continue;
        }
        if (!RenameFile(again, e.target)) {
            failed("cannot put back", e.target, errno);
            const int err = errno;
            RemoveFile(again);
            errno = err;
        }
    }
    for (const fs::path& folder : FoldersOf(targets)) FlushFolder(folder);
    return cause.empty() ? Recovery::Undone : Recovery::Failed;
}

// The names that a finished or undone replacement no longer needs.
void RemoveLeftovers(const std::vector<JournalEntry>& entries)
{
    for (const JournalEntry& e : entries) {
        RemoveFile(e.temp);
        if (!e.backup.empty()) RemoveFile(e.backup);
    }
}

// One journaled replacement at a time in a folder, among all running copies. The lock
// ends with its holder, also when the holder is killed. A file system that has no locks
// goes without.
class FolderLock {
public:
    FolderLock(const fs::path& folder, bool wait)
    {
        const fs::path f = folder.empty() ? fs::path(".") : folder;
        m_fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0) return;
        while (::flock(m_fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
            if (errno == EINTR) continue;
            m_busy = errno == EWOULDBLOCK;
            break;
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool busy() const { return m_busy; }

private:
    int m_fd = -1;
    bool m_busy = false;
};

// Undoes the replacement a journal names; the caller holds the folder's lock. `files`: the
// names an earlier form of journal must name to be followed.
Recovery UndoJournal(const fs::path& journal, const std::vector<std::string>& files, std::string& cause)
{
    // A copy that held the lock may have finished meanwhile.
    struct stat st {};
    if (::lstat(journal.c_str(), &st) != 0) return Recovery::Nothing;
    // Only the user's own journal is followed: another user who may write in the folder could
    // otherwise have the user's files replaced or removed.
    if (!OwnedByUser(journal, st)) {
        cause = journal.string() + " belongs to another user";
        return Recovery::Damaged;
    }
    const auto bytes = ReadFileBytes(journal, 1 << 16);
    if (!bytes) {
        cause = "cannot read " + journal.string();
        return Recovery::Damaged;
    }
    std::string refused;
    const auto j = DecodeJournal(*bytes, journal.parent_path(), files, journal.filename().native(), &refused);
    if (!j) {
        // A name from the journal is shown only in part: anyone who may write in the folder
        // may have written it.
        constexpr std::size_t kShownChars = 64;
        if (refused.size() > kShownChars) refused = refused.substr(0, kShownChars) + "...";
        cause = refused.empty() ? journal.string() + " is damaged"
                                : journal.string() + " names " + refused +
                                      ", which is no file of the database: it is refused";
        return Recovery::Damaged;
    }
    // The damaged journal this one keeps is all that tells of the files it names.
    if (!j->damaged.empty() && ::lstat(j->damaged.c_str(), &st) != 0) {
        cause = "the copy of the damaged " + journal.filename().string() + " (" + j->damaged.filename().string() +
                ") is missing";
        return Recovery::BackupMissing;
    }
    if (!j->damaged.empty() && !OwnedByUser(j->damaged, st)) {
        cause = "the copy of the damaged " + journal.filename().string() + " (" + j->damaged.filename().string() +
                ") belongs to another user";
        return Recovery::BackupMissing;
    }
    const Recovery undone = Undo(j->entries, cause);
    if (undone != Recovery::Undone) return undone;
    if (j->damaged.empty()) {
        if (!RemoveFile(journal)) {
            cause = Reason("cannot remove", journal, errno);
            return Recovery::Failed;
        }
        FlushFolder(journal.parent_path());
        RemoveLeftovers(j->entries);
        return Recovery::Undone;
    }
    // The damaged journal takes this one's place in one step, and is then what there is to
    // follow, as before this replacement began.
    if (!RenameFile(j->damaged, journal)) {
        cause = "cannot put back " + journal.string() + ": " + std::strerror(errno);
        return Recovery::Failed;
    }
    FlushFolder(journal.parent_path());
    RemoveLeftovers(j->entries);
    cause.clear();
    return UndoJournal(journal, files, cause);
}

// Whether two names lead to one folder, whatever links or spellings lie between.
bool SameFolder(const fs::path& a, const fs::path& b)
{
    struct stat sa {}, sb {};
    return ::stat((a.empty() ? fs::path(".") : a).c_str(), &sa) == 0 &&
           ::stat((b.empty() ? fs::path(".") : b).c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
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
        if (!RenameFile(staged[i].temp, staged[i].target)) {
            const int err = errno;
            RemoveTemporaries(staged, i);
            std::string message = "cannot replace " + files[i].path.string() + ": " + std::strerror(err);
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

namespace {

constexpr std::string_view kNothingReplaced = "; nothing was replaced";

// One journaled replacement, run in its steps once the folder's lock is held and what an
// earlier run left is undone: name what it makes, stage the journal, stage the new files, keep
// the old ones under second names, commit.
//
// What a run killed at any moment leaves beside a damaged journal must be told from what that
// journal's own run left: there, whatever this one makes is named first, in a whole journal
// kept under a temporary name, and only then made. Before it, only the damaged journal's
// second name is made, which is that journal itself. A journal under a temporary name was
// never renamed into place, so nothing it names replaced a file yet. Elsewhere a start after
// a kill removes whatever the run made, and the journal is staged last, once the new files
// are on the disk.
//
// Until the journal is in place, a failed step removes all the run made and says that nothing
// was replaced; from then on, a failed step puts the old files back.
class JournaledReplacement {
public:
    JournaledReplacement(std::span<const NewFileContents> files, const fs::path& journal, bool damagedBefore)
        : m_files(files), m_journal(journal), m_damagedBefore(damagedBefore)
    {
    }

    void run()
    {
        name();
        if (m_damagedBefore) stageJournal();
        stageFiles();
        keepOldFiles();
        if (!m_damagedBefore) stageJournal();
        commit();
    }

private:
    // Every name the run makes: the new files' temporaries and the old ones' second names, and
    // beside a damaged journal that journal's second name, made now, which the new journal
    // names: the new one then takes its name in one step, so that at every moment one of them
    // is there to follow.
    void name()
    {
        orNothingReplaced([&] {
            if (m_damagedBefore && !KeepUnderSecondName(m_journal, m_journal, m_j.damaged)) {
                const int err = errno;
                m_j.damaged.clear();
                fail("cannot keep the damaged", m_journal, err);
            }
            for (const NewFileContents& f : m_files) {
                const fs::path target = FollowLinks(f.path);
                // The journal names files by their names in its own folder.
                if (!SameFolder(target.parent_path(), m_journal.parent_path())) fail("cannot replace", f.path, EXDEV);
                const fs::path backup = Exists(target) ? FreeTemporaryName(target) : fs::path();
                m_j.entries.push_back({target, FreeTemporaryName(target), backup});
            }
            // The damaged journal is set aside as "<journal>.old" by a rename of this
            // replacement, so that from the commit on it is there whatever moment the program
            // ends, and an undo takes it away again (an earlier one back in its place) with the
            // new files.
            if (m_damagedBefore) {
                fs::path aside = m_journal;
                aside += ".old";
                m_j.entries.push_back(
                    {aside, FreeTemporaryName(aside), Exists(aside) ? FreeTemporaryName(aside) : fs::path()});
            }
        });
    }

    // The journal on the disk under a temporary name, read back whole.
    void stageJournal()
    {
        orNothingReplaced([&] {
            m_stagedJournal = FreeTemporaryName(m_journal);
            Stage(m_journal, EncodeJournal(m_j), true, m_stagedJournal);
        });
    }

    void stageFiles()
    {
        orNothingReplaced([&] {
            for (std::size_t i = 0; i < m_files.size(); ++i)
                Stage(m_files[i].path, m_files[i].bytes, false, m_j.entries[i].temp);
        });
    }

    // A second name of every old file, and beside a damaged journal of that journal as the
    // "<journal>.old" it becomes (and of an earlier one, which it replaces).
    void keepOldFiles()
    {
        orNothingReplaced([&] {
            for (std::size_t i = 0; i < m_files.size(); ++i) {
                JournalEntry& e = m_j.entries[i];
                if (!e.backup.empty() && !KeepUnderSecondName(e.target, e.target, e.backup))
                    fail("cannot keep the old", m_files[i].path, errno);
            }
            if (m_damagedBefore) {
                JournalEntry& e = m_j.entries.back();
                if (!KeepUnderSecondName(m_journal, e.target, e.temp)) fail("cannot keep the damaged", m_journal, errno);
                if (!e.backup.empty() && !KeepUnderSecondName(e.target, e.target, e.backup))
                    fail("cannot keep the old", e.target, errno);
            }
        });
    }

    void commit()
    {
        // The journal in place before the first rename, or no file was replaced.
        orNothingReplaced([&] {
            if (!RenameFile(m_stagedJournal, m_journal)) fail("cannot rename", m_journal, errno);
        });
        m_stagedJournal.clear();
        // Renamed into place, the journal is on the disk once its folder is; a file system that
        // has no flush of a folder goes without.
        if (const int err = FlushFolderOrWhy(m_journal.parent_path()); err != 0)
            putBack(Reason("cannot flush", m_journal.parent_path(), err), err, kNothingReplaced);
        for (std::size_t i = 0; i < m_j.entries.size(); ++i) {
            if (RenameFile(m_j.entries[i].temp, m_j.entries[i].target)) continue;
            const int err = errno;
            const fs::path& shown = i < m_files.size() ? m_files[i].path : m_j.entries[i].target;
            putBack(Reason("cannot rename", shown, err), err, "; the old files are kept");
        }
        std::vector<fs::path> targets;
        for (const JournalEntry& e : m_j.entries) targets.push_back(e.target);
        for (const fs::path& folder : FoldersOf(targets)) FlushFolder(folder);
        // Removing the journal is the moment the new files count as installed: when it cannot
        // be removed, the next start would put the old files back, so they are put back now
        // and this run goes on with the files the next one will find.
        if (!RemoveFile(m_journal)) {
            const int err = errno;
            putBack(Reason("cannot remove", m_journal, err), err, "; the old files are kept");
        }
        FlushFolder(m_journal.parent_path());
        RemoveLeftovers(m_j.entries);
        // "<journal>.old" keeps the damaged journal for whoever wants to know what happened; its
        // second name here is of no more use (the next start removes it, should the program end
        // first), nor are the temporary files it named, which the next start removes.
        if (!m_j.damaged.empty()) RemoveFile(m_j.damaged);
    }

    [[noreturn]] static void fail(const std::string& what, const fs::path& path, int err)
    {
        throw FileWriteError(Reason(what, path, err), err);
    }

    // A step before the commit: when it fails, whatever the run made goes, once, and the
    // failure says that nothing was replaced.
    template <class Step>
    void orNothingReplaced(Step step)
    {
        try {
            step();
        } catch (const FileWriteError& e) {
            leaveNothing();
            const std::string what = e.what();
            if (what.find(kNothingReplaced) != std::string::npos) throw;
            throw FileWriteError(what + std::string(kNothingReplaced), e.code());
        }
    }

    void leaveNothing()
    {
        RemoveLeftovers(m_j.entries);
        if (!m_j.damaged.empty()) RemoveFile(m_j.damaged);
        if (!m_stagedJournal.empty()) RemoveFile(m_stagedJournal);
    }

    // After a failed step of the commit the old files are put back at once, and the damaged
    // journal in its place; when that fails too, the journal stays and the next start puts
    // them back.
    [[noreturn]] void putBack(std::string message, int err, std::string_view done)
    {
        std::string undoCause;
        const bool journalEnded =
            Undo(m_j.entries, undoCause) == Recovery::Undone &&
            (m_j.damaged.empty() ? RemoveFile(m_journal) : RenameFile(m_j.damaged, m_journal));
        if (journalEnded) {
            FlushFolder(m_journal.parent_path());
            RemoveLeftovers(m_j.entries);
            message += done;
        } else if (undoCause.empty()) {
            // Every old file is back; only the journal is left, which the next start ends.
            message += done;
        } else {
            message += "; " + undoCause + "; the old files are put back when the program starts again";
        }
        throw FileWriteError(message, err);
    }

    std::span<const NewFileContents> m_files;
    fs::path m_journal;
    bool m_damagedBefore;
    Journal m_j;
    fs::path m_stagedJournal;
};

}  // namespace

bool ReplaceFilesJournaled(std::span<const NewFileContents> files, const fs::path& journal,
                           const std::function<bool()>& wanted)
{
    if (!Allowed(FileStep::Lock, journal)) {
        const int err = errno;
        throw FileWriteError(Reason("cannot lock", journal.parent_path(), err) + std::string(kNothingReplaced), err);
    }
    const FolderLock lock(journal.parent_path(), true);
    // The journal of a replacement that did not end names the old files; it must not be
    // replaced before they are back. One that cannot be followed (damaged, or naming an old
    // file that is gone) can never be, and the new files replace the old ones whole; but
    // until they have, it and every file it names stay as they are, so that a replacement
    // that fails or is cut short leaves the folder as it found it.
    std::vector<std::string> names;
    for (const NewFileContents& f : files) names.push_back(f.path.filename().native());
    std::string cause;
    bool damagedBefore = false;
    switch (UndoJournal(journal, names, cause)) {
    case Recovery::Nothing:
    case Recovery::Undone:
    case Recovery::Busy: break;
    case Recovery::Damaged:
    case Recovery::BackupMissing: damagedBefore = true; break;
    case Recovery::Failed:
        throw FileWriteError("an unfinished replacement cannot be undone: " + cause + std::string(kNothingReplaced));
    }
    // Asked with the files as they are now, and no other copy replacing them until this one ends.
    if (wanted && !wanted()) return false;

    JournaledReplacement(files, journal, damagedBefore).run();
    return true;
}

Recovery RecoverReplacement(const fs::path& journal, std::span<const fs::path> files, std::string* cause)
{
    if (!Exists(journal)) return Recovery::Nothing;
    const FolderLock lock(journal.parent_path(), false);
    if (lock.busy()) return Recovery::Busy;
    std::vector<std::string> names;
    for (const fs::path& f : files) names.push_back(f.filename().native());
    std::string why;
    const Recovery r = UndoJournal(journal, names, why);
    if (cause) *cause = why;
    return r;
}

bool ReplacementRunning(const fs::path& journal)
{
    return FolderLock(journal.parent_path(), false).busy();
}

namespace {

// The temporary files in `folder` whose writers are no longer running: another running copy's
// and this program's own are not among them.
std::vector<fs::path> StaleTemporaries(const fs::path& folder)
{
    std::vector<fs::path> stale;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t writer = WriterOf(it->path().filename().native());
        if (writer <= 0 || writer == ::getpid()) continue;
        // A process that exists (or exists under another user) may still be writing.
        if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        stale.push_back(it->path());
    }
    return stale;
}

// Whether a journal's bytes name the file `name`, whatever its form or damage: its name is
// among them, or they end inside a name that `name` begins with (a journal cut short there).
bool RecordNames(std::string_view record, const std::string& name)
{
    if (record.find(name) != std::string_view::npos) return true;
    const std::size_t lineEnd = record.rfind('\n');
    std::string_view tail = lineEnd == std::string_view::npos ? record : record.substr(lineEnd + 1);
    if (const std::size_t start = tail.find_last_of(":/"); start != std::string_view::npos)
        tail.remove_prefix(start + 1);
    return !tail.empty() && name.starts_with(tail);
}

bool IsEmptyFile(const fs::path& p)
{
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

// Whether the file `temp` holds what the file `file` holds in place: it is that file under a
// second name, or a copy of its bytes (where the folder takes no second names). An empty
// file is told from no other by its bytes.
bool SameContents(const fs::path& temp, const fs::path& file)
{
    struct stat a {}, b {};
    if (::lstat(temp.c_str(), &a) != 0 || ::stat(file.c_str(), &b) != 0 || !S_ISREG(a.st_mode) || !S_ISREG(b.st_mode))
        return false;
    if (a.st_dev == b.st_dev && a.st_ino == b.st_ino) return true;
    if (a.st_size != b.st_size || a.st_size == 0) return false;
    const std::optional<FileBuffer> x = ReadFileBuffer(temp), y = ReadFileBuffer(file);
    return x && y && x->bytes() == y->bytes();
}

constexpr std::size_t kMostJournalBytes = 1 << 16;

// Only what a replacement under the journal makes may be the only copy of one of its files;
// another file's temporary of an ended write is of no use to anyone.
bool JudgedByTheJournal(const std::string& madeFor, const std::string& journalName, std::span<const std::string> files)
{
    return madeFor == journalName || madeFor == journalName + ".old" ||
           std::find(files.begin(), files.end(), madeFor) != files.end();
}

// The judgement of the temporaries beside a journal, pass by pass. A pass that needs bytes
// that could not be read gives false, and then every temporary of the journal's files stays.
class StaleClassification {
public:
    StaleClassification(std::span<const StaleTemporaryFacts> temporaries, const std::string& journalName,
                        std::span<const std::string> files)
        : m_temps(temporaries), m_journal(journalName), m_aside(journalName + ".old"),
          m_decided(temporaries.size(), false)
    {
        for (const StaleTemporaryFacts& t : temporaries)
            m_allKept.push_back(JudgedByTheJournal(t.madeFor, journalName, files) ? StaleVerdict::Keep
                                                                                  : StaleVerdict::AnotherFiles);
        m_verdicts = m_allKept;
    }

    std::vector<StaleVerdict> run(const JournalInPlace& journal)
    {
        if (journal.there) {
            if (!journal.bytes) return m_allKept;
            m_records.push_back(*journal.bytes);
        }
        if (!removeWhatWholeJournalsMade() || !keepTheJournalsOthers()) return m_allKept;
        removeCopiesNotNamed();
        return m_verdicts;
    }

private:
    void remove(std::size_t i)
    {
        if (m_verdicts[i] == StaleVerdict::AnotherFiles) return;
        m_verdicts[i] = StaleVerdict::Remove;
        m_decided[i] = true;
    }
    void removeNamed(const std::string& name)
    {
        const auto at = std::find_if(m_temps.begin(), m_temps.end(), [&](const auto& t) { return t.name == name; });
        if (at != m_temps.end()) remove(static_cast<std::size_t>(at - m_temps.begin()));
    }

    // A whole journal under a temporary name was never renamed into place, so its run replaced
    // nothing. One that keeps the journal now in place as the damaged one was made by a run
    // begun beside it, which names everything it makes there before making it: what it names
    // was made by that run, for it alone, and goes with it.
    bool removeWhatWholeJournalsMade()
    {
        for (std::size_t i = 0; i < m_temps.size(); ++i) {
            const StaleTemporaryFacts& t = m_temps[i];
            if (t.madeFor != m_journal) continue;
            if (!t.bytes) return false;
            if (!t.keeps || !t.keeps->damagedIsTheJournal) continue;
            remove(i);
            removeNamed(t.keeps->damaged);
            for (const std::string& name : t.keeps->names) removeNamed(name);
        }
        return true;
    }

    // Every other temporary of the journal, or of its set-aside name, may be the only record of
    // what an earlier run left: it is kept with everything it names, unless it is the journal
    // in place under a second name or a copy of it, or empty (naming nothing).
    bool keepTheJournalsOthers()
    {
        for (std::size_t i = 0; i < m_temps.size(); ++i) {
            const StaleTemporaryFacts& t = m_temps[i];
            if (m_decided[i] || (t.madeFor != m_journal && t.madeFor != m_aside)) continue;
            if (t.holdsJournal || (t.madeFor == m_journal && t.empty)) {
                remove(i);
                continue;
            }
            if (t.madeFor == m_aside && t.holdsItsFile) continue;
            if (!t.bytes) return false;
            m_decided[i] = true;
            m_records.push_back(*t.bytes);
        }
        return true;
    }

    // The rest stays when a record names it; else it goes only when it holds what the file it
    // was made for holds in place, as a second name or a copy of it, and so is no only copy.
    void removeCopiesNotNamed()
    {
        for (std::size_t i = 0; i < m_temps.size(); ++i) {
            if (m_decided[i] || m_verdicts[i] == StaleVerdict::AnotherFiles || !m_temps[i].holdsItsFile) continue;
            const auto namesIt = [&](std::string_view record) { return RecordNames(record, m_temps[i].name); };
            if (std::none_of(m_records.begin(), m_records.end(), namesIt)) m_verdicts[i] = StaleVerdict::Remove;
        }
    }

    std::span<const StaleTemporaryFacts> m_temps;
    std::string m_journal, m_aside;
    std::vector<StaleVerdict> m_allKept, m_verdicts;
    std::vector<bool> m_decided;           // removed, or kept as a record
    std::vector<std::string_view> m_records;
};

// What a whole journal's bytes keep as the damaged journal, and the temporaries and second
// names they name besides; nothing when they are no whole journal or keep none.
std::optional<StaleTemporaryFacts::KeptDamaged> KeptDamagedBy(std::string_view bytes, const fs::path& journal)
{
    const std::optional<Journal> j = DecodeJournal(bytes, journal.parent_path(), {}, journal.filename().native());
    if (!j || j->damaged.empty()) return std::nullopt;
    StaleTemporaryFacts::KeptDamaged kept{j->damaged.filename().native(), SameContents(j->damaged, journal), {}};
    for (const JournalEntry& e : j->entries)
        for (const fs::path* p : {&e.temp, &e.backup})
            if (!p->empty()) kept.names.push_back(p->filename().native());
    return kept;
}

// What the judgement needs of each of the temporaries `stale` beside the journal.
std::vector<StaleTemporaryFacts> ReadStaleTemporaries(const std::vector<fs::path>& stale, const fs::path& journal,
                                                      std::span<const std::string> files)
{
    const std::string journalName = journal.filename().native();
    std::vector<StaleTemporaryFacts> facts;
    for (const fs::path& t : stale) {
        StaleTemporaryFacts& f = facts.emplace_back();
        f.name = t.filename().native();
        f.madeFor = TargetOf(f.name);
        if (!JudgedByTheJournal(f.madeFor, journalName, files)) continue;
        f.holdsJournal = SameContents(t, journal);
        f.holdsItsFile = f.madeFor == journalName ? f.holdsJournal : SameContents(t, journal.parent_path() / f.madeFor);
        f.empty = IsEmptyFile(t);
        if (f.madeFor != journalName && f.madeFor != journalName + ".old") continue;
        f.bytes = ReadFileBytes(t, kMostJournalBytes);
        if (f.madeFor == journalName && f.bytes) f.keeps = KeptDamagedBy(*f.bytes, journal);
    }
    return facts;
}

JournalInPlace ReadJournalInPlace(const fs::path& journal)
{
    JournalInPlace j{journal.filename().native(), Exists(journal), std::nullopt};
    if (j.there) j.bytes = ReadFileBytes(journal, kMostJournalBytes);
    return j;
}

}  // namespace

void RemoveStaleTemporaries(const fs::path& folder)
{
    for (const fs::path& temp : StaleTemporaries(folder)) RemoveFile(temp);
}

std::vector<StaleVerdict> ClassifyStaleTemporaries(std::span<const StaleTemporaryFacts> temporaries,
                                                   const JournalInPlace& journal, std::span<const std::string> files)
{
    return StaleClassification(temporaries, journal.name, files).run(journal);
}

std::vector<std::string> RemoveStaleTemporariesNotNamedBy(const fs::path& journal, std::span<const fs::path> files)
{
    // Under the folder's lock, so that no copy of the program replaces the journal between
    // its reading and the removals.
    const FolderLock lock(journal.parent_path(), false);
    if (lock.busy()) return {};
    std::vector<std::string> names;
    for (const fs::path& f : files) names.push_back(f.filename().native());
    const std::vector<fs::path> stale = StaleTemporaries(journal.parent_path());
    const std::vector<StaleTemporaryFacts> facts = ReadStaleTemporaries(stale, journal, names);
    const std::vector<StaleVerdict> verdicts = ClassifyStaleTemporaries(facts, ReadJournalInPlace(journal), names);
    // Another file's go first, as anywhere else; then those provably no only copy.
    for (std::size_t i = 0; i < stale.size(); ++i)
        if (verdicts[i] == StaleVerdict::AnotherFiles) RemoveFile(stale[i]);
    std::vector<std::string> left;
    for (std::size_t i = 0; i < stale.size(); ++i)
        if (verdicts[i] == StaleVerdict::Keep || (verdicts[i] == StaleVerdict::Remove && !RemoveFile(stale[i])))
            left.push_back(facts[i].name);
    std::sort(left.begin(), left.end());
    return left;
}

namespace {

// A file written anywhere (a report, a worksheet, a PDF saved where the user chose) may have
// temporaries that a write of it killed left beside it, which no start-up looks for there:
// those of ended writes go when the file is written again, as `left` says.
void RemoveStaleTemporariesOf(const fs::path& path, LeftTemporaries left)
{
    try {
        const fs::path target = FollowLinks(path);
        for (const fs::path& temp : StaleTemporaries(target.parent_path()))
            if (RemovedByAWriteOf(temp.filename().native(), target.filename().native(), left)) RemoveFile(temp);
    } catch (const FileWriteError&) {
        // Written already: what is left beside it stays for the next write.
    }
}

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
    } else if (std::optional<std::uintmax_t>& left = DiskSpaceLeft()) {
        if (*left < growth) err = ENOSPC;
        else *left -= growth;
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

// Writes `bytes` over the file of `length` bytes from its start and cuts it to their length,
// on the disk. Shorter bytes are first written padded with blanks to the file's length: a
// program ended before the cut then leaves the new text followed by blanks, which every
// reader of the program's files takes as nothing after the last line, never the new text
// followed by the old one's tail, which a reader refuses as a line past the last one.
bool Overwrite(int fd, const fs::path& path, std::string_view bytes, std::size_t length)
{
    if (::lseek(fd, 0, SEEK_SET) != 0) return false;
    if (bytes.size() < length) {
        std::string padded(bytes);
        padded.append(length - bytes.size(), ' ');
        if (!WriteAll(fd, padded, path, false) || !Truncate(fd, path, bytes.size())) return false;
    } else if (!WriteAll(fd, bytes, path, false)) {
        return false;
    }
    return Flush(fd, path);
}

// Writes the whole new text over the old file, cuts what is left of the old one, puts the
// file on the disk and reads it back. The old bytes are read first and kept meanwhile: when
// any step fails they are written back, and the file is read back before it is said to be
// as it was; when it is not, the error says what it holds.
void WriteInPlace(const fs::path& path, std::string_view bytes)
{
    const fs::path target = FollowLinks(path);
    if (!Allowed(FileStep::Write, target)) Fail("cannot write", path, errno);
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) Fail("cannot write", path, errno);
    int err = 0;
    struct stat st {};
    std::string old;
    if (::fstat(fd, &st) != 0) err = errno;
    else if (S_ISCHR(st.st_mode)) {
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
        message += std::string("; its old contents could not be written back (") + std::strerror(putBack) + ")";
    if (!readable)
        message +=
            std::string("; it cannot be read back (") + std::strerror(readErr) + "), so what it holds is not known";
    else if (held == old) message += "; it reads as it was, but may not be so on the disk";
    else if (held == bytes) message += "; it holds the new contents, but they may not all be on the disk";
    else message += "; it now holds neither its old nor its new contents";
    throw FileWriteError(message, err, false);
}

}  // namespace

bool RemovedByAWriteOf(const std::string& temporary, const std::string& file, LeftTemporaries left)
{
    return left == LeftTemporaries::RemoveTheFiles && !file.empty() && TargetOf(temporary) == file;
}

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

// Reads an open file to its end, or nothing past `maxBytes` or on a read error; closes it.
std::optional<FileBuffer> ReadToEnd(int fd, std::size_t maxBytes, FileIdentity* identity)
{
    struct stat st {};
    const bool stated = ::fstat(fd, &st) == 0;
    if (identity) *identity = FileIdentity{};
    // The size reported is only a hint for the room: some files report 0 or less than they
    // hold, and the reading goes on to the end in any case. One byte more than the file
    // holds is room for the read that finds its end. Room beyond `maxBytes` + 1 is never
    // made: a file that fills it holds too much.
    const std::size_t cap = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    std::size_t room = std::size_t{1} << 16;
    if (stated && S_ISREG(st.st_mode) && st.st_size > 0)
        room = std::min(static_cast<std::size_t>(st.st_size), maxBytes) + 1;
    room = std::min(room, cap);
    FileBuffer buffer{std::make_unique_for_overwrite<char[]>(room), 0};
    std::size_t used = 0;
    for (;;) {
        if (used == room) {
            if (used >= cap) break;
            room = std::min(std::max(2 * used, used + (std::size_t{1} << 16)), cap);
            auto larger = std::make_unique_for_overwrite<char[]>(room);
            std::memcpy(larger.get(), buffer.data.get(), used);
            buffer.data = std::move(larger);
        }
        const ssize_t n = ::read(fd, buffer.data.get() + used, room - used);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (used > maxBytes) return std::nullopt;
    buffer.size = used;
    if (identity && stated) *identity = IdentityFrom(st);
    return buffer;
}

std::optional<std::string> AsString(std::optional<FileBuffer> buffer)
{
    if (!buffer) return std::nullopt;
    return std::string(buffer->bytes());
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
    return ReadToEnd(fd, maxBytes, identity);
}

std::optional<std::string> ReadFileBytes(const fs::path& path, std::size_t maxBytes, FileIdentity* identity)
{
    return AsString(ReadFileBuffer(path, maxBytes, identity));
}

std::optional<std::string> ReadPlainFileBytes(const fs::path& path, std::size_t maxBytes)
{
    return ReadFileBytes(path, maxBytes);
}

void SetDiskSpaceForTests(std::optional<std::uintmax_t> bytes) { DiskSpaceLeft() = bytes; }

void SetFileStepHookForTests(std::function<int(FileStep, const fs::path&)> hook) { StepHook() = std::move(hook); }

void SetShortWritesForTests(std::optional<std::size_t> bytes) { ShortWrites() = bytes; }

int WriteRefusal(const fs::path& path)
{
    const fs::path target = FollowLinks(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const auto refused = [](int err) { return FileWriteError::IsWriteRefused(err) ? err : 0; };
    if (exists) {
        if (!Allowed(FileStep::Write, target)) return refused(errno);
        return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : refused(errno);
    }
    if (!Allowed(FileStep::Create, target)) return refused(errno);
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : refused(errno);
}

void SetForeignFilesForTests(std::function<bool(const fs::path&)> foreign) { ForeignFiles() = std::move(foreign); }
