#include "requests/landing_request.h"

#include "core/casehelpers.h"
#include "core/numbers.h"
#include "performance/landing/landing.h"
#include "requests/casestate.h"
#include "requests/requestchecks.h"
#include "requests/takeoff_request.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace landing {

using namespace cases::shown;

namespace {

const std::string CRLF = "\r\n";

// Follows the identification in the header: these charts are synthesized, not taken from the
// aircraft flight manual. Short, so that the header stays one line in the narrowest result box
// (Large schemes, beside the scroll bar of case 1).
const char* const NoticeText = "Not AFM data";

const std::string RunwayLengthWarning = "Land. Dist. Exceeds Rwy. Length!";

// Landing distances are factored for dispatch by dividing by 0.7 (the share of the runway a
// distance may take), worked in tenths, as 10 / 7, so that a distance of a whole number of
// sevenths factors to its exact figure (2800 ft to 4000 ft, not a trace above it, which would
// read 4001 and fail a 4000-ft runway).
constexpr int DispatchShareTenths = 7;
constexpr double DispatchFactor = DispatchShareTenths / 10.0;
double factoredDistance(double actual) { return actual * 10 / DispatchShareTenths; }
const std::string DispatchSharePercent = NumText(DispatchShareTenths * 10) + "%";
// Cases 2 and 3 warn above this weight whatever the landing maximum: they are worked for
// landing weights up to it, case 1 up to the aircraft's maximum landing weight.
constexpr double CommuterWeightLimitLb = 12500;
const std::string CommuterWeightWarning = "Weight > " + NumText(CommuterWeightLimitLb) + " lbs!";
// Under the weight line of cases 2 and 3 above it, so that no distance below reads as one the
// case takes.
const std::string CommuterWeightTextA = "Above " + NumText(CommuterWeightLimitLb) + " lb, the Most This Case Takes\r\n";
// The balked-landing climb gradient case 1 requires, and the higher one of cases 2 and 3.
constexpr double BalkedClimbPercentCase1 = 2.4;
constexpr double BalkedClimbPercentCases2And3 = 2.5;
// The approach climb gradient the landing weight must reach, as the messages give it.
const std::string ApproachClimbPercent = NumText(perf::kRequiredApproachClimbPercent) + "%";

// A figure the computation may leave unset starts as NaN; one still NaN afterwards was computed
// by nothing.
constexpr double NotComputedFigure = std::numeric_limits<double>::quiet_NaN();
bool Computed(double figure) { return !std::isnan(figure); }

std::string line(const std::string& label, double value, const char* unit)
{
    return label + NumText(value) + unit + CRLF;
}

// Every verdict is decided on the unrounded figure; what is shown beside it is rounded the way
// that never contradicts it: a distance up, a limit weight and a gradient that must be reached
// down, and the runway (a length available) down to its whole foot before anything compares
// with it, so that a distance shown longer than the runway is one that is longer.
double distanceShown(double feet) { return std::ceil(feet); }
double limitShown(double pounds) { return std::floor(pounds); }
double gradientShown(double percent) { return std::floor(percent * 10) / 10; }

// A distance printed longer than the runway (the landing distance available) is marked, and a
// note under the figures says what the mark means: the text prints figures of other runway
// conditions and flap settings than the ones the verdict checks.
const char* const BeyondRunwayMark = " *";
const std::string BeyondRunwayNote = "* Longer than the Runway";
const char* const BeyondRunwayNotJudged = "; the Wet Runway's Figures Are Not Part of the Verdict on a Dry Runway";

// The distance lines of text A of cases 1 and 2 against the runway of the case. Where no chart
// gives the distances of the approach speed chosen, every line reads NotAvailable.
class DistanceLines {
public:
    DistanceLines(double runwayLength, bool known) : m_runwayLength(runwayLength), m_known(known) {}

    // A distance line: the shorter label once the printed figure has four digits, so that the
    // figures line up. The figure is printed rounded up, and marked when it is longer than the
    // runway.
    std::string operator()(const char* longFigureLabel, const char* shortFigureLabel, double distance)
    {
        if (!m_known) return shortFigureLabel + std::string(NotAvailable) + CRLF;
        const double printed = distanceShown(distance);
        std::string t = line(printed >= 1000 ? longFigureLabel : shortFigureLabel, printed, " (ft)");
        if (distance > m_runwayLength) {
            t.insert(t.size() - CRLF.size(), BeyondRunwayMark);
            m_marked = true;
        }
        return t;
    }

    std::string dryWetBlock(const char* title, double flapsDown, double flapsUp)
    {
        std::string t = std::string(title) + CRLF;
        auto& d = *this;
        t += d("Actual Dist. Flaps Down    ", "Actual Dist. Flaps Down     ", flapsDown);
        t += d("Actual Dist. Flaps UP..... ", "Actual Dist. Flaps UP...... ", flapsUp);
        t += factored(flapsDown, flapsUp);
        return t;
    }

