/*
 * Decides which names in the program folder are the user's files, and finds such a file whatever
 * the case of its letters. The list in user_files.def is read three times, and each read picks a
 * different subset by what its three macros expand to. ProgramFolderSpellings lists the spellings
 * found on disk, in order. ProgramFolderFile picks one of them, checking owners only when a user's
 * file has several spellings. ProgramFolderFileToWrite falls back to the exact name when the pick
 * is another user's file.
 */
#include "core/storage/programfile.h"

#include "core/storage/asciitext.h"
#include "core/storage/file_owners.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include <dirent.h>

namespace {

#define USER_FILE(name) std::string_view(name),
#define DATABASE_FILE(name) std::string_view(name),
#define JOURNAL_FILE(name) std::string_view(name),
// Takes every entry of all three kinds. Each macro leaves a trailing comma, so the array's size
// and element type are deduced from the list.
constexpr std::array userFiles{
#include "core/storage/user_files.def"
};
#undef USER_FILE
#undef DATABASE_FILE
#undef JOURNAL_FILE

#define USER_FILE(name) std::string_view(name),
#define DATABASE_FILE(name)
#define JOURNAL_FILE(name)
// Only the USER_FILE entries, because the other two macros expand to nothing.
constexpr std::array ownFiles{
#include "core/storage/user_files.def"
};
#undef USER_FILE
#undef DATABASE_FILE
#undef JOURNAL_FILE

#define USER_FILE(name) std::string_view(name),
#define DATABASE_FILE(name) std::string_view(name),
#define JOURNAL_FILE(name)
// Takes USER_FILE and DATABASE_FILE entries, leaving out the journal.
constexpr std::array dataFiles{
#include "core/storage/user_files.def"
};
#undef USER_FILE
#undef DATABASE_FILE
#undef JOURNAL_FILE

}  // namespace

std::span<const std::string_view> ProgramFolderDataFiles() { return dataFiles; }

std::span<const std::string_view> ProgramFolderOwnFiles() { return ownFiles; }

bool IsProgramFolderUserFile(std::string_view name)
{
    return std::any_of(userFiles.begin(), userFiles.end(),
                       [&](std::string_view f) { return AsciiEqualIgnoringCase(f, name); });
}

bool WrittenInProgramFolder(std::string_view name)
{
    constexpr std::string_view aside = ".old";
    if (IsProgramFolderUserFile(name) || AsciiEqualIgnoringCase(name, ComposedReportFile)) return true;
    // The check uses <= so that a bare ".old" is rejected instead of leaving an empty name to
    // compare. A name ending in ".OLD" passes, since the suffix is compared ignoring case.
    if (name.size() <= aside.size() || !AsciiEqualIgnoringCase(name.substr(name.size() - aside.size()), aside))
        return false;
    name.remove_suffix(aside.size());
#define USER_FILE(file)
#define DATABASE_FILE(file)
// Each JOURNAL_FILE entry becomes its own if statement, so the first name that matches returns
// true.
#define JOURNAL_FILE(file) if (AsciiEqualIgnoringCase(name, file)) return true;
#include "core/storage/user_files.def"
#undef USER_FILE
#undef DATABASE_FILE
#undef JOURNAL_FILE
    return false;
}

std::vector<std::filesystem::path> ProgramFolderSpellings(const std::filesystem::path& folder, std::string_view name)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> found;
    // The start looks the folder through for every file it reads: the entries' names are
    // compared as the system gives them, and a path is made only for a spelling found.
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view n = entry->d_name;
            if (n == "." || n == "..") continue;
            // The exact spelling is left out here and added after the sort. For a user's file it
            // goes last; for any other file it goes first.
            if (n != name && AsciiEqualIgnoringCase(n, name)) found.push_back(folder / n);
        }
        ::closedir(dir);
    }
    std::sort(found.begin(), found.end());
    const fs::path exact = folder / name;
    // symlink_status counts a dangling link as present, because the link itself is not followed.
    if (fs::exists(fs::symlink_status(exact, ec))) {
        if (IsProgramFolderUserFile(name)) found.push_back(exact);
        else found.insert(found.begin(), exact);
    }
    return found;
}

std::filesystem::path ProgramFolderFile(const std::filesystem::path& folder, std::string_view name)
{
    std::error_code ec;
    const bool usersOwn = IsProgramFolderUserFile(name);
    // For any file other than the user's, an exact name that is present is taken without reading
    // the folder.
    if (!usersOwn && std::filesystem::exists(std::filesystem::symlink_status(folder / name, ec))) return folder / name;
    const std::vector<std::filesystem::path> spellings = ProgramFolderSpellings(folder, name);
    if (spellings.empty()) return folder / name;
    // The owner check runs only when a user's file has several spellings. If every spelling is
    // another user's, the loop falls through to front().
    if (spellings.size() > 1 && usersOwn)
        for (const std::filesystem::path& p : spellings)
            if (!AnotherUsersProgramFileOwner(p)) return p;
    return spellings.front();
}

std::filesystem::path ProgramFolderFileToWrite(const std::filesystem::path& folder, std::string_view name)
{
    const std::filesystem::path found = ProgramFolderFile(folder, name);
    if (AnotherUsersProgramFileOwner(found)) return folder / name;
    return found;
}
