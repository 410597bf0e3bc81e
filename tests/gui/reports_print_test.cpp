// The printing-options dialog: the window's image, the report as text, the save/print
// window, and the opener disabled until the dialog is done.
#include "reports_window_support.h"
#include "tests/support/faulty_files.h"
#include "tests/support/system_words.h"

#include <QApplication>
#include <QWindow>
#include "windows/ui/printer.h"

#include <deque>
#include <functional>

namespace {

ui::Form& mainWindow(const std::string& name) { return *reports::MainWindowNamed(name); }

// Opens the dialog from a main window's Print entry, as the user does.
FormPrint& openFrom(const std::string& name)
{
    if (name == "Takeoff") ui::form<Form1T>().mnuFilePrint.click();
    if (name == "Landing") ui::form<Form1L>().mnuFilePrint.click();
    if (name == "Enroute") ui::form<Form1E>().MnuFilePrint.click();
    if (name == "WB") ui::form<Form1WB>().MnuFilePrint.click();
    EXPECT_EQ(App().FormInUse, name);
    EXPECT_TRUE(ui::formVisible<FormPrint>());
    EXPECT_FALSE(mainWindow(name).enabled());
    return ui::form<FormPrint>();
}

using ReportsPrintOptions = ReportsWindowTest;

TEST_F(ReportsPrintOptions, PrintAsTextPrintsTheCaseReportInCourierAndReleasesTheOpener)
{
    Form1T& t = ui::form<Form1T>();
    App().SIDGradientPercent = false;
    t.CheckSID1.setValue(1);
    t.inputs(1)(6).setText("0");
    t.inputs(1)(11).setText("0");
    App().TORequestKept[1] = t.shownRequest(1);
    openFrom("Takeoff").Command1PrnText.click();

    ASSERT_EQ(jobs().size(), 1u);
    const ui::TextJob& job = jobs()[0].text;
    EXPECT_EQ(job.fontName, "Courier New");
    EXPECT_EQ(job.fontSize, 10);
    const QStringList expected = QString::fromStdString(reports::PrintedReport(App(), reports::ReadWindowsView()))
                                     .split("\r\n");
    EXPECT_EQ(job.lines, expected.mid(0, expected.size() - 1));
    ASSERT_GT(job.lines.size(), 15);
    EXPECT_EQ(job.lines[3], "TAKEOFF - 1, For  9A-TVR   ");
    EXPECT_EQ(job.lines[6], "Airport.............. ");
    EXPECT_EQ(job.lines[7], "Field Elevation...... 1250 ft");
    EXPECT_EQ(job.lines[12], "Stopway/Clearway: No Credit in the Charts");
    EXPECT_EQ(job.lines[13], "Runway Slope.........  0 %");
    EXPECT_EQ(job.lines[14], "Runway Condition..... Dry Runway");
    EXPECT_EQ(job.lines[16], QString::fromUtf8("Temperature..........  -5 \xC2\xBA" "C"));
    EXPECT_TRUE(job.lines.contains("Required SID Grd..... 0 ft/Nm"));
    EXPECT_TRUE(t.enabled());
    EXPECT_FALSE(ui::formLoaded<FormPrint>());
}

struct ScreenRow {
    const char* name;
    const char* opener;
    int schemeFont;
    bool printed;
};
void PrintTo(const ScreenRow& r, std::ostream* os) { *os << r.name; }

class PrintScreen : public ReportsWindowTest, public ::testing::WithParamInterface<ScreenRow> {};

TEST_P(PrintScreen, PrintsTheWindowImageUnlessLargeBold)
{
    const ScreenRow& r = GetParam();
    App().SchemeFont = scheme::FontScheme(r.schemeFont);
    FormPrint& d = openFrom(r.opener);
    // The window as the user works in it: the dialog's disabling of its opener must not grey
    // its option buttons and boxes on paper.
    ui::Form& w = mainWindow(r.opener);
    w.setEnabled(true);
    w.clientWidget()->grab();   // a window never shown settles its layout when first drawn
    const QImage asShown = w.clientWidget()->grab().toImage();
    w.setEnabled(false);
    d.CommandPrnGraph.click();
    if (r.printed) {
        ASSERT_EQ(jobs().size(), 1u);
        EXPECT_EQ(jobs()[0].kind, ui::RecordingPrinter::Job::Image);
        EXPECT_FALSE(jobs()[0].image.isNull());
        EXPECT_TRUE(jobs()[0].image == asShown);
        EXPECT_TRUE(desktop.dialogs.messages.empty());
        EXPECT_TRUE(mainWindow(r.opener).enabled());
        EXPECT_FALSE(ui::formLoaded<FormPrint>());
    } else {
        EXPECT_TRUE(jobs().empty());
        ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
        EXPECT_EQ(desktop.dialogs.messages[0].prompt, "Size Large - Bold cannot print as a form\r\nPlease print as Text");
        EXPECT_TRUE(ui::formVisible<FormPrint>());
        EXPECT_FALSE(mainWindow(r.opener).enabled());
        d.CommandCancel.click();
        EXPECT_TRUE(mainWindow(r.opener).enabled());
        EXPECT_FALSE(ui::formLoaded<FormPrint>());
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, PrintScreen, ::testing::Values(
    ScreenRow{"takeoff_large_bold_refused", "Takeoff", 13, false},
    ScreenRow{"weight_and_balance_large_bold_refused", "WB", 13, false},
    ScreenRow{"landing_medium_bold_printed", "Landing", 12, true},
    ScreenRow{"takeoff_original_printed", "Takeoff", 0, true},
    ScreenRow{"enroute_large_bold_printed", "Enroute", 13, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportsPrintOptions, ClosingTheDialogEnablesTheOpener)
{
    for (const char* name : {"Landing", "Enroute"}) {
        FormPrint& d = openFrom(name);
        d.unload(ui::vbFormControlMenu);
        EXPECT_TRUE(mainWindow(name).enabled()) << name;
        EXPECT_FALSE(ui::formLoaded<FormPrint>());
    }
    EXPECT_TRUE(jobs().empty());
}

TEST_F(ReportsPrintOptions, PrintToAFileOpensTheSaveWindowAndKeepsTheDialog)
{
    openFrom("Takeoff").Command1.click();
    ASSERT_TRUE(ui::formVisible<FormFileSave>());
    EXPECT_TRUE(ui::form<FormFileSave>().RichTextBox1.text().startsWith("TAKEOFF - 1, For  9A-TVR"));
    EXPECT_TRUE(ui::formVisible<FormPrint>());
    EXPECT_FALSE(ui::form<Form1T>().enabled());
}

TEST_F(ReportsPrintOptions, PrinterThatFailsIsReportedAndTheOpenerReleased)
{
    printer.printer.failing = true;
    openFrom("Enroute").Command1PrnText.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt,
              "Printing Error\r\nMake sure your printer is\r\nturned on and properly connected");
    EXPECT_TRUE(ui::form<Form1E>().enabled());
    EXPECT_FALSE(ui::formLoaded<FormPrint>());
}

// Without a printer the job goes to a PDF file that the user names, after the pilot is told why.
TEST_F(ReportsPrintOptions, WithoutAPrinterTheTextGoesToANamedPdfFile)
{
    ui::setPrinter(nullptr);
    const UnreachablePrintServer server;
    const std::filesystem::path pdf = folder / "report.pdf";
    desktop.dialogs.fileNames = {QString::fromStdString(pdf.string())};
    bool fileDialogFirst = false;
    desktop.dialogs.onMessage = [&](const QString&) { fileDialogFirst = !desktop.dialogs.fileDialogFilters.empty(); };
    openFrom("Takeoff").Command1PrnText.click();
    const std::string bytes = ReadFileBytes(pdf).value_or("");
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(), NoPrintServerSaid);
    EXPECT_FALSE(fileDialogFirst) << "said before the file dialog opens";
    EXPECT_TRUE(ui::form<Form1T>().enabled());
}

// A file name given without an extension gets ".pdf"; one with an extension keeps it.
TEST_F(ReportsPrintOptions, WithoutAPrinterANameWithoutExtensionGetsPdf)
{
    ui::setPrinter(nullptr);
    const UnreachablePrintServer server;
    desktop.dialogs.fileNames = {QString::fromStdString((folder / "report").string())};
    openFrom("Takeoff").Command1PrnText.click();
    EXPECT_EQ(ReadFileBytes(folder / "report.pdf").value_or("").substr(0, 5), "%PDF-");
    EXPECT_FALSE(std::filesystem::exists(folder / "report"));
}

// Only ".pdf", in any letter case, is taken for the PDF extension: a dot inside the name, as
// in a date, starts none.
struct PdfNameRow {
    const char* name;
    const char* given;
    const char* written;
};
void PrintTo(const PdfNameRow& r, std::ostream* os) { *os << r.name; }

class PdfFileName : public ReportsWindowTest, public ::testing::WithParamInterface<PdfNameRow> {};

TEST_P(PdfFileName, EndsInPdf)
{
    ui::setPrinter(nullptr);
    const UnreachablePrintServer server;
    desktop.dialogs.fileNames = {QString::fromStdString((folder / GetParam().given).string())};
    openFrom("Takeoff").Command1PrnText.click();
    EXPECT_EQ(ReadFileBytes(folder / GetParam().written).value_or("").substr(0, 5), "%PDF-");
    if (std::string(GetParam().given) != GetParam().written) {
        EXPECT_FALSE(std::filesystem::exists(folder / GetParam().given));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, PdfFileName,
    ::testing::Values(PdfNameRow{"DateWithDots", "wb 14.12.2026", "wb 14.12.2026.pdf"},
                      PdfNameRow{"OtherExtension", "report.txt", "report.txt.pdf"},
                      PdfNameRow{"PdfInCapitals", "report.PDF", "report.PDF"},
                      PdfNameRow{"PdfInMixedCase", "report.Pdf", "report.Pdf"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a printer, a PDF file that the disk refuses is reported with the system's reason,
// as a failed save is, and nothing is left in its place; the dialog still closes and the
// opener is released.
enum class Refusal { FullDisk, ReadOnlyDrive, DeviceThatRefusesEveryWrite };

struct RefusedPdfRow {
    const char* name;
    Refusal refusal;
    bool printScreen;      // else Print AsText
    const char* message;   // "<file>" stands for the file named
};
void PrintTo(const RefusedPdfRow& r, std::ostream* os) { *os << r.name; }

class PdfFileRefused : public ReportsWindowTest, public ::testing::WithParamInterface<RefusedPdfRow> {
protected:
    void TearDown() override
    {
        Faults().setStepHook(nullptr);
        Faults().setDiskSpace(std::nullopt);
        ReportsWindowTest::TearDown();
    }
};

TEST_P(PdfFileRefused, SaysWhyAndLeavesNoFile)
{
    const RefusedPdfRow& r = GetParam();
    ui::setPrinter(nullptr);
    const UnreachablePrintServer server;
    const std::filesystem::path pdf = folder / "report.pdf";
    switch (r.refusal) {
    case Refusal::FullDisk: Faults().setDiskSpace(0); break;
    case Refusal::ReadOnlyDrive:
        Faults().setStepHook([](FileStep step, const std::filesystem::path&) {
            return step == FileStep::Create || step == FileStep::Write ? EROFS : 0;
        });
        break;
    // A full device refuses every write, whatever room the disk has.
    case Refusal::DeviceThatRefusesEveryWrite: std::filesystem::create_symlink("/dev/full", pdf); break;
    }
    desktop.dialogs.fileNames = {QString::fromStdString(pdf.string())};
    // A name already taken (the device) is replaced only after a Yes.
    const bool asked = std::filesystem::is_symlink(pdf);
    desktop.dialogs.answers = {ui::vbOK, ui::vbYes};  // why no printer; replace the device
    FormPrint& dialog = openFrom("Enroute");
    (r.printScreen ? dialog.CommandPrnGraph : dialog.Command1PrnText).click();
    Faults().setStepHook(nullptr);
    Faults().setDiskSpace(std::nullopt);
    // Why no printer, the question, and the failure.
    ASSERT_EQ(desktop.dialogs.messages.size(), asked ? 3u : 2u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(), NoPrintServerSaid);
    QString message = QString::fromLatin1(r.message);
    message.replace(QStringLiteral("<file>"), QString::fromStdString(pdf.string()));
    EXPECT_EQ(desktop.dialogs.messages.back().prompt.toStdString(), InSystemWords(message.toStdString()));
    if (r.refusal == Refusal::DeviceThatRefusesEveryWrite) {
        EXPECT_TRUE(std::filesystem::is_symlink(pdf));
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << "a device is never replaced by a file";
    } else {
        EXPECT_FALSE(std::filesystem::exists(pdf)) << "no empty or cut file in its place";
        for (const auto& e : std::filesystem::directory_iterator(folder))
            EXPECT_NE(e.path().extension(), ".tmp") << "left behind: " << e.path().filename();
    }
    EXPECT_TRUE(ui::form<Form1E>().enabled());
    EXPECT_FALSE(ui::formLoaded<FormPrint>());
}

INSTANTIATE_TEST_SUITE_P(
    Disks, PdfFileRefused,
    ::testing::Values(
        RefusedPdfRow{"FullDisk", Refusal::FullDisk, false,
                      "Printing Error\r\nThe file was not written: cannot write <file>: No space left on device.\r\n"
                      "Free space on the drive, then try again."},
        RefusedPdfRow{"ReadOnlyDrive", Refusal::ReadOnlyDrive, false,
                      "Printing Error\r\nYour drive is set to Read Only!\r\nThe file was not written: cannot "
                      "write <file>: Read-only file system.\r\nChoose a folder you may write in."},
        RefusedPdfRow{"DeviceThatRefusesEveryWrite", Refusal::DeviceThatRefusesEveryWrite, false,
                      "Printing Error\r\nThe file was not written: cannot write <file>: No space left on device.\r\n"
                      "Free space on the drive, then try again."},
        RefusedPdfRow{"WindowImageOnAFullDisk", Refusal::FullDisk, true,
                      "Printing Error\r\nThe file was not written: cannot write <file>: No space left on device.\r\n"
                      "Free space on the drive, then try again."}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a printer, a file already there under the name the PDF is written to (".pdf" added)
// is replaced only after the user says Yes; after No he names another, or none.
struct ExistingPdfRow {
    const char* name;
    const char* existing;        // the file there before the print
    QStringList given;           // the names typed in the file dialog, one after another
    std::deque<int> answers;     // to the question
    const char* written;         // the PDF file made, or none
    bool asked;
};
void PrintTo(const ExistingPdfRow& r, std::ostream* os) { *os << r.name; }

class PdfOverAnExistingFile : public ReportsWindowTest, public ::testing::WithParamInterface<ExistingPdfRow> {};

TEST_P(PdfOverAnExistingFile, IsReplacedOnlyWhenTheUserSaysSo)
{
    const ExistingPdfRow& r = GetParam();
    ui::setPrinter(nullptr);
    const UnreachablePrintServer server;
    const std::filesystem::path existing = folder / r.existing;
    WriteFileAtomically(existing, "the pilot's own file");
    for (const QString& name : r.given) desktop.dialogs.fileNames << QString::fromStdString((folder / name.toStdString()).string());
    desktop.dialogs.answers = r.answers;
    desktop.dialogs.answers.push_front(ui::vbOK);  // to why there is no printer
    openFrom("Takeoff").Command1PrnText.click();

    ASSERT_FALSE(desktop.dialogs.messages.empty());
    EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(), NoPrintServerSaid);
    if (r.asked) {
        ASSERT_GE(desktop.dialogs.messages.size(), 2u);
        const ui::ScriptedDialogs::Shown& question = desktop.dialogs.messages[1];
        EXPECT_EQ(question.prompt, "File Already Exists!\r\n" + QString::fromStdString(existing.string()) +
                                       "\r\nDo You Want to Replace It?");
        EXPECT_EQ(question.style, ui::vbYesNo + ui::vbQuestion);
        EXPECT_EQ(question.title, "Print to File");
        EXPECT_EQ(desktop.dialogs.messages.size(), 2u);
    } else {
        EXPECT_EQ(desktop.dialogs.messages.size(), 1u);
    }
    if (std::string(r.written) != r.existing) {
        EXPECT_EQ(ReadFileBytes(existing).value_or(""), "the pilot's own file");
    }
    if (*r.written) {
        EXPECT_EQ(ReadFileBytes(folder / r.written).value_or("").substr(0, 5), "%PDF-");
    }
    EXPECT_TRUE(ui::form<Form1T>().enabled());
    EXPECT_FALSE(ui::formLoaded<FormPrint>());
}

INSTANTIATE_TEST_SUITE_P(
    Names, PdfOverAnExistingFile,
    ::testing::Values(
        ExistingPdfRow{"NameWithoutPdfReplacedAfterYes", "rep3.pdf", {"rep3"}, {ui::vbYes}, "rep3.pdf", true},
        ExistingPdfRow{"KeptAfterNoAndNoOtherName", "rep3.pdf", {"rep3"}, {ui::vbNo}, "", true},
        ExistingPdfRow{"AnotherNameAfterNo", "rep3.pdf", {"rep3.pdf", "rep4"}, {ui::vbNo}, "rep4.pdf", true},
        // The dialog's answer is not the file written: "rep3" stays, "rep3.pdf" is new.
        ExistingPdfRow{"FileOfTheNameWithoutPdfIsNotTheOneWritten", "rep3", {"rep3"}, {}, "rep3.pdf", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportsPrintOptions, WithoutAPrinterAndNoFileChosenNothingIsPrinted)
{
    ui::setPrinter(nullptr);
    const UnreachablePrintServer server;
    openFrom("Landing").Command1PrnText.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(), NoPrintServerSaid);
    EXPECT_TRUE(ui::form<Form1L>().enabled());
    EXPECT_FALSE(ui::formLoaded<FormPrint>());
}

}  // namespace

namespace {

struct ReopenRow {
    const char* name;
    std::function<void()> steps;
    const char* startsWith;  // the editor's text afterwards
};
void PrintTo(const ReopenRow& r, std::ostream* os) { *os << r.name; }

void saveOutputFrom(const std::string& name)
{
    if (name == "Takeoff") ui::form<Form1T>().MnuFileSaveOutput.click();
    if (name == "Landing") ui::form<Form1L>().MnuFileSaveOutput.click();
    if (name == "WB") ui::form<Form1WB>().MnuFileSaveOutput.click();
}

class EditorOpenedAgain : public ReportsWindowTest, public ::testing::WithParamInterface<ReopenRow> {};

// The editor is a single window: asked for the report of another window, another case or newer
// results while it still holds a report nobody worked on, it holds the report asked for.
TEST_P(EditorOpenedAgain, HoldsTheReportAskedForUnlessItWasWorkedOn)
{
    const ReopenRow& r = GetParam();
    saveOutputFrom("Takeoff");
    r.steps();
    EXPECT_TRUE(ui::form<FormFileSave>().RichTextBox1.text().startsWith(QString::fromUtf8(r.startsWith)))
        << ui::form<FormFileSave>().RichTextBox1.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reopened, EditorOpenedAgain, ::testing::Values(
    ReopenRow{"weight_and_balance_print_to_a_file", [] {
                  ui::form<Form1WB>().MnuFilePrint.click();
                  ui::form<FormPrint>().Command1.click();
              }, "Weight & Balance, For  9A-TVR"},
    ReopenRow{"landing_save_output", [] { saveOutputFrom("Landing"); }, "Landing - 1, For  9A-TVR"},
    ReopenRow{"takeoff_case_two", [] {
                  App().ColumnNo = 2;
                  saveOutputFrom("Takeoff");
              }, "TAKEOFF - 2, For  9A-TVR"},
    ReopenRow{"edited_text_stays", [] {
                  ui::form<FormFileSave>().RichTextBox1.setText("Notes for the departure");
                  saveOutputFrom("WB");
              }, "Notes for the departure"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportsWindowTest, NewResultsReplaceAnUntouchedReport)
{
    saveOutputFrom("Takeoff");
    App().TOOutA[1] = "Max TOW Allowed ........ 13100 (lb)";
    saveOutputFrom("Takeoff");
    EXPECT_TRUE(ui::form<FormFileSave>().RichTextBox1.text().contains("13100")) << ui::form<FormFileSave>().RichTextBox1.text().toStdString();
}

// The dialog keeps its opener disabled until it is closed, so the editor it opens must not
// cover it.
TEST_F(ReportsWindowTest, PrintToAFileLeavesThePrintingOptionsOnTop)
{
    saveOutputFrom("Takeoff");
    ui::form<Form1WB>().MnuFilePrint.click();
    ui::form<FormPrint>().Command1.click();
    QApplication::processEvents();   // activation arrives as an event
    EXPECT_TRUE(ui::formVisible<FormFileSave>());
    EXPECT_EQ(QApplication::activeWindow(), ui::form<FormPrint>().window());
    // A dialog of the editor: the desktop keeps it above the editor, whatever it makes of a
    // request to raise a window already shown.
    ASSERT_NE(ui::form<FormPrint>().window()->windowHandle(), nullptr);
    EXPECT_EQ(ui::form<FormPrint>().window()->windowHandle()->transientParent(),
              ui::form<FormFileSave>().window()->windowHandle());
    EXPECT_FALSE(ui::form<Form1WB>().enabled());
    ui::form<FormPrint>().CommandCancel.click();
    EXPECT_TRUE(ui::form<Form1WB>().enabled());
}

}  // namespace

namespace {

struct OutOfViewRow {
    const char* name;
    const char* window;
    int schemeFont;
    const char* lastLine;  // a result line of the case that a Large scheme scrolls out of view
};
void PrintTo(const OutOfViewRow& r, std::ostream* os) { *os << r.name; }

class PrintScreenOfLongResults : public ReportsWindowTest, public ::testing::WithParamInterface<OutOfViewRow> {};

// Sea level, 29.92, 15 C, calm, 6000 ft of dry runway, 12000 lb: computed by both windows.
void goCaseOne(ui::ControlArray<ui::TextBox>& boxes, ui::CommandButton& go)
{
    const char* items[] = {"", "0", "360", "6000", "0", "0", "0", "29.92", "15", "360", "0",
                           "0", "0", "0", "0", "12000"};
    for (int k = 1; k <= item::Count; ++k) boxes(k).setText(QString::fromLatin1(items[k]));
    go.click();
}

TEST_P(PrintScreenOfLongResults, ThePageCarriesTheLinesBelowTheScroll)
{
    const OutOfViewRow& r = GetParam();
    // Either window, in the row's scheme, shown with case 1 computed.
    const auto computed = [&](auto& f) -> ui::Form* {
        App().SchemeFont = scheme::FontScheme(r.schemeFont);
        f.DoSchemeFont();
        f.show();
        goCaseOne(f.inputs(1), f.CommandGo1);
        return &f;
    };
    ui::Form* w = std::string(r.window) == "Takeoff" ? computed(ui::form<Form1T>()) : computed(ui::form<Form1L>());
    QStringList outOfView;
    for (ui::Control* c : w->controls())
        if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) outOfView << box->linesOutOfView();
    ASSERT_FALSE(outOfView.filter(QString::fromLatin1(r.lastLine)).isEmpty()) << outOfView.join("\n").toStdString();

    FormPrint& d = openFrom(r.window);
    w->setEnabled(true);  // as the dialog prints it
    w->clientWidget()->grab();  // settles the layout of a window drawn for the first time
    const QImage asShown = w->clientWidget()->grab().toImage();
    w->setEnabled(false);
    d.CommandPrnGraph.click();
    ASSERT_EQ(jobs().size(), 1u);
    const QImage& page = jobs()[0].image;
    // The window as shown on top, the lines out of view below it.
    ASSERT_GT(page.height(), asShown.height());
    EXPECT_TRUE(page.copy(0, 0, asShown.width(), asShown.height()).convertToFormat(asShown.format()) == asShown);
}

INSTANTIATE_TEST_SUITE_P(LargeSchemes, PrintScreenOfLongResults, ::testing::Values(
    OutOfViewRow{"takeoff_static_power", "Takeoff", 3, "Static Takeoff Power"},
    OutOfViewRow{"landing_one_engine_out_distance", "Landing", 3, "One Engine Inoperative:"}),
    [](const auto& info) { return std::string(info.param.name); });

// A weight-and-balance window shorter than its page (made shorter by the pilot, or with a long
// cabin) prints the page whole: every station, fuel and weight box, scrolled or not.
struct WBPageRow {
    const char* name;
    int width, height;  // pixels; 0 for the size the layout gives
    int seats, baggs;
    bool scrolledToTheEnd;
};
void PrintTo(const WBPageRow& r, std::ostream* os) { *os << r.name; }

class PrintScreenOfWB : public ReportsWindowTest, public ::testing::WithParamInterface<WBPageRow> {};

TEST_P(PrintScreenOfWB, ThePageHoldsEveryBox)
{
    const WBPageRow& r = GetParam();
    Cabin c;
    c.numSeats = r.seats;
    c.numBaggs = r.baggs;
    writeCabin(c);
    Form1WB& w = ui::form<Form1WB>();
    w.SameAsFormLoad();
    w.show();
    if (r.width > 0) w.window()->resize(r.width, r.height);
    QApplication::processEvents();
    if (r.scrolledToTheEnd) w.VScroll1.setValue(w.VScroll1.max());
    QWidget* page = w.Frame1.widget();
    // The window shows part of its page only.
    ASSERT_GT(page->geometry().bottom(), w.clientWidget()->height());

    FormPrint& d = openFrom("WB");
    w.setEnabled(true);  // as the dialog prints it
    const QImage whole = page->grab().toImage();
    w.setEnabled(false);
    d.CommandPrnGraph.click();
    ASSERT_EQ(jobs().size(), 1u);
    const QImage& printed = jobs()[0].image;
    ASSERT_GE(printed.height(), whole.height());
    EXPECT_TRUE(printed.copy(0, 0, whole.width(), whole.height()).convertToFormat(whole.format()) == whole);
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintScreenOfWB, ::testing::Values(
    WBPageRow{"window_made_shorter", 680, 420, 2, 3, false},
    WBPageRow{"window_made_shorter_and_scrolled", 680, 420, 2, 3, true},
    WBPageRow{"long_cabin_at_the_layout_size", 0, 0, 24, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A printed line longer than the page goes on under itself instead of being cut at the edge
// of the paper; here the page holds 20 characters.
struct WrapRow {
    const char* name;
    const char* line;
    std::vector<const char*> printed;
};
void PrintTo(const WrapRow& r, std::ostream* os) { *os << r.name; }

class PrintedLineOnThePage : public ::testing::TestWithParam<WrapRow> {};

TEST_P(PrintedLineOnThePage, ReachesThePageWholeWrappedUnderItself)
{
    const auto fits = [](const QString& piece) { return piece.size() <= 20; };
    QStringList expected;
    for (const char* l : GetParam().printed) expected << QString::fromLatin1(l);
    EXPECT_EQ(ui::WrapPrintedLine(QString::fromLatin1(GetParam().line), fits), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PrintedLineOnThePage,
    ::testing::Values(
        WrapRow{"ShortLineAsItIs", "Flaps UP", {"Flaps UP"}},
        WrapRow{"EmptyLine", "", {""}},
        WrapRow{"LineOfExactlyThePage", "Runway Length....  0", {"Runway Length....  0"}},
        WrapRow{"BrokenAtTheLastBlankThatFits", "T.O. Field Length is the Wet Runway Field Length",
                {"T.O. Field Length is", "the Wet Runway Field", "Length"}},
        WrapRow{"BlanksAtTheBreakAreLeftOut", "Max TOW Allowed     ........ 14200",
                {"Max TOW Allowed", "........ 14200"}},
        WrapRow{"ContinuationUnderTheIndentedStart", "   Ice Vanes Extended on Approach",
                {"   Ice Vanes", "   Extended on", "   Approach"}},
        WrapRow{"WordLongerThanTheLineBrokenAtTheEdge", "Ref: ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                {"Ref:", "ABCDEFGHIJKLMNOPQRST", "UVWXYZ"}},
        WrapRow{"IndentBeyondThePageStartsAtTheEdge", "                         Verdict",
                {"Verdict"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// ---- A print queue that refuses the job or would only hold it

// Stands for the printer's queue when it refuses every job with `why`.
class RefusingQueue final : public ui::Printer {
public:
    explicit RefusingQueue(std::string why) : m_why(std::move(why)) { ui::setPrinter(this); }
    ~RefusingQueue() override { ui::setPrinter(nullptr); }
    ui::PrintOutcome printText(const ui::TextJob&) override { throw ui::PrinterQueueError(m_why); }
    ui::PrintOutcome printImage(const QImage&, const QString&) override { throw ui::PrinterQueueError(m_why); }
    ui::PrintOutcome printDocument(const QTextDocument&, const QString&) override
    {
        throw ui::PrinterQueueError(m_why);
    }

private:
    std::string m_why;
};

enum class Way { AsText, Screen, SaveWindow };

struct QueueRow {
    const char* name;
    Way way;
    const char* why;
};

void PrintTo(const QueueRow& r, std::ostream* os) { *os << r.name; }

class RefusedByTheQueue : public ReportsWindowTest, public ::testing::WithParamInterface<QueueRow> {};

// Whichever way the card is printed, the pilot is told it did not print, and why.
TEST_P(RefusedByTheQueue, IsSaidWithWhatTheQueueSaid)
{
    const QueueRow& r = GetParam();
    const RefusingQueue queue(r.why);
    switch (r.way) {
    case Way::AsText: openFrom("Takeoff").Command1PrnText.click(); break;
    case Way::Screen: openFrom("Takeoff").CommandPrnGraph.click(); break;
    case Way::SaveWindow:
        ui::form<Form1T>().MnuFileSaveOutput.click();
        desktop.dialogs.messages.clear();
        ui::form<FormFileSave>().Print();
        break;
    }
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(),
              std::string("Printing Error\r\nMake sure your printer is\r\nturned on and properly connected\r\n") + r.why);
}

INSTANTIATE_TEST_SUITE_P(Ways, RefusedByTheQueue, ::testing::Values(
    QueueRow{"print_as_text_to_a_queue_taking_no_jobs", Way::AsText,
             "The printer office is not accepting jobs (paused); nothing was printed."},
    QueueRow{"print_screen_to_a_stopped_printer", Way::Screen,
             "The printer office is stopped (paused); a job would wait in its queue, so nothing was sent."},
    QueueRow{"save_window_print_not_accepted", Way::SaveWindow,
             "The printer office did not accept the job: server-error-not-accepting-jobs; nothing was printed."}),
    [](const auto& info) { return std::string(info.param.name); });

// A job carries the name of what it prints: the card's heading, the window's title, the file
// in use.
TEST_F(ReportsPrintOptions, EveryJobCarriesTheNameOfWhatItPrints)
{
    openFrom("Takeoff").Command1PrnText.click();
    openFrom("Takeoff").CommandPrnGraph.click();
    ui::form<Form1T>().MnuFileSaveOutput.click();
    FormFileSave& save = ui::form<FormFileSave>();
    save.Print();
    desktop.dialogs.fileNames = {QString::fromStdString((folder / "card.txt").string())};
    save.SaveAs();
    save.Print();
    ASSERT_EQ(jobs().size(), 4u);
    EXPECT_EQ(jobs()[0].text.name, "TAKEOFF - 1, For 9A-TVR");
    EXPECT_EQ(jobs()[1].name, ui::form<Form1T>().caption().simplified());
    EXPECT_TRUE(jobs()[2].name.startsWith("TAKEOFF - 1, For 9A-TVR")) << jobs()[2].name.toStdString();
    EXPECT_EQ(jobs()[3].name, "card.txt");
}

}  // namespace
