// Unscrambling and splitting one stored line into the fields of a record.

#include "airports/record_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using airports::DatabaseFileKind;

namespace {

// Stores plain text the way the database files do.
std::string Scramble(const std::string& plain)
{
    std::string out;
    for (const char c : plain) out += static_cast<char>(static_cast<unsigned char>(c) + airports::kCodeShift);
    return out;
}

struct LineCase {
    const char* name;
    std::string stored;
    DatabaseFileKind kind;
    bool isRecord;
    std::vector<std::string> fields;   // a record of four fields
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class UnscrambleLine : public testing::TestWithParam<LineCase> {};

TEST_P(UnscrambleLine, SplitsAtDecodedCommas)
{
    const LineCase& c = GetParam();
    std::vector<std::string> fields = {"old1", "old2", "old3", "old4"};
    EXPECT_EQ(airports::UnscrambleRecord(c.stored, c.kind, fields), c.isRecord);
    EXPECT_EQ(fields, c.fields);

    // A search's key comparison decodes only the field it needs, with the same
    // result: the field equals what the record gives, and no longer or shorter text.
    for (int n = 1; n <= 3; ++n) {
        const std::string& field = c.fields[n - 1];
        EXPECT_EQ(airports::StoredFieldEquals(c.stored, c.kind, n, field), c.isRecord) << "field " << n;
        EXPECT_FALSE(airports::StoredFieldEquals(c.stored, c.kind, n, field + "x")) << "field " << n;
        if (!field.empty()) {
            EXPECT_FALSE(airports::StoredFieldEquals(c.stored, c.kind, n, field.substr(1))) << "field " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codec, UnscrambleLine,
    testing::Values(
        LineCase{"FourFields", Scramble("A,B C,,D,"), DatabaseFileKind::Airport, true, {"A", "B C", "", "D"}},
        LineCase{"ShortRecordClearsTheRest", Scramble("A,"), DatabaseFileKind::Airport, true, {"A", "", "", ""}},
        LineCase{"ExtraFieldsEndInTheLast", Scramble("1,2,3,4,5,6,"), DatabaseFileKind::Runway, true,
                 {"1", "2", "3", "6"}},
        LineCase{"EmptyLineIsNoRecord", "", DatabaseFileKind::Airport, false, {"", "", "", ""}},
        LineCase{"TextWithoutCommaIsNoRecord", Scramble("ABC"), DatabaseFileKind::Airport, false, {"", "", "", ""}},
        LineCase{"TextAfterLastCommaDropped", Scramble("A,B,") + Scramble("C"), DatabaseFileKind::Airport, true,
                 {"A", "B", "", ""}},
        // Plain bytes (here a comma, a tab and letters) lie at or below the
        // lower bound and carry nothing, so they neither split nor add.
        LineCase{"BytesAtOrBelowTheBoundDropped", Scramble("A") + ",\tx" + Scramble("B,C,"),
                 DatabaseFileKind::Airport, true, {"AB", "C", "", ""}},
        LineCase{"ApostropheKeptInAirportFile", Scramble("O'Neill,"), DatabaseFileKind::Airport, true,
                 {"O'Neill", "", "", ""}},
        LineCase{"ApostropheDroppedInRunwayFile", Scramble("1'7,"), DatabaseFileKind::Runway, true,
                 {"17", "", "", ""}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

} // namespace
