// The database update from a CD whose drives are test folders, and an edition republished
// during a download; the date stamp is written last.
#include "airport_update_support.h"
#include "airport_window_support.h"
#include "typing_support.h"

#include "../airports/edition_stamp.h"
#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "airports/record_codec.h"
#include "windows/airports/cddrives.h"
#include "windows/airports/frmdbupdate.h"
#include "windows/airports/transfer.h"
#include "windows/ui/boxkeys.h"
#include "core/storage/atomicfile.h"
#include "tests/support/faulty_files.h"
#include "tests/support/system_words.h"

#include <QCoreApplication>
#include <QEvent>
#include <QNetworkReply>
#include <QPointer>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace airport_update_test;

// A server that publishes another edition while the files are downloaded: the airport file of
// one edition comes with the runway file of the other. The stamp fetched again after the files
// says so, so that such files are neither installed nor called damaged; the next Check offers
// the edition the server carries now, and it is installed whole.
class RepublishedDuringTheDownload : public DatabaseUpdate, public ::testing::WithParamInterface<bool /* figures */> {};

// The Check sees stamp1; the Update then fetches edition 1's airport file, at which point onServed
// switches every route to edition 2, so the runway file and the stamp fetched after it belong to
// edition 2, and the two stamps disagreeing stops the install.
TEST_P(RepublishedDuringTheDownload, IsSaidAndNothingIsInstalled)
{
    // Plain dates keep nine tenths of the installed records, so that only the stamp tells.
    const std::string airports1 = WholeRecords(oldAirports, airports::DatabaseFileKind::Airport);
    // The installed files are rewritten as whole records, and oldAirports and oldRunways follow
    // them, so the later check for an unchanged install compares against these bytes.
    const std::string runways1 = WholeRecords(oldRunways, airports::DatabaseFileKind::Runway);
    WriteFileAtomically(folder / "Dvbhp1.hlp", airports1);
    WriteFileAtomically(folder / "Dvbhp2.hlp", runways1);
    oldAirports = airports1;
    oldRunways = runways1;
    // Edition 2 drops the last record of each file: with 10 airport records, airports2 keeps the
    // first 9, so its figures differ from edition 1's.
    const std::string airports2 = FirstLines(airports1, airports::FiguresOf(airports1).records - 1);
    const std::string runways2 = FirstLines(runways1, airports::FiguresOf(runways1).records - 1);
    // With figures, each stamp carries the counts and hashes of its own files; the plain-date
    // instance gives the date alone, so only the change of date tells the editions apart.
    const bool figures = GetParam();
    const std::string stamp1 = figures ? EditionStamp("20260201", airports1, runways1) : "20260201";
    const std::string stamp2 = figures ? EditionStamp("20260202", airports2, runways2) : "20260202";
    // The Check is made while the server offers stamp1, and the dialog it leaves open is the one
    // whose Update is tried.
    FrmDbUpdate* d = checkedDialog(stamp1);
    ASSERT_NE(d, nullptr);
    // Edition 1's runway route is set now, but onServed overwrites it before the runway file is
    // requested.
    serve("Sesta87.ini", {200, runways1});
    UpdateServer::Route airportsFirst{200, airports1};
    // Runs once edition 1's airport file has been sent; from then on the stamp, airport and runway
    // routes all serve edition 2.
    airportsFirst.onServed = [&] {
        serve("DBdatumi.txt", {200, stamp2});
        serve("Osam87.ini", {200, airports2});
        serve("Sesta87.ini", {200, runways2});
    };
    serve("Osam87.ini", airportsFirst);
    // The requests and messages of the Check are dropped, so the expectations below see only what
    // the Update did.
    server.requested.clear();
    desktop.dialogs.messages.clear();
    d->CmndUpdate.click();
    EXPECT_EQ(messages(), QStringList{QString::fromStdString(
                              "Error! The edition on the update server has changed since the Check\r\nThe server "
                              "published the edition of " + EditionNamed(stamp2) + " while the files of the edition of " +
                              EditionNamed(stamp1) + " were downloaded, so they may be of either. Nothing was "
                              "installed; please Check again.")});
    // The stamp is fetched both before and after the files; the second fetch is what shows that
    // the server moved to edition 2.
    EXPECT_EQ(server.requested, (std::vector<std::string>{"/podatci/DBdatumi.txt", "/podatci/Osam87.ini",
                                                           "/podatci/Sesta87.ini", "/podatci/DBdatumi.txt"}));
    EXPECT_TRUE(installedUnchanged());
    ASSERT_TRUE(ui::formLoaded<FrmDbUpdate>());
    EXPECT_FALSE(d->CmndUpdate.enabled()) << "Update waits for a new Check";

    // A new Check meets edition 2 on every route, so Update is enabled again and installs that
    // edition whole.
    d->CmndCheck.click();
    ASSERT_TRUE(d->CmndUpdate.enabled());
    d->CmndUpdate.click();
    EXPECT_EQ(bytes("DBdatumc.txt"), stamp2 + "\r\n") << messages().join("|").toStdString();
    EXPECT_EQ(bytes("Dvbhp1.hlp"), airports2 + "\r\n");
    EXPECT_EQ(bytes("Dvbhp2.hlp"), runways2 + "\r\n");
}

