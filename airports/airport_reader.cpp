#include "airports/airport_reader.h"

#include "airports/edition_check.h"
#include "airports/record_codec.h"
#include "core/storage/atomicfile.h"
#include "core/numbers.h"
#include "core/storage/programfile.h"

#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

namespace airports {

namespace {


// A database file's bytes, searched where they were read.
struct FileBytes {
    FileBuffer buffer;
    FileIdentity identity;   // of the file as it was read
    std::string_view bytes() const { return buffer.bytes(); }
};

// The whole file, read to its end whatever size it reports, or nothing when it is
// missing, cannot be read or holds no record (an empty file is no database).
std::optional<FileBytes> ReadWholeFile(const std::filesystem::path& file)
{
    FileIdentity identity;
    std::optional<FileBuffer> buffer = ReadFileBuffer(file, kMaxFileBytes, &identity);
    if (!buffer || buffer->bytes().find_first_not_of("\r\n") == std::string_view::npos) return std::nullopt;
    return FileBytes{std::move(*buffer), identity};
}

// Calls `onLine` with each line of the file until it returns false; a line ends at CR LF,
// CR or LF. Returns the start of the line that stopped the scan, or null when none did.
template <typename F>
const char* ForEachLine(std::string_view bytes, F&& onLine)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    LineEndFinder lineEnds(bytes);
    while (p < end) {
        const char* const start = p;
        p = lineEnds.Next(p);
        if (!onLine(std::string_view(start, static_cast<std::size_t>(p - start)))) return start;
        if (p < end && *p == '\r') ++p;
        if (p < end && *p == '\n') ++p;
    }
    return nullptr;
}

// Whether a search of the airport file met its last record cut short: found it (`foundAt`
// its stored line) or passed it without finding the airport (`foundAt` null). A file cut
// short ends inside its last record, whatever its stamp says. That record is not shown as
// an airport with its lost figures blank, and an identifier not found may have stood in the
// part that was lost. Only the last line is looked at.
bool MeetsCutLastRecord(const FileBytes& airportFile, const char* foundAt)
{
    const std::string_view lastRecord = LastStoredLine(airportFile.bytes());
    if (lastRecord.empty() || (foundAt != nullptr && foundAt != lastRecord.data())) return false;
    return !IsWholeRecord(lastRecord, kAirportFieldCount);
}

// Removes the first occurrence of `code` from `text`; false when it holds none.
bool RemoveFirst(std::string& text, std::string_view code)
{
    const std::size_t at = text.find(code);
    if (at == std::string::npos) return false;
    text.erase(at, code.size());
    return true;
}

// Rounds to the nearest whole number, halves to the even one, kept in 16 bits.
std::int16_t RoundHalfEven(double x)
{
    if (!(x > -32768.0 && x < 32767.0)) return x > 0 ? INT16_MAX : (x < 0 ? INT16_MIN : 0);
    const double low = std::floor(x);
    const double diff = x - low;
    double r = low;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(low, 2.0) != 0.0)) r = low + 1.0;
    return static_cast<std::int16_t>(r);
}

// Whether the airport record on a stored line has for its identifier (field 3) the other
// form of `identifier`: the same with a K added or taken away (80D and K80D).
bool HoldsOtherFormOf(std::string_view storedLine, const std::string& identifier)
{
    if (StoredFieldEquals(storedLine, DatabaseFileKind::Airport, 3, "K" + identifier)) return true;
    return identifier.size() > 1 && identifier.front() == 'K' &&
           StoredFieldEquals(storedLine, DatabaseFileKind::Airport, 3, std::string_view(identifier).substr(1));
}

} // namespace

std::filesystem::path ProgramFile(const std::filesystem::path& folder, const std::string& name)
{
    return ProgramFolderFile(folder, name);
}

AirportReader::AirportReader(std::filesystem::path programFolder, EditionCheckMemo& editionChecks)
    : folder_(std::move(programFolder)), editionChecks_(&editionChecks)
{
}

