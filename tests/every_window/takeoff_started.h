// The program started as the pilot finds it on its first window, the takeoff case, with the
// terms already agreed and the splash gone, for the checks over every window it lists.
#pragma once

#include "tests/gui/programfolder.h"

#include "windows/app/application.h"

#include <QApplication>

// Lets the events a step queued run: shows, layouts, focus.
inline void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

class TakeoffStarted : public ProgramFolder {
protected:
    void start()
    {
        setLine(2, "#FALSE#");
        setLine(4, "\"Takeoff\"");
        Main(folder.string());
        desktop.clock.advance(533);
        settle();
    }
};
