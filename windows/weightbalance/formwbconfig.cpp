#include "windows/weightbalance/formwbconfig.h"

#include "core/appstate.h"
#include "core/storage/atomicfile.h"
#include "core/codepage.h"
#include "core/storage/filereason.h"
#include "core/numbers.h"
#include "core/storage/programfile.h"
#include "core/saved_lines.h"
#include "windows/weightbalance/form1wb.h"
#include "weightbalance/wb_files.h"
#include "windows/presentation/services.h"
#include "windows/ui/navigator.h"
#include "windows/ui/seams.h"
#include "windows/ui/boxkeys.h"
#include "windows/ui/stdtext.h"
#include "windows/ui/wholetext.h"
#include "weightbalance/wb_request.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

using ui::q;
using ui::u;

FormWBconfig::FormWBconfig() : ui::Form("FormWBconfig")
{
    setCaption("W&B Configuration");
    setWindowKind(ui::WindowKind::Borderless);
    setEscapeButton(&CommandCancel);
    setBackColor(0xCED5D2);
    for (int i = 1; i <= MaxSeats; ++i) {
        LabelSeat1.load(i, FrameLoad1);
        NameSeat1.load(i, FrameLoad1);
        TextSeat1.load(i, FrameLoad1);
    }
    for (int j = 1; j <= MaxBaggs; ++j) {
        LabelBagg1.load(j, FrameBags1);
        NameBagg1.load(j, FrameBags1);
        TextBagg1.load(j, FrameBags1);
    }
    LabelTitle.move(300, 120, 5745, 375);
    LabelTitle.setForeColor(0x0000FF);
    LabelTitle.setTransparent(true);
    Label1.move(300, 8100, 6000, 500);
    CommandCancel.move(5500, 150, 975, 315);
    CommandDone.move(6500, 150, 975, 315);
    for (ui::CommandButton* b : {&CommandCancel, &CommandDone}) b->setBackColor(0xD8FBFC);
    CommandBackup.move(250, 8200, 2000, 375);
    CommandRetrieve.move(2400, 8200, 2000, 375);
    for (ui::CommandButton* b : {&CommandBackup, &CommandRetrieve}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    for (ui::Frame* f : {&FrameBOW, &Frame1, &FrameLoad1, &FrameBags1}) {
        f->setForeColor(0xFF0000);
        f->setFont({QStringLiteral("MS Sans Serif"), 9.75, true});
        f->setBackColor(0xCED5D2);
    }
    FrameBOW.move(250, 600, 2700, 970);
    Frame1.move(0, 600, 5300, 970);
    FrameLoad1.move(350, 0, 7800, 4650);
    FrameBags1.move(350, 0, 7800, 2475);
    const ui::FontSpec bold825{QStringLiteral("MS Sans Serif"), 8.25, true};
    TextBOW.move(1500, 220, 1100, 325);
    TextBOWarm.move(1500, 550, 1100, 325);
    LabelBOW.move(90, 300, 1400, 250);
    LabelBOWarm.move(90, 630, 1400, 250);
    Text2.move(3250, 240, 900, 325);
    Text1.move(3250, 550, 900, 325);
    LabelSeats.move(45, 255, 3200, 250);
    LabelBaggs.move(45, 580, 3200, 250);
    NoteSeats.setCaption(QStringLiteral("(Max. %1)").arg(MaxSeats));
    NoteBaggs.setCaption(QStringLiteral("(Max. %1)").arg(MaxBaggs));
    NoteSeats.move(4300, 250, 900, 250);
    NoteBaggs.move(4300, 600, 900, 250);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&TextBOW, &TextBOWarm, &Text2, &Text1, &LabelBOW,
                                                              &LabelBOWarm, &LabelSeats, &LabelBaggs})
        c->setFont(bold825);
    for (ui::TextBox* t : {&TextBOW, &TextBOWarm, &Text2, &Text1}) t->setAlignment(ui::AlignRight);
    TextBOW.nameAfter(LabelBOW);
    TextBOWarm.nameAfter(LabelBOWarm);
    Text2.nameAfter(LabelSeats);
    Text1.nameAfter(LabelBaggs);
    for (ui::Label* l : {&LabelBOW, &LabelBOWarm, &LabelSeats, &LabelBaggs, &NoteSeats, &NoteBaggs, &LabelSeatHint,
                         &LabelBaggHint})
        l->setTransparent(true);
    LabelSeatHint.move(420, 240, 7000, 250);
    LabelBaggHint.move(240, 300, 7000, 250);
    // Where the tailcone maximum is held follows every row as it is typed.
    for (int j = 1; j <= MaxBaggs; ++j)
        for (ui::TextBox* t : {&NameBagg1(j), &TextBagg1(j)}) t->addChangeWatcher([this] { showTailconeRow(); });
    Text1.addChangeWatcher([this] { showTailconeRow(); });
    for (ui::TextBox* t : boxes()) ui::keepTextWhole(*t);

    CommandDone.onClick = [this] { CommandDone_Click(); };
    CommandCancel.onClick = [this] { CommandCancel_Click(); };
    CommandBackup.onClick = [this] { CommandBackup_Click(); };
    CommandRetrieve.onClick = [this] { CommandRetrieve_Click(); };
    wireKeys();
    for (ui::TextBox* t : {&TextBOW, &TextBOWarm}) t->addChangeWatcher([this] { m_bowEdited = true; });
}

