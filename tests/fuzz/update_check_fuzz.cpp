// What the database update reads before it installs anything: the first item of a date
// stamp, its number and whether it is a date, the figures a stamp carries, and the check of a new edition (the
// input's parts: stamp, airport file, runway file). A file accepted as one kind is whole
// records of that kind; an edition whose stamp states its files' own figures is installed
// exactly when both files are whole records, and an edition accepted is whole.
#include "fuzz_target.h"

#include "airports/airport_reader.h"
#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "airports/record_codec.h"

#include <array>
#include <cmath>

namespace {

template <std::size_t N>
void CheckAccepted(std::string_view bytes, airports::DatabaseFileKind kind)
{
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        std::array<std::string, N> fields;
        FUZZ_CHECK(airports::UnscrambleRecord(line, kind, fields));
    }
}

bool IsKind(std::string_view bytes, airports::DatabaseFileKind kind)
{
    const bool accepted = airports::IsDatabaseFile(bytes, kind);
    if (accepted && kind == airports::DatabaseFileKind::Airport)
        CheckAccepted<airports::kAirportFieldCount>(bytes, kind);
    if (accepted && kind == airports::DatabaseFileKind::Runway)
        CheckAccepted<airports::kRunwayFieldCount>(bytes, kind);
    return accepted;
}

}  // namespace

FUZZ_TARGET(update_check)
{
    using airports::DatabaseFileKind;
    const std::string item = airports::FirstItem(input);
    FUZZ_CHECK(item.size() <= input.size());
    for (const std::string_view stamp : {std::string_view(item), std::string_view(input)})
        if (const std::optional<double> number = airports::StampNumber(stamp)) FUZZ_CHECK(std::isfinite(*number));
    FUZZ_CHECK(!(IsKind(input, DatabaseFileKind::Airport) && IsKind(input, DatabaseFileKind::Runway)));
    // A stamp taken for a date is one that editions are compared by: eight digits, one number.
    if (airports::IsDateStamp(input)) FUZZ_CHECK(item.size() == 8 && airports::StampNumber(input).has_value());

    const std::string_view stamp = fuzz::Part(input, 0);
    const std::string_view airportFile = fuzz::Part(input, 1);
    const std::string_view runwayFile = fuzz::Part(input, 2);
    const bool whole = IsKind(airportFile, DatabaseFileKind::Airport) && IsKind(runwayFile, DatabaseFileKind::Runway);
    if (const auto figures = airports::ReadEditionFigures(stamp)) {
        FUZZ_CHECK(figures->airports.sha256.size() == 64 && figures->runways.sha256.size() == 64);
    }
    FUZZ_CHECK(airports::ReadStampFigures(stamp).revision <= airports::kMaxRevision);
    // Editions stand in one order: two stamps are never each after the other, and two of one
    // place in it are neither.
    const bool after = airports::NewerEdition(stamp, airportFile), before = airports::NewerEdition(airportFile, stamp);
    FUZZ_CHECK(!(after && before));
    if (airports::SameEditionOrder(stamp, airportFile)) FUZZ_CHECK(!after && !before);
    const airports::InstalledRecords none{};
    if (airports::CheckEdition(stamp, airportFile, runwayFile, none) == airports::EditionCheck::Whole)
        FUZZ_CHECK(whole);

    // The stamp the database builder would write for these two files.
    const airports::FileFigures a = airports::FiguresOf(airportFile);
    const airports::FileFigures r = airports::FiguresOf(runwayFile);
    const std::string ownStamp = std::string(item) + "," + std::to_string(a.records) + "," + a.sha256 + "," +
                                 std::to_string(r.records) + "," + r.sha256 + "\r\n";
    const auto own = airports::ReadEditionFigures(ownStamp);
    if (item.find_first_of(",\r\n") == std::string::npos) {
        FUZZ_CHECK(own.has_value());
        FUZZ_CHECK(own->airports == a && own->runways == r);
        FUZZ_CHECK((airports::CheckEdition(ownStamp, airportFile, runwayFile, none) == airports::EditionCheck::Whole) ==
                   whole);
    }
}
