#pragma once
// What the windows ask of code built elsewhere: the application's services, and what the case
// windows' presentation asks of the options dialog (its colouring routines and its showing).
// Each is installed by its owner at start; using one before it is installed is a programming
// error (std::logic_error), never a silent no-op.

#include "reports/report_view.h"

#include <functional>

namespace presentation {

// The application's own procedures a window's menu runs; the application implements them and
// installs them at start. A window calls them only from its handlers.
class AppServices {
public:
    virtual ~AppServices() = default;
    // File > Exit: the settings are saved, then the program ends.
    virtual void exitProgram() = 0;
    virtual void saveSettings() = 0;
    // The cabin configuration chosen (ConfigNo) shown on every window that ticks it.
    virtual void applyConfig() = 0;
    // The SID-gradient unit (percent or ft/nm) shown on the takeoff window.
    virtual void applySIDUnits() = 0;
    // What the reports read of the main windows' controls as they stand now; a window that
    // is not loaded contributes nothing.
    virtual reports::WindowsView windowsView() = 0;
};

// The services the application installed; asking before it did is a programming error
// (std::logic_error), never a silent no-op.
AppServices& appServices();
void setAppServices(AppServices* services);

struct DisplayServices {
    std::function<void()> doCommandInvertBlack;        // night view on both case windows
    std::function<void()> doCommandCancelInvertBlack;  // day-view base colours on both
    std::function<void()> doCommandInvert;             // colour exchange on the takeoff window
    std::function<void()> showOptionsDialog;           // the display options dialog, modeless
    // Whether the program offers the options dialog: the case windows' entry that opens it is
    // enabled only then.
    bool optionsDialogOffered = false;
};

DisplayServices& displayServices();

// Runs a display service; one not installed throws std::logic_error.
void call(const std::function<void()>& service);

}  // namespace presentation
