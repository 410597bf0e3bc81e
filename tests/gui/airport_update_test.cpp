// The database update: online against an HTTP server the test runs on 127.0.0.1, and from
// a CD whose drives are test folders. A new edition replaces the installed database only
// when it is known to be whole (its stamp's record counts and hashes, or for a stamp
// without them no file dropping more than a tenth of the installed records); the date
// stamp is written last.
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

namespace fs = std::filesystem;

// One record line as the database files store it.
std::string StoredRecord(std::vector<std::string> fields)
{
    std::string plain;
    for (const std::string& f : fields) plain += f + ",";
    std::string stored;
    for (const char c : plain) stored += static_cast<char>(static_cast<unsigned char>(c) + airports::kCodeShift);
    return stored + "\r\n";
}

// The records of a database file that an install takes as whole, each line with its CR LF:
// the fixture's installed files hold a record cut short, which no install would take.
std::string WholeRecords(const std::string& bytes, airports::DatabaseFileKind kind)
{
    std::string whole;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        const std::string line = bytes.substr(at, end == std::string::npos ? std::string::npos : end + 2 - at);
        if (airports::IsDatabaseFile(line, kind)) whole += line;
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return whole;
}

std::string NewAirportFile()
{
    return StoredRecord({"small_airport", "5000", "KNEW", "2027-01-01", "OR", "US", "Newtown", "New Edition Field",
                         "", "", "", "", "1234", "15E", "", "", "", "", "", "", "", "", ""}) +
           StoredRecord({"medium_airport", "5001", "KTWO", "2027-01-01", "OR", "US", "Twotown", "Second Field",
                         "", "", "", "", "2345", "15E", "", "", "", "", "", "", "", "", ""});
}

std::string NewRunwayFile()
{
    std::string file = StoredRecord({"5000", "6000", "100", "ASPH", "12", "125", "1200", "", "", "", "", "30", "305",
                                     "1260", "", "", "", "", "", "", "", "", "", "", "", ""});
    for (const char* length : {"7000", "5000", "3000"})
        file += StoredRecord({"5001", length, "100", "CONC", "UNKN1", "", "", "", "", "", "", "UNKN1", "", "", "", "",
                              "", "", "", "", "", "", "", "", "", ""});
    return file;
}

// An airport file of one record whose name holds `chars` characters.
std::string AirportNamed(std::size_t chars)
{
    return StoredRecord({"small_airport", "5002", "KLNG", "2027-01-01", "OR", "US", "Longtown", std::string(chars, 'N'),
                         "", "", "", "", "1234", "15E", "", "", "", "", "", "", "", "", ""});
}

std::string NewStamp() { return EditionStamp("20260201", NewAirportFile(), NewRunwayFile()); }

// An edition with figures as the messages name it: its date, its revision and the first
// digits of each file's SHA-256 as built.
std::string EditionNamed(const std::string& stamp)
{
    const airports::StampFigures read = airports::ReadStampFigures(stamp);
    std::string name = stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2);
    if (read.revision > 0) name += ", revision " + std::to_string(read.revision);
    if (!read.figures) return name;
    return name + " (SHA-256 of the files as built " + read.figures->airports.sha256.substr(0, 8) + "\u2026, " +
           read.figures->runways.sha256.substr(0, 8) + "\u2026)";
}

// The last message of an install that nothing vouches for.
const std::string kUpdatedOverHttp = "Your Database has been updated!\r\nIt was installed unverified: it came over "
                                     "plain http, so where it comes from could not be verified.";
const std::string kUpdatedFromCd = "Your Database has been updated!\r\nIt was installed unverified: it was read "
                                   "from a folder taken for the CD, so where it comes from could not be verified.";

// A small HTTP server: each path answers with its status, extra header lines and body,
// or as its mode says. Unknown paths get 404. Time passes only on the test's clock: a
// server that holds a transfer moves it on by the route's `holdMs` once the request is in
// (after the route's `onHold`, the user's doing meanwhile), so that a transfer waiting
// for an answer ends by its deadline and never by how fast the machine is.
// The words a server gives with a status.
std::string ReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 410: return "Gone";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "X";
    }
}

