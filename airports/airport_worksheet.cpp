#include "airports/airport_worksheet.h"

#include "core/storage/atomicfile.h"
#include "core/storage/filereason.h"
#include "core/case_items.h"
#include "core/codepage.h"
#include "core/numbers.h"
#include "core/outside_text.h"
#include "core/saved_lines.h"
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
    // Open reads a file of well-formed UTF-8 as UTF-8: Windows-1252 bytes that happen to be
    // such ("Caf\xC3\xA9" for "CafÃ©") are written as UTF-8 behind its mark instead, which Open
    // reads as it is, so that the file reads back as the text it keeps.
    if (IsValidUtf8(bytes) && Cp1252ToUtf8(bytes) != bytes) return std::string(settings::Utf8Mark) + Cp1252ToUtf8(bytes);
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
    // A required gradient is rounded up, never to one less steep than the one entered: the
    // converted figure never allows more weight. A figure that is already on the step stays,
    // the last bits of the conversion aside.
    const double g = Val(text);
    const auto up = [](double x, double steps) { return std::ceil(x * steps - 1e-9) / steps; };
    if (percent) return NumText(up(g * 100 / FeetPerNauticalMile, 100));
    return NumText(up(g * FeetPerNauticalMile / 100, 10));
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
    // An editor that saved the file as UTF-8 may have put its mark in front, or none; a file
    // whose bytes are well-formed UTF-8 is read so, any other in the program's Windows-1252.
    // The program writes by the same rule (FormatWorksheet): Windows-1252 where those bytes are
    // no UTF-8 of another text, else UTF-8 behind the mark.
    if (bytes.substr(0, Utf8Mark.size()) == Utf8Mark) bytes.remove_prefix(Utf8Mark.size());
    const bool utf8 = IsValidUtf8(bytes);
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
    auto namedUnit = [](std::string_view line) {
        const std::optional<std::string> named = quotedValue(line);
        if (named == SidUnitPercentText) return SidUnit::Percent;
        if (named == SidUnitFeetPerNmText) return SidUnit::FeetPerNm;
        return SidUnit::NotKept;
    };
    SidUnit kept = SidUnit::NotKept;
    std::string threshold;
    if (lines.size() == WorksheetValueCount + 2) {
        // The displaced threshold of the runway end picked, after the unit, or the word that
        // says it is not known.
        const std::optional<std::string> figure = quotedValue(lines.back());
        if (figure == WorksheetThresholdUnknown) threshold = WorksheetThresholdUnknown;
        else if (!figure || !IsOneNumber(*figure) || !(Val(*figure) > 0)) return std::nullopt;
        else threshold = NumText(Val(*figure));
        lines.pop_back();
    }
    if (lines.size() == WorksheetValueCount + 1) {
        kept = namedUnit(lines.back());
        if (kept == SidUnit::NotKept) return std::nullopt;
        lines.pop_back();
    } else if (lines.size() == WorksheetValueCount && namedUnit(lines.back()) != SidUnit::NotKept) {
        // The unit line where the obstacle distance belongs: a value line is missing.
        return std::nullopt;
    }
    if (lines.size() != WorksheetValueCount) return std::nullopt;
    Worksheet w;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // Every line is one quoted value: an empty line, an unquoted one or one of another
        // encoding (UTF-16, whose every other byte is 0) means the file is no worksheet.
        std::optional<std::string> value = quotedValue(lines[i]);
        if (!value || holdsControlByte(*value)) return std::nullopt;
        std::string text = utf8 ? std::move(*value) : Cp1252ToUtf8(*value);
        // A value longer than its box holds would be cut by the box: the file was not read whole.
        if (Utf16Length(text) > kMaxSavedTextChars) return std::nullopt;
        w[i] = std::move(text);
    }
    if (unit) *unit = kept;
    if (endThreshold) *endThreshold = threshold;
    return w;
}

std::string WorksheetLineEntry(int line)
{
    if (line == 1) return "the airport line";
    constexpr item::Id items[] = {item::FieldElev,   item::RwyHeading,  item::RwyLength, item::Stopway,
                                  item::Clearway,    item::RwySlope,    item::SIDGradient, item::SIDAltitude,
                                  item::ObsHeight,   item::ObsDist};
    if (line < 2 || line > WorksheetValueCount) return {};
    const item::Traits& t = item::traitsOf(items[line - 2]);
    return "the box \"" + std::string(*t.caption ? t.caption : t.faultLine) + "\"";
}

std::vector<std::string> WorksheetTextsNotKept(const Worksheet& w)
{
    std::vector<std::string> lost;
    for (const std::string& value : w)
        if (!KeptByCodePage(value)) lost.push_back(value);
    return lost;
}

bool SaveWorksheet(const std::filesystem::path& path, const Worksheet& w, std::optional<FileWriteError>* failure,
                   SidUnit unit, const std::string& endThreshold, bool* refused)
{
    if (refused) *refused = false;
    const std::string bytes = FormatWorksheet(w, unit, endThreshold);
    // What Open will read: each text as the file keeps it (a character of another code page as
    // "?", a control character as a blank).
    Worksheet expected;
    for (std::size_t i = 0; i < w.size(); ++i) {
        std::string kept;
        settings::unquote(settings::formatText(w[i]), kept);
        expected[i] = Cp1252ToUtf8(kept);
    }
    SidUnit unitRead = SidUnit::NotKept;
    std::string thresholdRead;
    const std::optional<Worksheet> read = ParseWorksheet(bytes, &unitRead, &thresholdRead);
    // The threshold comes back in the shortest form of its number.
    const std::string thresholdKept = unit == SidUnit::NotKept || endThreshold.empty() ? std::string()
                                      : endThreshold == WorksheetThresholdUnknown     ? endThreshold
                                                                                      : NumText(Val(endThreshold));
    if (!read || *read != expected || unitRead != unit || thresholdRead != thresholdKept) {
        int line = 1;
        std::string_view written = LineOfBytes(bytes, 1);
        for (int n = 1; n <= WorksheetValueCount; ++n) {
            const std::string_view l = LineOfBytes(bytes, n);
            const auto i = static_cast<std::size_t>(n - 1);
            const bool wrong = read ? (*read)[i] != expected[i] : l.size() > kMaxOutsideTextChars;
            if (!wrong) continue;
            line = n;
            written = l;
            break;
        }
        if (failure) {
            const std::string why = SavedLineRefusal(path.filename().string(), line, WorksheetLineEntry(line), written);
            failure->emplace(SavedLineRefused(why, line));
        }
        if (refused) *refused = true;
        return false;
    }
    try {
        WriteFileAtomically(path, bytes);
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
    const auto bytes = ReadPlainFileBytes(path);
    std::optional<Worksheet> w = bytes ? ParseWorksheet(*bytes, unit, endThreshold) : std::nullopt;
    if (!w && refusal) {
        const std::optional<std::string> why = bytes ? std::nullopt : ReadFailureReason(path, kMaxFileBytes, true);
        *refusal = "Unable to read the airport worksheet file " + path.filename().string() + "!\r\n" +
                   (bytes ? "It is not an airport worksheet, which holds eleven values in double quotes, one on each line."
                          : "The file cannot be read" + (why ? ": " + *why : std::string()) + ".") +
                   " The case is left as it was.";
    }
    return w;
}

}  // namespace takeoff
