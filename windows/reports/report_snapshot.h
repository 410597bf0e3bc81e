#pragma once
// Reads what the reports need of the main windows' controls as they stand now. A window
// that is not loaded contributes nothing (no option selected, empty captions).

#include "reports/report_view.h"

namespace ui {
class Form;
}

namespace reports {

WindowsView ReadWindowsView();

// The main window a name of FormInUse stands for, when it is loaded: "Takeoff", "Landing",
// "Enroute", "WB"; nullptr for any other name.
ui::Form* MainWindowNamed(const std::string& name);

}  // namespace reports
