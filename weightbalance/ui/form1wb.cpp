/*
 * Builds the weight-and-balance window; on re-entry it appends the shared FormTitle[1] to the
 * caption and takes the shared position.
 */
#include "weightbalance/ui/form1wb.h"

#include "core/appstate.h"

Form1WB::Form1WB() : ui::Form("Form1WB")
{
    setCaption("Weight & Balance");
    Frame1.setBorder(false);
}

void Form1WB::Form_Load() {}

void Form1WB::SameAsFormLoad()
{
    const AppState& s = App();
    setCaption(QStringLiteral("Weight & Balance") + QString::fromStdString(s.FormTitle[1]));
    // A maximized window keeps its place; only other states move.
    if (windowState() != ui::vbMaximized) move(s.FormLeft, s.FormTop);
}
