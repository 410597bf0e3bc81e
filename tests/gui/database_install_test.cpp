// Installing a database edition when a rename fails or the program ends in the middle, and
// what the next start and a search make of the installed pair: one edition, never the
// airports of one with the runways of another.
#include "airport_window_support.h"
#include "programfolder.h"

#include "../airports/edition_stamp.h"
#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "windows/airports/cddrives.h"
#include "windows/airports/frmdbupdate.h"
#include "bench/first_paint.h"
#include "core/storage/atomicfile.h"
#include "tests/support/ended_process.h"
#include "tests/support/journal_text.h"
#include "windows/app/application.h"
#include "tests/support/faulty_files.h"
#include "tests/support/system_words.h"

#include <QCoreApplication>
#include <algorithm>
#include <csignal>
#include <functional>
#include <map>
#include <vector>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "airports";
std::string FixtureBytes(const char* name) { return ReadFileBytes(kFixture / name).value(); }

// A new edition: the fixture's airports with one airport fewer, its runways with one
// runway fewer, and a stamp that carries their figures.
const std::string kNewAirports = FirstLines(FixtureBytes("Dvbhp1.hlp"), 2);
const std::string kNewRunways = FirstLines(FixtureBytes("Dvbhp2.hlp"), 3);
const std::string kNewStamp = EditionStamp("20260201", kNewAirports, kNewRunways) + "\r\n";

// The edition's three files in a folder with their bytes.
std::map<std::string, std::string> InstalledIn(const fs::path& folder)
{
    std::map<std::string, std::string> f;
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"})
        f[name] = ReadFileBytes(folder / name).value_or("<missing>");
    return f;
}

class DatabaseInstall : public AirportWindowTest {
protected:
    void SetUp() override
    {
        AirportWindowTest::SetUp();
        oldFiles = installed();
        airports::setCdDrives(&drives);
        const fs::path cd = folder / "cd";
        fs::create_directories(cd);
        WriteFileAtomically(cd / "DBdatumCD.txt", kNewStamp);
        WriteFileAtomically(cd / "Osam87.ini", kNewAirports);
        WriteFileAtomically(cd / "Sesta87.ini", kNewRunways);
        drives.roots['D'] = cd;
    }
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        airports::setCdDrives(nullptr);
        AirportWindowTest::TearDown();
    }
    using Files = std::map<std::string, std::string>;
    Files installed() const { return InstalledIn(folder); }
    const Files newFiles{{"Dvbhp1.hlp", kNewAirports}, {"Dvbhp2.hlp", kNewRunways}, {"DBdatumc.txt", kNewStamp}};
    Files oldFiles;
    airports::FolderDrives drives;
};

// A step of the install fails once, as the file system may fail it: the installed edition
// stays the old one, and the message names the step, the file and the system's reason.
struct StepRow {
    const char* name;
    FileStep step;
    const char* file;   // the step's file, or a temporary name of it
    int error;
    const char* message;   // "<folder>" stands for the program folder
};

void PrintTo(const StepRow& r, std::ostream* os) { *os << r.name; }

class UpdateWhoseStepFails : public DatabaseInstall, public ::testing::WithParamInterface<StepRow> {};

TEST_P(UpdateWhoseStepFails, KeepsTheOldEditionAndSaysWhy)
{
    const StepRow& r = GetParam();
    bool failed = false;
    Faults().setStepHook([&](FileStep step, const fs::path& p) {
        const std::string name = p.filename().string();
        if (failed || step != r.step || (name != r.file && name.rfind(std::string(r.file) + ".", 0) != 0)) return 0;
        failed = true;
        return r.error;
    });
    FrmDbUpdate& d = ui::form<FrmDbUpdate>();
    d.show();
    d.CmndFromCD.click();
    Faults().setStepHook(nullptr);
    ASSERT_TRUE(failed) << "the step never came";
    ASSERT_FALSE(desktop.dialogs.messages.empty());
    QString message = QString::fromLatin1(r.message);
    message.replace(QStringLiteral("<folder>"), QString::fromStdString(folder.string()));
    EXPECT_EQ(desktop.dialogs.messages.back().prompt.toStdString(), InSystemWords(message.toStdString()));
    EXPECT_EQ(installed(), oldFiles);
    EXPECT_FALSE(fs::exists(folder / airports::kInstallJournalFile));
    EXPECT_EQ(search(QStringLiteral("KTST")).Combo1.listCount(), 4) << "the old edition is searched";
}

#define kCopyTheFolder "Copy the program folder to a folder you may write in, and start the program from there."

const StepRow kStepRows[] = {
    {"RenameOfTheAirportFile", FileStep::Rename, "Dvbhp1.hlp", EIO,
     "Path or File Access Error!\r\nThe new edition was not installed: cannot rename <folder>/Dvbhp1.hlp: "
     "Input/output error; the old files are kept."},
    {"RenameOfTheRunwayFile", FileStep::Rename, "Dvbhp2.hlp", EIO,
     "Path or File Access Error!\r\nThe new edition was not installed: cannot rename <folder>/Dvbhp2.hlp: "
     "Input/output error; the old files are kept."},
    {"RenameOfTheDateStamp", FileStep::Rename, "DBdatumc.txt", EIO,
     "Path or File Access Error!\r\nThe new edition was not installed: cannot rename <folder>/DBdatumc.txt: "
     "Input/output error; the old files are kept."},
    {"RenameOnAReadOnlyDrive", FileStep::Rename, "Dvbhp1.hlp", EROFS,
     "Path or File Access Error!\r\nYour drive is set to Read Only!\r\nThe new edition was not installed: "
     "cannot rename <folder>/Dvbhp1.hlp: Read-only file system; the old files are kept.\r\n" kCopyTheFolder},
    {"SecondNameOfTheOldRunwayFile", FileStep::Link, "Dvbhp2.hlp", EIO,
     "Path or File Access Error!\r\nThe new edition was not installed: cannot keep the old <folder>/Dvbhp2.hlp: "
     "Input/output error; nothing was replaced."},
    {"FlushOfTheNewAirportFile", FileStep::Flush, "Dvbhp1.hlp", EIO,
     "Path or File Access Error!\r\nThe new edition was not installed: cannot write <folder>/Dvbhp1.hlp: "
     "Input/output error; nothing was replaced."},
    {"DiskFullInTheRunwayFile", FileStep::Write, "Dvbhp2.hlp", ENOSPC,
     "Path or File Access Error!\r\nThe disk is full. The new edition was not installed: cannot write "
     "<folder>/Dvbhp2.hlp: No space left on device; nothing was replaced.\r\nFree space on the drive, then try "
     "again."},
    {"JournalCannotBeWritten", FileStep::Create, "DBupdate.jnl", EACCES,
     "Path or File Access Error!\r\nYou may not write there!\r\nThe new edition was not installed: "
     "cannot write <folder>/DBupdate.jnl: Permission denied; nothing was replaced.\r\n" kCopyTheFolder},
    // The folder takes no new file while the files themselves may be written: the cause reaches
    // the message.
    {"TemporaryOfTheAirportFileRefused", FileStep::Create, "Dvbhp1.hlp", EACCES,
     "Path or File Access Error!\r\nYou may not write there!\r\nThe new edition was not installed: "
     "cannot write <folder>/Dvbhp1.hlp: Permission denied; nothing was replaced.\r\n" kCopyTheFolder},
    // The moment of commit: the old edition is put back at once, so this run uses the
    // edition the next start finds.
    {"RemovalOfTheJournal", FileStep::Remove, "DBupdate.jnl", EIO,
     "Path or File Access Error!\r\nThe new edition was not installed: cannot remove <folder>/DBupdate.jnl: "
     "Input/output error; the old files are kept."},
};

