#include "core/programfile.h"

#include "core/asciitext.h"

#include <optional>
#include <string>

std::filesystem::path ProgramFolderFile(const std::filesystem::path& folder, std::string_view name)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exact = folder / name;
    if (fs::exists(exact, ec)) return exact;
    std::optional<fs::path> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (AsciiEqualIgnoringCase(p.filename().string(), name) && (!found || p < *found)) found = p;
    }
    return found.value_or(exact);
}