DatabaseFault AirportReader::FirstSearch(const std::string& identifier)
{
    AirportNotFound = false;
    RunwayNotFound = false;
    RunwaysIgnored = 0;
    IgnoredRunways.clear();
    Fault = DatabaseFault::None;
    const std::span<std::string> airportFields(AirportFields.data() + 1, kAirportFieldCount);

    auto fail = [&](DatabaseFault fault) {
        for (std::string& f : AirportFields) f.clear();
        RunwayCount = 0;
        Fault = fault;
        return Fault;
    };
    const auto airportBytes = ReadWholeFile(ProgramFile(folder_, kAirportFileName));
    if (!airportBytes) return fail(DatabaseFault::AirportFileUnreadable);
    const auto runwayBytes = ReadWholeFile(ProgramFile(folder_, kRunwayFileName));
    // An edition whose stamp carries its files' figures is searched only when both files
    // are what the stamp says, never as the airports of one edition with the runways of
    // another; a stamp that is there but cannot be read whole may hold figures they fail,
    // so they are not searched unchecked then either.
    const InstalledStamp stamp = runwayBytes ? ReadInstalledStamp(folder_) : InstalledStamp{};
    if (stamp.unreadable) return fail(DatabaseFault::StampUnreadable);
    if (stamp.figures && !editionChecks_->Matches(*stamp.figures, airportBytes->bytes(), airportBytes->identity,
                                                  runwayBytes->bytes(), runwayBytes->identity))
        return fail(DatabaseFault::EditionMismatch);

    // The stored line of the airport found, or null.
    const char* foundAt = ForEachLine(airportBytes->bytes(), [&](std::string_view line) {
        if (StoredFieldEquals(line, DatabaseFileKind::Airport, 3, identifier)) {
            UnscrambleRecord(line, DatabaseFileKind::Airport, airportFields);
            return false;   // the first record with the identifier is the airport
        }
        return true;
    });
    // A US field is known by its local code and by the code with a K before it (80D and
    // K80D); the edition keeps one as the identifier and the other after the facility type
    // in field 1. An identifier no airport has is looked for there, only then, so that an
    // airport's own identifier always comes first; the look is one search of the file's
    // bytes for the stored text, a small part of what the pass by lines costs. A record is
    // found so only when its identifier is the one typed with a K added or taken away: the
    // airport shown is always the one asked for, never one whose field 1 merely ends in the
    // text typed, nor one without an identifier.
    if (foundAt == nullptr && !identifier.empty()) {
        std::string_view rest = airportBytes->bytes();
        for (std::string_view line; !(line = FirstLineWithFieldOneTail(rest, identifier)).empty();) {
            if (HoldsOtherFormOf(line, identifier)) {
                UnscrambleRecord(line, DatabaseFileKind::Airport, airportFields);
                foundAt = line.data();
                break;
            }
            rest.remove_prefix(static_cast<std::size_t>(line.data() + line.size() - rest.data()));
        }
    }
    const bool found = foundAt != nullptr;
    // A runway file that cannot be read is the bigger fault: every airport lacks its runways,
    // not just the last one its figures, so it is the one told. Neither shows the cut record.
    if (MeetsCutLastRecord(*airportBytes, foundAt))
        return fail(runwayBytes ? DatabaseFault::AirportRecordCut : DatabaseFault::RunwayFileUnreadable);
    if (!found) {
        AirportNotFound = true;
        for (std::string& f : AirportFields) f.clear();
    }

    if (AirportFields[18] == "Y") AirportFields[18] = "Yes";
    else if (AirportFields[18] == "N") AirportFields[18] = "No";

    // An airport that was not found has no key; no runway record belongs to it.
    const std::string key = AirportFields[2];
    RunwayCount = 0;
    if (!runwayBytes) {
        Fault = DatabaseFault::RunwayFileUnreadable;
        return Fault;
    }
    if (!key.empty()) {
        ForEachLine(runwayBytes->bytes(), [&](std::string_view line) {
            if (!StoredFieldEquals(line, DatabaseFileKind::Runway, 1, key)) return true;
            if (RunwayCount == kMaxRunways) {
                ++RunwaysIgnored;
                std::array<std::string, kRunwayFieldCount> fields;
                UnscrambleRecord(line, DatabaseFileKind::Runway, std::span(fields));
                IgnoredRunways.push_back(fields[4] + "/" + fields[11]);
                return true;
            }
            ++RunwayCount;
            auto& slot = RunwayTable[static_cast<std::size_t>(RunwayCount)];
            UnscrambleRecord(line, DatabaseFileKind::Runway, std::span(slot.data() + 1, kRunwayFieldCount));
            return true;
        });
    }
    RunwayNotFound = RunwayCount == 0;
    return Fault;
}

