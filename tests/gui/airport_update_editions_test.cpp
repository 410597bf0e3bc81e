// The database update never goes backwards; damaged or future installed stamps; the airport
// window and the cases over an install; the update's messages in the help.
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

// ---- An update never goes backwards

// An edition of the given date, as its three files: every date its own airport name, so that
// the files of two editions differ.
struct Edition {
    std::string stamp;   // without a line end, as the server sends it
    std::string airports;
    std::string runways;
};

Edition EditionDated(const std::string& date)
{
    Edition e;
    e.airports = StoredRecord({"small_airport", "5000", "KNEW", date, "OR", "US", "Newtown", "Edition " + date, "", "",
                               "", "", "1234", "15E", "", "", "", "", "", "", "", "", ""});
    e.runways = NewRunwayFile();
    e.stamp = EditionStamp(date, e.airports, e.runways);
    return e;
}

// What each of the three installed files holds once an edition is installed: copied as they
// are from a CD (or by another copy of the program), or as the online update writes them.
std::map<std::string, std::string> InstalledFiles(const Edition& e, bool online)
{
    const std::string tail = online ? "\r\n" : "";
    return {{"Dvbhp1.hlp", e.airports + tail}, {"Dvbhp2.hlp", e.runways + tail}, {"DBdatumc.txt", e.stamp + "\r\n"}};
}

enum class Act {
    Check,
    FromCd,
    Update,             // a click on the enabled button
    UpdateAnyway,       // what a button left enabled would do
    OtherCopyInstalls,  // another copy of the program installs the other copy's edition
    OtherCopyInstallsWhileTheCdIsOffered,
    // Update, or From CD, with the stamps compared and the folder's install lock not yet
    // taken: another copy, a process of its own, installs its edition in between.
    UpdateWhileAnotherCopyInstallsBeforeTheLock,
    FromCdWhileAnotherCopyInstallsBeforeTheLock,
};

struct BackwardsRow {
    const char* name;
    const char* installed;   // the edition installed at the start
    const char* server;
    const char* cd;
    const char* otherCopy;   // the edition another copy installs, if any
    std::vector<Act> acts;
    const char* installedAfter;
    bool installedOnline;    // the files of that edition as the online update writes them
    std::string lastMessage;
    bool updateEnabledAfter;
};

void PrintTo(const BackwardsRow& r, std::ostream* os) { *os << r.name; }

