// Moving the settings file's 162 lines between the file and the shared state, where the
// takeoff, landing and enroute windows take their controls from and put them back.
#include "core/appstate.h"
#include "core/storage/atomicfile.h"
#include "core/storage/filereason.h"
#include "core/storage/programfile.h"
#include "core/settingsfile.h"
#include "windows/app/application.h"
#include "windows/app/unkeptsettings.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/seams.h"

#include <algorithm>
#include <filesystem>

std::string SettingsFilePath()
{
    return ProgramFolderFile(App().AppPath, settings::FileName).string();
}

std::string SettingsFileToWrite()
{
    return ProgramFolderFileToWrite(App().AppPath, settings::FileName).string();
}

void LoadSettings() { ApplySettings(ReadSettings()); }

settings::Values ReadSettings()
{
    const std::string path = SettingsFilePath();
    const auto bytes = ReadPlainFileBytes(path);
    if (!bytes) {
        const auto why = ReadFailureReason(path, kMaxFileBytes, true);
        throw settings::Error("The settings file \"" + path + "\" cannot be read" + (why ? ": " + *why : "") + ".", 0);
    }
    // The whole file is checked first; nothing is applied from a file that fails.
    return settings::parse(*bytes, path);
}

void ApplySettings(const settings::Values& v, settings::LoadAt at)
{
    AppState& st = App();

    // A window that does not exist comes into being, hidden, when the first of its lines is
    // reached, so that its load handler sees the lines before it and not those after it. The
    // windows then fill their controls from the state, running the controls' handlers.
    settings::load(v, st, [](MainWindow w) {
        switch (w) {
        case MainWindow::Takeoff: ui::form<Form1T>(); break;
        case MainWindow::Landing: ui::form<Form1L>(); break;
        case MainWindow::Enroute: ui::form<Form1E>(); break;
        case MainWindow::WB: break;  // its lines are in its own file
        }
    }, at);
    ui::form<Form1T>().fillFromState();
    ui::form<Form1L>().fillFromState();
    ui::form<Form1E>().fillFromState();
    ApplyConfig(KeptResults::ShownAgain);
    ApplySIDUnits();
    if (CaseNumber(st.ColumnNo)) st.ColumnIndex = st.ColumnNo - 1;
}

namespace {

// The pilot is told once about each text the file cannot keep whole, at the save that first
// meets it; the windows keep the text as typed while the program runs.
void tellTextsNotKept(AppState& st)
{
    std::vector<std::string>& told = st.TextsToldNotKept;
    QString listed;
    for (const std::string& t : settings::textsNotKept(st)) {
        if (std::find(told.begin(), told.end(), t) != told.end()) continue;
        told.push_back(t);
        listed += QStringLiteral("\r\n    ") + QString::fromStdString(t);
    }
    if (listed.isEmpty()) return;
    ui::msgBox(QStringLiteral("The settings file keeps Western European characters only. These entries are "
                              "saved with \"?\" in place of the others:") +
                   listed + QStringLiteral("\r\n\r\nThe windows keep them as typed until the program ends."),
               ui::vbInformation);
}

}  // namespace

void SaveSettings()
{
    AppState& st = App();
    if (CaseNumber(st.ColumnIndex + 1)) st.ColumnNo = st.ColumnIndex + 1;
    ui::form<Form1T>().storeToState();
    ui::form<Form1L>().storeToState();
    ui::form<Form1E>().storeToState();
    WriteFileAtomically(SettingsFileToWrite(), settings::write(st));
    tellTextsNotKept(st);
}
