// The save/print window: the report it opens with, saving as plain or rich text and opening
// again, new, delete, print, copy and paste, and its smallest size.
#include "reports_window_support.h"

#include "core/codepage.h"

#include <QApplication>
#include <QClipboard>

namespace {

class ReportsSaveWindow : public ReportsWindowTest {
public:
    // Opened from a main window's "Save Output / Print" entry, as the user does.
    FormFileSave& openFromTakeoff()
    {
        ui::form<Form1T>().MnuFileSaveOutput.click();
        EXPECT_EQ(App().FormInUse, "Takeoff");
        EXPECT_TRUE(ui::formVisible<FormFileSave>());
        return ui::form<FormFileSave>();
    }
    QString path(const std::string& name) const { return QString::fromStdString((folder / name).string()); }
    std::string bytes(const QString& p) const { return ReadFileBytes(p.toStdString()).value_or("<missing>"); }
};

TEST_F(ReportsSaveWindow, OpensWithTheReportOfTheShownCaseInCourier)
{
    FormFileSave& f = openFromTakeoff();
    const std::string expected = reports::ScreenReport(App(), reports::ReadWindowsView()).value();
    EXPECT_EQ(f.RichTextBox1.text().toStdString(), expected);
    EXPECT_EQ(f.RichTextBox1.fontName(), "Courier New");
    EXPECT_EQ(f.caption(), "Ondrell Save and Print Form");
    EXPECT_EQ(f.panel1(), "");
    EXPECT_EQ(f.fileInUse(), "");
    EXPECT_TRUE(ui::form<Form1T>().enabled());  // the opener stays enabled
}

TEST_F(ReportsSaveWindow, WeightAndBalanceReportGoesThroughItsFileOnce)
{
    ui::form<Form1WB>().MnuFileSaveOutput.click();
    FormFileSave& f = ui::form<FormFileSave>();
    f.WBspecialPrint();   // a second report replaces the first
    const std::string report = reports::WeightBalanceReport(App(), reports::ReadWindowsView().weightBalance);
    EXPECT_EQ(bytes(path("TempoText.txt")), Utf8ToCp1252(report));
    EXPECT_EQ(f.RichTextBox1.text().toStdString(), report);
    EXPECT_TRUE(f.RichTextBox1.text().startsWith("Weight & Balance, For  9A-TVR   "));
}

struct SaveRow {
    const char* name;
    const char* typed;    // the name typed in the dialog
    int chosenType;       // 1 text, 2 rich text
    const char* file;     // the file written
    bool rich;
    const char* type;
};
void PrintTo(const SaveRow& r, std::ostream* os) { *os << r.name; }

class SaveAndOpen : public ReportsSaveWindow, public ::testing::WithParamInterface<SaveRow> {};

TEST_P(SaveAndOpen, SavesByTheChosenTypeOrTheEndingOfTheNameAndOpensAgain)
{
    const SaveRow& r = GetParam();
    FormFileSave& f = openFromTakeoff();
    f.RichTextBox1.setText("Takeoff 1\r\nºC");
    const QString p = path(r.file);
    desktop.dialogs.fileNames = {path(r.typed)};
    desktop.dialogs.fileTypes = {r.chosenType};
    f.Command10.click();
    if (std::string(r.typed) != r.file) {
        EXPECT_FALSE(std::filesystem::exists(path(r.typed).toStdString()));
    }

    const std::string written = bytes(p);
    if (r.rich) EXPECT_EQ(written.substr(0, 5), "{\\rtf");
    else EXPECT_EQ(written, "Takeoff 1\r\n\xBA" "C\r\n");
    EXPECT_EQ(f.RichTextBox1.text(), "Takeoff 1\r\nºC     ");
    EXPECT_EQ(f.fileInUse(), p);
    EXPECT_EQ(f.panel1(), "File in Use: " + p);
    EXPECT_EQ(f.panel2(), QStringLiteral("File Type: ") + r.type);
    EXPECT_TRUE(f.RichTextBox1.visible());

    f.New();
    desktop.dialogs.fileNames = {p};
    f.Command9.click();
    EXPECT_EQ(f.RichTextBox1.text(), r.rich ? "Takeoff 1\r\nºC     " : "Takeoff 1\r\nºC\r\n     ");
    EXPECT_EQ(f.fileInUse(), p);
    EXPECT_EQ(f.panel1(), "File in Use: " + p);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveAndOpen, ::testing::Values(
    SaveRow{"rtf_ending_is_rich_text", "report.rtf", 1, "report.rtf", true, "Rich Text Document"},
    SaveRow{"upper_case_RTF_ending_is_rich_text", "report.RTF", 1, "report.RTF", true, "Rich Text Document"},
    SaveRow{"txt_ending_is_plain_text", "report.txt", 2, "report.txt", false, "Text Document"},
    SaveRow{"no_ending_with_text_chosen_gets_txt", "report", 1, "report.txt", false, "Text Document"},
    SaveRow{"no_ending_with_rich_text_chosen_gets_rtf", "rep1", 2, "rep1.rtf", true, "Rich Text Document"},
    SaveRow{"other_ending_gets_the_chosen_one", "rep1.doc", 2, "rep1.doc.rtf", true, "Rich Text Document"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportsSaveWindow, SaveWithNoNameWritesNothingAndLeavesNoFileInUse)
{
    FormFileSave& f = openFromTakeoff();
    desktop.dialogs.fileNames = {path("kept.txt")};
    f.SaveAs();
    const QString before = f.RichTextBox1.text();
    desktop.dialogs.fileNames = {};
    f.SaveAs();
    EXPECT_EQ(f.fileInUse(), "");
    EXPECT_EQ(f.panel1(), "File in Use: " + path("kept.txt"));
    EXPECT_EQ(f.RichTextBox1.text(), before);
    EXPECT_TRUE(f.RichTextBox1.visible());
}

TEST_F(ReportsSaveWindow, SaveThatCannotWriteSaysSoAndLeavesNoFile)
{
    FormFileSave& f = openFromTakeoff();
    const QString before = f.RichTextBox1.text();
    const QString p = path("no such folder/report.txt");
    desktop.dialogs.fileNames = {p};
    f.SaveAs();
    EXPECT_FALSE(std::filesystem::exists(p.toStdString()));
    EXPECT_EQ(lastMessage(),
              "Path or File Access Error!\r\nThe file was not saved: cannot write " + p + ": No such file or directory.");
    EXPECT_EQ(f.RichTextBox1.text(), before);
    EXPECT_EQ(f.panel1(), "");
    EXPECT_TRUE(f.RichTextBox1.visible());
}

// A cancelled Open, or a file that cannot be read, leaves the text being edited alone.
TEST_F(ReportsSaveWindow, OpenThatFailsKeepsTheTextAndTheFileInUse)
{
    FormFileSave& f = openFromTakeoff();
    desktop.dialogs.fileNames = {path("first.txt")};
    f.SaveAs();
    f.RichTextBox1.setText("edited report");
    for (const QString& answer : {QString(), path("missing.txt")}) {
        desktop.dialogs.fileNames = {answer};
        f.Open();
        EXPECT_EQ(f.RichTextBox1.text(), "edited report");
        EXPECT_EQ(f.fileInUse(), path("first.txt"));
        EXPECT_EQ(f.panel1(), "File in Use: " + path("first.txt"));
        EXPECT_TRUE(f.RichTextBox1.visible());
    }
}

// A file far larger than any report is refused before it is read, with a message and the text
// being edited, the status bar and the file in use as they were; a file at the limit opens.
struct LargeOpenRow {
    const char* name;
    std::uintmax_t bytes;
    bool opened;
};
void PrintTo(const LargeOpenRow& r, std::ostream* os) { *os << r.name; }

class OpenOfALargeFile : public ReportsSaveWindow, public ::testing::WithParamInterface<LargeOpenRow> {};

TEST_P(OpenOfALargeFile, IsRefusedAtOnceAboveTheLimit)
{
    const LargeOpenRow& r = GetParam();
    FormFileSave& f = openFromTakeoff();
    desktop.dialogs.fileNames = {path("first.txt")};
    f.SaveAs();
    f.RichTextBox1.setText("edited report");
    const QString large = path("large.txt");
    if (r.opened) {
        // Lines of text, as a report file holds, up to the size of the row.
        std::string text;
        while (text.size() < r.bytes) text += "Field Elevation...... 1250 ft\r\n";
        text.resize(r.bytes);
        WriteFileAtomically(large.toStdString(), text);
    } else {
        // Unwritten room reads as zeros: the size of the row without writing it.
        WriteFileAtomically(large.toStdString(), "");
        std::filesystem::resize_file(large.toStdString(), r.bytes);
    }
    desktop.dialogs.fileNames = {large};
    f.Open();
    EXPECT_TRUE(f.RichTextBox1.visible());
    if (r.opened) {
        EXPECT_TRUE(desktop.dialogs.messages.empty());
        EXPECT_EQ(f.fileInUse(), large);
        EXPECT_TRUE(f.RichTextBox1.text().startsWith("Field Elevation...... 1250 ft\r\n"));
        return;
    }
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt,
              "File Too Large!\r\nThe file " + large + " is larger than 1 MB and was not opened:\r\n"
              "a report file is a few KB.");
    EXPECT_EQ(f.RichTextBox1.text(), "edited report");
    EXPECT_EQ(f.fileInUse(), path("first.txt"));
    EXPECT_EQ(f.panel1(), "File in Use: " + path("first.txt"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, OpenOfALargeFile, ::testing::Values(
    LargeOpenRow{"AtTheLimit", MaxOpenedFileBytes, true},
    LargeOpenRow{"OneByteOverTheLimit", MaxOpenedFileBytes + 1, false},
    LargeOpenRow{"FortyOneMegabytes", std::uintmax_t{41} << 20, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportsSaveWindow, NewEmptiesTheTextAndForgetsTheFile)
{
    FormFileSave& f = openFromTakeoff();
    desktop.dialogs.fileNames = {path("a.txt")};
    f.SaveAs();
    f.ToolNew.click();
    EXPECT_EQ(f.RichTextBox1.text(), "");
    EXPECT_EQ(f.fileInUse(), "");
    EXPECT_EQ(f.panel1(), "File in Use: ");
    EXPECT_EQ(f.panel2(), "File Type: ");
}

TEST_F(ReportsSaveWindow, DeleteRemovesOnlyTheFileInUseAfterYes)
{
    FormFileSave& f = openFromTakeoff();
    const QString p = path("to delete.txt");
    desktop.dialogs.fileNames = {p};
    f.SaveAs();
    std::filesystem::copy_file(p.toStdString(), (folder / "neighbour.txt"));

    desktop.dialogs.answers = {ui::vbNo};
    f.MnuFileDelete.click();
    EXPECT_TRUE(std::filesystem::exists(p.toStdString()));

    desktop.dialogs.answers = {ui::vbYes};
    f.ToolDelete.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 2u);
    EXPECT_EQ(desktop.dialogs.messages[1].prompt, "Are You Sure You Want to Delete this file?");
    EXPECT_EQ(desktop.dialogs.messages[1].title, "Delete File");
    EXPECT_EQ(desktop.dialogs.messages[1].style, ui::vbYesNo);
    EXPECT_FALSE(std::filesystem::exists(p.toStdString()));
    EXPECT_TRUE(std::filesystem::exists(folder / "neighbour.txt"));
    EXPECT_EQ(f.panel1(), "File " + p + " Deleted");
    EXPECT_EQ(f.panel2(), "File Type: ");
    EXPECT_EQ(f.fileInUse(), "");
    EXPECT_EQ(f.RichTextBox1.text(), "");
}

TEST_F(ReportsSaveWindow, DeleteWithAnEmptyBoxAsksNothing)
{
    FormFileSave& f = openFromTakeoff();
    const QString p = path("kept.txt");
    desktop.dialogs.fileNames = {p};
    f.SaveAs();
    f.RichTextBox1.setText("");
    f.MnuFileDelete.click();
    EXPECT_TRUE(desktop.dialogs.messages.empty());
    EXPECT_TRUE(std::filesystem::exists(p.toStdString()));
}

TEST_F(ReportsSaveWindow, PrintSendsTheSelectionOrTheWholeText)
{
    FormFileSave& f = openFromTakeoff();
    f.RichTextBox1.setText("first line\r\nsecond line");
    f.Command5.click();
    f.RichTextBox1.setSelStart(6);
    f.RichTextBox1.setSelLength(4);
    f.ToolPrint.click();
    ASSERT_EQ(jobs().size(), 2u);
    EXPECT_EQ(jobs()[0].kind, ui::RecordingPrinter::Job::Document);
    EXPECT_EQ(jobs()[0].plainText, "first line\r\nsecond line");
    EXPECT_EQ(jobs()[1].plainText, "line");
}

TEST_F(ReportsSaveWindow, PrintThatFailsShowsThePrintingError)
{
    FormFileSave& f = openFromTakeoff();
    printer.printer.failing = true;
    f.MnuFilePrint.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt,
              "Printing Error\r\nMake sure your printer is\r\nturned on and properly connected");
    EXPECT_EQ(desktop.dialogs.messages[0].style, ui::vbOKOnly);
}

TEST_F(ReportsSaveWindow, CopyPutsTheSelectionOnTheClipboardAndPasteAddsLineBreaks)
{
    FormFileSave& f = openFromTakeoff();
    f.RichTextBox1.setText("alpha\r\nbeta");
    f.Command7.click();
    f.mnuEditCopy.click();
    EXPECT_EQ(QApplication::clipboard()->text(), "alpha\r\nbeta");

    QApplication::clipboard()->clear();
    f.RichTextBox1.setSelStart(5);
    f.mnuEditPaste.click();
    EXPECT_EQ(f.RichTextBox1.text(), "alpha\r\n\r\nbeta\r\n");
}

TEST_F(ReportsSaveWindow, ResizeKeepsTheSmallestSize)
{
    FormFileSave& f = openFromTakeoff();
    EXPECT_EQ(f.width(), 9200);
    EXPECT_EQ(f.height(), 8300);
    EXPECT_EQ(f.RichTextBox1.width(), 9050);
    EXPECT_EQ(f.RichTextBox1.height(), 6700);
    f.setWidth(6000);
    f.setHeight(4000);
    f.Form_Resize();
    EXPECT_EQ(f.width(), 8000);
    EXPECT_EQ(f.height(), 5000);
    EXPECT_EQ(f.RichTextBox1.width(), 7850);
    EXPECT_EQ(f.RichTextBox1.height(), 3400);
}

TEST_F(ReportsSaveWindow, ClosingEmptiesTheBoxAndTheNextOpeningComposesAgain)
{
    FormFileSave& f = openFromTakeoff();
    f.RichTextBox1.setText("edited");
    f.Command6.click();
    EXPECT_FALSE(ui::formLoaded<FormFileSave>());
    FormFileSave& again = openFromTakeoff();
    EXPECT_TRUE(again.RichTextBox1.text().startsWith("TAKEOFF - 1, For  9A-TVR"));
}

}  // namespace