class UpdateNeverGoesBackwards : public CdUpdate, public ::testing::WithParamInterface<BackwardsRow> {
protected:
    std::map<std::string, std::string> installedNow() const
    {
        std::map<std::string, std::string> files;
        for (const char* name : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"}) files[name] = bytes(name);
        return files;
    }
};

// Another copy of the program, a process of its own, installs an edition in the folder and
// ends; its exit status.
int AnotherCopyInstalls(const fs::path& folder, const Edition& e)
{
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        Faults().setStepHook(nullptr);
        try {
            airports::InstallEdition(folder, e.airports, e.runways, e.stamp + "\r\n");
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_P(UpdateNeverGoesBackwards, ComparesWithTheInstalledEditionRightBeforeInstalling)
{
    const BackwardsRow& r = GetParam();
    const Edition installed = EditionDated(r.installed), server = EditionDated(r.server), cd = EditionDated(r.cd);
    for (const auto& [name, content] : InstalledFiles(installed, false)) WriteFileAtomically(folder / name, content);
    serve("DBdatumi.txt", {200, server.stamp});
    serve("Osam87.ini", {200, server.airports});
    serve("Sesta87.ini", {200, server.runways});
    drive('D', {{"DBdatumCD.txt", cd.stamp + "\r\n"}, {"Osam87.ini", cd.airports}, {"Sesta87.ini", cd.runways}});
    const auto otherCopyInstalls = [&] {
        const Edition other = EditionDated(r.otherCopy);
        airports::InstallEdition(folder, other.airports, other.runways, other.stamp + "\r\n");
    };
    FrmDbUpdate& d = dialog();
    for (const Act act : r.acts) {
        switch (act) {
        case Act::Check: d.CmndCheck.click(); break;
        case Act::FromCd: d.CmndFromCD.click(); break;
        case Act::Update:
            ASSERT_TRUE(d.CmndUpdate.enabled());
            d.CmndUpdate.click();
            break;
        case Act::UpdateAnyway: d.CmndUpdate_Click(); break;
        case Act::OtherCopyInstalls: otherCopyInstalls(); break;
        case Act::OtherCopyInstallsWhileTheCdIsOffered:
            desktop.dialogs.onMessage = [&](const QString& prompt) {
                if (!prompt.startsWith(QLatin1String("A new database is available for update"))) return;
                desktop.dialogs.onMessage = nullptr;
                otherCopyInstalls();
            };
            d.CmndFromCD.click();
            break;
        case Act::UpdateWhileAnotherCopyInstallsBeforeTheLock:
        case Act::FromCdWhileAnotherCopyInstallsBeforeTheLock: {
            bool came = false;
            Faults().setStepHook([&](FileStep step, const fs::path&) {
                if (step != FileStep::Lock || came) return 0;
                came = true;
                const Edition other = EditionDated(r.otherCopy);
                EXPECT_EQ(AnotherCopyInstalls(folder, other), 0);
                return 0;
            });
            if (act == Act::UpdateWhileAnotherCopyInstallsBeforeTheLock) {
                EXPECT_TRUE(d.CmndUpdate.enabled());
                d.CmndUpdate.click();
            } else {
                d.CmndFromCD.click();
            }
            Faults().setStepHook(nullptr);
            EXPECT_TRUE(came) << "the install never came to the lock";
            break;
        }
        }
        ASSERT_TRUE(ui::formLoaded<FrmDbUpdate>()) << "closed after act " << static_cast<int>(act);
    }
    desktop.dialogs.onMessage = nullptr;
    EXPECT_EQ(messages().value(messages().size() - 1).toStdString(), r.lastMessage);
    EXPECT_EQ(installedNow(), InstalledFiles(EditionDated(r.installedAfter), r.installedOnline));
    EXPECT_EQ(d.CmndUpdate.enabled(), r.updateEnabledAfter);
    EXPECT_TRUE(d.Label1.caption().isEmpty());
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path().filename();
}

const std::string kServerOlder = "There are no new updates available\r\nThe installed edition (20260301) is newer than "
                                 "the one on the server (20260201); nothing was installed.";

const BackwardsRow backwardsRows[] = {
    // The issue's case: the CD's newer edition withdraws the server's offer, and an Update
    // all the same leaves the CD's edition byte for byte.
    {"newer_cd_between_check_and_update", "20260101", "20260201", "20260301", "", {Act::Check, Act::FromCd},
     "20260301", false, kUpdatedFromCd, false},
    {"update_after_a_newer_cd_is_refused", "20260101", "20260201", "20260301", "",
     {Act::Check, Act::FromCd, Act::UpdateAnyway}, "20260301", false, kServerOlder, false},
    {"another_copy_installs_a_newer_edition_before_update", "20260101", "20260201", "20260101", "20260301",
     {Act::Check, Act::OtherCopyInstalls, Act::Update}, "20260301", false, kServerOlder, false},
    {"another_copy_installs_the_servers_edition_before_update", "20260101", "20260201", "20260101", "20260201",
     {Act::Check, Act::OtherCopyInstalls, Act::Update}, "20260201", false,
     "There are no new updates available\r\nThe edition on the server (20260201) is the one installed; nothing was "
     "installed.",
     false},
    // An older CD leaves the server's newer edition offered, and Update installs it.
    {"older_cd_keeps_the_newer_offer", "20260101", "20260301", "20260201", "", {Act::Check, Act::FromCd},
     "20260201", false, kUpdatedFromCd, true},
    {"update_after_an_older_cd_installs_the_offer", "20260101", "20260301", "20260201", "",
     {Act::Check, Act::FromCd, Act::Update}, "20260301", true, kUpdatedOverHttp, false},
    // The stamps are compared under the install lock: another copy that installs a newer
    // edition while this one waits for the lock is not undone by an older one.
    {"another_copy_installs_a_newer_edition_while_update_waits_for_the_lock", "20260101", "20260201", "20260101",
     "20260301", {Act::Check, Act::UpdateWhileAnotherCopyInstallsBeforeTheLock}, "20260301", false, kServerOlder,
     false},
    {"another_copy_installs_a_newer_edition_while_the_cd_waits_for_the_lock", "20260101", "20260201", "20260201",
     "20260301", {Act::FromCdWhileAnotherCopyInstallsBeforeTheLock}, "20260301", false,
     "There are no new updates available on this CD\r\nThe installed edition (20260301) is newer than the one on "
     "the CD (20260201); nothing was installed.",
     false},
    {"newer_edition_installed_while_the_cd_is_offered", "20260101", "20260201", "20260201", "20260301",
     {Act::OtherCopyInstallsWhileTheCdIsOffered}, "20260301", false,
     "There are no new updates available on this CD\r\nThe installed edition (20260301) is newer than the one on "
     "the CD (20260201); nothing was installed.",
     false},
};

INSTANTIATE_TEST_SUITE_P(Editions, UpdateNeverGoesBackwards, ::testing::ValuesIn(backwardsRows),
                         [](const ::testing::TestParamInfo<BackwardsRow>& i) { return std::string(i.param.name); });

// ---- A damaged installed stamp

// An installed stamp that holds no date says nothing of which edition is installed: the
// installation is damaged, and both the server and a CD offer the edition they have, with a
// line that says so, instead of "There are no new updates available".
struct DamagedStampRow {
    const char* name;
    std::string stamp;
};

void PrintTo(const DamagedStampRow& r, std::ostream* os) { *os << r.name; }

const DamagedStampRow damagedStamps[] = {
    {"empty", ""},
    {"nul_bytes", std::string(152, '\0')},
    {"garbage", "garbage"},
    {"byte_order_mark_before_a_good_stamp", "\xEF\xBB\xBF" "20250101\r\n"},
    {"date_with_trailing_text", "20200101x\r\n"},
    {"date_split_by_a_blank", "2020 0101\r\n"},
};

class DamagedInstalledStamp
    : public CdUpdate,
      public ::testing::WithParamInterface<std::tuple<DamagedStampRow, bool /* from a CD */>> {};

TEST_P(DamagedInstalledStamp, IsOfferedTheEditionOfTheServerOrTheCd)
{
    const auto& [row, fromCd] = GetParam();
    WriteFileAtomically(folder / "DBdatumc.txt", row.stamp);
    const std::string offered =
        "A new database is available for update\r\nThe installed database is damaged: its date stamp DBdatumc.txt "
        "holds no date.";
    if (fromCd) {
        drive('D', newEdition());
        dialog().CmndFromCD.click();
    } else {
        serve("DBdatumi.txt", {200, NewStamp()});
        serve("Osam87.ini", {200, NewAirportFile()});
        serve("Sesta87.ini", {200, NewRunwayFile()});
        FrmDbUpdate& d = dialog();
        d.CmndCheck.click();
        ASSERT_TRUE(ui::formLoaded<FrmDbUpdate>()) << messages().join("\n").toStdString();
        ASSERT_TRUE(d.CmndUpdate.enabled());
        d.CmndUpdate.click();
    }
    const std::string told =
        fromCd ? offeredFromCd(offered + CdEditions(NewStamp(), "no edition (its date stamp holds no date)")).toStdString()
               : OverHttp(offered + Editions(EditionNamed(NewStamp()), "no edition (its date stamp holds no date)"));
    EXPECT_EQ(messages().join("\n").toStdString(), told + "\n" + (fromCd ? kUpdatedFromCd : kUpdatedOverHttp));
    const std::string tail = fromCd ? "" : "\r\n";
    EXPECT_EQ(bytes("Dvbhp1.hlp"), NewAirportFile() + tail);
    EXPECT_EQ(bytes("Dvbhp2.hlp"), NewRunwayFile() + tail);
    EXPECT_EQ(bytes("DBdatumc.txt"), NewStamp() + "\r\n");
    EXPECT_EQ(airports::InstalledDatabaseMessage(folder), std::nullopt) << "a whole installation again";
}

INSTANTIATE_TEST_SUITE_P(Stamps, DamagedInstalledStamp,
                         ::testing::Combine(::testing::ValuesIn(damagedStamps), ::testing::Bool()),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) ? "_from_a_cd" : "_online");
                         });

