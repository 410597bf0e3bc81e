#include "reports/report_composer.h"

#include "core/casehelpers.h"
#include "core/numbers.h"
#include "core/runway_condition.h"
#include "reports/print_zones.h"
#include "reports/report_notice.h"

#include <string_view>

namespace reports {

namespace {

const std::string CRLF = "\r\n";
const std::string DegC = " \xC2\xBA" "C";   // blank, ordinal sign, C
const std::string Hyphens(35, '-');

std::string inputLine(std::string_view label, double value, std::string_view unit)
{
    return std::string(label) + NumText(value) + std::string(unit) + CRLF;
}

// The request whose result texts the report of case n prints.
const AppState::KeptRequest& keptRequest(const AppState& s, bool takeoff, int n)
{
    return takeoff ? s.TORequestKept[n] : s.LandRequestKept[n];
}

// A box of the request: its figure when it held one number (an empty box counts as 0, as the
// checks read it), otherwise the text as typed, so that no figure is shown that the pilot did
// not enter.
std::string boxShown(const std::string& typed)
{
    return typed.empty() ? NumText(0) : (IsOneNumber(typed) ? NumText(Val(typed)) : typed);
}

std::string caseLine(const AppState::KeptRequest& r, int item, std::string_view label, std::string_view unit)
{
    return std::string(label) + boxShown(r.items[item]) + std::string(unit) + CRLF;
}

// The SID gradient is kept as entered; its unit follows the unit of entry.
std::string sidUnit(const AppState::KeptRequest& r) { return r.sidPercent ? " %" : " ft/Nm"; }

enum class Kind { Takeoff, Landing };

// The runway the figures hold for: its condition by the list's name, and the contaminant
// depth of a takeoff on standing water, slush, wet snow or dry snow, or the specific gravity
// of a landing on slush, as the request read them.
std::string runwayLines(const AppState::KeptRequest& r, Kind kind)
{
    const char* name = runway::nameOf(r.runwayCondition);
    std::string t = "Runway Condition..... " + (name ? std::string(name) : std::to_string(r.runwayCondition)) + CRLF;
    const std::string shown = boxShown(r.depth);
    if (kind == Kind::Takeoff && runway::readsDepth(r.runwayCondition)) t += "Contaminant Depth.... " + shown + " in" + CRLF;
    if (kind == Kind::Landing && r.runwayCondition == runway::Slush) t += "Specific Gravity..... " + shown + CRLF;
    return t;
}

// The input lines of a takeoff or landing case, the same on screen and on paper except for
// the altimeter label.
std::string caseInputs(const AppState::KeptRequest& r, Kind kind, std::string_view altimeterLabel)
{
    std::string t;
    t += "Airport.............. " + r.airportLine + CRLF;
    t += caseLine(r, 1, "Field Elevation...... ", " ft");
    t += caseLine(r, 2, "Runway Heading.......  ", " Deg");
    t += caseLine(r, 3, "Runway Length........ ", " ft");
    t += caseLine(r, 4, "Stopway .............. ", " ft");
    t += caseLine(r, 5, "Clearway ............. ", " ft");
    t += caseLine(r, 6, "Runway Slope.........  ", " %");
    t += runwayLines(r, kind);
    t += caseLine(r, 7, altimeterLabel, "");
    t += caseLine(r, 8, "Temperature..........  ", DegC);
    t += caseLine(r, 9, "Wind Direction.......  ", " Deg");
    t += caseLine(r, 10, "Wind Speed...........  ", " Kts");
    if (kind == Kind::Takeoff && r.sidTicked) {
        t += caseLine(r, 11, "Required SID Grd..... ", sidUnit(r));
        t += caseLine(r, 12, "SID Altitude......... ", " ft");
    }
    if (kind == Kind::Takeoff && r.obstacleTicked) {
        t += caseLine(r, 13, "Obstacle True Height. ", " ft");
        t += caseLine(r, 14, "Obstacle Distance.... ", " ft");
    }
    return t;
}

// The details a "Please See Details" label sends the pilot to, under the label's line: the
// sheet carries what the details window showed for its request. Every line ends with CR LF.
std::string detailsLines(const AppState::KeptRequest& r)
{
    std::string t = "Details:" + CRLF + r.details;
    if (!t.ends_with(CRLF)) t += CRLF;
    return t;
}

void option(std::string& t, bool selected, std::string_view line)
{
    if (selected) t += std::string(line) + CRLF;
}

std::string screenCase(const AppState& s, const WindowsView& v, Kind kind, int n)
{
    const bool takeoff = kind == Kind::Takeoff;
    std::string t = (takeoff ? "TAKEOFF - " : "Landing - ") + std::to_string(n) + ", For  " +
                    s.AircraftIdent + "   " + s.AircraftModel + CRLF;
    t += std::string(ReportNotice) + CRLF + CRLF;
    const AppState::KeptRequest& r = keptRequest(s, takeoff, n);
    t += caseInputs(r, kind, "Altimeter Setting..... ");
    if (takeoff) {
        // Case 1 has its own wording of the anti-ice and bleed-air lines.
        option(t, r.flapsUp, "Flaps UP");
        option(t, r.flapsApproach, "Flaps APPROACH");
        option(t, r.antiIceOff, n == 1 ? "Anti-Ice OFF" : "Anti-Ice: OFF");
        option(t, r.antiIceOn, n == 1 ? "Anti-Ice ON" : "Anti-Ice: ON");
        option(t, r.bleedOff, n == 1 ? "A/C & Bleed: Air OFF" : "A/C & Bleed Air OFF");
        option(t, r.bleedOn, n == 1 ? "A/C & Bleed: Air ON" : "A/C & Bleed Air ON");
    } else {
        option(t, r.antiIceOff, "Anti-Ice: OFF");
        option(t, r.antiIceOn, "Anti-Ice: ON");
        option(t, r.antiIceAccumulation, "Anti-Ice: ON + Ice Accumulation");
        option(t, r.vrefPlus10, "Vref Increment: Vref + 10 Kts");
    }
    t += CRLF;
    t += "--- " + (takeoff ? v.takeoff[n].warning : v.landing[n].warning) + " ----" + CRLF;
    if (takeoff && !r.details.empty()) t += detailsLines(r) + CRLF;
    t += "Output:" + CRLF;
    t += (takeoff ? s.TOOutA[n] : s.LandOutA[n]) + CRLF;
    t += takeoff ? s.TOOutB[n] : s.LandOutB[n];
    return t;
}

// An enroute input: the figure of the accepted request whose text EnrOut holds, or the box's
// text as a refused request or a Clear left it.
std::string enrouteLine(const AppState& s, int box, std::string_view label, double figure, std::string_view unit)
{
    const std::string& typed = s.EnrouteCalcText[box];
    if (typed.empty()) return inputLine(label, figure, unit);
    return std::string(label) + boxShown(typed) + std::string(unit) + CRLF;
}

// The ice vanes of the request whose ceiling EnrOut holds.
void iceVanesLine(std::string& t, const AppState& s)
{
    option(t, s.EnrouteCalcIceVanes == 0, "Ice Vanes Retracted");
    option(t, s.EnrouteCalcIceVanes == 1, "Ice Vanes Extended");
}

std::string screenEnroute(const AppState& s)
{
    std::string t = "Enroute, For  " + s.AircraftIdent + "   " + s.AircraftModel + " " + ReportNotice + CRLF;
    t += CRLF;
    t += enrouteLine(s, 1, "Enroute Altitude...... ", s.EnrouteAltitude, " ft");
    t += enrouteLine(s, 2, "OAT................... ", s.EnrouteOAT, DegC);
    t += enrouteLine(s, 3, "Alimeter Setting ..... ", s.EnrouteAltimeter, "");
    t += enrouteLine(s, 4, "Aircraft Weight ...... ", s.EnrouteCalcWeight, " lbs");
    iceVanesLine(t, s);
    t += CRLF;
    t += s.EnrOut;
    return t;
}

// Characters of a UTF-8 text.
std::size_t characters(std::string_view t)
{
    std::size_t n = 0;
    for (char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// A station line: a caption that ends before column 15 gets an empty item after it, so the
// entry of every caption up to 27 characters starts in column 29.
void stationLine(ZoneWriter& w, const StationView& st)
{
    w.text(st.caption);
    if (characters(st.caption) <= 13) w.empty();
    w.text(st.text).endLine();
}

StationView station(const std::vector<StationView>& list, int i)
{
    return i >= 1 && i <= static_cast<int>(list.size()) ? list[i - 1] : StationView{};
}

const char* const WarningLine = "- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -";
// In place of the weights and CGs when the loading shown was not computed: the shared results
// then hold an earlier loading's figures or the graph's marker start values.
const char* const NoComputedLoading = "No computed loading: press Go for the weights and CGs.";

// One row of the weights-and-CGs table; the file report rounds the weight, the printed one
// prints it as stored.
void weightRow(ZoneWriter& w, std::string_view label, double weight, double cg, double fwd, double aft)
{
    w.text(label).number(weight).number(RoundTenth(cg)).number(RoundTenth(fwd)).empty().number(RoundTenth(aft)).endLine();
}

// ----------------------------------------------------------------- printed report

void headerBlock(ZoneWriter& w, const std::string& title, const AppState& s)
{
    w.line(title + s.AircraftIdent + "   " + CRLF + ReportNotice + CRLF);
}

void printedCase(ZoneWriter& w, const AppState& s, const WindowsView& v, Kind kind, int n)
{
    const bool takeoff = kind == Kind::Takeoff;
    headerBlock(w, (takeoff ? "TAKEOFF - " : "Landing - ") + std::to_string(n) + ", For  ", s);
    const AppState::KeptRequest& r = keptRequest(s, takeoff, n);
    std::string summary = caseInputs(r, kind, "Altimeter Setting.. ");
    if (takeoff) {
        option(summary, r.flapsUp, "Flaps UP");
        option(summary, r.flapsApproach, "Flaps APPROACH");
        option(summary, r.antiIceOff, "Ice Vanes Retracted");
        option(summary, r.antiIceOn, "Ice Vanes Extended");
    } else {
        option(summary, r.vrefPlus10, "Vref Increment: Vref + 10 Kts");
        option(summary, r.antiIceOff, "Ice Vanes Retracted");
        option(summary, r.antiIceOn, "Ice Vanes Extended");
        // The third anti-ice setting is named as the screen report names it, so that no
        // printed case leaves its anti-ice setting out.
        option(summary, r.antiIceAccumulation, "Anti-Ice: ON + Ice Accumulation");
    }
    w.line(summary);
    w.line("--- " + (takeoff ? v.takeoff[n].warning : v.landing[n].warning) + " ----");
    // A text that ends with CR LF prints an empty line after it.
    if (takeoff && !r.details.empty()) w.line(detailsLines(r));
    w.line(takeoff ? s.TOOutA[n] : s.LandOutA[n]);
    w.line(takeoff ? s.TOOutB[n] : s.LandOutB[n]);
}

void printedEnroute(ZoneWriter& w, const AppState& s)
{
    headerBlock(w, "Enroute, For  ", s);
    std::string summary;
    summary += enrouteLine(s, 1, "Enroute Altitude...... ", s.EnrouteAltitude, " ft");
    summary += enrouteLine(s, 2, "OAT................... ", s.EnrouteOAT, DegC);
    // The setting is kept as entered, in inches of mercury or in hectopascals.
    const std::string& altimeterTyped = s.EnrouteCalcText[3];
    const double altimeter = altimeterTyped.empty() ? s.EnrouteAltimeter : Val(altimeterTyped);
    summary += enrouteLine(s, 3, "Alimeter Setting ..... ", s.EnrouteAltimeter,
                           !altimeterTyped.empty() && !IsOneNumber(altimeterTyped) ? ""
                           : AltimeterInHectopascals(altimeter)                     ? " hPa"
                                                                                    : " in");
    // The weight the last accepted enroute request used.
    summary += enrouteLine(s, 4, "Aircraft Weight ...... ", s.EnrouteCalcWeight, " lb");
    iceVanesLine(summary, s);
    w.line(summary);
    w.line(s.EnrOut);
}

void printedWeightBalance(ZoneWriter& w, const AppState& s, const WeightBalanceView& v)
{
    headerBlock(w, "Weight & Balance, For  ", s);
    w.line(" ");
    if (v.computed) {
        if (v.warningVisible) w.line(WarningLine + CRLF);
        w.text(" ").text("(Weight)").text("(C.G.)").text("(Fwd. CG Lim.)").text("(Aft CG Lim.)").endLine();
        weightRow(w, "Takeoff", s.WBTOWeight, s.WBTOCG, s.WBTOFwdLimit, s.WBTOAftLimit);
        weightRow(w, "Landing", s.WBLandWeight, s.WBLandCG, s.WBLandFwdLimit, s.WBLandAftLimit);
        weightRow(w, "Zero-Fuel", s.WBZFWeight, s.WBZFCG, s.WBZFFwdLimit, s.WBZFAftLimit);
    } else {
        w.line(NoComputedLoading);
    }
    w.line(" ");
    w.line(Hyphens);
    w.line("Seat Stations and Baggage Stations (lbs):");
    w.line("    ");
    const std::string gap(12, ' ');
    const int seats = s.NumSeats;
    for (int i = 1; i <= seats; ++i) {
        stationLine(w, station(v.seats, i));
        if (i == 2 || i == 7 || i == 12 || i == 17) w.line(gap);
    }
    w.line(Hyphens);
    const int baggs = s.NumBaggs;
    for (int j = 1; j <= baggs; ++j) {
        stationLine(w, station(v.baggs, j));
        if (j == 3 || j == 6 || j == 9) w.line(gap);
    }
    w.line("    ");
    // Every fuel entry the window shows, the trip fuel too.
    for (const StationView& fuel : v.fuel) w.text(fuel.caption).text(fuel.text).endLine();
    w.text("Fuel Density (lb/Gal)  ").number(s.FuelDensity).endLine();
}

}  // namespace

std::optional<std::string> ScreenReport(const AppState& s, const WindowsView& v)
{
    const int n = s.ColumnNo;
    const bool caseKnown = CaseNumber(n).has_value();
    const std::optional<MainWindow> inUse = WindowInUse(s);
    if (inUse == MainWindow::Takeoff && caseKnown) return screenCase(s, v, Kind::Takeoff, n);
    if (inUse == MainWindow::Landing && caseKnown) return screenCase(s, v, Kind::Landing, n);
    if (inUse == MainWindow::Enroute) return screenEnroute(s);
    return std::nullopt;
}

std::string WeightBalanceReport(const AppState& s, const WeightBalanceView& v)
{
    ZoneWriter w;
    w.line("Weight & Balance, For  " + s.AircraftIdent + "   " + ReportNotice + CRLF);
    w.line(" ");
    if (v.computed) {
        if (v.warningVisible) w.line(WarningLine + CRLF);
        w.text(" ").text("(Weight)").text("(C.G.)     (Fwd. CG Lim.)            (Aft CG Lim.)").endLine();
        const auto row = [&w](std::string_view label, double weight, double cg, double fwd, double aft) {
            weightRow(w, label, RoundWhole(weight), cg, fwd, aft);
        };
        row("Ramp", s.WBRampWeight, s.WBRampCG, s.WBRampFwdLimit, s.WBRampAftLimit);
        row("Takeoff", s.WBTOWeight, s.WBTOCG, s.WBTOFwdLimit, s.WBTOAftLimit);
        row("Landing", s.WBLandWeight, s.WBLandCG, s.WBLandFwdLimit, s.WBLandAftLimit);
        row("Zero-Fuel", s.WBZFWeight, s.WBZFCG, s.WBZFFwdLimit, s.WBZFAftLimit);
        w.text("B.O.W.").number(RoundWhole(s.BOW)).number(s.BOWarm).empty().empty().text(" ").endLine();
        w.line(Hyphens);
        // The seat and baggage totals are those of the computed loading too.
        w.line(s.SeatsBaggsText);
    } else {
        w.line(NoComputedLoading);
    }
    w.line(" ");
    w.line(Hyphens);
    w.line("Seat Stations and Baggage Stations (lbs):");
    w.line("    ");
    const int seats = s.NumSeats;
    for (int i = 1; i <= seats; ++i) stationLine(w, station(v.seats, i));
    w.line(Hyphens);
    const int baggs = s.NumBaggs;
    for (int j = 1; j <= baggs; ++j) stationLine(w, station(v.baggs, j));
    w.line("    ");
    w.text(v.fuel[0].caption).empty().text(v.fuel[0].text).endLine();
    w.text(v.fuel[1].caption).text(v.fuel[1].text).endLine();
    w.text(v.fuel[2].caption).text(v.fuel[2].text).endLine();
    w.text("Fuel Density (lb/Gal)  ").number(s.FuelDensity).endLine();
    return w.str();
}

std::string PrintedReport(const AppState& s, const WindowsView& v)
{
    ZoneWriter w;
    for (int i = 0; i < 3; ++i) w.line("  ");
    const int n = s.ColumnNo;
    const bool caseKnown = CaseNumber(n).has_value();
    const std::optional<MainWindow> inUse = WindowInUse(s);
    if (inUse == MainWindow::Takeoff && caseKnown) printedCase(w, s, v, Kind::Takeoff, n);
    if (inUse == MainWindow::Landing && caseKnown) printedCase(w, s, v, Kind::Landing, n);
    if (inUse == MainWindow::WB) printedWeightBalance(w, s, v.weightBalance);
    if (inUse == MainWindow::Enroute) printedEnroute(w, s);
    return w.str();
}

}  // namespace reports
