// The save/print window: the report it opens with, saving as plain or rich text and opening
// again, new, delete, print, copy and paste, and its smallest size.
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
    // Opened so, with "first.txt" saved as the file in use and the text edited since.
    FormFileSave& openWithEditedText()
    {
        FormFileSave& f = openFromTakeoff();
        desktop.dialogs.fileNames = {path("first.txt")};
        f.SaveAs();
        f.RichTextBox1.setText("edited report");
        desktop.dialogs.messages.clear();
        return f;
    }
    QString path(const std::string& name) const { return QString::fromStdString((folder / name).string()); }
    // The card of the case shown, as the window composes it.
    static QString cardNow()
    {
        return QString::fromStdString(reports::ScreenReport(App(), reports::ReadWindowsView()).value());
    }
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

// The card an open save/print window holds follows the case shown, whatever the pilot typed
// before it (a Space as the window opens with the caret in the card) or after it (a remark):
// after a Go, an edit, a Clear, a switch to the other case window or a page to another case,
// the window, the printed page and the saved file hold the card of the case now shown with the
// pilot's text where he typed it, never the card of the case before.
enum class Typed { SpaceAtOpening, RemarkAppended };
enum class Change { Go, Edit, Clear, Switch, Page, Pick };
struct FollowRow {
    const char* name;
    Typed typed;
    Change change;
};
void PrintTo(const FollowRow& r, std::ostream* os) { *os << r.name; }

class CardFollowsTheCase : public ReportsSaveWindow, public ::testing::WithParamInterface<FollowRow> {};

TEST_P(CardFollowsTheCase, PrintedAndSavedCardIsTheCaseShownWithWhatThePilotTyped)
{
    const FollowRow& r = GetParam();
    Form1T& t = ui::form<Form1T>();
    t.show();
    // Case 1 computed at 15 C, 12000 lb used; case 2 holds other entries.
    typeCase(t.inputs(1), {});
    t.CheckWeight(1).setValue(1);
    t.CommandGo1.click();
    typeCase(t.inputs(2), {{8, "-12"}});
    FormFileSave& f = openFromTakeoff();
    const QString composed = cardNow();
    ASSERT_EQ(f.RichTextBox1.text(), composed);

    QTextEdit* card = f.RichTextBox1.editor();
    if (r.typed == Typed::RemarkAppended) {
        QTextCursor end = card->textCursor();
        end.movePosition(QTextCursor::End);
        card->setTextCursor(end);
        QTest::keyClicks(card, QStringLiteral(" Checked by PIC"));
    } else {
        QTest::keyClick(card, Qt::Key_Space);   // where the window put the caret
    }
    const QString typed = f.RichTextBox1.text();
    const qsizetype at = typed.indexOf(composed);
    ASSERT_GE(at, 0);
    const QString before = typed.left(at), after = typed.mid(at + composed.size());
    ASSERT_FALSE((before + after).isEmpty());

    switch (r.change) {
    case Change::Go:
        t.inputs(1)(8).setText(QStringLiteral("30"));
        t.CommandGo1.click();
        break;
    case Change::Edit: t.inputs(1)(8).setText(QStringLiteral("30")); break;
    case Change::Clear: t.CommandClear1.click(); break;
    case Change::Switch: t.mnuLanding.click(); break;
    case Change::Page: t.Command2.click(); break;
    // A runway of the airport data window written into the case shown.
    case Change::Pick:
        cases::caseWindows().setAirportCaseInUse({"1843", "210", "5873", "0.3", "LSZS - Samedan Airport", ""});
        break;
    }
    const QString now = cardNow();
    ASSERT_NE(now, composed) << "the change changes the card";
    // Blanks alone are nothing typed: the card composed anew stands alone.
    const QString expected = (before + after).trimmed().isEmpty() ? now : before + now + after;
    EXPECT_EQ(f.RichTextBox1.text().toStdString(), expected.toStdString());

    desktop.dialogs.messages.clear();
    f.Command5.click();
    ASSERT_EQ(jobs().size(), 1u);
    EXPECT_EQ(jobs()[0].plainText.toStdString(), expected.toStdString());
    desktop.dialogs.fileNames = {path("card.txt")};
    f.Command10.click();
    // A text saved ends with one line end, never one more.
    const QString ending = expected.endsWith(QStringLiteral("\r\n")) ? QString() : QStringLiteral("\r\n");
    EXPECT_EQ(Cp1252ToUtf8(bytes(path("card.txt"))), (expected + ending).toStdString());
    EXPECT_TRUE(desktop.dialogs.messages.empty()) << desktop.dialogs.messages[0].prompt.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Changes, CardFollowsTheCase, ::testing::Values(
    FollowRow{"SpaceAtOpening_Go", Typed::SpaceAtOpening, Change::Go},
    FollowRow{"SpaceAtOpening_Edit", Typed::SpaceAtOpening, Change::Edit},
    FollowRow{"SpaceAtOpening_Clear", Typed::SpaceAtOpening, Change::Clear},
    FollowRow{"SpaceAtOpening_Switch", Typed::SpaceAtOpening, Change::Switch},
    FollowRow{"SpaceAtOpening_Page", Typed::SpaceAtOpening, Change::Page},
    FollowRow{"RemarkAppended_Go", Typed::RemarkAppended, Change::Go},
    FollowRow{"RemarkAppended_Edit", Typed::RemarkAppended, Change::Edit},
    FollowRow{"RemarkAppended_Clear", Typed::RemarkAppended, Change::Clear},
    FollowRow{"RemarkAppended_Switch", Typed::RemarkAppended, Change::Switch},
    FollowRow{"RemarkAppended_Page", Typed::RemarkAppended, Change::Page},
    FollowRow{"SpaceAtOpening_Pick", Typed::SpaceAtOpening, Change::Pick},
    FollowRow{"RemarkAppended_Pick", Typed::RemarkAppended, Change::Pick}),
    [](const auto& info) { return std::string(info.param.name); });