// An installed stamp dated far beyond any published edition (a forged one) would keep every
// real edition from being offered: the next real one replaces it, online or from a CD.
class InstalledStampAhead : public CdUpdate, public ::testing::WithParamInterface<bool /* from a CD */> {};

TEST_P(InstalledStampAhead, IsReplacedByTheNextRealEdition)
{
    WriteFileAtomically(folder / "DBdatumc.txt", "20270601\r\n");
    if (GetParam()) {
        drive('D', newEdition());
        dialog().CmndFromCD.click();
    } else {
        serve("DBdatumi.txt", {200, NewStamp()});
        serve("Osam87.ini", {200, NewAirportFile()});
        serve("Sesta87.ini", {200, NewRunwayFile()});
        FrmDbUpdate& d = dialog();
        d.CmndCheck.click();
        ASSERT_TRUE(ui::formLoaded<FrmDbUpdate>()) << messages().join("\n").toStdString();
        d.CmndUpdate.click();
    }
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 2) << shown.join("\n").toStdString();
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("A new database is available for update\r\nThe installed date "
                                                   "stamp DBdatumc.txt is dated beyond any published edition")))
        << shown[0].toStdString();
    EXPECT_EQ(shown[1].toStdString(), GetParam() ? kUpdatedFromCd : kUpdatedOverHttp);
    EXPECT_EQ(bytes("DBdatumc.txt"), NewStamp() + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Sources, InstalledStampAhead, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "from_a_cd" : "online"); });

