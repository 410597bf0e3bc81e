// The airport worksheet: a file that opens gives eleven values that save and open again as
// the same values (a control character inside a value is saved as a blank).
#include "fuzz_target.h"

#include "airports/airport_worksheet.h"

FUZZ_TARGET(worksheet)
{
    const auto first = takeoff::ParseWorksheet(input);
    if (!first) return;
    for (const std::string& value : *first) FUZZ_CHECK(fuzz::IsUtf8(value));
    const std::string saved = takeoff::FormatWorksheet(*first);
    const auto second = takeoff::ParseWorksheet(saved);
    FUZZ_CHECK(second.has_value());
    for (int i = 0; i < takeoff::WorksheetValueCount; ++i) {
        std::string expected = (*first)[static_cast<std::size_t>(i)];
        for (char& c : expected)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
        FUZZ_CHECK((*second)[static_cast<std::size_t>(i)] == expected);
    }
    FUZZ_CHECK(takeoff::FormatWorksheet(*second) == saved);
}
