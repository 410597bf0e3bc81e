// What a start makes of the installed database edition and of what an install left beside it:
// one edition or a message that says why not; a journal of another user; a stamp damaged or
// ahead; a second copy started while another installs.
#include "tests/support/child_text.h"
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

struct StartRow {
    const char* name;
    Left left;
    const char* message;   // none: no message; "<folder>" stands for the program folder
};

void PrintTo(const StartRow& r, std::ostream* os) { *os << r.name; }

// The old edition as installed, and what a start may find beside it.
struct Leftovers {
    std::string oldAirports, oldRunways, oldStamp;
    std::string stale;         // the name of a temporary an ended write left
    std::string missingCopy;   // the copy of an old file that was removed, if one was
};

class StartWithADatabase : public ProgramFolder, public ::testing::WithParamInterface<StartRow> {
protected:
    // The old edition installed, and beside it what the row leaves.
    void leave(Leftovers& l)
    {
        l.oldAirports = FixtureBytes("Dvbhp1.hlp");
        l.oldRunways = FixtureBytes("Dvbhp2.hlp");
        l.oldStamp = EditionStamp("20250101", l.oldAirports, l.oldRunways) + "\r\n";
        WriteFileAtomically(folder / "Dvbhp1.hlp", l.oldAirports);
        WriteFileAtomically(folder / "Dvbhp2.hlp", l.oldRunways);
        WriteFileAtomically(folder / "DBdatumc.txt", l.oldStamp);
        l.stale = "Dvbhp1.hlp." + std::to_string(EndedProcess()) + "-0.tmp";
        switch (GetParam().left) {
        case Left::Nothing: break;
        case Left::MixedPair: WriteFileAtomically(folder / "Dvbhp2.hlp", kNewRunways); break;
        case Left::StaleTemporary: WriteFileAtomically(folder / l.stale, kNewAirports); break;
        case Left::DamagedJournal:
            WriteFileAtomically(folder / airports::kInstallJournalFile, "replace 2\n9:junk");
            WriteFileAtomically(folder / l.stale, kNewAirports);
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
        case Left::InterruptedInstall: stopAnInstall(l); break;
        }
    }

    // An install stopped after its second rename: new airports and runways, the old stamp; then
    // the copy of an old file removed, or the journal cut as the row says.
    void stopAnInstall(Leftovers& l)
    {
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
                if (e.path().filename().string().rfind("Dvbhp1.hlp.", 0) == 0 &&
                    ReadFileBytes(e.path()) == l.oldAirports)
                    l.missingCopy = e.path().filename().string();
            ASSERT_FALSE(l.missingCopy.empty());
            fs::remove(folder / l.missingCopy);
        }
        cutTheJournal();
    }

    // The journal as a kill during its write, a short write or a crash of the machine may
    // leave it.
    void cutTheJournal()
    {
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
    }

    // The row's message with the names it stands for put in.
    std::string expectedMessages(const Leftovers& l) const
    {
        QString expected = QString::fromLatin1(GetParam().message ? GetParam().message : "");
        expected.replace(QStringLiteral("<folder>"), QString::fromStdString(folder.string()));
        expected.replace(QStringLiteral("<copy>"), QString::fromStdString(l.missingCopy));
        expected.replace(QStringLiteral("<stale>"), QString::fromStdString(l.stale));
        expected.replace(QStringLiteral("<stopped>"),
                         QString::fromStdString(airports::UpdateStoppedMessage(l.oldStamp)));
        return InSystemWords(expected.toStdString());
    }

    // What the start leaves of the files it found.
    void expectTheFilesAfterTheStart(const Leftovers& l, const std::map<std::string, std::string>& leftBehind) const
    {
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
            EXPECT_EQ(ReadFileBytes(folder / "DBdatumc.txt"), l.oldStamp);
            break;
        case Left::MixedPair:
        case Left::UnreadableAirportFile:
        case Left::AirportFileALinkLoop: break;
        default:
            EXPECT_EQ(ReadFileBytes(folder / "Dvbhp1.hlp"), l.oldAirports);
            EXPECT_EQ(ReadFileBytes(folder / "Dvbhp2.hlp"), l.oldRunways);
            EXPECT_EQ(ReadFileBytes(folder / "DBdatumc.txt"), l.oldStamp);
            EXPECT_FALSE(fs::exists(folder / l.stale));
            EXPECT_FALSE(fs::exists(folder / airports::kInstallJournalFile));
        }
    }
};

TEST_P(StartWithADatabase, FindsOneEditionOrSaysItDoesNot)
{
    Leftovers l;
    leave(l);
    if (HasFatalFailure()) return;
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
    EXPECT_EQ(messages.join("\n").toStdString(), expectedMessages(l));
    expectTheFilesAfterTheStart(l, leftBehind);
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
    return testsupport::TextOfAChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
        Faults().setStepHook(hook);
        try {
            return work();
        } catch (const std::exception& e) {
            return std::string("threw: ") + e.what();
        }
    });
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
