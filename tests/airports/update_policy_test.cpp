// What the database update decides from two stamps and today's date, and what it says:
// which offer is one to install, which stamp is refused and why, and the texts that name
// editions and counts.

#include "airports/update_policy.h"

#include <gtest/gtest.h>

#include <string>

using airports::CivilDate;
using airports::Offer;
using airports::Source;

namespace {

constexpr CivilDate kToday{2026, 1, 15};

std::string Sha(char c) { return std::string(64, c); }
// A stamp with figures: the date, then each file's record count and SHA-256.
std::string Figured(const std::string& date, char airportSha, char runwaySha = 'b')
{
    return date + ",10," + Sha(airportSha) + ",20," + Sha(runwaySha);
}
// A stamp of a table row: "20260101+a" is that date with figures whose airport file's
// SHA-256 is all "a"; any other text is the stamp itself.
std::string Stamp(const char* row)
{
    const std::string text = row;
    const std::size_t plus = text.find('+');
    return plus == std::string::npos ? text : Figured(text.substr(0, plus), text[plus + 1]);
}

struct OfferRow {
    const char* name;
    const char* installed;
    const char* offered;
    bool pairDamaged;
    Offer expected;
};

class OfferOfTest : public testing::TestWithParam<OfferRow> {};

TEST_P(OfferOfTest, DecidesWhatTheOfferIs)
{
    const OfferRow& row = GetParam();
    EXPECT_EQ(airports::OfferOf(Stamp(row.installed), Stamp(row.offered), kToday, [&] { return row.pairDamaged; }), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, OfferOfTest,
    testing::Values(
        OfferRow{"later_date_is_newer", "20251201", "20260101", false, Offer::Newer},
        OfferRow{"earlier_date_is_nothing", "20260101", "20251201", false, Offer::NotNewer},
        OfferRow{"same_plain_date_is_nothing", "20260101", "20260101", false, Offer::NotNewer},
        OfferRow{"same_edition_over_a_damaged_pair_repairs_it", "20260101", "20260101", true, Offer::RepairPair},
        OfferRow{"older_edition_over_a_damaged_pair_is_nothing", "20260101", "20251201", true, Offer::NotNewer},
        OfferRow{"same_date_other_figures_is_corrected", "20260101+a", "20260101+c", false,
                 Offer::Corrected},
        OfferRow{"same_date_same_figures_is_nothing", "20260101+a", "20260101+a", false,
                 Offer::NotNewer},
        OfferRow{"same_date_plain_offer_says_nothing_of_its_files", "20260101+a", "20260101", false,
                 Offer::NotNewer},
        OfferRow{"installed_stamp_without_a_date_takes_any", "garbage", "20200101", false, Offer::RepairStamp},
        OfferRow{"installed_stamp_behind_a_bom_takes_any", "\xEF\xBB\xBF" "20260101", "20200101", false,
                 Offer::RepairStamp},
        OfferRow{"installed_stamp_57_days_ahead_takes_any", "20260313", "20200101", false,
                 Offer::ReplaceStampAhead},
        OfferRow{"installed_stamp_56_days_ahead_is_still_an_edition", "20260312", "20260101", false,
                 Offer::NotNewer}),
    [](const testing::TestParamInfo<OfferRow>& info) { return std::string(info.param.name); });

TEST(OfferOf, ReadsTheInstalledFilesOnlyForTheInstalledEditionsNumber)
{
    int asked = 0;
    auto damaged = [&] {
        ++asked;
        return true;
    };
    EXPECT_EQ(airports::OfferOf("20251201", "20260101", kToday, damaged), Offer::Newer);
    EXPECT_EQ(airports::OfferOf("20260101", "20251201", kToday, damaged), Offer::NotNewer);
    EXPECT_EQ(asked, 0);
}

// The limit of a stamp's date counts calendar days from today, over month, year and
// February 29th.
struct AheadRow {
    const char* name;
    CivilDate today;
    const char* lastAllowed;
    const char* firstRefused;
    const char* refusedIso;
    const char* todayIso;
};

class StampTooFarAheadTest : public testing::TestWithParam<AheadRow> {};

TEST_P(StampTooFarAheadTest, RefusesFromTheFiftySeventhDay)
{
    const AheadRow& row = GetParam();
    EXPECT_FALSE(airports::StampTooFarAhead(row.lastAllowed, row.today));
    EXPECT_EQ(airports::StampTooFarAhead(row.firstRefused, row.today).value_or(""),
              std::string("is dated ") + row.refusedIso + ", more than 56 days after today (" + row.todayIso +
                  "): no edition is published that far ahead.");
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, StampTooFarAheadTest,
    testing::Values(AheadRow{"within_a_year", {2026, 1, 15}, "20260312", "20260313", "2026-03-13", "2026-01-15"},
                    AheadRow{"across_the_year", {2027, 12, 20}, "20280214", "20280215", "2028-02-15", "2027-12-20"},
                    AheadRow{"across_a_leap_day", {2028, 1, 10}, "20280306", "20280307", "2028-03-07", "2028-01-10"},
                    AheadRow{"across_a_common_february", {2027, 1, 10}, "20270307", "20270308", "2027-03-08",
                             "2027-01-10"}),
    [](const testing::TestParamInfo<AheadRow>& info) { return std::string(info.param.name); });

TEST(StampTooFarAhead, SaysNothingOfAStampWithoutADate)
{
    EXPECT_FALSE(airports::StampTooFarAhead("99999999", kToday));
    EXPECT_FALSE(airports::StampTooFarAhead("", kToday));
}

struct RefusalRow {
    const char* name;
    const char* stamp;
    Source from;
    const char* expected;  // empty: an edition to compare
};

class StampRefusalTest : public testing::TestWithParam<RefusalRow> {};

TEST_P(StampRefusalTest, NamesWhyAStampIsNoEdition)
{
    const RefusalRow& row = GetParam();
    EXPECT_EQ(airports::StampRefusal(Stamp(row.stamp), row.from, kToday).value_or(""), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, StampRefusalTest,
    testing::Values(
        RefusalRow{"plain_date", "20260101", Source::Server, ""},
        RefusalRow{"date_with_figures", "20260101+a", Source::Cd, ""},
        RefusalRow{"page_of_text_on_the_server", "<html>", Source::Server,
                   "The date stamp on the server is not a date stamp."},
        RefusalRow{"no_such_day_on_the_cd", "20260230", Source::Cd, "The date stamp on the CD is not a date stamp."},
        RefusalRow{"too_far_ahead_on_the_cd", "20260313", Source::Cd,
                   "The date stamp on the CD is dated 2026-03-13, more than 56 days after today (2026-01-15): no "
                   "edition is published that far ahead."}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

TEST(StampRefusal, AStampClaimingFiguresItDoesNotHoldIsUnverifiable)
{
    const auto refused = airports::StampRefusal("20260101,junk", Source::Server, kToday);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->rfind("The date stamp on the server ", 0), 0u) << *refused;
    EXPECT_NE(refused->find(" The edition cannot be verified."), std::string::npos) << *refused;
}

TEST(NotNewerRefusal, NamesTheSameEditionOrTheNewerInstalledOne)
{
    EXPECT_EQ(airports::NotNewerRefusal("20260101", "20260101", Source::Server),
              "There are no new updates available\r\nThe edition on the server (20260101) is the one installed; "
              "nothing was installed.");
    EXPECT_EQ(airports::NotNewerRefusal("20260101", "20251201", Source::Cd),
              "There are no new updates available on this CD\r\nThe installed edition (20260101) is newer than the "
              "one on the CD (20251201); nothing was installed.");
}

TEST(GroupedCount, GroupsThousandsWithCommas)
{
    EXPECT_EQ(airports::GroupedCount(0), "0");
    EXPECT_EQ(airports::GroupedCount(999), "999");
    EXPECT_EQ(airports::GroupedCount(1000), "1,000");
    EXPECT_EQ(airports::GroupedCount(4345227), "4,345,227");
    EXPECT_EQ(airports::GroupedCount(100000), "100,000");
}

TEST(EditionName, NamesTheDateAndTheFiguresThatTellEditionsOfOneDateApart)
{
    EXPECT_EQ(airports::EditionName("20261212"), "the edition of 2026-12-12");
    EXPECT_EQ(airports::EditionName(Figured("20261212", 'c', 'd')),
              "the edition of 2026-12-12 (SHA-256 cccccccc\u2026, dddddddd\u2026)");
    EXPECT_EQ(airports::EditionName("2026121"), "no edition (its date stamp holds no date)");
}

TEST(Installed, CountsTheRecordsOfAnUnverifiedEditionAgainstTheOldOne)
{
    const std::string airportsFile = "a\r\nb\r\nc\r\n";
    EXPECT_EQ(airports::Installed("20260101", airportsFile, "r\r\n", {1500, 2}, airports::kInstalledFromCd),
              std::string("Your Database has been updated!\r\nThe edition could not be verified: its date stamp "
                          "carries no record counts or checksums. Airports: 3 records (1,500 before); runways: 1 "
                          "records (2 before).\r\n") +
                  airports::kInstalledFromCd);
}

}  // namespace
