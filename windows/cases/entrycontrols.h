#pragma once
// The controls a window's entry of a case is read from, each named once beside the field of
// the entry it fills. A request reads its entry through the table, the entry watch watches
// the controls the table names, and the card compares the entry the table reads: there is no
// other way to read an entry, so a control read is a control watched, even one whose reading
// the window makes conditional one day.

#include "core/case_items.h"
#include "windows/ui/controlarray.h"
#include "windows/ui/controls.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cases {

template <class Entry>
class EntryControls {
public:
    explicit EntryControls(int column) : m_column(column) {}

    // The text a box shows.
    EntryControls& text(std::string Entry::*field, ui::TextBox& box)
    {
        return read(box, [field, &box](Entry& e) { e.*field = box.text().toStdString(); });
    }
    // The items of the input rows.
    EntryControls& items(item::Texts Entry::*field, ui::ControlArray<ui::TextBox>& rows)
    {
        for (int k = 1; k <= item::Count; ++k) {
            ui::TextBox& box = rows(k);
            read(box, [field, k, &box](Entry& e) { (e.*field)[static_cast<std::size_t>(k)] = box.text().toStdString(); });
        }
        return *this;
    }
    // A check box ticked: its value 1.
    EntryControls& ticked(bool Entry::*field, ui::CheckBox& check)
    {
        return read(check, [field, &check](Entry& e) { e.*field = check.value() == 1; });
    }
    // An option chosen. It is watched as its group: choosing another option of the group runs
    // no handler of the one it deselects.
    EntryControls& chosen(bool Entry::*field, ui::OptionButton& option)
    {
        read(option, [field, &option](Entry& e) { e.*field = option.value(); });
        for (ui::OptionButton* o : option.container().optionButtons()) watch(*o);
        return *this;
    }
    // Any other reading of `control` (the airport line without its prompt, the runway
    // condition the case keeps and its list shows).
    EntryControls& read(ui::Control& control, std::function<void(Entry&)> reading)
    {
        watch(control);
        m_reads.push_back(std::move(reading));
        return *this;
    }

    // The entry as the controls show it now.
    Entry entry() const
    {
        Entry e;
        e.column = m_column;
        for (const auto& reading : m_reads) reading(e);
        return e;
    }
    // Each control the entry is read from, once.
    const std::vector<ui::Control*>& watched() const { return m_watched; }

private:
    void watch(ui::Control& c)
    {
        if (std::find(m_watched.begin(), m_watched.end(), &c) == m_watched.end()) m_watched.push_back(&c);
    }

    int m_column;
    std::vector<std::function<void(Entry&)>> m_reads;
    std::vector<ui::Control*> m_watched;
};

}  // namespace cases
