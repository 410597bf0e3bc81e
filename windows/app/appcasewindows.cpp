#include "windows/app/appcasewindows.h"

#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"

#include <stdexcept>

namespace {

// The case the airport data window fills: case ColumnNo of the case window in use; none when
// another window is in use or no case is shown.
std::optional<int> airportColumn()
{
    const int n = App().ColumnNo;
    if (n < 1 || n > 3) return std::nullopt;
    return n;
}

}  // namespace

cases::CaseForm& AppCaseWindows::caseWindow(MainWindow which)
{
    if (which == MainWindow::Takeoff) return ui::form<Form1T>();
    if (which == MainWindow::Landing) return ui::form<Form1L>();
    throw std::logic_error("not a case window");
}

cases::CaseForm* AppCaseWindows::caseWindowInUse()
{
    const std::optional<MainWindow> inUse = WindowInUse(App());
    if (inUse == MainWindow::Takeoff) return &ui::form<Form1T>();
    if (inUse == MainWindow::Landing) return &ui::form<Form1L>();
    return nullptr;
}

cases::TakeoffCaseCopy AppCaseWindows::takeoffCase(int column) { return ui::form<Form1T>().CaseCopy(column); }

std::optional<std::array<QString, 5>> AppCaseWindows::airportCaseInUse()
{
    const std::optional<int> n = airportColumn();
    if (!n) return std::nullopt;
    cases::CaseForm* inUse = caseWindowInUse();
    if (!inUse) return std::nullopt;
    return inUse->AirportTexts(*n);
}

void AppCaseWindows::setAirportCaseInUse(const std::array<QString, 5>& texts)
{
    const std::optional<int> n = airportColumn();
    if (!n) return;
    if (cases::CaseForm* inUse = caseWindowInUse()) inUse->ShowAirportTexts(*n, texts);
}

std::optional<QString> AppCaseWindows::handOverWeight(MainWindow to, const QString& weight)
{
    return caseWindow(to).TakeHandedOverWeight(weight);
}

AppCaseWindows& appCaseWindows()
{
    static AppCaseWindows windows;
    return windows;
}