class UpdateServer : public QObject {
public:
    enum class Mode {
        Answer,
        Hang,        // reads the request and never answers
        CutOff,      // announces more than it sends, then closes
        Stall,       // sends the first half of the body, then nothing more: the clock is
                     // moved on by `holdMs` once the client has taken it
        NoLength,    // announces no length: the body ends when the connection closes
        Trickle,     // one byte of the body each time the client has taken the last one,
                     // the clock moved on by `holdMs` before each
        EndlessHeader,   // the status line and `headers`, whose last line never ends, then
                         // nothing more: the clock is moved on by `holdMs` once the client's
                         // system has taken every byte
        Raw,         // `body` is the whole answer, status line and header included
    };
    struct Route {
        int status = 200;
        std::string body;
        Mode mode = Mode::Answer;
        qint64 holdMs = FrmDbUpdate::kSilenceMs;
        std::string headers{};              // extra header lines, each ending in CR LF
        std::function<void()> onHold{};   // Hang and Stall: the user's doing while the server holds
        std::function<void()> onServed{};  // Answer: what the server does once it has sent the answer
    };

    // With `tls`, an https server showing that configuration's certificate.
    explicit UpdateServer(ui::ManualClock& clock, std::optional<QSslConfiguration> tls = std::nullopt)
        : m_clock(clock), m_tls(tls.has_value())
    {
        if (tls) {
            auto* server = new QSslServer;
            server->setSslConfiguration(*tls);
            m_server.reset(server);
        } else {
            m_server = std::make_unique<QTcpServer>();
        }
        // A connection is taken once its handshake, if any, is done.
        const auto take = [this] {
            while (QTcpSocket* s = m_server->nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { onRead(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                // What came with the handshake's end.
                if (s->bytesAvailable() > 0) onRead(s);
            }
        };
        QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), take);
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), take);
        m_server->listen(QHostAddress::LocalHost, 0);
        // A trickle goes on when the client has read what came: its transfer's reply
        // lives in this thread, and gets its data by queued calls.
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~UpdateServer() override { QCoreApplication::instance()->removeEventFilter(this); }
    std::string address(const char* host = "127.0.0.1") const
    {
        return std::string(m_tls ? "https://" : "http://") + host + ":" + std::to_string(m_server->serverPort());
    }

    std::map<std::string, Route> routes;
    std::vector<std::string> requested;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Connected once per reply by the connection itself, not by a list of replies seen:
        // the transfer cuts a finished reply's connections before deleting it, so a list
        // would never hear of its end, and a later reply at the same address would never
        // be connected, leaving the trickle waiting for good.
        if (e->type() == QEvent::MetaCall)
            if (auto* reply = qobject_cast<QNetworkReply*>(watched))
                QObject::connect(reply, &QNetworkReply::readyRead, this, &UpdateServer::trickle,
                                 static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        return false;
    }

