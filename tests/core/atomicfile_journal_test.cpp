// Files that must be replaced together (an airport database edition: two data files and
// their stamp) when a rename fails, the disk fills up or the program is killed at any
// step; temporary files that ended writes left; targets the user may not write; sources
// that never end.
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

struct Edition {
    std::string airports, runways, stamp;
};

const Edition kOld{"old airports\r\n", "old runways\r\n", "20250101\r\n"};
const Edition kNew{std::string(3000, 'A') + "\r\n", std::string(5000, 'R') + "\r\n", "20270101,2,x\r\n"};
const std::vector<std::string> kEditionFiles{"DBdatumc.txt", "Dvbhp1.hlp", "Dvbhp2.hlp"};
// What a replacement committed after a damaged journal leaves: the damaged journal set aside.
const std::vector<std::string> kEditionFilesAndTheDamagedJournal{"DBdatumc.txt", "DBupdate.jnl.old", "Dvbhp1.hlp",
                                                                 "Dvbhp2.hlp"};

class Folder : public ScratchFolder {
protected:
    Folder() : ScratchFolder("tavrin_journal_") {}
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        ScratchFolder::TearDown();
    }
    std::string read(const std::string& name) const { return ReadFileBytes(dir / name).value_or("<missing>"); }
    fs::path journal() const { return dir / "DBupdate.jnl"; }

    void writeEdition(const Edition& e)
    {
        WriteFileAtomically(dir / "Dvbhp1.hlp", e.airports);
        WriteFileAtomically(dir / "Dvbhp2.hlp", e.runways);
        WriteFileAtomically(dir / "DBdatumc.txt", e.stamp);
    }
    void install(const Edition& e)
    {
        const NewFileContents files[] = {
            {dir / "Dvbhp1.hlp", e.airports}, {dir / "Dvbhp2.hlp", e.runways}, {dir / "DBdatumc.txt", e.stamp}};
        ReplaceFilesJournaled(files, journal());
    }
    bool holds(const Edition& e) const
    {
        return read("Dvbhp1.hlp") == e.airports && read("Dvbhp2.hlp") == e.runways && read("DBdatumc.txt") == e.stamp;
    }
    // The files an install replaces, in its order.
    static std::vector<fs::path> filesIn(const fs::path& folder)
    {
        return {folder / "Dvbhp1.hlp", folder / "Dvbhp2.hlp", folder / "DBdatumc.txt"};
    }
    Recovery recover(std::string* cause = nullptr) const { return RecoverReplacement(journal(), filesIn(dir), cause); }
    // What the program does at start-up.
    Recovery startUp() const
    {
        const Recovery r = recover();
        if (r == Recovery::Nothing || r == Recovery::Undone) RemoveStaleTemporaries(dir);
        if (r == Recovery::Damaged || r == Recovery::BackupMissing) RemoveStaleTemporariesNotNamedBy(journal(), filesIn(dir));
        return r;
    }

};

// ---- A step of the replacement fails

struct FailingStep {
    const char* name;
    FileStep step;
    const char* file;    // a file name ending the path the step touches
    int nth;             // the nth such step fails (from 1)
    bool undoFailsToo;   // every later rename fails as well
    int linkRefused = 0; // every link fails with this errno value, as in a folder that takes none
};

void PrintTo(const FailingStep& s, std::ostream* os) { *os << s.name; }

class ReplacementStepFails : public Folder, public ::testing::WithParamInterface<FailingStep> {};

TEST_P(ReplacementStepFails, LeavesTheOldFilesAndNothingElse)
{
    const FailingStep& f = GetParam();
    writeEdition(kOld);
    int seen = 0;
    bool failed = false;
    const auto refuseLinks = [&](FileStep step) { return step == FileStep::Link ? f.linkRefused : 0; };
    Faults().setStepHook([&](FileStep step, const fs::path& p) {
        if (failed && f.undoFailsToo && step == FileStep::Rename) return EIO;
        if (step != f.step || p.filename().string().rfind(f.file, 0) != 0 || ++seen != f.nth) return refuseLinks(step);
        failed = true;
        return EIO;
    });
    EXPECT_THROW(install(kNew), FileWriteError);
    ASSERT_TRUE(failed) << "the step never came";
    Faults().setStepHook([&](FileStep step, const fs::path&) { return refuseLinks(step); });
    if (f.undoFailsToo) {
        EXPECT_TRUE(fs::exists(journal())) << "kept for the next start";
        EXPECT_EQ(startUp(), Recovery::Undone);
    }
    EXPECT_TRUE(holds(kOld));
    EXPECT_EQ(names(), kEditionFiles) << "nothing left behind";
}

const FailingStep kFailingSteps[] = {
    {"FirstRename", FileStep::Rename, "Dvbhp1.hlp", 1, false},
    {"SecondRename", FileStep::Rename, "Dvbhp2.hlp", 1, false},
    {"RenameOfTheStamp", FileStep::Rename, "DBdatumc.txt", 1, false},
    {"SecondRenameAndItsUndo", FileStep::Rename, "Dvbhp2.hlp", 1, true},
    {"SecondNameOfAnOldFile", FileStep::Link, "Dvbhp2.hlp", 1, false},
    {"JournalCannotBeCreated", FileStep::Create, "DBupdate.jnl", 1, false},
    {"JournalCannotBeFlushed", FileStep::Flush, "DBupdate.jnl", 1, false},
    {"JournalCannotBeRenamed", FileStep::Rename, "DBupdate.jnl", 1, false},
    {"WriteErrorOfTheDisk", FileStep::Write, "Dvbhp2.hlp", 1, false},
    // The moment of commit: the old files are put back at once, so this run and the next
    // start find the same edition.
    {"RemovalOfTheJournal", FileStep::Remove, "DBupdate.jnl", 1, false},
    {"JournalDoesNotReadBack", FileStep::ReadBack, "DBupdate.jnl", 1, false},
    // A folder that takes no second names: the old files are kept by copy, and put back from it.
    {"SecondRenameWhereLinksAreRefused", FileStep::Rename, "Dvbhp2.hlp", 1, false, EPERM},
    {"SecondRenameAndItsUndoWhereLinksAreRefused", FileStep::Rename, "Dvbhp2.hlp", 1, true, EPERM},
    {"RemovalOfTheJournalWhereLinksAreRefused", FileStep::Remove, "DBupdate.jnl", 1, false, EXDEV},
    {"CopyOfAnOldFileIsNotFlushed", FileStep::Flush, "Dvbhp2.hlp", 2, false, EPERM},
    {"CopyOfAnOldFileDoesNotReadBack", FileStep::ReadBack, "Dvbhp1.hlp", 1, false, EOPNOTSUPP},
};

INSTANTIATE_TEST_SUITE_P(Steps, ReplacementStepFails, ::testing::ValuesIn(kFailingSteps),
                         [](const auto& i) { return std::string(i.param.name); });

struct DiskSpace {
    const char* name;
    std::uintmax_t bytes;
};

void PrintTo(const DiskSpace& s, std::ostream* os) { *os << s.name; }

class JournaledOnAFullDisk : public Folder, public ::testing::WithParamInterface<DiskSpace> {};

TEST_P(JournaledOnAFullDisk, ReplacesNothing)
{
    writeEdition(kOld);
    Faults().setDiskSpace(GetParam().bytes);
    EXPECT_THROW(install(kNew), FileWriteError);
    Faults().setDiskSpace(std::nullopt);
    EXPECT_TRUE(holds(kOld));
    EXPECT_EQ(names(), kEditionFiles);
}

