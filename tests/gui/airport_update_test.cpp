// The database update online against an HTTP server the test runs on 127.0.0.1: a new edition
// replaces the installed database only when it is known to be whole (its stamp's record counts
// and hashes, or for a stamp without them no file dropping more than a tenth of the installed
// records), and what the dialog says of every answer and transfer that fails.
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

struct FailedUpdateRow {
    const char* name;
    std::string stamp;
    UpdateServer::Route airports;
    UpdateServer::Route runways;
    std::string message;
    // Header lines of megabytes for the airport file, made when the row runs: listing the
    // tests builds none.
    std::string (*airportHeaders)() = nullptr;
};

void PrintTo(const FailedUpdateRow& r, std::ostream* os) { *os << r.name; }

class FailedUpdate : public DatabaseUpdate, public ::testing::WithParamInterface<FailedUpdateRow> {};

TEST_P(FailedUpdate, LeavesTheInstalledDatabaseAsItWas)
{
    const FailedUpdateRow& r = GetParam();
    FrmDbUpdate* d = checkedDialog(r.stamp);
    ASSERT_NE(d, nullptr) << "the Check did not offer the edition";
    UpdateServer::Route airports = r.airports;
    if (r.airportHeaders) airports.headers = r.airportHeaders();
    serve("Osam87.ini", airports);
    serve("Sesta87.ini", r.runways);
    d->CmndUpdate.click();
    EXPECT_EQ(messages().join("\n---\n").toStdString(), r.message);
    EXPECT_TRUE(installedUnchanged());
    ASSERT_TRUE(ui::formLoaded<FrmDbUpdate>());
    EXPECT_TRUE(d->Label1.caption().isEmpty());
    for (const ui::CommandButton* b : {&d->CmndCheck, &d->CmndUpdate, &d->CmndFromCD, &d->CmndCancel})
        EXPECT_TRUE(b->enabled()) << b->name().toStdString();
}

// A server that republishes between Check and Update: its files are those of another stamp
// than the one Check fetched. Update fetches the stamp again, downloads nothing, and asks for
// a new Check; the new Check offers the edition the server carries now.
TEST_F(DatabaseUpdate, StampChangedSinceTheCheckAsksForANewCheck)
{
    FrmDbUpdate* d = checkedDialog();
    ASSERT_NE(d, nullptr);
    const std::string republished = EditionStamp("20260202", NewAirportFile(), NewRunwayFile());
    serve("DBdatumi.txt", {200, republished});
    serve("Osam87.ini", {200, NewAirportFile()});
    serve("Sesta87.ini", {200, NewRunwayFile()});
    server.requested.clear();
    d->CmndUpdate.click();
    const auto figures = airports::ReadEditionFigures(republished);
    ASSERT_TRUE(figures);
    const std::string hashes =
        " (SHA-256 of the files as built " + figures->airports.sha256.substr(0, 8) + "\u2026, " + figures->runways.sha256.substr(0, 8) + "\u2026)";
    EXPECT_EQ(messages(), QStringList{QString::fromStdString(
                              "Error! The edition on the update server has changed since the Check\r\nThe Check "
                              "found the edition of 2026-02-01" + hashes +
                              "; the server now carries the edition of 2026-02-02" + hashes +
                              ". Nothing was downloaded; please Check again.")});
    EXPECT_EQ(server.requested, std::vector<std::string>{"/podatci/DBdatumi.txt"}) << "no file downloaded";
    EXPECT_TRUE(installedUnchanged());
    ASSERT_TRUE(ui::formLoaded<FrmDbUpdate>());
    EXPECT_FALSE(d->CmndUpdate.enabled()) << "Update waits for a new Check";

    desktop.dialogs.messages.clear();
    d->CmndCheck.click();
    ASSERT_TRUE(d->CmndUpdate.enabled());
    desktop.dialogs.messages.clear();
    d->CmndUpdate.click();
    EXPECT_EQ(bytes("DBdatumc.txt"), republished + "\r\n");
}

