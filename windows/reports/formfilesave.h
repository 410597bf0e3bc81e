#pragma once
// The save/print window: a small rich-text editor that opens with the report of the main
// window FormInUse names, and saves it as plain or rich text, opens such a file, starts a
// new text, deletes the file in use, prints, and copies, pastes or selects text.

#include "windows/ui/controls.h"
#include "windows/ui/form.h"
#include "windows/ui/richtextbox.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The largest file Open takes: hundreds of times any report (a few KB), and small enough that
// the box shows it at once; a far larger file would hold the program for minutes.
inline constexpr std::uintmax_t MaxOpenedFileBytes = std::uintmax_t{1} << 20;

class FormFileSave : public ui::Form {
public:
    FormFileSave();
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;

    // The report of the window FormInUse names, into the box.
    void PutTextInIt();
    // The format Open reads a file in, by its ending as Save As writes it (RichTextBox's
    // loadFile type): rich text for ".rtf", plain text for ".txt"; by its contents for another.
    static std::optional<int> OpenedAs(const QString& path);
    // Why Open would refuse the file Save As is to write for `text`, `bytes` in the report
    // filter's type `type` (1 plain text, 2 rich text), in words that name the bound ("would
    // be a file of 1320726 bytes, larger than 1 MB"); nothing when Open takes it.
    static std::optional<QString> OpenRefusal(const QString& text, std::string_view bytes, int type);
    // Shows the window with the report of the window FormInUse names. An open window whose
    // text holds a report it composed (saved or not, with text typed before or after it) or
    // nothing composes it anew (RecomposeReport), so that it never shows another window's or
    // case's report, or results replaced since, as the one asked for; a text opened from a
    // file, or a card edited inside, is replaced only when the pilot says so.
    void ShowReport();
    // The card follows the case shown: the report is composed anew when the box holds the one
    // composed last, keeping what the pilot typed before or after it (a remark), or nothing.
    // A text opened or typed stays. A card the pilot edited inside stays as it is; once it no
    // longer matches the case shown it is marked in the caption, and Print and Save As ask.
    void RecomposeReport();
    // Whether the box holds a card composed for entries or results since changed, which the
    // pilot edited inside, so that it could not follow them.
    bool cardIsStale() const;
    // The program is about to end, and this window with it: text typed here and not saved goes
    // only when the pilot says so, as at this window's own New and Exit. False: he keeps it, and
    // the program goes on with every window as it was.
    bool mayEndProgram();
    // The weight-and-balance report: written to its file in the program folder, then shown.
    void WBspecialPrint();
    // The file-type description of the file at path into FileTypeText; throws when the file
    // cannot be got.
    void ShowFileAccessInfo(const QString& path);

    // Toolbar: a strip along the top with four picture buttons found by their keys.
    ui::Frame Toolbar1{*this, "Toolbar1"};
    struct ToolButton {
        QString key;
        ui::CommandButton* button;
    };
    std::vector<ToolButton> toolButtons;
    ui::CommandButton ToolNew{Toolbar1, "Toolbar1.New"};
    ui::CommandButton ToolOpen{Toolbar1, "Toolbar1.Open"};
    ui::CommandButton ToolPrint{Toolbar1, "Toolbar1.Print"};
    ui::CommandButton ToolDelete{Toolbar1, "Toolbar1.Delete"};
    ui::CommandButton Command9{Toolbar1, "Command9", "&Open"};
    ui::CommandButton Command10{Toolbar1, "Command10", "&Save As"};
    ui::CommandButton Command7{Toolbar1, "Command7", "Select &All"};
    ui::CommandButton CommandCopy{Toolbar1, "CommandCopy", "&Copy"};
    ui::CommandButton CommandPaste{Toolbar1, "CommandPaste", "Pas&te"};
    ui::CommandButton Command5{*this, "Command5", "&Print"};
    ui::CommandButton Command6{*this, "Command6", "E&xit"};

    ui::RichTextBox RichTextBox1{*this, "RichTextBox1"};
    ui::TextBox Text2{*this, "Text2"};   // the file in use (hidden, locked)