private:
    void onRead(QTcpSocket* s)
    {
        QByteArray& in = m_pending[s];
        in += s->readAll();
        if (!in.contains("\r\n\r\n")) return;
        const QList<QByteArray> requestLine = in.left(in.indexOf("\r\n")).split(' ');
        const std::string path = requestLine.size() > 1 ? requestLine[1].toStdString() : "";
        m_pending.erase(s);
        requested.push_back(path);
        Route r{404, "<html><body>Page Not Found</body></html>"};
        if (auto it = routes.find(path); it != routes.end()) r = it->second;
        const std::size_t announced = r.body.size() + (r.mode == Mode::CutOff ? 1000 : 0);
        std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + ReasonPhrase(r.status) +
                           "\r\nContent-Type: text/plain\r\n" + r.headers;
        if (r.mode != Mode::NoLength) head += "Content-Length: " + std::to_string(announced) + "\r\n";
        head += "Connection: close\r\n\r\n";
        if (r.mode == Mode::Stall) {
            // The clock moves on once the client has taken the half.
            s->write(QByteArray::fromStdString(head + r.body.substr(0, r.body.size() / 2)));
            s->flush();
            m_trickle = {s, {}, 0, r.holdMs, true, r.onHold};
            return;
        }
        if (r.mode == Mode::EndlessHeader) {
            const QByteArray sent = QByteArray::fromStdString("HTTP/1.1 200 OK\r\n" + r.headers);
            s->write(sent);
            // Looked at until the client's system has acknowledged every byte: whatever the
            // machine's speed, the clock moves on only then.
            auto* watch = new QTimer(s);
            QObject::connect(watch, &QTimer::timeout, s, [this, s, watch, total = sent.size(), hold = r.holdMs] {
                tcp_info info {};
                socklen_t size = sizeof info;
                if (::getsockopt(static_cast<int>(s->socketDescriptor()), IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
                    static_cast<qint64>(info.tcpi_bytes_acked) < total)
                    return;
                watch->stop();
                m_clock.advance(hold);
            });
            watch->start(5);
            return;
        }
        if (r.mode == Mode::Hang) {
            // The clock moves on in a later event than the user's doing, so that what that
            // leaves for the event loop comes first.
            QTimer::singleShot(0, s, [this, s, r] {
                if (r.onHold) r.onHold();
                QTimer::singleShot(0, s, [this, r] { m_clock.advance(r.holdMs); });
            });
            return;
        }
        if (r.mode == Mode::Raw) {
            s->write(QByteArray::fromStdString(r.body));
            s->flush();
            s->disconnectFromHost();
            return;
        }
        if (r.mode == Mode::Trickle) {
            s->write(QByteArray::fromStdString(head + r.body.substr(0, 1)));
            s->flush();
            m_trickle = {s, r.body, 1, r.holdMs};
            return;
        }
        s->write(QByteArray::fromStdString(head + r.body));
        s->flush();
        s->disconnectFromHost();
        if (r.onServed) r.onServed();
    }

    void trickle()
    {
        Trickling& t = m_trickle;
        if (t.stall && t.socket) {
            t.socket = nullptr;
            if (t.onHold) t.onHold();
            m_clock.advance(t.stepMs);
            return;
        }
        if (!t.socket || t.socket->state() != QAbstractSocket::ConnectedState || t.sent >= t.body.size()) return;
        m_clock.advance(t.stepMs);
        t.socket->write(QByteArray(1, t.body[t.sent++]));
        t.socket->flush();
        if (t.sent == t.body.size()) t.socket->disconnectFromHost();
    }

    struct Trickling {
        QPointer<QTcpSocket> socket;
        std::string body;
        std::size_t sent = 0;
        qint64 stepMs = 0;
        bool stall = false;  // the body's first half is sent; no more comes
        std::function<void()> onHold{};
    };

    ui::ManualClock& m_clock;
    bool m_tls = false;
    std::unique_ptr<QTcpServer> m_server;
    std::map<QTcpSocket*, QByteArray> m_pending;
    Trickling m_trickle;
};

// Reading /proc/self/mem from its start fails with an input/output error, as a scratched
// CD or a failing disk does; a link to it stands in for such a file.
constexpr const char* kReadsWithIOError = "/proc/self/mem";
const std::string kScratched = "<scratched>";
// A database file of 700 MB, far beyond what a database file can be; sparse, so it takes no
// room on the disk.
const std::string kHuge = "<700 MB>";
// A stamp file larger than a stamp can be, made when the drive is.
const std::string kOversizedStamp = "<oversized stamp>";

class DatabaseUpdate : public AirportWindowTest {
protected:
    void SetUp() override
    {
        AirportWindowTest::SetUp();
        WriteFileAtomically(folder / "Installation.ini", "UpdateServer=" + server.address() + "/\r\n");
        oldAirports = bytes("Dvbhp1.hlp");
        oldRunways = bytes("Dvbhp2.hlp");
        oldStamp = bytes("DBdatumc.txt");
    }
    void TearDown() override
    {
        airports::setCdDrives(nullptr);
        Faults().setDiskSpace(std::nullopt);
        AirportWindowTest::TearDown();
    }

