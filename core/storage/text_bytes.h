#pragma once
// What the bytes of a file read as one of the program's text files are, judged in one place
// for every reader of them (the settings, the cabin files and their backup, worksheets, reports
// opened in Save/Print, and what is said of the database's files that cannot be read).
//
// No text file the program writes holds a NUL byte. A write in place puts one in front of the
// file until the whole new text is on the disk (core/inplace_write.cpp), so a file whose only
// NUL byte is its first and whose other bytes are text is what a save cut short there leaves.
// Any other file that holds a NUL byte was never written by the program: UTF-16 text (with or
// without its byte-order mark) or a file of no text at all, and it is told as such, never as
// a save that was cut.

#include <optional>
#include <string>
#include <string_view>

// How a format takes UTF-16 text: a report opened in Save/Print reads it where it begins
// with its byte-order mark; the program's own files are 8-bit text only.
enum class Utf16Text { Refused, WithByteOrderMark };

enum class TextBytesKind {
    Text,              // no NUL byte, or UTF-16 the format reads: its reader judges the rest
    CutSave,           // what a write in place cut short leaves
    Utf16WithMark,     // UTF-16 text beginning with its byte-order mark, which the format does not read
    Utf16WithoutMark,  // UTF-16 text with no byte-order mark
    NotText,           // NUL bytes no text holds
};

TextBytesKind JudgeTextBytes(std::string_view bytes, Utf16Text utf16 = Utf16Text::Refused);

// What a reader says of a file of these bytes that it does not take, as a clause that follows
// "cannot be read: "; nothing for Text.
std::optional<std::string> TextBytesRefusal(std::string_view bytes, Utf16Text utf16 = Utf16Text::Refused);

// What is said of a file a save in place left cut short: the save did not finish, and the file
// holds part of it (perhaps all of the new text but its first byte), so nothing of it is taken.
inline constexpr const char* kCutInPlaceReason =
    "a save that wrote it in place was cut before it finished (the program or the computer ended during the "
    "save), so it holds only part of that save, and nothing of it is taken";
