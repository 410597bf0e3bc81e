#pragma once
// The About box: the splash picture with the maker-and-year line, the version, the aircraft
// identification and an "OK" button.

#include "windows/ui/controls.h"
#include "windows/ui/form.h"

class FormSplash2 : public ui::Form {
public:
    FormSplash2();
    void Form_Load() override;

    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label LabelTailNumber{*this, "LabelTailNumber"};
    ui::CommandButton CommandOK{*this, "CommandOK", "OK"};

private:
    bool anotherWindowVisible();
};
