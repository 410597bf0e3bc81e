// The settings file codec: forms of the values, the whole-file check before anything is
// used, and the atomic replacement of the file.
#include "core/appstate.h"
#include "core/storage/atomicfile.h"
#include "core/installation.h"
#include "core/numbers.h"
#include "core/runway_condition.h"
#include "core/saved_lines.h"
#include "core/settingsfile.h"
#include "tests/support/enroute_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <fstream>
#include <random>
#include <set>

namespace fs = std::filesystem;

namespace {

std::string shippedFile()
{
    auto bytes = ReadFileBytes(fs::path(TAVRIN_SOURCE_DIR) / "data" / settings::FileName);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or("");
}

// The shipped file with line n replaced.
std::string withLine(int n, const std::string& value)
{
    std::string bytes = shippedFile();
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
    const std::size_t end = bytes.find("\r\n", start);
    return bytes.replace(start, end - start, value);
}

TEST(SettingsFile, ShippedFileHoldsAll162LinesAndParses)
{
    const settings::Values v = settings::parse(shippedFile(), "Pendo51p.ini");
    EXPECT_TRUE(v[2].flag);
    EXPECT_EQ(v[4].text, "Takeoff");
    EXPECT_EQ(v[161].text, "Config1");
    EXPECT_DOUBLE_EQ(v[148].number, 6.7);
}

// A runway-condition line takes the code of every condition the table stores, and the refusal
// of any other names the table's lowest and highest codes.
TEST(SettingsFile, RunwayConditionLinesTakeTheTableCodes)
{
    int lowest = runway::Table[0].settingsCode;
    int highest = lowest;
    for (const runway::Traits& t : runway::Table) {
        SCOPED_TRACE(t.listName);
        EXPECT_NO_THROW(settings::parse(withLine(73, std::to_string(t.settingsCode)), "f"));
        lowest = std::min(lowest, t.settingsCode);
        highest = std::max(highest, t.settingsCode);
    }
    const std::string expected =
        " is not a runway condition (" + std::to_string(lowest) + " to " + std::to_string(highest) + ").";
    for (int code : {lowest - 1, highest + 1}) {
        try {
            settings::parse(withLine(73, std::to_string(code)), "f");
            ADD_FAILURE() << code << " accepted";
        } catch (const settings::Error& e) {
            EXPECT_TRUE(std::string(e.what()).ends_with(expected)) << e.what();
        }
    }
}

TEST(SettingsFile, BooleansAreHashTrueAndHashFalse)
{
    EXPECT_TRUE(settings::parse(withLine(5, "#TRUE#"), "f")[5].flag);
    EXPECT_FALSE(settings::parse(withLine(162, "#FALSE#"), "f")[162].flag);
    EXPECT_THROW(settings::parse(withLine(5, "TRUE"), "f"), settings::Error);
}

TEST(SettingsFile, QuotedTextsReadBackAsWritten)
{
    for (const std::string text : {"", "EGLL London, Heathrow", "say \"hi\"", "\"", "12,5 \"x\" ,"}) {
        const std::string line = settings::formatText(text);
        std::string back;
        ASSERT_TRUE(settings::unquote(line, back)) << line;
        EXPECT_EQ(back, text) << line;
        EXPECT_EQ(settings::parse(withLine(18, line), "f")[18].text, text);
    }
}

// The writer never writes what the reader refuses: control characters become blanks.
TEST(SettingsFile, ControlCharactersInsideATextAreWrittenAsBlanks)
{
    const std::string text("EGLL\r\nLon\tdon\0!", 15);
    const settings::Values v = settings::parse(withLine(18, settings::formatText(text)), "f");
    EXPECT_EQ(v[18].text, "EGLL  Lon don !");
    EXPECT_EQ(v[161].text, "Config1");
}

TEST(SettingsFile, TextsAreWindows1252Bytes)
{
    const std::string line = settings::formatText("-5 \xC2\xBA" "C");  // "-5 ºC"
    EXPECT_EQ(line, "\"-5 \xBA" "C\"");
    EXPECT_EQ(settings::parse(withLine(159, line), "f")[159].text, "-5 \xC2\xBA" "C");
}

TEST(SettingsFile, NumbersAcceptBothFormsBelowOne)
{
    EXPECT_DOUBLE_EQ(settings::parse(withLine(74, ".25"), "f")[74].number, 0.25);
    EXPECT_DOUBLE_EQ(settings::parse(withLine(74, "0.25"), "f")[74].number, 0.25);
    EXPECT_DOUBLE_EQ(settings::parse(withLine(74, "-.5"), "f")[74].number, -0.5);
}

// A depth or specific-gravity box that held no number is written as its quoted text and
// read back as that text; the line still takes a plain number, and nothing unquoted else.
TEST(SettingsFile, BoxNumberLinesTakeANumberOrTheBoxText)
{
    for (const int line : {74, 76, 78, 141, 143, 145}) {
        const settings::Value text = settings::parse(withLine(line, "\"0,4\""), "f")[static_cast<std::size_t>(line)];
        EXPECT_TRUE(text.quoted) << line;
        EXPECT_EQ(text.text, "0,4") << line;
        const settings::Value number = settings::parse(withLine(line, "0.4"), "f")[static_cast<std::size_t>(line)];
        EXPECT_FALSE(number.quoted) << line;
        EXPECT_EQ(number.number, 0.4) << line;
        EXPECT_THROW(settings::parse(withLine(line, "0,4"), "f"), settings::Error) << line;
        EXPECT_THROW(settings::parse(withLine(line, "\"0,4"), "f"), settings::Error) << line;
    }
}

TEST(SettingsFile, WrittenNumbersReadBack)
{
    for (const double v : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::denorm_min(), 0.1, 1e300, -2.5}) {
        // The writer puts a number on its line as NumText gives it.
        const std::string bytes = withLine(74, NumText(v));
        double back = 0;
        ASSERT_NO_THROW(back = settings::parse(bytes, "f")[74].number) << NumText(v);
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << NumText(v);
    }
}

