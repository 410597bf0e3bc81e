#include "windows/cases/item_route.h"

#include "core/case_items.h"
#include "windows/cases/keycodes.h"

namespace cases {

namespace {

// The moves go along the route (item::Route), by place; a row past the items (the spare row)
// keeps its number.
int placeOf(int i) { return i >= 1 && i <= item::Count ? item::routePlace(i) : i; }
int rowAt(int place) { return place >= 1 && place <= item::Count ? item::atRoutePlace(place) : place; }

}  // namespace

int RowAbove(int i, int count, const RowShown& shown)
{
    const int from = placeOf(i);
    int j = from == 1 ? count : from - 1;
    if (shown(i))
        while (j > 1 && !shown(rowAt(j))) --j;
    return rowAt(j);
}

int RowBelow(int i, int count, const RowShown& shown)
{
    const int from = placeOf(i);
    if (from == count) return rowAt(1);
    int j = from + 1;
    if (shown(i))
        while (j < count && !shown(rowAt(j))) ++j;
    return rowAt(j);
}

int RowAfterEnter(int i, int count, const RowShown& shown)
{
    return placeOf(i) == count ? 0 : RowBelow(i, count, shown);
}

int RowAfterKey(int key, int i, int count, const RowShown& shown)
{
    if (key == KeyCodeUp) return RowAbove(i, count, shown);
    if (key == KeyCodeDown) return RowBelow(i, count, shown);
    return RowAfterEnter(i, count, shown);
}

}  // namespace cases