const std::uintmax_t kEditionBytes = kNew.airports.size() + kNew.runways.size() + kNew.stamp.size();

INSTANTIATE_TEST_SUITE_P(Space, JournaledOnAFullDisk,
                         ::testing::Values(DiskSpace{"NoRoomAtAll", 0}, DiskSpace{"FullInsideTheRunways", 4000},
                                           DiskSpace{"RoomForTheFilesButNotTheJournal", kEditionBytes + 10}),
                         [](const auto& i) { return std::string(i.param.name); });

// A folder that takes no second names (FAT, some network folders) keeps the old files by
// copy, and the install succeeds there.
struct LinkRefusal {
    const char* name;
    int error;
};

void PrintTo(const LinkRefusal& r, std::ostream* os) { *os << r.name; }

class FolderRefusesLinks : public Folder, public ::testing::WithParamInterface<LinkRefusal> {};

TEST_P(FolderRefusesLinks, KeepsTheOldFilesByCopyAndInstalls)
{
    writeEdition(kOld);
    int links = 0;
    Faults().setStepHook([&](FileStep step, const fs::path&) {
        if (step != FileStep::Link) return 0;
        ++links;
        return GetParam().error;
    });
    ASSERT_NO_THROW(install(kNew));
    EXPECT_EQ(links, 3) << "one for each old file";
    EXPECT_TRUE(holds(kNew));
    EXPECT_EQ(names(), kEditionFiles);
    EXPECT_EQ(startUp(), Recovery::Nothing);
}

INSTANTIATE_TEST_SUITE_P(Errors, FolderRefusesLinks,
                         ::testing::Values(LinkRefusal{"NotPermittedAsOnFat", EPERM},
                                           LinkRefusal{"NotSupported", EOPNOTSUPP},
                                           LinkRefusal{"AcrossDevices", EXDEV},
                                           LinkRefusal{"TooManyLinks", EMLINK}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Folder, JournaledReplacementOfAFirstEditionAndOfAnOldOne)
{
    install(kOld);
    EXPECT_TRUE(holds(kOld));
    install(kNew);
    EXPECT_TRUE(holds(kNew));
    EXPECT_EQ(names(), kEditionFiles);
    EXPECT_EQ(startUp(), Recovery::Nothing);
}

// ---- The program is killed

// The replacement runs in a child process that is killed (SIGKILL) before its step n, for
// every n from the first step to past the last; the next start then finds one edition,
// old or new, and nothing else in the folder.
struct KillRow {
    const char* name;
    bool whileUndoing;   // the second rename fails, so the kill falls inside the putting back
    bool folderMoved;    // the folder is moved elsewhere before the next start
    bool linksRefused;   // the folder takes no second names (as FAT): old files are kept by copy
};

void PrintTo(const KillRow& r, std::ostream* os) { *os << r.name; }

class KilledReplacement : public Folder, public ::testing::WithParamInterface<KillRow> {};

TEST_P(KilledReplacement, NextStartFindsOneEditionAndNoTemporaries)
{
    const bool whileUndoing = GetParam().whileUndoing;
    const int linkRefused = GetParam().linksRefused ? EPERM : 0;
    // Where the killed run worked, when the folder is moved to `dir` after the kill.
    const fs::path before = dir.string() + "_before_move";
    int killedAt = 0, oldAfter = 0, newAfter = 0;
    for (int n = 0;; ++n) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeEdition(kOld);
        if (GetParam().folderMoved) fs::rename(dir, before);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (GetParam().folderMoved) dir = before;
            int step = 0;
            Faults().setStepHook([&](FileStep s, const fs::path& p) {
                if (step++ == n) ::raise(SIGKILL);
                if (s == FileStep::Link) return linkRefused;
                return whileUndoing && s == FileStep::Rename && p.filename() == "Dvbhp2.hlp" ? EIO : 0;
            });
            try {
                install(kNew);
            } catch (const FileWriteError&) {
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (GetParam().folderMoved) fs::rename(before, dir);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "step " << n;
        // The next start runs in the same folder, which refuses links to it too.
        Faults().setStepHook([&](FileStep s, const fs::path&) { return s == FileStep::Link ? linkRefused : 0; });
        const Recovery r = startUp();
        Faults().setStepHook(nullptr);
        EXPECT_TRUE(r == Recovery::Nothing || r == Recovery::Undone) << "step " << n;
        const bool isOld = holds(kOld), isNew = holds(kNew);
        EXPECT_TRUE(isOld || isNew) << "killed before step " << n << " left two editions";
        EXPECT_EQ(names(), kEditionFiles) << "killed before step " << n;
        oldAfter += isOld;
        newAfter += isNew;
        if (!killed) {
            EXPECT_EQ(isNew, !whileUndoing) << "the run that was not killed";
            break;
        }
        ++killedAt;
        ASSERT_LT(n, 1000) << "the replacement never ends";
    }
    RecordProperty("runs_killed", killedAt);
    EXPECT_GT(killedAt, 20) << "every write, flush, link, rename and removal is a step";
    EXPECT_GT(oldAfter, 0);
    if (!whileUndoing) {
        EXPECT_GT(newAfter, 0) << "killed after the journal was removed: the new edition stays";
    }
}

const KillRow kKillRows[] = {
    {"WhileInstalling", false, false, false},
    {"WhileUndoingAFailedRename", true, false, false},
    {"WhileInstallingThenTheFolderIsMoved", false, true, false},
    {"WhileInstallingWhereLinksAreRefused", false, false, true},
    {"WhileUndoingAFailedRenameWhereLinksAreRefused", true, false, true},
};

INSTANTIATE_TEST_SUITE_P(Moments, KilledReplacement, ::testing::ValuesIn(kKillRows),
                         [](const auto& i) { return std::string(i.param.name); });

// The next start is killed too, at every step of its undo; the start after it finishes.
TEST_F(Folder, AStartKilledWhileUndoingIsFinishedByTheNextStart)
{
    for (int n = 0;; ++n) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeEdition(kOld);
        // An install killed between its second and third rename.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int renames = 0;
            Faults().setStepHook([&](FileStep s, const fs::path& p) {
                if (s == FileStep::Rename && p.filename() != "DBupdate.jnl" && ++renames == 3) ::raise(SIGKILL);
                return 0;
            });
            install(kNew);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_TRUE(fs::exists(journal()));
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int step = 0;
            Faults().setStepHook([&](FileStep, const fs::path&) {
                if (step++ == n) ::raise(SIGKILL);
                return 0;
            });
            startUp();
            ::_exit(0);
        }
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        startUp();
        EXPECT_TRUE(holds(kOld)) << "start killed before step " << n;
        EXPECT_EQ(names(), kEditionFiles) << "start killed before step " << n;
        if (WIFEXITED(status)) break;
        ASSERT_LT(n, 1000);
    }
}

// ---- Temporary files left by writes that ended

