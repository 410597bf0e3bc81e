// Whether a new edition of the database may be installed: whole records of their kind,
// the record counts and SHA-256 of the edition's stamp, and, for a stamp that is a plain
// date, no file dropping more than a tenth of the installed records.

#include "airports/edition_check.h"
#include "airports/record_codec.h"
#include "edition_stamp.h"
#include "core/storage/atomicfile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using airports::CheckEdition;
using airports::DatabaseFileKind;
using airports::EditionCheck;
using airports::InstalledRecords;

namespace {

// The shipped files are read only by the cases that name them; the other cases use bytes built in
// memory.
const fs::path kShipped = fs::path(TAVRIN_SOURCE_DIR) / "data";
const fs::path kFixture = fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "airports";

// ReadFileBytes gives an optional. value_or turns a file that cannot be read into empty bytes,
// which then fail the checks instead of stopping the test.
std::string Shipped(const char* name) { return ReadFileBytes(kShipped / name).value_or(""); }

// Each byte is raised by kCodeShift, wrapping modulo 256, into the stored form the checks expect.
std::string Scramble(const std::string& plain)
{
    std::string stored;
    for (const char c : plain) stored += static_cast<char>(static_cast<unsigned char>(c) + airports::kCodeShift);
    return stored;
}

// `count` stored records of the kind, each line ended by CR LF, told apart by their first field.
std::string Records(DatabaseFileKind kind, int count)
{
    // An airport record has 23 fields and a runway record 26, each field ended by a comma. A file
    // of the wrong kind therefore has the wrong field count.
    const int fields = kind == DatabaseFileKind::Airport ? 23 : 26;
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        // The first field is the record's number from 1. Every record differs, so a changed,
        // dropped or reordered record changes the file's SHA-256.
        std::string plain = std::to_string(1 + i) + ",";
        for (int f = 2; f <= fields; ++f) plain += "x,";
        bytes += Scramble(plain) + "\r\n";
    }
    return bytes;
}

// An airport record whose name (its eighth field) holds `chars` characters, after `kAirports`.
std::string AirportNamed(std::size_t chars)
{
    std::string plain;
    // These are the same ten records as kAirports with one more whose eighth field is `chars` N's.
    // The test can place the name just under or over kMaxFieldChars.
    for (int f = 1; f <= 23; ++f) plain += (f == 8 ? std::string(chars, 'N') : std::string("x")) + ",";
    return Records(DatabaseFileKind::Airport, 10) + Scramble(plain) + "\r\n";
}

// A runway record whose surface (its fourth field) holds `chars` characters.
std::string RunwaySurfaceOf(std::size_t chars)
{
    std::string plain;
    for (int f = 1; f <= 26; ++f) plain += (f == 4 ? std::string(chars, 'S') : std::string("x")) + ",";
    return Scramble(plain) + "\r\n";
}

// There are 10 airport and 12 runway records. kInstalled gives the same counts, so an edition cut
// to fewer records can be judged against nine tenths of them.
const std::string kAirports = Records(DatabaseFileKind::Airport, 10);
const std::string kRunways = Records(DatabaseFileKind::Runway, 12);
// The stamp's items, counted from the date as 0, are: airport record count, airport SHA-256,
// runway record count, runway SHA-256.
const std::string kWholeStamp = EditionStamp("20270101", kAirports, kRunways);
const InstalledRecords kInstalled{10, 12};

struct EditionCase {
    const char* name;
    std::string stamp;
    std::string airports;
    std::string runways;
    InstalledRecords installed;
    EditionCheck expected;
};

void PrintTo(const EditionCase& c, std::ostream* os) { *os << c.name; }

class NewEdition : public testing::TestWithParam<EditionCase> {};

TEST_P(NewEdition, IsInstalledOnlyWhenKnownToBeWhole)
{
    const EditionCase& c = GetParam();
    EXPECT_EQ(CheckEdition(c.stamp, c.airports, c.runways, c.installed), c.expected);
}

// The first record's number "1" becomes "9". The file stays whole with the same record count, so
// only the SHA-256 tells it apart.
std::string WithOneRecordChanged(std::string bytes)
{
    bytes[0] = Scramble("9")[0];
    return bytes;
}

