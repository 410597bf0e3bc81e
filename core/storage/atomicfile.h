#pragma once
// Files the program rewrites are replaced whole: the new contents go to a temporary file
// beside the old one, which is then renamed over it. A write that fails leaves the old file.
//
// The temporary file's name is unique to the running program and the write, so two copies
// of the program never rename each other's half-written files. A file the user may not
// write is refused as a plain write refuses it; otherwise the new file is the user's, and keeps
// the old one's permissions and group only where the old one was his too: over another user's
// file it has the permissions the user's umask gives, never wider than the old file's. A symbolic link
// is written through to the file it points at (the link stays a link), when the user or the
// owner of its folder made it; another user's link is refused. A device is written
// as a plain write writes it (a full one refuses), and a pipe or a socket is refused; none
// of them is ever replaced by a file. Where the folder takes no temporary file (read-only,
// or not the user's to write in), or refuses its rename over the file (a folder anyone may
// write in that lets only a file's owner replace it), but the file itself may be written,
// WriteFileAtomically writes the file in place: a plain write would work, and so does this
// one. Its old bytes are kept until the new ones read back from the file, and are written
// back when any step fails. From the first changed byte until the whole new text is on the
// disk, the file begins with kInPlaceWriteMark, so that a program or a computer that ends at
// any step leaves the old text, the new one, or a file that ReadPlainFileBytes refuses as
// cut short; never the new text's head on the old one's tail read as a whole file. Once
// written, the file's temporaries that writes of it which
// ended in the middle left beside it are removed, unless the caller says that a journal
// beside the file judges them (RemoveStaleTemporariesNotNamedBy).
//
// Every step of these writes meets the file system in use (core/storage/filesystem.h), which tests
// replace to make a step fail, the disk fill up or a file another user's.

#include "core/storage/filesystem.h"
#include "core/storage/text_bytes.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The text names the file and the system's reason; code() is the errno value behind it
// (ENOSPC for a full disk), or 0 when none is known. fileKept() says whether the file is
// known to hold what it held before: it is false only after a write in place whose old
// bytes could not be put back, and the text then says what the file holds.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    FileWriteError(const std::string& what, int code, bool fileKept = true)
        : std::runtime_error(what), m_code(code), m_fileKept(fileKept)
    {
    }
    int code() const { return m_code; }
    bool fileKept() const { return m_fileKept; }
    // Refused by the drive or the folder's rights rather than failed on the way: a drive set
    // to read only, or no right to write there.
    bool writeRefused() const { return IsWriteRefused(m_code); }
    static bool IsWriteRefused(int code) { return code == EROFS || code == EACCES || code == EPERM; }

private:
    int m_code = 0;
    bool m_fileKept = true;
};

// What a write does, once the file is written, with the temporaries that writes which ended
// in the middle left beside it.
enum class LeftTemporaries {
    RemoveTheFiles,   // those made for the written file go
    KeepForAJournal,  // all stay: a journal beside the file judges them, and one may be the only
                      // copy of a file it replaces
};

// Whether a write of the file named `file` removes `temporary`, a file beside it that a write
// no longer running left, judged from the names alone: only a temporary made for that very
// file goes, and none where `left` keeps them.
bool RemovedByAWriteOf(const std::string& temporary, const std::string& file, LeftTemporaries left);

// Throws FileWriteError when the file cannot be written; the old file is then untouched,
// unless a write in place could not put its old bytes back (fileKept() false).
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         LeftTemporaries left = LeftTemporaries::RemoveTheFiles);

// The file a write of `path` writes: `path` itself, or the file its links lead to. Throws
// FileWriteError, saying why, for a link that no write follows (another user's).
std::filesystem::path FileWrittenFor(const std::filesystem::path& path);

// Whether WriteFileAtomically would be refused for `path` by the drive or the rights (see
// FileWriteError::writeRefused), found without writing anything: the errno value of the
// refusal, or 0 when nothing refuses it now (a write may still fail on the way). A file
// there must be writable (a folder that takes no new file is written in place); a file not
// there must be one the folder lets the user make.
int WriteRefusal(const std::filesystem::path& path);

// One file of a replacement that must happen together.
struct NewFileContents {
    std::filesystem::path path;
    std::string_view bytes;
};

// Replaces several files as one: every new content is first written and flushed to its
// own temporary file; only when all of them are on the disk are the temporaries renamed
// over their files, in the order given, and the folders flushed. A failure while writing
// (a full disk, a target that is not a file) replaces none of them and throws
// FileWriteError. A rename needs no space, so the renames fail only when the file system
// itself does; the files renamed before such a failure stay replaced (put the file that
// marks the whole set as complete last) and FileWriteError is thrown.
void ReplaceFilesTogether(std::span<const NewFileContents> files);