TEST_F(Folder, StaleTemporariesOfEndedCopiesAreRemovedOthersKept)
{
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    struct Row {
        std::string name;
        bool removed;
    };
    const std::vector<Row> rows = {
        {"Dvbhp1.hlp." + ended + "-0.tmp", true},
        {"Pendo51p.ini." + ended + "-17.tmp", true},
        {"Dvbhp2.hlp." + running + "-3.tmp", false},   // another copy still writing
        {"WBconfig1.txt." + self + "-2.tmp", false},   // this program's own write
        {"Pendo51p.ini.tmp", false},                    // not a name this program gives
        {"notes." + ended + "x-1.tmp", false},
        {ended + "-1.tmp", false},
        {"Report.txt", false},
        {"TempoText.txt." + ended + "-4.tmp", true},     // the report the program composes there
        {"DBupdate.jnl.old." + ended + "-1.tmp", true},
        // The user's files that look like the program's: of no file the program writes there,
        // or no numbers it writes.
        {"KDEN 34L.a3c." + ended + "-2.tmp", false},
        {"budget.2025-01.tmp", false},
        {"Pendo51p.ini." + ended + "-01.tmp", false},
        {"WBconfig2.txt.4194305-0.tmp", false},
    };
    for (const Row& r : rows) WriteFileAtomically(dir / r.name, "x");
    fs::create_directory(dir / ("folder." + ended + "-1.tmp"));   // a folder is never removed
    EXPECT_EQ(startUp(), Recovery::Nothing);
    for (const Row& r : rows) EXPECT_EQ(!fs::exists(dir / r.name), r.removed) << r.name;
    EXPECT_TRUE(fs::is_directory(dir / ("folder." + ended + "-1.tmp")));
}

// Beside a damaged journal only the database's own temporaries may be the only copy of an
// edition's file: another file's temporary of an ended write (the settings', a report's) is
// removed as anywhere else, and is never said to be kept.
TEST_F(Folder, BesideADamagedJournalOtherFilesTemporariesGoAsElsewhere)
{
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    writeEdition(kOld);
    WriteFileAtomically(dir / "Pendo51p.ini", "settings\r\n");
    WriteFileAtomically(journal(), "replace 2\n9:junk");
    struct Row {
        std::string name;
        bool kept;
    };
    const std::vector<Row> rows = {
        {"Pendo51p.ini." + ended + "-0.tmp", false},
        {"TempoText.txt." + ended + "-3.tmp", false},
        {"KDEN 34L.a3c." + ended + "-2.tmp", true},     // no file the program writes there
        {"WBconfig1.txt." + ended + "-1.tmp", false},
        {"Pendo51p.ini." + running + "-5.tmp", true},   // another copy still writing
        {"Dvbhp1.hlp." + ended + "-2.tmp", true},       // may be the only copy of the new airports
        {"DBupdate.jnl." + ended + "-4.tmp", true},     // may be an earlier journal
    };
    for (const Row& r : rows) WriteFileAtomically(dir / r.name, "half of " + r.name);
    ASSERT_EQ(recover(), Recovery::Damaged);
    const std::vector<std::string> said = RemoveStaleTemporariesNotNamedBy(journal(), filesIn(dir));
    for (const Row& r : rows) EXPECT_EQ(fs::exists(dir / r.name), r.kept) << r.name;
    const std::vector<std::string> expected = {"DBupdate.jnl." + ended + "-4.tmp", "Dvbhp1.hlp." + ended + "-2.tmp"};
    EXPECT_EQ(said, expected);
}

// A file written where the user chose (a report, a worksheet, a PDF), where no start looks for
// what killed writes left: the temporaries that ended writes of that file left go when it is
// written again. Those of other files and of running writers stay, and so does everything in
// the folder of a journal, whose writer says so, for the start judges them by what that journal
// says.
TEST_F(Folder, AWriteRemovesWhatKilledWritesOfItsFileLeft)
{
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    const fs::path reports = dir / "reports";
    fs::create_directories(reports);
    const std::vector<std::pair<std::string, bool>> rows = {
        {"Report.txt." + ended + "-0.tmp", true},   {"Report.txt." + ended + "-7.tmp", true},
        {"Report.txt." + running + "-1.tmp", false}, {"Other.txt." + ended + "-2.tmp", false},
        {"Report.txt.tmp", false},
    };
    for (const auto& [name, removed] : rows) WriteFileAtomically(reports / name, "half a report");
    WriteFileAtomically(reports / "Report.txt", "report\r\n");
    for (const auto& [name, removed] : rows) EXPECT_EQ(!fs::exists(reports / name), removed) << name;

    WriteFileAtomically(journal(), "replace 2\n9:junk");
    ASSERT_EQ(recover(), Recovery::Damaged);
    const std::string newStamp = "DBdatumc.txt." + ended + "-5.tmp";
    WriteFileAtomically(dir / newStamp, kNew.stamp);
    WriteFileAtomically(dir / "DBdatumc.txt", kOld.stamp, LeftTemporaries::KeepForAJournal);
    EXPECT_EQ(read(newStamp), kNew.stamp) << "beside a journal";
}

// Which temporaries of ended writes a write of a file removes, told from the names and from
// whether a journal beside the file judges them.
struct LeftTemporaryRow {
    const char* name;
    const char* temporary;
    const char* file;
    LeftTemporaries left;
    bool removed;
};

void PrintTo(const LeftTemporaryRow& r, std::ostream* os) { *os << r.name; }

class LeftTemporaryOfAWrite : public ::testing::TestWithParam<LeftTemporaryRow> {};

TEST_P(LeftTemporaryOfAWrite, IsRemovedOnlyWhenMadeForTheFileAndNoJournalJudgesIt)
{
    const LeftTemporaryRow& r = GetParam();
    EXPECT_EQ(RemovedByAWriteOf(r.temporary, r.file, r.left), r.removed);
}

constexpr auto kRemove = LeftTemporaries::RemoveTheFiles;
constexpr auto kKeep = LeftTemporaries::KeepForAJournal;

