#pragma once
// The enroute request (the Go button): the four input checks in their fixed order, the
// single-engine service-ceiling computation and the result text. Plain code over the shared
// state and the engine record; the window copies the texts in and out of its boxes.

#include "core/appstate.h"
#include "performance/kernel/engine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace enroute {

inline constexpr std::int32_t TextBlack = 0;
inline constexpr std::int32_t TextRed = 0xFF;

// Lowest and highest accepted inputs.
inline constexpr double MinAltitudeFt = 0;
inline constexpr double MaxAltitudeFt = 35000;
inline constexpr double MinOatC = -55;
inline constexpr double MaxOatC = 55;
// An altimeter setting above this is taken as typed without its point (2992); the settings
// accepted are those an atmosphere gives (AltimeterInAtmosphere).
inline constexpr double MaxAltimeter = 1700;
inline constexpr double MinWeightLb = 9000;
inline constexpr double MaxWeightLb = 12500;
inline constexpr double MaxOatWithIceVanesC = 10;

// What a request reads from the window (UTF-8 box texts). The checks may rewrite the
// altimeter text (2992 becomes 29.92).
struct Entry {
    std::string altitude;
    std::string oat;
    std::string altimeter;
    std::string weight;
    bool extended = false;  // ice vanes extended
};

// The computation a request calls; the service-ceiling chart in normal use.
using Calculator = std::function<void(perf::Engine&)>;

// The computation the enroute window's requests call; tests may put fixed results here.
Calculator& WindowCalculator();

// Runs the checks in their order and returns the fault list: empty when every check passed,
// else "Please check the following:" and one line per fault, each line ended by CR LF.
// Every value that passes is stored in `s` (and the weight in e.Weight) at once, also when
// another check fails.
std::string CheckEnroute(Entry& entry, AppState& s, perf::Engine& e);

// The box a line of that fault list names (1 altitude, 2 temperature, 3 altimeter, 4 weight;
// the anti-ice line names the temperature), or 0 for a line that names none.
int BoxNamedBy(std::string_view line);

// The result box's header line: "ENROUTE, For  ", the identification, seven blanks, the
// report notice and CR LF.
std::string HeaderLine(const std::string& aircraftIdent);

// What the Clear button leaves in the result box.
std::string ClearedHeader(const std::string& aircraftIdent);

// What the reports print after a Clear: the results shown before are gone from the window,
// so a report must not print them beside the reset options, and says nothing was computed for
// the entries shown. The ice vanes kept for the reports become retracted, as Clear leaves them.
inline constexpr const char* NoData = "    No Data!";
void KeepNotComputed(AppState& s);

// The ceiling as the window, the card and the engine interface show it: in whole feet,
// rounded down, so it never reads as reaching an altitude it lies below.
double ShownCeiling(double ceiling);

// The result text from the ceiling of `e` as the chart gives it, shown rounded down; the
// ceiling and the altitude are compared unrounded. The one-engine service ceiling is the only
// enroute figure the aircraft's charts give: no line shows an enroute weight, a torque or a
// climb figure that nothing computed. Below the ceiling an empty line, then, when the ceiling
// lies below the enroute altitude of `e`, CeilingBelowAltitude, and always CeilingBasis.
std::string ResultText(const perf::Engine& e);

// The chart reads the temperature and the weight and nothing else: the card prints the
// altitude and altimeter setting beside the ceiling, so the text says that neither went into it
// and that the OAT is read as typed, not taken to another height.
inline constexpr const char* CeilingBasis =
    "From the OAT and weight only: the chart reads\r\n"
    "the OAT box as typed, whatever the altitude;\r\n"
    "altitude and altimeter setting are not used.\r\n";

// A one-engine ceiling below the altitude entered is said, not left for the pilot to compare.
inline constexpr const char* CeilingBelowAltitude = "The ceiling is below the altitude entered.\r\n";

// No chart gives the effect of extended ice vanes on the service ceiling, and they only lower
// it: with the vanes extended the ceiling reads NotAvailable, and the text says why below it
// (the reports print it with the text). The ceiling with the vanes retracted is never shown
// in its place; where even that one lies below the altitude entered, the text says so.
inline constexpr const char* NotAvailable = "n/a";
inline constexpr const char* IceVanesNoCeiling =
    "Extended ice vanes: no chart gives their\r\neffect, so the ceiling is n/a.\r\n";
inline constexpr const char* RetractedCeilingBelowAltitude =
    "Even with the vanes retracted the ceiling\r\nis below the altitude entered.\r\n";

// The result text of a request with the ice vanes extended, from the unrounded ceiling of `e`
// with the vanes retracted, which it does not show.
std::string ExtendedVanesText(const perf::Engine& e);

// What the window shows after a request.
struct Outcome {
    bool refused = false;
    std::string box;                 // the result box's whole text
    std::int32_t boxColor = TextBlack;
};

// A whole request: the checks, then, when they pass, the computation, the rounding in place
// and the result text. Writes EnrOut, the enroute variables, EnrouteCalcWeight,
// EnrouteCalcIceVanes and EnrouteCalcText of `s`.
Outcome RequestEnroute(Entry& entry, AppState& s, perf::Engine& e, const Calculator& calc);

}  // namespace enroute
