#include "windows/cases/runway_length.h"

#include "core/numbers.h"

namespace cases {

QString DisplacedFigure(const QString& text)
{
    if (text.trimmed() == QLatin1String(UnknownFigure)) return QString::fromLatin1(UnknownFigure);
    const std::string s = text.trimmed().toStdString();
    if (!IsOneNumber(s) || !(Val(s) > 0)) return QString();
    return QString::fromStdString(NumText(Val(s)));
}

QString CaseLength(MainWindow window, const QString& runwayLength, const QString& displacedFt)
{
    const QString displaced = DisplacedFigure(displacedFt);
    if (window != MainWindow::Landing || displaced.isEmpty()) return runwayLength;
    // Nor where the end's threshold is not known: the whole runway may be more than a landing has.
    if (displaced == QLatin1String(UnknownFigure)) return displaced;
    const std::string length = runwayLength.toStdString();
    // A landing may not count on the runway before the threshold: where the threshold is not
    // shorter than the runway, no length is left to tell.
    const double beyond = Val(length) - Val(displaced.toStdString());
    if (!IsOneNumber(length) || !(beyond > 0)) return QString::fromLatin1(UnknownFigure);
    return QString::fromStdString(NumText(beyond));
}

QString DisplacedThresholdNote(const QString& displacedFt)
{
    const QString displaced = DisplacedFigure(displacedFt);
    if (displaced.isEmpty()) return QString();
    // ICAO's abbreviation for a displaced threshold: the note stands in the narrow room beside
    // the length box.
    if (displaced == QLatin1String(UnknownFigure)) return QStringLiteral("DTHR\r\n%1").arg(displaced);
    return QStringLiteral("DTHR\r\n%1 ft").arg(displaced);
}

}  // namespace cases
