// The configuration and backup files: line format, number rules, unreadable files.
#include "core/storage/atomicfile.h"
#include "core/storage/filereason.h"
#include "core/settingsfile.h"
#include "weightbalance/wb_files.h"
#include "tests/support/faulty_files.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class WBFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("tavrin_wbfiles_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST(ConfigFileName, OnePerCabinConfiguration)
{
    EXPECT_EQ(wb::ConfigFileName("Config1"), "WBconfig1.txt");
    EXPECT_EQ(wb::ConfigFileName("Config3"), "WBconfig3.txt");
    EXPECT_EQ(wb::ConfigFileName("Config4"), "WBconfig4.txt");
    EXPECT_FALSE(wb::ConfigFileName("config1"));
    EXPECT_FALSE(wb::ConfigFileName(""));
}

TEST(ConfigFileLines, LineNumbersCoverTheFileOnce)
{
    EXPECT_EQ(wb::SeatWeightLine(24), 26);
    EXPECT_EQ(wb::SeatNameLine(1), 27);
    EXPECT_EQ(wb::SeatArmLine(24), 74);
    EXPECT_EQ(wb::BaggWeightLine(1), 75);
    EXPECT_EQ(wb::BaggArmLine(10), 104);
    EXPECT_EQ(wb::FuelLine(3), 107);
    EXPECT_EQ(wb::BackupBaggArmLine(10), wb::BackupLineCount);
}

TEST_F(WBFiles, TextsAndNumbersReadBackAsTheyWereWritten)
{
    wb::LineWriter w;
    w.text("Seat \"A\", window");  // a quote and a comma inside a station name
    w.text("");
    w.number(137.5);
    w.number(137);
    w.count(6);
    w.text("Température 5ºC");
    w.writeTo(dir / "f.txt");
    EXPECT_EQ(ReadFileBytes(dir / "f.txt").value(),
              "\"Seat \"\"A\"\", window\"\r\n\"\"\r\n137.5\r\n137\r\n6\r\n\"Temp\xe9rature 5\xba"
              "C\"\r\n");
    const auto lines = wb::ReadValueLines(dir / "f.txt", 109);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 7u);
    EXPECT_EQ(*wb::LineValue(*lines, 1), "Seat \"A\", window");
    EXPECT_EQ(*wb::LineValue(*lines, 2), "");
    EXPECT_EQ(*wb::LineValue(*lines, 3), "137.5");
    EXPECT_EQ(*wb::LineValue(*lines, 5), "6");
    EXPECT_EQ(*wb::LineValue(*lines, 6), "Température 5ºC");
    EXPECT_EQ(wb::LineValue(*lines, 7), nullptr);
}

// Arms are written in plain digits, the form a configuration window's box takes back: never
// with an exponent, however small or large, and reading back as the same number.
TEST_F(WBFiles, NumbersAreWrittenInPlainDigits)
{
    wb::LineWriter w;
    for (double v : {0.00001, 1e20, -1e308, 0.1 + 0.2, -0.0}) w.number(v);
    const std::string bytes = w.bytes();
    const wb::Lines lines = wb::ParseValueLines(bytes, 5);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(*wb::LineValue(lines, 1), "0.00001");
    EXPECT_EQ(*wb::LineValue(lines, 2), "100000000000000000000");
    EXPECT_EQ(*wb::LineValue(lines, 5), "0");
    int n = 1;
    for (double v : {0.00001, 1e20, -1e308, 0.1 + 0.2, 0.0}) {
        EXPECT_EQ(wb::BoxNumber(*wb::LineValue(lines, n)), v) << "line " << n;
        ++n;
    }
}

TEST_F(WBFiles, UnreadableLinesAndMissingFiles)
{
    std::ofstream(dir / "f.txt", std::ios::binary) << "\"9000\"\r\n\"open quote\r\n200\n";
    const auto lines = wb::ReadValueLines(dir / "f.txt", 109);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 4u);
    EXPECT_EQ(*wb::LineValue(*lines, 1), "9000");
    EXPECT_EQ(wb::LineValue(*lines, 2), nullptr);
    EXPECT_EQ(*wb::LineValue(*lines, 3), "200");  // a bare LF ends a line too
    EXPECT_FALSE(wb::ReadValueLines(dir / "missing.txt", 109));
}

