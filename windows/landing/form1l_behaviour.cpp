// The landing window's behaviour: the Go button, the transfer of a takeoff case, the airport
// worksheet, the findings it keeps for the Details, its own menu entries, the hand-over to another main window
// and what counts as another main window for the closing rule. The checks and texts are
// plain code (landing_request); this file moves them in and out of the controls.
#include "windows/landing/form1l.h"

#include "airports/airport_worksheet.h"
#include "core/appstate.h"
#include "requests/landing_request.h"
#include "windows/cases/runway_length.h"
#include "windows/ui/navigator.h"
#include "windows/ui/seams.h"
#include "windows/ui/stdtext.h"

#include <QStringList>

#include <algorithm>
#include <filesystem>

using ui::q;
using ui::u;

void Form1L::installBehaviour()
{
    installCaseBehaviour(*this, MainWindow::Landing);
    for (int n = 1; n <= 3; ++n) transferButton(n).onClick = [this] { CmndCopyTOdata_Click(); };
    mnuFileOpen.onClick = [this] { mnuFileOpen_Click(); };
    mnuFileSave.setVisible(false);
    mnuTakeoff.onClick = [this] { handOver(MainWindow::Takeoff); };
    mnuWB.onClick = [this] { handOver(MainWindow::WB); };
    mnuHelpMainHelp.onClick = [] { ui::navigator().open(ui::Secondary::Help); };
}

// ---------------------------------------------------------------- Go

// The controls a request of case n reads, each beside the field of the entry it fills.
cases::EntryControls<landing::CaseEntry> Form1L::entryTable(int column)
{
    using E = landing::CaseEntry;
    const presentation::LandingConfigControls l = configControls(column);
    cases::EntryControls<E> table = entryTableOf<E>(column);
    table.text(&E::gravityText, depthBox(column))
        .chosen(&E::antiIceOff, *l.antiIceOff)
        .chosen(&E::antiIceOn, *l.antiIceOn)
        .chosen(&E::antiIceAccum, *l.iceAccum)
        .chosen(&E::vrefChosen, *l.vref);
    return table;
}

landing::CaseEntry Form1L::caseEntry(int column) { return entryTable(column).entry(); }

std::vector<ui::Control*> Form1L::watchedControls(int column) { return entryTable(column).watched(); }

AppState::KeptRequest Form1L::shownRequest(int column) { return requestShown(caseEntry(column)); }

void Form1L::CommandGo_Click(int column)
{
    // What the Go writes back into the boxes is what it computed from.
    const auto refresh = refreshingEntries();
    landing::CaseEntry c = caseEntry(column);
    const landing::Outcome o = runRequest(c, landing::RequestLanding, landing::WindowCalculator());
    ui::Label& w = warningLabel(column);
    if (o.label) {
        w.setCaption(q(o.label->caption));
        w.setForeColor(o.label->color);
        setWarningFont(column, *o.label, o.kind == cases::CaseOutcome::Kind::OffChart);
    } else {
        // A refused request computed nothing: an earlier all-clear or warning would stand
        // beside the fault list as if it were this request's.
        emptyWarning(column);
    }
    AppState::KeptRequest& kept = cases::KeptRequestOf(App(), MainWindow::Landing, column);
    kept.warning = u(w.caption());
    kept.distancePastRunway = o.label && o.label->distanceExceedsRunway;
    keepDetails(column, o.details);
    focusAfterGo(column);
}

// ---------------------------------------------------------------- transfer and worksheet

