// The weight-and-balance window's menus, its switches to the other main windows with the
// weight hand-over, its closing rule and the keyboard moves and filters of its boxes.
#include "weightbalance/ui/form1wb.h"

#include "core/appstate.h"
#include "core/atomicfile.h"
#include "core/numbers.h"
#include "weightbalance/ui/formwbconfig.h"
#include "weightbalance/ui/wb_links.h"
#include "weightbalance/wb_files.h"
#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/startup/formhelp1.h"
#include "windows/startup/formlicence.h"
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/form1t.h"
#include "windows/takeoff/takeoff_links.h"
#include "windows/ui/seams.h"
#include "windows/ui/menulink.h"

#include <QEvent>
#include <QKeyEvent>

#include <cmath>

namespace wbui {

WBLinks& wbLinks()
{
    static WBLinks links;
    return links;
}

}  // namespace wbui

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A case window switched to is placed and re-initialised by its SameAsFormLoad where it has
// one; otherwise it takes the position handed over.
template <class F>
void placeSwitchedWindow(F& f)
{
    if constexpr (requires { f.SameAsFormLoad(); }) {
        f.SameAsFormLoad();
    } else {
        f.move(App().FormLeft, App().FormTop);
    }
}

// The weight box (item 15) of case ColumnNo of a case window; nothing for another case number.
template <class F>
ui::TextBox* weightBox(F& f)
{
    const int n = App().ColumnNo;
    if (n < 1 || n > 3) return nullptr;
    return &f.inputs(n)(15);
}

}  // namespace

void InstallWeightBalanceLinks()
{
    takeoff::TakeoffLinks& links = takeoff::takeoffLinks();
    links.showWeightBalance = [] {
        Form1WB& w = ui::form<Form1WB>();
        w.show();
        w.move(App().FormLeft, App().FormTop);
    };
    links.weightBalanceVisible = [] { return ui::formVisible<Form1WB>(); };
}

void Form1WB::wireMenus()
{
    const wbui::WBLinks& links = wbui::wbLinks();
    ui::whenInstalled(MnuFileSaveOutput, links.showSaveOutput, [&links] {
        App().FormInUse = "WB";
        links.showSaveOutput();
    });
    ui::whenInstalled(MnuFilePrint, links.showPrintOptions, [this, &links] {
        App().FormInUse = "WB";
        links.showPrintOptions();
        setEnabled(false);
    });
    MnuFileExit.onClick = [this] {
        if (SaveCurrentSettings()) SaveSettingsAndEnd();
    };
    mnuTakeoff.onClick = [this] { SwitchToTakeoff(); };
    mnuLanding.onClick = [this] { SwitchToLanding(); };
    mnuWBconfig.onClick = [this] { mnuWBconfig_Click(); };
    mnuEnroute.setVisible(false);
    mnuEnroute.onClick = [this] { SwitchToEnroute(); };
    MnuTotalWeight.onClick = [this] { MnuTotalWeight_Click(); };

    ui::MenuItem* configs[] = {&mnuConfig1, &mnuConfig2, &mnuConfig3, &mnuConfig4};
    for (int i = 1; i <= 4; ++i) {
        configs[i - 1]->onClick = [i] {
            App().ConfigName = "Config" + std::to_string(i);
            ApplyConfig();
        };
        if (i > 1) configs[i - 1]->setEnabled(false);
    }
    for (ui::MenuItem* m : {&mnuOptionsFormSmall, &mnuOptionsFormSizeLarge, &mnuOptionsNiteView, &mnuOptionsDayView})
        m->setVisible(false);
    mnuOptionsFormSmall.onClick = [this] { mnuOptionsFormSmall_Click(); };
    mnuOptionsFormSizeLarge.onClick = [this] { mnuOptionsFormSizeLarge_Click(); };
    mnuOptionsNiteView.onClick = [this] { DoInvertWBcolors(); };
    mnuOptionsDayView.onClick = [this] { UndoBlackWBcolors(); };

    mnuHelpUsingWB.onClick = [] { ui::form<FormHelp1>().show(); };
    mnuHelpLicense.onClick = [] { ui::form<FormLicence2>().show(); };
    mnuHelpAbout.onClick = [] { ui::form<FormSplash2>().show(); };
}

// ---------------------------------------------------------------- switching

