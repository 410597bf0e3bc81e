#include "airports/dbupdate_files.h"

#include "airports/airport_reader.h"
#include "airports/update_policy.h"
#include "core/atomicfile.h"
#include "core/numbers.h"

#include <algorithm>
#include <array>

namespace airports {

const char* InstalledEditionMessage(InstalledEdition edition)
{
    switch (edition) {
    case InstalledEdition::Whole:
    case InstalledEdition::Unchecked: return nullptr;
    case InstalledEdition::Differs: return kEditionMismatchMessage;
    case InstalledEdition::AirportFileUnreadable:
        return "Database Error! The airport file Dvbhp1.hlp could not be read.\r\nPlease update the database again.";
    case InstalledEdition::RunwayFileUnreadable:
        return "Database Error! The runway file Dvbhp2.hlp could not be read.\r\nPlease update the database again.";
    }
    return nullptr;
}

std::optional<std::string> InstalledDatabaseMessage(const std::filesystem::path& programFolder)
{
    if (AnotherCopyInstalling(programFolder)) return kInstallRunningMessage;
    std::string stamp;
    const StampRead read = ReadStampFile(ProgramFile(programFolder, kInstalledDateFile), stamp);
    if (read == StampRead::Ok && !IsDateStamp(stamp)) return kStampDamagedMessage;
    if (read == StampRead::Unreadable) return kStampUnreadableMessage;
    const InstalledEdition edition = CheckInstalledEdition(programFolder);
    const char* message = InstalledEditionMessage(edition);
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
    if (!std::filesystem::exists(file, ec)) return StampRead::Missing;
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

// The files an install replaces, in the order it replaces them.
std::array<std::filesystem::path, 3> EditionFiles(const std::filesystem::path& programFolder)
{
    return {ProgramFile(programFolder, kAirportFileName), ProgramFile(programFolder, kRunwayFileName),
            ProgramFile(programFolder, kInstalledDateFile)};
}

}  // namespace

bool InstallEdition(const std::filesystem::path& programFolder, const std::string& airportBytes,
                    const std::string& runwayBytes, const std::string& stampBytes,
                    const std::function<bool()>& wanted)
{
    const auto files = EditionFiles(programFolder);
    const NewFileContents edition[] = {{files[0], airportBytes}, {files[1], runwayBytes}, {files[2], stampBytes}};
    return ReplaceFilesJournaled(edition, programFolder / kInstallJournalFile, wanted);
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
