/*
 * Implements the case-window and case-colour interfaces by finding the takeoff or landing window
 * and passing each call on to it. The window in use comes from WindowInUse(App()), and the case
 * from App().ColumnNo through CaseNumber. When either is missing, the readers return nothing and
 * the writers do nothing. Calls that name a window go through caseWindow, which creates the form
 * on first use. Both objects are function-local statics, built on first request.
 */
#include "windows/app/appcasewindows.h"

#include "windows/app/application.h"

#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"

#include <stdexcept>

namespace {

// The takeoff or the landing window (created if need be).
cases::CaseForm& caseWindow(MainWindow which)
{
    // Both forms give back the same CaseForm base, so callers need not know which one they hold.
    // Any other main window falls through to the throw.
    if (which == MainWindow::Takeoff) return ui::form<Form1T>();
    if (which == MainWindow::Landing) return ui::form<Form1L>();
    throw std::logic_error("not a case window");
}

// The case window in use (created if need be); nullptr when another window is in use.
cases::CaseForm* caseFormInUse()
{
    // Unlike caseWindow, a window that holds no cases is not an error here: it yields nullptr,
    // which every caller below checks.
    const std::optional<MainWindow> inUse = WindowInUse(App());
    if (inUse == MainWindow::Takeoff) return &ui::form<Form1T>();
    if (inUse == MainWindow::Landing) return &ui::form<Form1L>();
    return nullptr;
}

// The case the airport data window fills: case ColumnNo of the case window in use; none when
// another window is in use or no case is shown.
std::optional<int> airportColumn()
{
    return CaseNumber(App().ColumnNo);
}

}  // namespace

ui::Form* AppCaseWindows::caseWindowInUse() { return caseFormInUse(); }

cases::TakeoffCaseCopy AppCaseWindows::takeoffCase(int column) { return ui::form<Form1T>().CaseCopy(column); }

void AppCaseWindows::editionInstalled() { FindPickedEndsAgain(); }

void AppCaseWindows::runwayOpened(MainWindow window, int column) { FindPickedEndAgain(window, column); }

std::optional<cases::AirportTexts> AppCaseWindows::airportCaseInUse()
{
    // The case number is checked before the window is looked up. A missing case or a non-case
    // window gives no texts.
    const std::optional<int> n = airportColumn();
    if (!n) return std::nullopt;
    cases::CaseForm* inUse = caseFormInUse();
    if (!inUse) return std::nullopt;
    return inUse->AirportTexts(*n);
}

void AppCaseWindows::setAirportCaseInUse(const cases::AirportTexts& texts)
{
    const std::optional<int> n = airportColumn();
    if (!n) return;
    if (cases::CaseForm* inUse = caseFormInUse()) inUse->ShowAirportTexts(*n, texts);
}

std::optional<cases::RunwayRequirement> AppCaseWindows::requirementInUse()
{
    const std::optional<int> n = airportColumn();
    // Only the takeoff window carries a runway requirement. With landing in use this returns
    // nothing, even when a case is shown.
    if (!n || WindowInUse(App()) != MainWindow::Takeoff) return std::nullopt;
    return ui::form<Form1T>().Requirement(*n);
}

void AppCaseWindows::setRequirementInUse(const cases::RunwayRequirement& requirement)
{
    const std::optional<int> n = airportColumn();
    if (n && WindowInUse(App()) == MainWindow::Takeoff) ui::form<Form1T>().ShowRequirement(*n, requirement);
}

std::optional<cases::WeatherTexts> AppCaseWindows::weatherInUse()
{
    const std::optional<int> n = airportColumn();
    cases::CaseForm* inUse = caseFormInUse();
    if (!n || !inUse) return std::nullopt;
    cases::WeatherTexts weather;
    // Each weather text is paired with the input at the same index in cases::WeatherItems, so both
    // must list the items in the same order. setWeatherInUse relies on the same pairing.
    for (std::size_t i = 0; i < weather.size(); ++i) weather[i] = inUse->inputs(*n)(cases::WeatherItems[i]).text();
    return weather;
}

void AppCaseWindows::setWeatherInUse(const cases::WeatherTexts& weather)
{
    const std::optional<int> n = airportColumn();
    cases::CaseForm* inUse = caseFormInUse();
    if (!n || !inUse) return;
    for (std::size_t i = 0; i < weather.size(); ++i) inUse->inputs(*n)(cases::WeatherItems[i]).setText(weather[i]);
}

std::optional<QString> AppCaseWindows::handOverWeight(MainWindow to, const QString& weight)
{
    // Throws std::logic_error when `to` is neither takeoff nor landing, since caseWindow accepts
    // no other window.
    return caseWindow(to).TakeHandedOverWeight(weight);
}

AppCaseWindows& appCaseWindows()
{
    // A single instance for the whole program, built on the first call and returned by every later
    // one.
    static AppCaseWindows windows;
    return windows;
}

void AppCaseColours::paintInputRows(MainWindow which, cases::ColourPair pair)
{
    // Each colour call below passes to the named window's own painting. Naming a window other than
    // takeoff or landing throws std::logic_error through caseWindow.
    caseWindow(which).paintInputRows(pair);
}

void AppCaseColours::paintCases(MainWindow which, cases::ColourPair pair) { caseWindow(which).paintCases(pair); }

void AppCaseColours::paintTextBoxes(MainWindow which, cases::ColourPair pair)
{
    caseWindow(which).paintTextBoxes(pair);
}

void AppCaseColours::keepWarningColours(MainWindow which) { caseWindow(which).keepWarningColours(); }

// Needs no window argument: the exchange exists only on the takeoff window, which is created if it
// is not there yet.
void AppCaseColours::exchangeTakeoffColours() { ui::form<Form1T>().exchangeColours(); }

void AppCaseColours::paintCase(MainWindow which, int column, cases::ColourPair pair)
{
    caseWindow(which).paintCase(column, pair);
}

std::vector<cases::ColourPair> AppCaseColours::caseColours(MainWindow which, int column)
{
    return caseWindow(which).caseColours(column);
}

void AppCaseColours::restoreCaseColours(MainWindow which, int column, const std::vector<cases::ColourPair>& pairs)
{
    caseWindow(which).restoreCaseColours(column, pairs);
}

cases::ColourPair AppCaseColours::casePanelColours(MainWindow which, int column)
{
    return caseWindow(which).casePanelColours(column);
}

void AppCaseColours::colourWarning(MainWindow which, int column) { caseWindow(which).colourWarning(column); }

void AppCaseColours::paintTakeoffBleedAir(int column, cases::ColourPair pair)
{
    // Bleed air is painted only on the takeoff window, for the given case column.
    ui::form<Form1T>().paintBleedAir(column, pair);
}

void AppCaseColours::applyFontScheme(MainWindow which) { caseWindow(which).DoSchemeFont(); }

AppCaseColours& appCaseColours()
{
    static AppCaseColours colours;
    return colours;
}
