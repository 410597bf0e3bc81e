// The airport database reader over an airport file, a runway file and an identifier (the
// input's three parts): the airport found is the one asked for (by its identifier or the
// identifier's other form), its runways are its own and at most ten, and their fields decode.
#include "fuzz_target.h"

#include "airports/airport_reader.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <utility>
#include <unistd.h>

namespace {

// One folder for the whole run of the program, holding the two database files; removed
// when the program ends.
struct Folder {
    Folder() { std::filesystem::create_directories(path); }
    ~Folder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tavrin_fuzz_airports_" + std::to_string(::getpid()));
};

// The airport found is the one asked for: its identifier is the one typed, or the one typed
// is its other form (the identifier with a K added or taken away), which its field 1 names
// after a blank.
bool IsTheAirportAskedFor(const std::array<std::string, airports::kAirportFieldCount + 1>& fields,
                          const std::string& typed)
{
    const std::string& own = fields[3];
    if (own == typed) return true;
    const bool otherForm = !own.empty() && !typed.empty() && (own == "K" + typed || typed == "K" + own);
    const std::string& first = fields[1];
    return otherForm && first.size() > typed.size() && first.compare(first.size() - typed.size(), typed.size(), typed) == 0 &&
           first[first.size() - typed.size() - 1] == ' ';
}

}  // namespace

FUZZ_TARGET(airport_reader)
{
    static const Folder folderOfTheRun;
    const std::filesystem::path& folder = folderOfTheRun.path;
    // Written plainly: flushing to the disk would only slow the fuzzer down.
    for (const auto& [name, bytes] : {std::pair{airports::kAirportFileName, fuzz::Part(input, 0)},
                                      std::pair{airports::kRunwayFileName, fuzz::Part(input, 1)}}) {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        FUZZ_CHECK(out.good());
    }
    const std::string identifier(fuzz::Part(input, 2));

    airports::AirportReader reader(folder);
    // A file without a single record is no database; any other is searched. An airport file
    // that cannot be read is told first, then a runway file that cannot be read, whatever
    // else is wrong with the airport file.
    auto holdsARecord = [&](int part) { return fuzz::Part(input, part).find_first_not_of("\r\n") != std::string_view::npos; };
    const airports::DatabaseFault fault = reader.FirstSearch(identifier);
    if (!holdsARecord(0)) {
        FUZZ_CHECK(fault == airports::DatabaseFault::AirportFileUnreadable);
        return;
    }
    if (!holdsARecord(1)) {
        FUZZ_CHECK(fault == airports::DatabaseFault::RunwayFileUnreadable);
        FUZZ_CHECK(reader.RunwayCount == 0);
        // Nothing but the airport asked for, or nothing at all.
        bool empty = true;
        for (const std::string& field : reader.AirportFields) empty = empty && field.empty();
        FUZZ_CHECK(empty || IsTheAirportAskedFor(reader.AirportFields, identifier));
        return;
    }
    // A cut last record refuses the search that finds it or passes it, and shows nothing.
    if (fault == airports::DatabaseFault::AirportRecordCut) {
        FUZZ_CHECK(reader.RunwayCount == 0);
        for (const std::string& field : reader.AirportFields) FUZZ_CHECK(field.empty());
        return;
    }
    FUZZ_CHECK(fault == airports::DatabaseFault::None);
    FUZZ_CHECK(reader.RunwayCount >= 0 && reader.RunwayCount <= airports::kMaxRunways);
    FUZZ_CHECK((reader.RunwayCount == 0) == reader.RunwayNotFound);
    if (!reader.AirportNotFound) FUZZ_CHECK(IsTheAirportAskedFor(reader.AirportFields, identifier));
    else FUZZ_CHECK(reader.RunwayCount == 0);
    std::string fuel = reader.AirportFields[16];
    reader.ReadFuel(fuel);
    for (int r = 1; r <= reader.RunwayCount; ++r) {
        const auto& runway = reader.RunwayTable[static_cast<std::size_t>(r)];
        FUZZ_CHECK(runway[1] == reader.AirportFields[2]);
        std::string surface = runway[4];
        reader.FindRWYsurface(surface);
        reader.FindMagHeading(r, 1);
        reader.FindMagHeading(r, 2);
    }
}
