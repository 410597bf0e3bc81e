#include "requests/takeoff_request.h"

#include "core/numbers.h"
#include "performance/takeoff/takeoff.h"
#include "requests/casestate.h"
#include "requests/requestchecks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace takeoff {

using namespace cases::shown;

namespace {

const std::string CRLF = "\r\n";

// The second header line: these charts are synthesized, not taken from a flight manual.
const char* const NoticeLine = "Not certified flight-manual data";

constexpr double LowestDepthIn = 0.125;
constexpr double HighestDepthIn = 0.5;
// A depth box takes 0 up to the charts' deepest layer; one below their least is raised to it.
std::string depthFaultLine() { return "Contaminant Depth (0 to " + NumText(HighestDepthIn) + " in)"; }
constexpr double FeetPerNm = 6076.115;
// The highest a SID altitude may lie above the field: the SID charts' highest climb.
constexpr double HighestSidAboveFieldFt = 8000;

// The bleed-air choice and the contaminant depth of the case.
void bleedAndDepth(CaseEntry& c, AppState& s, perf::Engine& e, cases::RequestChecks& checks)
{
    const int n = c.column;
    if (c.bleedOff) s.TOBleed[n] = 0;
    else if (c.bleedOn) s.TOBleed[n] = 1;
    e.Bleed = s.TOBleed[n];
    e.BleedPwr = s.TOBleed[n];
    double& depth = cases::DepthBoxValueOf(s, MainWindow::Takeoff, n);
    e.RwyCond = runway::engineNumber(c.runwayCondition);
    // A contaminant the charts are corrected for is never computed at a depth nobody entered:
    // its box left empty is named as empty and stays so. On the other conditions the depth is
    // not used, and an empty box reads 0 as a typed one does.
    if (c.depthText.empty() && runway::readsDepth(e.RwyCond)) {
        checks.fault((std::string("Contaminant Depth") + std::string(cases::EmptyBoxMark)).c_str());
        e.Depth = std::min(std::max(depth, LowestDepthIn), HighestDepthIn);
        return;
    }
    // A depth below the charts' least is raised to it, which is written back for the pilot to
    // see. A text that is not one number ("0,4"), a negative
    // depth or one deeper than the charts go is neither taken nor rewritten: the box keeps
    // what was typed and the stored depth stays. The conditions that are computed with a
    // depth refuse the request (computed at 0.5 in., 1 in. of water would pass under an
    // all-clear); the others do not use it.
    const bool inDomain = c.depthText.empty() ||
                          (IsBoxFigure(c.depthText) && Val(c.depthText) >= 0 && Val(c.depthText) <= HighestDepthIn);
    if (!inDomain) {
        // Standing water, slush, wet snow and dry snow are corrected for their depth.
        if (runway::readsDepth(e.RwyCond)) checks.fault(depthFaultLine().c_str());
        e.Depth = std::min(std::max(depth, LowestDepthIn), HighestDepthIn);
        return;
    }
    depth = Val(c.depthText);
    const double d = std::max(depth, LowestDepthIn);
    e.Depth = d;
    c.depthText = NumText(d);
    c.depthRewritten = true;
    depth = d;  // what the depth box's change handler stores
}

std::string line(const std::string& label, double value, const char* unit)
{
    return label + NumText(value) + unit + CRLF;
}

// A speed line: one dot fewer once the speed has three digits.
std::string speedLine(const char* shortLabel, const char* longLabel, double speed)
{
    return line(speed < 100 ? shortLabel : longLabel, speed, " (Kts)");
}

// A climb gradient at or below zero, as box A shows it, at the takeoff weight: no all-clear and
// no limiting factor alone may stand beside it.
std::string gradientFindings(const perf::Engine& e)
{
    std::string t;
    const std::pair<const char*, double> gradients[] = {{"1st Segment Gradient", e.Seg1Gradient},
                                                        {"Net 2nd Seg. Gradient", e.NetSeg2Gradient},
                                                        {"3rd Segment Gradient", e.Seg3Gradient}};
    for (const auto& [name, gradient] : gradients) {
        if (!(gradient > 0)) t += std::string(name) + " is Zero or Less (" + NumText(gradient) + "%)" + CRLF;
    }
    return t;
}

// Where the field length, or a weight, comes from an easier case than the one entered (the
// dry or wet runway, bleed air off), in plain words: notes, not limits of their own.
std::string figureSourceNotes(const perf::Engine& e, bool fieldLengthLimited)
{
    std::string t;
    const std::string surface = runway::listName(e.RwyCond);
    // A floor sets the field length only: the speeds beside it are read from the charts of
    // the entries, and the note names them.
    auto speedsFrom = [](const std::string& chart, const char* floor) {
        return "V1, VR and V2 are the " + chart + " Chart's: " + floor + " Sets Only the T.O. Field Length" + CRLF;
    };
    if (e.DryFieldLengthUsed == 1) {
        t += "T.O. Field Length is the Dry Runway Field Length (" + surface +
             " Chart: " + NumText(RoundWhole(e.ContamTOFieldLength)) +
             " ft): a Wet or Contaminated Runway Never Needs Less Than a Dry One" + CRLF;
        if (fieldLengthLimited) t += "Max TOW Allowed is Limited by the Dry Runway Field Length" + CRLF;
        t += speedsFrom(surface, "the Dry Runway");
    }
    if (e.WetFieldLengthUsed == 1) {
        t += "T.O. Field Length is the Wet Runway Field Length (" + surface +
             " Chart: " + NumText(RoundWhole(e.ContamTOFieldLength)) +
             " ft): a Contaminated Runway Never Needs Less Than a Wet One" + CRLF;
        if (fieldLengthLimited) t += "Max TOW Allowed is Limited by the Wet Runway Field Length" + CRLF;
        t += speedsFrom(surface, "the Wet Runway");
    }
    if (e.BleedOffFieldLengthUsed == 1) {
        const bool dry = e.RwyCond == runway::Dry;
        t += std::string(dry ? "T.O. Field Length" : "The Dry Runway Field Length") +
             " is the Bleed Air Off Field Length (Bleed Air On Chart: " + NumText(RoundWhole(e.BleedOnTOFieldLength)) +
             " ft): Bleed Air On Never Needs Less Runway Than Bleed Air Off" + CRLF;
        if (dry && fieldLengthLimited) t += "Max TOW Allowed is Limited by the Bleed Air Off Field Length" + CRLF;
        if (dry) t += speedsFrom("Bleed Air On", "Bleed Air Off");
    }
    if (e.WetObsWeightUsed == 1)
        t += "Obstacle/SID Limited Weight is the Wet Runway's (" + surface + " Charts: " +
             NumText(RoundWhole(e.ContamObsLimitedWeight)) +
             " lb): a Contaminated Runway Never Allows More Weight Than a Wet One" + CRLF;
    if (e.DryObsWeightUsed == 1)
        t += "Obstacle/SID Limited Weight is the Dry Runway's (" + surface + " Charts: " +
             NumText(RoundWhole(e.ContamObsLimitedWeight)) +
             " lb): a Wet or Contaminated Runway Never Allows More Weight Than a Dry One" + CRLF;
    return t;
}

// Which rule set the obstacle-limited weight (the record's ObsWeightRule), in the words of
// box A: the segment whose gradient the obstacle is checked against and, above 400 ft, which
// requirement the weight found meets by the least.
std::string obstacleRule(double code)
{
    using perf::ObstacleRule;
    // A record filled by other code than the search may hold any number.
    if (!(code >= 0 && code <= static_cast<int>(ObstacleRule::SecondClimbsTo)) || code != std::floor(code))
        return std::string();
    const char* text = nullptr;
    switch (static_cast<ObstacleRule>(static_cast<int>(code))) {
    case ObstacleRule::FirstSegment:
        text = "Set by the 1st Segment Gradient: the Obstacle Lies in the 1st Segment";
        break;
    case ObstacleRule::SecondSegment:
        text = "Set by the Net 2nd Seg. Gradient: the Obstacle is 400 ft or Less Above the End of the T.O. Distance";
        break;
    case ObstacleRule::ThirdSegment:
        text = "Set by the 3rd Segment Gradient: the Obstacle is More Than 400 ft Above the End of the T.O. Distance";
        break;
    case ObstacleRule::SecondReaches400Ft:
        text = "Set by the Net 2nd Seg. Gradient Clearing 400 ft at the Obstacle: a Higher Obstacle Never Allows "
               "More Weight Than a 400-ft One";
        break;
    case ObstacleRule::SecondClimbsTo:
        text = "Set by the Net 2nd Seg. Gradient Climbing on to the Obstacle, More Than 400 ft Above the End of the "
               "T.O. Distance";
        break;
    case ObstacleRule::None:
        break;
    }
    if (text == nullptr) return std::string();
    return text + CRLF;
}

// The gradient a SID or an obstacle asks, in whole hundredths as the Details show it: rounded
// down where the gradient tested meets it, so a requirement met never reads as missed, and up
// where it is missed, so one missed never reads as met.
double neededHundredths(double needed, double tested)
{
    return tested >= needed ? std::floor(needed * 100) : std::ceil(needed * 100);
}

// A gradient the SID or obstacle account prints, percent to two decimals, from whole hundredths.
std::string hundredthsText(double hundredths) { return NumText(hundredths / 100) + " %"; }

// A gradient a SID or an obstacle was judged on: the engine keeps it as the card prints it (a
// tenth, rounded down from the chart's), and box A and the Details print that same figure.
double testedShown(double gradient) { return RoundTenth(gradient); }
std::string testedText(double gradient) { return NumText(testedShown(gradient)) + " %"; }

// The obstacle's rule at the weight shown, 0 without an obstacle.
perf::ObstacleRule ruleShown(const perf::Engine& e)
{
    if (e.ObsMode != 2) return perf::ObstacleRule::None;
    const double code = e.ObsRuleAsShown;
    if (!(code >= 0 && code <= static_cast<int>(perf::ObstacleRule::SecondClimbsTo)) || code != std::floor(code))
        return perf::ObstacleRule::None;
    return static_cast<perf::ObstacleRule>(static_cast<int>(code));
}

// True where a SID or the obstacle is judged on a net second-segment climb at the weight shown:
// box A's net second-segment gradient is then that climb's, not the one read at the field.
bool secondSegmentFlown(const perf::Engine& e);

// True where the obstacle is cleared at the weight shown by the second segment to 400 ft and
// then the third segment from the start box A prints: box A's third-segment gradient is then the
// one flown from there.
bool thirdSegmentFlown(const perf::Engine& e)
{
    const perf::ObstacleRule rule = ruleShown(e);
    return e.ObsSegment == 3 && !(e.ObsHoldHeight > 0) &&
           (rule == perf::ObstacleRule::ThirdSegment || rule == perf::ObstacleRule::SecondReaches400Ft);
}

bool secondSegmentFlown(const perf::Engine& e)
{
    if (e.ObsMode == 1) return true;
    const perf::ObstacleRule rule = ruleShown(e);
    return rule != perf::ObstacleRule::None && rule != perf::ObstacleRule::FirstSegment;
}

// The gradient the SID or the obstacle asks at the weight shown and the one tested against
// it, with where a SID's is measured from; the obstacle's by the rule that clears it there.
std::string gradientsTested(const perf::Engine& e)
{
    const std::string needed = hundredthsText(neededHundredths(e.ObsGradientNeeded, e.ObsGradientTested));
    const std::string tested = testedText(e.ObsGradientTested);
    if (e.ObsMode == 1)
        return "SID Gradient Tested = " + needed +
               " From the End of the T.O. Distance (the Required SID Gradient Counts From the Runway End)" + CRLF +
               "Net 2nd Seg. Gradient Climbing to the SID Altitude = " + tested + CRLF;
    if (e.ObsMode != 2) return std::string();
    using perf::ObstacleRule;
    switch (ruleShown(e)) {
    case ObstacleRule::FirstSegment:
        return "1st Segment Gradient Needed = " + needed + ", 1st Segment Gradient = " + tested + CRLF;
    case ObstacleRule::SecondSegment:
        return "Net 2nd Seg. Gradient Needed = " + needed + ", Net 2nd Seg. Gradient = " + tested + CRLF;
    case ObstacleRule::ThirdSegment:
        return "3rd Segment Gradient Needed From 400 ft at the Horiz. Dist. to 3rd Seg. = " + needed +
               ", 3rd Segment Gradient Tested = " + tested + CRLF + "Net 2nd Seg. Gradient Climbing to 400 ft = " +
               testedText(e.NetSeg2GradientFlown) + CRLF;
    case ObstacleRule::SecondReaches400Ft:
        return "Net 2nd Seg. Gradient Needed to Clear 400 ft at the Obstacle = " + needed +
               ", Net 2nd Seg. Gradient = " + tested + CRLF;
    case ObstacleRule::SecondClimbsTo:
        return "Net 2nd Seg. Gradient Needed to Climb on to the Obstacle = " + needed + ", Net 2nd Seg. Gradient = " +
               tested + CRLF;
    case ObstacleRule::None:
        break;
    }
    return std::string();
}

// The height the second segment is held to, in whole feet up: what the obstacle asks.
double holdHeightShown(const perf::Engine& e) { return std::ceil(e.ObsHoldHeight); }

// Where the weight shown clears the obstacle only with the second segment held above 400 ft:
// the procedure the weight rests on, which box A prints in place of the third segment's start.
std::string holdNote(const perf::Engine& e)
{
    if (e.ObsMode != 2 || !(e.ObsHoldHeight > 0)) return std::string();
    return "Hold V2 and T.O. Flaps to " + NumText(holdHeightShown(e)) +
           " ft Above the End of the T.O. Distance: Only the Net 2nd Seg. Gradient Climbing on to the Obstacle "
           "Clears It, Not the 3rd Segment From 400 ft" + CRLF;
}

// What the label of a computed case says, in the words of the details: the limit with its
// weight and what it was held to, or the all-clear, and where the weight shown comes from when
// it is not the limit's. Weights are written as box A rounds them.
std::string runwayLine(const perf::Engine& e) { return "Runway Length = " + NumText(e.RwyLength) + " ft" + CRLF; }

// The obstacle or the SID point the case's weight has to clear.
std::string obstacleLine(const perf::Engine& e)
{
    if (e.ObsMode == 2)
        return "Obstacle True Height = " + NumText(e.ObsHeight) + " ft, Distance = " + NumText(e.ObsDist) + " ft" + CRLF;
    if (e.ObsMode == 1) return "SID Altitude = " + NumText(e.SIDAltitude) + " ft" + CRLF;
    return std::string();
}

// The least of the limit weights: the one that sets the takeoff weight unless an entered
// weight lies below it.
double leastLimit(const perf::Engine& e)
{
    return std::min({e.FieldLimitedWeight, e.ClimbLimitedWeight, e.BrakeLimitedWeight, e.ObsLimitedWeight,
                     e.TireLimitedWeight});
}

// A limit weight as shown: whole pounds rounded down, so that the weight shown never needs
// more than the limit allows.
double limitShown(double weight) { return std::floor(weight); }

// The weight of the record is the entered one, below every limit as shown and below the
// maximum: the pilot's own weight, not a maximum.
bool enteredWeightShown(const perf::Engine& e)
{
    return e.EnteredWeight != 0 && e.Weight == e.EnteredWeight &&
           e.Weight < std::min(e.MaxTOWeight, limitShown(leastLimit(e)));
}

// The takeoff weight as box A shows it: the pilot's own weight rounded, a limit weight
// rounded down.
double weightShown(const perf::Engine& e)
{
    if (enteredWeightShown(e)) return RoundWhole(e.Weight);
    return e.Weight < e.MaxTOWeight ? limitShown(e.Weight) : e.Weight;
}

std::string limitAccount(const perf::Engine& e, const std::string& label, bool entered)
{
    if (label == NotLimitedMessage) {
        std::string t = NotLimitedDetails + CRLF;
        if (entered) t += "Takeoff Weight is the Entered Weight (" + NumText(e.Weight) + " lb), Below Every Limit" + CRLF;
        return t;
    }
    struct Limit {
        const char* label;
        double perf::Engine::*weight;
        const char* name;
    };
    static const Limit limits[] = {
        {FieldLengthLimitedMessage, &perf::Engine::FieldLimitedWeight, "Field Length Limited Weight"},
        {"Climb Limited!", &perf::Engine::ClimbLimitedWeight, "Climb Limited Weight"},
        {"Brake Energy Limited!", &perf::Engine::BrakeLimitedWeight, "Brake Energy Limited Weight"},
        {"Obstacle/SID Limited!", &perf::Engine::ObsLimitedWeight, "Obstacle/SID Limited Weight"},
        {"Tire Speed Limited!", &perf::Engine::TireLimitedWeight, "Tire Speed Limited Weight"},
    };
    std::string t = label + CRLF;
    for (const Limit& l : limits) {
        if (label != l.label) continue;
        t += std::string(l.name) + " = " + NumText(limitShown(e.*l.weight)) + " lb" + CRLF;
        if (l.weight == &perf::Engine::FieldLimitedWeight) t += runwayLine(e);
        if (l.weight == &perf::Engine::ObsLimitedWeight) {
            t += obstacleLine(e);
            if (e.ObsMode == 2) t += obstacleRule(e.ObsWeightRule);
            t += gradientsTested(e);
        }
    }
    return t;
}

// The segment gradients by their number, as box A names them.
const char* segmentName(int segment)
{
    static const char* const names[] = {"1st Segment Gradient", "Net 2nd Seg. Gradient", "3rd Segment Gradient"};
    return names[std::clamp(segment, 1, 3) - 1];
}

// Where the climb-limited weight comes from the segment gradients, not the climb-limit chart:
// a note, like the landing's climb weight set by its approach climb.
std::string climbWeightNotes(const perf::Engine& e)
{
    if (e.ClimbWeightByGradient == 0 || e.ClimbLimitedWeight == 0) return std::string();
    return "Climb Limited Weight (" + NumText(RoundWhole(e.ClimbLimitedWeight)) +
           " lb) is the Heaviest Weight with Every Segment Gradient Above 0% (the " +
           segmentName(e.ClimbWeightByGradient) + " is 0% or Less Above It), Not the Climb-Limit Chart's" + CRLF;
}

// Off the chart the case was still computed: the details name the limit that no takeoff weight
// from the least one up meets. The limits are looked at in the order the computation tries
// them, since it stops at the first one missed and leaves the later ones unset.
std::string offChartDetails(const perf::Engine& e)
{
    const std::string none = "No Takeoff Weight Down to " + NumText(e.MinTOWeight) + " lb ";
    if (!perf::RunwayConditionAvailable(e.RwyCond, e.Flaps) || !std::isfinite(e.MaxTOWeight) ||
        !std::isfinite(e.MinTOWeight))
        return std::string(OffChartMessage) + CRLF + "The Takeoff Charts Give No Figures for These Entries" + CRLF;
    if (e.ClimbLimitedWeight == 0) {
        if (e.ClimbWeightByGradient != 0)
            return "Climb Limited!" + CRLF + none + "Has a " + segmentName(e.ClimbWeightByGradient) + " Above 0%" + CRLF;
        return "Climb Limited!" + CRLF + none + "Meets the Climb-Limit Chart" + CRLF;
    }
    if (e.TireLimitedWeight == 0) return "Tire Speed Limited!" + CRLF + none + "Keeps Within the Tire Speed Limit" + CRLF;
    if (e.FieldLimitedWeight == 0) {
        // The search tried the least weight last: the field length it needs is the shortest.
        std::string t = std::string(FieldLengthLimitedMessage) + CRLF + none + "Has a T.O. Field Length Within the Runway" + CRLF;
        if (std::isfinite(e.TOFieldLength) && e.TOFieldLength > 0)
            t += "T.O. Field Length at " + NumText(e.MinTOWeight) + " lb = " + NumText(RoundWhole(e.TOFieldLength)) + " ft" + CRLF;
        return t + runwayLine(e);
    }
    if ((e.ObsMode == 1 || e.ObsMode == 2) && e.ObsLimitedWeight < e.MinTOWeight)
        return "Obstacle/SID Limited!" + CRLF + none +
               (e.ObsMode == 1 ? "Meets the Required SID Gradient" : "Clears the Obstacle") + CRLF + obstacleLine(e);
    return std::string(OffChartMessage) + CRLF + "The Takeoff Charts Give No Figures for These Entries" + CRLF;
}

// The SID or obstacle requirement of the case: which of them limits the weight, and their
// boxes checked and kept.
void sidAndObstacle(const CaseEntry& c, const AppState& s, perf::Engine& e, cases::RequestChecks& checks)
{
    const int n = c.column;
    auto figure = [&checks](item::Id k) { return checks.item(k); };
    auto notANumber = [&checks](item::Id k) { return checks.notANumber(k); };
    auto fault = [&checks](const char* line) { checks.fault(line); };

    // A box that is not one number counts as entered (not 0) when the mode is chosen; an
    // empty one chooses nothing.
    const double g = checks.empty(item::SIDGradient) ? 0 : figure(item::SIDGradient);
    const double h = checks.empty(item::ObsHeight) ? 0 : figure(item::ObsHeight);

    // Which of the SID gradient and the obstacle limits the weight. Both at once is refused,
    // and the checks go on, each box read as its option alone would read it, so that the list
    // names every other entry out of range too.
    const bool sidRead = c.sidTicked && g != 0;
    const bool obstacleRead = c.obstacleTicked && h != 0;
    if (sidRead && obstacleRead) {
        e.ObsMode = 0;
        fault(SidAndObstacleFault);
    } else if (sidRead) {
        e.ObsMode = 1;
    } else if (obstacleRead) {
        e.ObsMode = 2;
    } else {
        e.ObsMode = 0;
    }

    using cases::NoFigure;
    // A SID's gradient is within the bounds of the case, and it climbs to an altitude above
    // the field (one at or below it would leave the gradient unchecked), at most 8000 ft above
    // it. A box of an option not chosen is not read, so not checked either; nor is an empty one
    // of two ticked boxes beside the other's figure, which chose the mode. A ticked box whose
    // rows are both empty is a requirement not entered: both rows are named.
    const bool sidChecked = c.sidTicked && !(checks.empty(item::SIDGradient) && obstacleRead);
    const bool obstacleChecked = c.obstacleTicked && !(checks.empty(item::ObsHeight) && sidRead);
    if (sidChecked) checks.checkBounds(item::SIDGradient);
    const double fieldElevation = figure(item::FieldElev);
    const std::string sidRange = notANumber(item::FieldElev)
                                     ? std::string()
                                     : "above " + NumText(fieldElevation) + " ft, up to " +
                                           NumText(fieldElevation + HighestSidAboveFieldFt) + " ft";
    if (sidRead && (notANumber(item::SIDAltitude) || figure(item::SIDAltitude) <= fieldElevation))
        checks.fault(item::SIDAltitude, sidRange);
    else if (sidChecked && checks.empty(item::SIDGradient) && checks.empty(item::SIDAltitude))
        checks.fault(item::SIDAltitude);
    // An obstacle stands beyond the runway it is entered for and within its bounds; without an
    // obstacle the distance box is not read.
    if (obstacleRead && (checks.outOfBounds(item::ObsDist) || figure(item::ObsDist) < figure(item::RwyLength)))
        checks.fault(item::ObsDist, notANumber(item::RwyLength)
                                        ? cases::RangeText(MainWindow::Takeoff, n, item::ObsDist, s)
                                        : "from " + NumText(figure(item::RwyLength)) + " ft, the runway, to " +
                                              NumText(cases::BoundsOf(MainWindow::Takeoff, n, item::ObsDist, s).range.high) +
                                              " ft");
    else if (obstacleChecked && checks.empty(item::ObsHeight) && checks.empty(item::ObsDist))
        checks.fault(item::ObsDist);

    double obstacleHeight = NoFigure;
    double obstacleDistance = NoFigure;
    if (e.ObsMode == 1) {
        // The distance at which the SID gradient reaches the SID altitude; none for a refused
        // gradient or altitude.
        obstacleHeight = figure(item::SIDAltitude) - figure(item::FieldElev);
        if (g > 0 && obstacleHeight > 0)
            obstacleDistance = s.SIDGradientPercent ? obstacleHeight * 100 / g : obstacleHeight * FeetPerNm / g;
    } else if (e.ObsMode == 2) {
        obstacleHeight = h;
        obstacleDistance = figure(item::ObsDist);
    }
    cases::Keep(e.ObsHeight, obstacleHeight);
    cases::Keep(e.ObsDist, obstacleDistance);

    // The obstacle height entered for this request, whatever an earlier request left, within
    // its bounds, also with the SID box ticked.
    if (obstacleChecked) checks.checkBounds(item::ObsHeight);
    if (sidRead && figure(item::SIDAltitude) - fieldElevation > HighestSidAboveFieldFt)
        checks.fault(item::SIDAltitude, sidRange);
    if (e.ObsMode == 1) {
        cases::Keep(e.SIDAltitude, figure(item::SIDAltitude));
        cases::Keep(e.SIDGradient, g);
    }
}

}  // namespace