// A card edited inside cannot follow the case: once the case changes it is marked stale, and
// Print and Save As ask. Yes composes the card of the case shown and sends that; No sends
// nothing. A case changed back to the card's own entries makes the card current again.
struct StaleRow {
    const char* name;
    bool save;     // Save As, else Print
    int answer;
};
void PrintTo(const StaleRow& r, std::ostream* os) { *os << r.name; }

class StaleCard : public ReportsSaveWindow, public ::testing::WithParamInterface<StaleRow> {};

TEST_F(ReportsSaveWindow, CardEditedInsideIsMarkedStaleOnlyWhileTheCaseDiffers)
{
    Form1T& t = ui::form<Form1T>();
    t.show();
    typeCase(t.inputs(1), {});
    t.CommandGo1.click();
    FormFileSave& f = openFromTakeoff();
    const QString normal = QStringLiteral("Ondrell Save and Print Form");
    // A figure of the card changed by hand: the card no longer holds the text composed.
    f.RichTextBox1.setText(f.RichTextBox1.text().replace(QStringLiteral("Temperature..........  15"),
                                                         QStringLiteral("Temperature..........  14")));
    EXPECT_EQ(f.caption(), normal);
    EXPECT_FALSE(f.cardIsStale());
    t.inputs(1)(8).setText(QStringLiteral("30"));
    EXPECT_TRUE(f.cardIsStale());
    EXPECT_NE(f.caption(), normal);
    EXPECT_EQ(f.caption(), QStringLiteral("Ondrell Save and Print Form - Card Not Current"));
    EXPECT_TRUE(f.RichTextBox1.text().contains(QStringLiteral("Temperature..........  14")));  // as edited
    // Back to the entries and results the card was composed for.
    t.inputs(1)(8).setText(QStringLiteral("15"));
    t.CommandGo1.click();
    EXPECT_FALSE(f.cardIsStale());
    EXPECT_EQ(f.caption(), normal);
}

