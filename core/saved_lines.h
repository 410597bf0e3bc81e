#pragma once
// What the program writes to a file of one value a line (settings, cabins, their backup,
// airport worksheets), its own reader takes back: each writer reads the bytes it is about to
// write as the reader will, before the file is touched, and refuses a line that would not come
// back as written. The boxes hold at most kMaxSavedTextChars characters; a text of many double
// quotes, each written twice, is what may still take a line past the bound.
#include "core/storage/atomicfile.h"

#include <string>
#include <string_view>

// A write refused because its reader would refuse the file or read a line otherwise; nothing
// was written and the file is as it was. The message names the file, the line and the box the
// line is saved from.
class SavedLineRefused : public FileWriteError {
public:
    SavedLineRefused(const std::string& what, int line) : FileWriteError(what, 0, true), m_line(line) {}
    int line() const { return m_line; }

private:
    int m_line;
};

// The message of such a refusal: "Unable to save <file>!" and why line `line`, saved from
// `entry` (in words, "the box ... of takeoff case 1"; empty when no box holds it), as
// `written` would not read back: too long for the reader, or read otherwise.
std::string SavedLineRefusal(const std::string& file, int line, const std::string& entry, std::string_view written);

// Line `line` (from 1) of `bytes`, whose lines end in CR LF; empty when there is none.
std::string_view LineOfBytes(std::string_view bytes, int line);
