#include "windows/options/columncolors.h"

#include "windows/cases/caseform.h"

#include <vector>

namespace {

void paint(const std::vector<ui::Control*>& targets, ui::Color back, ui::Color fore)
{
    for (ui::Control* c : targets) {
        if (!c) continue;
        c->setBackColor(back);
        c->setForeColor(fore);
    }
}

}  // namespace

void ApplyColumnColors(int column, ui::Color back, ui::Color fore)
{
    if (column < 1 || column > 3) return;
    paint(cases::caseWindow(MainWindow::Takeoff).caseColorTargets(column), back, fore);
    paint(cases::caseWindow(MainWindow::Landing).caseColorTargets(column), back, fore);
}
