// What the database update decides from two stamps and today's date, and what it says:
// which offer is one to install, which stamp is refused and why, and the texts that name
// editions and counts.

#include "airports/update_policy.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using airports::CivilDate;
using airports::Offer;
using airports::Source;

namespace {

// Tests the rules that decide whether an offered database stamp is installed, given the installed
// stamp and today's date, and the texts that report each decision. Table rows give stamps in a
// short form, which Stamp expands into full stamps carrying record counts, checksums and an
// optional revision. Each row then goes through OfferOf, the refusal checks or the text builders.
// OfferOf receives the damage check as a callback and calls it only when it needs it. Most tests
// judge against kToday, so the 56-day limit on a stamp's date falls on 2026-03-12 and 2026-03-13
// is the first refused day.
constexpr CivilDate kToday{2026, 1, 15};

// Gives a 64-character run of one letter, the length of a SHA-256 in hex; the letters the tests
// pass are all hex digits, so the result reads as a well-formed checksum.
std::string Sha(char c) { return std::string(64, c); }
// A stamp with figures: the date, then each file's record count and SHA-256.
std::string Figured(const std::string& date, char airportSha, char runwaySha = 'b')
{
    // Figured("20260101", 'a') yields "20260101,10,<64 a>,20,<64 b>": the airport file has 10
    // records and the runway file 20, and the runway checksum defaults to all 'b'.
    return date + ",10," + Sha(airportSha) + ",20," + Sha(runwaySha);
}
// A stamp of a table row: "20260101+a" is that date with figures whose airport file's
// SHA-256 is all "a", "20260101+a/2" the same with revision 2; any other text is the stamp
// itself.
std::string Stamp(const char* row)
{
    // Stamp("20260101+c/1") finds plus=8 and slash=10, so it yields Figured("20260101", 'c') +
    // ",1". Only the single letter after '+' is read. A row without '+', such as "garbage" or a
    // BOM-prefixed date, is passed through unchanged.
    const std::string text = row;
    const std::size_t plus = text.find('+');
    if (plus == std::string::npos) return text;
    const std::size_t slash = text.find('/', plus);
    return Figured(text.substr(0, plus), text[plus + 1]) +
           (slash == std::string::npos ? std::string() : "," + text.substr(slash + 1));
}

struct OfferRow {
    const char* name;
    const char* installed;
    const char* offered;
    // The value the damage callback returns if OfferOf asks for it; rows where the dates differ
    // never ask.
    bool pairDamaged;
    Offer expected;
};

class OfferOfTest : public testing::TestWithParam<OfferRow> {};

TEST_P(OfferOfTest, DecidesWhatTheOfferIs)
{
    const OfferRow& row = GetParam();
    // The lambda captures the row by reference and reports only pairDamaged, so the row decides
    // the damage answer without touching any files.
    EXPECT_EQ(airports::OfferOf(Stamp(row.installed), Stamp(row.offered), kToday, [&] { return row.pairDamaged; }), row.expected);
}

// The rows pin down the ordering. A later date wins whatever its revision, and an earlier date
// loses even with revision 9. On the same date a higher revision gives Corrected, and a stamp
// without a revision ranks below revision 1. The same date and revision never replace each other,
// whatever the figures. A damaged pair turns only the installed date and revision into RepairPair.
// An installed stamp with no readable date takes any offer as RepairStamp. A stamp 57 days ahead
// takes any offer as ReplaceStampAhead, while at 56 days it is still compared.
INSTANTIATE_TEST_SUITE_P(
    Stamps, OfferOfTest,
    testing::Values(
        OfferRow{"later_date_is_newer", "20251201", "20260101", false, Offer::Newer},
        OfferRow{"earlier_date_is_nothing", "20260101", "20251201", false, Offer::NotNewer},
        OfferRow{"same_plain_date_is_nothing", "20260101", "20260101", false, Offer::NotNewer},
        OfferRow{"same_edition_over_a_damaged_pair_repairs_it", "20260101", "20260101", true, Offer::RepairPair},
        OfferRow{"older_edition_over_a_damaged_pair_is_nothing", "20260101", "20251201", true, Offer::NotNewer},
        OfferRow{"same_date_same_figures_is_nothing", "20260101+a", "20260101+a", false,
                 Offer::NotNewer},
        OfferRow{"same_date_plain_offer_says_nothing_of_its_files", "20260101+a", "20260101", false,
                 Offer::NotNewer},
        // Two builds of one date and revision have no order: neither replaces the other, so a
        // stale copy never undoes a correction, nor the correction a stale copy.
        OfferRow{"same_date_and_revision_other_figures_is_nothing", "20260101+a", "20260101+c", false,
                 Offer::NotNewer},
        OfferRow{"same_date_and_revision_other_figures_back_is_nothing", "20260101+c", "20260101+a", false,
                 Offer::NotNewer},
        OfferRow{"same_revision_other_figures_is_nothing", "20260101+a/2", "20260101+c/2", false, Offer::NotNewer},
        OfferRow{"higher_revision_corrects", "20260101+a", "20260101+c/1", false, Offer::Corrected},
        OfferRow{"revision_after_a_plain_date_corrects", "20260101", "20260101+c/1", false, Offer::Corrected},
        OfferRow{"higher_revision_of_the_same_files_corrects", "20260101+a/1", "20260101+a/3", false,
                 Offer::Corrected},
        OfferRow{"withdrawn_edition_after_its_correction_is_nothing", "20260101+c/1", "20260101+a", false,
                 Offer::NotNewer},
        OfferRow{"lower_revision_is_nothing", "20260101+c/3", "20260101+a/2", false, Offer::NotNewer},
        OfferRow{"later_date_after_a_revision_is_newer", "20260101+a/9", "20260102+b", false, Offer::Newer},
        OfferRow{"earlier_date_with_a_higher_revision_is_nothing", "20260102+a", "20260101+b/9", false,
                 Offer::NotNewer},
        OfferRow{"same_revision_over_a_damaged_pair_repairs_it", "20260101+a/1", "20260101+a/1", true,
                 Offer::RepairPair},
        OfferRow{"withdrawn_edition_over_a_damaged_correction_is_nothing", "20260101+c/1", "20260101+a", true,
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
    // Counts how often OfferOf calls the damage check; the callback would answer "damaged" if it
    // were called.
    int asked = 0;
    auto damaged = [&] {
        ++asked;
        return true;
    };
    EXPECT_EQ(airports::OfferOf("20251201", "20260101", kToday, damaged), Offer::Newer);
    EXPECT_EQ(airports::OfferOf("20260101", "20251201", kToday, damaged), Offer::NotNewer);
    // Both calls differ in date, so the outcome is settled without the callback, and it must never
    // run.
    EXPECT_EQ(asked, 0);
}

// The limit of a stamp's date counts calendar days from today, over month, year and
// February 29th.
struct AheadRow {
    const char* name;
    CivilDate today;
    // The 56th day after today, still accepted; firstRefused is the day after it.
    const char* lastAllowed;
    const char* firstRefused;
    const char* refusedIso;
    const char* todayIso;
};

class StampTooFarAheadTest : public testing::TestWithParam<AheadRow> {};

// Worked for the leap row: from 2028-01-10 there are 21 days to the end of January and 29 in
// February, which makes 50, and March 6th brings it to 56.
TEST_P(StampTooFarAheadTest, RefusesFromTheFiftySeventhDay)
{
    const AheadRow& row = GetParam();
    // StampTooFarAhead returns an optional text: empty means allowed, and value_or("") below turns
    // "allowed" into an empty string for the comparison.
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
    // Month 99 and an empty text hold no date, so this check stays silent and leaves their refusal
    // to StampRefusal.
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
    // value_or("") maps an accepted stamp to the empty expected text of the row.
    EXPECT_EQ(airports::StampRefusal(Stamp(row.stamp), row.from, kToday).value_or(""), row.expected);
}

// The source only changes the name in the text, "the CD" or "the server". A revision must be a
// whole number from 0 to 9999. A date too far ahead is refused with that reason even when the
// figures after it are malformed. Otherwise, a checksum of the wrong length is reported by its
// character count.
INSTANTIATE_TEST_SUITE_P(
    Stamps, StampRefusalTest,
    testing::Values(
        RefusalRow{"plain_date", "20260101", Source::Server, ""},
        RefusalRow{"date_with_figures", "20260101+a", Source::Cd, ""},
        RefusalRow{"date_with_figures_and_revision", "20260101+a/9999", Source::Server, ""},
        RefusalRow{"revision_above_the_highest", "20260101+a/10000", Source::Cd,
                   "The date stamp on the CD gives \"10000\" as the edition's revision, which is not a whole number "
                   "from 0 to 9999. The edition cannot be verified."},
        RefusalRow{"revision_that_is_no_number", "20260101+a/r1", Source::Server,
                   "The date stamp on the server gives \"r1\" as the edition's revision, which is not a whole "
                   "number from 0 to 9999. The edition cannot be verified."},
        RefusalRow{"page_of_text_on_the_server", "<html>", Source::Server,
                   "The date stamp on the server is not a date stamp."},
        // A stamp is a date: one followed by other text, split by a blank or behind a
        // byte-order mark is no stamp, and says nothing of which edition is newer.
        RefusalRow{"later_date_with_trailing_text", "20250102x", Source::Server,
                   "The date stamp on the server is not a date stamp."},
        RefusalRow{"later_date_split_by_a_blank", "2025 0102", Source::Server,
                   "The date stamp on the server is not a date stamp."},
        RefusalRow{"later_date_after_a_byte_order_mark", "\xEF\xBB\xBF" "20250102", Source::Server,
                   "The date stamp on the server is not a date stamp."},
        RefusalRow{"number_that_is_no_date", "20251301", Source::Server,
                   "The date stamp on the server is not a date stamp."},
        // Anything else after the date leaves the edition unverifiable, and is no plain date.
        RefusalRow{"later_date_with_malformed_figures", "20250102,12,ab,7,cd", Source::Server,
                   "The date stamp on the server gives the airport file's SHA-256 in 2 characters, not in 64 "
                   "hexadecimal digits. The edition cannot be verified."},
        RefusalRow{"dated_today", "20260115", Source::Server, ""},
        RefusalRow{"dated_in_another_century_with_figures", "20990101,5,ab,7,cd", Source::Server,
                   "The date stamp on the server is dated 2099-01-01, more than 56 days after today (2026-01-15): no "
                   "edition is published that far ahead."},
        RefusalRow{"no_such_day_on_the_cd", "20260230", Source::Cd, "The date stamp on the CD is not a date stamp."},
        RefusalRow{"too_far_ahead_on_the_cd", "20260313", Source::Cd,
                   "The date stamp on the CD is dated 2026-03-13, more than 56 days after today (2026-01-15): no "
                   "edition is published that far ahead."}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

TEST(StampRefusal, AStampClaimingFiguresItDoesNotHoldIsUnverifiable)
{
    // A comma after the date announces figures, and "junk" supplies none in the expected shape, so
    // the stamp must be refused.
    const auto refused = airports::StampRefusal("20260101,junk", Source::Server, kToday);
    ASSERT_TRUE(refused);
    // rfind with position 0 matches only at the start, so this checks that the text begins with
    // the server's phrase; the exact reason in the middle is left open.
    EXPECT_EQ(refused->rfind("The date stamp on the server ", 0), 0u) << *refused;
    EXPECT_NE(refused->find(" The edition cannot be verified."), std::string::npos) << *refused;
}

// What an offer that is not after the installed edition says, at a Check or a CD and right
// before installing, from either source.
struct NotNewerRow {
    const char* name;
    const char* installed;
    const char* offered;
    Source from;
    std::string checked;      // what NoNewerMessage says
    std::string refused;      // what NotNewerRefusal says
};

// GoogleTest finds this overload by argument-dependent lookup and prints a failing row by its
// name, not by the bytes of its long text fields.
void PrintTo(const NotNewerRow& r, std::ostream* os) { *os << r.name; }

class NotNewerTest : public testing::TestWithParam<NotNewerRow> {};

TEST_P(NotNewerTest, NamesBothEditionsAndWhyNothingIsInstalled)
{
    const NotNewerRow& row = GetParam();
    const std::string installed = Stamp(row.installed), offered = Stamp(row.offered);
    // Checks first that OfferOf really refuses the row, with no damage reported, so both texts are
    // tested only for offers that are not newer.
    ASSERT_EQ(airports::OfferOf(installed, offered, kToday, [] { return false; }), Offer::NotNewer);
    EXPECT_EQ(airports::NoNewerMessage(installed, offered, row.from), row.checked);
    EXPECT_EQ(airports::NotNewerRefusal(installed, offered, row.from), row.refused);
}

// The tail of an edition name with figures: the first 8 hex digits of each checksum, then an
// ellipsis (U+2026), with the runway checksum always 'b' from Figured and the closing parenthesis
// included.
const std::string kA = "aaaaaaaa\u2026, bbbbbbbb\u2026)";
const std::string kC = "cccccccc\u2026, bbbbbbbb\u2026)";

// Lines are joined by CRLF, and a CD adds "on this CD" to the first line. NoNewerMessage names
// both editions in the EditionName style, with ISO dates. NotNewerRefusal gives the raw date plus
// " revision N" in parentheses. Only when the files differ under the same date and revision is a
// third explanatory line added.
INSTANTIATE_TEST_SUITE_P(
    Stamps, NotNewerTest,
    testing::Values(
        NotNewerRow{"same_plain_date_on_the_server", "20260101", "20260101", Source::Server,
                    "There are no new updates available\r\nInstalled: the edition of 2026-01-01. On the server: the "
                    "edition of 2026-01-01.",
                    "There are no new updates available\r\nThe edition on the server (20260101) is the one "
                    "installed; nothing was installed."},
        NotNewerRow{"older_date_on_the_server", "20260301", "20260201", Source::Server,
                    "There are no new updates available\r\nInstalled: the edition of 2026-03-01. On the server: the "
                    "edition of 2026-02-01.",
                    "There are no new updates available\r\nThe installed edition (20260301) is newer than the one on "
                    "the server (20260201); nothing was installed."},
        NotNewerRow{"older_date_on_the_cd", "20260101", "20251201", Source::Cd,
                    "There are no new updates available on this CD\r\nInstalled: the edition of 2026-01-01. On the "
                    "CD: the edition of 2025-12-01.",
                    "There are no new updates available on this CD\r\nThe installed edition (20260101) is newer than "
                    "the one on the CD (20251201); nothing was installed."},
        NotNewerRow{"withdrawn_edition_on_the_cd", "20260101+c/1", "20260101+a", Source::Cd,
                    ("There are no new updates available on this CD\r\nInstalled: the edition of 2026-01-01, "
                     "revision 1 (SHA-256 of the files as built " + kC + ". On the CD: the edition of 2026-01-01 "
                     "(SHA-256 of the files as built " + kA + "."),
                    "There are no new updates available on this CD\r\nThe installed edition (20260101 revision 1) is "
                    "newer than the one on the CD (20260101); nothing was installed."},
        NotNewerRow{"other_build_of_the_installed_revision_on_the_server", "20260101+a/2", "20260101+c/2",
                    Source::Server,
                    ("There are no new updates available\r\nInstalled: the edition of 2026-01-01, revision 2 (SHA-256 "
                     "of the files as built " + kA + ". On the server: the edition of 2026-01-01, revision 2 (SHA-256 "
                     "of the files as built " + kC + ".\r\nThe edition on the server bears the date and revision of "
                     "the installed one, but its files differ: an edition is installed only when it comes after the "
                     "installed one, by a later date or a higher revision of its date."),
                    "There are no new updates available\r\nThe edition on the server bears the date and revision of "
                    "the installed one, but its files differ: an edition is installed only when it comes after the "
                    "installed one, by a later date or a higher revision of its date. Nothing was installed."}),
    [](const testing::TestParamInfo<NotNewerRow>& info) { return std::string(info.param.name); });

// An offer names both editions, and a stamp of a date alone says up front that nothing
// verifies its files.
TEST(OfferText, NamesBothEditionsAndAStampWithoutFiguresAsUnverifiable)
{
    // Corrected adds a line saying why a same-date edition replaces the installed one; both stamps
    // carry figures, so no unverifiable line follows.
    EXPECT_EQ(airports::OfferText(Offer::Corrected, Stamp("20260101+a"), Stamp("20260101+c/1"), Source::Cd),
              "A new database is available for update\r\nIt bears the date of the installed edition and a higher "
              "revision: it corrects the installed edition and replaces it.\r\nInstalled: the edition of "
              "2026-01-01 (SHA-256 of the files as built " + kA + ". On the CD: the edition of 2026-01-01, revision 1 "
              "(SHA-256 of the files as built " + kC + ".");
    // The offered stamp is a bare date, so a last line warns that its files cannot be checked.
    EXPECT_EQ(airports::OfferText(Offer::Newer, "20251201", "20260101", Source::Server),
              "A new database is available for update\r\nInstalled: the edition of 2025-12-01. On the server: the "
              "edition of 2026-01-01.\r\nIts date stamp carries no record counts or checksums: its files cannot be "
              "verified, nor known to be of one build.");
}

// An offer of a stamp with figures names the first digits of each file's SHA-256 and no more.
TEST(OfferText, NamesTheFiguresOfAStampThatHasThem)
{
    // Only the offered stamp has figures, so only its name carries the shortened checksums; the
    // record counts 12 and 7 are not shown.
    EXPECT_EQ(airports::OfferText(Offer::Newer, "20250101",
                                  "20250102,12," + Sha('a') + ",7," + Sha('b'), Source::Server),
              "A new database is available for update\r\nInstalled: the edition of 2025-01-01. On the server: the "
              "edition of 2025-01-02 (SHA-256 of the files as built aaaaaaaa\u2026, bbbbbbbb\u2026).");
}

// Right before installing, the stamp installed now is read from the program folder: an offer
// after it goes on, one not after it is refused, and a stamp that cannot be read refuses any
// offer with the first line of its source.
struct BeforeInstallingRow {
    const char* name;
    const char* installed;  // nullptr: no installed stamp
    const char* offered;
    Source from;
    const char* expected;   // empty: installed
};

void PrintTo(const BeforeInstallingRow& r, std::ostream* os) { *os << r.name; }

class RefusalBeforeInstallingTest : public testing::TestWithParam<BeforeInstallingRow> {
protected:
    void SetUp() override
    {
        // The process id and row name keep parallel runs of the binary and separate rows in
        // separate folders; removing the folder first clears one left behind by an aborted run.
        folder = std::filesystem::temp_directory_path() /
                 ("update_policy_" + std::to_string(::getpid()) + "_" + GetParam().name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    // Removes the folder and any stamp written into it, so no row sees another row's stamp.
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_P(RefusalBeforeInstallingTest, RefusesWhatIsNotAfterTheStampInstalledNow)
{
    const BeforeInstallingRow& row = GetParam();
    if (row.installed) {
        // Binary mode writes the CRLF as given. The temporary stream is closed at the end of this
        // statement, before RefusalBeforeInstalling reads the file.
        std::ofstream(folder / "DBdatumc.txt", std::ios::binary) << row.installed << "\r\n";
    }
    // Every offered stamp here is well before the limit, so only the comparison with the stamp
    // read from disk, or its absence, decides the text.
    EXPECT_EQ(airports::RefusalBeforeInstalling(folder, row.offered, row.from, kToday).value_or(""), row.expected);
}

// With no installed stamp, the first line follows the source: "Error! Could not establish internet
// connection" for the server and "File Not Found!" for the CD. In both cases it is followed by the
// missing file's name.
INSTANTIATE_TEST_SUITE_P(
    Stamps, RefusalBeforeInstallingTest,
    testing::Values(
        BeforeInstallingRow{"later_edition_from_the_server", "20260101", "20260201", Source::Server, ""},
        BeforeInstallingRow{"later_edition_from_the_cd", "20260101", "20260201", Source::Cd, ""},
        BeforeInstallingRow{"older_edition_from_the_server", "20260301", "20260201", Source::Server,
                            "There are no new updates available\r\nThe installed edition (20260301) is newer than "
                            "the one on the server (20260201); nothing was installed."},
        BeforeInstallingRow{"older_edition_from_the_cd", "20260301", "20260201", Source::Cd,
                            "There are no new updates available on this CD\r\nThe installed edition (20260301) is "
                            "newer than the one on the CD (20260201); nothing was installed."},
        BeforeInstallingRow{"no_installed_stamp_from_the_server", nullptr, "20260201", Source::Server,
                            "Error! Could not establish internet connection\r\nThe installed date stamp "
                            "DBdatumc.txt is missing."},
        BeforeInstallingRow{"no_installed_stamp_from_the_cd", nullptr, "20260201", Source::Cd,
                            "File Not Found!\r\nThe installed date stamp DBdatumc.txt is missing."}),
    [](const testing::TestParamInfo<BeforeInstallingRow>& info) { return std::string(info.param.name); });

TEST(GroupedCount, GroupsThousandsWithCommas)
{
    EXPECT_EQ(airports::GroupedCount(0), "0");
    EXPECT_EQ(airports::GroupedCount(999), "999");
    EXPECT_EQ(airports::GroupedCount(1000), "1,000");
    EXPECT_EQ(airports::GroupedCount(4345227), "4,345,227");
    // Checks that an inner group keeps its zeros: 100000 is split after "100" and the rest is
    // written as "000", not "0".
    EXPECT_EQ(airports::GroupedCount(100000), "100,000");
}

TEST(EditionName, NamesTheDateTheRevisionAndTheFiguresThatTellBuildsApart)
{
    EXPECT_EQ(airports::EditionName("20261212"), "the edition of 2026-12-12");
    EXPECT_EQ(airports::EditionName(Figured("20261212", 'c', 'd')),
              "the edition of 2026-12-12 (SHA-256 of the files as built cccccccc\u2026, dddddddd\u2026)");
    // A fifth comma field is the revision, named after the date and before the checksums.
    EXPECT_EQ(airports::EditionName(Figured("20261212", 'c', 'd') + ",12"),
              "the edition of 2026-12-12, revision 12 (SHA-256 of the files as built cccccccc\u2026, dddddddd\u2026)");
    // Seven digits make no date, so no edition is named.
    EXPECT_EQ(airports::EditionName("2026121"), "no edition (its date stamp holds no date)");
}

TEST(Installed, CountsTheRecordsOfAnUnverifiedEditionAgainstTheOldOne)
{
    const std::string airportsFile = "a\r\nb\r\nc\r\n";
    // The new airport file has three CRLF lines and the runway file one, giving 3 and 1 records.
    // The old counts {1500, 2} are printed grouped as "1,500" and "2". The bare date stamp adds
    // the unverified sentence, and the given closing text is appended unchanged.
    EXPECT_EQ(airports::Installed("20260101", airportsFile, "r\r\n", {1500, 2}, airports::kInstalledFromCd),
              std::string("Your Database has been updated!\r\nThe edition could not be verified: its date stamp "
                          "carries no record counts or checksums. Airports: 3 records (1,500 before); runways: 1 "
                          "records (2 before).\r\n") +
                  airports::kInstalledFromCd);
}

}  // namespace
