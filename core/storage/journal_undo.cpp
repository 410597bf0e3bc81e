// Undo and recovery of a journaled replacement that did not end, under the folder's lock.

#include "core/storage/file_steps.h"
#include "core/storage/filesystem.h"
#include "core/storage/folderlock.h"
#include "core/storage/system_words.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

using namespace filesteps;
using filejournal::DecodeJournal;
using filejournal::JournalEntry;

namespace filesteps {

FolderLock::FolderLock(const fs::path& folder, bool wait)
{
    const fs::path f = folder.empty() ? fs::path(".") : folder;
    // Where this process holds the folder itself as its program folder, its lock is taken
    // through that hold, which no other copy shares: a lock of its own would wait for itself.
    if (const int held = FolderHeldThroughItself(f); held >= 0) m_fd = ::fcntl(held, F_DUPFD_CLOEXEC, 0);
    else m_fd = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) return;
    const auto until = std::chrono::steady_clock::now() + Files().lockWait();
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) return;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return;   // a file system without locks goes without
        struct stat st {};
        const std::optional<LockHolding> holding =
            ::fstat(m_fd, &st) == 0 ? WhoHoldsTheLock(st) : std::optional<LockHolding>();
        // Anyone who may read the folder may lock it. A lock that a process of another user
        // holds is no copy of the user's program: his copy cannot run in a folder the user's
        // holds (core/storage/folderlock.h), and one of his that holds it keeps the user's from
        // starting there. It is neither waited for nor taken for a replacement running. Nor is
        // one whose owner the system does not tell: a lock taken before a fork outlives the
        // process the system names for it, and anyone may so hide whose it is.
        if (!holding || !holding->user || *holding->user != ::geteuid()) return;
        m_holder = holding->process + (holding->userName.empty() ? "" : " of " + holding->userName);
        if (!wait || std::chrono::steady_clock::now() >= until) {
            m_busy = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

FolderLock::~FolderLock()
{
    if (m_fd >= 0) ::close(m_fd);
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
        cause = "cannot put back " + journal.string() + ": " + SystemWords(errno);
        return Recovery::Failed;
    }
    FlushFolder(journal.parent_path());
    RemoveLeftovers(j->entries);
    cause.clear();
    return UndoJournal(journal, files, cause);
}

}  // namespace filesteps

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
