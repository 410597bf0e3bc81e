#include "windows/reports/formfilesave.h"

#include "airports/dbupdate_files.h"
#include "core/appstate.h"
#include "core/storage/asciitext.h"
#include "core/storage/atomicfile.h"
#include "core/codepage.h"
#include "core/storage/filereason.h"
#include "core/storage/programfile.h"
#include "reports/report_composer.h"
#include "windows/reports/formprint.h"
#include "windows/reports/report_snapshot.h"
#include "windows/ui/paste.h"
#include "windows/ui/printer.h"
#include "windows/ui/seams.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

const QString ReportFilter = QStringLiteral("Text Files (*.txt)|*.txt|Rich Text Files (*.rtf)|*.rtf");
constexpr int RichTextType = 2;  // the second type of ReportFilter
constexpr double StatusBarHeight = 300;
constexpr double MinWidth = 8000;  // twips
constexpr double MinHeight = 5000;
constexpr ui::Color FillLightBlue = 0x00FFF3D9;
constexpr ui::Color FillLightYellow = 0x00B5F2FF;

fs::path toPath(const QString& p) { return fs::path(p.toStdString()); }

// Report files start in the user's documents folder, or in the home folder where there is
// none: a folder that does not exist would be offered to the user as a file name.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// A Save As writes where the user chose, beside files of his own that may be named like the
// program's temporaries: only what killed writes of the very file saved left beside it goes
// with the write. Beside the airport database's install journal even that stays, since such a
// file may be the only copy of a database file there, and the start alone judges them.
LeftTemporaries LeftBeside(const fs::path& file)
{
    std::error_code ec;
    const fs::path journal = file.parent_path() / airports::kInstallJournalFile;
    return fs::symlink_status(journal, ec).type() != fs::file_type::not_found ? LeftTemporaries::KeepForAJournal
                                                                              : LeftTemporaries::RemoveTheFiles;
}

QPixmap toolPicture(QStyle::StandardPixmap which)
{
    return QApplication::style()->standardIcon(which).pixmap(16, 16);
}

}  // namespace

std::string& FileTypeText()
{
    static std::string text;
    return text;
}

std::string FileTypeDescription(const std::string& fileName)
{
    std::string ext = fs::path(fileName).extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    const std::string lower = AsciiLower(ext);
    if (lower == "txt") return "Text Document";
    if (lower == "rtf") return "Rich Text Document";
    if (ext.empty()) return "File";
    return AsciiUpper(ext) + " File";
}

FormFileSave::FormFileSave() : ui::Form(QStringLiteral("FormFileSave")) {}

