#include "core/installation.h"

#include "core/atomicfile.h"
#include "core/codepage.h"
#include "core/filereason.h"
#include "core/outside_text.h"
#include "core/programfile.h"

Installation ParseInstallation(std::string_view bytes)
{
    Installation inst;
    if (const std::optional<std::size_t> n = FirstOverlongLine(bytes)) {
        inst.ReadFailure = OverlongLineText(*n);
        return inst;
    }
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
        const std::string_view key = line.substr(0, eq);
        // The notice and the identification stand in every window's title and on every card.
        const std::string value = BoundOutsideText(Cp1252ToUtf8(line.substr(eq + 1)));
        if (key == "AircraftIdent") inst.AircraftIdent = value;
        else if (key == "OwnerNotice") inst.OwnerNotice = value;
        else if (key == "UpdateServer") inst.UpdateServer = value;
    }
    return inst;
}

Installation ReadInstallation(const std::filesystem::path& programFolder)
{
    const std::filesystem::path path = ProgramFolderFile(programFolder, InstallationFileName);
    if (const auto bytes = ReadFileBytes(path)) return ParseInstallation(*bytes);
    Installation none;
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found)
        none.ReadFailure = ReadFailureReason(path, kMaxFileBytes, true).value_or("it could not be read whole");
    return none;
}
