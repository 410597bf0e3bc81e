#pragma once
// The program's files are bytes in Windows-1252; texts in memory are UTF-8.

#include <optional>
#include <string>
#include <string_view>

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters outside Windows-1252 become "?", and so does each malformed sequence (a stray
// continuation byte, a lead byte whose continuation is missing, an overlong form, a surrogate,
// a code beyond U+10FFFF): the bytes after it are read on their own, never taken into it.
std::string Utf8ToCp1252(std::string_view text);
// Whether a text is kept whole by the files' code page (no character becomes "?").
bool KeptByCodePage(std::string_view text);
// Whether bytes are well-formed UTF-8: no stray or missing continuation byte, no overlong form,
// no surrogate, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view bytes);
// The characters of a UTF-8 text as a text box counts them (UTF-16 code units: a character
// beyond U+FFFF counts two).
std::size_t Utf16Length(std::string_view utf8);
// The character of UTF-8 bytes that starts at `at`, moving `at` past it; nothing for a
// malformed sequence, `at` then past its longest start that a character could have (at least
// one byte), so that a byte that ends it early is read again as a character of its own.
std::optional<char32_t> DecodeUtf8At(std::string_view bytes, std::size_t& at);
// How many characters the UTF-8 `text` is as the program reads it: each malformed sequence,
// read as one "?", counts as one.
std::size_t Utf8CharCount(std::string_view text);
