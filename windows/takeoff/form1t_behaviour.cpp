// The takeoff window's behaviour: the Go and Clear buttons, paging between the cases,
// typing into the input boxes, the airport worksheet files, the menus, the hand-over to
// another main window and the closing rule. The checks, texts and file format are plain
// code (takeoff_request, takeoff_keys, airport_worksheet); this file moves them in and out
// of the controls.
#include "windows/takeoff/form1t.h"

#include "core/appstate.h"
#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/landing/formdetails.h"
#include "windows/presentation/services.h"
#include "windows/startup/formlicence.h"
#include "windows/startup/formsplash2.h"
#include "windows/takeoff/airport_worksheet.h"
#include "windows/takeoff/takeoff_keys.h"
#include "windows/takeoff/takeoff_links.h"
#include "windows/takeoff/takeoff_request.h"
#include "windows/ui/menulink.h"
#include "windows/ui/seams.h"
#include "windows/ui/textentry.h"


#include <algorithm>
#include <cmath>

namespace takeoff {

TakeoffLinks& takeoffLinks()
{
    // The landing and details windows are part of this folder's family and always there.
    static TakeoffLinks links = [] {
        TakeoffLinks l;
        l.showLanding = [] {
            Form1L& landing = ui::form<Form1L>();
            landing.show();
            landing.SameAsFormLoad();
        };
        l.landingVisible = [] { return ui::formVisible<Form1L>(); };
        l.showDetails = [](const std::string& text) {
            FormDetails& details = ui::form<FormDetails>();
            details.show();
            details.RTBoxDetails.setText(QString::fromStdString(text));
        };
        return l;
    }();
    return links;
}

}  // namespace takeoff

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string u(const QString& s) { return s.toStdString(); }

const QString notLimited = QString::fromLatin1(takeoff::NotLimitedMessage);
constexpr ui::Color white = 0xFFFFFF;

ui::Color warningColour(const ui::Label& warning)
{
    return warning.caption() == notLimited ? takeoff::TextGreen : takeoff::TextRed;
}

}  // namespace

void Form1T::installBehaviour()
{
    for (int n = 1; n <= 3; ++n) {
        ui::CommandButton& go = n == 1 ? CommandGo1 : n == 2 ? CommandGo2 : CommandGo3;
        ui::CommandButton& clear = n == 1 ? CommandClear1 : n == 2 ? CommandClear2 : CommandClear3;
        go.onClick = [this, n] { CommandGo_Click(n); };
        clear.onClick = [this, n] { CommandClear_Click(n); };
        for (int k = 1; k <= 16; ++k) {
            ui::TextBox& box = inputs(n)(k);
            ui::selectOnEntry(box);
            box.onKeyDown = [this, n, k](int& keyCode, int) { itemKeyDown(n, k, keyCode); };
            box.onKeyPress = [this, n, k](int& keyAscii) { itemKeyPress(n, k, keyAscii); };
        }
        ui::TextBox& depth = depthBox(n);
        ui::selectOnEntry(depth);
        depth.onKeyPress = [this, n](int& keyAscii) {
            if (keyAscii != takeoff::KeyEnter) return;
            keyAscii = 0;
            inputs(n)(15).setFocus();
        };
    }
    for (ui::CommandButton* b : {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6})
        b->onClick = [this, b] { PageButton_Click(*b); };

    const takeoff::TakeoffLinks& links = takeoff::takeoffLinks();
    mnuFileOpen.onClick = [this] { mnuFileOpen_Click(); };
    mnuFileSave.onClick = [this] { mnuFileSave_Click(); };
    ui::whenInstalled(MnuFileSaveOutput, links.showSaveOutput, [&links] {
        App().FormInUse = "Takeoff";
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
        App().FormInUse = "Takeoff";
        links.showPrintOptions();
        setEnabled(false);
    });
    mnuFileExit.onClick = [] { SaveSettingsAndEnd(); };

    ui::whenInstalled(mnuLanding, links.showLanding, [this] { SwitchTo(QStringLiteral("Landing")); });
    ui::whenInstalled(mnuWB, links.showWeightBalance, [this] { SwitchTo(QStringLiteral("WB")); });
    mnuEnroute.setVisible(false);
    mnuEnroute.onClick = [this] { SwitchTo(QStringLiteral("Enroute")); };

    mnuOptionsFormSize.setVisible(false);
    ui::MenuItem* configs[] = {&mnuConfig1, &mnuConfig2, &mnuConfig3, &mnuConfig4};
    for (int i = 1; i <= 4; ++i) {
        configs[i - 1]->onClick = [i] {
            App().ConfigName = "Config" + std::to_string(i);
            ApplyConfig();
        };
        // Only the passenger cabin is offered; a configuration from the settings file still
        // shows its tick.
        if (i > 1) configs[i - 1]->setEnabled(false);
    }
    mnuOptionsSIDperc.onClick = [] {
        App().SIDGradientPercent = true;
        ApplySIDUnits();
    };
    mnuOptionsSIDftnm.onClick = [] {
        App().SIDGradientPercent = false;
        ApplySIDUnits();
    };

    mnuDetails.setVisible(false);
    ui::whenInstalled(mnuDetails, links.showDetails, [&links] { links.showDetails(App().TODetailsText); });
    ui::whenInstalled(mnuHelpMainHelp, links.showHelp, [&links] { links.showHelp(); });
    mnuHelpLicense.onClick = [] { ui::form<FormLicence2>().show(); };
    mnuHelpAbout.onClick = [] { ui::form<FormSplash2>().show(); };
}

