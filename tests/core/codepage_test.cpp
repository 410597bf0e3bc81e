// Bytes from outside read as UTF-8: each malformed sequence becomes one "?", and the bytes
// after it are read on their own, never taken into it nor lost with it.
#include "core/codepage.h"
#include "core/installation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct MalformedRow {
    const char* name;
    std::string utf8;
    std::string cp1252;
};

void PrintTo(const MalformedRow& r, std::ostream* os) { *os << r.name; }

class MalformedUtf8 : public ::testing::TestWithParam<MalformedRow> {};

TEST_P(MalformedUtf8, EachBecomesOneQuestionMarkAndTheRestIsKept)
{
    const MalformedRow& r = GetParam();
    EXPECT_EQ(Utf8ToCp1252(r.utf8), r.cp1252);
    EXPECT_EQ(IsValidUtf8(r.utf8), r.cp1252.find('?') == std::string::npos);
}

const MalformedRow kMalformedRows[] = {
    {"well_formed", "A\xC3\xA9\xE2\x82\xAC" "B", "A\xE9\x80" "B"},
    {"overlong_nul", "A\xC0\x80" "B", "A??B"},
    {"lead_before_a_letter", "X\xC0Y", "X?Y"},
    {"two_byte_lead_before_a_letter", "X\xC3Y", "X?Y"},
    {"three_byte_lead_cut_by_a_letter", "X\xE2\x82Y", "X?Y"},
    {"four_byte_lead_cut_by_a_lead", "X\xF0\x9F\xC3\xA9", "X?\xE9"},
    {"lead_at_the_end", "X\xE2\x82", "X?"},
    {"stray_continuation", "X\x80\xBFY", "X??Y"},
    {"overlong_three_bytes", "X\xE0\x80\xAFY", "X???Y"},
    {"overlong_four_bytes", "X\xF0\x8F\xBF\xBFY", "X????Y"},
    {"surrogate", "X\xED\xA0\x80Y", "X???Y"},
    {"beyond_the_last_code", "X\xF4\x90\x80\x80Y", "X????Y"},
    {"lead_no_character_has", "X\xF8\x88\x80\x80\x80Y", "X?????Y"},
    {"control_character_stays_itself", "X\x02Y", "X\x02Y"},
};

INSTANTIATE_TEST_SUITE_P(Sequences, MalformedUtf8, ::testing::ValuesIn(kMalformedRows),
                         [](const auto& i) { return std::string(i.param.name); });

// The installation file's values written back read the same, whatever the bytes of a UTF-8
// file held: the fuzzer's round trip, on the inputs it found.
TEST(InstallationFile, MalformedValuesReadBackAsTheyWereRead)
{
    for (const std::string value : {"A\xC0\x80" "B", "X\xC0Y", "\xE2\x82", "N770\xED\xA0\x80MY"}) {
        const Installation first = ParseInstallation("\xEF\xBB\xBFOwnerNotice=" + value + "\r\n");
        EXPECT_EQ(first.OwnerNotice.find('\0'), std::string::npos);
        const Installation second = ParseInstallation(Utf8ToCp1252("OwnerNotice=" + first.OwnerNotice + "\r\n"));
        EXPECT_EQ(second.OwnerNotice, first.OwnerNotice) << value;
    }
    EXPECT_EQ(ParseInstallation("\xEF\xBB\xBFOwnerNotice=A\xC0\x80" "B\r\n").OwnerNotice, "A??B");
}

}  // namespace
