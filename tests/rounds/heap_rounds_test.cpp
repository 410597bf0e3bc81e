// A pilot's long day in one process: each loop a pilot repeats, run 200 rounds, leaves the
// heap in use where it stood after its tenth round, within a bound far below what a leak of a
// kilobyte a round would add.
#include "tests/gui/programfolder.h"
#include "tests/support/unreachable_print_server.h"

#include "windows/airports/frmarptdb.h"
#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/options/formoptions.h"
#include "windows/reports/formprint.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"
#include "windows/ui/navigator.h"
#include "windows/ui/printer.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/weightbalance/formwbconfig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// Lets the event loop run what a round left for it: the windows unloaded are deleted, and
// what Qt deletes later goes too.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Bytes the allocator has handed out and not had back, once what it keeps free is returned.
long long heapInUse()
{
    settle();
    malloc_trim(0);
    return static_cast<long long>(mallinfo2().uordblks);
}

// The resident size of the process, in bytes.
long long resident()
{
    long long pages = 0, residentPages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &residentPages) != 2) residentPages = 0;
        std::fclose(f);
    }
    return residentPages * ::sysconf(_SC_PAGESIZE);
}

class LongDay;
using Round = void (*)(LongDay&, int round);

struct LoopRow {
    const char* name;
    Round round;
    // Rounds 11 to 200 of a loop that keeps a kilobyte a round would add 190 kB. What the
    // loops leave after their tenth round, without such a leak, measured up to about 50 kB
    // (caches of the toolkit that fill to their size, the allocator's own bookkeeping) and
    // does not grow with the rounds.
    long long bound = 128 * 1024;
};
void PrintTo(const LoopRow& r, std::ostream* os) { *os << r.name; }

