#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <cmath>
#include <string>

namespace {

// Significant digits kept of a longer number: more than a double's rounding ever looks
// at, so the digits beyond them only count as "something more" (and as places before the
// point). The work and the memory of reading a number then never grow with its length
// beyond one pass over it.
constexpr std::size_t kKeptDigits = 800;
// Exponents beyond this are far outside a double's range whatever the digits.
constexpr long long kExponentBound = 100000000;

}  // namespace

std::optional<double> ValInRange(std::string_view text)
{
    // One pass; blanks, tabs and line feeds are skipped wherever they stand.
    std::size_t i = 0;
    auto next = [&]() -> char {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
        return i < text.size() ? text[i] : '\0';
    };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };

    bool negative = false;
    if (next() == '+' || next() == '-') negative = text[i++] == '-';
    // The number is digits × 10^exponent; `more` marks nonzero digits left out.
    std::string digits;
    long long exponent = 0;
    bool more = false, anyDigit = false;
    auto take = [&](char c, bool fraction) {
        anyDigit = true;
        if (digits.empty() && c == '0') {
            if (fraction) --exponent;
        } else if (digits.size() < kKeptDigits) {
            digits += c;
            if (fraction) --exponent;
        } else {
            if (c != '0') more = true;
            if (!fraction) ++exponent;
        }
    };
    for (char c = next(); isDigit(c); c = next()) take(text[i++], false);
    if (next() == '.') {
        ++i;
        for (char c = next(); isDigit(c); c = next()) take(text[i++], true);
    }
    if (!anyDigit) return 0.0;
    if (const char e = next(); e == 'E' || e == 'e' || e == 'D' || e == 'd') {
        ++i;
        bool expNegative = false;
        if (next() == '+' || next() == '-') expNegative = text[i++] == '-';
        long long value = 0;
        bool expDigits = false;
        for (char c = next(); isDigit(c); c = next()) {
            value = std::min(value * 10 + (text[i++] - '0'), kExponentBound);
            expDigits = true;
        }
        if (expDigits) exponent += expNegative ? -value : value;
    }
    if (digits.empty()) return negative ? -0.0 : 0.0;
    if (more) {
        digits += '1';
        --exponent;
    }
    exponent = std::clamp(exponent, -kExponentBound, kExponentBound);
    const std::string num = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    double v = 0;
    const auto r = std::from_chars(num.data(), num.data() + num.size(), v);
    if (r.ec == std::errc::result_out_of_range) return std::nullopt;
    return v;
}

double Val(std::string_view text) { return ValInRange(text).value_or(0.0); }

bool IsOneNumber(std::string_view text)
{
    // Blanks around the number are no part of it; a blank inside ("29 92") splits it in two.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool sign = false, point = false, digits = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if ((c == '+' || c == '-') && !sign && !point && !digits) {
            sign = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // Digits beyond the range of a double would be read as 0.
    return digits && ValInRange(text).has_value();
}

namespace {

bool desktopGroupsWithPoint = false;

// The grouped thousands the pilot typed since the start (or since the desktop's format was set).
std::set<std::string, std::less<>>& typedGroupedThousands()
{
    static std::set<std::string, std::less<>> typed;
    return typed;
}

std::string_view trimBlanks(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Whether a trimmed number reads as a grouped thousand where "." groups: 1 to 3 digits, the
// first not 0, a point and three digits.
bool readsAsGroupedThousand(std::string_view text)
{
    if (!IsOneNumber(text)) return false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    return point != std::string_view::npos && point >= 1 && point <= 3 && text.front() != '0' &&
           text.size() - point - 1 == 3;
}

bool typedGroupedThousand(std::string_view text)
{
    if (!desktopGroupsWithPoint) return false;
    text = trimBlanks(text);
    return readsAsGroupedThousand(text) && typedGroupedThousands().count(text) != 0;
}

}  // namespace

void SetDesktopGroupsThousandsWithPoint(bool on)
{
    desktopGroupsWithPoint = on;
    typedGroupedThousands().clear();
}

void NoteTypedText(std::string_view text)
{
    if (!desktopGroupsWithPoint) return;
    text = trimBlanks(text);
    if (readsAsGroupedThousand(text)) typedGroupedThousands().emplace(text);
}

bool IsBoxFigure(std::string_view text) { return IsOneNumber(text) && !typedGroupedThousand(text); }

std::optional<std::string> GroupedThousandNote(std::string_view text)
{
    if (!typedGroupedThousand(text)) return std::nullopt;
    text = trimBlanks(text);
    std::string thousand;
    for (char c : text)
        if (c != '.' && c != '+') thousand += c;
    const std::string typed(text);
    return "\"" + typed + "\" may mean " + thousand + " on this desktop, where \".\" groups thousands: type " +
           thousand + ", or " + typed + "0 for " + NumText(Val(text)) + ".";
}

std::string NumText(double value)
{
    if (value == 0) return "0";
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, r.ptr);
    if (!ValInRange(s)) {
        const auto exact = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general);
        s.assign(buf, exact.ptr);
    }
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

double RoundWhole(double x) { return std::floor(x + 0.5); }
double RoundTenth(double x) { return std::floor(x * 10 + 0.5) / 10; }
