#include "windows/options/columncolors.h"

#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"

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
    paint(ui::form<Form1T>().caseColorTargets(column), back, fore);
    paint(ui::form<Form1L>().caseColorTargets(column), back, fore);
}
