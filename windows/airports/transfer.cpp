#include "windows/airports/transfer.h"

#include "windows/ui/form.h"
#include "windows/ui/richtextbox.h"
#include "windows/ui/seams.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <map>

#include <arpa/inet.h>
#include <dirent.h>
#include <unistd.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace airports {

namespace {

// How much the reply may hold unread at a time: what is received is moved into the answer
// as it comes, so a refused answer never lies in memory whole.
constexpr qint64 kReadBufferBytes = 256 * 1024;

std::optional<QList<QSslCertificate>>& TrustedAuthorities()
{
    static std::optional<QList<QSslCertificate>> authorities;
    return authorities;
}

// The sockets this process has open, by their inode, with a descriptor of each.
std::map<unsigned long, int> OpenSockets()
{
    std::map<unsigned long, int> sockets;
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds) return sockets;
    while (const dirent* e = ::readdir(fds)) {
        char target[64] = {};
        const std::string link = std::string("/proc/self/fd/") + e->d_name;
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        unsigned long inode = 0;
        if (n > 0 && std::sscanf(target, "socket:[%lu]", &inode) == 1) sockets.emplace(inode, std::atoi(e->d_name));
    }
    ::closedir(fds);
    return sockets;
}

// What the connections of a transfer have received, as the system counts it: the network
// library tells nothing of an answer's header until it has ended, however long it is.
class ConnectionBytes {
public:
    // Taken before the transfer opens its connection, to `port` (the server's or the proxy's).
    explicit ConnectionBytes(quint16 port) : m_port(port), m_before(OpenSockets()) {}

    // The bytes received by the sockets opened since, that lead to the port; -1 when the
    // system does not tell.
    qint64 received() const
    {
        qint64 total = -1;
        for (const auto& [inode, fd] : OpenSockets()) {
            if (m_before.contains(inode)) continue;
            sockaddr_storage peer {};
            socklen_t length = sizeof peer;
            if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
            const quint16 port = peer.ss_family == AF_INET    ? ntohs(reinterpret_cast<sockaddr_in&>(peer).sin_port)
                                 : peer.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6&>(peer).sin6_port)
                                                              : 0;
            if (port != m_port) continue;
            tcp_info info {};
            socklen_t size = sizeof info;
            if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
                size < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
                continue;
            total = std::max<qint64>(total, 0) + static_cast<qint64>(info.tcpi_bytes_received);
        }
        return total;
    }

private:
    quint16 m_port;
    std::map<unsigned long, int> m_before;
};

}  // namespace

void SetTrustedAuthoritiesForTests(std::optional<QList<QSslCertificate>> authorities)
{
    TrustedAuthorities() = std::move(authorities);
}

namespace {

// A reply as it is waited for: what came of it, and how its wait ended.
struct Transfer {
    QNetworkReply* reply = nullptr;
    FetchFailure ended = FetchFailure::None;
    QByteArray body;
    qint64 lastReceived = 0;
    bool headerEnded = false;
    qint64 headerBytes = 0;
    QStringList certificateFaults;
    QString unpacking;

    void end(FetchFailure why)
    {
        if (ended != FetchFailure::None) return;
        ended = why;
        reply->abort();
    }
};

// The proxy the system's configuration gives for this address (on Linux the environment's
// http_proxy, https_proxy and no_proxy), read for each transfer, so that the transfer goes
// through the proxy a failure names.
QNetworkProxy ProxyFor(const QUrl& address)
{
    return QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(address))
        .value(0, QNetworkProxy(QNetworkProxy::NoProxy));
}

bool ThroughProxy(const QNetworkProxy& proxy)
{
    return proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::Socks5Proxy;
}

QNetworkReply* Request(QNetworkAccessManager& manager, const QUrl& address)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (const auto& authorities = TrustedAuthorities()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(*authorities);
        request.setSslConfiguration(tls);
    }
    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    return reply;
}

