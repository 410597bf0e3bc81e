// The identifiers the airport search benchmarks and instruction counts look for
// in the shipped database: the last airport of the airport file (whatever the
// edition holds last) and an identifier no airport has. Both make a search read
// the whole airport file, and every search reads the whole runway file.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

// The shipped database, data/ in the source tree.
std::filesystem::path ShippedDatabase();
// Field 3 of the airport file's last record.
std::string LastAirportIdentifier(const std::filesystem::path& folder);
inline constexpr const char* kUnknownIdentifier = "QQ9Q";

}  // namespace bench
