// Installing a database edition when a rename fails or the program ends in the middle, and
// what the next start and a search make of the installed pair: one edition, never the
// airports of one with the runways of another.
#include "airport_window_support.h"
#include "programfolder.h"

#include "../airports/edition_stamp.h"
#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "airports/ui/cddrives.h"
#include "airports/ui/frmdbupdate.h"
#include "core/atomicfile.h"
#include "tests/support/ended_process.h"
#include "windows/app/application.h"

#include <QCoreApplication>
#include <QEvent>
#include <map>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "airports";
std::string FixtureBytes(const char* name) { return ReadFileBytes(kFixture / name).value(); }

// A new edition: the fixture's airports with one airport fewer, its runways with one
// runway fewer, and a stamp that carries their figures.
const std::string kNewAirports = FirstLines(FixtureBytes("Dvbhp1.hlp"), 2);
const std::string kNewRunways = FirstLines(FixtureBytes("Dvbhp2.hlp"), 3);
const std::string kNewStamp = EditionStamp("20270101", kNewAirports, kNewRunways) + "\r\n";

const QString kReadOnly = QStringLiteral("Path or File Access Error!\r\nYour drive may be set to Read Only!");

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
        SetFileStepHookForTests(nullptr);
        airports::setCdDrives(nullptr);
        AirportWindowTest::TearDown();
    }
    using Files = std::map<std::string, std::string>;
    Files installed() const
    {
        Files f;
        for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"})
            f[name] = ReadFileBytes(folder / name).value_or("<missing>");
        return f;
    }
    const Files newFiles{{"Dvbhp1.hlp", kNewAirports}, {"Dvbhp2.hlp", kNewRunways}, {"DBdatumc.txt", kNewStamp}};
    Files oldFiles;
    airports::FolderDrives drives;
};

struct RenameRow {
    const char* name;
    const char* failingFile;   // the installed file whose rename fails
};

void PrintTo(const RenameRow& r, std::ostream* os) { *os << r.name; }

class UpdateWhoseRenameFails : public DatabaseInstall, public ::testing::WithParamInterface<RenameRow> {};

TEST_P(UpdateWhoseRenameFails, KeepsTheOldEditionAndSaysSo)
{
    SetFileStepHookForTests([&](FileStep step, const fs::path& p) {
        return step == FileStep::Rename && p.filename() == GetParam().failingFile ? EIO : 0;
    });
    FrmDbUpdate& d = ui::form<FrmDbUpdate>();
    d.show();
    d.CmndFromCD.click();
    ASSERT_FALSE(desktop.dialogs.messages.empty());
    EXPECT_EQ(desktop.dialogs.messages.back().prompt, kReadOnly);
    EXPECT_EQ(installed(), oldFiles);
    EXPECT_FALSE(fs::exists(folder / airports::kInstallJournalFile));
    SetFileStepHookForTests(nullptr);
    EXPECT_EQ(search(QStringLiteral("KTST")).Combo1.listCount(), 4) << "the old edition is searched";
}

const RenameRow kRenameRows[] = {
    {"AirportFile", "Dvbhp1.hlp"},
    {"RunwayFile", "Dvbhp2.hlp"},
    {"DateStamp", "DBdatumc.txt"},
};

INSTANTIATE_TEST_SUITE_P(Renames, UpdateWhoseRenameFails, ::testing::ValuesIn(kRenameRows),
                         [](const auto& i) { return std::string(i.param.name); });

// The install stops dead at its step n, for every n, as if the program had been killed
// there (nothing of it runs after that step); the next start then finds one edition.
struct Stop {};

TEST_F(DatabaseInstall, StoppedAtAnyStepTheNextStartFindsOneEdition)
{
    int oldAfter = 0, newAfter = 0;
    for (int n = 0;; ++n) {
        int step = 0;
        SetFileStepHookForTests([&](FileStep, const fs::path&) -> int {
            if (step++ == n) throw Stop{};
            return 0;
        });
        bool stopped = false;
        try {
            airports::InstallEdition(folder, kNewAirports, kNewRunways, kNewStamp);
        } catch (const Stop&) {
            stopped = true;
        }
        SetFileStepHookForTests(nullptr);
        airports::RecoverInterruptedInstall(folder);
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
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType()) seen = true;
            return false;
        }
    } paint;
    qApp->installEventFilter(&paint);
    while (!paint.seen) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    qApp->removeEventFilter(&paint);
    QCoreApplication::processEvents();
}

enum class Left { Nothing, MixedPair, InterruptedInstall, StaleTemporary };

struct StartRow {
    const char* name;
    Left left;
    bool message;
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
    switch (GetParam().left) {
    case Left::Nothing: break;
    case Left::MixedPair: WriteFileAtomically(folder / "Dvbhp2.hlp", kNewRunways); break;
    case Left::StaleTemporary: WriteFileAtomically(folder / stale, kNewAirports); break;
    case Left::InterruptedInstall: {
        // Stopped after its second rename: new airports and runways, the old stamp.
        int renames = 0;
        SetFileStepHookForTests([&](FileStep step, const fs::path& p) -> int {
            if (step == FileStep::Rename && p.filename() != airports::kInstallJournalFile && ++renames == 3)
                throw Stop{};
            return 0;
        });
        EXPECT_THROW(airports::InstallEdition(folder, kNewAirports, kNewRunways, kNewStamp), Stop);
        SetFileStepHookForTests(nullptr);
        ASSERT_EQ(ReadFileBytes(folder / "Dvbhp2.hlp"), kNewRunways);
        break;
    }
    }
    setLine(2, "#FALSE#");
    Main(folder.string());
    EXPECT_TRUE(desktop.dialogs.messages.empty()) << "the edition is checked only once the first window is painted";
    HandleEventsUntilTheFirstWindowIsPainted();
    QStringList messages;
    for (const auto& shown : desktop.dialogs.messages) messages << shown.prompt;
    EXPECT_EQ(messages, GetParam().message ? QStringList{QString::fromLatin1(airports::kEditionMismatchMessage)}
                                           : QStringList{});
    if (GetParam().left != Left::MixedPair) {
        EXPECT_EQ(ReadFileBytes(folder / "Dvbhp1.hlp"), oldAirports);
        EXPECT_EQ(ReadFileBytes(folder / "Dvbhp2.hlp"), oldRunways);
        EXPECT_EQ(ReadFileBytes(folder / "DBdatumc.txt"), oldStamp);
    }
    EXPECT_FALSE(fs::exists(folder / stale));
    EXPECT_FALSE(fs::exists(folder / airports::kInstallJournalFile));
}

const StartRow kStartRows[] = {
    {"OneEdition", Left::Nothing, false},
    {"PairOfTwoEditions", Left::MixedPair, true},
    {"InstallThatDidNotEnd", Left::InterruptedInstall, false},
    {"TemporaryOfAnEndedWrite", Left::StaleTemporary, false},
};

INSTANTIATE_TEST_SUITE_P(Leftovers, StartWithADatabase, ::testing::ValuesIn(kStartRows),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
