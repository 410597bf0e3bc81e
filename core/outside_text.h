#pragma once
// One bound for every text that comes from outside the program: a server's answer and its
// headers, a field of an installed database, a line of a file, a paragraph of a help topic.
// Such a text is cut to this many characters where it enters, before any window, message,
// card or report lays it out: one line of a megabyte would hold the program for minutes,
// and none the program has a use for is anywhere near this long (an airport name of the
// builder is at most 255 characters, a reason phrase a few words).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxOutsideTextChars = 4096;

// The most characters a box whose text is saved may hold: a quoted line of the settings, cabin
// and worksheet files holds at most kMaxOutsideTextChars characters, its two quotes among
// them. A double quote inside the text is written twice, so a text of many quotes may still
// make a line its reader refuses; the writer then refuses the line, naming the box.
inline constexpr std::size_t kMaxSavedTextChars = kMaxOutsideTextChars - 2;

// The first kMaxOutsideTextChars characters of a UTF-8 text, never cutting a character in
// two; a text of bytes that are no UTF-8 is cut at kMaxOutsideTextChars * 4 bytes at most.
std::string BoundOutsideText(std::string_view utf8);

// A file of lines that the user keeps (settings, installation, cabins) is read whole or not at
// all: one line past the bound is refused with the file, before any of it is used, so that
// nothing of it is shown and the file is never written back cut. The number (from 1) of the
// first line longer than kMaxOutsideTextChars characters, or nothing. Lines end at `lineEnd`
// (a line feed: a carriage return before it aside);
// a file that starts with the UTF-8 byte-order mark counts characters of UTF-8, any other file
// one byte a character (Windows-1252).
std::optional<std::size_t> FirstOverlongLine(std::string_view bytes, std::string_view lineEnd = "\n");
// How such a line is named in a message: "line 7 is longer than 4096 characters".
std::string OverlongLineText(std::size_t line);
