#pragma once
// Whose the files the program reads and writes are. Another user who may write in a folder the
// user shares with him (a folder anyone may write in, one of his own) could have a file of
// his stand where the user's file is, and change it whenever he likes: such a file is told,
// never written into, and a link he made is never followed. The user's own files and the
// administrator's (who may change any file anyway) are not another user's.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The name of a user, or "user number N" where the system knows no name.
std::string UserName(uid_t uid);

// The name of the user that the file at `path` (a link as a link) belongs to, when that is
// another user; nothing when it is the user's or the administrator's, or when nothing is
// there.
std::optional<std::string> AnotherUsersFile(const std::filesystem::path& path);

// The name of the user that the file at `path` (a link as a link) belongs to, when that is
// anyone but the running user, the administrator too; nothing otherwise.
std::optional<std::string> OwnerUnlessTheUsers(const std::filesystem::path& path);

// The name of the other user whose a file of the program folder is, judged as the program
// reads it: the file at its name, a link there, or the file that link leads to; nothing when
// none of them is another user's.
std::optional<std::string> AnotherUsersProgramFileOwner(const std::filesystem::path& path);

// A file of the program folder that stands for the user's own (settings, installation, a
// cabin, the installed database) and is another user's: the file read (where no file of the
// user's own, in any case of its name, is there), or one passed over for the user's own.
struct AnotherUsersProgramFile {
    std::string name;    // the file's name in the folder
    std::string owner;   // the other user's name
    // Passed over: the user's own file of that name, `usersOwn`, is read in its place.
    std::string usersOwn;
};
std::vector<AnotherUsersProgramFile> ProgramFilesOfAnotherUser(const std::filesystem::path& programFolder);
