// The save/print window's card following the case shown, the pilot's text kept until he says
// it may go, and saves that read back as written, over a file or a link, or refused.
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