INSTANTIATE_TEST_SUITE_P(Steps, UpdateWhoseStepFails, ::testing::ValuesIn(kStepRows),
                         [](const auto& i) { return std::string(i.param.name); });

// A journal that can never be followed no longer stands in the way of every later update:
// the next install sets it aside and replaces the files whole.
TEST_F(DatabaseInstall, UpdateAfterADamagedJournalInstallsTheEdition)
{
    WriteFileAtomically(folder / airports::kInstallJournalFile, "replace 2\n9:junk");
    FrmDbUpdate& d = ui::form<FrmDbUpdate>();
    d.show();
    d.CmndFromCD.click();
    ASSERT_FALSE(desktop.dialogs.messages.empty());
    EXPECT_TRUE(desktop.dialogs.messages.back().prompt.startsWith(QStringLiteral("Your Database has been updated!\r\n")));
    EXPECT_EQ(installed(), newFiles);
    EXPECT_FALSE(fs::exists(folder / airports::kInstallJournalFile));
    EXPECT_EQ(ReadFileBytes(folder / "DBupdate.jnl.old"), "replace 2\n9:junk");
}

// A folder that takes no second names (a FAT drive, some network folders): the old files
// are kept by copy, and the edition is installed.
TEST_F(DatabaseInstall, UpdateWhereTheFolderRefusesLinksInstallsTheEdition)
{
    int links = 0;
    Faults().setStepHook([&](FileStep step, const fs::path&) {
        if (step != FileStep::Link) return 0;
        ++links;
        return EPERM;
    });
    FrmDbUpdate& d = ui::form<FrmDbUpdate>();
    d.show();
    d.CmndFromCD.click();
    Faults().setStepHook(nullptr);
    EXPECT_EQ(links, 3);
    ASSERT_FALSE(desktop.dialogs.messages.empty());
    EXPECT_TRUE(desktop.dialogs.messages.back().prompt.startsWith(QStringLiteral("Your Database has been updated!\r\n")));
    EXPECT_EQ(installed(), newFiles);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"DBdatumc.txt", "Dvbhp1.hlp", "Dvbhp2.hlp", "cd"}));
}

// The install stops dead at its step n, for every n, as if the program had been killed
// there (nothing of it runs after that step); the next start then finds one edition.
struct Stop {};

TEST_F(DatabaseInstall, StoppedAtAnyStepTheNextStartFindsOneEdition)
{
    int oldAfter = 0, newAfter = 0, toldUnfinished = 0;
    for (int n = 0;; ++n) {
        int step = 0;
        Faults().setStepHook([&](FileStep, const fs::path&) -> int {
            if (step++ == n) throw Stop{};
            return 0;
        });
        bool stopped = false;
        try {
            airports::InstallEdition(folder, kNewAirports, kNewRunways, kNewStamp);
        } catch (const Stop&) {
            stopped = true;
        }
        Faults().setStepHook(nullptr);
        // The start that puts the old edition back says so, and only that start.
        if (const auto said = airports::RecoverInterruptedInstall(folder)) {
            EXPECT_EQ(*said, airports::kUpdateUnfinishedMessage) << "stopped before step " << n;
            EXPECT_EQ(airports::RecoverInterruptedInstall(folder), std::nullopt) << "said twice";
            ++toldUnfinished;
        }
        const Files now = installed();
        EXPECT_TRUE(now == oldFiles || now == newFiles) << "stopped before step " << n << " left two editions";
        EXPECT_FALSE(fs::exists(folder / airports::kInstallJournalFile));
        oldAfter += now == oldFiles;
        newAfter += now == newFiles;
        if (!stopped) {
            EXPECT_EQ(now, newFiles);
            break;
        }
        // Back to the old edition for the next round.
        for (const auto& [name, bytes] : oldFiles) WriteFileAtomically(folder / name, bytes);
        ASSERT_LT(n, 1000);
    }
    EXPECT_GT(oldAfter, 10);
    EXPECT_GT(newAfter, 1);
    EXPECT_GT(toldUnfinished, 0) << "no stop left an install for the start to undo";
}

TEST_F(DatabaseInstall, SearchOfAPairThatIsNotTheStampsEditionSaysSo)
{
    // The new stamp with the old files: what an install cut short between its renames left.
    WriteFileAtomically(folder / "Dvbhp2.hlp", kNewRunways);
    WriteFileAtomically(folder / "DBdatumc.txt", kNewStamp);
    FrmArptDB& w = search(QStringLiteral("KTST"));
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt, QString::fromLatin1(airports::kEditionMismatchMessage));
    EXPECT_TRUE(w.RTBox1.text().isEmpty());
    EXPECT_EQ(w.Combo1.listCount(), 0);
}

// ---- The next start

// Start-up checks the installed edition once its first window has been painted: events are
// handled until that paint, and then once more for the check the paint let through.
void HandleEventsUntilTheFirstWindowIsPainted()
{
    bench::processEventsUntilPainted();
    QCoreApplication::processEvents();
}

enum class Left { Nothing, MixedPair, InterruptedInstall, StaleTemporary, DamagedJournal, MissingCopyOfAnOldFile,
                  UnreadableAirportFile, AirportFileALinkLoop, JournalCutAfterItsFirstEntry, JournalCutInsideItsSecondEntry,
                  JournalWithoutItsEndLine, EarlierJournalOfItsFirstEntryOnly };

// Every file of the database, an install's journal and temporaries, with its bytes.
std::map<std::string, std::string> DatabaseFiles(const fs::path& folder)
{
    std::map<std::string, std::string> all;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("Dvbhp", 0) == 0 || name.rfind("DBdatumc", 0) == 0 || name.rfind("DBupdate", 0) == 0)
            all[name] = ReadFileBytes(e.path()).value_or("<unreadable>");
    }
    return all;
}

