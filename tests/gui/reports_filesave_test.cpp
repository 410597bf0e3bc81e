// The save/print window: the report it opens with, saving as plain or rich text and opening
// again, new, delete, print, copy and paste, and its smallest size.
#include "reports_filesave_fixture.h"
#include "reports_window_support.h"
#include "main_windows_support.h"

#include "core/codepage.h"
#include "windows/cases/casewindows.h"
#include "tests/support/ended_process.h"
#include "tests/support/faulty_files.h"
#include "tests/support/system_words.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <functional>
#include <thread>

namespace {

using reports_filesave_test::ReportsSaveWindow;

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
    // The text stays as saved: no blanks are added that the next save would write.
    EXPECT_EQ(f.RichTextBox1.text(), "Takeoff 1\r\nºC");
    EXPECT_EQ(f.fileInUse(), p);
    EXPECT_EQ(f.panel1(), "File in Use: " + p);
    EXPECT_EQ(f.panel2(), QStringLiteral("File Type: ") + r.type);
    EXPECT_TRUE(f.RichTextBox1.visible());

    f.New();
    desktop.dialogs.fileNames = {p};
    f.Command9.click();
    EXPECT_EQ(f.RichTextBox1.text(), r.rich ? "Takeoff 1\r\nºC" : "Takeoff 1\r\nºC\r\n");
    EXPECT_EQ(f.fileInUse(), p);
    EXPECT_EQ(f.panel1(), "File in Use: " + p);

    // Saved again as it was opened, the file is the same, byte for byte.
    const std::string first = bytes(p);
    const QString again = path(r.rich ? "again.rtf" : "again.txt");
    desktop.dialogs.fileNames = {again};
    desktop.dialogs.fileTypes = {r.rich ? 2 : 1};
    f.Command10.click();
    EXPECT_EQ(bytes(again), first);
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
              InSystemWords("Path or File Access Error!\r\nThe file was not saved: cannot write " + p +
                            ": No such file or directory."));
    EXPECT_EQ(f.RichTextBox1.text(), before);
    EXPECT_EQ(f.panel1(), "");
    EXPECT_TRUE(f.RichTextBox1.visible());
}

