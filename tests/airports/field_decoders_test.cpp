// The decoders that turn the coded fields of an airport and its runways into
// the texts and numbers of the airport report.

#include "airports/airport_reader.h"

#include <gtest/gtest.h>

#include <string>

using airports::AirportReader;

namespace {

// Turns a row's name into the std::string that the name generators give googletest as each
// instance's suffix, so a failing row is reported as, for example,
// ReadFuelTable/JetAThenAvgasKeepsTableOrder.
std::string RowName(const char* name) { return name; }

// --- fuel grades --------------------------------------------------------------

struct FuelCase {
    const char* name;
    const char* codes;
    const char* text;
    const char* left;   // what the decoder leaves of its argument
};

void PrintTo(const FuelCase& c, std::ostream* os) { *os << c.name; }

class ReadFuelTable : public testing::TestWithParam<FuelCase> {};

TEST_P(ReadFuelTable, ListsGradesInTableOrder)
{
    const FuelCase& c = GetParam();
    // The reader is built on an empty folder; these tests only set and read its public fields and
    // call its decoders.
    AirportReader reader("");
    // A leftover text shows whether ReadFuel replaces FuelText rather than adding to it: the Empty
    // row expects "" back, not "stale".
    reader.FuelText = "stale";
    std::string codes = c.codes;
    // The codes string is passed by reference and checked afterwards. In the rows, each grade
    // found is taken out of it, so "A 100LL" leaves the single blank, and unmatched text such as
    // "XYZ" stays whole.
    reader.ReadFuel(codes);
    EXPECT_EQ(reader.FuelText, c.text);
    EXPECT_EQ(codes, c.left);
}

// The grades come out in the decoder's table order whatever order they arrive in, and a longer
// grade hides the shorter codes inside it: "A1+" gives only "Jet A1+", and "MOGAS" gives no "Jet
// A". Lower case matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Decoders, ReadFuelTable,
    testing::Values(
        FuelCase{"Empty", "", "", ""},
        FuelCase{"AvgasAlone", "100LL", "100LL", ""},
        FuelCase{"AvgasAndJetA", "100LLA", "100LL, Jet A", ""},
        FuelCase{"JetAThenAvgasKeepsTableOrder", "A 100LL", "100LL, Jet A", " "},
        FuelCase{"HundredInsideAvgasNotReportedTwice", "100LL", "100LL", ""},
        FuelCase{"JetA1PlusHidesA1AndA", "A1+", "Jet A1+", ""},
        FuelCase{"MogasHidesA", "MOGAS", "MOGAS", ""},
        FuelCase{"BPlusAndB", "B+B", "Jet B+, Jet B", ""},
        FuelCase{"EveryGrade", "100LL A1+ A1 B+ B 100 115 80 MOGAS A",
                 "100LL, Jet A1+, Jet A1, Jet B+, Jet B, 100, 115, 80, MOGAS, Jet A", "         "},
        FuelCase{"CaseMatters", "mogas a", "", "mogas a"},
        FuelCase{"NoGrade", "XYZ", "", "XYZ"}),
    [](const testing::TestParamInfo<FuelCase>& info) { return RowName(info.param.name); });

// --- runway surface -------------------------------------------------------------

struct SurfaceCase {
    const char* name;
    const char* codes;
    const char* text;
};

void PrintTo(const SurfaceCase& c, std::ostream* os) { *os << c.name; }

class FindRWYsurfaceTable : public testing::TestWithParam<SurfaceCase> {};

TEST_P(FindRWYsurfaceTable, NamesMaterialsThenCondition)
{
    const SurfaceCase& c = GetParam();
    AirportReader reader("");
    // The same leftover text proves the surface text is rebuilt on every call, for example to ""
    // for an unknown code such as "GRVL".
    reader.SurfaceText = "stale";
    std::string codes = c.codes;
    reader.FindRWYsurface(codes);
    EXPECT_EQ(reader.SurfaceText, c.text);
}

// Materials are joined by ", " in table order, and one condition follows in parentheses with a
// trailing blank. When several conditions are given, the one later in the table wins: "CONC-L-E"
// reports Failed, not Excellent.
INSTANTIATE_TEST_SUITE_P(
    Decoders, FindRWYsurfaceTable,
    testing::Values(
        SurfaceCase{"Empty", "", ""},
        SurfaceCase{"Asphalt", "ASPH", "ASPHALT"},
        SurfaceCase{"AsphaltGood", "ASPH-G", "ASPHALT(Good) "},
        SurfaceCase{"ConcreteAndTurf", "CONC-TURF", "CONCRETE, TURF"},
        SurfaceCase{"MaterialsInTableOrder", "DIRT-TURF-ASPH-CONC", "CONCRETE, ASPHALT, TURF, DIRT"},
        SurfaceCase{"LastConditionInTableOrderWins", "ASPH-P-G", "ASPHALT(Poor) "},
        SurfaceCase{"ExcellentAndFailed", "CONC-L-E", "CONCRETE(Failed) "},
        SurfaceCase{"ConditionAlone", "-F", "(Fair) "},
        SurfaceCase{"UnknownCode", "GRVL", ""},
        SurfaceCase{"CaseMatters", "asph-g", ""}),
    [](const testing::TestParamInfo<SurfaceCase>& info) { return RowName(info.param.name); });