// Replaces several files as one, and the program may end at any instant meanwhile: as
// ReplaceFilesTogether, but before the first rename a second name (a hard link) of every
// old file is made, or where the folder refuses links (FAT, some network folders) a copy
// that is flushed and read back, and a small journal naming them and the new files is put
// on the disk and read back; the journal is written first, under a temporary name, so that
// everything the replacement makes is named before it is made, and renamed into place once
// all of it is there. The journal ends in a line with its count of entries and a
// checksum, so that one cut short anywhere is known for damaged. The files lie in the
// journal's folder, which the journal names them relative to. A rename that fails, or a
// journal that cannot be removed at the end, puts every old file back and throws
// FileWriteError, whose text ends by saying whether the old files are kept or are put back
// at the next start; a run that ended while the journal was there is undone by
// RecoverReplacement. A journal left before that cannot be followed (damaged, or naming an
// old file that is gone) stays, with every file it names, until the new files are in place:
// a replacement that fails or is cut short leaves it as it was, and it is set aside as
// "<journal>.old" by the same renames as the new files (an earlier one replaced), so that
// it is there from the commit on. One such replacement runs at a time in the journal's
// folder: a second running copy's waits for the first. `wanted`, when given, is
// asked once the lock is held and a replacement another run left unfinished is undone,
// before anything is written: false replaces nothing and returns false, and what it throws
// passes through with nothing replaced. It decides on the files as no other copy can change
// them until this replacement ends.
bool ReplaceFilesJournaled(std::span<const NewFileContents> files, const std::filesystem::path& journal,
                           const std::function<bool()>& wanted = nullptr);

enum class Recovery {
    Nothing,         // no journal: no replacement was cut short
    Undone,          // the old files are back in place and the journal is gone
    Busy,            // a running copy of the program is replacing the files now
    Damaged,         // the journal cannot be read, is not one, names a file it does not replace, or is another
                     // user's; it and the files are left as they are
    BackupMissing,   // an old file's second name is gone or another user's; the journal and the files are left
                     // as they are
    Failed,          // a step of the undo failed; the journal is kept for another try
};

// Puts back the old files of a journaled replacement that did not end, and removes what it
// left; one begun while a journal that cannot be followed was there puts that journal back
// too, and the result is then what that journal gives (Damaged, BackupMissing), as before
// the replacement began. Called at start-up, before any of the files is read. Acts only on files in the
// journal's own folder. `files` are those that replacements under this journal replace, in
// their order: journals of the earlier forms, which do not say where they end, are
// followed only when they name exactly these, and are damaged otherwise. Unless the result
// is Nothing or Undone, `cause` (when given) says what stood in the way, naming the file.
// A journal of any form names only `files` (and the damaged journal it sets aside), and is
// followed only when it, and every second name it puts back, is the running user's.
Recovery RecoverReplacement(const std::filesystem::path& journal, std::span<const std::filesystem::path> files,
                            std::string* cause = nullptr);

// Whether another running copy of the program is replacing files of the journal's folder
// now (it holds the folder's replacement lock): the files may then be half replaced, which
// says nothing about whether they are damaged. Changes nothing.
bool ReplacementRunning(const std::filesystem::path& journal);

// Removes from the program folder `folder` the temporary files of writes that copies of this
// program, no longer running, left when they ended in the middle of a write: only those of
// files the program writes there (WrittenInProgramFolder), for the user may keep files of his
// own that look like them. Another running copy's are left alone. Gives the names of the files those removed were made for, one for each.
std::vector<std::string> RemoveStaleTemporaries(const std::filesystem::path& folder);

// The same for the journal's folder while a journal that cannot be followed is there, where a
// temporary of an ended write may be the only copy of an old or a new file, which a journal
// cut short cannot name. Only what is provably no such copy is removed: a temporary that is
// the file it was made for, in place, under a second name, or a copy of its bytes; a second
// name or copy of the journal in place, or an empty temporary of it; and whatever a replacement
// begun beside the journal made before it renamed anything, named by its whole journal left
// under a temporary name. Everything else stays: every other temporary of the journal (a
// damaged journal kept by a replacement begun after it, whose own journal may be cut before
// its name) and of "<journal>.old", and what any of these or the journal names (a name held
// in part, where one is cut short, included). Nothing is removed when one of them cannot be
// read, nor while a running copy of the program replaces files there. Gives the names of the
// temporaries of ended writes that stay, in order (none while another copy replaces files).
// `files` are those that replacements under this journal replace: only their temporaries, the
// journal's and "<journal>.old"'s are judged so; another file's temporaries there (the
// settings', the composed report's) are removed as RemoveStaleTemporaries removes them, and
// those of a file the program does not write there are left alone.
std::vector<std::string> RemoveStaleTemporariesNotNamedBy(const std::filesystem::path& journal,
                                                          std::span<const std::filesystem::path> files);

