#include "airports/airport_worksheet.h"

#include "core/atomicfile.h"
#include "core/codepage.h"
#include "core/numbers.h"
#include "core/outside_text.h"
#include "core/settingsfile.h"

#include <cmath>
#include <vector>

namespace takeoff {

std::string FormatWorksheet(const Worksheet& w, SidUnit unit, const std::string& endThreshold)
{
    std::string bytes;
    for (const std::string& value : w) {
        bytes += settings::formatText(value);
        bytes += "\r\n";
    }
    if (unit != SidUnit::NotKept) {
        bytes += settings::formatText(unit == SidUnit::Percent ? SidUnitPercentText : SidUnitFeetPerNmText);
        bytes += "\r\n";
        if (!endThreshold.empty()) {
            bytes += settings::formatText(endThreshold);
            bytes += "\r\n";
        }
    }
    return bytes;
}

namespace {

// Feet in a nautical mile: a gradient of 1 % climbs this many feet per 100 nautical miles.
constexpr double FeetPerNauticalMile = 6076.115;

}  // namespace

std::string SidGradientInUnit(const std::string& text, SidUnit unit, bool percent)
{
    const SidUnit chosen = percent ? SidUnit::Percent : SidUnit::FeetPerNm;
    if (unit == SidUnit::NotKept || unit == chosen || !IsOneNumber(text)) return text;
    const double g = Val(text);
    if (percent) return NumText(std::floor(g * 100 / FeetPerNauticalMile * 100 + 0.5) / 100);
    return NumText(std::floor(g * FeetPerNauticalMile / 100 * 10 + 0.5) / 10);
}

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// The text between the quotes of a line that is one quoted value and nothing else (blanks
// around it aside); a quote inside is written twice.
std::optional<std::string> quotedValue(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        if (line[i] != '"') {
            value += line[i];
            continue;
        }
        // A lone quote ends the value before the line does: more than one value on the line.
        if (i + 2 >= line.size() || line[i + 1] != '"') return std::nullopt;
        value += '"';
        ++i;
    }
    return value;
}

bool holdsControlByte(std::string_view s)
{
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return true;
    }
    return false;
}

}  // namespace

std::optional<Worksheet> ParseWorksheet(std::string_view bytes, SidUnit* unit, std::string* endThreshold)
{
    // An editor that saved the file as UTF-8 may have put its mark in front; its texts are
    // then UTF-8 rather than the program's Windows-1252.
    const bool utf8 = bytes.substr(0, Utf8Mark.size()) == Utf8Mark;
    if (utf8) bytes.remove_prefix(Utf8Mark.size());
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    // Empty lines after the last value are no value; any other line count, or a twelfth value
    // that names no unit, makes the file something else (another program's file of quoted
    // lines).
    while (!lines.empty() && lines.back().find_first_not_of(" \t\r") == std::string_view::npos) lines.pop_back();
    SidUnit kept = SidUnit::NotKept;
    std::string threshold;
    if (lines.size() == WorksheetValueCount + 2) {
        // The displaced threshold of the runway end picked, after the unit.
        const std::optional<std::string> figure = quotedValue(lines.back());
        if (!figure || !IsOneNumber(*figure) || !(Val(*figure) > 0)) return std::nullopt;
        threshold = NumText(Val(*figure));
        lines.pop_back();
    }
    if (lines.size() == WorksheetValueCount + 1) {
        const std::optional<std::string> named = quotedValue(lines.back());
        if (named == SidUnitPercentText) kept = SidUnit::Percent;
        else if (named == SidUnitFeetPerNmText) kept = SidUnit::FeetPerNm;
        else return std::nullopt;
        lines.pop_back();
    }
    if (lines.size() != WorksheetValueCount) return std::nullopt;
    Worksheet w;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // Every line is one quoted value: an empty line, an unquoted one or one of another
        // encoding (UTF-16, whose every other byte is 0) means the file is no worksheet.
        std::optional<std::string> value = quotedValue(lines[i]);
        if (!value) return std::nullopt;
        const std::string cp1252 = utf8 ? Utf8ToCp1252(*value) : std::move(*value);
        if (holdsControlByte(cp1252)) return std::nullopt;
        // A line of the file is bounded where it enters, before a box lays it out.
        w[i] = BoundOutsideText(Cp1252ToUtf8(cp1252));
    }
    if (unit) *unit = kept;
    if (endThreshold) *endThreshold = threshold;
    return w;
}

bool SaveWorksheet(const std::filesystem::path& path, const Worksheet& w, std::optional<FileWriteError>* failure,
                   SidUnit unit, const std::string& endThreshold)
{
    try {
        WriteFileAtomically(path, FormatWorksheet(w, unit, endThreshold));
        return true;
    } catch (const FileWriteError& e) {
        if (failure) failure->emplace(e);
        return false;
    } catch (const std::exception& e) {
        if (failure) failure->emplace("cannot write " + path.string() + ": " + e.what(), 0);
        return false;
    }
}

std::optional<Worksheet> OpenWorksheet(const std::filesystem::path& path, std::string* refusal, SidUnit* unit,
                                       std::string* endThreshold)
{
    const auto bytes = ReadFileBytes(path);
    std::optional<Worksheet> w = bytes ? ParseWorksheet(*bytes, unit, endThreshold) : std::nullopt;
    if (!w && refusal)
        *refusal = "Unable to read the airport worksheet file " + path.filename().string() + "!\r\n" +
                   (bytes ? "It is not an airport worksheet, which holds eleven values in double quotes, one on each line."
                          : "The file cannot be read.") +
                   " The case is left as it was.";
    return w;
}

}  // namespace takeoff
