// What the reports, the airport data window and the options dialog read and fill of the main
// windows.
#include "core/appstate.h"
#include "weightbalance/ui/form1wb.h"
#include "windows/app/navigator.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"

#include <stdexcept>

namespace {

using reports::LandingCaseView;
using reports::StationView;
using reports::TakeoffCaseView;
using reports::WeightBalanceView;
using reports::WindowsView;

std::string str(const QString& s) { return s.toStdString(); }

TakeoffCaseView takeoffCaseView(const ui::CheckBox& sid, const ui::CheckBox& obs, const ui::OptionButton& flapsUp,
                            const ui::OptionButton& flapsAppr, const ui::OptionButton& eaiOff,
                            const ui::OptionButton& eaiOn, const ui::OptionButton& bleedOff,
                            const ui::OptionButton& bleedOn, const ui::Label& warning)
{
    TakeoffCaseView c;
    c.sidTicked = sid.value() == 1;
    c.obstacleTicked = obs.value() == 1;
    c.flapsUp = flapsUp.value();
    c.flapsApproach = flapsAppr.value();
    c.antiIceOff = eaiOff.value();
    c.antiIceOn = eaiOn.value();
    c.bleedOff = bleedOff.value();
    c.bleedOn = bleedOn.value();
    c.warning = str(warning.caption());
    return c;
}

LandingCaseView landingCaseView(const ui::OptionButton& vref, const ui::OptionButton& vref10,
                            const ui::OptionButton& eaiOff, const ui::OptionButton& eaiOn,
                            const ui::OptionButton& eaiAccum, const ui::Label& warning)
{
    LandingCaseView c;
    c.vref = vref.value();
    c.vrefPlus10 = vref10.value();
    c.antiIceOff = eaiOff.value();
    c.antiIceOn = eaiOn.value();
    c.antiIceAccumulation = eaiAccum.value();
    c.warning = str(warning.caption());
    return c;
}

// Stations 1..count of a label array and its entry boxes; a missing element reads empty.
std::vector<StationView> stations(const ui::ControlArray<ui::Label>& labels,
                                  const ui::ControlArray<ui::TextBox>& boxes, int count)
{
    std::vector<StationView> list;
    for (int i = 1; i <= count; ++i) {
        StationView st;
        if (labels.exists(i)) st.caption = str(labels(i).caption());
        if (boxes.exists(i)) st.text = str(boxes(i).text());
        list.push_back(st);
    }
    return list;
}

}  // namespace

reports::WindowsView AppNavigator::windowsView()
{
    WindowsView v;
    if (ui::formLoaded<Form1T>()) {
        const Form1T& f = ui::form<Form1T>();
        v.takeoff[1] = takeoffCaseView(f.CheckSID1, f.CheckObs1, f.OptionFlaps1, f.OptionFlaps2, f.OptionEAI1,
                                   f.OptionEAI2, f.Option1Bld1, f.Option1Bld2, f.LabelWarning);
        v.takeoff[2] = takeoffCaseView(f.CheckSID2, f.CheckObs2, f.Option2Flaps1, f.Option2Flaps2, f.Option2EAI1,
                                   f.Option2EAI2, f.Option2Bld1, f.Option2Bld2, f.LabelWarning2);
        v.takeoff[3] = takeoffCaseView(f.CheckSID3, f.CheckObs3, f.Option3Flaps1, f.Option3Flaps2, f.Option3EAI1,
                                   f.Option3EAI2, f.Option3Bld1, f.Option3Bld2, f.LabelWarning3);
    }
    if (ui::formLoaded<Form1L>()) {
        const Form1L& f = ui::form<Form1L>();
        v.landing[1] = landingCaseView(f.Option1Vref, f.Option1Vref10, f.OptionEAI1, f.OptionEAI2, f.OptionEAI3,
                                   f.LabelWarning);
        v.landing[2] = landingCaseView(f.Option2Vref, f.Option2Vref10, f.Option2EAI1, f.Option2EAI2, f.Option2EAI3,
                                   f.LabelWarning2);
        v.landing[3] = landingCaseView(f.Option3Vref, f.Option3Vref10, f.Option3EAI1, f.Option3EAI2, f.Option3EAI3,
                                   f.LabelWarning3);
    }
    if (ui::formLoaded<Form1E>()) {
        const Form1E& f = ui::form<Form1E>();
        v.enroute.vanesRetracted = f.OptionEAI1.value();
        v.enroute.vanesExtended = f.OptionEAI2.value();
    }
    if (ui::formLoaded<Form1WB>()) {
        const Form1WB& f = ui::form<Form1WB>();
        const AppState& s = App();
        WeightBalanceView& wb = v.weightBalance;
        wb.computed = f.LoadingComputed();
        wb.warningVisible = f.LabelWarning.visible();
        wb.seats = stations(f.LabelSeat1, f.TextSeat1, s.NumSeats);
        wb.baggs = stations(f.LabelBagg1, f.TextBagg1, s.NumBaggs);
        wb.fuel = {{{str(f.LabelFuel1.caption()), str(f.TextFuel1.text())},
                    {str(f.LabelFuel2.caption()), str(f.TextFuel2.text())},
                    {str(f.LabelFuel3.caption()), str(f.TextFuel3.text())}}};
    }
    return v;
}

