// Unscrambling and splitting one stored line into the fields of a record.

#include "airports/record_codec.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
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

// The last record of a file, as a search looks at it to tell a file cut short: line ends
// and other bytes that carry no character after it are passed over.
struct LastRecordCase {
    const char* name;
    const char* plain;   // records as plain text, line ends kept as they are
    const char* tail;    // bytes after them that carry no character
    const char* last;    // the last record's line, plain
    bool whole;          // as a record of four fields
};

void PrintTo(const LastRecordCase& c, std::ostream* os) { *os << c.name; }

class LastRecordOfAFile : public testing::TestWithParam<LastRecordCase> {};

TEST_P(LastRecordOfAFile, IsWholeOnlyWithAllItsFieldsEnded)
{
    const LastRecordCase& c = GetParam();
    std::string file;
    for (const char* p = c.plain; *p != '\0'; ++p)
        file += *p == '\r' || *p == '\n' ? std::string(1, *p) : Scramble(std::string(1, *p));
    file += c.tail;
    const std::string_view last = airports::LastStoredLine(file);
    EXPECT_EQ(std::string(last), Scramble(c.last));
    EXPECT_EQ(airports::IsWholeRecord(last, 4), c.whole);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LastRecordOfAFile,
    testing::Values(
        LastRecordCase{"Whole", "A,B,C,D,\r\nE,F,G,H,", "", "E,F,G,H,", true},
        LastRecordCase{"LineEndsAndEndOfFileMarkAfter", "A,B,C,D,\r\nE,F,G,H,", "\r\n\r\n\x1a", "E,F,G,H,", true},
        LastRecordCase{"MoreFieldsThanARecordHas", "E,F,G,H,I,", "\n", "E,F,G,H,I,", true},
        LastRecordCase{"TextAfterTheLastComma", "A,B,C,D,\rE,F,G,H", "\r\n", "E,F,G,H", false},
        LastRecordCase{"FewerFields", "A,B,C,D,\nE,F,", "\n", "E,F,", false},
        LastRecordCase{"InsideTheFirstField", "A,B,C,D,\r\nE", "", "E", false},
        LastRecordCase{"NothingCarried", "", "\r\n", "", false}),
    [](const testing::TestParamInfo<LastRecordCase>& info) { return std::string(info.param.name); });

// The line ends found front to back are every CR and every LF, in order, whichever kinds a
// text mixes and wherever they stand; the end of the text comes after the last.
TEST(LineEnds, AreEveryCarriageReturnAndLineFeedInOrder)
{
    const std::string_view texts[] = {"", "A,B,", "A,\r\nB,\r\n", "A,\nB,\n", "A,\rB,\r", "\r\n\n\r",
                                      "A,\r\r\nB,\n\nC,\rD,", "\nA,\r", std::string_view("A\0,\n\0\r", 7)};
    for (const std::string_view text : texts) {
        std::vector<std::size_t> expected, found;
        for (std::size_t at = text.find_first_of("\r\n"); at != std::string_view::npos; at = text.find_first_of("\r\n", at + 1))
            expected.push_back(at);
        expected.push_back(text.size());
        airports::LineEndFinder lineEnds(text);
        for (const char* p = text.data();; ++p) {
            p = lineEnds.Next(p);
            found.push_back(static_cast<std::size_t>(p - text.data()));
            if (p == text.data() + text.size()) break;
        }
        EXPECT_EQ(found, expected) << testing::PrintToString(std::string(text));
    }
}

} // namespace

namespace {

// The search for the other form in a whole file finds the first line whose field 1 has it
// after its first blank, and no other place the same text stands.
struct FileTailCase {
    const char* name;
    std::vector<std::string> plainLines;
    const char* tail;
    int line;   // from 0; -1: none
};

void PrintTo(const FileTailCase& c, std::ostream* os) { *os << c.name; }

class FileTail : public testing::TestWithParam<FileTailCase> {};

TEST_P(FileTail, FindsTheFirstLineWithTheTailInFieldOne)
{
    const FileTailCase& c = GetParam();
    std::string file;
    std::vector<std::size_t> starts;
    for (const std::string& l : c.plainLines) {
        starts.push_back(file.size());
        file += Scramble(l) + "\r\n";
    }
    const std::string_view found = airports::FirstLineWithFieldOneTail(file, c.tail);
    if (c.line < 0) {
        EXPECT_TRUE(found.empty());
    } else {
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(static_cast<std::size_t>(found.data() - file.data()), starts[static_cast<std::size_t>(c.line)]);
        EXPECT_EQ(found, Scramble(c.plainLines[static_cast<std::size_t>(c.line)]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codec, FileTail,
    testing::Values(
        FileTailCase{"FirstLine", {"small_airport K00S,42,00S,", "x,1,Y,"}, "K00S", 0},
        FileTailCase{"LaterLine", {"x,1,Y,", "small_airport 80D,2,K80D,"}, "80D", 1},
        FileTailCase{"FirstOfTwo", {"a 80D,1,X,", "b 80D,2,Y,"}, "80D", 0},
        FileTailCase{"NotInAnotherField", {"small_airport,1,Field 80D,", "small_airport 80D,2,K80D,"}, "80D", 1},
        FileTailCase{"NotAfterASecondBlank", {"small airport 80D,1,X,"}, "80D", -1},
        FileTailCase{"NotAPartOfTheTail", {"small_airport K80D,1,X,"}, "80D", -1},
        FileTailCase{"NoneAnywhere", {"small_airport,1,80D,"}, "80D", -1},
        FileTailCase{"EmptyTextNeverFound", {"small_airport ,1,X,"}, "", -1}),
    [](const testing::TestParamInfo<FileTailCase>& info) { return std::string(info.param.name); });

}  // namespace