void FormWBconfig::Form_Load()
{
    Form1WB& wbWindow = ui::form<Form1WB>();
    move(wbWindow.left(), wbWindow.top(), 9000, 8900);
    setOwner(&wbWindow);  // disabled while this window is open

    FrameLoad1.setTop(FrameBOW.top() + FrameBOW.height() + 80);
    FrameBags1.setTop(FrameLoad1.top() + FrameLoad1.height() + 80);
    Frame1.setLeft(FrameBOW.left() + FrameBOW.width() + 10);

    LabelTitle.setFont({QStringLiteral("MS Sans Serif"), 12, true});
    LabelTitle.setCaption("Weight & Balance Configuration Details");
    Label1.setFont({QStringLiteral("MS Sans Serif"), 10, true});
    Label1.setCaption("Click on Cancel to exit without saving\r\nClick on Done to save changes");
    Label1.setForeColor(0x80);
    Label1.setVisible(false);

    auto rows = [](ui::ControlArray<ui::Label>& labels, ui::ControlArray<ui::TextBox>& names,
                   ui::ControlArray<ui::TextBox>& arms, int count, int perColumn, const QString& what) {
        for (int k = 1; k <= count; ++k) {
            ui::Label& label = labels(k);
            label.setFont({QStringLiteral("MS Sans Serif"), 10, true});
            label.setCaption(k < 10 ? QStringLiteral("  %1").arg(k) : QString::number(k));
            label.setTransparent(true);
            names(k).setAccessibleName(QStringLiteral("%1 %2 name").arg(what).arg(k));
            arms(k).setAccessibleName(QStringLiteral("%1 %2 arm (in)").arg(what).arg(k));
            names(k).setFont({QStringLiteral("MS Sans Serif"), 10, false});
            arms(k).setFont({QStringLiteral("MS Sans Serif"), 10, false});
            arms(k).setAlignment(ui::AlignRight);
            const int inColumn = (k - 1) % perColumn;
            const double left = k <= perColumn ? 50 : arms(k - perColumn).left() + arms(k - perColumn).width() + 800;
            label.move(left, 650 + inColumn * 325, 250, 325);
            names(k).move(left + 250 + 30, 600 + inColumn * 325, 1900, 325);
            arms(k).move(names(k).left() + 1900, 600 + inColumn * 325, 900, 325);
        }
    };
    rows(LabelSeat1, NameSeat1, TextSeat1, MaxSeats, MaxSeats / 2, QStringLiteral("Seat"));
    rows(LabelBagg1, NameBagg1, TextBagg1, MaxBaggs, MaxBaggs / 2, QStringLiteral("Baggage area"));
    // The faces just set are fitted to what the boxes hold.
    for (ui::TextBox* t : boxes()) ui::fitText(*t);
    // Created hidden by a re-reading of the cabin in use (after this window's Save, Cancel or
    // close), the window must not put the file's station weights and fuel over what the pilot
    // typed in the weight-and-balance window: only the W&B Configuration menu does that.
    readCabinFile(false);
}

