#include "windows/cases/item_route.h"

#include "windows/cases/keycodes.h"

namespace cases {

int RowAbove(int i, int count, const RowShown& shown)
{
    int j = i == 1 ? count : i - 1;
    if (shown(i))
        while (j > 1 && !shown(j)) --j;
    return j;
}

int RowBelow(int i, int count, const RowShown& shown)
{
    if (i == count) return 1;
    int j = i + 1;
    if (shown(i))
        while (j < count && !shown(j)) ++j;
    return j;
}

int RowAfterEnter(int i, int count, const RowShown& shown) { return i == count ? 0 : RowBelow(i, count, shown); }

int RowAfterKey(int key, int i, int count, const RowShown& shown)
{
    if (key == KeyCodeUp) return RowAbove(i, count, shown);
    if (key == KeyCodeDown) return RowBelow(i, count, shown);
    return RowAfterEnter(i, count, shown);
}

}  // namespace cases
