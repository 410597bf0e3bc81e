// A replaced edition's journal: a crashed folder copied elsewhere, a journal cut short at
// every length or of an earlier form, an install killed with its journal cut.
#include "tests/core/journal_folder.h"
#include "core/storage/atomicfile.h"
#include "core/storage/system_words.h"
#include "tests/core/scratch_folder.h"
#include "tests/support/ended_process.h"
#include "tests/support/journal_text.h"
#include "tests/support/faulty_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace journal_test;

TEST_F(Folder, ACopyOfACrashedFolderRecoversOnItsOwnAndLeavesTheOriginal)
{
    const fs::path original = dir / "original", copy = dir / "copy";
    fs::create_directories(original);
    WriteFileAtomically(original / "Dvbhp1.hlp", kOld.airports);
    WriteFileAtomically(original / "Dvbhp2.hlp", kOld.runways);
    WriteFileAtomically(original / "DBdatumc.txt", kOld.stamp);
    CrashBeforeSecondRename(original);
    fs::copy(original, copy);
    const auto crashed = Contents(original);
    ASSERT_GT(crashed.size(), kEditionFiles.size() + 1) << "the journal and its files";

    EXPECT_EQ(RecoverReplacement(copy / "DBupdate.jnl", filesIn(copy)), Recovery::Undone);
    RemoveStaleTemporaries(copy);
    EXPECT_EQ(Contents(copy), (std::map<std::string, std::string>{
                                  {"DBdatumc.txt", kOld.stamp}, {"Dvbhp1.hlp", kOld.airports}, {"Dvbhp2.hlp", kOld.runways}}));
    EXPECT_EQ(Contents(original), crashed) << "the original is untouched";
}

TEST_F(Folder, AMissingCopyOfAnOldFileKeepsTheJournalAndEveryFile)
{
    writeEdition(kOld);
    CrashBeforeSecondRename(dir);
    // The old airport file's second name: the only file besides it that holds the old airports.
    fs::path backup;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != "Dvbhp1.hlp" && ReadFileBytes(e.path()) == kOld.airports) backup = e.path();
    ASSERT_FALSE(backup.empty());
    fs::remove(backup);
    const auto left = Contents(dir);

    std::string cause;
    EXPECT_EQ(recover(&cause), Recovery::BackupMissing);
    EXPECT_NE(cause.find(backup.filename().string()), std::string::npos) << cause;
    EXPECT_EQ(startUp(), Recovery::BackupMissing);
    EXPECT_EQ(Contents(dir), left) << "nothing removed, nothing put back";
    // The old edition is lost; a new one replaces the files whole.
    install(kNew);
    EXPECT_TRUE(holds(kNew));
    EXPECT_TRUE(fs::exists(dir / "DBupdate.jnl.old"));
}

// ---- A journal cut short, and journals of the earlier forms
//
// The state an install killed after both database files were replaced and before the stamp
// leaves: new airports and runways, the old stamp, the journal, and every old file's second
// name and the stamp's new contents beside them.
void CrashBeforeTheStampsRename(const fs::path& folder)
{
    CrashBeforeRenaming(folder, "DBdatumc.txt");
    ASSERT_EQ(ReadFileBytes(folder / "Dvbhp2.hlp"), kNew.runways);
    ASSERT_EQ(ReadFileBytes(folder / "DBdatumc.txt"), kOld.stamp);
}

// The nine names a journal of three entries holds (target, new contents, old file), each
// written as its length, a colon and the name on a line of its own after the first line.
std::vector<std::string> JournalNames(const std::string& journal)
{
    std::vector<std::string> names;
    std::size_t at = journal.find('\n') + 1;
    for (int i = 0; i < 9; ++i) {
        const std::size_t colon = journal.find(':', at), end = journal.find('\n', colon);
        names.push_back(journal.substr(colon + 1, end - colon - 1));
        at = end + 1;
    }
    return names;
}

enum class JournalForm { Current, Second, First };

// A journal of the earlier forms naming the same files: the second named them as the
// current one does but had no end line, the first named whole paths (of a folder since
// moved away).
std::string EarlierJournal(JournalForm form, const std::vector<std::string>& names)
{
    std::string bytes = form == JournalForm::First ? "replace 1\n" : "replace 2\n";
    for (const std::string& n : names) {
        const std::string name = n.empty() || form == JournalForm::Second ? n : "/gone/elsewhere/" + n;
        bytes += std::to_string(name.size()) + ":" + name + "\n";
    }
    return bytes;
}