std::string CheckTakeoffCase(CaseEntry& c, AppState& s, perf::Engine& e)
{
    const int n = c.column;
    cases::RequestChecks checks(c.items, MainWindow::Takeoff, n, s);
    auto figure = [&checks](item::Id k) { return checks.item(k); };
    auto fault = [&checks](const char* line) { checks.fault(line); };

    checks.fieldAndWind(e);
    cases::Keep(e.FieldElev, figure(item::FieldElev));
    checks.runwayLength();
    // No chart credits a stopway or a clearway: an empty box is none, not a figure missing.
    // One typed is still checked, so that a slip is not printed as entered.
    if (!checks.empty(item::Stopway)) checks.checkBounds(item::Stopway);
    if (!checks.empty(item::Clearway) && !checks.checkBounds(item::Clearway) &&
        figure(item::Clearway) > 0.25 * figure(item::RwyLength))
        fault("Clearway > 25% Runway");
    checks.runwaySlope();

    if (c.antiIceOff) e.EAI = 0;
    else if (c.antiIceOn) e.EAI = 1;

    if (n != 1) bleedAndDepth(c, s, e, checks);

    // Beyond the charts' highest temperature the chart result is 0.
    const double highest = checks.temperature(e);
    cases::Keep(e.ChartResult, figure(item::OAT) > highest ? 0 : highest);

    sidAndObstacle(c, s, e, checks);

    e.Flaps = c.flapsUp ? perf::FlapsUp : perf::FlapsApproach;
    e.EAI = c.antiIceOff ? 0 : 1;
    cases::Keep(e.ChartResult, checks.antiIceTemperature(e));

    if (n == 1) {
        bleedAndDepth(c, s, e, checks);
        cases::Keep(e.RwyLength, figure(item::RwyLength));
    }

    s.TOUseWeight[n] = c.useWeight ? 1 : 0;
    if (s.TOUseWeight[n] == 1) checks.checkBounds(item::Weight);
    cases::Keep(e.EnteredWeight, s.TOUseWeight[n] == 1 ? figure(item::Weight) : 0);
    return checks.faults();
}