// A second edition in which KTST's runway 09/27 is 4000 ft long, its far end 160 ft up.
std::string SecondEditionAirports()
{
    return StoredRecord({"small_airport", "100", "KTST", "2027-01-01", "CO", "US", "Testville", "Test Field",
                         "39-13-23.5272N", "141203.5272N", "106-52-08.4108W", "384728.4108W", "7820", "10E",
                         "WMM 2026.0", "8820", "DEN", "Y", "100LLA", "HIGH", "LOW", "123", "122.95"});
}

std::string SecondEditionRunways()
{
    return StoredRecord({"100", "4000", "100", "ASPH-G", "09", "85", "100", "", "", "", "", "27", "265", "160", "", "",
                         "", "", "", "", "", "", "", "", "", ""});
}

enum class InstallFrom { Server, Cd };

class AirportWindowOverAnInstall : public CdUpdate, public ::testing::WithParamInterface<InstallFrom> {};

// The airport window stays open beside the update dialog while an edition is installed: it
// shows the installed edition, and a pick writes that edition's runway into the case.
TEST_P(AirportWindowOverAnInstall, PicksFromTheInstalledEdition)
{
    Form1T& t = ui::form<Form1T>();
    FrmArptDB& w = search(QStringLiteral("KTST"));
    ASSERT_TRUE(w.RTBox1.text().contains(QLatin1String("       Length: 5000")));
    w.Text1.setText(QStringLiteral("KX"));  // typed, not searched

    const std::string stamp = EditionStamp("20260201", SecondEditionAirports(), SecondEditionRunways());
    if (GetParam() == InstallFrom::Server) {
        FrmDbUpdate* checked = checkedDialog(stamp);
        ASSERT_NE(checked, nullptr);
        serve("Osam87.ini", {200, SecondEditionAirports()});
        serve("Sesta87.ini", {200, SecondEditionRunways()});
        checked->CmndUpdate.click();
    } else {
        drive('D', {{"DBdatumCD.txt", stamp + "\r\n"},
                    {"Osam87.ini", SecondEditionAirports()},
                    {"Sesta87.ini", SecondEditionRunways()}});
        dialog().CmndFromCD.click();
    }
    ASSERT_TRUE(messages().value(messages().size() - 1).startsWith(QStringLiteral("Your Database has been updated!\r\n")))
        << messages().join("|").toStdString();

    EXPECT_EQ(w.Text1.text(), QStringLiteral("KTST"));
    EXPECT_TRUE(w.RTBox1.text().contains(QLatin1String("       Length: 4000"))) << w.RTBox1.text().toStdString();
    EXPECT_FALSE(w.RTBox1.text().contains(QLatin1String("       Length: 5000")));
    ASSERT_EQ(w.Combo1.listCount(), 2) << "one runway in the installed edition";
    w.Combo1.setListIndex(0);
    EXPECT_EQ(t.inputs(1)(3).text(), QStringLiteral("4000"));
    EXPECT_EQ(t.inputs(1)(6).text(), QStringLiteral("1.5"));
    EXPECT_EQ(t.inputs(1)(2).text(), QStringLiteral("75"));
}