    std::string bytes(const char* name) const { return ReadFileBytes(folder / name).value_or("<missing>"); }
    QStringList messages() const
    {
        QStringList m;
        for (const auto& shown : desktop.dialogs.messages) m << shown.prompt;
        return m;
    }
    bool installedUnchanged() const
    {
        return bytes("Dvbhp1.hlp") == oldAirports && bytes("Dvbhp2.hlp") == oldRunways &&
               bytes("DBdatumc.txt") == oldStamp;
    }
    void serve(const char* file, UpdateServer::Route r) { server.routes[std::string("/podatci/") + file] = r; }
    // A Check that finds a newer edition on the server, leaving Update enabled; nothing when
    // the Check did not leave the dialog so.
    FrmDbUpdate* checkedDialog(const std::string& stamp = NewStamp())
    {
        serve("DBdatumi.txt", {200, stamp});
        FrmDbUpdate& d = ui::form<FrmDbUpdate>();
        d.show();
        d.CmndCheck.click();
        desktop.dialogs.messages.clear();
        if (!ui::formLoaded<FrmDbUpdate>() || !d.CmndUpdate.enabled()) return nullptr;
        return &d;
    }

    UpdateServer server{desktop.clock};
    std::string oldAirports, oldRunways, oldStamp;
};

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

const std::string kNoNew = "There are no new updates available";
const std::string kNoConnection = "Error! Could not establish Internet connection";
// A server that answered, but with no stamp to use: the connection was made.
const std::string kStampNotSent = "Error! The update server answered, but sent no date stamp to use";
// Data still came when the time a transfer may take ran out: said as what happened.
const std::string kTransferTookTooLong = "Error! The transfer from the update server was stopped: it took too long";
// A stamp that came whole but is no edition's: the first line names the stamp, not the
// connection, which worked.
const std::string kStampUnusable = "Error! The date stamp on the update server cannot be used";
const std::string kStampTooLarge = kStampUnusable + "\r\nThe date stamp on the server is larger than a date stamp can be.";
// The test clock's today is 2026-01-15.
std::string StampAhead(const char* date)
{
    return std::string(" is dated ") + date +
           ", more than 56 days after today (2026-01-15): no edition is published that far ahead.";
}
const std::string kNotAStamp = kStampUnusable + "\r\nThe date stamp on the server is not a date stamp.";

// What an edition offered by a server named by an http address comes with.
std::string OverHttp(const std::string& offer)
{
    return offer + "\r\nThe update server is reached over plain http, not https: where this edition comes from "
                   "cannot be verified.";
}
// What Check adds: the installed edition (the test folder's is of 2025-01-01) and the offered one.
std::string Editions(const std::string& offered, const std::string& installed = "the edition of 2025-01-01")
{
    return "\r\nInstalled: " + installed + ". On the server: the edition of " + offered + ".";
}
// What an offer of a stamp without figures adds: nothing verifies its files.
const std::string kNoFigures = "\r\nIts date stamp carries no record counts or checksums: its files cannot be "
                               "verified, nor known to be of one build.";
std::string OfferedOverHttp(const std::string& offered)
{
    return OverHttp("A new database is available for update" + Editions(offered) + kNoFigures);
}
std::string NoNewer(const std::string& offered) { return kNoNew + Editions(offered); }
// The same for a CD.
std::string CdEditions(const std::string& offeredStamp, const std::string& installed = "the edition of 2025-01-01")
{
    return "\r\nInstalled: " + installed + ". On the CD: the edition of " + EditionNamed(offeredStamp) + ".";
}
std::string NewOnCd() { return "A new database is available for update" + CdEditions(NewStamp()); }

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

// The message of a failed online update names the connection when the transfer failed, and
// the database when the files came but are no whole edition; a second line says why.
const std::string kUpdateNoConnection = "Error! Could not establish internet connection";
const std::string kDatabaseNotSent = "Error! The update server answered, but sent no database to use";
const std::string kUpdateUnusable = "Error! The database on the update server cannot be installed";
const std::string kIncomplete = kUpdateUnusable + "\r\nThe downloaded files are incomplete or damaged.";
const std::string kNotTheStamps = kUpdateUnusable + "\r\nThe downloaded files do not match their date stamp.";
const std::string kFileTooLarge =
    kUpdateUnusable + "\r\nThe file on the server is larger than a database file can be.";