void FormFileSave::Form_Load()
{
    setCaption(QStringLiteral("Ondrell Save and Print Form"));
    setBackColor(ui::vbMenuBar);

    Toolbar1.setBorder(false);
    toolButtons = {{QStringLiteral("New"), &ToolNew},
                   {QStringLiteral("Open"), &ToolOpen},
                   {QStringLiteral("Print"), &ToolPrint},
                   {QStringLiteral("Delete"), &ToolDelete}};
    ToolNew.setPicture(toolPicture(QStyle::SP_FileIcon));
    // New empties the card and Delete removes its file at once: neither is the first focus.
    ToolNew.setDestructive(true);
    ToolDelete.setDestructive(true);
    ToolOpen.setPicture(toolPicture(QStyle::SP_DialogOpenButton));
    ToolPrint.setPicture(toolPicture(QStyle::SP_FileDialogContentsView));
    ToolDelete.setPicture(toolPicture(QStyle::SP_TrashIcon));
    double left = 60;
    for (const ToolButton& t : toolButtons) {
        t.button->move(left, 35, 400, 350);
        left += 420;
        const QString key = t.key;
        t.button->setAccessibleName(key);
        t.button->onClick = [this, key] { Toolbar1_ButtonClick(key); };
    }
    Command9.move(1800, 35, 850, 350);
    Command10.move(2660, 35, 960, 350);
    for (ui::CommandButton* b : {&Command9, &Command10}) {
        b->setFontName(QStringLiteral("Arial"));
        b->setFontSize(9.75);
        b->setFontBold(true);
    }
    Command7.move(4600, 35, 800, 350);
    CommandCopy.move(5300, 35, 600, 350);
    CommandPaste.move(5900, 35, 600, 350);
    for (ui::CommandButton* b : {&Command7, &CommandCopy, &CommandPaste}) b->setBackColor(FillLightBlue);
    // "Select All" reaches under "Copy"; it lies on top so that its caption shows whole, and
    // the short "Copy" keeps its caption clear of the overlap.
    Command7.zOrderTop();
    Command5.move(3650, 40, 900, 350);
    Command5.setFontName(QStringLiteral("Arial"));
    Command5.setFontSize(9.75);
    Command5.setFontBold(true);
    Command6.move(6800, 40, 950, 350);
    Command6.setFontName(QStringLiteral("Arial"));
    Command6.setFontSize(11.25);
    Command6.setFontBold(true);
    Command6.setBackColor(FillLightYellow);
    Command5.zOrderTop();
    Command6.zOrderTop();

    Text2.setVisible(false);
    Text2.setLocked(true);
    StatusBar1.setBorder(false);
    RichTextBox1.move(0, 450, 0, 0);
    RichTextBox1.setAccessibleName(QStringLiteral("Report"));
    Text2.setAccessibleName(QStringLiteral("File"));

    Command9.onClick = [this] { Open(); };
    MnuFileOpen.onClick = [this] { Open(); };
    Command10.onClick = [this] { SaveAs(); };
    MnuFileSave.onClick = [this] { SaveAs(); };
    MnuFileNew.onClick = [this] { New(); };
    MnuFileDelete.onClick = [this] { Delete(); };
    Command5.onClick = [this] { Print(); };
    MnuFilePrint.onClick = [this] { Print(); };
    Command7.onClick = [this] { SelectAll(); };
    mnuEditSelectAll.onClick = [this] { SelectAll(); };
    CommandCopy.onClick = [this] { Copy(); };
    mnuEditCopy.onClick = [this] { CommandCopy.click(); };
    CommandPaste.onClick = [this] { Paste(); };
    mnuEditPaste.onClick = [this] { CommandPaste.click(); };
    Command6.onClick = [this] { unload(); };
    MnuFileExit.onClick = [this] { unload(); };

    // Load, in its order: place, indent the text, lay out, compose. The window system keeps
    // the pilot's drags to the smallest size that shows the buttons and the text.
    setMinimumSize(MinWidth, MinHeight);
    move(200, 0, 9200, 8300);
    RichTextBox1.setSelStart(0);
    RichTextBox1.setSelLength(static_cast<int>(RichTextBox1.text().size()));
    RichTextBox1.setSelIndent(200);
    RichTextBox1.setSelRightIndent(200);
    RichTextBox1.setSelStart(0);
    layOut();
    PutTextInIt();
}

void FormFileSave::layOut()
{
    RichTextBox1.setLeft(0);
    RichTextBox1.setWidth(width() - 150);
    RichTextBox1.setHeight(height() - 1600);
    Toolbar1.move(0, 0, scaleWidth(), 420);
    StatusBar1.move(0, scaleHeight() - StatusBarHeight, scaleWidth(), StatusBarHeight);
    const double boxWidth = RichTextBox1.width();
    Panel1.move(0, 30, 0.7 * boxWidth, StatusBarHeight - 60);
    Panel2.move(0.7 * boxWidth, 30, 0.3 * boxWidth, StatusBarHeight - 60);
}

void FormFileSave::Form_Resize()
{
    if (windowState() == ui::vbMinimized) return;
    // A size the pilot dragged is the window's own, which the layout follows.
    adoptDesktopSize();
    if (width() < MinWidth) setWidth(MinWidth);
    if (height() < MinHeight) setHeight(MinHeight);
    layOut();
}

