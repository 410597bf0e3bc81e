// The airport worksheet: a file that opens gives eleven values without control characters
// (no worksheet the program writes holds one). Saved again, each value comes back as the
// file's code page keeps it, unless its code-page bytes read otherwise (a Windows-1252 text
// whose bytes happen to be UTF-8), which Save refuses before writing.
#include "fuzz_target.h"

#include "airports/airport_worksheet.h"
#include "core/codepage.h"

FUZZ_TARGET(worksheet)
{
    takeoff::SidUnit unit = takeoff::SidUnit::NotKept;
    std::string threshold;
    const auto first = takeoff::ParseWorksheet(input, &unit, &threshold);
    if (!first) return;
    takeoff::Worksheet kept;
    for (std::size_t i = 0; i < first->size(); ++i) {
        const std::string& value = (*first)[i];
        FUZZ_CHECK(fuzz::IsUtf8(value));
        for (char c : value) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        kept[i] = Cp1252ToUtf8(Utf8ToCp1252(value));
    }
    const std::string saved = takeoff::FormatWorksheet(*first, unit, threshold);
    const auto second = takeoff::ParseWorksheet(saved);
    FUZZ_CHECK(second.has_value());
    if (*second != kept) {
        std::optional<FileWriteError> failure;
        bool refused = false;
        takeoff::SaveWorksheet("/nonexistent-folder/fuzz.a3c", *first, &failure, unit, threshold, &refused);
        FUZZ_CHECK(refused);
        return;
    }
    FUZZ_CHECK(takeoff::FormatWorksheet(*second, unit, threshold) == saved);
}