class LongDay : public ProgramFolder, public ::testing::WithParamInterface<LoopRow> {
public:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        ProgramFolder::SetUp();
        namespace fs = std::filesystem;
        const fs::path data = fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "airports";
        for (const char* f : {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt"}) fs::copy_file(data / f, folder / f);
        // No terms of use and no splash screen: the takeoff window is in use from the start.
        setLine(2, "#FALSE#");
        setLine(4, "\"Takeoff\"");
        Main(folder.string());
        ASSERT_FALSE(ui::programEnded());
        ui::navigator().showMainWindowInUse();
        settle();
        // A case each Go computes: sea level, 29.92, 15 C, calm, 6000 ft of dry runway, 12000 lb.
        for (ui::Form* f : {static_cast<ui::Form*>(&ui::form<Form1T>()), static_cast<ui::Form*>(&ui::form<Form1L>())}) {
            auto& boxes = f == &ui::form<Form1T>() ? ui::form<Form1T>().inputs(1) : ui::form<Form1L>().inputs(1);
            const char* items[] = {"0", "360", "6000", "0", "0", "0", "29.92", "15", "360", "0", "0", "0", "0", "0", "12000"};
            for (int k = 1; k <= item::Count; ++k) boxes(k).setText(QString::fromLatin1(items[k - 1]));
        }
    }

    // The file dialog's next answer: a file of the program folder.
    void answerFile(const char* name)
    {
        desktop.dialogs.fileNames = {QString::fromStdString((folder / name).string())};
    }
    // What a round told the pilot and asked for is answered and forgotten: the stand-in
    // keeps no record that grows with the rounds.
    void forgetWhatWasAsked()
    {
        desktop.dialogs.messages.clear();
        desktop.dialogs.fileDialogFilters.clear();
        desktop.dialogs.choices.clear();
    }

    UnreachablePrintServer server;
};

Form1T& takeoff() { return ui::form<Form1T>(); }

void switchesWithGo(LongDay& day, int)
{
    takeoff().CommandGo1.click();
    takeoff().mnuLanding.click();
    settle();
    ui::form<Form1L>().CommandGo1.click();
    ui::form<Form1L>().mnuWB.click();
    settle();
    ui::form<Form1WB>().CommandGo1.click();
    ui::form<Form1WB>().mnuTakeoff.click();
    settle();
    day.forgetWhatWasAsked();
}

void takeoffLandingSwitches(LongDay&, int)
{
    takeoff().mnuLanding.click();
    settle();
    ui::form<Form1L>().mnuTakeoff.click();
    settle();
}

// Entries off every grid: a temperature and a weight that differ every round.
void goWithChangingEntries(LongDay& day, int round)
{
    Form1T& t = takeoff();
    t.inputs(1)(8).setText(QString::number(-20 + (round * 37) % 55));
    t.inputs(1)(15).setText(QString::number(10500 + (round * 613) % 3700));
    t.CommandGo1.click();
    EXPECT_TRUE(t.TextOutputA.text().contains("Max TOW Allowed")) << t.TextOutputA.text().toStdString();
    day.forgetWhatWasAsked();
}

void saveAsAndOpen(LongDay& day, int)
{
    Form1T& t = takeoff();
    day.answerFile("case.a3c");
    day.desktop.dialogs.answers = {ui::vbYes};  // replace the file of the round before
    t.mnuFileSave.click();
    t.clearButton(1).click();
    day.answerFile("case.a3c");
    t.mnuFileOpen.click();
    EXPECT_EQ(t.inputs(1)(3).text(), "6000");
    day.desktop.dialogs.answers.clear();
    day.forgetWhatWasAsked();
}

void printScreenAndAsText(LongDay& day, int)
{
    Form1T& t = takeoff();
    day.desktop.dialogs.answers = {ui::vbYes, ui::vbYes, ui::vbYes, ui::vbYes};
    t.mnuFilePrint.click();
    day.answerFile("screen.pdf");
    ui::form<FormPrint>().CommandPrnGraph.click();
    settle();
    t.mnuFilePrint.click();
    day.answerFile("text.pdf");
    ui::form<FormPrint>().Command1PrnText.click();
    settle();
    day.desktop.dialogs.answers.clear();
    day.forgetWhatWasAsked();
}

// Every secondary window the takeoff window's menus open, each closed as the pilot closes it.
void everyDialog(LongDay& day, int)
{
    Form1T& t = takeoff();
    for (ui::MenuItem* entry : {&t.mnuAirportsData, &t.mnuAirportsUpdate, &t.mnuFilePrint, &t.MnuFileSaveOutput,
                                &t.mnuOptionsSelectColor, &t.mnuDetails, &t.mnuHelpMainHelp, &t.mnuHelpLicense,
                                &t.mnuHelpAbout}) {
        entry->click();
        settle();
        for (ui::Form* f : ui::loadedForms())
            if (f->visible() && f != &t && f->window()) f->window()->close();
        settle();
    }
    day.forgetWhatWasAsked();
}

// A scheme and a size chosen and saved, then the original ones: each round ends where it
// began, so the fonts and colours in use after round 10 are those after round 200.
void fontAndColourThenSave(LongDay& day, int round)
{
    for (bool original : {false, true}) {
        takeoff().mnuOptionsSelectColor.click();
        FormOptions& d = ui::form<FormOptions>();
        ui::OptionButton* sizes[] = {&d.OptionSmall, &d.OptionMedium, &d.OptionLarge};
        (original ? d.OptionOriginal : *sizes[round % 3]).setValue(true);
        (!original && round % 2 ? d.OptionBold : d.OptionRegular).setValue(true);
        d.Picture(original ? 1 : 2 + round % 14).click();
        d.CommandSave.click();
        settle();
    }
    day.forgetWhatWasAsked();
}

void airportSearchWithAPick(LongDay& day, int round)
{
    takeoff().mnuAirportsData.click();
    FrmArptDB& w = ui::form<FrmArptDB>();
    const char* identifiers[] = {"DSPL", "RMKS", "80D"};
    w.Text1.setText(QString::fromLatin1(identifiers[round % 3]));
    w.CmndFind.click();
    if (w.Combo1.listCount() > 0) w.Combo1.setListIndex(round % w.Combo1.listCount());
    w.CmndDone.click();
    settle();
    day.forgetWhatWasAsked();
}

// A loading typed and computed between switches from the takeoff window and back, with Night
// View and Day View in turn, so that every other round the windows switched to are made in
// Night View.
void weightAndBalanceWithSwitchesAndViews(LongDay& day, int round)
{
    takeoff().mnuWB.click();
    settle();
    Form1WB& wb = ui::form<Form1WB>();
    wb.TextSeat1(1).setText(QString::number(150 + round % 60));
    wb.CommandGo1.click();
    (round % 2 ? wb.mnuOptionsNiteView : wb.mnuOptionsDayView).click();
    settle();
    wb.mnuTakeoff.click();
    settle();
    day.forgetWhatWasAsked();
}

// A loading typed and computed, the cabin's configuration window opened and left by Cancel, and
// Night View and Day View in turn, as a loadmaster goes through a day of flights in the
// weight-and-balance window: every other round the configuration window is made in Night View,
// as it was when this row also switched from the takeoff window and back. The switches have the
// row above: one row of all was among the suite's longest entries, and each step still runs once
// a round, held to the bound it was.
void weightAndBalanceWithConfigurationAndViews(LongDay& day, int round)
{
    if (round == 1) {
        takeoff().mnuWB.click();
        settle();
    }
    Form1WB& wb = ui::form<Form1WB>();
    wb.TextSeat1(1).setText(QString::number(150 + round % 60));
    wb.CommandGo1.click();
    wb.mnuWBconfig.click();
    settle();
    ui::form<FormWBconfig>().CommandCancel.click();
    settle();
    (round % 2 ? wb.mnuOptionsNiteView : wb.mnuOptionsDayView).click();
    settle();
    day.forgetWhatWasAsked();
}

// The enroute ceiling computed with entries that differ every round.
void enrouteGoWithChangingEntries(LongDay& day, int round)
{
    takeoff().mnuEnroute.click();
    settle();
    Form1E& e = ui::form<Form1E>();
    e.Text1(1).setText(QString::number(4000 + (round * 379) % 9000));
    e.Text1(2).setText(QString::number(-10 + (round * 7) % 40));
    e.Text1(3).setText(QStringLiteral("29.92"));
    e.Text1(4).setText(QString::number(10500 + (round * 613) % 3700));
    e.CommandGo1.click();
    EXPECT_FALSE(e.TextOutputA.text().isEmpty());
    e.mnuTakeoff.click();
    settle();
    day.forgetWhatWasAsked();
}

// The desktop's own file and message dialogs for the length of one round, answered as they
// come up: a file dialog with the next file of `files` (of the program folder), a message
// with Yes where it asks, else with its one button. What the messages said is kept for the
// round to look at. A dialog is answered once its own event loop runs, when it is shown, so
// that no round waits on a timer for a dialog that is already up.
class DesktopAnswers : public QObject {
public:
    DesktopAnswers(LongDay& day, std::deque<const char*> files) : m_day(day), m_files(std::move(files))
    {
        ui::setDialogs(nullptr);
        qApp->installEventFilter(this);
    }
    ~DesktopAnswers() override
    {
        qApp->removeEventFilter(this);
        ui::setDialogs(&m_day.desktop.dialogs);
    }
    DesktopAnswers(const DesktopAnswers&) = delete;
    DesktopAnswers& operator=(const DesktopAnswers&) = delete;

