/*
 * Keeps what each of cases 1 to 3 last found and gives the details window, through the navigator,
 * the account of the case the shared column number names. keep, caseShown and reset all end in
 * refreshOpen, so an open details window follows every change.
 */
#include "windows/cases/casedetails.h"

#include "windows/ui/form.h"
#include "windows/ui/navigator.h"

namespace cases {

namespace {

const char* const NoComputedResult = "No computed result for this case.";

}  // namespace

CaseDetails::CaseDetails(MainWindow window, const char* head, const ui::Form& form)
    : m_window(window), m_head(head), m_form(form)
{
}

std::string CaseDetails::text(int column) const
{
    // A column naming no case, or a case with nothing kept, reads "TAKEOFF - 2", a blank line,
    // then NoComputedResult.
    const std::string found = CaseNumber(column) ? m_found[static_cast<std::size_t>(column - 1)] : std::string();
    return m_head + std::to_string(column) + "\r\n\r\n" + (found.empty() ? std::string(NoComputedResult) : found);
}

void CaseDetails::show() const
{
    const int n = App().ColumnNo;
    if (CaseNumber(n)) ui::navigator().showDetails(m_window, text(n));
}

void CaseDetails::keep(int column, const std::string& findings)
{
    if (!CaseNumber(column)) return;
    m_found[static_cast<std::size_t>(column - 1)] = findings;
    refreshOpen();
}

void CaseDetails::caseShown() const { refreshOpen(); }

void CaseDetails::reset()
{
    m_found = {};
    refreshOpen();
}

void CaseDetails::refreshOpen() const
{
    const int n = App().ColumnNo;
    if (!CaseNumber(n)) return;
    // A visible window refreshes through showDetailsIfOpen; a hidden one only through
    // updateDetailsIfShowing.
    if (m_form.visible()) ui::navigator().showDetailsIfOpen(m_window, text(n));
    else ui::navigator().updateDetailsIfShowing(m_window, text(n));
}

}  // namespace cases
