#pragma once
// Fetching one file from the update server over HTTP or HTTPS. The call returns when the transfer
// has ended: with the answer, or with nothing when the address is no http(s) address, the
// connection failed, the transfer took too long or the answer was too large, or the wait
// was stopped. Events keep being processed meanwhile; no discarded form is deleted until
// the call has returned.

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <functional>
#include <optional>

namespace airports {

// The bounds of one transfer. Time is read from the installed clock (ui::systemClock()),
// so that tests decide when a deadline has passed.
struct TransferLimits {
    qint64 silenceMs = 0;    // longest stretch with nothing received
    qint64 deadlineMs = 0;   // longest the whole transfer may take, however steadily data comes
    qint64 maxBytes = 0;     // largest answer taken; a larger one is refused unread
};

// How a transfer ended when it brought no answer to use.
enum class FetchFailure {
    None,
    NoConnection,   // no answer
    HostNotFound,   // no answer: no address is known for the server's name
    Redirected,     // the answer was a redirect to another server, which is not followed
    RedirectLoop,   // the server sent the request on and on, more often than is followed
    NoRedirectAddress,   // the answer was a redirect that did not say where to
    BrokenOff,      // the answer began and ended before its end
    TimedOut,       // nothing received for the silence limit
    TookTooLong,    // the deadline passed while data still came
    Unpacking,      // the answer came compressed and could not be unpacked
    RedirectRefused,   // the answer was a redirect to an address that is not followed (not http
                       // or https)
    TooLarge,       // the answer is (or announces itself) larger than the limit
    Stopped,        // the caller or the end of the program stopped the wait
    HeaderNotEnded, // the connection received more than kMaxHeaderBytes of an answer whose header
                    // had not ended when the silence limit or the deadline came
    WildStatus,     // the server answered with a status no server gives (outside 100-599)
    ClosedWithoutAnswer,   // the server took the connection and closed it with no answer the network
                           // library could read (none, or a status line or header that is not HTTP's)
};

// Far more than an answer's header takes (a few hundred bytes): the network library reads a
// header byte by byte, and says nothing of it until it has ended, so a server that sends one
// without end looks silent to the transfer; what the connection received says otherwise.
inline constexpr qint64 kMaxHeaderBytes = 1 << 20;

struct FetchResult {
    bool answered = false;   // the server answered (any status), whole and within the limits
    int status = 0;          // HTTP status of the answer
    QString reason;          // the status's reason phrase; for no connection, the system's words
    QByteArray body;
    FetchFailure failure = FetchFailure::None;
    qint64 received = 0;     // bytes of the answer received, also of one that failed
    qint64 announced = -1;   // the length the answer announced; -1 when it announced none
    QString proxy;           // "host:port" of the proxy the transfer went through; empty for none
    bool responded = false;  // the server began an answer (its status line came), also when it
                             // brought nothing to use
    // HeaderNotEnded: the bytes the connection received without the header ending.
    qint64 headerBytes = 0;
    QString redirectTarget;  // Redirected: the address the answer sent the request on to
    bool chunked = false;    // the answer came in chunks (Transfer-Encoding: chunked)
};

// An https server is taken only with a certificate that the system's certificate
// authorities vouch for, for the server's name; any fault of it ends the transfer with no
// connection, its reason saying why the certificate was refused. Tests name the authorities
// of their own servers here; nothing: the system's again.
void SetTrustedAuthoritiesForTests(std::optional<QList<QSslCertificate>> authorities);

// `stop` is asked whenever the wait wakes: true ends the transfer at once (a cancelled
// dialog). The end of the program always ends it. A redirect is followed only to the same
// server (scheme, host and port).
// `progress`, when given, is told the bytes received so far and the length the answer
// announced (-1 when it announced none) each time more has come.
FetchResult FetchUrl(const QString& url, const TransferLimits& limits, const std::function<bool()>& stop = {},
                     const std::function<void(qint64 received, qint64 announced)>& progress = {});

}  // namespace airports