// After a damaged journal an install that fails, or ends in the middle, leaves the journal
// and every file it names as they were: they are all that is left of the old edition, and
// the next start says again what it said before.
enum class AfterDamage { DiskFullAtTheFirstWrite, IOErrorAtTheLinkOfTheOldRunways, StoppedAtTheRenameOfTheRunways };

struct AfterDamageRow {
    const char* name;
    AfterDamage fault;
    const char* message;   // the update's; "<folder>" stands for the program folder
};

void PrintTo(const AfterDamageRow& r, std::ostream* os) { *os << r.name; }

class UpdateAfterADamagedJournal : public DatabaseInstall, public ::testing::WithParamInterface<AfterDamageRow> {};

TEST_P(UpdateAfterADamagedJournal, ThatFailsLeavesItAndItsFilesAsTheyWere)
{
    const AfterDamageRow& r = GetParam();
    // Stopped before the rename of the runway file, the journal then cut after its first
    // entry: the airport file new, the runway file and the stamp old, their second names and
    // the new files' temporaries beside them.
    Faults().setStepHook([&](FileStep step, const fs::path& p) -> int {
        if (step == FileStep::Rename && p.filename() == "Dvbhp2.hlp") throw Stop{};
        return 0;
    });
    EXPECT_THROW(airports::InstallEdition(folder, kNewAirports, kNewRunways, kNewStamp), Stop);
    Faults().setStepHook(nullptr);
    const fs::path journal = folder / airports::kInstallJournalFile;
    const std::string whole = ReadFileBytes(journal).value();
    std::size_t firstEntryEnd = 0;
    for (int line = 0; line < 4; ++line) firstEntryEnd = whole.find('\n', firstEntryEnd) + 1;
    WriteFileAtomically(journal, whole.substr(0, firstEntryEnd));
    const auto before = DatabaseFiles(folder);
    const std::optional<std::string> damaged = airports::RecoverInterruptedInstall(folder);
    ASSERT_TRUE(damaged && damaged->find("cannot be followed") != std::string::npos) << damaged.value_or("none");
    ASSERT_EQ(DatabaseFiles(folder), before);
    ASSERT_EQ(ReadFileBytes(folder / "Dvbhp1.hlp"), kNewAirports);
    ASSERT_EQ(ReadFileBytes(folder / "Dvbhp2.hlp"), oldFiles.at("Dvbhp2.hlp"));

    switch (r.fault) {
    case AfterDamage::DiskFullAtTheFirstWrite: Faults().setDiskSpace(0); break;
    case AfterDamage::IOErrorAtTheLinkOfTheOldRunways:
        Faults().setStepHook([](FileStep step, const fs::path& p) {
            return step == FileStep::Link && p.filename().string().rfind("Dvbhp2.hlp.", 0) == 0 ? EIO : 0;
        });
        break;
    case AfterDamage::StoppedAtTheRenameOfTheRunways:
        Faults().setStepHook([](FileStep step, const fs::path& p) -> int {
            if (step == FileStep::Rename && p.filename() == "Dvbhp2.hlp") throw Stop{};
            return 0;
        });
        break;
    }
    if (r.fault == AfterDamage::StoppedAtTheRenameOfTheRunways) {
        // As if the program had been killed there, its journal naming the damaged one.
        EXPECT_THROW(airports::InstallEdition(folder, kNewAirports, kNewRunways, kNewStamp), Stop);
        EXPECT_NE(ReadFileBytes(journal), before.at(airports::kInstallJournalFile));
    } else {
        FrmDbUpdate& d = ui::form<FrmDbUpdate>();
        d.show();
        d.CmndFromCD.click();
        ASSERT_FALSE(desktop.dialogs.messages.empty());
        QString message = QString::fromLatin1(r.message);
        message.replace(QStringLiteral("<folder>"), QString::fromStdString(folder.string()));
        EXPECT_EQ(desktop.dialogs.messages.back().prompt.toStdString(), InSystemWords(message.toStdString()));
        EXPECT_EQ(DatabaseFiles(folder), before) << "the failed install changed the damaged state";
    }
    Faults().setDiskSpace(std::nullopt);
    Faults().setStepHook(nullptr);

    // The next start.
    EXPECT_EQ(airports::RecoverInterruptedInstall(folder), damaged);
    EXPECT_EQ(DatabaseFiles(folder), before) << "every file, the journal and its temporaries byte for byte";
}