// --- magnetic heading of a runway end --------------------------------------------

struct HeadingCase {
    const char* name;
    const char* variation;     // airport field 14
    const char* trueHeading;   // runway field 6 (first end)
    int magVariation;
    int endTrue;
    int endMag;
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.name; }

class FindMagHeadingTable : public testing::TestWithParam<HeadingCase> {};

TEST_P(FindMagHeadingTable, AppliesVariationToTrueHeading)
{
    const HeadingCase& c = GetParam();
    AirportReader reader("");
    // Variation is read from its digits, wherever they stand, and from its last letter: east gives
    // a negative value and west or no letter a positive one, so "1 2E" gives -12.
    reader.AirportFields[14] = c.variation;
    // Runway 3's first end takes its true heading from field 6.
    reader.RunwayTable[3][6] = c.trueHeading;
    // Field 13 holds the other end's heading; "999" there would show up in EndTrueHeading if the
    // wrong end were read.
    reader.RunwayTable[3][13] = "999";
    int runway = 3, end = 1;
    reader.FindMagHeading(runway, end);
    EXPECT_EQ(reader.MagVariation, c.magVariation);
    // The true heading is rounded half to even, and a result of 0 becomes 360. A heading with
    // text, a comma or a blank inside gives 0 here and kNoHeading as the magnetic heading.
    EXPECT_EQ(reader.EndTrueHeading, c.endTrue);
    // Magnetic equals true plus variation, brought back into 1 to 360: true 5 with 10E gives 5 -
    // 10 = -5, then 355.
    EXPECT_EQ(reader.EndMagHeading, c.endMag);
}

INSTANTIATE_TEST_SUITE_P(
    Decoders, FindMagHeadingTable,
    testing::Values(
        HeadingCase{"EastWrapsBelowZero", "10E", "5", -10, 5, 355},
        HeadingCase{"WestWrapsAbove360", "10W", "355", 10, 355, 5},
        HeadingCase{"ExactlyNorthStays360", "10W", "350", 10, 350, 360},
        HeadingCase{"NoLetterCountsAsWest", "10", "100", 10, 100, 110},
        HeadingCase{"LastLetterDecides", "E10W", "100", 10, 100, 110},
        HeadingCase{"DigitsCollectedAcrossOtherCharacters", "1 2E", "100", -12, 100, 88},
        HeadingCase{"NoDigitsNoVariation", "E", "100", 0, 100, 100},
        HeadingCase{"HalfRoundsDownToEven", "0E", "90.5", 0, 90, 90},
        HeadingCase{"HalfRoundsUpToEven", "0E", "91.5", 0, 92, 92},
        // North is 360 as a heading, however the source writes it (KDEN 34L: 0.5).
        HeadingCase{"HalfAboveNorthIs360", "7E", "0.5", -7, 360, 353},
        HeadingCase{"ZeroIs360", "0E", "0", 0, 360, 360},
        HeadingCase{"NorthWithWestVariation", "10W", "0", 10, 360, 10},
        HeadingCase{"TrailingTextGivesNoHeading", "7E", "181.6T", -7, 0, airports::kNoHeading},
        HeadingCase{"DecimalCommaGivesNoHeading", "7E", "129,5", -7, 0, airports::kNoHeading},
        HeadingCase{"BlankInsideGivesNoHeading", "7E", "18 1", -7, 0, airports::kNoHeading},
        HeadingCase{"BlanksAroundAreNoPartOfIt", "7E", " 181 ", -7, 181, 174},
        HeadingCase{"NoTrueHeading", "10E", "", -10, 0, airports::kNoHeading}),
    [](const testing::TestParamInfo<HeadingCase>& info) { return RowName(info.param.name); });

TEST(FindMagHeading, EndFlagOtherThanOneReadsTheSecondEnd)
{
    AirportReader reader("");
    reader.AirportFields[14] = "5E";
    reader.RunwayTable[2][6] = "90";
    reader.RunwayTable[2][13] = "270";
    // End flag 1 reads field 6: true 90 with 5E gives 90 - 5 = 85.
    reader.FindMagHeading(2, 1);
    EXPECT_EQ(reader.EndMagHeading, 85);
    // Any flag but 1, here 0 and below 2, reads field 13: 270 - 5 = 265.
    reader.FindMagHeading(2, 0);
    EXPECT_EQ(reader.EndMagHeading, 265);
    reader.FindMagHeading(2, 2);
    EXPECT_EQ(reader.EndTrueHeading, 270);
}

} // namespace