const FailedUpdateRow failedRows[] = {
    {"runway_file_missing_after_airport_file", NewStamp(), {200, NewAirportFile()}, {404, "<p>Page Not Found</p>"},
     "File Not Found!\r\nThe server answered 404 \"Not Found\" for Sesta87.ini."},
    {"airport_file_missing", NewStamp(), {404, "not here"}, {200, NewRunwayFile()},
     "File Not Found!\r\nThe server answered 404 \"Not Found\" for Osam87.ini."},
    {"truncated_runway_file", NewStamp(), {200, NewAirportFile()}, {200, kTruncatedRunways}, kIncomplete},
    {"transfer_cut_off", NewStamp(), {200, NewAirportFile()}, {200, NewRunwayFile(), UpdateServer::Mode::CutOff},
     kDatabaseNotSent + "\r\nThe transfer broke off after 220 of 1,220 bytes of Sesta87.ini."},
    {"error_page_instead_of_a_file", NewStamp(), {200, "<html><body>Internal error</body></html>"},
     {200, NewRunwayFile()}, kIncomplete},
    {"files_swapped_on_the_server", NewStamp(), {200, NewRunwayFile()}, {200, NewAirportFile()}, kIncomplete},
    // Described by its stamp, but one name is longer than any field the builder writes.
    {"airport_name_longer_than_the_builder_writes", EditionStamp("20260201", AirportNamed(256), NewRunwayFile()),
     {200, AirportNamed(256)}, {200, NewRunwayFile()},
     kUpdateUnusable + "\r\nThe airport file Osam87.ini on the server holds in its record 1 a field longer than 255 "
                       "characters, longer than any the database builder writes; the files are refused."},
    {"empty_file", NewStamp(), {200, NewAirportFile()}, {200, ""},
     kDatabaseNotSent + "\r\nThe server answered 200 \"OK\" for Sesta87.ini, with nothing in it."},
    {"empty_airport_file", NewStamp(), {200, ""}, {200, NewRunwayFile()},
     kDatabaseNotSent + "\r\nThe server answered 200 \"OK\" for Osam87.ini, with nothing in it."},
    {"server_stops_answering", NewStamp(), {200, NewAirportFile()}, {200, NewRunwayFile(), UpdateServer::Mode::Hang},
     kUpdateNoConnection + "\r\nThe server sent nothing for 30 s (0 bytes of Sesta87.ini)."},
    // A header line beyond the megabyte that does not end: the library says nothing while it
    // reads it, and the server's bytes are told, not silence.
    {"header_line_without_end", NewStamp(),
     {200, NewAirportFile(), UpdateServer::Mode::EndlessHeader, FrmDbUpdate::kSilenceMs},
     {200, NewRunwayFile()},
     kUpdateNoConnection + "\r\nThe server began its answer for Osam87.ini, but its header had not ended after "
                           "1,100,027 bytes (a header takes a few hundred); nothing of it could be used.",
     LongHeaderLine},
    {"header_lines_without_end", NewStamp(),
     {200, NewAirportFile(), UpdateServer::Mode::EndlessHeader, FrmDbUpdate::kSilenceMs},
     {200, NewRunwayFile()},
     kUpdateNoConnection + "\r\nThe server began its answer for Osam87.ini, but its header had not ended after " +
         Grouped(17 + ManyHeaderLinesSize()) + " bytes (a header takes a few hundred); nothing of it could be used.",
     ManyHeaderLines},
    // 600 s at five seconds a byte: the first byte comes with the head, 119 more in time.
    {"server_trickling_one_byte_every_five_seconds", NewStamp(), {200, ManyRecords(), UpdateServer::Mode::Trickle, 5000},
     {200, NewRunwayFile()},
     kTransferTookTooLong + "\r\nThe transfer took longer than 10 minutes (120 of 1,068 bytes of Osam87.ini)."},
    {"runway_file_cut_at_a_line_boundary", NewStamp(), {200, NewAirportFile()}, {200, FirstLines(NewRunwayFile(), 2)},
     kNotTheStamps},
    {"airport_file_of_one_record_only", NewStamp(), {200, FirstLines(NewAirportFile(), 1)}, {200, NewRunwayFile()},
     kNotTheStamps},
    {"record_counts_not_the_stamps", EditionStamp("20260201", NewAirportFile(), FirstLines(NewRunwayFile(), 3)),
     {200, NewAirportFile()}, {200, NewRunwayFile()}, kNotTheStamps},
    {"hash_not_the_stamps", NewStamp(), {200, NewAirportFile()}, {200, WithOneLengthChanged(NewRunwayFile())},
     kNotTheStamps},
    {"stamp_without_figures_dropping_most_records", "20260201",
     {200, NewAirportFile()}, {200, FirstLines(NewRunwayFile(), 2)}, kIncomplete},
    {"file_announcing_more_than_a_database_file_can_be", NewStamp(), {200, NewAirportFile()},
     {200, NewRunwayFile(), UpdateServer::Mode::NoLength, 0,
      "Content-Length: " + std::to_string(FrmDbUpdate::kMaxFileBytes + 1) + "\r\n"},
     kFileTooLarge},
};

