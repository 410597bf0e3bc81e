#pragma once
// What the case windows' presentation asks of windows built elsewhere: the options
// dialog's colouring routines and its showing, and the settings save. Each is installed by
// its owner when it exists; an entry not installed does nothing.

#include <functional>

namespace presentation {

struct DisplayServices {
    std::function<void()> doCommandInvertBlack;        // night view on both case windows
    std::function<void()> doCommandCancelInvertBlack;  // day-view base colours on both
    std::function<void()> doCommandInvert;             // colour exchange on the takeoff window
    std::function<void()> showOptionsDialog;           // the display options dialog, modeless
    std::function<void()> saveSettings;                // the settings file, written whole
};

DisplayServices& displayServices();

// Runs a service when it is installed.
inline void call(const std::function<void()>& service)
{
    if (service) service();
}

}  // namespace presentation
