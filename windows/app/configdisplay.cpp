#include "core/appstate.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"

namespace {

struct ConfigEntry {
    const char* name;
    const char* caption;
};

constexpr ConfigEntry configs[] = {
    {"Config1", "Passenger Configuration"},
    {"Config2", "Cargo Configuration"},
    {"Config3", "Ambulance Configuration"},
    {"Config4", "Other Configuration"},
};

template <class F>
void tickConfig(F& f, int chosen)
{
    ui::MenuItem* items[] = {&f.mnuConfig1, &f.mnuConfig2, &f.mnuConfig3, &f.mnuConfig4};
    for (int i = 0; i < 4; ++i) items[i]->setChecked(i == chosen);
}

QString header(const char* head, const AppState& s)
{
    return QString::fromLatin1(head) + QString::fromStdString(s.AircraftIdent) + "\r\n\r\n";
}

}  // namespace

void ApplyConfig()
{
    const AppState& s = App();
    int chosen = -1;
    for (int i = 0; i < 4; ++i)
        if (s.ConfigName == configs[i].name) chosen = i;
    if (chosen >= 0) {
        Form1WB& wb = ui::form<Form1WB>();
        tickConfig(wb, chosen);
        tickConfig(ui::form<Form1T>(), chosen);
        tickConfig(ui::form<Form1L>(), chosen);
        wb.LabelWhatConfig.setCaption(configs[chosen].caption);
    }

    ui::form<Form1WB>().SameAsFormLoad();

    Form1T& t = ui::form<Form1T>();
    t.TextOutputA.setText(header("TAKEOFF - 1, For  ", s));
    t.TextOutputA2.setText(header("TAKEOFF - 2, For  ", s));
    t.TextOutputA3.setText(header("TAKEOFF - 3, For  ", s));
    Form1L& l = ui::form<Form1L>();
    l.TextOutputA.setText(header("Landing - 1, For  ", s));
    l.TextOutputA2.setText(header("Landing - 2, For  ", s));
    l.TextOutputA3.setText(header("Landing - 3, For  ", s));
    // The whole result of each case goes with box A: its speeds and gradients in box B, and its
    // limiting factor or all-clear on the label.
    for (cases::CaseForm* f : {static_cast<cases::CaseForm*>(&t), static_cast<cases::CaseForm*>(&l)})
        for (int n = 1; n <= 3; ++n) {
            f->resultBoxB(n).setText(QString());
            f->emptyWarning(n);
        }
    // So do the findings the windows keep for their Details: an open details window never lists
    // those of a result no longer shown.
    t.resultsReset();
    l.resultsReset();
    Form1E& e = ui::form<Form1E>();
    e.TextOutputA.setText(header("En-Route, For  ", s));

    const QString ident = QString::fromStdString(s.AircraftIdent + ", " + s.AircraftModel);
    t.LabelIdent1.setCaption(ident);
    t.LabelIdent2.setCaption(ident);
    t.LabelIdent3.setCaption(ident);
    l.LabelIdent1.setCaption(ident);
    l.LabelIdent2.setCaption(ident);
    l.LabelIdent3.setCaption(ident);
    e.LabelIdent1.setCaption(ident);
}

void ApplySIDUnits()
{
    const bool percent = App().SIDGradientPercent;
    Form1T& t = ui::form<Form1T>();
    t.mnuOptionsSIDperc.setChecked(percent);
    t.mnuOptionsSIDftnm.setChecked(!percent);
    const QString caption = percent ? QStringLiteral("Reqired SID Gradient (%)")
                                    : QStringLiteral("Reqired SID Gradient (ft/Nm)");
    t.Label1(11).setCaption(caption);
    t.Label2(11).setCaption(caption);
    t.Label3(11).setCaption(caption);
}