void Form1WB::switchToCaseWindow(bool toTakeoff)
{
    AppState& s = App();
    // Positions are whole twips, halves to even.
    s.FormTop = static_cast<int>(std::nearbyint(top()));
    s.FormLeft = static_cast<int>(std::nearbyint(left()));

    // Only weights computed for the loading shown are handed over; after a Clear, a density
    // change or an edit the shared weights are marker start values or another loading's, and
    // the target boxes keep what they hold. The other case window's weight goes through the
    // settings file.
    const bool computed = LoadingComputed();
    ui::TextBox* otherWeight = nullptr;
    if (computed) otherWeight = toTakeoff ? weightBox(ui::form<Form1L>()) : weightBox(ui::form<Form1T>());
    const QString otherWeightBefore = otherWeight ? otherWeight->text() : QString();
    if (otherWeight) otherWeight->setText(q(NumText(toTakeoff ? s.WBLandWeight[1] : s.WBTOWeight[1])));
    // The switch goes on only when both files are written; otherwise this window stays as
    // it is, and the other window's weight as it was, for another try.
    const auto putBack = [&] {
        if (otherWeight) otherWeight->setText(otherWeightBefore);
    };
    try {
        SaveSettings();
    } catch (const FileWriteError&) {
        putBack();
        throw;
    }
    if (!SaveCurrentSettings()) {
        putBack();
        return;
    }
    if (!computed) s.WBTransferWeight = 0;
    else s.WBTransferWeight = toTakeoff ? s.WBTOWeight[1] : s.WBLandWeight[1];

    if (toTakeoff) {
        Form1T& t = ui::form<Form1T>();
        t.show();
        placeSwitchedWindow(t);
    } else {
        Form1L& l = ui::form<Form1L>();
        l.show();
        placeSwitchedWindow(l);
    }
    // The target is visible now, so closing this window does not end the program. Nothing
    // of this window may be touched after it is unloaded.
    unload();
    LoadSettings();

    AppState& st = App();
    if (st.WBTransferWeight != 0) {
        st.WBTransferWeight = RoundWhole(st.WBTransferWeight);
        ui::TextBox* box = toTakeoff ? weightBox(ui::form<Form1T>()) : weightBox(ui::form<Form1L>());
        if (box) box->setText(q(NumText(st.WBTransferWeight)));
    }
    st.FormInUse = toTakeoff ? "Takeoff" : "Landing";
}

void Form1WB::SwitchToTakeoff() { switchToCaseWindow(true); }
void Form1WB::SwitchToLanding() { switchToCaseWindow(false); }

void Form1WB::SwitchToEnroute()
{
    AppState& s = App();
    s.FormTop = static_cast<int>(std::nearbyint(top()));
    s.FormLeft = static_cast<int>(std::nearbyint(left()));
    SaveSettings();
    if (!SaveCurrentSettings()) return;
    Form1E& e = ui::form<Form1E>();
    e.show();
    unload();
    e.setTop(App().FormTop);
    e.setLeft(App().FormLeft);
    App().FormInUse = "Enroute";
}

void Form1WB::Form_Unload(int& cancel)
{
    const wbui::WBLinks& links = wbui::wbLinks();
    const bool mainWindow = ui::formVisible<Form1T>() || ui::formVisible<Form1L>() || ui::formVisible<Form1E>();
    const bool secondary = (links.optionsVisible && links.optionsVisible()) || ui::formVisible<FormSplash2>();
    // The program ends as File > Exit ends it: the loads typed since the last save and the
    // settings are saved first. Going on with only the About box or the options dialog, with
    // nothing to save them later, it saves them the same way.
    if (mainWindow) return;
    // A loading that could not be saved keeps the window open.
    if (!SaveCurrentSettings()) {
        cancel = 1;
        return;
    }
    if (secondary) SaveSettings();
    else SaveSettingsAndEnd();
}

// ---------------------------------------------------------------- configuration and sizes

void Form1WB::mnuWBconfig_Click()
{
    AppState& s = App();
    // An empty box gives 0, as Go reads an empty box; a box that is not one number ("1:2") is
    // kept as text, to be put back as it was and refused by Go, not as its leading digits.
    auto take = [](const ui::TextBox& box, double& weight, std::string& text) {
        const std::string typed = box.text().toStdString();
        const std::optional<double> v = typed.empty() ? std::optional<double>(0) : wb::WholeTextNumber(typed);
        weight = v.value_or(0);
        text = v ? std::string() : typed;
    };
    for (int i = 1; i <= s.NumSeats && i <= 24; ++i) take(TextSeat1(i), s.TempSeatWeight[i], s.TempSeatText[i]);
    for (int j = 1; j <= s.NumBaggs && j <= 10; ++j) take(TextBagg1(j), s.TempBaggWeight[j], s.TempBaggText[j]);
    setEnabled(false);
    FormWBconfig& config = ui::form<FormWBconfig>();
    config.show();
    config.LoadWBsettings();
}

