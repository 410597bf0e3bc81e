/*
 * Desktop versions of the dialog, screen and clock interfaces, held in file-level objects that
 * dialogs(), screen() and systemClock() return until a set call installs another. Every dialog
 * takes its owner from RaisedBy before it shows and hands the keyboard back after it closes.
 * runGuarded wraps handlers: a FileWriteError is shown and the program goes on, while any other
 * std::exception runs the installed last save and then endProgram. The filter helpers turn a
 * pipe-separated filter into Qt's form and map file names to 1-based type numbers.
 */
#include "windows/ui/seams.h"

#include "core/storage/filereason.h"

#include "core/storage/atomicfile.h"

#include "windows/ui/controls.h"
#include "windows/ui/form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <utility>

namespace ui {

namespace {

// A message or file dialog belongs to the window that raised it, the active one: the desktop
// keeps it over that window and hands the keyboard back to it when it closes. Without an
// owner the desktop may activate another window instead (the disabled window behind a
// borderless tool window, say), and no key reaches the program until a click.
class RaisedBy {
public:
    // A disabled window raises nothing (a dialog of it would be disabled with it). Right after
    // a dialog has closed the desktop may not have activated its window yet: a message then
    // (a file refused right after its file dialog) is raised by the window handed back.
    RaisedBy()
    {
        QWidget* active = QApplication::activeWindow();
        // activeWindow is null in the gap after a dialog closes; the window the last dialog handed
        // back is tried then.
        if (!active) active = handedBack();
        // Otherwise m_window stays null and the dialog is made without a parent.
        if (active && active->isVisible() && active->isEnabled()) m_window = active;
    }
    QWidget* window() const { return m_window; }
    // The keyboard goes back to the window the dialog belonged to, and to the box that window
    // gives the focus, whatever the desktop chose to activate.
    void giveBack() const
    {
        // Recorded even when null, for the next RaisedBy that finds no active window.
        handedBack() = m_window;
        if (m_window && m_window->isVisible() && m_window->isEnabled()) m_window->activateWindow();
    }

private:
    static QPointer<QWidget>& handedBack()
    {
        // A single static shared by every RaisedBy; as a QPointer it turns null when its widget is
        // destroyed, so a discarded window is never handed back.
        static QPointer<QWidget> window;
        return window;
    }
    QPointer<QWidget> m_window;
};

class DesktopDialogs final : public Dialogs {
public:
    int msgBox(const QString& prompt, int style, const QString& title) override
    {
        const RaisedBy owner;
        // Made on the heap: the owner may be discarded while the message is up, and takes it
        // along then.
        QPointer<QMessageBox> held = new QMessageBox(owner.window());
        QMessageBox& box = *held;
        // An empty title gets the program's default caption.
        box.setWindowTitle(title.isEmpty() ? QStringLiteral("Tavrin 770") : title);
        // Plain text: a message quotes files (a cabin line, a path), and markup in one would
        // have the box load the pictures it names.
        box.setTextFormat(Qt::PlainText);
        // Turns CRLF into LF, so a prompt written with "\r\n" breaks each line once.
        box.setText(QString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        // 0x70 keeps the icon bits 16, 32, 48 and 64. For example vbYesNo + vbQuestion = 36, and
        // 36 & 0x70 = 32 gives Question; any other value shows no icon.
        switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        using B = QMessageBox::StandardButton;
        QMessageBox::StandardButtons buttons;
        // 0x7 keeps the button bits: 36 & 7 = 4 gives Yes and No. vbOKOnly, and 7, show OK alone.
        switch (style & 0x7) {
        case vbOKCancel:
        case vbInstallCancel: buttons = B::Ok | B::Cancel; break;
        case vbAbortRetryIgnore: buttons = B::Abort | B::Retry | B::Ignore; break;
        case vbYesNoCancel: buttons = B::Yes | B::No | B::Cancel; break;
        case vbYesNo: buttons = B::Yes | B::No; break;
        case vbRetryCancel: buttons = B::Retry | B::Cancel; break;
        default: buttons = B::Ok; break;
        }
        box.setStandardButtons(buttons);
        // Only the caption changes: pressing it still answers vbOK.
        if ((style & 0x7) == vbInstallCancel) box.button(B::Ok)->setText(QStringLiteral("Install"));
        const int pressed = box.exec();
        // If the owner was destroyed while the box was up, held is already null and the delete
        // does nothing.
        delete held;
        owner.giveBack();
        // exec returns the StandardButton pressed; any answer not listed, Ok included, maps to
        // vbOK.
        switch (pressed) {
        case B::Cancel: return vbCancel;
        case B::Abort: return vbAbort;
        case B::Retry: return vbRetry;
        case B::Ignore: return vbIgnore;
        case B::Yes: return vbYes;
        case B::No: return vbNo;
        default: return vbOK;
        }
    }

    std::optional<QString> openFileName(const QString& title, const QString& filter,
                                        const QString& initialDir) override
    {
        const RaisedBy owner;
        const QString f = QFileDialog::getOpenFileName(owner.window(), title, initialDir, dialogFilter(filter));
        owner.giveBack();
        // Qt returns an empty name when the dialog is cancelled.
        if (f.isEmpty()) return std::nullopt;
        return f;
    }

    std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                        const QString& initialDir, int* chosenType) override
    {
        // The forms decide about replacing a file themselves; the dialog asks nothing.
        const QString filters = dialogFilter(filter);
        QString selected;
        const RaisedBy owner;
        const QString f = QFileDialog::getSaveFileName(owner.window(), title, initialDir, filters, &selected,
                                                       QFileDialog::DontConfirmOverwrite);
        owner.giveBack();
        if (f.isEmpty()) return std::nullopt;
        // selected is the filter line the user chose, and its position among the ";;"-split lines
        // plus one is the type: the second line gives 2. A line not found gives -1 + 1 = 0, which
        // max raises to 1.
        if (chosenType) *chosenType = std::max<int>(1, static_cast<int>(filters.split(QStringLiteral(";;")).indexOf(selected)) + 1);
        return f;
    }

