// The landing window's behaviour: the Go and Clear buttons, paging between the cases, typing
// into the input boxes, the transfer of a takeoff case, the airport worksheet, the menus,
// the hand-over to another main window and the closing rule. The checks, texts and key
// rules are plain code (landing_request, landing_keys); this file moves them in and out of
// the controls.
#include "windows/landing/form1l.h"

#include "core/appstate.h"
#include "performance/kernel/engine.h"
#include "weightbalance/ui/form1wb.h"
#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/formdetails.h"
#include "windows/landing/landing_keys.h"
#include "windows/landing/landing_links.h"
#include "windows/landing/landing_request.h"
#include "windows/presentation/services.h"
#include "windows/startup/formhelp1.h"
#include "windows/startup/formlicence.h"
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/airport_worksheet.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/seams.h"
#include "windows/ui/textentry.h"
#include "windows/ui/menulink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace landing {

LandingLinks& landingLinks()
{
    static LandingLinks links;
    return links;
}

}  // namespace landing

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string u(const QString& s) { return s.toStdString(); }

constexpr ui::Color white = 0xFFFFFF;

// A window position kept for the next window: whole twips, any screen position
// (a large desktop must not wrap the window off screen).
int storedPosition(double twips)
{
    return static_cast<int>(std::lround(twips));
}

}  // namespace

void Form1L::installBehaviour()
{
    for (int n = 1; n <= 3; ++n) {
        goButton(n).onClick = [this, n] { CommandGo_Click(n); };
        clearButton(n).onClick = [this, n] { CommandClear_Click(n); };
        transferButton(n).onClick = [this] { CmndCopyTOdata_Click(); };
        for (int k = 1; k <= 16; ++k) {
            ui::TextBox& box = inputs(n)(k);
            ui::selectOnEntry(box);
            box.onKeyDown = [this, n, k](int& keyCode, int) { itemKeyDown(n, k, keyCode); };
            box.onKeyPress = [this, n, k](int& keyAscii) { itemKeyPress(n, k, keyAscii); };
        }
        ui::TextBox& depth = depthBox(n);
        ui::selectOnEntry(depth);
        depth.onKeyPress = [this, n](int& keyAscii) {
            if (keyAscii != landing::KeyEnter) return;
            keyAscii = 0;
            moveFocus(n, App().LandingInputCount);
        };
    }
    for (ui::CommandButton* b : {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6})
        b->onClick = [this, b] { PageButton_Click(*b); };

    const landing::LandingLinks& links = landing::landingLinks();
    mnuFileOpen.onClick = [this] { mnuFileOpen_Click(); };
    mnuFileSave.setVisible(false);
    ui::whenInstalled(MnuFileSaveOutput, links.showSaveOutput, [&links] {
        App().FormInUse = "Landing";
        links.showSaveOutput();
    });
    auto airportData = [this, &links] {
        setEnabled(false);
        links.showAirportData();
    };
    ui::whenInstalled(mnuFileDatabase, links.showAirportData, airportData);
    ui::whenInstalled(mnuAirportsData, links.showAirportData, airportData);
    ui::whenInstalled(mnuFileUpdate, links.showDatabaseUpdate, [&links] { links.showDatabaseUpdate(); });
    ui::whenInstalled(mnuAirportsUpdate, links.showDatabaseUpdate, [&links] { links.showDatabaseUpdate(); });
    ui::whenInstalled(mnuFilePrint, links.showPrintOptions, [this, &links] {
        App().FormInUse = "Landing";
        links.showPrintOptions();
        setEnabled(false);
    });
    mnuFileExit.onClick = [] { SaveSettingsAndEnd(); };

    mnuTakeoff.onClick = [this] { SwitchTo(QStringLiteral("Takeoff")); };
    mnuWB.onClick = [this] { SwitchTo(QStringLiteral("WB")); };
    mnuEnroute.setVisible(false);
    mnuEnroute.onClick = [this] { SwitchTo(QStringLiteral("Enroute")); };

    mnuOptionsFormSize.setVisible(false);
    ui::MenuItem* configs[] = {&mnuConfig1, &mnuConfig2, &mnuConfig3, &mnuConfig4};
    for (int i = 1; i <= 4; ++i) {
        configs[i - 1]->onClick = [i] {
            App().ConfigName = "Config" + std::to_string(i);
            ApplyConfig();
        };
        // Only the passenger cabin is offered.
        if (i > 1) configs[i - 1]->setEnabled(false);
    }

    mnuOptionsResetColor.setVisible(false);
    mnuOptionsFonts.setVisible(false);
    mnuOptionsResetFont.setVisible(false);
    mnuOptionsSelectColor.onClick = [this] { mnuOptionsSelectColor_Click(); };
    mnuOptionsResetColor.onClick = [this] { mnuOptionsResetColor_Click(); };
    mnuFontsInvert.onClick = [this] { mnuFontsInvert_Click(); };
    mnuOptionsSelectFontSmallRegular.onClick = [this] { applyFontMenu(1); };
    mnuOptionsSelectFontSmallBold.onClick = [this] { applyFontMenu(11); };
    mnuOptionsSelectFontMedRegular.onClick = [this] { applyFontMenu(2); };
    mnuOptionsSelectFontMedBold.onClick = [this] { applyFontMenu(12); };
    mnuOptionsSelectFontLargeRegular.onClick = [this] { applyFontMenu(3); };
    mnuOptionsSelectFontLargeBold.onClick = [this] { applyFontMenu(13); };
    mnuOptionsResetFontBold.onClick = [this] { applyFontMenu(10); };
    mnuOptionsResetFont.onClick = [this] { applyFontMenu(0); };

    mnuDetails.onClick = [this] { mnuDetails_Click(); };
    mnuHelpMainHelp.onClick = [] { ui::form<FormHelp1>().show(); };
    mnuHelpLicense.onClick = [] { ui::form<FormLicence2>().show(); };
    mnuHelpAbout.onClick = [] { ui::form<FormSplash2>().show(); };
}