// What the reply tells is kept in `t` as it comes.
void Follow(Transfer& t, const TransferLimits& limits, const ui::Clock& clock,
            const std::function<void(qint64 received, qint64 announced)>& progress)
{
    QNetworkReply* reply = t.reply;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&t, &limits, &clock] {
        t.lastReceived = clock.elapsedMs();
        t.headerEnded = true;
        const QVariant length = t.reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.maxBytes) t.end(FetchFailure::TooLarge);
    });
    // The certificate's faults are never ignored: they end the transfer, and say why.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&t](const QList<QSslError>& errors) {
        for (const QSslError& e : errors) t.certificateFaults << e.errorString();
    });
    // An answer that cannot be unpacked (damaged, or one the library stops for unpacking to far
    // more than came, which it does not tell apart) is told as such; the reply would otherwise
    // wait for more until the silence limit.
    QObject::connect(reply, &QNetworkReply::errorOccurred, reply, [&t](QNetworkReply::NetworkError e) {
        if (e != QNetworkReply::UnknownContentError || t.reply->rawHeader("Content-Encoding").isEmpty()) return;
        // The library's words end in a colon and its own cause, which may be empty: then only
        // what is known is said.
        t.unpacking = t.reply->errorString().left(200).trimmed();
        if (t.unpacking.endsWith(u':')) t.unpacking.chop(1);
        t.end(FetchFailure::Unpacking);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&t, &limits, &clock, &progress] {
        if (t.ended != FetchFailure::None) return;
        t.lastReceived = clock.elapsedMs();
        if (t.body.size() + t.reply->bytesAvailable() > limits.maxBytes) return t.end(FetchFailure::TooLarge);
        t.body += t.reply->readAll();
        if (progress) {
            const QVariant length = t.reply->header(QNetworkRequest::ContentLengthHeader);
            progress(t.body.size(), length.isValid() ? length.toLongLong() : -1);
        }
    });
}