AppState::KeptRequest RequestOf(const CaseEntry& c, const AppState& s)
{
    AppState::KeptRequest r;
    r.items = c.items;
    r.sidTicked = c.sidTicked;
    r.obstacleTicked = c.obstacleTicked;
    r.sidPercent = s.SIDGradientPercent;
    r.useWeight = c.useWeight;
    // As the checks read the options: flaps up or not, anti-ice off or not.
    r.flapsUp = c.flapsUp;
    r.flapsApproach = !c.flapsUp;
    r.antiIceOff = c.antiIceOff;
    r.antiIceOn = !c.antiIceOff;
    r.bleedOff = c.bleedOff;
    r.bleedOn = !c.bleedOff && c.bleedOn;
    // The runway as the request read it: the list's choice and the depth box as the checks
    // left it (the depth they limited to the charts, or the text they refused).
    r.runwayCondition = c.runwayCondition;
    r.depth = c.depthText;
    r.airportLine = c.airportLine;
    r.runwayEnd = c.runwayEnd;
    return r;
}

void KeepRequest(const CaseEntry& c, AppState& s)
{
    cases::KeptRequestOf(s, MainWindow::Takeoff, c.column) = RequestOf(c, s);
}

Calculator& WindowCalculator()
{
    static Calculator calculator = [](perf::Engine& e) { perf::CalcTakeoff(e); };
    return calculator;
}