// ---------------------------------------------------------------- Go and Clear

void Form1L::CommandGo_Click(int column)
{
    const int n = column;
    const presentation::LandingConfigControls l = configControls(n);
    landing::CaseEntry c;
    c.column = n;
    for (int k = 1; k <= 15; ++k) c.items[k] = u(inputs(n)(k).text());
    c.gravityText = u(depthBox(n).text());
    c.antiIceOff = l.antiIceOff->value();
    c.antiIceOn = l.antiIceOn->value();
    c.antiIceAccum = l.iceAccum->value();
    c.vrefChosen = l.vref->value();

    resultBoxA(n).setText(QString());
    resultBoxB(n).setText(QString());
    perf::Engine engine;
    const landing::Outcome o = landing::RequestLanding(c, App(), engine, landing::WindowCalculator());

    for (int k = 1; k <= 15; ++k) inputs(n)(k).setText(q(c.items[k]));
    resultBoxA(n).setForeColor(o.boxAColor);
    resultBoxA(n).setText(q(o.boxA));
    resultBoxB(n).setText(q(o.boxB));
    if (o.label) {
        ui::Label& w = warningLabel(n);
        w.setCaption(q(o.label->caption));
        w.setForeColor(o.label->color);
        w.setFontSize(o.label->fontSize);
        if (o.label->bold) w.setFontBold(*o.label->bold);
    }
    inputs(n)(1).setFocus();
}

void Form1L::CommandClear_Click(int column)
{
    const int n = column;
    AppState& s = App();
    for (int k = 1; k <= s.LandingInputCount && k <= 16; ++k) inputs(n)(k).setText(QStringLiteral("0"));
    TextInfo(n).setText(QString());
    configControls(n).antiIceOff->setValue(true);
    resultBoxA(n).setText(q(landing::EmptyResultHeader(n, s.AircraftIdent)));
    resultBoxB(n).setText(QString());
    hiddenOptions(n)(1).setValue(true);
    warningLabel(n).setCaption(QString());
    // A report of the cleared case must not print the results it no longer shows.
    landing::KeepNoData(s, n);
    inputs(n)(1).setFocus();
}

// ---------------------------------------------------------------- paging

void Form1L::PageButton_Click(ui::CommandButton& button)
{
    AppState& s = App();
    const bool back = &button == &Command1 || &button == &Command3 || &button == &Command5;
    s.ColumnIndex = std::clamp(s.ColumnIndex + (back ? -1 : 1), 0, 2);
    for (int n = 1; n <= 3; ++n) {
        if (n == s.ColumnIndex + 1) {
            caseFrame(n).move(0, 0);
            caseFrame(n).setVisible(true);
        } else {
            caseFrame(n).setVisible(false);
        }
    }
    s.ColumnNo = s.ColumnIndex + 1;
    setCaption(QStringLiteral("LANDING - %1").arg(s.ColumnNo) + q(s.FormTitle[s.ColumnNo]));
    // The first and last case only show themselves again.
    if (&button == &Command1 || &button == &Command6) return;

    const int t = s.ColumnNo;
    if (s.NightView) {
        presentation::call(presentation::displayServices().doCommandInvertBlack);
    } else {
        const QString airportLine = TextInfo(t).text();
        showCaseColours(t, false);
        TextInfo(t).setText(airportLine);
        for (ui::TextBox* box : {&resultBoxA(t), &resultBoxB(t)}) {
            box->setBackColor(white);
            box->setForeColor(0);
        }
        if (&button == &Command4) {
            caseFrame(t).setVisible(true);
            inputs(t)(1).setTabIndex(0);
        }
    }
    DoSchemeFont();
    LabelNames();
    SetLabelIdent();
    placeClearButton(t);
    for (int k = s.LandingInputCount + 1; k <= 16; ++k) {
        if (k < 1) continue;
        labels(t)(k).setVisible(false);
        inputs(t)(k).setVisible(false);
    }
    inputs(t)(1).setFocus();
}

// ---------------------------------------------------------------- typing

