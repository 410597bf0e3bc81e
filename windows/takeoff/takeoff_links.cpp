#include "windows/takeoff/takeoff_links.h"

#include "windows/landing/form1l.h"
#include "windows/landing/formdetails.h"
#include "windows/ui/form.h"

namespace takeoff {

TakeoffLinks& takeoffLinks()
{
    // The landing and details windows are part of this folder's family and always there.
    static TakeoffLinks links = [] {
        TakeoffLinks l;
        l.showLanding = [] {
            Form1L& landing = ui::form<Form1L>();
            landing.show();
            landing.SameAsFormLoad();
        };
        l.landingVisible = [] { return ui::formVisible<Form1L>(); };
        l.showDetails = [](const std::string& text) {
            FormDetails& details = ui::form<FormDetails>();
            details.show();
            details.RTBoxDetails.setText(QString::fromStdString(text));
        };
        return l;
    }();
    return links;
}

}  // namespace takeoff
