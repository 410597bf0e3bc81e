#pragma once
// The details window: the explanation text of the last landing (or takeoff) request, the
// reasons a weight is limited. A window without behaviour of its own that other windows
// fill; it lives on after the window that filled it closes.

#include "core/appstate.h"
#include "windows/ui/controls.h"
#include "windows/ui/form.h"
#include "windows/ui/richtextbox.h"

#include <QString>

class FormDetails : public ui::Form {
public:
    FormDetails();
    ui::RichTextBox RTBoxDetails{*this, "RTBoxDetails"};

    // The account of what window `of` computed, in place of the text shown.
    void setAccount(MainWindow of, const QString& text);
    // While the window is open with the account of `of`, `text` takes its place: the account
    // of what that window shows now. Another window's account stays as it is, and a window
    // that is not open is not created for it.
    static void refreshAccount(MainWindow of, const QString& text);

private:
    MainWindow m_of = MainWindow::Landing;
};
