#pragma once
// The airport worksheet file (*.a3c): the airport line and the runway and SID/obstacle
// inputs of one takeoff case, eleven quoted texts, one a line, CR LF line ends, bytes in
// Windows-1252, then the unit of the SID gradient as a twelfth quoted text ("%" or "ft/nm");
// a file of eleven lines keeps no unit. After the unit, where the runway came from a pick of a
// runway end with a displaced threshold, that threshold in feet as a thirteenth quoted text, so
// that a landing case opening the file has the runway beyond it; "unknown" there where the end's
// threshold is not known, so that a landing case opening the file has no length. A double quote
// inside a text is written twice so that it reads back. Open also reads a worksheet an editor
// saved as UTF-8.

#include "core/storage/atomicfile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace takeoff {

inline constexpr int WorksheetValueCount = 11;
inline constexpr const char* WorksheetFilter = "Airport (*.a3c)|*.a3c";

// Line 1 the airport line, lines 2-7 items 1-6, lines 8-11 items 11-14 (texts in UTF-8).
using Worksheet = std::array<std::string, WorksheetValueCount>;

// The unit the SID gradient (line 8) is written in; NotKept for a file of eleven lines.
enum class SidUnit { NotKept, Percent, FeetPerNm };
inline constexpr const char* SidUnitPercentText = "%";
inline constexpr const char* SidUnitFeetPerNmText = "ft/nm";

// What line 13 holds for a threshold not known.
inline constexpr const char* WorksheetThresholdUnknown = "unknown";

// `endThreshold`: the displaced threshold in feet ("" for none, WorksheetThresholdUnknown),
// written only with a unit.
std::string FormatWorksheet(const Worksheet& w, SidUnit unit = SidUnit::NotKept, const std::string& endThreshold = "");

// The SID gradient `text` kept in `unit`, in percent when `percent` or else in ft/nm: a number
// kept in the other unit converted, rounded up to 0.01 % or 0.1 ft/nm; any other text, and a
// gradient whose unit was not kept or is the one chosen, as it is.
std::string SidGradientInUnit(const std::string& text, SidUnit unit, bool percent);

// The eleven values of a file's bytes: eleven lines, each one value in double quotes without
// control characters, an optional twelfth naming the SID gradient's unit and after it an
// optional thirteenth holding a displaced threshold (one number of feet above 0, or
// WorksheetThresholdUnknown), then at most
// empty lines. Anything else is no worksheet and gives nothing: a file of eleven lines whose
// last names a unit has lost a value line, and every value after the gap would land in the box
// above its own. A value longer than a box holds (kMaxSavedTextChars) is not read either: the
// file is read whole or not at all. Texts that are well-formed UTF-8 (after a byte-order mark
// or without one) are read as UTF-8, any other file as Windows-1252. `unit`, when given,
// receives the unit kept; `endThreshold` the threshold ("" for none).
std::optional<Worksheet> ParseWorksheet(std::string_view bytes, SidUnit* unit = nullptr,
                                        std::string* endThreshold = nullptr);

// The box line n (1..11) of a worksheet is saved from, in words ("the airport line", "the
// box \"Runway Length (ft)\"").
std::string WorksheetLineEntry(int line);

// The texts of `w` the file cannot keep whole: those holding a character outside its code
// page, which the file keeps as "?".
std::vector<std::string> WorksheetTextsNotKept(const Worksheet& w);

// Writes the file whole (a failed write leaves any old file); false when it failed, and then
// `failure`, when given, receives the error, which names the file and the system's reason.
// Before the file is touched the bytes are read back as Open reads them: a line Open would
// refuse or read otherwise is not written, and `failure` then holds a SavedLineRefused naming
// the box (`refused` true).
bool SaveWorksheet(const std::filesystem::path& path, const Worksheet& w,
                   std::optional<FileWriteError>* failure = nullptr, SidUnit unit = SidUnit::NotKept,
                   const std::string& endThreshold = "", bool* refused = nullptr);
// Reads a file; nothing when it cannot be read or is no worksheet, and then `refusal`, when
// given, receives what to tell the user, naming the file. `unit` and `endThreshold` as for
// ParseWorksheet.
std::optional<Worksheet> OpenWorksheet(const std::filesystem::path& path, std::string* refusal = nullptr,
                                       SidUnit* unit = nullptr, std::string* endThreshold = nullptr);

}  // namespace takeoff