void FormFileSave::Form_Unload(int& cancel)
{
    (void)cancel;
    RichTextBox1.setText(QString());
}

// ------------------------------------------------------------------ composing

void FormFileSave::PutTextInIt()
{
    RichTextBox1.setFontName(QStringLiteral("Courier New"));
    const AppState& s = App();
    if (WindowInUse(s) == MainWindow::WB) {
        WBspecialPrint();
        return;
    }
    if (const auto report = reports::ScreenReport(s, reports::ReadWindowsView())) {
        RichTextBox1.setText(QString::fromStdString(*report));
        m_card = Card{*report, RichTextBox1.text()};
    }
    m_unchanged = RichTextBox1.text();
    showStaleness();
}

std::optional<std::string> FormFileSave::reportNow() const
{
    const AppState& s = App();
    if (WindowInUse(s) == MainWindow::WB)
        return reports::WeightBalanceReport(s, reports::ReadWindowsView().weightBalance);
    return reports::ScreenReport(s, reports::ReadWindowsView());
}

std::optional<FormFileSave::AroundCard> FormFileSave::aroundCard() const
{
    if (!m_card || m_card->shown.isEmpty()) return std::nullopt;
    const QString text = RichTextBox1.text();
    const qsizetype at = text.indexOf(m_card->shown);
    if (at < 0) return std::nullopt;
    return AroundCard{text.left(at), text.mid(at + m_card->shown.size())};
}

bool FormFileSave::holdsComposedReport() const
{
    if (RichTextBox1.text().trimmed().isEmpty()) return true;
    const std::optional<AroundCard> around = aroundCard();
    return around && around->empty();
}

bool FormFileSave::cardIsStale() const
{
    if (!m_card || aroundCard()) return false;
    const std::optional<std::string> now = reportNow();
    return now && *now != m_card->report;
}

void FormFileSave::showStaleness()
{
    // Short enough that a title bar shows it whole; Print and Save As say the rest.
    setCaption(cardIsStale() ? QStringLiteral("Ondrell Save and Print Form - Card Not Current")
                             : QStringLiteral("Ondrell Save and Print Form"));
}

void FormFileSave::noFileInUse()
{
    Text2.setText(QString());
    Panel1.setCaption(QStringLiteral("File in Use: "));
    Panel2.setCaption(QStringLiteral("File Type: "));
}

void FormFileSave::ShowReport()
{
    const bool open = ui::formLoaded<FormFileSave>() && visible();
    if (open) {
        if (holdsComposedReport() || aroundCard()) {
            RecomposeReport();
        } else if (ui::msgBox(QStringLiteral("The Text in This Window Was Typed or Opened From a File.\r\n"
                                             "Replace It with the Current Report?"),
                              ui::vbYesNo + ui::vbQuestion, QStringLiteral("Save Output / Print")) == ui::vbYes) {
            PutTextInIt();
        }
    }
    show();
}

void FormFileSave::RecomposeReport()
{
    const QString before = RichTextBox1.text();
    const std::optional<AroundCard> around = aroundCard();
    if (!before.trimmed().isEmpty() && !around) {
        // Opened or typed text stays; so does a card edited inside, marked once it is stale.
        showStaleness();
        return;
    }
    if (around) {
        // A card whose case is unchanged stays as it is, with the file it was saved in.
        const std::optional<std::string> now = reportNow();
        if (!now || *now == m_card->report) {
            showStaleness();
            return;
        }
    }
    const QString unchangedBefore = m_unchanged;
    const int caret = RichTextBox1.selStart();
    PutTextInIt();
    if (around && !around->empty()) {
        // What the pilot typed before and after the card stays there, the caret with it.
        const QString text = around->before + RichTextBox1.text() + around->after;
        RichTextBox1.setText(text);
        const qsizetype cardEnd = before.size() - around->after.size();
        RichTextBox1.setSelStart(static_cast<int>(caret >= cardEnd ? text.size() - (before.size() - caret)
                                                                   : std::min<qsizetype>(caret, around->before.size())));
        // Nothing was typed since the text was saved: it is still as unchanged as it was.
        m_unchanged = before == unchangedBefore ? RichTextBox1.text() : unchangedBefore;
    }
    if (RichTextBox1.text() == before) return;
    // The card composed anew is no file the status bar could name.
    noFileInUse();
}

