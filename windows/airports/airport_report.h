#pragma once
// The airport data window's report: the airport's lines and, for each runway, its lines
// and those of both ends, built from the reader's state after a search. On the way it
// works out each end's magnetic heading and slope, which a pick writes into a case.
//
// Texts are UTF-8 with CR LF line ends.

#include "airports/airport_reader.h"
#include "windows/cases/runway_length.h"

#include <array>
#include <optional>
#include <string>

namespace airports {

// Runway end e of runway r: e = 2r - 1 the first end, e = 2r the second; elements 1..20.
struct RunwayEndTables {
    // Degrees magnetic (true for an end named by true north, "02T"), 9999 without a heading.
    std::array<double, 2 * kMaxRunways + 1> EndHeadings{};
    std::array<double, 2 * kMaxRunways + 1> EndSlopes{};    // percent, positive uphill
    // Whether the slope is known: one or both end elevations, or the length, may be missing.
    std::array<bool, 2 * kMaxRunways + 1> SlopeKnown{};
    // The end's displaced threshold in feet; 0 when it has none.
    std::array<double, 2 * kMaxRunways + 1> EndDisplaced{};
};

// How far above the airport's elevation, which a pick writes as the case's field elevation, an
// end's threshold may lie before the report says so.
inline constexpr double kThresholdAboveAirportFt = 50;

inline constexpr double kNoEndHeading = 9999;

// What a pick writes into a case's box for a figure the database does not hold, so that the
// box says so and Go asks the pilot for it.
inline constexpr const char* UnknownFigure = cases::UnknownFigure;

// The runway record's fields, read by no older reader, that carry each end's displaced
// threshold in feet, and the runway's remarks (where its figures come from, which source
// calls it closed), a text shown as it stands.
inline constexpr int kFirstEndDisplacedField = 8;
inline constexpr int kSecondEndDisplacedField = 15;
inline constexpr int kRunwayRemarksField = 9;

// The search takes an airport's identifier (LKPR, KDEN, 80D), not the three-letter code
// of an airline timetable: for a text of three letters, the line that says so under the
// report's first line, or under "Database does not contain this item!"; "" for any other text.
std::string IdentifierNotice(const std::string& typed);

// Whether a designator names its runway by true (or grid) north ("02T", "17LT"), as in
// polar regions where magnetic headings are of no use.
bool NamedByTrueNorth(const std::string& designator);

// What the report shows for the fuel and oxygen an airport's record holds nothing of: an empty
// line would read as "none here", where the database only does not know.
inline constexpr const char* NotInDatabase = "not in the database";

// The slope of one end in percent from the runway length and the elevations of this end
// and the other end (field texts): none when the length or an elevation is missing (or
// reads 0 for the length), since the database then does not tell it; rounded up at the half
// to hundredths; below 0.02 in size it counts as level.
std::optional<double> EndSlope(const std::string& lengthField, const std::string& thisEndElevation,
                               const std::string& otherEndElevation);

// The report of the airport found by the reader's last search (not for an airport that
// was not found) for the text `typed` into the identifier box. Runs the reader's decoders
// and fills the end tables for every runway.
std::string BuildAirportReport(AirportReader& reader, RunwayEndTables& ends, const std::string& typed = "");

}  // namespace airports
