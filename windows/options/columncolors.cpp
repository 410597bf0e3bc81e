#include "windows/options/columncolors.h"

#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"

#include <vector>

namespace {

// The landing window's controls that carry a case's colours, in colouring order.
std::vector<ui::Control*> landingTargets(Form1L& f, int column)
{
    switch (column) {
    case 1:
        return {&f.Frame0, &f.Frame1VrefInc, &f.Frame1EAI, &f.OptionEAI1, &f.OptionEAI2, &f.OptionEAI3,
                &f.Option1Vref, &f.Option1Vref10};
    case 2:
        return {&f.Frame1, &f.Frame2VrefInc, &f.Frame2EAI, &f.Option2EAI1, &f.Option2EAI2, &f.Option2EAI3,
                &f.Option2Vref, &f.Option2Vref10};
    default:
        return {&f.Frame2, &f.Frame3VrefInc, &f.Frame3EAI, &f.Option3EAI1, &f.Option3EAI2, &f.Option3EAI3,
                &f.Option3Vref, &f.Option3Vref10};
    }
}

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

    Form1L& landing = ui::form<Form1L>();
    std::vector<ui::Control*> targets = landingTargets(landing, column);
    if (landing.TextInfo.exists(column)) targets.push_back(&landing.TextInfo(column));
    paint(targets, back, fore);
}
