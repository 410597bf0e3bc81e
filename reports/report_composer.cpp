#include "reports/report_composer.h"

#include "core/casehelpers.h"
#include "core/numbers.h"
#include "reports/print_zones.h"
#include "reports/report_notice.h"

#include <string_view>

namespace reports {

namespace {

const std::string CRLF = "\r\n";
const std::string DegC = " \xC2\xBA" "C";   // blank, ordinal sign, C
const std::string Hyphens(35, '-');

const std::string& pick(int n, const std::string& a, const std::string& b, const std::string& c)
{
    return n == 1 ? a : (n == 2 ? b : c);
}

const std::string& takeoffOutA(const AppState& s, int n) { return pick(n, s.TOOutA1, s.TOOutA2, s.TOOutA3); }
const std::string& takeoffOutB(const AppState& s, int n) { return pick(n, s.TOOutB1, s.TOOutB2, s.TOOutB3); }
const std::string& landingOutA(const AppState& s, int n) { return pick(n, s.LandOutA1, s.LandOutA2, s.LandOutA3); }
const std::string& landingOutB(const AppState& s, int n) { return pick(n, s.LandOutB1, s.LandOutB2, s.LandOutB3); }

std::string inputLine(std::string_view label, double value, std::string_view unit)
{
    return std::string(label) + NumText(value) + std::string(unit) + CRLF;
}

// An input of case n: the figure its last request stored, or, when that request's box was not
// one number, the text as typed, so that no figure is shown that the pilot did not enter.
std::string caseLine(const AppState& s, int n, int item, std::string_view label, const Per3& values,
                     std::string_view unit)
{
    const std::string& typed = s.ColTypedText[n][item];
    const std::string shown = typed.empty() ? NumText(values[n]) : typed;
    return std::string(label) + shown + std::string(unit) + CRLF;
}

// The SID gradient is kept as entered; its unit follows the unit of entry.
std::string sidUnit(const AppState& s) { return s.SIDGradientPercent ? " %" : " ft/Nm"; }

enum class Kind { Takeoff, Landing };

// The input lines of a takeoff or landing case, the same on screen and on paper except for
// the altimeter label.
std::string caseInputs(const AppState& s, Kind kind, int n, const TakeoffCaseView& to,
                       std::string_view altimeterLabel)
{
    std::string t;
    t += caseLine(s, n, 1, "Field Elevation...... ", s.ColFieldElev, " ft");
    t += caseLine(s, n, 2, "Runway Heading.......  ", s.ColRwyHeading, " Deg");
    t += caseLine(s, n, 3, "Runway Length........ ", s.ColRwyLength, " ft");
    t += caseLine(s, n, 4, "Stopway .............. ", s.ColStopway, " ft");
    t += caseLine(s, n, 5, "Clearway ............. ", s.ColClearway, " ft");
    t += caseLine(s, n, 7, altimeterLabel, s.ColAltimeter, "");
    t += caseLine(s, n, 8, "Temperature..........  ", s.ColOAT, DegC);
    t += caseLine(s, n, 9, "Wind Direction.......  ", s.ColWindDir, " Deg");
    t += caseLine(s, n, 10, "Wind Speed...........  ", s.ColWindSpeed, " Kts");
    if (kind == Kind::Takeoff && to.sidTicked) {
        t += caseLine(s, n, 11, "Required SID Grd..... ", s.ColSIDGradient, sidUnit(s));
        t += caseLine(s, n, 12, "SID Altitude......... ", s.ColSIDAltitude, " ft");
    }
    if (kind == Kind::Takeoff && to.obstacleTicked) {
        t += caseLine(s, n, 13, "Obstacle True Height. ", s.ColObsHeight, " ft");
        t += caseLine(s, n, 14, "Obstacle Distance.... ", s.ColObsDist, " ft");
    }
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
    const TakeoffCaseView& to = v.takeoff[n];
    const LandingCaseView& ld = v.landing[n];
    t += caseInputs(s, kind, n, to, "Altimeter Setting..... ");
    if (takeoff) {
        // Case 1 has its own wording of the anti-ice and bleed-air lines.
        option(t, to.flapsUp, "Flaps UP");
        option(t, to.flapsApproach, "Flaps APPROACH");
        option(t, to.antiIceOff, n == 1 ? "Anti-Ice OFF" : "Anti-Ice: OFF");
        option(t, to.antiIceOn, n == 1 ? "Anti-Ice ON" : "Anti-Ice: ON");
        option(t, to.bleedOff, n == 1 ? "A/C & Bleed: Air OFF" : "A/C & Bleed Air OFF");
        option(t, to.bleedOn, n == 1 ? "A/C & Bleed: Air ON" : "A/C & Bleed Air ON");
    } else {
        option(t, ld.antiIceOff, "Anti-Ice: OFF");
        option(t, ld.antiIceOn, "Anti-Ice: ON");
        option(t, ld.antiIceAccumulation, "Anti-Ice: ON + Ice Accumulation");
        option(t, ld.vrefPlus10, "Vref Increment: Vref + 10 Kts");
    }
    t += CRLF;
    t += "--- " + (takeoff ? to.warning : ld.warning) + " ----" + CRLF;
    t += "Output:" + CRLF;
    t += (takeoff ? takeoffOutA(s, n) : landingOutA(s, n)) + CRLF;
    t += takeoff ? takeoffOutB(s, n) : landingOutB(s, n);
    return t;
}

std::string screenEnroute(const AppState& s, const WindowsView& v)
{
    std::string t = "Enroute, For  " + s.AircraftIdent + "   " + s.AircraftModel + " " + ReportNotice + CRLF;
    t += CRLF;
    t += inputLine("Enroute Altitude...... ", s.EnrouteAltitude, " ft");
    t += inputLine("OAT................... ", s.EnrouteOAT, DegC);
    t += inputLine("Alimeter Setting ..... ", s.EnrouteAltimeter, "");
    t += inputLine("Aircraft Weight ...... ", s.EnrouteCalcWeight, " lbs");
    option(t, v.enroute.vanesRetracted, "Ice Vanes Retracted");
    option(t, v.enroute.vanesExtended, "Ice Vanes Extended");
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
    const TakeoffCaseView& to = v.takeoff[n];
    const LandingCaseView& ld = v.landing[n];
    std::string summary = caseInputs(s, kind, n, to, "Altimeter Setting.. ");
    if (takeoff) {
        option(summary, to.flapsUp, "Flaps UP");
        option(summary, to.flapsApproach, "Flaps APPROACH");
        option(summary, to.antiIceOff, "Ice Vanes Retracted");
        option(summary, to.antiIceOn, "Ice Vanes Extended");
    } else {
        option(summary, ld.vrefPlus10, "Vref Increment: Vref + 10 Kts");
        option(summary, ld.antiIceOff, "Ice Vanes Retracted");
        option(summary, ld.antiIceOn, "Ice Vanes Extended");
        // The third anti-ice setting is named as the screen report names it, so that no
        // printed case leaves its anti-ice setting out.
        option(summary, ld.antiIceAccumulation, "Anti-Ice: ON + Ice Accumulation");
    }
    w.line(summary);
    if (takeoff) w.line("--- " + to.warning + " ----");
    w.line(takeoff ? takeoffOutA(s, n) : landingOutA(s, n));
    w.line(takeoff ? takeoffOutB(s, n) : landingOutB(s, n));
}

void printedEnroute(ZoneWriter& w, const AppState& s, const WindowsView& v)
{
    headerBlock(w, "Enroute, For  ", s);
    std::string summary;
    summary += inputLine("Enroute Altitude...... ", s.EnrouteAltitude, " ft");
    summary += inputLine("OAT................... ", s.EnrouteOAT, DegC);
    // The setting is kept as entered, in inches of mercury or in hectopascals.
    summary += inputLine("Alimeter Setting ..... ", s.EnrouteAltimeter,
                         AltimeterInHectopascals(s.EnrouteAltimeter) ? " hPa" : " in");
    // The weight the last accepted enroute request used.
    summary += inputLine("Aircraft Weight ...... ", s.EnrouteCalcWeight, " lb");
    option(summary, v.enroute.vanesRetracted, "Ice Vanes Retracted");
    option(summary, v.enroute.vanesExtended, "Ice Vanes Extended");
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
        weightRow(w, "Takeoff", s.WBTOWeight[1], s.WBTOCG[1], s.WBTOFwdLimit[1], s.WBTOAftLimit[1]);
        weightRow(w, "Landing", s.WBLandWeight[1], s.WBLandCG[1], s.WBLandFwdLimit[1], s.WBLandAftLimit[1]);
        weightRow(w, "Zero-Fuel", s.WBZFWeight[1], s.WBZFCG[1], s.WBZFFwdLimit[1], s.WBZFAftLimit[1]);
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
    const bool caseKnown = n >= 1 && n <= 3;
    const std::optional<MainWindow> inUse = WindowInUse(s);
    if (inUse == MainWindow::Takeoff && caseKnown) return screenCase(s, v, Kind::Takeoff, n);
    if (inUse == MainWindow::Landing && caseKnown) return screenCase(s, v, Kind::Landing, n);
    if (inUse == MainWindow::Enroute) return screenEnroute(s, v);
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
        row("Ramp", s.WBRampWeight[1], s.WBRampCG[1], s.WBRampFwdLimit[1], s.WBRampAftLimit[1]);
        row("Takeoff", s.WBTOWeight[1], s.WBTOCG[1], s.WBTOFwdLimit[1], s.WBTOAftLimit[1]);
        row("Landing", s.WBLandWeight[1], s.WBLandCG[1], s.WBLandFwdLimit[1], s.WBLandAftLimit[1]);
        row("Zero-Fuel", s.WBZFWeight[1], s.WBZFCG[1], s.WBZFFwdLimit[1], s.WBZFAftLimit[1]);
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
    const bool caseKnown = n >= 1 && n <= 3;
    const std::optional<MainWindow> inUse = WindowInUse(s);
    if (inUse == MainWindow::Takeoff && caseKnown) printedCase(w, s, v, Kind::Takeoff, n);
    if (inUse == MainWindow::Landing && caseKnown) printedCase(w, s, v, Kind::Landing, n);
    if (inUse == MainWindow::WB) printedWeightBalance(w, s, v.weightBalance);
    if (inUse == MainWindow::Enroute) printedEnroute(w, s, v);
    return w.str();
}

}  // namespace reports
