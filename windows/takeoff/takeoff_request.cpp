/*
 * Checks one takeoff case's typed entries, copies them into the app state and the performance
 * engine, and turns the engine's results into two result texts. RequestTakeoff drives it.
 * CheckTakeoffCase validates the entries and fills the engine, collecting fault lines into one
 * message, and a non-empty message refuses the request. Otherwise the calculator runs on the
 * engine. An off-chart result stores no-data texts; a computed one is rounded, gets its limiting
 * factor, and is written out by ResultHeader, ResultTextA and ResultTextB. The column's kept texts
 * in AppState are overwritten on every request, whether it is refused, off chart or computed.
 */
#include "windows/takeoff/takeoff_request.h"

#include "core/casehelpers.h"
#include "core/numbers.h"
#include "performance/takeoff/takeoff.h"

#include <algorithm>
#include <cmath>

namespace takeoff {

namespace {

// Every line of the fault and result texts built here ends with this.
const std::string CRLF = "\r\n";

// The second header line: these charts are synthesized, not taken from a flight manual.
const char* const NoticeLine = "Not certified flight-manual data";

// The bounds that differ between the three cases.
struct CaseBounds {
    double shortestRunway;
    double longestRunway;
    double longestStopway;
    double steepestSidPercent;
    double steepestSidFtPerNm;
};

const CaseBounds& boundsOf(int column)
{
    // The rows are cases 1 to 3. The clamp makes a column of 0 or less read case 1 and 4 or more
    // read case 3. For example, case 2 accepts runways from 1200 to 18100 and stopways up to
    // 16100.
    static const CaseBounds bounds[] = {
        {1100, 18100, 9000, 13.7, 832},
        {1200, 18100, 16100, 12, 787},
        {1200, 16100, 16100, 13, 887},
    };
    return bounds[std::clamp(column, 1, 3) - 1];
}

// The range that bleedAndDepth cuts a case's contaminant depth to.
constexpr double LowestDepthIn = 0.125;
constexpr double HighestDepthIn = 0.5;
// Turns a SID gradient given in feet per nautical mile into a horizontal distance.
constexpr double FeetPerNm = 6076.115;
// ISA temperature is 15 C at sea level and falls 0.00198 C per foot. At 2000 ft pressure altitude
// that gives 15 - 3.96 = 11.04 C.
constexpr double IsaSeaLevelC = 15;
constexpr double IsaLapseCPerFt = 0.00198;

class FaultList {
public:
    void add(const char* line)
    {
        // The heading line is added only before the first fault, so an empty text means no faults.
        if (m_text.empty()) m_text = "Please check the following:" + CRLF;
        m_text += line;
        m_text += CRLF;
    }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// Characters from..from+count-1 (1-based) of a UTF-8 text, counted in characters.
std::string midChars(const std::string& text, std::size_t from, std::size_t count)
{
    std::string out;
    std::size_t index = 0;  // 1-based index of the character being read
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A byte not of the form 10xxxxxx starts a new character. Continuation bytes keep their
        // lead byte's index, so multibyte characters are copied whole; for example,
        // midChars("2992", 3, 2) gives "92".
        if ((c & 0xC0) != 0x80) ++index;
        if (index >= from && index < from + count) out += text[i];
    }
    return out;
}

int& runwayCondition(AppState& s, int column)
{
    // Each column has its own field, and any column other than 1 or 2 reads case 3's. Only element
    // 1 of the condition array is used.
    return column == 1 ? s.TORwyCond1[1] : column == 2 ? s.TORwyCond2[1] : s.TORwyCond3[1];
}

double& depth(AppState& s, int column)
{
    return column == 1 ? s.TODepth1 : column == 2 ? s.TODepth2 : s.TODepth3;
}

// The bleed-air choice and the contaminant depth of the case.
void bleedAndDepth(CaseEntry& c, AppState& s, perf::Engine& e)
{
    const int n = c.column;
    // With neither bleed option set, TOBleed keeps its earlier value, and both Bleed and BleedPwr
    // take that value.
    if (c.bleedOff) s.TOBleed[n] = 0;
    else if (c.bleedOn) s.TOBleed[n] = 1;
    e.Bleed = s.TOBleed[n];
    e.BleedPwr = s.TOBleed[n];
    // The typed depth is stored first, then clamped. "0.05" becomes 0.125 and "1" becomes 0.5, and
    // the box text is rewritten to the clamped figure, with depthRewritten marking the change.
    depth(s, n) = Val(c.depthText);
    e.RwyCond = runwayCondition(s, n);
    const double d = std::min(std::max(depth(s, n), LowestDepthIn), HighestDepthIn);
    e.Depth = d;
    c.depthText = NumText(d);
    c.depthRewritten = true;
    depth(s, n) = d;  // what the depth box's change handler stores
}

std::string n2t(double v) { return NumText(v); }

std::string line(const std::string& label, double value, const char* unit)
{
    return label + n2t(value) + unit + CRLF;
}

// A speed line: one dot fewer once the speed has three digits.
std::string speedLine(const char* shortLabel, const char* longLabel, double speed)
{
    // Speeds are rounded to whole knots before this is called, so a V1 of 99.6 prints as 100 with
    // the long label.
    return line(speed < 100 ? shortLabel : longLabel, speed, " (Kts)");
}

}  // namespace

std::string CheckTakeoffCase(CaseEntry& c, AppState& s, perf::Engine& e)
{
    const int n = c.column;
    const CaseBounds& b = boundsOf(n);
    FaultList faults;
    // Only boxes 1 to TakeoffInputCount, capped at 15, have their blanks filled with "0" before
    // reading. Higher items are read as they stand.
    const int count = std::clamp(s.TakeoffInputCount, 0, 15);
    for (int k = 1; k <= count; ++k)
        if (c.items[k].empty()) c.items[k] = "0";
    auto item = [&c](int k) { return Val(c.items[k]); };
    // A box holding more than one number ("29,92") is refused rather than read by its leading
    // digits, which would compute a case the pilot did not enter.
    auto notANumber = [&c](int k) { return !IsOneNumber(c.items[k]); };

    // Each value is stored even when it is faulty, so the state holds what was typed.
    if (notANumber(1) || item(1) < -1000) faults.add("Field Elevation");
    s.ColFieldElev[n] = item(1);
    s.ColAltimeter[n] = item(7);

    // An altimeter typed without its point (2992) is read as inches of mercury (29.92).
    if (item(7) > 1700 && c.items[7].find('.') == std::string::npos) {
        // For example, "2992" becomes "29" + "." + "92" = "29.92" and is stored again. A value
        // such as 1013 is not rewritten and stays within the 18..1700 range checked next.
        c.items[7] = midChars(c.items[7], 1, 2) + "." + midChars(c.items[7], 3, 2);
        s.ColAltimeter[n] = item(7);
    }
    if (notANumber(7) || item(7) < 18 || item(7) > 1700) faults.add("Altimeter Setting");

    // A pressure altitude above 10000 adds two fault lines but does not stop the checks.
    e.PressAlt = PressureAltitude(s.ColFieldElev[n], s.ColAltimeter[n]);
    e.FieldElev = s.ColFieldElev[n];
    if (e.PressAlt > 10000) {
        faults.add("Pressure Altitude");
        faults.add("Above 10,000 ft!");
    }

    if (notANumber(2) || item(2) < 0 || item(2) > 360) faults.add("Runway Heading");
    if (notANumber(9) || item(9) < 0 || item(9) > 360) faults.add("Wind Direction");
    if (notANumber(10)) faults.add("Wind Speed");
    s.ColWindSpeed[n] = item(10);
    s.ColRwyHeading[n] = item(2);
    s.ColWindDir[n] = item(9);
    // A negative component is a tailwind. The accepted range is -10 to 30.
    e.HeadWind = HeadwindComponent(s.ColWindDir[n], s.ColWindSpeed[n], s.ColRwyHeading[n]);
    if (e.HeadWind < -10) faults.add("10 Kts of Tailwind Exceeded!");
    if (e.HeadWind > 30) faults.add("30 Kts of Headwind Exceeded!");

    s.ColRwyLength[n] = item(3);
    // For example, case 1 accepts runway lengths from 1100 to 18100.
    if (notANumber(3) || s.ColRwyLength[n] < b.shortestRunway || s.ColRwyLength[n] > b.longestRunway)
        faults.add("Runway Length");
    s.ColStopway[n] = item(4);
    if (notANumber(4) || s.ColStopway[n] > b.longestStopway) faults.add("Stopway Length");
    s.ColClearway[n] = item(5);
    if (notANumber(5)) faults.add("Clearway");
    else if (s.ColClearway[n] > 0.25 * s.ColRwyLength[n]) faults.add("Clearway > 25% Runway");
    if (notANumber(6) || item(6) < -2 || item(6) > 2) faults.add("Runway Slope");
    s.ColRwySlope[n] = item(6);

    if (c.antiIceOff) e.EAI = 0;
    else if (c.antiIceOn) e.EAI = 1;

    // Cases 2 and 3 read bleed and depth here, before the temperature. Case 1 reads them near the
    // end of the checks.
    if (n != 1) bleedAndDepth(c, s, e);

    if (notANumber(8) || item(8) < -45 || item(8) > 55) faults.add("Temperature");
    s.ColOAT[n] = item(8);
    e.OAT = s.ColOAT[n];

    // Highest temperature of the charts: ISA (cut to a tenth of a degree) + 37 C.
    e.ChartResult = std::floor((IsaSeaLevelC - IsaLapseCPerFt * e.PressAlt) * 10) / 10 + 37;
    // At 2000 ft: 11.04 is cut to 11.0, plus 37 gives a limit of 48 C. A higher temperature zeroes
    // ChartResult before it is overwritten further down.
    if (e.OAT > e.ChartResult) {
        e.ChartResult = 0;
        faults.add("Temperature Too High");
    }

    s.ColSIDGradient[n] = item(11);
    s.ColSIDAltitude[n] = item(12);
    s.ColObsHeight[n] = item(13);
    s.ColObsDist[n] = item(14);
    const double g = s.ColSIDGradient[n];
    const double h = s.ColObsHeight[n];

    // Which of the SID gradient and the obstacle limits the weight.
    if (c.sidTicked && c.obstacleTicked && g != 0 && h != 0) {
        // With both boxes ticked and both values nonzero, the check returns at once with the
        // faults so far plus this one, and every later check is skipped.
        e.ObsMode = 0;
        faults.add("SID/Obstacle");
        return faults.text();
    }
    // The SID wins over the obstacle when both are possible. A zero gradient or height leaves
    // ObsMode at 0, which also keeps g nonzero in the divisions for mode 1.
    if (c.sidTicked && g != 0) e.ObsMode = 1;
    else if (c.obstacleTicked && h != 0) e.ObsMode = 2;
    else e.ObsMode = 0;

    // The limit follows the unit setting. Case 1 allows 13.7 percent or 832 ft per nm.
    const double steepest = s.SIDGradientPercent ? b.steepestSidPercent : b.steepestSidFtPerNm;
    if ((c.sidTicked && notANumber(11)) || g > steepest) faults.add("SID Gradient");
    if (e.ObsMode == 1 && (notANumber(12) || s.ColSIDAltitude[n] < s.ColFieldElev[n])) faults.add("SID Altitude");
    const bool obstacleDistanceNotANumber = e.ObsMode == 2 && notANumber(14);
    // For cases 2 and 3 a distance above 80000 with a nonzero height is refused. Case 1 instead
    // compares the distance with the runway length further down.
    if (obstacleDistanceNotANumber || (n != 1 && s.ColObsDist[n] > 80000 && h != 0)) faults.add("Obstacle Distance");

    if (e.ObsMode == 1) {
        // The distance at which the SID gradient reaches the SID altitude.
        e.ObsHeight = s.ColSIDAltitude[n] - s.ColFieldElev[n];
        // Example: a SID altitude of 3000, a field at 1000 and 5 percent give a height of 2000 and
        // a distance of 2000*100/5 = 40000. At 300 ft per nm the distance is 2000*6076.115/300 ≈
        // 40507.
        e.ObsDist = s.SIDGradientPercent ? e.ObsHeight * 100 / g : e.ObsHeight * FeetPerNm / g;
    } else if (e.ObsMode == 2) {
        e.ObsHeight = h;
        e.ObsDist = s.ColObsDist[n];
    }

    // The obstacle height entered for this request, whatever an earlier request left.
    if (c.obstacleTicked && (notANumber(13) || (!c.sidTicked && h > 1500))) faults.add("Obstacle Height");
    // The SID altitude may be at most 8000 above the field.
    if (e.ObsMode == 1 && e.ObsHeight > 8000) faults.add("SID Altitude");
    if (e.ObsMode == 1) {
        e.SIDAltitude = s.ColSIDAltitude[n];
        e.SIDGradient = g;
    }

    // These override the anti-ice choice read earlier. With neither anti-ice option set, EAI
    // becomes 1.
    e.Flaps = c.flapsUp ? 0 : 1;
    e.EAI = c.antiIceOff ? 0 : 1;
    s.ISATemp = IsaSeaLevelC - IsaLapseCPerFt * e.PressAlt;
    e.ChartResult = s.ISATemp;
    // At 2000 ft the ISA temperature is 11.04 C, so any temperature above 38.04 C with anti-ice on
    // is refused.
    if (e.EAI == 1 && s.ISATemp + 27 < item(8)) faults.add("Temp > ISA+27 Deg. With Anti-Ice On!");

    if (n == 1) {
        bleedAndDepth(c, s, e);
        e.RwyLength = s.ColRwyLength[1];
        // This is skipped when the distance was already refused as not a number, so the same fault
        // line is not added twice.
        if (!obstacleDistanceNotANumber && e.ObsMode > 0 && e.ObsDist < e.RwyLength) faults.add("Obstacle Distance");
    }

    s.TOUseWeight[n] = c.useWeight ? 1 : 0;
    if (s.TOUseWeight[n] == 1) {
        if (notANumber(15) || item(15) < s.MinTOWeight || item(15) > s.MaxTOWeight) faults.add("Weight");
    }
    // Without the use-weight tick, the engine gets 0 as the entered weight.
    e.EnteredWeight = s.TOUseWeight[n] == 1 ? item(15) : 0;
    return faults.text();
}

Calculator& WindowCalculator()
{
    // RequestTakeoff takes any Calculator. This one runs the takeoff chart computation on the
    // engine.
    static Calculator calculator = [](perf::Engine& e) { perf::CalcTakeoff(e); };
    return calculator;
}

std::string ResultHeader(int column, const std::string& aircraftIdent)
{
    // For column 2 and ident ABC, the first line reads "TAKEOFF - 2, For  ABC   ", followed by the
    // notice line.
    return "TAKEOFF - " + std::to_string(column) + ", For  " + aircraftIdent + "   " + CRLF + NoticeLine + CRLF;
}

std::string LimitingFactor(const perf::Engine& e)
{
    std::string message = NotLimitedMessage;
    // The weights match only on exact equality. A weight at the maximum returns the not-limited
    // message without running the other tests.
    if (e.Weight == e.MaxTOWeight) return message;
    // Every test that holds replaces the message of an earlier one.
    if (e.Weight == e.FieldLimitedWeight) message = "Field Length Limited!";
    if (e.Weight == e.ClimbLimitedWeight) message = "Climb Limited!";
    if (e.Weight == e.BrakeLimitedWeight) message = "Brake Energy Limited!";
    if (e.Weight == e.ObsLimitedWeight) message = "Obstacle/SID Limited!";
    // An obstacle limit equal to the field limit below the maximum reports field length, even over
    // the obstacle message. The tire test comes last and overrides all of them.
    if (e.ObsLimitedWeight == e.FieldLimitedWeight && e.ObsLimitedWeight < e.MaxTOWeight)
        message = "Field Length Limited!";
    if (e.Weight == e.TireLimitedWeight) message = "Tire Speed Limited!";
    return message;
}

std::string ResultTextA(const perf::Engine& e)
{
    std::string t;
    t += line("Max TOW Allowed ....... ", e.Weight, " (lb)");
    // Below 10000 the label has one dot fewer and an extra space to keep the value column aligned.
    t += line(e.TOFieldLength < 10000 ? "T.O. Field Length .....  " : "T.O. Field Length ....  ", e.TOFieldLength,
              " (ft)");
    t += CRLF;
    t += line(" 1st Segment Gradient .... ", e.Seg1Gradient, " (%)");
    t += line(" Net 2nd Seg. Gradient ... ", e.NetSeg2Gradient, " (%)");
    t += line(" 3rd Segment Gradient .... ", e.Seg3Gradient, " (%)");
    // The horizontal distance line is printed only for an obstacle case whose obstacle falls in
    // the third segment.
    if (e.ObsMode == 2 && e.ObsSegment == 3) t += line(" Horiz. Dist. to 3rd Seg.. ", e.HorizDistSeg3, " (ft)");
    t += CRLF;
    t += line(e.StaticTOPower < 100 ? "Static Takeoff Power: .... " : "Static Takeoff Power: ... ", e.StaticTOPower,
              " (%)");
    return t;
}

std::string ResultTextB(const perf::Engine& e)
{
    std::string t;
    t += line("Pressure Alt.: ", e.PressAlt, " ft");
    // A negative component prints as a positive tailwind, so -7 gives "7 Kts Tailwind".
    t += e.HeadWind < 0 ? line("", -e.HeadWind, " Kts Tailwind") : line("", e.HeadWind, " Kts Headwind");
    t += CRLF;
    t += speedLine(" V1 ........... ", " V1 .......... ", e.V1);
    t += speedLine(" VR ........... ", " VR .......... ", e.VR);
    t += speedLine(" V2 ........... ", " V2 .......... ", e.V2);
    t += CRLF;
    t += speedLine(" V35 .......... ", " V35 ......... ", e.V35);
    // Vfr is printed only with flaps in approach, that is, when Flaps is 1.
    if (e.Flaps == 1) t += speedLine(" Vfr .......... ", " Vfr ......... ", e.Vfr);
    t += CRLF;
    t += speedLine("Return Vref ... ", "Return Vref .. ", e.Vref);
    return t;
}

std::string& KeptTextA(AppState& s, int column)
{
    return column == 1 ? s.TOOutA1 : column == 2 ? s.TOOutA2 : s.TOOutA3;
}

std::string& KeptTextB(AppState& s, int column)
{
    return column == 1 ? s.TOOutB1 : column == 2 ? s.TOOutB2 : s.TOOutB3;
}

void KeepNoData(AppState& s, int column)
{
    // Box A ends with a line break and box B starts with one, matching the layout of the off-chart
    // result boxes.
    KeptTextA(s, column) = std::string(NoData) + CRLF;
    KeptTextB(s, column) = CRLF + NoData + CRLF;
}

Outcome RequestTakeoff(CaseEntry& c, AppState& s, perf::Engine& e, const Calculator& calc)
{
    const int n = c.column;
    Outcome o;
    // The details text is cleared on every request and set again only when the weight is not
    // limited.
    s.TODetailsText.clear();
    const std::string faults = CheckTakeoffCase(c, s, e);
    if (!faults.empty()) {
        // labelColorSet stays false, so a refusal sets no label colour. The kept text A holds the
        // fault list and text B is emptied.
        o.kind = Outcome::Kind::Refused;
        o.boxA = faults;
        o.boxAColor = TextRed;
        KeptTextA(s, n) = faults;
        KeptTextB(s, n).clear();
        return o;
    }

    o.boxAColor = s.NightView ? NightResultText : TextBlack;
    const std::string header = ResultHeader(n, s.AircraftIdent);
    e.RwyLength = s.ColRwyLength[n];
    e.RwySlope = s.ColRwySlope[n];
    // The checks above see a negative pressure altitude, but the calculation and the printed
    // result use 0.
    if (e.PressAlt < 0) e.PressAlt = 0;
    // OffChart is reset so that a value of -1 can only come from this run of the calculator.
    e.OffChart = 0;
    e.MaxTOWeight = s.MaxTOWeight;
    e.MinTOWeight = s.MinTOWeight;
    e.SIDGradientPercent = s.SIDGradientPercent;
    calc(e);

    o.labelColorSet = true;
    if (e.OffChart == -1) {
        o.kind = Outcome::Kind::OffChart;
        o.label = OffChartMessage;
        o.labelColor = TextRed;
        o.boxA = header + CRLF + NoData;
        o.boxB = CRLF + NoData;
        // A report must not print an earlier request's results as this one's.
        KeepNoData(s, n);
        return o;
    }

    o.kind = Outcome::Kind::Computed;
    o.label = LimitingFactor(e);
    o.labelColor = o.label == NotLimitedMessage ? TextGreen : TextRed;

    // Rounding happens after LimitingFactor, so its equality tests compare the unrounded weights.
    // The texts print the rounded values.
    for (double* v : {&e.HeadWind, &e.PressAlt, &e.Weight, &e.TOFieldLength, &e.HorizDistSeg3, &e.V1, &e.VR,
                      &e.V2, &e.V35, &e.Vfr})
        *v = RoundWhole(*v);
    for (double* v : {&e.NetSeg2Gradient, &e.Seg1Gradient, &e.Seg3Gradient, &e.StaticTOPower})
        *v = RoundTenth(*v);

    KeptTextA(s, n) = ResultTextA(e);
    o.boxA = header + CRLF + KeptTextA(s, n);
    KeptTextB(s, n) = ResultTextB(e);
    o.boxB = KeptTextB(s, n);
    // The check compares the rounded weight with the maximum.
    if (e.Weight == s.MaxTOWeight) s.TODetailsText = "Weight is not limited";
    return o;
}

}  // namespace takeoff