void Form1WB::mnuOptionsFormSizeLarge_Click()
{
    // The new layout reads the loading back from the file.
    if (!SaveCurrentSettings()) return;
    AppState& s = App();
    const int sf = s.SchemeFont;
    if (sf == 2 || sf == 3 || sf == 12 || sf == 13) return;
    WBResizing = 1;
    if (sf == 0 || sf == 1) s.SchemeFont = 2;
    if (sf == 10 || sf == 11) s.SchemeFont = 12;
    MakeWBFormsMedium();
    WBResizing = 0;
}

void Form1WB::mnuOptionsFormSmall_Click()
{
    // The new layout reads the loading back from the file.
    if (!SaveCurrentSettings()) return;
    AppState& s = App();
    const int sf = s.SchemeFont;
    if (sf == 0 || sf == 1 || sf == 10 || sf == 11) return;
    WBResizing = 1;
    if (sf == 2 || sf == 3) s.SchemeFont = 0;
    if (sf == 12 || sf == 13) s.SchemeFont = 10;
    MakeWBFormsSmall();
    WBResizing = 0;
}

// ---------------------------------------------------------------- keyboard

namespace {

// Characters the station and fuel boxes discard: below 8, 9 to 42, "+", ",", "-", "/", "."
// and above 59. No station takes "-": a station weight is never negative.
bool stationDiscards(int code)
{
    if (code < 8 || (code >= 9 && code <= 42) || code > 59) return true;
    return code == 43 || code == 44 || code == 45 || code == 47 || code == 46;
}

}  // namespace

void Form1WB::wireKeys()
{
    auto hook = [](ui::TextBox& box, std::function<bool(int)> discards, std::function<void()> enter,
                   std::function<void()> up, std::function<void()> down) {
        box.onGotFocus = [&box] { box.selectAll(); };
        box.onKeyDown = [up, down](int& code, int) {
            if (code == 38 && up) up();
            if (code == 40 && down) down();
        };
        box.onKeyPress = [discards, enter](int& ascii) {
            if (ascii == 13) {
                ascii = 0;
                if (enter) enter();
                return;
            }
            if (discards && discards(ascii)) ascii = 0;
        };
    };
    auto focus = [](ui::TextBox* box) {
        return [box] { box->setFocus(); };
    };
    auto bowDiscards = [](int code) {
        return code < 8 || (code >= 9 && code <= 42) || code == 43 || code == 47 || code > 59;
    };
    hook(TextBOW, bowDiscards, focus(&TextBOWarm), nullptr, nullptr);
    hook(TextBOWarm, nullptr, [this] { TextSeat1(1).setFocus(); }, nullptr, nullptr);

    // A move to a station that does not exist is ignored.
    auto seat = [this](int i) {
        return [this, i] {
            if (TextSeat1.exists(i)) TextSeat1(i).setFocus();
        };
    };
    auto bagg = [this](int j) {
        return [this, j] {
            if (TextBagg1.exists(j)) TextBagg1(j).setFocus();
        };
    };
    for (int i = 1; i <= 24; ++i) {
        auto next = [this, i, seat] {
            if (i == App().NumSeats) TextBagg1(1).setFocus();
            else seat(i + 1)();
        };
        hook(TextSeat1(i), stationDiscards, next, i > 1 ? std::function<void()>(seat(i - 1)) : nullptr, next);
    }
    for (int j = 1; j <= 10; ++j) {
        auto next = [this, j, bagg] {
            if (j == App().NumBaggs) TextFuel1.setFocus();
            else bagg(j + 1)();
        };
        auto previous = [j, bagg, seat] {
            if (j == 1) seat(App().NumSeats)();
            else bagg(j - 1)();
        };
        hook(TextBagg1(j), stationDiscards, next, previous, next);
    }
    hook(TextFuel1, stationDiscards, focus(&TextFuel2), [bagg] { bagg(App().NumBaggs)(); }, focus(&TextFuel2));
    hook(TextFuel2, stationDiscards, focus(&TextFuel3), focus(&TextFuel1), focus(&TextFuel3));
    hook(TextFuel3, stationDiscards, [this] { CommandGo1.setFocus(); }, focus(&TextFuel2), nullptr);
}
