#pragma once
// The weight-and-balance window: the configuration label and menus, and its
// re-initialisation when another window switches to it or the configuration changes.

#include "windows/ui/controls.h"
#include "windows/ui/form.h"

class Form1WB : public ui::Form {
public:
    Form1WB();
    void Form_Load() override;
    // Re-reads the cabin configuration in use, sets the caption and takes the window
    // position handed over by the window switched from.
    void SameAsFormLoad();

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label LabelWhatConfig{Frame1, "LabelWhatConfig"};

    ui::Menu mnuOptions{*this, "mnuOptions", "&Options"};
    ui::MenuItem mnuConfig1{mnuOptions, "mnuConfig1", "Passenger Configuration"};
    ui::MenuItem mnuConfig2{mnuOptions, "mnuConfig2", "Cargo Configuration"};
    ui::MenuItem mnuConfig3{mnuOptions, "mnuConfig3", "Ambulance Configuration"};
    ui::MenuItem mnuConfig4{mnuOptions, "mnuConfig4", "Other Configuration"};
};
