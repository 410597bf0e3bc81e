#include "windows/takeoff/takeoff_keys.h"

#include "windows/cases/keycodes.h"

namespace takeoff {

int ItemAbove(int i, const RowsShown& rows, int count)
{
    int j = i;
    if (j == 1) j = count + 1;
    if (j == 15 && !rows.item(14)) j = 13;
    if (j == 13 && !rows.item(12)) j = 11;
    return j - 1;
}

int ItemBelow(int i, const RowsShown& rows, int count)
{
    int j = i;
    if (j == count || !rows.item(i)) j = 0;
    if (j == 10 && !rows.item(11)) j = 12;
    if (j == 12 && !rows.item(13)) j = 14;
    return j + 1;
}

int ItemAfterEnter(int i, const RowsShown& rows, int count)
{
    if (i == count) return 0;
    int j = i;
    if (j == 10 && !rows.item(11)) j = 12;
    if (j == 12 && !rows.item(13)) j = 14;
    return j + 1;
}

int ItemAfterKey(int key, int i, const RowsShown& rows, int count)
{
    switch (key) {
    case cases::KeyCodeUp: return ItemAbove(i, rows, count);
    case cases::KeyCodeDown: return ItemBelow(i, rows, count);
    default: return ItemAfterEnter(i, rows, count);
    }
}

}  // namespace takeoff