    std::size_t filesLeft() const { return m_files.size(); }
    int questionsOfAFileThatExists() const { return m_exists; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && (qobject_cast<QFileDialog*>(watched) || qobject_cast<QMessageBox*>(watched)))
            answerWhenUp(static_cast<QWidget*>(watched));
        return false;
    }

private:
    // The dialog shown is answered from its own event loop; until it is the modal window in
    // use, the answer waits for the loop's next turn. A dialog that stays up after its answer
    // (a file dialog that, having said it finds no such file, goes on asking) is answered
    // again, with the next file or a cancel: it is not shown anew, and would wait for good.
    void answerWhenUp(QWidget* shown)
    {
        QTimer::singleShot(0, this, [this, dialog = QPointer<QWidget>(shown)] {
            if (!dialog || !dialog->isVisible()) return;
            if (QApplication::activeModalWidget() == dialog) answer();
            if (dialog && dialog->isVisible()) answerWhenUp(dialog);
        });
    }

    void answer()
    {
        QWidget* up = QApplication::activeModalWidget();
        if (!up || !up->isVisible()) return;
        if (auto* files = qobject_cast<QFileDialog*>(up)) {
            if (m_files.empty()) {
                files->reject();
                return;
            }
            files->selectFile(QString::fromStdString((m_day.folder / m_files.front()).string()));
            m_files.pop_front();
            static_cast<QDialog*>(files)->accept();  // the file dialog's own accept, which QDialog's makes public
        } else if (auto* box = qobject_cast<QMessageBox*>(up)) {
            if (box->text().startsWith(QLatin1String("File Already Exists!"))) ++m_exists;
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes ? yes : box->buttons().value(0))->click();
        }
    }

    LongDay& m_day;
    std::deque<const char*> m_files;
    int m_exists = 0;
};