    // The factored distances: the actual ones divided by the dispatch factor.
    std::string factored(double flapsDown, double flapsUp)
    {
        auto& d = *this;
        return d("Factored Dist. Flaps Down  ", "Factored Dist. Flaps Down   ", factoredDistance(flapsDown)) +
               d("Factored Dist. Flaps UP... ", "Factored Dist. Flaps UP.... ", factoredDistance(flapsUp));
    }

    bool marked() const { return m_marked; }
    void mark() { m_marked = true; }

private:
    double m_runwayLength;
    bool m_known;
    bool m_marked = false;
};

// No landing weight from the least one up reaches the approach-climb gradient: the climb
// requirement allows only weights below it.
bool noClimbWeight(const perf::Engine& e) { return e.LandClimbWeightByGradient == 1 && e.LandClimbLimitedWeight == 0; }

// The weight the climb requirement allows, as box A prints it: rounded down, so that the
// weight shown holds and one pound more does not.
std::string climbWeightText(const perf::Engine& e)
{
    if (noClimbWeight(e)) return "< " + NumText(e.MinLandWeight);
    return NumText(limitShown(e.LandClimbLimitedWeight));
}

// The one-engine-inoperative line names the runway its figure is for: the dry runway's on a
// dry runway, the wet runway's on a wet one. No chart gives a contaminated runway's, and the
// wet figure would be shorter than it needs: the line says "n/a" and the details say why.
std::string oneEngineLine(const perf::Engine& e, DistanceLines& d)
{
    if (!Computed(e.OEILandDist)) return std::string("Land. Distance ...... ") + NotAvailable + CRLF;
    const char* label = e.RwyCond == runway::Dry ? "Land. Distance (Dry) " : "Land. Distance (Wet) ";
    return d(label, label, e.OEILandDist);
}

// Under the note of the marks: the one-engine-inoperative distance is shown for planning an
// engine failure; no verdict of the case judges it, marked or not.
const char* const OneEngineNotJudged = "The One Engine Inoperative Distance\r\nIs Not Part of the Verdict.\r\n";

// Text A of cases 1 and 2; they differ only in the weight line. At Vref+10 no chart gives a
// distance: every distance line reads NotAvailable. A contaminated runway shows its factored
// distances too, since the verdict checks them.
std::string distancesText(const perf::Engine& e, int column, bool atVrefPlus10)
{
    std::string t;
    if (column == 1) {
        t += line("Landing Weight ........... ", e.Weight, " (lb)");
    } else {
        t += line("Landing Weight .......... ", e.Weight, " (lb)");
        if (e.Weight > CommuterWeightLimitLb) t += CommuterWeightTextA;
        t += CRLF;
    }
    t += "Max. Wgt. by Climb Req.... " + climbWeightText(e) + " (lb)" + CRLF;
    t += CRLF;
    DistanceLines d(e.RwyLength, !atVrefPlus10);
    bool wetMarkedUnjudged = false;
    if (runway::isContaminated(e.RwyCond)) {
        t += d("Actual Landing Distance .. ", "Actual Landing Distance ... ", e.ActualLandDist);
        t += d("Land. Distance Flaps UP .. ", "Land. Distance Flaps UP ... ", e.LandDistFlapsUp);
        t += d.factored(e.ActualLandDist, e.LandDistFlapsUp);
    } else {
        t += d.dryWetBlock("DRY RUNWAY:", e.DryLandDist, e.DryLandDistFlapsUp);
        t += CRLF;
        DistanceLines wet(e.RwyLength, !atVrefPlus10);
        t += wet.dryWetBlock("WET RUNWAY:", e.WetLandDist, e.WetLandDistFlapsUp);
        // On a dry runway the verdict judges the dry distances: a marked wet figure is for
        // information, and the note says so, so that it never reads as a limit an all-clear
        // beside it overlooked.
        wetMarkedUnjudged = wet.marked() && e.RwyCond == runway::Dry;
        if (wet.marked()) d.mark();
    }
    t += CRLF;
    t += "One Engine Inoperative:" + CRLF;
    DistanceLines oneEngine(e.RwyLength, !atVrefPlus10);
    t += atVrefPlus10 ? std::string("Land. Distance ...... ") + NotAvailable + CRLF : oneEngineLine(e, oneEngine);
    t += CRLF;
    if (d.marked() || oneEngine.marked()) t += BeyondRunwayNote + (wetMarkedUnjudged ? BeyondRunwayNotJudged : "") + CRLF;
    if (oneEngine.marked()) t += OneEngineNotJudged;
    return t;
}

// A distance line of case 3, rounded up, or "n/a" where the computation gave no figure.
std::string reverserLine(const std::string& label, double distance)
{
    if (!Computed(distance)) return label + NotAvailable + CRLF;
    return line(label, distanceShown(distance), " (ft)");
}

std::string groundRollLine(double distance)
{
    const bool fourDigits = Computed(distance) && distanceShown(distance) >= 1000;
    return reverserLine(fourDigits ? "  Grnd. Roll (Flaps Down).." : "  Grnd. Roll (Flaps Down).. ", distance);
}

// Text A of case 3: the distances with and without propeller reverse.
std::string reverserText(const perf::Engine& e)
{
    const bool vref = e.Flaps == 1;
    std::string t;
    t += line("Landing Weight ......... ", e.Weight, " (lb)");
    if (e.Weight > CommuterWeightLimitLb) t += CommuterWeightTextA;
    t += CRLF;
    t += "Land. Dist. Without Prop. Rev." + CRLF;
    t += groundRollLine(e.GrndRollNoRev);
    t += reverserLine("  Over 50ft. Obstacle..... ", vref ? e.Over50NoRevVref : e.Over50NoRevVref10);
    t += CRLF;
    t += "Land. Dist. With Prop. Rev." + CRLF;
    t += groundRollLine(e.GrndRollRev);
    t += reverserLine("  Over 50ft. Obstacle..... ", vref ? e.Over50RevVref : e.Over50RevVref10);
    return t;
}

std::string distanceText(double feet) { return Computed(feet) ? NumText(distanceShown(feet)) : NotAvailable; }

// The details text grows by entries; a field-length entry opens with its title line on an
// empty text and with an empty line otherwise.
class Details {
public:
    explicit Details(std::string& text) : m_text(text) {}
    void fieldLengthTitle(bool always)
    {
        if (always || m_text.empty()) m_text += "Field Length Limited!" + CRLF;
        else m_text += CRLF;
    }
    // Case 3's entries follow its own: an entry that opens with its title stands apart.
    void fieldLengthTitleApart(bool always)
    {
        if (always && !m_text.empty()) m_text += CRLF;
        fieldLengthTitle(always);
    }
    // An entry that always opens with its title, after an empty line when it is not the first.
    void titled(const char* title)
    {
        if (!m_text.empty()) m_text += CRLF;
        m_text += title + CRLF;
    }
    void add(const std::string& s) { m_text += s + CRLF; }
    bool empty() const { return m_text.empty(); }

private:
    std::string& m_text;
};

void seeDetails(WarningLabel& w)
{
    w.caption = SeeDetailsMessage;
    w.color = TextRed;
}

std::string availableLine(const perf::Engine& e) { return "Landing Distance Available = " + NumText(e.RwyLength) + " ft"; }

// The flaps-down and flaps-up distances the verdict of cases 1 and 2 judges on the runway
// condition: the dry ones on a dry runway, the wet ones on a wet one, the contaminated ones
// (never less than the wet) on the others.
std::pair<double, double> judgedDistances(const perf::Engine& e)
{
    if (e.RwyCond == runway::Dry) return {e.DryLandDist, e.DryLandDistFlapsUp};
    if (e.RwyCond == runway::Wet) return {e.WetLandDist, e.WetLandDistFlapsUp};
    return {e.ActualLandDist, e.LandDistFlapsUp};
}

// The actual and factored distances that the text of cases 1 and 2 shows for the runway
// condition, each against the runway; whether any is longer. At Vref+10 the distances are those
// at Vref, which the faster approach only lengthens: one longer than the runway is longer at
// Vref+10 too, and its entry says at which speed it was found.
bool shownDistanceEntries(const perf::Engine& e, Details& d, WarningLabel& w, bool atVrefPlus10, bool apart)
{
    const std::string at = atVrefPlus10 ? " ft at Vref)" : " ft)";
    bool longer = false;
    const auto [down, up] = judgedDistances(e);
    // After case 3's own entries the first of these opens with its title, apart.
    auto title = [&](bool always) {
        if (apart && !longer) d.fieldLengthTitleApart(true);
        else d.fieldLengthTitle(always);
    };
    auto actual = [&](double dist, const char* flaps) {
        if (!(dist > e.RwyLength)) return;
        title(true);
        d.add(std::string("Actual Landing Distance  ") + flaps + " (" + NumText(distanceShown(dist)) + at +
              " is Longer than Landing Distance Available");
        seeDetails(w);
        longer = true;
    };
    auto factored = [&](double dist, const char* flaps) {
        const double f = factoredDistance(dist);
        if (!(f > e.RwyLength)) return;
        title(false);
        d.add(std::string("Factored Landing Distance  ") + flaps + " (" + NumText(distanceShown(f)) + at +
              " is Longer than Landing Distance Available");
        d.add(availableLine(e));
        seeDetails(w);
        longer = true;
    };
    actual(down, "Flaps Down");
    factored(down, "Flaps Down");
    actual(up, "Flaps Up");
    // A contaminated runway never needs less than a wet one, so the factored flaps-up check of
    // the wet runway holds there too: a harder surface never passes where wet would fail.
    factored(up, "Flaps Up");
    return longer;
}

// A check whose distances nothing computed: the case says so instead of passing it, the
// label and the details under one title, which names what was not checked.
void notChecked(Details& d, WarningLabel& w, const std::string& missing, const char* title = NotCheckedMessage)
{
    d.titled(title);
    d.add(missing);
    if (w.caption == title) return;
    if (w.caption.empty()) {
        w.caption = title;
        w.color = TextRed;
        return;
    }
    // The label shows one verdict: beside a weight or runway-length warning it sends the pilot
    // to the details, which give both, and the card carries them.
    seeDetails(w);
}

// Case 3: distances over a 50-ft obstacle against 70 % of the runway, and the required minimum
// runway on contaminated runways. These checks use the Vref+10 distances whatever the
// approach-speed option.
void obstacleDistanceEntries(const perf::Engine& e, Details& d, WarningLabel& w)
{
    const double share = DispatchFactor * e.RwyLength;
    // The part of the runway a distance must keep within, rounded down as a length available.
    const std::string shareLine = DispatchSharePercent + " of Landing Distance Available = " + NumText(std::floor(share)) + " ft";
    // Conditions that are not contaminated are read from the dry and wet charts, as the
    // computation reads them.
    if (!runway::isContaminated(e.RwyCond)) {
        if (!Computed(e.Over50RevVref10) || !Computed(e.Over50NoRevVref10)) {
            notChecked(d, w,
                       "Landing Distances Over a 50 ft Obstacle Are Not Available: None Is Compared with 70% of "
                       "Landing Distance Available (" + NumText(std::floor(share)) + " ft)",
                       SeventyPercentNotChecked);
            return;
        }
        if (share < e.Over50RevVref10) {
            d.fieldLengthTitle(false);
            d.add("Landing Distance With Reversers Flaps Down (" + distanceText(e.Over50RevVref10) +
                  " ft) is Longer than " + DispatchSharePercent + " of Landing Distance Available");
            d.add(shareLine);
            seeDetails(w);
        }
        if (share < e.Over50NoRevVref10) {
            d.fieldLengthTitle(false);
            d.add("Landing Distance  Without Reversers Flaps Down (" + distanceText(e.Over50NoRevVref10) +
                  " ft) is Longer than " + DispatchSharePercent + " of Landing Distance Available");
            d.add(shareLine);
            seeDetails(w);
        }
        return;
    }
    if (!Computed(e.MinLDA)) {
        notChecked(d, w,
                   "Required Minimum Landing Distance Available Is Not Known: the Runway Length (" + NumText(e.RwyLength) +
                       " ft) Is Not Compared with It",
                   MinimumRunwayNotChecked);
        return;
    }
    if (e.RwyLength < e.MinLDA) {
        d.fieldLengthTitle(false);
        d.add("Landing Distance  Without Reversers Flaps Down (" + distanceText(e.Over50NoRevVref10) +
              " ft), Runway Length is Less than Required Minimum Landing Distance Available");
        d.add("Minimum Landing Distance Available = " + distanceText(e.MinLDA) + " ft");
        seeDetails(w);
    }
}

// The contaminated runway's chart by the list's name; with ice accumulation its distance is
// lengthened as a dry runway's is, which the name says.
std::string contaminantChart(const perf::Engine& e)
{
    return std::string(runway::listName(e.RwyCond)) + (e.EAI == 2 ? " Chart with Ice Accumulation" : " Chart");
}

// What case 3, which shows no landing distance, compared the runway length with: the actual
// flaps-down distance, unfactored, of the wet runway chart on a dry or wet runway and of the
// contaminant chart (never less than the wet one) on the others, as the label's runway-length
// warning compares it; and that it checks what cases 1 and 2 check besides (the factored and
// flaps-up distances), so that it never calls a runway long enough that they would not.
std::string caseThreeComparison(const perf::Engine& e, bool exceeds, bool first, bool othersLonger,
                                bool atVrefPlus10)
{
    const bool ownChart = runway::isContaminated(e.RwyCond) && e.WetLandDistUsed != 1;
    const std::string chart = ownChart ? contaminantChart(e) : "Wet Runway Chart";
    std::string t = first ? "" : CRLF;
    if (exceeds) t += RunwayLengthWarning + CRLF;
    t += "Actual Landing Distance Flaps Down (" + chart + ": " + NumText(distanceShown(e.ActualLandDist)) +
         (atVrefPlus10 ? " ft at Vref) is " : " ft) is ") + (exceeds ? "Longer than" : "Within") +
         " Landing Distance Available" + CRLF;
    t += availableLine(e) + CRLF;
    if (runway::isContaminated(e.RwyCond))
        t += "The Runway Length is Compared with the " + std::string(runway::listName(e.RwyCond)) +
             " Distance, Never Less Than the Wet Runway's, Unfactored" + CRLF;
    else if (e.RwyCond == runway::Dry)
        // Cases 1 and 2 judge a dry runway by their dry distances, which case 3 has no chart of.
        t += "The Runway Length is Compared with the Wet Runway Chart's Distance, Unfactored, on a Dry Runway Too" +
             CRLF;
    else
        t += "The Runway Length is Compared with the Wet Runway Chart's Distance, Unfactored" + CRLF;
    t += "Case 3 Also Checks What Cases 1 and 2 Check, the Factored and the Flaps Up Distances" +
         std::string(e.RwyCond == runway::Dry ? " of the Dry Runway" : "") + ": " +
         (othersLonger ? "Not Within the Runway (Field Length Limited!)" : "Within the Runway") +
         (atVrefPlus10 && !othersLonger ? " at Vref" : "") + CRLF;
    return t;
}

// A landing weight above the weight the climb requirement allows is a limit exceeded, in every
// case. The weight is whole pounds and the limit is shown rounded down, so a weight one pound
// above the limit shown fails and the limit shown passes.
void climbWeightEntry(const perf::Engine& e, Details& d, WarningLabel& w)
{
    if (noClimbWeight(e)) {
        d.titled("Climb Limited!");
        d.add("No Landing Weight Down to " + NumText(e.MinLandWeight) + " lb Reaches an Approach Climb Gradient of " + ApproachClimbPercent);
        seeDetails(w);
        return;
    }
    if (!(e.Weight > e.LandClimbLimitedWeight)) return;
    d.titled("Climb Limited!");
    d.add("Landing Weight (" + NumText(e.Weight) + " lb) is More than Max. Weight by Climb Requirement (" +
          NumText(limitShown(e.LandClimbLimitedWeight)) + " lb)");
    seeDetails(w);
}

// Where a figure of box A comes from another source than its chart, or why it has none, in
// plain words. These are notes, not limits: they leave the label and the all-clear alone.
// Case 3 shows no climb-limited weight: its note stands only beside a finding that names it.
std::string sourceNotes(const perf::Engine& e, int column, bool distancesUnknown)
{
    std::string notes;
    const bool climbWeightShown = column != 3 || e.Weight > e.LandClimbLimitedWeight;
    if (e.LandClimbWeightByGradient == 1 && !noClimbWeight(e) && climbWeightShown)
        notes += "Max. Weight by Climb Requirement (" + NumText(limitShown(e.LandClimbLimitedWeight)) +
                 " lb) is Set by the Approach Climb Gradient of " + ApproachClimbPercent + ", Not by the Climb-Limit Chart" + CRLF;
    // At Vref+10 no distance is shown: one note says why (VrefPlus10Details).
    if (distancesUnknown) return notes;
    const std::string never = "a Contaminated Runway Never Needs Less Than a Wet One";
    if (e.WetLandDistUsed == 1)
        notes += "Actual Landing Distance is the Wet Runway Distance (" + contaminantChart(e) + ": " +
                 NumText(distanceShown(e.ContamLandDist)) + " ft): " + never + CRLF;
    if (e.WetLandDistFlapsUpUsed == 1) notes += "Land. Distance Flaps UP is the Wet Runway Distance: " + never + CRLF;
    if (column != 3 && !Computed(e.OEILandDist))
        notes += "One Engine Inoperative Land. Distance is n/a: No Chart Gives It on " +
                 std::string(runway::listName(e.RwyCond)) + ", and the Wet Runway's Would Be Shorter" + CRLF;
    return notes;
}

// A climb gradient below its limit is a limit missed like a distance: the label sends the pilot
// to the details, so that box B's gradient never stands beside an all-clear.
void gradientEntry(Details& d, WarningLabel& w, const std::string& text)
{
    d.add(text);
    seeDetails(w);
}

// Case 1 checks the distances its text shows and both climb gradients; case 2 the distances its
// text shows and the balked-landing gradient against the higher limit of cases 2 and 3; case 3
// its reverser distances, which its text shows, and the distances cases 1 and 2 check, with
// the same gradient. Every case checks the approach-climb gradient that box B shows, unrounded,
// and the weight against the climb-limited weight. Returns whether a distance cases 1 and 2
// check is longer than the runway.
bool caseDetails(const perf::Engine& e, int column, Details& d, WarningLabel& w, bool atVrefPlus10)
{
    if (column == 3) obstacleDistanceEntries(e, d, w);
    const bool longer = shownDistanceEntries(e, d, w, atVrefPlus10, column == 3);
    // No distance at Vref+10 is known: the runway check passes nothing, and fails only what the
    // shorter distances at Vref already fail.
    if (!longer && atVrefPlus10) notChecked(d, w, "Landing Distances at Vref+10 Are Not Known: No Chart Gives Them");
    const double balkedRequired = column == 1 ? BalkedClimbPercentCase1 : BalkedClimbPercentCases2And3;
    if (e.BalkedClimbGradient < balkedRequired)
        gradientEntry(d, w, "Balked Landing Climb Gradient is Less Than " + NumText(balkedRequired) + "%");
    if (e.ApproachClimbGradient < perf::kRequiredApproachClimbPercent)
        gradientEntry(d, w, "Approach Climb Gradient is Less Than " + ApproachClimbPercent);
    climbWeightEntry(e, d, w);
    return longer;
}

// The warnings of the label in the words the details give them, each with the figure and the
// limit it exceeds.
std::string warningAccount(const perf::Engine& e, int column, const AppState& s, bool runwayExceeded)
{
    std::string t;
    if (column == 1 && e.Weight > s.MaxLandWeight)
        t += "Weight > " + NumText(s.MaxLandWeight) + " lbs!" + CRLF + "Landing Weight (" + NumText(e.Weight) +
             " lb) is More than the Maximum Landing Weight (" + NumText(s.MaxLandWeight) + " lb)" + CRLF;
    if (column != 1 && e.Weight > CommuterWeightLimitLb)
        t += CommuterWeightWarning + CRLF + "Landing Weight (" + NumText(e.Weight) +
             " lb) is More than " + NumText(CommuterWeightLimitLb) + " lb, the Most Cases 2 and 3 Take; Case 1 Takes up to the Maximum Landing "
             "Weight (" + NumText(s.MaxLandWeight) + " lb)" + CRLF;
    if (runwayExceeded)
        t += RunwayLengthWarning + CRLF + "Actual Landing Distance Flaps Down (" +
             NumText(distanceShown(e.ActualLandDist)) + " ft) is Longer than Landing Distance Available" + CRLF +
             availableLine(e) + CRLF;
    return t;
}

}  // namespace