void AirportReader::ReadFuel(std::string& tBuffer)
{
    // Longer grades come before the shorter ones they contain, so "100LL" is not
    // also reported as "100", nor "A1+" as "A1" or "A".
    struct Grade { std::string_view code; std::string_view prefix; };
    static constexpr Grade kGrades[] = {
        {"100LL", ""}, {"A1+", "Jet "}, {"A1", "Jet "}, {"B+", "Jet "}, {"B", "Jet "},
        {"100", ""},   {"115", ""},     {"80", ""},     {"MOGAS", ""},  {"A", "Jet "},
    };
    FuelText.clear();
    if (tBuffer.empty()) return;
    for (const Grade& g : kGrades) {
        if (!RemoveFirst(tBuffer, g.code)) continue;
        if (!FuelText.empty()) FuelText += ", ";
        FuelText += g.prefix;
        FuelText += g.code;
    }
}

void AirportReader::FindRWYsurface(std::string& surfaceCodes)
{
    struct Code { std::string_view code; std::string_view text; };
    static constexpr Code kMaterials[] = {
        {"CONC", "CONCRETE"}, {"ASPH", "ASPHALT"}, {"TURF", "TURF"}, {"DIRT", "DIRT"},
    };
    static constexpr Code kConditions[] = {
        {"-E", "(Excellent) "}, {"-G", "(Good) "}, {"-F", "(Fair) "}, {"-P", "(Poor) "}, {"-L", "(Failed) "},
    };
    SurfaceText.clear();
    if (surfaceCodes.empty()) return;
    for (const Code& m : kMaterials) {
        if (!RemoveFirst(surfaceCodes, m.code)) continue;
        if (!SurfaceText.empty()) SurfaceText += ", ";
        SurfaceText += m.text;
    }
    std::string_view condition;
    for (const Code& c : kConditions) {
        if (RemoveFirst(surfaceCodes, c.code)) condition = c.text;
    }
    SurfaceText += condition;
}

void AirportReader::FindMagHeading(int J, int B)
{
    int degrees = 0;
    for (const char c : AirportFields[14]) {
        if (c >= '0' && c <= '9' && degrees < 3000) degrees = degrees * 10 + (c - '0');
    }
    // East variation is subtracted from a true heading, west added; no letter counts as west.
    const std::size_t letter = AirportFields[14].find_last_of("EW");
    const int sign = letter != std::string::npos && AirportFields[14][letter] == 'E' ? -1 : 1;
    MagVariation = static_cast<std::int16_t>(degrees * sign);

    static const std::string kNone;
    const bool validRunway = J >= 1 && J <= kMaxRunways;
    const std::string& trueField =
        validRunway ? RunwayTable[static_cast<std::size_t>(J)][B == 1 ? 6 : 13] : kNone;
    // A true heading that is not one number ("8 5", "85T") gives no heading, as an empty one.
    const bool heading = IsOneNumber(trueField);
    EndTrueHeading = heading ? RoundHalfEven(Val(trueField)) : 0;
    // A heading of north is 360, as a runway's heading is written: 0.5 rounds to 0, and a
    // source may write 0 or 360 for the same direction.
    if (heading && EndTrueHeading == 0) EndTrueHeading = 360;

    int magnetic = EndTrueHeading + MagVariation;
    if (magnetic > 360) magnetic -= 360;
    if (magnetic < 0) magnetic += 360;
    EndMagHeading = static_cast<std::int16_t>(magnetic);
    if (!heading) EndMagHeading = kNoHeading;
}

} // namespace airports
