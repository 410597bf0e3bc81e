/*
 * Installs a text box's key handling. figureKeys, textKeys and codeKeys all go through moves,
 * which sets the box's key kind, clears its refused word and can select its text on entry. moves
 * hooks Up and Down to the BoxMoves callbacks on key down and Enter to its enter callback on key
 * press. codeKeys also filters each typed character, replacing it or refusing it with a word shown
 * in a tooltip.
 */
#include "windows/ui/boxkeys.h"

#include "windows/ui/controls.h"
#include "windows/ui/textentry.h"
#include "windows/ui/tooltip.h"

#include <QWidget>

namespace ui {

namespace {

constexpr int KeyBackspace = 8;
constexpr int KeyEnter = 13;
constexpr int KeyCodeUp = 38;
constexpr int KeyCodeDown = 40;

void moves(TextBox& box, BoxKeys kind, BoxMoves m, std::function<void(int&)> typed, bool selecting = true)
{
    box.setKeys(kind);
    box.setRefusedWord(QString());
    if (selecting) selectOnEntry(box);
    box.onKeyDown = [up = m.up, down = m.down](int& code, int) {
        if (code == KeyCodeUp && up) up();
        if (code == KeyCodeDown && down) down();
    };
    box.onKeyPress = [enter = m.enter, typed = std::move(typed)](int& ascii) {
        if (ascii == KeyEnter) {
            // Enter is zeroed before the callback runs, so the box itself never receives it.
            ascii = 0;
            if (enter) enter();
            return;
        }
        // No other control key types anything in a box.
        if (ascii < 0x20 && ascii != KeyBackspace) {
            // Backspace is the one control key passed on unchanged.
            ascii = 0;
            return;
        }
        // Only code boxes have a filter, and backspace bypasses it.
        if (typed && ascii != KeyBackspace) typed(ascii);
    };
}

}  // namespace

void figureKeys(TextBox& box, BoxMoves m) { moves(box, BoxKeys::Figure, std::move(m), nullptr); }

void textKeys(TextBox& box, BoxMoves m, bool selectOnEntry)
{
    moves(box, BoxKeys::Text, std::move(m), nullptr, selectOnEntry);
}

void codeKeys(TextBox& box, std::function<QChar(QChar)> take, std::function<QString(QChar)> refusal, BoxMoves m)
{
    // The filter captures the box by reference, so the box must outlive its key handler.
    moves(box, BoxKeys::Code, std::move(m), [&box, take = std::move(take), refusal = std::move(refusal)](int& ascii) {
        const QChar typed(static_cast<char16_t>(ascii));
        const QChar held = take(typed);
        // A null character from take means the key is refused. Any other character replaces the
        // typed one.
        if (!held.isNull()) {
            ascii = held.unicode();
            return;
        }
        ascii = 0;
        const QString word = refusal(typed);
        box.setRefusedWord(word);
        // The refusal tooltip appears just below the box's bottom-left corner, and only while the
        // box is visible.
        if (QWidget* w = box.widget(); w && w->isVisible())
            showPlainToolTip(w->mapToGlobal(QPoint(0, w->height())), word, w);
    });
}

QString refusedKeyWord(const TextBox& box) { return box.refusedWord(); }

}  // namespace ui
