#pragma once
// Why a file could not be read whole, in the system's own words or as the limit it passes,
// for the message that tells the pilot; the read itself stays with ReadFileBytes.

#include "core/storage/text_bytes.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The reason a read of the file gave nothing: the system's ("No such file or directory",
// "Permission denied", "Input/output error"), "it is not a plain file" when only a plain
// file is taken, or "it is larger than 64 MB, the most it may hold" for a file past
// `maxBytes`, or, for a plain file, what TextBytesRefusal says of bytes ReadPlainFileBytes
// refuses with the same `utf16` (a write in place that was cut short, UTF-16, a file of no
// text). Nothing when the file reads whole now (it was mended or replaced meanwhile).
// The file is read once more to find a read error, so this is for the path of a failure
// only.
std::optional<std::string> ReadFailureReason(const std::filesystem::path& path, std::size_t maxBytes,
                                             bool plainFileOnly = false, Utf16Text utf16 = Utf16Text::Refused);

// A size as a person reads it: "64 MB", "4 KB", "100 bytes".
std::string SizeText(std::size_t bytes);

// A path quoted for the shell, an apostrophe in it included, so that a command the pilot is
// told pastes as it is: 'it'\''s here'.
std::string ShellQuoted(const std::string& path);

// The cause a write the drive or the rights refused is said under, ending in a line break:
// "Your drive is set to Read Only!" for a read-only drive, "You may not write there!" for a
// folder or a file the user may not write; empty for any other failure, which its system
// reason says.
std::string WriteRefusedHeading(int code);

// What the pilot can do about a write that failed with `code` in `folder`, as a sentence, or
// empty where nothing but another try helps: room freed on the drive of a full one; for a
// refused one, another folder (`programFolder` false: a file he chose) or a copy of the
// program folder where he may write, started from there.
std::string WriteRemedy(int code, const std::filesystem::path& folder, bool programFolder);