std::string ResultHeader(int column, const std::string& aircraftIdent)
{
    return "TAKEOFF - " + std::to_string(column) + ", For  " + aircraftIdent + "   " + CRLF + NoticeLine + CRLF;
}

std::string LimitingFactor(const perf::Engine& e)
{
    std::string message = NotLimitedMessage;
    // At the maximum, or at an entered weight below every limit, nothing limits the weight.
    const double least = leastLimit(e);
    if (e.Weight >= e.MaxTOWeight || least >= e.MaxTOWeight || enteredWeightShown(e)) return message;
    // The limit at the least weight is named; of limits at the same weight, every test that
    // holds replaces the message of an earlier one. An obstacle or SID weight equal to the
    // field-limited weight is the field length's: the obstacle search starts there.
    if (e.FieldLimitedWeight == least) message = FieldLengthLimitedMessage;
    if (e.ClimbLimitedWeight == least) message = "Climb Limited!";
    if (e.BrakeLimitedWeight == least) message = "Brake Energy Limited!";
    if (e.ObsLimitedWeight == least)
        message = e.ObsLimitedWeight == e.FieldLimitedWeight ? FieldLengthLimitedMessage : "Obstacle/SID Limited!";
    if (e.TireLimitedWeight == least) message = "Tire Speed Limited!";
    return message;
}

