// The cabin-configuration and backup files: the values read save and read again as the same
// values (a control character is saved as a blank), a number read from an arm line is saved
// as a number that reads back, and the number rules stay finite and in range.
#include "fuzz_target.h"

#include "weightbalance/wb_files.h"

#include <cmath>

FUZZ_TARGET(wbfiles)
{
    const wb::Lines lines = wb::ParseValueLines(input, wb::ConfigLineCount);
    FUZZ_CHECK(lines.size() <= static_cast<std::size_t>(wb::ConfigLineCount) + 1);
    wb::LineWriter texts;
    std::vector<std::string> expected;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        if (!lines[n]) continue;
        const std::string& v = *lines[n];
        FUZZ_CHECK(fuzz::IsUtf8(v));
        texts.text(v);
        std::string e = v;
        for (char& c : e)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
        expected.push_back(e);

        FUZZ_CHECK(std::isfinite(wb::LeadingNumber(v)));
        if (const auto count = wb::WholeNumber(v)) FUZZ_CHECK(std::abs(*count) <= 1000000000);
        if (const auto arm = wb::WholeTextNumber(v)) {
            FUZZ_CHECK(std::isfinite(*arm));
            wb::LineWriter number;
            number.number(*arm);
            const wb::Lines back = wb::ParseValueLines(number.bytes(), 1);
            FUZZ_CHECK(back.size() == 2 && back[1]);
            const auto again = wb::WholeTextNumber(*back[1]);
            FUZZ_CHECK(again.has_value());
            FUZZ_CHECK(std::fabs(*again - *arm) <= std::fabs(*arm) * 1e-14);
        }
    }
    const wb::Lines back = wb::ParseValueLines(texts.bytes(), static_cast<int>(expected.size()));
    FUZZ_CHECK(back.size() == expected.size() + 1);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        FUZZ_CHECK(back[k + 1].has_value());
        FUZZ_CHECK(*back[k + 1] == expected[k]);
    }
}