// The stamp with its runway-file record count (the fourth item) replaced by `count`.
std::string WithRunwayCount(std::string stamp, const std::string& count)
{
    // Skipping three commas reaches item 3, the runway count. In "d,10,h1,12,h2", for example, the
    // "12" is replaced.
    const std::size_t third = stamp.find(',', stamp.find(',', stamp.find(',') + 1) + 1) + 1;
    return stamp.replace(third, stamp.find(',', third) - third, count);
}

// A stamp with figures decides by them alone: the smaller edition it describes is whole even under
// kInstalled. The nine-tenths rule applies only to a plain-date stamp, where 9 of 10 and 11 of 12
// pass but 8 of 10 or 6 of 12 fail. A stamp one character short is FiguresUnreadable rather than
// being read as a plain date.
INSTANTIATE_TEST_SUITE_P(
    Editions, NewEdition,
    testing::Values(
        EditionCase{"whole_edition", kWholeStamp, kAirports, kRunways, kInstalled, EditionCheck::Whole},
        EditionCase{"line_end_added_after_the_last_record", kWholeStamp + "\r\n", kAirports + "\r\n",
                    kRunways + "\r\n", kInstalled, EditionCheck::Whole},
        EditionCase{"smaller_edition_its_stamp_describes",
                    EditionStamp("20270101", FirstLines(kAirports, 2), FirstLines(kRunways, 2)), FirstLines(kAirports, 2),
                    FirstLines(kRunways, 2), kInstalled, EditionCheck::Whole},
        EditionCase{"cut_at_a_line_boundary", kWholeStamp, kAirports, FirstLines(kRunways, 6), kInstalled,
                    EditionCheck::FiguresDiffer},
        EditionCase{"one_record_only", kWholeStamp, FirstLines(kAirports, 1), kRunways, kInstalled,
                    EditionCheck::FiguresDiffer},
        EditionCase{"cut_mid_line", kWholeStamp, kAirports, kRunways.substr(0, kRunways.size() / 2 + 7), kInstalled,
                    EditionCheck::NotADatabaseFile},
        EditionCase{"count_not_matching", WithRunwayCount(kWholeStamp, "13"), kAirports, kRunways, kInstalled,
                    EditionCheck::FiguresDiffer},
        EditionCase{"hash_not_matching", kWholeStamp, kAirports, WithOneRecordChanged(kRunways), kInstalled,
                    EditionCheck::FiguresDiffer},
        EditionCase{"files_swapped", kWholeStamp, kRunways, kAirports, kInstalled, EditionCheck::NotADatabaseFile},
        // Whole and described by its stamp, but with a field longer than the builder writes.
        EditionCase{"name_longer_than_the_builder_writes",
                    EditionStamp("20270101", AirportNamed(airports::kMaxFieldChars + 1), kRunways),
                    AirportNamed(airports::kMaxFieldChars + 1), kRunways, kInstalled, EditionCheck::NotADatabaseFile},
        EditionCase{"plain_stamp_cut_at_a_line_boundary", "20270101", kAirports, FirstLines(kRunways, 6), kInstalled,
                    EditionCheck::DropsTooManyRecords},
        EditionCase{"plain_stamp_one_record_only", "20270101\r\n", FirstLines(kAirports, 1), kRunways, kInstalled,
                    EditionCheck::DropsTooManyRecords},
        EditionCase{"plain_stamp_keeping_nine_tenths", "20270101", FirstLines(kAirports, 9), FirstLines(kRunways, 11),
                    kInstalled, EditionCheck::Whole},
        EditionCase{"plain_stamp_dropping_more_than_a_tenth", "20270101", FirstLines(kAirports, 8), kRunways,
                    kInstalled, EditionCheck::DropsTooManyRecords},
        EditionCase{"plain_stamp_over_no_installed_database", "20270101", FirstLines(kAirports, 1),
                    FirstLines(kRunways, 1), InstalledRecords{0, 0}, EditionCheck::Whole},
        EditionCase{"damaged_figures_refused", kWholeStamp.substr(0, kWholeStamp.size() - 1), kAirports,
                    FirstLines(kRunways, 6), kInstalled, EditionCheck::FiguresUnreadable},
        EditionCase{"empty_file", kWholeStamp, kAirports, "", kInstalled, EditionCheck::NotADatabaseFile}),
    [](const testing::TestParamInfo<EditionCase>& info) { return std::string(info.param.name); });

