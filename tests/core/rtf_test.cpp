// The rich-text reader and writer: documents survive a write and a read, files written by
// other editors read as their text and formats, escapes and 8-bit characters both ways, and
// what is not rich text is refused.
#include "core/rtf.h"

#include <gtest/gtest.h>

#include <string>

namespace rtf {

// Documents in failure messages: font, size and each run with its format.
void PrintTo(const Document& d, std::ostream* os)
{
    *os << "font '" << d.fontName << "' " << d.fontSize << "pt:";
    // Each run prints as [b colour size 'text'], with the b only when it is bold, so a failed
    // comparison shows which run's format or text differs.
    for (const Run& r : d.runs)
        *os << " [" << (r.bold ? "b " : "") << r.color << " " << r.fontSize << " '" << r.text << "']";
}

}  // namespace rtf

namespace {

using rtf::AutoColor;
using rtf::Document;
using rtf::Run;

// Colours keep red in the low byte and blue in the third: Red 0x0000FF is written as
// \red255\green0\blue0 and Teal 0x808000 as \red0\green128\blue128, as the colour-table test below
// expects.
constexpr std::int32_t Red = 0x0000FF;
constexpr std::int32_t Blue = 0xFF0000;
constexpr std::int32_t Teal = 0x808000;

// A size of 0 means the run has no size of its own; a negative \fs also reads back as 0.
Run run(std::string text, bool bold = false, std::int32_t color = AutoColor, double size = 0)
{
    Run r;
    r.text = std::move(text);
    r.bold = bold;
    r.color = color;
    r.fontSize = size;
    return r;
}

// An empty font name and size 0 stand for a document that states neither; sizes are in points, so
// \fs20 in a file reads as 10.
Document doc(std::vector<Run> runs, std::string font = "", double size = 0)
{
    Document d;
    d.runs = std::move(runs);
    d.fontName = std::move(font);
    d.fontSize = size;
    return d;
}

struct RoundTrip {
    const char* name;
    Document doc;
};

void PrintTo(const RoundTrip& r, std::ostream* os) { *os << r.name; }

class RtfRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(RtfRoundTrip, ReadsBackWhatWasWritten)
{
    const Document& d = GetParam().doc;
    const std::string bytes = rtf::Write(d);
    EXPECT_TRUE(rtf::LooksLikeRtf(bytes));
    for (char c : bytes) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "8-bit characters are escaped";
    // The parsed document must equal the written one in its font, its size and each run, so
    // writing may lose neither formats nor run boundaries.
    EXPECT_EQ(rtf::Parse(bytes), d) << bytes;
}

// The cases cover colours that repeat, runs with and without sizes, escapes, characters with and
// without a code-page byte, and an empty document.
const RoundTrip roundTrips[] = {
    {"plain_paragraphs", doc({run("Line one\r\nLine two\r\n\r\nafter an empty line")})},
    {"bold_inside_a_line", doc({run("Press "), run("Go", true), run(" to compute.")}, "Arial", 10)},
    {"colours_of_runs", doc({run("red", false, Red), run(" and "), run("blue bold", true, Blue), run(" teal", false, Teal)})},
    {"same_colour_twice_shares_its_entry", doc({run("a", false, Red), run("b"), run("c", false, Red)})},
    {"font_sizes", doc({run("Title\r\n", true, AutoColor, 14), run("body text "), run("small", false, AutoColor, 8)}, "Verdana", 10)},
    {"run_size_without_document_size", doc({run("big", false, AutoColor, 16), run(" normal")})},
    {"escaped_braces_and_backslashes", doc({run("C:\\Program Files\\{x} and {y}\\")})},
    {"eight_bit_characters", doc({run("OAT 15 \xC2\xBA" "C, caf\xC3\xA9, 5 \xE2\x82\xAC, \xC5\xA0ibenik")})},
    {"characters_outside_the_code_page", doc({run("\xCE\x94 = 3 \xE2\x86\x92 ok \xF0\x9F\x9B\xAB")})},
    {"tabs_and_blanks", doc({run("a\tb  c   ")})},
    {"a_paragraph_end_in_bold", doc({run("bold line\r\n", true), run("next")})},
    {"font_name_with_eight_bit_character", doc({run("x")}, "Caf\xC3\xA9 Sans", 9)},
    {"empty_document", doc({})},
};

INSTANTIATE_TEST_SUITE_P(Documents, RtfRoundTrip, ::testing::ValuesIn(roundTrips),
                         [](const ::testing::TestParamInfo<RoundTrip>& i) { return std::string(i.param.name); });

TEST(RtfWrite, EscapesAndEightBitCharactersAsTheFormatWantsThem)
{
    const std::string bytes = rtf::Write(doc({run("a\\b{c}d \xC2\xBA" "C \xCE\xA9\r\nz")}));
    EXPECT_NE(bytes.find("a\\\\b\\{c\\}d \\'baC \\u937?\\par\r\nz"), std::string::npos) << bytes;
    // The last three bytes of the file are its closing brace and CR LF.
    EXPECT_EQ(bytes.rfind("}\r\n"), bytes.size() - 3);
}

TEST(RtfWrite, ColourTableListsEachColourOnceAfterTheAutomaticEntry)
{
    const std::string bytes = rtf::Write(doc({run("a", false, Red), run("b", false, Teal), run("c", false, Red)}));
    // The table opens with the empty automatic entry, then lists Red once even though two runs use
    // it, so Red is \cf1 and Teal is \cf2.
    EXPECT_NE(bytes.find("{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue128;}"), std::string::npos)
        << bytes;
}

// Files as other editors save them: font and colour tables, generator groups, paragraph
// settings, control words the reader does not keep, line breaks inside the file.
TEST(RtfParse, FileOfAnotherEditor)
{
    const std::string file =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}"
        "{\\f1\\fnil\\fcharset0 Courier New;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator Some Editor 5.1;}\\viewkind4\\uc1\\pard\\sa200\\sl276\\slmult1\\f0\\fs20 "
        "Takeoff \\b Go\\b0  button\\par\r\n"
        "\\cf1 Red text\\cf0 , 15\\'baC\\par\r\n"
        "{\\cf2\\b blue bold}\\tab end\\u8364?\\par\r\n"
        "\\fs28 Large\\par\r\n}\r\n\0";
    const Document d = rtf::Parse(file);
    EXPECT_EQ(d.fontName, "Arial");
    EXPECT_EQ(d.fontSize, 10);
    const Document want = doc({run("Takeoff "), run("Go", true), run(" button\r\n"), run("Red text", false, Red),
                               run(", 15\xC2\xBA" "C\r\n"), run("blue bold", true, Blue), run("\tend\xE2\x82\xAC\r\n"),
                               run("Large\r\n", false, AutoColor, 14)},
                              "Arial", 10);
    EXPECT_EQ(d, want);
}