// The bool parameter becomes the instance name, with_figures or plain_date.
INSTANTIATE_TEST_SUITE_P(Stamps, RepublishedDuringTheDownload, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "with_figures" : "plain_date"); });

// An edition of the installed edition's date, from the server or a CD: offered only with a
// higher revision (a correction), and then installed; another build of the installed date and
// revision is no later edition, and the message says why.
struct SameDateRow {
    // Row name; otherFiles makes the offered files differ from the installed ones, and fromCd
    // takes the edition from drive D rather than the server.
    const char* name;
    bool otherFiles;
    unsigned revision;   // of the offered edition; the installed one has none
    bool fromCd;
};

// Lets the test framework print a row by its name instead of its bytes.
void PrintTo(const SameDateRow& r, std::ostream* os) { *os << r.name; }

class SameDateEdition : public CdUpdate, public ::testing::WithParamInterface<SameDateRow> {};

TEST_P(SameDateEdition, IsOfferedOnlyWithAHigherRevision)
{
    const SameDateRow& r = GetParam();
    // An installed edition whose files are whole, which the same files offered again match.
    WriteFileAtomically(folder / "Dvbhp1.hlp", WholeRecords(oldAirports, airports::DatabaseFileKind::Airport));
    WriteFileAtomically(folder / "Dvbhp2.hlp", WholeRecords(oldRunways, airports::DatabaseFileKind::Runway));
    oldAirports = bytes("Dvbhp1.hlp");
    oldRunways = bytes("Dvbhp2.hlp");
    // The installed stamp has the date and the figures but no revision item.
    const std::string installed = EditionStamp("20250101", oldAirports, oldRunways);
    WriteFileAtomically(folder / "DBdatumc.txt", installed + "\r\n");
    oldStamp = bytes("DBdatumc.txt");
    const std::string offeredAirports = r.otherFiles ? NewAirportFile() : oldAirports;
    const std::string offeredRunways = r.otherFiles ? NewRunwayFile() : oldRunways;
    // A revision above zero is appended as one more item after the figures; for example, revision
    // 2 adds ",2". Revision 0 leaves the offered stamp without a revision, so it stands in the
    // same order as the installed one.
    const std::string offered = EditionStamp("20250101", offeredAirports, offeredRunways) +
                                (r.revision > 0 ? "," + std::to_string(r.revision) : std::string());
    const std::string where = r.fromCd ? "CD" : "server";
    // Both outcomes end their message with this text naming the installed and the offered
    // editions.
    const std::string editions = "\r\nInstalled: the edition of " + EditionNamed(installed) + ". On the " + where +
                                 ": the edition of " + EditionNamed(offered) + ".";
    FrmDbUpdate& d = dialog();
    if (r.fromCd) {
        drive('D', {{"DBdatumCD.txt", offered + "\r\n"}, {"Osam87.ini", offeredAirports}, {"Sesta87.ini", offeredRunways}});
        d.CmndFromCD.click();
    } else {
        serve("DBdatumi.txt", {200, offered});
        serve("Osam87.ini", {200, offeredAirports});
        serve("Sesta87.ini", {200, offeredRunways});
        d.CmndCheck.click();
    }
    // Same date and no revision: the edition is not offered and the dialog closes. The extra
    // sentence appears only when the files differ, since with the same files there is nothing to
    // explain.
    if (r.revision == 0) {
        const std::string sameOrder =
            r.otherFiles ? "\r\nThe edition on the " + where +
                               " bears the date and revision of the installed one, but its files differ: an edition "
                               "is installed only when it comes after the installed one, by a later date or a higher "
                               "revision of its date."
                         : std::string();
        EXPECT_EQ(messages(), QStringList{QString::fromStdString(
                                  (r.fromCd ? kNoNew + " on this CD" : kNoNew) + editions + sameOrder)});
        EXPECT_FALSE(ui::formLoaded<FrmDbUpdate>());
        EXPECT_TRUE(installedUnchanged());
        return;
    }
    const std::string offer = "A new database is available for update\r\nIt bears the date of the installed "
                              "edition and a higher revision: it corrects the installed edition and replaces it." +
                              editions;
    if (r.fromCd) {
        // From a CD, the offer and the installed message come from one click; online, the offer
        // comes from Check, and Update must then be clicked to install.
        EXPECT_EQ(messages(), (QStringList{offeredFromCd(offer), QString::fromStdString(kUpdatedFromCd)}));
    } else {
        EXPECT_EQ(messages(), QStringList{QString::fromStdString(OverHttp(offer))});
        ASSERT_TRUE(ui::formLoaded<FrmDbUpdate>());
        ASSERT_TRUE(d.CmndUpdate.enabled());
        d.CmndUpdate.click();
        EXPECT_FALSE(d.CmndUpdate.enabled()) << "the corrected edition is the one installed now"
                                              << messages().join("|").toStdString();
    }
    // The tail is the ending the online install adds to each file; the CD's files must match byte
    // for byte.
    const std::string tail = r.fromCd ? "" : "\r\n";
    EXPECT_EQ(bytes("DBdatumc.txt"), offered + "\r\n");
    EXPECT_EQ(bytes("Dvbhp1.hlp"), offeredAirports + tail);
    EXPECT_EQ(bytes("Dvbhp2.hlp"), offeredRunways + tail);
}

