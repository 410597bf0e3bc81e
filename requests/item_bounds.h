#pragma once
// The figures each input item's box takes, one table per window: a figure outside them is
// refused at Go with the item's fault line (item::Traits::faultLine). The takeoff cases read
// different charts, so their runway, stopway and SID gradient bounds differ by case; the
// landing cases share theirs. Checks that compare one box with another (a clearway against
// the runway, an obstacle beyond the runway, a SID altitude above the field) are not bounds
// and stay with the request that runs them.
// Plain code.

#include "core/appstate.h"
#include "core/case_items.h"
#include "core/casehelpers.h"

#include <array>
#include <iterator>
#include <limits>
#include <string>

namespace cases {

inline constexpr double Unbounded = std::numeric_limits<double>::infinity();

// The figures from low to high, both ends included; a side without a bound is infinite. The
// default range takes no figure.
struct Range {
    double low = Unbounded;
    double high = -Unbounded;
    constexpr bool holds(double v) const { return v >= low && v <= high; }
    constexpr bool empty() const { return !(low <= high); }
};

// Where a row's bounds come from.
enum class BoundsFrom {
    None,             // the box has no bounds of its own, or the window does not read it
    Fixed,            // byCase
    GradientOption,   // byCase in percent, ftPerNm in ft per NM, as the options show the gradient
    AircraftWeights,  // the aircraft's least weight (takeoff or landing) to its greatest takeoff weight
};

struct ItemBounds {
    item::Id id;
    BoundsFrom from;
    std::array<Range, 3> byCase{};   // cases 1, 2 and 3
    std::array<Range, 3> ftPerNm{};  // GradientOption only
    Range alsoTaken{};               // a second range the box takes besides the case's
};

namespace detail {
constexpr std::array<Range, 3> everyCase(Range r) { return {r, r, r}; }
}  // namespace detail

// The takeoff window's bounds, in item order.
inline constexpr ItemBounds TakeoffBounds[] = {
    {item::FieldElev, BoundsFrom::Fixed, detail::everyCase({-1000, Unbounded})},
    {item::RwyHeading, BoundsFrom::Fixed, detail::everyCase({0, 360})},
    {item::RwyLength, BoundsFrom::Fixed, {{{1100, 18100}, {1200, 18100}, {1200, 16100}}}},
    // A stopway or clearway is a length: none is shorter than nothing.
    {item::Stopway, BoundsFrom::Fixed, {{{0, 9000}, {0, 16100}, {0, 16100}}}},
    {item::Clearway, BoundsFrom::Fixed, detail::everyCase({0, Unbounded})},
    {item::RwySlope, BoundsFrom::Fixed, detail::everyCase({-2, 2})},
    // The unit of a setting is read from its figure: either range is taken.
    {item::Altimeter, BoundsFrom::Fixed, detail::everyCase({LowestInHg, HighestInHg}), {}, {LowestHpa, HighestHpa}},
    {item::OAT, BoundsFrom::Fixed, detail::everyCase({-45, 55})},
    {item::WindDir, BoundsFrom::Fixed, detail::everyCase({0, 360})},
    // A wind has no sign, and no surface wind report gives a speed above 99 kt as a figure
    // (100 kt and above is reported as "P99KT").
    {item::WindSpeed, BoundsFrom::Fixed, detail::everyCase({0, 99})},
    // A SID climbs, no steeper than the charts of the case.
    {item::SIDGradient, BoundsFrom::GradientOption, {{{0, 13.7}, {0, 12}, {0, 13}}},
     {{{0, 832}, {0, 787}, {0, 887}}}},
    {item::SIDAltitude, BoundsFrom::None},
    // The highest obstacle the obstacle charts take; its least distance is the runway's length.
    {item::ObsHeight, BoundsFrom::Fixed, detail::everyCase({0, 1500})},
    {item::ObsDist, BoundsFrom::Fixed, detail::everyCase({-Unbounded, 80000})},
    {item::Weight, BoundsFrom::AircraftWeights},
};

// The landing window's bounds, in item order. Runways up to the longest a takeoff case takes
// are accepted: one longer than the landing charts cover is computed at their longest.
inline constexpr ItemBounds LandingBounds[] = {
    {item::FieldElev, BoundsFrom::Fixed, detail::everyCase({-1000, Unbounded})},
    {item::RwyHeading, BoundsFrom::Fixed, detail::everyCase({0, 360})},
    {item::RwyLength, BoundsFrom::Fixed, detail::everyCase({1200, 18100})},
    {item::Stopway, BoundsFrom::None},
    {item::Clearway, BoundsFrom::None},
    {item::RwySlope, BoundsFrom::Fixed, detail::everyCase({-2, 2})},
    {item::Altimeter, BoundsFrom::Fixed, detail::everyCase({LowestInHg, HighestInHg}), {}, {LowestHpa, HighestHpa}},
    {item::OAT, BoundsFrom::Fixed, detail::everyCase({-45, 55})},
    {item::WindDir, BoundsFrom::Fixed, detail::everyCase({0, 360})},
    {item::WindSpeed, BoundsFrom::Fixed, detail::everyCase({0, 99})},
    {item::SIDGradient, BoundsFrom::None},
    {item::SIDAltitude, BoundsFrom::None},
    {item::ObsHeight, BoundsFrom::None},
    {item::ObsDist, BoundsFrom::None},
    // A typed 0 stands for the greatest weight.
    {item::Weight, BoundsFrom::AircraftWeights, {}, {}, {0, 0}},
};

constexpr bool inItemOrder(const ItemBounds (&table)[item::Count])
{
    for (int k = 1; k <= item::Count; ++k)
        if (table[k - 1].id != k) return false;
    return true;
}
static_assert(std::size(TakeoffBounds) == item::Count && inItemOrder(TakeoffBounds));
static_assert(std::size(LandingBounds) == item::Count && inItemOrder(LandingBounds));

// What a box takes: a figure in `range` or in `alsoTaken`.
struct Taken {
    Range range;
    Range alsoTaken;
    // Whether any figure is refused.
    bool bounded() const { return range.low > -Unbounded || range.high < Unbounded; }
    bool holds(double v) const { return range.holds(v) || alsoTaken.holds(v); }
};

// The figures item `k` of case `column` of `window` (Takeoff or Landing) takes, with the
// aircraft's weights and the gradient unit of `s`. A column before the first case takes case
// 1's bounds, one past the last case 3's. An item without bounds takes every figure.
Taken BoundsOf(MainWindow window, int column, item::Id k, const AppState& s);

// The figures item `k` takes, in words a fault line gives after the box's name ("-2 to 2 %",
// "25.5 to 32.5 inHg, or 860 to 1100 hPa"), so that a refusal says what would be taken; empty
// for an item without bounds.
std::string RangeText(MainWindow window, int column, item::Id k, const AppState& s);

}  // namespace cases
