// The database update's Check against an HTTP server the test runs on 127.0.0.1: the server's
// stamp against the installed one, redirects, certificates, leaving during a transfer, and a
// new edition installed over the network.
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

struct CheckRow {
    const char* name;
    UpdateServer::Route stamp;
    bool installedStamp;
    std::string message;
    bool dialogStays;   // open, with Update enabled
};

void PrintTo(const CheckRow& r, std::ostream* os) { *os << r.name; }

class UpdateCheck : public DatabaseUpdate, public ::testing::WithParamInterface<CheckRow> {};

// After a Check the dialog is in the state the next click expects: open and ready, or
// closed, when the next opening of the dialog is a fresh one.
TEST_P(UpdateCheck, ComparesTheServerStampWithTheInstalledOne)
{
    const CheckRow& r = GetParam();
    if (!r.installedStamp) fs::remove(folder / "DBdatumc.txt");
    serve("DBdatumi.txt", r.stamp);
    FrmDbUpdate& d = ui::form<FrmDbUpdate>();
    d.show();
    EXPECT_FALSE(d.CmndUpdate.enabled());
    d.CmndCheck.click();
    EXPECT_EQ(messages(), QStringList{QString::fromStdString(r.message)});
    ASSERT_EQ(ui::formLoaded<FrmDbUpdate>(), r.dialogStays);
    if (r.dialogStays) {
        for (const ui::CommandButton* b : {&d.CmndCheck, &d.CmndUpdate, &d.CmndFromCD, &d.CmndCancel})
            EXPECT_TRUE(b->enabled()) << b->name().toStdString();
        EXPECT_TRUE(d.window()->isEnabled());
        EXPECT_NE(d.window()->cursor().shape(), Qt::WaitCursor) << "hourglass left on";
    } else {
        FrmDbUpdate& again = ui::form<FrmDbUpdate>();
        EXPECT_NE(&again, &d);
        EXPECT_FALSE(again.CmndUpdate.enabled());
        EXPECT_TRUE(again.CmndCheck.enabled());
    }
    EXPECT_EQ(server.requested, std::vector<std::string>{"/podatci/DBdatumi.txt"}) << "one address, no doubled slash";
    EXPECT_EQ(bytes("Dvbhp1.hlp"), oldAirports);
}

const CheckRow checkRows[] = {
    {"newer_edition_offered_over_http_is_told_unverified", {200, "20250102"}, true, OfferedOverHttp("2025-01-02"), true},
    {"same_edition_not_offered", {200, "20250101"}, true, NoNewer("2025-01-01"), false},
    {"older_edition_not_offered", {200, "20241231\r\n"}, true, NoNewer("2024-12-31"), false},
    // A stamp that is no date (what is one is decided in update_policy_test) refuses the
    // edition and closes the dialog: no all-clear either.
    {"page_of_text_instead_of_a_stamp", {200, "<html>maintenance</html>"}, true, kNotAStamp, false},
    {"page_not_found_answer", {200, "<h1>Page Not Found</h1>"}, true, "File Not Found!", false},
    {"missing_file_status", {404, "gone"}, true,
     "File Not Found!\r\nThe server answered 404 \"Not Found\" for DBdatumi.txt.", false},
    {"server_error", {500, "oops"}, true,
     kStampNotSent + "\r\nThe server answered 500 \"Internal Server Error\" for DBdatumi.txt.", false},
    {"empty_answer", {200, ""}, true, kStampNotSent + "\r\nThe server answered 200 \"OK\" for DBdatumi.txt, with nothing in it.",
     false},
    {"no_answer_in_time", {200, "20990101", UpdateServer::Mode::Hang}, true,
     kNoConnection + "\r\nThe server sent nothing for 30 s (0 bytes of DBdatumi.txt).", false},
    {"missing_installed_stamp", {200, "20990101"}, false,
     kNoConnection + "\r\nThe installed date stamp DBdatumc.txt is missing.", false},
    // The test clock's today is 2026-01-15: the dialog asks with the clock's date, and an
    // edition is published up to two cycles (56 days) ahead of its date, never further.
    {"stamp_dated_56_days_ahead", {200, "20260312"}, true, OfferedOverHttp("2026-03-12"), true},
    {"stamp_dated_57_days_ahead", {200, "20260313"}, true,
     kStampUnusable + "\r\nThe date stamp on the server" + StampAhead("2026-03-13"), false},
    {"stamp_larger_than_a_stamp_can_be", {200, "20250102," + std::string(5000, ' ')}, true, kStampTooLarge, false},
    {"stamp_of_unannounced_length_larger_than_a_stamp_can_be",
     {200, "20250102," + std::string(5000, ' '), UpdateServer::Mode::NoLength}, true, kStampTooLarge, false},
    {"stamp_trickling_past_the_deadline", {200, "20250102," + std::string(200, ' '), UpdateServer::Mode::Trickle, 5000},
     true, kTransferTookTooLong + "\r\nThe transfer took longer than 10 minutes (120 of 209 bytes of DBdatumi.txt).", false},
    // A redirect to a file of the machine is refused as a redirect.
    {"redirect_to_a_local_file", {302, "moved", UpdateServer::Mode::Answer, 0, "Location: file:///etc/passwd\r\n"}, true,
     kStampNotSent + "\r\nThe server sent DBdatumi.txt on to an address that is no http or https address; the "
                     "program does not follow it there.",
     false},
};

