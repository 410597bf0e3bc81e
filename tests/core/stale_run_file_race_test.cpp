// Starts racing for a folder held through a run file that a killed copy left: exactly one of
// them holds it. Each start is a small program of its own (tests/racing_start), spawned without
// a copy of this test program's memory, so that the rounds race and not the starts.
#include "core/storage/folderlock.h"
#include "tests/core/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A start on the folder, in a folder that takes no lock, in a process of its own kept until it
// is killed, as a crash or a kill ends a copy: on `said` it says 'r' once it waits for `go` to
// end (at once where `go` is -1), then whether it holds the folder, 'h', is told that a copy
// runs, 'u', or neither, 'x'. The pipes are made closed on exec, so that each start holds only
// its two ends; -1 where it cannot be started.
pid_t Start(const fs::path& folder, int go, int said)
{
    posix_spawn_file_actions_t ends;
    posix_spawn_file_actions_init(&ends);
    if (go >= 0)
        posix_spawn_file_actions_adddup2(&ends, go, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&ends, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&ends, said, STDOUT_FILENO);
    const std::string program = TAVRIN_RACING_START, where = folder.string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(where.c_str()), nullptr};
    pid_t pid = -1;
    const int err = ::posix_spawn(&pid, program.c_str(), &ends, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&ends);
    return err == 0 ? pid : -1;
}

void Kill(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

class StaleRunFile : public ScratchFolder {
protected:
    StaleRunFile() : ScratchFolder("tavrin_stale_run_") {}
};

// Starts released at once on a folder whose run file names a copy that was killed: in every
// round exactly one of them holds the folder, and the others are told a copy runs. The copy
// that held it is killed in turn, so that each round races for a stale file of its own.
TEST_F(StaleRunFile, OfStartsRacingForItOneGoesOn)
{
    {
        int said[2];
        ASSERT_EQ(::pipe2(said, O_CLOEXEC), 0);
        const pid_t killed = Start(dir, -1, said[1]);
        ::close(said[1]);
        ASSERT_GT(killed, 0) << TAVRIN_RACING_START << " cannot be started";
        char c[2] = {};
        const bool held = ::read(said[0], &c[0], 1) == 1 && ::read(said[0], &c[1], 1) == 1 && c[1] == 'h';
        ::close(said[0]);
        Kill(killed);
        ASSERT_TRUE(held);
    }
    constexpr int kRounds = 200, kStarters = 4;
    int roundsWrong = 0;
    std::string first;
    for (int round = 0; round < kRounds; ++round) {
        int go[2], said[2];
        ASSERT_EQ(::pipe2(go, O_CLOEXEC), 0);
        ASSERT_EQ(::pipe2(said, O_CLOEXEC), 0);
        pid_t starters[kStarters];
        int started = 0;
        for (pid_t& starter : starters) started += (starter = Start(dir, go[0], said[1])) > 0;
        ::close(go[0]);
        ::close(said[1]);
        // Released together once all of them wait: a start still being loaded would come late.
        int ready = 0, held = 0, off = 0, told = 0;
        for (char c = 0; started == kStarters && ready < kStarters && ::read(said[0], &c, 1) == 1;) ready += c == 'r';
        ::close(go[1]);
        for (char c = 0; ready == kStarters && told < kStarters && ::read(said[0], &c, 1) == 1; ++told) {
            held += c == 'h';
            off += c == 'u';
        }
        ::close(said[0]);
        // All ended at once: each one's end is the system's work, done side by side.
        for (const pid_t starter : starters)
            if (starter > 0) ::kill(starter, SIGKILL);
        for (const pid_t starter : starters)
            if (starter > 0) ::waitpid(starter, nullptr, 0);
        ASSERT_EQ(started, kStarters) << TAVRIN_RACING_START << " cannot be started";
        if (held != 1 || off != kStarters - 1 || told != kStarters) {
            if (roundsWrong++ == 0)
                first = "round " + std::to_string(round) + ": " + std::to_string(held) + " of " +
                        std::to_string(told) + " held, " + std::to_string(off) + " told a copy runs";
        }
    }
    EXPECT_EQ(roundsWrong, 0) << first;
    std::vector<std::string> runFiles;
    for (const std::string& name : names())
        if (name.starts_with(kProgramRunFile)) runFiles.push_back(name);
    EXPECT_EQ(runFiles, std::vector<std::string>{kProgramRunFile}) << "a takeover leaves nothing beside the run file";
}

}  // namespace
