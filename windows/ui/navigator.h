#pragma once
// What a window reaches of the other windows: the switch to another main window with its
// hand-over, the closing rule and the secondary windows its menus open (the application's own
// procedures are presentation::AppServices). The application implements it and is the only
// place that knows every window; a window calls it and includes no other window.

#include "core/appstate.h"
#include "windows/ui/controls.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>

namespace ui {

class Form;

// Windows a main window opens beside itself.
enum class Secondary {
    AirportData,     // the opener disables itself; the window re-enables it when it closes
    DatabaseUpdate,  // beside the opener, which stays enabled
    PrintOptions,    // the opener disables itself; the dialog re-enables it when done
    SaveOutput,      // beside the opener, which stays enabled
    Help,
    Licence,
    About,
};

class Navigator {
public:
    virtual ~Navigator() = default;

    // Leaves `from` for `to` by the switching steps; `from` is closed afterwards and nothing
    // of it may be touched. A settings file that cannot be written stops the switch with
    // `from` as it was (FileWriteError goes on to the caller).
    virtual void switchTo(MainWindow from, MainWindow to) = 0;

    // The closing rule of a main window being closed: false keeps it open.
    virtual bool mainWindowClosing(MainWindow closing) = 0;
    // The display options dialog is on the screen (asking does not create it).
    virtual bool optionsDialogOpen() const = 0;

    // Whether this program offers the window; an entry that opens one it does not offer
    // stays disabled.
    virtual bool offers(Secondary s) const = 0;
    virtual void open(Secondary s) = 0;
    // The details window, showing `text` as the account of what window `of` computed.
    virtual void showDetails(MainWindow of, const std::string& text) = 0;
    // An open details window shows `text` as the account of window `of`; a closed one stays closed.
    virtual void showDetailsIfOpen(MainWindow of, const std::string& text) = 0;
    // An open details window that shows the account of window `of` takes `text` in its place;
    // another window's account, and a closed details window, stay as they are.
    virtual void updateDetailsIfShowing(MainWindow of, const std::string& text) = 0;

    // The results of the main window in use changed: an open save/print window that shows the
    // report the program composed composes it anew; a text typed or opened there stays.
    virtual void reportChanged() {}

    // At start: the main window in use (the enroute window when FormInUse names none).
    virtual void showMainWindowInUse() = 0;

    // The main window when it is loaded; nullptr otherwise.
    virtual Form* loadedMainWindow(MainWindow w) = 0;
};

// The navigator the application installed; a window asks it only from its handlers.
Navigator& navigator();
void setNavigator(Navigator* n);

// A position handed over between the windows, in whole twips: halves go to the even twip.
int WholeTwips(double twips);

// A menu entry that opens a secondary window: enabled while the program offers it, and doing
// nothing if it is no longer offered when clicked.
void offerEntry(MenuItem& entry, Secondary s, const std::function<void()>& action);

}  // namespace ui