INSTANTIATE_TEST_SUITE_P(Installs, AirportWindowOverAnInstall,
                         ::testing::Values(InstallFrom::Server, InstallFrom::Cd),
                         [](const ::testing::TestParamInfo<InstallFrom>& i) {
                             return std::string(i.param == InstallFrom::Server ? "online" : "from_cd");
                         });

// A key refused in the identifier box since the last search is no part of the airport shown:
// the install searches that airport again on the installed edition all the same.
TEST_F(CdUpdate, AnInstallSearchesTheAirportShownOverARefusedKey)
{
    FrmArptDB& w = search(QStringLiteral("KTST"));
    w.Text1.setText(QString());
    typeKeys(w.Text1.widget(), QStringLiteral("K-X"));
    ASSERT_FALSE(ui::refusedKeyWord(w.Text1).isEmpty());

    const std::string stamp = EditionStamp("20260201", SecondEditionAirports(), SecondEditionRunways());
    drive('D', {{"DBdatumCD.txt", stamp + "\r\n"},
                {"Osam87.ini", SecondEditionAirports()},
                {"Sesta87.ini", SecondEditionRunways()}});
    dialog().CmndFromCD.click();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().back().startsWith(QStringLiteral("Your Database has been updated!\r\n")))
        << messages().join("|").toStdString();
    EXPECT_EQ(w.Text1.text(), QStringLiteral("KTST"));
    EXPECT_TRUE(w.RTBox1.text().contains(QLatin1String("       Length: 4000"))) << w.RTBox1.text().toStdString();
    EXPECT_EQ(w.Combo1.listCount(), 2) << "the installed edition's runway";
}

// A case filled from an end of the edition an install replaces: the same end of the same
// airport is looked up in the installed edition, whatever airport the window searched since,
// and fills the case again, or, when the installed edition has no such end, the case is put
// back as Cancel would; a message says which. The window then shows the airport it showed.
struct RepickRow {
    const char* name;
    std::string airports;      // the installed edition's
    std::string runways;       // of KTST in the installed edition
    const char* searchedAfter; // searched after the pick, or none
    const char* length;        // in the case afterwards; none: as before the window opened
    const char* message;
};

void PrintTo(const RepickRow& r, std::ostream* os) { *os << r.name; }

class CaseFromAReplacedEdition : public CdUpdate, public ::testing::WithParamInterface<RepickRow> {};

TEST_P(CaseFromAReplacedEdition, IsFilledAgainOrPutBack)
{
    const RepickRow& r = GetParam();
    Form1T& t = ui::form<Form1T>();
    FrmArptDB& w = search(QStringLiteral("KTST"));
    const QString before = t.inputs(1)(3).text();
    ASSERT_EQ(w.Combo1.list(0), QStringLiteral("09"));
    w.Combo1.setListIndex(0);
    ASSERT_EQ(t.inputs(1)(3).text(), QStringLiteral("5000"));
    if (r.searchedAfter) {
        w.Text1.setText(QString::fromLatin1(r.searchedAfter));
        w.CmndFind.click();
        ASSERT_FALSE(w.RTBox1.text().contains(QLatin1String("(KTST)")));
    }
    const QString shown = w.Text1.text();

    const std::string stamp = EditionStamp("20260201", r.airports, r.runways);
    FrmDbUpdate* checked = checkedDialog(stamp);
    ASSERT_NE(checked, nullptr);
    serve("Osam87.ini", {200, r.airports});
    serve("Sesta87.ini", {200, r.runways});
    checked->CmndUpdate.click();
    ASSERT_EQ(messages().size(), 2) << messages().join("|").toStdString();
    EXPECT_EQ(messages()[0].toStdString(), r.message);
    EXPECT_EQ(t.inputs(1)(3).text(), r.length ? QString::fromLatin1(r.length) : before);
    EXPECT_EQ(w.Text1.text(), shown) << "the airport shown before the install is shown again";
    EXPECT_EQ(QString::fromStdString(App().AirportSearchText), shown);
    w.CmndDone.click();
    EXPECT_EQ(t.inputs(1)(3).text(), r.length ? QString::fromLatin1(r.length) : before) << "Done keeps what was said";
}

