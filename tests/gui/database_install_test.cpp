// Installing a database edition when a rename fails or the program ends in the middle, and
// what the next start and a search make of the installed pair: one edition, never the
// airports of one with the runways of another.
#include "database_install_support.h"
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

using namespace database_install_test;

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

}  // namespace
