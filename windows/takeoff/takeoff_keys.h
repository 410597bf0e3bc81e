#pragma once
// Typing into the takeoff case's input boxes: where the Up, Down and Enter keys move the
// focus (skipping the SID and obstacle rows while their boxes are hidden). Every item's box
// takes figures (windows/ui/boxkeys.h).

#include "core/case_items.h"

namespace takeoff {

// Which rows of the case are shown now: the rows of the SID and obstacle groups of the item
// table with their boxes, every other row always.
struct RowsShown {
    bool sidRows = true;       // the SID group
    bool obstacleRows = true;  // the obstacle group
    bool item(int i) const;
};

// The item the focus goes to from item i: Up and Down wrap around between items 1 and
// `count`; Enter on the last item returns 0, which stands for the case's Go button.
int ItemAbove(int i, const RowsShown& rows, int count);
int ItemBelow(int i, const RowsShown& rows, int count);
int ItemAfterEnter(int i, const RowsShown& rows, int count);
// The one of the three for the key code `key` (up arrow, down arrow or Enter).
int ItemAfterKey(int key, int i, const RowsShown& rows, int count);

}  // namespace takeoff