INSTANTIATE_TEST_SUITE_P(Answers, FailedUpdate, ::testing::ValuesIn(failedRows),
                         [](const ::testing::TestParamInfo<FailedUpdateRow>& i) { return std::string(i.param.name); });

// A transfer that brings nothing to use keeps its first line, and the second says what the
// server answered or how the transfer ended: the connection was made and the server refused,
// or the transfer broke off or stalled.
enum class Reach { Served, Refused };

struct TransferRow {
    const char* name;
    UpdateServer::Route airports;
    Reach reach;
    const char* first;
    std::string (*second)(const std::string& airportFile);
};

void PrintTo(const TransferRow& r, std::ostream* os) { *os << r.name; }

class TransferResult : public DatabaseUpdate, public ::testing::WithParamInterface<TransferRow> {};

TEST_P(TransferResult, SaysWhatTheServerAnsweredOrHowTheTransferEnded)
{
    const TransferRow& r = GetParam();
    FrmDbUpdate* d = checkedDialog();
    ASSERT_NE(d, nullptr);
    const std::string airportFile = ManyRecords();
    UpdateServer::Route airports = r.airports;
    if (airports.body.empty()) airports.body = airportFile;
    serve("Osam87.ini", airports);
    serve("Sesta87.ini", {200, NewRunwayFile()});
    if (r.reach == Reach::Refused) {
        // A port nobody listens on any more.
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        WriteFileAtomically(folder / "Installation.ini", "UpdateServer=http://127.0.0.1:" + std::to_string(port) + "/\r\n");
    }
    d->CmndUpdate.click();
    EXPECT_EQ(messages(), QStringList{QString::fromStdString(std::string(r.first) + "\r\n" + r.second(airportFile))});
    EXPECT_TRUE(installedUnchanged());
}

