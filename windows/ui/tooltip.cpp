/*
 * Escapes tip texts that Qt would take for markup. Line breaks are normalized so that the text
 * shows exactly as given.
 */
#include "windows/ui/tooltip.h"

#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace ui {

QString PlainTipMarkup(const QString& text)
{
    // Text that Qt would not read as rich text is passed on unchanged.
    if (!Qt::mightBeRichText(text)) return text;
    QString lines = text;
    // CRLF and lone CR both become LF, so pre-wrap breaks each line once.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + lines.toHtmlEscaped() + QStringLiteral("</p>");
}

void setPlainToolTip(QWidget* w, const QString& text)
{
    if (w) w->setToolTip(PlainTipMarkup(text));
}

void showPlainToolTip(const QPoint& globalPos, const QString& text, QWidget* w)
{
    QToolTip::showText(globalPos, PlainTipMarkup(text), w);
}

}  // namespace ui
