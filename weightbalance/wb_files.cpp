/*
 * Reads and writes the value-line files, one value per line. ParseValueFile splits the bytes into
 * lines, unquotes and decodes each one, and records only the first fault it finds; ReadCabinRecord
 * and CabinFileFault build on its result. LineWriter collects encoded lines, then parses its own
 * bytes back and compares each value with what was meant before it replaces a file. The number
 * readers at the end give the rules by which file lines and window boxes become numbers.
 */
#include "weightbalance/wb_files.h"

#include "core/storage/asciitext.h"
#include "core/storage/atomicfile.h"
#include "core/cabin_configs.h"
#include "core/codepage.h"
#include "core/numbers.h"
#include "core/outside_text.h"
#include "core/saved_lines.h"
#include "core/settingsfile.h"

#include <charconv>
#include <cmath>
#include <string>

namespace wb {

std::optional<std::string> ConfigFileName(std::string_view configName)
{
    // The file number is the name's position in ConfigNames plus one: the first name gives
    // "WBconfig1.txt".
    for (std::size_t i = 0; i < ConfigNames.size(); ++i)
        if (configName == ConfigNames[i]) return "WBconfig" + std::to_string(i + 1) + ".txt";
    return std::nullopt;
}

std::optional<Lines> ReadValueLines(const std::filesystem::path& path, int maxLines)
{
    auto file = ReadValueFile(path, maxLines);
    if (!file) return std::nullopt;
    return std::move(file->lines);
}

Lines ParseValueLines(std::string_view bytes, int maxLines) { return ParseValueFile(bytes, maxLines).lines; }

std::optional<ValueFile> ReadValueFile(const std::filesystem::path& path, int lineCount)
{
    const std::optional<std::string> bytes = ReadPlainFileBytes(path);
    if (!bytes) return std::nullopt;
    return ParseValueFile(*bytes, lineCount);
}

ValueFile ParseValueFile(std::string_view bytes, int lineCount)
{
    ValueFile file;
    // A placeholder at index 0, so that line n sits at index n.
    file.lines.resize(1);
    // Text past the last line is refused below as such, however long.
    if (const std::optional<std::size_t> n = FirstOverlongLine(bytes); n && *n <= static_cast<std::size_t>(lineCount)) {
        file.faultLine = static_cast<int>(*n);
        file.fault = "L" + OverlongLineText(*n).substr(1) + ".";
        file.refusedWhole = true;
        return file;
    }
    const bool utf8 = settings::skipUtf8Mark(bytes);
    // Keeps only the first fault: once faultLine is set, later calls do nothing.
    auto fault = [&](int n, std::string_view raw, const std::string& why) {
        if (file.faultLine != 0) return;
        file.faultLine = n;
        const std::string shown = utf8 ? Utf8ToCp1252(raw) : std::string(raw);
        file.fault = "Line " + std::to_string(n) + ": " + settings::quoteForMessage(shown) + " " + why + ".";
    };
    std::string_view rest(bytes);
    // A line ends at LF, a CR before it aside.
    auto nextLine = [&rest] {
        const std::size_t end = rest.find('\n');
        std::string_view raw = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        return raw;
    };
    // n is the number of the line about to be read, since lines.size() counts the placeholder too;
    // reading stops after lineCount lines or at the end of the bytes.
    while (!rest.empty() && static_cast<int>(file.lines.size()) <= lineCount) {
        const int n = static_cast<int>(file.lines.size());
        const std::string_view raw = nextLine();
        std::string value;
        switch (settings::unquoteLine(raw, value)) {
        case settings::QuoteFault::None: file.lines.push_back(settings::decodeText(value, utf8)); continue;
        case settings::QuoteFault::Unclosed: fault(n, raw, "has no closing quote"); break;
        case settings::QuoteFault::TextAfterClosing: fault(n, raw, "has text after its closing quote"); break;
        }
        // An unreadable line keeps its slot as nullopt, so every later line keeps its number.
        file.lines.push_back(std::nullopt);
    }
    const int read = static_cast<int>(file.lines.size()) - 1;
    if (read < lineCount && file.faultLine == 0) {
        file.faultLine = read + 1;
        file.fault = "The file ends before line " + std::to_string(read + 1) + "; it must hold " +
                     std::to_string(lineCount) + " lines.";
    }
    // Blank or whitespace-only lines after the last one are ignored; the first other line is a
    // fault, if none came earlier.
    for (int n = lineCount + 1; !rest.empty(); ++n) {
        const std::string_view raw = nextLine();
        if (raw.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        fault(n, raw, "lies past the last line (" + std::to_string(lineCount) + ")");
        break;
    }
    return file;
}

const std::string* LineValue(const Lines& lines, int n)
{
    // Index 0 and numbers beyond the lines read give null, as does a line that could not be read.
    if (n <= 0 || n >= static_cast<int>(lines.size()) || !lines[n]) return nullptr;
    return &*lines[n];
}

namespace {

std::optional<std::string> valueOf(const Lines& lines, int n)
{
    if (const std::string* v = LineValue(lines, n)) return *v;
    return std::nullopt;
}

// A station count: a whole number of the stations the window has, from 1 (the seats include
// the pilots'); nothing for any other value, which no window can show.
std::optional<int> countOf(const Lines& lines, int line, int most)
{
    const std::string* v = LineValue(lines, line);
    if (!v) return std::nullopt;
    const auto n = WholeNumber(*v);
    // WholeNumber rounds first, so "2.5" counts as 2 and passes when 2 is within range.
    if (!n || *n < 1 || *n > most) return std::nullopt;
    return *n;
}

}  // namespace

std::optional<std::string> CabinFileFault(const ValueFile& file)
{
    // From here on the file was read whole, so every line up to the count it was parsed with has a
    // value. The dereference below relies on that and on that count reaching LineNumBaggs.
    if (file.faultLine != 0) return file.fault;
    const struct {
        int line, most;
        const char* what;
    } counts[] = {{LineNumSeats, MaxSeats, "seat"}, {LineNumBaggs, MaxBaggs, "baggage"}};
    for (const auto& c : counts) {
        if (countOf(file.lines, c.line, c.most)) continue;
        return "Line " + std::to_string(c.line) + ": " + settings::quoteForMessage(Utf8ToCp1252(*LineValue(file.lines, c.line))) +
               " is not a number of " + c.what + " stations (1 to " + std::to_string(c.most) + ").";
    }
    return std::nullopt;
}

CabinRecord ReadCabinRecord(const Lines& lines)
{
    CabinRecord r;
    r.bow = valueOf(lines, LineBOW);
    r.bowArm = valueOf(lines, LineBOWarm);
    for (int i = 1; i <= MaxSeats; ++i) {
        r.seatWeight[i] = valueOf(lines, SeatWeightLine(i));
        r.seatName[i] = valueOf(lines, SeatNameLine(i));
        r.seatArm[i] = valueOf(lines, SeatArmLine(i));
    }
    for (int j = 1; j <= MaxBaggs; ++j) {
        r.baggWeight[j] = valueOf(lines, BaggWeightLine(j));
        r.baggName[j] = valueOf(lines, BaggNameLine(j));
        r.baggArm[j] = valueOf(lines, BaggArmLine(j));
    }
    // Fuel line f is kept at index f - 1: ramp, taxi, then trip.
    for (int f = 1; f <= 3; ++f) r.fuel[f - 1] = valueOf(lines, FuelLine(f));
    r.numSeats = countOf(lines, LineNumSeats, MaxSeats);
    r.numBaggs = countOf(lines, LineNumBaggs, MaxBaggs);
    return r;
}

void LineWriter::line(std::string bytes, std::string readBack)
{
    // Every line ends in CR LF, the last one included; the reader skips the empty remainder that
    // follows it.
    m_bytes += bytes;
    m_bytes += "\r\n";
    // What this line should read back as, for refusal to compare against.
    m_readBack.push_back(std::move(readBack));
    ++m_lines;
}

void LineWriter::text(std::string_view utf8)
{
    const std::string line = settings::formatText(utf8);
    // As the file keeps it: in its code page, a control character as a blank.
    std::string kept;
    // Unquoting the formatted text as the reader would gives the value the file will actually
    // return for this line.
    settings::unquote(line, kept);
    this->line(line, Cp1252ToUtf8(kept));
}

void LineWriter::number(double v)
{
    // In plain decimal digits, never with an exponent ("0.00001", not "1E-05"): the file's arms
    // come back into the configuration window's boxes, which take a number in that form only.
    // The shortest such form that reads back as the same number.
    char buf[400];
    // -0 is written as 0.0, so "-0" never reaches the file.
    const auto r = std::to_chars(buf, buf + sizeof buf, v == 0 ? 0.0 : v, std::chars_format::fixed);
    const std::string text(buf, r.ec == std::errc() ? r.ptr : buf);
    line(text, text);
}

void LineWriter::count(int v) { line(std::to_string(v), std::to_string(v)); }

std::optional<std::string> LineWriter::refusal(const std::string& fileName) const
{
    // The bytes are parsed with exactly the number of lines written, so any extra or missing line
    // shows up as a fault.
    const ValueFile read = ParseValueFile(m_bytes, m_lines);
    int wrong = read.faultLine;
    for (int n = 1; wrong == 0 && n <= m_lines; ++n) {
        const std::string* v = LineValue(read.lines, n);
        // The first line that is unreadable, or that reads back as something other than what was
        // meant, is the one reported; a parse fault found earlier takes its place.
        if (!v || *v != m_readBack[static_cast<std::size_t>(n - 1)]) wrong = n;
    }
    if (wrong == 0) return std::nullopt;
    // Without an entry namer, an empty entry is passed and the line is named by its number alone.
    return SavedLineRefusal(fileName, wrong, m_entryOf ? m_entryOf(wrong) : std::string(), LineOfBytes(m_bytes, wrong));
}

void LineWriter::writeTo(const std::filesystem::path& path) const
{
    // The check comes before the write, so bytes that would not read back never replace the old
    // file.
    if (const std::optional<std::string> refused = refusal(path.filename().string()))
        throw SavedLineRefused(*refused, 0);
    WriteFileAtomically(path, m_bytes);
}

namespace {

// A station's entry: "the <what> of seat station 3".
std::string stationEntry(const char* what, const char* kind, int k)
{
    return std::string("the ") + what + " of " + kind + " station " + std::to_string(k);
}

}  // namespace

std::string CabinLineEntry(int line)
{
    if (line == LineBOW) return "the B.O.W. box";
    if (line == LineBOWarm) return "the B.O.W. arm box";
    for (int i = 1; i <= MaxSeats; ++i) {
        if (line == SeatWeightLine(i)) return stationEntry("weight box", "seat", i);
        if (line == SeatNameLine(i)) return stationEntry("name", "seat", i);
        if (line == SeatArmLine(i)) return stationEntry("arm", "seat", i);
    }
    for (int j = 1; j <= MaxBaggs; ++j) {
        if (line == BaggWeightLine(j)) return stationEntry("weight box", "baggage", j);
        if (line == BaggNameLine(j)) return stationEntry("name", "baggage", j);
        if (line == BaggArmLine(j)) return stationEntry("arm", "baggage", j);
    }
    // In the same order as FuelLine(1..3) and CabinRecord::fuel.
    const char* fuel[] = {"the box \"Fuel - Ramp\"", "the box \"Taxi Fuel Burned\"", "the box \"Trip Fuel Burned\""};
    for (int k = 1; k <= 3; ++k)
        if (line == FuelLine(k)) return fuel[k - 1];
    if (line == LineNumSeats) return "the number of seats";
    if (line == LineNumBaggs) return "the number of baggage areas";
    return {};
}

// The backup has no weight or fuel lines, so only names, arms, the B.O.W. and the counts are
// named.
std::string BackupLineEntry(int line)
{
    if (line == BackupBOW) return "the B.O.W. box";
    if (line == BackupBOWarm) return "the B.O.W. arm box";
    if (line == BackupNumSeats) return "the box of the number of seats";
    if (line == BackupNumBaggs) return "the box of the number of baggage areas";
    for (int i = 1; i <= MaxSeats; ++i) {
        if (line == BackupSeatNameLine(i)) return stationEntry("name", "seat", i);
        if (line == BackupSeatArmLine(i)) return stationEntry("arm", "seat", i);
    }
    for (int j = 1; j <= MaxBaggs; ++j) {
        if (line == BackupBaggNameLine(j)) return stationEntry("name", "baggage", j);
        if (line == BackupBaggArmLine(j)) return stationEntry("arm", "baggage", j);
    }
    return {};
}

double LeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool point = false, digit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsAsciiDigit(c)) {
            number += c;
            digit = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digit) return 0;
    // Read with "." as the decimal point whatever the locale (the C library's conversions
    // follow the user's regional settings, which may use a comma).
    if (number.front() == '+') number.erase(0, 1);
    double v = 0;
    // When the digits are too many for a double, from_chars leaves v as it was, so the result is
    // 0.
    std::from_chars(number.data(), number.data() + number.size(), v);
    return v;
}