// A file is read whole only with every line, each one value, and nothing after the last but
// empty lines; otherwise the first line at fault is named with why.
struct WholeFileCase {
    const char* name;
    std::string bytes;
    int faultLine;  // 0: read whole
    const char* fault;
};
void PrintTo(const WholeFileCase& c, std::ostream* os) { *os << c.name; }

class ValueFiles : public ::testing::TestWithParam<WholeFileCase> {};

TEST_P(ValueFiles, AreReadWholeOrNameTheirFirstLineAtFault)
{
    const WholeFileCase& c = GetParam();
    const wb::ValueFile f = wb::ParseValueFile(c.bytes, 3);
    EXPECT_EQ(f.faultLine, c.faultLine);
    EXPECT_EQ(f.fault, c.fault);
    EXPECT_LE(f.lines.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ValueFiles,
    ::testing::Values(
        WholeFileCase{"three_lines", "\"a\"\r\n\"b\"\r\n7\r\n", 0, ""},
        WholeFileCase{"last_line_without_its_end", "\"a\"\r\n\"b\"\r\n7", 0, ""},
        WholeFileCase{"empty_lines_after_the_last", "\"a\"\r\n\"b\"\r\n7\r\n\r\n \t\r\n\n", 0, ""},
        WholeFileCase{"a_line_past_the_last", "\"a\"\r\n\"b\"\r\n7\r\n\r\n\"extra\"\r\n", 5,
                      "Line 5: \"\"extra\"\" lies past the last line (3)."},
        WholeFileCase{"text_after_a_closing_quote", "\"a\"\r\n\"9250\"xyz\r\n7\r\n", 2,
                      "Line 2: \"\"9250\"xyz\" has text after its closing quote."},
        WholeFileCase{"no_closing_quote", "\"a\r\n\"b\"\"\r\n7\r\n", 1, "Line 1: \"\"a\" has no closing quote."},
        WholeFileCase{"first_of_two_faults", "\"a\"\r\n\"b\r\n7\r\nx\r\n", 2, "Line 2: \"\"b\" has no closing quote."},
        WholeFileCase{"short", "\"a\"\r\n\"b\"\r\n", 3, "The file ends before line 3; it must hold 3 lines."},
        WholeFileCase{"empty", "", 1, "The file ends before line 1; it must hold 3 lines."}),
    [](const auto& info) { return std::string(info.param.name); });

// An editor that saved the file as UTF-8 may have put its byte-order mark in front: it is no
// part of the first value, and the texts are read as UTF-8.
TEST(ValueFileMark, IsSkippedAndTheTextsReadAsUtf8)
{
    const wb::ValueFile f = wb::ParseValueFile("\xEF\xBB\xBF\"9250\"\r\n\"Co-Pilot \xC3\xA9\"\r\n", 2);
    EXPECT_EQ(f.faultLine, 0) << f.fault;
    ASSERT_EQ(f.lines.size(), 3u);
    EXPECT_EQ(*wb::LineValue(f.lines, 1), "9250");
    EXPECT_EQ(*wb::LineValue(f.lines, 2), "Co-Pilot \xC3\xA9");
    // Without the mark the same bytes are Windows-1252.
    EXPECT_EQ(*wb::LineValue(wb::ParseValueLines("\"\xC3\xA9\"", 1), 1), "\xC3\x83\xC2\xA9");
}

TEST_F(WBFiles, AFailedWriteIsReportedAndLeavesTheFolderAsItWas)
{
    // A folder standing where the file should go cannot be replaced by a file.
    fs::create_directories(dir / "WBconfig1.txt" / "inside");
    wb::LineWriter w;
    w.text("new");
    EXPECT_THROW(w.writeTo(dir / "WBconfig1.txt"), FileWriteError);
    EXPECT_TRUE(fs::is_directory(dir / "WBconfig1.txt" / "inside"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
    EXPECT_EQ(entries, 1);  // no temporary file left behind
}

TEST_F(WBFiles, ShippedConfigurationsAreComplete)
{
    const fs::path data = fs::path(TAVRIN_SOURCE_DIR) / "data";
    for (int n = 1; n <= 4; ++n) {
        const auto name = *wb::ConfigFileName("Config" + std::to_string(n));
        const auto lines = wb::ReadValueLines(data / name, 200);
        ASSERT_TRUE(lines) << name;
        ASSERT_EQ(lines->size(), 110u) << name;
        for (int i = 1; i <= 109; ++i) ASSERT_NE(wb::LineValue(*lines, i), nullptr) << name << " line " << i;
        const auto seats = wb::WholeNumber(*wb::LineValue(*lines, wb::LineNumSeats));
        const auto baggs = wb::WholeNumber(*wb::LineValue(*lines, wb::LineNumBaggs));
        ASSERT_TRUE(seats && baggs) << name;
        EXPECT_TRUE(*seats >= 1 && *seats <= 24) << name;
        EXPECT_TRUE(*baggs >= 1 && *baggs <= 10) << name;
        for (int i = 1; i <= 24; ++i) EXPECT_TRUE(wb::WholeTextNumber(*wb::LineValue(*lines, wb::SeatArmLine(i))));
    }
}

struct NumberCase {
    const char* name;
    const char* text;
    double leading;
    std::optional<double> whole;
    std::optional<int> count;
    std::optional<double> box;  // as a window's box holds it
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class NumberRules : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberRules, ReadTheText)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(wb::LeadingNumber(c.text), c.leading);
    EXPECT_EQ(wb::WholeTextNumber(c.text), c.whole);
    EXPECT_EQ(wb::WholeNumber(c.text), c.count);
    EXPECT_EQ(wb::BoxNumber(c.text), c.box);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberRules,
    ::testing::Values(NumberCase{"Decimal", "137.5", 137.5, 137.5, 138, 137.5},
                      NumberCase{"Negative", "-137", -137, -137, -137, -137},
                      NumberCase{"Comma", "12,5", 12, std::nullopt, std::nullopt, std::nullopt},
                      NumberCase{"DashInside", "1-2", 1, std::nullopt, std::nullopt, std::nullopt},
                      NumberCase{"TwoPoints", "1.2.3", 1.2, std::nullopt, std::nullopt, std::nullopt},
                      NumberCase{"Empty", "", 0, std::nullopt, std::nullopt, std::nullopt},
                      NumberCase{"Blanks", "  6 ", 6, 6, 6, 6},
                      NumberCase{"HalfGoesDown", "2.5", 2.5, 2.5, 2, 2.5},
                      NumberCase{"HalfGoesUp", "3.5", 3.5, 3.5, 4, 3.5},
                      NumberCase{"Letters", "abc", 0, std::nullopt, std::nullopt, std::nullopt},
                      NumberCase{"LonePoint", ".", 0, std::nullopt, std::nullopt, std::nullopt},
                      // A file may hold an exponent; a box holds a number as every box of the
                      // program does, without one.
                      NumberCase{"Exponent", "1e3", 1, 1000, 1000, std::nullopt},
                      NumberCase{"ExponentOfAFile", "1E+20", 1, 1e20, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A desktop whose regional settings write numbers with a decimal comma (the program's Qt
// start-up takes them over) still reads "." as the decimal point in arms and counts.
TEST(NumberRulesUnderACommaLocale, PointStaysTheDecimalPoint)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = name;
            break;
        }
    // tools/setup.sh generates de_DE.UTF-8 on every machine that runs the tests.
    ASSERT_NE(comma, nullptr) << "no decimal-comma locale installed; run tools/setup.sh";
    EXPECT_EQ(wb::LeadingNumber("137.5"), 137.5);
    EXPECT_EQ(wb::LeadingNumber("-0.25 in"), -0.25);
    EXPECT_EQ(wb::WholeTextNumber("137.5"), 137.5);
    EXPECT_EQ(wb::WholeNumber("3.5"), 4);
    std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace

namespace {

// ---- A write in place that the program's end cuts short

// Where the folder takes no new file but the file may be written, the file is written in
// place. The program ends (stands still for good) before a step of that write: the next start
// reads the old values or the new ones, or refuses the file saying that its save was cut short;
// never other values.
struct Stop {};

enum class Kind { Settings, Cabin };

struct KilledInPlaceRow {
    const char* name;
    Kind kind;
    FileStep killedBefore;
};

void PrintTo(const KilledInPlaceRow& r, std::ostream* os) { *os << r.name; }

class KilledInPlaceWrite : public WBFiles, public ::testing::WithParamInterface<KilledInPlaceRow> {
protected:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        WBFiles::TearDown();
    }
};

const fs::path kData = fs::path(TAVRIN_SOURCE_DIR) / "data";

// The shipped file with one line's quoted text replaced.
std::string WithLine(const std::string& bytes, int n, const std::string& text)
{
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
    const std::size_t end = bytes.find("\r\n", start);
    return bytes.substr(0, start) + "\"" + text + "\"" + bytes.substr(end);
}

// What the next start makes of the file: its values, or the reader's refusal.
std::string Loaded(Kind kind, const std::string& bytes)
{
    if (kind == Kind::Cabin) {
        const wb::ValueFile f = wb::ParseValueFile(bytes, wb::ConfigLineCount);
        if (f.faultLine != 0) return "refused: " + f.fault;
        std::string values;
        for (int n = 1; n <= wb::ConfigLineCount; ++n) values += *wb::LineValue(f.lines, n) + "|";
        return values;
    }
    try {
        const settings::Values v = settings::parse(bytes, "Pendo51p.ini");
        std::string values;
        for (const settings::Value& x : v) values += x.text + ";" + std::to_string(x.number) + ";" + (x.flag ? "1|" : "0|");
        return values;
    } catch (const settings::Error& e) {
        return std::string("refused: ") + e.what();
    }
}

TEST_P(KilledInPlaceWrite, LeavesTheOldValuesOrTheNewOnes)
{
    const KilledInPlaceRow& r = GetParam();
    const bool cabin = r.kind == Kind::Cabin;
    const std::string shipped = ReadFileBytes(kData / (cabin ? "WBconfig1.txt" : "Pendo51p.ini")).value();
    // The new text is shorter than the old one: a stretcher where the shipped cabin has seat 4,
    // a long airport name where the shipped settings have none.
    const std::string oldBytes =
        cabin ? WithLine(WithLine(shipped, wb::SeatNameLine(4), "Stretcher, long"), wb::SeatArmLine(4), "200")
              : WithLine(shipped, 18, "Long Field Name Typed Before");
    const std::string newBytes = shipped;
    ASSERT_LT(newBytes.size(), oldBytes.size());
    ASSERT_EQ(Loaded(r.kind, oldBytes).rfind("refused", 0), std::string::npos) << Loaded(r.kind, oldBytes);
    ASSERT_NE(Loaded(r.kind, oldBytes), Loaded(r.kind, newBytes));
    const fs::path file = dir / (cabin ? "WBconfig1.txt" : "Pendo51p.ini");
    WriteFileAtomically(file, oldBytes);

    bool stopped = false;
    Faults().setStepHook([&](FileStep step, const fs::path& p) -> int {
        if (step == FileStep::Create) return EACCES;   // the folder takes no new file
        if (step == r.killedBefore && p == file) {
            stopped = true;
            throw Stop{};
        }
        return 0;
    });
    try {
        WriteFileAtomically(file, newBytes);
    } catch (const Stop&) {
    }
    Faults().setStepHook(nullptr);
    ASSERT_TRUE(stopped) << "the step never came";
    const std::optional<std::string> read = ReadPlainFileBytes(file);
    if (!read) {
        EXPECT_EQ(ReadFailureReason(file, kMaxFileBytes, true), std::string(kCutInPlaceReason));
        return;
    }
    const std::string loaded = Loaded(r.kind, *read);
    EXPECT_TRUE(loaded == Loaded(r.kind, oldBytes) || loaded == Loaded(r.kind, newBytes)) << loaded;
}

const KilledInPlaceRow kKilledInPlace[] = {
    {"SettingsBeforeTheWrite", Kind::Settings, FileStep::Write},
    {"SettingsBeforeTheCut", Kind::Settings, FileStep::Truncate},
    {"SettingsBeforeTheFlush", Kind::Settings, FileStep::Flush},
    {"CabinBeforeTheWrite", Kind::Cabin, FileStep::Write},
    {"CabinBeforeTheCut", Kind::Cabin, FileStep::Truncate},
    {"CabinBeforeTheFlush", Kind::Cabin, FileStep::Flush},
};

INSTANTIATE_TEST_SUITE_P(Steps, KilledInPlaceWrite, ::testing::ValuesIn(kKilledInPlace),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
