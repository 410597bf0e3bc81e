#include "airports/dbupdate_files.h"

#include "airports/airport_reader.h"
#include "airports/update_policy.h"
#include "core/storage/atomicfile.h"
#include "core/storage/file_owners.h"
#include "core/storage/filereason.h"
#include "core/numbers.h"
#include "core/storage/programfile.h"
#include "core/storage/system_words.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace airports {

namespace {

// What stands under a name in place of a file, or nothing when it is a file.
const char* NotAFile(const struct stat& st)
{
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a named pipe";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return nullptr;
}

bool IsLink(const std::filesystem::path& file)
{
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Why a file of the program folder that is there could not be read: what stands there in
// place of a file (a link, and where it leads), or the system's reason; "" when it reads now.
std::string WhyNotRead(const std::filesystem::path& file, std::size_t maxBytes)
{
    const bool link = IsLink(file);
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return link ? std::string("it is a link that leads to no file: ") + SystemWords(errno) : SystemWords(errno);
    if (const char* what = NotAFile(st)) return std::string(link ? "it is a link to " : "it is ") + what + ", not a file";
    const std::string why = ReadFailureReason(file, maxBytes, true).value_or("");
    if (!link || why.empty()) return why;
    std::error_code ec;
    return "it is a link to " + std::filesystem::read_symlink(file, ec).string() + ", which cannot be read: " + why;
}

// What puts a file of the database right that is there but cannot be read, by what stands in
// its way: a link, or a thing that is no file, holds nothing of the database and goes, and an
// update puts the file in its place (it writes no file through a link it cannot follow); a
// file the user may not read, which an update may not replace either, is given back to him
// and is then read as it is; anything else an update replaces.
std::string NotReadRemedy(const std::filesystem::path& file)
{
    const std::string folder = file.parent_path().string();
    if (IsLink(file)) return "Remove the link from the program folder " + folder + ", then update the database again.";
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && NotAFile(st))
        return "Move it out of the program folder " + folder +
               " (it holds nothing of the database), then update the database again.";
    if (::access(file.c_str(), R_OK) != 0 && errno == EACCES) {
        const bool own = ::stat(file.c_str(), &st) == 0 && st.st_uid == ::geteuid();
        const passwd* me = ::getpwuid(::geteuid());
        const std::string command = own ? "chmod u+rw " + ShellQuoted(file.string())
                                        : "sudo chown " + std::string(me ? me->pw_name : "$(id -un)") + " " +
                                              ShellQuoted(file.string());
        return "Give the user who runs the program the right to read and write it (" + command +
               "); the program then reads it as it is.";
    }
    return "Please update the database again.";
}

}  // namespace

std::string StampNotReadMessage(const std::filesystem::path& programFolder)
{
    const std::filesystem::path file = ProgramFile(programFolder, kInstalledDateFile);
    std::string why = WhyNotRead(file, kMaxStampBytes);
    if (why.empty()) why = "it could not be read whole";
    return "Database Error! The installed date stamp " + std::string(kInstalledDateFile) +
           " cannot be read: " + why +
           ".\r\nThe airport and runway files cannot be checked against it and are not used until it is "
           "put right: put the " + kInstalledDateFile + " of the data folder of the program's sources in its "
           "place, and the program checks them against that one (and says so when they need an update).";
}

std::string DatabaseFileNotReadMessage(const std::filesystem::path& programFolder, const char* fileName)
{
    const std::filesystem::path file = ProgramFile(programFolder, fileName);
    const bool airportFile = std::string(fileName) == kAirportFileName;
    const std::string what = std::string(airportFile ? "The airport file " : "The runway file ") + fileName;
    std::string why = WhyNotRead(file, kMaxFileBytes);
    if (why.empty()) {
        // It reads whole, yet holds not a single record.
        const auto bytes = ReadFileBytes(file);
        if (bytes && bytes->find_first_not_of("\r\n") == std::string::npos) why = "it holds no record";
    }
    return "Database Error! " + what + " could not be read" + (why.empty() ? std::string() : ": " + why) +
           ".\r\n" + NotReadRemedy(file);
}

std::optional<std::string> InstalledEditionMessage(InstalledEdition edition,
                                                   const std::filesystem::path& programFolder)
{
    switch (edition) {
    case InstalledEdition::Whole:
    case InstalledEdition::Unchecked: return std::nullopt;
    case InstalledEdition::Differs: return kEditionMismatchMessage;
    case InstalledEdition::StampUnreadable: return StampNotReadMessage(programFolder);
    case InstalledEdition::AirportFileUnreadable: return DatabaseFileNotReadMessage(programFolder, kAirportFileName);
    case InstalledEdition::RunwayFileUnreadable: return DatabaseFileNotReadMessage(programFolder, kRunwayFileName);
    }
    return std::nullopt;
}