INSTANTIATE_TEST_SUITE_P(Stamps, UpdateCheck, ::testing::ValuesIn(checkRows),
                         [](const ::testing::TestParamInfo<CheckRow>& i) { return std::string(i.param.name); });

// A redirect is followed only to the address asked: the message names where it leads, and for
// the same server's https address says which line to change.
struct RedirectRow {
    const char* name;
    bool sameServerOverHttps;
    const char* path = "/podatci/DBdatumi.txt";   // as sent, and as it is shown in quotes
};

void PrintTo(const RedirectRow& r, std::ostream* os) { *os << r.name; }

class RedirectElsewhere : public DatabaseUpdate, public ::testing::WithParamInterface<RedirectRow> {};

TEST_P(RedirectElsewhere, IsNotFollowedAndItsTargetIsNamed)
{
    UpdateServer other(desktop.clock);
    other.routes["/podatci/DBdatumi.txt"] = {200, "20250102"};
    const std::string target =
        (GetParam().sameServerOverHttps ? "https://127.0.0.1:" + server.address().substr(server.address().rfind(':') + 1)
                                        : other.address("localhost")) +
        GetParam().path;
    serve("DBdatumi.txt", {302, "moved", UpdateServer::Mode::Answer, 0, "Location: " + target + "\r\n"});
    ui::form<FrmDbUpdate>().show();
    ui::form<FrmDbUpdate>().CmndCheck.click();
    const std::string cause =
        GetParam().sameServerOverHttps
            ? "The server sent DBdatumi.txt on to \"" + target +
                  "\", its https address; the program follows a redirect only to the address it asked. To take the "
                  "database over https, put the server's https address on the UpdateServer line of Installation.ini "
                  "in the program folder."
            : "The server sent DBdatumi.txt on to \"" + target +
                  "\", another server; the program does not follow it there.";
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].toStdString(), kStampNotSent + "\r\n" + cause);
    EXPECT_TRUE(other.requested.empty());
    EXPECT_EQ(server.requested, std::vector<std::string>{"/podatci/DBdatumi.txt"});
    EXPECT_EQ(PendingDateStamp(), "0");
}

INSTANTIATE_TEST_SUITE_P(Answers, RedirectElsewhere,
                         ::testing::Values(RedirectRow{"another_server", false},
                                           RedirectRow{"same_server_over_https", true},
                                           // Its blanks and a direction override stay encoded, so
                                           // that no word of it reads as the program's.
                                           RedirectRow{"another_server_at_a_path_of_a_blank_and_an_override", false,
                                                       "/p/Data%20base%E2%80%AEtxt.ini"}),
                         [](const ::testing::TestParamInfo<RedirectRow>& i) { return std::string(i.param.name); });

// ---- The update over https: the server's certificate must be one the trusted authorities
// vouch for, for the name the address gives.

fs::path TlsFixture(const char* name) { return fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "tls" / name; }

QByteArray TlsFixtureBytes(const char* name)
{
    return QByteArray::fromStdString(ReadFileBytes(TlsFixture(name)).value_or(""));
}

// What a test server shows: a certificate of the fixtures, with the one key they share.
QSslConfiguration ServerShowing(const char* certificate)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(TlsFixtureBytes(certificate), QSsl::Pem));
    tls.setPrivateKey(QSslKey(TlsFixtureBytes("server.key"), QSsl::Ec, QSsl::Pem));
    return tls;
}

struct SecureRow {
    const char* name;
    const char* certificate;      // the server's
    const char* host;             // as the address names the server
    bool testAuthorityTrusted;    // else the system's authorities only
    const char* refusal;          // the certificate's fault as the message gives it; none: taken
};

