#pragma once
// The application's own procedures that move the shared state in and out of the windows:
// start-up and exit, the settings file, the configuration and SID-unit display, and what the
// reports read of the windows.

#include "core/settingsfile.h"
#include "reports/report_view.h"

#include <string>

// Start-up: fixed values, the installation, the settings file, then the terms of use or the
// splash screen. A settings file that cannot be read ends the program with a message naming
// the file and the line, before any window is shown and without writing anything.
void Main();
void Main(const std::string& programFolder);

// What the pilot can do about a settings file the program cannot start from (a settings::Error
// of `line`, 0 when the file as a whole could not be read; `present`: whether anything stands
// under its name): give back the right to read a file he may not read, move away what is no
// file, mend the line named, or take the settings the program's sources ship (the program
// folder keeps no copy of them), which costs the entries and choices saved in the file there.
std::string SettingsRecovery(int line, bool present);

// From now on every end from outside ends the program as File > Exit does: a SIGTERM (a
// shutdown), a SIGHUP (its terminal closed) or a SIGINT (Ctrl+C there) once the event loop
// runs, the desktop's log-out when its session manager asks, and a display that is gone,
// whose windowing system calls exit(). The cabin loading while weight and balance is in use
// (with the loads the configuration window holds aside put back first) and the settings are
// saved, with no question asked (what would be shown is written to the error output), and
// the program ends.
void SaveAndEndOnTerminate();
// The save when the windowing system ends the program by exit() (its display gone), armed once
// the program has started: call after Main().
void SaveAtExitFromNowOn();

// The same save, for an event loop that stopped though the program did not end it; nothing
// once it did.
void SaveBeforeAnEndFromOutside();

// Every case computes on the runway the installed database gives. The settings file keeps each
// takeoff and landing case's airport line and runway figures but not the runway end they were
// written from nor its displaced threshold: run once the first window is on the screen, and
// after every install. Each case whose airport line names an airport by its identifier is filled
// again from the end it was written for (the end of its designator where this run picked it, else
// the end whose pick writes exactly its figures), so that the landing note, a transfer, a
// worksheet and the card have them; where that end cannot be found (no database, no such airport
// or end, or at a start figures no end writes now) the case's length and threshold are
// "unknown", so that Go asks for the length. The pilot is told which cases changed.
void FindPickedEndsAgain();
// The same for case `column` of `window` alone (a worksheet opened into it).
void FindPickedEndAgain(MainWindow window, int column);

// Saves the settings file, then ends the program at once. When the file cannot be written
// the pilot is asked whether to end without saving; true when the program ended.
bool SaveSettingsAndEnd();

// The pilot ends the program from main window `from` (its File > Exit, or the close box of the
// last main window): first the question whether text typed and unsaved in an open Save/Print
// window may go, then the cabin loading when `from` is weight and balance, then
// SaveSettingsAndEnd. True when the program ended; false leaves every window as it was.
bool EndProgramFrom(MainWindow from);

// Reads the whole settings file, checks it, and only then fills the shared state and the
// takeoff, landing and enroute windows (creating them hidden). Throws settings::Error when
// the file is missing, short or holds a value its target cannot take; nothing is applied then.
void LoadSettings();
// The two halves of LoadSettings: the file read and checked (throws settings::Error), and
// its values put into the shared state and the windows (at a switch, the start-up display
// values stay out: the scheme and colours in force are kept).
settings::Values ReadSettings();
void ApplySettings(const settings::Values& values, settings::LoadAt at = settings::LoadAt::Start);

// Replaces the settings file with the current state (atomically: a failed write leaves the
// old file and throws FileWriteError).
void SaveSettings();

// What becomes of the results the performance windows keep when their result boxes are reset:
// a configuration chosen takes them off the windows and the reports alike; a settings load
// (the start, a switch) shows each again beside the entries it was computed from.
enum class KeptResults { TakenOff, ShownAgain };

// Shows the cabin configuration (menu ticks, label) and resets the result boxes and the
// identification labels of the performance windows.
void ApplyConfig(KeptResults results);

// Shows the unit in which the SID gradient is entered (menu ticks, item-11 labels).
void ApplySIDUnits();

// What the reports read of the main windows' controls as they stand now; a window that is not
// loaded contributes nothing.
reports::WindowsView ReadMainWindows();

// The settings file of the program folder.
std::string SettingsFilePath();