// What a Save As that was killed midway left beside its report goes when that report is saved
// again; a save under another name leaves it, as it may be a file of the user's named so.
// Beside the database's install journal it stays for the start to judge.
TEST_F(ReportsSaveWindow, TheNextSaveOfAReportClearsWhatAKilledSaveOfItLeft)
{
    FormFileSave& f = openFromTakeoff();
    const std::string left = "report.txt." + std::to_string(EndedProcess()) + "-0.tmp";
    WriteFileAtomically(folder / left, "half a report");
    desktop.dialogs.fileNames = {path("other.txt")};
    f.SaveAs();
    EXPECT_EQ(bytes(path("other.txt")).substr(0, 7), "TAKEOFF");
    EXPECT_TRUE(std::filesystem::exists(folder / left)) << "another file's";
    desktop.dialogs.fileNames = {path("report.txt")};
    f.SaveAs();
    EXPECT_FALSE(std::filesystem::exists(folder / left));

    WriteFileAtomically(folder / left, "half a report");
    WriteFileAtomically(folder / "DBupdate.jnl", "replace 2\n9:junk");
    desktop.dialogs.fileNames = {path("report.txt")};
    desktop.dialogs.answers = {ui::vbYes};
    f.SaveAs();
    EXPECT_EQ(bytes(path("report.txt")).substr(0, 7), "TAKEOFF");
    EXPECT_TRUE(std::filesystem::exists(folder / left)) << "beside a journal only the start judges it";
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
    FormFileSave& f = openWithEditedText();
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

// "Save Output / Print" shows the current card of the window in front whenever the box holds a
// report the window composed, saved or not; text typed into the box or opened from a file is
// replaced only when the pilot says so.
TEST_F(ReportsSaveWindow, SaveOutputAfterASaveShowsTheCardOfTheEntriesNow)
{
    for (const char* file : {"card.txt", "card.rtf"}) {
        SCOPED_TRACE(file);
        Form1T& t = ui::form<Form1T>();
        t.inputs(1)(8).setText("-5");
        App().TORequestKept[1] = t.shownRequest(1);
        App().TOOutA[1] = "Max TOW Allowed ........ 14200 (lb)";
        FormFileSave& f = openFromTakeoff();
        ASSERT_TRUE(f.RichTextBox1.text().contains("14200"));
        desktop.dialogs.fileNames = {path(file)};
        f.SaveAs();
        ASSERT_EQ(f.fileInUse(), path(file));

        t.inputs(1)(8).setText("35");   // no Go: the result is taken off the window
        t.MnuFileSaveOutput.click();
        EXPECT_TRUE(desktop.dialogs.messages.empty());
        EXPECT_EQ(f.RichTextBox1.text().toStdString(), reports::ScreenReport(App(), reports::ReadWindowsView()).value());
        EXPECT_TRUE(f.RichTextBox1.text().contains(QStringLiteral("Temperature..........  35")));
        EXPECT_FALSE(f.RichTextBox1.text().contains("14200"));
        f.unload();
    }
}

TEST_F(ReportsSaveWindow, TakeoffAfterASavedWeightAndBalanceReportShowsTheTakeoffCard)
{
    ui::form<Form1WB>().MnuFileSaveOutput.click();
    FormFileSave& f = ui::form<FormFileSave>();
    ASSERT_TRUE(f.RichTextBox1.text().startsWith("Weight & Balance"));
    desktop.dialogs.fileNames = {path("wb.txt")};
    f.SaveAs();
    ui::form<Form1T>().MnuFileSaveOutput.click();
    EXPECT_TRUE(desktop.dialogs.messages.empty());
    EXPECT_EQ(f.RichTextBox1.text().toStdString(), reports::ScreenReport(App(), reports::ReadWindowsView()).value());
    EXPECT_TRUE(f.RichTextBox1.text().startsWith("TAKEOFF - 1, For  9A-TVR"));
}

enum class BoxText { SavedReport, Emptied, Typed, Remark, Opened, OpenedRichTextOfTheReport };
struct KeptRow {
    const char* name;
    BoxText how;
    int answer;     // to the question, when it is asked
    bool asked;
    bool replaced;  // by the current card
};
void PrintTo(const KeptRow& r, std::ostream* os) { *os << r.name; }

class TextInTheBox : public ReportsSaveWindow, public ::testing::WithParamInterface<KeptRow> {};

TEST_P(TextInTheBox, IsReplacedByTheCurrentCardUnlessThePilotWroteOrOpenedIt)
{
    const KeptRow& r = GetParam();
    FormFileSave& f = openFromTakeoff();
    const QString composed = f.RichTextBox1.text();
    desktop.dialogs.fileNames = {path("report.txt")};
    f.SaveAs();
    switch (r.how) {
    case BoxText::SavedReport: break;
    case BoxText::Emptied: f.New(); break;
    case BoxText::Typed:
        // A figure of the card changed by hand.
        f.RichTextBox1.setText(QString(composed).replace(QStringLiteral("-5"), QStringLiteral("-6")));
        break;
    case BoxText::Remark: f.RichTextBox1.setText(composed + "\r\nChecked by the captain"); break;
    case BoxText::Opened:
        WriteFileAtomically(path("notes.txt").toStdString(), "Notes for the captain");
        desktop.dialogs.fileNames = {path("notes.txt")};
        f.Open();
        break;
    case BoxText::OpenedRichTextOfTheReport:
        // Read back it is the very text composed and saved: it came from a file all the same.
        desktop.dialogs.fileNames = {path("report.rtf")};
        f.SaveAs();
        f.New();
        desktop.dialogs.fileNames = {path("report.rtf")};
        f.Open();
        break;
    }
    const QString before = f.RichTextBox1.text();
    ui::form<Form1T>().inputs(1)(8).setText("35");
    desktop.dialogs.messages.clear();
    desktop.dialogs.answers = {r.answer};
    ui::form<Form1T>().MnuFileSaveOutput.click();

    ASSERT_EQ(desktop.dialogs.messages.size(), r.asked ? 1u : 0u);
    if (r.asked) {
        EXPECT_EQ(desktop.dialogs.messages[0].prompt,
                  "The Text in This Window Was Typed or Opened From a File.\r\nReplace It with the Current Report?");
        EXPECT_EQ(desktop.dialogs.messages[0].style, ui::vbYesNo + ui::vbQuestion);
    }
    if (r.how == BoxText::Remark) {
        // The card follows the case; the remark stays after it.
        EXPECT_EQ(f.RichTextBox1.text(), cardNow() + "\r\nChecked by the captain");
    } else if (r.replaced) {
        EXPECT_EQ(f.RichTextBox1.text().toStdString(), reports::ScreenReport(App(), reports::ReadWindowsView()).value());
    } else {
        EXPECT_EQ(f.RichTextBox1.text(), before);
    }
    EXPECT_TRUE(ui::formVisible<FormFileSave>());
}

INSTANTIATE_TEST_SUITE_P(Origins, TextInTheBox, ::testing::Values(
    KeptRow{"SavedReportIsComposedAnew", BoxText::SavedReport, ui::vbNo, false, true},
    KeptRow{"EmptiedBoxIsComposedAnew", BoxText::Emptied, ui::vbNo, false, true},
    KeptRow{"TypedTextKeptOnNo", BoxText::Typed, ui::vbNo, true, false},
    KeptRow{"TypedTextReplacedOnYes", BoxText::Typed, ui::vbYes, true, true},
    KeptRow{"RemarkAfterTheCardStaysUnderTheCurrentCard", BoxText::Remark, ui::vbNo, false, true},
    KeptRow{"OpenedFileKeptOnNo", BoxText::Opened, ui::vbNo, true, false},
    KeptRow{"OpenedFileReplacedOnYes", BoxText::Opened, ui::vbYes, true, true},
    KeptRow{"OpenedRichTextOfTheReportIsAsked", BoxText::OpenedRichTextOfTheReport, ui::vbNo, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A Save As that writes nothing leaves the file in use it found: Delete never offers a file
// this window did not write.
TEST_F(ReportsSaveWindow, FailedSaveKeepsTheFileInUseBefore)
{
    FormFileSave& f = openFromTakeoff();
    desktop.dialogs.fileNames = {path("first.txt")};
    f.SaveAs();
    const QString captains = path("captain.txt");
    WriteFileAtomically(captains.toStdString(), "the captain's notes");

    Faults().setDiskSpace(0);
    desktop.dialogs.fileNames = {captains};
    desktop.dialogs.answers = {ui::vbYes};   // to replace the captain's notes
    f.SaveAs();
    Faults().setDiskSpace(std::nullopt);
    ASSERT_EQ(desktop.dialogs.messages.size(), 2u);
    EXPECT_TRUE(desktop.dialogs.messages[1].prompt.startsWith("Path or File Access Error!"));
    desktop.dialogs.messages.clear();
    EXPECT_EQ(f.fileInUse(), path("first.txt"));
    EXPECT_EQ(f.panel1(), "File in Use: " + path("first.txt"));

    desktop.dialogs.answers = {ui::vbYes};
    f.MnuFileDelete.click();
    EXPECT_EQ(bytes(captains), "the captain's notes");
    EXPECT_FALSE(std::filesystem::exists(path("first.txt").toStdString()));
}

// Open returns at once whatever the name leads to: a text is shown decoded by its mark, or as
// UTF-8 when it is valid UTF-8, and anything it cannot show at once is refused with a message,
// the text being edited, the status bar and the file in use as they were.
enum class Source { File, Pipe, Device, Folder, ReadError };
struct OpenRow {
    const char* name;
    Source source;
    std::string (*bytes)();  // of a File, made when the row runs
    const char* refusal;   // the message (%1 the path, %2 the kind); nullptr: the text is shown
    const char* kind = "";
};
void PrintTo(const OpenRow& r, std::ostream* os) { *os << r.name; }

std::string Utf16(const QString& t, bool littleEnd)
{
    std::string out = littleEnd ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar c : t) {
        const char low = static_cast<char>(c.unicode() & 0xFF), high = static_cast<char>(c.unicode() >> 8);
        out += littleEnd ? std::string{low, high} : std::string{high, low};
    }
    return out;
}

// The text every encoded row holds.
QString Notes() { return QStringLiteral("Temperature 15 \u00BAC\r\nZ\u00FCrich \u20AC"); }

class OpenOfAName : public ReportsSaveWindow, public ::testing::WithParamInterface<OpenRow> {};

TEST_P(OpenOfAName, ShowsTheTextOrRefusesAtOnce)
{
    const OpenRow& r = GetParam();
    FormFileSave& f = openWithEditedText();

    // A file is named by its format, as Save As names it.
    QString chosen = path(r.bytes().starts_with("{\\rtf") ? "chosen.rtf" : "chosen.txt");
    std::thread writer;
    switch (r.source) {
    case Source::File: WriteFileAtomically(chosen.toStdString(), r.bytes()); break;
    case Source::Pipe:
        ASSERT_EQ(::mkfifo(chosen.toStdString().c_str(), 0600), 0);
        // A writer that comes only once someone reads: an Open that reads the pipe shows its
        // text instead of waiting for ever.
        writer = std::thread([p = chosen.toStdString()] {
            const int fd = ::open(p.c_str(), O_WRONLY);
            if (fd < 0) return;
            (void)!::write(fd, "piped", 5);
            ::close(fd);
        });
        break;
    case Source::Device: chosen = "/dev/zero"; break;
    case Source::ReadError: std::filesystem::create_symlink("/proc/self/mem", chosen.toStdString()); break;
    case Source::Folder: chosen = path(""); break;
    }
    desktop.dialogs.fileNames = {chosen};
    f.Open();
    if (writer.joinable()) {
        // Lets the writer go whatever Open did.
        const int reader = ::open(chosen.toStdString().c_str(), O_RDONLY | O_NONBLOCK);
        writer.join();
        ::close(reader);
    }

    EXPECT_TRUE(f.RichTextBox1.visible());
    if (!r.refusal) {
        EXPECT_TRUE(desktop.dialogs.messages.empty());
        EXPECT_EQ(f.RichTextBox1.text(), Notes());
        EXPECT_EQ(f.fileInUse(), chosen);
        EXPECT_EQ(f.panel1(), "File in Use: " + chosen);
        return;
    }
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt,
              InSystemWords(QString::fromUtf8(r.refusal).replace("%1", chosen).replace("%2", r.kind)));
    EXPECT_EQ(f.RichTextBox1.text(), "edited report");
    EXPECT_EQ(f.fileInUse(), path("first.txt"));
    EXPECT_EQ(f.panel1(), "File in Use: " + path("first.txt"));
    EXPECT_EQ(f.panel2(), "File Type: Text Document");
}

constexpr const char* NotAFile =
    "Not a File!\r\nThe file %1 is %2 and was not opened:\r\na report is a text or rich text file.";
constexpr const char* LineTooLong =
    "Line Too Long!\r\nThe file %1 has a line of more than 4096 characters and was not opened:\r\n"
    "it cannot be shown at once.";
std::string None() { return {}; }

INSTANTIATE_TEST_SUITE_P(Names, OpenOfAName, ::testing::Values(
    OpenRow{"NamedPipe", Source::Pipe, None, NotAFile, "a pipe"},
    OpenRow{"CharacterDevice", Source::Device, None, NotAFile, "a device"},
    OpenRow{"Folder", Source::Folder, None, NotAFile, "a folder"},
    OpenRow{"OneMegabyteOnOneLine", Source::File, [] { return std::string(MaxOpenedFileBytes, 'A'); }, LineTooLong},
    OpenRow{"RichTextOfOneLongParagraph", Source::File,
            [] { return "{\\rtf1 " + std::string(5000, 'A') + "\\par}"; }, LineTooLong},
    OpenRow{"Utf16LittleEndWithItsMark", Source::File, [] { return Utf16(Notes(), true); }, nullptr},
    OpenRow{"Utf16BigEndWithItsMark", Source::File, [] { return Utf16(Notes(), false); }, nullptr},
    OpenRow{"Utf8WithItsMark", Source::File, [] { return "\xEF\xBB\xBF" + Notes().toStdString(); }, nullptr},
    OpenRow{"Utf8WithoutAMark", Source::File, [] { return Notes().toStdString(); }, nullptr},
    OpenRow{"Windows1252", Source::File, [] { return std::string("Temperature 15 \xBA" "C\r\nZ\xFCrich \x80"); }, nullptr},
    OpenRow{"HundredThousandLines", Source::File,
            [] {
                std::string text;
                for (int i = 0; i < 100000; ++i) text += "Temp 15\r\n";
                return text;
            },
            "File Too Large!\r\nThe file %1 holds more than 40000 lines or 2 MB of text and was not opened:\r\n"
            "it cannot be shown at once; a report file is a few KB."},
    OpenRow{"ReadError", Source::ReadError, None, "File Not Read!\r\nThe file %1 could not be read: Input/output error."},
    OpenRow{"RichTextCutShort", Source::File, [] { return std::string("{\\rtf1 {\\b Field"); },
            "Not Rich Text!\r\nThe file %1 begins as rich text but cannot be read as such: the rich text breaks off "
            "inside a group."},
    OpenRow{"Binary", Source::File,
            [] { return std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0>\0", 20); },
            "Not a Text File!\r\nThe file %1 was not opened: it is not a text file of this program: byte 8 is a NUL "
            "byte, which no text holds (a program, a picture or a packed file does)."}),
    [](const auto& info) { return std::string(info.param.name); });

// From the card Tab reaches New: Enter pressed there by habit asks before the card goes, and the
// card stays on No; a card already saved in a file goes at once, as the file keeps it.
TEST_F(ReportsSaveWindow, TabThenEnterAsksBeforeTheCardGoes)
{
    FormFileSave& f = openFromTakeoff();
    QApplication::processEvents();
    const QString card = f.RichTextBox1.text();
    ASSERT_FALSE(card.trimmed().isEmpty());
    f.RichTextBox1.editor()->setFocus();
    QTest::keyClick(f.RichTextBox1.editor(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f.ToolNew.widget());
    desktop.dialogs.answers = {ui::vbNo};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].style, ui::vbYesNo + ui::vbQuestion);
    EXPECT_EQ(f.RichTextBox1.text(), card);

    desktop.dialogs.fileNames = {path("kept.txt")};
    f.SaveAs();
    desktop.dialogs.messages.clear();
    f.ToolNew.click();
    EXPECT_TRUE(desktop.dialogs.messages.empty());
    EXPECT_EQ(f.RichTextBox1.text(), "");
}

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

// A Delete that fails says why; where no file stands under the name any more (a folder took
// its place, or it is gone), the status bar names no file in use either.
struct FailedDeleteRow {
    const char* name;
    std::function<void(const std::filesystem::path&)> meanwhile;
    const char* why;
};
void PrintTo(const FailedDeleteRow& r, std::ostream* os) { *os << r.name; }

class FailedDelete : public ReportsSaveWindow, public ::testing::WithParamInterface<FailedDeleteRow> {};

TEST_P(FailedDelete, SaysWhyAndNamesNoFileThatIsNotThere)
{
    const FailedDeleteRow& r = GetParam();
    FormFileSave& f = openFromTakeoff();
    const QString p = path("card.txt");
    desktop.dialogs.fileNames = {p};
    f.SaveAs();
    const QString text = f.RichTextBox1.text();
    r.meanwhile(p.toStdString());
    desktop.dialogs.messages.clear();
    desktop.dialogs.answers = {ui::vbYes};
    f.MnuFileDelete.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 2u);
    EXPECT_EQ(desktop.dialogs.messages[1].prompt, "The file " + p + " was not deleted: " + r.why);
    EXPECT_EQ(desktop.dialogs.messages[1].title, "Delete File");
    EXPECT_EQ(f.panel1(), "File in Use: ");
    EXPECT_EQ(f.panel2(), "File Type: ");
    EXPECT_EQ(f.fileInUse(), "");
    EXPECT_EQ(f.RichTextBox1.text(), text) << "the text stays";
    EXPECT_TRUE(std::filesystem::is_directory(p.toStdString()) || !std::filesystem::exists(p.toStdString()));
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, FailedDelete,
    ::testing::Values(FailedDeleteRow{"ReplacedByAFolder",
                                      [](const std::filesystem::path& p) {
                                          std::filesystem::remove(p);
                                          std::filesystem::create_directory(p);
                                      },
                                      "a folder now stands under its name, not the file saved or opened here."},
                      FailedDeleteRow{"Gone", [](const std::filesystem::path& p) { std::filesystem::remove(p); },
                                      "it is not there any more."}),
    [](const auto& info) { return std::string(info.param.name); });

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
    desktop.dialogs.answers = {ui::vbYes};   // to discard the text typed
    f.Command6.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_FALSE(ui::formLoaded<FormFileSave>());
    FormFileSave& again = openFromTakeoff();
    EXPECT_TRUE(again.RichTextBox1.text().startsWith("TAKEOFF - 1, For  9A-TVR"));
}

}  // namespace
