#pragma once
// The splash screen: the picture, the version and the aircraft identification; its second
// timer tick opens the main window that was in use last and closes the splash screen.

#include "windows/ui/controls.h"
#include "windows/ui/form.h"

class FormSplash : public ui::Form {
public:
    FormSplash();
    void Form_Load() override;

    ui::Label Label2{*this, "Label2"};
    ui::Label LabelTailNumber{*this, "LabelTailNumber"};
    ui::Timer Timer1{*this, "Timer1"};

private:
    void Timer1_Timer();
    bool TickFlag = false;
};

// The splash picture of the program folder, drawn on a splash or About window (a missing or
// unreadable picture leaves the window plain).
void loadSplashPicture(ui::Form& form);