struct CutRow {
    const char* name;
    JournalForm form;
};

void PrintTo(const CutRow& r, std::ostream* os) { *os << r.name; }

class CutJournal : public Folder, public ::testing::WithParamInterface<CutRow> {};

// Cut at every byte, at an entry's end or inside one, the journal is damaged: the next start
// follows nothing of it and says so; it keeps the journal, the files and every temporary the
// journal names (one whose name it is cut inside too), and of the temporaries named only after
// the cut, every one that may be the only copy of an old or a new file. Whole, it is followed.
TEST_P(CutJournal, IsDamagedAtEveryLengthAndFollowedOnlyWhole)
{
    writeEdition(kOld);
    CrashBeforeTheStampsRename(dir);
    const std::string current = read("DBupdate.jnl");
    const std::string whole =
        GetParam().form == JournalForm::Current ? current : EarlierJournal(GetParam().form, JournalNames(current));
    const auto crashed = Contents(dir);
    const std::vector<std::string> named = JournalNames(current);
    int entryEnds = 0;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        for (const auto& [name, bytes] : crashed)
            if (!fs::exists(dir / name)) WriteFileAtomically(dir / name, bytes);
        std::ofstream(journal(), std::ios::binary | std::ios::trunc) << whole.substr(0, length);
        const auto before = Contents(dir);
        std::string cause;
        EXPECT_EQ(recover(&cause), Recovery::Damaged) << "cut to " << length << " bytes";
        EXPECT_EQ(cause, journal().string() + " is damaged");
        EXPECT_EQ(Contents(dir), before) << "cut to " << length << " bytes: nothing followed";
        EXPECT_EQ(startUp(), Recovery::Damaged);
        const auto after = Contents(dir);
        // Cut inside a name, or before its line end, it may name every temporary whose name
        // begins with what it holds of it.
        const bool insideAName = std::ranges::any_of(named, [&](const std::string& name) {
            const std::size_t at = whole.find(name);
            return at < length && length <= at + name.size();
        });
        for (const auto& [name, bytes] : before) {
            const auto it = after.find(name);
            const bool kept = it != after.end() && it->second == bytes;
            const std::size_t at = whole.find(name);
            if (!name.ends_with(".tmp") || at < length) {
                EXPECT_TRUE(kept) << name << ", cut to " << length << " bytes";
            } else if (!insideAName && whole.rfind('\n', at) + 1 >= length) {
                // Named after the cut: it goes only when the file it was made for holds the
                // same, and it is thus no only copy (the old stamp's second name).
                const std::string target = name.substr(0, name.rfind('.', name.size() - 5));
                EXPECT_EQ(kept, before.at(target) != bytes) << name << " named after the cut to " << length << " bytes";
            }
        }
        const auto lines = std::count(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length), '\n');
        entryEnds += length > 0 && whole[length - 1] == '\n' && lines % 3 == 1;
    }
    EXPECT_GE(entryEnds, 3) << "cut at the end of the first line and of each entry";
    WriteFileAtomically(journal(), whole);
    EXPECT_EQ(startUp(), Recovery::Undone);
    EXPECT_TRUE(holds(kOld));
    EXPECT_EQ(names(), kEditionFiles);
}

const CutRow kCutRows[] = {
    {"CurrentForm", JournalForm::Current},
    {"SecondFormWithoutAnEndLine", JournalForm::Second},
    {"FirstFormWithWholePaths", JournalForm::First},
};

INSTANTIATE_TEST_SUITE_P(Forms, CutJournal, ::testing::ValuesIn(kCutRows),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Folder, AWholeJournalThatDoesNotMatchItsChecksumOrCountIsDamaged)
{
    writeEdition(kOld);
    CrashBeforeTheStampsRename(dir);
    const std::string whole = read("DBupdate.jnl");
    const std::size_t endLine = whole.rfind("end ");
    ASSERT_NE(endLine, std::string::npos);
    std::string otherName = whole;
    otherName[whole.find("Dvbhp2.hlp")] = 'd';   // one byte of a name changed
    std::string otherCount = whole;
    otherCount[endLine + 4] = '2';
    for (const std::string& bad : {otherName, otherCount, whole + "\n", whole.substr(0, endLine) + whole}) {
        WriteFileAtomically(journal(), bad);
        const auto before = Contents(dir);
        EXPECT_EQ(startUp(), Recovery::Damaged);
        EXPECT_EQ(Contents(dir), before);
    }
}

