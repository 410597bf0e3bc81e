#include "airports/dbupdate_files.h"
#include "airports/edition_check.h"
#include "core/appstate.h"
#include "core/storage/asciitext.h"
#include "core/storage/atomicfile.h"
#include "core/storage/file_owners.h"
#include "core/storage/filereason.h"
#include "core/storage/folderlock.h"
#include "core/installation.h"
#include "core/storage/programfile.h"
#include "core/settingsfile.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/airports/frmarptdb.h"
#include "windows/airports/frmdbupdate.h"
#include "windows/app/application.h"
#include "windows/app/navigator.h"
#include "windows/app/unkeptsettings.h"
#include "windows/cases/runway_length.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/options/formoptions.h"
#include "windows/reports/formfilesave.h"
#include "windows/startup/formlicence.h"
#include "windows/startup/formsplash.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/seams.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Runs `work` once, after `window` (or a widget in it) has been painted for the first time;
// never when the window is discarded first.
void AfterFirstPaint(QWidget* window, std::function<void()> work)
{
    class Watch : public QObject {
    public:
        Watch(QWidget* window, std::function<void()> work) : QObject(window), window_(window), work_(std::move(work))
        {
            qApp->installEventFilter(this);
        }
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window_) {
                qApp->removeEventFilter(this);
                // Queued, so the paint is finished and on the screen when the work starts.
                QMetaObject::invokeMethod(window_, std::move(work_), Qt::QueuedConnection);
                deleteLater();
            }
            return false;
        }

    private:
        QWidget* window_;
        std::function<void()> work_;
    };
    new Watch(window, std::move(work));
}

// Whether anything stands under the settings file's name, readable or not.
bool settingsFilePresent()
{
    std::error_code ec;
    return std::filesystem::symlink_status(SettingsFilePath(), ec).type() != std::filesystem::file_type::not_found;
}

}  // namespace

std::string SettingsRecovery(int line, bool present)
{
    const std::string file = settings::FileName;
    const std::string shipped = "the " + file + " of the data folder of the program's sources";
    if (!present)
        return "To start the program, copy " + shipped + " into the program folder (a build of the program puts it "
               "there when the folder has none).";
    const std::string path = SettingsFilePath();
    if (line == 0) {
        // There, but not read: what stands in the way is put right, and the file's entries stay.
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(path, ec);
        if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            return "To start the program, move what stands under the name " + file + " out of the program folder "
                   "(it is no settings file), and copy " + shipped + " into the program folder.";
        if (::access(path.c_str(), R_OK) != 0 && errno == EACCES) {
            struct stat st {};
            const bool own = ::stat(path.c_str(), &st) == 0 && st.st_uid == ::geteuid();
            const passwd* me = ::getpwuid(::geteuid());
            const std::string quoted = ShellQuoted(path);
            const std::string command = own ? "chmod u+rw " + quoted
                                            : "sudo chown " + std::string(me ? me->pw_name : "$(id -un)") + " " + quoted;
            return "To start the program, give the user who runs it the right to read and write " + file +
                   " (" + command + "); the entries and display choices saved in it are kept.";
        }
    }
    const std::string replaced = "replace it with " + shipped + " (the entries and display choices saved in this "
                                 "one are then lost).";
    if (line == 0) {
        // UTF-16 text keeps every entry: written again as 8-bit text, it reads as it is.
        const std::optional<std::string> bytes = ReadFileBytes(path);
        const TextBytesKind kind = bytes ? JudgeTextBytes(*bytes) : TextBytesKind::Text;
        if (kind == TextBytesKind::Utf16WithMark || kind == TextBytesKind::Utf16WithoutMark)
            return "To start the program, save " + file + " in the program folder again as Windows-1252 text with a "
                   "text editor (the entries and display choices saved in it are kept), or " + replaced;
    }
    if (line <= 0) return "To start the program, " + replaced;
    return "To start the program, correct line " + std::to_string(line) + " of " + file +
           " in the program folder with a text editor, or " + replaced;
}

