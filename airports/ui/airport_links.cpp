#include "airports/ui/airport_links.h"

#include "airports/ui/frmarptdb.h"
#include "airports/ui/frmdbupdate.h"
#include "windows/landing/landing_links.h"
#include "windows/takeoff/takeoff_links.h"

void InstallAirportLinks()
{
    // The opener disables itself first; the airport data window re-enables it when it closes.
    const auto showAirportData = [] { ui::form<FrmArptDB>().show(); };
    // Shown beside the opener, which stays enabled.
    const auto showDatabaseUpdate = [] { ui::form<FrmDbUpdate>().show(); };
    takeoff::takeoffLinks().showAirportData = showAirportData;
    takeoff::takeoffLinks().showDatabaseUpdate = showDatabaseUpdate;
    landing::landingLinks().showAirportData = showAirportData;
    landing::landingLinks().showDatabaseUpdate = showDatabaseUpdate;
}
