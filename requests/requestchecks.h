#pragma once
// The checks that a takeoff and a landing request run alike on the input items of their case,
// and the fault list they fill: "Please check the following:" and one line per fault, each
// ended by CR LF. Every check stores what it reads in the case variables of the engine record,
// also when it fails; a box that is not one number is refused and stores nothing. An empty box
// is such a box: it stays empty, and every one a request reads is named, saying it was empty;
// no figure nobody entered (a 0) is ever computed with.
// Plain code.

#include "core/appstate.h"
#include "core/case_items.h"
#include "performance/kernel/engine.h"
#include "requests/item_bounds.h"

#include <array>
#include <bitset>
#include <limits>
#include <string>
#include <string_view>

namespace cases {

// What a check works with in place of a figure that a box does not give.
inline constexpr double NoFigure = std::numeric_limits<double>::quiet_NaN();

// What a fault line adds to the item's own line when the item's box was empty.
inline constexpr std::string_view EmptyBoxMark = " (box empty)";

// `slot` := `value` unless value is NoFigure (or follows from one): what is stored is never
// worked out from a text that is not one number.
void Keep(double& slot, double value);

class RequestChecks {
public:
    // Items 1..count (at most item::Count) of `items` that are empty are remembered as empty;
    // they stay so. The boxes are bounded as case `column` of `window` bounds them (BoundsOf),
    // with the aircraft's weights and the gradient unit of `s`.
    RequestChecks(item::Texts& items, int count, MainWindow window, int column, const AppState& s);

    // The number an item holds; NoFigure when its text is not one number. A box holding more
    // than one number ("29,92") is refused rather than read by its leading digits, which would
    // compute a case the pilot did not enter: every comparison with NoFigure is false, so no
    // check that depends on such a box adds a fault of its own, and nothing is stored from it.
    double item(item::Id k) const;
    bool notANumber(item::Id k) const;
    // Whether item k was empty when the request began.
    bool empty(item::Id k) const;

    // Whether item k holds no figure its bounds take: not one number, or outside them.
    bool outOfBounds(item::Id k) const;
    // Adds the fault of box k when it is out of bounds; whether it was.
    bool checkBounds(item::Id k);

    void fault(const char* line);
    // The fault of box k: its line, saying so when the box was empty (a list that only named
    // it would send the pilot looking for a figure never typed).
    void fault(const char* line, item::Id k);
    // The fault of box k with the item's own line and the figures the box takes (RangeText),
    // or `range` where the box is judged against another box ("above 5600 ft, up to 13600 ft").
    void fault(item::Id k);
    void fault(item::Id k, const std::string& range);
    // Empty when every check passed.
    const std::string& faults() const { return m_faults; }

    // Field elevation (item 1), altimeter setting (item 7: one an atmosphere gives; typed
    // without its point, 2992 is read as 29.92 inHg and rewritten so), the pressure altitude
    // from both (none from a refused setting, so nothing is judged at an altitude no
    // atmosphere gives), runway heading (item 2), wind direction and speed (items 9, 10), each
    // within its bounds, and the headwind component.
    void fieldAndWind(perf::Engine& e);
    // Runway length (item 3) within its bounds.
    void runwayLength();
    // Runway slope (item 6) within its bounds.
    void runwaySlope();
    // Temperature (item 8) within its bounds and not above the charts' highest temperature at the
    // pressure altitude, which it returns: ISA cut to a tenth of a degree, + 37 C (NoFigure
    // without a pressure altitude).
    double temperature(perf::Engine& e);
    // The ISA temperature of the case, which it returns (NoFigure without a pressure altitude),
    // and with anti-ice on (e.EAI 1, or 2 with ice accumulation) its limit of ISA + 27 C.
    double antiIceTemperature(const perf::Engine& e);

private:
    item::Texts& m_items;
    MainWindow m_window;
    int m_column;
    const AppState& m_state;
    std::string m_faults;
    std::bitset<item::Count + 1> m_empty;   // the items that were empty when the request began
    double m_pressAlt;  // NoFigure until fieldAndWind, or when its boxes give none
};

}  // namespace cases
