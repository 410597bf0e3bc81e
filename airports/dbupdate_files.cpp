#include "airports/dbupdate_files.h"

#include "airports/airport_reader.h"
#include "core/atomicfile.h"
#include "core/numbers.h"

namespace airports {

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

bool NewerEdition(std::string_view installedStamp, std::string_view offeredStamp)
{
    const std::optional<double> offered = StampNumber(offeredStamp);
    const std::optional<double> installed = StampNumber(installedStamp);
    return offered && installed && *offered > *installed;
}

std::string ServerFileUrl(const std::string& serverAddress, const char* fileName)
{
    std::string base = serverAddress;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + kServerFolder + fileName;
}

bool IsPageNotFound(std::string_view body) { return body.find("Page Not Found") != std::string_view::npos; }

void InstallEdition(const std::filesystem::path& programFolder, const std::string& airportBytes,
                    const std::string& runwayBytes, const std::string& stampBytes)
{
    const NewFileContents edition[] = {
        {ProgramFile(programFolder, kAirportFileName), airportBytes},
        {ProgramFile(programFolder, kRunwayFileName), runwayBytes},
        {ProgramFile(programFolder, kInstalledDateFile), stampBytes},
    };
    ReplaceFilesJournaled(edition, programFolder / kInstallJournalFile);
}

void RecoverInterruptedInstall(const std::filesystem::path& programFolder)
{
    const Recovery r = RecoverReplacement(programFolder / kInstallJournalFile);
    // Temporary files named in a journal that is still there are still needed.
    if (r == Recovery::Nothing || r == Recovery::Undone) RemoveStaleTemporaries(programFolder);
}

}  // namespace airports