const std::string kTruncatedRunways = NewRunwayFile().substr(0, NewRunwayFile().size() / 2);

std::string WithOneLengthChanged(std::string file)
{
    const std::size_t at = file.find(StoredRecord({"7000"}).substr(0, 4));
    file.replace(at, 4, StoredRecord({"7001"}).substr(0, 4));
    return file;
}

// A byte count as the messages write it: 1,234.
std::string Grouped(std::size_t n)
{
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// 400,000 header lines of names of their own ("X-1: v"), each ending in CR LF.
constexpr int kManyHeaderLines = 400'000;
std::string ManyHeaderLines()
{
    std::string lines;
    for (int i = 1; i <= kManyHeaderLines; ++i) lines += "X-" + std::to_string(i) + ": v\r\n";
    return lines;
}

// Their length, counted without making them.
std::size_t ManyHeaderLinesSize()
{
    // "X-" ": v" CR LF around each number, and the numbers' digits, a power of ten at a time.
    std::size_t size = 7 * static_cast<std::size_t>(kManyHeaderLines);
    for (std::size_t digits = 1, from = 1; from <= kManyHeaderLines; ++digits, from *= 10)
        size += digits * (std::min<std::size_t>(kManyHeaderLines, from * 10 - 1) - from + 1);
    return size;
}

// A header line of 2 MB.
std::string LongHeaderLine() { return "X-Filler: " + std::string(2'000'000, 'a'); }

// Far more than a transfer can take before its deadline at one byte every five seconds.
std::string ManyRecords()
{
    std::string file;
    while (file.size() < 1000) file += NewAirportFile();
    return file;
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
    // A header line of 2 MB that does not end: the library says nothing while it reads it, and
    // the server's bytes are told, not silence.
    {"header_line_without_end", NewStamp(),
     {200, NewAirportFile(), UpdateServer::Mode::EndlessHeader, FrmDbUpdate::kSilenceMs},
     {200, NewRunwayFile()},
     kUpdateNoConnection + "\r\nThe server began its answer for Osam87.ini, but its header had not ended after "
                           "2,000,027 bytes (a header takes a few hundred); nothing of it could be used.",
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

// ---- From a CD

class CdUpdate : public DatabaseUpdate {
protected:
    void SetUp() override
    {
        DatabaseUpdate::SetUp();
        airports::setCdDrives(&drives);
    }
    // An offer from the CD of drive `letter`, which says where its files are read from.
    QString offeredFromCd(const std::string& offer, char letter = 'D') const
    {
        return QString::fromStdString(offer + "\r\nThe files are read from " +
                                      (folder / (std::string("drive_") + letter)).string() +
                                      ", a folder taken for the CD; where they come from cannot be verified."
                                      "\r\nInstall installs it; Cancel leaves the installed edition as it is.");
    }
    // A drive whose folder exists; `files` go into its root (kScratched: a file that the
    // drive cannot read).
    fs::path drive(char letter, const std::map<std::string, std::string>& files)
    {
        const fs::path root = folder / (std::string("drive_") + letter);
        fs::create_directories(root);
        for (const auto& [name, content] : files) {
            if (content == kScratched) fs::create_symlink(kReadsWithIOError, root / name);
            else if (content == kHuge) {
                WriteFileAtomically(root / name, NewAirportFile());
                fs::resize_file(root / name, std::uintmax_t{700} << 20);
            }
            else if (content == kOversizedStamp)
                WriteFileAtomically(root / name, std::string(airports::kMaxStampBytes + 1, '9'));
            else WriteFileAtomically(root / name, content);
        }
        drives.roots[letter] = root;
        return root;
    }
    std::map<std::string, std::string> newEdition(const std::string& stamp = NewStamp() + "\r\n") const
    {
        return {{"DBdatumCD.txt", stamp}, {"Osam87.ini", NewAirportFile()}, {"Sesta87.ini", NewRunwayFile()}};
    }
    FrmDbUpdate& dialog()
    {
        FrmDbUpdate& d = ui::form<FrmDbUpdate>();
        d.show();
        return d;
    }

    airports::FolderDrives drives;
};

// A server that publishes another edition while the files are downloaded: the airport file of
// one edition comes with the runway file of the other. The stamp fetched again after the files
// says so, so that such files are neither installed nor called damaged; the next Check offers
// the edition the server carries now, and it is installed whole.
class RepublishedDuringTheDownload : public DatabaseUpdate, public ::testing::WithParamInterface<bool /* figures */> {};

TEST_P(RepublishedDuringTheDownload, IsSaidAndNothingIsInstalled)
{
    // Plain dates keep nine tenths of the installed records, so that only the stamp tells.
    const std::string airports1 = WholeRecords(oldAirports, airports::DatabaseFileKind::Airport);
    const std::string runways1 = WholeRecords(oldRunways, airports::DatabaseFileKind::Runway);
    WriteFileAtomically(folder / "Dvbhp1.hlp", airports1);
    WriteFileAtomically(folder / "Dvbhp2.hlp", runways1);
    oldAirports = airports1;
    oldRunways = runways1;
    const std::string airports2 = FirstLines(airports1, airports::FiguresOf(airports1).records - 1);
    const std::string runways2 = FirstLines(runways1, airports::FiguresOf(runways1).records - 1);
    const bool figures = GetParam();
    const std::string stamp1 = figures ? EditionStamp("20260201", airports1, runways1) : "20260201";
    const std::string stamp2 = figures ? EditionStamp("20260202", airports2, runways2) : "20260202";
    FrmDbUpdate* d = checkedDialog(stamp1);
    ASSERT_NE(d, nullptr);
    serve("Sesta87.ini", {200, runways1});
    UpdateServer::Route airportsFirst{200, airports1};
    airportsFirst.onServed = [&] {
        serve("DBdatumi.txt", {200, stamp2});
        serve("Osam87.ini", {200, airports2});
        serve("Sesta87.ini", {200, runways2});
    };
    serve("Osam87.ini", airportsFirst);
    server.requested.clear();
    desktop.dialogs.messages.clear();
    d->CmndUpdate.click();
    EXPECT_EQ(messages(), QStringList{QString::fromStdString(
                              "Error! The edition on the update server has changed since the Check\r\nThe server "
                              "published the edition of " + EditionNamed(stamp2) + " while the files of the edition of " +
                              EditionNamed(stamp1) + " were downloaded, so they may be of either. Nothing was "
                              "installed; please Check again.")});
    EXPECT_EQ(server.requested, (std::vector<std::string>{"/podatci/DBdatumi.txt", "/podatci/Osam87.ini",
                                                           "/podatci/Sesta87.ini", "/podatci/DBdatumi.txt"}));
    EXPECT_TRUE(installedUnchanged());
    ASSERT_TRUE(ui::formLoaded<FrmDbUpdate>());
    EXPECT_FALSE(d->CmndUpdate.enabled()) << "Update waits for a new Check";

    d->CmndCheck.click();
    ASSERT_TRUE(d->CmndUpdate.enabled());
    d->CmndUpdate.click();
    EXPECT_EQ(bytes("DBdatumc.txt"), stamp2 + "\r\n") << messages().join("|").toStdString();
    EXPECT_EQ(bytes("Dvbhp1.hlp"), airports2 + "\r\n");
    EXPECT_EQ(bytes("Dvbhp2.hlp"), runways2 + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Stamps, RepublishedDuringTheDownload, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "with_figures" : "plain_date"); });

// An edition of the installed edition's date, from the server or a CD: offered only with a
// higher revision (a correction), and then installed; another build of the installed date and
// revision is no later edition, and the message says why.
struct SameDateRow {
    const char* name;
    bool otherFiles;
    unsigned revision;   // of the offered edition; the installed one has none
    bool fromCd;
};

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
    const std::string installed = EditionStamp("20250101", oldAirports, oldRunways);
    WriteFileAtomically(folder / "DBdatumc.txt", installed + "\r\n");
    oldStamp = bytes("DBdatumc.txt");
    const std::string offeredAirports = r.otherFiles ? NewAirportFile() : oldAirports;
    const std::string offeredRunways = r.otherFiles ? NewRunwayFile() : oldRunways;
    const std::string offered = EditionStamp("20250101", offeredAirports, offeredRunways) +
                                (r.revision > 0 ? "," + std::to_string(r.revision) : std::string());
    const std::string where = r.fromCd ? "CD" : "server";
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
        EXPECT_EQ(messages(), (QStringList{offeredFromCd(offer), QString::fromStdString(kUpdatedFromCd)}));
    } else {
        EXPECT_EQ(messages(), QStringList{QString::fromStdString(OverHttp(offer))});
        ASSERT_TRUE(ui::formLoaded<FrmDbUpdate>());
        ASSERT_TRUE(d.CmndUpdate.enabled());
        d.CmndUpdate.click();
        EXPECT_FALSE(d.CmndUpdate.enabled()) << "the corrected edition is the one installed now"
                                              << messages().join("|").toStdString();
    }
    const std::string tail = r.fromCd ? "" : "\r\n";
    EXPECT_EQ(bytes("DBdatumc.txt"), offered + "\r\n");
    EXPECT_EQ(bytes("Dvbhp1.hlp"), offeredAirports + tail);
    EXPECT_EQ(bytes("Dvbhp2.hlp"), offeredRunways + tail);
}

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
    desktop.dialogs.answers = {ui::vbCancel};
    d.CmndFromCD.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt, offeredFromCd(NewOnCd()));
    EXPECT_EQ(desktop.dialogs.messages[0].style & 0x7, ui::vbInstallCancel);
    EXPECT_TRUE(installedUnchanged());
    EXPECT_TRUE(ui::formLoaded<FrmDbUpdate>());
    EXPECT_TRUE(d.Label1.caption().isEmpty());

    desktop.dialogs.messages.clear();
    d.CmndFromCD.click();
    EXPECT_EQ(messages().value(1).toStdString(),
              "Your Database has been updated!\r\nIt was installed unverified: it was read from a folder taken for "
              "the CD, so where it comes from could not be verified.");
    EXPECT_EQ(bytes("Dvbhp1.hlp"), NewAirportFile());
}

