// A cabin file read into the record the weight-and-balance windows show: every line lands in
// its own field, an unreadable or missing line leaves its field empty, and only a count the
// windows can show is taken.
#include "weightbalance/wb_files.h"

#include <gtest/gtest.h>

namespace {

// Every line of a whole file, each holding its own line number as text.
wb::Lines numberedLines()
{
    wb::Lines lines(wb::ConfigLineCount + 1);
    for (int n = 1; n <= wb::ConfigLineCount; ++n) lines[n] = std::to_string(n);
    lines[wb::LineNumSeats] = "6";
    lines[wb::LineNumBaggs] = "2";
    return lines;
}

TEST(CabinRecord, EveryLineLandsInItsOwnField)
{
    const wb::CabinRecord r = wb::ReadCabinRecord(numberedLines());
    auto is = [](const std::optional<std::string>& v, int line) { return v == std::to_string(line); };
    EXPECT_TRUE(is(r.bow, wb::LineBOW));
    EXPECT_TRUE(is(r.bowArm, wb::LineBOWarm));
    for (int i : {1, MaxSeats}) {
        EXPECT_TRUE(is(r.seatWeight[i], wb::SeatWeightLine(i))) << i;
        EXPECT_TRUE(is(r.seatName[i], wb::SeatNameLine(i))) << i;
        EXPECT_TRUE(is(r.seatArm[i], wb::SeatArmLine(i))) << i;
    }
    for (int j : {1, MaxBaggs}) {
        EXPECT_TRUE(is(r.baggWeight[j], wb::BaggWeightLine(j))) << j;
        EXPECT_TRUE(is(r.baggName[j], wb::BaggNameLine(j))) << j;
        EXPECT_TRUE(is(r.baggArm[j], wb::BaggArmLine(j))) << j;
    }
    for (int k : {1, 2, 3}) EXPECT_TRUE(is(r.fuel[k - 1], wb::FuelLine(k))) << k;
    EXPECT_EQ(r.numSeats, 6);
    EXPECT_EQ(r.numBaggs, 2);
}

TEST(CabinRecord, ShortFileAndUnreadableLinesLeaveTheirFieldsEmpty)
{
    wb::Lines lines = numberedLines();
    lines[wb::SeatNameLine(3)].reset();  // a quote never closed
    lines.resize(wb::BaggWeightLine(1));  // the file ends before the first baggage weight
    const wb::CabinRecord r = wb::ReadCabinRecord(lines);
    EXPECT_FALSE(r.seatName[3]);
    EXPECT_EQ(r.seatName[4], std::to_string(wb::SeatNameLine(4)));
    EXPECT_EQ(r.seatArm[MaxSeats], std::to_string(wb::SeatArmLine(MaxSeats)));
    EXPECT_FALSE(r.baggWeight[1]);
    EXPECT_FALSE(r.fuel[0]);
    EXPECT_FALSE(r.numSeats);
}

struct CountCase {
    const char* name;
    const char* seats;
    std::optional<int> taken;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CabinRecordCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(CabinRecordCount, TakesOnlyACountTheWindowsCanShow)
{
    wb::Lines lines = numberedLines();
    lines[wb::LineNumSeats] = GetParam().seats;
    lines[wb::LineNumBaggs] = GetParam().seats;
    const wb::CabinRecord r = wb::ReadCabinRecord(lines);
    EXPECT_EQ(r.numSeats, GetParam().taken);
    // Ten baggage areas at most: a seat count above them is no baggage count.
    const std::optional<int> baggs = GetParam().taken && *GetParam().taken > MaxBaggs ? std::nullopt : GetParam().taken;
    EXPECT_EQ(r.numBaggs, baggs);
}

const CountCase countCases[] = {
    {"one_station", "1", 1},
    {"every_seat", "24", 24},
    {"one_seat_too_many", "25", std::nullopt},
    {"no_station", "0", std::nullopt},
    {"half_goes_to_the_even_count", "2.5", 2},
    {"text", "six", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Counts, CabinRecordCount, ::testing::ValuesIn(countCases),
                         [](const ::testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

}  // namespace