// Waits by processing events until the reply has finished or a bound is reached; unlike
// a nested event loop this also works once the program's main loop has been told to
// quit. The wake-up timer only makes the wait look at the clock again: whether a
// deadline has passed is the clock's to say.
void Wait(Transfer& t, const TransferLimits& limits, const ui::Clock& clock, qint64 started,
          const ConnectionBytes& connection, const std::function<bool()>& stop)
{
    QTimer wake;
    wake.setSingleShot(true);
    while (t.ended == FetchFailure::None && !t.reply->isFinished()) {
        if (ui::programEnded() || (stop && stop())) {
            t.end(FetchFailure::Stopped);
            break;
        }
        const qint64 now = clock.elapsedMs();
        const qint64 left = std::min(t.lastReceived + limits.silenceMs, started + limits.deadlineMs) - now;
        if (left <= 0) {
            // Silence from the library while the server sends a header without end is no
            // silence of the server's: said as what it is.
            const qint64 received = t.headerEnded ? -1 : connection.received();
            if (received > kMaxHeaderBytes) {
                t.headerBytes = received;
                t.end(FetchFailure::HeaderNotEnded);
            } else {
                t.end(now >= started + limits.deadlineMs ? FetchFailure::TookTooLong : FetchFailure::TimedOut);
            }
            break;
        }
        wake.start(static_cast<int>(std::min<qint64>(left, 60'000)));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    wake.stop();
    if (t.ended == FetchFailure::None) {
        // What came after the last readyRead.
        if (t.body.size() + t.reply->bytesAvailable() > limits.maxBytes) t.ended = FetchFailure::TooLarge;
        else t.body += t.reply->readAll();
    }
}

// How a transfer that brought no answer to use failed, where its wait did not end it.
void Failure(FetchResult& result, const Transfer& t, const QUrl& address, bool viaProxy)
{
    QNetworkReply* reply = t.reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    const int code = status.isValid() ? status.toInt() : 0;
    if (error == QNetworkReply::InsecureRedirectError) {
        result.failure = FetchFailure::Redirected;
        const QUrl target = address.resolved(QUrl(QString::fromLatin1(reply->rawHeader("Location"))));
        // Kept encoded: a blank or a direction override decoded would read as words of the message.
        if (target.isValid()) result.redirectTarget = ui::BoundOutsideText(target.toString(QUrl::FullyEncoded));
    } else if (error == QNetworkReply::TooManyRedirectsError) {
        result.failure = FetchFailure::RedirectLoop;
    } else if (code >= 300 && code < 400 && !reply->rawHeader("Location").isEmpty()) {
        // A redirect named an address the library does not follow (file:, ftp:, ...).
        result.failure = FetchFailure::RedirectRefused;
    } else if (code >= 300 && code < 400) {
        // A redirect with nothing to follow: no answer was cut short.
        result.failure = FetchFailure::NoRedirectAddress;
        result.status = code;
        result.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    } else if (status.isValid()) {
        // The server answered, and the answer ended before it was whole.
        result.failure = FetchFailure::BrokenOff;
    } else if (error == QNetworkReply::RemoteHostClosedError && !viaProxy && t.certificateFaults.isEmpty()) {
        // The connection was made: the server was reached, and closed it before anything the
        // library reads as an answer (a status beyond any HTTP's, a header that is no header).
        result.failure = FetchFailure::ClosedWithoutAnswer;
        result.reason = reply->errorString();
    } else {
        result.failure = error == QNetworkReply::HostNotFoundError ? FetchFailure::HostNotFound
                                                                   : FetchFailure::NoConnection;
        result.reason = reply->errorString();
        if (!t.certificateFaults.isEmpty())
            result.reason = QStringLiteral("its certificate was refused (%1)").arg(t.certificateFaults.join(u"; "));
    }
}

// What the transfer brought, once its wait is over.
void Outcome(FetchResult& result, const Transfer& t, const QUrl& address, bool viaProxy)
{
    QNetworkReply* reply = t.reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const QNetworkReply::NetworkError error = reply->error();
    result.received = t.body.size();
    if (length.isValid()) result.announced = length.toLongLong();
    // An HTTP error status still carries the server's answer; a failed or cut-off
    // transfer carries none that can be trusted.
    const bool httpError =
        (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
        (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    const int code = status.isValid() ? status.toInt() : 0;
    result.responded = status.isValid();
    if (t.ended == FetchFailure::None && status.isValid() && (code < 100 || code > 599)) {
        // A status no server gives is no answer to take, whatever the library made of it.
        result.failure = FetchFailure::WildStatus;
        result.status = code;
    } else if (t.ended == FetchFailure::None && status.isValid() && (error == QNetworkReply::NoError || httpError)) {
        result.answered = true;
        result.status = status.toInt();
        result.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.body = t.body;
        result.chunked = reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
    } else if (t.ended != FetchFailure::None) {
        result.failure = t.ended;
        if (t.ended == FetchFailure::Unpacking) result.reason = t.unpacking;
        result.headerBytes = t.headerBytes;
    } else {
        Failure(result, t, address, viaProxy);
    }
    // The server's words (its reason phrase, the system's account of the connection, a
    // certificate's names) are shown in a message: bounded here, where they enter.
    result.reason = ui::BoundOutsideText(result.reason);
}

}  // namespace

FetchResult FetchUrl(const QString& url, const TransferLimits& limits, const std::function<bool()>& stop,
                     const std::function<void(qint64 received, qint64 announced)>& progress)
{
    FetchResult result;
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        result.failure = FetchFailure::NoConnection;
        result.reason = QStringLiteral("the address is not an http or https address");
        return result;
    }

    // The dialog that waits here, and any window a handler run meanwhile unloads, stays
    // until the wait is over.
    const ui::KeepDiscardedForms keep;
    const ui::Clock& clock = ui::systemClock();
    const qint64 started = clock.elapsedMs();

    const QNetworkProxy proxy = ProxyFor(address);
    const bool viaProxy = ThroughProxy(proxy);
    if (viaProxy) result.proxy = QStringLiteral("%1:%2").arg(proxy.hostName().left(100), QString::number(proxy.port()));
    const ConnectionBytes connection(viaProxy ? proxy.port()
                                              : static_cast<quint16>(address.port(scheme == QLatin1String("https") ? 443 : 80)));
    QNetworkAccessManager manager;
    manager.setProxy(proxy);
    Transfer t;
    t.reply = Request(manager, address);
    t.lastReceived = started;
    Follow(t, limits, clock, progress);
    Wait(t, limits, clock, started, connection, stop);
    Outcome(result, t, address, viaProxy);
    QObject::disconnect(t.reply, nullptr, nullptr, nullptr);
    delete t.reply;
    return result;
}

}  // namespace airports