std::string CheckLandingCase(CaseEntry& c, AppState& s, perf::Engine& e)
{
    const int n = c.column;
    cases::RequestChecks checks(c.items, MainWindow::Landing, n, s);
    checks.fieldAndWind(e);
    // A longer runway than the landing charts cover is computed at their longest (below): every
    // runway a transfer brings computes.
    checks.runwayLength();
    checks.runwaySlope();

    if (c.antiIceOff) e.EAI = 0;
    else if (c.antiIceOn) e.EAI = 1;
    else if (c.antiIceAccum) e.EAI = 2;
    cases::LandingAntiIceOf(s, n) = e.EAI;

    checks.temperature(e);
    checks.antiIceTemperature(e);

    if (n != 1) e.Flaps = c.vrefChosen ? 1 : 3;

    double& gravity = cases::DepthBoxValueOf(s, MainWindow::Landing, n);
    // A box that is not one number ("0,6") is not stored; on slush it is refused below.
    if (IsBoxFigure(c.gravityText)) gravity = Val(c.gravityText);
    e.Depth = gravity;
    e.RwyCond = runway::engineNumber(c.runwayCondition);
    // A gravity box left empty is named as empty, as every other box the request reads: no
    // range sends the pilot looking for a figure never typed.
    if (runway::readsGravity(e.RwyCond) && c.gravityText.empty())
        checks.fault((std::string("Contaminated Runway - Specific Gravity") + std::string(cases::EmptyBoxMark)).c_str());
    else if (runway::readsGravity(e.RwyCond) && (!IsBoxFigure(c.gravityText) || e.Depth < 0.5 || e.Depth > 0.8))
        checks.fault("Contaminated Runway - Specific Gravity Out Of Range! (0.5 to 0.8)");

    // Only a typed 0 stands for the maximum weight; an empty box is named, not computed at a
    // weight nobody entered, and a weight outside the charts is refused, not computed at the
    // maximum under an all-clear.
    if (!checks.checkBounds(item::Weight) && checks.item(item::Weight) == 0)
        c.items[item::Weight] = NumText(s.MaxTOWeight);
    cases::Keep(e.EnteredWeight, checks.item(item::Weight));
    return checks.faults();
}

