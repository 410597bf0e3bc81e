/*
 * Forwards the reports' view of the main windows to the presentation services, and maps a window
 * name to that main window when loaded, otherwise nullptr.
 */
#include "windows/reports/report_snapshot.h"

#include "windows/presentation/services.h"
#include "windows/ui/navigator.h"

namespace reports {

WindowsView ReadWindowsView() { return presentation::appServices().windowsView(); }

ui::Form* MainWindowNamed(const std::string& name)
{
    const std::optional<MainWindow> w = WindowNamed(name);
    return w ? ui::navigator().loadedMainWindow(*w) : nullptr;
}

}  // namespace reports
