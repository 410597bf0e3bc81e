#pragma once
// The checks that a takeoff and a landing request run alike on the input items of their case,
// and the fault list they fill: "Please check the following:" and one line per fault, each
// ended by CR LF. Every check stores what it reads in element `column` of the case arrays of
// the shared state and in the case variables of the engine record, also when it fails.
// Plain code.

#include "core/appstate.h"
#include "performance/kernel/engine.h"

#include <array>
#include <string>

namespace cases {

class RequestChecks {
public:
    // Items 1..count (at most 15) of `items` that are empty become "0" first; index 0 is unused.
    RequestChecks(std::array<std::string, 16>& items, int count);

    // The number an item holds, read as the boxes are read (blanks skipped, 0 for no number).
    double item(int k) const;
    // A box holding more than one number ("29,92") is refused rather than read by its leading
    // digits, which would compute a case the pilot did not enter.
    bool notANumber(int k) const;

    void fault(const char* line);
    // Empty when every check passed.
    const std::string& faults() const { return m_faults; }

    // Field elevation (item 1), altimeter setting (item 7; typed without its point, 2992 is
    // read as 29.92 inHg and rewritten so), the pressure altitude from both, runway heading
    // (item 2), wind direction and speed (items 9, 10) and the headwind component.
    void fieldAndWind(int column, AppState& s, perf::Engine& e);
    // Runway length (item 3) from `shortest` to `longest` ft.
    void runwayLength(int column, AppState& s, double shortest, double longest);
    // Runway slope (item 6), -2 to 2 %.
    void runwaySlope(int column, AppState& s);
    // Temperature (item 8), -45 to 55 C and not above the charts' highest temperature at the
    // pressure altitude, which it returns: ISA cut to a tenth of a degree, + 37 C.
    double temperature(int column, AppState& s, perf::Engine& e);
    // The ISA temperature of the case (ISATemp), and with anti-ice on (e.EAI 1) its limit of
    // ISA + 27 C.
    void antiIceTemperature(AppState& s, const perf::Engine& e);

private:
    std::array<std::string, 16>& m_items;
    std::string m_faults;
};

}  // namespace cases