void PrintTo(const SecureRow& r, std::ostream* os) { *os << r.name; }

class SecureUpdate : public DatabaseUpdate, public ::testing::WithParamInterface<SecureRow> {
protected:
    void TearDown() override
    {
        airports::SetTrustedAuthoritiesForTests(std::nullopt);
        DatabaseUpdate::TearDown();
    }
};

TEST_P(SecureUpdate, InstallsOnlyFromAServerWhoseCertificateIsVouchedFor)
{
    ASSERT_TRUE(QSslSocket::supportsSsl()) << "no TLS backend";
    const SecureRow& r = GetParam();
    if (r.testAuthorityTrusted)
        airports::SetTrustedAuthoritiesForTests(QSslCertificate::fromData(TlsFixtureBytes("ca.pem"), QSsl::Pem));
    UpdateServer secure(desktop.clock, ServerShowing(r.certificate));
    secure.routes["/podatci/DBdatumi.txt"] = {200, NewStamp()};
    secure.routes["/podatci/Osam87.ini"] = {200, NewAirportFile()};
    secure.routes["/podatci/Sesta87.ini"] = {200, NewRunwayFile()};
    WriteFileAtomically(folder / "Installation.ini", "UpdateServer=" + secure.address(r.host) + "/\r\n");
    FrmDbUpdate& d = ui::form<FrmDbUpdate>();
    d.show();
    d.CmndCheck.click();
    if (r.refusal) {
        ASSERT_EQ(messages().size(), 1);
        const std::string shown = messages()[0].toStdString();
        const std::string expected = kNoConnection +
                                     "\r\nThe server could not be reached for DBdatumi.txt: its certificate was "
                                     "refused (" + r.refusal;
        EXPECT_EQ(shown.substr(0, expected.size()), expected);
        EXPECT_TRUE(secure.requested.empty()) << "nothing asked of a server not vouched for";
        EXPECT_FALSE(ui::formLoaded<FrmDbUpdate>());
        EXPECT_TRUE(installedUnchanged());
        return;
    }
    ASSERT_EQ(messages(), QStringList{QString::fromStdString("A new database is available for update" +
                                                             Editions(EditionNamed(NewStamp())))})
        << "no word of an unverified origin";
    ASSERT_TRUE(d.CmndUpdate.enabled());
    d.CmndUpdate.click();
    EXPECT_EQ(messages().value(1), QStringLiteral("Your Database has been updated!"));
    EXPECT_EQ(bytes("Dvbhp1.hlp"), NewAirportFile() + "\r\n");
    EXPECT_EQ(bytes("DBdatumc.txt"), NewStamp() + "\r\n");
}

const SecureRow secureRows[] = {
    {"certificate_of_the_trusted_authority_for_the_address", "server.pem", "127.0.0.1", true, nullptr},
    {"certificate_of_the_trusted_authority_for_the_name", "server.pem", "localhost", true, nullptr},
    {"certificate_for_another_name", "othername.pem", "localhost", true,
     "The host name did not match any of the valid hosts for this certificate"},
    {"certificate_of_no_trusted_authority", "stranger.pem", "127.0.0.1", true, "The certificate is self-signed"},
    {"authority_the_system_does_not_know", "server.pem", "127.0.0.1", false, "The issuer certificate"},
};

INSTANTIATE_TEST_SUITE_P(Certificates, SecureUpdate, ::testing::ValuesIn(secureRows),
                         [](const ::testing::TestParamInfo<SecureRow>& i) { return std::string(i.param.name); });

// The user leaves while a transfer waits for an answer that never comes: File > Exit ends
// the program, Cancel closes the dialog. Either ends the transfer at once (else its
// deadline would end it, with a message), installs nothing, and the dialog, discarded
// meanwhile, lives until the command that waited has returned.
enum class Leave { Cancel, CloseBox, ExitProgram };

struct LeaveRow {
    const char* name;
    bool duringUpdate;   // else during the Check
    Leave leave;
};

void PrintTo(const LeaveRow& r, std::ostream* os) { *os << r.name; }

class LeavingDuringATransfer : public DatabaseUpdate, public ::testing::WithParamInterface<LeaveRow> {};

