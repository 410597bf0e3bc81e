/*
 * Keeps the run's single AppState, made on the first call to App(), and converts between
 * MainWindow values and the names FormInUse holds through one four-entry table.
 */
#include "core/appstate.h"

AppState& App()
{
    static AppState state;
    return state;
}

namespace {

struct NamedWindow {
    MainWindow window;
    const char* name;
};
constexpr NamedWindow WindowNames[] = {
    {MainWindow::Takeoff, "Takeoff"},
    {MainWindow::Landing, "Landing"},
    {MainWindow::Enroute, "Enroute"},
    {MainWindow::WB, "WB"},
};

}  // namespace

std::optional<MainWindow> WindowNamed(std::string_view name)
{
    for (const NamedWindow& w : WindowNames)
        if (name == w.name) return w.window;
    return std::nullopt;
}

std::optional<MainWindow> WindowInUse(const AppState& s) { return WindowNamed(s.FormInUse); }

void SetWindowInUse(AppState& s, MainWindow w)
{
    // Every MainWindow value has an entry, so FormInUse always ends as that window's name.
    for (const NamedWindow& n : WindowNames)
        if (n.window == w) s.FormInUse = n.name;
}