std::string ResultTextA(const perf::Engine& e, bool enteredWeight)
{
    std::string t;
    // The pilot's own weight is not a maximum: its line says which it is.
    t += line(enteredWeight ? "Takeoff Weight ........ " : "Max TOW Allowed ....... ", e.Weight, " (lb)");
    t += line(e.TOFieldLength < 10000 ? "T.O. Field Length .....  " : "T.O. Field Length ....  ", e.TOFieldLength,
              " (ft)");
    t += CRLF;
    t += line(" 1st Segment Gradient .... ", e.Seg1Gradient, " (%)");
    t += line(" Net 2nd Seg. Gradient ... ", e.NetSeg2Gradient, " (%)");
    t += line(" 3rd Segment Gradient .... ", e.Seg3Gradient, " (%)");
    // A weight that needs the second segment held above 400 ft is flown with no third segment
    // before the obstacle: the height to hold to stands where the third segment's start would.
    if (e.ObsMode == 2 && e.ObsHoldHeight > 0) {
        t += line(" Hold V2 and T.O. Flaps to ", e.ObsHoldHeight, " (ft)");
        // The height is the obstacle's, measured as the details measure it.
        t += "   (Above the End of the T.O. Distance)" + CRLF;
    } else if (e.ObsMode == 2 && e.ObsSegment == 3) {
        t += line(" Horiz. Dist. to 3rd Seg.. ", e.HorizDistSeg3, " (ft)");
        // The distance is the 2nd segment's, which starts where the takeoff distance ends.
        t += "   (from the End of the T.O. Distance)" + CRLF;
    }
    t += CRLF;
    t += line(e.StaticTOPower < 100 ? "Static Takeoff Power: .... " : "Static Takeoff Power: ... ", e.StaticTOPower,
              " (%)");
    return t;
}