INSTANTIATE_TEST_SUITE_P(
    Names, LeftTemporaryOfAWrite,
    ::testing::Values(LeftTemporaryRow{"the_files_own", "Report.txt.4242-0.tmp", "Report.txt", kRemove, true},
                      LeftTemporaryRow{"the_files_own_beside_a_journal", "Report.txt.4242-0.tmp", "Report.txt", kKeep,
                                       false},
                      LeftTemporaryRow{"a_database_files_beside_a_journal", "Dvbhp1.hlp.4242-3.tmp", "Dvbhp1.hlp",
                                       kKeep, false},
                      LeftTemporaryRow{"another_files", "Other.txt.4242-2.tmp", "Report.txt", kRemove, false},
                      LeftTemporaryRow{"a_file_whose_name_begins_the_same", "Report.txt.bak.4242-0.tmp", "Report.txt",
                                       kRemove, false},
                      LeftTemporaryRow{"the_journals_for_another_file", "DBupdate.jnl.4242-1.tmp", "DBdatumc.txt",
                                       kRemove, false},
                      LeftTemporaryRow{"no_writer_in_its_name", "Report.txt.tmp", "Report.txt", kRemove, false},
                      LeftTemporaryRow{"the_file_itself", "Report.txt", "Report.txt", kRemove, false},
                      LeftTemporaryRow{"no_file_named", "Report.txt.4242-0.tmp", "", kRemove, false},
                      // Numbers the program never writes: the user's look-alikes.
                      LeftTemporaryRow{"a_process_number_past_any_systems", "Report.txt.4194305-0.tmp", "Report.txt",
                                       kRemove, false},
                      LeftTemporaryRow{"process_number_zero", "Report.txt.0-1.tmp", "Report.txt", kRemove, false},
                      LeftTemporaryRow{"a_leading_zero_in_the_count", "budget.2025-01.tmp", "budget", kRemove, false},
                      LeftTemporaryRow{"a_leading_zero_in_the_process_number", "Report.txt.04242-0.tmp",
                                       "Report.txt", kRemove, false},
                      LeftTemporaryRow{"a_count_past_the_programs", "Report.txt.4242-4294967296.tmp", "Report.txt",
                                       kRemove, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The system's own highest process number bounds the names: process numbers wrap round below
// pid_max, so pid_max itself and anything past it is no temporary.
TEST(TemporaryNames, TakeOnlyProcessNumbersTheSystemGives)
{
    const long pidMax = std::stol(ReadFileBytes("/proc/sys/kernel/pid_max").value());
    EXPECT_TRUE(RemovedByAWriteOf("card.txt." + std::to_string(pidMax - 1) + "-0.tmp", "card.txt", kRemove));
    EXPECT_FALSE(RemovedByAWriteOf("card.txt." + std::to_string(pidMax) + "-0.tmp", "card.txt", kRemove));
    EXPECT_FALSE(RemovedByAWriteOf("card.txt." + std::to_string(pidMax + 1) + "-0.tmp", "card.txt", kRemove));
}

TEST_F(Folder, AJournalThatCannotBeReadIsKeptAndItsFilesTooUntilTheNextReplacement)
{
    writeEdition(kOld);
    const std::string ended = std::to_string(EndedProcess());
    const std::string named = "Dvbhp1.hlp." + ended + "-0.tmp", other = "Dvbhp2.hlp." + ended + "-1.tmp";
    WriteFileAtomically(dir / named, "new airports");
    WriteFileAtomically(dir / other, "new runways");
    const std::string damaged =
        "replace 2\n10:Dvbhp1.hlp\n" + std::to_string(named.size()) + ":" + named + "\n12:not a name\n";
    WriteFileAtomically(journal(), damaged);
    std::string cause;
    EXPECT_EQ(recover(&cause), Recovery::Damaged);
    EXPECT_NE(cause.find("DBupdate.jnl"), std::string::npos) << cause;
    EXPECT_EQ(startUp(), Recovery::Damaged);
    EXPECT_EQ(read("DBupdate.jnl"), damaged);
    EXPECT_EQ(read(named), "new airports") << "may still be needed";
    EXPECT_EQ(read(other), "new runways") << "not named, but the only copy of what it holds";
    EXPECT_TRUE(holds(kOld));
    // It can never be followed: a replacement sets it aside and installs the new files whole.
    install(kNew);
    EXPECT_TRUE(holds(kNew));
    EXPECT_EQ(read("DBupdate.jnl.old"), damaged);
    EXPECT_EQ(startUp(), Recovery::Nothing);
    EXPECT_EQ(names(), kEditionFilesAndTheDamagedJournal);
}

// Beside a journal that cannot be followed, the temporaries of ended writes that it names
// stay, however it names them; of the others, only those that are provably no only copy go.
enum class Other {
    OnlyCopy,               // holds what no other file holds
    SecondNameOfItsFile,    // a second name of the runway file in place
    CopyOfItsFile,          // the runway file's bytes, where the folder takes no second names
};

struct NamedByDamagedRow {
    const char* name;
    // The journal's bytes: <named> stands for the name of the one temporary it names, <kept>
    // for that of a damaged journal an install kept, which names <named> in turn. Damaged in
    // any case, its names' lengths need not fit them.
    std::string journal;
    bool namedKept;
    bool otherKept;
    Other other = Other::OnlyCopy;   // what the temporary it does not name holds
};

void PrintTo(const NamedByDamagedRow& r, std::ostream* os) { *os << r.name; }

class StaleTemporaryBesideADamagedJournal : public Folder, public ::testing::WithParamInterface<NamedByDamagedRow> {};

TEST_P(StaleTemporaryBesideADamagedJournal, StaysWhenTheJournalNamesIt)
{
    const std::string ended = std::to_string(EndedProcess());
    const std::string named = "Dvbhp1.hlp." + ended + "-0.tmp", other = "Dvbhp2.hlp." + ended + "-1.tmp";
    const std::string kept = "DBupdate.jnl." + ended + "-2.tmp";
    auto filled = [&](std::string text) {
        for (const auto& [mark, by] : {std::pair{"<named>", named}, std::pair{"<kept>", kept}})
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, std::strlen(mark), by);
        return text;
    };
    const std::string damaged = filled(GetParam().journal);
    WriteFileAtomically(journal(), damaged);
    WriteFileAtomically(dir / named, "named");
    switch (GetParam().other) {
    case Other::OnlyCopy: WriteFileAtomically(dir / other, "other"); break;
    case Other::SecondNameOfItsFile:
        WriteFileAtomically(dir / "Dvbhp2.hlp", "runways");
        fs::create_hard_link(dir / "Dvbhp2.hlp", dir / other);
        break;
    case Other::CopyOfItsFile:
        WriteFileAtomically(dir / "Dvbhp2.hlp", "runways");
        WriteFileAtomically(dir / other, "runways");
        break;
    }
    const bool keptToo = damaged.find(kept) != std::string::npos;
    if (keptToo) WriteFileAtomically(dir / kept, filled("replace 3\n10:Dvbhp1.hlp\n29:<named>\n"));
    const Recovery r = startUp();
    EXPECT_TRUE(r == Recovery::Damaged || r == Recovery::BackupMissing);
    EXPECT_EQ(read("DBupdate.jnl"), damaged);
    EXPECT_EQ(fs::exists(dir / named), GetParam().namedKept);
    EXPECT_EQ(fs::exists(dir / other), GetParam().otherKept);
    if (keptToo) {
        EXPECT_TRUE(fs::exists(dir / kept));
    }
}

const NamedByDamagedRow kNamedByDamagedRows[] = {
    {"NamedInAnEntry", "replace 3\n10:Dvbhp1.hlp\n29:<named>\n", true, true},
    {"CutShortInsideTheName", "replace 3\n10:Dvbhp1.hlp\n29:Dvbhp1.hlp.", true, true},
    {"NamedByAWholePath", "replace 1\n45:/gone/elsewhere/<named>\n", true, true},
    {"NamedByTheDamagedJournalAnInstallKept", "replace 4\n31:<kept>\n", true, true},
    // Named by nothing, the one temporary holds what no file in place holds, and stays too.
    {"NamedByNoEntry", "replace 2\n12:not a name\n", true, true},
    {"NamedByNoEntryBesideASecondNameOfItsFile", "replace 2\n12:not a name\n", true, false,
     Other::SecondNameOfItsFile},
    {"NamedByNoEntryBesideACopyOfItsFile", "replace 2\n12:not a name\n", true, false, Other::CopyOfItsFile},
    {"TooLongToBeRead", std::string(70000, 'x'), true, true, Other::SecondNameOfItsFile},
};

INSTANTIATE_TEST_SUITE_P(Journals, StaleTemporaryBesideADamagedJournal, ::testing::ValuesIn(kNamedByDamagedRows),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- The judgement of the temporaries beside a damaged journal, from what was read of them

enum class Holds {
    OnlyItself,   // what no other file holds
    ItsFile,      // what the file it was made for holds in place (a second name of it, or a copy)
    TheJournal,   // what the journal in place holds
    Nothing,      // it is empty
};

struct JudgedTemporary {
    std::string name;
    StaleVerdict verdict;
    Holds holds = Holds::OnlyItself;
    std::optional<std::string> bytes = std::nullopt;   // read of the journal's and "<journal>.old"'s; nothing: unreadable
    std::optional<StaleTemporaryFacts::KeptDamaged> keeps = std::nullopt;
};

struct JudgementRow {
    const char* name;
    JournalInPlace journal;
    std::vector<JudgedTemporary> temporaries;
};

void PrintTo(const JudgementRow& r, std::ostream* os) { *os << r.name; }

class StaleTemporaryJudgement : public ::testing::TestWithParam<JudgementRow> {};

std::string Said(StaleVerdict v)
{
    switch (v) {
    case StaleVerdict::Remove: return "removed";
    case StaleVerdict::Keep: return "kept";
    case StaleVerdict::AnotherFiles: return "removed as another file's";
    }
    return "?";
}

TEST_P(StaleTemporaryJudgement, RemovesOnlyWhatIsProvablyNoOnlyCopy)
{
    const JudgementRow& r = GetParam();
    std::vector<StaleTemporaryFacts> facts;
    for (const JudgedTemporary& t : r.temporaries) {
        StaleTemporaryFacts& f = facts.emplace_back();
        f.name = t.name;
        f.madeFor = t.name.substr(0, t.name.rfind('.', t.name.size() - 5));
        f.holdsJournal = t.holds == Holds::TheJournal;
        f.holdsItsFile = t.holds == Holds::ItsFile || (f.holdsJournal && f.madeFor == r.journal.name);
        f.empty = t.holds == Holds::Nothing;
        f.bytes = t.bytes;
        f.keeps = t.keeps;
    }
    const std::vector<StaleVerdict> verdicts = ClassifyStaleTemporaries(facts, r.journal, kEditionFiles);
    ASSERT_EQ(verdicts.size(), r.temporaries.size());
    for (std::size_t i = 0; i < verdicts.size(); ++i)
        EXPECT_EQ(Said(verdicts[i]), Said(r.temporaries[i].verdict)) << r.temporaries[i].name;
}

constexpr auto kGoes = StaleVerdict::Remove;
constexpr auto kStays = StaleVerdict::Keep;
constexpr auto kGoesAsElsewhere = StaleVerdict::AnotherFiles;

JournalInPlace DamagedJournal(std::string bytes) { return {"DBupdate.jnl", true, std::move(bytes)}; }

const std::string kNamesNothing = "replace 2\n9:junk";
const std::string kNamesTheNewAirports = "replace 3\n10:Dvbhp1.hlp\n21:Dvbhp1.hlp.4242-0.tmp\n";
// A replacement begun beside a damaged journal, which it keeps as DBupdate.jnl.4242-4.tmp: the
// new airports and the old ones' second name. What it decodes to is given beside it.
const std::string kFollowOn = "replace 4\n23:DBupdate.jnl.4242-4.tmp\n10:Dvbhp1.hlp\n21:Dvbhp1.hlp.4242-0.tmp\n"
                              "21:Dvbhp1.hlp.4242-7.tmp\nend 1 0\n";

const JudgementRow kJudgementRows[] = {
    {"AnotherFilesTemporaryGoesAsElsewhere",
     DamagedJournal(kNamesNothing),
     {{"Pendo51p.ini.4242-6.tmp", kGoesAsElsewhere},
      {"WBreport.txt.4242-2.tmp", kGoesAsElsewhere, Holds::ItsFile},
      {"Dvbhp2.hlp.4242-1.tmp", kStays}}},
    {"ASecondNameOrCopyOfItsFileGoes",
     DamagedJournal(kNamesNothing),
     {{"Dvbhp1.hlp.4242-0.tmp", kGoes, Holds::ItsFile},
      {"DBdatumc.txt.4242-2.tmp", kGoes, Holds::ItsFile},
      {"Dvbhp2.hlp.4242-1.tmp", kStays}}},
    {"ACopyNamedByTheJournalInPlaceStays",
     DamagedJournal(kNamesTheNewAirports),
     {{"Dvbhp1.hlp.4242-0.tmp", kStays, Holds::ItsFile}, {"Dvbhp2.hlp.4242-1.tmp", kGoes, Holds::ItsFile}}},
    {"ACopyNamedInPartByTheJournalCutShortStays",
     DamagedJournal("replace 3\n10:Dvbhp1.hlp\n21:Dvbhp1.hlp.42"),
     {{"Dvbhp1.hlp.4242-0.tmp", kStays, Holds::ItsFile}, {"Dvbhp2.hlp.4242-1.tmp", kGoes, Holds::ItsFile}}},
    {"TheJournalInPlaceUnderAnotherNameGoes",
     DamagedJournal(kNamesNothing),
     {{"DBupdate.jnl.4242-3.tmp", kGoes, Holds::TheJournal, kNamesNothing},
      {"DBupdate.jnl.old.4242-5.tmp", kGoes, Holds::TheJournal, kNamesNothing}}},
    // Were it kept, its empty bytes would name everything.
    {"AnEmptyTemporaryOfTheJournalGoes",
     DamagedJournal(kNamesNothing),
     {{"DBupdate.jnl.4242-3.tmp", kGoes, Holds::Nothing, ""}, {"Dvbhp1.hlp.4242-0.tmp", kGoes, Holds::ItsFile}}},
    {"AnotherTemporaryOfTheJournalStaysWithWhatItNames",
     DamagedJournal(kNamesNothing),
     {{"DBupdate.jnl.4242-3.tmp", kStays, Holds::OnlyItself, kNamesTheNewAirports},
      {"Dvbhp1.hlp.4242-0.tmp", kStays, Holds::ItsFile},
      {"Dvbhp2.hlp.4242-1.tmp", kGoes, Holds::ItsFile}}},
    {"AnotherTemporaryOfTheJournalCutShortKeepsTheNameItHoldsInPart",
     DamagedJournal(kNamesNothing),
     {{"DBupdate.jnl.4242-3.tmp", kStays, Holds::OnlyItself, "replace 3\n10:Dvbhp1.hlp\n21:Dvbhp1"},
      {"Dvbhp1.hlp.4242-0.tmp", kStays, Holds::ItsFile},
      {"Dvbhp2.hlp.4242-1.tmp", kGoes, Holds::ItsFile}}},
    {"ATemporaryOfTheSetAsideJournalStaysWithWhatItNames",
     DamagedJournal(kNamesNothing),
     {{"DBupdate.jnl.old.4242-5.tmp", kStays, Holds::OnlyItself, kNamesTheNewAirports},
      {"Dvbhp1.hlp.4242-0.tmp", kStays, Holds::ItsFile}}},
    {"ACopyOfTheSetAsideJournalGoesUnlessNamed",
     DamagedJournal(kNamesNothing),
     {{"DBupdate.jnl.old.4242-5.tmp", kGoes, Holds::ItsFile, kNamesTheNewAirports},
      {"Dvbhp1.hlp.4242-0.tmp", kGoes, Holds::ItsFile}}},
    {"ACopyOfTheSetAsideJournalNamedByTheJournalStays",
     DamagedJournal("replace 3\n16:DBupdate.jnl.old\n27:DBupdate.jnl.old.4242-5.tmp\n"),
     {{"DBupdate.jnl.old.4242-5.tmp", kStays, Holds::ItsFile, kNamesNothing}}},
    {"AWholeJournalKeepingTheJournalInPlaceGoesWithWhatItNames",
     DamagedJournal(kNamesNothing),
     {{"DBupdate.jnl.4242-3.tmp", kGoes, Holds::OnlyItself, kFollowOn,
       StaleTemporaryFacts::KeptDamaged{"DBupdate.jnl.4242-4.tmp", true,
                                        {"Dvbhp1.hlp.4242-0.tmp", "Dvbhp1.hlp.4242-7.tmp"}}},
      {"DBupdate.jnl.4242-4.tmp", kGoes, Holds::TheJournal, kNamesNothing},
      {"Dvbhp1.hlp.4242-0.tmp", kGoes},
      {"Dvbhp1.hlp.4242-7.tmp", kGoes},
      {"Dvbhp2.hlp.4242-1.tmp", kStays}}},
    {"AWholeJournalKeepingAnotherDamagedOneStaysWithWhatItNames",
     DamagedJournal(kNamesNothing),
     {{"DBupdate.jnl.4242-3.tmp", kStays, Holds::OnlyItself, kFollowOn,
       StaleTemporaryFacts::KeptDamaged{"DBupdate.jnl.4242-4.tmp", false,
                                        {"Dvbhp1.hlp.4242-0.tmp", "Dvbhp1.hlp.4242-7.tmp"}}},
      {"DBupdate.jnl.4242-4.tmp", kStays, Holds::OnlyItself, "replace 3\n10:Dvbhp2.hlp\n21:Dvbhp2.hlp.4242-1.tmp\n"},
      {"Dvbhp1.hlp.4242-0.tmp", kStays, Holds::ItsFile},
      {"Dvbhp2.hlp.4242-1.tmp", kStays, Holds::ItsFile},
      {"DBdatumc.txt.4242-2.tmp", kGoes, Holds::ItsFile}}},
    {"NoJournalInPlaceNamesNothing",
     JournalInPlace{"DBupdate.jnl", false, std::nullopt},
     {{"Dvbhp1.hlp.4242-0.tmp", kGoes, Holds::ItsFile}, {"Dvbhp2.hlp.4242-1.tmp", kStays}}},
    {"AnUnreadableJournalInPlaceKeepsAll",
     JournalInPlace{"DBupdate.jnl", true, std::nullopt},
     {{"Dvbhp1.hlp.4242-0.tmp", kStays, Holds::ItsFile}, {"Pendo51p.ini.4242-6.tmp", kGoesAsElsewhere}}},
    // Even what a whole journal read before it would have removed.
    {"AnUnreadableTemporaryOfTheJournalKeepsAll",
     DamagedJournal(kNamesNothing),
     {{"DBupdate.jnl.4242-3.tmp", kStays, Holds::OnlyItself, kFollowOn,
       StaleTemporaryFacts::KeptDamaged{"DBupdate.jnl.4242-4.tmp", true, {"Dvbhp1.hlp.4242-0.tmp"}}},
      {"DBupdate.jnl.4242-8.tmp", kStays, Holds::OnlyItself, std::nullopt},
      {"Dvbhp1.hlp.4242-0.tmp", kStays, Holds::ItsFile},
      {"Pendo51p.ini.4242-6.tmp", kGoesAsElsewhere}}},
    {"AnUnreadableTemporaryOfTheSetAsideJournalKeepsAll",
     DamagedJournal(kNamesNothing),
     {{"DBupdate.jnl.old.4242-5.tmp", kStays, Holds::OnlyItself, std::nullopt},
      {"Dvbhp2.hlp.4242-1.tmp", kStays, Holds::ItsFile}}},
};

INSTANTIATE_TEST_SUITE_P(Facts, StaleTemporaryJudgement, ::testing::ValuesIn(kJudgementRows),
                         [](const auto& i) { return std::string(i.param.name); });

// An install killed just before it renames the new contents onto `killedAt`: the files
// before it in the journal are new, it and those after it old, the journal and the old
// files' second names in the folder.
void CrashBeforeRenaming(const fs::path& folder, const std::string& killedAt, const Edition& edition = kNew)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Faults().setStepHook([&](FileStep s, const fs::path& p) {
            if (s == FileStep::Rename && p.filename() == killedAt) ::raise(SIGKILL);
            return 0;
        });
        const NewFileContents files[] = {{folder / "Dvbhp1.hlp", edition.airports},
                                         {folder / "Dvbhp2.hlp", edition.runways},
                                         {folder / "DBdatumc.txt", edition.stamp}};
        ReplaceFilesJournaled(files, folder / "DBupdate.jnl");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Killed before its second rename: the airport file new, the runway file and the stamp old.
void CrashBeforeSecondRename(const fs::path& folder)
{
    CrashBeforeRenaming(folder, "Dvbhp2.hlp");
    ASSERT_EQ(ReadFileBytes(folder / "Dvbhp1.hlp"), kNew.airports);
}

// Every name in a folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder)
{
    std::map<std::string, std::string> all;
    for (const auto& e : fs::directory_iterator(folder))
        all[e.path().filename().string()] = ReadFileBytes(e.path()).value_or("<unreadable>");
    return all;
}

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

// ---- A replacement after a damaged journal fails or is killed
//
// A damaged journal (or one naming an old file that is gone) says that the files may be of
// two editions, and its second names are the only copies of the old files. Until a
// replacement is committed, it and every file it names stay as they are: a replacement
// that fails leaves the folder byte for byte as it found it, and the next start says what
// it said before.
enum class Damaged { JournalCutAfterItsFirstEntry, MissingCopyOfAnOldFile };

// The folder an install killed before its second rename leaves, with its journal then cut
// after its first entry, or with the second name of the old airport file removed.
void LeaveDamaged(const fs::path& folder, Damaged how)
{
    CrashBeforeSecondRename(folder);
    const fs::path journal = folder / "DBupdate.jnl";
    if (how == Damaged::JournalCutAfterItsFirstEntry) {
        const std::string whole = ReadFileBytes(journal).value();
        std::size_t at = 0;
        for (int line = 0; line < 4; ++line) at = whole.find('\n', at) + 1;   // the header and three names
        WriteFileAtomically(journal, whole.substr(0, at));
        return;
    }
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename() != "Dvbhp1.hlp" && ReadFileBytes(e.path()) == kOld.airports) fs::remove(e.path());
}

struct AfterDamagedRow {
    const char* name;
    Damaged damaged;
    FileStep step;       // the step that fails, on a file whose name begins with `file`
    const char* file;
    int nth;             // the nth such step fails (from 1)
    int error;
    std::optional<std::uintmax_t> diskSpace;   // else the disk has room
};

void PrintTo(const AfterDamagedRow& r, std::ostream* os) { *os << r.name; }

class FailedReplacementAfterADamagedJournal : public Folder, public ::testing::WithParamInterface<AfterDamagedRow> {};

TEST_P(FailedReplacementAfterADamagedJournal, LeavesTheDamagedStateAsItWas)
{
    const AfterDamagedRow& r = GetParam();
    writeEdition(kOld);
    LeaveDamaged(dir, r.damaged);
    startUp();   // the start that found it removed what the journal does not name
    const auto before = Contents(dir);
    std::string causeBefore;
    const Recovery said = recover(&causeBefore);
    ASSERT_TRUE(said == Recovery::Damaged || said == Recovery::BackupMissing);
    ASSERT_EQ(Contents(dir), before);

    int seen = 0;
    bool failed = r.diskSpace.has_value();
    Faults().setStepHook([&](FileStep step, const fs::path& p) {
        if (step != r.step || p.filename().string().rfind(r.file, 0) != 0 || ++seen != r.nth) return 0;
        failed = true;
        return r.error;
    });
    Faults().setDiskSpace(r.diskSpace);
    EXPECT_THROW(install(kNew), FileWriteError);
    Faults().setDiskSpace(std::nullopt);
    Faults().setStepHook(nullptr);
    ASSERT_TRUE(failed) << "the step never came";
    EXPECT_EQ(Contents(dir), before) << "every file, the journal and its second names byte for byte";
    std::string cause;
    EXPECT_EQ(startUp(), said);
    EXPECT_EQ(recover(&cause), said);
    EXPECT_EQ(cause, causeBefore);
    EXPECT_EQ(Contents(dir), before);
    // Committed, a replacement ends the damaged state.
    install(kNew);
    EXPECT_TRUE(holds(kNew));
    EXPECT_EQ(startUp(), Recovery::Nothing);
    EXPECT_EQ(names(), kEditionFilesAndTheDamagedJournal);
}

const AfterDamagedRow kAfterDamagedRows[] = {
    {"CutJournalThenDiskFullAtTheFirstWrite", Damaged::JournalCutAfterItsFirstEntry, FileStep::Write, "", 0, 0, 0},
    {"CutJournalThenDiskFullInsideTheRunways", Damaged::JournalCutAfterItsFirstEntry, FileStep::Write, "", 0, 0, 4000},
    {"CutJournalThenIOErrorAtTheLinkOfTheOldRunways", Damaged::JournalCutAfterItsFirstEntry, FileStep::Link,
     "Dvbhp2.hlp", 1, EIO, std::nullopt},
    {"CutJournalThenIOErrorAtTheLinkOfTheDamagedJournal", Damaged::JournalCutAfterItsFirstEntry, FileStep::Link,
     "DBupdate.jnl", 1, EIO, std::nullopt},
    {"CutJournalThenTheNewJournalCannotBeRenamed", Damaged::JournalCutAfterItsFirstEntry, FileStep::Rename,
     "DBupdate.jnl", 1, EIO, std::nullopt},
    {"CutJournalThenTheFolderCannotBeFlushedAfterTheJournal", Damaged::JournalCutAfterItsFirstEntry, FileStep::Flush,
     "tavrin_journal_", 1, EIO, std::nullopt},
    {"CutJournalThenTheRenameOfTheRunwaysFails", Damaged::JournalCutAfterItsFirstEntry, FileStep::Rename,
     "Dvbhp2.hlp", 1, EIO, std::nullopt},
    {"CutJournalThenTheJournalCannotBeRemoved", Damaged::JournalCutAfterItsFirstEntry, FileStep::Remove,
     "DBupdate.jnl", 1, EIO, std::nullopt},
    {"MissingCopyThenDiskFullAtTheFirstWrite", Damaged::MissingCopyOfAnOldFile, FileStep::Write, "", 0, 0, 0},
    {"MissingCopyThenIOErrorAtTheLinkOfTheOldRunways", Damaged::MissingCopyOfAnOldFile, FileStep::Link, "Dvbhp2.hlp",
     1, EIO, std::nullopt},
    {"MissingCopyThenTheRenameOfTheStampFails", Damaged::MissingCopyOfAnOldFile, FileStep::Rename, "DBdatumc.txt", 1,
     EIO, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Faults, FailedReplacementAfterADamagedJournal, ::testing::ValuesIn(kAfterDamagedRows),
                         [](const auto& i) { return std::string(i.param.name); });

struct KilledAfterDamagedRow {
    const char* name;
    Damaged damaged;
    bool linksRefused;   // the folder takes no second names: the damaged journal is kept by copy
};

void PrintTo(const KilledAfterDamagedRow& r, std::ostream* os) { *os << r.name; }

class KilledReplacementAfterADamagedJournal : public Folder,
                                              public ::testing::WithParamInterface<KilledAfterDamagedRow> {};

// Killed before its step n, for every n: the next start finds the damaged state as it was
// and says so as it did, or, killed once the replacement was committed, the new edition.
TEST_P(KilledReplacementAfterADamagedJournal, NextStartFindsTheDamagedStateOrTheNewEdition)
{
    const int linkRefused = GetParam().linksRefused ? EPERM : 0;
    int damagedAfter = 0, newAfter = 0;
    for (int n = 0;; ++n) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeEdition(kOld);
        LeaveDamaged(dir, GetParam().damaged);
        startUp();
        const auto before = Contents(dir);
        std::string causeBefore;
        const Recovery said = recover(&causeBefore);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int step = 0;
            Faults().setStepHook([&](FileStep s, const fs::path&) {
                if (step++ == n) ::raise(SIGKILL);
                return s == FileStep::Link ? linkRefused : 0;
            });
            try {
                install(kNew);
            } catch (const FileWriteError&) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "step " << n;
        Faults().setStepHook([&](FileStep s, const fs::path&) { return s == FileStep::Link ? linkRefused : 0; });
        std::string cause;
        const Recovery r = recover(&cause);
        startUp();
        Faults().setStepHook(nullptr);
        if (r == Recovery::Nothing) {
            EXPECT_TRUE(holds(kNew)) << "killed before step " << n;
            // Committed, whatever moment after that the kill came: the damaged journal set aside.
            EXPECT_EQ(read("DBupdate.jnl.old"), before.at("DBupdate.jnl")) << "killed before step " << n;
            EXPECT_EQ(names(), kEditionFilesAndTheDamagedJournal)
                << "killed before step " << n;
            ++newAfter;
        } else {
            EXPECT_EQ(r, said) << "killed before step " << n;
            EXPECT_EQ(cause, causeBefore) << "killed before step " << n;
            // Nothing of the damaged state is changed or gone, and nothing of the killed run is
            // left beside it.
            EXPECT_EQ(Contents(dir), before) << "killed before step " << n;
            ++damagedAfter;
        }
        if (!killed) {
            EXPECT_EQ(r, Recovery::Nothing) << "the run that was not killed installs";
            break;
        }
        ASSERT_LT(n, 1000) << "the replacement never ends";
    }
    EXPECT_GT(damagedAfter, 20) << "every write, flush, link and rename before the commit is a step";
    EXPECT_GT(newAfter, 1);
}

const KilledAfterDamagedRow kKilledAfterDamagedRows[] = {
    {"CutJournal", Damaged::JournalCutAfterItsFirstEntry, false},
    {"MissingCopyOfAnOldFile", Damaged::MissingCopyOfAnOldFile, false},
    {"CutJournalWhereLinksAreRefused", Damaged::JournalCutAfterItsFirstEntry, true},
};

INSTANTIATE_TEST_SUITE_P(Damage, KilledReplacementAfterADamagedJournal, ::testing::ValuesIn(kKilledAfterDamagedRows),
                         [](const auto& i) { return std::string(i.param.name); });

// An install after a damaged journal killed between its renames, and the next start killed
// at every step of putting the files and the damaged journal back: the start after it still
// finds the damaged state as it was, and says so as before.
TEST_F(Folder, AStartKilledWhilePuttingBackADamagedJournalIsFinishedByTheNextStart)
{
    for (int n = 0;; ++n) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        writeEdition(kOld);
        LeaveDamaged(dir, Damaged::JournalCutAfterItsFirstEntry);
        startUp();
        const auto before = Contents(dir);
        std::string causeBefore;
        ASSERT_EQ(recover(&causeBefore), Recovery::Damaged);
        CrashBeforeRenaming(dir, "Dvbhp2.hlp");
        ASSERT_NE(read("DBupdate.jnl"), before.at("DBupdate.jnl")) << "the install's own journal";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int step = 0;
            Faults().setStepHook([&](FileStep, const fs::path&) {
                if (step++ == n) ::raise(SIGKILL);
                return 0;
            });
            startUp();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        std::string cause;
        EXPECT_EQ(recover(&cause), Recovery::Damaged) << "start killed before step " << n;
        EXPECT_EQ(cause, causeBefore);
        // What the killed install made may stay beside them.
        const auto after = Contents(dir);
        for (const auto& [name, bytes] : before) {
            const auto it = after.find(name);
            EXPECT_TRUE(it != after.end() && it->second == bytes) << name << ", start killed before step " << n;
        }
        // The start after it leaves nothing of either beside them.
        EXPECT_EQ(startUp(), Recovery::Damaged);
        EXPECT_EQ(Contents(dir), before) << "start killed before step " << n;
        if (WIFEXITED(status)) break;
        ASSERT_LT(n, 1000);
    }
}

// The journal is on the disk before the first rename: a flush of its folder that fails on
// the way stops the replacement; one the file system does not have is gone without.
struct FolderFlushRow {
    const char* name;
    int error;
    bool replaced;
};

void PrintTo(const FolderFlushRow& r, std::ostream* os) { *os << r.name; }

class FolderFlushAfterTheJournal : public Folder, public ::testing::WithParamInterface<FolderFlushRow> {};

TEST_P(FolderFlushAfterTheJournal, FailsTheReplacementUnlessTheFileSystemHasNone)
{
    writeEdition(kOld);
    bool journalThere = false;
    Faults().setStepHook([&](FileStep step, const fs::path& p) {
        if (step != FileStep::Flush || p != dir || journalThere) return 0;
        journalThere = fs::exists(journal());
        return journalThere ? GetParam().error : 0;
    });
    if (GetParam().replaced) {
        EXPECT_NO_THROW(install(kNew));
    } else {
        try {
            install(kNew);
            ADD_FAILURE() << "replaced";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(std::string(e.what()), "cannot flush " + dir.string() + ": " + SystemWords(GetParam().error) +
                                                 "; nothing was replaced");
        }
    }
    Faults().setStepHook(nullptr);
    EXPECT_TRUE(journalThere) << "the flush never came";
    EXPECT_TRUE(holds(GetParam().replaced ? kNew : kOld));
    EXPECT_EQ(names(), kEditionFiles);
}

INSTANTIATE_TEST_SUITE_P(Errors, FolderFlushAfterTheJournal,
                         ::testing::Values(FolderFlushRow{"InputOutputError", EIO, false},
                                           FolderFlushRow{"DiskFull", ENOSPC, false},
                                           FolderFlushRow{"NotSupportedForAFolder", EINVAL, true},
                                           FolderFlushRow{"NotSupported", EOPNOTSUPP, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Files the user may not write

// The administrator may write any file; as another user the write is tried in a child
// process that gives up its rights.
constexpr uid_t kNobody = 65534;

struct Permission {
    const char* name;
    bool ownedByNobody;
    unsigned mode;
    bool writerIsNobody;
    bool written;   // else refused as a plain write is, the file untouched
};

void PrintTo(const Permission& p, std::ostream* os) { *os << p.name; }

class TargetPermission : public Folder, public ::testing::WithParamInterface<Permission> {};

TEST_P(TargetPermission, AtomicWriteDoesWhatAPlainWriteWouldAndKeepsTheOwner)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs to switch users";
    const Permission& p = GetParam();
    // A folder anyone may write in, as a program folder of the user's own.
    fs::permissions(dir, fs::perms::all);
    const fs::path f = dir / "WBconfig1.txt";
    WriteFileAtomically(f, "weighing data\r\n");
    const uid_t owner = p.ownedByNobody ? kNobody : 0;
    ASSERT_EQ(::chown(f.c_str(), owner, owner), 0);
    ASSERT_EQ(::chmod(f.c_str(), p.mode), 0);

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        if (p.writerIsNobody && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(3);
        // What a plain write says, then what the atomic write says.
        std::string report;
        const int fd = ::open(f.c_str(), O_WRONLY);
        report += fd >= 0 ? "plain: written" : std::string("plain: ") + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        try {
            WriteFileAtomically(f, "empty\r\n");
            report += "\natomic: written";
        } catch (const FileWriteError& e) {
            report += std::string("\natomic: ") + e.what();
        }
        const ssize_t n = ::write(pipeFds[1], report.data(), report.size());
        ::_exit(n == static_cast<ssize_t>(report.size()) ? 0 : 4);
    }
    ::close(pipeFds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;

    const std::string plain = report.substr(0, report.find('\n'));
    const std::string atomic = report.substr(report.find('\n') + 1);
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    if (p.written) {
        EXPECT_EQ(plain, "plain: written");
        EXPECT_EQ(atomic, "atomic: written");
        EXPECT_EQ(read("WBconfig1.txt"), "empty\r\n");
    } else {
        EXPECT_EQ(plain, std::string("plain: ") + std::strerror(EACCES));
        EXPECT_NE(atomic.find(SystemWords(EACCES)), std::string::npos) << atomic;
        EXPECT_EQ(read("WBconfig1.txt"), "weighing data\r\n");
    }
    EXPECT_EQ(st.st_uid, owner) << "the owner is kept";
    EXPECT_EQ(st.st_gid, owner);
    EXPECT_EQ(st.st_mode & 07777, p.mode);
    EXPECT_EQ(names(), std::vector<std::string>{"WBconfig1.txt"});
}

const Permission kPermissions[] = {
    {"ReadOnlyFileOfAnotherUser", false, 0444, true, false},
    {"ReadOnlyFileOfTheUserHimself", true, 0444, true, false},
    {"AnotherUsersFileOthersMayOnlyRead", false, 0644, true, false},
    {"TheUsersOwnFile", true, 0644, true, true},
    {"AnotherUsersFileWrittenByTheAdministrator", true, 0640, false, true},
    {"ReadOnlyFileWrittenByTheAdministrator", true, 0444, false, true},
};

INSTANTIATE_TEST_SUITE_P(Owners, TargetPermission, ::testing::ValuesIn(kPermissions),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Reading: to the end, and not beyond a cap

struct Source {
    const char* name;
    const char* linkTo;   // a device the name leads to; none: a plain file of `size` bytes
    std::size_t size;
    std::size_t cap;
    bool read;
};

void PrintTo(const Source& s, std::ostream* os) { *os << s.name; }

class ReadSource : public Folder, public ::testing::WithParamInterface<Source> {};

TEST_P(ReadSource, IsReadWholeOrNotAtAll)
{
    const Source& s = GetParam();
    const fs::path f = dir / "input";
    if (s.linkTo) fs::create_symlink(s.linkTo, f);
    else WriteFileAtomically(f, std::string(s.size, 'x'));
    const auto bytes = ReadFileBytes(f, s.cap);
    EXPECT_EQ(bytes.has_value(), s.read);
    if (bytes && !s.linkTo) {
        EXPECT_EQ(bytes->size(), s.size);
    }
}

const Source kSources[] = {
    {"FileUpToTheCap", nullptr, 100000, 100000, true},
    {"FileOneByteBeyondTheCap", nullptr, 100001, 100000, false},
    {"EndlessDevice", "/dev/zero", 0, 1 << 20, false},
    {"DeviceThatIsEmptyIsNoPlainFile", "/dev/null", 0, 1 << 20, false},
    {"ReadErrorOfTheDisk", "/proc/self/mem", 0, 1 << 20, false},
};

INSTANTIATE_TEST_SUITE_P(Sources, ReadSource, ::testing::ValuesIn(kSources),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
