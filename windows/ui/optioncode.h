#pragma once
// An option group whose choice the shared state keeps as a number: code `first` stands for
// the group's first option, `first` + 1 for the second, and so on.

#include "windows/ui/controls.h"

#include <initializer_list>

namespace ui {

// Selects the option of `code` (which runs its click handler); a code that names no option
// selects none and leaves the group as it is.
inline void selectByCode(int code, int first, std::initializer_list<OptionButton*> options)
{
    int c = first;
    for (OptionButton* o : options) {
        if (code == c++) {
            o->setValue(true);
            return;
        }
    }
}

// The code of the selected option, or `old` when none is selected.
inline int codeOfSelection(int old, int first, std::initializer_list<const OptionButton*> options)
{
    int c = first;
    for (const OptionButton* o : options) {
        if (o->value()) return c;
        ++c;
    }
    return old;
}

}  // namespace ui
