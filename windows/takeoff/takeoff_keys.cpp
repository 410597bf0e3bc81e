#include "windows/takeoff/takeoff_keys.h"

#include "windows/cases/keycodes.h"

namespace takeoff {

int ItemAbove(int i, const RowsShown& rows, int count)
{
    int j = i;
    if (j == 1) j = count + 1;
    if (j == item::Weight && !rows.item(item::ObsDist)) j = item::ObsHeight;
    if (j == item::ObsHeight && !rows.item(item::SIDAltitude)) j = item::SIDGradient;
    return j - 1;
}

int ItemBelow(int i, const RowsShown& rows, int count)
{
    int j = i;
    if (j == count || !rows.item(i)) j = 0;
    if (j == item::WindSpeed && !rows.item(item::SIDGradient)) j = item::SIDAltitude;
    if (j == item::SIDAltitude && !rows.item(item::ObsHeight)) j = item::ObsDist;
    return j + 1;
}

int ItemAfterEnter(int i, const RowsShown& rows, int count)
{
    if (i == count) return 0;
    int j = i;
    if (j == item::WindSpeed && !rows.item(item::SIDGradient)) j = item::SIDAltitude;
    if (j == item::SIDAltitude && !rows.item(item::ObsHeight)) j = item::ObsDist;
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
