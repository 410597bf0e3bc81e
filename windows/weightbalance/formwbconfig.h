#pragma once
// The configuration window of the cabin configuration in use: B.O.W. and its arm, the
// station counts, and the name and arm of every seat and baggage station; Save, Cancel and
// the (hidden) backup and retrieve commands.

#include "windows/ui/controlarray.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

namespace wb {
struct CabinRecord;
struct TailconePlace;
}

class FormWBconfig : public ui::Form {
public:
    FormWBconfig();
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    void CommandDone_Click();
    void CommandCancel_Click();
    void CommandBackup_Click();
    void CommandRetrieve_Click();

    // Between this window, the weight-and-balance window and the configuration file. The
    // reading fills this window's boxes and the counts in use, and puts the file's station
    // weights and fuel into the weight-and-balance window.
    void LoadWBsettings();
    // False, after a message, when the file could not be written; the arms and counts in
    // use are then as before.
    bool SaveWBsettings();
    void UpdateFormWB();
    void MakeWBbackup();
    // The station names and counts of a cabin file, shown in this window's boxes.
    void ShowCabinNames(const wb::CabinRecord& cabin);
    // Where the rows as typed hold the tailcone maximum (the baggage count as a Save would
    // take it).
    wb::TailconePlace TailconeTyped() const;
    // Every box of the window: B.O.W. and arm, the counts, the station names and arms.
    std::vector<ui::TextBox*> boxes();

    ui::Label LabelTitle{*this, "LabelTitle"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton CommandDone{*this, "CommandDone", "&Save"};
    ui::CommandButton CommandCancel{*this, "CommandCancel", "&Cancel"};
    ui::CommandButton CommandBackup{*this, "CommandBackup", "C&reate a Backup File"};
    ui::CommandButton CommandRetrieve{*this, "CommandRetrieve", "Retrieve from &Backup"};

    ui::Frame FrameBOW{*this, "FrameBOW", "B.O.W. Info."};
    ui::Label LabelBOW{FrameBOW, "LabelBOW", "B.O.W.    (lb)"};
    ui::Label LabelBOWarm{FrameBOW, "LabelBOWarm", "B.O.W. Arm (in)"};
    ui::TextBox TextBOW{FrameBOW, "TextBOW"};
    ui::TextBox TextBOWarm{FrameBOW, "TextBOWarm"};

    ui::Frame Frame1{*this, "Frame1", "Number of Stations"};
    ui::Label LabelSeats{Frame1, "LabelSeats", "Number of Seats (including pilots)...."};
    ui::Label LabelBaggs{Frame1, "LabelBaggs", "Number of Baggage Areas................."};
    ui::Label NoteSeats{Frame1, "NoteSeats"};
    ui::Label NoteBaggs{Frame1, "NoteBaggs"};
    ui::TextBox Text2{Frame1, "Text2"};
    ui::TextBox Text1{Frame1, "Text1"};

    ui::Frame FrameLoad1{*this, "FrameLoad1", "Seat-Stations: Names and Arms"};
    ui::Label LabelSeatHint{FrameLoad1, "LabelSeatHint", "Please Enter Seating Area Labels and Seats CG Arms in Inches"};
    ui::ControlArray<ui::Label> LabelSeat1{"LabelSeat1"};
    ui::ControlArray<ui::TextBox> NameSeat1{"NameSeat1"};
    ui::ControlArray<ui::TextBox> TextSeat1{"TextSeat1"};

    ui::Frame FrameBags1{*this, "FrameBags1", "Baggage-Stations: Names and Arms"};
    ui::Label LabelBaggHint{FrameBags1, "LabelBaggHint", "Please Enter Baggage Area Labels and Baggage CG Arms in Inches"};
    ui::ControlArray<ui::Label> LabelBagg1{"LabelBagg1"};
    ui::ControlArray<ui::TextBox> NameBagg1{"NameBagg1"};
    ui::ControlArray<ui::TextBox> TextBagg1{"TextBagg1"};
    // The mark of the baggage row held to the tailcone maximum, right of its arm box.
    ui::Label LabelTailcone{FrameBags1, "LabelTailcone"};

private:
    // The reading of LoadWBsettings; without the loads it fills this window's boxes only.
    void readCabinFile(bool withLoads);
    bool checkCounts();      // the count test of Save and Backup
    bool checkArms();        // the arm test of Save and Backup
    bool checkNames();       // the station names a Save writes
    void clampCounts();      // the count boxes brought within their limits
    bool checkBOW();         // the B.O.W. test
    bool checkTailcone();    // a layout that moved the tailcone is not saved
    // The row held to the tailcone maximum marked, and told where the maximum is stated,
    // while the window is shown.
    void showTailconeRow();
    void wireKeys();
    // Whether the B.O.W. or its arm box was edited since the file filled them: a Save that
    // leaves both as read keeps the B.O.W. typed in the weight-and-balance window, one that
    // found either edited (retyped as it was too) puts this window's pair there.
    bool m_bowEdited = false;
};

// The configuration file of the cabin configuration in use, when ConfigName names one.
std::optional<std::filesystem::path> CurrentConfigFile();

// That configuration file as a save writes it: the user's own, never another user's of other
// capitals, even where his is the one read.
std::optional<std::filesystem::path> CurrentConfigFileToWrite();