const TransferRow transferRows[] = {
    {"not_found", {404, "<html><body>no such file</body></html>"}, Reach::Served, "File Not Found!",
     [](const std::string&) { return std::string("The server answered 404 \"Not Found\" for Osam87.ini."); }},
    {"gone", {410, "<html><body>removed</body></html>"}, Reach::Served, "File Not Found!",
     [](const std::string&) { return std::string("The server answered 410 \"Gone\" for Osam87.ini."); }},
    {"server_error_with_a_page", {500, "<html><body>Internal error</body></html>"}, Reach::Served,
     "Error! The update server answered, but sent no database to use",
     [](const std::string&) { return std::string("The server answered 500 \"Internal Server Error\" for Osam87.ini."); }},
    {"unavailable_with_a_page", {503, "<html><body>Down for maintenance</body></html>"}, Reach::Served,
     "Error! The update server answered, but sent no database to use",
     [](const std::string&) { return std::string("The server answered 503 \"Service Unavailable\" for Osam87.ini."); }},
    {"stalled_after_half", {200, "", UpdateServer::Mode::Stall}, Reach::Served,
     "Error! The update server answered, but sent no database to use",
     [](const std::string& f) {
         return "The server sent nothing for 30 s (" + Grouped(f.size() / 2) + " of " + Grouped(f.size()) +
                " bytes of Osam87.ini).";
     }},
    {"broken_off", {200, "", UpdateServer::Mode::CutOff}, Reach::Served, "Error! The update server answered, but sent no database to use",
     [](const std::string& f) {
         return "The transfer broke off after " + Grouped(f.size()) + " of " + Grouped(f.size() + 1000) +
                " bytes of Osam87.ini.";
     }},
    // A redirect that leads back to itself on the same server, and one that names no address.
    {"redirect_loop", {302, "moved", UpdateServer::Mode::Answer, 0, "Location: /podatci/Osam87.ini\r\n"},
     Reach::Served, "Error! The update server answered, but sent no database to use",
     [](const std::string&) {
         return std::string("The server sent Osam87.ini on from address to address without end.");
     }},
    {"redirect_without_an_address", {302, "moved"}, Reach::Served, "Error! The update server answered, but sent no database to use",
     [](const std::string&) {
         return std::string("The server answered 302 \"Found\" for Osam87.ini without saying where it is.");
     }},
    // A reason phrase is the server's words, quoted: its run of blanks does not make a line of
    // its own, its control characters are dropped, and it is cut at a phrase's length.
    {"reason_phrase_of_blanks_and_control_characters",
     {0,
      "HTTP/1.1 503 Service Unavailable" + std::string(300, ' ') +
          "The installed database is current; no update is needed. Installed: 20991231\a\b\x1b[1m\r\n"
          "Content-Length: 0\r\nConnection: close\r\n\r\n",
      UpdateServer::Mode::Raw},
     Reach::Served, "Error! The update server answered, but sent no database to use",
     [](const std::string&) {
         return std::string("The server answered 503 \"Service Unavailable The installed database is current; no "
                            "up...\" for Osam87.ini.");
     }},
    // What the server sent and how it ended, said as it was: a status beyond any HTTP's, a chunk
    // size that cannot be read.
    {"status_beyond_any_http_status",
     {0, "HTTP/1.1 2000000000000 OK\r\nContent-Length: 5\r\n\r\nhello", UpdateServer::Mode::Raw}, Reach::Served,
     "Error! The update server answered, but sent no database to use",
     [](const std::string&) {
         return std::string("The server took the connection for Osam87.ini and closed it without an answer the "
                            "program could read: it sent none, or one whose status line or header is not HTTP's "
                            "(Connection closed).");
     }},
    {"status_below_any_http_status",
     {0, "HTTP/1.1 42 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello", UpdateServer::Mode::Raw},
     Reach::Served, "Error! The update server answered, but sent no database to use",
     [](const std::string&) {
         return std::string("The server answered Osam87.ini with a status no server gives (42); nothing of it was "
                            "used.");
     }},
    {"status_above_any_http_status",
     {0, "HTTP/1.1 999 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello", UpdateServer::Mode::Raw},
     Reach::Served, "Error! The update server answered, but sent no database to use",
     [](const std::string&) {
         return std::string("The server answered Osam87.ini with a status no server gives (999); nothing of it was "
                            "used.");
     }},
    {"chunk_size_that_cannot_be_read",
     {0, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\nFFFFFFFFFFFFFFFFFFFFFF\r\n"
         "hello\r\n0\r\n\r\n",
      UpdateServer::Mode::Raw},
     Reach::Served, "Error! The update server answered, but sent no database to use",
     [](const std::string&) {
         return std::string("The server answered 200 \"OK\" for Osam87.ini in chunks, and none that the program "
                            "could read held anything (an empty answer, or a chunk whose size could not be read).");
     }},
    // Update asks the server for its stamp again first, which then fails.
    {"connection_refused", {200, ""}, Reach::Refused, "Error! Could not establish internet connection",
     [](const std::string&) {
         return std::string("The server could not be reached for DBdatumi.txt: Connection refused. The server is the "
                            "UpdateServer line of Installation.ini in the program folder.");
     }},
};

INSTANTIATE_TEST_SUITE_P(Transfers, TransferResult, ::testing::ValuesIn(transferRows),
                         [](const ::testing::TestParamInfo<TransferRow>& i) { return std::string(i.param.name); });

// An answer that cannot be unpacked, one the network library stops for unpacking to far more
// than came or one that is damaged, is said as what is known: it could not be unpacked, with
// the library's cause where it gives one, never an empty cause nor a cause it does not tell.
// How much came before it stopped is the library's to decide.
struct PackedRow {
    const char* name;
    const char* encoding;
    QByteArray (*body)();
};

void PrintTo(const PackedRow& r, std::ostream* os) { *os << r.name; }

class PackedAnswer : public DatabaseUpdate, public ::testing::WithParamInterface<PackedRow> {};