double WindShown(double headWind)
{
    if (headWind == 0) return 0;
    const double whole = RoundWhole(headWind);
    if (whole != 0) return whole;
    // Below half a knot a tenth; below that a zero that keeps the side the wind blows from.
    return std::copysign(RoundTenth(std::fabs(headWind)), headWind);
}

std::string ResultTextB(const perf::Engine& e, double crosswind)
{
    std::string t;
    t += line("Pressure Alt.: ", e.PressAlt, " ft");
    t += std::signbit(e.HeadWind) ? line("", -e.HeadWind, " Kts Tailwind") : line("", e.HeadWind, " Kts Headwind");
    if (crosswind != 0) t += line("", cases::CrosswindShown(crosswind), " Kts Crosswind: Not Checked");
    t += CRLF;
    t += speedLine(" V1 ........... ", " V1 .......... ", e.V1);
    t += speedLine(" VR ........... ", " VR .......... ", e.VR);
    t += speedLine(" V2 ........... ", " V2 .......... ", e.V2);
    t += CRLF;
    t += speedLine(" V35 .......... ", " V35 ......... ", e.V35);
    if (e.Flaps == 1) t += speedLine(" Vfr .......... ", " Vfr ......... ", e.Vfr);
    t += CRLF;
    t += speedLine("Return Vref ... ", "Return Vref .. ", e.Vref);
    return t;
}

