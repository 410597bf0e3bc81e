#pragma once
// Where Up, Down and Enter move the focus between the input rows of a case, in both case
// windows: to the next row along the route (item::Route: frame by frame, row by row) that the
// window shows, passing over the rows of a group it hides (item::Group). Up and Down wrap
// around between the first and the last place of the route (`count` places); Enter on the last
// returns 0, which stands for the case's Go button. From a row the window hides (one the pilot
// clicked into) the move is to the very next row. Rows are named by their item numbers.

#include <functional>

namespace cases {

// Whether the window shows item i's row now.
using RowShown = std::function<bool(int)>;

int RowAbove(int i, int count, const RowShown& shown);
int RowBelow(int i, int count, const RowShown& shown);
int RowAfterEnter(int i, int count, const RowShown& shown);
// The one of the three for the key code `key` (up arrow, down arrow or Enter).
int RowAfterKey(int key, int i, int count, const RowShown& shown);

}  // namespace cases
