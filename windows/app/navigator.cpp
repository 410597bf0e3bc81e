#include "windows/app/navigator.h"

#include "windows/app/appcasewindows.h"
#include "windows/app/appservices.h"
#include "windows/airports/frmarptdb.h"
#include "windows/airports/frmdbupdate.h"
#include "core/appstate.h"
#include "core/storage/atomicfile.h"
#include "core/numbers.h"
#include "core/saved_lines.h"
#include "core/settingsfile.h"
#include "windows/reports/formfilesave.h"
#include "windows/reports/formprint.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/weightbalance/formwbconfig.h"
#include "weightbalance/wb_request.h"
#include "windows/app/application.h"
#include "windows/app/unkeptsettings.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/landing/formdetails.h"
#include "windows/options/formoptions.h"
#include "windows/startup/formhelp1.h"
#include "windows/startup/formlicence.h"
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"
#include "windows/ui/seams.h"
#include "windows/ui/stdtext.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using ui::Secondary;

namespace {

using ui::q;

ui::Form& mainForm(MainWindow w)
{
    switch (w) {
    case MainWindow::Takeoff: return ui::form<Form1T>();
    case MainWindow::Landing: return ui::form<Form1L>();
    case MainWindow::Enroute: return ui::form<Form1E>();
    case MainWindow::WB: break;
    }
    return ui::form<Form1WB>();
}

bool visible(MainWindow w)
{
    switch (w) {
    case MainWindow::Takeoff: return ui::formVisible<Form1T>();
    case MainWindow::Landing: return ui::formVisible<Form1L>();
    case MainWindow::Enroute: return ui::formVisible<Form1E>();
    case MainWindow::WB: break;
    }
    return ui::formVisible<Form1WB>();
}

bool anotherMainWindowVisible(MainWindow closing)
{
    for (MainWindow w : {MainWindow::Takeoff, MainWindow::Landing, MainWindow::Enroute, MainWindow::WB})
        if (w != closing && visible(w)) return true;
    return false;
}

// Shows the target and places it at FormTop/FormLeft, moved just enough to show whole on the
// screen: a case window by its SameAsFormLoad, which also sets it up again, the other windows
// directly.
void showTarget(MainWindow from, MainWindow to)
{
    const AppState& s = App();
    switch (to) {
    case MainWindow::Takeoff: {
        Form1T& t = ui::form<Form1T>();
        t.show();
        t.SameAsFormLoad();
        return;
    }
    case MainWindow::Landing: {
        Form1L& l = ui::form<Form1L>();
        l.show();
        l.SameAsFormLoad();
        return;
    }
    case MainWindow::WB: {
        Form1WB& wb = ui::form<Form1WB>();
        wb.show();
        if (from == MainWindow::Takeoff) {
            wb.move(s.FormLeft, s.FormTop);
        } else {
            wb.setTop(s.FormTop);
            wb.setLeft(s.FormLeft);
        }
        wb.keepOnScreen();
        return;
    }
    case MainWindow::Enroute: {
        Form1E& e = ui::form<Form1E>();
        e.show();
        e.setTop(s.FormTop);
        e.setLeft(s.FormLeft);
        e.keepOnScreen();
        return;
    }
    }
}

// The settings file read back for a switch before anything of the switch is shown. A file
// that cannot be read or checked now (a read error of the disk) leaves the pilot where he
// is, every value in place, with the message; the next switch saves and reads again.
std::optional<settings::Values> readForSwitch()
{
    try {
        return ReadSettings();
    } catch (const settings::Error& e) {
        ui::msgBox(q(e.what()) + QStringLiteral("\r\n\r\nThe window stays as it is, with your entries; the next "
                                                "switch tries again."),
                   ui::vbExclamation);
        return std::nullopt;
    }
}

// How the settings were saved for a switch.
enum class SwitchSave {
    Saved,
    // The folder refuses the write (read only, another user's) or the write fails on the way
    // (a full disk). The switch then goes on with the settings held, and the pilot is told
    // once; a pilot held in one window by a disk with no room left could reach no other
    // window, nor the entries kept there.
    NotKept,
    // A box holds a text whose line the file's reader would refuse: nothing is written and the
    // switch does not go on, the box named, so that the pilot can shorten it.
    Refused,
};

// A switch refused because a file would not read back: said each time, naming the box.
void tellSwitchRefused(const std::string& refusal)
{
    ui::msgBox(q(refusal) + QStringLiteral("\r\n\r\nThe window stays as it is, with your entries."), ui::vbExclamation);
}

SwitchSave saveForSwitch()
{
    try {
        SaveSettings();
        return SwitchSave::Saved;
    } catch (const SavedLineRefused& e) {
        tellSwitchRefused(e.what());
        return SwitchSave::Refused;
    } catch (const FileWriteError& e) {
        TellSettingsNotKept(e.what(), e.code());
        return SwitchSave::NotKept;
    }
}

// What a switch reads back: the file just saved, or, when it could not be saved, the
// settings held, through the same reading.
std::optional<settings::Values> settingsForSwitch(SwitchSave saved)
{
    if (saved == SwitchSave::Refused) return std::nullopt;
    if (saved == SwitchSave::Saved) return readForSwitch();
    return settings::parse(settings::write(App()), SettingsFilePath());
}

// Writes the cabin file of weight and balance for a switch. A cabin file that cannot be
// written, whether the folder refuses it or the disk is full, is said once, as the settings
// are, and lets the switch go on.
void saveCabinForSwitch(Form1WB& wb)
{
    int code = 0;
    if (const std::optional<QString> failure = wb.WriteCurrentSettings(nullptr, &code))
        TellLoadingNotKept(failure->toStdString(), code);
}

void rememberPosition(const ui::Form& leaving)
{
    AppState& s = App();
    s.FormTop = ui::WholeTwips(leaving.top());
    s.FormLeft = ui::WholeTwips(leaving.left());
}

}  // namespace