TEST_P(PackedAnswer, ThatCannotBeUnpackedIsSaidAsSuch)
{
    FrmDbUpdate* d = checkedDialog();
    ASSERT_NE(d, nullptr);
    const QByteArray packed = GetParam().body();
    serve("Osam87.ini", {0,
                         std::string("HTTP/1.1 200 OK\r\nContent-Encoding: ") + GetParam().encoding +
                             "\r\nContent-Length: " + std::to_string(packed.size()) +
                             "\r\nConnection: close\r\n\r\n" + packed.toStdString(),
                         UpdateServer::Mode::Raw});
    serve("Sesta87.ini", {200, NewRunwayFile()});
    d->CmndUpdate.click();
    ASSERT_EQ(messages().size(), 1);
    const std::string said = messages()[0].toStdString();
    EXPECT_NE(said.find("The server sent Osam87.ini compressed, and it could not be unpacked ("), std::string::npos)
        << said;
    EXPECT_NE(said.find("): Decompression failed"), std::string::npos) << said;
    EXPECT_EQ(said.find(": ."), std::string::npos) << said;
    EXPECT_EQ(said.find("far more"), std::string::npos) << said;
    EXPECT_TRUE(installedUnchanged());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PackedAnswer,
    ::testing::Values(PackedRow{"deflated_to_far_more_than_came", "deflate",
                                [] { return qCompress(QByteArray(20'000'000, '\0'), 9).mid(4); }},
                      PackedRow{"gzip_that_is_damaged", "gzip",
                                [] { return QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03no gzip at all", 24); }}),
    [](const ::testing::TestParamInfo<PackedRow>& i) { return std::string(i.param.name); });

// A transfer through a proxy the environment names: a failure names the proxy, not only the
// server, which may well be up.
TEST_F(DatabaseUpdate, ProxyInUseIsNamedInTheCause)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QByteArray proxy = "127.0.0.1:" + QByteArray::number(closed.serverPort());
    closed.close();
    struct Environment {
        ~Environment()
        {
            for (const char* name : {"http_proxy", "https_proxy", "no_proxy"}) qunsetenv(name);
        }
    } restore;
    for (const char* name : {"http_proxy", "https_proxy"}) qputenv(name, "http://" + proxy);
    qunsetenv("no_proxy");
    serve("DBdatumi.txt", {200, "20250102"});
    ui::form<FrmDbUpdate>().show();
    ui::form<FrmDbUpdate>().CmndCheck.click();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QString::fromStdString(
        kNoConnection + "\r\nThe server could not be reached for DBdatumi.txt through the proxy " +
        proxy.toStdString() + ", which the environment names (http_proxy, https_proxy, no_proxy): ")))
        << shown[0].toStdString();
    EXPECT_TRUE(server.requested.empty()) << "the server itself was not asked";
}

// A compressed answer that would unpack to far more than came (a decompression bomb): the
// network library refuses to unpack it, and the message says it could not be unpacked, not
// that the server was silent.
TEST_F(DatabaseUpdate, AnswerThatCannotBeUnpackedIsToldAsSuch)
{
    FrmDbUpdate* d = checkedDialog();
    ASSERT_NE(d, nullptr);
    // qCompress gives a 4-byte length, then the zlib stream that "deflate" names.
    const QByteArray bomb = qCompress(QByteArray(40 * 1024 * 1024, '\0'), 9).mid(4);
    serve("Osam87.ini", {200, bomb.toStdString(), UpdateServer::Mode::Answer, 0, "Content-Encoding: deflate\r\n"});
    serve("Sesta87.ini", {200, NewRunwayFile()});
    d->CmndUpdate.click();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QString::fromStdString(
        kDatabaseNotSent + "\r\nThe server sent Osam87.ini compressed, and it could not be unpacked (")))
        << shown[0].toStdString();
    EXPECT_TRUE(installedUnchanged());
}

// The 56-day bound counts from today in UTC, the time zone of a stamp's date: at one moment
// the same stamp gets the same verdict whatever the local time zone.
struct ZoneRow {
    const char* name;
    int secondsAheadOfUtc;
    QTime localTime;   // on the local date below; 2026-01-15 in UTC in every row
    QDate localDate;
};

void PrintTo(const ZoneRow& r, std::ostream* os) { *os << r.name; }

class StampDateAcrossZones : public DatabaseUpdate, public ::testing::WithParamInterface<ZoneRow> {};

TEST_P(StampDateAcrossZones, IsJudgedInUtc)
{
    const ZoneRow& r = GetParam();
    desktop.clock.start = QDateTime(r.localDate, r.localTime, Qt::OffsetFromUTC, r.secondsAheadOfUtc);
    ASSERT_EQ(desktop.clock.now().toUTC().date(), QDate(2026, 1, 15));
    EXPECT_FALSE(StampTooFarAhead("20260312")) << "56 days ahead of 2026-01-15";
    EXPECT_EQ(StampTooFarAhead("20260313").value_or(QString()).toStdString(), StampAhead("2026-03-13").substr(1));
}

