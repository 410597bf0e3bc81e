#include "windows/app/appservices.h"

#include "windows/app/application.h"

#include "core/appstate.h"

// File > Exit of the main window in use (each of them names itself in use before it asks).
void ApplicationServices::exitProgram() { EndProgramFrom(WindowInUse(App()).value_or(MainWindow::Enroute)); }
void ApplicationServices::saveSettings() { SaveSettings(); }
void ApplicationServices::applyConfig() { ApplyConfig(KeptResults::TakenOff); }
void ApplicationServices::applySIDUnits() { ApplySIDUnits(); }
reports::WindowsView ApplicationServices::windowsView() { return ReadMainWindows(); }

ApplicationServices& applicationServices()
{
    static ApplicationServices services;
    return services;
}
