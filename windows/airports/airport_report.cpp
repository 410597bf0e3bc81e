#include "windows/airports/airport_report.h"

#include "core/codepage.h"
#include "core/numbers.h"
#include "windows/ui/richtextbox.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace airports {

namespace {

const std::string kLineEnd = "\r\n";

// A database field as text of the program (the files hold Windows-1252).
std::string Field(const std::string& stored) { return Cp1252ToUtf8(stored); }

// A line no longer than the box lays out at once: a field of an installed database may be
// longer than any the builder writes (a hand-made or older edition), and one line of a
// megabyte would hold the program for minutes.
std::string WithinTheGuard(const std::string& utf8)
{
    const auto most = static_cast<std::size_t>(ui::MaxShownLineChars);
    if (utf8.size() <= most) return utf8;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && chars++ == most) return utf8.substr(0, i);
    return utf8;
}

std::string Repeated(const char* utf8Char, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i) s += utf8Char;
    return s;
}

std::string OrNotInDatabase(const std::string& shown) { return shown.empty() ? NotInDatabase : shown; }

// A figure of the database with its unit, or what the report says for one it does not hold.
std::string FeetOrNotInDatabase(const std::string& field)
{
    return IsOneNumber(field) ? Field(field) + " ft" : std::string(NotInDatabase);
}

// A frequency written with three characters ("123") is a whole number of megahertz.
std::string Frequency(const std::string& field)
{
    return field.size() == 3 ? Field(field) + ".00" : Field(field);
}

}  // namespace

std::string IdentifierNotice(const std::string& typed)
{
    const bool threeLetters =
        typed.size() == 3 && std::all_of(typed.begin(), typed.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!threeLetters) return {};
    return "The search takes airport identifiers (such as LKPR or KDEN), not three-letter IATA codes: " + typed +
           " was searched as an identifier.";
}

bool NamedByTrueNorth(const std::string& designator)
{
    std::size_t digits = 0;
    while (digits < designator.size() && designator[digits] >= '0' && designator[digits] <= '9') ++digits;
    if (digits == 0 || digits > 2) return false;
    std::string_view rest(designator);
    rest.remove_prefix(digits);
    return rest == "T" || rest == "LT" || rest == "CT" || rest == "RT";
}

std::optional<double> EndSlope(const std::string& lengthField, const std::string& thisEndElevation,
                               const std::string& otherEndElevation)
{
    // A field that is not one number is taken as missing, as an empty one: no slope.
    if (!IsOneNumber(lengthField) || !IsOneNumber(thisEndElevation) || !IsOneNumber(otherEndElevation))
        return std::nullopt;
    const double length = Val(lengthField);
    if (length == 0) return std::nullopt;
    double slope = (Val(otherEndElevation) - Val(thisEndElevation)) * 100 / length;
    slope = std::floor(slope * 100 + 0.5) / 100;
    if (std::fabs(slope) < 0.02) slope = 0;
    return slope;
}