// Revision 0 rows are refused whether the files differ or not; revisions 1 and 2 are installed,
// including revision 2 over the very same files.
const SameDateRow sameDateRows[] = {{"same_date_same_figures_not_offered", false, 0, false},
                                    {"same_date_other_figures_not_offered", true, 0, false},
                                    {"higher_revision_offered_and_installed", true, 1, false},
                                    {"higher_revision_of_the_same_files_offered_and_installed", false, 2, false},
                                    {"cd_same_date_other_figures_not_offered", true, 0, true},
                                    {"cd_higher_revision_offered_and_installed", true, 1, true}};

INSTANTIATE_TEST_SUITE_P(Figures, SameDateEdition, ::testing::ValuesIn(sameDateRows),
                         [](const ::testing::TestParamInfo<SameDateRow>& i) { return std::string(i.param.name); });

// Nothing vouches for the folder taken for the CD: its offer asks, Install or Cancel, and
// Cancel (as closing the box) leaves every installed file as it was; Install ends with a
// message that says the edition was installed unverified.
TEST_F(CdUpdate, OfferAsksInstallOrCancel)
{
    drive('D', newEdition());
    FrmDbUpdate& d = dialog();
    // Cancel answers the offer made by the first click.
    desktop.dialogs.answers = {ui::vbCancel};
    d.CmndFromCD.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt, offeredFromCd(NewOnCd()));
    // Only the low three bits of the style, which hold the button set, are compared, so other
    // style flags do not matter.
    EXPECT_EQ(desktop.dialogs.messages[0].style & 0x7, ui::vbInstallCancel);
    EXPECT_TRUE(installedUnchanged());
    EXPECT_TRUE(ui::formLoaded<FrmDbUpdate>());
    // After the cancel, Label1 holds no text.
    EXPECT_TRUE(d.Label1.caption().isEmpty());

    desktop.dialogs.messages.clear();
    // Clicked again, the offer is taken and the edition installed; value(1) is the message that
    // follows the offer.
    d.CmndFromCD.click();
    EXPECT_EQ(messages().value(1).toStdString(),
              "Your Database has been updated!\r\nIt was installed unverified: it was read from a folder taken for "
              "the CD, so where it comes from could not be verified.");
    EXPECT_EQ(bytes("Dvbhp1.hlp"), NewAirportFile());
}

TEST_F(CdUpdate, FirstDriveWithTheStampFileIsTheCd)
{
    // D holds nothing, E's folder is missing and H has a later edition, yet G, the first drive
    // with a stamp file, is the one used.
    drive('D', {});                                     // an empty drive
    drives.roots['E'] = folder / "not_mounted";         // a letter whose folder is gone
    drive('G', newEdition());
    drive('H', newEdition("20990101"));                 // a later drive is not looked at
    // The online update's pending stamp is set to a marker that must come through the CD update
    // untouched.
    PendingDateStamp() = "before";
    dialog().CmndFromCD.click();
    EXPECT_EQ(messages(), (QStringList{offeredFromCd(NewOnCd(), 'G'),
                                       QString::fromStdString(kUpdatedFromCd)}));
    EXPECT_EQ(bytes("Dvbhp1.hlp"), NewAirportFile()) << "copied unchanged";
    EXPECT_EQ(bytes("Dvbhp2.hlp"), NewRunwayFile());
    EXPECT_EQ(bytes("DBdatumc.txt"), NewStamp() + "\r\n");
    EXPECT_EQ(PendingDateStamp(), "before") << "the online update's stamp is the server's alone";
    EXPECT_TRUE(ui::formLoaded<FrmDbUpdate>());
}

