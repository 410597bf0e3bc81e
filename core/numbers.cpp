#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <string>

std::optional<double> ValInRange(std::string_view text)
{
    // Keep only the characters that count; blanks, tabs and line feeds are skipped.
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
    }
    std::size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num += s[i++]; digits = true; }
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { num += s[i++]; digits = true; }
    }
    if (!digits) return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        bool expDigits = false;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') { exp += s[j++]; expDigits = true; }
        if (expDigits) num += exp;
    }
    double v = 0;
    const auto r = std::from_chars(num.data() + (num[0] == '+' ? 1 : 0), num.data() + num.size(), v);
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