HandedWeights WeightsHandedOver(const AppState& s)
{
    return HandedWeights{RoundWhole(s.WBTOWeight), RoundWhole(s.WBLandWeight)};
}

std::string RefusedThere(const AppState& s, const HandedWeights& handed)
{
    std::string said;
    const auto check = [&said](const char* window, double weight, double least, double most) {
        if (weight >= least && weight <= most) return;
        said += std::string(said.empty() ? "" : "\r\n") + "The " + window + " Weight Handed Over (" + NumText(weight) +
                " lb) Is " + (weight < least ? "Below the Least" : "Above the Most") + " Weight the " + window +
                " Window Computes (" + NumText(weight < least ? least : most) + " lb): It Refuses That Weight at Go.";
    };
    check("Takeoff", handed.takeoff, s.MinTOWeight, s.MaxTOWeight);
    check("Landing", handed.landing, s.MinLandWeight, s.MaxTOWeight);
    return said;
}

std::string WeightReplaced(MainWindow window, int column, const std::string& before, const std::string& handed)
{
    const std::string held = QString::fromStdString(before).trimmed().toStdString();
    if (held.empty() || held == "0" || before == handed) return std::string();
    return std::string(window == MainWindow::Takeoff ? "Takeoff" : "Landing") + " Case " + std::to_string(column) +
           ": the Weight " + before + " lb Was Replaced by the Weight Handed Over, " + handed + " lb.";
}

void AppNavigator::switchTo(MainWindow from, MainWindow to)
{
    if (from == to) return;
    if (from == MainWindow::WB) {
        switchFromWeightBalance(to);
        openViewsFollow();
        return;
    }
    ui::Form& leaving = mainForm(from);
    rememberPosition(leaving);
    AppState& s = App();
    const std::string inUse = s.FormInUse;
    // The file saved names the window switched to, so that a start after the program was
    // ended by force opens the window the pilot was on.
    SetWindowInUse(s, to);
    const SwitchSave saved = saveForSwitch();
    const std::optional<settings::Values> read = settingsForSwitch(saved);
    if (!read) {
        s.FormInUse = inUse;
        return;
    }
    showTarget(from, to);
    // The target is visible now, so closing the window left does not end the program.
    leaving.unload();
    ApplySettings(*read, settings::LoadAt::Switch);
    SetWindowInUse(App(), to);
    openViewsFollow();
}

