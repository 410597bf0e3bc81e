#pragma once
// The database update's fixtures: an HTTP server the test runs on 127.0.0.1 that offers an
// edition, the update dialog over a program folder with an installed edition, and CD drives
// that are test folders.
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

#include <filesystem>
#include <string>

namespace airport_update_test {

namespace fs = std::filesystem;

// One record line as the database files store it.
inline std::string StoredRecord(std::vector<std::string> fields)
{
    std::string plain;
    for (const std::string& f : fields) plain += f + ",";
    std::string stored;
    for (const char c : plain) stored += static_cast<char>(static_cast<unsigned char>(c) + airports::kCodeShift);
    return stored + "\r\n";
}

// The records of a database file that an install takes as whole, each line with its CR LF:
// the fixture's installed files hold a record cut short, which no install would take.
inline std::string WholeRecords(const std::string& bytes, airports::DatabaseFileKind kind)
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

inline std::string NewAirportFile()
{
    return StoredRecord({"small_airport", "5000", "KNEW", "2027-01-01", "OR", "US", "Newtown", "New Edition Field",
                         "", "", "", "", "1234", "15E", "", "", "", "", "", "", "", "", ""}) +
           StoredRecord({"medium_airport", "5001", "KTWO", "2027-01-01", "OR", "US", "Twotown", "Second Field",
                         "", "", "", "", "2345", "15E", "", "", "", "", "", "", "", "", ""});
}

inline std::string NewRunwayFile()
{
    std::string file = StoredRecord({"5000", "6000", "100", "ASPH", "12", "125", "1200", "", "", "", "", "30", "305",
                                     "1260", "", "", "", "", "", "", "", "", "", "", "", ""});
    for (const char* length : {"7000", "5000", "3000"})
        file += StoredRecord({"5001", length, "100", "CONC", "UNKN1", "", "", "", "", "", "", "UNKN1", "", "", "", "",
                              "", "", "", "", "", "", "", "", "", ""});
    return file;
}

// An airport file of one record whose name holds `chars` characters.
inline std::string AirportNamed(std::size_t chars)
{
    return StoredRecord({"small_airport", "5002", "KLNG", "2027-01-01", "OR", "US", "Longtown", std::string(chars, 'N'),
                         "", "", "", "", "1234", "15E", "", "", "", "", "", "", "", "", ""});
}

inline std::string NewStamp() { return EditionStamp("20260201", NewAirportFile(), NewRunwayFile()); }

// An edition with figures as the messages name it: its date, its revision and the first
// digits of each file's SHA-256 as built.
inline std::string EditionNamed(const std::string& stamp)
{
    const airports::StampFigures read = airports::ReadStampFigures(stamp);
    std::string name = stamp.substr(0, 4) + "-" + stamp.substr(4, 2) + "-" + stamp.substr(6, 2);
    if (read.revision > 0) name += ", revision " + std::to_string(read.revision);
    if (!read.figures) return name;
    return name + " (SHA-256 of the files as built " + read.figures->airports.sha256.substr(0, 8) + "\u2026, " +
           read.figures->runways.sha256.substr(0, 8) + "\u2026)";
}

// The last message of an install that nothing vouches for.
inline const std::string kUpdatedOverHttp = "Your Database has been updated!\r\nIt was installed unverified: it came over "
                                     "plain http, so where it comes from could not be verified.";
inline const std::string kUpdatedFromCd = "Your Database has been updated!\r\nIt was installed unverified: it was read "
                                   "from a folder taken for the CD, so where it comes from could not be verified.";

// A small HTTP server: each path answers with its status, extra header lines and body,
// or as its mode says. Unknown paths get 404. Time passes only on the test's clock: a
// server that holds a transfer moves it on by the route's `holdMs` once the request is in
// (after the route's `onHold`, the user's doing meanwhile), so that a transfer waiting
// for an answer ends by its deadline and never by how fast the machine is.
// The words a server gives with a status.
inline std::string ReasonPhrase(int status)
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
inline constexpr const char* kReadsWithIOError = "/proc/self/mem";
inline const std::string kScratched = "<scratched>";
// A database file of 700 MB, far beyond what a database file can be; sparse, so it takes no
// room on the disk.
inline const std::string kHuge = "<700 MB>";
// A stamp file larger than a stamp can be, made when the drive is.
inline const std::string kOversizedStamp = "<oversized stamp>";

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

inline const std::string kNoNew = "There are no new updates available";
inline const std::string kNoConnection = "Error! Could not establish Internet connection";
// A server that answered, but with no stamp to use: the connection was made.
inline const std::string kStampNotSent = "Error! The update server answered, but sent no date stamp to use";
// Data still came when the time a transfer may take ran out: said as what happened.
inline const std::string kTransferTookTooLong = "Error! The transfer from the update server was stopped: it took too long";
// A stamp that came whole but is no edition's: the first line names the stamp, not the
// connection, which worked.
inline const std::string kStampUnusable = "Error! The date stamp on the update server cannot be used";
inline const std::string kStampTooLarge = kStampUnusable + "\r\nThe date stamp on the server is larger than a date stamp can be.";
// The test clock's today is 2026-01-15.
inline std::string StampAhead(const char* date)
{
    return std::string(" is dated ") + date +
           ", more than 56 days after today (2026-01-15): no edition is published that far ahead.";
}
inline const std::string kNotAStamp = kStampUnusable + "\r\nThe date stamp on the server is not a date stamp.";

// What an edition offered by a server named by an http address comes with.
inline std::string OverHttp(const std::string& offer)
{
    return offer + "\r\nThe update server is reached over plain http, not https: where this edition comes from "
                   "cannot be verified.";
}
// What Check adds: the installed edition (the test folder's is of 2025-01-01) and the offered one.
inline std::string Editions(const std::string& offered, const std::string& installed = "the edition of 2025-01-01")
{
    return "\r\nInstalled: " + installed + ". On the server: the edition of " + offered + ".";
}
// What an offer of a stamp without figures adds: nothing verifies its files.
inline const std::string kNoFigures = "\r\nIts date stamp carries no record counts or checksums: its files cannot be "
                               "verified, nor known to be of one build.";
inline std::string OfferedOverHttp(const std::string& offered)
{
    return OverHttp("A new database is available for update" + Editions(offered) + kNoFigures);
}
inline std::string NoNewer(const std::string& offered) { return kNoNew + Editions(offered); }
// The same for a CD.
inline std::string CdEditions(const std::string& offeredStamp, const std::string& installed = "the edition of 2025-01-01")
{
    return "\r\nInstalled: " + installed + ". On the CD: the edition of " + EditionNamed(offeredStamp) + ".";
}
inline std::string NewOnCd() { return "A new database is available for update" + CdEditions(NewStamp()); }

// The message of a failed online update names the connection when the transfer failed, and
// the database when the files came but are no whole edition; a second line says why.
inline const std::string kUpdateNoConnection = "Error! Could not establish internet connection";
inline const std::string kDatabaseNotSent = "Error! The update server answered, but sent no database to use";
inline const std::string kUpdateUnusable = "Error! The database on the update server cannot be installed";
inline const std::string kIncomplete = kUpdateUnusable + "\r\nThe downloaded files are incomplete or damaged.";
inline const std::string kNotTheStamps = kUpdateUnusable + "\r\nThe downloaded files do not match their date stamp.";
inline const std::string kFileTooLarge =
    kUpdateUnusable + "\r\nThe file on the server is larger than a database file can be.";
inline const std::string kTruncatedRunways = NewRunwayFile().substr(0, NewRunwayFile().size() / 2);

inline std::string WithOneLengthChanged(std::string file)
{
    const std::size_t at = file.find(StoredRecord({"7000"}).substr(0, 4));
    file.replace(at, 4, StoredRecord({"7001"}).substr(0, 4));
    return file;
}

// A byte count as the messages write it: 1,234.
inline std::string Grouped(std::size_t n)
{
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// The headers without end are a tenth or so beyond the megabyte the transfer takes before it
// names such a header: the network library reads a header a byte at a time, one call to the
// system for each, so that each megabyte sent costs seconds and shows nothing more.
//
// 100,000 header lines of names of their own ("X-1: v"), each ending in CR LF: 1,188,895 bytes.
inline constexpr int kManyHeaderLines = 100'000;
inline std::string ManyHeaderLines()
{
    std::string lines;
    for (int i = 1; i <= kManyHeaderLines; ++i) lines += "X-" + std::to_string(i) + ": v\r\n";
    return lines;
}

// Their length, counted without making them.
inline std::size_t ManyHeaderLinesSize()
{
    // "X-" ": v" CR LF around each number, and the numbers' digits, a power of ten at a time.
    std::size_t size = 7 * static_cast<std::size_t>(kManyHeaderLines);
    for (std::size_t digits = 1, from = 1; from <= kManyHeaderLines; ++digits, from *= 10)
        size += digits * (std::min<std::size_t>(kManyHeaderLines, from * 10 - 1) - from + 1);
    return size;
}

// A header line of 1.1 MB.
inline std::string LongHeaderLine() { return "X-Filler: " + std::string(1'100'000, 'a'); }

// Far more than a transfer can take before its deadline at one byte every five seconds.
inline std::string ManyRecords()
{
    std::string file;
    while (file.size() < 1000) file += NewAirportFile();
    return file;
}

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

inline const std::string kDeviceError = "Device I/O Error!";
// Files the CD gave whole that are no whole edition: the device worked.
inline const std::string kCdUnusable = "Error! The database on the CD cannot be installed";
inline const std::string kCdIncomplete = kCdUnusable + "\r\nThe files on the CD are incomplete or damaged.";
inline const std::string kCdNotTheStamps = kCdUnusable + "\r\nThe files on the CD do not match their date stamp.";
inline const std::string kCdNotAStamp = kCdUnusable + "\r\nThe date stamp on the CD is not a date stamp.";
inline const std::string kCdUnverifiable = kCdUnusable + "\r\nThe date stamp on the CD ";
inline const std::string kCannotVerify = " The edition cannot be verified.";

}  // namespace airport_update_test
