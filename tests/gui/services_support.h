#pragma once
// The services a window test installs: display services that do nothing until the test injects
// one, and the application's services with the settings save recorded instead of written.

#include "windows/app/appservices.h"
#include "windows/presentation/services.h"

#include <functional>

// The options dialog not offered and its colouring routines doing nothing.
inline presentation::DisplayServices QuietDisplayServices()
{
    presentation::DisplayServices d;
    d.doCommandInvertBlack = [] {};
    d.doCommandCancelInvertBlack = [] {};
    d.doCommandInvert = [] {};
    d.showOptionsDialog = [] {};
    return d;
}

// The program's services, except that a settings save runs `onSave` (nothing when unset) and
// writes no file.
class RecordedSaves final : public presentation::AppServices {
public:
    std::function<void()> onSave;

    void exitProgram() override { applicationServices().exitProgram(); }
    void saveSettings() override
    {
        if (onSave) onSave();
    }
    void applyConfig() override { applicationServices().applyConfig(); }
    void applySIDUnits() override { applicationServices().applySIDUnits(); }
    reports::WindowsView windowsView() override { return applicationServices().windowsView(); }
};

inline RecordedSaves& recordedSaves()
{
    static RecordedSaves services;
    return services;
}

// For a fixture's SetUp: quiet display services and recorded saves.
inline void InstallTestServices()
{
    presentation::displayServices() = QuietDisplayServices();
    recordedSaves().onSave = nullptr;
    presentation::setAppServices(&recordedSaves());
}

// For a fixture's TearDown: no display services, and the program's own services again.
inline void RemoveTestServices()
{
    presentation::displayServices() = presentation::DisplayServices{};
    recordedSaves().onSave = nullptr;
    presentation::setAppServices(&applicationServices());
}