// After a switch (or a switch that stopped), the open views of a case follow the window in
// use: the save/print window composes that window's report, and a details window stays
// only beside a case window, which has put its own account there.
void AppNavigator::openViewsFollow()
{
    reportChanged();
    const std::optional<MainWindow> inUse = WindowInUse(App());
    if (inUse != MainWindow::Takeoff && inUse != MainWindow::Landing) ui::unloadForm<FormDetails>();
}

namespace {

// The enroute window takes the place of weight and balance; the settings are not read back.
void switchFromWeightBalanceToEnroute(Form1WB& wb, const std::string& inUse)
{
    AppState& s = App();
    SetWindowInUse(s, MainWindow::Enroute);
    // The cabin file first: a program ended between the two writes then opens weight and
    // balance again with the loading it shows, never another window with its weights.
    saveCabinForSwitch(wb);
    if (saveForSwitch() == SwitchSave::Refused) {
        s.FormInUse = inUse;
        return;
    }
    Form1E& e = ui::form<Form1E>();
    e.show();
    wb.unload();
    e.setTop(App().FormTop);
    e.setLeft(App().FormLeft);
    e.keepOnScreen();
    SetWindowInUse(App(), MainWindow::Enroute);
}

// Only weights computed for the loading shown are handed over; after a Clear, a density
// change or an edit the shared weights are marker start values or another loading's, and
// the target boxes keep what they hold. A loading outside a limit (a weight, a CG, a
// compartment) is no weight to plan with either. Whenever nothing is handed over, this is
// what the switch says of why; nothing when the weights are handed over.
std::optional<std::string> whyNoWeightHandedOver(const Form1WB& wb)
{
    if (const std::optional<std::string> why = wb.WhyNotComputed()) return NoWeightHandedOver + *why;
    const std::vector<std::string> exceeded = wb.LoadingVerdict().lines();
    if (exceeded.empty()) return std::nullopt;
    std::string said = NotHandedOverMessage;
    for (const std::string& line : exceeded) said += "\r\n" + line;
    return said;
}

// Once the settings are applied, hands the weight for the window switched to over to its box,
// and says of every weight the pilot had in a box (there, and in the other case window
// before the save) that it was replaced, with the figure that replaced it.
std::string handOverToTarget(cases::CaseWindows& caseWindows, MainWindow to, MainWindow other,
                             const std::optional<QString>& otherWeightBefore, double otherHanded)
{
    AppState& st = App();
    std::string replaced;
    const auto tellReplaced = [&replaced, &st](MainWindow window, const std::optional<QString>& before,
                                               const std::string& handed) {
        if (!before) return;
        const std::string line = WeightReplaced(window, st.ColumnNo, before->toStdString(), handed);
        if (!line.empty()) replaced += (replaced.empty() ? "" : "\r\n") + line;
    };
    if (st.WBTransferWeight != 0) {
        const std::string handed = NumText(st.WBTransferWeight);
        tellReplaced(to, caseWindows.handOverWeight(to, q(handed)), handed);
    }
    if (otherWeightBefore) tellReplaced(other, otherWeightBefore, NumText(otherHanded));
    return replaced;
}

// What the switch says last: why nothing was handed over, or what the hand-over replaced and
// what a case window will refuse of it.
void tellHandOver(const std::optional<std::string>& notHandedOver, const std::string& replaced,
                  const std::string& refusedThere)
{
    if (notHandedOver) {
        ui::msgBox(q(*notHandedOver));
    } else if (!replaced.empty() || !refusedThere.empty()) {
        ui::msgBox(q(replaced + (replaced.empty() || refusedThere.empty() ? "" : "\r\n\r\n") + refusedThere));
    }
}

}  // namespace

