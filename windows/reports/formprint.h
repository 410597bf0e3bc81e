#pragma once
// The printing-options dialog: prints the image of the main window that opened it, or its
// report as text, or opens the save/print window. The opener (named by FormInUse) has
// disabled itself; every way the dialog closes enables it again.

#include "windows/ui/controls.h"
#include "windows/ui/form.h"

#include <QImage>

class FormPrint : public ui::Form {
public:
    FormPrint();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    ui::Label Label1{*this, "Label1", "Print Form As Is........."};
    ui::CommandButton CommandPrnGraph{*this, "CommandPrnGraph", "Print Screen"};
    ui::Label Label2{*this, "Label2", "Print Form As Text......."};
    ui::CommandButton Command1PrnText{*this, "Command1PrnText", "Print AsText"};
    ui::CommandButton CommandCancel{*this, "CommandCancel", "Cancel"};
    ui::CommandButton Command1{*this, "Command1", "Print To a File"};

    void CommandPrnGraph_Click();
    void Command1PrnText_Click();
    void Command1_Click();
    void CommandCancel_Click();

private:
    void releaseOpener();
};

// The message of a print job the printer could not take.
extern const char* const PrintingErrorMessage;

// The page Print Screen prints of a window: its image as shown (with what lies beyond the
// window's edges of a page larger than the window, drawn whole), and when a box of it holds
// lines out of its view (the last result lines of a case in the Large font schemes lie below
// the box's scroll), those lines under the image after OutOfViewHeading, so that the page
// carries every figure the window holds.
QImage WindowPage(ui::Form& f);
// A window's image in the night view as it prints: its lightness turned over (black becomes
// white, white black), each colour keeping its hue.
QImage DayPage(const QImage& night);
inline constexpr const char* OutOfViewHeading = "Lines the boxes do not show whole:";
