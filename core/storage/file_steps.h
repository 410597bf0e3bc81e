#pragma once
// The steps the file writes are made of, shared by the writes' parts (staging, the journaled
// replacement and its undo, stale temporaries, writes in place): each step of a write as the
// file system in use allows it, the rules of links and owners, and the staging of new
// contents under temporary names. Not for use outside core/.

#include "core/storage/atomicfile.h"
#include "core/storage/journal_codec.h"

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace filesteps {

// ---- Each step, as the file system in use allows it: false (or -1) with errno set when not.
// Whether a step may go on; the file system in use may make it fail with an errno value.
bool Allowed(FileStep step, const std::filesystem::path& path);
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// A file that is already gone counts as removed.
bool RemoveFile(const std::filesystem::path& path);
bool Flush(int fd, const std::filesystem::path& path);
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int err);
std::string Reason(const std::string& what, const std::filesystem::path& path, int err);
bool Exists(const std::filesystem::path& p);
// A temporary name of `target` that no file has now.
std::filesystem::path FreeTemporaryName(const std::filesystem::path& target);
// Opened for reading too, so that what is written may be read back. A `temp` already given
// is the name to make, else a free one is found.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temp);
// A second name of the existing file `existing`, made as a temporary file of `target` is;
// a `link` already given is the name to make.
bool LinkTemporary(const std::filesystem::path& existing, const std::filesystem::path& target,
                   std::filesystem::path& link);
// Writes all bytes. Bytes written over a file's old ones take no room (`takesRoom` false).
bool WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path, bool takesRoom = true);
// Reads an open file from its start, no more than `most` bytes and one; `expected` is the
// size it likely has.
bool ReadFromStart(int fd, std::string& out, std::size_t most, std::size_t expected);
// What a file that was written and flushed holds, read back from the disk; up to `most`
// bytes and one.
bool ReadBack(int fd, const std::filesystem::path& path, std::string& out, std::size_t most);
// Whether a file that was written and flushed reads back as `expected` (EIO when not).
bool ReadsBack(int fd, const std::filesystem::path& path, std::string_view expected);
// The permissions of a new file `fd` that takes the place of the file `old` describes, found
// at `path`; 0, or the errno value of the failure. The new file is the user's whatever the old
// one was (what the administrator writes stays whose it was, with its permissions). Where the old one was his too, it keeps the permissions he gave it, and its group
// where he may give that; another user's (or the administrator's) file lends nothing: the new
// file has the permissions the system gave it from the user's umask, narrowed to the old
// one's, so that a file he could read or write through its permissions before is no wider
// open now and no wider than the user's own files.
int KeepPermissions(int fd, const std::filesystem::path& path, const struct stat& old);
bool FlushUnsupported(int err);
// Puts a folder's entries on the disk: 0 when they are, or when the file system does not
// flush folders; else the errno value of the failure.
int FlushFolderOrWhy(const std::filesystem::path& folder);
void FlushFolder(const std::filesystem::path& folder);
std::vector<std::filesystem::path> FoldersOf(const std::vector<std::filesystem::path>& files);
// Whether two names lead to one folder, whatever links or spellings lie between.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// ---- Links and owners.
// Whether the file `st` describes, found at `path`, is the running user's.
bool OwnedByUser(const std::filesystem::path& path, const struct stat& st);
// The owner's name of the file `st` describes, found at `path`, when he is another user
// (neither the running user nor the administrator); nothing otherwise.
std::optional<std::string> AnotherUsersOwner(const std::filesystem::path& path, const struct stat& st);
// The file a path names once symbolic links are followed, only those the user or the
// administrator made; another user's link throws.
std::filesystem::path FollowLinks(const std::filesystem::path& path);
// Throws when `target` (which `path` names), as `st` describes it, is another user's file:
// nothing of the user's is written into it.
void RefuseAnotherUsersFile(const std::filesystem::path& path, const std::filesystem::path& target,
                            const struct stat& st);
// A file judged for a write was replaced by another, or a link, before it was opened.
[[noreturn]] void FailChanged(const std::filesystem::path& path);

// ---- Staging new contents under temporary names.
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

struct Staged {
    std::filesystem::path target;
    std::filesystem::path temp;
};

void RemoveTemporaries(const std::vector<Staged>& staged, std::size_t from);
// Whose the new file is: the old file's, as far as the user may give it (a file of the
// user's, or one he shares), or always the user's (the program's own record of a
// replacement, which is followed only when it is his, whoever left the one it replaces).
enum class NewFileOwner { AsTheOldFile, TheUser };

// Writes one file's new contents to its temporary file and flushes it to the disk; with
// `readBack`, also checks that the disk gives them back. `name`, when given, is the
// temporary file's name, chosen beforehand.
Staged Stage(const std::filesystem::path& path, std::string_view bytes, bool readBack = false,
             const std::filesystem::path& name = {}, NewFileOwner owner = NewFileOwner::AsTheOldFile);
bool LinksRefused(int err);
// A copy of `existing` named as a temporary file of `target` is, flushed and read back whole.
bool CopyTemporary(const std::filesystem::path& existing, const std::filesystem::path& target,
                   std::filesystem::path& copy);
// A second name of `existing`, or where the folder refuses one, or the file is another
// user's, a copy.
bool KeepUnderSecondName(const std::filesystem::path& existing, const std::filesystem::path& target,
                         std::filesystem::path& kept);

// ---- Undo of a journaled replacement.
// One journaled replacement at a time in a folder, among all running copies of the user's. The
// lock ends with its holder, also when the holder is killed. A file system that has no locks
// goes without, and so does a folder another user's process holds locked, or a process whose
// user the system does not tell (anyone who may read a folder may lock it; no copy of his runs
// where the user's does). `wait`: for another copy's
// replacement to end, Files().lockWait() at most; busy() when it has not ended by then, or at
// once without `wait`, holder() naming the process that holds it.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& folder, bool wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool busy() const { return m_busy; }
    const std::string& holder() const { return m_holder; }

private:
    int m_fd = -1;
    bool m_busy = false;
    std::string m_holder;
};

// Puts the old files back; `cause` says what failed.
Recovery Undo(const std::vector<filejournal::JournalEntry>& entries, std::string& cause);
// The names that a finished or undone replacement no longer needs.
void RemoveLeftovers(const std::vector<filejournal::JournalEntry>& entries);
// Undoes the replacement a journal names; the caller holds the folder's lock. `files`: the
// names an earlier form of journal must name to be followed.
Recovery UndoJournal(const std::filesystem::path& journal, const std::vector<std::string>& files,
                     std::string& cause);

// ---- Stale temporaries and writes in place.
// Removes what ended writes of the file left beside it, as `left` says.
void RemoveStaleTemporariesOf(const std::filesystem::path& path, LeftTemporaries left);
// Writes the whole new text over the old file, keeping the old bytes until the new ones
// read back.
void WriteInPlace(const std::filesystem::path& path, std::string_view bytes);

}  // namespace filesteps
