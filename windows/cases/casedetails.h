#pragma once
// The Details of a case window: what each case's last computed request found, kept with the
// results the case shows, and what the details window says of them. The takeoff and the
// landing window hold one each; the details window itself is reached through the navigator.
//
// The details window speaks of the window in front and the case it shows: the case window on
// the screen puts its account there whenever its case changes (paging, Go, Clear, set-up,
// results reset), and a hidden case window only replaces its own account (its results reset
// behind the window in front), never the account of the window in front.

#include "core/appstate.h"

#include <array>
#include <string>

namespace ui {
class Form;
}

namespace cases {

class CaseDetails {
public:
    // `window` is the case window `form`, whose case `head` names before its number
    // ("TAKEOFF - ").
    CaseDetails(MainWindow window, const char* head, const ui::Form& form);

    // The account of case n: the case named, then what its last computed request found, or
    // that there is none (never run, refused, cleared or reset).
    std::string text(int column) const;
    // The Details menu: the details window, shown, gives the account of the case on screen.
    void show() const;
    // Case n's last request found `findings`; empty when it computed nothing.
    void keep(int column, const std::string& findings);
    // Another case is on screen.
    void caseShown() const;
    // Every case's results were set back to their headers: the findings go with them.
    void reset();

private:
    void refreshOpen() const;

    MainWindow m_window;
    std::string m_head;
    const ui::Form& m_form;
    std::array<std::string, 3> m_found{};  // cases 1..3 at 0..2
};

}  // namespace cases
