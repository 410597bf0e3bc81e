// The airport worksheet file: eleven quoted lines that read back exactly.
#include "airports/airport_worksheet.h"
#include "core/storage/atomicfile.h"
#include "core/outside_text.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// The worksheet's lines without line `line` (from 0).
std::string Removed(const std::string& worksheet, int line)
{
    std::size_t at = 0;
    for (int i = 0; i < line; ++i) at = worksheet.find("\r\n", at) + 2;
    return worksheet.substr(0, at) + worksheet.substr(worksheet.find("\r\n", at) + 2);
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
    {"threshold_of_another_word", [](const std::string& w) { return w + "\"%\"\r\n\"Unknown\"\r\n"; }},
    {"value_after_the_threshold", [](const std::string& w) { return w + "\"%\"\r\n\"3740\"\r\n\"x\"\r\n"; }},
    {"unquoted_value", [](const std::string& w) { return Edited(w, 1, "1234"); }},
    {"two_values_on_a_line", [](const std::string& w) { return Edited(w, 0, "\"Airport\",\"Town\""); }},
    {"text_after_the_closing_quote", [](const std::string& w) { return Edited(w, 2, "\"094\" deg"); }},
    {"control_character_in_a_value", [](const std::string& w) { return Edited(w, 3, "\"69\x01" "00\""); }},
    // A worksheet of twelve lines with one value line taken out: the unit line stands where the
    // obstacle distance belongs, and every value after the gap would land a box too high.
    {"unit_line_after_a_missing_first_value",
     [](const std::string&) { return Removed(takeoff::FormatWorksheet(sample(), takeoff::SidUnit::Percent), 0); }},
    {"unit_line_after_a_missing_elevation",
     [](const std::string&) { return Removed(takeoff::FormatWorksheet(sample(), takeoff::SidUnit::FeetPerNm), 1); }},
    {"unit_line_after_a_missing_obstacle_distance",
     [](const std::string&) { return Removed(takeoff::FormatWorksheet(sample(), takeoff::SidUnit::Percent), 10); }},
    // The same with the threshold line after the unit, as a pick's Save As writes it: the
    // threshold then stands where the unit belongs.
    {"threshold_after_a_missing_airport_line",
     [](const std::string&) { return Removed(takeoff::FormatWorksheet(sample(), takeoff::SidUnit::Percent, "3740"), 0); }},
    {"threshold_after_a_missing_elevation",
     [](const std::string&) {
         return Removed(takeoff::FormatWorksheet(sample(), takeoff::SidUnit::FeetPerNm, "517.5"), 1);
     }},
    {"threshold_after_a_missing_obstacle_distance",
     [](const std::string&) { return Removed(takeoff::FormatWorksheet(sample(), takeoff::SidUnit::Percent, "3740"), 10); }},
    {"threshold_after_a_missing_unit_line",
     [](const std::string&) { return Removed(takeoff::FormatWorksheet(sample(), takeoff::SidUnit::Percent, "3740"), 11); }},
    // A value longer than its box holds would come in cut.
    {"value_longer_than_a_box_holds",
     [](const std::string& w) { return Edited(w, 0, "\"" + std::string(kMaxSavedTextChars + 1, 'X') + "\""); }},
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

// What the file holds is read in the encoding its bytes are: well-formed UTF-8, with or without
// the mark an editor may put in front, as UTF-8 (every character kept, those the program's own
// code page lacks too); any other bytes as Windows-1252.
struct EncodingRow {
    const char* name;
    std::string airportLine;  // the bytes of line 1 between its quotes
    bool mark;                // the file begins with the UTF-8 mark
    const char* read;         // line 1 as read, in UTF-8
};

void PrintTo(const EncodingRow& r, std::ostream* os) { *os << r.name; }

class WorksheetEncoding : public ::testing::TestWithParam<EncodingRow> {};

TEST_P(WorksheetEncoding, IsReadAsItsBytesAre)
{
    const EncodingRow& r = GetParam();
    const std::string file = (r.mark ? "\xEF\xBB\xBF" : "") +
                             Edited(takeoff::FormatWorksheet(sample()), 0, "\"" + r.airportLine + "\"");
    Worksheet expected = sample();
    expected[0] = r.read;
    EXPECT_EQ(takeoff::ParseWorksheet(file), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, WorksheetEncoding,
    ::testing::Values(EncodingRow{"utf8_without_mark", "LSZH Z\xC3\xBCrich", false, "LSZH Z\xC3\xBCrich"},
                      EncodingRow{"utf8_with_mark_beyond_the_code_page", "EPWR \xC5\x81\xC3\xB3" "d\xC5\xBA", true,
                                  "EPWR \xC5\x81\xC3\xB3" "d\xC5\xBA"},
                      EncodingRow{"utf8_without_mark_beyond_the_code_page", "EPWR \xC5\x81\xC3\xB3" "d\xC5\xBA \xCE\xA9",
                                  false, "EPWR \xC5\x81\xC3\xB3" "d\xC5\xBA \xCE\xA9"},
                      EncodingRow{"windows_1252", "LSZH Z\xFCrich \x80", false, "LSZH Z\xC3\xBCrich \xE2\x82\xAC"},
                      EncodingRow{"overlong_utf8_form_is_windows_1252", "A\xC0\xAF", false, "A\xC3\x80\xC2\xAF"},
                      EncodingRow{"ascii", "KJFK New York", false, "KJFK New York"}),
    [](const auto& info) { return std::string(info.param.name); });

// A value as long as a box holds reads back whole; a file's values are never cut.
TEST(AirportWorksheet, ValueAsLongAsABoxHoldsReadsWhole)
{
    Worksheet w = sample();
    w[0] = std::string(kMaxSavedTextChars, 'X');
    w[3] = std::string(kMaxSavedTextChars / 2, '"');
    EXPECT_EQ(takeoff::ParseWorksheet(takeoff::FormatWorksheet(w)), w);
}

// Save writes only what Open reads back: a text that would come back otherwise (Windows-1252
// bytes that happen to be well-formed UTF-8) is refused before the file is touched, the box
// named; one the code page cannot keep is written with "?" and named by the window.
TEST(AirportWorksheet, SaveWritesOnlyWhatOpenReadsBack)
{
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath("strip.a3c").toStdString();
    Worksheet w = sample();
    w[1] = std::string(kMaxSavedTextChars + 1, '1');  // longer than the box holds
    std::optional<FileWriteError> failure;
    bool refused = false;
    EXPECT_FALSE(takeoff::SaveWorksheet(path, w, &failure, takeoff::SidUnit::NotKept, "", &refused));
    EXPECT_TRUE(refused);
    ASSERT_TRUE(failure);
    EXPECT_EQ(std::string(failure->what()),
              "Unable to save strip.a3c!\r\nThe box \"Field Elevation (ft)\" holds a text that would make line 2 4097 "
              "characters long, and the file is read back only with lines of at most 4096 (a double quote in a text "
              "counts twice). Shorten that text, then save again.");
    EXPECT_FALSE(std::filesystem::exists(path));

    w = sample();
    w[0] = "EPWR \xC5\x81\xC3\xB3" "d\xC5\xBA";
    EXPECT_EQ(takeoff::WorksheetTextsNotKept(w), std::vector<std::string>{w[0]});
    ASSERT_TRUE(takeoff::SaveWorksheet(path, w, &failure, takeoff::SidUnit::NotKept, "", &refused));
    EXPECT_FALSE(refused);
    EXPECT_EQ(takeoff::OpenWorksheet(path).value_or(Worksheet{})[0], "EPWR ?\xC3\xB3" "d?");
}

// Texts whose Windows-1252 bytes are well-formed UTF-8 of another text, which Open takes as
// UTF-8: written so that Open reads them as they are.
TEST(AirportWorksheet, TextsWhoseCodePageBytesReadAsUtf8ReadBackAsTheyAre)
{
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath("cafe.a3c").toStdString();
    Worksheet w = sample();
    w[0] = "KXXX Caf\xC3\x83\xC2\xA9 Field";  // "CafÃ©": its code-page bytes read as UTF-8 "Café"
    w[1] = "\xC3\x83\xC2\xBC";                  // "Ã¼", read so as "ü"
    std::optional<FileWriteError> failure;
    bool refused = false;
    ASSERT_TRUE(takeoff::SaveWorksheet(path, w, &failure, takeoff::SidUnit::NotKept, "", &refused))
        << (failure ? failure->what() : "");
    EXPECT_EQ(takeoff::OpenWorksheet(path), w);
    // A text the code page holds as no other UTF-8 stays in the program's Windows-1252.
    w = sample();
    w[0] = "Z\xC3\xBCrich";
    EXPECT_EQ(takeoff::FormatWorksheet(w).substr(0, 7), "\"Z\xFCrich");
}

TEST(AirportWorksheet, IncompleteFilesAreRefused)
{
    std::string bytes = takeoff::FormatWorksheet(sample());
    const std::string tenLines = bytes.substr(0, bytes.rfind("\" 12000"));
    EXPECT_FALSE(takeoff::ParseWorksheet(tenLines));
    EXPECT_FALSE(takeoff::ParseWorksheet(tenLines + "\"12000\r\n"));
    EXPECT_FALSE(takeoff::ParseWorksheet(""));
}

// Every form Save As writes opens as it was saved: without the unit, with the unit, and with the
// unit and the picked end's threshold, values at a box's bound among them.
TEST(AirportWorksheet, WhatSaveAsWritesOpenTakes)
{
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath("strip.a3c").toStdString();
    Worksheet w = sample();
    w[0] = "LSZH Z\xC3\xBCrich \"Kloten\"";
    w[10] = std::string(kMaxSavedTextChars, '9');
    const struct {
        takeoff::SidUnit unit;
        const char* threshold;  // as kept by the case
        const char* read;       // as Open gives it
    } forms[] = {{takeoff::SidUnit::NotKept, "", ""},
                 {takeoff::SidUnit::Percent, "", ""},
                 {takeoff::SidUnit::FeetPerNm, "3740", "3740"},
                 {takeoff::SidUnit::Percent, "517.25", "517.25"},
                 {takeoff::SidUnit::Percent, "12000", "12000"},
                 // An end whose threshold is not known says so.
                 {takeoff::SidUnit::FeetPerNm, "unknown", "unknown"}};
    for (const auto& f : forms) {
        SCOPED_TRACE(std::string("unit ") + std::to_string(static_cast<int>(f.unit)) + ", threshold " + f.threshold);
        std::optional<FileWriteError> failure;
        bool refused = true;
        ASSERT_TRUE(takeoff::SaveWorksheet(path, w, &failure, f.unit, f.threshold, &refused));
        EXPECT_FALSE(refused);
        takeoff::SidUnit unit = takeoff::SidUnit::NotKept;
        std::string threshold = "old";
        std::string refusal;
        EXPECT_EQ(takeoff::OpenWorksheet(path, &refusal, &unit, &threshold), w) << refusal;
        EXPECT_EQ(unit, f.unit);
        EXPECT_EQ(threshold, f.read);
    }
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
