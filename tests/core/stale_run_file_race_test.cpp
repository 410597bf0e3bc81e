// Starts racing for a folder held through a run file that a killed copy left: exactly one of
// them holds it. Each start is a process forked from this small test program, which costs a
// fraction of a fork of the window tests' program, so that the rounds race and not the forks.
#include "core/storage/atomicfile.h"
#include "core/storage/folderlock.h"
#include "tests/core/scratch_folder.h"
#include "tests/support/faulty_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A start on the folder in a process of its own, kept until it is killed, as a crash or a kill
// ends a copy: whether it holds the folder, said on `said` once `go` has been read (at once
// where `go` is -1). The pipes' other ends are closed in it, so that each reads its end.
pid_t Start(const fs::path& folder, int go, int said, std::initializer_list<int> otherEnds)
{
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    for (const int end : otherEnds) ::close(end);
    char c = 0;
    if (go >= 0 && ::read(go, &c, 1) < 0) ::_exit(1);   // released when the test closes its end
    c = HoldProgramFolder(folder) == FolderHold::Held ? 'h' : 'x';
    if (::write(said, &c, 1) != 1) ::_exit(1);
    for (;;) ::pause();
}

void Kill(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

class StaleRunFile : public ScratchFolder {
protected:
    StaleRunFile() : ScratchFolder("tavrin_stale_run_") {}
    void SetUp() override
    {
        ScratchFolder::SetUp();
        // A folder that takes no lock (a network folder without its lock service): it is held
        // through its run file.
        Faults().setStepHook([](FileStep step, const fs::path&) { return step == FileStep::Lock ? ENOLCK : 0; });
    }
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        ScratchFolder::TearDown();
    }
};

// Starts released at once on a folder whose run file names a copy that was killed: in every
// round exactly one of them holds the folder, and the others are told a copy runs. The copy
// that held it is killed in turn, so that each round races for a stale file of its own.
TEST_F(StaleRunFile, OfStartsRacingForItOneGoesOn)
{
    {
        int said[2];
        ASSERT_EQ(::pipe(said), 0);
        const pid_t killed = Start(dir, -1, said[1], {said[0]});
        ::close(said[1]);
        char c = 0;
        const bool held = ::read(said[0], &c, 1) == 1 && c == 'h';
        ::close(said[0]);
        Kill(killed);
        ASSERT_TRUE(held);
    }
    constexpr int kRounds = 200, kStarters = 4;
    int roundsWrong = 0;
    std::string first;
    for (int round = 0; round < kRounds; ++round) {
        int go[2], said[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(said), 0);
        pid_t starters[kStarters];
        for (pid_t& starter : starters) starter = Start(dir, go[0], said[1], {go[1], said[0]});
        ::close(go[0]);
        ::close(said[1]);
        ::close(go[1]);
        int held = 0, told = 0;
        for (char c = 0; told < kStarters && ::read(said[0], &c, 1) == 1; ++told) held += c == 'h';
        ::close(said[0]);
        // All ended at once: each one's end is the system's work, done side by side.
        for (const pid_t starter : starters) ::kill(starter, SIGKILL);
        for (const pid_t starter : starters) ::waitpid(starter, nullptr, 0);
        if (held != 1 || told != kStarters) {
            if (roundsWrong++ == 0)
                first = "round " + std::to_string(round) + ": " + std::to_string(held) + " of " +
                        std::to_string(told) + " held";
        }
    }
    EXPECT_EQ(roundsWrong, 0) << first;
    std::vector<std::string> runFiles;
    for (const std::string& name : names())
        if (name.starts_with(kProgramRunFile)) runFiles.push_back(name);
    EXPECT_EQ(runFiles, std::vector<std::string>{kProgramRunFile}) << "a takeover leaves nothing beside the run file";
}

}  // namespace
