// Files that must be replaced together (an airport database edition: two data files and
// their stamp) when a rename fails, the disk fills up or the program is killed at any
// step; temporary files that ended writes left.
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

}  // namespace
