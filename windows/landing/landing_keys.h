#pragma once
// Typing into the landing case's input boxes: where the Up, Down and Enter keys move the
// focus. The route skips the SID and obstacle rows, which the landing window never shows, and
// in case 1 the runway extensions (the item table's groups). Every item's box takes figures
// (windows/ui/boxkeys.h).

namespace landing {

// The item the focus goes to from item i of case `column`; `count` is the weight item.
// Enter on the weight item returns 0, which stands for the case's Go button.
int ItemAbove(int column, int i, int count);
int ItemBelow(int column, int i, int count);
int ItemAfterEnter(int column, int i, int count);
// The one of the three for the key code `key` (up arrow, down arrow or Enter).
int ItemAfterKey(int key, int column, int i, int count);

}  // namespace landing
