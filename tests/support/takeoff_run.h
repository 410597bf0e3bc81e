#pragma once
// A fresh run state for a takeoff request test, and a valid case to start from: sea level,
// 15 degC, calm, a 5000-ft dry runway, 12000 lb.

#include "core/appstate.h"
#include "requests/takeoff_request.h"

inline AppState FreshTakeoffState()
{
    AppState s;
    s.MinTOWeight = 10000;
    s.MaxTOWeight = 15000;
    s.AircraftIdent = "9A-BTN";
    return s;
}

inline takeoff::CaseEntry ValidTakeoffCase(int column)
{
    takeoff::CaseEntry c;
    c.column = column;
    const char* items[] = {"", "0", "90", "5000", "0", "0", "0", "29.92", "15", "90", "0",
                           "0", "0", "0", "0", "12000"};
    for (int k = 1; k <= item::Count; ++k) c.items[k] = items[k];
    c.depthText = "0";
    c.obstacleTicked = c.sidTicked = false;
    return c;
}
