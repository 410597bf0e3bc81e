#pragma once
// The airport data window's report: the airport's lines and, for each runway, its lines
// and those of both ends, built from the reader's state after a search. On the way it
// works out each end's magnetic heading and slope, which a pick writes into a case.
//
// Texts are UTF-8 with CR LF line ends.

#include "airports/airport_reader.h"

#include <array>
#include <string>

namespace airports {

// Runway end e of runway r: e = 2r - 1 the first end, e = 2r the second; elements 1..20.
struct RunwayEndTables {
    std::array<double, 2 * kMaxRunways + 1> EndHeadings{};  // degrees magnetic, 9999 without a heading
    std::array<double, 2 * kMaxRunways + 1> EndSlopes{};    // percent, positive uphill
};

inline constexpr double kNoEndHeading = 9999;

// What the report shows for the fuel and oxygen an airport's record holds nothing of: an empty
// line would read as "none here", where the database only does not know.
inline constexpr const char* NotInDatabase = "not in the database";

// The slope of one end in percent from the runway length and the elevations of this end
// and the other end (field texts): 0 when the length reads 0 or an elevation is missing;
// rounded up at the half to hundredths; below 0.02 in size it counts as level.
double EndSlope(const std::string& lengthField, const std::string& thisEndElevation,
                const std::string& otherEndElevation);

// The report of the airport found by the reader's last search (not for an airport that
// was not found). Runs the reader's decoders and fills the end tables for every runway.
std::string BuildAirportReport(AirportReader& reader, RunwayEndTables& ends);

}  // namespace airports