std::vector<ui::TextBox*> FormWBconfig::boxes()
{
    std::vector<ui::TextBox*> all{&TextBOW, &TextBOWarm, &Text2, &Text1};
    for (int i = 1; i <= MaxSeats; ++i) all.insert(all.end(), {&NameSeat1(i), &TextSeat1(i)});
    for (int j = 1; j <= MaxBaggs; ++j) all.insert(all.end(), {&NameBagg1(j), &TextBagg1(j)});
    return all;
}

// ---------------------------------------------------------------- file routines

void FormWBconfig::LoadWBsettings()
{
    readCabinFile(true);
    showTailconeRow();
}

void FormWBconfig::readCabinFile(bool withLoads)
{
    Form1WB& w = ui::form<Form1WB>();
    const auto lines = w.ReadCabinFile();
    if (!lines) return;
    const wb::CabinRecord cabin = wb::ReadCabinRecord(*lines);
    auto show = [](ui::TextBox& box, const std::optional<std::string>& v) {
        if (v) box.setText(q(*v));
    };
    show(TextBOW, cabin.bow);
    show(TextBOWarm, cabin.bowArm);
    m_bowEdited = false;
    for (int i = 1; i <= MaxSeats; ++i) show(TextSeat1(i), cabin.seatArm[i]);
    for (int j = 1; j <= MaxBaggs; ++j) show(TextBagg1(j), cabin.baggArm[j]);
    ShowCabinNames(cabin);
    if (!withLoads) return;
    // The loads go into the weight-and-balance window's boxes, which it fills itself; the
    // counts in use follow them.
    w.ShowStationLoads(cabin);
    w.TakeCabinCounts(cabin);
}

// The station names and counts of a cabin file in this window's boxes. A count no window can
// show is left out, as the weight-and-balance window leaves it.
void FormWBconfig::ShowCabinNames(const wb::CabinRecord& cabin)
{
    for (int i = 1; i <= MaxSeats; ++i)
        if (cabin.seatName[i]) NameSeat1(i).setText(q(*cabin.seatName[i]));
    for (int j = 1; j <= MaxBaggs; ++j)
        if (cabin.baggName[j]) NameBagg1(j).setText(q(*cabin.baggName[j]));
    if (cabin.numSeats) Text2.setText(QString::number(*cabin.numSeats));
    if (cabin.numBaggs) Text1.setText(QString::number(*cabin.numBaggs));
}

