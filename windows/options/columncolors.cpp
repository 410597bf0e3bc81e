/*
 * Paints one case's background and text colour pair on the takeoff window first, then on the
 * landing window.
 */
#include "windows/options/columncolors.h"

#include "core/appstate.h"
#include "windows/cases/casewindows.h"

void ApplyColumnColors(int column, ui::Color back, ui::Color fore)
{
    if (!CaseNumber(column)) return;
    cases::caseColours().paintCase(MainWindow::Takeoff, column, {back, fore});
    cases::caseColours().paintCase(MainWindow::Landing, column, {back, fore});
}
