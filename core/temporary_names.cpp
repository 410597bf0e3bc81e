/*
 * Builds temporary names beside a target and reads them back. TemporaryName appends ".<process
 * id>-<counter>.tmp", and TemporarySuffix scans such a suffix back from the name's end. WriterOf,
 * TargetOf and IsTemporaryOf all rest on that scan.
 */
#include "core/temporary_names.h"

#include <unistd.h>

#include <atomic>
#include <string_view>

namespace filejournal {

std::filesystem::path TemporaryName(const std::filesystem::path& target)
{
    // Shared by every thread; being atomic, two calls at once still get different numbers.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = target;
    temp += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    return temp;
}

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
    // The id must have 1 to 9 digits, so stol cannot overflow, and at least one character must
    // precede its dot. For example, "a.txt.123-4.tmp" yields 5, so the writer is 123 and the
    // target is "a.txt".
    if (i == pidEnd || pidEnd - i > 9 || i < 2 || name[i - 1] != '.') return none;
    if (writer) *writer = static_cast<pid_t>(std::stol(name.substr(i, pidEnd - i)));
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
    // A name whose process id reads 0 also fails here, since WriterOf gives 0.
    return name.size() > of.size() && name.compare(0, of.size(), of) == 0 && WriterOf(name) != 0;
}

}  // namespace filejournal