namespace {

// What the start says of the files it reads its data from when another user's stand there:
// he may change them whenever he likes, so they are not taken without a word.
QString AnotherUsersFilesMessage(const std::vector<AnotherUsersProgramFile>& files)
{
    QString list;
    bool installation = false, database = false, otherCase = false;
    for (const AnotherUsersProgramFile& f : files) {
        if (!f.usersOwn.empty()) continue;
        list += QStringLiteral("    %1 (%2)\r\n").arg(QString::fromStdString(f.name), QString::fromStdString(f.owner));
        // Only a file the user saves herself is written anew beside his of other capitals.
        otherCase = otherCase || std::any_of(ProgramFolderOwnFiles().begin(), ProgramFolderOwnFiles().end(),
                                             [&](std::string_view own) {
                                                 return own != f.name && AsciiEqualIgnoringCase(own, f.name);
                                             });
        installation = installation || AsciiEqualIgnoringCase(f.name, InstallationFileName);
        database = database || !std::any_of(ProgramFolderOwnFiles().begin(), ProgramFolderOwnFiles().end(),
                                            [&](std::string_view own) { return AsciiEqualIgnoringCase(own, f.name); });
    }
    return QStringLiteral("These files of the program folder belong to another user, who may change them at any "
                          "time:\r\n") +
           list +
           QStringLiteral("\r\nThe program uses them as they are. It writes nothing into another user's file: where "
                          "this folder lets you replace one, a save replaces it with a file of your own; where it does "
                          "not (a folder anyone may write in that keeps each file to its owner), what you change in it "
                          "is not saved, and the save says so.") +
           (otherCase ? QStringLiteral("\r\nA save of a file named above in other capitals than the program's "
                                       "writes a file of your own under the program's name beside it, which is "
                                       "read from then on.")
                      : QString()) +
           (installation ? QStringLiteral("\r\nInstallation.ini names the aircraft identification and the server "
                                          "of the database update, which takes no server from another user's file.")
                         : QString()) +
           (database ? QStringLiteral("\r\nThe airports and runways the airport window shows come from the database "
                                      "files named above.")
                     : QString()) +
           QStringLiteral("\r\n\r\nTo work with files of your own only, copy the program folder to a folder that "
                          "only you may write in and start the program from there.");
}

// What the start says of files of another user that stand beside the user's own of the same
// name in another case: they are not read, now or later.
QString PassedOverFilesMessage(const std::vector<AnotherUsersProgramFile>& files)
{
    QString list;
    for (const AnotherUsersProgramFile& f : files)
        if (!f.usersOwn.empty())
            list += QStringLiteral("    %1 (%2), beside your %3\r\n")
                        .arg(QString::fromStdString(f.name), QString::fromStdString(f.owner),
                             QString::fromStdString(f.usersOwn));
    if (list.isEmpty()) return {};
    return QStringLiteral("These files of the program folder belong to another user and are not read:\r\n") + list +
           QStringLiteral("\r\nEach has the name of a file of yours in another case of its letters. The program "
                          "reads and saves your own file, and never takes another user's in its place, whenever he "
                          "puts it there.");
}

// What the start says when another user's process holds the program folder.
QString ForeignHoldMessage(const FolderHoldResult& hold, const QString& folder)
{
    const QString user = QString::fromStdString(hold.detail);
    const QString holder = hold.holder.empty() ? QStringLiteral("a process") : QString::fromStdString(hold.holder);
    return QStringLiteral("This program folder is held by another user, %1: %2 of %1 holds %3.\r\n%4\r\n\r\n"
                          "It may be a copy of the program that %1 runs from this folder, or any other process of "
                          "%1's; while it holds the folder, no second copy may run here, since two copies at once "
                          "undo each other's saved settings and cabin files. Only %1 or the administrator can end "
                          "that process. To run the program now, copy this program folder to a folder of your own "
                          "and start it from there.\r\n\r\nThis copy will now end.")
        .arg(user, holder, QString::fromStdString(hold.held), folder);
}


// What the start says of an installation file that gives no aircraft identification for
// a reason the pilot can put right; nothing when it gives one, or when its line gives an
// empty one on purpose.
std::optional<QString> InstallationMessage(const Installation& inst, const QString& programFolder)
{
    const QString file = QString::fromLatin1(InstallationFileName);
    if (!inst.ReadFailure.empty())
        return QStringLiteral("The installation file %1 in the program folder cannot be read: %2.\r\n"
                              "Until it is mended, cards and captions carry no aircraft identification "
                              "or owner's notice, and the airport database update has no server.")
            .arg(file, QString::fromStdString(inst.ReadFailure));
    if (inst.Missing)
        return QStringLiteral("The installation file %1 is missing from the program folder %2.\r\n"
                              "Until it is there, cards and captions carry no aircraft identification or owner's "
                              "notice, and the airport database update has no server. Copy the %1 of the data "
                              "folder of the program's sources into the program folder (a build of the program "
                              "puts it there when the folder has none) and give the aircraft's identification "
                              "on its AircraftIdent line.")
            .arg(file, programFolder);
    if (inst.NoAircraftIdentLine)
        return QStringLiteral("The installation file %1 in the program folder has no AircraftIdent line, so cards "
                              "and captions carry no aircraft identification.\r\nAdd a line such as "
                              "AircraftIdent=N770MY to it, with the aircraft's identification.")
            .arg(file);
    return std::nullopt;
}

}  // namespace