namespace {

// A request off the chart: "No Data!", and a limit that leaves no weight down to the least named
// on the label with the figure that broke it.
void ShowOffChart(Outcome& o, const CaseEntry& c, AppState& s, const perf::Engine& e, const std::string& header,
                  const cases::KeptTexts& kept)
{
    o.labelColor = TextRed;
    o.showNoData(header, kept);
    o.details = offChartDetails(e);
    // A limit that leaves no weight down to the least is named on the label, and the
    // figure that broke it stands in the window, not only in Details: "Off the Takeoff
    // Chart!" over "No Data!" reads as entries mistyped.
    const std::string limit = o.details.substr(0, o.details.find(CRLF));
    o.label = limit;
    if (limit != OffChartMessage) o.boxA = header + CRLF + o.details.substr(limit.size() + CRLF.size());
    cases::KeptRequestOf(s, MainWindow::Takeoff, c.column).details = o.details;
}

// The figures as box A and box B show them, each to the figure shown.
void RoundFiguresAsShown(perf::Engine& e)
{
    e.HeadWind = WindShown(e.HeadWind);
    for (double* v : {&e.PressAlt, &e.TOFieldLength, &e.V1, &e.VR, &e.V2, &e.V35, &e.Vfr})
        *v = RoundWhole(*v);
    // The third segment starts no nearer than the point printed: the second segment may reach
    // 400 ft only there.
    e.HorizDistSeg3 = std::ceil(e.HorizDistSeg3);
    e.ObsHoldHeight = holdHeightShown(e);
    // A gradient a SID or the obstacle was judged on is the one box A shows, as the Details
    // print it (rounded down to the tenth, as judged); the others as read at the field, to the
    // nearest tenth.
    const perf::ObstacleRule rule = ruleShown(e);
    const bool secondFlown = secondSegmentFlown(e);
    const bool thirdFlown = thirdSegmentFlown(e);
    for (double* v : {&e.NetSeg2Gradient, &e.Seg1Gradient, &e.Seg3Gradient, &e.StaticTOPower})
        *v = RoundTenth(*v);
    if (secondFlown) e.NetSeg2Gradient = testedShown(e.NetSeg2GradientFlown);
    if (rule == perf::ObstacleRule::FirstSegment) e.Seg1Gradient = testedShown(e.ObsGradientTested);
    if (thirdFlown) e.Seg3Gradient = testedShown(e.Seg3GradientFlown);
}

// The details: gradient findings or what held the weight, the entered weight a limit lowered,
// and where a figure came from; kept with the case when the card would otherwise show them alone.
void WriteDetails(Outcome& o, const CaseEntry& c, AppState& s, const perf::Engine& e, bool entered, bool enteredAbove,
                  double crosswind)
{
    // A climb gradient at or below zero sends the pilot to the details, which name it and keep
    // the limiting factor the label would have shown; never the green all-clear beside it.
    std::string& details = o.details;
    const std::string findings = gradientFindings(e);
    const bool fieldLengthLimited = o.label == FieldLengthLimitedMessage;
    if (!findings.empty()) {
        details = findings;
        if (o.label != NotLimitedMessage) details += o.label + CRLF;
        o.label = SeeDetailsMessage;
        o.labelColor = TextRed;
    } else if (e.Weight == s.MaxTOWeight) {
        details = NotLimitedDetails;
    } else {
        // Below the maximum, the details say what held the weight there, or that nothing did.
        details = limitAccount(e, o.label, entered);
    }
    if (enteredAbove)
        details += "Entered Weight (" + NumText(e.EnteredWeight) + " lb) is More than Max TOW Allowed (" + NumText(e.Weight) +
                   " lb): the Figures are for " + NumText(e.Weight) + " lb, Not the Entered Weight" + CRLF;
    // Where a figure came from: after the findings (or the all-clear), an empty line between.
    const std::string notes = cases::CrosswindNote(crosswind) + holdNote(e) + climbWeightNotes(e) +
                              figureSourceNotes(e, fieldLengthLimited);
    if (!notes.empty()) {
        if (details == NotLimitedDetails) details += CRLF;
        if (!details.empty()) details += CRLF;
        details += notes;
    }
    // A card shows the label and the figures only: what the label sends the pilot to, what set
    // a figure other than the chart of the entries, and the gradient a SID or an obstacle was
    // tested with, would otherwise be on screen alone.
    if (o.label == SeeDetailsMessage || !notes.empty() || enteredAbove || o.label == "Obstacle/SID Limited!")
        cases::KeptRequestOf(s, MainWindow::Takeoff, c.column).details = details;
}

}  // namespace