TEST_F(CdUpdate, DrivesBAndAComeAfterM)
{
    // A holds a later edition than B, yet B's edition is installed, so B is looked at before A.
    drive('A', newEdition("20990101"));
    drive('B', newEdition());
    dialog().CmndFromCD.click();
    EXPECT_EQ(bytes("DBdatumc.txt"), NewStamp() + "\r\n");
}

struct CdRow {
    const char* name;
    std::map<std::string, std::string> files;   // on drive F; none: no drive at all
    // With driveExists false, no drive F is made at all, so the search finds no CD.
    bool driveExists;
    std::string message;                        // "<cd>" stands for the drive's folder
    bool dialogStays;
};

void PrintTo(const CdRow& r, std::ostream* os) { *os << r.name; }

class CdUpdateRefused : public CdUpdate, public ::testing::WithParamInterface<CdRow> {};

TEST_P(CdUpdateRefused, LeavesTheInstalledDatabaseAsItWas)
{
    const CdRow& r = GetParam();
    if (r.driveExists) drive('F', r.files);
    FrmDbUpdate& d = dialog();
    d.CmndFromCD.click();
    QString message = QString::fromStdString(r.message);
    // The drive's folder is folder/drive_F; that path takes the place of <cd> in the expected
    // text.
    message.replace(QStringLiteral("<cd>"), QString::fromStdString((folder / "drive_F").string()));
    // The last message shown is the refusal the row expects; earlier messages are not checked.
    EXPECT_EQ(messages().value(messages().size() - 1), InSystemWords(message));
    EXPECT_TRUE(installedUnchanged());
    // Only the same_edition row closes the dialog, after saying the CD holds nothing newer; every
    // refusal keeps it open.
    EXPECT_EQ(ui::formLoaded<FrmDbUpdate>(), r.dialogStays);
    if (r.dialogStays) {
        EXPECT_TRUE(d.Label1.caption().isEmpty());
    }
}

// A CD whose two files are the new edition's, whole, so such a row differs only in its stamp.
std::map<std::string, std::string> CdWithStamp(const std::string& stamp)
{
    return {{"DBdatumCD.txt", stamp}, {"Osam87.ini", NewAirportFile()}, {"Sesta87.ini", NewRunwayFile()}};
}

