/*
 * Chains a report after whatever change or click handler a control already has, so that any edit
 * of a watched box, list, option or check box passes the case's column to the takeOff callback.
 * The report is dropped while m_refreshing is not zero, or when no callback was given.
 */
#include "windows/cases/entrywatch.h"

#include <utility>

namespace cases {

EntryWatch::EntryWatch(std::function<void(int column)> takeOff) : m_takeOff(std::move(takeOff)) {}

ui::Handler EntryWatch::after(ui::Handler earlier, int column)
{
    // `this` is captured, so the watch must outlive every control it has wrapped.
    return [this, earlier = std::move(earlier), column] {
        // The control's own handler runs first; an empty one is skipped.
        if (earlier) earlier();
        changed(column);
    };
}

void EntryWatch::watch(ui::TextBox& box, int column) { box.onChange = after(std::move(box.onChange), column); }
void EntryWatch::watch(ui::ComboBox& list, int column) { list.onClick = after(std::move(list.onClick), column); }
void EntryWatch::watch(ui::OptionButton& option, int column)
{
    option.onClick = after(std::move(option.onClick), column);
}
void EntryWatch::watch(ui::CheckBox& check, int column) { check.onClick = after(std::move(check.onClick), column); }

void EntryWatch::changed(int column) const
{
    if (m_refreshing == 0 && m_takeOff) m_takeOff(column);
}

}  // namespace cases