Outcome RequestTakeoff(CaseEntry& c, AppState& s, perf::Engine& e, const Calculator& calc)
{
    const cases::KeptTexts kept = cases::KeptTextsOf(s, MainWindow::Takeoff, c.column);
    Outcome o;
    const std::string faults = CheckTakeoffCase(c, s, e);
    KeepRequest(c, s);
    if (!o.passChecks(faults, kept, s.NightView)) return o;
    const std::string header = ResultHeader(c.column, s.AircraftIdent);
    // The checks passed, so the runway boxes hold one number each.
    e.RwyLength = Val(c.items[item::RwyLength]);
    e.RwySlope = Val(c.items[item::RwySlope]);
    const bool stopwayOrClearway = Val(c.items[item::Stopway]) > 0 || Val(c.items[item::Clearway]) > 0;
    if (e.PressAlt < 0) e.PressAlt = 0;
    e.OffChart = 0;
    e.MaxTOWeight = s.MaxTOWeight;
    e.MinTOWeight = s.MinTOWeight;
    e.SIDGradientPercent = s.SIDGradientPercent;
    calc(e);

    o.labelColorSet = true;
    if (e.OffChart == -1) {
        ShowOffChart(o, c, s, e, header, kept);
        return o;
    }

    o.label = LimitingFactor(e);
    o.labelColor = o.label == NotLimitedMessage ? TextGreen : TextRed;
    const bool entered = enteredWeightShown(e);

    e.Weight = weightShown(e);
    // An entered weight a limit lowered: the figures are not those of the weight entered.
    const bool enteredAbove = e.EnteredWeight != 0 && e.EnteredWeight > e.Weight;
    RoundFiguresAsShown(e);

    const double crosswind = cases::CrosswindOf(c.items);
    std::string textA = ResultTextA(e, entered);
    if (enteredAbove || stopwayOrClearway) textA += CRLF;
    if (enteredAbove) textA += "Entered " + NumText(e.EnteredWeight) + " lb: above the limit," + CRLF + EnteredNotComputed;
    if (stopwayOrClearway) textA += NoStopwayCredit;
    o.showResults(header, textA, ResultTextB(e, crosswind), kept);

    WriteDetails(o, c, s, e, entered, enteredAbove, crosswind);
    return o;
}

}  // namespace takeoff
