#pragma once
// What a paste puts into a text box, decided in one place for every box of every window:
// the keyboard's Ctrl+V and Shift+Insert, the box's own menu and a form's Paste button all
// come here. The desktop's clipboard may hold nothing at all (no owner: Qt then hands the
// box no data, which its own paste does not survive), a picture only, or more text than a
// box can lay out while the pilot waits; none of these ends the program or holds it.

#include "windows/ui/filegate.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <optional>

class QKeyEvent;

namespace ui {

// The most a paste inserts: as much text as a box shows of a file (MaxShownChars, MaxShownLines,
// MaxShownLineChars), and no more.
//
// The plain text of `source` as a box takes it, or nothing (the paste then inserts nothing)
// when there is no data, no text (a picture only, an empty clipboard), or text over those
// limits.
std::optional<QString> PastedText(const QMimeData* source);
// The same for the desktop's clipboard.
std::optional<QString> ClipboardTextToPaste();

// A multi-line box whose paste and drop go through PastedText, and whose document reads a
// picture its text names through the program's one opening (GatedResource).
template <class Edit>
class PastingEdit : public Edit {
public:
    using Edit::Edit;
    QVariant loadResource(int, const QUrl& name) override { return GatedResource(name); }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override { return PastedText(source).has_value(); }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (const std::optional<QString> text = PastedText(source)) this->insertPlainText(*text);
    }
};

using PastingTextEdit = PastingEdit<QTextEdit>;
using PastingPlainTextEdit = PastingEdit<QPlainTextEdit>;

// A one-line box whose keyboard paste goes through PastedText (its menu's Paste reads the
// clipboard's text only, which an empty clipboard leaves empty, and its length limit holds).
class PastingLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