// The rows run from no CD, through missing, damaged, cut, swapped or unreadable files, to stamps
// that are no date, dated ahead of the test clock, oversized, or carrying figures that cannot
// verify the files; every row leaves the install unchanged.
const CdRow cdRows[] = {
    // "CD Not Found!" names the folders searched.
    {"no_cd", {}, false,
     "CD Not Found!\r\nNo folder is taken for a CD: a CD is looked for in the folders under /media/<user> and "
     "/run/media/<user>, and in /media/cdrom and /media/cdrom0, and none is there.",
     true},
    {"cd_without_stamp_file", {{"Osam87.ini", NewAirportFile()}}, true,
     "CD Not Found!\r\nDBdatumCD.txt is in none of the folders taken for a CD: <cd>.", true},
    {"same_edition", {{"DBdatumCD.txt", "20250101\r\n"}}, true,
     "There are no new updates available on this CD" + CdEditions("20250101"), false},
    {"empty_stamp_file", {{"DBdatumCD.txt", ""}}, true, "File Not Found!", true},
    {"runway_file_missing", {{"DBdatumCD.txt", "20260201"}, {"Osam87.ini", NewAirportFile()}}, true,
     "File Not Found!\r\nSesta87.ini is not on the CD.", true},
    {"damaged_runway_file",
     {{"DBdatumCD.txt", "20260201"}, {"Osam87.ini", NewAirportFile()}, {"Sesta87.ini", kTruncatedRunways}},
     true, kCdIncomplete, true},
    {"runway_file_cut_at_a_line_boundary",
     {{"DBdatumCD.txt", NewStamp()}, {"Osam87.ini", NewAirportFile()}, {"Sesta87.ini", FirstLines(NewRunwayFile(), 2)}},
     true, kCdNotTheStamps, true},
    {"hash_not_the_stamps",
     {{"DBdatumCD.txt", NewStamp()},
      {"Osam87.ini", NewAirportFile()},
      {"Sesta87.ini", WithOneLengthChanged(NewRunwayFile())}},
     true, kCdNotTheStamps, true},
    {"files_swapped",
     {{"DBdatumCD.txt", NewStamp()}, {"Osam87.ini", NewRunwayFile()}, {"Sesta87.ini", NewAirportFile()}},
     true, kCdIncomplete, true},
    {"stamp_without_figures_dropping_records",
     {{"DBdatumCD.txt", "20260201"}, {"Osam87.ini", NewAirportFile()}, {"Sesta87.ini", NewRunwayFile()}},
     true, kCdIncomplete, true},
    {"scratched_stamp_file", {{"DBdatumCD.txt", kScratched}}, true,
     kDeviceError + "\r\n<cd>/DBdatumCD.txt could not be read: Input/output error.", true},
    {"scratched_runway_file",
     {{"DBdatumCD.txt", NewStamp()}, {"Osam87.ini", NewAirportFile()}, {"Sesta87.ini", kScratched}},
     true, kDeviceError + "\r\n<cd>/Sesta87.ini could not be read: Input/output error.", true},
    // Refused unread, by the limit it passes.
    {"airport_file_larger_than_a_database_file_can_be",
     {{"DBdatumCD.txt", NewStamp()}, {"Osam87.ini", kHuge}, {"Sesta87.ini", NewRunwayFile()}},
     true, kCdUnusable + "\r\n<cd>/Osam87.ini is larger than a database file can be.", true},
    // A stamp that is no date says nothing about which edition is newer.
    {"stamp_that_is_a_page_of_text", CdWithStamp("<html><body>20260201</body></html>"), true, kCdNotAStamp, true},
    {"stamp_after_a_byte_order_mark", CdWithStamp("\xEF\xBB\xBF" "20260201\r\n"), true, kCdNotAStamp, true},
    {"stamp_with_trailing_text", CdWithStamp("20260201x\r\n"), true, kCdNotAStamp, true},
    {"stamp_that_is_no_date", CdWithStamp("99999999\r\n"), true, kCdNotAStamp, true},
    // The test clock's today is 2026-01-15; installed, such a stamp would block every later
    // edition.
    {"stamp_dated_57_days_ahead", CdWithStamp("20260313\r\n"), true,
     kCdUnusable + "\r\nThe date stamp on the CD" + StampAhead("2026-03-13"), true},
    {"stamp_larger_than_a_stamp_can_be", CdWithStamp(kOversizedStamp), true,
     kCdUnusable + "\r\nThe date stamp on the CD is larger than a date stamp can be.", true},
    // After its date a stamp holds the edition's four figures or nothing; anything else
    // cannot verify the files, whole or cut at a line boundary.
    {"stamp_with_a_hash_of_63_digits", CdWithStamp(NewStamp().substr(0, NewStamp().size() - 1)), true,
     kCdUnverifiable + "gives the runway file's SHA-256 in 63 characters, not in 64 hexadecimal digits." + kCannotVerify,
     true},
    {"stamp_with_a_hash_of_63_digits_and_a_cut_file",
     {{"DBdatumCD.txt", NewStamp().substr(0, NewStamp().size() - 1)},
      {"Osam87.ini", FirstLines(NewAirportFile(), 1)},
      {"Sesta87.ini", NewRunwayFile()}},
     true,
     kCdUnverifiable + "gives the runway file's SHA-256 in 63 characters, not in 64 hexadecimal digits." + kCannotVerify,
     true},
    {"stamp_with_seven_items", CdWithStamp(NewStamp() + ",9,9"), true,
     kCdUnverifiable +
         "holds 6 items after its date, not the four figures of an edition (each file's record count and SHA-256) "
         "and at most its revision." +
         kCannotVerify,
     true},
    {"stamp_with_a_revision_that_is_no_number", CdWithStamp(NewStamp() + ",r9"), true,
     kCdUnverifiable + "gives \"r9\" as the edition's revision, which is not a whole number from 0 to 9999." +
         kCannotVerify,
     true},
    {"stamp_with_a_count_with_a_letter_and_a_cut_file",
     {{"DBdatumCD.txt", "20260201,2O," + NewStamp().substr(NewStamp().find(',', 9) + 1)},
      {"Osam87.ini", FirstLines(NewAirportFile(), 1)},
      {"Sesta87.ini", NewRunwayFile()}},
     true, kCdUnverifiable + "gives \"2O\" as the airport file's record count, which is not a whole number." + kCannotVerify,
     true},
};

INSTANTIATE_TEST_SUITE_P(Cds, CdUpdateRefused, ::testing::ValuesIn(cdRows),
                         [](const ::testing::TestParamInfo<CdRow>& i) { return std::string(i.param.name); });

TEST_F(CdUpdate, MissingInstalledStampIsFileNotFound)
{
    drive('D', newEdition());
    // With the installed stamp removed, the CD edition cannot be compared, and the airport file
    // stays as it was.
    fs::remove(folder / "DBdatumc.txt");
    dialog().CmndFromCD.click();
    EXPECT_EQ(messages(), QStringList{"File Not Found!\r\nThe installed date stamp DBdatumc.txt is missing."});
    EXPECT_EQ(bytes("Dvbhp1.hlp"), oldAirports);
}

