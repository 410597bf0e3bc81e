/*
 * Gives the Print and Save Output entries of the takeoff, landing, enroute and weight-and-balance
 * windows the same two actions, each showing one shared dialog.
 */
#include "reports/ui/report_links.h"

#include "reports/ui/formfilesave.h"
#include "reports/ui/formprint.h"
#include "weightbalance/ui/wb_links.h"
#include "windows/enroute/enroute_links.h"
#include "windows/landing/landing_links.h"
#include "windows/takeoff/takeoff_links.h"

void InstallReportLinks()
{
    // Single instances: showing an open window again brings it forward as it is.
    const auto showPrintOptions = [] { ui::form<FormPrint>().show(); };
    const auto showSaveOutput = [] { ui::form<FormFileSave>().show(); };
    // Every window's link table gets the same two callables, so Print from any of the four windows
    // opens the one printing-options dialog.
    takeoff::takeoffLinks().showPrintOptions = showPrintOptions;
    takeoff::takeoffLinks().showSaveOutput = showSaveOutput;
    landing::landingLinks().showPrintOptions = showPrintOptions;
    landing::landingLinks().showSaveOutput = showSaveOutput;
    enroute::enrouteLinks().showPrintOptions = showPrintOptions;
    enroute::enrouteLinks().showSaveOutput = showSaveOutput;
    wbui::wbLinks().showPrintOptions = showPrintOptions;
    wbui::wbLinks().showSaveOutput = showSaveOutput;
}