    std::optional<int> chooseItem(const QString& title, const QString& prompt, const QStringList& items) override
    {
        const RaisedBy owner;
        bool ok = false;
        const QString picked = QInputDialog::getItem(owner.window(), title,
                                                     QString(prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")),
                                                     items, 0, false, &ok);
        owner.giveBack();
        // A cancel, or a picked text not among items, gives nothing. With duplicate items, the
        // first index is returned.
        if (!ok) return std::nullopt;
        const qsizetype at = items.indexOf(picked);
        if (at < 0) return std::nullopt;
        return static_cast<int>(at);
    }
};

}  // namespace

std::vector<QRect> ScreenMetrics::workAreas() const
{
    // Twips become pixels as twips * dpi / 1440, rounded: 15360 twips at 96 dpi gives 1024.
    auto px = [this](double twips) { return static_cast<int>(std::lround(twips * logicalDpi() / 1440.0)); };
    return {QRect(0, 0, px(screenWidthTwips()), px(workAreaHeightTwips()))};
}

namespace {

class DesktopScreen final : public ScreenMetrics {
public:
    double logicalDpi() const override
    {
        const QScreen* s = QGuiApplication::primaryScreen();
        // Falls back to 96 dpi when Qt reports no primary screen.
        return s ? s->logicalDotsPerInchY() : 96.0;
    }
    double screenWidthTwips() const override { return pixels(true, false); }
    double screenHeightTwips() const override { return pixels(false, false); }
    double workAreaHeightTwips() const override { return pixels(false, true); }

