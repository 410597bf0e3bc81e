#pragma once
// Files of the program folder are one file whatever the case of their names' letters
// ("Pendo51p.ini" and "pendo51p.ini"), as where the program came from.
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// The user's files are listed in core/storage/user_files.def, which the build reads too:
// settings, installation, cabins, the installed airport database and its install journal.
// Those the user writes or keeps himself (settings, installation, cabins, the cabins' backup),
// not the installed database nor its journal.
std::span<const std::string_view> ProgramFolderOwnFiles();
// Those the program reads its data from: the user's own and the installed database, not the
// database's install journal.
std::span<const std::string_view> ProgramFolderDataFiles();

// Whether `name` is one of them, whatever the case of its letters.
bool IsProgramFolderUserFile(std::string_view name);

// The Weight & Balance report the program composes in its folder to show it.
inline constexpr const char* ComposedReportFile = "TempoText.txt";

// Whether the program writes a file of that name in its folder, whatever the case of its
// letters: one of the user's files, the install journal set aside ("<journal>.old") or the
// composed report. Only such a file's temporaries are its to remove there.
bool WrittenInProgramFolder(std::string_view name);

// The file `name` in `folder`, found among the names that differ from it only in the case of
// ASCII letters. For a user's file a name in another case comes first: the build never puts
// a shipped file beside one, so such a name is the user's own (the first in name order when
// several are), and only then the name of exactly that spelling; but a file another user put
// there (see AnotherUsersProgramFileOwner), in any case of its name and at any time, never
// comes before one that is not his, so that the user's own is read and written in its place.
// Where every one is another user's, the first of them (the start names it). For any other
// file the exact name comes first, then the first in name order. Without any, `folder / name`,
// so that a file written anew gets that name. The build finds a user's file by the same order.
std::filesystem::path ProgramFolderFile(const std::filesystem::path& folder, std::string_view name);

// The file a save of `name` in `folder` writes: the one ProgramFolderFile finds where it is not
// another user's; otherwise the name exactly as the program spells it, so that the saved file is
// the user's own and read before his at every later read, and his file of another case is left
// as it is. (His file of exactly that name is replaced by the user's, where the folder lets her.)
std::filesystem::path ProgramFolderFileToWrite(const std::filesystem::path& folder, std::string_view name);

// The names in `folder` that differ from `name` only in the case of ASCII letters, in the
// order ProgramFolderFile takes them before it looks at their owners.
std::vector<std::filesystem::path> ProgramFolderSpellings(const std::filesystem::path& folder, std::string_view name);
