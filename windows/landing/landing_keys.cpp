#include "windows/landing/landing_keys.h"

#include "core/case_items.h"
#include "windows/cases/item_route.h"

namespace landing {

namespace {

// The landing window never shows the SID and obstacle rows, and in case 1 not the runway
// extensions either.
cases::RowShown shownIn(int column)
{
    return [column](int i) {
        if (i < 1 || i > item::Count) return true;
        switch (item::traitsOf(item::fromNumber(i)).group) {
        case item::Group::Sid:
        case item::Group::Obstacle: return false;
        case item::Group::RunwayExtension: return column != 1;
        case item::Group::None: break;
        }
        return true;
    };
}

}  // namespace

int ItemAbove(int column, int i, int count) { return cases::RowAbove(i, count, shownIn(column)); }

int ItemBelow(int column, int i, int count) { return cases::RowBelow(i, count, shownIn(column)); }

int ItemAfterEnter(int column, int i, int count) { return cases::RowAfterEnter(i, count, shownIn(column)); }

int ItemAfterKey(int key, int column, int i, int count)
{
    return cases::RowAfterKey(key, i, count, shownIn(column));
}

}  // namespace landing