// Save As of a case over the file of the round before and its Open, through the desktop's
// own dialogs, which the program raises and takes down each time.
void desktopDialogsSaveAsAndOpen(LongDay& day, int round)
{
    Form1T& t = takeoff();
    DesktopAnswers answers(day, {"case.a3c", "case.a3c"});
    t.mnuFileSave.click();
    t.clearButton(1).click();
    t.mnuFileOpen.click();
    EXPECT_EQ(t.inputs(1)(3).text(), "6000");
    EXPECT_EQ(answers.filesLeft(), 0u);
    EXPECT_EQ(answers.questionsOfAFileThatExists(), round > 1 ? 1 : 0);
}

// The screen printed to a PDF over the file of the round before, through the desktop's own
// dialogs. The text has a row of its own: each print raises the same three dialogs (no
// printer, the file, the file that exists), and one row of both would be the suite's longest
// entry by far. Each of the two rows does half of what a round of both did, and is held to
// half the bound, so that what a print keeps is caught as it was in a row of both.
void desktopDialogsPrintScreen(LongDay& day, int round)
{
    Form1T& t = takeoff();
    DesktopAnswers answers(day, {"screen.pdf"});
    t.mnuFilePrint.click();
    ui::form<FormPrint>().CommandPrnGraph.click();
    settle();
    EXPECT_EQ(answers.filesLeft(), 0u);
    EXPECT_EQ(answers.questionsOfAFileThatExists(), round > 1 ? 1 : 0);
}

// The text printed to a PDF over the file of the round before, through the desktop's own
// dialogs.
void desktopDialogsPrintText(LongDay& day, int round)
{
    Form1T& t = takeoff();
    DesktopAnswers answers(day, {"text.pdf"});
    t.mnuFilePrint.click();
    ui::form<FormPrint>().Command1PrnText.click();
    settle();
    EXPECT_EQ(answers.filesLeft(), 0u);
    EXPECT_EQ(answers.questionsOfAFileThatExists(), round > 1 ? 1 : 0);
}

TEST_P(LongDay, HeapAfterTheLastRoundIsWhereTheTenthLeftIt)
{
    const LoopRow& row = GetParam();
    for (int i = 1; i <= 10; ++i) row.round(*this, i);
    const long long afterTenth = heapInUse();
    long long last = afterTenth;
    for (int i = 11; i <= 200; ++i) {
        row.round(*this, i);
        if (i % 50 == 0) {
            last = heapInUse();
            std::printf("%s round %d: heap in use %lld bytes (%+lld since round 10), resident %lld kB\n", row.name,
                        i, last, last - afterTenth, resident() / 1024);
        }
    }
    EXPECT_LT(last - afterTenth, row.bound) << "bytes in use after round 10: " << afterTenth;
}

INSTANTIATE_TEST_SUITE_P(
    Loops, LongDay,
    ::testing::Values(LoopRow{"switches_takeoff_landing_wb_with_go", switchesWithGo},
                      LoopRow{"takeoff_landing_switches", takeoffLandingSwitches},
                      LoopRow{"go_with_changing_entries", goWithChangingEntries},
                      LoopRow{"save_as_and_open_of_a_case", saveAsAndOpen},
                      LoopRow{"print_screen_and_as_text_to_pdf", printScreenAndAsText},
                      LoopRow{"open_and_close_every_dialog", everyDialog},
                      LoopRow{"font_size_and_colour_scheme_then_save", fontAndColourThenSave},
                      LoopRow{"airport_search_with_a_pick", airportSearchWithAPick},
                      LoopRow{"weight_and_balance_with_switches_and_views", weightAndBalanceWithSwitchesAndViews},
                      LoopRow{"weight_and_balance_with_configuration_and_views", weightAndBalanceWithConfigurationAndViews},
                      LoopRow{"enroute_go_with_changing_entries", enrouteGoWithChangingEntries},
                      LoopRow{"desktop_dialogs_save_as_and_open_of_a_case", desktopDialogsSaveAsAndOpen},
                      LoopRow{"desktop_dialogs_print_screen_to_pdf", desktopDialogsPrintScreen, 64 * 1024},
                      LoopRow{"desktop_dialogs_print_text_to_pdf", desktopDialogsPrintText, 64 * 1024}),
    [](const ::testing::TestParamInfo<LoopRow>& info) { return std::string(info.param.name); });

}  // namespace
