// A replacement of several files that a journal makes whole or undoes.

#include "core/storage/file_steps.h"
#include "core/storage/filesystem.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

namespace fs = std::filesystem;

using namespace filesteps;
using filejournal::EncodeJournal;
using filejournal::Journal;
using filejournal::JournalEntry;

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
            Stage(m_journal, EncodeJournal(m_j), true, m_stagedJournal, NewFileOwner::TheUser);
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
    if (lock.busy())
        throw FileWriteError("cannot replace files in " + journal.parent_path().string() + ": " + lock.holder() +
                                 " (another copy of the program, or another program of the same user) held the "
                                 "folder's replacement lock and did not let it go within " +
                                 std::to_string(std::chrono::duration_cast<std::chrono::seconds>(Files().lockWait()).count()) +
                                 " s" + std::string(kNothingReplaced),
                             EWOULDBLOCK);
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