struct ParseCase {
    const char* name;
    std::string bytes;
    std::string plain;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class RtfPlainText : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RtfPlainText, ReadsTheText)
{
    // PlainText keeps only the text of the runs, so these cases check the characters read and not
    // their formats.
    EXPECT_EQ(rtf::PlainText(rtf::Parse(GetParam().bytes)), GetParam().plain);
}

const ParseCase parseCases[] = {
    {"blank_after_a_control_word_is_its_end", "{\\rtf1 \\b  two blanks}", " two blanks"},
    {"digits_end_the_word_without_a_blank", "{\\rtf1\\fs24x}", "x"},
    {"unicode_fallback_is_skipped", "{\\rtf1\\uc1 a\\u8364?b\\uc2\\u8364xyc}", "a\xE2\x82\xAC" "b\xE2\x82\xAC" "c"},
    {"negative_unicode_value", "{\\rtf1 \\u-3913?}", "\xEF\x82\xB7"},
    {"starred_destination_is_skipped", "{\\rtf1 a{\\*\\unknown {nested} text}b}", "ab"},
    {"info_and_pictures_are_skipped", "{\\rtf1{\\info{\\title T}}x{\\pict\\wmetafile8 0102ff}y}", "xy"},
    {"paragraphs_are_joined_by_cr_lf_whatever_their_format", "{\\rtf1 one\\par {\\b two}\\par three}", "one\r\ntwo\r\nthree"},
    {"escaped_line_break_is_a_paragraph", "{\\rtf1 a\\\r\nb}", "a\r\nb"},
    {"line_breaks_of_the_file_are_not_text", "{\\rtf1 a\r\nb\nc}", "abc"},
    {"line_and_non_breaking_blank", "{\\rtf1 a\\line b\\~c}", "a\r\nb\xC2\xA0" "c"},
    {"raw_eight_bit_byte_is_windows_1252", std::string("{\\rtf1 \x80 \xBA}"), "\xE2\x82\xAC \xC2\xBA"},
    {"text_after_the_last_brace_is_ignored", "{\\rtf1 x}\r\ngarbage", "x"},
    {"quotes_and_dashes", "{\\rtf1 \\ldblquote a\\rdblquote \\endash b}", "\xE2\x80\x9C" "a\xE2\x80\x9D\xE2\x80\x93" "b"},
    // What names no character reads as U+FFFD, so the text stays valid UTF-8.
    {"unicode_without_its_number_names_nothing", "{\\rtf1 a\\u b}", "ab"},
    {"code_beyond_the_last_character", "{\\rtf1 a\\u1114112?b}", "a\xEF\xBF\xBD" "b"},
    {"surrogate_pair_is_one_character", "{\\rtf1 \\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},
    {"second_half_of_a_pair_alone", "{\\rtf1 a\\u-9216?b}", "a\xEF\xBF\xBD" "b"},
    {"first_half_followed_by_text", "{\\rtf1 a\\u-10240?b}", "a\xEF\xBF\xBD" "b"},
    {"first_half_followed_by_another", "{\\rtf1 \\u-10240?\\u-10179?\\u-8704?}", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    {"first_half_at_the_end", "{\\rtf1 a\\u-10240?}", "a\xEF\xBF\xBD"},
    {"control_characters_are_not_text", std::string("{\\rtf1 a\x01\\'00b\\u7?c\tz\0}", 23), "abc\tz"},
};

INSTANTIATE_TEST_SUITE_P(Text, RtfPlainText, ::testing::ValuesIn(parseCases),
                         [](const ::testing::TestParamInfo<ParseCase>& i) { return std::string(i.param.name); });

TEST(RtfParse, ColourOutsideTheTableIsTheAutomaticOne)
{
    const Document d = rtf::Parse("{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}\\cf1 a\\cf7 b}");
    // \cf7 names past the table's one colour, so b keeps the automatic colour; \cf1 takes the
    // listed red 1, green 2, blue 3.
    EXPECT_EQ(d, doc({run("a", false, rtf::RGB(1, 2, 3)), run("b")}));
}

TEST(RtfParse, NegativeFontSizeIsNoSize)
{
    EXPECT_EQ(rtf::Parse("{\\rtf1\\fs-20 a}"), doc({run("a")}));
    // The group's \fs-8 leaves b with no size, the same as a, so the two join into one run under
    // the document's 10 pt.
    EXPECT_EQ(rtf::Parse("{\\rtf1\\fs20 a{\\fs-8 b}}"), doc({run("ab")}, "", 10));
}

// A size beyond the largest any topic or card needs is read as the largest, whether it is the
// document's own or a run's, and so written again.
TEST(RtfParse, FontSizeAboveTheLargestIsTheLargest)
{
    EXPECT_EQ(rtf::Parse("{\\rtf1\\fs3000 a}"), doc({run("a")}, "", rtf::MaxFontSize));
    // \fs144 reads as the same MaxFontSize as \fs145 and the value beyond the range of an int, so
    // b, c and d join into one run.
    EXPECT_EQ(rtf::Parse("{\\rtf1\\fs20 a{\\fs145 b}{\\fs144 c}{\\fs99999999999 d}}"),
              doc({run("a"), run("bcd", false, rtf::AutoColor, rtf::MaxFontSize)}, "", 10));
    const Document large = rtf::Parse("{\\rtf1\\fs20 a{\\fs3000 b}}");
    // The clamped size must write and read back unchanged.
    EXPECT_EQ(rtf::Parse(rtf::Write(large)), large);
}

TEST(RtfParse, GroupEndRestoresTheFormat)
{
    const Document d = rtf::Parse("{\\rtf1 a{\\b b{\\b0 c}d}e\\b f\\plain g}");
    // Closing {\b0 c} brings bold back for d, while \plain drops the bold that \b set outside any
    // group, so g is plain.
    EXPECT_EQ(d, doc({run("a"), run("b", true), run("c"), run("d", true), run("e"), run("f", true), run("g")}));
}

struct BadCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class RtfRefused : public ::testing::TestWithParam<BadCase> {};

TEST_P(RtfRefused, ThrowsParseError)
{
    // Each of these inputs must throw ParseError instead of returning a partial document.
    EXPECT_THROW(rtf::Parse(GetParam().bytes), rtf::ParseError);
}

const BadCase badCases[] = {
    {"plain_text", "Help will be available soon."},
    {"empty_file", ""},
    {"group_left_open", "{\\rtf1 {\\b bold}"},
    {"cut_off_after_a_backslash", "{\\rtf1 a\\"},
    {"cut_off_inside_an_escape", "{\\rtf1 a\\'b"},
    {"escape_that_is_not_hexadecimal", "{\\rtf1 a\\'zz}"},
};

INSTANTIATE_TEST_SUITE_P(NotRichText, RtfRefused, ::testing::ValuesIn(badCases),
                         [](const ::testing::TestParamInfo<BadCase>& i) { return std::string(i.param.name); });

TEST(RtfDocument, AppendJoinsRunsOfTheSameFormatAndDropsEmptyText)
{
    Document d;
    d.append("a");
    d.append("");
    d.append("b");
    d.append("c", true);
    d.append("d", true);
    d.append("e", true, Red);
    // The empty append adds nothing, so a and b join; c and d share bold and join; e differs only
    // in its colour and starts a new run.
    EXPECT_EQ(d, doc({run("ab"), run("cd", true), run("e", true, Red)}));
}

}  // namespace
