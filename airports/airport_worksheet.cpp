#include "airports/airport_worksheet.h"

#include "core/atomicfile.h"
#include "core/codepage.h"
#include "core/settingsfile.h"

namespace takeoff {

std::string FormatWorksheet(const Worksheet& w)
{
    std::string bytes;
    for (const std::string& value : w) {
        bytes += settings::formatText(value);
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<Worksheet> ParseWorksheet(std::string_view bytes)
{
    Worksheet w;
    std::size_t start = 0;
    for (int i = 0; i < WorksheetValueCount; ++i) {
        if (start >= bytes.size()) return std::nullopt;
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string value;
        if (!settings::unquote(line, value)) return std::nullopt;
        w[i] = Cp1252ToUtf8(value);
        start = end + 1;
    }
    return w;
}

bool SaveWorksheet(const std::filesystem::path& path, const Worksheet& w, std::optional<FileWriteError>* failure)
{
    try {
        WriteFileAtomically(path, FormatWorksheet(w));
        return true;
    } catch (const FileWriteError& e) {
        if (failure) failure->emplace(e);
        return false;
    } catch (const std::exception& e) {
        if (failure) failure->emplace("cannot write " + path.string() + ": " + e.what(), 0);
        return false;
    }
}

std::optional<Worksheet> OpenWorksheet(const std::filesystem::path& path)
{
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return ParseWorksheet(*bytes);
}

}  // namespace takeoff