    // Status bar along the bottom with two text panels.
    ui::Frame StatusBar1{*this, "StatusBar1"};
    ui::Label Panel1{StatusBar1, "StatusBar1.Panel1"};
    ui::Label Panel2{StatusBar1, "StatusBar1.Panel2"};

    ui::Menu MnuFile{*this, "MnuFile", "&File"};
    ui::MenuItem MnuFileOpen{MnuFile, "MnuFileOpen", "&Open"};
    ui::MenuItem MnuFileSave{MnuFile, "MnuFileSave", "&Save As"};
    ui::MenuItem MnuFileNew{MnuFile, "MnuFileNew", "&New"};
    ui::MenuItem MnuFileSep1{MnuFile, "MnuFileSep1", "-"};
    ui::MenuItem MnuFileDelete{MnuFile, "MnuFileDelete", "&Delete"};
    ui::MenuItem MnuFileSep2{MnuFile, "MnuFileSep2", "-"};
    ui::MenuItem MnuFilePrint{MnuFile, "MnuFilePrint", "&Print"};
    ui::MenuItem MnuFileSep3{MnuFile, "MnuFileSep3", "-"};
    ui::MenuItem MnuFileExit{MnuFile, "MnuFileExit", "&Exit"};
    ui::Menu mnuEdit{*this, "mnuEdit", "&Edit"};
    ui::MenuItem mnuEditSelectAll{mnuEdit, "mnuEditSelectAll", "Select &All"};
    ui::MenuItem mnuEditCopy{mnuEdit, "mnuEditCopy", "&Copy Selected Text"};
    ui::MenuItem mnuEditPaste{mnuEdit, "mnuEditPaste", "&Paste"};

    // The commands.
    void Toolbar1_ButtonClick(const QString& key);
    void New();
    void Open();
    void SaveAs();
    void Print();
    void Delete();
    void SelectAll();
    void Copy();
    void Paste();

    QString fileInUse() const { return Text2.text(); }
    QString panel1() const { return Panel1.caption(); }
    QString panel2() const { return Panel2.caption(); }

    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void layOut();
    // The text around the card in the box: what the pilot typed before and after the report
    // last composed; none when the box holds no card whole.
    struct AroundCard {
        QString before, after;
        bool empty() const { return (before + after).trimmed().isEmpty(); }
    };
    std::optional<AroundCard> aroundCard() const;
    // Whether the box holds a report this window composed with nothing typed around it (saved
    // since or not), or nothing.
    bool holdsComposedReport() const;
    // The report of the window FormInUse names as it would be composed now; none for a window
    // without one.
    std::optional<std::string> reportNow() const;
    // The caption says whether the card is stale.
    void showStaleness();
    // Before the card goes out (`action`: "Print", "Save"): true when it matches the case shown
    // or is no card; a stale card is composed anew when the pilot says so, else it stays.
    bool mayGoOut(const QString& action);
    // Whether the box holds text typed since it was composed, opened or saved, which closing
    // or New would lose; a card composed anew with nothing typed around it loses nothing.
    bool holdsTypedText() const;
    // Whether the box shows text that no file holds as it stands: typed, or a card composed and
    // never saved.
    bool holdsUnsavedText() const;
    // Asks before typed text is discarded; true when there is none or the pilot says so.
    bool discardTypedText(const QString& question);
    void noFileInUse();

    QString m_dialogFileName;   // the name the file dialog last returned
    // The card last composed: the report as composed and as the box showed it then. Nothing
    // once a file is opened or a new text begun.
    struct Card {
        std::string report;
        QString shown;
    };
    std::optional<Card> m_card;
    // The box's text as last composed, opened, saved or emptied: closing loses nothing of it.
    QString m_unchanged;
};

// The file-type description of the last file saved or opened, kept for the whole run.
std::string& FileTypeText();

// How the file system describes a file's type, from its extension ("Text Document").
std::string FileTypeDescription(const std::string& fileName);