// KUPR, as the fixture has it, in an edition of its own.
std::string KuprAirport()
{
    return StoredRecord({"small_airport ASE", "1303", "KUPR", "2025-01-01", "CO", "US", "Town", "Other Form Claimant",
                         "", "", "", "", "5100", "3W", "", "", "", "", "", "", "", "", ""});
}

const RepickRow repickRows[] = {
    {"same_end_in_the_installed_edition_fills_the_case_again", SecondEditionAirports(), SecondEditionRunways(),
     nullptr, "4000", "The case was filled again from runway 09 of KTST in the installed edition."},
    {"another_airport_searched_since_the_pick", SecondEditionAirports() + KuprAirport(), SecondEditionRunways(),
     "KUPR", "4000", "The case was filled again from runway 09 of KTST in the installed edition."},
    {"another_airport_searched_since_that_the_edition_lacks", SecondEditionAirports(), SecondEditionRunways(),
     "KUPR", "4000", "The case was filled again from runway 09 of KTST in the installed edition."},
    {"end_gone_puts_the_case_back", SecondEditionAirports(),
     StoredRecord({"100", "4000", "100", "ASPH-G", "10", "95", "100", "", "", "", "", "28", "275", "160", "", "", "",
                   "", "", "", "", "", "", "", "", ""}),
     "KUPR", nullptr,
     "The installed edition has no runway 09 at KTST: the case was put back as it was when this window opened."},
    {"airport_gone_puts_the_case_back", KuprAirport(), SecondEditionRunways(), nullptr, nullptr,
     "The installed edition has no airport KTST: the case was put back as it was when this window opened."},
};

INSTANTIATE_TEST_SUITE_P(Picks, CaseFromAReplacedEdition, ::testing::ValuesIn(repickRows),
                         [](const ::testing::TestParamInfo<RepickRow>& i) { return std::string(i.param.name); });

// The same end filled again from the installed edition is the runway the SID and obstacle
// were entered for: they stay, and nothing is asked about them.
TEST_F(CdUpdate, RequirementOfTheEndFilledAgainStaysWithoutAQuestion)
{
    Form1T& t = ui::form<Form1T>();
    FrmArptDB& w = search(QStringLiteral("KTST"));
    w.Combo1.setListIndex(0);
    ASSERT_EQ(t.inputs(1)(3).text(), QStringLiteral("5000"));
    t.obstacleCheck(1).setValue(1);
    t.inputs(1)(item::ObsHeight).setText(QStringLiteral("600"));
    t.inputs(1)(item::ObsDist).setText(QStringLiteral("25000"));

    const std::string stamp = EditionStamp("20260201", SecondEditionAirports(), SecondEditionRunways());
    FrmDbUpdate* checked = checkedDialog(stamp);
    ASSERT_NE(checked, nullptr);
    serve("Osam87.ini", {200, SecondEditionAirports()});
    serve("Sesta87.ini", {200, SecondEditionRunways()});
    checked->CmndUpdate.click();
    ASSERT_EQ(messages().size(), 2) << messages().join("|").toStdString();
    EXPECT_EQ(messages()[0].toStdString(), "The case was filled again from runway 09 of KTST in the installed edition.");
    EXPECT_EQ(t.inputs(1)(3).text(), QStringLiteral("4000"));
    EXPECT_EQ(t.obstacleCheck(1).value(), 1);
    EXPECT_EQ(t.inputs(1)(item::ObsHeight).text(), QStringLiteral("600"));
    EXPECT_EQ(t.inputs(1)(item::ObsDist).text(), QStringLiteral("25000"));
}

struct ItemRow {
    const char* name;
    const char* bytes;
    const char* item;
};

void PrintTo(const ItemRow& r, std::ostream* os) { *os << r.name; }

class StampItem : public ::testing::TestWithParam<ItemRow> {};

TEST_P(StampItem, FirstItemOfTheFile)
{
    EXPECT_EQ(airports::FirstItem(GetParam().bytes), GetParam().item);
}