void FormFileSave::WBspecialPrint()
{
    const AppState& s = App();
    const std::string report = reports::WeightBalanceReport(s, reports::ReadWindowsView().weightBalance);
    const fs::path file = ProgramFolderFileToWrite(s.AppPath, reports::TempReportFileName);
    try {
        WriteFileAtomically(file, Utf8ToCp1252(report));
        RichTextBox1.loadFile(file, ui::rtfText);
    } catch (const std::exception&) {
        // A program folder that cannot be written still shows the report.
        RichTextBox1.setText(QString::fromStdString(report));
    }
    m_card = Card{report, RichTextBox1.text()};
    m_unchanged = RichTextBox1.text();
    showStaleness();
}

bool FormFileSave::mayGoOut(const QString& action)
{
    // A card that can follow the case does so now, whatever told the window of a change.
    RecomposeReport();
    if (!cardIsStale()) return true;
    if (ui::msgBox(QStringLiteral("This Card No Longer Matches the Case Shown: Its Entries or Results Changed "
                                  "After the Card Was Edited.\r\n"
                                  "Compose It Anew for the Case Shown and %1 That? (The Edits Are Lost; No: Nothing "
                                  "Is %2.)")
                       .arg(action, action == QLatin1String("Print") ? QStringLiteral("Printed")
                                                                    : QStringLiteral("Saved")),
                   ui::vbYesNo + ui::vbExclamation, QStringLiteral("Card Not Current")) != ui::vbYes)
        return false;
    PutTextInIt();
    noFileInUse();
    return true;
}

bool FormFileSave::holdsTypedText() const
{
    const QString text = RichTextBox1.text();
    if (text.trimmed().isEmpty() || text == m_unchanged) return false;
    const std::optional<AroundCard> around = aroundCard();
    return !(around && around->empty());
}

bool FormFileSave::holdsUnsavedText() const
{
    return !RichTextBox1.text().trimmed().isEmpty() && (fileInUse().isEmpty() || RichTextBox1.text() != m_unchanged);
}

bool FormFileSave::discardTypedText(const QString& question)
{
    if (!holdsTypedText()) return true;
    return ui::msgBox(QStringLiteral("The Text Typed in This Window Has Not Been Saved.\r\n") + question,
                      ui::vbYesNo + ui::vbQuestion, QStringLiteral("Save Output / Print")) == ui::vbYes;
}

bool FormFileSave::mayEndProgram()
{
    // The question is asked over the main window the pilot ends the program from: the text it
    // speaks of is brought to the front with it.
    // A window the pilot minimised comes up too.
    if (holdsTypedText() && visible()) {
        if (windowState() == ui::vbMinimized) setWindowState(ui::vbNormal);
        show();
    }
    return discardTypedText(QStringLiteral("End the Program and Discard It?"));
}

void FormFileSave::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Exit and the close box ask before typed text goes; the program's end asks in
    // mayEndProgram, before anything of it is done.
    if ((unloadMode == ui::vbFormCode || unloadMode == ui::vbFormControlMenu) &&
        !discardTypedText(QStringLiteral("Close the Window and Discard It?")))
        cancel = 1;
}

void FormFileSave::ShowFileAccessInfo(const QString& path)
{
    std::error_code ec;
    if (path.isEmpty() || !fs::is_regular_file(toPath(path), ec))
        throw std::runtime_error("The file " + path.toStdString() + " cannot be found");
    FileTypeText() = FileTypeDescription(path.toStdString());
}

// ------------------------------------------------------------------ commands