std::optional<std::string> InstalledDatabaseMessage(const std::filesystem::path& programFolder)
{
    if (AnotherCopyInstalling(programFolder)) return kInstallRunningMessage;
    std::string stamp;
    const StampRead read = ReadStampFile(ProgramFile(programFolder, kInstalledDateFile), stamp);
    if (read == StampRead::Ok && !IsDateStamp(stamp)) return kStampDamagedMessage;
    const InstalledEdition edition = CheckInstalledEdition(programFolder);
    const std::optional<std::string> message = InstalledEditionMessage(edition, programFolder);
    if (!message) return std::nullopt;
    // An install that another copy began while the pair was read leaves it half replaced.
    if (AnotherCopyInstalling(programFolder)) return kInstallRunningMessage;
    return message;
}

bool AnotherCopyInstalling(const std::filesystem::path& programFolder)
{
    return ReplacementRunning(programFolder / kInstallJournalFile);
}

bool IsDateStamp(std::string_view stampBytes)
{
    const std::string item = FirstItem(stampBytes);
    if (item.size() != 8 || !std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int year = std::stoi(item.substr(0, 4)), month = std::stoi(item.substr(4, 2)),
              day = std::stoi(item.substr(6, 2));
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= days[month - 1];
}

StampRead ReadStampFile(const std::filesystem::path& file, std::string& bytes)
{
    std::error_code ec;
    // A name that is there but leads nowhere (a link loop, a dangling link) is a stamp that
    // cannot be read, not a missing one.
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found)
        return StampRead::Missing;
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) > kMaxStampBytes)
        return StampRead::TooLarge;
    const auto read = ReadFileBytes(file, kMaxStampBytes);
    if (!read) return StampRead::Unreadable;
    bytes = *read;
    return StampRead::Ok;
}

std::string FirstItem(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t')) ++i;
    if (i < bytes.size() && bytes[i] == '"') {
        const std::size_t close = bytes.find('"', i + 1);
        return std::string(bytes.substr(i + 1, close == std::string_view::npos ? close : close - i - 1));
    }
    const std::size_t end = bytes.find_first_of(",\r\n", i);
    std::string item(bytes.substr(i, end == std::string_view::npos ? end : end - i));
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    return item;
}

std::optional<double> StampNumber(std::string_view stamp)
{
    const std::string item = FirstItem(stamp);
    if (!IsOneNumber(item)) return std::nullopt;
    return Val(item);
}

namespace {

// Where two stamps stand to each other in the order of editions: negative when the offered
// one comes first, positive when it comes after, nothing when either date is no number.
std::optional<int> EditionOrder(std::string_view installedStamp, std::string_view offeredStamp)
{
    const std::optional<double> offered = StampNumber(offeredStamp);
    const std::optional<double> installed = StampNumber(installedStamp);
    if (!offered || !installed) return std::nullopt;
    if (*offered != *installed) return *offered > *installed ? 1 : -1;
    const unsigned offeredRevision = ReadStampFigures(offeredStamp).revision;
    const unsigned installedRevision = ReadStampFigures(installedStamp).revision;
    return offeredRevision == installedRevision ? 0 : offeredRevision > installedRevision ? 1 : -1;
}

}  // namespace

bool NewerEdition(std::string_view installedStamp, std::string_view offeredStamp)
{
    return EditionOrder(installedStamp, offeredStamp).value_or(0) > 0;
}

bool SameEditionOrder(std::string_view installedStamp, std::string_view offeredStamp)
{
    return EditionOrder(installedStamp, offeredStamp) == 0;
}

std::string ServerFileUrl(const std::string& serverAddress, const char* fileName)
{
    std::string base = serverAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + kServerFolder + fileName;
}

bool IsPageNotFound(std::string_view body) { return body.find("Page Not Found") != std::string_view::npos; }

namespace {

// The files an install replaces, in the order it replaces them: the user's own, never another
// user's of another case of the name.
std::array<std::filesystem::path, 3> EditionFiles(const std::filesystem::path& programFolder)
{
    return {ProgramFolderFileToWrite(programFolder, kAirportFileName),
            ProgramFolderFileToWrite(programFolder, kRunwayFileName),
            ProgramFolderFileToWrite(programFolder, kInstalledDateFile)};
}

}  // namespace

bool InstallEdition(const std::filesystem::path& programFolder, const std::string& airportBytes,
                    const std::string& runwayBytes, const std::string& stampBytes,
                    const std::function<bool()>& wanted)
{
    const auto files = EditionFiles(programFolder);
    const NewFileContents edition[] = {{files[0], airportBytes}, {files[1], runwayBytes}, {files[2], stampBytes}};
    const std::filesystem::path journal = programFolder / kInstallJournalFile;
    try {
        return ReplaceFilesJournaled(edition, journal, wanted);
    } catch (const FileWriteError& e) {
        // Another user's journal is set aside as a damaged one is, where the folder lets the
        // user rename it and he may read it to keep; elsewhere it stands in the way of every
        // install, which the failure says, with what the user can do.
        const std::optional<std::string> owner = OwnerUnlessTheUsers(journal);
        if (!owner || std::string_view(e.what()).find("nothing was replaced") == std::string_view::npos) throw;
        throw FileWriteError(std::string(e.what()) + ". " + AnotherUsersJournalRemedy(journal, *owner), e.code());
    }
}

