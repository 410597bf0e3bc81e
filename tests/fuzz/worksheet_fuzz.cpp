// The airport worksheet: a file that opens gives eleven values without control characters
// (no worksheet the program writes holds one) that save and open again as the same values.
#include "fuzz_target.h"

#include "airports/airport_worksheet.h"

FUZZ_TARGET(worksheet)
{
    const auto first = takeoff::ParseWorksheet(input);
    if (!first) return;
    for (const std::string& value : *first) {
        FUZZ_CHECK(fuzz::IsUtf8(value));
        for (char c : value) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    }
    const std::string saved = takeoff::FormatWorksheet(*first);
    const auto second = takeoff::ParseWorksheet(saved);
    FUZZ_CHECK(second.has_value());
    FUZZ_CHECK(*second == *first);
    FUZZ_CHECK(takeoff::FormatWorksheet(*second) == saved);
}