// ---------------------------------------------------------------- Go and Clear

void Form1T::CommandGo_Click(int column)
{
    const int n = column;
    const presentation::TakeoffConfigControls t = configControls(n);
    takeoff::CaseEntry c;
    c.column = n;
    for (int k = 1; k <= 15; ++k) c.items[k] = u(inputs(n)(k).text());
    c.depthText = u(depthBox(n).text());
    c.sidTicked = sidCheck(n).value() == 1;
    c.obstacleTicked = obstacleCheck(n).value() == 1;
    c.useWeight = CheckWeight(n).value() == 1;
    c.flapsUp = t.flapsUp->value();
    c.antiIceOff = t.antiIceOff->value();
    c.antiIceOn = t.antiIceOn->value();
    c.bleedOff = t.bleedOff->value();
    c.bleedOn = t.bleedOn->value();

    resultBoxA(n).setText(QString());
    resultBoxB(n).setText(QString());
    perf::Engine engine;
    const takeoff::Outcome o = takeoff::RequestTakeoff(c, App(), engine, takeoff::WindowCalculator());

    for (int k = 1; k <= 15; ++k) inputs(n)(k).setText(q(c.items[k]));
    if (c.depthRewritten) depthBox(n).setText(q(c.depthText));  // its change handler keeps the depth
    resultBoxA(n).setForeColor(o.boxAColor);
    resultBoxA(n).setText(q(o.boxA));
    resultBoxB(n).setText(q(o.boxB));
    warningLabel(n).setCaption(q(o.label));
    if (o.labelColorSet) warningLabel(n).setForeColor(o.labelColor);
    inputs(n)(1).setFocus();
}

void Form1T::CommandClear_Click(int column)
{
    const int n = column;
    AppState& s = App();
    for (int k = 1; k <= s.TakeoffInputCount && k <= 16; ++k) inputs(n)(k).setText(QStringLiteral("0"));
    TextInfo(n).setText(QString());
    const presentation::TakeoffConfigControls t = configControls(n);
    t.flapsUp->setValue(true);
    t.antiIceOff->setValue(true);
    resultBoxA(n).setText(QStringLiteral("TAKEOFF - %1, For  ").arg(n) + q(s.AircraftIdent) +
                          QStringLiteral("\r\n\r\n"));
    resultBoxB(n).setText(QString());
    warningLabel(n).setCaption(QString());
    // A report of the cleared case must not print the results it no longer shows.
    takeoff::KeepNoData(s, n);
    inputs(n)(1).setFocus();
}

// ---------------------------------------------------------------- paging

void Form1T::PageButton_Click(ui::CommandButton& button)
{
    AppState& s = App();
    const bool back = &button == &Command1 || &button == &Command3 || &button == &Command5;
    s.ColumnIndex = std::clamp(s.ColumnIndex + (back ? -1 : 1), 0, 2);
    for (int n = 1; n <= 3; ++n) {
        if (n == s.ColumnIndex + 1) {
            caseFrame(n).setVisible(true);
            caseFrame(n).move(0, 0);
        } else {
            caseFrame(n).setVisible(false);
        }
    }
    s.ColumnNo = s.ColumnIndex + 1;
    setCaption(QStringLiteral("Takeoff - %1").arg(s.ColumnNo) + q(s.FormTitle[s.ColumnNo]));
    // The first and last case only show themselves again.
    if (&button == &Command1 || &button == &Command6) return;

    const int t = s.ColumnNo;
    ui::Label& warning = warningLabel(t);
    if (s.NightView) {
        presentation::call(presentation::displayServices().doCommandInvertBlack);
    } else {
        const presentation::TakeoffConfigControls config = configControls(t);
        for (ui::Control* c : caseColorTargets(t)) {
            // The bleed-air block and the depth unit keep their colours when paging.
            if (c == &warning || c == config.bleedFrame || c == config.bleedOff || c == config.bleedOn ||
                c == &unitLabel(t))
                continue;
            c->setBackColor(s.ColumnBackColor[t]);
            c->setForeColor(s.ColumnForeColor[t]);
        }
        warning.setBackColor(s.ColumnBackColor[t]);
        warning.setForeColor(warningColour(warning));
        if (t >= 2) {
            for (ui::TextBox* box : {&resultBoxA(t), &resultBoxB(t)}) {
                box->setBackColor(white);
                box->setForeColor(0);
            }
        }
        if (&button == &Command4) {
            caseFrame(t).setVisible(true);
            inputs(t)(1).setTabIndex(0);
        }
    }
    DoSchemeFont();
    LabelNames();
    SetLabelIdent();
    ui::CommandButton& clear = t == 1 ? CommandClear1 : t == 2 ? CommandClear2 : CommandClear3;
    clear.setTop(0);
    clear.setLeft(identLabel(t).left() + identLabel(t).width() + 10);
    clear.setWidth(800);
    for (int k = s.TakeoffInputCount + 1; k <= 16; ++k) {
        if (k < 1) continue;
        labels(t)(k).setVisible(false);
        inputs(t)(k).setVisible(false);
    }
    warning.setForeColor(warningColour(warning));
    inputs(t)(1).setFocus();
}

