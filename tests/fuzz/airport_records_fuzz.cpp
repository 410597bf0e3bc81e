// The scrambled records of the airport and runway files: the key a search compares in place
// equals the field the whole record gives and nothing else; fields hold no line break in the
// runway file.
#include "fuzz_target.h"

#include "airports/airport_reader.h"
#include "airports/record_codec.h"

#include <array>

namespace {

template <std::size_t N>
void CheckLine(std::string_view line, airports::DatabaseFileKind kind)
{
    std::array<std::string, N> fields;
    const bool record = airports::UnscrambleRecord(line, kind, fields);
    for (int k = 1; k < static_cast<int>(N); ++k) {
        const std::string& field = fields[static_cast<std::size_t>(k - 1)];
        FUZZ_CHECK(airports::StoredFieldEquals(line, kind, k, field) == record);
        FUZZ_CHECK(!airports::StoredFieldEquals(line, kind, k, field + "x"));
    }
    if (kind == airports::DatabaseFileKind::Runway)
        for (const std::string& f : fields) FUZZ_CHECK(f.find_first_of("\r\n'") == std::string::npos);
}

}  // namespace

FUZZ_TARGET(airport_records)
{
    std::size_t start = 0;
    while (start <= input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        CheckLine<airports::kAirportFieldCount>(line, airports::DatabaseFileKind::Airport);
        CheckLine<airports::kRunwayFieldCount>(line, airports::DatabaseFileKind::Runway);
        start = end + 1;
    }
}
