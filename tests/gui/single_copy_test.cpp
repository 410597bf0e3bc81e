// One running copy of the program per program folder: a second start there says so and ends
// before it reads or writes anything of the folder; a copy that was killed holds nothing.
#include "programfolder.h"

#include "airports/dbupdate_files.h"
#include "core/storage/atomicfile.h"
#include "core/storage/folderlock.h"
#include "windows/app/application.h"
#include "windows/startup/formsplash.h"
#include "windows/ui/seams.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <QString>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Another copy of the program on the folder: a child process that holds it until it is
// killed, as a crash or a kill ends a copy.
class OtherCopy {
public:
    // `asNobody`: run by another user than the tests', where the tests run as the administrator.
    explicit OtherCopy(const fs::path& folder, bool asNobody = false)
    {
        int held[2];
        if (::pipe(held) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(held[0]);
            if (asNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
            const char c = HoldProgramFolder(folder) == FolderHold::Held ? 'h' : 'x';
            if (::write(held[1], &c, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(held[1]);
        char c = 0;
        m_held = ::read(held[0], &c, 1) == 1 && c == 'h';
        ::close(held[0]);
    }
    bool held() const { return m_held; }
    pid_t pid() const { return m_pid; }
    void kill()
    {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = 0;
    }
    ~OtherCopy() { kill(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

private:
    pid_t m_pid = 0;
    bool m_held = false;
};

class SingleCopy : public ProgramFolder {
protected:
    void TearDown() override
    {
        ui::resetProgramEnded();
        ProgramFolder::TearDown();
    }
    QStringList messages() const
    {
        QStringList shown;
        for (const auto& m : desktop.dialogs.messages) shown << m.prompt;
        return shown;
    }
};

TEST_F(SingleCopy, SecondStartOnAFolderInUseSaysSoAndEnds)
{
    setLine(2, "#FALSE#");
    const std::string settings = settingsBytes();
    OtherCopy first(folder);
    ASSERT_TRUE(first.held());
    Main(folder.string());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The program is already running from this folder:\r\n%1\r\n\r\n"
                                                     "This copy will now end.")
                                          .arg(QString::fromStdString(folder.string()))});
    EXPECT_TRUE(ui::programEnded());
    EXPECT_FALSE(ui::formLoaded<FormSplash>());
    EXPECT_EQ(settingsBytes(), settings);
}

TEST_F(SingleCopy, StartAfterACopyKilledWithItsLockRuns)
{
    setLine(2, "#FALSE#");
    OtherCopy first(folder);
    ASSERT_TRUE(first.held());
    first.kill();
    Main(folder.string());
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(ui::formVisible<FormSplash>());
    // Held now by this copy: another start on the folder is the second one.
    OtherCopy second(folder);
    EXPECT_FALSE(second.held());
}

// Where the file system takes no lock (flock fails with ENOLCK: a network folder without its
// lock service), the folder is held through a run file naming its process: a second start is
// told and ends; a copy killed leaves the file, which the next start takes over.
TEST_F(SingleCopy, WhereNothingTakesALockARunFileKeepsOneCopy)
{
    setLine(2, "#FALSE#");
    Faults().setStepHook([](FileStep step, const fs::path&) { return step == FileStep::Lock ? ENOLCK : 0; });
    const fs::path run = folder / kProgramRunFile;
    OtherCopy first(folder);
    const bool firstHeld = first.held();
    const pid_t firstPid = first.pid();
    const std::string named = ReadFileBytes(run).value_or("<none>");
    Main(folder.string());
    const QStringList said = messages();
    const bool secondEnded = ui::programEnded();
    first.kill();
    const bool staleLeft = fs::exists(run);
    OtherCopy third(folder);
    const bool thirdHeld = third.held();
    const std::string renamed = ReadFileBytes(run).value_or("<none>");
    third.kill();
    Faults().setStepHook(nullptr);

    EXPECT_TRUE(firstHeld);
    EXPECT_NE(named.find("\npid " + std::to_string(firstPid) + "\n"), std::string::npos) << named;
    EXPECT_EQ(said, QStringList{QStringLiteral("The program is already running from this folder:\r\n%1\r\n\r\n"
                                               "This copy will now end.")
                                    .arg(QString::fromStdString(folder.string()))});
    EXPECT_TRUE(secondEnded);
    EXPECT_TRUE(staleLeft) << "a copy killed leaves its run file";
    EXPECT_TRUE(thirdHeld) << "the stale run file is taken over";
    EXPECT_EQ(renamed.find("\npid " + std::to_string(firstPid) + "\n"), std::string::npos) << renamed;
}

// Where the folder takes no lock, something at the run file's name that is no run file of the
// user's keeps every copy off the folder: the start names what it is and whose, and ends.
struct RunFileInTheWayRow {
    const char* name;
    std::function<void(const fs::path& run)> make;
    bool his;            // given to the other user
    std::string said;    // what the start says of it; <run> the run file, <him> the other user
};
void PrintTo(const RunFileInTheWayRow& r, std::ostream* os) { *os << r.name; }

class RunFileInTheWay : public SingleCopy, public ::testing::WithParamInterface<RunFileInTheWayRow> {
protected:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        Faults().setForeignFiles(nullptr);
        SetProcessOwnerForTests(nullptr);
        SingleCopy::TearDown();
    }
};

constexpr uid_t kOtherUser = 4242;

TEST_P(RunFileInTheWay, KeepsEveryCopyOffAndIsNamed)
{
    const RunFileInTheWayRow& r = GetParam();
    setLine(2, "#FALSE#");
    const std::string settings = settingsBytes();
    Faults().setStepHook([](FileStep step, const fs::path&) { return step == FileStep::Lock ? ENOLCK : 0; });
    const fs::path run = folder / kProgramRunFile;
    r.make(run);
    if (r.his) {
        if (::geteuid() == 0) ASSERT_EQ(::lchown(run.c_str(), kOtherUser, kOtherUser), 0);
        else Faults().setForeignFiles([run](const fs::path& f) { return f == run; });
    }
    Main(folder.string());
    const QString him = ::geteuid() == 0 ? QStringLiteral("user number 4242") : QStringLiteral("another user");
    const QString said = QString::fromStdString(r.said).replace("<run>", QString::fromStdString(run.string()))
                             .replace("<him>", him);
    ASSERT_EQ(messages().size(), 1) << messages().join("\n").toStdString();
    const QString shown = messages()[0];
    EXPECT_TRUE(shown.startsWith(QStringLiteral("This program folder cannot be held against a second copy of the "
                                                "program:\r\n%1\r\n\r\nThe lock file ")
                                     .arg(QString::fromStdString(folder.string()))))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("; and ") + said +
                               QStringLiteral(".\r\n\r\nTwo copies at once undo each other's saved settings and "
                                              "cabin files, so no copy runs from this folder while it stands "
                                              "there.\r\n\r\nThis copy will now end.")))
        << shown.toStdString();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_FALSE(ui::formLoaded<FormSplash>());
    EXPECT_EQ(settingsBytes(), settings);
    // Another copy is kept off as well, and nothing of the folder's is changed.
    OtherCopy second(folder);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(fs::exists(fs::symlink_status(run)));
}