TEST_P(LeavingDuringATransfer, StopsItAndInstallsNothing)
{
    const LeaveRow& r = GetParam();
    Form1T& main = ui::form<Form1T>();
    main.show();
    FrmDbUpdate* d = nullptr;
    if (r.duringUpdate) {
        d = checkedDialog();
        ASSERT_NE(d, nullptr);
    } else {
        d = &ui::form<FrmDbUpdate>();
        d->show();
    }
    const std::function<void()> leave = [&] {
        switch (r.leave) {
        case Leave::Cancel: d->CmndCancel.click(); break;
        // The close box is Cancel: ignored, the install would go on.
        case Leave::CloseBox: d->window()->close(); break;
        case Leave::ExitProgram: main.mnuFileExit.click(); break;
        }
    };
    serve(r.duringUpdate ? "Osam87.ini" : "DBdatumi.txt", {200, "", UpdateServer::Mode::Hang, FrmDbUpdate::kSilenceMs, "", leave});
    serve("Sesta87.ini", {200, NewRunwayFile()});
    const QPointer<QWidget> window = d->window();
    const std::size_t requestsBefore = server.requested.size();
    (r.duringUpdate ? d->CmndUpdate : d->CmndCheck).click();

    EXPECT_EQ(messages(), QStringList{});
    EXPECT_TRUE(installedUnchanged());
    // Update asks for the stamp again before the files.
    EXPECT_EQ(server.requested.size(), requestsBefore + (r.duringUpdate ? 2 : 1));
    EXPECT_FALSE(ui::formLoaded<FrmDbUpdate>());
    EXPECT_EQ(ui::programEnded(), r.leave == Leave::ExitProgram);
    EXPECT_TRUE(window) << "deleted while its command still ran";
    QCoreApplication::processEvents();
    EXPECT_FALSE(window) << "deleted once the command has returned";
}

TEST_F(DatabaseUpdate, WindowClosedDuringATransferLivesUntilTheCommandHasReturned)
{
    FrmArptDB& airportWindow = openFromMenu();
    const QPointer<QWidget> window = airportWindow.window();
    serve("DBdatumi.txt", {200, "", UpdateServer::Mode::Hang, FrmDbUpdate::kSilenceMs, "",
                           [] { ui::unloadForm<FrmArptDB>(); }});
    ui::form<FrmDbUpdate>().show();
    ui::form<FrmDbUpdate>().CmndCheck.click();
    EXPECT_EQ(messages(), QStringList{QString::fromStdString(
                              kNoConnection + "\r\nThe server sent nothing for 30 s (0 bytes of DBdatumi.txt).")});
    EXPECT_FALSE(ui::formLoaded<FrmArptDB>());
    EXPECT_TRUE(window) << "deleted while a wait was running";
    QCoreApplication::processEvents();
    EXPECT_FALSE(window);
}

const LeaveRow leaveRows[] = {
    {"exit_while_the_stamp_is_fetched", false, Leave::ExitProgram},
    {"exit_while_a_database_file_is_fetched", true, Leave::ExitProgram},
    {"cancel_while_the_stamp_is_fetched", false, Leave::Cancel},
    {"cancel_while_a_database_file_is_fetched", true, Leave::Cancel},
    {"close_box_while_the_stamp_is_fetched", false, Leave::CloseBox},
    {"close_box_while_a_database_file_is_fetched", true, Leave::CloseBox},
};

INSTANTIATE_TEST_SUITE_P(Leaving, LeavingDuringATransfer, ::testing::ValuesIn(leaveRows),
                         [](const ::testing::TestParamInfo<LeaveRow>& i) { return std::string(i.param.name); });

// An installed stamp that cannot be had ends the Check with its cause; one larger than a
// stamp can be is not read.
TEST_F(DatabaseUpdate, CheckWithAnInstalledStampThatCannotBeHadSaysWhy)
{
    const struct {
        const char* name;
        bool readError;   // else a stamp file of many digits
        std::string cause;
    } rows[] = {
        {"read_error", true, "The installed date stamp DBdatumc.txt could not be read: Input/output error."},
        {"too_large", false, "The installed date stamp DBdatumc.txt is larger than a date stamp can be."},
    };
    serve("DBdatumi.txt", {200, "20260101"});
    for (const auto& r : rows) {
        fs::remove(folder / "DBdatumc.txt");
        if (r.readError) fs::create_symlink(kReadsWithIOError, folder / "DBdatumc.txt");
        else WriteFileAtomically(folder / "DBdatumc.txt", std::string(airports::kMaxStampBytes + 1, '2'));
        ui::form<FrmDbUpdate>().show();
        ui::form<FrmDbUpdate>().CmndCheck.click();
        EXPECT_EQ(messages(), QStringList{QString::fromStdString(InSystemWords(kNoConnection + "\r\n" + r.cause))})
            << r.name;
        EXPECT_FALSE(ui::formLoaded<FrmDbUpdate>()) << r.name;
        desktop.dialogs.messages.clear();
        ui::flushUnloadedForms();
    }
}

