#pragma once
// Editions for the update's tests: a file cut after its first lines, and the stamp the
// database builder writes for two files (the date, then each file's record count and
// SHA-256).

#include "airports/edition_check.h"

#include <string>

// The first `lines` lines of a database file, each with its CR LF: a transfer that ended
// at a line boundary.
inline std::string FirstLines(const std::string& bytes, std::size_t lines)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines; ++i) at = bytes.find("\r\n", at) + 2;
    return bytes.substr(0, at);
}

inline std::string EditionStamp(const std::string& date, const std::string& airportBytes,
                                const std::string& runwayBytes)
{
    const auto a = airports::FiguresOf(airportBytes);
    const auto r = airports::FiguresOf(runwayBytes);
    return date + "," + std::to_string(a.records) + "," + a.sha256 + "," + std::to_string(r.records) + "," + r.sha256;
}
