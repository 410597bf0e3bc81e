#pragma once
// The identification line across the top of the takeoff, landing and enroute windows: one
// text whoever writes it (a window's set-up, its paging, a settings load), so that the pilot
// never reads two headers for the same aircraft.

#include <string>

inline std::string IdentLine(const std::string& aircraftIdent, const std::string& aircraftModel)
{
    return aircraftIdent + ", " + aircraftModel + ", EU OPS (Subpart H)";
}