bool FormWBconfig::SaveWBsettings()
{
    const std::optional<std::filesystem::path> path = CurrentConfigFileToWrite();
    if (!path) return true;
    Form1WB& w = ui::form<Form1WB>();
    AppState& s = App();
    // The arms and counts in use change with the file: a write that fails puts them back.
    const auto seatArms = s.SeatArm;
    const auto baggArms = s.BaggArm;
    const int numSeats = s.NumSeats;
    const int numBaggs = s.NumBaggs;
    wb::LineWriter out(wb::CabinLineEntry);
    out.text(u(TextBOW.text()));
    out.text(u(TextBOWarm.text()));
    for (int i = 1; i <= MaxSeats; ++i) out.text(u(w.TextSeat1(i).text()));
    for (int i = 1; i <= MaxSeats; ++i) out.text(u(NameSeat1(i).text()));
    // An arm is taken only from a box that is one number; the text is written as it stands.
    auto arm = [&](ui::TextBox& box, double& target) {
        if (box.text().isEmpty()) box.setText("0");
        if (const auto n = wb::BoxNumber(u(box.text()))) target = *n;
        out.text(u(box.text()));
    };
    for (int i = 1; i <= MaxSeats; ++i) arm(TextSeat1(i), s.SeatArm[i]);
    for (int j = 1; j <= MaxBaggs; ++j) out.text(u(w.TextBagg1(j).text()));
    for (int j = 1; j <= MaxBaggs; ++j) out.text(u(NameBagg1(j).text()));
    for (int j = 1; j <= MaxBaggs; ++j) arm(TextBagg1(j), s.BaggArm[j]);
    for (ui::TextBox* t : {&w.TextFuel1, &w.TextFuel2, &w.TextFuel3}) out.text(u(t->text()));
    // The count boxes are clamped before a save; a count is still written only from 1 up, so
    // the file always reads back.
    if (const auto n = wb::BoxWholeNumber(u(Text2.text()))) s.NumSeats = std::clamp(*n, 1, MaxSeats);
    out.count(s.NumSeats);
    if (const auto n = wb::BoxWholeNumber(u(Text1.text()))) s.NumBaggs = std::clamp(*n, 1, MaxBaggs);
    out.count(s.NumBaggs);
    try {
        out.writeTo(*path);
    } catch (const FileWriteError& e) {
        s.SeatArm = seatArms;
        s.BaggArm = baggArms;
        s.NumSeats = numSeats;
        s.NumBaggs = numBaggs;
        ui::msgBox(Form1WB::CabinUnsavedMessage(*path, e));
        return false;
    }
    // Saved on purpose from what the user entered: the file is the cabin's again, even if
    // it could not be read before.
    w.CabinFileWritten();
    return true;
}

void FormWBconfig::UpdateFormWB()
{
    Form1WB& w = ui::form<Form1WB>();
    // The counts just saved are the rows shown, even if the file cannot be read back.
    w.ArrangeStations();
    if (CurrentConfigFile()) {
        if (const auto lines = w.ReadCabinFile()) {
            const wb::CabinRecord cabin = wb::ReadCabinRecord(*lines);
            w.ShowSavedCabin(cabin);
            for (int i = 1; i <= MaxSeats; ++i)
                if (cabin.seatArm[i]) TextSeat1(i).setText(q(*cabin.seatArm[i]));
            for (int j = 1; j <= MaxBaggs; ++j)
                if (cabin.baggArm[j]) TextBagg1(j).setText(q(*cabin.baggArm[j]));
        }
    }
    w.SameAsFormLoad();
}

void FormWBconfig::MakeWBbackup()
{
    const std::filesystem::path path = ProgramFolderFileToWrite(App().AppPath, wb::BackupFileName);
    wb::LineWriter out(wb::BackupLineEntry);
    out.text(u(TextBOW.text()));
    out.text(u(TextBOWarm.text()));
    out.text(u(Text2.text()));
    out.text(u(Text1.text()));
    for (int i = 1; i <= MaxSeats; ++i) out.text(u(NameSeat1(i).text()));
    for (int i = 1; i <= MaxSeats; ++i) out.text(u(TextSeat1(i).text()));
    for (int j = 1; j <= MaxBaggs; ++j) out.text(u(NameBagg1(j).text()));
    for (int j = 1; j <= MaxBaggs; ++j) out.text(u(TextBagg1(j).text()));
    try {
        out.writeTo(path);
    } catch (const SavedLineRefused& e) {
        // A backup the window could not read back is not made; the refusal names the box.
        ui::msgBox(QString::fromUtf8(e.what()));
        return;
    } catch (const FileWriteError&) {
        ui::msgBox("Unable to create backup file!");
        return;
    }
    ui::msgBox("Backup file created!\r\n\r\nFile Name:  newWBbackup.txt\r\nFile Locaton: " + q(path.string()));
}