namespace {

// A second copy on a folder in use would undo what the first one saves, and read what it
// writes as its own: it says so and ends before it reads or writes anything there. Whether
// this copy goes on.
bool HoldTheFolderOrEnd(const std::string& programFolder, const QString& folderName)
{
    const FolderHoldResult hold = HoldProgramFolder(programFolder);
    if (hold.hold == FolderHold::InUse) {
        ui::msgBox(QStringLiteral("The program is already running from this folder:\r\n%1\r\n\r\n%2"
                                  "This copy will now end.")
                       .arg(folderName, hold.detail.empty() ? QString()
                                                            : QString::fromStdString(hold.detail) + "\r\n\r\n"),
                   ui::vbExclamation, QStringLiteral("Tavrin 770"));
        ui::endProgram();
        return false;
    }
    if (hold.hold == FolderHold::InUseByAnotherUser) {
        // Any process of his that holds the lock counts, a copy of the program or not: what
        // holds it is named, and what the user can do about it.
        ui::msgBox(ForeignHoldMessage(hold, folderName), ui::vbExclamation, QStringLiteral("Tavrin 770"));
        ui::endProgram();
        return false;
    }
    // Where the folder takes no lock, only its run file keeps a second copy off; something there
    // that is not the user's run file keeps every copy off, this one too, rather than let each
    // run unguarded.
    if (hold.hold == FolderHold::Refused) {
        QString why = QString::fromStdString(hold.detail);
        if (!why.isEmpty()) why[0] = why[0].toUpper();
        ui::msgBox(QStringLiteral("This program folder cannot be held against a second copy of the program:\r\n%1\r\n\r\n"
                                  "%2.\r\n\r\nTwo copies at once undo each other's saved settings and cabin files, "
                                  "so no copy runs from this folder while it stands there.\r\n\r\nThis copy will now end.")
                       .arg(folderName, why),
                   ui::vbExclamation, QStringLiteral("Tavrin 770"));
        ui::endProgram();
        return false;
    }
    // Where no lock can be held, nothing keeps a second copy off the folder: the pilot is told
    // what that means, and this copy goes on.
    if (hold.hold == FolderHold::Unlockable)
        ui::msgBox(QStringLiteral("This program folder cannot be locked against a second copy of the program:\r\n"
                                  "%1.\r\n\r\nThis copy goes on, but another copy started from this folder "
                                  "meanwhile is not stopped, and two copies at once undo each other's saved "
                                  "settings and cabin files. Run one copy at a time from this folder.")
                       .arg(QString::fromStdString(hold.detail)),
                   ui::vbExclamation, QStringLiteral("Tavrin 770"));
    return true;
}

// The folder as this copy finds it: an airport update cut short is finished or undone, files
// of another user and the installation are told, and the program's own figures are set.
void TakeOverTheFolder(const std::string& programFolder, const QString& folderName)
{
    AppState& s = App();
    s.AppPath = programFolder;
    if (const auto trouble = airports::RecoverInterruptedInstall(programFolder))
        ui::msgBox(QString::fromStdString(*trouble), ui::vbExclamation);
    s.AppVersion = "1.0.0";
    s.FormTop = 0;
    s.FormLeft = 0;
    if (const auto others = ProgramFilesOfAnotherUser(programFolder); !others.empty()) {
        if (std::any_of(others.begin(), others.end(), [](const auto& f) { return f.usersOwn.empty(); }))
            ui::msgBox(AnotherUsersFilesMessage(others), ui::vbExclamation);
        if (const QString passed = PassedOverFilesMessage(others); !passed.isEmpty())
            ui::msgBox(passed, ui::vbExclamation);
    }
    const Installation inst = ReadInstallation(programFolder);
    if (const std::optional<QString> said = InstallationMessage(inst, folderName)) ui::msgBox(*said, ui::vbExclamation);
    s.AircraftIdent = inst.AircraftIdent;
    s.AircraftModel = "Tavrin 770/770i";
    const std::string title = "     Tavrin T770     -" + s.AircraftModel + "-       " + inst.OwnerNotice;
    for (int n = 1; n <= 3; ++n) s.FormTitle[n] = title;
    s.SettingsFlag = true;
    s.NightView = false;
    s.WBTransferWeight = 0;
    s.MaxRampWeight = 15100;
    s.MaxTOWeight = 15000;
    s.MaxLandWeight = 15000;
    s.MinTOWeight = 10000;
    s.MinLandWeight = 10000;
    s.MaxZFWeight = 12500;
}

// The navigator, with everything the program offers besides the main windows.
void InstallTheWindows()
{
    InstallNavigator();
    AppNavigator& navigator = appNavigator();
    navigator.offerAirportWindows(true);
    navigator.offerReportWindows(true);
    navigator.offerDisplayOptions(true);
    InstallDisplayOptions();
}

// Whether the settings were read and this copy goes on. No fallback values: the program ends
// here, before any window is shown, and the settings file is left as it was.
bool LoadSettingsOrEnd()
{
    try {
        LoadSettings();
    } catch (const std::exception& e) {
        const auto* damaged = dynamic_cast<const settings::Error*>(&e);
        ui::msgBox(QString::fromUtf8(e.what()) + "\r\n\r\nThe program cannot start and will now end." +
                       (damaged ? QString::fromStdString("\r\n" + SettingsRecovery(damaged->line(), settingsFilePresent()))
                                : QString()),
                   ui::vbCritical, QStringLiteral("Tavrin 770"));
        ui::endProgram();
        return false;
    }
    return true;
}

// From here on an error the program cannot go on from first saves what it can: the cabin
// loading and the settings of this program folder, and only while every window they are
// written from is loaded (a window created anew holds no entries of the user).
void SaveWhatCanBeSavedOnAnError()
{
    ui::setLastSave([folder = App().AppPath] {
        if (App().AppPath != folder) return;
        if (ui::formLoaded<Form1WB>()) {
            ui::form<Form1WB>().PutTypedLoadsBackForTheEnd();
            ui::form<Form1WB>().SaveCurrentSettings();
        }
        if (ui::formLoaded<Form1T>() && ui::formLoaded<Form1L>() && ui::formLoaded<Form1E>()) SaveSettings();
    });
}

// The terms or the splash; whether the installed airport files are their stamp's edition
// takes reading and hashing both, so the first window is on the screen before that starts.
void ShowTheFirstWindow(const std::string& programFolder)
{
    ui::Form& first = App().ShowAgreement ? static_cast<ui::Form&>(ui::form<FormLicence>())
                                          : static_cast<ui::Form&>(ui::form<FormSplash>());
    first.show();
    AfterFirstPaint(first.window(), [programFolder] {
        ui::runGuarded([&] {
            if (const auto ahead = InstalledStampTooFarAheadMessage(programFolder))
                ui::msgBox(*ahead, ui::vbExclamation);
            if (const auto m = airports::InstalledDatabaseMessage(programFolder))
                ui::msgBox(QString::fromStdString(*m), ui::vbExclamation);
            FindPickedEndsAgain();
        });
    });
}

}  // namespace