// A box that cannot take the focus (disabled or hidden) leaves it where it is.
void Form1L::moveFocus(int column, int item)
{
    if (item == 0) {
        ui::CommandButton& go = goButton(column);
        if (go.enabled() && go.visible()) go.setFocus();
        return;
    }
    if (!inputs(column).exists(item)) return;
    ui::TextBox& box = inputs(column)(item);
    if (box.enabled() && box.visible()) box.setFocus();
}

void Form1L::itemKeyDown(int column, int item, int& keyCode)
{
    const int count = App().LandingInputCount;
    if (keyCode == landing::KeyCodeUp) moveFocus(column, landing::ItemAbove(column, item, count));
    if (keyCode == landing::KeyCodeDown) moveFocus(column, landing::ItemBelow(column, item, count));
}

void Form1L::itemKeyPress(int column, int item, int& keyAscii)
{
    if (keyAscii == landing::KeyEnter) {
        keyAscii = 0;
        moveFocus(column, landing::ItemAfterEnter(column, item, App().LandingInputCount));
        return;
    }
    if (!landing::ItemAcceptsKey(item, keyAscii)) keyAscii = 0;
}

// ---------------------------------------------------------------- transfer and worksheet

void Form1L::CmndCopyTOdata_Click()
{
    AppState& s = App();
    const int n = s.ColumnNo;
    if (n < 1 || n > 3) return;
    Form1T& t = ui::form<Form1T>();
    for (int k = 1; k <= 10; ++k) inputs(n)(k).setText(t.inputs(n)(k).text());
    // Only a weight the takeoff case uses, and not an untouched "0", replaces the landing weight.
    if (t.inputs(n)(15).text() != QLatin1String("0") && t.CheckWeight(n).value() != 0)
        inputs(n)(15).setText(t.inputs(n)(15).text());
    const presentation::TakeoffConfigControls takeoffConfig = t.configControls(n);
    const presentation::LandingConfigControls l = configControls(n);
    if (takeoffConfig.antiIceOff->value()) l.antiIceOff->setValue(true);
    if (takeoffConfig.antiIceOn->value()) l.antiIceOn->setValue(true);
    const int code = n == 1 ? s.TORwyCond1[1] : t.runwayList(n).listIndex();
    // A code the list does not hold chooses nothing rather than failing.
    if (code >= -1 && code < runwayList(n).listCount()) runwayList(n).setListIndex(code);
    TextInfo(n).setText(t.TextInfo(n).text());
}

void Form1L::mnuFileOpen_Click()
{
    const auto name = ui::dialogs().openFileName(QStringLiteral("Open"), QString::fromLatin1(takeoff::WorksheetFilter),
                                                 q(App().AppPath));
    if (!name || name->isEmpty()) return;
    // The case changes only when all eleven values were read.
    const auto w = takeoff::OpenWorksheet(std::filesystem::path(u(*name)));
    if (!w) return;
    const int n = App().ColumnNo;
    if (n < 1 || n > 3) return;
    TextInfo(n).setText(q((*w)[0]));
    for (int k = 1; k <= 6; ++k) inputs(n)(k).setText(q((*w)[k]));
}

void Form1L::mnuDetails_Click()
{
    FormDetails& details = ui::form<FormDetails>();
    details.show();
    details.RTBoxDetails.setText(q(App().LandDetailsText));
}

// ---------------------------------------------------------------- switching and closing

void Form1L::SwitchTo(const QString& target)
{
    AppState& s = App();
    s.FormTop = storedPosition(top());
    s.FormLeft = storedPosition(left());
    // The switch to weight and balance saves the settings still naming this window.
    if (target == QLatin1String("Enroute")) s.FormInUse = "Enroute";
    SaveSettings();
    if (target == QLatin1String("Takeoff")) {
        Form1T& takeoff = ui::form<Form1T>();
        takeoff.show();
        takeoff.SameAsFormLoad();
    } else if (target == QLatin1String("WB")) {
        Form1WB& wb = ui::form<Form1WB>();
        wb.show();
        wb.setTop(s.FormTop);
        wb.setLeft(s.FormLeft);
    } else {
        Form1E& enroute = ui::form<Form1E>();
        enroute.show();
        enroute.setTop(s.FormTop);
        enroute.setLeft(s.FormLeft);
    }
    // The target is visible now, so closing this window does not end the program. Nothing
    // of this window may be touched after it is unloaded.
    unload();
    LoadSettings();
    App().FormInUse = u(target);
}

// Closing the last main window ends the program, as File > Exit does: the settings, which
// carry the three landing cases to the next start, are saved first.
void Form1L::Form_Unload(int& cancel)
{
    (void)cancel;
    const landing::LandingLinks& links = landing::landingLinks();
    const bool another = ui::formVisible<Form1E>() || ui::formVisible<Form1T>() || ui::formVisible<Form1WB>() ||
                         (links.optionsVisible && links.optionsVisible()) || ui::formVisible<FormSplash2>();
    if (!another) SaveSettingsAndEnd();
}