void FormWBconfig::CommandRetrieve_Click()
{
    const int answer = ui::msgBox("YOU ARE ABOUT TO REPLACE THE CURRENT VALUES IN THIS FORM\r\n"
                                  "WITH THE ONES FROM A BACKUP FILE!\r\n\r\n\r\n\r\n"
                                  "              WOULD YOU LIKE TO CONTINUE?",
                                  ui::vbYesNo + ui::vbQuestion, "Warning!");
    if (answer != ui::vbYes) return;
    const std::filesystem::path backup = ProgramFolderFile(App().AppPath, wb::BackupFileName);
    const auto file = wb::ReadValueFile(backup, wb::BackupLineCount);
    // A file with a line longer than any the program writes puts nothing back.
    if (file && file->refusedWhole) {
        ui::msgBox("Unable to read the backup file " + q(backup.filename().string()) + "!\r\n" + q(file->fault) +
                   " The file is kept as it is.");
        return;
    }
    // A file that is there but not read (a save of it cut short, a file of no text) is said as
    // what it is, never as a backup that is missing.
    std::error_code ec;
    if (!file && std::filesystem::exists(backup, ec)) {
        if (const std::optional<std::string> why = ReadFailureReason(backup, kMaxFileBytes, true)) {
            ui::msgBox("Unable to read the backup file " + q(backup.filename().string()) + "!\r\nIt cannot be read: " +
                       q(*why) + ". The file is kept as it is.");
            return;
        }
    }
    const auto lines = file ? std::optional<wb::Lines>(file->lines) : std::nullopt;
    std::vector<ui::TextBox*> targets{&TextBOW, &TextBOWarm, &Text2, &Text1};
    for (int i = 1; i <= MaxSeats; ++i) targets.push_back(&NameSeat1(i));
    for (int i = 1; i <= MaxSeats; ++i) targets.push_back(&TextSeat1(i));
    for (int j = 1; j <= MaxBaggs; ++j) targets.push_back(&NameBagg1(j));
    for (int j = 1; j <= MaxBaggs; ++j) targets.push_back(&TextBagg1(j));
    // Lines are put back in order up to the first that is missing or unreadable.
    for (int n = 1; n <= wb::BackupLineCount; ++n) {
        const std::string* v = lines ? wb::LineValue(*lines, n) : nullptr;
        if (!v) {
            ui::msgBox("No Backup file found\r\nYou must create a backup file first,\r\nthen you can retrieve it.");
            return;
        }
        targets[n - 1]->setText(q(*v));
    }
}

// ---------------------------------------------------------------- commands

namespace {

// The count a count box gives once the clamps have brought it within 1 and `most`: an empty
// box, or one that is no number, gives 1; a value beyond the limits the limit; any other its
// nearest whole number, a half going to the even one.
int clampedCount(const QString& text, int most)
{
    const std::optional<double> v = wb::BoxNumber(u(text));
    if (text.isEmpty() || !v || *v < 1) return 1;
    if (*v > most) return most;
    return std::clamp(wb::BoxWholeNumber(u(text)).value_or(1), 1, most);
}

}  // namespace

wb::TailconePlace FormWBconfig::TailconeTyped() const
{
    wb::BaggageRows rows;
    rows.inUse = clampedCount(Text1.text(), MaxBaggs);
    for (int j = 1; j <= MaxBaggs; ++j) {
        rows.names[j] = u(NameBagg1(j).text());
        rows.arms[j] = wb::BoxNumber(u(TextBagg1(j).text()));
    }
    return wb::PlaceTailcone(App().ConfigName, rows);
}

void FormWBconfig::showTailconeRow()
{
    // The window is created hidden at every start; its rows are marked once it is shown
    // (LoadWBsettings) and then as they are typed.
    if (!visible()) return;
    const wb::TailconePlace place = TailconeTyped();
    const QString note = q(wb::TailconeNote(place));
    FrameBags1.setToolTip(note);
    LabelBaggHint.setToolTip(note);
    // The row held to the maximum carries the mark right of its arm box, and its number in a
    // dark red that reads on the window's grey; its boxes tell a screen reader.
    int marked = 0;
    for (int j = 1; j <= MaxBaggs; ++j) {
        const bool held = j == place.station && !note.isEmpty();
        if (held) marked = j;
        // A row whose arm puts it in the tailcone shares the maximum, and is marked so too.
        const bool shares = held || (place.holds(j) && !note.isEmpty());
        LabelBagg1(j).setForeColor(shares ? 0x000080 : 0x000000);
        LabelBagg1(j).setBackColor(backColor());
        LabelBagg1(j).setMinimumContrast(4.5);
        LabelBagg1(j).setToolTip(shares ? note : QString());
        for (ui::TextBox* t : {&NameBagg1(j), &TextBagg1(j)}) wbui::DescribeTailconeRow(*t, shares ? note : QString());
    }
    const ui::TextBox& arm = TextBagg1(marked ? marked : 1);
    LabelTailcone.setFont({QStringLiteral("MS Sans Serif"), 8.25, true});
    wbui::ShowTailconeMark(LabelTailcone, marked != 0, arm.left() + arm.width() + 15, arm.top(), 770, arm.height(),
                           backColor(), 0x000080);
}