AppState::KeptRequest RequestOf(const CaseEntry& c)
{
    AppState::KeptRequest r;
    r.items = c.items;
    // The first selected of the three, as the checks read them.
    r.antiIceOff = c.antiIceOff;
    r.antiIceOn = !c.antiIceOff && c.antiIceOn;
    r.antiIceAccumulation = !c.antiIceOff && !c.antiIceOn && c.antiIceAccum;
    r.vrefPlus10 = !c.vrefChosen;
    r.runwayCondition = c.runwayCondition;
    r.depth = c.gravityText;
    r.airportLine = c.airportLine;
    r.runwayEnd = c.runwayEnd;
    r.lengthNote = c.lengthNote;
    return r;
}

void KeepRequest(const CaseEntry& c, AppState& s) { cases::KeptRequestOf(s, MainWindow::Landing, c.column) = RequestOf(c); }

Calculator& WindowCalculator()
{
    static Calculator calculator = [](perf::Engine& e) { perf::CalcLanding(e); };
    return calculator;
}

std::string ResultHeader(int column, const std::string& aircraftIdent)
{
    return "LAND. - " + std::to_string(column) + ", (" + aircraftIdent + ") " + NoticeText + CRLF;
}

std::string ResultTextA(const perf::Engine& e, int column, bool atVrefPlus10)
{
    if (column == 3) return reverserText(e);
    const std::string t = distancesText(e, column, atVrefPlus10);
    return atVrefPlus10 ? t + VrefPlus10TextA : t;
}