// ---- An install killed, its journal then cut at an entry's end
//
// A journal cut at an entry's end names only the files before the cut: a temporary named
// after it may be the only copy of an old file (renamed over) or of a new one (not renamed
// yet). Whatever the moment of the kill and the cut, the next start follows nothing, keeps
// the journal, and leaves every old file's content and every new file's in the folder; it
// removes only what holds what its file in place holds, and says what it keeps.

// Every content held by a file of the folder.
std::set<std::string> HeldIn(const std::map<std::string, std::string>& folder)
{
    std::set<std::string> held;
    for (const auto& [name, bytes] : folder) held.insert(bytes);
    return held;
}

// The file a temporary file was made for: its name without ".<process>-<n>.tmp".
std::string MadeFor(const std::string& temp) { return temp.substr(0, temp.rfind('.', temp.size() - 5)); }

struct KilledAndCutRow {
    const char* name;
    int files;          // the install replaces the first two edition files, or all three
    int killedBefore;   // killed before the rename of this file (from 1); files + 1: before the commit
};

void PrintTo(const KilledAndCutRow& r, std::ostream* os) { *os << r.name; }

class KilledInstallWithItsJournalCut : public Folder, public ::testing::WithParamInterface<KilledAndCutRow> {};

TEST_P(KilledInstallWithItsJournalCut, KeepsEveryOldAndNewFilesOnlyCopy)
{
    const KilledAndCutRow& r = GetParam();
    const std::vector<std::string> oldBytes{kOld.airports, kOld.runways, kOld.stamp};
    const std::vector<std::string> newBytes{kNew.airports, kNew.runways, kNew.stamp};
    const auto files = static_cast<std::size_t>(r.files);
    for (int cutAfter = 0; cutAfter <= r.files; ++cutAfter) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeEdition(kOld);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int renames = 0;
            Faults().setStepHook([&](FileStep s, const fs::path& p) {
                const bool ofTheJournal = p.filename() == "DBupdate.jnl";
                if (s == FileStep::Rename && !ofTheJournal && ++renames == r.killedBefore) ::raise(SIGKILL);
                if (s == FileStep::Remove && ofTheJournal) ::raise(SIGKILL);
                return 0;
            });
            std::vector<NewFileContents> contents;
            for (std::size_t i = 0; i < files; ++i) contents.push_back({filesIn(dir)[i], newBytes[i]});
            ReplaceFilesJournaled(contents, journal());
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string whole = read("DBupdate.jnl");
        const std::string cut = whole.substr(0, EndOfEntry(whole, cutAfter));
        WriteFileAtomically(journal(), cut);
        const auto before = Contents(dir);

        EXPECT_EQ(recover(), Recovery::Damaged) << "cut after entry " << cutAfter;
        const std::vector<std::string> kept = RemoveStaleTemporariesNotNamedBy(journal(), filesIn(dir));
        const auto after = Contents(dir);
        EXPECT_EQ(after.at("DBupdate.jnl"), cut);
        const std::set<std::string> held = HeldIn(after);
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(held.contains(bytes)) << name << ", its only copy, removed; cut after entry " << cutAfter;
        for (std::size_t i = 0; i < files; ++i) {
            EXPECT_TRUE(held.contains(oldBytes[i]) && held.contains(newBytes[i]))
                << "file " << i << ", cut after entry " << cutAfter;
        }
        std::vector<std::string> temporaries;
        for (const auto& [name, bytes] : after) {
            if (!name.ends_with(".tmp")) continue;
            temporaries.push_back(name);
            // What holds its file's content in place is no only copy, and goes unless named.
            if (cut.find(name) == std::string::npos) {
                EXPECT_NE(bytes, after.at(MadeFor(name))) << name << " kept; cut after entry " << cutAfter;
            }
        }
        EXPECT_EQ(kept, temporaries) << "what stays is said; cut after entry " << cutAfter;
    }
}