// A layout whose rows no longer agree with the station the cabin holds to the tailcone
// maximum would hold another row to it and the tailcone to nothing: it is refused by name,
// the focus on the row that reads as the tailcone.
bool FormWBconfig::checkTailcone()
{
    const wb::TailconePlace place = TailconeTyped();
    const std::string moved = wb::TailconeMovedMessage(place);
    if (moved.empty()) return true;
    ui::msgBox(q(moved));
    NameBagg1(place.movedTo).setFocus();
    return false;
}

// A count box holds a figure or nothing (which counts as 1): a text that is no figure ("1O",
// "3-") is refused by its name, not taken as 1 or as the digits it holds.
// A count is a whole number of stations: "2.5" seats is refused, not taken as 2 (or "3.5" as 4).
bool FormWBconfig::checkCounts()
{
    for (auto [box, name] : {std::pair{&Text2, "Error - Number of Seats"}, std::pair{&Text1, "Error - Number of Baggage Areas"}}) {
        const QString text = box->text();
        if (text.isEmpty()) continue;
        const std::optional<double> v = wb::BoxNumber(u(text));
        if (v && *v == std::floor(*v)) continue;
        QString message = QString::fromLatin1(name);
        if (const auto note = GroupedThousandNote(u(text))) message += "\r\n" + q(*note);
        else if (v) message += ": \"" + text + "\" Is Not a Whole Number.";
        ui::msgBox(message);
        box->setFocus();
        return false;
    }
    return true;
}

// Every station up to the counts the Save is about to put in use is checked, also those the
// count boxes add: the file must not take an arm that the window cannot compute with.
bool FormWBconfig::checkArms()
{
    const int seats = clampedCount(Text2.text(), MaxSeats);
    const int baggs = clampedCount(Text1.text(), MaxBaggs);
    // More than one "." or "-" (-137.5, 1.3.7), any text that is not one number ("129,5"), or
    // none at all: a station in use sits somewhere. (A station out of use with an empty box is
    // saved at "0".)
    auto faulty = [](const QString& t) {
        return t.count(QLatin1Char('.')) + t.count(QLatin1Char('-')) > 1 || !wb::BoxNumber(u(t));
    };
    // A grouped thousand typed where "." groups is refused for what it may mean.
    auto why = [](const QString& t) {
        const auto note = GroupedThousandNote(u(t));
        return note ? "\r\n" + q(*note) : QString();
    };
    for (int i = 1; i <= seats; ++i)
        if (faulty(TextSeat1(i).text())) {
            ui::msgBox(QStringLiteral("Error - Seat Arm #%1").arg(i) + why(TextSeat1(i).text()));
            TextSeat1(i).setFocus();
            return false;
        }
    for (int j = 1; j <= baggs; ++j)
        if (faulty(TextBagg1(j).text())) {
            ui::msgBox(QStringLiteral("Error - Baggage Arm #%1").arg(j) + why(TextBagg1(j).text()));
            TextBagg1(j).setFocus();
            return false;
        }
    return true;
}

