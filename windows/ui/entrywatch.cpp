/*
 * Turns each watched control's change into a take-off of its column's results, except while a
 * Refresh lives.
 */
#include "windows/ui/entrywatch.h"

#include <utility>

namespace ui {

EntryWatch::EntryWatch(std::function<void(int column)> takeOff) : m_takeOff(std::move(takeOff)) {}

void EntryWatch::watch(Control& control, int column)
{
    // The lambda captures this, so the watch must outlive the controls it watches.
    control.addChangeWatcher([this, column] { changed(column); });
}

void EntryWatch::changed(int column) const
{
    if (m_refreshing == 0 && m_takeOff) m_takeOff(column);
}

}  // namespace ui
