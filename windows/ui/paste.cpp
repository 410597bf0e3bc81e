#include "windows/ui/paste.h"

#include "windows/ui/richtextbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace ui {

std::optional<QString> PastedText(const QMimeData* source)
{
    if (!source || !source->hasText()) return std::nullopt;
    const QString text = source->text();
    if (text.isEmpty() || text.size() > MaxShownChars) return std::nullopt;
    qsizetype lines = 1, lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r');
        if (!end) continue;
        if (i - lineStart > MaxShownLineChars) return std::nullopt;
        if (i < text.size() && text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        if (i < text.size() && ++lines > MaxShownLines) return std::nullopt;
        lineStart = i + 1;
    }
    return text;
}

std::optional<QString> ClipboardTextToPaste()
{
    return PastedText(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
}

void PastingLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        if (const std::optional<QString> text = ClipboardTextToPaste()) insert(*text);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace ui