const ItemRow itemRows[] = {
    {"up_to_the_line_end", "20250101\r\n20260101\r\n", "20250101"},
    {"up_to_a_comma", "20250101,edition 7\r\n", "20250101"},
    {"leading_blanks_skipped", "   20250101\r\n", "20250101"},
    {"quoted_value", "\"2025,01\"\r\n", "2025,01"},
    {"empty_file", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Stamps, StampItem, ::testing::ValuesIn(itemRows),
                         [](const ::testing::TestParamInfo<ItemRow>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The airport database topic names each first line a refused update shows, the lines the
// database update tests see the dialog show, so that a pilot can look up what failed.
TEST(UpdateMessagesInTheHelp, EveryFirstLineIsExplained)
{
    std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/tools/helpfiles/topics/dvbh07.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string topic = text.str();
    ASSERT_FALSE(topic.empty());
    for (const std::string& first :
         {kNoConnection, kUpdateNoConnection, std::string("Error! The update server's name was not found"),
          kStampNotSent, kDatabaseNotSent,
          std::string("Error! The edition on the update server has changed since the Check"),
          std::string("File Not Found!"), kStampUnusable, kUpdateUnusable, kCdUnusable, std::string("CD Not Found!"),
          kDeviceError, std::string("Path or File Access Error!"), kNoNew,
          // The line an offer over plain http adds.
          OverHttp("").substr(2)})
        EXPECT_NE(topic.find("\"" + first + "\""), std::string::npos) << first;
    // Where the server is set, as the message of an unreachable server says.
    EXPECT_NE(topic.find("UpdateServer= of the file Installation.ini in the program folder"), std::string::npos);
}

std::string SourceFile(const char* path)
{
    std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs of blanks and line ends as one blank, so that a paragraph wrapped otherwise is the same.
std::string OneLine(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r';
        if (!blank) out += c;
        else if (!out.empty() && out.back() != ' ') out += ' ';
    }
    return out;
}

// The help's section on the update server, paragraph by paragraph, stands in the README in
// the same words; both give the shipped address as the shipped Installation.ini has it, and
// the bound on a stamp's date as the program applies it.
TEST(UpdateServerInTheHelp, SaysWhatTheReadmeSaysAndWhatTheProgramDoes)
{
    const std::string help = SourceFile("tools/helpfiles/topics/dvbh07.txt");
    const std::string readme = OneLine(SourceFile("README.md"));
    const std::size_t at = help.find("## The update server\n");
    ASSERT_NE(at, std::string::npos);
    std::string section = help.substr(at + std::string("## The update server\n").size());
    section = section.substr(0, section.find("\n#"));
    int paragraphs = 0;
    for (std::size_t from = 0; from < section.size();) {
        std::size_t end = section.find("\n\n", from);
        if (end == std::string::npos) end = section.size();
        const std::string paragraph = OneLine(section.substr(from, end - from));
        from = end + 2;
        if (paragraph.empty() || paragraph == " ") continue;
        ++paragraphs;
        EXPECT_NE(readme.find(paragraph), std::string::npos) << paragraph;
    }
    EXPECT_GE(paragraphs, 5);
    for (const char* file : {"DBdatumi.txt", "Osam87.ini", "Sesta87.ini", "DBdatumc.txt", "Dvbhp1.hlp", "Dvbhp2.hlp",
                             "SHA-256", "trust store", "--date", "free space", "http_proxy", "https_proxy", "no_proxy"})
        EXPECT_NE(section.find(file), std::string::npos) << file;

    const std::string ini = SourceFile("data/Installation.ini");
    const std::size_t line = ini.find("UpdateServer=");
    ASSERT_NE(line, std::string::npos);
    const std::string shipped = ini.substr(line + 13, ini.find_first_of("\r\n", line) - line - 13);
    EXPECT_NE(help.find("The address shipped, " + shipped + ","), std::string::npos) << shipped;
    EXPECT_NE(readme.find("`" + shipped + "`"), std::string::npos) << shipped;
    const std::string bound = "more than " + std::to_string(kMaxDaysAhead) + " days after today's date in UTC";
    EXPECT_NE(OneLine(help).find(bound), std::string::npos);
    EXPECT_NE(readme.find(bound), std::string::npos);
    EXPECT_EQ(OneLine(help).find("a year"), std::string::npos);
}

}  // namespace