void Main() { Main(QCoreApplication::applicationDirPath().toStdString()); }

void Main(const std::string& programFolder)
{
    const QString folderName = QString::fromStdString(programFolder);
    if (!HoldTheFolderOrEnd(programFolder, folderName)) return;
    TakeOverTheFolder(programFolder, folderName);
    InstallTheWindows();
    if (!LoadSettingsOrEnd()) return;
    TellAtStartIfSettingsCannotBeKept();
    SaveWhatCanBeSavedOnAnError();
    ShowTheFirstWindow(programFolder);
}

bool SaveSettingsAndEnd()
{
    try {
        SaveSettings();
    } catch (const FileWriteError& e) {
        // The pilot may always leave: unsaved, on his word; or stay and try again.
        if (!ui::askEndWithoutSaving(QString::fromUtf8(e.what()), e.fileKept())) return false;
    }
    ui::endProgram();
    return true;
}

namespace {

QString caseName(MainWindow window, int column)
{
    return QStringLiteral("%1 Case %2").arg(window == MainWindow::Takeoff ? QStringLiteral("Takeoff")
                                                                          : QStringLiteral("Landing"))
        .arg(column);
}

// Why a runway end was not found, in the pilot's words: `designator` the end named, if any.
QString missingWords(PickedEndFound::Missing missing, const QString& designator, const QString& airport)
{
    switch (missing) {
    case PickedEndFound::Missing::DatabaseUnread:
        return QStringLiteral("the installed database could not be read for %1").arg(airport);
    case PickedEndFound::Missing::Airport: return QStringLiteral("the installed database has no airport %1").arg(airport);
    case PickedEndFound::Missing::End:
        if (!designator.isEmpty()) return QStringLiteral("the installed database has no runway %1 at %2").arg(designator, airport);
        break;
    case PickedEndFound::Missing::Figures:
    case PickedEndFound::Missing::Nothing: break;
    }
    return QStringLiteral("no runway of %1 in the installed database has the figures it holds").arg(airport);
}

// Every case of the takeoff and landing windows whose airport line names an airport by its
// identifier is held against the installed database: the end it was written for is found again
// (by its designator where the case knows it, else by the figures a pick of it writes) and
// written into the case as a pick of it writes it now; a case whose end is not found keeps its
// line, and its length and threshold become unknown, so that Go asks for the length. Returns
// what the pilot is told: a line for each case whose runway changed.
QStringList runwaysAsInstalled(std::optional<std::pair<MainWindow, int>> only = std::nullopt)
{
    PickedEndSearch search;
    QStringList changed;
    for (MainWindow window : {MainWindow::Takeoff, MainWindow::Landing}) {
        const bool loaded = window == MainWindow::Takeoff ? ui::formLoaded<Form1T>() : ui::formLoaded<Form1L>();
        if (!loaded) continue;
        cases::CaseForm& f = window == MainWindow::Takeoff ? static_cast<cases::CaseForm&>(ui::form<Form1T>())
                                                           : static_cast<cases::CaseForm&>(ui::form<Form1L>());
        for (int n = 1; n <= 3; ++n) {
            if (only && *only != std::pair{window, n}) continue;
            cases::AirportTexts texts = f.AirportTexts(n);
            // A runway whose airport line was typed over or taken off keeps, for the run, what
            // the line was written with, so that the line typed back, or the figures typed back,
            // put it back; that runway and its end's threshold may be of an edition installed
            // over since, and nothing of them comes back: the record goes, the case names no
            // end, the takeoff case hands on an unknown threshold and the landing case's length
            // is the pilot's own.
            AppState::RunwayOfLine& written =
                (window == MainWindow::Takeoff ? App().TORunwayOfLine : App().LandRunwayOfLine)[n];
            const std::string line =
                texts[4] == QLatin1String(cases::AirportLinePrompt) ? std::string() : texts[4].toStdString();
            if (!written.line.empty() && line != written.line) {
                written = {};
                f.keepPickedEnd(n, QString());
                f.keepEndThreshold(n, window == MainWindow::Takeoff ? QString::fromLatin1(cases::UnknownFigure)
                                                                    : QString());
                texts = f.AirportTexts(n);
            }
            // A case without a length has no runway to lose: nothing is said of one.
            if (texts[2].trimmed().isEmpty()) continue;
            if (const auto typed = f.endUnderTypedLength(n)) {
                // The length is the pilot's; the threshold a transfer hands on with it is the
                // installed end's while the heading is still that end's, else unknown.
                cases::AirportTexts named = texts;
                named[4] = typed->airportLine;
                named[6] = typed->designator;
                const std::optional<PickedEndFound> end = search.find(window, named);
                const bool same = end && end->found && end->texts[1] == texts[1];
                const QString displaced = same ? end->displaced : QString::fromLatin1(cases::UnknownFigure);
                if (displaced == texts[5]) continue;
                f.keepEndThreshold(n, displaced);
                const QString airport = typed->airportLine.left(typed->airportLine.indexOf(QStringLiteral(" - ")));
                QString said;
                if (same)
                    said = QStringLiteral("runway %1 of %2, under the length typed, has the displaced threshold the "
                                          "installed database gives (%3).")
                               .arg(typed->designator, airport,
                                    displaced.isEmpty() ? QStringLiteral("none") : displaced + " ft");
                else if (end && end->found)
                    said = QStringLiteral("runway %1 of %2, under the length typed, has another heading in the "
                                          "installed database (%3): its displaced threshold is unknown.")
                               .arg(typed->designator, airport, end->texts[1]);
                else
                    said = missingWords(end ? end->missing : PickedEndFound::Missing::End, typed->designator, airport) +
                           QStringLiteral(": the displaced threshold under the length typed is unknown.");
                changed << caseName(window, n) + QStringLiteral(": ") + said;
                continue;
            }
            const std::optional<PickedEndFound> end = search.find(window, texts);
            if (!end) continue;
            const QString airport = texts[4].left(texts[4].indexOf(QStringLiteral(" - ")));
            cases::AirportTexts now = texts;
            QString said;
            if (end->found) {
                now = end->texts;
                if (!texts[6].isEmpty() && !std::equal(texts.begin(), texts.begin() + 6, now.begin()))
                    said = QStringLiteral("runway %1 of %2 is filled again as the installed database gives it.")
                               .arg(texts[6], airport);
            } else if (end->ambiguous) {
                // The figures are the database's; which of the ends that write them is not known.
                now[5] = QString::fromLatin1(cases::UnknownFigure);
                now[6].clear();
            } else {
                now[2] = now[5] = QString::fromLatin1(cases::UnknownFigure);
                now[6].clear();
                // A length already unknown of a case naming no end was made so, and said, when
                // the runway was lost (at an earlier start, or by the worksheet opened): only its
                // threshold, which the settings file does not keep, is unknown again, and nothing
                // is said twice. An end named is never lost unsaid.
                if (texts[2] != now[2] || !texts[6].isEmpty())
                    said = (end->missing == PickedEndFound::Missing::Figures && !end->changedEnd.isEmpty()
                                ? QStringLiteral("the installed database gives runway %1 of %2 with other figures "
                                                 "than the case holds")
                                      .arg(end->changedEnd, airport)
                                : missingWords(end->missing, texts[6], airport)) +
                           QStringLiteral(": its length is unknown until it is entered.");
            }
            if (now == texts) continue;
            f.ShowAirportTexts(n, now);
            if (!said.isEmpty()) changed << caseName(window, n) + QStringLiteral(": ") + said;
        }
    }
    return changed;
}

void tellRunwaysChanged(const QStringList& changed)
{
    if (changed.isEmpty()) return;
    ui::msgBox(QStringLiteral("The runways of these cases are now as the installed airport database gives them:\r\n") +
                   changed.join(QStringLiteral("\r\n")),
               ui::vbExclamation);
}

}  // namespace

void FindPickedEndsAgain() { tellRunwaysChanged(runwaysAsInstalled()); }

void FindPickedEndAgain(MainWindow window, int column)
{
    tellRunwaysChanged(runwaysAsInstalled(std::pair{window, column}));
}

bool EndProgramFrom(MainWindow from)
{
    // Nothing is written or ended before the pilot has said that the text typed in an open
    // Save/Print window may go: No keeps every window as it was.
    if (ui::formLoaded<FormFileSave>() && !ui::form<FormFileSave>().mayEndProgram()) return false;
    if (from == MainWindow::WB && ui::formLoaded<Form1WB>()) {
        // The pilot may always end the program: a loading that cannot be saved is said, and he
        // ends without saving anything further or stays to try again.
        bool kept = true;
        if (const std::optional<QString> failure = ui::form<Form1WB>().WriteCurrentSettings(&kept)) {
            if (!ui::askEndWithoutSaving(*failure, kept)) return false;
            ui::endProgram();
            return true;
        }
    }
    return SaveSettingsAndEnd();
}
