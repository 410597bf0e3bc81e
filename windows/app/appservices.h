#pragma once
// The application's own procedures as a window's menu runs them (File > Exit, the settings
// file, the configuration and SID-unit display, what the reports read of the windows).

#include "windows/presentation/services.h"

class ApplicationServices : public presentation::AppServices {
public:
    void exitProgram() override;
    void saveSettings() override;
    void applyConfig() override;
    void applySIDUnits() override;
    reports::WindowsView windowsView() override;
};

ApplicationServices& applicationServices();