TEST_F(CdUpdate, UnreadableInstalledStampIsADeviceError)
{
    drive('D', newEdition());
    fs::remove(folder / "DBdatumc.txt");
    // The stamp is replaced by a link to a file whose reads fail with an I/O error, so it exists
    // but cannot be read, which gives a different message from the missing case above.
    fs::create_symlink(kReadsWithIOError, folder / "DBdatumc.txt");
    dialog().CmndFromCD.click();
    EXPECT_EQ(messages(),
              QStringList{InSystemWords(QStringLiteral("Device I/O Error!\r\nThe installed date stamp DBdatumc.txt "
                                                       "could not be read: Input/output error."))});
    EXPECT_EQ(bytes("Dvbhp1.hlp"), oldAirports);
    EXPECT_TRUE(ui::formLoaded<FrmDbUpdate>());
}

TEST_F(CdUpdate, RunwayFileThatCannotBeWrittenReplacesNothing)
{
    drive('D', newEdition());
    fs::remove(folder / "Dvbhp2.hlp");
    // A folder stands where the runway file goes, so its replacement fails; the airport file and
    // the stamp keep their old bytes, which shows that no file was replaced.
    fs::create_directory(folder / "Dvbhp2.hlp");   // a folder where the runway file belongs
    dialog().CmndFromCD.click();
    EXPECT_EQ(messages().value(messages().size() - 1),
              QString::fromStdString(InSystemWords("Path or File Access Error!\r\nThe new edition was not installed: "
                                                   "cannot replace " +
                                                   (folder / "Dvbhp2.hlp").string() +
                                                   ": Is a directory; nothing was replaced.")));
    EXPECT_EQ(bytes("Dvbhp1.hlp"), oldAirports);
    EXPECT_EQ(bytes("DBdatumc.txt"), oldStamp);
}

// A disk that fills up while the new edition is written: whatever file the space runs out
// in, the installed edition stays whole and the failure told is true, so the next Check
// offers the edition again.
struct FullDiskRow {
    const char* name;
    bool fromCd;
    bool roomForTheRunwayFile;   // else the space runs out inside it
    const char* fullIn;          // the file the space runs out in
};

void PrintTo(const FullDiskRow& r, std::ostream* os) { *os << r.name; }

class UpdateOnAFullDisk : public CdUpdate, public ::testing::WithParamInterface<FullDiskRow> {};

TEST_P(UpdateOnAFullDisk, LeavesTheInstalledEditionWhole)
{
    const FullDiskRow& r = GetParam();
    const std::string tail = r.fromCd ? "" : "\r\n";   // the online update ends each file with CR LF
    const std::uintmax_t airportSize = NewAirportFile().size() + tail.size();
    const std::uintmax_t runwaySize = NewRunwayFile().size() + tail.size();
    // The space is the airport file plus either the whole runway file or half of it. For example,
    // online, with a 1000-byte airport file and a 600-byte runway file, 1002 + 301 = 1303 bytes
    // run out inside the runway file, while 1002 + 602 = 1604 leave no room for the stamp.
    const std::uintmax_t space = airportSize + (r.roomForTheRunwayFile ? runwaySize : runwaySize / 2);
    FrmDbUpdate* d = nullptr;
    if (r.fromCd) {
        drive('D', newEdition());
        d = &dialog();
    } else {
        serve("Osam87.ini", {200, NewAirportFile()});
        serve("Sesta87.ini", {200, NewRunwayFile()});
        d = checkedDialog();
        ASSERT_NE(d, nullptr);
    }
    // The limit is set after the online Check, so only the writing that the click starts meets it.
    Faults().setDiskSpace(space);
    (r.fromCd ? d->CmndFromCD : d->CmndUpdate).click();
    const std::string cause = "\r\nThe disk is full. The new edition was not installed: cannot write " +
                              (folder / r.fullIn).string() + ": No space left on device; nothing was replaced.\r\n"
                              "Free space on the drive, then try again.";
    // The first line names what failed: the writing of the files, not the connection.
    EXPECT_EQ(messages().value(messages().size() - 1),
              QString::fromStdString(InSystemWords("Path or File Access Error!" + cause)));
    EXPECT_TRUE(installedUnchanged());
    // No .tmp file may be left in the folder after the failure.
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path().filename();
    // Label1 is left empty after the failed install.
    EXPECT_TRUE(d->Label1.caption().isEmpty());
}

const FullDiskRow fullDiskRows[] = {
    {"online_no_room_for_the_runway_file", false, false, "Dvbhp2.hlp"},
    {"online_no_room_for_the_date_stamp", false, true, "DBdatumc.txt"},
    {"cd_no_room_for_the_runway_file", true, false, "Dvbhp2.hlp"},
    {"cd_no_room_for_the_date_stamp", true, true, "DBdatumc.txt"},
};

INSTANTIATE_TEST_SUITE_P(Space, UpdateOnAFullDisk, ::testing::ValuesIn(fullDiskRows),
                         [](const ::testing::TestParamInfo<FullDiskRow>& i) { return std::string(i.param.name); });

