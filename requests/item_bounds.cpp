#include "requests/item_bounds.h"

#include "core/numbers.h"

namespace cases {

namespace {

// One range with its unit: "-2 to 2 %", "from -1000 ft", "0".
std::string rangeWords(const Range& r, const std::string& unit)
{
    const std::string u = unit.empty() ? "" : " " + unit;
    if (r.low == r.high) return NumText(r.low) + u;
    if (r.low == -Unbounded) return "up to " + NumText(r.high) + u;
    if (r.high == Unbounded) return "from " + NumText(r.low) + u;
    return NumText(r.low) + " to " + NumText(r.high) + u;
}

// The unit of item `k` as its range is written; the altimeter's second range is in hPa.
std::string unitOf(item::Id k, const AppState& s)
{
    switch (k) {
    case item::Altimeter: return "inHg";
    case item::SIDGradient: return s.SIDGradientPercent ? "%" : "ft/Nm";
    case item::Weight: return "lb";
    default: break;
    }
    std::string u = item::traitsOf(k).cardUnit;
    while (!u.empty() && u.front() == ' ') u.erase(u.begin());
    return u;
}

}  // namespace

Taken BoundsOf(MainWindow window, int column, item::Id k, const AppState& s)
{
    const ItemBounds& row = (window == MainWindow::Landing ? LandingBounds : TakeoffBounds)[k - 1];
    const int c = CaseNumber(column).value_or(column < 1 ? 1 : 3) - 1;
    const double leastWeight = window == MainWindow::Landing ? s.MinLandWeight : s.MinTOWeight;
    switch (row.from) {
    case BoundsFrom::None:
        break;
    case BoundsFrom::Fixed:
        return {row.byCase[c], row.alsoTaken};
    case BoundsFrom::GradientOption:
        return {s.SIDGradientPercent ? row.byCase[c] : row.ftPerNm[c], row.alsoTaken};
    case BoundsFrom::AircraftWeights:
        return {{leastWeight, s.MaxTOWeight}, row.alsoTaken};
    }
    return {{-Unbounded, Unbounded}, {}};
}

std::string RangeText(MainWindow window, int column, item::Id k, const AppState& s)
{
    const Taken t = BoundsOf(window, column, k, s);
    if (!t.bounded()) return std::string();
    std::string words = rangeWords(t.range, unitOf(k, s));
    // A second range is named only where it takes what the first does not.
    const bool alsoOwn = !t.alsoTaken.empty() && !(t.range.holds(t.alsoTaken.low) && t.range.holds(t.alsoTaken.high));
    if (alsoOwn) words += ", or " + rangeWords(t.alsoTaken, k == item::Altimeter ? "hPa" : "");
    return words;
}

}  // namespace cases