std::string ResultTextB(const perf::Engine& e, double crosswind)
{
    std::string t;
    t += line(" (Pr. Alt.=  ", e.PressAlt, " ft)");
    // As takeoff shows it: a component that whole knots would show as 0 is shown to a tenth,
    // so that a tailwind that lengthens the landing never reads as none.
    const double wind = std::fabs(takeoff::WindShown(e.HeadWind));
    if (e.HeadWind > 0) t += line(" (Headwind =  ", wind, " kts)");
    if (e.HeadWind < 0) t += line(" (Tailwind =  ", wind, " kts)");
    if (crosswind != 0) t += line(" (Crosswind =  ", cases::CrosswindShown(crosswind), " kts: Not Checked)");
    t += CRLF;
    t += line("Vref....... ", e.Vref, " (Kts)");
    t += CRLF;
    t += "Approach Climb:" + CRLF;
    t += line("Speed (Vref+10) ", e.Vref + 10, " (Kts)");
    t += line("Gradient....... ", gradientShown(e.ApproachClimbGradient), " (%)");
    t += CRLF;
    t += "Balked Landing Climb:" + CRLF;
    t += line("Gradient ", e.BalkedClimbGradient, " (%)");
    t += line("Rate.....", e.BalkedClimbRate, " (ft/min)");
    t += CRLF;
    return t;
}

