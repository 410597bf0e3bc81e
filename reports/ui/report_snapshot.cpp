/*
 * Both functions only forward to the navigator, which reads the windows and finds loaded ones.
 */
#include "reports/ui/report_snapshot.h"

#include "windows/ui/navigator.h"

namespace reports {

WindowsView ReadWindowsView() { return ui::navigator().windowsView(); }

ui::Form* MainWindowNamed(const std::string& name) { return ui::navigator().loadedMainWindow(name); }

}  // namespace reports
