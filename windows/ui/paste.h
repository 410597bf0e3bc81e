#pragma once
// What a paste puts into a text box, decided in one place for every box of every window:
// the keyboard's Ctrl+V and Shift+Insert, the box's own menu and a form's Paste button all
// come here. The desktop's clipboard may hold nothing at all (no owner: Qt then hands the
// box no data, which its own paste does not survive), a picture only, or more text than a
// box can lay out while the pilot waits; none of these ends the program or holds it.

#include "windows/ui/filegate.h"

#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

class QContextMenuEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;

namespace ui {

// The most a paste inserts into a multi-line box: as much text as a box shows of a file
// (MaxShownChars, MaxShownLines, MaxShownLineChars), and no more.
//
// The plain text of `source` as a box takes it, or nothing (the paste then inserts nothing)
// when there is no data, no text (a picture only, an empty clipboard), or text over those
// limits.
std::optional<QString> PastedText(const QMimeData* source);
// The same for the desktop's clipboard.
std::optional<QString> ClipboardTextToPaste();
// Why the text of `source` is too much for a multi-line box, in words for the pilot ("Nothing
// was pasted: ...", or of a drop "Nothing was dropped: ..."), or nothing when it has no text
// or PastedText takes it.
std::optional<QString> PasteRefusal(const QMimeData* source, bool dropped = false);

// Says `notice` in a message: a paste cut or refused is never silent. (A message rather than a
// tip: a tip goes with the next focus change or the pointer leaving a menu, which a paste from
// the right-click menu always brings.)
void TellPaste(const QString& notice);

// A multi-line box whose paste and drop go through PastedText, and whose document reads a
// picture its text names through the program's one opening (GatedResource). A text too large
// for it is refused with a message that says why.
template <class Edit>
class PastingEdit : public Edit {
public:
    using Edit::Edit;
    QVariant loadResource(int, const QUrl& name) override { return GatedResource(name); }

protected:
    // Any text is offered (the menu's Paste is enabled for it), so that one too large is
    // refused with its reason rather than by a greyed entry.
    bool canInsertFromMimeData(const QMimeData* source) const override { return source && source->hasText(); }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (const std::optional<QString> text = PastedText(source)) this->insertPlainText(*text);
        else if (const std::optional<QString> why = PasteRefusal(source)) TellPaste(*why);
    }
    // A drop the box refuses is said as a paste is, and is not taken: a move-drag then leaves
    // the text where it came from.
    void dropEvent(QDropEvent* event) override
    {
        const QMimeData* data = event->mimeData();
        if (data && data->hasText() && !PastedText(data)) {
            if (const std::optional<QString> why = PasteRefusal(data, true)) TellPaste(*why);
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
            return;
        }
        Edit::dropEvent(event);
    }
};

using PastingTextEdit = PastingEdit<QTextEdit>;
using PastingPlainTextEdit = PastingEdit<QPlainTextEdit>;

// What a paste into a one-line box that holds `held` characters, `selected` of them
// selected (and so replaced), takes of `offered` under the box's bound `most`: the text
// inserted, and the notice to give when it is not the whole text.
struct LinePaste {
    QString inserted;
    QString notice;  // empty when the whole text was inserted
};
LinePaste PasteIntoLine(const QString& offered, qsizetype held, qsizetype selected, qsizetype most,
                        bool dropped = false);

// The one-line box of every window. Its length bound is Qt's own (setMaxLength, at most
// kMaxSavedTextChars), which every way text gets in obeys: typing, an input method, a drop and
// each paste. Every paste (Ctrl+V and Shift+Insert, the right-click menu's Paste, the middle
// button's paste of the selection) goes through pasteFrom, which inserts what the bound leaves
// room for and says so when it cut the text; an empty clipboard inserts nothing. A drop from
// elsewhere does the same, and a cut one copies, leaving the dragged text whole. What the
// pilot types or pastes is noted as typed (NoteTypedText); what the program sets is not.
class PastingLineEdit : public QLineEdit {
public:
    explicit PastingLineEdit(QWidget* parent = nullptr);
    void pasteFrom(QClipboard::Mode mode);
    // The box's right-click menu, its Paste (named "paste") wired to pasteFrom; the caller owns it.
    QMenu* contextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A drop from elsewhere meets the bound as a paste does, and a cut one is said.
    void dropEvent(QDropEvent* event) override;
};

}  // namespace ui