    std::vector<QRect> workAreas() const override
    {
        std::vector<QRect> areas;
        const QScreen* primary = QGuiApplication::primaryScreen();
        // The primary screen goes first and the rest follow in Qt's order, so index 0 is always
        // the first screen.
        if (primary) areas.push_back(primary->availableGeometry());
        for (const QScreen* s : QGuiApplication::screens())
            if (s != primary) areas.push_back(s->availableGeometry());
        // With no screens at all, the one-rectangle default built from the twips metrics is used.
        if (areas.empty()) return ScreenMetrics::workAreas();
        return areas;
    }

private:
    double pixels(bool width, bool workArea) const
    {
        const QScreen* s = QGuiApplication::primaryScreen();
        // With no screen, 1024 by 768 pixels at 15 twips each, which matches the 96 dpi fallback
        // (1440 / 96 = 15).
        if (!s) return width ? 1024 * 15.0 : 768 * 15.0;
        const QRect r = workArea ? s->availableGeometry() : s->geometry();
        // Pixels become twips as px * 1440 / dpi: 1920 px at 96 dpi gives 28800.
        return (width ? r.width() : r.height()) * 1440.0 / logicalDpi();
    }
};

class DesktopClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsedMs() const override
    {
        // Started on the first call, so the count runs from that call, not from program start.
        static const QElapsedTimer started = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return started.elapsed();
    }
    // Each Timer carries its own native timer; starting it again counts the interval from now.
    void arm(Timer& timer, int intervalMs) override { timer.nativeTimer().start(intervalMs); }
    void disarm(Timer& timer) override { timer.nativeTimer().stop(); }
};

DesktopDialogs desktopDialogs;
DesktopScreen desktopScreen;
DesktopClock desktopClock;
// These pointers are what the accessors return; the set functions below point them back at the
// desktop objects when given nullptr.
Dialogs* currentDialogs = &desktopDialogs;
ScreenMetrics* currentScreen = &desktopScreen;
Clock* currentClock = &desktopClock;
// Set only by endProgram and cleared only by resetProgramEnded.
bool ended = false;

}  // namespace

Dialogs& dialogs() { return *currentDialogs; }
ScreenMetrics& screen() { return *currentScreen; }
Clock& systemClock() { return *currentClock; }
void setDialogs(Dialogs* d) { currentDialogs = d ? d : &desktopDialogs; }
void setScreen(ScreenMetrics* s) { currentScreen = s ? s : &desktopScreen; }
void setClock(Clock* c) { currentClock = c ? c : &desktopClock; }

int msgBox(const QString& prompt, int style, const QString& title)
{
    return dialogs().msgBox(prompt, style, title);
}

void endProgram()
{
    // The flag is set before the forms are discarded. QCoreApplication::exit only asks the event
    // loop to stop, and control returns to the caller.
    ended = true;
    discardAllForms();
    QCoreApplication::exit(0);
}

bool programEnded() { return ended; }
void resetProgramEnded() { ended = false; }

namespace {

std::function<void()>& lastSave()
{
    // A function-local static, so it exists before any setLastSave call; it stays empty until one
    // is made.
    static std::function<void()> save;
    return save;
}

}  // namespace

void setLastSave(std::function<void()> save) { lastSave() = std::move(save); }

namespace {

QString RemedyLine(const FileWriteError& failure, const std::filesystem::path& folder)
{
    const std::string remedy = WriteRemedy(failure.code(), folder, false);
    // An empty remedy adds no line at all.
    return remedy.empty() ? QString() : QStringLiteral("\r\n") + QString::fromStdString(remedy);
}

}  // namespace

QString FileAccessErrorMessage(const FileWriteError& failure, const std::filesystem::path& folder)
{
    return QStringLiteral("Path or File Access Error!\r\n") + QString::fromStdString(WriteRefusedHeading(failure.code())) +
           QStringLiteral("The file was not saved: ") + QString::fromStdString(failure.what()) + QStringLiteral(".") +
           RemedyLine(failure, folder);
}

bool askReplace(const QString& path, const QString& title)
{
    std::filesystem::path written;
    try {
        written = FileWrittenFor(std::filesystem::path(path.toStdString()));
    } catch (const FileWriteError& e) {
        // FileWrittenFor refused the path. Its reason is shown, and the answer is false, as No,
        // without asking.
        dialogs().msgBox(QString::fromStdString(e.what()) + QStringLiteral(".\r\nPlease choose another name."),
                         vbExclamation, title);
        return false;
    }
    const QString target = QString::fromStdString(written.string());
    // The link line is added only when the file a write would replace differs from the path
    // chosen.
    const QString link = target == path ? QString()
                                        : QStringLiteral("\r\nIt is a link: the file replaced is\r\n") + target;
    return dialogs().msgBox(QStringLiteral("File Already Exists!\r\n") + path + link +
                                QStringLiteral("\r\nDo You Want to Replace It?"),
                            vbYesNo + vbQuestion, title) == vbYes;
}

bool askEndWithoutSaving(const QString& failure, bool fileKept)
{
    // fileKept adds the sentence that the file is unchanged; both forms end in a blank line before
    // the question.
    return dialogs().msgBox(failure + (fileKept ? QStringLiteral("\r\n\r\nThe file is left as it was. ")
                                                : QStringLiteral("\r\n\r\n")) +
                                QStringLiteral("End the program without saving?\r\n(No: the program stays open "
                                               "with your entries on the screen.)"),
                            vbYesNo + vbExclamation, QString()) == vbYes;
}

bool runGuarded(const std::function<void()>& handler)
{
    // The handler's form, and any other, outlives the handler and every wait inside it.
    const KeepDiscardedForms keep;
    try {
        // An empty handler counts as run to its end.
        if (handler) handler();
        return true;
    } catch (const FileWriteError& e) {
        dialogs().msgBox(QString::fromUtf8(e.what()) +
                             (e.fileKept() ? QStringLiteral("\r\n\r\nThe file is left as it was and your entries "
                                                            "stay on the screen; the next save tries again.")
                                           : QStringLiteral("\r\n\r\nYour entries stay on the screen; the next "
                                                            "save tries again.")),
                         vbExclamation, QString());
        return false;
    } catch (const std::exception& e) {
        // What can be saved is saved first; taken out while it runs, so that a failure inside
        // it does not save again.
        if (std::function<void()> save = std::exchange(lastSave(), nullptr)) {
            try {
                save();
            } catch (...) {
            }
            lastSave() = std::move(save);
        }
        // The message is shown before endProgram discards the forms.
        dialogs().msgBox(QString::fromUtf8(e.what()), vbCritical, QString());
        endProgram();
        return false;
    }
}

QString dialogFilter(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are read in description and pattern pairs; an odd trailing part is dropped. "Airport
    // (*.a3c)|*.a3c|Text|*.txt;*.csv" gives "Airport (*.a3c);;Text (*.txt *.csv)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString desc = parts[i];
        // The description often repeats the pattern already: "Airport (*.a3c)".
        if (desc.contains(QLatin1Char('(')))
            out << desc;
        else
            out << QStringLiteral("%1 (%2)").arg(desc, patterns);
    }
    return out.join(QLatin1String(";;"));
}

