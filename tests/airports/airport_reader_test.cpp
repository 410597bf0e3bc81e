// Reader of the scrambled airport and runway files and its field decoders, on a
// small hand-made database (tests/fixtures/airports, built from records.json by
// tools/airportdb/fixture.js) and on the shipped worldwide database.

#include "airports/airport_reader.h"
#include "airports/record_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using airports::AirportReader;
using airports::DatabaseFault;

namespace {

// Paths are built from the TAVRIN_SOURCE_DIR macro, so the tests read the source tree's files
// wherever the test binary runs. The hand-made database is only read in place; any test that
// changes a file first copies it into a TempFolder.
const fs::path kFixture = fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "airports";
const fs::path kShipped = fs::path(TAVRIN_SOURCE_DIR) / "data";

// A folder of its own for one test, removed afterwards.
class TempFolder {
public:
    // The folder name joins the tag with the process id, so two test processes running at once get
    // separate folders, and different tags keep the tests of one process apart.
    explicit TempFolder(const std::string& tag)
        : path_(fs::temp_directory_path() /
                ("tavrin-airports-" + tag + "-" + std::to_string(::getpid())))
    {
        // Clearing first means a folder left behind by an earlier run with the same tag and
        // process id starts out empty, so files that AppendBytes adds are not added to old ones.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // Everything in the folder goes when the object does, so the folder must outlive any reader
    // that reads from it.
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Binary append writes the bytes exactly as given, with no line-end translation, and creates the
// file if it is absent. This lets one helper both write a whole file into an empty folder and add
// a tail to a copied one.
void AppendBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << bytes;
}

// The runway table is indexed from 1 to RunwayCount, and column 5 holds the first-end designator.
// The list comes back empty when RunwayCount is 0.
std::vector<std::string> FirstEnds(const AirportReader& r)
{
    std::vector<std::string> ends;
    for (int i = 1; i <= r.RunwayCount; ++i) ends.push_back(r.RunwayTable[i][5]);
    return ends;
}

// --- searching the hand-made database ---------------------------------------

struct SearchCase {
    // This name becomes the test's name suffix through the instantiation lambda and PrintTo, so it
    // must be unique and valid inside a test name.
    const char* name;
    const char* identifier;
    bool found;
    const char* airportName;               // field 8
    std::vector<std::string> runwayEnds;   // first-end designators, in file order
};

// Google Test calls this when it prints a failing parameter, so a failure names the case instead
// of dumping the struct's bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class FirstSearchOnFixture : public testing::TestWithParam<SearchCase> {};

TEST_P(FirstSearchOnFixture, FindsTheAirportAndCollectsItsRunways)
{
    const SearchCase& c = GetParam();
    AirportReader reader(kFixture);
    // An airport that is not found is not a database fault, so every case expects None, found or
    // not.
    EXPECT_EQ(reader.FirstSearch(c.identifier), DatabaseFault::None);
    EXPECT_EQ(reader.AirportNotFound, !c.found);
    EXPECT_EQ(reader.AirportFields[8], c.airportName);
    EXPECT_EQ(reader.RunwayCount, static_cast<int>(c.runwayEnds.size()));
    // RunwayNotFound follows an empty runway list, both for an airport found without runways and
    // for one not found.
    EXPECT_EQ(reader.RunwayNotFound, c.runwayEnds.empty());
    EXPECT_EQ(FirstEnds(reader), c.runwayEnds);
    EXPECT_EQ(reader.RunwaysIgnored, 0);
}

// Matching is exact. "ase" does not find ASE, "KTS" does not find KTST, and "KTST " with a blank
// finds nothing, so the identifier is not trimmed. Of two records with the same identifier, the
// first in the file wins.
INSTANTIATE_TEST_SUITE_P(
    Fixture, FirstSearchOnFixture,
    testing::Values(
        SearchCase{"RunwaysCollectedInFileOrder", "KTST", true, "Test Field", {"09", "17"}},
        SearchCase{"UpperCaseIdentifier", "ASE", true, "Upper Case Field", {"15"}},
        SearchCase{"LowerCaseDoesNotMatchUpperCase", "ase", false, "", {}},
        SearchCase{"PrefixIsNoMatch", "KTS", false, "", {}},
        SearchCase{"IdentifierWithBlankIsNoMatch", "KTST ", false, "", {}},
        SearchCase{"FirstOfTwoEqualIdentifiersIsUsed", "DUP", true, "First Duplicate", {"18"}},
        SearchCase{"IdentifierOnTheLastLine", "LAST", true, "Last Line Field", {"05"}},
        SearchCase{"AirportWithoutRunways", "NORW", true, "No Runway Field", {}},
        // The file holds a runway record with an empty airport key: an unknown
        // airport must not collect it.
        SearchCase{"UnknownAirportCollectsNoRunway", "ZZZZ", false, "", {}}),
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// The stored service letter comes back spelled out as "Yes" or "No", and an empty field stays
// empty rather than turning into "No".
TEST(FirstSearch, NotamServiceLetterIsSpelledOut)
{
    AirportReader reader(kFixture);
    reader.FirstSearch("KTST");
    EXPECT_EQ(reader.AirportFields[18], "Yes");
    reader.FirstSearch("ASE");
    EXPECT_EQ(reader.AirportFields[18], "No");
    reader.FirstSearch("NORW");
    EXPECT_EQ(reader.AirportFields[18], "");
}

// AirportFields is indexed from 1. Slot 0 is part of the comparison too, so it must stay empty;
// the 23 entries after it are fields 1 to 23 in record order.
TEST(FirstSearch, ReadsEveryFieldOfTheRecordsFound)
{
    AirportReader reader(kFixture);
    reader.FirstSearch("KTST");
    const std::vector<std::string> expected = {
        "", "small_airport", "100", "KTST", "2025-01-01", "CO", "US", "Testville", "Test Field",
        "39-13-23.5272N", "141203.5272N", "106-52-08.4108W", "384728.4108W", "7820", "10E",
        "WMM 2026.0", "8820", "DEN", "Yes", "100LLA", "HIGH", "LOW", "123", "122.95"};
    EXPECT_EQ(std::vector<std::string>(reader.AirportFields.begin(), reader.AirportFields.end()), expected);

    // Row 1 is the first runway record in file order. Columns 5 and 12 hold its two end
    // designators, and columns 23 and 26 are empty in this record.
    const auto& rwy = reader.RunwayTable[1];
    EXPECT_EQ(rwy[1], "100");
    EXPECT_EQ(rwy[2], "5000");
    EXPECT_EQ(rwy[3], "100");
    EXPECT_EQ(rwy[4], "ASPH-G");
    EXPECT_EQ(rwy[12], "27");
    EXPECT_EQ(rwy[13], "265");
    EXPECT_EQ(rwy[14], "150");
    EXPECT_EQ(rwy[20], "5000");
    EXPECT_EQ(rwy[21], "5500");
    EXPECT_EQ(rwy[22], "5200");
    EXPECT_EQ(rwy[23], "");
    EXPECT_EQ(rwy[24], "4800");
    EXPECT_EQ(rwy[26], "");
}

// For a record with more fields than its kind holds, the test expects each extra field to
// overwrite the last field in turn. The last one read stays there, and the field before it is left
// untouched.
TEST(FirstSearch, ExtraFieldsEachReplaceTheLastField)
{
    AirportReader reader(kFixture);
    reader.FirstSearch("XTRA");
    EXPECT_EQ(reader.AirportFields[22], "");
    EXPECT_EQ(reader.AirportFields[23], "LAST");
    ASSERT_EQ(reader.RunwayCount, 1);
    EXPECT_EQ(reader.RunwayTable[1][25], "");
    EXPECT_EQ(reader.RunwayTable[1][26], "3000");
}

// The same character is treated differently by the two record kinds: it stays in the place and
// airport names but is expected to be gone from the runway surface and designator.
TEST(FirstSearch, ApostropheKeptInAirportFieldsDroppedFromRunwayFields)
{
    AirportReader reader(kFixture);
    reader.FirstSearch("ONL");
    EXPECT_EQ(reader.AirportFields[7], "O'Neill");
    EXPECT_EQ(reader.AirportFields[8], "O'Neill Municipal");
    ASSERT_EQ(reader.RunwayCount, 1);
    EXPECT_EQ(reader.RunwayTable[1][4], "ASPH");
    EXPECT_EQ(reader.RunwayTable[1][5], "12");
}

// A short record must not show the fields of the record read before it.
TEST(FirstSearch, ShortRecordsDoNotInheritFieldsOfThePreviousRecord)
{
    // SHRT's record ends after only a few fields. Every later field must be empty, not left over
    // from the record parsed before it in the file.
    AirportReader reader(kFixture);
    reader.FirstSearch("SHRT");
    EXPECT_EQ(reader.AirportFields[5], "NV");
    EXPECT_EQ(reader.AirportFields[8], "");
    EXPECT_EQ(reader.AirportFields[13], "");
    EXPECT_EQ(reader.AirportFields[18], "");
    EXPECT_EQ(reader.AirportFields[23], "");

    ASSERT_EQ(reader.RunwayCount, 2);
    EXPECT_EQ(reader.RunwayTable[2][5], "18");
    EXPECT_EQ(reader.RunwayTable[2][6], "");
    EXPECT_EQ(reader.RunwayTable[2][12], "");
    EXPECT_EQ(reader.RunwayTable[2][20], "");
    // The short runway record has no heading fields. The test expects EndMagHeading to come back
    // as kNoHeading, not as a figure taken from another record.
    reader.FindMagHeading(2, 1);
    EXPECT_EQ(reader.EndMagHeading, airports::kNoHeading);
}

// The record before NEXT ends in text with no comma after it. That text must not become NEXT's
// first field.
TEST(FirstSearch, TextAfterTheLastCommaIsNotCarriedIntoTheNextRecord)
{
    AirportReader reader(kFixture);
    reader.FirstSearch("NEXT");
    EXPECT_EQ(reader.AirportFields[1], "heliport");
    EXPECT_EQ(reader.AirportFields[8], "Next Heliport");
}

// The table holds at most ten runway rows. A further runway is counted in RunwaysIgnored and named
// in IgnoredRunways by its two ends joined with a slash (for example "11/29").
TEST(FirstSearch, EleventhRunwayIsLeftOutAndCounted)
{
    AirportReader reader(kFixture);
    reader.FirstSearch("ELVN");
    EXPECT_EQ(reader.RunwayCount, 10);
    EXPECT_EQ(reader.RunwaysIgnored, 1);
    // Column 5 is the first end and column 12 the opposite end. Here the tenth row holds 10/28, so
    // the kept rows are the first ten in file order.
    EXPECT_EQ(reader.RunwayTable[10][5], "10");
    EXPECT_EQ(reader.RunwayTable[10][12], "28");
    EXPECT_EQ(reader.IgnoredRunways, std::vector<std::string>{"11/29"});
}

// With twelve runways, two fall past the tenth row, and both appear in IgnoredRunways in file
// order.
TEST(FirstSearch, RunwaysPastTheTenthAreCountedAndNamed)
{
    AirportReader reader(kFixture);
    reader.FirstSearch("KDEN");
    EXPECT_EQ(reader.RunwayCount, 10);
    EXPECT_EQ(reader.RunwaysIgnored, 2);
    EXPECT_EQ(reader.IgnoredRunways, (std::vector<std::string>{"04/22", "05/23"}));
    EXPECT_EQ(reader.RunwayTable[10][5], "03");
}

// ELVN fills every counter: ten rows, one ignored runway and all fields. A search that finds
// nothing afterwards must reset each of these, and a later good search must clear both not-found
// flags.
TEST(FirstSearch, EverySearchStartsAfresh)
{
    AirportReader reader(kFixture);
    reader.FirstSearch("ELVN");
    reader.FirstSearch("ase");
    EXPECT_TRUE(reader.AirportNotFound);
    EXPECT_TRUE(reader.RunwayNotFound);
    EXPECT_EQ(reader.RunwayCount, 0);
    EXPECT_EQ(reader.RunwaysIgnored, 0);
    EXPECT_TRUE(reader.IgnoredRunways.empty());
    for (int k = 1; k <= airports::kAirportFieldCount; ++k) EXPECT_EQ(reader.AirportFields[k], "") << k;

    reader.FirstSearch("KTST");
    EXPECT_FALSE(reader.AirportNotFound);
    EXPECT_FALSE(reader.RunwayNotFound);
}

// The database update writes each fetched file followed by a line end, which
// leaves an empty last line; the last record is read the same with or without it.
class LastLine : public testing::TestWithParam<bool> {};

// Both database files are copied, and with the parameter set each gets a trailing CR LF. This
// gives an empty last line, as the database update leaves one.
TEST_P(LastLine, MatchOnTheLastLinesIsStoredOnce)
{
    // Each parameter gets its own tag, so the two runs never share a folder.
    TempFolder folder(GetParam() ? "trailing" : "plain");
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp"}) {
        fs::copy_file(kFixture / name, folder.path() / name);
        if (GetParam()) AppendBytes(folder.path() / name, "\r\n");
    }
    AirportReader reader(folder.path());
    EXPECT_EQ(reader.FirstSearch("LAST"), DatabaseFault::None);
    EXPECT_FALSE(reader.AirportNotFound);
    // The stored values must be the last record's own values, whole: its elevation here. A
    // trailing line end must not add a record or be read into a field.
    EXPECT_EQ(reader.AirportFields[13], "120");
    ASSERT_EQ(reader.RunwayCount, 1);
    EXPECT_EQ(reader.RunwayTable[1][5], "05");
    // The last runway field stays empty, so the CR LF before the empty line is not read into it.
    EXPECT_EQ(reader.RunwayTable[1][26], "");
}

// The lambda turns the bool into a readable test name.
INSTANTIATE_TEST_SUITE_P(Fixture, LastLine, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WithEmptyLineAfterIt" : "AtTheEndOfTheFile");
                         });

// CR LF, a lone CR and a lone LF each end a line: the fixture's files rewritten
// with other line ends give every airport exactly as the originals do.
struct LineEnds {
    const char* name;
    std::vector<std::string> ends;   // used in turn, line after line
};

void PrintTo(const LineEnds& e, std::ostream* os) { *os << e.name; }

class RewrittenLineEnds : public testing::TestWithParam<LineEnds> {};

// Both files are rebuilt with the case's line ends in place of each CR LF. Every listed identifier
// must then give the same flags, fields and runway rows as the untouched files.
TEST_P(RewrittenLineEnds, GiveTheSameAirportsAndRunways)
{
    TempFolder folder(GetParam().name);
    for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp"}) {
        std::ifstream in(kFixture / name, std::ios::binary);
        std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string rewritten;
        std::size_t start = 0;
        // The file is cut at each CR LF, and the case's line ends are used in turn. With the mixed
        // list, "\n\n" and "\r\r\n" each leave an empty line, which must not count as a record.
        for (std::size_t line = 0; start < original.size(); ++line) {
            std::size_t end = original.find("\r\n", start);
            // A last line with no CR LF after it runs to the end of the file and gets no line end
            // added.
            if (end == std::string::npos) end = original.size();
            rewritten += original.substr(start, end - start);
            // A line end goes in only where a CR LF was found. So a file ending in CR LF ends in
            // the case's line end, and a file that does not stays without one.
            if (end < original.size()) rewritten += GetParam().ends[line % GetParam().ends.size()];
            // Adding 2 skips the CR LF. After the last piece, start passes the size and the loop
            // ends.
            start = end + 2;
        }
        // This guards against a file with no CR LF. Its rewrite would equal the original, and the
        // comparison below would prove nothing.
        ASSERT_NE(rewritten, original);
        AppendBytes(folder.path() / name, rewritten);
    }
    AirportReader rewrittenReader(folder.path());
    AirportReader originalReader(kFixture);
    // NONE is expected to be absent, so the not-found result is compared as well as the found
    // airports.
    for (const char* id : {"KTST", "ASE", "ONL", "SHRT", "NEXT", "XTRA", "ELVN", "LAST", "NONE"}) {
        rewrittenReader.FirstSearch(id);
        originalReader.FirstSearch(id);
        EXPECT_EQ(rewrittenReader.AirportNotFound, originalReader.AirportNotFound) << id;
        EXPECT_EQ(rewrittenReader.AirportFields, originalReader.AirportFields) << id;
        ASSERT_EQ(rewrittenReader.RunwayCount, originalReader.RunwayCount) << id;
        for (int r = 1; r <= originalReader.RunwayCount; ++r) {
            // Whole rows are compared, so every runway field must match, not only the designators.
            EXPECT_EQ(rewrittenReader.RunwayTable[r], originalReader.RunwayTable[r]) << id << " runway " << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, RewrittenLineEnds,
    testing::Values(LineEnds{"lf", {"\n"}}, LineEnds{"cr", {"\r"}},
                    LineEnds{"mixed", {"\r", "\n", "\r\n", "\n\n", "\r\r\n"}}),
    [](const testing::TestParamInfo<LineEnds>& info) { return std::string(info.param.name); });

// The copies are named in lower and upper case, and the reader is expected to open them under
// either.
TEST(FirstSearch, FileNamesMatchWithoutRegardToCase)
{
    TempFolder folder("lowercase");
    fs::copy_file(kFixture / "Dvbhp1.hlp", folder.path() / "dvbhp1.hlp");
    fs::copy_file(kFixture / "Dvbhp2.hlp", folder.path() / "DVBHP2.HLP");
    AirportReader reader(folder.path());
    EXPECT_EQ(reader.FirstSearch("KTST"), DatabaseFault::None);
    EXPECT_FALSE(reader.AirportNotFound);
    EXPECT_EQ(reader.RunwayCount, 2);
}

// --- an airport file cut short -----------------------------------------------

// The last airport record as stored whole: 23 fields, each ended by its comma.
constexpr std::string_view kLastRecord =
    "small_airport,1501,BR1501,2025-01-01,PR,BR,Curitiba,Cut Field,25-31-42.0000S,91902.0000S,"
    "49-10-32.0000W,177032.0000W,3000,18W,WMM 2026.0,4000,CWB,Y,100LLA,HIGH,LOW,122.8,123.0,";

// Each byte is raised by kCodeShift as an unsigned char and wraps modulo 256 when it is cast back
// to char. This is the stored form of the fixture's records, so any appended line must pass
// through it.
std::string Scrambled(std::string_view plain)
{
    std::string stored;
    for (const char c : plain) stored += static_cast<char>(static_cast<unsigned char>(c) + airports::kCodeShift);
    return stored;
}

// The hand-made database under a plain-date stamp (no figures to check the files by),
// its airport file ending in the record above, kept up to `cut` characters of it.
struct CutCase {
    const char* name;
    // A cut of kLastRecord.size() - 1 drops only the record's final comma.
    std::size_t cut;         // characters of kLastRecord kept
    const char* lineEnd;     // after them, as the database update leaves one
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

// The cut falls four characters into "BR1501", so the kept text ends in "BR15".
constexpr std::size_t kInsideIdentifier = kLastRecord.find("BR1501") + 4;
// The cut keeps the comma and "30" of ",3000,". Adding 2, as AtAFieldsEnd does, keeps ",3000",
// which is the whole elevation without the comma that ends it.
constexpr std::size_t kInsideElevation = kLastRecord.find(",3000,") + 3;

class CutLastRecord : public testing::TestWithParam<CutCase> {
protected:
    // The stamp is a plain date, so the files cannot be checked against figures. The leading CR LF
    // ends the copied file's last line, so the cut record starts on a line of its own.
    void SetUp() override
    {
        fs::copy_file(kFixture / "Dvbhp1.hlp", folder.path() / "Dvbhp1.hlp");
        fs::copy_file(kFixture / "Dvbhp2.hlp", folder.path() / "Dvbhp2.hlp");
        AppendBytes(folder.path() / "DBdatumc.txt", "20250101\r\n");
        AppendBytes(folder.path() / "Dvbhp1.hlp",
                    "\r\n" + Scrambled(kLastRecord.substr(0, GetParam().cut)) + GetParam().lineEnd);
    }
    // This member is built when the fixture object is constructed, before SetUp runs. Each case's
    // name goes into the tag, so cases never share a folder.
    TempFolder folder{std::string("cut-") + GetParam().name};
};

// Neither the cut record nor an unknown identifier (which may have stood in the part
// lost) is shown: the search reports the damage with no figures at all.
TEST_P(CutLastRecord, IsReportedNotShownWithBlankFigures)
{
    AirportReader reader(folder.path());
    // Both identifiers must give the same fault. An unknown identifier gets no not-found answer,
    // because it may have been in the lost part of the file.
    for (const char* id : {"BR1501", "ZZZZ"}) {
        EXPECT_EQ(reader.FirstSearch(id), DatabaseFault::AirportRecordCut) << id;
        EXPECT_EQ(reader.Fault, DatabaseFault::AirportRecordCut) << id;
        EXPECT_EQ(reader.RunwayCount, 0) << id;
        for (int k = 1; k <= airports::kAirportFieldCount; ++k) EXPECT_EQ(reader.AirportFields[k], "") << id << " " << k;
    }
}

// A runway file that holds nothing (or is missing) is the bigger fault, and is the one told
// whichever airport is asked for; the cut record is not shown either.
TEST_P(CutLastRecord, GivesWayToARunwayFileThatCannotBeRead)
{
    // The runway file is first emptied to zero bytes, then removed. Each form gets a fresh reader
    // over the same folder.
    for (const bool missing : {false, true}) {
        const fs::path runways = folder.path() / "Dvbhp2.hlp";
        if (missing) fs::remove(runways);
        else std::ofstream(runways, std::ios::binary | std::ios::trunc).close();
        AirportReader reader(folder.path());
        for (const char* id : {"BR1501", "ZZZZ", "KTST"}) {
            const std::string row = std::string(missing ? "missing " : "empty ") + id;
            EXPECT_EQ(reader.FirstSearch(id), DatabaseFault::RunwayFileUnreadable) << row;
            EXPECT_EQ(reader.RunwayCount, 0) << row;
            // KTST's fields are not checked here, because its airport record is whole. Only the
            // cut record and the unknown identifier must show no fields.
            if (id != std::string_view("KTST")) {
                for (int k = 1; k <= airports::kAirportFieldCount; ++k) EXPECT_EQ(reader.AirportFields[k], "") << row << " " << k;
            }
        }
    }
}

// The whole records before it are read as ever, short ones included.
TEST_P(CutLastRecord, LeavesTheWholeRecordsBeforeItAsTheyAre)
{
    // The cut affects only the damaged record. Whole records before it, including the short SHRT,
    // are expected to be found with no fault.
    AirportReader reader(folder.path());
    EXPECT_EQ(reader.FirstSearch("KTST"), DatabaseFault::None);
    EXPECT_EQ(reader.AirportFields[13], "7820");
    EXPECT_EQ(reader.RunwayCount, 2);
    EXPECT_EQ(reader.FirstSearch("LAST"), DatabaseFault::None);
    EXPECT_EQ(reader.AirportFields[8], "Last Line Field");
    EXPECT_EQ(reader.FirstSearch("SHRT"), DatabaseFault::None);
    EXPECT_EQ(reader.AirportFields[5], "NV");
}

// The cuts fall inside a field, at a field's end and just before the final comma, each with and
// without a following line end.
INSTANTIATE_TEST_SUITE_P(
    PlainDateStamp, CutLastRecord,
    testing::Values(CutCase{"InsideTheIdentifier", kInsideIdentifier, ""},
                    CutCase{"InsideTheElevation", kInsideElevation, ""},
                    CutCase{"InsideTheElevationWithALineEndAfter", kInsideElevation, "\r\n"},
                    CutCase{"AtAFieldsEnd", kInsideElevation + 2, "\r\n"},
                    CutCase{"JustBeforeTheRecordEnd", kLastRecord.size() - 1, ""},
                    CutCase{"JustBeforeTheRecordEndWithALineEndAfter", kLastRecord.size() - 1, "\r\n"}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// This is the same setup as CutLastRecord with the record whole. It shows that the fault comes
// from the cut, not from the appended record or the plain-date stamp.
TEST(FirstSearch, WholeLastRecordAfterTheFixtureIsFound)
{
    TempFolder folder("whole-last");
    fs::copy_file(kFixture / "Dvbhp1.hlp", folder.path() / "Dvbhp1.hlp");
    fs::copy_file(kFixture / "Dvbhp2.hlp", folder.path() / "Dvbhp2.hlp");
    AppendBytes(folder.path() / "DBdatumc.txt", "20250101\r\n");
    AppendBytes(folder.path() / "Dvbhp1.hlp", "\r\n" + Scrambled(kLastRecord) + "\r\n");
    AirportReader reader(folder.path());
    EXPECT_EQ(reader.FirstSearch("BR1501"), DatabaseFault::None);
    EXPECT_FALSE(reader.AirportNotFound);
    EXPECT_EQ(reader.AirportFields[13], "3000");
    // Field 23 is the record's last field, read in full from a record that ends the file.
    EXPECT_EQ(reader.AirportFields[23], "123.0");
    // With a whole file, an absent identifier is simply not found, with no fault.
    EXPECT_EQ(reader.FirstSearch("ZZZZ"), DatabaseFault::None);
    EXPECT_TRUE(reader.AirportNotFound);
}

// --- the other form of an identifier ---------------------------------------

// An identifier no record holds finds the airport whose field 1 names it after a blank only
// when that airport's own identifier is it with a K added or taken away.
struct OtherFormCase {
    const char* name;
    std::vector<std::string> records;   // fields 1 to 3 of each airport record, in file order
    const char* typed;
    const char* found;                   // the identifier of the airport found; "" for none
};

void PrintTo(const OtherFormCase& c, std::ostream* os) { *os << c.name; }

class OtherIdentifierForm : public testing::TestWithParam<OtherFormCase> {};

TEST_P(OtherIdentifierForm, FindsOnlyTheAirportItIsTheOtherFormOf)
{
    const OtherFormCase& c = GetParam();
    // The case name goes into the tag, so each case writes its files into a folder of its own.
    TempFolder folder(std::string("other-form-") + c.name);
    std::string airports, runways;
    int key = 0;
    // Each airport record has 23 fields: the case's first three, then fixed fields with an
    // elevation of 5000. It is named "Field n" by its position, starting from 1.
    for (const std::string& fields : c.records) {
        airports += Scrambled(fields + ",2025-01-01,CO,US,Town,Field " + std::to_string(++key) +
                              ",,,,,5000,10E,,,,,,,,,,") +
                    "\r\n";
        // This takes the text between the first and last commas, which is field 2. For example,
        // "small_airport 80D,1,K80D" gives "1", so each airport gets a runway record keyed to it.
        const std::string runwayKey = fields.substr(fields.find(',') + 1, fields.rfind(',') - fields.find(',') - 1);
        runways += Scrambled(runwayKey + ",5000,100,ASPH,16,,,,,,,34,,,,,,,,,,,,,,,") + "\r\n";
    }
    AppendBytes(folder.path() / "Dvbhp1.hlp", airports);
    AppendBytes(folder.path() / "Dvbhp2.hlp", runways);
    AirportReader reader(folder.path());
    // Not finding an airport is still no fault.
    EXPECT_EQ(reader.FirstSearch(c.typed), DatabaseFault::None);
    // Field 3 is the identifier of the airport found. When nothing is found it must come back
    // empty, because the fields are cleared.
    EXPECT_EQ(reader.AirportFields[3], c.found);
    EXPECT_EQ(reader.AirportNotFound, std::string(c.found).empty());
    EXPECT_EQ(reader.RunwayCount, std::string(c.found).empty() ? 0 : 1);
}

// In the first case, no record has "80D" as its identifier. Field 1 names 80D after a blank, and
// that record's identifier K80D is 80D with a K added, so that airport is found. In the last case,
// an exact identifier match later in the file wins over an earlier record whose field 1 names
// KTST.
INSTANTIATE_TEST_SUITE_P(
    Records, OtherIdentifierForm,
    testing::Values(
        OtherFormCase{"local_code_finds_the_k_identifier", {"small_airport 80D,1,K80D"}, "80D", "K80D"},
        OtherFormCase{"k_code_finds_the_local_identifier", {"small_airport K00S,1,00S"}, "K00S", "00S"},
        OtherFormCase{"no_airport_without_an_identifier", {"small_airport KTST,1,"}, "KTST", ""},
        OtherFormCase{"no_airport_of_an_unrelated_identifier", {"small_airport KTST,1,11"}, "KTST", ""},
        OtherFormCase{"a_lone_k_is_no_other_form_of_nothing", {"small_airport K,1,"}, "K", ""},
        OtherFormCase{"the_other_form_after_an_unrelated_one",
                      {"small_airport KTST,1,11", "closed KTST,2,", "small_airport KTST,3,TST"}, "KTST", "TST"},
        OtherFormCase{"an_airports_own_identifier_first", {"small_airport KTST,1,TST", "small_airport,2,KTST"},
                      "KTST", "KTST"}),
    [](const testing::TestParamInfo<OtherFormCase>& info) { return std::string(info.param.name); });

// --- missing or unreadable files --------------------------------------------

TEST(FirstSearchFaults, MissingAirportFileIsReportedNotTakenForAnUnknownAirport)
{
    // Only the runway file is present. The missing airport file must be reported as a fault, not
    // as an airport that is not found.
    TempFolder folder("noairports");
    fs::copy_file(kFixture / "Dvbhp2.hlp", folder.path() / "Dvbhp2.hlp");
    AirportReader reader(folder.path());
    EXPECT_EQ(reader.FirstSearch("KTST"), DatabaseFault::AirportFileUnreadable);
    EXPECT_EQ(reader.Fault, DatabaseFault::AirportFileUnreadable);
    EXPECT_FALSE(reader.AirportNotFound);
    EXPECT_EQ(reader.RunwayCount, 0);
    EXPECT_EQ(reader.AirportFields[3], "");
}

// The airport is still shown from its whole record. RunwayNotFound stays false, so a lost runway
// file is not taken as an airport without runways.
TEST(FirstSearchFaults, MissingRunwayFileIsReportedNotTakenForAnAirportWithoutRunways)
{
    TempFolder folder("norunways");
    fs::copy_file(kFixture / "Dvbhp1.hlp", folder.path() / "Dvbhp1.hlp");
    AirportReader reader(folder.path());
    EXPECT_EQ(reader.FirstSearch("KTST"), DatabaseFault::RunwayFileUnreadable);
    EXPECT_FALSE(reader.AirportNotFound);
    EXPECT_EQ(reader.AirportFields[8], "Test Field");
    EXPECT_EQ(reader.RunwayCount, 0);
    EXPECT_FALSE(reader.RunwayNotFound);
}

// A folder where the airport file should be counts as a file that cannot be read.
TEST(FirstSearchFaults, FolderInPlaceOfTheAirportFileIsUnreadable)
{
    TempFolder folder("dirinplace");
    fs::create_directory(folder.path() / "Dvbhp1.hlp");
    fs::copy_file(kFixture / "Dvbhp2.hlp", folder.path() / "Dvbhp2.hlp");
    AirportReader reader(folder.path());
    EXPECT_EQ(reader.FirstSearch("KTST"), DatabaseFault::AirportFileUnreadable);
}

// The reader is built over an empty folder. The files copied in afterwards are expected to be read
// by the next search on the same reader, which also resets Fault.
TEST(FirstSearchFaults, FaultIsClearedByTheNextGoodSearch)
{
    TempFolder folder("recovers");
    AirportReader reader(folder.path());
    EXPECT_EQ(reader.FirstSearch("KTST"), DatabaseFault::AirportFileUnreadable);
    fs::copy_file(kFixture / "Dvbhp1.hlp", folder.path() / "Dvbhp1.hlp");
    fs::copy_file(kFixture / "Dvbhp2.hlp", folder.path() / "Dvbhp2.hlp");
    EXPECT_EQ(reader.FirstSearch("KTST"), DatabaseFault::None);
    EXPECT_EQ(reader.Fault, DatabaseFault::None);
    EXPECT_EQ(reader.RunwayCount, 2);
}

} // namespace