const AfterDamageRow kAfterDamageRows[] = {
    // The install's journal, which names all it makes before it makes any, is its first write.
    {"DiskFullAtTheFirstWrite", AfterDamage::DiskFullAtTheFirstWrite,
     "Path or File Access Error!\r\nThe disk is full. The new edition was not installed: cannot write "
     "<folder>/DBupdate.jnl: No space left on device; nothing was replaced.\r\nFree space on the drive, then try "
     "again."},
    {"IOErrorAtTheLinkOfTheOldRunways", AfterDamage::IOErrorAtTheLinkOfTheOldRunways,
     "Path or File Access Error!\r\nThe new edition was not installed: cannot keep the old <folder>/Dvbhp2.hlp: "
     "Input/output error; nothing was replaced."},
    {"StoppedAtTheRenameOfTheRunways", AfterDamage::StoppedAtTheRenameOfTheRunways, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Faults, UpdateAfterADamagedJournal, ::testing::ValuesIn(kAfterDamageRows),
                         [](const auto& i) { return std::string(i.param.name); });

// Installs killed one after another while a damaged journal stands (the program ended at
// several steps of its writing, linking and renaming): each next start says the same and
// leaves the damaged state as it was, nothing of the killed installs beside it.
// The new edition installed in a child process that is killed at the step `killHere` picks.
void InstallKilledAt(const fs::path& folder, const std::function<bool(FileStep, const fs::path&)>& killHere)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Faults().setStepHook([&](FileStep step, const fs::path& p) {
            if (killHere(step, p)) ::raise(SIGKILL);
            return 0;
        });
        try {
            airports::InstallEdition(folder, kNewAirports, kNewRunways, kNewStamp);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// Installs killed at every step in turn, as the system ends a program: the next start finds
// one edition, and says once that the update did not finish whenever the install left anything
// behind, while it wrote the new files too, before any replaced the installed ones.
TEST_F(DatabaseInstall, KilledAtAnyStepTheNextStartSaysOnceThatTheUpdateDidNotFinish)
{
    int notInstalled = 0, putBack = 0;
    for (int killedAt = 1;; ++killedAt) {
        ASSERT_LT(killedAt, 1000);
        int step = 0;
        bool killed = true;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Faults().setStepHook([&](FileStep, const fs::path&) {
                if (++step == killedAt) ::raise(SIGKILL);
                return 0;
            });
            try {
                airports::InstallEdition(folder, kNewAirports, kNewRunways, kNewStamp);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (!WIFSIGNALED(status)) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            killed = false;
        }
        const bool leftSomething = DatabaseFiles(folder).size() > 3;
        const std::optional<std::string> said = airports::RecoverInterruptedInstall(folder);
        const Files now = installed();
        if (!killed) {
            EXPECT_EQ(now, newFiles);
            EXPECT_EQ(said, std::nullopt);
            break;
        }
        EXPECT_TRUE(now == oldFiles || now == newFiles) << "killed at step " << killedAt << " left two editions";
        if (leftSomething) {
            ASSERT_TRUE(said) << "killed at step " << killedAt << ": nothing said";
            // Stopped with no journal in place, the edition in use is named: the old one before
            // the commit, the new one after it.
            const std::string stopped = airports::UpdateStoppedMessage(now.at("DBdatumc.txt"));
            EXPECT_TRUE(*said == stopped || *said == airports::kUpdateUnfinishedMessage)
                << "killed at step " << killedAt << ": " << *said;
            notInstalled += *said == stopped && now == oldFiles;
            putBack += *said == airports::kUpdateUnfinishedMessage;
        }
        EXPECT_EQ(airports::RecoverInterruptedInstall(folder), std::nullopt) << "said twice, killed at " << killedAt;
        EXPECT_EQ(DatabaseFiles(folder).size(), 3u) << "left behind after a kill at step " << killedAt;
        for (const auto& [name, bytes] : oldFiles) WriteFileAtomically(folder / name, bytes);
    }
    EXPECT_GT(notInstalled, 0) << "no kill came while the new files were written";
    EXPECT_GT(putBack, 0) << "no kill came while the files were replaced";
}

// An install killed after both database files were replaced, before the stamp, its journal
// then cut after its first entry: the next start cannot follow it, and keeps beside it the
// only copies of the old runway file and of the new stamp, which the cut journal no longer
// names, and says so.
TEST_F(DatabaseInstall, AJournalCutAtAnEntrysEndKeepsTheOnlyCopiesItNoLongerNames)
{
    const fs::path journal = folder / airports::kInstallJournalFile;
    InstallKilledAt(folder, [](FileStep step, const fs::path& p) {
        return step == FileStep::Rename && p.filename() == "DBdatumc.txt";
    });
    const std::string whole = ReadFileBytes(journal).value();
    WriteFileAtomically(journal, whole.substr(0, EndOfEntry(whole, 1)));
    auto left = DatabaseFiles(folder);
    // The old stamp's second name goes: the stamp in place is that file.
    std::vector<std::string> temporaries;
    for (const auto& [name, bytes] : DatabaseFiles(folder)) {
        if (!name.ends_with(".tmp")) continue;
        if (bytes == oldFiles.at("DBdatumc.txt")) left.erase(name);
        else temporaries.push_back(name);
    }
    ASSERT_EQ(temporaries.size(), 3u) << "the old airports' and runways' second names, the new stamp";

    const std::optional<std::string> said = airports::RecoverInterruptedInstall(folder);
    EXPECT_EQ(DatabaseFiles(folder), left) << "every file byte for byte but the old stamp's second name";
    EXPECT_EQ(said.value_or("none"),
              "Database Error! The record of an unfinished database update cannot be followed: " + journal.string() +
                  " is damaged.\r\nThe files of that update were left as they are, so the airport and runway files may "
                  "be of two editions.\r\nKept beside them, as each may be needed to put an edition back: " +
                  temporaries[0] + ", " + temporaries[1] + ", " + temporaries[2] +
                  ".\r\nPlease update the database again.");
    EXPECT_EQ(airports::RecoverInterruptedInstall(folder), said) << "and so at every start";
}

TEST_F(DatabaseInstall, InstallsKilledAfterADamagedJournalLeaveNothingBehind)
{
    const fs::path journal = folder / airports::kInstallJournalFile;
    auto installKilledAt = [&](const std::function<bool(FileStep, const fs::path&)>& killHere) {
        InstallKilledAt(folder, killHere);
    };
    // Killed before the rename of the runway file, the journal then cut after its first entry.
    installKilledAt(
        [](FileStep step, const fs::path& p) { return step == FileStep::Rename && p.filename() == "Dvbhp2.hlp"; });
    const std::string whole = ReadFileBytes(journal).value();
    WriteFileAtomically(journal, whole.substr(0, EndOfEntry(whole, 1)));
    const std::optional<std::string> damaged = airports::RecoverInterruptedInstall(folder);
    ASSERT_TRUE(damaged && damaged->find("cannot be followed") != std::string::npos) << damaged.value_or("none");
    const auto before = DatabaseFiles(folder);
    ASSERT_TRUE(before.contains("DBupdate.jnl"));

    for (const int killedAt : {3, 6, 9, 11, 13}) {
        int step = 0;
        installKilledAt([&](FileStep, const fs::path&) { return ++step == killedAt; });
        EXPECT_EQ(airports::RecoverInterruptedInstall(folder), damaged) << "killed at step " << killedAt;
        EXPECT_EQ(DatabaseFiles(folder), before) << "killed at step " << killedAt;
    }
}

struct StartRow {
    const char* name;
    Left left;
    const char* message;   // none: no message; "<folder>" stands for the program folder
};

void PrintTo(const StartRow& r, std::ostream* os) { *os << r.name; }

class StartWithADatabase : public ProgramFolder, public ::testing::WithParamInterface<StartRow> {};

TEST_P(StartWithADatabase, FindsOneEditionOrSaysItDoesNot)
{
    const std::string oldAirports = FixtureBytes("Dvbhp1.hlp"), oldRunways = FixtureBytes("Dvbhp2.hlp");
    const std::string oldStamp = EditionStamp("20250101", oldAirports, oldRunways) + "\r\n";
    WriteFileAtomically(folder / "Dvbhp1.hlp", oldAirports);
    WriteFileAtomically(folder / "Dvbhp2.hlp", oldRunways);
    WriteFileAtomically(folder / "DBdatumc.txt", oldStamp);
    const std::string stale = "Dvbhp1.hlp." + std::to_string(EndedProcess()) + "-0.tmp";
    std::string missingCopy;
    switch (GetParam().left) {
    case Left::Nothing: break;
    case Left::MixedPair: WriteFileAtomically(folder / "Dvbhp2.hlp", kNewRunways); break;
    case Left::StaleTemporary: WriteFileAtomically(folder / stale, kNewAirports); break;
    case Left::DamagedJournal:
        WriteFileAtomically(folder / airports::kInstallJournalFile, "replace 2\n9:junk");
        WriteFileAtomically(folder / stale, kNewAirports);
        break;
    case Left::UnreadableAirportFile:
        fs::remove(folder / "Dvbhp1.hlp");
        fs::create_symlink("/proc/self/mem", folder / "Dvbhp1.hlp");
        break;
    case Left::AirportFileALinkLoop:
        fs::remove(folder / "Dvbhp1.hlp");
        fs::create_symlink("Dvbhp1.hlp", folder / "Dvbhp1.hlp");
        break;
    case Left::MissingCopyOfAnOldFile:
    case Left::JournalCutAfterItsFirstEntry:
    case Left::JournalCutInsideItsSecondEntry:
    case Left::JournalWithoutItsEndLine:
    case Left::EarlierJournalOfItsFirstEntryOnly:
    case Left::InterruptedInstall: {
        // Stopped after its second rename: new airports and runways, the old stamp.
        int renames = 0;
        Faults().setStepHook([&](FileStep step, const fs::path& p) -> int {
            if (step == FileStep::Rename && p.filename() != airports::kInstallJournalFile && ++renames == 3)
                throw Stop{};
            return 0;
        });
        EXPECT_THROW(airports::InstallEdition(folder, kNewAirports, kNewRunways, kNewStamp), Stop);
        Faults().setStepHook(nullptr);
        ASSERT_EQ(ReadFileBytes(folder / "Dvbhp2.hlp"), kNewRunways);
        if (GetParam().left == Left::MissingCopyOfAnOldFile) {
            for (const auto& e : fs::directory_iterator(folder))
                if (e.path().filename().string().rfind("Dvbhp1.hlp.", 0) == 0 && ReadFileBytes(e.path()) == oldAirports)
                    missingCopy = e.path().filename().string();
            ASSERT_FALSE(missingCopy.empty());
            fs::remove(folder / missingCopy);
        }
        // The journal as a kill during its write, a short write or a crash of the machine may
        // leave it.
        const fs::path journal = folder / airports::kInstallJournalFile;
        const std::string whole = ReadFileBytes(journal).value();
        switch (GetParam().left) {
        case Left::JournalCutAfterItsFirstEntry:
            WriteFileAtomically(journal, whole.substr(0, EndOfEntry(whole, 1)));
            break;
        case Left::JournalCutInsideItsSecondEntry:
            WriteFileAtomically(journal, whole.substr(0, EndOfEntry(whole, 1) + 7));
            break;
        case Left::JournalWithoutItsEndLine: WriteFileAtomically(journal, whole.substr(0, EndOfEntry(whole, 3))); break;
        case Left::EarlierJournalOfItsFirstEntryOnly:
            // As the version before wrote it: no end line, nothing to say that it ends there.
            WriteFileAtomically(journal, "replace 2\n" + whole.substr(EndOfEntry(whole, 0), EndOfEntry(whole, 1) -
                                                                                             EndOfEntry(whole, 0)));
            break;
        default: break;
        }
        break;
    }
    }
    const auto leftBehind = DatabaseFiles(folder);
    setLine(2, "#FALSE#");
    Main(folder.string());
    // What an unfinished install left is told before any window; the edition's own check
    // waits for the first window's paint.
    for (const auto& shown : desktop.dialogs.messages)
        EXPECT_FALSE(shown.prompt.contains(QStringLiteral("installed edition")) ||
                     shown.prompt.contains(QStringLiteral("could not be read")))
            << "the edition is checked only once the first window is painted";
    HandleEventsUntilTheFirstWindowIsPainted();
    QStringList messages;
    for (const auto& shown : desktop.dialogs.messages) messages << shown.prompt;
    QString expected = QString::fromLatin1(GetParam().message ? GetParam().message : "");
    expected.replace(QStringLiteral("<folder>"), QString::fromStdString(folder.string()));
    expected.replace(QStringLiteral("<copy>"), QString::fromStdString(missingCopy));
    expected.replace(QStringLiteral("<stale>"), QString::fromStdString(stale));
    expected.replace(QStringLiteral("<stopped>"), QString::fromStdString(airports::UpdateStoppedMessage(oldStamp)));
    EXPECT_EQ(messages.join("\n").toStdString(), InSystemWords(expected.toStdString()));
    switch (GetParam().left) {
    case Left::DamagedJournal:
    case Left::MissingCopyOfAnOldFile:
        // Nothing is put back: the journal and every file it names stay, and so does a
        // temporary of an ended write that it does not name, which may be the only copy of a
        // file (here the new airports).
        EXPECT_TRUE(fs::exists(folder / airports::kInstallJournalFile));
        EXPECT_EQ(DatabaseFiles(folder), leftBehind);
        break;
    case Left::JournalCutAfterItsFirstEntry:
    case Left::JournalCutInsideItsSecondEntry:
    case Left::JournalWithoutItsEndLine:
    case Left::EarlierJournalOfItsFirstEntryOnly:
        EXPECT_EQ(DatabaseFiles(folder), leftBehind) << "every file, temporary and the journal as they were";
        EXPECT_EQ(ReadFileBytes(folder / "Dvbhp2.hlp"), kNewRunways);
        EXPECT_EQ(ReadFileBytes(folder / "DBdatumc.txt"), oldStamp);
        break;
    case Left::MixedPair:
    case Left::UnreadableAirportFile:
    case Left::AirportFileALinkLoop: break;
    default:
        EXPECT_EQ(ReadFileBytes(folder / "Dvbhp1.hlp"), oldAirports);
        EXPECT_EQ(ReadFileBytes(folder / "Dvbhp2.hlp"), oldRunways);
        EXPECT_EQ(ReadFileBytes(folder / "DBdatumc.txt"), oldStamp);
        EXPECT_FALSE(fs::exists(folder / stale));
        EXPECT_FALSE(fs::exists(folder / airports::kInstallJournalFile));
    }
}

constexpr const char* kCutJournalMessages =
    "Database Error! The record of an unfinished database update cannot be followed: <folder>/DBupdate.jnl is "
    "damaged.\r\nThe files of that update were left as they are, so the airport and runway files may be of two "
    "editions.\r\nPlease update the database again.\n"
    "Database Error! The airport and runway files are not those of the installed edition.\r\n"
    "Please update the database again.";

const StartRow kStartRows[] = {
    {"OneEdition", Left::Nothing, nullptr},
    {"PairOfTwoEditions", Left::MixedPair, airports::kEditionMismatchMessage},
    {"InstallThatDidNotEnd", Left::InterruptedInstall, airports::kUpdateUnfinishedMessage},
    // Only an install writes the database files: a temporary of one that an ended process left
    // is an install killed while it wrote the new files.
    {"TemporaryOfAnEndedWrite", Left::StaleTemporary, "<stopped>"},
    {"DamagedJournal", Left::DamagedJournal,
     "Database Error! The record of an unfinished database update cannot be followed: <folder>/DBupdate.jnl is "
     "damaged.\r\nThe files of that update were left as they are, so the airport and runway files may be of two "
     "editions.\r\nKept beside them, as each may be needed to put an edition back: <stale>.\r\nPlease update the "
     "database again."},
    {"MissingCopyOfAnOldFile", Left::MissingCopyOfAnOldFile,
     "Database Error! An unfinished database update cannot be undone: the copy of the old Dvbhp1.hlp "
     "(<copy>) is missing.\r\nThe files of that update were left as they are, so the airport and runway "
     "files may be of two editions.\r\nPlease update the database again.\n"
     "Database Error! The airport and runway files are not those of the installed edition.\r\n"
     "Please update the database again."},
    {"UnreadableAirportFile", Left::UnreadableAirportFile,
     "Database Error! The airport file Dvbhp1.hlp could not be read: it is a link to /proc/self/mem, which cannot be "
     "read: Input/output error.\r\nRemove the link from the program folder <folder>, then update the database again."},
    {"AirportFileALinkLoop", Left::AirportFileALinkLoop,
     "Database Error! The airport file Dvbhp1.hlp could not be read: it is a link that leads to no file: Too many "
     "levels of symbolic links.\r\nRemove the link from the program folder <folder>, then update the database "
     "again."},
    // Stopped after both database files were replaced, before the stamp, with the journal
    // cut short: nothing of it is followed, and the pilot is told.
    {"JournalCutAfterItsFirstEntry", Left::JournalCutAfterItsFirstEntry, kCutJournalMessages},
    {"JournalCutInsideItsSecondEntry", Left::JournalCutInsideItsSecondEntry, kCutJournalMessages},
    {"JournalWithoutItsEndLine", Left::JournalWithoutItsEndLine, kCutJournalMessages},
    {"EarlierJournalOfItsFirstEntryOnly", Left::EarlierJournalOfItsFirstEntryOnly, kCutJournalMessages},
};

INSTANTIATE_TEST_SUITE_P(Leftovers, StartWithADatabase, ::testing::ValuesIn(kStartRows),
                         [](const auto& i) { return std::string(i.param.name); });

// An install stopped between its renames, in a folder another user may write in: a journal
// left there that he owns (his own, put in place of the user's) is followed in nothing, and
// the start says why; the files stay as they are.
class StartWithAJournalOfAnotherUser : public ProgramFolder {
protected:
    void TearDown() override
    {
        Faults().setForeignFiles(nullptr);
        ProgramFolder::TearDown();
    }
};

TEST_F(StartWithAJournalOfAnotherUser, FollowsNothingAndSaysWhy)
{
    WriteFileAtomically(folder / "Dvbhp1.hlp", FixtureBytes("Dvbhp1.hlp"));
    WriteFileAtomically(folder / "Dvbhp2.hlp", FixtureBytes("Dvbhp2.hlp"));
    WriteFileAtomically(folder / "DBdatumc.txt",
                        EditionStamp("20250101", FixtureBytes("Dvbhp1.hlp"), FixtureBytes("Dvbhp2.hlp")) + "\r\n");
    int renames = 0;
    Faults().setStepHook([&](FileStep step, const fs::path& p) -> int {
        if (step == FileStep::Rename && p.filename() != airports::kInstallJournalFile && ++renames == 3) throw Stop{};
        return 0;
    });
    EXPECT_THROW(airports::InstallEdition(folder, kNewAirports, kNewRunways, kNewStamp), Stop);
    Faults().setStepHook(nullptr);
    const fs::path journal = folder / airports::kInstallJournalFile;
    if (::geteuid() == 0) ASSERT_EQ(::lchown(journal.c_str(), 4242, 4242), 0);
    else Faults().setForeignFiles([](const fs::path& p) { return p.filename() == airports::kInstallJournalFile; });
    const auto left = DatabaseFiles(folder);
    setLine(2, "#FALSE#");
    Main(folder.string());
    HandleEventsUntilTheFirstWindowIsPainted();
    ASSERT_FALSE(desktop.dialogs.messages.empty());
    const std::string first = desktop.dialogs.messages[0].prompt.toStdString();
    const std::string owner = ::geteuid() == 0 ? "user number 4242" : "another user";
    EXPECT_EQ(first, "The program folder holds DBupdate.jnl, a record of a database update that is not yours: it is "
                     "not followed, and it and the files it names are left as they are.\r\n" +
                         airports::AnotherUsersJournalRemedy(journal, owner) + ".");
    EXPECT_EQ(first.find("two editions"), std::string::npos) << "no mix of editions is claimed on its word";
    EXPECT_EQ(DatabaseFiles(folder), left) << "nothing put back, nothing removed";
    EXPECT_EQ(ReadFileBytes(folder / "Dvbhp2.hlp"), kNewRunways);
}

// What a process of the user's own (nobody, where the tests run as the administrator, so that
// the system refuses him as it refuses a user) gives back: `work`'s text, or what it threw.
std::string AsTheUser(const std::function<std::string()>& work, const std::function<int(FileStep, const fs::path&)>& hook)
{
    int said[2];
    if (::pipe(said) != 0) return "<no pipe>";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
        Faults().setStepHook(hook);
        std::string text;
        try {
            text = work();
        } catch (const std::exception& e) {
            text = std::string("threw: ") + e.what();
        }
        if (::write(said[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(1);
        ::_exit(0);
    }
    ::close(said[1]);
    std::string text;
    char buf[1024];
    for (ssize_t n; (n = ::read(said[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    ::close(said[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "<the user's process failed>";
}

// Four bytes another user left as DBupdate.jnl in a program folder he may write in: the start
// says what it is and whose, claims no mix of editions, and follows nothing of it; an install
// sets it aside as a damaged journal is set aside where the folder lets the user rename it,
// and where the folder keeps it to its owner the install fails saying why and what to do.
struct PlantedJournalRow {
    const char* name;
    bool keptToItsOwner;   // a folder anyone may write in that keeps each file to its owner
};
void PrintTo(const PlantedJournalRow& r, std::ostream* os) { *os << r.name; }

class PlantedJournal : public StartWithAJournalOfAnotherUser, public ::testing::WithParamInterface<PlantedJournalRow> {};

TEST_P(PlantedJournal, IsToldAsWhatItIsAndSetAsideWhereTheFolderLetsIt)
{
    const PlantedJournalRow& r = GetParam();
    const std::string oldStamp = EditionStamp("20250101", FixtureBytes("Dvbhp1.hlp"), FixtureBytes("Dvbhp2.hlp")) + "\r\n";
    WriteFileAtomically(folder / "Dvbhp1.hlp", FixtureBytes("Dvbhp1.hlp"));
    WriteFileAtomically(folder / "Dvbhp2.hlp", FixtureBytes("Dvbhp2.hlp"));
    WriteFileAtomically(folder / "DBdatumc.txt", oldStamp);
    const fs::path journal = folder / airports::kInstallJournalFile;
    WriteFileAtomically(journal, "junk");
    const bool admin = ::geteuid() == 0;
    // The folder and the database are the user's; the journal the other user's.
    if (admin) {
        for (const auto& e : fs::directory_iterator(folder)) ASSERT_EQ(::lchown(e.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(::lchown(journal.c_str(), 4242, 4242), 0);
        ASSERT_EQ(::lchown(folder.c_str(), r.keptToItsOwner ? 0 : 65534, r.keptToItsOwner ? 0 : 65534), 0);
    } else {
        Faults().setForeignFiles([](const fs::path& p) { return p.filename() == airports::kInstallJournalFile; });
    }
    if (r.keptToItsOwner) fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
    // Where the tests do not run as the administrator, the folder's refusal is the hook's.
    const auto hook = [&](FileStep step, const fs::path& p) -> int {
        return !admin && r.keptToItsOwner && step == FileStep::Rename && p == journal ? EPERM : 0;
    };
    const std::string owner = admin ? "user number 4242" : "another user";
    const std::string remedy = airports::AnotherUsersJournalRemedy(journal, owner);

    const std::string started =
        AsTheUser([&] { return airports::RecoverInterruptedInstall(folder).value_or("<nothing said>"); }, hook);
    EXPECT_EQ(started, "The program folder holds DBupdate.jnl, a record of a database update that is not yours: it is "
                       "not followed, and it and the files it names are left as they are.\r\n" + remedy + ".");

    const std::string installed = AsTheUser(
        [&] { return std::string(airports::InstallEdition(folder, kNewAirports, kNewRunways, kNewStamp) ? "installed" : "no"); },
        hook);
    fs::permissions(folder, fs::perms::sticky_bit, fs::perm_options::remove);
    if (r.keptToItsOwner) {
        EXPECT_EQ(installed, InSystemWords("threw: cannot rename " + journal.string() +
                                           ": Operation not permitted; nothing was replaced. " + remedy));
        EXPECT_EQ(ReadFileBytes(journal), "junk");
        EXPECT_EQ(ReadFileBytes(folder / "Dvbhp2.hlp"), FixtureBytes("Dvbhp2.hlp"));
        EXPECT_EQ(ReadFileBytes(folder / "DBdatumc.txt"), oldStamp);
        EXPECT_EQ(DatabaseFiles(folder).size(), 4u) << "nothing of the install left beside them";
    } else {
        EXPECT_EQ(installed, "installed");
        EXPECT_FALSE(fs::exists(journal));
        EXPECT_EQ(ReadFileBytes(fs::path(journal.string() + ".old")), "junk");
        EXPECT_EQ(ReadFileBytes(folder / "Dvbhp2.hlp"), kNewRunways);
        EXPECT_EQ(ReadFileBytes(folder / "DBdatumc.txt"), kNewStamp);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, PlantedJournal,
                         ::testing::Values(PlantedJournalRow{"in_a_folder_of_the_users", false},
                                           PlantedJournalRow{"in_a_folder_that_keeps_it_to_its_owner", true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// ---- A damaged installed stamp at the next start

struct DamagedStampRow {
    const char* name;
    std::string stamp;
    bool goodStampAfter;   // the stamp of the installed files follows it
};

void PrintTo(const DamagedStampRow& r, std::ostream* os) { *os << r.name; }

class StartWithADamagedStamp : public ProgramFolder, public ::testing::WithParamInterface<DamagedStampRow> {};

TEST_P(StartWithADamagedStamp, SaysTheInstallationIsDamaged)
{
    WriteFileAtomically(folder / "Dvbhp1.hlp", FixtureBytes("Dvbhp1.hlp"));
    WriteFileAtomically(folder / "Dvbhp2.hlp", FixtureBytes("Dvbhp2.hlp"));
    const std::string stamp =
        GetParam().stamp + (GetParam().goodStampAfter ? EditionStamp("20250101", FixtureBytes("Dvbhp1.hlp"),
                                                                     FixtureBytes("Dvbhp2.hlp")) + "\r\n"
                                                      : std::string());
    WriteFileAtomically(folder / "DBdatumc.txt", stamp);
    setLine(2, "#FALSE#");
    Main(folder.string());
    HandleEventsUntilTheFirstWindowIsPainted();
    QStringList messages;
    for (const auto& shown : desktop.dialogs.messages) messages << shown.prompt;
    EXPECT_EQ(messages, QStringList{QString::fromLatin1(airports::kStampDamagedMessage)});
    EXPECT_EQ(ReadFileBytes(folder / "DBdatumc.txt"), stamp) << "left for an update to repair";
}

const DamagedStampRow kDamagedStampRows[] = {
    {"Empty", "", false},
    {"NulBytes", std::string(152, '\0'), false},
    {"Garbage", "garbage", false},
    {"ByteOrderMarkBeforeAGoodStamp", "\xEF\xBB\xBF", true},
};

INSTANTIATE_TEST_SUITE_P(Stamps, StartWithADamagedStamp, ::testing::ValuesIn(kDamagedStampRows),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- An installed stamp dated beyond any published edition

struct StampAheadRow {
    const char* name;
    const char* date;
    const char* message;   // nothing: the start says nothing of the stamp
};

void PrintTo(const StampAheadRow& r, std::ostream* os) { *os << r.name; }

class StartWithAStampAhead : public ProgramFolder, public ::testing::WithParamInterface<StampAheadRow> {};

// Installed, such a stamp would keep every real edition from being offered: the start says
// so, and an update offers any edition in its place.
TEST_P(StartWithAStampAhead, IsToldAtTheStart)
{
    WriteFileAtomically(folder / "Dvbhp1.hlp", FixtureBytes("Dvbhp1.hlp"));
    WriteFileAtomically(folder / "Dvbhp2.hlp", FixtureBytes("Dvbhp2.hlp"));
    const std::string stamp =
        EditionStamp(GetParam().date, FixtureBytes("Dvbhp1.hlp"), FixtureBytes("Dvbhp2.hlp")) + "\r\n";
    WriteFileAtomically(folder / "DBdatumc.txt", stamp);
    setLine(2, "#FALSE#");
    Main(folder.string());
    HandleEventsUntilTheFirstWindowIsPainted();
    QStringList messages;
    for (const auto& shown : desktop.dialogs.messages) messages << shown.prompt;
    EXPECT_EQ(messages, GetParam().message ? QStringList{QString::fromLatin1(GetParam().message)} : QStringList{});
    EXPECT_EQ(ReadFileBytes(folder / "DBdatumc.txt"), stamp) << "left for an update to replace";
}

// The test clock's today is 2026-01-15.
const StampAheadRow kStampAheadRows[] = {
    {"DatedToday", "20260115", nullptr},
    {"Dated56DaysAhead", "20260312", nullptr},
    {"Dated57DaysAhead", "20260313",
     "Database Error! The installed date stamp DBdatumc.txt is dated 2026-03-13, more than 56 days after today "
     "(2026-01-15): no edition is published that far ahead.\r\nIts edition cannot be trusted; any edition is "
     "offered in its place. Please update the database again."},
};

INSTANTIATE_TEST_SUITE_P(Stamps, StartWithAStampAhead, ::testing::ValuesIn(kStampAheadRows),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Two copies of the program in one folder

// Copy A, a child process, installs the new edition and is held before the rename of the
// date stamp, holding the install lock, until the test lets it go on.
class CopyInstalling {
public:
    explicit CopyInstalling(const fs::path& folder)
    {
        if (::pipe(m_held) != 0 || ::pipe(m_go) != 0) throw std::runtime_error("no pipe");
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(m_held[0]);
            ::close(m_go[1]);
            int renames = 0;
            Faults().setStepHook([&](FileStep step, const fs::path& p) -> int {
                if (step == FileStep::Rename && p.filename() != airports::kInstallJournalFile && ++renames == 3) {
                    char c = 'h';
                    if (::write(m_held[1], &c, 1) != 1) ::_exit(3);
                    if (::read(m_go[0], &c, 1) < 0) ::_exit(3);   // a closed pipe lets it go on too
                }
                return 0;
            });
            try {
                airports::InstallEdition(folder, kNewAirports, kNewRunways, kNewStamp);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(m_held[1]);
        ::close(m_go[0]);
    }
    // Whether copy A has come to its hold.
    bool held()
    {
        char c = 0;
        return ::read(m_held[0], &c, 1) == 1;
    }
    // Lets copy A go on and waits for it; its exit status.
    int finish()
    {
        if (m_pid <= 0) return -1;
        ::close(m_go[1]);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ~CopyInstalling()
    {
        finish();
        ::close(m_held[0]);
    }
    CopyInstalling(const CopyInstalling&) = delete;
    CopyInstalling& operator=(const CopyInstalling&) = delete;

private:
    int m_held[2] = {-1, -1};
    int m_go[2] = {-1, -1};
    pid_t m_pid = -1;
};

class SecondCopy : public ProgramFolder {
protected:
    using Files = std::map<std::string, std::string>;
    Files installed() const { return InstalledIn(folder); }
    void TearDown() override
    {
        airports::setCdDrives(nullptr);
        ProgramFolder::TearDown();
    }
};

TEST_F(SecondCopy, StartedWhileAnotherInstallsSaysSoAndLeavesItsFilesAlone)
{
    const std::string oldAirports = FixtureBytes("Dvbhp1.hlp"), oldRunways = FixtureBytes("Dvbhp2.hlp");
    WriteFileAtomically(folder / "Dvbhp1.hlp", oldAirports);
    WriteFileAtomically(folder / "Dvbhp2.hlp", oldRunways);
    WriteFileAtomically(folder / "DBdatumc.txt", EditionStamp("20250101", oldAirports, oldRunways) + "\r\n");
    const fs::path cd = folder / "cd";
    fs::create_directories(cd);
    WriteFileAtomically(cd / "DBdatumCD.txt", kNewStamp);
    WriteFileAtomically(cd / "Osam87.ini", kNewAirports);
    WriteFileAtomically(cd / "Sesta87.ini", kNewRunways);
    airports::FolderDrives drives;
    drives.roots['D'] = cd;
    airports::setCdDrives(&drives);

    CopyInstalling copyA(folder);
    ASSERT_TRUE(copyA.held());
    // Copy A is between its renames: both database files new, the stamp still the old one.
    const Files during = installed();
    ASSERT_EQ(during.at("Dvbhp2.hlp"), kNewRunways);
    ASSERT_NE(during.at("DBdatumc.txt"), kNewStamp);

    // Copy B starts in the same folder, searches and tries the CD.
    setLine(2, "#FALSE#");
    Main(folder.string());
    HandleEventsUntilTheFirstWindowIsPainted();
    desktop.clock.advance(533);   // the splash opens the takeoff window
    Form1T& takeoff = ui::form<Form1T>();
    takeoff.mnuAirportsData.click();
    FrmArptDB& search = ui::form<FrmArptDB>();
    search.Text1.setText(QStringLiteral("KTST"));
    search.CmndFind.click();
    FrmDbUpdate& update = ui::form<FrmDbUpdate>();
    update.show();
    update.CmndFromCD.click();
    QStringList messages;
    for (const auto& shown : desktop.dialogs.messages) messages << shown.prompt;
    const QString installing = QString::fromLatin1(airports::kInstallRunningMessage);
    EXPECT_EQ(messages.join("\n").toStdString(),
              QStringList({installing, installing,
                           "Another copy of the program is installing the airport database.\r\nNothing was installed; "
                           "please try again when it has finished."})
                  .join("\n")
                  .toStdString());
    EXPECT_EQ(installed(), during) << "copy B changed copy A's files";
    EXPECT_TRUE(fs::exists(folder / airports::kInstallJournalFile));

    // Copy A finishes whole, and copy B then searches the new edition.
    EXPECT_EQ(copyA.finish(), 0);
    const Files newFiles{{"Dvbhp1.hlp", kNewAirports}, {"Dvbhp2.hlp", kNewRunways}, {"DBdatumc.txt", kNewStamp}};
    EXPECT_EQ(installed(), newFiles);
    EXPECT_FALSE(fs::exists(folder / airports::kInstallJournalFile));
    desktop.dialogs.messages.clear();
    search.CmndFind.click();
    EXPECT_TRUE(desktop.dialogs.messages.empty()) << desktop.dialogs.messages.front().prompt.toStdString();
    EXPECT_EQ(search.Combo1.listCount(), 2) << "KTST of the new edition";
}

}  // namespace
