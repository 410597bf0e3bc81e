#include "windows/landing/landing_keys.h"

#include "windows/cases/keycodes.h"

namespace landing {

int ItemAbove(int column, int i, int count)
{
    if (i == 1) return count;
    if (column == 1 && i == 6) return 3;
    if (i == count) return 10;
    return i - 1;
}

int ItemBelow(int column, int i, int count)
{
    if (i == count) return 1;
    if (column == 1 && i == 3) return 6;
    if (i == 10) return count;
    return i + 1;
}

int ItemAfterEnter(int column, int i, int count)
{
    if (i == count) return 0;
    if (i == 10) return count;
    if (column == 1 && i == 3) return 6;
    return i + 1;
}

int ItemAfterKey(int key, int column, int i, int count)
{
    if (key == cases::KeyCodeUp) return ItemAbove(column, i, count);
    if (key == cases::KeyCodeDown) return ItemBelow(column, i, count);
    return ItemAfterEnter(column, i, count);
}

}  // namespace landing
