// The takeoff window's behaviour: the Go button, the airport worksheet files, its own menu
// entries, the hand-over to another main window and what counts as another main window for
// the closing rule. The checks, texts and file format are plain code (takeoff_request,
// airport_worksheet); this file moves them in and out of the controls.
#include "windows/takeoff/form1t.h"

#include "airports/airport_worksheet.h"
#include "core/appstate.h"
#include "core/storage/atomicfile.h"
#include "requests/takeoff_request.h"
#include "windows/cases/runway_length.h"
#include "windows/presentation/services.h"
#include "windows/ui/navigator.h"
#include "windows/ui/seams.h"
#include "windows/ui/stdtext.h"

#include <algorithm>
#include <filesystem>

using ui::q;
using ui::u;

void Form1T::installBehaviour()
{
    installCaseBehaviour(*this, MainWindow::Takeoff);
    mnuFileOpen.onClick = [this] { mnuFileOpen_Click(); };
    mnuFileSave.onClick = [this] { mnuFileSave_Click(); };
    mnuLanding.onClick = [this] { handOver(MainWindow::Landing); };
    mnuWB.onClick = [this] { handOver(MainWindow::WB); };
    mnuOptionsSIDperc.onClick = [this] { chooseSIDUnit(true); };
    mnuOptionsSIDftnm.onClick = [this] { chooseSIDUnit(false); };
    mnuHelpMainHelp.onClick = [] { ui::navigator().open(ui::Secondary::Help); };
}

// A unit switch keeps the requirement each case holds: every case's SID gradient is converted
// to the unit chosen, as opening a worksheet converts it, and switching back while the box
// still shows the converted figure gives the figure typed.
void Form1T::chooseSIDUnit(bool percent)
{
    const bool changed = App().SIDGradientPercent != percent;
    App().SIDGradientPercent = percent;
    presentation::appServices().applySIDUnits();
    if (!changed) return;
    const takeoff::SidUnit was = percent ? takeoff::SidUnit::FeetPerNm : takeoff::SidUnit::Percent;
    for (int n = 1; n <= 3; ++n) {
        ui::TextBox& box = inputs(n)(item::SIDGradient);
        const std::string text = u(box.text());
        std::optional<SidConverted>& kept = m_sidConverted[n - 1];
        std::string now;
        if (kept && kept->typedPercent == percent && kept->shown == text) {
            now = kept->typed;
            kept.reset();
        } else {
            now = takeoff::SidGradientInUnit(text, was, percent);
            kept = SidConverted{text, !percent, now};
        }
        box.setText(q(now));
        takeResultsOff(n);
    }
}

// ---------------------------------------------------------------- Go

// The controls a request of case n reads, each beside the field of the entry it fills.
cases::EntryControls<takeoff::CaseEntry> Form1T::entryTable(int column)
{
    using E = takeoff::CaseEntry;
    const presentation::TakeoffConfigControls t = configControls(column);
    cases::EntryControls<E> table = entryTableOf<E>(column);
    table.text(&E::depthText, depthBox(column))
        .ticked(&E::sidTicked, sidCheck(column))
        .ticked(&E::obstacleTicked, obstacleCheck(column))
        .ticked(&E::useWeight, CheckWeight(column))
        .chosen(&E::flapsUp, *t.flapsUp)
        .chosen(&E::antiIceOff, *t.antiIceOff)
        .chosen(&E::antiIceOn, *t.antiIceOn)
        .chosen(&E::bleedOff, *t.bleedOff)
        .chosen(&E::bleedOn, *t.bleedOn);
    return table;
}

takeoff::CaseEntry Form1T::caseEntry(int column) { return entryTable(column).entry(); }

std::vector<ui::Control*> Form1T::watchedControls(int column) { return entryTable(column).watched(); }

AppState::KeptRequest Form1T::shownRequest(int column) { return requestShown(caseEntry(column)); }

void Form1T::CommandGo_Click(int column)
{
    // What the Go writes back into the boxes is what it computed from.
    const auto refresh = refreshingEntries();
    takeoff::CaseEntry c = caseEntry(column);
    const takeoff::Outcome o = runRequest(c, takeoff::RequestTakeoff, takeoff::WindowCalculator());
    if (c.depthRewritten) depthBox(column).setText(q(c.depthText));  // its change handler keeps the depth
    warningLabel(column).setCaption(q(o.label));
    if (o.labelColorSet) warningLabel(column).setForeColor(o.labelColor);
    // A refused request empties the label; its border must not stay the all-clear's green.
    else if (o.label.empty()) emptyWarning(column);
    cases::KeptRequestOf(App(), MainWindow::Takeoff, column).warning = u(warningLabel(column).caption());
    // Off the chart the case was computed too: its details name the limit no weight meets.
    keepDetails(column, o.details);
    focusAfterGo(column);
}

// ---------------------------------------------------------------- the runway's requirement

cases::RunwayRequirement Form1T::Requirement(int column)
{
    cases::RunwayRequirement r;
    r.sidBox = sidCheck(column).value();
    r.obstacleBox = obstacleCheck(column).value();
    for (std::size_t i = 0; i < std::size(cases::RequirementItems); ++i)
        r.items[i] = inputs(column)(cases::RequirementItems[i]).text();
    return r;
}