namespace {

// The airport's own lines: where it is, its elevation and variation, how many runways it has,
// its fuel, oxygen, NOTAM and frequencies.
void AddAirportLines(std::string& t, AirportReader& reader, const std::string& typed)
{
    const auto& A = reader.AirportFields;
    auto line = [&t](const std::string& s) { t += WithinTheGuard(s) + kLineEnd; };
    auto empty = [&t] { t += kLineEnd; };

    line(" Airport Location: " + std::string(" (") + Field(A[3]) + ") " + "    " + Field(A[8]));
    if (const std::string notice = IdentifierNotice(typed); !notice.empty()) line(" " + notice);
    // The date the edition's source data were compiled: it tells how current they are, and is
    // no date from which they are in force.
    line(" Source Date:       " + Field(A[4]) + " (when the source data were compiled; not an effective date)");
    line(" City, State:       " + Field(A[7]) + ", " + Field(A[5]));
    empty();
    line(" Airp. Elevation:   " + (IsOneNumber(A[13]) ? Field(A[13]) + " ft" : std::string(NotInDatabase)));
    line(" Mag. Variation:    " + Field(A[14]) + " (" + Field(A[15]) + ")");
    line(" Airp. Latitude, (Lat. sec.):    " + Field(A[9]) + ",  (" + Field(A[10]) + ")");
    line(" Airp. Longitude, (Long. sec.):  " + Field(A[11]) + ", (" + Field(A[12]) + ")");
    if (!A[16].empty()) line(" Traffic Pattern Altitude:       " + Field(A[16]) + " ft");

    const int count = reader.RunwayCount;
    // The count is the airport's; only the first ten fit the table, and the rest are named.
    const int all = count + reader.RunwaysIgnored;
    if (all == 1) {
        empty();
        line(" --" + std::to_string(all) + " Runway" + "-- ");
    } else if (all >= 2) {
        empty();
        line("   --" + std::to_string(all) + " Runways" + "-- ");
    } else {
        line(" No Runway Information");
    }
    if (!reader.IgnoredRunways.empty()) {
        std::string names;
        for (const std::string& n : reader.IgnoredRunways) names += (names.empty() ? "" : ", ") + Field(n);
        line(" Runways not shown (only the first " + std::to_string(kMaxRunways) + " are): " + names);
    }
    empty();

    std::string fuelCodes = A[19];
    reader.ReadFuel(fuelCodes);
    line(" Fuel Available:    " + OrNotInDatabase(Field(reader.FuelText)));
    line(" Bottled Oxygen Type: " + OrNotInDatabase(Field(A[20])));
    line(" Bulk Oxygen Type:    " + OrNotInDatabase(Field(A[21])));
    empty();
    if (!A[18].empty()) line(" NOTAM Service:     " + Field(A[18]));
    if (!A[17].empty()) line(" NOTAM Facility ID: " + Field(A[17]));
    if (!A[22].empty()) line(" UNICOM Frequency:  " + Frequency(A[22]));
    if (!A[23].empty()) line(" CTAF Frequency:    " + Frequency(A[23]));
    line(std::string(70, '-'));
}

// The lines of one end (`side` 0 or 1) of runway `r`, whose heading, slope and displaced
// threshold go into `ends` as they are said.
void AddEndLines(std::string& t, AirportReader& reader, RunwayEndTables& ends, int r, int side)
{
    const auto& A = reader.AirportFields;
    const auto& R = reader.RunwayTable[static_cast<std::size_t>(r)];
    auto line = [&t](const std::string& s) { t += WithinTheGuard(s) + kLineEnd; };
    auto empty = [&t] { t += kLineEnd; };
    struct EndFields { int designator, elevation, otherElevation, displaced, tora, toda, asda, flag; };
    const EndFields endFields[2] = {{5, 7, 14, kFirstEndDisplacedField, 20, 21, 22, 1},
                                    {12, 14, 7, kSecondEndDisplacedField, 24, 25, 26, 0}};
    const EndFields& f = endFields[side];
    const std::size_t e = static_cast<std::size_t>(2 * r - 1 + side);
    const std::string& designator = R[static_cast<std::size_t>(f.designator)];
    line("     Runway " + Field(designator));
    reader.FindMagHeading(r, f.flag);
    if (reader.EndMagHeading == kNoHeading) {
        line("        Magn./True Heading:  " + std::string(NotInDatabase));
        ends.EndHeadings[e] = kNoEndHeading;
    } else if (NamedByTrueNorth(designator)) {
        // Named by true (or grid) north: its winds are given the same way, and a
        // magnetic heading would contradict its name.
        line("        True Heading:  " + std::to_string(reader.EndTrueHeading) +
             " (named by true north; no magnetic heading)");
        ends.EndHeadings[e] = reader.EndTrueHeading;
    } else {
        line("        Magn./True Heading:  " + std::to_string(reader.EndMagHeading) + " / " +
             std::to_string(reader.EndTrueHeading));
        ends.EndHeadings[e] = reader.EndMagHeading;
    }
    const std::optional<double> slope = EndSlope(R[2], R[static_cast<std::size_t>(f.elevation)],
                                                 R[static_cast<std::size_t>(f.otherElevation)]);
    ends.SlopeKnown[e] = slope.has_value();
    ends.EndSlopes[e] = slope.value_or(0);
    std::string slopeLine = "        Runway Slope: ";
    if (!slope) slopeLine += NotInDatabase;
    else if (*slope > 0) slopeLine += NumText(*slope) + " % (Up)";
    else if (*slope < 0) slopeLine += NumText(*slope) + " % (Down)";
    else slopeLine += "0 %";  // a level runway: an empty figure would read as one not known
    line(slopeLine);
    // A displaced threshold shortens the runway for a landing on this end, not for a
    // takeoff from it.
    const std::string& displaced = R[static_cast<std::size_t>(f.displaced)];
    ends.EndDisplaced[e] = IsOneNumber(displaced) && Val(displaced) > 0 ? Val(displaced) : 0;
    if (ends.EndDisplaced[e] > 0) {
        std::string shown = "        Displaced Threshold: " + NumText(ends.EndDisplaced[e]) + " ft";
        // The length a landing pick writes, from the one rule every way into a case follows.
        const std::string landing =
            cases::CaseLength(MainWindow::Landing, QString::fromStdString(R[2]),
                              QString::fromStdString(NumText(ends.EndDisplaced[e])))
                .toStdString();
        if (IsOneNumber(landing)) shown += " (landing length " + landing + " ft)";
        else if (IsOneNumber(R[2])) shown += " (not shorter than the runway: no landing length)";
        line(shown);
    }
    // A pick writes the airport's elevation as the case's field elevation; a threshold
    // well above it is said, for the pilot to enter the threshold's instead.
    const std::string& elevation = R[static_cast<std::size_t>(f.elevation)];
    if (IsOneNumber(elevation) && IsOneNumber(A[13]) &&
        Val(elevation) - Val(A[13]) > kThresholdAboveAirportFt)
        line("        Threshold Elevation: " + NumText(Val(elevation)) + " ft (" +
             NumText(Val(elevation) - Val(A[13])) + " ft above the airport elevation a pick writes)");
    const std::string& tora = R[static_cast<std::size_t>(f.tora)];
    const std::string& toda = R[static_cast<std::size_t>(f.toda)];
    const std::string& asda = R[static_cast<std::size_t>(f.asda)];
    if (!tora.empty()) line("            TORA:  " + Field(tora));
    if (!toda.empty()) line("            TODA:  " + Field(toda));
    if (!asda.empty()) {
        line("            ASDA:  " + Field(asda));
        empty();
    }
}

}  // namespace

