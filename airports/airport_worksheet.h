#pragma once
// The airport worksheet file (*.a3c): the airport line and the runway and SID/obstacle
// inputs of one takeoff case, eleven quoted texts, one a line, CR LF line ends, bytes in
// Windows-1252, then the unit of the SID gradient as a twelfth quoted text ("%" or "ft/nm");
// a file of eleven lines keeps no unit. After the unit, where the runway length came from a
// pick of a runway end with a displaced threshold, that threshold in feet as a thirteenth
// quoted text, so that a landing case opening the file has the runway beyond it. A double quote
// inside a text is written twice so that it reads back.

#include "core/atomicfile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace takeoff {

inline constexpr int WorksheetValueCount = 11;
inline constexpr const char* WorksheetFilter = "Airport (*.a3c)|*.a3c";

// Line 1 the airport line, lines 2-7 items 1-6, lines 8-11 items 11-14 (texts in UTF-8).
using Worksheet = std::array<std::string, WorksheetValueCount>;

// The unit the SID gradient (line 8) is written in; NotKept for a file of eleven lines.
enum class SidUnit { NotKept, Percent, FeetPerNm };
inline constexpr const char* SidUnitPercentText = "%";
inline constexpr const char* SidUnitFeetPerNmText = "ft/nm";

// `endThreshold`: the displaced threshold in feet ("" for none), written only with a unit.
std::string FormatWorksheet(const Worksheet& w, SidUnit unit = SidUnit::NotKept, const std::string& endThreshold = "");

// The SID gradient `text` kept in `unit`, in percent when `percent` or else in ft/nm: a number
// kept in the other unit converted (to 0.01 % or 0.1 ft/nm); any other text, and a gradient
// whose unit was not kept or is the one chosen, as it is.
std::string SidGradientInUnit(const std::string& text, SidUnit unit, bool percent);

// The eleven values of a file's bytes: eleven lines, each one value in double quotes without
// control characters, an optional twelfth naming the SID gradient's unit and after it an
// optional thirteenth holding a displaced threshold (one number of feet above 0), then at most
// empty lines. Anything else is no worksheet and gives nothing. A leading UTF-8 byte-order mark
// is skipped, and the texts are then read as UTF-8. `unit`, when given, receives the unit
// kept; `endThreshold` the threshold ("" for none).
std::optional<Worksheet> ParseWorksheet(std::string_view bytes, SidUnit* unit = nullptr,
                                        std::string* endThreshold = nullptr);

// Writes the file whole (a failed write leaves any old file); false when it failed, and then
// `failure`, when given, receives the error, which names the file and the system's reason.
bool SaveWorksheet(const std::filesystem::path& path, const Worksheet& w,
                   std::optional<FileWriteError>* failure = nullptr, SidUnit unit = SidUnit::NotKept,
                   const std::string& endThreshold = "");
// Reads a file; nothing when it cannot be read or is no worksheet, and then `refusal`, when
// given, receives what to tell the user, naming the file. `unit` and `endThreshold` as for
// ParseWorksheet.
std::optional<Worksheet> OpenWorksheet(const std::filesystem::path& path, std::string* refusal = nullptr,
                                       SidUnit* unit = nullptr, std::string* endThreshold = nullptr);

}  // namespace takeoff
