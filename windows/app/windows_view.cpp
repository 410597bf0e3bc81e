// What the reports read of the main windows.
#include "windows/app/application.h"

#include "core/appstate.h"
#include "windows/enroute/form1e.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"
#include "windows/ui/form.h"

reports::WindowsView ReadMainWindows()
{
    reports::WindowsView v;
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
    if (ui::formLoaded<Form1E>()) v.enroute = ui::form<Form1E>().shownView();
    if (ui::formLoaded<Form1WB>()) v.weightBalance = ui::form<Form1WB>().shownView();
    return v;
}