TEST_F(CdUpdate, DriveStatusAndFileAccessInfo)
{
    // The stamp file is on E with its name in capitals.
    drive('E', {{"DBDATUMCD.TXT", "1"}});
    FrmDbUpdate& d = dialog();
    // A lower-case letter is answered with the upper-case one when the drive exists; a letter with
    // no drive gives NOT.
    EXPECT_EQ(d.ReportDriveStatus("e"), QStringLiteral("E"));
    EXPECT_EQ(d.ReportDriveStatus("D"), QStringLiteral("NOT"));
    QString description = "unchanged";
    int errorFlag = 0;
    // The file is found although its name differs in case, and the description uses the name as
    // stored on the drive; on a missing drive, errorFlag becomes 1 and description keeps its old
    // text.
    d.ShowFileAccessInfo("E:\\DBdatumCD.txt", description, errorFlag);
    EXPECT_EQ(errorFlag, 0);
    EXPECT_EQ(description, QStringLiteral("DBDATUMCD.TXT on Drive E:\r\n"));
    description = "unchanged";
    d.ShowFileAccessInfo("D:\\DBdatumCD.txt", description, errorFlag);
    EXPECT_EQ(errorFlag, 1);
    EXPECT_EQ(description, QStringLiteral("unchanged"));
}

// Each source's edition is checked against its own stamp: a CD tried between Check and
// Update leaves the server's stamp, whole, for the Update to check the download against.
struct CdThenUpdateRow {
    const char* name;
    std::string runways;   // what the server sends as the runway file
    std::string message;
    bool installed;        // else the installed database stays as it was
};

void PrintTo(const CdThenUpdateRow& r, std::ostream* os) { *os << r.name; }

class FailedCdBetweenCheckAndUpdate : public CdUpdate, public ::testing::WithParamInterface<CdThenUpdateRow> {};

TEST_P(FailedCdBetweenCheckAndUpdate, LeavesTheServersStampToTheUpdate)
{
    const CdThenUpdateRow& r = GetParam();
    // The server's runway file comes from the row, and the Check is made before the CD is tried.
    serve("Osam87.ini", {200, NewAirportFile()});
    serve("Sesta87.ini", {200, r.runways});
    FrmDbUpdate* d = checkedDialog();
    ASSERT_NE(d, nullptr);
    // A CD of an earlier edition whose runway file is not the one its stamp describes.
    const std::string cdStamp = EditionStamp("20260115", NewAirportFile(), FirstLines(NewRunwayFile(), 3)) + "\r\n";
    // The CD carries the whole runway file while its stamp describes only the first 3 records, so
    // the CD is refused as not matching its stamp.
    drive('D', {{"DBdatumCD.txt", cdStamp}, {"Osam87.ini", NewAirportFile()}, {"Sesta87.ini", NewRunwayFile()}});
    d->CmndFromCD.click();
    EXPECT_EQ(messages().value(messages().size() - 1), QString::fromStdString(kCdNotTheStamps));
    // The failed CD leaves Update enabled, and the Update checks the download against the server's
    // stamp, not the CD's.
    ASSERT_TRUE(d->CmndUpdate.enabled());
    desktop.dialogs.messages.clear();
    d->CmndUpdate.click();
    EXPECT_EQ(messages(), QStringList{QString::fromStdString(r.message)});
    if (r.installed) {
        EXPECT_EQ(bytes("Dvbhp2.hlp"), NewRunwayFile() + "\r\n");
        EXPECT_EQ(bytes("DBdatumc.txt"), NewStamp() + "\r\n") << "the server's stamp, with its figures";
    } else {
        EXPECT_TRUE(installedUnchanged());
    }
}

// A runway file cut to 3 records is refused against the server's figures; the whole one is
// installed together with the server's stamp.
const CdThenUpdateRow cdThenUpdateRows[] = {
    {"download_cut_at_a_record_boundary_is_refused", FirstLines(NewRunwayFile(), 3), kNotTheStamps, false},
    {"whole_download_is_installed_with_the_servers_stamp", NewRunwayFile(), kUpdatedOverHttp, true},
};

INSTANTIATE_TEST_SUITE_P(Downloads, FailedCdBetweenCheckAndUpdate, ::testing::ValuesIn(cdThenUpdateRows),
                         [](const ::testing::TestParamInfo<CdThenUpdateRow>& i) { return std::string(i.param.name); });

// An installed pair that fails the check against its own stamp is offered its own edition
// again, online and from a CD, or it could not be repaired until a newer one came out; a
// whole pair is not.
enum class Damage { None, OneByteChanged, AirportFileRemoved };

struct RepairRow {
    const char* name;
    bool fromCd;
    Damage damage;
};