TEST_F(CdUpdate, FirstDriveWithTheStampFileIsTheCd)
{
    drive('D', {});                                     // an empty drive
    drives.roots['E'] = folder / "not_mounted";         // a letter whose folder is gone
    drive('G', newEdition());
    drive('H', newEdition("20990101"));                 // a later drive is not looked at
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
    drive('A', newEdition("20990101"));
    drive('B', newEdition());
    dialog().CmndFromCD.click();
    EXPECT_EQ(bytes("DBdatumc.txt"), NewStamp() + "\r\n");
}

struct CdRow {
    const char* name;
    std::map<std::string, std::string> files;   // on drive F; none: no drive at all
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
    message.replace(QStringLiteral("<cd>"), QString::fromStdString((folder / "drive_F").string()));
    EXPECT_EQ(messages().value(messages().size() - 1), InSystemWords(message));
    EXPECT_TRUE(installedUnchanged());
    EXPECT_EQ(ui::formLoaded<FrmDbUpdate>(), r.dialogStays);
    if (r.dialogStays) {
        EXPECT_TRUE(d.Label1.caption().isEmpty());
    }
}

const std::string kDeviceError = "Device I/O Error!";
// Files the CD gave whole that are no whole edition: the device worked.
const std::string kCdUnusable = "Error! The database on the CD cannot be installed";
const std::string kCdIncomplete = kCdUnusable + "\r\nThe files on the CD are incomplete or damaged.";
const std::string kCdNotTheStamps = kCdUnusable + "\r\nThe files on the CD do not match their date stamp.";
const std::string kCdNotAStamp = kCdUnusable + "\r\nThe date stamp on the CD is not a date stamp.";
const std::string kCdUnverifiable = kCdUnusable + "\r\nThe date stamp on the CD ";
const std::string kCannotVerify = " The edition cannot be verified.";

