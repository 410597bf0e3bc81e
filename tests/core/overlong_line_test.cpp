// Which line of a user's file is too long to read: counted in characters, so that a file of
// accented names saved as UTF-8 is not refused for its bytes, and numbered as the file's own
// reader numbers its lines.
#include "core/outside_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct LineRow {
    const char* name;
    std::string (*bytes)();
    const char* lineEnd;
    std::optional<std::size_t> tooLong;
};

void PrintTo(const LineRow& r, std::ostream* os) { *os << r.name; }

std::string chars(std::size_t n, const std::string& c)
{
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += c;
    return s;
}

const LineRow rows[] = {
    {"at_the_bound", [] { return "a\r\n" + chars(4096, "x") + "\r\n"; }, "\n", std::nullopt},
    {"one_past_the_bound", [] { return "a\r\n" + chars(4097, "x"); }, "\n", 2},
    // Windows-1252: one byte a character, a byte of 0xE9 included.
    {"code_page_bytes_past_the_bound", [] { return chars(4097, "\xE9"); }, "\n", 1},
    {"utf8_two_byte_characters_at_the_bound",
     [] { return "\xEF\xBB\xBF" + chars(4096, "\xC3\xA9") + "\n"; }, "\n", std::nullopt},
    {"utf8_two_byte_characters_past_the_bound",
     [] { return "\xEF\xBB\xBF" "a\n" + chars(4097, "\xC3\xA9"); }, "\n", 2},
    // Bytes that are no UTF-8 are each read as one "?", and counted so.
    {"utf8_stray_continuation_bytes_past_the_bound",
     [] { return "\xEF\xBB\xBF" "a\n" + chars(4097, "\x80"); }, "\n", 2},
    {"utf8_lead_bytes_each_before_a_stray_continuation_past_the_bound",
     [] { return "\xEF\xBB\xBF" + chars(2049, "\xE0\x80"); }, "\n", 1},
    {"utf8_stray_continuation_bytes_at_the_bound",
     [] { return "\xEF\xBB\xBF" + chars(4096, "\x80") + "\n"; }, "\n", std::nullopt},
    // A file whose lines end at CR LF only: a lone line feed is inside its line.
    {"lone_line_feeds_inside_a_crlf_line",
     [] { return "a\r\n" + chars(2100, "xx\n") + "\r\nb\r\n"; }, "\r\n", 2},
    {"lone_line_feeds_ending_lines", [] { return "a\r\n" + chars(2100, "xx\n") + "\r\nb\r\n"; }, "\n", std::nullopt},
};

class OverlongLine : public ::testing::TestWithParam<LineRow> {};

TEST_P(OverlongLine, IsTheFirstLineOfMoreCharactersThanTheBound)
{
    const LineRow& r = GetParam();
    EXPECT_EQ(FirstOverlongLine(r.bytes(), r.lineEnd), r.tooLong);
}

INSTANTIATE_TEST_SUITE_P(Files, OverlongLine, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<LineRow>& info) { return std::string(info.param.name); });

}  // namespace
