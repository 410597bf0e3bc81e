#pragma once
// One bound for every text that comes from outside the program: a server's answer and its
// headers, a field of an installed database, a line of a file, a paragraph of a help topic.
// Such a text is cut to this many characters where it enters, before any window, message,
// card or report lays it out: one line of a megabyte would hold the program for minutes,
// and none the program has a use for is anywhere near this long (an airport name of the
// builder is at most 255 characters, a reason phrase a few words).

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxOutsideTextChars = 4096;

// The first kMaxOutsideTextChars characters of a UTF-8 text, never cutting a character in
// two; a text of bytes that are no UTF-8 is cut at kMaxOutsideTextChars * 4 bytes at most.
std::string BoundOutsideText(std::string_view utf8);
// The same for a text of one byte per character (Windows-1252, a database field).
std::string_view BoundOutsideBytes(std::string_view bytes);
