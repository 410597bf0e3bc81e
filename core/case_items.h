#pragma once
// The input items of a takeoff or landing case, each named once. An item's number is its row
// on both case windows, its line within a case's block of the settings file and its index in
// every array of item texts; the table gives what the windows and cards show of it. The
// per-window checks (bounds, faults) and the key order read the items by these names.

#include <array>
#include <iterator>
#include <string>

namespace item {

enum Id : int {
    FieldElev = 1,
    RwyHeading = 2,
    RwyLength = 3,
    Stopway = 4,
    Clearway = 5,
    RwySlope = 6,
    Altimeter = 7,
    OAT = 8,
    WindDir = 9,
    WindSpeed = 10,
    SIDGradient = 11,
    SIDAltitude = 12,
    ObsHeight = 13,
    ObsDist = 14,
    Weight = 15,
};

// The items of a case, numbered 1..Count.
inline constexpr int Count = 15;

// The texts of a case's items; element 0 is never used.
using Texts = std::array<std::string, Count + 1>;

// The frame of a case window an item's row stands in.
enum class Frame { Airport, Weather, ObstacleSid, Case };

struct Traits {
    Id id;
    const char* caption;    // the row's label on both windows; empty: the window sets its own
    Frame frame;
    const char* cardLabel;  // the card's line for it; empty: the card labels it itself, or prints none
    const char* cardUnit;   // after the figure on a card; empty: the unit follows the entry
};

// The items in number order.
inline constexpr Traits Table[] = {
    {FieldElev, "Field Elevation (ft)", Frame::Airport, "Field Elevation...... ", " ft"},
    {RwyHeading, "Runway Heading (deg)", Frame::Airport, "Runway Heading.......  ", " Deg"},
    {RwyLength, "Runway Length (ft)", Frame::Airport, "Runway Length........ ", " ft"},
    {Stopway, "Stopway (ft)", Frame::Airport, "Stopway .............. ", " ft"},
    {Clearway, "Clearway(ft)", Frame::Airport, "Clearway ............. ", " ft"},
    {RwySlope, "Runway Slope (%)", Frame::Airport, "Runway Slope.........  ", " %"},
    {Altimeter, "Altimeter Setting", Frame::Weather, "", ""},
    {OAT, "Temperature (deg C)", Frame::Weather, "Temperature..........  ", " \xC2\xBA" "C"},
    {WindDir, "Wind Direction (deg)", Frame::Weather, "Wind Direction.......  ", " Deg"},
    {WindSpeed, "Wind Speed (Kts)", Frame::Weather, "Wind Speed...........  ", " Kts"},
    {SIDGradient, "", Frame::ObstacleSid, "Required SID Grd..... ", ""},
    {SIDAltitude, "To Altitude (msl)", Frame::ObstacleSid, "SID Altitude......... ", " ft"},
    {ObsHeight, "Obstacle True Height (ft)", Frame::ObstacleSid, "Obstacle True Height. ", " ft"},
    {ObsDist, "Obstacle Distance (ft)", Frame::ObstacleSid, "Obstacle Distance.... ", " ft"},
    {Weight, "Weight (lb)", Frame::Case, "", ""},
};
static_assert(std::size(Table) == Count);

constexpr bool numberedInOrder()
{
    for (int k = 1; k <= Count; ++k)
        if (Table[k - 1].id != k) return false;
    return true;
}
static_assert(numberedInOrder());

// The row of an item.
constexpr const Traits& traitsOf(Id id) { return Table[id - 1]; }

// The item numbered k (1..Count).
constexpr Id fromNumber(int k) { return static_cast<Id>(k); }

}  // namespace item
