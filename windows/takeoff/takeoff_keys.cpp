/*
 * Decides which item row the focus moves to on Up, Down and Enter in a takeoff case.
 * RowsShown::item reports whether a row is shown from its item group. shownBy wraps that test as
 * the predicate that the shared cases row-walking functions take, so each of the four entry points
 * only forwards to them.
 */
#include "windows/takeoff/takeoff_keys.h"

#include "windows/cases/item_route.h"

namespace takeoff {

bool RowsShown::item(int i) const
{
    // Numbers outside 1..item::Count count as shown, so the walk never skips them.
    if (i < 1 || i > item::Count) return true;
    switch (item::traitsOf(item::fromNumber(i)).group) {
    case item::Group::Sid: return sidRows;
    case item::Group::Obstacle: return obstacleRows;
    case item::Group::None:
    case item::Group::RunwayExtension: break;
    }
    return true;
}

namespace {
cases::RowShown shownBy(const RowsShown& rows)
{
    // The lambda captures rows by value, so the predicate keeps its own copy of the flags.
    return [rows](int i) { return rows.item(i); };
}
}  // namespace

int ItemAbove(int i, const RowsShown& rows, int count) { return cases::RowAbove(i, count, shownBy(rows)); }

int ItemBelow(int i, const RowsShown& rows, int count) { return cases::RowBelow(i, count, shownBy(rows)); }

int ItemAfterEnter(int i, const RowsShown& rows, int count) { return cases::RowAfterEnter(i, count, shownBy(rows)); }

int ItemAfterKey(int key, int i, const RowsShown& rows, int count)
{
    return cases::RowAfterKey(key, i, count, shownBy(rows));
}

}  // namespace takeoff