TEST(SettingsFile, EnrouteBoxLeftEmptyLoadsAsZero)
{
    const settings::Values v = settings::parse(withLine(155, "\"\""), "f");
    EXPECT_EQ(v[155].number, 0);
    EXPECT_EQ(settings::parse(withLine(160, "\"abc\""), "f")[160].number, 0);
}

TEST(SettingsFile, FuelDensityAtTheEndsOfTheListPasses)
{
    EXPECT_DOUBLE_EQ(settings::parse(withLine(148, "6.3"), "f")[148].number, 6.3);
    EXPECT_DOUBLE_EQ(settings::parse(withLine(148, "7.1"), "f")[148].number, 7.1);
}

// A line no box fills is refused by the writer as the line itself when the reader would refuse
// it: a fuel density off the list (a state never loaded from a file holds 0) is not written.
TEST(SettingsFile, WriterRefusesAFuelDensityItsReaderRefuses)
{
    AppState s;
    settings::load(settings::parse(shippedFile(), "f"), s);
    for (const double density : {0.0, 6.25, 7.2}) {
        s.FuelDensity = density;
        try {
            (void)settings::write(s);
            ADD_FAILURE() << density << " written";
        } catch (const SavedLineRefused& e) {
            EXPECT_EQ(e.line(), 148);
            EXPECT_EQ(std::string(e.what()),
                      "Unable to save the settings file Pendo51p.ini!\r\nLine 148 as written would not read back as it is.");
        }
    }
    s.FuelDensity = 6.3;
    EXPECT_NO_THROW((void)settings::write(s));
}

TEST(SettingsFile, LinesIgnoredWhileTermsOfUseAreShownMayHoldAnything)
{
    std::string bytes = withLine(6, "\"big\"");
    EXPECT_NO_THROW(settings::parse(bytes, "f"));  // line 2 holds #TRUE#
    std::string shownOff = withLine(2, "#FALSE#");
    shownOff.replace(shownOff.find("\r\n10\r\n"), 6, "\r\n\"big\"\r\n");
    EXPECT_THROW(settings::parse(shownOff, "f"), settings::Error);
}