std::optional<double> WholeTextNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // Only one "+" is removed: "+-2" then fails in from_chars.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double v = 0;
    // The general format accepts exponents ("1e3") as well as "inf" and "nan"; isfinite turns away
    // the last two and anything out of range. Trailing text leaves end short and gives none.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {

std::optional<int> nearestWhole(std::optional<double> v)
{
    // Values beyond 1e9 are refused, so the cast to int below cannot overflow.
    if (!v || std::fabs(*v) > 1e9) return std::nullopt;
    // Banker's rounding: a half goes to the even neighbour.
    const double lower = std::floor(*v);
    const double diff = *v - lower;
    double r = lower;
    // Examples: 2.5 has lower 2, which is even, so it stays 2; 3.5 has lower 3, so it becomes 4;
    // -2.5 has lower -3, where fmod gives -1, so it becomes -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0)) r = lower + 1;
    return static_cast<int>(r);
}

}  // namespace

std::optional<int> WholeNumber(std::string_view text) { return nearestWhole(WholeTextNumber(text)); }

std::optional<double> BoxNumber(std::string_view text)
{
    // Only text that IsBoxFigure accepts reaches Val.
    if (!IsBoxFigure(text)) return std::nullopt;
    return Val(text);
}

std::optional<int> BoxWholeNumber(std::string_view text) { return nearestWhole(BoxNumber(text)); }

}  // namespace wb
