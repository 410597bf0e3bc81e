#pragma once
// The request of one landing case (the Go button): the input checks in their fixed order,
// the landing computation, the two result texts, the warning label and the details text.
// Plain code over the shared state and the engine record; the window copies the texts in
// and out of its controls.

#include "core/appstate.h"
#include "core/runway_condition.h"
#include "performance/kernel/engine.h"
#include "requests/caseoutcome.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace landing {

// What a request reads from the controls of case `column` (1..3). Texts are UTF-8. The
// checks write back into items: an altimeter typed without a point gets one, a weight of 0
// becomes the takeoff maximum. Empty boxes stay empty.
struct CaseEntry {
    int column = 1;
    item::Texts items{};  // the items of the case
    // The case's runway condition, which its list shows: the entry last chosen.
    runway::Condition runwayCondition = runway::Dry;
    std::string gravityText;              // the specific-gravity box
    bool antiIceOff = true;
    bool antiIceOn = false;
    bool antiIceAccum = false;
    bool vrefChosen = true;               // the "Vref" approach-speed option
    std::string airportLine;              // the case's airport line, for the reports; no check reads it
    std::string runwayEnd;                // the designator of the runway end picked, for the reports
    std::string lengthNote;               // the length note ("DTHR 1810 ft"), for the reports
};

// Runs the checks of one request and returns the fault list: empty when every check passed,
// else "Please check the following:" and one line per fault, each line ended by CR LF.
// Stores what it reads in the case's arrays and variables of `s` and in the case variables
// of `e`, also when a check fails.
std::string CheckLandingCase(CaseEntry& entry, AppState& s, perf::Engine& e);

// The case's items, options and runway condition as `entry` holds them, in the form the reports print and compare: what a request or Clear keeps, or
// what the case shows now.
AppState::KeptRequest RequestOf(const CaseEntry& entry);

// Keeps RequestOf(entry) as LandRequestKept of the case: what the reports print above the
// texts of the request or Clear that holds them.
void KeepRequest(const CaseEntry& entry, AppState& s);

// The computation a request calls; the aircraft's landing driver in normal use.
using Calculator = std::function<void(perf::Engine&)>;
Calculator& WindowCalculator();

inline constexpr const char* OffChartMessage = "Off the Landing Chart!";
using cases::shown::NotLimitedDetails;
// A case whose runway checks need distances that nothing computed.
inline constexpr const char* NotCheckedMessage = "Field Length Not Checked!";
// Case 3's own checks that nothing computed a figure for, each named as what it is: the runway
// length itself is still checked (and said as checked), so the label never reads as if it were
// not. On a dry or wet runway the distances over a 50-ft obstacle against 70 % of the runway;
// on a contaminated one the required minimum runway.
inline constexpr const char* SeventyPercentNotChecked = "70% of Runway Not Checked!";
inline constexpr const char* MinimumRunwayNotChecked = "Min. Runway Not Checked!";
// What a result text shows in place of a distance that nothing computed.
inline constexpr const char* NotAvailable = "n/a";
// No chart gives the effect of the Vref+10 approach speed on a landing distance, and a faster
// approach only lengthens it: at Vref+10 every distance of cases 1 and 2 reads NotAvailable,
// text A says why under them (the reports print it) and the details say it after the verdict.
// The runway check then gives no all-clear ("Field Length Not Checked!"); a distance at Vref
// already longer than the runway stays a finding. Case 3 picks its distances by the speed.
inline constexpr const char* VrefPlus10TextA = "Vref+10: no chart gives its effect,\r\nso the distances are n/a.\r\n";
inline constexpr const char* VrefPlus10Details =
    "Landing Distances are n/a: No Chart Gives the Effect of Vref+10, and the Distances at Vref Would Be Shorter; a "
    "Distance at Vref Longer than the Runway is Longer at Vref+10 Too";

// The longest runway the landing charts cover. A longer runway (one the airport database fills)
// is computed and checked as this long, which only makes the checks harder: text A says so
// under the figures (the reports print it), and the details name the length typed.
inline constexpr double LongestRunwayFt = 15000;
inline constexpr const char* RunwayCutTextA = "Runway taken as 15000 ft, the longest\r\nthe landing charts cover.\r\n";

// The warning label as a request leaves it: its caption and colour, and whether it warns
// that the landing distance exceeds the runway, which the window's font for the label minds.
struct WarningLabel {
    std::string caption;
    std::int32_t color = cases::shown::TextGreen;
    bool distanceExceedsRunway = false;
};

// What the window shows after a request: the result boxes, and the warning label.
struct Outcome : cases::CaseOutcome {
    std::optional<WarningLabel> label;  // none: a refused request leaves the label alone
};

// A whole request: the checks, then, when they pass, the computation, the warnings, the
// rounding, the texts and the details. Writes the case's kept texts (LandOutA/LandOutB of the
// case) in `s` and returns the details in the outcome.
Outcome RequestLanding(CaseEntry& entry, AppState& s, perf::Engine& e, const Calculator& calc);

// The header line of result box A after a computation ("LAND. - n, (ident) notice").
std::string ResultHeader(int column, const std::string& aircraftIdent);
// Result texts A (body, without the header) and B from the results of `e`, every line ended by
// CR LF. Each figure is rounded where it is shown, the way that never contradicts a verdict
// beside it: distances up, the climb-limited weight and the approach-climb gradient down. A
// case-3 distance left NaN (computed by nothing) shows as NotAvailable, and so does every
// distance of cases 1 and 2 `atVrefPlus10`, with VrefPlus10TextA under them.
std::string ResultTextA(const perf::Engine& e, int column, bool atVrefPlus10 = false);
std::string ResultTextB(const perf::Engine& e, double crosswind);

}  // namespace landing
