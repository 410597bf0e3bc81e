// One start on the program folder given as its only argument, in a folder that takes no lock
// (a network folder without its lock service), so that it is held through its run file. On
// its output it says 'r' once it waits for its input to end (the starts of a round are
// released together), then whether it holds the folder, 'h', is told that a copy runs, 'u',
// or neither, 'x'; it is then kept until it is killed, as a crash or a kill ends a copy.
#include "core/storage/folderlock.h"
#include "tests/support/faulty_files.h"

#include <cerrno>
#include <chrono>
#include <pwd.h>
#include <random>
#include <thread>
#include <unistd.h>

// Linked whole into itself, the program could read the system's user list only through the
// shared libraries of the very C library it was linked with, and the linker says so. The list
// only names the owner of another user's file, which no start of the race meets: here no user
// has a name, and such a file would be said to be of "user number N".
extern "C" struct passwd* __wrap_getpwuid(uid_t) { return nullptr; }

int main(int argc, char* argv[])
{
    if (argc != 2) return 2;
    Faults().setStepHook([](FileStep step, const std::filesystem::path&) { return step == FileStep::Lock ? ENOLCK : 0; });
    // Between opening the run file and taking it over, each start is held for a moment of its
    // own (up to about two takeovers' length), as the system may hold a start at any step: a
    // start that judged the run file stale then often goes on after another took it over, which
    // the takeover must see for itself. Starts released together pass that step in lockstep,
    // and would meet that moment in hardly a round of hundreds.
    const auto pause = std::chrono::microseconds(std::minstd_rand(static_cast<unsigned>(::getpid()))() % 5000);
    Faults().setForeignFiles([pause, held = false](const std::filesystem::path& file) mutable {
        if (!held && file.filename() == kProgramRunFile) {
            held = true;
            std::this_thread::sleep_for(pause);
        }
        return false;
    });
    char c = 'r';
    if (::write(STDOUT_FILENO, &c, 1) != 1 || ::read(STDIN_FILENO, &c, 1) < 0) return 1;
    // A start that goes on unguarded (no lock could be held) runs beside the one that holds
    // the folder as surely as a second holder does: only a start told that a copy runs is off.
    const FolderHold hold = HoldProgramFolder(argv[1]).hold;
    c = hold == FolderHold::Held ? 'h' : hold == FolderHold::InUse ? 'u' : 'x';
    if (::write(STDOUT_FILENO, &c, 1) != 1) ::_exit(1);   // ended as a kill ends it: its run file stays
    for (;;) ::pause();
}
