#include "airports/ui/transfer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace airports {

FetchResult FetchUrl(const QString& url, int timeoutMs)
{
    FetchResult result;
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return result;

    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = manager.get(request);
    // Waits by processing events until the reply has finished (the transfer timeout ends
    // it at the latest); unlike a nested event loop this also works once the program's
    // main loop has been told to quit.
    while (!reply->isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // An HTTP error status still carries the server's answer; a failed or cut-off
    // transfer carries none that can be trusted.
    const bool httpError =
        (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
        (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    if (status.isValid() && (error == QNetworkReply::NoError || httpError)) {
        result.answered = true;
        result.status = status.toInt();
        result.body = reply->readAll();
    }
    delete reply;
    return result;
}

}  // namespace airports
