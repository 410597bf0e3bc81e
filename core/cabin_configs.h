#pragma once
// The cabin configurations, by the names the settings file and the menus give them; each has
// its own cabin file.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 4> ConfigNames{"Config1", "Config2", "Config3", "Config4"};

// The baggage station of each configuration (in the order of ConfigNames) that is the
// tailcone compartment, as the cabins are installed: the configuration window holds it to
// its stated maximum whatever the loadmaster calls it.
inline constexpr std::array<int, 4> TailconeBaggageStation{2, 6, 3, 2};

constexpr bool IsConfigName(std::string_view name)
{
    for (std::string_view n : ConfigNames)
        if (n == name) return true;
    return false;
}
