#pragma once
// The enroute window: altitude, temperature, altimeter setting and weight, the ice-vane
// options, Go and Clear, the result box and the identification label; its menus switch to
// the takeoff, landing and weight-and-balance windows.

#include "reports/report_view.h"
#include "windows/ui/controlarray.h"
#include "windows/ui/controls.h"
#include "windows/ui/entrywatch.h"
#include "windows/ui/form.h"

class Form1E : public ui::Form {
public:
    Form1E();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // The window keeps its design size as its minimum: its boxes, Go and the result box fill it.
    void Form_Resize() override;

    ui::Label LabelIdent1{*this, "LabelIdent1"};
    ui::CommandButton CommandClear1{*this, "CommandClear1", "&Clear"};
    ui::Frame FrameConditions{*this, "FrameConditions", "Enroute Parameters:"};
    ui::ControlArray<ui::Label> Label1{"Label1"};
    ui::ControlArray<ui::TextBox> Text1{"Text1"};  // 1 altitude, 2 OAT, 3 altimeter, 4 weight
    ui::Frame Frame1EAI{*this, "Frame1EAI", "Ice Vanes"};
    ui::OptionButton OptionEAI1{Frame1EAI, "OptionEAI1", "Retracted"};
    ui::OptionButton OptionEAI2{Frame1EAI, "OptionEAI2", "Extended"};
    ui::CommandButton CommandGo1{*this, "CommandGo1", "&Go"};
    ui::TextBox TextOutputA{*this, "TextOutputA", true};

    ui::Menu mnuFile{*this, "mnuFile", "&File"};
    ui::MenuItem MnuFileSaveOutput{mnuFile, "MnuFileSaveOutput", "&Save Output / Print"};
    ui::MenuItem MnuFilePrint{mnuFile, "MnuFilePrint", "&Print"};
    ui::MenuItem MnuFileExit{mnuFile, "MnuFileExit", "E&xit"};
    ui::MenuItem mnuTakeoff{*this, "mnuTakeoff", "&Takeoff"};
    ui::MenuItem mnuLanding{*this, "mnuLanding", "&Landing"};
    ui::MenuItem mnuEnroute{*this, "mnuEnroute", "Enroute"};
    ui::MenuItem mnuWB{*this, "mnuWB", "&Weight&&Balance"};
    ui::Menu mnuHelp{*this, "mnuHelp", "&Help"};
    ui::MenuItem mnuHelpMain{mnuHelp, "mnuHelpMain", "&Main Help"};
    ui::MenuItem mnuHelpLicense{mnuHelp, "mnuHelpLicense", "&View License"};
    ui::MenuItem mnuHelpAbout{mnuHelp, "mnuHelpAbout", "&About Vod Software"};

    // The Go button: checks, computes and shows.
    void ComputeEnroute();
    void CommandClear1_Click();
    // The result box and what the reports keep say there is no result, as Clear leaves them;
    // the boxes stay as they are.
    void takeResultsOff();
    // The result kept for the boxes shown is shown again, as the window showed it (a window
    // built anew after a switch); one kept for other entries is taken off.
    void showKeptResult();
    // A kept result is taken off the window and the reports (a configuration chosen).
    void takeKeptResultOff();

    // The settings' part of the window: the four boxes and the ice-vane choice from the
    // shared state after a load, and into it before a save.
    void fillFromState();
    void storeToState();

    // The entries the window shows, as a card prints them.
    reports::EnrouteView shownView() const;

    // What the application's procedures hand over: the result box's header before any result,
    // and the identification label.
    void ShowResultHeader(const QString& header);
    void ShowIdent(const QString& ident);

private:
    void installBehaviour();

    // Any change of a box or the ice vanes takes the result off, but the window's own writes.
    void entryChanged();
    ui::EntryWatch m_entries{[this](int) { entryChanged(); }};
    void shownEntryChanged();
    void focusAfterGo(const std::string& faults);
};
