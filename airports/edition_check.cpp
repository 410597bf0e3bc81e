#include "airports/edition_check.h"

#include "airports/airport_reader.h"
#include "core/atomicfile.h"
#include "core/sha256.h"

#include <system_error>
#include <vector>

namespace airports {

namespace {

// Calls `onRecord` with each line that is not empty; a line ends at CR or LF.
template <typename F>
void ForEachRecordLine(std::string_view bytes, F&& onRecord)
{
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        if (end > start && !onRecord(bytes.substr(start, end - start))) return;
        start = end + 1;
    }
}

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<std::size_t> Count(std::string_view item)
{
    if (item.empty() || item.size() > 12) return std::nullopt;
    std::size_t n = 0;
    for (const char c : item) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    return n;
}

std::optional<std::string> Hash(std::string_view item)
{
    if (item.size() != 64) return std::nullopt;
    std::string hex(item);
    for (char& c : hex) {
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    return hex;
}

std::size_t RecordCount(std::string_view bytes)
{
    std::size_t n = 0;
    ForEachRecordLine(bytes, [&](std::string_view) { return ++n, true; });
    return n;
}

// Whether `now` records keep at least nine tenths of `installed`.
bool KeepsNineTenths(std::size_t now, std::size_t installed) { return 10 * now >= 9 * installed; }

}  // namespace

bool IsDatabaseFile(std::string_view bytes, DatabaseFileKind kind)
{
    const std::size_t fieldCount = kind == DatabaseFileKind::Airport ? 23 : 26;
    std::size_t records = 0;
    bool whole = true;
    ForEachRecordLine(bytes, [&](std::string_view line) {
        std::size_t commas = 0;
        for (const char c : line) {
            const int stored = static_cast<unsigned char>(c);
            if (stored <= kStoredLowerBound) return whole = false;
            if (stored - kCodeShift == ',') ++commas;
        }
        if (commas != fieldCount || static_cast<unsigned char>(line.back()) - kCodeShift != ',') return whole = false;
        ++records;
        return true;
    });
    return whole && records > 0;
}

FileFigures FiguresOf(std::string_view bytes)
{
    FileFigures figures;
    Sha256 hash;
    ForEachRecordLine(bytes, [&](std::string_view line) {
        hash.update(line);
        hash.update("\r\n");
        ++figures.records;
        return true;
    });
    figures.sha256 = hash.hexDigest();
    return figures;
}

std::optional<EditionFigures> ReadEditionFigures(std::string_view stampText)
{
    const std::string_view line = stampText.substr(0, stampText.find_first_of("\r\n"));
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        items.push_back(Trimmed(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (items.size() != 5) return std::nullopt;
    const auto airportRecords = Count(items[1]);
    const auto airportHash = Hash(items[2]);
    const auto runwayRecords = Count(items[3]);
    const auto runwayHash = Hash(items[4]);
    if (!airportRecords || !airportHash || !runwayRecords || !runwayHash) return std::nullopt;
    return EditionFigures{{*airportRecords, *airportHash}, {*runwayRecords, *runwayHash}};
}

InstalledRecords CountInstalledRecords(const std::filesystem::path& programFolder)
{
    auto records = [&](const char* name) -> std::size_t {
        const std::filesystem::path file = ProgramFile(programFolder, name);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return 0;
        const auto bytes = ReadFileBytes(file);
        return bytes ? RecordCount(*bytes) : 0;
    };
    return {records(kAirportFileName), records(kRunwayFileName)};
}

bool MatchesFigures(const EditionFigures& figures, std::string_view airportBytes, std::string_view runwayBytes)
{
    return FiguresOf(airportBytes) == figures.airports && FiguresOf(runwayBytes) == figures.runways;
}

std::optional<EditionFigures> InstalledEditionFigures(const std::filesystem::path& programFolder)
{
    const auto stamp = ReadFileBytes(ProgramFile(programFolder, kInstalledStampFileName), kMaxStampBytes);
    if (!stamp) return std::nullopt;
    return ReadEditionFigures(*stamp);
}

InstalledEdition CheckInstalledEdition(const std::filesystem::path& programFolder)
{
    const auto figures = InstalledEditionFigures(programFolder);
    if (!figures) return InstalledEdition::Unchecked;
    // A missing file holds no records; one that is there but cannot be read says nothing
    // about the edition, and is told as what it is.
    auto contents = [&](const char* name) -> std::optional<std::string> {
        const std::filesystem::path file = ProgramFile(programFolder, name);
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) return std::string();
        return ReadFileBytes(file);
    };
    const auto airports = contents(kAirportFileName);
    if (!airports) return InstalledEdition::AirportFileUnreadable;
    const auto runways = contents(kRunwayFileName);
    if (!runways) return InstalledEdition::RunwayFileUnreadable;
    return MatchesFigures(*figures, *airports, *runways) ? InstalledEdition::Whole : InstalledEdition::Differs;
}

EditionCheck CheckEdition(std::string_view stampText, std::string_view airportBytes, std::string_view runwayBytes,
                          const InstalledRecords& installed)
{
    if (!IsDatabaseFile(airportBytes, DatabaseFileKind::Airport) ||
        !IsDatabaseFile(runwayBytes, DatabaseFileKind::Runway))
        return EditionCheck::NotADatabaseFile;
    if (const auto stated = ReadEditionFigures(stampText)) {
        if (!MatchesFigures(*stated, airportBytes, runwayBytes)) return EditionCheck::FiguresDiffer;
        return EditionCheck::Whole;
    }
    if (!KeepsNineTenths(RecordCount(airportBytes), installed.airports) ||
        !KeepsNineTenths(RecordCount(runwayBytes), installed.runways))
        return EditionCheck::DropsTooManyRecords;
    return EditionCheck::Whole;
}

}  // namespace airports
