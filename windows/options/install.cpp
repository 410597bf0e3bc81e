#include "windows/options/formoptions.h"

#include "weightbalance/ui/wb_links.h"
#include "windows/app/application.h"
#include "windows/landing/landing_links.h"
#include "windows/presentation/services.h"
#include "windows/takeoff/takeoff_links.h"

void InstallDisplayOptions()
{
    presentation::DisplayServices& d = presentation::displayServices();
    d.doCommandInvertBlack = [] { FormOptions::doCommandInvertBlack(); };
    d.doCommandCancelInvertBlack = [] { FormOptions::doCommandCancelInvertBlack(); };
    d.doCommandInvert = [] { FormOptions::doCommandInvert(); };
    d.showOptionsDialog = [] { ui::form<FormOptions>().show(); };
    d.saveSettings = [] { SaveSettings(); };

    // The main windows' closing rule counts a visible dialog; asking must not create it.
    takeoff::takeoffLinks().optionsVisible = [] { return ui::formVisible<FormOptions>(); };
    landing::landingLinks().optionsVisible = [] { return ui::formVisible<FormOptions>(); };
    wbui::wbLinks().optionsVisible = [] { return ui::formVisible<FormOptions>(); };
}
