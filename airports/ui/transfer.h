#pragma once
// Fetching one file from the update server over HTTP. The call returns when the transfer
// has ended: with the answer, or with nothing when no answer came in time, the address is
// no http(s) address, or the connection failed. Events keep being processed meanwhile.

#include <QByteArray>
#include <QString>

namespace airports {

struct FetchResult {
    bool answered = false;   // the server answered (any status)
    int status = 0;          // HTTP status of the answer
    QByteArray body;
};

// timeoutMs: how long the transfer may go without receiving anything before it is ended.
FetchResult FetchUrl(const QString& url, int timeoutMs);

}  // namespace airports
