#pragma once
// The text a forked child gives back: the tests that must act as another user (or with another
// umask, or with a fault set for that process alone) do so in a child, so that nothing of it
// reaches the test process, and read what it found through a pipe.
#include <functional>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Runs `inChild` in a forked child and returns the text it gave back, or "<no pipe>" where no
// pipe could be made, or "<the user's process failed>" where the child ended otherwise than
// having given its whole text (it may end itself with _exit(1) for a step it could not take).
inline std::string TextOfAChild(const std::function<std::string()>& inChild)
{
    int said[2];
    if (::pipe(said) != 0) return "<no pipe>";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(said[0]);
        const std::string text = inChild();
        if (::write(said[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(1);
        ::_exit(0);
    }
    ::close(said[1]);
    std::string text;
    char buf[1024];
    for (ssize_t n; (n = ::read(said[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    ::close(said[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "<the user's process failed>";
}

} // namespace testsupport