namespace {

// The engine record for the checked case, before the computation, with the runway length
// typed.
void setUpEngine(double runwayTyped, const CaseEntry& c, const AppState& s, perf::Engine& e)
{
    // The aircraft's landing charts give no ground rolls, distances over a 50-ft obstacle or
    // required minimum runway: whatever the computation leaves unset is shown as not available
    // and checked by nothing, never taken as 0 ft.
    for (double* v : {&e.GrndRollNoRev, &e.GrndRollRev, &e.Over50NoRevVref, &e.Over50NoRevVref10, &e.Over50RevVref,
                      &e.Over50RevVref10, &e.MinLDA})
        *v = NotComputedFigure;
    if (e.PressAlt < 0) e.PressAlt = 0;
    // A longer runway is checked as the longest the charts cover, which only makes the checks
    // harder; text A and the details say so. The checks passed, so the runway boxes hold one
    // number each. The runway is a length available: a part of a foot is not counted, so that
    // every distance is compared with the whole feet it is shown beside.
    e.RwyLength = std::floor(std::min(runwayTyped, LongestRunwayFt));
    e.RwySlope = Val(c.items[item::RwySlope]);
    // The case is computed at the weight it shows, whole pounds rounded up: every figure beside
    // it (Vref, the distances, the climb gradients) and every check is of that very weight.
    e.Weight = std::ceil(e.EnteredWeight);
    e.OffChart = 0;
    e.MaxTOWeight = s.MaxTOWeight;
    e.MinLandWeight = s.MinLandWeight;
}

// The weight and runway-length warnings of case `n`, on the unrounded results.
void weightAndRunwayWarnings(const perf::Engine& e, int n, const AppState& s, WarningLabel& w)
{
    if (n == 1 && e.Weight > s.MaxLandWeight) {
        w.caption = "Weight > " + NumText(s.MaxLandWeight) + " lbs!";
        w.color = TextRed;
    }
    if (n != 1 && e.Weight > CommuterWeightLimitLb) {
        w.caption = CommuterWeightWarning;
        w.color = TextRed;
    }
    if (e.ActualLandDist > e.RwyLength) {
        w.distanceExceedsRunway = true;
        // The label shows a single line: under an empty caption the warning would sit unseen on
        // a second line, so it then stands alone.
        if (!w.caption.empty()) w.caption += CRLF;
        w.caption += RunwayLengthWarning;
        w.color = TextRed;
    }
}

}  // namespace

