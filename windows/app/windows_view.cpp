// What the reports, the airport data window and the options dialog read and fill of the main
// windows.
#include "core/appstate.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/app/navigator.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"

#include <stdexcept>

namespace {

using reports::StationView;
using reports::WeightBalanceView;
using reports::WindowsView;

std::string str(const QString& s) { return s.toStdString(); }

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
    // The warning goes with the figures of the request that showed it: a switch builds the
    // window again with empty labels, while its case's results are still the ones printed.
    for (int n = 1; n <= 3; ++n) {
        v.takeoff[n].warning = App().TORequestKept[n].warning;
        v.landing[n].warning = App().LandRequestKept[n].warning;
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
