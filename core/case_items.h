#pragma once
// The input items of a takeoff or landing case, each named once. An item's number is its row
// on both case windows, its line within a case's block of the settings file and its index in
// every array of item texts; the table gives what the windows and cards show of it. The
// per-window bounds (requests/item_bounds.h) and the key order read the items by these names.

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

// The items of a case, numbered 1..Count: the bound of every loop over a case's items, on
// both windows and in their requests.
inline constexpr int Count = 15;

// The texts of a case's items; element 0 is never used.
using Texts = std::array<std::string, Count + 1>;

// The frame of a case window an item's row stands in, in the order the window shows them from
// top to bottom. Its slot there is its place among the frame's items in number order; its place
// in the Tab order and the keys' route is where the window shows it, frame by frame and slot by
// slot, so that an item added to a frame is reached among that frame's rows whatever number
// the settings file gives it.
enum class Frame { Airport, Weather, ObstacleSid, Case };

// The rows a window shows or hides together. Up, Down and Enter pass over the rows of a group
// the window hides (the takeoff window's SID and obstacle rows while their boxes are unticked;
// the landing window shows neither, nor the runway extensions in case 1).
enum class Group { None, RunwayExtension, Sid, Obstacle };

struct Traits {
    Id id;
    const char* caption;    // the row's label on both windows; empty: the window sets its own
    Frame frame;
    const char* cardLabel;  // the card's line for it; empty: the card labels it itself, or prints none
    const char* cardUnit;   // after the figure on a card; empty: the unit follows the entry
    const char* faultLine;  // the line a request refuses the box with, in both windows
    Group group;
};

// The items in number order.
inline constexpr Traits Table[] = {
    {FieldElev, "Field Elevation (ft)", Frame::Airport, "Field Elevation...... ", " ft", "Field Elevation",
     Group::None},
    {RwyHeading, "Runway Heading (deg)", Frame::Airport, "Runway Heading.......  ", " Deg", "Runway Heading",
     Group::None},
    {RwyLength, "Runway Length (ft)", Frame::Airport, "Runway Length........ ", " ft", "Runway Length",
     Group::None},
    {Stopway, "Stopway (ft)", Frame::Airport, "Stopway .............. ", " ft", "Stopway Length",
     Group::RunwayExtension},
    {Clearway, "Clearway(ft)", Frame::Airport, "Clearway ............. ", " ft", "Clearway",
     Group::RunwayExtension},
    {RwySlope, "Runway Slope (%)", Frame::Airport, "Runway Slope.........  ", " %", "Runway Slope",
     Group::None},
    {Altimeter, "Altimeter Setting", Frame::Weather, "", "", "Altimeter Setting",
     Group::None},
    {OAT, "Temperature (deg C)", Frame::Weather, "Temperature..........  ", " \xC2\xBA" "C", "Temperature",
     Group::None},
    {WindDir, "Wind Direction (deg)", Frame::Weather, "Wind Direction.......  ", " Deg", "Wind Direction",
     Group::None},
    {WindSpeed, "Wind Speed (Kts)", Frame::Weather, "Wind Speed...........  ", " Kts", "Wind Speed",
     Group::None},
    {SIDGradient, "", Frame::ObstacleSid, "Required SID Grd..... ", "", "SID Gradient",
     Group::Sid},
    {SIDAltitude, "To Altitude (msl)", Frame::ObstacleSid, "SID Altitude......... ", " ft", "SID Altitude",
     Group::Sid},
    {ObsHeight, "Obstacle True Height (ft)", Frame::ObstacleSid, "Obstacle True Height. ", " ft", "Obstacle Height",
     Group::Obstacle},
    {ObsDist, "Obstacle Distance (ft)", Frame::ObstacleSid, "Obstacle Distance.... ", " ft", "Obstacle Distance",
     Group::Obstacle},
    {Weight, "Weight (lb)", Frame::Case, "", "", "Weight",
     Group::None},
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

// The items in the order of the Tab key and the keys' route: by frame, then by number.
constexpr std::array<Id, Count> routeOrder()
{
    std::array<Id, Count> order{};
    int at = 0;
    for (const Frame f : {Frame::Airport, Frame::Weather, Frame::ObstacleSid, Frame::Case})
        for (const Traits& t : Table)
            if (t.frame == f) order[static_cast<std::size_t>(at++)] = t.id;
    return order;
}
inline constexpr std::array<Id, Count> Route = routeOrder();

// The place (1..Count) of item `k` (1..Count) on the route, and the item at place `p`.
constexpr int routePlace(int k)
{
    for (int p = 1; p <= Count; ++p)
        if (Route[static_cast<std::size_t>(p - 1)] == k) return p;
    return k;
}
constexpr int atRoutePlace(int p) { return Route[static_cast<std::size_t>(p - 1)]; }

}  // namespace item
