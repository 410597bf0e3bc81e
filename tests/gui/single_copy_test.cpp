// One running copy of the program per program folder: a second start there says so and ends
// before it reads or writes anything of the folder; a copy that was killed holds nothing.
#include "programfolder.h"

#include "core/folderlock.h"
#include "windows/app/application.h"
#include "windows/startup/formsplash.h"
#include "windows/ui/seams.h"

#include <csignal>
#include <fstream>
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
    explicit OtherCopy(const fs::path& folder)
    {
        int held[2];
        if (::pipe(held) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(held[0]);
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

// A copy another user runs holds the folder: the start names it as that, and ends.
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
    EXPECT_TRUE(messages()[0].startsWith("The program is already running from this folder by another user, "))
        << messages()[0].toStdString();
    EXPECT_TRUE(ui::programEnded());
}

// Where no lock can be held, the start says why and what it means, and the program goes on.
struct UnlockableRow {
    const char* name;
    std::function<void(const fs::path& lock)> make;
    const char* cause;
};
void PrintTo(const UnlockableRow& r, std::ostream* os) { *os << r.name; }

class UnlockableFolder : public SingleCopy, public ::testing::WithParamInterface<UnlockableRow> {};

TEST_P(UnlockableFolder, TheStartSaysSoAndGoesOn)
{
    const UnlockableRow& r = GetParam();
    setLine(2, "#FALSE#");
    r.make(folder / kProgramLockFile);
    Main(folder.string());
    ASSERT_EQ(messages().size(), 1) << messages().join("\n").toStdString();
    EXPECT_TRUE(messages()[0].startsWith("This program folder cannot be locked against a second copy of the program:\r\n"
                                         "the lock file " + QString::fromStdString((folder / kProgramLockFile).string()) +
                                         " " + r.cause))
        << messages()[0].toStdString();
    EXPECT_TRUE(messages()[0].contains("another copy started from this folder meanwhile is not stopped"));
    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(ui::formVisible<FormSplash>());
}

INSTANTIATE_TEST_SUITE_P(
    LockFile, UnlockableFolder,
    ::testing::Values(
        UnlockableRow{"named_pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, "is a named pipe, not a plain file"},
        UnlockableRow{"folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder, not a plain file"},
        UnlockableRow{"link_to_a_device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "is a link, not a plain file"},
        UnlockableRow{"link_to_a_plain_file",
                      [](const fs::path& p) {
                          std::ofstream(p.string() + ".real") << "";
                          fs::create_symlink(p.string() + ".real", p);
                      },
                      "is a link, not a plain file"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder the user may not write in, holding no lock file: none can be made. The check runs
// in a process of its own, as a user other than root where the tests run as root.
TEST_F(SingleCopy, AFolderThatTakesNoLockFileSaysWhy)
{
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int said[2];
    ASSERT_EQ(::pipe(said), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(1);
        const FolderHoldResult r = HoldProgramFolder(folder);
        const std::string text = (r.hold == FolderHold::Unlockable ? "U" : "H") + r.detail;
        if (::write(said[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(1);
        ::_exit(0);
    }
    ::close(said[1]);
    std::string text;
    char buf[512];
    for (ssize_t n; (n = ::read(said[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    ::close(said[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(text, "Uthe lock file " + (folder / kProgramLockFile).string() + " cannot be made: Permission denied");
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