Outcome RequestLanding(CaseEntry& c, AppState& s, perf::Engine& e, const Calculator& calc)
{
    const int n = c.column;
    const cases::KeptTexts kept = cases::KeptTextsOf(s, MainWindow::Landing, n);
    Outcome o;
    const std::string faults = CheckLandingCase(c, s, e);
    KeepRequest(c, s);
    if (!o.passChecks(faults, kept, s.NightView)) return o;

    const double runwayTyped = Val(c.items[item::RwyLength]);
    const bool runwayCut = runwayTyped > LongestRunwayFt;
    setUpEngine(runwayTyped, c, s, e);
    calc(e);

    // The warning label is prepared on every computed request.
    WarningLabel w;

    if (e.OffChart == -1) {
        w.caption = OffChartMessage;
        w.color = TextRed;
        o.label = w;
        o.showNoData("LANDING - " + std::to_string(n) + ", (" + s.AircraftIdent + ") " + NoticeText + CRLF, kept);
        return o;
    }

    // Weight and runway-length warnings, on the unrounded results.
    weightAndRunwayWarnings(e, n, s, w);

    // Rounded in place where nothing is decided on them; the distances and the approach-climb
    // gradient stay as computed and are rounded where they are shown.
    for (double* v : {&e.PressAlt, &e.Vref, &e.BalkedClimbRate}) *v = RoundWhole(*v);
    e.BalkedClimbGradient = RoundTenth(e.BalkedClimbGradient);

    // Case 3 picks its distances by the approach speed; no chart gives those of cases 1 and 2
    // at Vref+10, so they show none.
    const bool atVrefPlus10 = !c.vrefChosen;
    const bool distancesUnknown = atVrefPlus10 && n != 3;
    const double crosswind = cases::CrosswindOf(c.items);
    o.showResults(ResultHeader(n, s.AircraftIdent),
                  ResultTextA(e, n, distancesUnknown) + (runwayCut ? RunwayCutTextA : ""), ResultTextB(e, crosswind), kept);

    // A weight or runway-length warning must not be turned into "Weight Not Limited!": no detail
    // entry repeats them, so the green all-clear would hide an overweight landing or a landing
    // distance longer than the runway.
    const std::string warning = w.caption;
    // Case 3 shows no landing distance of its own: it gives its runway-length warning with the
    // comparison below, not among the others.
    const bool comparedUnshown = n == 3;
    const std::string otherWarnings = warningAccount(e, n, s, w.distanceExceedsRunway && !comparedUnshown);
    Details d(o.details);
    const bool othersLonger = caseDetails(e, n, d, w, atVrefPlus10);
    if (d.empty() && warning.empty()) {
        o.details = NotLimitedDetails;
        w.caption = NotLimitedMessage;
        w.color = TextGreen;
    } else if (!otherWarnings.empty() && d.empty()) {
        // The details give the warnings in full, each with its figure and limit: the label
        // shows only its first line.
        o.details += otherWarnings;
    } else if (!otherWarnings.empty() && n != 1) {
        // A detail entry of cases 2 and 3 replaced the label by "Please See Details": the
        // warnings it gave way to come first, an entry of their own, so that no weight above
        // the limit reads as part of a finding below it (a check not made).
        o.details.insert(0, otherWarnings + CRLF);
    }
    // Case 3 shows no landing distance of its own, only the reverser figures: the details, and
    // the card, say which distance the runway length was compared with, whatever came of it,
    // and why that one.
    if (comparedUnshown)
        o.details += caseThreeComparison(e, w.distanceExceedsRunway, o.details.empty(), othersLonger, atVrefPlus10);
    // Where a figure came from: after the findings (or the all-clear), an empty line between.
    std::string notes = cases::CrosswindNote(crosswind) + sourceNotes(e, n, distancesUnknown);
    if (runwayCut)
        notes += "Runway Length (" + NumText(runwayTyped) + " ft) is Taken as " + NumText(LongestRunwayFt) +
                 " ft, the Longest the Landing Charts Cover: the Runway Checks Are Harder, Never Easier" + CRLF;
    if (!notes.empty()) {
        if (o.details == NotLimitedDetails) o.details += CRLF;
        o.details += CRLF + notes;
    }
    // A note, not a limit: it comes after the verdict, which it leaves as it is.
    if (distancesUnknown) {
        if (!o.details.empty()) {
            if (!o.details.ends_with(CRLF)) o.details += CRLF;
            o.details += CRLF;
        }
        o.details += VrefPlus10Details + CRLF;
    }
    // As on a takeoff card: the findings a "Please See Details" label sends the pilot to, the
    // reasons of a warning, and the note of which figure set the result, go with the case's card.
    if (w.caption != NotLimitedMessage || !notes.empty() || comparedUnshown || distancesUnknown)
        cases::KeptRequestOf(s, MainWindow::Landing, n).details = o.details;
    o.label = w;
    return o;
}

}  // namespace landing
