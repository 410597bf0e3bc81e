#include "core/installation.h"

#include "core/storage/atomicfile.h"
#include "core/codepage.h"
#include "core/storage/filereason.h"
#include "core/outside_text.h"
#include "core/storage/file_owners.h"
#include "core/storage/file_steps.h"
#include "core/storage/programfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Whether the bytes are UTF-16: a byte-order mark of either order, or the NUL bytes that every
// other byte of such text is.
bool IsUtf16(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
    return bytes.find('\0') != std::string_view::npos;
}

}  // namespace

Installation ParseInstallation(std::string_view bytes)
{
    Installation inst;
    inst.NoAircraftIdentLine = true;
    if (IsUtf16(bytes)) {
        inst.ReadFailure = "it is written in UTF-16, and the program reads it only as plain text (Windows-1252 "
                           "or UTF-8); save it so";
        return inst;
    }
    if (const std::optional<std::size_t> n = FirstOverlongLine(bytes)) {
        inst.ReadFailure = OverlongLineText(*n);
        return inst;
    }
    const bool utf8 = bytes.starts_with("\xEF\xBB\xBF");
    if (utf8) bytes.remove_prefix(3);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = Trimmed(line.substr(0, eq));
        const std::string_view text = Trimmed(line.substr(eq + 1));
        // The notice and the identification stand in every window's title and on every card,
        // which keep the characters of Windows-1252.
        const std::string value = BoundOutsideText(Cp1252ToUtf8(utf8 ? Utf8ToCp1252(text) : std::string(text)));
        if (key == "AircraftIdent") {
            inst.AircraftIdent = value;
            inst.NoAircraftIdentLine = false;
        } else if (key == "OwnerNotice") inst.OwnerNotice = value;
        else if (key == "UpdateServer") inst.UpdateServer = value;
    }
    return inst;
}

namespace {

// The installation file as ProgramFolderFile finds it, opened once: each spelling's owner is
// judged by the file opened, never by its name, which another user who may write in the folder
// could point at his own file between a look and an open. Where every one is his, the first.
// `path` receives the name read, and `owner` the other user's name where the file opened is his;
// -1 where none could be opened.
int OpenInstallation(const std::filesystem::path& programFolder, std::filesystem::path& path, std::string& owner)
{
    std::vector<std::filesystem::path> spellings = ProgramFolderSpellings(programFolder, InstallationFileName);
    if (spellings.empty()) spellings.push_back(programFolder / InstallationFileName);
    for (int tries = 0;; ++tries) {
        int his = -1;
        ino_t hisInode = 0;
        bool moved = false;
        owner.clear();
        for (const std::filesystem::path& p : spellings) {
            const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            if (fd < 0) continue;
            struct stat st {};
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
                ::close(fd);
                continue;
            }
            // His link to a file of the user's is his too. A name that leads to no link nor to the
            // file opened was changed since the open.
            struct stat at {};
            std::optional<std::string> linkOwner;
            if (::lstat(p.c_str(), &at) == 0 && S_ISLNK(at.st_mode)) linkOwner = filesteps::AnotherUsersOwner(p, at);
            else if (at.st_dev != st.st_dev || at.st_ino != st.st_ino) moved = true;
            const std::optional<std::string> fileOwner = filesteps::AnotherUsersOwner(p, st);
            if (!fileOwner && !linkOwner) {
                if (his >= 0) ::close(his);
                path = p;
                owner.clear();
                return fd;
            }
            if (his < 0) {
                his = fd;
                hisInode = st.st_ino;
                path = p;
                owner = linkOwner ? *linkOwner : *fileOwner;
            } else {
                // His one file at two names: the names were swapped between the opens.
                moved = moved || st.st_ino == hisInode;
                ::close(fd);
            }
        }
        if (moved && tries < 100) {
            if (his >= 0) ::close(his);
            continue;
        }
        if (his < 0) path = spellings.front();
        return his;
    }
}

}  // namespace

Installation ReadInstallation(const std::filesystem::path& programFolder)
{
    std::filesystem::path path;
    std::string owner;
    if (const auto bytes = ReadOpenFileBytes(OpenInstallation(programFolder, path, owner))) {
        Installation read = ParseInstallation(*bytes);
        read.FileRead = path.filename().string();
        read.AnotherUsersFile = owner;
        return read;
    }
    Installation none;
    none.AnotherUsersFile = owner;
    if (!owner.empty()) none.FileRead = path.filename().string();
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
        none.ReadFailure = ReadFailureReason(path, kMaxFileBytes, true).value_or("it could not be read whole");
    else
        none.Missing = true;
    return none;
}