struct BadFileCase {
    const char* name;
    int line;
    std::string value;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadSettingsFiles : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadSettingsFiles, AreRefusedNamingTheFileAndTheLine)
{
    const auto& c = GetParam();
    try {
        settings::parse(withLine(c.line, c.value), "/opt/prog/Pendo51p.ini");
        FAIL() << "accepted";
    } catch (const settings::Error& e) {
        EXPECT_EQ(e.line(), c.line);
        const std::string msg = e.what();
        EXPECT_NE(msg.find("/opt/prog/Pendo51p.ini"), std::string::npos) << msg;
        EXPECT_NE(msg.find("line " + std::to_string(c.line)), std::string::npos) << msg;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, BadSettingsFiles,
    ::testing::Values(BadFileCase{"column_not_a_number", 3, "one"},
                      BadFileCase{"colour_beyond_32_bits", 10, "99999999999"},
                      BadFileCase{"flaps_beyond_16_bits", 63, "40000"},
                      BadFileCase{"runway_condition_outside_list", 73, "7"},
                      BadFileCase{"landing_runway_condition_outside_list", 144, "-2"},
                      BadFileCase{"check_box_value_3", 82, "3"},
                      BadFileCase{"depth_not_a_number", 74, "deep"},
                      BadFileCase{"depth_beyond_the_double_range", 74, "1E999"},
                      BadFileCase{"gravity_below_the_double_range", 141, "-1E-400"},
                      BadFileCase{"colour_beyond_the_double_range", 10, "-1E999"},
                      BadFileCase{"unterminated_text", 30, "\"EGLL"},
                      BadFileCase{"sid_unit_not_boolean", 162, "1x"},
                      BadFileCase{"text_without_its_quotes", 18, "EGLL"},
                      BadFileCase{"enroute_box_without_its_quotes", 155, "1200"},
                      BadFileCase{"text_after_the_closing_quote", 161, "\"Config1\"x"},
                      BadFileCase{"text_with_a_nul_byte", 30, std::string("\"EG\0LL\"", 7)},
                      BadFileCase{"text_with_a_tab", 159, "\"a\tb\""},
                      BadFileCase{"text_with_a_lone_line_feed", 4, "\"Take\noff\""},
                      BadFileCase{"number_with_a_lone_line_feed", 3, "1\n2"},
                      BadFileCase{"fuel_density_below_the_list", 148, "6.2"},
                      BadFileCase{"fuel_density_above_the_list", 148, "7.15"},
                      BadFileCase{"fuel_density_empty", 148, "\"\""},
                      // The list offers the tenths only; the window would show another density.
                      BadFileCase{"fuel_density_between_the_lists_entries", 148, "6.35"}),
    [](const auto& info) { return std::string(info.param.name); });

// The cabin configuration names a cabin file: another name is refused with its line, as a
// value its place cannot take, instead of leaving the weight-and-balance window without a
// cabin.
struct ConfigNameCase {
    const char* name;
    const char* line;  // as written in the file
    bool accepted;
};

void PrintTo(const ConfigNameCase& c, std::ostream* os) { *os << c.name; }

class ConfigNameLine : public ::testing::TestWithParam<ConfigNameCase> {};

TEST_P(ConfigNameLine, NamesOneOfTheFourCabins)
{
    const ConfigNameCase& c = GetParam();
    const std::string bytes = withLine(161, c.line);
    if (c.accepted) {
        EXPECT_EQ("\"" + settings::parse(bytes, "f")[161].text + "\"", c.line);
        return;
    }
    try {
        settings::parse(bytes, "/opt/prog/Pendo51p.ini");
        FAIL() << "accepted";
    } catch (const settings::Error& e) {
        EXPECT_EQ(e.line(), 161);
        EXPECT_EQ(std::string(e.what()), "The settings file \"/opt/prog/Pendo51p.ini\", line 161: \"" + std::string(c.line) +
                                             "\" is not a cabin configuration (\"Config1\" to \"Config4\").");
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, ConfigNameLine,
    ::testing::Values(ConfigNameCase{"passenger", "\"Config1\"", true}, ConfigNameCase{"other", "\"Config4\"", true},
                      ConfigNameCase{"a_fifth_configuration", "\"Config9\"", false},
                      ConfigNameCase{"in_lower_case", "\"config1\"", false},
                      ConfigNameCase{"with_a_blank_after_it", "\"Config1 \"", false},
                      ConfigNameCase{"empty", "\"\"", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole-number lines whose values mean something only in part of their range: a value
// outside is refused with the file and the line, as a value of the wrong form is, instead of
// being shown as nothing and written back as another value.
struct DomainCase {
    const char* name;
    int line;
    const char* value;
    bool accepted;
};

void PrintTo(const DomainCase& c, std::ostream* os) { *os << c.name; }

class LineDomains : public ::testing::TestWithParam<DomainCase> {};

TEST_P(LineDomains, HoldOnlyValuesThatMeanSomething)
{
    const DomainCase& c = GetParam();
    // With the terms of use accepted, so that the scheme line is read.
    std::string bytes = withLine(2, "#FALSE#");
    std::size_t start = 0;
    for (int i = 1; i < c.line; ++i) start = bytes.find("\r\n", start) + 2;
    bytes.replace(start, bytes.find("\r\n", start) - start, c.value);
    if (c.accepted) {
        EXPECT_EQ(settings::parse(bytes, "f")[static_cast<std::size_t>(c.line)].integer(), std::stoi(c.value));
        return;
    }
    try {
        settings::parse(bytes, "/opt/prog/Pendo51p.ini");
        FAIL() << "accepted";
    } catch (const settings::Error& e) {
        EXPECT_EQ(e.line(), c.line);
        const std::string msg = e.what();
        EXPECT_NE(msg.find("/opt/prog/Pendo51p.ini\", line " + std::to_string(c.line) + ": \"" + c.value + "\" is not "),
                  std::string::npos)
            << msg;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, LineDomains,
    ::testing::Values(DomainCase{"scheme_original", 6, "0", true}, DomainCase{"scheme_large", 6, "3", true},
                      DomainCase{"scheme_original_bold", 6, "10", true}, DomainCase{"scheme_large_bold", 6, "13", true},
                      DomainCase{"scheme_between_plain_and_bold", 6, "4", false},
                      DomainCase{"scheme_below_bold", 6, "9", false}, DomainCase{"scheme_above_bold", 6, "14", false},
                      DomainCase{"scheme_99", 6, "99", false}, DomainCase{"scheme_minus_5", 6, "-5", false},
                      DomainCase{"case_1", 3, "1", true}, DomainCase{"case_3", 3, "3", true},
                      DomainCase{"case_0", 3, "0", false}, DomainCase{"case_4", 3, "4", false},
                      DomainCase{"case_32767", 3, "32767", false},
                      DomainCase{"flaps_approach", 63, "2", true}, DomainCase{"flaps_0", 65, "0", false},
                      DomainCase{"flaps_7", 63, "7", false},
                      DomainCase{"takeoff_anti_ice_on", 68, "1", true}, DomainCase{"takeoff_anti_ice_2", 66, "2", false},
                      DomainCase{"bleed_minus_1", 71, "-1", false},
                      DomainCase{"vref_plus_10", 135, "2", true}, DomainCase{"vref_3", 133, "3", false},
                      DomainCase{"landing_anti_ice_with_accumulation", 139, "2", true},
                      DomainCase{"landing_anti_ice_3", 137, "3", false},
                      DomainCase{"enroute_vanes_extended", 158, "1", true},
                      DomainCase{"enroute_vanes_2", 158, "2", false},
                      // A tick is 0 or 1: a half-ticked box shows rows that the Go then ignores.
                      DomainCase{"use_ticked", 79, "1", true}, DomainCase{"use_2", 80, "2", false},
                      DomainCase{"use_minus_1", 81, "-1", false}, DomainCase{"sid_ticked", 82, "1", true},
                      DomainCase{"sid_tick_2", 82, "2", false}, DomainCase{"obstacle_tick_2", 87, "2", false},
                      // A list with no entry chosen is no runway condition the Go can compute.
                      DomainCase{"takeoff_compacted_snow", 77, "6", true},
                      DomainCase{"takeoff_runway_condition_minus_1", 73, "-1", false},
                      DomainCase{"landing_runway_condition_minus_1", 140, "-1", false},
                      // Only the landscape orientation is laid out: another code leaves the
                      // windows without a size the program can show.
                      DomainCase{"orientation_landscape", 7, "1", true},
                      DomainCase{"orientation_portrait", 7, "11", false},
                      DomainCase{"orientation_0", 7, "0", false},
                      // A colour the windows draw: red-green-blue, or a system colour they map.
                      DomainCase{"colour_white", 8, "16777215", true},
                      DomainCase{"colour_window_background", 10, "-2147483643", true},
                      DomainCase{"colour_last_system_colour", 12, "-2147483624", true},
                      DomainCase{"colour_minus_1", 9, "-1", false},
                      DomainCase{"colour_above_white", 11, "16777216", false},
                      DomainCase{"colour_unknown_system_colour", 12, "-2147483623", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A case's text colour and its background are read as a pair: one the windows cannot show
// (every caption of the case gone) is refused naming the text colour's line, as a bad value
// is; every pair the colour swatches give loads.
struct ColourPairCase {
    const char* name;
    bool termsShown;
    int backLine;
    const char* back;
    const char* fore;
    bool accepted;
};

void PrintTo(const ColourPairCase& c, std::ostream* os) { *os << c.name; }

class CaseColourPairs : public ::testing::TestWithParam<ColourPairCase> {};

TEST_P(CaseColourPairs, ARefusedPairNamesTheTextColoursLine)
{
    const ColourPairCase& c = GetParam();
    std::string bytes = withLine(2, c.termsShown ? "#TRUE#" : "#FALSE#");
    auto replace = [&](int n, const char* value) {
        std::size_t start = 0;
        for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
        bytes.replace(start, bytes.find("\r\n", start) - start, value);
    };
    replace(c.backLine, c.back);
    replace(c.backLine + 1, c.fore);
    if (c.accepted) {
        EXPECT_NO_THROW(settings::parse(bytes, "f"));
        return;
    }
    try {
        settings::parse(bytes, "/opt/prog/Pendo51p.ini");
        FAIL() << "accepted";
    } catch (const settings::Error& e) {
        EXPECT_EQ(e.line(), c.backLine + 1);
        const std::string msg = e.what();
        EXPECT_NE(msg.find("line " + std::to_string(c.backLine + 1) + ": \"" + c.fore +
                           "\" is not a text colour that reads on the case's background on line " +
                           std::to_string(c.backLine)),
                  std::string::npos)
            << msg;
        EXPECT_NE(msg.find(", at least 3:1 is needed."), std::string::npos) << msg;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, CaseColourPairs,
    ::testing::Values(
        ColourPairCase{"grey_text_on_the_same_grey", false, 8, "8421504", "8421504", false},
        ColourPairCase{"black_text_on_navy_in_case_2", false, 10, "8388608", "0", false},
        ColourPairCase{"grey_text_on_the_window_background_system_colour", false, 12, "-2147483643", "12632256",
                       false},
        // 2.6:1: legible to some, but below what every swatch offers.
        ColourPairCase{"black_text_on_dark_grey", false, 12, "5263440", "0", false},
        ColourPairCase{"swatch_light_yellow_on_grey", false, 8, "8421504", "13236730", true},
        ColourPairCase{"swatch_white_on_dark_teal", false, 10, "4341532", "16777215", true},
        ColourPairCase{"swatch_black_on_button_face", false, 12, "-2147483633", "0", true},
        // While the terms of use are shown the first case opens in its start-up colours.
        ColourPairCase{"first_case_while_the_terms_are_shown", true, 8, "8421504", "8421504", true},
        ColourPairCase{"second_case_while_the_terms_are_shown", true, 10, "8421504", "8421504", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole-number line holds a whole number as written: a fraction is refused, never rounded
// into another case, option or tick. A whole number written with a point or an exponent
// ("1.0", "1E0") is the number it names.
struct WholeNumberCase {
    const char* name;
    int line;
    const char* value;
    std::optional<int> read;  // none: refused
};

void PrintTo(const WholeNumberCase& c, std::ostream* os) { *os << c.name; }

class WholeNumberLines : public ::testing::TestWithParam<WholeNumberCase> {};

TEST_P(WholeNumberLines, TakeNoFraction)
{
    const WholeNumberCase& c = GetParam();
    const std::string bytes = withLine(c.line, c.value);
    if (c.read) {
        EXPECT_EQ(settings::parse(bytes, "f")[static_cast<std::size_t>(c.line)].integer(), *c.read);
        return;
    }
    try {
        settings::parse(bytes, "Pendo51p.ini");
        FAIL() << "accepted";
    } catch (const settings::Error& e) {
        EXPECT_EQ(e.line(), c.line);
        EXPECT_EQ(std::string(e.what()), "The settings file \"Pendo51p.ini\", line " + std::to_string(c.line) +
                                             ": \"" + c.value + "\" is not a whole number.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, WholeNumberLines,
    ::testing::Values(WholeNumberCase{"case_one_and_a_half", 3, "1.5", std::nullopt},
                      WholeNumberCase{"use_six_tenths", 79, "0.6", std::nullopt},
                      WholeNumberCase{"flaps_one_point_four", 63, "1.4", std::nullopt},
                      WholeNumberCase{"colour_and_a_half", 10, "255.5", std::nullopt},
                      WholeNumberCase{"fraction_by_its_exponent", 3, "15E-1", std::nullopt},
                      WholeNumberCase{"fraction_a_double_cannot_hold", 3, "1.0000000000000001", std::nullopt},
                      WholeNumberCase{"exponent_mark_alone", 3, "E", std::nullopt},
                      WholeNumberCase{"ends_in_the_exponent_mark", 3, "1E", std::nullopt},
                      WholeNumberCase{"ends_in_the_exponent_sign", 3, "1E+", std::nullopt},
                      WholeNumberCase{"ends_in_a_negative_exponent_sign", 63, "2E-", std::nullopt},
                      WholeNumberCase{"one_with_an_exponent", 3, "1E0", 1},
                      WholeNumberCase{"one_with_a_point", 3, "1.0", 1},
                      WholeNumberCase{"flaps_moved_by_the_exponent", 63, "0.2E1", 2},
                      WholeNumberCase{"colour_with_zeros_after_the_point", 10, "255.000", 255}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever an enroute box holds is written so that the next load takes it and gives the same
// text back: a file the program wrote always loads. A text that is no number in range leaves
// the box's variable as it was.
class EnrouteBoxesRoundTrip : public ::testing::TestWithParam<EnrouteText> {};

TEST_P(EnrouteBoxesRoundTrip, GiveTheSameTextBackAndLoad)
{
    const EnrouteText& t = GetParam();
    const std::string typed = t.text();
    AppState s;
    settings::load(settings::parse(shippedFile(), "f"), s);
    const std::array<double AppState::*, 5> number{nullptr, &AppState::EnrouteAltitude, &AppState::EnrouteOAT,
                                                   &AppState::EnrouteAltimeter, &AppState::EnrouteWeight};
    for (int k = 1; k <= 4; ++k) s.EnrouteText[k] = typed;
    const std::string written = settings::write(s);

    AppState back;
    for (int k = 1; k <= 4; ++k) back.*number[static_cast<std::size_t>(k)] = 1234;
    settings::Values v;
    ASSERT_NO_THROW(v = settings::parse(written, "f")) << "the file the program wrote";
    settings::load(v, back);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(back.EnrouteText[k], typed) << "box " << k;
        const double n = back.*number[static_cast<std::size_t>(k)];
        if (IsOneNumber(typed)) {
            EXPECT_EQ(n, Val(typed)) << "box " << k;
        } else {
            EXPECT_EQ(n, 1234) << "box " << k << ": the number it held stays";
        }
    }
    EXPECT_EQ(settings::write(back), written);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, EnrouteBoxesRoundTrip, ::testing::ValuesIn(kHardEnrouteTexts),
    [](const auto& info) { return std::string(info.param.name); });

// A NUL byte or a line feed in the quoted value must neither cut the message short nor break it.
TEST(SettingsFile, MessageShowsNonPrintingBytesEscaped)
{
    try {
        settings::parse(withLine(3, std::string("1\0\n\x81", 4)), "Pendo51p.ini");
        FAIL() << "accepted";
    } catch (const settings::Error& e) {
        EXPECT_STREQ(e.what(), "The settings file \"Pendo51p.ini\", line 3: \"1\\x00\\x0A\\x81\" is not a whole number.");
    }
}

TEST(SettingsFile, ShortFileNamesTheFirstMissingLine)
{
    std::string bytes = shippedFile();
    std::size_t cut = 0;
    for (int i = 0; i < 120; ++i) cut = bytes.find("\r\n", cut) + 2;
    try {
        settings::parse(bytes.substr(0, cut), "Pendo51p.ini");
        FAIL() << "accepted";
    } catch (const settings::Error& e) {
        EXPECT_EQ(e.line(), 121);
    }
    EXPECT_THROW(settings::parse("", "Pendo51p.ini"), settings::Error);
}

// A line ended by a line feed or a carriage return alone runs on into the next line, so the
// file seems a line short: the message names that line, not the end of the file.
TEST(SettingsFile, LineEndingInALoneLineFeedIsNamed)
{
    struct Row {
        int line;
        const char* end;
        const char* message;
    };
    for (const Row& r : {Row{17, "\n", "line 17: \"0\" ends in a line feed alone; every line must end in CR LF."},
                         Row{1, "\n", "line 1: \"#TRUE#\" ends in a line feed alone; every line must end in CR LF."},
                         Row{161, "\r", "line 161: \"\"Config1\"\" ends in a carriage return alone; every line "
                                        "must end in CR LF."}}) {
        std::string bytes = shippedFile();
        std::size_t end = 0;
        for (int i = 0; i < r.line; ++i) end = bytes.find("\r\n", end) + 2;
        bytes.replace(end - 2, 2, r.end);
        try {
            settings::parse(bytes, "Pendo51p.ini");
            FAIL() << "accepted, line " << r.line;
        } catch (const settings::Error& e) {
            EXPECT_EQ(e.line(), r.line);
            EXPECT_EQ(std::string(e.what()), std::string("The settings file \"Pendo51p.ini\", ") + r.message);
        }
    }
}

TEST(SettingsFile, WriterInsistsOnAllLines)
{
    settings::Writer w;
    w.boolean(true);
    w.number(0.25);
    w.text("a");
    EXPECT_THROW(w.bytes(), std::logic_error);
}

// A file of the first layout (162 lines), as every version so far has written it, each item of
// each case holding its own text: every item comes back from its line, the items numbered after
// the first layout's 15 come back empty, and the writer gives the same bytes back, the added
// items' lines after them.
TEST(SettingsFile, AFileOfTheFirstLayoutReadsAndIsWrittenBackAsItWas)
{
    const auto golden = ReadFileBytes(fs::path(TAVRIN_SOURCE_DIR) / "tests/fixtures/settings/Pendo51p_162_lines.ini");
    ASSERT_TRUE(golden.has_value());
    AppState s;
    settings::load(settings::parse(*golden, "Pendo51p.ini"), s);

    EXPECT_EQ(s.TOInputText[1][item::FieldElev], "T1.1 \"QNH\" \xC3\xA9");
    for (int n = 1; n <= 3; ++n) {
        for (int k = 1; k <= item::Count; ++k) {
            const std::string of = std::to_string(n) + "." + std::to_string(k);
            const std::string takeoff = k > 15 ? "" : n == 1 && k == 1 ? s.TOInputText[1][1] : "T" + of;
            EXPECT_EQ(s.TOInputText[n][k], takeoff) << "takeoff case " << n << ", item " << k;
            EXPECT_EQ(s.LandInputText[n][k], k > 15 ? "" : "L" + of) << "landing case " << n << ", item " << k;
        }
    }
    EXPECT_EQ(s.TOFlaps[1], 1);
    EXPECT_EQ(s.ConfigName, "Config1");

    std::string expected = *golden;
    for (int k = 16; k <= item::Count; ++k)
        for (int line = 0; line < settings::LinesPerAddedItem; ++line) expected += "\"\"\r\n";
    EXPECT_EQ(settings::write(s), expected);
}

// Whatever each item of each case holds, the writer puts it on the item's own line and the
// reader gives it back there: no two items share a line, and none is lost.
TEST(SettingsFile, EveryItemOfEveryCaseReadsBackFromWhatTheWriterWrote)
{
    AppState s;
    settings::load(settings::parse(shippedFile(), "Pendo51p.ini"), s);
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> length(0, 12), printable(0x20, 0x7E);
    auto text = [&] {
        std::string t;
        for (int i = length(random); i > 0; --i) t += static_cast<char>(printable(random));
        return t;
    };
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= item::Count; ++k) {
            s.TOInputText[n][k] = text();
            s.LandInputText[n][k] = text();
        }
    const std::string bytes = settings::write(s);
    AppState back;
    settings::load(settings::parse(bytes, "Pendo51p.ini"), back);
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= item::Count; ++k) {
            EXPECT_EQ(back.TOInputText[n][k], s.TOInputText[n][k]) << "takeoff case " << n << ", item " << k;
            EXPECT_EQ(back.LandInputText[n][k], s.LandInputText[n][k]) << "landing case " << n << ", item " << k;
            std::string line;
            settings::unquote(LineOfBytes(bytes, settings::itemLine(MainWindow::Landing, n, item::fromNumber(k))), line);
            EXPECT_EQ(line, s.LandInputText[n][k]) << "the line of landing case " << n << ", item " << k;
        }
}

// The layout lists every line of the file once, in line order, so that a line added to the
// file without its row, or given two, cannot go unnoticed.
TEST(SettingsLayout, ListsEveryLineOnceInLineOrder)
{
    std::array<int, settings::LineCount + 1> rowsOfLine{};
    int next = 1;
    for (const settings::Row& r : settings::layout()) {
        EXPECT_EQ(r.first, next) << "the row of line " << r.first << " follows a gap or an overlap";
        EXPECT_GE(r.count, 1) << "line " << r.first;
        for (int n = r.first; n < r.first + r.count; ++n) {
            if (n < 1 || n > settings::LineCount) {
                ADD_FAILURE() << "line " << n << " is beyond the file";
                continue;
            }
            ++rowsOfLine[static_cast<std::size_t>(n)];
        }
        next = r.first + r.count;
    }
    for (int n = 1; n <= settings::LineCount; ++n)
        EXPECT_EQ(rowsOfLine[static_cast<std::size_t>(n)], 1) << "line " << n;
}

// The window in use is a text of the settings file: each window reads back from the name it
// writes, and only the exact name stands for a window (a hand-edited file may hold any text,
// which names none).
TEST(SettingsFile, WindowInUseReadsBackFromTheNameItWrites)
{
    AppState s;
    for (MainWindow w : {MainWindow::Takeoff, MainWindow::Landing, MainWindow::Enroute, MainWindow::WB}) {
        SetWindowInUse(s, w);
        EXPECT_EQ(WindowInUse(s), w) << s.FormInUse;
    }
    SetWindowInUse(s, MainWindow::WB);
    EXPECT_EQ(s.FormInUse, "WB");
    for (const char* other : {"", "takeoff", "Takeoff ", "Weight and Balance", "Elsewhere"})
        EXPECT_EQ(WindowNamed(other), std::nullopt) << '"' << other << '"';
}

// Each line that carries a value lives in a place of its own in the shared state, of the type
// its kind reads and writes; two lines sharing a place would lose one of them.
TEST(SettingsLayout, EveryLineHasAPlaceOfItsOwnThatItsKindCanHold)
{
    AppState s;
    const auto* stateBegin = reinterpret_cast<const char*>(&s);
    const auto* stateEnd = stateBegin + sizeof s;
    std::set<const void*> taken;
    for (const settings::Row& r : settings::layout()) {
        for (int i = 0; i < r.count; ++i) {
            const int line = r.first + i;
            if (!r.place) {
                EXPECT_EQ(r.kind, settings::Kind::Ignored) << "line " << line << " has no place to be read into";
                continue;
            }
            const settings::Place p = r.place(s, i);
            using K = settings::Kind;
            switch (r.kind) {
            case K::Boolean: EXPECT_TRUE(p.flag) << line; break;
            case K::Integer:
            case K::ListIndex:
            case K::CheckValue:
            case K::Ignored: EXPECT_TRUE(p.integer) << line; break;
            case K::Long: EXPECT_TRUE(p.colour) << line; break;
            case K::Number:
            case K::FuelDensity: EXPECT_TRUE(p.number) << line; break;
            case K::Text: EXPECT_TRUE(p.text) << line; break;
            case K::NumberText:
            case K::BoxNumber: EXPECT_TRUE(p.number && p.text) << line; break;
            }
            if (r.whileTermsShown) {
                EXPECT_TRUE(p.integer || p.colour) << line;
            }
            for (const void* at : {static_cast<const void*>(p.flag), static_cast<const void*>(p.integer),
                                   static_cast<const void*>(p.colour), static_cast<const void*>(p.number),
                                   static_cast<const void*>(p.text)}) {
                if (!at) continue;
                const auto* byte = static_cast<const char*>(at);
                EXPECT_TRUE(byte >= stateBegin && byte < stateEnd) << "line " << line << " lives outside the state";
                EXPECT_TRUE(taken.insert(at).second) << "line " << line << " shares its place with another line";
            }
        }
    }
}

TEST(Installation, KeysGiveTheInstallationValues)
{
    const Installation i = ParseInstallation("; comment\r\nAircraftIdent=OK-TVR\r\nOwnerNotice=Owner \xE9\r\n"
                                             "UpdateServer=http://example.test\r\nOther=x\r\n");
    EXPECT_EQ(i.AircraftIdent, "OK-TVR");
    EXPECT_EQ(i.OwnerNotice, "Owner \xC3\xA9");
    EXPECT_EQ(i.UpdateServer, "http://example.test");
    EXPECT_EQ(ReadInstallation("/nonexistent-folder").AircraftIdent, "");
}

}  // namespace
