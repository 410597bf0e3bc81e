#pragma once
// Small interfaces over what the desktop provides (message boxes, file dialogs, screen
// metrics, the clock and the end of the program), so that tests can stand in for them.

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <filesystem>
#include <optional>
#include <vector>

class FileWriteError;

namespace ui {

class Timer;

// Message-box buttons, icons and answers, with the classic numeric values.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
    vbRetryCancel = 5,
    // OK and Cancel, OK captioned "Install": answered vbOK or vbCancel.
    vbInstallCancel = 6,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
};
enum MsgBoxResult : int {
    vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7,
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows a message and returns the button pressed (MsgBoxResult).
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    // File dialogs; the filter is written "Airport (*.a3c)|*.a3c|...". No answer when cancelled.
    virtual std::optional<QString> openFileName(const QString& title, const QString& filter,
                                                const QString& initialDir) = 0;
    // `chosenType`, when given, receives the file type chosen in the dialog: 1 for the
    // filter's first type, 2 for its second, ...
    virtual std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                                const QString& initialDir, int* chosenType = nullptr) = 0;
    // The user picks one of `items` (none chosen at first); its index, or none when cancelled.
    virtual std::optional<int> chooseItem(const QString& title, const QString& prompt, const QStringList& items) = 0;
};

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual double logicalDpi() const = 0;          // dots per inch used for twips
    virtual double screenWidthTwips() const = 0;
    virtual double screenHeightTwips() const = 0;
    virtual double workAreaHeightTwips() const = 0;  // screen less the task bar
    // The work area of every screen of the desktop, in pixels, the first screen's first; by
    // default the one screen above, at 0,0.
    virtual std::vector<QRect> workAreas() const;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds on a count that never goes back, for how long a wait has lasted.
    virtual qint64 elapsedMs() const = 0;
    // A timer asks to tick after intervalMs (counted from now); disarm stops it.
    virtual void arm(Timer& timer, int intervalMs) = 0;
    virtual void disarm(Timer& timer) = 0;
};

// The installed implementations; the desktop ones until a test installs its own.
Dialogs& dialogs();
ScreenMetrics& screen();
Clock& systemClock();
void setDialogs(Dialogs* d);        // nullptr restores the desktop one
void setScreen(ScreenMetrics* s);
void setClock(Clock* c);

// Convenience: MsgBox prompt, buttons, title.
int msgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());

// What the user is told when a file the user chose cannot be written: the file and the
// system's reason, and that the drive may be read-only only when the system refused the
// write as such (a read-only drive, a file or folder the user may not write).
// The cause is the real one (a read-only drive, or no right to write there), and what the
// pilot can do follows: free space on the drive of `folder`, or choose another folder.
QString FileAccessErrorMessage(const FileWriteError& failure, const std::filesystem::path& folder = {});

// Asks, under `title`, whether the file the user chose, which is there, is to be replaced,
// naming the file a write would replace: where `path` is a link, the file it leads to. A link
// that no write follows (another user's) is said instead, with no question: false, as No.
bool askReplace(const QString& path, const QString& title);

// Ends the program at once: every form is discarded without its unload handlers and the
// event loop stops. Tests read programEnded() and clear it with resetProgramEnded().
void endProgram();
bool programEnded();
void resetProgramEnded();

// Runs a handler the desktop called (a click, a key, a tick) and tells whether it ran to its
// end. A file that could not be written (FileWriteError) stops the handler at that step: the
// failure is shown and the program goes on, every window and typed value in place, so the
// next switch, close or save tries again (the file is said to be left as it was only when
// it is known to be). Any other error that escapes is shown, what can still be saved is
// saved (see setLastSave), and the program ends, so nothing goes on after a failed step.
bool runGuarded(const std::function<void()>& handler);

// File > Exit or the close of the last main window, after a save that failed: the failure
// is said and the pilot is asked whether to end without saving. `fileKept`: whether the file
// is known to be as it was, which is then said too (else the failure says what it holds).
// True: he ends it, and nothing further is written; false: the program goes on with every
// entry in place.
bool askEndWithoutSaving(const QString& failure, bool fileKept = true);

// What is saved before the program ends on an error it cannot go on from; nothing until the
// application installs it. Its own failures are ignored: the program ends all the same.
void setLastSave(std::function<void()> save);

// Converts a "Description|*.ext|..." filter into the desktop dialog's form.
QString dialogFilter(const QString& pipeFilter);

// The file a save dialog's answer stands for. A name that ends in the extension of one of the
// filter's types ("rep1.RTF", in any case) is of that type; any other name is of the type
// chosen in the dialog and gets its extension ("ws1" becomes "ws1.a3c"), so that the file is
// written in that type's format and an open dialog with that type lists it.
struct SaveTarget {
    QString path;
    int type = 1;  // 1 for the filter's first type, ...
};
SaveTarget SaveTargetOf(const QString& name, const QString& pipeFilter, int chosenType);
// The type of the filter whose extension `name` ends in, in any case, as SaveTargetOf finds
// it: 1 for the first; nothing when it ends in none of them. An open dialog's file is read in
// the format its ending names, as it was written.
std::optional<int> FilterTypeOf(const QString& name, const QString& pipeFilter);

}  // namespace ui
