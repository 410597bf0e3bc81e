/*
 * Finds a file of the program folder by a name whose ASCII letters may differ in case from the
 * name on disk. For a name in the user-files list, the exact-name shortcut is passed over, so a
 * file whose name differs only in case is found by the scan even when one of the exact name
 * exists.
 */
#include "core/programfile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

// Each kind of entry in the definitions file, whether user, database or journal, becomes one name
// of the same list.
#define USER_FILE(name) std::string_view(name),
#define DATABASE_FILE(name) std::string_view(name),
#define JOURNAL_FILE(name) std::string_view(name),
constexpr std::array userFiles{
#include "core/user_files.def"
};
#undef USER_FILE
#undef DATABASE_FILE
#undef JOURNAL_FILE

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

std::span<const std::string_view> ProgramFolderUserFiles() { return userFiles; }

bool IsProgramFolderUserFile(std::string_view name)
{
    return std::any_of(userFiles.begin(), userFiles.end(), [&](std::string_view f) { return sameIgnoringCase(f, name); });
}

std::filesystem::path ProgramFolderFile(const std::filesystem::path& folder, std::string_view name)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exact = folder / name;
    const bool usersOwn = IsProgramFolderUserFile(name);
    // symlink_status counts a link whose target is gone as existing.
    if (!usersOwn && fs::exists(fs::symlink_status(exact, ec))) return exact;
    std::optional<fs::path> found;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        const std::string n = p.filename().string();
        // The entry of the exact name is left to the fallback below; of several case variants, the
        // smallest path wins.
        if (n != name && sameIgnoringCase(n, name) && (!found || p < *found)) found = p;
    }
    return found.value_or(exact);
}