bool Form1L::transferAgreed(int column, const cases::TakeoffCaseCopy& t)
{
    const int n = column;
    QStringList replaced;
    const auto replaces = [&replaced](const QString& what, const QString& now, const QString& then) {
        // A box that holds nothing loses nothing.
        if (now.trimmed().isEmpty() || now == then) return;
        replaced << QStringLiteral("   %1: %2 becomes %3")
                        .arg(what, now, then.trimmed().isEmpty() ? QStringLiteral("empty") : then);
    };
    const QString line = q(airportLineOf(n));
    replaces(QStringLiteral("Airport"), line,
             t.airportLine == QLatin1String(cases::AirportLinePrompt) ? QString() : t.airportLine);
    for (const item::Traits& it : item::Table) {
        if (!cases::HandedToLanding(it)) continue;
        // The length as the transfer writes it: less the displaced threshold of the end.
        const QString then = it.id == item::RwyLength
                                 ? cases::CaseLength(MainWindow::Landing, t.items[item::RwyLength], t.endThreshold)
                                 : t.items[it.id];
        replaces(q(it.caption), inputs(n)(it.id).text(), then);
    }
    if (t.weight != QLatin1String("0") && t.weightUsed)
        replaces(q(item::traitsOf(item::Weight).caption), inputs(n)(item::Weight).text(), t.weight);
    const runway::Condition code = n == 1 ? App().TORwyCond[1] : t.runwayIndex;
    const runway::Condition now = storedRunwayCondition(n);
    if (code != runway::NotChosen && now != runway::NotChosen && code != now)
        replaces(QStringLiteral("Runway Condition"), q(runway::listName(now)), q(runway::listName(code)));
    const presentation::LandingConfigControls l = configControls(n);
    const QString antiIce = l.antiIceOff->value() ? QStringLiteral("Off")
                            : l.antiIceOn->value() ? QStringLiteral("On")
                            : l.iceAccum->value()  ? QStringLiteral("On + Ice Accum.")
                                                   : QString();
    replaces(QStringLiteral("Anti-Ice"), antiIce,
             t.antiIceOff ? QStringLiteral("Off") : t.antiIceOn ? QStringLiteral("On") : antiIce);
    if (replaced.isEmpty()) return true;
    return ui::msgBox(QStringLiteral("The transfer of Takeoff Case %1 replaces in Landing Case %1:\r\n").arg(n) +
                          replaced.join(QStringLiteral("\r\n")) + QStringLiteral("\r\nReplace them?"),
                      ui::vbYesNo + ui::vbQuestion, QStringLiteral("Transfer Data From Takeoff Form")) == ui::vbYes;
}

void Form1L::CmndCopyTOdata_Click()
{
    AppState& s = App();
    const int n = s.ColumnNo;
    if (!CaseNumber(n)) return;
    const cases::TakeoffCaseCopy t = cases::caseWindows().takeoffCase(n);
    if (!transferAgreed(n, t)) return;
    for (const item::Traits& it : item::Table)
        if (cases::HandedToLanding(it)) inputs(n)(it.id).setText(t.items[it.id]);
    // The takeoff case holds the whole runway: a landing on the end it was filled for has the
    // runway beyond that end's displaced threshold, as a pick of the end would give it.
    inputs(n)(item::RwyLength).setText(
        cases::CaseLength(MainWindow::Landing, t.items[item::RwyLength], t.endThreshold));
    keepEndThreshold(n, t.endThreshold);
    // Only a weight the takeoff case uses, and not an untouched "0", replaces the landing weight.
    if (t.weight != QLatin1String("0") && t.weightUsed) inputs(n)(item::Weight).setText(t.weight);
    const presentation::LandingConfigControls l = configControls(n);
    if (t.antiIceOff) l.antiIceOff->setValue(true);
    if (t.antiIceOn) l.antiIceOn->setValue(true);
    const runway::Condition code = n == 1 ? s.TORwyCond[1] : t.runwayIndex;
    // A code the list does not hold chooses nothing rather than failing.
    if (code == runway::NotChosen) runwayList(n).setListIndex(-1);
    else if (const auto index = runway::listIndexOf(code)) runwayList(n).setListIndex(*index);
    TextInfo(n).setText(t.airportLine);
    keepRunwayOfLine(n);
    // The end picked in the takeoff case is the one the landing case is written for: its card
    // names it as a pick's does.
    keepPickedEnd(n, t.runwayEnd);
}

void Form1L::mnuFileOpen_Click()
{
    const auto name = ui::dialogs().openFileName(QStringLiteral("Open"), QString::fromLatin1(takeoff::WorksheetFilter),
                                                 q(App().AppPath));
    if (!name || name->isEmpty()) return;
    // The case changes only when the file is a worksheet; else the user is told.
    std::string refusal;
    std::string endThreshold;
    const auto w = takeoff::OpenWorksheet(std::filesystem::path(u(*name)), &refusal, nullptr, &endThreshold);
    if (!w) {
        ui::msgBox(q(refusal));
        return;
    }
    const int n = App().ColumnNo;
    if (!CaseNumber(n)) return;
    writeRunway(n, [&] {
        TextInfo(n).setText(q((*w)[0]));
        for (int k = 1; k <= 6; ++k) inputs(n)(k).setText(q((*w)[k]));
        // The file holds the whole runway, and the displaced threshold of the end picked for it:
        // a landing there has the runway beyond it, as a pick of the end would give it.
        inputs(n)(item::RwyLength).setText(
            cases::CaseLength(MainWindow::Landing, q((*w)[item::RwyLength]), q(endThreshold)));
        keepEndThreshold(n, q(endThreshold));
    });
    // The file keeps the runway of the edition it was saved under.
    cases::caseWindows().runwayOpened(MainWindow::Landing, n);
}

// ---------------------------------------------------------------- switching