TEST_P(StaleCard, IsSentOnlyComposedAnewWhenThePilotSaysSo)
{
    const StaleRow& r = GetParam();
    Form1T& t = ui::form<Form1T>();
    t.show();
    typeCase(t.inputs(1), {});
    t.CommandGo1.click();
    FormFileSave& f = openFromTakeoff();
    const QString edited = f.RichTextBox1.text().replace(QStringLiteral("Temperature..........  15"),
                                                         QStringLiteral("Temperature..........  14"));
    f.RichTextBox1.setText(edited);
    t.inputs(1)(8).setText(QStringLiteral("30"));
    t.CommandGo1.click();
    ASSERT_TRUE(f.cardIsStale());

    desktop.dialogs.messages.clear();
    desktop.dialogs.answers = {r.answer};
    desktop.dialogs.fileNames = {path("card.txt")};
    if (r.save) f.Command10.click();
    else f.Command5.click();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].title, "Card Not Current");
    EXPECT_EQ(desktop.dialogs.messages[0].style, ui::vbYesNo + ui::vbExclamation);
    const QString sent = r.save ? QString::fromStdString(Cp1252ToUtf8(bytes(path("card.txt"))))
                                : (jobs().empty() ? QStringLiteral("<missing>") : jobs()[0].plainText);
    if (r.answer == ui::vbYes) {
        EXPECT_EQ(sent, cardNow() + (r.save && !cardNow().endsWith(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QString()));
        EXPECT_TRUE(sent.contains(QStringLiteral("Temperature..........  30")));
        EXPECT_FALSE(f.cardIsStale());
    } else {
        EXPECT_EQ(sent, "<missing>");
        EXPECT_EQ(f.RichTextBox1.text(), edited);  // kept as the pilot left it
        EXPECT_TRUE(f.cardIsStale());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, StaleCard, ::testing::Values(
    StaleRow{"PrintYes", false, ui::vbYes},
    StaleRow{"PrintNo", false, ui::vbNo},
    StaleRow{"SaveYes", true, ui::vbYes},
    StaleRow{"SaveNo", true, ui::vbNo}),
    [](const auto& info) { return std::string(info.param.name); });

// New and Exit (button, menu, close box) ask before text typed into the window goes: typed
// into the card, or typed after New; a card as composed, saved or opened goes at once, nothing
// of it being lost.
enum class Discard { New, ExitButton, ExitMenu, CloseBox };
enum class Held { ComposedCard, RemarkTyped, RemarkSaved, TypedAfterNew };
struct DiscardRow {
    const char* name;
    Discard how;
    Held held;
    int answer;
    bool asked;
    bool discarded;
};
void PrintTo(const DiscardRow& r, std::ostream* os) { *os << r.name; }

class TypedText : public ReportsSaveWindow, public ::testing::WithParamInterface<DiscardRow> {};

TEST_P(TypedText, GoesOnlyWhenThePilotSaysSo)
{
    const DiscardRow& r = GetParam();
    FormFileSave& f = openFromTakeoff();
    switch (r.held) {
    case Held::ComposedCard: break;
    case Held::RemarkTyped: f.RichTextBox1.setText(f.RichTextBox1.text() + "Checked by PIC"); break;
    case Held::RemarkSaved:
        f.RichTextBox1.setText(f.RichTextBox1.text() + "Checked by PIC");
        desktop.dialogs.fileNames = {path("remark.txt")};
        f.SaveAs();
        break;
    case Held::TypedAfterNew:
        f.New();
        f.RichTextBox1.setText("Notes for the captain");
        break;
    }
    const QString before = f.RichTextBox1.text();
    desktop.dialogs.messages.clear();
    desktop.dialogs.answers = {r.answer};
    switch (r.how) {
    case Discard::New: f.ToolNew.click(); break;
    case Discard::ExitButton: f.Command6.click(); break;
    case Discard::ExitMenu: f.MnuFileExit.click(); break;
    case Discard::CloseBox: f.window()->close(); break;
    }
    ASSERT_EQ(desktop.dialogs.messages.size(), r.asked ? 1u : 0u);
    if (r.asked) {
        EXPECT_TRUE(desktop.dialogs.messages[0].prompt.contains(r.held == Held::ComposedCard
                                                                     ? "The Text in This Window Has Not Been Saved."
                                                                     : "The Text Typed in This Window Has Not Been Saved."))
            << desktop.dialogs.messages[0].prompt.toStdString();
        EXPECT_EQ(desktop.dialogs.messages[0].style, ui::vbYesNo + ui::vbQuestion);
    }
    const bool closing = r.how != Discard::New;
    if (!r.discarded) {
        ASSERT_TRUE(ui::formLoaded<FormFileSave>());
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.RichTextBox1.text(), before);
    } else if (closing) {
        EXPECT_FALSE(ui::formLoaded<FormFileSave>());
    } else {
        EXPECT_EQ(f.RichTextBox1.text(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, TypedText, ::testing::Values(
    DiscardRow{"NewOfAComposedCardKeptOnNo", Discard::New, Held::ComposedCard, ui::vbNo, true, false},
    DiscardRow{"NewOfAComposedCardOnYes", Discard::New, Held::ComposedCard, ui::vbYes, true, true},
    DiscardRow{"NewOfARemarkKeptOnNo", Discard::New, Held::RemarkTyped, ui::vbNo, true, false},
    DiscardRow{"NewOfARemarkOnYes", Discard::New, Held::RemarkTyped, ui::vbYes, true, true},
    DiscardRow{"NewOfASavedRemark", Discard::New, Held::RemarkSaved, ui::vbNo, false, true},
    DiscardRow{"NewOfTextTypedAfterNewKeptOnNo", Discard::New, Held::TypedAfterNew, ui::vbNo, true, false},
    DiscardRow{"ExitButtonOfAComposedCard", Discard::ExitButton, Held::ComposedCard, ui::vbNo, false, true},
    DiscardRow{"ExitButtonOfARemarkKeptOnNo", Discard::ExitButton, Held::RemarkTyped, ui::vbNo, true, false},
    DiscardRow{"ExitButtonOfARemarkOnYes", Discard::ExitButton, Held::RemarkTyped, ui::vbYes, true, true},
    DiscardRow{"ExitMenuOfARemarkKeptOnNo", Discard::ExitMenu, Held::RemarkTyped, ui::vbNo, true, false},
    DiscardRow{"ExitMenuOfASavedRemark", Discard::ExitMenu, Held::RemarkSaved, ui::vbNo, false, true},
    DiscardRow{"CloseBoxOfTextTypedAfterNewKeptOnNo", Discard::CloseBox, Held::TypedAfterNew, ui::vbNo, true, false},
    DiscardRow{"CloseBoxOfTextTypedAfterNewOnYes", Discard::CloseBox, Held::TypedAfterNew, ui::vbYes, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's end takes an open Save/Print window with it: every way a pilot ends it from a
// main window (File > Exit, the close box of the last main window) asks first whether the text
// typed there may go, as the window's own Exit does. No keeps everything: the program, the
// windows, the text, the settings and cabin files as they were.
enum class Ending { ExitMenu, CloseBox };
struct EndRow {
    const char* name;
    MainWindow from;
    Ending how;
    bool remark;  // a remark typed after the card, else the card as composed
    int answer;
};
void PrintTo(const EndRow& r, std::ostream* os) { *os << r.name; }

class ProgramEnd : public ReportsSaveWindow, public ::testing::WithParamInterface<EndRow> {
public:
    void TearDown() override
    {
        ui::resetProgramEnded();
        ReportsSaveWindow::TearDown();
    }
    static ui::MenuItem& saveOutputEntry(MainWindow w)
    {
        switch (w) {
        case MainWindow::Takeoff: return ui::form<Form1T>().MnuFileSaveOutput;
        case MainWindow::Landing: return ui::form<Form1L>().MnuFileSaveOutput;
        case MainWindow::Enroute: return ui::form<Form1E>().MnuFileSaveOutput;
        case MainWindow::WB: break;
        }
        return ui::form<Form1WB>().MnuFileSaveOutput;
    }
    static ui::MenuItem& exitEntry(MainWindow w)
    {
        switch (w) {
        case MainWindow::Takeoff: return ui::form<Form1T>().mnuFileExit;
        case MainWindow::Landing: return ui::form<Form1L>().mnuFileExit;
        case MainWindow::Enroute: return ui::form<Form1E>().MnuFileExit;
        case MainWindow::WB: break;
        }
        return ui::form<Form1WB>().MnuFileExit;
    }
};

TEST_P(ProgramEnd, AsksBeforeTextTypedInSavePrintGoes)
{
    const EndRow& r = GetParam();
    SetWindowInUse(App(), r.from);
    mainWindow(r.from).show();
    saveOutputEntry(r.from).click();
    ASSERT_TRUE(ui::formVisible<FormFileSave>());
    FormFileSave& f = ui::form<FormFileSave>();
    if (r.remark) f.RichTextBox1.setText(f.RichTextBox1.text() + "\r\nChecked by PIC, fuel 1870 lb");
    ui::form<Form1WB>().TextFuel2.setText("61");  // a loading the end would write
    const QString text = f.RichTextBox1.text();
    const std::string settingsBefore = settingsBytes();
    const std::string cabinBefore = configBytes();
    desktop.dialogs.messages.clear();
    desktop.dialogs.answers = {r.answer};

    if (r.how == Ending::ExitMenu) exitEntry(r.from).action()->trigger();
    else mainWindow(r.from).window()->close();

    ASSERT_EQ(desktop.dialogs.messages.size(), r.remark ? 1u : 0u);
    if (r.remark) {
        EXPECT_EQ(desktop.dialogs.messages[0].prompt,
                  "The Text Typed in This Window Has Not Been Saved.\r\nEnd the Program and Discard It?");
        EXPECT_EQ(desktop.dialogs.messages[0].title, "Save Output / Print");
        EXPECT_EQ(desktop.dialogs.messages[0].style, ui::vbYesNo + ui::vbQuestion);
    }
    const bool ends = !r.remark || r.answer == ui::vbYes;
    EXPECT_EQ(ui::programEnded(), ends);
    if (ends) {
        // The end went on as it always did: the weight-and-balance window's loading was saved.
        if (r.from == MainWindow::WB) {
            EXPECT_NE(configBytes(), cabinBefore);
        }
        return;
    }
    ASSERT_TRUE(ui::formLoaded<FormFileSave>());
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.RichTextBox1.text(), text);
    EXPECT_TRUE(mainWindow(r.from).visible());
    EXPECT_EQ(settingsBytes(), settingsBefore);
    EXPECT_EQ(configBytes(), cabinBefore);
    // Once the text is saved, the same end goes through without a question.
    desktop.dialogs.fileNames = {path("remark.txt")};
    f.SaveAs();
    desktop.dialogs.messages.clear();
    if (r.how == Ending::ExitMenu) exitEntry(r.from).action()->trigger();
    else mainWindow(r.from).window()->close();
    EXPECT_TRUE(ui::programEnded());
    EXPECT_TRUE(desktop.dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramEnd, ::testing::Values(
    EndRow{"TakeoffExitKeepsOnNo", MainWindow::Takeoff, Ending::ExitMenu, true, ui::vbNo},
    EndRow{"TakeoffCloseBoxKeepsOnNo", MainWindow::Takeoff, Ending::CloseBox, true, ui::vbNo},
    EndRow{"LandingExitKeepsOnNo", MainWindow::Landing, Ending::ExitMenu, true, ui::vbNo},
    EndRow{"LandingCloseBoxKeepsOnNo", MainWindow::Landing, Ending::CloseBox, true, ui::vbNo},
    EndRow{"EnrouteExitKeepsOnNo", MainWindow::Enroute, Ending::ExitMenu, true, ui::vbNo},
    EndRow{"EnrouteCloseBoxKeepsOnNo", MainWindow::Enroute, Ending::CloseBox, true, ui::vbNo},
    EndRow{"WBExitKeepsOnNo", MainWindow::WB, Ending::ExitMenu, true, ui::vbNo},
    EndRow{"WBCloseBoxKeepsOnNo", MainWindow::WB, Ending::CloseBox, true, ui::vbNo},
    EndRow{"TakeoffExitEndsOnYes", MainWindow::Takeoff, Ending::ExitMenu, true, ui::vbYes},
    EndRow{"LandingCloseBoxEndsOnYes", MainWindow::Landing, Ending::CloseBox, true, ui::vbYes},
    EndRow{"EnrouteExitEndsOnYes", MainWindow::Enroute, Ending::ExitMenu, true, ui::vbYes},
    EndRow{"WBCloseBoxEndsOnYes", MainWindow::WB, Ending::CloseBox, true, ui::vbYes},
    EndRow{"TakeoffCloseBoxOfAComposedCardEndsUnasked", MainWindow::Takeoff, Ending::CloseBox, false, ui::vbNo},
    EndRow{"WBExitOfAComposedCardEndsUnasked", MainWindow::WB, Ending::ExitMenu, false, ui::vbNo}),
    [](const auto& info) { return std::string(info.param.name); });

// The status bar's file type changes the case of the letters A to Z alone: under a Turkish
// desktop, whose "i" has no "I" for upper case, an .ini file is still an "INI File".
TEST(FileTypeDescription, CaseMappingIgnoresTheDesktopLanguage)
{
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    // tools/setup.sh generates tr_TR.UTF-8 on every machine that runs the tests.
    ASSERT_NE(std::setlocale(LC_CTYPE, "tr_TR.UTF-8"), nullptr) << "no Turkish locale installed; run tools/setup.sh";
    EXPECT_EQ(FileTypeDescription("card.ini"), "INI File");
    EXPECT_EQ(FileTypeDescription("CARD.TXT"), "Text Document");
    EXPECT_EQ(FileTypeDescription("card.Rtf"), "Rich Text Document");
    std::setlocale(LC_CTYPE, before.c_str());
}

}  // namespace

namespace {

// ---- Save As keeps the text and asks before it replaces a file

struct KeptTextRow {
    const char* name;
    const char* text;      // UTF-8, as the box holds it
    std::string written;   // the file's bytes
};

void PrintTo(const KeptTextRow& r, std::ostream* os) { *os << r.name; }

class SavedText : public ReportsSaveWindow, public ::testing::WithParamInterface<KeptTextRow> {};

// What Windows-1252 holds is written so; what it cannot hold is written as UTF-8, and either
// reads back as the text that was saved.
TEST_P(SavedText, ReadsBackAsItWasWritten)
{
    const KeptTextRow& r = GetParam();
    FormFileSave& f = openFromTakeoff();
    f.RichTextBox1.setText(QString::fromUtf8(r.text));
    const QString p = path("saved.txt");
    desktop.dialogs.fileNames = {p};
    f.SaveAs();
    EXPECT_TRUE(desktop.dialogs.messages.empty());
    EXPECT_EQ(bytes(p), r.written + "\r\n");
    f.New();
    desktop.dialogs.fileNames = {p};
    f.Open();
    EXPECT_EQ(f.RichTextBox1.text().toStdString(), std::string(r.text) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Texts, SavedText, ::testing::Values(
    KeptTextRow{"windows_1252_text_stays_windows_1252", "Takeoff 1 ºC", "Takeoff 1 \xBA" "C"},
    KeptTextRow{"letters_windows_1252_lacks_are_written_as_utf8", "Łódź … Ω", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x80\xA6 \xCE\xA9"},
    KeptTextRow{"windows_1252_bytes_that_read_as_utf8_are_written_as_utf8", "Ã©", "\xC3\x83\xC2\xA9"},
    // Windows-1252 "ÿþ" and "þÿ" are the byte-order marks of UTF-16, by which the rest would read.
    KeptTextRow{"text_that_begins_as_a_utf16_mark_in_windows_1252_is_written_as_utf8", "ÿþAB",
                "\xC3\xBF\xC3\xBE" "AB"},
    KeptTextRow{"text_that_begins_as_a_big_end_utf16_mark_is_written_as_utf8", "þÿ Fuel 2000",
                "\xC3\xBE\xC3\xBF Fuel 2000"},
    // Written as text by its ending, read as text by it: no group of it taken for rich text.
    KeptTextRow{"text_that_begins_as_rich_text_does", "{\\rtf1 {\\b Field}}\r\nElevation 2222",
                "{\\rtf1 {\\b Field}}\r\nElevation 2222"}),
    [](const auto& info) { return std::string(info.param.name); });

// A UTF-8 file opened in the window and saved as text again keeps every letter.
TEST_F(ReportsSaveWindow, OpenedUtf8FileSavedAsTextKeepsItsLetters)
{
    const QString in = path("notes.txt");
    WriteFileAtomically(in.toStdString(), "\xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x80\xA6 \xCE\xA9\r\n");
    FormFileSave& f = openFromTakeoff();
    desktop.dialogs.fileNames = {in};
    f.Open();
    const QString out = path("copy.txt");
    desktop.dialogs.fileNames = {out};
    f.SaveAs();
    // The same bytes as the file opened: nothing added at the end, round after round.
    EXPECT_EQ(QString::fromUtf8(bytes(out)), QStringLiteral("Łódź … Ω\r\n"));
    desktop.dialogs.fileNames = {out};
    f.Open();
    desktop.dialogs.fileNames = {out};
    desktop.dialogs.answers = {ui::vbYes};  // replace it
    f.SaveAs();
    EXPECT_EQ(QString::fromUtf8(bytes(out)), QStringLiteral("Łódź … Ω\r\n"));
}

struct ReplaceRow {
    const char* name;
    std::vector<int> answers;       // to "Do You Want to Replace It?", in turn
    QStringList names;              // what the dialog returns, in turn
    const char* captains;           // what "captain.txt" holds after
    const char* other;              // what "other.txt" holds after, or nothing
};

void PrintTo(const ReplaceRow& r, std::ostream* os) { *os << r.name; }

class SaveOverAFile : public ReportsSaveWindow, public ::testing::WithParamInterface<ReplaceRow> {};

// The name typed without its ending names a file that is there: it is replaced only when the
// user says so; otherwise the dialog asks for another name.
TEST_P(SaveOverAFile, ReplacesItOnlyWhenTheUserSaysSo)
{
    const ReplaceRow& r = GetParam();
    const QString captains = path("captain.txt");
    WriteFileAtomically(captains.toStdString(), "the captain's notes");
    FormFileSave& f = openFromTakeoff();
    f.RichTextBox1.setText(QStringLiteral("card"));
    for (const QString& n : r.names) desktop.dialogs.fileNames << path(n.toStdString());
    desktop.dialogs.fileTypes = {1, 1, 1};
    for (int a : r.answers) desktop.dialogs.answers.push_back(a);
    f.SaveAs();
    EXPECT_EQ(bytes(captains), r.captains);
    EXPECT_EQ(bytes(path("other.txt")), r.other ? r.other : "<missing>");
    ASSERT_EQ(desktop.dialogs.messages.size(), r.answers.size());
    for (const auto& m : desktop.dialogs.messages) {
        EXPECT_EQ(m.prompt, "File Already Exists!\r\n" + captains + "\r\nDo You Want to Replace It?");
        EXPECT_EQ(m.style, ui::vbYesNo + ui::vbQuestion);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveOverAFile, ::testing::Values(
    ReplaceRow{"yes_replaces_it", {ui::vbYes}, {"captain"}, "card\r\n", nullptr},
    ReplaceRow{"no_then_another_name", {ui::vbNo}, {"captain", "other"}, "the captain's notes", "card\r\n"},
    ReplaceRow{"no_then_cancel_writes_nothing", {ui::vbNo}, {"captain.txt"}, "the captain's notes", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The name chosen is a link to the user's notes: the question names the file a save would
// replace, the notes; and where another user made the link (in a folder of his), no save
// goes through it: that is said, with no question, and the dialog asks for another name.
struct LinkReplaceRow {
    const char* name;
    bool othersLink;
    std::vector<int> answers;
    const char* notes;   // what the notes hold after
};

void PrintTo(const LinkReplaceRow& r, std::ostream* os) { *os << r.name; }

class SaveOverALink : public ReportsSaveWindow, public ::testing::WithParamInterface<LinkReplaceRow> {};

TEST_P(SaveOverALink, NamesTheFileItWouldReplace)
{
    const LinkReplaceRow& r = GetParam();
    const QString notes = path("notes.txt");
    WriteFileAtomically(notes.toStdString(), "the user's notes");
    const std::filesystem::path shared = folder / "shared";
    std::filesystem::create_directories(shared);
    const QString link = QString::fromStdString((shared / "report.txt").string());
    std::filesystem::create_symlink(notes.toStdString(), link.toStdString());
    if (r.othersLink) {
        // His folder and his link, where the tests run as the administrator; else the link is
        // taken for his.
        if (::geteuid() == 0) {
            ASSERT_EQ(::lchown(shared.c_str(), 4242, 4242), 0);
            ASSERT_EQ(::lchown(link.toStdString().c_str(), 4242, 4242), 0);
        } else {
            Faults().setForeignFiles([](const std::filesystem::path& p) { return p.filename() == "report.txt"; });
        }
    }
    FormFileSave& f = openFromTakeoff();
    f.RichTextBox1.setText(QStringLiteral("card"));
    desktop.dialogs.fileNames = {link};
    desktop.dialogs.fileTypes = {1, 1};
    for (int a : r.answers) desktop.dialogs.answers.push_back(a);
    f.SaveAs();
    Faults().setForeignFiles(nullptr);
    EXPECT_EQ(bytes(notes), r.notes);
    EXPECT_TRUE(std::filesystem::is_symlink(link.toStdString()));
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    const auto& said = desktop.dialogs.messages[0];
    if (r.othersLink) {
        EXPECT_EQ(said.prompt, "cannot write " + link +
                                   ": it is a link that another user owns, which is not followed.\r\n"
                                   "Please choose another name.");
        EXPECT_EQ(said.style, ui::vbExclamation);
    } else {
        EXPECT_EQ(said.prompt, "File Already Exists!\r\n" + link + "\r\nIt is a link: the file replaced is\r\n" + notes +
                                   "\r\nDo You Want to Replace It?");
        EXPECT_EQ(said.style, ui::vbYesNo + ui::vbQuestion);
    }
    EXPECT_EQ(said.title, "Save As");
}

INSTANTIATE_TEST_SUITE_P(Links, SaveOverALink, ::testing::Values(
    LinkReplaceRow{"users_own_link_yes_replaces_the_notes", false, {ui::vbYes}, "card\r\n"},
    LinkReplaceRow{"users_own_link_no_keeps_them", false, {ui::vbNo}, "the user's notes"},
    LinkReplaceRow{"another_users_link_in_his_folder_is_not_followed", true, {}, "the user's notes"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pastes that each keep the box's limits can together make a text the window's Open refuses:
// Save As then writes nothing and says why, so nothing is saved that cannot be opened again.
struct OverfullRow {
    const char* name;
    int type;                           // 1 text, 2 rich text
    std::function<void(FormFileSave&)> fill;
    const char* why;                    // the refusal's cause
};
void PrintTo(const OverfullRow& r, std::ostream* os) { *os << r.name; }

class SaveOfAnOverfullText : public ReportsSaveWindow, public ::testing::WithParamInterface<OverfullRow> {};

TEST_P(SaveOfAnOverfullText, WritesNothingOpenWouldRefuse)
{
    const OverfullRow& r = GetParam();
    FormFileSave& f = openFromTakeoff();
    f.RichTextBox1.setText(QString());
    r.fill(f);
    desktop.dialogs.messages.clear();
    const QString p = path(r.type == 2 ? "long.rtf" : "long.txt");
    desktop.dialogs.fileNames = {p};
    desktop.dialogs.fileTypes = {r.type};
    f.SaveAs();
    EXPECT_FALSE(std::filesystem::exists(p.toStdString()));
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_EQ(desktop.dialogs.messages[0].prompt.toStdString(),
              (QStringLiteral("The report was not saved in ") + p + QStringLiteral(": it ") + QString::fromUtf8(r.why) +
               QStringLiteral(", which the Open of this window refuses."))
                  .toStdString());
    EXPECT_EQ(f.fileInUse(), "");
    EXPECT_FALSE(f.RichTextBox1.text().isEmpty());  // the text stays to be shortened
}

// Two pastes of 3000 characters at the end of one line, by the keys (the box's own paste)
// and by the window's Paste placed after the first paste's text.
void PasteTwiceByKeys(FormFileSave& f)
{
    QApplication::clipboard()->setText(QString(3000, QLatin1Char('7')));
    f.RichTextBox1.editor()->paste();
    f.RichTextBox1.editor()->paste();
}
void PasteTwiceByTheWindow(FormFileSave& f)
{
    QApplication::clipboard()->setText(QString(3000, QLatin1Char('7')));
    f.mnuEditPaste.click();
    f.RichTextBox1.setSelStart(3000);
    f.mnuEditPaste.click();
}
void PasteManyLinesTwice(FormFileSave& f)
{
    QString lines;
    for (int i = 0; i < 20001; ++i) lines += QStringLiteral("x\n");
    QApplication::clipboard()->setText(lines);
    f.RichTextBox1.editor()->paste();
    f.RichTextBox1.editor()->paste();
}

// Lines each far inside the bounds that together make a file larger than Open takes.
void FillManyShortLines(FormFileSave& f)
{
    QString lines;
    for (int i = 0; i < 30000; ++i) lines += QString(42, QLatin1Char('x')) + QStringLiteral("\r\n");
    f.RichTextBox1.setText(lines);
}
// Letters of two bytes in UTF-8 and more as rich text, a tenth of what the box takes.
void FillLettersOutsideWindows1252(FormFileSave& f) { f.RichTextBox1.setText(QString(200000, QChar(0x141))); }
// A line copied from a terminal, with its colour codes.
void FillTerminalColours(FormFileSave& f) { f.RichTextBox1.setText(QStringLiteral("Fuel checked \x1b[1mOK \x1b[0m by PIC")); }

INSTANTIATE_TEST_SUITE_P(Pastes, SaveOfAnOverfullText, ::testing::Values(
    OverfullRow{"many_short_lines_past_the_file_size", 1, FillManyShortLines,
                "would be a file of 1320000 bytes, larger than 1 MB"},
    OverfullRow{"letters_as_rich_text_past_the_file_size", 2, FillLettersOutsideWindows1252,
                "would be a file of 1200107 bytes, larger than 1 MB"},
    OverfullRow{"a_control_character_as_text", 1, FillTerminalColours,
                "holds the control character ESC (U+001B), which is no text"},
    OverfullRow{"two_key_pastes_on_one_line_as_text", 1, PasteTwiceByKeys, "has a line of more than 4096 characters"},
    OverfullRow{"two_key_pastes_on_one_line_as_rich_text", 2, PasteTwiceByKeys, "has a line of more than 4096 characters"},
    OverfullRow{"two_window_pastes_on_one_line", 1, PasteTwiceByTheWindow, "has a line of more than 4096 characters"},
    OverfullRow{"two_pastes_of_20001_lines", 1, PasteManyLinesTwice, "holds more than 40000 lines or 2 MB of text"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The question at the program's end speaks of text the pilot must be able to see: a Save/Print
// window he minimised comes back with it, and stays up when he keeps the program.
TEST_F(ReportsSaveWindow, EndQuestionBringsAMinimisedWindowWithTypedTextBack)
{
    SetWindowInUse(App(), MainWindow::Landing);
    ui::form<Form1L>().show();
    ui::form<Form1L>().MnuFileSaveOutput.click();
    FormFileSave& f = ui::form<FormFileSave>();
    f.RichTextBox1.setText(f.RichTextBox1.text() + "\r\nRunway 23 wet, checked");
    f.setWindowState(ui::vbMinimized);
    desktop.dialogs.messages.clear();
    desktop.dialogs.answers = {ui::vbNo};
    ui::form<Form1L>().window()->close();
    ASSERT_EQ(desktop.dialogs.messages.size(), 1u);
    EXPECT_FALSE(ui::programEnded());
    EXPECT_TRUE(f.visible());
    EXPECT_NE(f.windowState(), ui::vbMinimized);
}

}  // namespace
