#include "core/settingsfile.h"

#include "core/codepage.h"
#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace settings {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

enum class NumberRead { Ok, NotANumber, OutOfRange };

// A plain decimal number filling the whole token: [sign] digits [. digits] [E [sign] digits].
// A number beyond the range of a double is refused rather than read as some other value.
NumberRead parseNumber(std::string_view s, double& out)
{
    s = trimmed(s);
    if (s.empty()) return NumberRead::NotANumber;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; digits = true; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; digits = true; }
    }
    if (!digits) return NumberRead::NotANumber;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        bool exp = false;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { ++i; exp = true; }
        if (!exp) return NumberRead::NotANumber;
    }
    if (i != s.size()) return NumberRead::NotANumber;
    const std::optional<double> v = ValInRange(s);
    if (!v) return NumberRead::OutOfRange;
    out = *v;
    return NumberRead::Ok;
}

bool parseBoolean(std::string_view s, bool& out)
{
    s = trimmed(s);
    if (s == "#TRUE#") { out = true; return true; }
    if (s == "#FALSE#") { out = false; return true; }
    return false;
}

bool controlByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// A byte that shows nothing: the control characters and the bytes Windows-1252 leaves
// unassigned.
bool nonPrinting(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return controlByte(c) || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// The start of a line as an error message quotes it; a non-printing byte is written as \xNN,
// so that a NUL byte cannot end the message and a line feed cannot break it.
std::string quoteForMessage(std::string_view s)
{
    std::string shown;
    for (char c : s.substr(0, 40)) {
        if (!nonPrinting(c)) {
            shown += Cp1252ToUtf8(std::string_view(&c, 1));
            continue;
        }
        const auto b = static_cast<unsigned char>(c);
        static const char hex[] = "0123456789ABCDEF";
        shown += "\\x";
        shown += hex[b >> 4];
        shown += hex[b & 0xF];
    }
    if (s.size() > 40) shown += "...";
    return "\"" + shown + "\"";
}

bool holdsControlCharacters(std::string_view s)
{
    for (char c : s)
        if (controlByte(c)) return true;
    return false;
}

// A text line: its value between double quotes, a quote inside written twice, and nothing
// after the closing quote.
bool parseQuotedText(std::string_view raw, std::string& out)
{
    const std::string_view t = trimmed(raw);
    out.clear();
    if (t.empty() || t.front() != '"') return false;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] != '"') {
            out += t[i];
        } else if (i + 1 < t.size() && t[i + 1] == '"') {
            out += '"';
            ++i;
        } else {
            return i + 1 == t.size();
        }
    }
    return false;
}

constexpr double LowestFuelDensity = 6.3;
constexpr double HighestFuelDensity = 7.1;

}  // namespace

Kind lineKind(int line)
{
    if (line == 1 || line == 2 || line == 5 || line == 162) return Kind::Boolean;
    if (line == 3 || line == 6 || line == 7) return Kind::Integer;
    if (line == 4) return Kind::Text;
    if (line >= 8 && line <= 13) return Kind::Long;
    if (line >= 14 && line <= 17) return Kind::Ignored;
    if (line >= 18 && line <= 62) return Kind::Text;
    if (line >= 63 && line <= 68) return Kind::Integer;
    if (line == 69) return Kind::Ignored;
    if (line >= 70 && line <= 72) return Kind::Integer;
    if (line == 73 || line == 75 || line == 77) return Kind::ListIndex;
    if (line == 74 || line == 76 || line == 78) return Kind::BoxNumber;
    if (line >= 79 && line <= 81) return Kind::Integer;
    if (line >= 82 && line <= 87) return Kind::CheckValue;
    if (line >= 88 && line <= 132) return Kind::Text;
    if (line >= 133 && line <= 135) return Kind::Integer;
    if (line == 136) return Kind::Ignored;
    if (line >= 137 && line <= 139) return Kind::Integer;
    if (line == 140 || line == 142 || line == 144) return Kind::ListIndex;
    if (line == 141 || line == 143 || line == 145) return Kind::BoxNumber;
    if (line == 146 || line == 147) return Kind::Ignored;
    if (line == 148) return Kind::FuelDensity;
    if (line >= 149 && line <= 154) return Kind::Text;
    if (line >= 155 && line <= 157) return Kind::NumberText;
    if (line == 158) return Kind::Integer;
    if (line == 159) return Kind::Text;
    if (line == 160) return Kind::NumberText;
    if (line == 161) return Kind::Text;
    return Kind::Ignored;
}

bool unquote(std::string_view line, std::string& out)
{
    line = trimmed(line);
    out.clear();
    if (line.empty() || line.front() != '"') {
        out.assign(line);
        return true;
    }
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] != '"') {
            out += line[i];
            continue;
        }
        if (i + 1 < line.size() && line[i + 1] == '"') {
            out += '"';
            ++i;
            continue;
        }
        return true;  // the closing quote; anything after it is not part of the value
    }
    return false;
}