std::string AnotherUsersJournalRemedy(const std::filesystem::path& journal, const std::string& owner)
{
    const std::string name = journal.filename().string();
    return name + " belongs to another user, " + owner + ": an install sets it aside as " + name +
           ".old only where this folder lets you rename it and you may read it. Where it keeps each file to its "
           "owner, only " + owner + " or the administrator can remove it, and until then no edition can be "
           "installed in this folder; to update the database meanwhile, copy the program folder to a folder of your "
           "own and start the program from there";
}

std::string UpdateStoppedMessage(const std::string& installedStamp)
{
    return "The last database update was stopped before it had finished; the edition in use is " +
           EditionName(installedStamp) + ".\r\nPlease check for updates again.";
}

std::optional<std::string> RecoverInterruptedInstall(const std::filesystem::path& programFolder)
{
    std::string cause;
    // A journal of an earlier version of the program, which does not say where it ends, is
    // whole only when it names the three files of an edition.
    const Recovery r = RecoverReplacement(programFolder / kInstallJournalFile, EditionFiles(programFolder), &cause);
    // Beside a journal that cannot be followed, a temporary file of the install that ended may
    // be the only copy of an old or a new file, which a journal cut short does not name: only
    // what is provably no such copy goes (what installs killed after it made, among others, so
    // that they do not pile up), and the pilot is told what stays.
    bool installCutShort = false;
    if (r == Recovery::Nothing || r == Recovery::Undone) {
        // Killed while it wrote the new files, before its journal was in place, an install
        // leaves only its temporaries (and killed after its commit, the old files' second
        // names): the pilot who asked for it is told that it did not finish, and which
        // edition is in use. Only an install writes these files.
        std::vector<std::string> names{kInstallJournalFile};
        for (const auto& file : EditionFiles(programFolder)) names.push_back(file.filename().native());
        for (const std::string& madeFor : RemoveStaleTemporaries(programFolder))
            installCutShort = installCutShort || std::find(names.begin(), names.end(), madeFor) != names.end();
    }
    // A journal that is not the user's is no record of an install of his: whatever it says of
    // the files is not taken for a fact, and neither is any mix of editions; whether the files
    // in place are one edition, the start checks on its own.
    const std::filesystem::path journal = programFolder / kInstallJournalFile;
    const std::optional<std::string> owner =
        r == Recovery::Damaged ? OwnerUnlessTheUsers(journal) : std::optional<std::string>();
    std::string kept;
    if (r == Recovery::Damaged || r == Recovery::BackupMissing) {
        for (const std::string& name : RemoveStaleTemporariesNotNamedBy(programFolder / kInstallJournalFile,
                                                                        EditionFiles(programFolder)))
            kept += (kept.empty() ? "" : ", ") + name;
        if (!kept.empty())
            kept = "\r\nKept beside them, as each may be needed to put an edition back: " + kept + ".";
    }
    const std::string leftAlone = "The files of that update were left as they are, so the airport and runway files "
                                  "may be of two editions." +
                                  kept + "\r\nPlease update the database again.";
    switch (r) {
    case Recovery::Undone: return kUpdateUnfinishedMessage;
    case Recovery::Nothing:
        if (!installCutShort) return std::nullopt;
        {
            std::string stamp;
            ReadStampFile(ProgramFile(programFolder, kInstalledDateFile), stamp);
            return UpdateStoppedMessage(stamp);
        }
    case Recovery::Busy: return std::nullopt;
    case Recovery::Damaged:
        if (owner)
            return "The program folder holds " + std::string(kInstallJournalFile) +
                   ", a record of a database update that is not yours: it is not followed, and it and the files it "
                   "names are left as they are." +
                   kept + "\r\n" + AnotherUsersJournalRemedy(journal, *owner) + ".";
        return "Database Error! The record of an unfinished database update cannot be followed: " + cause + ".\r\n" +
               leftAlone;
    case Recovery::BackupMissing:
        return "Database Error! An unfinished database update cannot be undone: " + cause + ".\r\n" + leftAlone;
    case Recovery::Failed:
        return "Database Error! An unfinished database update could not be undone: " + cause +
               ".\r\nIt is tried again at the next start; until then the airport and runway files may be of two "
               "editions.";
    }
    return std::nullopt;
}

}  // namespace airports
