#include "windows/ui/paste.h"

#include "core/numbers.h"
#include "core/outside_text.h"
#include "windows/ui/richtextbox.h"
#include "windows/ui/seams.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace ui {

namespace {

// Why a text breaks the limits of a multi-line box, or nothing when it keeps them.
std::optional<QString> overLimits(const QString& text)
{
    const auto count = [](qsizetype n) { return QString::number(n); };
    if (text.size() > MaxShownChars)
        return QStringLiteral("Nothing was pasted: the clipboard holds %1 characters, more than the %2 this box takes.")
            .arg(count(text.size()), count(MaxShownChars));
    qsizetype lines = 1, lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r');
        if (!end) continue;
        if (i - lineStart > MaxShownLineChars)
            return QStringLiteral("Nothing was pasted: line %1 of the clipboard's text holds %2 characters, more "
                                  "than the %3 a line of this box takes.")
                .arg(count(lines), count(i - lineStart), count(MaxShownLineChars));
        if (i < text.size() && text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        if (i < text.size() && ++lines > MaxShownLines)
            return QStringLiteral("Nothing was pasted: the clipboard's text holds more than the %1 lines this box "
                                  "takes.")
                .arg(count(MaxShownLines));
        lineStart = i + 1;
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> PastedText(const QMimeData* source)
{
    if (!source || !source->hasText()) return std::nullopt;
    const QString text = source->text();
    if (text.isEmpty() || overLimits(text)) return std::nullopt;
    return text;
}

std::optional<QString> ClipboardTextToPaste()
{
    return PastedText(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
}

std::optional<QString> PasteRefusal(const QMimeData* source, bool dropped)
{
    if (!source || !source->hasText()) return std::nullopt;
    std::optional<QString> why = overLimits(source->text());
    if (why && dropped) {
        why->replace(QStringLiteral("Nothing was pasted"), QStringLiteral("Nothing was dropped"));
        why->replace(QStringLiteral("the clipboard's text"), QStringLiteral("the text dragged"));
        why->replace(QStringLiteral("the clipboard"), QStringLiteral("the text dragged"));
    }
    return why;
}

void TellPaste(const QString& notice) { msgBox(notice, vbInformation); }

LinePaste PasteIntoLine(const QString& offered, qsizetype held, qsizetype selected, qsizetype most, bool dropped)
{
    const qsizetype room = std::max<qsizetype>(0, most - (held - selected));
    if (offered.size() <= room) return {offered, QString()};
    qsizetype keep = room;
    // Never half a character: a pair of surrogates is taken whole or not at all.
    if (keep > 0 && offered.at(keep - 1).isHighSurrogate()) --keep;
    const auto count = [](qsizetype n) { return QString::number(n); };
    const QString how = dropped ? QStringLiteral("dropped") : QStringLiteral("pasted");
    const QString notice =
        keep > 0 ? QStringLiteral("Only the first %1 of the %2 characters %3 were taken: this box holds at most %4 "
                                  "characters.")
                       .arg(count(keep), count(offered.size()), how, count(most))
                 : QStringLiteral("Nothing was %1: this box holds at most %2 characters and has no room left.")
                       .arg(how, count(most));
    return {offered.left(keep), notice};
}

PastingLineEdit::PastingLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(static_cast<int>(kMaxSavedTextChars));
    // What the pilot types is read by the desktop's habits (a grouped thousand where "."
    // groups); what the program's files put into the box is not.
    connect(this, &QLineEdit::textEdited, this, [](const QString& t) { NoteTypedText(t.toStdString()); });
}

void PastingLineEdit::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly()) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    // No data at all (no owner), or a picture only: nothing to paste.
    if (!data || !data->hasText()) return;
    const QString offered = data->text();
    if (offered.isEmpty() && !hasSelectedText()) return;
    const LinePaste p = PasteIntoLine(offered, text().size(), selectedText().size(), maxLength());
    insert(p.inserted);
    if (!p.notice.isEmpty()) TellPaste(p.notice);
}

void PastingLineEdit::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // A move within the box keeps its length; what comes from elsewhere meets the bound.
    if (isReadOnly() || !data || !data->hasText() || event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    const LinePaste p = PasteIntoLine(data->text(), text().size(), 0, maxLength(), true);
    if (p.notice.isEmpty()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // Cut: what the bound leaves room for goes where it was dropped, and the text dragged stays
    // whole where it came from (a copy, never a move that would lose the rest).
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insert(p.inserted);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    TellPaste(p.notice);
}

QMenu* PastingLineEdit::contextMenu()
{
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste is the entry Qt connects to the box's own paste, whatever its caption's
    // language: that connection is taken off and the entry pastes as every other paste does.
    // (Qt connects it by the slot's name or by its address, depending on its version.)
    for (QAction* a : menu->actions()) {
        const bool paste = disconnect(a, SIGNAL(triggered()), this, SLOT(paste())) ||
                           disconnect(a, &QAction::triggered, this, &QLineEdit::paste);
        if (!paste) continue;
        a->setObjectName(QStringLiteral("paste"));
        connect(a, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    return menu;
}

void PastingLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PastingLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = contextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void PastingLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the desktop keeps one, as Qt's own box does.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QGuiApplication::clipboard()->supportsSelection() &&
        rect().contains(event->position().toPoint())) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace ui
