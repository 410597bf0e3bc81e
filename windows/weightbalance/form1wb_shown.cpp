// What the application's procedures hand the weight-and-balance window: the cabin
// configuration in use, which the window shows on its own menu and label.

#include "windows/weightbalance/form1wb.h"

void Form1WB::ShowConfiguration(int number, const QString& caption)
{
    ui::MenuItem* items[] = {&mnuConfig1, &mnuConfig2, &mnuConfig3, &mnuConfig4};
    for (int i = 0; i < 4; ++i) items[i]->setChecked(i + 1 == number);
    LabelWhatConfig.setCaption(caption);
}
