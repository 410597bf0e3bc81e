#pragma once
// A fresh run state for each landing test, and a valid landing case to start from.

#include "core/appstate.h"
#include "requests/landing_request.h"

#include <array>
#include <string>

inline void ResetLandingRun()
{
    App() = AppState{};
    AppState& s = App();
    s.AircraftIdent = "9A-TVR";
    s.AircraftModel = "Tavrin 770/770i";
    s.FormTitle = {"", " (demo)", " (demo)", " (demo)"};
    s.MaxTOWeight = 15000;
    s.MaxLandWeight = 15000;
    s.MinLandWeight = 10000;
    s.MinTOWeight = 10000;
    s.ColumnNo = 1;
    s.SchemeForm = scheme::Landscape;
    s.SchemeFont = scheme::Original;
    s.FormInUse = "Landing";
    s.ColumnBackColor = {0, 0xB3C8C5, 0x808000, 0xC0C0FF};
    s.ColumnForeColor = {0, 0, 0xFFFFFF, 0x400000};
}

// A landing case that passes every check: sea level, standard day, calm, long dry runway.
inline landing::CaseEntry ValidLandingCase(int column)
{
    landing::CaseEntry c;
    c.column = column;
    const std::array<const char*, 16> items = {"",   "0",     "360", "6000", "0", "0", "0",  "29.92", "15",
                                               "360", "0",    "0",   "0",    "0", "0", "14000"};
    for (int k = 1; k <= item::Count; ++k) c.items[k] = items[k];
    c.gravityText = "0";
    return c;
}