void FormFileSave::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("New")) New();
    else if (key == QLatin1String("Open")) Open();
    else if (key == QLatin1String("Print")) Print();
    else if (key == QLatin1String("Delete")) {
        const QString text = RichTextBox1.text();
        if (!text.isEmpty() && !fileInUse().isEmpty() &&
            text != QStringLiteral("File ") + m_dialogFileName + QStringLiteral(" Deleted"))
            Delete();
    }
}

void FormFileSave::New()
{
    // Nothing to undo it with: text typed goes only when the pilot says so, and so does a card
    // that no file holds, which he may be reading (Tab from the card lands on New, and Enter
    // there emptied it).
    const QString question = QStringLiteral("Discard It and Start a New Text?");
    if (holdsTypedText()) {
        if (!discardTypedText(question)) return;
    } else if (holdsUnsavedText() &&
               ui::msgBox(QStringLiteral("The Text in This Window Has Not Been Saved.\r\n") + question,
                          ui::vbYesNo + ui::vbQuestion, QStringLiteral("Save Output / Print")) != ui::vbYes) {
        return;
    }
    RichTextBox1.setVisible(true);
    RichTextBox1.setText(QString());
    m_card.reset();
    m_unchanged.clear();
    noFileInUse();
    showStaleness();
}

namespace {

// The names of the control characters, which a pasted terminal text brings along (ESC).
QString CharacterName(QChar c)
{
    static const char* const kNames[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",
                                         "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                         "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    const char16_t u = c.unicode();
    const QString code = QStringLiteral("U+%1").arg(static_cast<unsigned>(u), 4, 16, QLatin1Char('0')).toUpper();
    const QString name = u < 0x20 ? QString::fromLatin1(kNames[u]) : u == 0x7F ? QStringLiteral("DEL") : QString();
    return name.isEmpty() ? code : name + QStringLiteral(" (") + code + QStringLiteral(")");
}

}  // namespace

std::optional<int> FormFileSave::OpenedAs(const QString& path)
{
    const std::optional<int> type = ui::FilterTypeOf(path, ReportFilter);
    if (!type) return std::nullopt;
    return *type == RichTextType ? ui::rtfRTF : ui::rtfPlainText;
}

std::optional<QString> FormFileSave::OpenRefusal(const QString& text, std::string_view bytes, int type)
{
    if (bytes.size() > MaxOpenedFileBytes)
        return QStringLiteral("would be a file of ") + QString::number(bytes.size()) +
               QStringLiteral(" bytes, larger than ") + QString::number(MaxOpenedFileBytes >> 20) + QStringLiteral(" MB");
    const std::optional<ui::RichTextFileError::Reason> refused =
        ui::ShownTextRefusal(bytes, type == RichTextType ? ui::rtfRTF : ui::rtfPlainText);
    if (!refused) return std::nullopt;
    switch (*refused) {
    case ui::RichTextFileError::NotText: {
        const std::optional<QChar> c = ui::FirstCharacterNotText(text);
        return QStringLiteral("holds the control character ") + (c ? CharacterName(*c) : QStringLiteral("")) +
               QStringLiteral(", which is no text");
    }
    case ui::RichTextFileError::LineTooLong:
        return QStringLiteral("has a line of more than ") + QString::number(ui::MaxShownLineChars) +
               QStringLiteral(" characters");
    default:
        return QStringLiteral("holds more than ") + QString::number(ui::MaxShownLines) + QStringLiteral(" lines or ") +
               QString::number(ui::MaxShownChars >> 20) + QStringLiteral(" MB of text");
    }
}

void FormFileSave::SaveAs()
{
    if (!mayGoOut(QStringLiteral("Save"))) return;
    RichTextBox1.setVisible(false);
    ui::SaveTarget target;
    for (;;) {
        int chosenType = 1;
        const std::optional<QString> chosen =
            ui::dialogs().saveFileName(QStringLiteral("Save As"), ReportFilter, documentsFolder(), &chosenType);
        // The type chosen in the dialog, or the one the typed name ends in ("rep1.RTF"), decides
        // the format, and a name without that ending gets it: a report saved as rich text is
        // rich text, and the open dialog lists it under its type.
        target = chosen && !chosen->isEmpty() ? ui::SaveTargetOf(*chosen, ReportFilter, chosenType) : ui::SaveTarget{};
        // The dialog cannot ask about the name the ending is added to: a file already there
        // under the final name is replaced only when the user says so; otherwise he names another.
        std::error_code ec;
        if (target.path.isEmpty() || !fs::exists(fs::symlink_status(toPath(target.path), ec))) break;
        if (ui::askReplace(target.path, QStringLiteral("Save As"))) break;
    }
    m_dialogFileName = target.path;
    const QString path = m_dialogFileName;
    // A dialog that returns no name leaves no file in use.
    if (path.isEmpty()) Text2.setText(path);
    std::optional<QString> notWritten;
    try {
        if (path.isEmpty()) throw std::runtime_error("No file name");
        // The text ends with one line end, never one more: a report saved, opened and saved
        // again is the same file.
        const QString text = RichTextBox1.text();
        const std::string bytes =
            target.type == RichTextType
                ? RichTextBox1.textRTF()
                : ui::EncodeTextFile(text.endsWith(QStringLiteral("\r\n")) ? text : text + QStringLiteral("\r\n"));
        // Pastes that each keep the box's limits can together make a file Open refuses: such a
        // text is not written, and the pilot is told what to shorten or take out.
        if (const std::optional<QString> why = OpenRefusal(text, bytes, target.type)) {
            RichTextBox1.setVisible(true);
            ui::msgBox(QStringLiteral("The report was not saved in ") + path + QStringLiteral(": it ") + *why +
                       QStringLiteral(", which the Open of this window refuses."));
            return;
        }
        WriteFileAtomically(toPath(path), bytes, LeftBeside(toPath(path)));
        // Only a file this window wrote becomes the file in use, which Delete removes: a write
        // that failed leaves the one before.
        Text2.setText(path);
        ShowFileAccessInfo(path);
        Panel1.setCaption(QStringLiteral("File in Use: ") + path);
        Panel2.setCaption(QStringLiteral("File Type: ") + QString::fromStdString(FileTypeText()));
        // The text stays as it was saved: blanks added after it would go into the file at the
        // next save, more at every round. What was saved is no text typed and unsaved.
        m_unchanged = RichTextBox1.text();
    } catch (const FileWriteError& e) {
        // The report was not stored: the user is told why, with the report on the screen
        // again. What was done before stays.
        notWritten = ui::FileAccessErrorMessage(e, toPath(path).parent_path());
    } catch (const std::exception&) {
        // Any other failure (no file name) ends the save silently; what was done before the
        // failing step stays.
    }
    RichTextBox1.setVisible(true);
    if (notWritten) ui::msgBox(*notWritten);
}

void FormFileSave::Open()
{
    RichTextBox1.setVisible(false);
    const std::optional<QString> chosen = ui::dialogs().openFileName(QStringLiteral("Open"), ReportFilter, documentsFolder());
    // A cancelled dialog leaves the text being edited as it is.
    if (!chosen || chosen->isEmpty()) {
        RichTextBox1.setVisible(true);
        return;
    }
    m_dialogFileName = *chosen;
    const QString path = *chosen;
    // What cannot be shown at once is refused with a message, before it is read or while it
    // is read, with the text being edited, the status bar and the file in use as they were.
    const auto refuse = [this, &path](const QString& title, const QString& why) {
        RichTextBox1.setVisible(true);
        ui::msgBox(title + QStringLiteral("\r\nThe file ") + path + QStringLiteral(" ") + why);
    };
    std::error_code ec;
    const fs::file_status status = fs::status(toPath(path), ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // A pipe would be waited on for ever, a device read without end.
        const QString kind = fs::is_directory(status) ? QStringLiteral("a folder")
                             : fs::is_fifo(status)    ? QStringLiteral("a pipe")
                             : fs::is_character_file(status) || fs::is_block_file(status) ? QStringLiteral("a device")
                                                                                          : QStringLiteral("no file");
        refuse(QStringLiteral("Not a File!"),
               QStringLiteral("is ") + kind + QStringLiteral(" and was not opened:\r\na report is a text or rich text file."));
        return;
    }
    const std::uintmax_t size = fs::file_size(toPath(path), ec);
    if (!ec && size > MaxOpenedFileBytes) {
        refuse(QStringLiteral("File Too Large!"),
               QStringLiteral("is larger than ") + QString::number(MaxOpenedFileBytes >> 20) +
                   QStringLiteral(" MB and was not opened:\r\na report file is a few KB."));
        return;
    }
    try {
        // A file that cannot be loaded leaves the box's text as it was. It is read in the
        // format its ending names, as Save As wrote it: a ".txt" report whose text begins as
        // rich text does is its text.
        RichTextBox1.loadFile(toPath(path), OpenedAs(path));
        m_card.reset();  // the box holds the file's text now, no report composed
        m_unchanged = RichTextBox1.text();
        showStaleness();
        ShowFileAccessInfo(path);
        Panel1.setCaption(QStringLiteral("File in Use: ") + path);
        Panel2.setCaption(QStringLiteral("File Type: ") + QString::fromStdString(FileTypeText()));
        Text2.setText(path);
    } catch (const ui::RichTextFileError& e) {
        if (e.reason() == ui::RichTextFileError::SaveCut) {
            refuse(QStringLiteral("Save Cut Short!"), QStringLiteral("was not opened: ") +
                                                          QString::fromStdString(e.cause()) + QStringLiteral("."));
            return;
        }
        if (e.reason() == ui::RichTextFileError::NotText) {
            refuse(QStringLiteral("Not a Text File!"),
                   e.cause().empty()
                       ? QStringLiteral("holds no text and was not opened:\r\na report is a text or rich text file.")
                       : QStringLiteral("was not opened: ") + QString::fromStdString(e.cause()) + QStringLiteral("."));
            return;
        }
        if (e.reason() == ui::RichTextFileError::LineTooLong) {
            refuse(QStringLiteral("Line Too Long!"),
                   QStringLiteral("has a line of more than ") + QString::number(ui::MaxShownLineChars) +
                       QStringLiteral(" characters and was not opened:\r\nit cannot be shown at once."));
            return;
        }
        if (e.reason() == ui::RichTextFileError::TooLarge) {
            refuse(QStringLiteral("File Too Large!"),
                   QStringLiteral("holds more than ") + QString::number(ui::MaxShownLines) +
                       QStringLiteral(" lines or ") + QString::number(ui::MaxShownChars >> 20) +
                       QStringLiteral(" MB of text and was not opened:\r\nit cannot be shown at once; a report "
                                      "file is a few KB."));
            return;
        }
        const std::optional<std::string> why = ReadFailureReason(toPath(path), kMaxFileBytes, true);
        refuse(QStringLiteral("File Not Read!"),
               QStringLiteral("could not be read") +
                   (why ? QStringLiteral(": ") + QString::fromStdString(*why) : QString()) + QStringLiteral("."));
        return;
    } catch (const rtf::ParseError& e) {
        refuse(QStringLiteral("Not Rich Text!"), QStringLiteral("begins as rich text but cannot be read as such: ") +
                                                     QString::fromStdString(e.what()) + QStringLiteral("."));
        return;
    } catch (const std::exception&) {
        // Opening fails silently.
    }
    RichTextBox1.setVisible(true);
}

void FormFileSave::Delete()
{
    const QString path = fileInUse();
    if (RichTextBox1.text().isEmpty() || path.isEmpty()) return;
    if (ui::msgBox(QStringLiteral("Are You Sure You Want to Delete this file?"), ui::vbYesNo,
                   QStringLiteral("Delete File")) != ui::vbYes)
        return;
    // Only the file in use, and only a file: never a folder. A deletion that fails is said;
    // where no file stands under the name any more (it is gone, or a folder or other thing
    // took its place), the window has no file in use either.
    const auto notDeleted = [&](const QString& why, bool gone) {
        if (gone) {
            Text2.setText(QString());
            Panel1.setCaption(QStringLiteral("File in Use: "));
            Panel2.setCaption(QStringLiteral("File Type: "));
        }
        ui::msgBox(QStringLiteral("The file ") + path + QStringLiteral(" was not deleted: ") + why,
                   ui::vbExclamation, QStringLiteral("Delete File"));
    };
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(toPath(path), ec);
    if (!fs::exists(status)) return notDeleted(QStringLiteral("it is not there any more."), true);
    if (!fs::is_regular_file(fs::status(toPath(path), ec))) {
        const QString what = fs::is_directory(fs::status(toPath(path), ec)) ? QStringLiteral("a folder")
                                                                            : QStringLiteral("something that is no file");
        return notDeleted(what + QStringLiteral(" now stands under its name, not the file saved or opened here."), true);
    }
    if (!fs::remove(toPath(path), ec)) {
        if (!ec) return notDeleted(QStringLiteral("it is not there any more."), true);
        return notDeleted(QString::fromStdString(ec.message()) + QStringLiteral("."), false);
    }
    Panel1.setCaption(QStringLiteral("File ") + path + QStringLiteral(" Deleted"));
    Panel2.setCaption(QStringLiteral("File Type: "));
    Text2.setText(QString());
    RichTextBox1.setText(QString());
    m_unchanged.clear();
}

void FormFileSave::Print()
{
    if (!mayGoOut(QStringLiteral("Print"))) return;
    // The selection, or the whole text when nothing is selected.
    const QTextCursor selection = RichTextBox1.editor()->textCursor();
    std::unique_ptr<QTextDocument> doc;
    if (selection.hasSelection()) {
        doc = std::make_unique<QTextDocument>();
        doc->setDefaultFont(RichTextBox1.editor()->document()->defaultFont());
        QTextCursor(doc.get()).insertFragment(selection.selection());
    } else {
        doc.reset(RichTextBox1.editor()->document()->clone());
    }
    try {
        // The job is named as the file in use, or as the text is headed.
        QString name = QFileInfo(fileInUse()).fileName();
        for (const QString& line : RichTextBox1.text().split(QStringLiteral("\r\n")))
            if (name.isEmpty() && !line.trimmed().isEmpty()) name = line.simplified();
        ui::printer().printDocument(*doc, name.isEmpty() ? QStringLiteral("Save Output / Print") : name);
    } catch (const ui::PrinterError& e) {
        ui::msgBox(ui::PrintFailureMessage(e, QString::fromLatin1(PrintingErrorMessage)), ui::vbOKOnly);
    }
}

void FormFileSave::SelectAll()
{
    RichTextBox1.setSelStart(0);
    RichTextBox1.setSelLength(static_cast<int>(RichTextBox1.text().size()));
}

void FormFileSave::Copy()
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(RichTextBox1.selText());
    RichTextBox1.setFocus();
}

void FormFileSave::Paste()
{
    RichTextBox1.setFocus();
    RichTextBox1.setSelLength(0);
    // A text larger than the box lays out is not pasted, and the pilot is told why.
    if (const std::optional<QString> why = ui::PasteRefusal(QApplication::clipboard()->mimeData())) {
        ui::TellPaste(*why);
        return;
    }
    QString insert = ui::ClipboardTextToPaste().value_or(QString()) + QStringLiteral("\r\n");
    insert.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    RichTextBox1.editor()->textCursor().insertText(insert);
    RichTextBox1.setText(RichTextBox1.text() + QStringLiteral("\r\n"));
}
