#pragma once
// Letters, digits and blanks of the ASCII range, and their case, the same on every desktop.
// The C library's classifications and case mappings follow the locale the desktop sets (on a
// Turkish one "I" does not lower to "i", on a single-byte one "é" counts as a letter and
// changes case): names, keys, file types and the formats the program reads are compared and
// read through these instead. Bytes outside ASCII are no letter, digit or blank and keep
// their case.

#include <string>
#include <string_view>

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsAsciiAlpha(char c) { return IsAsciiUpper(c) || IsAsciiLower(c); }
// Blank, tab, line feed, vertical tab, form feed and carriage return.
constexpr bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr char AsciiLower(char c) { return IsAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char AsciiUpper(char c) { return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);
// Equal but for the case of ASCII letters.
bool AsciiEqualIgnoringCase(std::string_view a, std::string_view b);
