#include "windows/takeoff/takeoff_keys.h"

#include "windows/cases/keycodes.h"

namespace takeoff {

bool ItemAcceptsKey(int item, int code)
{
    using namespace cases;
    if (item == 3) {
        if (code == KeyBackspace) return true;
        if (code < CharDigit0 || code > CharDigit9) return false;
    }
    if (item >= 11 && item <= 14) {
        if (code > CharDigit9) return false;
        if (code != KeyBackspace) {
            if (code < CharPoint) return false;
            if (item >= 13 && code < CharDigit0) return false;
        }
    }
    if (code > CharSemicolon) return false;
    if (code == CharPlus || code == CharSlash) return false;
    if (code == CharMinus && !SignedItem(item)) return false;
    return true;
}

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
