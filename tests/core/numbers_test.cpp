// Reading numbers from box texts and writing them, whatever the locale.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct ValCase {
    const char* name;
    const char* text;
    double expected;
};

void PrintTo(const ValCase& c, std::ostream* os) { *os << c.name; }

class ValCases : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValCases, ReadsTheNumberAtTheStart)
{
    EXPECT_DOUBLE_EQ(Val(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Core, ValCases,
    ::testing::Values(ValCase{"plain", "250", 250}, ValCase{"decimal", "0.25", 0.25},
                      ValCase{"no_leading_zero", ".25", 0.25}, ValCase{"negative", "-3.5", -3.5},
                      ValCase{"stops_at_unit", "12.5ft", 12.5}, ValCase{"blanks_inside_skipped", " 1 000", 1000},
                      ValCase{"comma_is_not_a_point", "2,5", 2}, ValCase{"empty_reads_zero", "", 0},
                      ValCase{"letters_read_zero", "abc", 0}, ValCase{"exponent", "1.5E3", 1500},
                      ValCase{"beyond_the_double_range_reads_zero", "1E999", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct OneNumberCase {
    const char* name;
    std::string text;
    bool oneNumber;
};

void PrintTo(const OneNumberCase& c, std::ostream* os) { *os << c.name; }

class OneNumberCases : public ::testing::TestWithParam<OneNumberCase> {};

// A box is taken only when its whole text is the number Val reads; anything else would be
// computed from its leading digits without the pilot knowing.
TEST_P(OneNumberCases, WholeTextIsTheNumber)
{
    EXPECT_EQ(IsOneNumber(GetParam().text), GetParam().oneNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Core, OneNumberCases,
    ::testing::Values(OneNumberCase{"whole", "250", true}, OneNumberCase{"decimals", "29.92", true},
                      OneNumberCase{"signed", "-3.5", true}, OneNumberCase{"plus_sign", "+5", true},
                      OneNumberCase{"point_first", ".5", true}, OneNumberCase{"point_last", "5.", true},
                      OneNumberCase{"blanks_around", " \t1500 \r\n", true},
                      OneNumberCase{"blank_inside", "29 92", false},
                      OneNumberCase{"blank_between_thousands", " 1 500 ", false},
                      OneNumberCase{"blank_after_the_sign", "- 5", false},
                      OneNumberCase{"decimal_comma", "29,92", false}, OneNumberCase{"colon", "1:30", false},
                      OneNumberCase{"second_point", "29.9.2", false}, OneNumberCase{"unit_after", "12ft", false},
                      OneNumberCase{"letters", "abc", false}, OneNumberCase{"lone_minus", "-", false},
                      OneNumberCase{"lone_point", ".", false}, OneNumberCase{"empty", "", false},
                      OneNumberCase{"sign_after_digits", "5-", false}, OneNumberCase{"two_signs", "--5", false},
                      OneNumberCase{"exponent", "1E3", false},
                      OneNumberCase{"digits_beyond_the_double_range", std::string(400, '9'), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A figure typed into a box: on a desktop that groups thousands with ".", a text the pilot
// typed that reads there as a grouped thousand is no figure; everywhere else it is, and so is
// the same text where the program's own files gave it ("." is their decimal point). A text
// typed once stays a typed one for the run, whichever box or file it passes through.
struct BoxFigureCase {
    const char* name;
    const char* text;
    bool pointGroups;  // the desktop groups thousands with "."
    bool typed;        // the pilot typed it (else a file of the program's gave it)
    bool figure;
    const char* note = nullptr;  // why it is refused, when it is a typed grouped thousand
};

void PrintTo(const BoxFigureCase& c, std::ostream* os) { *os << c.name; }

class BoxFigureCases : public ::testing::TestWithParam<BoxFigureCase> {
protected:
    void TearDown() override { SetDesktopGroupsThousandsWithPoint(false); }
};

TEST_P(BoxFigureCases, TypedGroupedThousandIsNoFigureWherePointGroups)
{
    const BoxFigureCase& c = GetParam();
    SetDesktopGroupsThousandsWithPoint(c.pointGroups);
    if (c.typed) NoteTypedText(c.text);
    EXPECT_EQ(IsBoxFigure(c.text), c.figure);
    const std::optional<std::string> note = GroupedThousandNote(c.text);
    EXPECT_EQ(note.value_or(""), c.note ? c.note : "");
}

INSTANTIATE_TEST_SUITE_P(
    Core, BoxFigureCases,
    ::testing::Values(BoxFigureCase{"elevation_grouped", "5.500", true, true, false,
                                    "\"5.500\" may mean 5500 on this desktop, where \".\" groups thousands: type 5500, or "
                                    "5.5000 for 5.5."},
                      BoxFigureCase{"fuel_grouped", "1.500", true, true, false,
                                    "\"1.500\" may mean 1500 on this desktop, where \".\" groups thousands: type 1500, or "
                                    "1.5000 for 1.5."},
                      BoxFigureCase{"altitude_grouped", "10.000", true, true, false,
                                    "\"10.000\" may mean 10000 on this desktop, where \".\" groups thousands: type 10000, "
                                    "or 10.0000 for 10."},
                      BoxFigureCase{"largest_first_group", "999.999", true, true, false,
                                    "\"999.999\" may mean 999999 on this desktop, where \".\" groups thousands: type "
                                    "999999, or 999.9990 for 999.999."},
                      BoxFigureCase{"signed_grouped", "-1.500", true, true, false,
                                    "\"-1.500\" may mean -1500 on this desktop, where \".\" groups thousands: type -1500, "
                                    "or -1.5000 for -1.5."},
                      BoxFigureCase{"grouped_within_blanks", " +2.000 ", true, true, false,
                                    "\"+2.000\" may mean 2000 on this desktop, where \".\" groups thousands: type 2000, or "
                                    "+2.0000 for 2."},
                      BoxFigureCase{"cabin_arm_from_its_file", "198.125", true, false, true},
                      BoxFigureCase{"fuel_from_a_file", "1.500", true, false, true},
                      BoxFigureCase{"grouped_where_point_is_decimal", "5.500", false, true, true},
                      BoxFigureCase{"one_decimal", "5.5", true, true, true},
                      BoxFigureCase{"four_decimals", "208.0001", true, true, true},
                      BoxFigureCase{"leading_zero", "0.125", true, true, true},
                      BoxFigureCase{"four_digits_before_point", "1000.500", true, true, true},
                      BoxFigureCase{"altimeter", "29.92", true, true, true},
                      BoxFigureCase{"plain_thousands", "5500", true, true, true},
                      BoxFigureCase{"point_first", ".500", true, true, true},
                      BoxFigureCase{"no_number", "5,500", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A text typed is remembered as typed for the run, wherever it comes back from: the same text
// set by the program (a window switch carries it through the settings file) is still refused.
// Only the desktop's format being set anew forgets it.
TEST(Core, TypedGroupedThousandStaysTypedForTheRun)
{
    SetDesktopGroupsThousandsWithPoint(true);
    EXPECT_TRUE(IsBoxFigure("3.250"));
    NoteTypedText("3.250");
    NoteTypedText("3.2501");  // no grouped thousand: nothing to remember
    EXPECT_FALSE(IsBoxFigure("3.250"));
    EXPECT_FALSE(IsBoxFigure(" 3.250"));
    EXPECT_TRUE(IsBoxFigure("3.2501"));
    EXPECT_TRUE(IsBoxFigure("4.250")) << "another text the pilot did not type";
    SetDesktopGroupsThousandsWithPoint(true);
    EXPECT_TRUE(IsBoxFigure("3.250"));
    SetDesktopGroupsThousandsWithPoint(false);
    NoteTypedText("7.125");
    SetDesktopGroupsThousandsWithPoint(true);
    EXPECT_TRUE(IsBoxFigure("7.125")) << "typed where \".\" was the decimal point";
    SetDesktopGroupsThousandsWithPoint(false);
}

TEST(Core, NumberTextIsShortAndReadsBack)
{
    EXPECT_EQ(NumText(0), "0");
    EXPECT_EQ(NumText(250), "250");
    EXPECT_EQ(NumText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumText(1e20), "1E+20");
    for (double v : {0.125, 29.92, -17.0, 6.7, 1234567.125})
        EXPECT_DOUBLE_EQ(Val(NumText(v)), v);
}

TEST(Core, NumbersBeyondTheDoubleRangeAreKnownAsSuch)
{
    EXPECT_FALSE(ValInRange("1E999"));
    EXPECT_FALSE(ValInRange("-1.5E400 ft"));
    EXPECT_FALSE(ValInRange("1E-400"));
    EXPECT_EQ(ValInRange("1E300"), 1e300);
    EXPECT_EQ(ValInRange("abc"), 0.0) << "no number reads 0, as with Val";
}

TEST(Core, NumberTextOfTheLargestDoublesReadsBack)
{
    constexpr double big = std::numeric_limits<double>::max();
    for (const double v : {big, -big, std::nextafter(big, 0.0)}) {
        const std::optional<double> back = ValInRange(NumText(v));
        ASSERT_TRUE(back) << NumText(v);
        EXPECT_EQ(*back, v) << NumText(v);
    }
    EXPECT_EQ(NumText(1.5e308), "1.5E+308") << "fifteen digits wherever they read back";
}

TEST(Core, RoundingFloorsHalfwayTowardsPlusInfinity)
{
    EXPECT_EQ(RoundWhole(2.5), 3);
    EXPECT_EQ(RoundWhole(-2.5), -2);
    EXPECT_DOUBLE_EQ(RoundTenth(1.25), 1.3);
    EXPECT_DOUBLE_EQ(RoundTenth(-1.25), -1.2);
}

}  // namespace
