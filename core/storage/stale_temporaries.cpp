// Temporaries that ended writes left: which may go, and which may be the only copy of a
// file's content.

#include "core/storage/file_steps.h"
#include "core/storage/filesystem.h"
#include "core/storage/programfile.h"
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
#include <functional>
#include <vector>

namespace fs = std::filesystem;

using namespace filesteps;
using filejournal::DecodeJournal;
using filejournal::Journal;
using filejournal::JournalEntry;
using filejournal::TargetOf;
using filejournal::WriterOf;

namespace {

// The temporary files in `folder` that `taken` takes by their names, whose writers are no longer
// running: another running copy's and this program's own are not among them.
std::vector<fs::path> StaleTemporaries(const fs::path& folder, const std::function<bool(const std::string&)>& taken)
{
    std::vector<fs::path> stale;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().native();
        const pid_t writer = WriterOf(name);
        if (writer <= 0 || writer == ::getpid() || !taken(name)) continue;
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

namespace {

// A temporary of a file the program writes in its folder.
bool WrittenByTheProgram(const std::string& temp) { return WrittenInProgramFolder(TargetOf(temp)); }

}  // namespace

std::vector<std::string> RemoveStaleTemporaries(const fs::path& folder)
{
    std::vector<std::string> madeFor;
    for (const fs::path& temp : StaleTemporaries(folder, WrittenByTheProgram))
        if (RemoveFile(temp)) madeFor.push_back(TargetOf(temp.filename().native()));
    return madeFor;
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
    const std::vector<fs::path> stale = StaleTemporaries(journal.parent_path(), WrittenByTheProgram);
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

namespace filesteps {

// A file written anywhere (a report, a worksheet, a PDF saved where the user chose) may have
// temporaries that a write of it killed left beside it, which no start-up looks for there:
// those of ended writes go when the file is written again, as `left` says.
void RemoveStaleTemporariesOf(const fs::path& path, LeftTemporaries left)
{
    try {
        const fs::path target = FollowLinks(path);
        const auto ofTheFile = [&](const std::string& temp) {
            return RemovedByAWriteOf(temp, target.filename().native(), left);
        };
        for (const fs::path& temp : StaleTemporaries(target.parent_path(), ofTheFile)) RemoveFile(temp);
    } catch (const FileWriteError&) {
        // Written already: what is left beside it stays for the next write.
    }
}

}  // namespace filesteps

bool RemovedByAWriteOf(const std::string& temporary, const std::string& file, LeftTemporaries left)
{
    return left == LeftTemporaries::RemoveTheFiles && !file.empty() && TargetOf(temporary) == file;
}