void PrintTo(const RepairRow& r, std::ostream* os) { *os << r.name; }

class InstalledPairOfTheOfferedEdition : public CdUpdate, public ::testing::WithParamInterface<RepairRow> {};

TEST_P(InstalledPairOfTheOfferedEdition, IsInstalledAgainOnlyWhenDamaged)
{
    const RepairRow& r = GetParam();
    // The installed pair and its own stamp are exactly the offered edition, so only the damage
    // below can make them differ.
    const std::string airportsFile = NewAirportFile(), runwaysFile = NewRunwayFile();
    const std::string stamp = EditionStamp("20250101", airportsFile, runwaysFile) + "\r\n";
    WriteFileAtomically(folder / "Dvbhp1.hlp", airportsFile);
    WriteFileAtomically(folder / "Dvbhp2.hlp", runwaysFile);
    WriteFileAtomically(folder / "DBdatumc.txt", stamp);
    switch (r.damage) {
    case Damage::None: break;
    case Damage::OneByteChanged: {
        std::string damaged = runwaysFile;
        // Byte 10 of the runway file is raised by one, which leaves its size and line count as
        // they were but its SHA-256 no longer the stamp's.
        damaged[10] = static_cast<char>(damaged[10] + 1);
        WriteFileAtomically(folder / "Dvbhp2.hlp", damaged);
        break;
    }
    // Removing the airport file is the other damage: the pair can no longer be checked whole.
    case Damage::AirportFileRemoved: fs::remove(folder / "Dvbhp1.hlp"); break;
    }
    const std::string tail = r.fromCd ? "" : "\r\n";
    QStringList expected;
    if (r.fromCd) {
        drive('D', {{"DBdatumCD.txt", stamp}, {"Osam87.ini", airportsFile}, {"Sesta87.ini", runwaysFile}});
        dialog().CmndFromCD.click();
        const std::string editions = CdEditions(stamp, "the edition of " + EditionNamed(stamp));
        // A whole pair is not offered; a damaged one is offered its own edition again and
        // installed from the CD in the same click.
        expected = r.damage == Damage::None
                       ? QStringList{QString::fromStdString("There are no new updates available on this CD" + editions)}
                       : QStringList{offeredFromCd("A new database is available for update\r\nThe installed "
                                                   "database is damaged; its own edition is offered again." + editions),
                                     QString::fromStdString(kUpdatedFromCd)};
    } else {
        serve("DBdatumi.txt", {200, stamp});
        serve("Osam87.ini", {200, airportsFile});
        serve("Sesta87.ini", {200, runwaysFile});
        FrmDbUpdate& d = dialog();
        d.CmndCheck.click();
        const std::string editions = Editions(EditionNamed(stamp), "the edition of " + EditionNamed(stamp));
        // Online, the damaged pair is offered by Check and installed by Update, which gives two
        // messages.
        if (r.damage == Damage::None) {
            expected = QStringList{QString::fromStdString("There are no new updates available" + editions)};
        } else {
            ASSERT_TRUE(ui::formLoaded<FrmDbUpdate>());
            ASSERT_TRUE(d.CmndUpdate.enabled());
            d.CmndUpdate.click();
            expected = QStringList{QString::fromStdString(OverHttp("A new database is available for update\r\nThe "
                                                                   "installed database is damaged; its own edition "
                                                                   "is offered again." +
                                                                   editions)),
                                   QString::fromStdString(kUpdatedOverHttp)};
        }
    }
    // The messages are joined into one string, so a failure prints them all.
    EXPECT_EQ(messages().join("\n").toStdString(), expected.join("\n").toStdString());
    if (r.damage != Damage::None) {
        EXPECT_EQ(bytes("Dvbhp1.hlp"), airportsFile + tail);
        EXPECT_EQ(bytes("Dvbhp2.hlp"), runwaysFile + tail);
        // After the repair, the installed pair checks whole against its stamp.
        EXPECT_EQ(airports::CheckInstalledEdition(folder), airports::InstalledEdition::Whole);
    }
}

// Each damage is tried both online and from a CD.
const RepairRow repairRows[] = {
    {"online_whole_pair", false, Damage::None},
    {"online_one_byte_changed", false, Damage::OneByteChanged},
    {"online_airport_file_removed", false, Damage::AirportFileRemoved},
    {"cd_whole_pair", true, Damage::None},
    {"cd_one_byte_changed", true, Damage::OneByteChanged},
    {"cd_airport_file_removed", true, Damage::AirportFileRemoved},
};

INSTANTIATE_TEST_SUITE_P(Damage, InstalledPairOfTheOfferedEdition, ::testing::ValuesIn(repairRows),
                         [](const ::testing::TestParamInfo<RepairRow>& i) { return std::string(i.param.name); });

}  // namespace