void Form1T::ShowRequirement(int column, const cases::RunwayRequirement& requirement)
{
    for (std::size_t i = 0; i < std::size(cases::RequirementItems); ++i)
        inputs(column)(cases::RequirementItems[i]).setText(requirement.items[i]);
    // The ticks' handlers show the rows they open.
    sidCheck(column).setValue(requirement.sidBox);
    obstacleCheck(column).setValue(requirement.obstacleBox);
}

// ---------------------------------------------------------------- worksheet files

namespace {

// Line order of the file after the airport line: a file format, so a list of its own rather
// than the item table's order.
constexpr item::Id worksheetItems[] = {item::FieldElev, item::RwyHeading,  item::RwyLength,   item::Stopway,
                                       item::Clearway,  item::RwySlope,    item::SIDGradient, item::SIDAltitude,
                                       item::ObsHeight, item::ObsDist};
static_assert(std::size(worksheetItems) + 1 == takeoff::WorksheetValueCount);

}  // namespace

void Form1T::mnuFileSave_Click()
{
    const int n = App().ColumnNo;
    if (!CaseNumber(n)) return;
    const QString filter = QString::fromLatin1(takeoff::WorksheetFilter);
    QString name;
    for (;;) {
        int chosenType = 1;
        const auto chosen = ui::dialogs().saveFileName(QStringLiteral("Save As"), filter, q(App().AppPath), &chosenType);
        if (!chosen || chosen->isEmpty()) return;
        // A name typed without the worksheet ending gets it, so that Open lists the file.
        name = ui::SaveTargetOf(*chosen, filter, chosenType).path;
        // A file already there is replaced only when the user says so; otherwise he names another.
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(std::filesystem::path(u(name)), ec))) break;
        if (ui::msgBox(QStringLiteral("File Already Exists!\r\n") + name + QStringLiteral("\r\nDo You Want to Replace It?"),
                       ui::vbYesNo + ui::vbQuestion, QStringLiteral("Save As")) == ui::vbYes)
            break;
    }
    takeoff::Worksheet w;
    w[0] = u(TextInfo(n).text());
    for (std::size_t i = 0; i < std::size(worksheetItems); ++i) w[i + 1] = u(inputs(n)(worksheetItems[i]).text());
    // A failed save leaves any old file of that name as it was; the user is told, since the
    // runway data would otherwise seem kept.
    std::optional<FileWriteError> failure;
    bool refused = false;
    const takeoff::SidUnit unit = App().SIDGradientPercent ? takeoff::SidUnit::Percent : takeoff::SidUnit::FeetPerNm;
    // The displaced threshold of the end the runway was written for goes with it, for a landing
    // case that opens the file; one not known is written so, and the landing case has no length.
    // A line Open would not read back is not written; the refusal names the box.
    if (!takeoff::SaveWorksheet(std::filesystem::path(u(name)), w, &failure, unit, u(endThreshold(n)), &refused)) {
        ui::msgBox(refused ? QString::fromUtf8(failure->what()) : ui::FileAccessErrorMessage(*failure, std::filesystem::path(u(name)).parent_path()));
        return;
    }
    // What the file's code page cannot keep is said, as the settings save says it.
    QString listed;
    for (const std::string& t : takeoff::WorksheetTextsNotKept(w)) listed += QStringLiteral("\r\n    ") + q(t);
    if (!listed.isEmpty())
        ui::msgBox(QStringLiteral("The airport worksheet file keeps Western European characters only. These entries "
                                  "are saved with \"?\" in place of the others:") +
                       listed + QStringLiteral("\r\n\r\nThe case keeps them as typed."),
                   ui::vbInformation);
}

void Form1T::mnuFileOpen_Click()
{
    const int n = App().ColumnNo;
    if (!CaseNumber(n)) return;
    const auto name = ui::dialogs().openFileName(QStringLiteral("Open"), QString::fromLatin1(takeoff::WorksheetFilter),
                                                 q(App().AppPath));
    if (!name || name->isEmpty()) return;
    // The case changes only when the file is a worksheet; else the user is told.
    std::string refusal;
    takeoff::SidUnit unit = takeoff::SidUnit::NotKept;
    std::string displaced;
    auto w = takeoff::OpenWorksheet(std::filesystem::path(u(*name)), &refusal, &unit, &displaced);
    if (!w) {
        ui::msgBox(q(refusal));
        return;
    }
    // A SID gradient kept in the other unit is converted to the unit chosen, so that the case
    // reads the gradient the file was saved with; a file without a unit opens as written.
    (*w)[7] = takeoff::SidGradientInUnit((*w)[7], unit, App().SIDGradientPercent);
    writeRunway(n, [&] {
        TextInfo(n).setText(q((*w)[0]));
        for (std::size_t i = 0; i < std::size(worksheetItems); ++i) inputs(n)(worksheetItems[i]).setText(q((*w)[i + 1]));
        // A takeoff has the whole runway; the end's threshold is kept with it for a transfer.
        keepEndThreshold(n, q(displaced));
    });
    // A requirement the file carries (a SID gradient, an obstacle height) is one the case
    // computes with: its box is ticked, never left hidden and unread (with both, Go asks for
    // one of them).
    const auto carries = [](const std::string& text) {
        const QString t = q(text).trimmed();
        return !t.isEmpty() && t != QLatin1String("0");
    };
    if (carries((*w)[7])) sidCheck(n).setValue(1);
    if (carries((*w)[9])) obstacleCheck(n).setValue(1);
    // The file keeps the runway of the edition it was saved under.
    cases::caseWindows().runwayOpened(MainWindow::Takeoff, n);
}

// ---------------------------------------------------------------- switching

