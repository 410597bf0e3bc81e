#include "core/storage/temporary_names.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <limits>
#include <string_view>

namespace filejournal {

std::filesystem::path TemporaryName(const std::filesystem::path& target)
{
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = target;
    temp += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    return temp;
}

namespace {

// The highest process number the system gives: one below its pid_max, where numbers wrap
// round; where it does not say, one below the largest pid_max any Linux system may have.
long HighestProcessId()
{
    static const long highest = [] {
        long most = 4194304;
        if (std::FILE* f = std::fopen("/proc/sys/kernel/pid_max", "re")) {
            long read = 0;
            if (std::fscanf(f, "%ld", &read) == 1 && read > 0) most = read;
            std::fclose(f);
        }
        return most - 1;
    }();
    return highest;
}

// Digits as std::to_string writes a number: no leading zero but in "0" itself.
bool WrittenNumber(std::string_view digits) { return !digits.empty() && (digits.size() == 1 || digits[0] != '0'); }

}  // namespace

std::size_t TemporarySuffix(const std::string& name, pid_t* writer)
{
    static constexpr std::string_view kEnd = ".tmp";
    constexpr std::size_t none = std::string::npos;
    if (name.size() <= kEnd.size() || name.compare(name.size() - kEnd.size(), kEnd.size(), kEnd) != 0) return none;
    std::size_t i = name.size() - kEnd.size();
    const std::size_t counterEnd = i;
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
    if (i == counterEnd || i == 0 || name[i - 1] != '-') return none;
    const std::size_t pidEnd = --i;
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') --i;
    if (i == pidEnd || pidEnd - i > 9 || i < 2 || name[i - 1] != '.') return none;
    // Only a name this program could have written: a process number the system can give and
    // a count of this process's writes, each as the program writes numbers.
    const std::string_view pid = std::string_view(name).substr(i, pidEnd - i);
    const std::string_view count = std::string_view(name).substr(pidEnd + 1, counterEnd - pidEnd - 1);
    if (!WrittenNumber(pid) || !WrittenNumber(count) || count.size() > 10 ||
        std::stoull(std::string(count)) > std::numeric_limits<unsigned>::max())
        return none;
    const long id = std::stol(std::string(pid));
    if (id < 1 || id > HighestProcessId()) return none;
    if (writer) *writer = static_cast<pid_t>(id);
    return i - 1;
}

pid_t WriterOf(const std::string& name)
{
    pid_t writer = 0;
    return TemporarySuffix(name, &writer) == std::string::npos ? 0 : writer;
}

std::string TargetOf(const std::string& name)
{
    const std::size_t suffix = TemporarySuffix(name);
    return suffix == std::string::npos ? std::string() : name.substr(0, suffix);
}

bool IsTemporaryOf(const std::string& name, const std::string& of)
{
    return name.size() > of.size() && name.compare(0, of.size(), of) == 0 && WriterOf(name) != 0;
}

}  // namespace filejournal