// ---------------------------------------------------------------- typing

void Form1T::itemKeyDown(int column, int item, int& keyCode)
{
    if (keyCode != takeoff::KeyCodeUp && keyCode != takeoff::KeyCodeDown) return;
    const takeoff::RowsShown rows{inputs(column)(11).visible(), inputs(column)(13).visible()};
    const int count = App().TakeoffInputCount;
    const int target = keyCode == takeoff::KeyCodeUp ? takeoff::ItemAbove(item, rows, count)
                                                     : takeoff::ItemBelow(item, rows, count);
    if (inputs(column).exists(target)) inputs(column)(target).setFocus();
}

void Form1T::itemKeyPress(int column, int item, int& keyAscii)
{
    if (keyAscii == takeoff::KeyEnter) {
        keyAscii = 0;
        const takeoff::RowsShown rows{inputs(column)(11).visible(), inputs(column)(13).visible()};
        const int target = takeoff::ItemAfterEnter(item, rows, App().TakeoffInputCount);
        if (target == 0) {
            ui::CommandButton& go = column == 1 ? CommandGo1 : column == 2 ? CommandGo2 : CommandGo3;
            go.setFocus();
        } else if (inputs(column).exists(target)) {
            inputs(column)(target).setFocus();
        }
        return;
    }
    if (!takeoff::ItemAcceptsKey(item, keyAscii)) keyAscii = 0;
}

// ---------------------------------------------------------------- worksheet files

namespace {

// Line order of the file: the airport line, items 1 to 6, items 11 to 14.
constexpr int worksheetItems[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14};

}  // namespace

void Form1T::mnuFileSave_Click()
{
    const int n = App().ColumnNo;
    if (n < 1 || n > 3) return;
    const auto name = ui::dialogs().saveFileName(QStringLiteral("Save As"), QString::fromLatin1(takeoff::WorksheetFilter),
                                                 q(App().AppPath));
    if (!name || name->isEmpty()) return;
    takeoff::Worksheet w;
    w[0] = u(TextInfo(n).text());
    for (int i = 0; i < 10; ++i) w[i + 1] = u(inputs(n)(worksheetItems[i]).text());
    takeoff::SaveWorksheet(std::filesystem::path(u(*name)), w);  // a failed save is silent
}

void Form1T::mnuFileOpen_Click()
{
    const int n = App().ColumnNo;
    if (n < 1 || n > 3) return;
    const auto name = ui::dialogs().openFileName(QStringLiteral("Open"), QString::fromLatin1(takeoff::WorksheetFilter),
                                                 q(App().AppPath));
    if (!name || name->isEmpty()) return;
    // The case changes only when all eleven values were read.
    const auto w = takeoff::OpenWorksheet(std::filesystem::path(u(*name)));
    if (!w) return;
    TextInfo(n).setText(q((*w)[0]));
    for (int i = 0; i < 10; ++i) inputs(n)(worksheetItems[i]).setText(q((*w)[i + 1]));
}

// ---------------------------------------------------------------- switching and closing

void Form1T::SwitchTo(const QString& target)
{
    AppState& s = App();
    s.FormTop = static_cast<int>(std::lround(top()));
    s.FormLeft = static_cast<int>(std::lround(left()));
    if (target != QLatin1String("Landing")) s.FormInUse = u(target);
    SaveSettings();
    const takeoff::TakeoffLinks& links = takeoff::takeoffLinks();
    if (target == QLatin1String("Landing")) {
        links.showLanding();
    } else if (target == QLatin1String("WB")) {
        links.showWeightBalance();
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

void Form1T::Form_Unload(int& cancel)
{
    (void)cancel;
    const takeoff::TakeoffLinks& links = takeoff::takeoffLinks();
    auto shown = [](const std::function<bool()>& visible) { return visible && visible(); };
    const bool another = ui::formVisible<Form1E>() || shown(links.landingVisible) ||
                         shown(links.weightBalanceVisible) || shown(links.optionsVisible) ||
                         ui::formVisible<FormSplash2>();
    if (!another) SaveSettingsAndEnd();
}