// Every station name goes into the cabin file, whose code page keeps Western European
// characters only: a name it would change ("Père Noël Ω" into "Père Noël ?") is refused, as is
// an empty name for a station the Save puts in use (its rows, legends and card lines would
// name nothing).
bool FormWBconfig::checkNames()
{
    const int seats = clampedCount(Text2.text(), MaxSeats);
    const int baggs = clampedCount(Text1.text(), MaxBaggs);
    auto fault = [](const QString& name, bool inUse) -> QString {
        if (inUse && name.trimmed().isEmpty()) return QStringLiteral(": A Station in Use Needs a Name.");
        if (!KeptByCodePage(u(name)))
            return ": \"" + name +
                   "\" Holds Characters the Cabin File Cannot Keep (Western European Characters Only).";
        return QString();
    };
    auto check = [&fault](ui::ControlArray<ui::TextBox>& names, int most, int inUse, const char* kind) {
        for (int k = 1; k <= most; ++k) {
            const QString why = fault(names(k).text(), k <= inUse);
            if (why.isEmpty()) continue;
            ui::msgBox(QStringLiteral("Error - %1 Name #%2").arg(QLatin1String(kind)).arg(k) + why);
            names(k).setFocus();
            return false;
        }
        return true;
    };
    return check(NameSeat1, MaxSeats, seats, "Seat") && check(NameBagg1, MaxBaggs, baggs, "Baggage");
}

// The count boxes brought within their limits. The counts in use change only with the save
// (SaveWBsettings) that follows a successful B.O.W. test: a refused save that changed them
// would have the weight-and-balance window add rows it does not show.
void FormWBconfig::clampCounts()
{
    auto clamp = [](ui::TextBox& box, int most) {
        // A text that is no number (a lone "." or two points) counts as an empty box.
        if (box.text().isEmpty() || !wb::BoxNumber(u(box.text()))) box.setText("1");
        if (*wb::BoxNumber(u(box.text())) > most) box.setText(QString::number(most));
        if (*wb::BoxNumber(u(box.text())) < 1) box.setText("1");
    };
    clamp(Text2, MaxSeats);
    clamp(Text1, MaxBaggs);
}

// The B.O.W. is saved only as the weight-and-balance window computes with it: an aircraft
// weighs something, and each box holds one number (a pasted "-5", "1e3" or "9,250" is no
// B.O.W. or arm). An empty box is given "0" to start from; a refused text stays for the pilot
// to correct.
//
// The weight limits the window knows bound it too: a B.O.W. above the maximum zero fuel weight
// leaves no loading of the cabin, not even its crew, within the limits.
bool FormWBconfig::checkBOW()
{
    auto refuse = [](ui::TextBox& box, const QString& message) {
        if (box.text().isEmpty()) box.setText("0");
        const auto note = GroupedThousandNote(u(box.text()));
        ui::msgBox(message + (note ? "\r\n" + q(*note) : QString()));
        box.setFocus();
        return false;
    };
    const auto bow = wb::BoxNumber(u(TextBOW.text()));
    if (!bow || *bow <= 0) return refuse(TextBOW, QStringLiteral("Check BOW!"));
    const double most = App().MaxZFWeight;
    if (*bow > most)
        return refuse(TextBOW, "Check BOW! A B.O.W. of " + q(NumText(*bow)) +
                                   " lb Is Above the Maximum Zero Fuel Weight of " + q(NumText(most)) +
                                   " lb: No Loading of This Cabin Is Within Its Limits.");
    if (!wb::BoxNumber(u(TextBOWarm.text()))) return refuse(TextBOWarm, QStringLiteral("Check BOW Arm!"));
    return true;
}