std::map<std::string, std::string> CdWithStamp(const std::string& stamp)
{
    return {{"DBdatumCD.txt", stamp}, {"Osam87.ini", NewAirportFile()}, {"Sesta87.ini", NewRunwayFile()}};
}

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
    fs::remove(folder / "DBdatumc.txt");
    dialog().CmndFromCD.click();
    EXPECT_EQ(messages(), QStringList{"File Not Found!\r\nThe installed date stamp DBdatumc.txt is missing."});
    EXPECT_EQ(bytes("Dvbhp1.hlp"), oldAirports);
}

TEST_F(CdUpdate, UnreadableInstalledStampIsADeviceError)
{
    drive('D', newEdition());
    fs::remove(folder / "DBdatumc.txt");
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
    Faults().setDiskSpace(space);
    (r.fromCd ? d->CmndFromCD : d->CmndUpdate).click();
    const std::string cause = "\r\nThe disk is full. The new edition was not installed: cannot write " +
                              (folder / r.fullIn).string() + ": No space left on device; nothing was replaced.\r\n"
                              "Free space on the drive, then try again.";
    // The first line names what failed: the writing of the files, not the connection.
    EXPECT_EQ(messages().value(messages().size() - 1),
              QString::fromStdString(InSystemWords("Path or File Access Error!" + cause)));
    EXPECT_TRUE(installedUnchanged());
    for (const auto& e : fs::directory_iterator(folder))
        EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path().filename();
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
    drive('E', {{"DBDATUMCD.TXT", "1"}});
    FrmDbUpdate& d = dialog();
    EXPECT_EQ(d.ReportDriveStatus("e"), QStringLiteral("E"));
    EXPECT_EQ(d.ReportDriveStatus("D"), QStringLiteral("NOT"));
    QString description = "unchanged";
    int errorFlag = 0;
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
    serve("Osam87.ini", {200, NewAirportFile()});
    serve("Sesta87.ini", {200, r.runways});
    FrmDbUpdate* d = checkedDialog();
    ASSERT_NE(d, nullptr);
    // A CD of an earlier edition whose runway file is not the one its stamp describes.
    const std::string cdStamp = EditionStamp("20260115", NewAirportFile(), FirstLines(NewRunwayFile(), 3)) + "\r\n";
    drive('D', {{"DBdatumCD.txt", cdStamp}, {"Osam87.ini", NewAirportFile()}, {"Sesta87.ini", NewRunwayFile()}});
    d->CmndFromCD.click();
    EXPECT_EQ(messages().value(messages().size() - 1), QString::fromStdString(kCdNotTheStamps));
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
    const std::string airportsFile = NewAirportFile(), runwaysFile = NewRunwayFile();
    const std::string stamp = EditionStamp("20250101", airportsFile, runwaysFile) + "\r\n";
    WriteFileAtomically(folder / "Dvbhp1.hlp", airportsFile);
    WriteFileAtomically(folder / "Dvbhp2.hlp", runwaysFile);
    WriteFileAtomically(folder / "DBdatumc.txt", stamp);
    switch (r.damage) {
    case Damage::None: break;
    case Damage::OneByteChanged: {
        std::string damaged = runwaysFile;
        damaged[10] = static_cast<char>(damaged[10] + 1);
        WriteFileAtomically(folder / "Dvbhp2.hlp", damaged);
        break;
    }
    case Damage::AirportFileRemoved: fs::remove(folder / "Dvbhp1.hlp"); break;
    }
    const std::string tail = r.fromCd ? "" : "\r\n";
    QStringList expected;
    if (r.fromCd) {
        drive('D', {{"DBdatumCD.txt", stamp}, {"Osam87.ini", airportsFile}, {"Sesta87.ini", runwaysFile}});
        dialog().CmndFromCD.click();
        const std::string editions = CdEditions(stamp, "the edition of " + EditionNamed(stamp));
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
    EXPECT_EQ(messages().join("\n").toStdString(), expected.join("\n").toStdString());
    if (r.damage != Damage::None) {
        EXPECT_EQ(bytes("Dvbhp1.hlp"), airportsFile + tail);
        EXPECT_EQ(bytes("Dvbhp2.hlp"), runwaysFile + tail);
        EXPECT_EQ(airports::CheckInstalledEdition(folder), airports::InstalledEdition::Whole);
    }
}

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
// tests above see the dialog show, so that a pilot can look up what failed.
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
