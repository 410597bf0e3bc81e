#pragma once
// The airport and runway database reader and its field decoders.
//
// The reader state lives as long as the program runs (also while the airport
// data window is closed); the window's Search calls FirstSearch and then reads
// the state and calls the decoders. Arrays are indexed as the record fields are
// numbered: AirportFields[k] is field k (1..23), RunwayTable[r][f] field f
// (1..26) of the r-th runway (1..10); element 0 is unused.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace airports {

inline constexpr int kAirportFieldCount = 23;
inline constexpr int kRunwayFieldCount = 26;
inline constexpr int kMaxRunways = 10;
inline constexpr int kNoHeading = -9999;

// File names in the program folder; the database update writes them in lower case,
// and names there are matched without regard to case.
inline constexpr const char* kAirportFileName = "Dvbhp1.hlp";
inline constexpr const char* kRunwayFileName = "Dvbhp2.hlp";
// The installed edition's date stamp, with the figures of both files when the edition
// carries them; a stamp is one short line.
inline constexpr const char* kInstalledStampFileName = "DBdatumc.txt";
inline constexpr std::size_t kMaxStampBytes = 1 << 16;

// What kept a search from reading the database. The window checks this before
// AirportNotFound: a missing or unreadable file, or one without a single record, is not
// an unknown airport, and neither is a pair of files that are not the edition their
// stamp describes (damaged, or of two editions), nor an airport file whose last record is
// cut short when that record is the one found or the identifier is not found before it.
// Where several hold, the one told is the first in the order they are listed: an unreadable
// runway file before the airport file's cut record, since the whole database needs putting
// right then. A date stamp that is there but cannot be read whole leaves the pair unchecked,
// and it is not searched so.
enum class DatabaseFault {
    None,
    AirportFileUnreadable,
    RunwayFileUnreadable,
    EditionMismatch,
    AirportRecordCut,
    StampUnreadable,
};

// The file `name` in `folder`, matched without regard to case; `folder / name`
// when no such file exists.
std::filesystem::path ProgramFile(const std::filesystem::path& folder, const std::string& name);

class EditionCheckMemo;
EditionCheckMemo& InstalledEditionChecks();

class AirportReader {
public:
    // `editionChecks` remembers whether the installed pair is its stamp's edition: the
    // program's one unless a test or a benchmark brings its own.
    explicit AirportReader(std::filesystem::path programFolder,
                           EditionCheckMemo& editionChecks = InstalledEditionChecks());

    // Finds the airport whose identifier equals `identifier` exactly (case
    // matters), or else the one whose other identifier form it is (80D for K80D, as the
    // edition writes it after the facility type in field 1), and collects its runways, both
    // files read from their beginning.
    // Fills AirportFields, RunwayTable, RunwayCount, AirportNotFound,
    // RunwayNotFound, RunwaysIgnored and Fault; returns Fault.
    DatabaseFault FirstSearch(const std::string& identifier);

    // Fuel grades of a fuel code text into FuelText, in the table's order. The
    // grades found are removed from `tBuffer`.
    void ReadFuel(std::string& tBuffer);

    // Surface materials and condition of a surface code text into SurfaceText.
    // The codes found are removed from `surfaceCodes`.
    void FindRWYsurface(std::string& surfaceCodes);

    // Magnetic variation of the airport and the true and magnetic heading of one
    // end of runway J (1..10): the first end when B is 1, else the second.
    void FindMagHeading(int J, int B);

    std::array<std::string, kAirportFieldCount + 1> AirportFields;
    std::array<std::array<std::string, kRunwayFieldCount + 1>, kMaxRunways + 1> RunwayTable;
    std::int16_t RunwayCount = 0;
    bool AirportNotFound = false;
    bool RunwayNotFound = false;
    // Runway records of the airport beyond the table's ten, left out of it, and their
    // designators ("16L/34R", as stored), in the file's order.
    int RunwaysIgnored = 0;
    std::vector<std::string> IgnoredRunways;
    DatabaseFault Fault = DatabaseFault::None;

    std::string FuelText;
    std::string SurfaceText;
    std::int16_t MagVariation = 0;      // degrees, west positive
    std::int16_t EndTrueHeading = 0;    // 1..360 (north is 360); 0 for an end without one
    std::int16_t EndMagHeading = 0;     // kNoHeading for an end without a true heading

private:
    std::filesystem::path folder_;
    EditionCheckMemo* editionChecks_;
};

} // namespace airports
