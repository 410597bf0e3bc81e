// What the reports read of the main windows.
#include "windows/app/application.h"

#include "core/appstate.h"
#include "windows/enroute/form1e.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"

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

reports::WindowsView ReadMainWindows()
{
    WindowsView v;
    // The warning goes with the figures of the request that showed it: a switch builds the
    // window again with empty labels, while its case's results are still the ones printed.
    for (int n = 1; n <= 3; ++n) {
        v.takeoff[n].warning = App().TORequestKept[n].warning;
        v.landing[n].warning = App().LandRequestKept[n].warning;
    }
    // The entries a card prints are those on screen; the composer prints results beside them
    // only when they are what the results were computed from.
    if (ui::formLoaded<Form1T>())
        for (int n = 1; n <= 3; ++n) v.takeoff[n].shown = ui::form<Form1T>().shownRequest(n);
    if (ui::formLoaded<Form1L>())
        for (int n = 1; n <= 3; ++n) v.landing[n].shown = ui::form<Form1L>().shownRequest(n);
    if (ui::formLoaded<Form1E>()) {
        Form1E& e = ui::form<Form1E>();
        reports::EnrouteView& shown = v.enroute.emplace();
        for (int k = 1; k <= 4; ++k) shown.boxes[k] = str(e.Text1(k).text());
        shown.extended = e.OptionEAI2.value();
    }
    if (ui::formLoaded<Form1WB>()) {
        const Form1WB& f = ui::form<Form1WB>();
        const AppState& s = App();
        WeightBalanceView& wb = v.weightBalance;
        wb.computed = f.LoadingComputed();
        wb.warningVisible = f.LabelWarning.visible();
        wb.bow = str(f.TextBOW.text());
        wb.bowArm = str(f.TextBOWarm.text());
        wb.seats = stations(f.LabelSeat1, f.TextSeat1, s.NumSeats);
        wb.baggs = stations(f.LabelBagg1, f.TextBagg1, s.NumBaggs);
        wb.fuel = {{{str(f.LabelFuel1.caption()), str(f.TextFuel1.text())},
                    {str(f.LabelFuel2.caption()), str(f.TextFuel2.text())},
                    {str(f.LabelFuel3.caption()), str(f.TextFuel3.text())}}};
    }
    return v;
}
