#pragma once
// The request of one takeoff case (the Go button): the input checks in their fixed order,
// the computation and the two result texts with the limiting factor. Plain code over the
// shared state and the engine record; the window copies the texts in and out of its boxes.

#include "core/appstate.h"
#include "core/runway_condition.h"
#include "performance/kernel/engine.h"
#include "requests/caseoutcome.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace takeoff {

// What a request reads from the controls of case `column` (1..3). Texts are UTF-8. The
// checks write back into items (an altimeter typed without a point gets one; empty boxes
// stay empty) and into depthText (a depth below 0.125 in. raised to it).
struct CaseEntry {
    int column = 1;
    item::Texts items{};  // the items of the case
    // The case's runway condition, which its list shows; NotChosen (a case that never had
    // one, its list showing the "Dry Runway" placeholder) is computed as a dry runway.
    runway::Condition runwayCondition = runway::Dry;
    std::string depthText;
    bool depthRewritten = false;  // set when the checks wrote depthText
    bool sidTicked = false;
    bool obstacleTicked = false;
    bool useWeight = false;       // the "Use" box beside the weight
    bool flapsUp = true;
    bool antiIceOff = true;
    bool antiIceOn = false;
    bool bleedOff = true;
    bool bleedOn = false;
    std::string airportLine;      // the case's airport line, for the reports; no check reads it
    std::string runwayEnd;        // the designator of the runway end picked, for the reports
    std::string lengthNote;       // a length note, for the reports; the takeoff window has none
};

// Runs the checks of one request and returns the fault list: empty when every check passed,
// else "Please check the following:" and one line per fault, each line ended by CR LF.
// Stores what it reads in the case's options in `s` and in the case variables of `e`, also
// when a check fails.
std::string CheckTakeoffCase(CaseEntry& entry, AppState& s, perf::Engine& e);

// The case's items and options as `entry` holds them, in the form the reports print and
// compare: what a request or Clear keeps, or what the case shows now.
AppState::KeptRequest RequestOf(const CaseEntry& entry, const AppState& s);

// Keeps RequestOf(entry) as TORequestKept of the case: what the reports print above the texts
// of the request or Clear that holds them.
void KeepRequest(const CaseEntry& entry, AppState& s);

// The computation a request calls; the aircraft's takeoff driver in normal use.
using Calculator = std::function<void(perf::Engine&)>;

// The computation the takeoff window's requests call; tests may put fixed results here.
Calculator& WindowCalculator();

inline constexpr const char* OffChartMessage = "Off the Takeoff Chart!";
// Both the SID and the obstacle ticked: which to do about it.
inline constexpr const char* SidAndObstacleFault =
    "SID/Obstacle: Only One May Be Ticked! Untick the SID or the Obstacle; the Other Needs a Case of Its Own";
inline constexpr const char* FieldLengthLimitedMessage = "Field Length Limited!";
using cases::shown::NotLimitedDetails;

// What the window shows after a request: the result boxes, and the limiting-factor label.
struct Outcome : cases::CaseOutcome {
    std::string label;               // the limiting-factor label's caption
    bool labelColorSet = false;      // a refused request leaves the label's colour alone
    std::int32_t labelColor = cases::shown::TextGreen;
};

// A whole request: the checks, then, when they pass, the computation, the limiting factor,
// the rounding and the texts. Writes the case's kept texts (TOOutA/TOOutB of the case) in `s`
// and returns the details in the outcome: "Weight is not limited" at the maximum weight, a climb gradient at or
// below zero (which turns the label into "Please See Details"), where the field length
// came from the dry runway and where the climb-limited weight came from the segment gradients;
// off the chart, which limit no weight from the least one up meets. The case's kept request
// takes those details too when the label sends the pilot to them, a note says which figure set
// the result, or the case is off the chart, so that its card carries them.
Outcome RequestTakeoff(CaseEntry& entry, AppState& s, perf::Engine& e, const Calculator& calc);

// The first two lines of result box A: the case header with the aircraft identification and
// the notice that the chart data are not certified.
std::string ResultHeader(int column, const std::string& aircraftIdent);

// The limiting factor of a computed request (unrounded values of `e`).
std::string LimitingFactor(const perf::Engine& e);

// Result texts A and B from the rounded results of `e`, every line ended by CR LF. With
// `enteredWeight` the weight line names the pilot's entered weight, not a maximum. Text B
// names a tailwind by the sign of HeadWind, a negative zero too.
std::string ResultTextA(const perf::Engine& e, bool enteredWeight = false);
std::string ResultTextB(const perf::Engine& e, double crosswind);

// The headwind component as text B shows it: whole knots, or a tenth where whole knots would
// read 0, and a zero that keeps the sign of a component closer to 0 than that: the text tells
// a head- from a tailwind wherever the computation did.
double WindShown(double headWind);

// Under the figures of text A (the reports print them): an entered weight above a limit, after
// the line "Entered <weight> lb: above the limit,", and a stopway or clearway entered, which
// no chart credits.
inline constexpr const char* EnteredNotComputed = "not the weight computed.\r\n";
inline constexpr const char* NoStopwayCredit = "Stopway/clearway: no chart credits\r\nthem; they change no figure.\r\n";

}  // namespace takeoff