void FormWBconfig::CommandDone_Click()
{
    if (!checkCounts() || !checkArms() || !checkNames() || !checkTailcone()) return;
    clampCounts();
    if (!checkBOW()) return;
    Form1WB& w = ui::form<Form1WB>();
    // The B.O.W. is one of the loads of the window: a Save that did not touch the file's
    // keeps the one typed there, as it keeps the station weights and fuel. A B.O.W. the
    // loadmaster edited here is the cabin's, even when it reads as the file's did.
    const bool bowUnchanged = !m_bowEdited;
    const std::array<QString, 2> typedBOW{w.TextBOW.text(), w.TextBOWarm.text()};
    w.setEnabled(true);
    // A definition that could not be written stays on the screen for another try.
    if (!SaveWBsettings()) {
        w.setEnabled(false);
        return;
    }
    UpdateFormWB();
    const QString removed = w.RestoreTypedLoads();
    if (bowUnchanged) {
        w.TextBOW.setText(typedBOW[0]);
        w.TextBOWarm.setText(typedBOW[1]);
    }
    w.SaveCurrentSettings();
    if (!removed.isEmpty()) ui::msgBox(removed);
    // The cabin is saved; settings that cannot be written are said and saved again at the
    // next switch or exit.
    ui::runGuarded([] { presentation::appServices().saveSettings(); });
    unload();
}

void FormWBconfig::CommandCancel_Click()
{
    ui::form<Form1WB>().setEnabled(true);
    ui::form<Form1WB>().RestoreTypedLoads();
    unload();
    ui::form<Form1WB>().TakeKeyboardBack();
}

// Closed by the desktop (its close command, Alt+F4) the window cancels: the weight-and-
// balance window it disabled would otherwise stay disabled for good.
void FormWBconfig::Form_QueryUnload(int& cancel, int unloadMode)
{
    (void)cancel;
    if (unloadMode != ui::vbFormControlMenu) return;
    ui::form<Form1WB>().setEnabled(true);
    ui::form<Form1WB>().RestoreTypedLoads();
    // As Cancel does: the keyboard goes back to the loading.
    ui::form<Form1WB>().TakeKeyboardBack();
}

void FormWBconfig::CommandBackup_Click()
{
    const int answer = ui::msgBox("CAUTION!\r\nTHIS ACTION WILL OVERWRITE ANY EXISTING BACKUP FILE!\r\n\r\n\r\n"
                                  "       WOULD YOU LIKE TO CONTINUE?",
                                  ui::vbYesNo + ui::vbQuestion, "Warning!");
    if (answer != ui::vbYes) return;
    if (!checkCounts() || !checkArms() || !checkNames()) return;
    clampCounts();
    if (!checkBOW()) return;
    ui::form<Form1WB>().setEnabled(true);
    MakeWBbackup();
}

// ---------------------------------------------------------------- keyboard

void FormWBconfig::wireKeys()
{
    // The weights, arms and counts are figures, kept as typed for the Save to refuse by name;
    // the station names are free text.
    enum class Keys { Figure, Name };
    auto hook = [](ui::TextBox& box, Keys kind, std::function<void()> enter, std::function<void()> up,
                   std::function<void()> down) {
        const ui::BoxMoves moves{std::move(enter), std::move(up), std::move(down)};
        if (kind == Keys::Name) ui::textKeys(box, moves);
        else ui::figureKeys(box, moves);
    };
    hook(TextBOW, Keys::Figure, [this] { TextBOWarm.setFocus(); }, nullptr, [this] { TextBOWarm.setFocus(); });
    hook(TextBOWarm, Keys::Figure, [this] { Text2.setFocus(); }, [this] { TextBOW.setFocus(); }, nullptr);
    hook(Text2, Keys::Figure, [this] { Text1.setFocus(); }, nullptr, [this] { Text1.setFocus(); });
    hook(Text1, Keys::Figure, nullptr, [this] { Text2.setFocus(); }, nullptr);
    auto column = [&hook](ui::ControlArray<ui::TextBox>& boxes, Keys kind, int most) {
        for (int i = 1; i <= most; ++i) {
            hook(boxes(i), kind, [&boxes, i, most] { boxes(i == most ? 1 : i + 1).setFocus(); },
                 [&boxes, i] { if (i > 1) boxes(i - 1).setFocus(); },
                 [&boxes, i, most] { if (i < most) boxes(i + 1).setFocus(); });
        }
    };
    column(NameSeat1, Keys::Name, MaxSeats);
    column(TextSeat1, Keys::Figure, MaxSeats);
    column(NameBagg1, Keys::Name, MaxBaggs);
    column(TextBagg1, Keys::Figure, MaxBaggs);
}
