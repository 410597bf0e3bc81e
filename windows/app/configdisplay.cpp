#include "core/appstate.h"
#include "core/cabin_configs.h"
#include "core/identline.h"
#include "requests/enroute_request.h"
#include "windows/weightbalance/form1wb.h"
#include "windows/app/application.h"
#include "windows/enroute/form1e.h"
#include "windows/landing/form1l.h"
#include "windows/takeoff/form1t.h"

namespace {

// The menu captions of the cabins, in the order of their names.
constexpr std::array<const char*, ConfigNames.size()> configCaptions = {
    "Passenger Configuration", "Cargo Configuration", "Ambulance Configuration", "Other Configuration"};

QString header(const char* head, const AppState& s)
{
    return QString::fromLatin1(head) + QString::fromStdString(s.AircraftIdent) + "\r\n\r\n";
}

// The empty headers of a case window's three result boxes: `head` and the case number.
std::array<QString, 3> headers(const char* head, const AppState& s)
{
    std::array<QString, 3> h;
    for (int n = 1; n <= 3; ++n) h[n - 1] = header((std::string(head) + std::to_string(n) + ", For  ").c_str(), s);
    return h;
}

}  // namespace

// Each window shows the configuration, the headers and the identification on its own controls.
void ApplyConfig(KeptResults results)
{
    const AppState& s = App();
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(ConfigNames.size()); ++i)
        if (s.ConfigName == ConfigNames[static_cast<std::size_t>(i)]) chosen = i;
    if (chosen >= 0) {
        ui::form<Form1WB>().ShowConfiguration(chosen + 1, QString::fromLatin1(configCaptions[static_cast<std::size_t>(chosen)]));
        ui::form<Form1T>().ShowConfiguration(chosen + 1);
        ui::form<Form1L>().ShowConfiguration(chosen + 1);
    }

    ui::form<Form1WB>().SameAsFormLoadWhenChanged();

    Form1T& t = ui::form<Form1T>();
    Form1L& l = ui::form<Form1L>();
    Form1E& e = ui::form<Form1E>();
    // Window, Details and card agree: a configuration chosen takes the results off the reports
    // too, before the boxes take their headers.
    if (results == KeptResults::TakenOff) {
        t.takeKeptResultsOff();
        l.takeKeptResultsOff();
        e.takeKeptResultOff();
    }
    // The headers the windows' own Clear leaves: one caption case at the start and after a Clear.
    t.ShowResultHeaders(headers("TAKEOFF - ", s));
    l.ShowResultHeaders(headers("LANDING - ", s));
    // So do the findings the windows keep for their Details: an open details window never lists
    // those of a result no longer shown.
    t.resultsReset();
    l.resultsReset();
    e.ShowResultHeader(QString::fromStdString(enroute::ClearedHeader(s.AircraftIdent)));
    // A settings load builds the windows anew: each result comes back beside its entries.
    if (results == KeptResults::ShownAgain) {
        t.showKeptResults();
        l.showKeptResults();
        e.showKeptResult();
    }

    const QString ident = QString::fromStdString(IdentLine(s.AircraftIdent, s.AircraftModel));
    t.ShowIdent(ident);
    l.ShowIdent(ident);
    e.ShowIdent(ident);
}

void ApplySIDUnits() { ui::form<Form1T>().ShowSIDUnit(App().SIDGradientPercent); }
