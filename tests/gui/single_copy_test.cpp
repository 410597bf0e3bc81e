// One running copy of the program per program folder: a second start there says so and ends
// before it reads or writes anything of the folder; a copy that was killed holds nothing.
#include "programfolder.h"

#include "core/folderlock.h"
#include "windows/app/application.h"
#include "windows/startup/formsplash.h"
#include "windows/ui/seams.h"

#include <csignal>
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

TEST_F(SingleCopy, CopiesOnOtherFoldersRunSideBySide)
{
    fs::create_directories(folder / "other");
    OtherCopy onOther(folder / "other");
    ASSERT_TRUE(onOther.held());
    EXPECT_EQ(HoldProgramFolder(folder), FolderHold::Held);
    EXPECT_EQ(HoldProgramFolder(folder), FolderHold::Held) << "held by this process already";
}

}  // namespace