TEST_F(DatabaseUpdate, NewEditionReplacesBothFilesAndTheStampAndIsSearchable)
{
    FrmDbUpdate* checked = checkedDialog();
    ASSERT_NE(checked, nullptr);
    FrmDbUpdate& d = *checked;
    serve("Osam87.ini", {200, NewAirportFile()});
    serve("Sesta87.ini", {200, NewRunwayFile()});
    d.CmndUpdate.click();
    EXPECT_EQ(messages(), QStringList{QString::fromStdString(kUpdatedOverHttp)});
    EXPECT_EQ(bytes("Dvbhp1.hlp"), NewAirportFile() + "\r\n");
    EXPECT_EQ(bytes("Dvbhp2.hlp"), NewRunwayFile() + "\r\n");
    EXPECT_EQ(bytes("DBdatumc.txt"), NewStamp() + "\r\n");
    EXPECT_TRUE(ui::formLoaded<FrmDbUpdate>());
    EXPECT_FALSE(d.CmndUpdate.enabled()) << "the edition offered is the one installed now";
    EXPECT_TRUE(d.Label1.caption().isEmpty());

    FrmArptDB& w = search(QStringLiteral("KNEW"));
    EXPECT_TRUE(w.RTBox1.text().contains(QLatin1String("New Edition Field")));
    EXPECT_EQ(w.Combo1.listCount(), 2);
}

// An edition installed over the network is held against every case as one from a CD is: the
// cases of both windows, a landing case filled by a transfer of a takeoff pick among them, whose
// airport the edition no longer has, keep their airport line and have their length unknown, and
// the pilot is told that the airport is gone.
TEST_F(DatabaseUpdate, AnInstallOverTheNetworkHoldsEveryCaseAgainstTheEditionInstalled)
{
    Form1T& t = ui::form<Form1T>();
    Form1L& l = ui::form<Form1L>();
    const auto pick = [this](int n, const char* identifier, int position) {
        App().ColumnNo = n;
        FrmArptDB& w = search(QString::fromLatin1(identifier));
        w.Combo1.setListIndex(position);
        w.CmndDone.click();
        ui::flushUnloadedForms();
    };
    App().FormInUse = "Takeoff";
    pick(2, "DSPL", 1);
    pick(3, "KTST", 0);
    App().FormInUse = "Landing";
    pick(1, "KTST", 0);
    App().ColumnNo = 3;
    desktop.dialogs.answers = {ui::vbYes};
    l.CmndCopyTOdata3.click();
    ASSERT_EQ(l.pickedRunwayEnd(3), QStringLiteral("09"));

    FrmDbUpdate* checked = checkedDialog();
    ASSERT_NE(checked, nullptr);
    serve("Osam87.ini", {200, NewAirportFile()});
    serve("Sesta87.ini", {200, NewRunwayFile()});
    checked->CmndUpdate.click();
    EXPECT_EQ(messages().join("|"),
              "The runways of these cases are now as the installed airport database gives them:\r\n"
              "Takeoff Case 2: the installed database has no airport DSPL: its length is unknown until it is entered.\r\n"
              "Takeoff Case 3: the installed database has no airport KTST: its length is unknown until it is entered.\r\n"
              "Landing Case 1: the installed database has no airport KTST: its length is unknown until it is entered.\r\n"
              "Landing Case 3: the installed database has no airport KTST: its length is unknown until it is entered.|" +
                  QString::fromStdString(kUpdatedOverHttp));
    for (int n : {2, 3}) {
        EXPECT_EQ(t.inputs(n)(item::RwyLength).text(), QStringLiteral("unknown")) << "takeoff case " << n;
        EXPECT_EQ(t.endThreshold(n), QStringLiteral("unknown")) << "takeoff case " << n;
    }
    for (int n : {1, 3}) {
        EXPECT_EQ(l.inputs(n)(item::RwyLength).text(), QStringLiteral("unknown")) << "landing case " << n;
        EXPECT_EQ(l.lengthNote(n)->caption(), QStringLiteral("DTHR\r\nunknown")) << "landing case " << n;
        EXPECT_EQ(l.pickedRunwayEnd(n), QString()) << "landing case " << n;
        EXPECT_EQ(l.TextInfo(n).text(), QStringLiteral("KTST - Test Field")) << "landing case " << n;
    }
}

}  // namespace
