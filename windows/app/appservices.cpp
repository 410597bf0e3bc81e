#include "windows/app/appservices.h"

#include "windows/app/application.h"

void ApplicationServices::exitProgram() { SaveSettingsAndEnd(); }
void ApplicationServices::saveSettings() { SaveSettings(); }
void ApplicationServices::applyConfig() { ApplyConfig(KeptResults::TakenOff); }
void ApplicationServices::applySIDUnits() { ApplySIDUnits(); }
reports::WindowsView ApplicationServices::windowsView() { return ReadMainWindows(); }

ApplicationServices& applicationServices()
{
    static ApplicationServices services;
    return services;
}