void AppNavigator::switchFromWeightBalance(MainWindow to)
{
    Form1WB& wb = ui::form<Form1WB>();
    rememberPosition(wb);
    AppState& s = App();
    // The settings saved name the window switched to (see switchTo); a switch that does not
    // go through leaves weight and balance in use.
    const std::string inUse = s.FormInUse;
    // A loading the cabin file would not read back keeps weight and balance as it is, the box
    // named, before anything is saved.
    if (const std::optional<QString> refused = wb.CabinWriteRefusal()) {
        tellSwitchRefused(refused->toStdString());
        return;
    }
    if (to == MainWindow::Enroute) {
        switchFromWeightBalanceToEnroute(wb, inUse);
        return;
    }

    const bool toTakeoff = to == MainWindow::Takeoff;
    // The other case window's weight goes through the settings file.
    const std::optional<std::string> notHandedOver = whyNoWeightHandedOver(wb);
    const bool handOver = !notHandedOver;
    // A weight handed over that the case window will refuse is said with the hand-over: the
    // figures judged are the figures written into the boxes.
    const HandedWeights handed = WeightsHandedOver(s);
    const std::string refusedThere = handOver ? RefusedThere(s, handed) : std::string();
    const MainWindow other = toTakeoff ? MainWindow::Landing : MainWindow::Takeoff;
    cases::CaseWindows& caseWindows = cases::caseWindows();
    std::optional<QString> otherWeightBefore;
    if (handOver)
        otherWeightBefore = caseWindows.handOverWeight(other, q(NumText(toTakeoff ? handed.landing : handed.takeoff)));
    // A settings file that cannot be read back keeps weight and balance as it is, and the other
    // window's weight as it was, for another try.
    const auto putBack = [&] {
        if (otherWeightBefore) caseWindows.handOverWeight(other, *otherWeightBefore);
        s.FormInUse = inUse;
    };
    SetWindowInUse(s, to);
    // The cabin file before the settings, which carry the weights of this loading into the
    // case windows: a program ended between the two writes never opens a case window with a
    // weight from a loading weight and balance does not show.
    saveCabinForSwitch(wb);
    const SwitchSave saved = saveForSwitch();
    const std::optional<settings::Values> read = settingsForSwitch(saved);
    if (!read) {
        putBack();
        return;
    }
    if (!handOver) s.WBTransferWeight = 0;
    else s.WBTransferWeight = toTakeoff ? handed.takeoff : handed.landing;

    showTarget(MainWindow::WB, to);
    // The target is visible now, so closing weight and balance does not end the program.
    wb.unload();
    ApplySettings(*read, settings::LoadAt::Switch);

    const std::string replaced =
        handOverToTarget(caseWindows, to, other, otherWeightBefore, toTakeoff ? handed.landing : handed.takeoff);
    SetWindowInUse(App(), to);
    tellHandOver(notHandedOver, replaced, refusedThere);
}

// A main window closed while no other is visible ends the program as File > Exit does: the
// settings, which carry the cases to the next start, are saved first, and a save that fails
// leaves the choice to the pilot (end without saving, or stay with the window open). The
// takeoff, landing and weight-and-balance windows let the program go on with only the About
// box or the options dialog; nothing would save later, so they save now.
bool AppNavigator::mainWindowClosing(MainWindow closing)
{
    if (anotherMainWindowVisible(closing)) return true;
    const bool ends = closing == MainWindow::Enroute || !(optionsDialogOpen() || ui::formVisible<FormSplash2>());
    if (ends) return EndProgramFrom(closing);
    // A loading that could not be saved keeps weight and balance open.
    if (closing == MainWindow::WB && !ui::form<Form1WB>().SaveCurrentSettings()) return false;
    SaveSettings();
    return true;
}

