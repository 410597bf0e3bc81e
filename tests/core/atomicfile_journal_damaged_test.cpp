// A replacement after a damaged journal that fails or is killed; a folder that cannot be
// flushed; targets the user may not write; sources that never end.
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
