#pragma once
// The terms of use: the dialog shown before the splash screen while the terms are to be
// shown at start (FormLicence), and the read-only view of the Help menus (FormLicence2).

#include "windows/ui/controls.h"
#include "windows/ui/form.h"

// The controls both windows share.
class LicenceWindow : public ui::Form {
public:
    void Form_Load() override;

    ui::Label Label5{*this, "Label5"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label1{*this, "Label1", "Please read the following License agreement carefully"};
    ui::TextBox Text1{*this, "Text1", true};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3",
                     "By clicking on the \"Yes, I Agree\" button you agree to be bound by all of the "
                     "terms listed in the above agreement."};
    ui::CommandButton Command1{*this, "Command1", "Yes, I Agree"};
    ui::CommandButton Command2{*this, "Command2", "No, I Do Not Agree"};
    ui::CheckBox Check1{*this, "Check1", "Do not show this form again"};

protected:
    // dx, dy: how far the read-only view's controls lie left of and above the dialog's.
    LicenceWindow(const QString& name, double dx, double dy);
};

class FormLicence : public LicenceWindow {
public:
    FormLicence();
    void Form_QueryUnload(int& cancel, int unloadMode) override;
};

class FormLicence2 : public LicenceWindow {
public:
    FormLicence2();
    ui::CommandButton Command3{*this, "Command3", "OK"};
};
