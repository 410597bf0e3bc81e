#include "core/programfile.h"

#include <optional>
#include <string>

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

std::filesystem::path ProgramFolderFile(const std::filesystem::path& folder, std::string_view name)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exact = folder / name;
    if (fs::exists(exact, ec)) return exact;
    std::optional<fs::path> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (sameIgnoringCase(p.filename().string(), name) && (!found || p < *found)) found = p;
    }
    return found.value_or(exact);
}