// What RemoveStaleTemporariesNotNamedBy reads of a stale temporary of the journal's folder
// before it judges it. Only the name and the file it was made for are read of another
// file's temporary.
struct StaleTemporaryFacts {
    // A whole journal under a temporary name of the journal, which keeps a damaged one.
    struct KeptDamaged {
        std::string damaged;              // the name of the damaged journal it keeps
        bool damagedIsTheJournal = false; // that one holds what the journal in place holds
        std::vector<std::string> names;   // the temporaries and second names its entries name
    };
    std::string name;
    std::string madeFor;               // the name of the file it was made for
    bool holdsItsFile = false;         // holds what that file holds in place: a second name or a copy
    bool holdsJournal = false;         // holds what the journal in place holds
    bool empty = false;
    std::optional<std::string> bytes;  // of the journal's or "<journal>.old"'s: nothing when unreadable
    std::optional<KeptDamaged> keeps;  // of the journal's, when its bytes are such a whole journal
};

// The journal in place, as RemoveStaleTemporariesNotNamedBy reads it.
struct JournalInPlace {
    std::string name;
    bool there = false;
    std::optional<std::string> bytes;  // when there: nothing when it cannot be read
};

enum class StaleVerdict {
    Remove,         // provably no only copy of a file the journal's replacements replace
    Keep,           // may be one, or something could not be read
    AnotherFiles,   // made for none of them: removed as RemoveStaleTemporaries removes it, never said kept
};

// The judgement of RemoveStaleTemporariesNotNamedBy, from what it read alone: a verdict for
// each of `temporaries`, in their order. `files`: the names of the files the journal's
// replacements replace.
std::vector<StaleVerdict> ClassifyStaleTemporaries(std::span<const StaleTemporaryFacts> temporaries,
                                                   const JournalInPlace& journal, std::span<const std::string> files);

// Reading stops here: no file of the program comes near it.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// What the file system tells of a file: enough to tell it from another file put in its
// place (device and inode) or from itself written since (size, and the time of its last
// change to the nanosecond). Only a regular file's figures say that; a pipe's or a
// device's say nothing of what it holds.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;   // since 1970, as the file system keeps it
    bool regular = false;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file a name leads to; nothing when there is none.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

// A whole file's bytes in memory of their own, read straight into it: the room is not
// filled before the read, as a string's would be, and nothing is copied after it.
struct FileBuffer {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::string_view bytes() const { return {data.get(), size}; }
};

// The whole file as bytes, read to its end whatever size it reports, or nothing when it
// is missing, is no plain file (a pipe, a device: refused at once, never waited on), cannot
// be read (a read error of the disk or CD included) or holds more than `maxBytes`: a plain
// file whose size already says so is refused before any of it is read.
// `identity`, when given, receives the identity of the file as it was opened, or none (not
// regular) when it was not read.
std::optional<FileBuffer> ReadFileBuffer(const std::filesystem::path& path, std::size_t maxBytes = kMaxFileBytes,
                                         FileIdentity* identity = nullptr);

// The same as a string, read straight into it: the string's room is filled once before the
// read, and the bytes are never copied after it. A plain file whose size is past `maxBytes`
// is refused, as by ReadFileBuffer, before any of it is read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes = kMaxFileBytes,
                                         FileIdentity* identity = nullptr);

// The same from a file already open (a plain file, judged by the caller on what it opened);
// the descriptor is closed in any case.
std::optional<std::string> ReadOpenFileBytes(int fd, std::size_t maxBytes = kMaxFileBytes);

// The first byte of a file while it is written in place: it stands before any other byte is
// changed and goes last, once everything else is on the disk. No text file of the program
// holds it.
inline constexpr char kInPlaceWriteMark = '\0';

// Whether a file's bytes are those of a write in place that was cut short (JudgeTextBytes).
inline bool CutWhileWrittenInPlace(std::string_view bytes)
{
    return JudgeTextBytes(bytes) == TextBytesKind::CutSave;
}

// The same for a text file the program writes and reads back (its settings, the cabin files,
// reports, worksheets): nothing also for bytes JudgeTextBytes does not take for text in a
// format that reads UTF-16 as `utf16` says (a save in place cut short, UTF-16, a file of no
// text), whose reason ReadFailureReason gives.
std::optional<std::string> ReadPlainFileBytes(const std::filesystem::path& path,
                                              std::size_t maxBytes = kMaxFileBytes,
                                              Utf16Text utf16 = Utf16Text::Refused);
