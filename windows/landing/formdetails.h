#pragma once
// The details window: the explanation text of the last landing (or takeoff) request, the
// reasons a weight is limited. A window without behaviour of its own that other windows
// fill; it lives on after the window that filled it closes.

#include "windows/ui/controls.h"
#include "windows/ui/form.h"
#include "windows/ui/richtextbox.h"

class FormDetails : public ui::Form {
public:
    FormDetails();
    ui::RichTextBox RTBoxDetails{*this, "RTBoxDetails"};
};
