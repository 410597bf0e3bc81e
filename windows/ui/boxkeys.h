#pragma once
// How every input box of every window takes typed keys: one policy per kind of box, so that
// no window filters keys its own way.
//
// A box that holds a figure keeps every character as typed. A key dropped from inside a
// figure would join what is left of it into another figure ("2O7" into 27, "-9250" into
// 9250, "5G8" into 58) that nothing then marks; the text kept is refused by the Go or Save
// that reads it, naming the box. A box of free text (a name, the airport line) keeps every
// character too. A box that holds a code of a few characters (an airport identifier) takes
// only the characters of such codes and refuses every other key where it is typed, with a
// word beside the box: a key it dropped silently would find another code.

#include <QChar>
#include <QString>
#include <functional>

namespace ui {

class TextBox;

enum class BoxKeys {
    Unset,   // a box no window gave a policy (a locked box takes no keys)
    Figure,  // a number: every character as typed
    Text,    // free text: every character as typed
    Code,    // a code: some characters, every other one refused with a word
};

// Where Enter, Up and Down move from a box; none moves nowhere. Enter is taken by the move
// (it types nothing); the arrows move and go on to the box.
struct BoxMoves {
    std::function<void()> enter;
    std::function<void()> up;
    std::function<void()> down;
};

// A figure or code box selects its whole text when it gets the focus, so that typing replaces
// it; a text box does so when `selectOnEntry` says.
void figureKeys(TextBox& box, BoxMoves moves = {});
void textKeys(TextBox& box, BoxMoves moves = {}, bool selectOnEntry = true);
// `take` gives the character the code holds for one typed (a lower-case letter made
// upper-case), or a null QChar for one it does not take: that key is refused with
// `refusal(typed)` shown beside the box.
void codeKeys(TextBox& box, std::function<QChar(QChar)> take, std::function<QString(QChar)> refusal,
              BoxMoves moves = {});

// The word last shown beside a box for a refused key; empty while none was refused.
QString refusedKeyWord(const TextBox& box);

}  // namespace ui
