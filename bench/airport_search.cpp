/*
 * Finds the search benchmarks' targets: the shipped database folder, and the identifier in the
 * airport file's last record, which is read whole and unscrambled.
 */
#include "bench/airport_search.h"

#include <array>
#include <fstream>
#include <iterator>

#include "airports/airport_reader.h"
#include "airports/record_codec.h"

namespace bench {

std::filesystem::path ShippedDatabase() { return std::filesystem::path(TAVRIN_SOURCE_DIR) / "data"; }

std::string LastAirportIdentifier(const std::filesystem::path& folder) {
  std::ifstream in(airports::ProgramFile(folder, airports::kAirportFileName), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Trailing line ends are skipped, so the last non-empty line is the record; an empty or missing
  // file, or one of line ends only, gives an empty identifier.
  std::size_t end = bytes.find_last_not_of("\r\n");
  if (end == std::string::npos) return {};
  const std::size_t start = bytes.find_last_of("\r\n", end);
  // With no earlier line end the record starts at byte 0; for "A\r\nB\r\n", end is 3, start is 2,
  // and the line is "B".
  const std::string_view line(bytes.data() + (start == std::string::npos ? 0 : start + 1),
                              end - (start == std::string::npos ? 0 : start + 1) + 1);
  std::array<std::string, airports::kAirportFieldCount> fields;
  airports::UnscrambleRecord(line, airports::DatabaseFileKind::Airport, fields);
  return fields[2];
}

}  // namespace bench