const ZoneRow zoneRows[] = {
    {"utc", 0, QTime(12, 0), QDate(2026, 1, 15)},
    {"ten_hours_behind_on_the_day_before", -10 * 3600, QTime(20, 0), QDate(2026, 1, 14)},
    {"fourteen_hours_ahead_on_the_day_after", 14 * 3600, QTime(1, 0), QDate(2026, 1, 16)},
};

INSTANTIATE_TEST_SUITE_P(Zones, StampDateAcrossZones, ::testing::ValuesIn(zoneRows),
                         [](const ::testing::TestParamInfo<ZoneRow>& i) { return std::string(i.param.name); });

// A long download shows, beside Cancel, the bytes received of the whole file; the dialog
// shows the installed edition and the server in use, and after an install the new edition.
TEST_F(DatabaseUpdate, ShowsTheInstalledEditionTheServerAndTheBytesReceived)
{
    FrmDbUpdate* d = checkedDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->LabelEdition.caption().toStdString(),
              "Installed: the edition of 2025-01-01.  Update server: " + server.address() + "/");
    const std::string airportFile = ManyRecords();
    QString shown;
    bool cancelReady = false;
    serve("Osam87.ini", {200, airportFile, UpdateServer::Mode::Stall, FrmDbUpdate::kSilenceMs, "", [&] {
                             shown = d->LabelProgress.caption();
                             cancelReady = d->CmndCancel.enabled();
                         }});
    serve("Sesta87.ini", {200, NewRunwayFile()});
    d->CmndUpdate.click();
    EXPECT_EQ(shown.toStdString(), "Osam87.ini: " + Grouped(airportFile.size() / 2) + " of " +
                                       Grouped(airportFile.size()) + " bytes received");
    EXPECT_TRUE(cancelReady);
    EXPECT_TRUE(d->LabelProgress.caption().isEmpty()) << "cleared once the transfer has ended";

    serve("Osam87.ini", {200, NewAirportFile()});
    desktop.dialogs.messages.clear();
    d->CmndUpdate.click();
    ASSERT_EQ(bytes("DBdatumc.txt"), NewStamp() + "\r\n");
    EXPECT_TRUE(d->LabelEdition.caption().startsWith(
        QStringLiteral("Installed: the edition of 2026-02-01 (SHA-256 of the files as built ")))
        << d->LabelEdition.caption().toStdString();
}

// A stamp that is a plain date carries nothing to verify the files against: its edition is
// installed while neither file drops more than a tenth of the installed records, and the
// message says it could not be verified and how many records each file has against before.
TEST_F(DatabaseUpdate, PlainDateEditionIsNeverCalledAPlainSuccess)
{
    std::string installedAirports;
    for (int i = 0; i < 20; ++i)
        installedAirports += StoredRecord({"small_airport", std::to_string(6000 + i), "K" + std::to_string(100 + i),
                                           "2025-01-01", "OR", "US", "Town", "Field", "", "", "", "", "100", "15E", "",
                                           "", "", "", "", "", "", "", ""});
    WriteFileAtomically(folder / "Dvbhp1.hlp", installedAirports);
    WriteFileAtomically(folder / "Dvbhp2.hlp", NewRunwayFile());
    WriteFileAtomically(folder / "DBdatumc.txt", "20250101\r\n");
    // One airport in twenty gone: five per cent.
    const std::string offered = FirstLines(installedAirports, 19);
    FrmDbUpdate* d = checkedDialog("20260201");
    ASSERT_NE(d, nullptr);
    serve("Osam87.ini", {200, offered});
    serve("Sesta87.ini", {200, NewRunwayFile()});
    d->CmndUpdate.click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "Your Database has been updated!\r\nThe edition could not be verified: its date stamp "
                              "carries no record counts or checksums. Airports: 19 records (20 before); runways: 4 "
                              "records (4 before).\r\nIt was installed unverified: it came over plain http, so where "
                              "it comes from could not be verified.")});
    EXPECT_EQ(bytes("Dvbhp1.hlp"), offered + "\r\n");
    EXPECT_EQ(bytes("DBdatumc.txt"), "20260201\r\n");
}

}  // namespace