const std::string kHisRemedy = "; only <him> or the administrator can remove it. To run the program now, copy this "
                               "program folder to a folder of your own and start it from there";

INSTANTIATE_TEST_SUITE_P(
    RunFile, RunFileInTheWay,
    ::testing::Values(
        RunFileInTheWayRow{"his_folder", [](const fs::path& p) { fs::create_directory(p); }, true,
                           "the run file <run> is a folder of <him> and not a plain file" + kHisRemedy},
        RunFileInTheWayRow{"his_named_pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0666); }, true,
                           "the run file <run> is a named pipe of <him> and not a plain file" + kHisRemedy},
        RunFileInTheWayRow{"his_link_to_a_run_file",
                           [](const fs::path& p) {
                               std::ofstream(p.string() + ".real") << "pid 1\n";
                               fs::create_symlink(p.string() + ".real", p);
                           },
                           true, "the run file <run> is a link of <him> and not a plain file" + kHisRemedy},
        RunFileInTheWayRow{"his_file_naming_no_running_copy",
                           [](const fs::path& p) {
                               OtherCopy killed(p.parent_path());
                               killed.kill();
                           },
                           true,
                           "the run file <run> is a plain file of <him> that names no copy of the program that runs" +
                               kHisRemedy},
        // He can name any process that runs, this very one (the user's) included.
        RunFileInTheWayRow{"his_file_naming_a_process_not_his",
                           [](const fs::path& p) {
                               char host[256] = {};
                               ::gethostname(host, sizeof host - 1);
                               std::ofstream(p) << "Tavrin 770 runs from this folder\npid " << ::getpid() << "\nhost "
                                                << host << "\n";
                               SetProcessOwnerForTests([](pid_t) -> std::optional<uid_t> { return kOtherUser + 1; });
                           },
                           true,
                           "the run file <run> is a plain file of <him> that names no copy of the program that runs" +
                               kHisRemedy},
        RunFileInTheWayRow{"the_users_own_folder", [](const fs::path& p) { fs::create_directory(p); }, false,
                           "the run file <run> is a folder of yours and not a plain file; remove it, and start the "
                           "program again"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file another user plants at the name a stale run file of the user's is taken over by keeps
// every start off, as anything of his at the run file's name does; the start says which run
// file could not be taken over and why, and that the user, whose file it is, can remove it.
// Once she has, the next start goes on.
TEST_F(SingleCopy, AnotherUsersFileAtATakeoverNameIsToldWithTheUsersRemedy)
{
    setLine(2, "#FALSE#");
    Faults().setStepHook([](FileStep step, const fs::path&) { return step == FileStep::Lock ? ENOLCK : 0; });
    const fs::path run = folder / kProgramRunFile;
    pid_t killedPid = 0;
    {
        OtherCopy killed(folder);
        ASSERT_TRUE(killed.held());
        killedPid = killed.pid();
    }
    struct stat st {};
    ASSERT_EQ(::stat(run.c_str(), &st), 0);
    const fs::path take = run.string() + "." + std::to_string(st.st_ino) + "-" + std::to_string(killedPid) + ".take1";
    std::ofstream(take) << "planted\n";
    if (::geteuid() == 0) ASSERT_EQ(::lchown(take.c_str(), kOtherUser, kOtherUser), 0);
    else Faults().setForeignFiles([take](const fs::path& f) { return f == take; });
    Main(folder.string());
    const QStringList said = messages();
    const bool ended = ui::programEnded();
    fs::remove(run);
    OtherCopy next(folder);
    const bool nextHeld = next.held();
    next.kill();
    Faults().setStepHook(nullptr);
    Faults().setForeignFiles(nullptr);

    const QString him = ::geteuid() == 0 ? QStringLiteral("user number 4242") : QStringLiteral("another user");
    ASSERT_EQ(said.size(), 1) << said.join("\n").toStdString();
    EXPECT_TRUE(said[0].endsWith(
        QStringLiteral("; and the run file %1, left by process %2 that no longer runs, cannot be taken over: %3, the "
                       "name it is taken over by, is a plain file of %4; remove the run file %1, which is yours, and "
                       "start the program again.\r\n\r\nTwo copies at once undo each other's saved settings and cabin "
                       "files, so no copy runs from this folder while it stands there.\r\n\r\nThis copy will now end.")
            .arg(QString::fromStdString(run.string()), QString::number(killedPid), QString::fromStdString(take.string()),
                 him)))
        << said[0].toStdString();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(nextHeld) << "once the user removes her stale run file, the next start goes on";
    EXPECT_TRUE(fs::exists(take)) << "his file is left as it is";
}

// The name the system gives a process.
std::string ProcessName(pid_t pid)
{
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// A copy another user runs holds the folder: the start names the process and its user, what
// it holds and what the pilot can do, and ends.
TEST_F(SingleCopy, AFolderAnotherUsersCopyHoldsIsNamedAsSuch)
{
    setLine(2, "#FALSE#");
    OtherCopy first(folder);
    ASSERT_TRUE(first.held());
    const uid_t me = ::geteuid();
    const pid_t self = ::getpid();
    SetProcessOwnerForTests([me, self](pid_t pid) -> std::optional<uid_t> { return pid == self ? me : me + 4242; });
    Main(folder.string());
    SetProcessOwnerForTests(nullptr);
    ASSERT_EQ(messages().size(), 1);
    const QString user = QStringLiteral("user number %1").arg(me + 4242);
    EXPECT_EQ(messages()[0].toStdString(),
              QStringLiteral("This program folder is held by another user, %1: process %2 (%3) of %1 holds its lock "
                             "file %4.\r\n%5\r\n\r\nIt may be a copy of the program that %1 runs from this folder, or "
                             "any other process of %1's; while it holds the folder, no second copy may run here, since "
                             "two copies at once undo each other's saved settings and cabin files. Only %1 or the "
                             "administrator can end that process. To run the program now, copy this program folder to "
                             "a folder of your own and start it from there.\r\n\r\nThis copy will now end.")
                  .arg(user, QString::number(first.pid()), QString::fromStdString(ProcessName(first.pid())),
                       QString::fromStdString((folder / kProgramLockFile).string()),
                       QString::fromStdString(folder.string()))
                  .toStdString());
    EXPECT_TRUE(ui::programEnded());
}

// Where the folder takes no lock, a copy another user runs holds it through his run file: the
// start names him, his process and the run file, as it does for a lock he holds, and ends.
TEST_F(SingleCopy, ARunFileOfACopyAnotherUserRunsIsNamedAsHis)
{
    setLine(2, "#FALSE#");
    Faults().setStepHook([](FileStep step, const fs::path&) { return step == FileStep::Lock ? ENOLCK : 0; });
    const fs::path run = folder / kProgramRunFile;
    OtherCopy his(folder);
    const bool held = his.held();
    const uid_t me = ::geteuid();
    const uid_t owner = me == 0 ? kOtherUser : me;
    const int given = me == 0 ? ::lchown(run.c_str(), kOtherUser, kOtherUser) : 0;
    if (me != 0) Faults().setForeignFiles([run](const fs::path& f) { return f == run; });
    struct stat st {};
    ::lstat(run.c_str(), &st);
    const pid_t copy = his.pid();
    SetProcessOwnerForTests([copy, owner, me](pid_t pid) -> std::optional<uid_t> { return pid == copy ? owner : me; });
    Main(folder.string());
    SetProcessOwnerForTests(nullptr);
    Faults().setForeignFiles(nullptr);
    Faults().setStepHook(nullptr);
    his.kill();

    ASSERT_TRUE(held);
    ASSERT_EQ(given, 0);
    ASSERT_EQ(st.st_uid, owner);
    const QString him = me == 0 ? QStringLiteral("user number 4242") : QStringLiteral("another user");
    ASSERT_EQ(messages().size(), 1) << messages().join("\n").toStdString();
    EXPECT_EQ(messages()[0].toStdString(),
              QStringLiteral("This program folder is held by another user, %1: process %2 of %1 holds its run file "
                             "%3.\r\n%4\r\n\r\nIt may be a copy of the program that %1 runs from this folder, or any "
                             "other process of %1's; while it holds the folder, no second copy may run here, since two "
                             "copies at once undo each other's saved settings and cabin files. Only %1 or the "
                             "administrator can end that process. To run the program now, copy this program folder to "
                             "a folder of your own and start it from there.\r\n\r\nThis copy will now end.")
                  .arg(him, QString::number(copy), QString::fromStdString(run.string()),
                       QString::fromStdString(folder.string()))
                  .toStdString());
    EXPECT_TRUE(ui::programEnded());
}

// Another user's process that is no copy of the program (flock, here) holds the lock file, as
// anyone who may read it can: the start says what holds it and whose it is, and claims no
// copy of the program.
TEST_F(SingleCopy, ALockFileAnotherUsersProcessHoldsIsNamedAsSuch)
{
    setLine(2, "#FALSE#");
    const fs::path lock = folder / kProgramLockFile;
    std::ofstream(lock).close();
    ::chmod(lock.c_str(), 0644);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        // A group of its own, ended whole: the sleep flock starts keeps the test's output open
        // until it ends, which holds the test runner for its ten minutes.
        ::setpgid(0, 0);
        ::close(out[0]);
        ::dup2(out[1], 1);
        if (::geteuid() == 0 && (::setgid(4242) != 0 || ::setuid(4242) != 0)) ::_exit(1);
        ::execl("/usr/bin/flock", "flock", lock.c_str(), "sh", "-c", "echo held; exec sleep 600", nullptr);
        ::_exit(1);
    }
    ::close(out[1]);
    char said[8] = {};
    ASSERT_GT(::read(out[0], said, sizeof said), 0) << "flock took the lock";
    const uid_t me = ::geteuid();
    if (me != 0) SetProcessOwnerForTests([me](pid_t pid) -> std::optional<uid_t> { return pid == ::getpid() ? me : 4242; });
    Main(folder.string());
    SetProcessOwnerForTests(nullptr);
    ::kill(-holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(out[0]);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("This program folder is held by another user, user number 4242: "
                                                         "process %1 (flock) of user number 4242 holds its lock file %2.")
                                             .arg(holder)
                                             .arg(QString::fromStdString(lock.string()))))
        << messages()[0].toStdString();
    EXPECT_FALSE(messages()[0].contains(QStringLiteral("already running")));
    EXPECT_TRUE(ui::programEnded());
}

// Where something that is no plain file stands at the lock file's name, the folder itself is
// held: the start says nothing of it and goes on, and a second copy is told and ends as in any
// folder.
struct LockFileInTheWayRow {
    const char* name;
    std::function<void(const fs::path& lock)> make;
};
void PrintTo(const LockFileInTheWayRow& r, std::ostream* os) { *os << r.name; }

class LockFileInTheWay : public SingleCopy, public ::testing::WithParamInterface<LockFileInTheWayRow> {};

TEST_P(LockFileInTheWay, TheFolderIsHeldThroughItself)
{
    const LockFileInTheWayRow& r = GetParam();
    setLine(2, "#FALSE#");
    r.make(folder / kProgramLockFile);
    Main(folder.string());
    EXPECT_TRUE(messages().isEmpty()) << messages().join("\n").toStdString();
    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(ui::formVisible<FormSplash>());
    OtherCopy second(folder);
    EXPECT_FALSE(second.held());
    // The copy's own install takes the folder's install lock through its hold, never waiting
    // for itself, and is not taken for another copy's.
    EXPECT_FALSE(airports::AnotherCopyInstalling(folder));
    EXPECT_TRUE(airports::InstallEdition(folder, "airports\r\n", "runways\r\n", "20250101\r\n"));
    EXPECT_EQ(ReadFileBytes(folder / "DBdatumc.txt"), "20250101\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    LockFile, LockFileInTheWay,
    ::testing::Values(
        LockFileInTheWayRow{"named_pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
        LockFileInTheWayRow{"folder", [](const fs::path& p) { fs::create_directory(p); }},
        LockFileInTheWayRow{"link_to_a_device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
        LockFileInTheWayRow{"link_to_a_plain_file",
                            [](const fs::path& p) {
                                std::ofstream(p.string() + ".real") << "";
                                fs::create_symlink(p.string() + ".real", p);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder the user may not write in, holding no lock file: none can be made, and the folder
// itself is held. Two copies run there by the same user (nobody, where the tests run as the
// administrator, who may make the lock file anywhere): the second is refused as in a folder
// that takes a lock file, and takes the folder once the first has ended.
TEST_F(SingleCopy, AFolderThatTakesNoLockFileIsHeldThroughItself)
{
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    OtherCopy first(folder, true);
    OtherCopy second(folder, true);
    const bool firstHeld = first.held(), secondHeld = second.held();
    first.kill();
    OtherCopy third(folder, true);
    const bool thirdHeld = third.held();
    third.kill();
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_TRUE(firstHeld);
    EXPECT_FALSE(secondHeld);
    EXPECT_TRUE(thirdHeld);
    EXPECT_FALSE(fs::exists(folder / kProgramLockFile));
}

TEST_F(SingleCopy, CopiesOnOtherFoldersRunSideBySide)
{
    fs::create_directories(folder / "other");
    OtherCopy onOther(folder / "other");
    ASSERT_TRUE(onOther.held());
    EXPECT_EQ(HoldProgramFolder(folder), FolderHold::Held);
    EXPECT_EQ(HoldProgramFolder(folder), FolderHold::Held) << "held by this process already";
}

}  // namespace