Values parse(std::string_view bytes, const std::string& fileName)
{
    // Lines end at CR LF: a lone line feed or carriage return stays inside its line, where the
    // check of that line refuses it, and the lines after it keep their numbers.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size() && static_cast<int>(lines.size()) < LineCount) {
        std::size_t end = bytes.find("\r\n", start);
        const bool last = end == std::string_view::npos;
        if (last) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = last ? bytes.size() : end + 2;
    }
    const std::string where = "The settings file \"" + fileName + "\"";
    if (static_cast<int>(lines.size()) < LineCount) {
        const int missing = static_cast<int>(lines.size()) + 1;
        throw Error(where + " ends before line " + std::to_string(missing) + ": it must hold " +
                        std::to_string(LineCount) + " lines.",
                    missing);
    }

    Values values;
    bool showAgreement = false;
    for (int n = 1; n <= LineCount; ++n) {
        const std::string_view raw = lines[static_cast<std::size_t>(n - 1)];
        Value& v = values[static_cast<std::size_t>(n)];
        Kind kind = lineKind(n);
        if (showAgreement && (n == 6 || n == 8 || n == 9)) kind = Kind::Ignored;
        auto bad = [&](const std::string& what) {
            return Error(where + ", line " + std::to_string(n) + ": " + quoteForMessage(raw) + " is not " +
                             what + ".",
                         n);
        };
        switch (kind) {
        case Kind::Boolean:
            if (!parseBoolean(raw, v.flag)) throw bad("#TRUE# or #FALSE#");
            break;
        case Kind::Integer:
        case Kind::Long:
        case Kind::ListIndex:
        case Kind::CheckValue: {
            const NumberRead read = parseNumber(raw, v.number);
            if (read == NumberRead::OutOfRange) throw bad("a whole number in range");
            if (read != NumberRead::Ok) throw bad("a whole number");
            v.number = std::nearbyint(v.number);
            const double lo = kind == Kind::Long ? -2147483648.0 : -32768.0;
            const double hi = kind == Kind::Long ? 2147483647.0 : 32767.0;
            if (v.number < lo || v.number > hi) throw bad("a whole number in range");
            if (kind == Kind::ListIndex && (v.number < -1 || v.number > 6))
                throw bad("a runway condition (0 to 6)");
            if (kind == Kind::CheckValue && (v.number < 0 || v.number > 2)) throw bad("a check-box value (0 or 1)");
            break;
        }
        case Kind::BoxNumber:
            // A depth or specific-gravity box that held no number is kept as its text, so that
            // it comes back as typed instead of as the number stored before it.
            if (const std::string_view t = trimmed(raw); !t.empty() && t.front() == '"') {
                std::string text;
                if (!parseQuotedText(raw, text)) throw bad("a text in double quotes");
                if (holdsControlCharacters(text)) throw bad("a text without control characters");
                v.text = Cp1252ToUtf8(text);
                v.quoted = true;
                break;
            }
            [[fallthrough]];
        case Kind::Number:
            switch (parseNumber(raw, v.number)) {
            case NumberRead::Ok: break;
            case NumberRead::NotANumber: throw bad("a number");
            case NumberRead::OutOfRange: throw bad("a number in range");
            }
            break;
        case Kind::FuelDensity: {
            std::string text;
            if (!unquote(raw, text)) throw bad("a number");
            switch (parseNumber(text, v.number)) {
            case NumberRead::Ok: break;
            case NumberRead::NotANumber: throw bad("a number");
            case NumberRead::OutOfRange: throw bad("a number in range");
            }
            if (v.number < LowestFuelDensity || v.number > HighestFuelDensity)
                throw bad("a fuel density (6.3 to 7.1 lb/gal)");
            break;
        }
        case Kind::Text:
        case Kind::NumberText: {
            std::string text;
            if (!parseQuotedText(raw, text)) throw bad("a text in double quotes");
            if (holdsControlCharacters(text)) throw bad("a text without control characters");
            v.text = Cp1252ToUtf8(text);
            if (kind == Kind::NumberText) {
                // A text that is no number reads 0, but one whose number lies beyond the
                // range of a double is refused like any out-of-range number.
                const std::optional<double> number = ValInRange(text);
                if (!number) throw bad("a number in range");
                v.number = *number;
            }
            break;
        }
        case Kind::Ignored: {
            std::string text;
            if (!unquote(raw, text)) throw bad("a complete quoted text");
            v.text = Cp1252ToUtf8(text);
            break;
        }
        }
        if (n == 2) showAgreement = v.flag;
    }
    return values;
}

std::string formatBoolean(bool v) { return v ? "#TRUE#" : "#FALSE#"; }

std::string formatText(std::string_view utf8)
{
    std::string out = "\"";
    for (char c : Utf8ToCp1252(utf8)) {
        if (c == '"') out += '"';
        // A line break or another control character inside a text would split its line or be
        // refused on reading; it is written as a blank.
        out += controlByte(c) ? ' ' : c;
    }
    out += '"';
    return out;
}

void Writer::line(std::string_view s)
{
    m_bytes.append(s);
    m_bytes.append("\r\n");
    ++m_lines;
}

void Writer::boolean(bool v) { line(formatBoolean(v)); }
void Writer::integer(long long v) { line(std::to_string(v)); }
void Writer::number(double v) { line(NumText(v)); }
void Writer::text(std::string_view utf8) { line(formatText(utf8)); }

std::string Writer::bytes() const
{
    if (m_lines != LineCount)
        throw std::logic_error("settings file of " + std::to_string(m_lines) + " lines");
    return m_bytes;
}

}  // namespace settings