std::string BuildAirportReport(AirportReader& reader, RunwayEndTables& ends, const std::string& typed)
{
    std::string t;
    auto line = [&t](const std::string& s) { t += WithinTheGuard(s) + kLineEnd; };
    auto empty = [&t] { t += kLineEnd; };

    AddAirportLines(t, reader, typed);
    const int count = reader.RunwayCount;
    for (int r = 1; r <= count && r <= kMaxRunways; ++r) {
        const auto& R = reader.RunwayTable[static_cast<std::size_t>(r)];
        line("Runway " + Repeated("\u00BB", 12) + " " + Field(R[5]) + "/" + Field(R[12]) + " " +
             Repeated("\u00AB", 12));
        // Why the runway's figures are what they are: where it lies, which source calls it closed.
        const std::string& remarks = R[static_cast<std::size_t>(kRunwayRemarksField)];
        if (!remarks.empty()) line("       Remarks: " + Field(remarks));
        line("       Length: " + FeetOrNotInDatabase(R[2]));
        line("       Width:  " + FeetOrNotInDatabase(R[3]));
        std::string surfaceCodes = R[4];
        reader.FindRWYsurface(surfaceCodes);
        line("    Surface  Type(Condition): " + OrNotInDatabase(Field(reader.SurfaceText)));
        empty();

        for (int side = 0; side < 2; ++side) AddEndLines(t, reader, ends, r, side);
    }
    return t;
}

}  // namespace airports