const KilledAndCutRow kKilledAndCutRows[] = {
    {"TwoFilesKilledBeforeTheFirstRename", 2, 1},
    {"TwoFilesKilledBeforeTheSecondRename", 2, 2},
    {"TwoFilesKilledBeforeTheCommit", 2, 3},
    {"ThreeFilesKilledBeforeTheFirstRename", 3, 1},
    {"ThreeFilesKilledBeforeTheSecondRename", 3, 2},
    {"ThreeFilesKilledBeforeTheStampsRename", 3, 3},
    {"ThreeFilesKilledBeforeTheCommit", 3, 4},
};

INSTANTIATE_TEST_SUITE_P(Moments, KilledInstallWithItsJournalCut, ::testing::ValuesIn(kKilledAndCutRows),
                         [](const auto& i) { return std::string(i.param.name); });

// An install begun beside a journal cut after its first entry (the state: both data
// files new, the old stamp) keeps that journal under a second name, which its own journal
// names on its first line after the header. Killed before its second rename, its journal then
// cut before that name is whole: the next start keeps the journal it kept, everything that
// one names, and every only copy of a file of the three editions.
class FollowOnJournalCut : public Folder, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FollowOnJournalCut, KeepsTheDamagedJournalItKeptAndWhatThatNames)
{
    const Edition newer{std::string(4000, 'B') + "\r\n", std::string(6000, 'S') + "\r\n", "20280101,3,y\r\n"};
    writeEdition(kOld);
    CrashBeforeTheStampsRename(dir);
    const std::string first = read("DBupdate.jnl");
    const std::string damaged = first.substr(0, EndOfEntry(first, 1));
    WriteFileAtomically(journal(), damaged, LeftTemporaries::KeepForAJournal);
    ASSERT_EQ(startUp(), Recovery::Damaged);
    CrashBeforeRenaming(dir, "Dvbhp2.hlp", newer);
    const std::string followOn = read("DBupdate.jnl");
    ASSERT_TRUE(followOn.starts_with("replace 4\n")) << followOn;
    const std::size_t nameAt = followOn.find(':') + 1;
    const std::string keptJournal = followOn.substr(nameAt, followOn.find('\n', nameAt) - nameAt);
    ASSERT_EQ(read(keptJournal), damaged);
    const std::size_t length = GetParam();
    ASSERT_LT(length, nameAt + 2) << "cut before the kept journal's name is whole";
    WriteFileAtomically(journal(), followOn.substr(0, length), LeftTemporaries::KeepForAJournal);
    const auto before = Contents(dir);

    EXPECT_EQ(recover(), Recovery::Damaged);
    const std::vector<std::string> kept = RemoveStaleTemporariesNotNamedBy(journal(), filesIn(dir));
    const auto after = Contents(dir);
    EXPECT_EQ(read("DBupdate.jnl"), followOn.substr(0, length));
    EXPECT_EQ(read(keptJournal), damaged);
    for (const auto& [name, bytes] : before) {
        if (damaged.find(name) != std::string::npos) {
            EXPECT_EQ(after.count(name), 1u) << name << ", named by the journal it kept";
        }
    }
    const std::set<std::string> held = HeldIn(after);
    for (const auto& [name, bytes] : before) EXPECT_TRUE(held.contains(bytes)) << name << ", its only copy, removed";
    for (const std::string& bytes : {kOld.airports, kOld.runways, kOld.stamp, kNew.airports, kNew.runways, kNew.stamp,
                                     newer.airports, newer.runways, newer.stamp})
        EXPECT_TRUE(held.contains(bytes)) << bytes.substr(0, 20);
    std::vector<std::string> temporaries;
    for (const auto& [name, bytes] : after)
        if (name.ends_with(".tmp")) temporaries.push_back(name);
    EXPECT_EQ(kept, temporaries);
}

// Nothing of it, its header, the length of the kept journal's name, that and its colon, and
// the first byte of the name.
INSTANTIATE_TEST_SUITE_P(Lengths, FollowOnJournalCut, ::testing::Values(0, 10, 12, 13, 14),
                         [](const auto& i) { return "CutTo" + std::to_string(i.param) + "Bytes"; });

}  // namespace