namespace {

// The extension of each type: its first pattern without the "*" ("*.txt" gives ".txt").
QStringList FilterExtensions(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList extensions;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Only the pattern before the first ';' counts: "*.txt;*.csv" gives ".txt", and a bare "*"
        // gives "".
        QString pattern = parts[i + 1].section(QLatin1Char(';'), 0, 0).trimmed();
        if (pattern.startsWith(QLatin1Char('*'))) pattern.remove(0, 1);
        extensions << pattern;
    }
    return extensions;
}

}  // namespace

std::optional<int> FilterTypeOf(const QString& name, const QString& pipeFilter)
{
    const QStringList extensions = FilterExtensions(pipeFilter);
    for (qsizetype t = 0; t < extensions.size(); ++t) {
        const QString& ext = extensions[t];
        // size > 1 skips an empty or one-character extension. The name must be longer than the
        // extension, so ".a3c" alone matches nothing. The first matching type wins.
        if (ext.size() > 1 && name.size() > ext.size() && name.endsWith(ext, Qt::CaseInsensitive))
            return static_cast<int>(t) + 1;
    }
    return std::nullopt;
}

SaveTarget SaveTargetOf(const QString& name, const QString& pipeFilter, int chosenType)
{
    // A name already ending in one of the filter's extensions keeps that name and its type,
    // whatever type was chosen in the dialog.
    if (const std::optional<int> type = FilterTypeOf(name, pipeFilter)) return {name, *type};
    const QStringList extensions = FilterExtensions(pipeFilter);
    // A filter with no types leaves the name as it is, as type 1.
    if (extensions.isEmpty()) return {name, 1};
    // An out-of-range chosenType falls back to 1. "ws1" with "Airport|*.a3c" and type 1 gives
    // "ws1.a3c".
    const int type = chosenType >= 1 && chosenType <= extensions.size() ? chosenType : 1;
    return {name + extensions[type - 1], type};
}

}  // namespace ui