void AppNavigator::reportChanged()
{
    if (ui::formLoaded<FormFileSave>() && ui::form<FormFileSave>().visible()) ui::form<FormFileSave>().RecomposeReport();
}

bool AppNavigator::optionsDialogOpen() const { return m_optionsOffered && ui::formVisible<FormOptions>(); }

bool AppNavigator::offers(Secondary s) const
{
    switch (s) {
    case Secondary::Help:
    case Secondary::Licence:
    case Secondary::About: return true;
    default: return m_offered.count(s) != 0;
    }
}

void AppNavigator::open(Secondary s)
{
    // Single instances: showing an open window again brings it forward as it is.
    switch (s) {
    case Secondary::AirportData: ui::form<FrmArptDB>().show(); return;
    case Secondary::DatabaseUpdate: ui::form<FrmDbUpdate>().show(); return;
    case Secondary::PrintOptions: ui::form<FormPrint>().show(); return;
    case Secondary::SaveOutput: ui::form<FormFileSave>().ShowReport(); return;
    case Secondary::Help: ui::form<FormHelp1>().show(); return;
    case Secondary::Licence: ui::form<FormLicence2>().show(); return;
    case Secondary::About: ui::form<FormSplash2>().show(); return;
    }
}

void AppNavigator::showDetails(MainWindow of, const std::string& text)
{
    FormDetails& details = ui::form<FormDetails>();
    details.show();
    details.setAccount(of, q(text));
}

void AppNavigator::showDetailsIfOpen(MainWindow of, const std::string& text)
{
    if (ui::formVisible<FormDetails>()) ui::form<FormDetails>().setAccount(of, q(text));
}

void AppNavigator::updateDetailsIfShowing(MainWindow of, const std::string& text)
{
    FormDetails::refreshAccount(of, q(text));
}

void AppNavigator::showMainWindowInUse()
{
    switch (WindowInUse(App()).value_or(MainWindow::Enroute)) {
    case MainWindow::Takeoff: {
        Form1T& t = ui::form<Form1T>();
        t.show();
        if (scheme::smallLayout(App().SchemeFont)) t.MakeFormsSmall();
        break;
    }
    case MainWindow::Landing: ui::form<Form1L>().show(); break;
    case MainWindow::WB: ui::form<Form1WB>().show(); break;
    case MainWindow::Enroute: ui::form<Form1E>().show(); break;
    }
}

ui::Form* AppNavigator::loadedMainWindow(MainWindow w)
{
    switch (w) {
    case MainWindow::Takeoff: return ui::formLoaded<Form1T>() ? &ui::form<Form1T>() : nullptr;
    case MainWindow::Landing: return ui::formLoaded<Form1L>() ? &ui::form<Form1L>() : nullptr;
    case MainWindow::WB: return ui::formLoaded<Form1WB>() ? &ui::form<Form1WB>() : nullptr;
    case MainWindow::Enroute: return ui::formLoaded<Form1E>() ? &ui::form<Form1E>() : nullptr;
    }
    return nullptr;
}

void AppNavigator::offerAirportWindows(bool offered)
{
    for (Secondary s : {Secondary::AirportData, Secondary::DatabaseUpdate}) {
        if (offered) m_offered.insert(s);
        else m_offered.erase(s);
    }
}

void AppNavigator::offerReportWindows(bool offered)
{
    for (Secondary s : {Secondary::PrintOptions, Secondary::SaveOutput}) {
        if (offered) m_offered.insert(s);
        else m_offered.erase(s);
    }
}

void AppNavigator::offerDisplayOptions(bool offered) { m_optionsOffered = offered; }

AppNavigator& appNavigator()
{
    static AppNavigator navigator;
    return navigator;
}

void InstallNavigator()
{
    ui::setNavigator(&appNavigator());
    presentation::setAppServices(&applicationServices());
    cases::setCaseWindows(&appCaseWindows());
    cases::setCaseColours(&appCaseColours());
}