ui::Form* AppNavigator::loadedMainWindow(MainWindow w)
{
    switch (w) {
    case MainWindow::Takeoff: return ui::formLoaded<Form1T>() ? &ui::form<Form1T>() : nullptr;
    case MainWindow::Landing: return ui::formLoaded<Form1L>() ? &ui::form<Form1L>() : nullptr;
    case MainWindow::WB: return ui::formLoaded<Form1WB>() ? &ui::form<Form1WB>() : nullptr;
    case MainWindow::Enroute: return ui::formLoaded<Form1E>() ? &ui::form<Form1E>() : nullptr;
    }
    return nullptr;
}


cases::CaseForm* AppNavigator::caseWindowInUse()
{
    const std::optional<MainWindow> inUse = WindowInUse(App());
    if (inUse == MainWindow::Takeoff) return &ui::form<Form1T>();
    if (inUse == MainWindow::Landing) return &ui::form<Form1L>();
    return nullptr;
}

cases::CaseForm& AppNavigator::caseWindow(MainWindow which)
{
    if (which == MainWindow::Takeoff) return ui::form<Form1T>();
    if (which == MainWindow::Landing) return ui::form<Form1L>();
    throw std::logic_error("not a case window");
}

std::optional<std::array<QString, 5>> AppNavigator::airportCaseInUse()
{
    const std::array<ui::TextBox*, 5> boxes = airportBoxesInUse();
    if (!boxes[0]) return std::nullopt;
    std::array<QString, 5> texts;
    for (std::size_t i = 0; i < boxes.size(); ++i) texts[i] = boxes[i]->text();
    return texts;
}

void AppNavigator::setAirportCaseInUse(const std::array<QString, 5>& texts)
{
    const std::array<ui::TextBox*, 5> boxes = airportBoxesInUse();
    if (!boxes[0]) return;
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(texts[i]);
}

std::array<ui::TextBox*, 5> AppNavigator::airportBoxesInUse()
{
    const int n = App().ColumnNo;
    const std::optional<MainWindow> inUse = WindowInUse(App());
    if (n < 1 || n > 3) return {};
    ui::ControlArray<ui::TextBox>* items = nullptr;
    ui::ControlArray<ui::TextBox>* info = nullptr;
    if (inUse == MainWindow::Takeoff) {
        Form1T& f = ui::form<Form1T>();
        items = &f.inputs(n);
        info = &f.TextInfo;
    } else if (inUse == MainWindow::Landing) {
        Form1L& f = ui::form<Form1L>();
        items = &f.inputs(n);
        info = &f.TextInfo;
    } else {
        return {};
    }
    return {&(*items)(1), &(*items)(2), &(*items)(3), &(*items)(6), &(*info)(n)};
}