struct FiguresCase {
    const char* name;
    std::string stamp;
    bool hasFigures;
};

void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }

class StampFigures : public testing::TestWithParam<FiguresCase> {};

// Figures are read only from the builder's form. When they are read, they must equal the figures
// the same code computes from the files.
TEST_P(StampFigures, ReadOnlyInTheBuildersForm)
{
    const auto figures = airports::ReadEditionFigures(GetParam().stamp);
    ASSERT_EQ(figures.has_value(), GetParam().hasFigures);
    if (figures) {
        EXPECT_EQ(figures->airports, airports::FiguresOf(kAirports));
        EXPECT_EQ(figures->runways, airports::FiguresOf(kRunways));
    }
}

// Every comma gets a blank on each side, as in " , ", to show that blanks around items are
// allowed.
std::string BlanksAroundCommas(const std::string& s)
{
    std::string spaced;
    for (const char c : s) spaced += c == ',' ? std::string(" , ") : std::string(1, c);
    return spaced;
}

// The date and counts are digits, so only the hash letters can change case.
std::string Upper(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// one_file_only cuts the stamp just before the runway count ",12,", which leaves the date and the
// airport figures only.
INSTANTIATE_TEST_SUITE_P(
    Stamps, StampFigures,
    testing::Values(FiguresCase{"builders_form", kWholeStamp, true},
                    FiguresCase{"line_end_and_more_lines", kWholeStamp + "\r\nnotes\r\n", true},
                    FiguresCase{"blanks_around_items", BlanksAroundCommas(kWholeStamp), true},
                    FiguresCase{"upper_case_hash", Upper(kWholeStamp), true},
                    FiguresCase{"plain_date", "20270101\r\n", false},
                    FiguresCase{"other_text_after_the_date", "20250101,edition 7\r\n", false},
                    FiguresCase{"one_file_only", kWholeStamp.substr(0, kWholeStamp.find(",12,")), false},
                    FiguresCase{"hash_one_digit_short", kWholeStamp.substr(0, kWholeStamp.size() - 1), false},
                    FiguresCase{"count_not_a_number", WithRunwayCount(kWholeStamp, "1x"), false}),
    [](const testing::TestParamInfo<FiguresCase>& info) { return std::string(info.param.name); });

// A stamp with anything after its date that is not the four figures cannot verify its files,
// whole or cut at a line boundary; it is never taken for a plain date, whose only check is
// the nine tenths.
struct MalformedCase {
    const char* name;
    std::string (*stamp)();
    EditionCheck whole;  // with both files whole
    EditionCheck cut;    // with the airport file cut after 7 of its 10 records
    // This is the text expected in ReadStampFigures(stamp).fault. It is empty for a readable stamp
    // and for a plain date.
    const char* fault;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class StampAfterItsDate : public testing::TestWithParam<MalformedCase> {};

TEST_P(StampAfterItsDate, IsTheFourFiguresOrRefused)
{
    const MalformedCase& c = GetParam();
    const std::string stamp = c.stamp();
    EXPECT_EQ(CheckEdition(stamp, kAirports, kRunways, kInstalled), c.whole);
    // With the airport file cut to 7 of 10 records: a stamp with figures gives FiguresDiffer, and
    // a plain date gives DropsTooManyRecords. A malformed stamp stays FiguresUnreadable and never
    // falls back to the plain-date rule.
    EXPECT_EQ(CheckEdition(stamp, FirstLines(kAirports, 7), kRunways, kInstalled), c.cut);
    EXPECT_EQ(airports::ReadStampFigures(stamp).fault, c.fault);
}

// The whole stamp with one item replaced; the items are counted from the date, 0.
std::string WithItem(std::size_t item, const std::string& text)
{
    std::string stamp = kWholeStamp;
    std::size_t start = 0;
    for (std::size_t i = 0; i < item; ++i) start = stamp.find(',', start) + 1;
    return stamp.replace(start, stamp.find(',', start) == std::string::npos ? std::string::npos
                                                                             : stamp.find(',', start) - start,
                         text);
}

// A fifth item after the date, such as ",7", is read as a revision from 0 to 9999 and leaves the
// stamp whole. An empty or non-numeric revision, a count with a letter, or a wrong item count
// makes the stamp unreadable.
INSTANTIATE_TEST_SUITE_P(
    Stamps, StampAfterItsDate,
    testing::Values(
        MalformedCase{"four_figures", [] { return kWholeStamp; }, EditionCheck::Whole, EditionCheck::FiguresDiffer, ""},
        MalformedCase{"a_hash_of_63_digits", [] { return kWholeStamp.substr(0, kWholeStamp.size() - 1); },
                      EditionCheck::FiguresUnreadable, EditionCheck::FiguresUnreadable,
                      "gives the runway file's SHA-256 in 63 characters, not in 64 hexadecimal digits."},
        MalformedCase{"a_hash_not_in_hexadecimal", [] { return WithItem(2, std::string(63, 'a') + "g"); },
                      EditionCheck::FiguresUnreadable, EditionCheck::FiguresUnreadable,
                      "gives the airport file's SHA-256 with a character that is not a hexadecimal digit, not in 64 "
                      "hexadecimal digits."},
        MalformedCase{"a_count_with_a_letter", [] { return WithItem(1, "1O"); }, EditionCheck::FiguresUnreadable,
                      EditionCheck::FiguresUnreadable,
                      "gives \"1O\" as the airport file's record count, which is not a whole number."},
        MalformedCase{"four_figures_and_a_revision", [] { return kWholeStamp + ",7"; }, EditionCheck::Whole,
                      EditionCheck::FiguresDiffer, ""},
        MalformedCase{"a_revision_that_is_no_number", [] { return kWholeStamp + ",7a"; },
                      EditionCheck::FiguresUnreadable, EditionCheck::FiguresUnreadable,
                      "gives \"7a\" as the edition's revision, which is not a whole number from 0 to 9999."},
        MalformedCase{"an_empty_revision", [] { return kWholeStamp + ","; }, EditionCheck::FiguresUnreadable,
                      EditionCheck::FiguresUnreadable,
                      "gives \"\" as the edition's revision, which is not a whole number from 0 to 9999."},
        MalformedCase{"seven_items", [] { return kWholeStamp + ",7,8"; }, EditionCheck::FiguresUnreadable,
                      EditionCheck::FiguresUnreadable,
                      "holds 6 items after its date, not the four figures of an edition (each file's record count "
                      "and SHA-256) and at most its revision."},
        MalformedCase{"a_comma_after_the_date", [] { return std::string("20270101,"); },
                      EditionCheck::FiguresUnreadable, EditionCheck::FiguresUnreadable,
                      "holds 1 item after its date, not the four figures of an edition (each file's record count "
                      "and SHA-256) and at most its revision."},
        MalformedCase{"plain_date", [] { return std::string("20270101\r\n"); }, EditionCheck::Whole,
                      EditionCheck::DropsTooManyRecords, ""}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

// The bytes are made by the test: the shipped files are megabytes, read only when checked.
struct ContentCase {
    const char* name;
    std::string (*bytes)();
    DatabaseFileKind kind;
    bool accepted;
};

void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

class DatabaseContent : public testing::TestWithParam<ContentCase> {};

// IsDatabaseFile is judged on the bytes alone, against the kind the file should be.
TEST_P(DatabaseContent, WholeRecordsOfTheirKindOnly)
{
    EXPECT_EQ(airports::IsDatabaseFile(GetParam().bytes(), GetParam().kind), GetParam().accepted);
}

// A missing final line end is accepted. A runway file read as an airport file, unscrambled text,
// bare line ends, a file cut inside a record, or any field longer than kMaxFieldChars are each
// refused.
INSTANTIATE_TEST_SUITE_P(
    Files, DatabaseContent,
    testing::Values(
        ContentCase{"shipped_airport_file", [] { return Shipped("Dvbhp1.hlp"); }, DatabaseFileKind::Airport, true},
        ContentCase{"shipped_runway_file", [] { return Shipped("Dvbhp2.hlp"); }, DatabaseFileKind::Runway, true},
        ContentCase{"without_final_line_end", [] { return kAirports.substr(0, kAirports.size() - 2); },
                    DatabaseFileKind::Airport, true},
        ContentCase{"runway_file_as_airport_file", [] { return kRunways; }, DatabaseFileKind::Airport, false},
        ContentCase{"shipped_file_cut_in_a_record", [] { return Shipped("Dvbhp1.hlp").substr(0, 100000); },
                    DatabaseFileKind::Airport, false},
        ContentCase{"plain_text_record",
                    [] { return std::string("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,\r\n"); },
                    DatabaseFileKind::Airport, false},
        ContentCase{"only_line_ends", [] { return std::string("\r\n\r\n"); }, DatabaseFileKind::Airport, false},
        // Every field is bounded to what the builder writes: a name of a million characters
        // would hold the search for minutes.
        ContentCase{"name_as_long_as_a_field_can_be", [] { return AirportNamed(airports::kMaxFieldChars); },
                    DatabaseFileKind::Airport, true},
        ContentCase{"name_one_character_too_long", [] { return AirportNamed(airports::kMaxFieldChars + 1); },
                    DatabaseFileKind::Airport, false},
        ContentCase{"name_of_a_million_characters", [] { return AirportNamed(1'000'000); },
                    DatabaseFileKind::Airport, false},
        ContentCase{"runway_surface_as_long_as_a_field_can_be",
                    [] { return RunwaySurfaceOf(airports::kMaxFieldChars); }, DatabaseFileKind::Runway, true},
        ContentCase{"runway_surface_one_character_too_long",
                    [] { return RunwaySurfaceOf(airports::kMaxFieldChars + 1); }, DatabaseFileKind::Runway, false}),
    [](const testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

// The builder writes the stamp's figures; the program must read the same figures from
// the files, or no edition the builder makes could ever be installed.
TEST(ShippedEdition, StampDescribesTheShippedFiles)
{
    const std::string stamp = Shipped("DBdatumc.txt");
    const std::string airportFile = Shipped("Dvbhp1.hlp");
    const std::string runwayFile = Shipped("Dvbhp2.hlp");
    const auto figures = airports::ReadEditionFigures(stamp);
    ASSERT_TRUE(figures.has_value()) << stamp;
    EXPECT_EQ(figures->airports, airports::FiguresOf(airportFile));
    EXPECT_EQ(figures->runways, airports::FiguresOf(runwayFile));
    // The installed counts come from the same shipped folder. The edition is judged against itself
    // and must be whole.
    EXPECT_EQ(CheckEdition(stamp, airportFile, runwayFile, airports::CountInstalledRecords(kShipped)),
              EditionCheck::Whole);
}

// The shipped edition served with its runway file cut after half of its records (a
// transfer ending at a line boundary with a success status) is refused, with or without
// the figures in the stamp.
TEST(ShippedEdition, RunwayFileCutAtItsMiddleRecordIsRefused)
{
    const std::string stamp = Shipped("DBdatumc.txt");
    const std::string airportFile = Shipped("Dvbhp1.hlp");
    const std::string runwayFile = Shipped("Dvbhp2.hlp");
    const InstalledRecords installed = airports::CountInstalledRecords(kShipped);
    // This keeps half of the installed runway records, ending at a record boundary.
    const std::string cut = FirstLines(runwayFile, installed.runways / 2);
    // The cut file passes the content check alone, so only the stamp's figures or the nine-tenths
    // rule can refuse it.
    ASSERT_TRUE(airports::IsDatabaseFile(cut, DatabaseFileKind::Runway));
    EXPECT_EQ(CheckEdition(stamp, airportFile, cut, installed), EditionCheck::FiguresDiffer);
    // The first eight characters are the date. A plain-date stamp leads to the nine-tenths rule,
    // which half of the runway records fail.
    EXPECT_EQ(CheckEdition(stamp.substr(0, 8), airportFile, cut, installed), EditionCheck::DropsTooManyRecords);
}

TEST(InstalledRecordCount, CountsTheRecordsOfBothFiles)
{
    // These counts are of the hand-made database, whose two files hold 23 and 45 records.
    const InstalledRecords fixture = airports::CountInstalledRecords(kFixture);
    EXPECT_EQ(fixture.airports, 23u);
    EXPECT_EQ(fixture.runways, 45u);
    // A missing folder gives zero for both counts, not an error. With nothing installed, a
    // plain-date edition of any size passes the nine-tenths rule.
    const InstalledRecords none = airports::CountInstalledRecords(kFixture / "no_such_folder");
    EXPECT_EQ(none.airports, 0u);
    EXPECT_EQ(none.runways, 0u);
}

}  // namespace
