// The airport worksheet file: eleven quoted lines that read back exactly.
#include "airports/airport_worksheet.h"
#include "core/atomicfile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <string>

namespace {

using takeoff::Worksheet;

Worksheet sample()
{
    return {"Airport Name, Location", "1234", "094", "6900", "0", "", "-0.6", "4.5", "5000", "0", " 12000 "};
}

TEST(AirportWorksheet, WritesElevenQuotedLines)
{
    EXPECT_EQ(takeoff::FormatWorksheet(sample()),
              "\"Airport Name, Location\"\r\n\"1234\"\r\n\"094\"\r\n\"6900\"\r\n\"0\"\r\n\"\"\r\n\"-0.6\"\r\n"
              "\"4.5\"\r\n\"5000\"\r\n\"0\"\r\n\" 12000 \"\r\n");
}

TEST(AirportWorksheet, ReadsBackExactly)
{
    Worksheet w = sample();
    w[0] = "Z\xC3\xBCrich \"Kloten\", CH";  // accented letter and quotes survive
    EXPECT_EQ(takeoff::ParseWorksheet(takeoff::FormatWorksheet(w)), w);
}

// The twelfth line names the SID gradient's unit, which comes back; a file without it keeps none.
TEST(AirportWorksheet, KeepsTheSidGradientUnitOnATwelfthLine)
{
    const std::string file = takeoff::FormatWorksheet(sample(), takeoff::SidUnit::FeetPerNm);
    EXPECT_TRUE(file.ends_with("\" 12000 \"\r\n\"ft/nm\"\r\n")) << file;
    takeoff::SidUnit unit = takeoff::SidUnit::NotKept;
    EXPECT_EQ(takeoff::ParseWorksheet(file, &unit), sample());
    EXPECT_EQ(unit, takeoff::SidUnit::FeetPerNm);
    EXPECT_EQ(takeoff::ParseWorksheet(takeoff::FormatWorksheet(sample(), takeoff::SidUnit::Percent), &unit), sample());
    EXPECT_EQ(unit, takeoff::SidUnit::Percent);
    EXPECT_EQ(takeoff::ParseWorksheet(takeoff::FormatWorksheet(sample()), &unit), sample());
    EXPECT_EQ(unit, takeoff::SidUnit::NotKept);
}

// After the unit, the displaced threshold of the runway end picked, which a landing case takes
// off the runway; a file without it has none.
TEST(AirportWorksheet, KeepsTheEndsDisplacedThresholdAfterTheUnit)
{
    const std::string file = takeoff::FormatWorksheet(sample(), takeoff::SidUnit::Percent, "3740");
    EXPECT_TRUE(file.ends_with("\" 12000 \"\r\n\"%\"\r\n\"3740\"\r\n")) << file;
    takeoff::SidUnit unit = takeoff::SidUnit::NotKept;
    std::string displaced = "old";
    EXPECT_EQ(takeoff::ParseWorksheet(file, &unit, &displaced), sample());
    EXPECT_EQ(unit, takeoff::SidUnit::Percent);
    EXPECT_EQ(displaced, "3740");
    EXPECT_EQ(takeoff::ParseWorksheet(takeoff::FormatWorksheet(sample(), takeoff::SidUnit::Percent), &unit, &displaced),
              sample());
    EXPECT_EQ(displaced, "");
    // The threshold goes only after a unit, which every Save As writes.
    EXPECT_EQ(takeoff::FormatWorksheet(sample(), takeoff::SidUnit::NotKept, "3740"), takeoff::FormatWorksheet(sample()));
}

// A file is read only when it is a worksheet: eleven lines, each one quoted value. Anything
// else would put its lines into the case's boxes, shifted or garbled.
struct RefusedRow {
    const char* name;
    std::function<std::string(const std::string& worksheet)> bytes;
};

void PrintTo(const RefusedRow& r, std::ostream* os) { *os << r.name; }

class NotAWorksheet : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(NotAWorksheet, IsRefused)
{
    const std::string bytes = GetParam().bytes(takeoff::FormatWorksheet(sample()));
    ASSERT_FALSE(bytes.empty());
    EXPECT_FALSE(takeoff::ParseWorksheet(bytes)) << bytes;
}

std::string Utf16(const std::string& ascii)
{
    std::string out = "\xFF\xFE";
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

// The worksheet's lines with `line` (from 0) replaced by `text`, or put before it when `insert`.
std::string Edited(const std::string& worksheet, int line, const std::string& text, bool insert = false)
{
    std::size_t at = 0;
    for (int i = 0; i < line; ++i) at = worksheet.find("\r\n", at) + 2;
    const std::size_t end = insert ? at : worksheet.find("\r\n", at);
    return worksheet.substr(0, at) + text + (insert ? "\r\n" : "") + worksheet.substr(end);
}

const RefusedRow refusedRows[] = {
    {"saved_as_utf16", [](const std::string& w) { return Utf16(w); }},
    {"empty_line_shifts_the_values", [](const std::string& w) { return Edited(w, 1, "", true); }},
    {"empty_line_for_an_empty_value", [](const std::string& w) { return Edited(w, 5, ""); }},
    {"value_missing", [](const std::string& w) { return w.substr(0, w.rfind("\r\n", w.size() - 3) + 2); }},
    {"twelfth_value", [](const std::string& w) { return w + "\"extra\"\r\n"; }},
    {"threshold_without_a_unit_before_it", [](const std::string& w) { return w + "\"3740\"\r\n\"3740\"\r\n"; }},
    {"threshold_that_is_no_number", [](const std::string& w) { return w + "\"%\"\r\n\"3740 ft\"\r\n"; }},
    {"threshold_of_zero", [](const std::string& w) { return w + "\"%\"\r\n\"0\"\r\n"; }},
    {"value_after_the_threshold", [](const std::string& w) { return w + "\"%\"\r\n\"3740\"\r\n\"x\"\r\n"; }},
    {"unquoted_value", [](const std::string& w) { return Edited(w, 1, "1234"); }},
    {"two_values_on_a_line", [](const std::string& w) { return Edited(w, 0, "\"Airport\",\"Town\""); }},
    {"text_after_the_closing_quote", [](const std::string& w) { return Edited(w, 2, "\"094\" deg"); }},
    {"control_character_in_a_value", [](const std::string& w) { return Edited(w, 3, "\"69\x01" "00\""); }},
    {"cabin_file_of_quoted_numbers",
     [](const std::string&) {
         return ReadFileBytes(std::filesystem::path(TAVRIN_SOURCE_DIR) / "data" / "WBconfig1.txt").value_or("");
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, NotAWorksheet, ::testing::ValuesIn(refusedRows),
                         [](const ::testing::TestParamInfo<RefusedRow>& i) { return std::string(i.param.name); });

TEST(AirportWorksheet, ReadsWhatEditorsLeaveOfAWorksheet)
{
    const std::string file = takeoff::FormatWorksheet(sample());
    EXPECT_EQ(takeoff::ParseWorksheet(file + "\r\n\r\n"), sample()) << "empty lines at the end";
    std::string lineFeeds = file;
    for (std::size_t at; (at = lineFeeds.find('\r')) != std::string::npos;) lineFeeds.erase(at, 1);
    EXPECT_EQ(takeoff::ParseWorksheet(lineFeeds), sample()) << "line feeds alone";
    // Saved as UTF-8 with its mark: the mark is no part of the airport line, and the texts are
    // UTF-8.
    Worksheet accented = sample();
    accented[0] = "Z\xC3\xBCrich, CH";
    EXPECT_EQ(takeoff::ParseWorksheet("\xEF\xBB\xBF" + Edited(file, 0, "\"Z\xC3\xBCrich, CH\"")), accented);
}

TEST(AirportWorksheet, IncompleteFilesAreRefused)
{
    std::string bytes = takeoff::FormatWorksheet(sample());
    const std::string tenLines = bytes.substr(0, bytes.rfind("\" 12000"));
    EXPECT_FALSE(takeoff::ParseWorksheet(tenLines));
    EXPECT_FALSE(takeoff::ParseWorksheet(tenLines + "\"12000\r\n"));
    EXPECT_FALSE(takeoff::ParseWorksheet(""));
}

TEST(AirportWorksheet, FileRoundTripAndMissingFile)
{
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath("strip.a3c").toStdString();
    ASSERT_TRUE(takeoff::SaveWorksheet(path, sample()));
    EXPECT_EQ(takeoff::OpenWorksheet(path), sample());
    EXPECT_FALSE(takeoff::OpenWorksheet(dir.filePath("none.a3c").toStdString()));
    EXPECT_FALSE(takeoff::SaveWorksheet(dir.filePath("no/such/folder/x.a3c").toStdString(), sample()));
}

}  // namespace
