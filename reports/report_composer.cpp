#include "reports/report_composer.h"

#include "core/casehelpers.h"
#include "core/keptentries.h"
#include "core/numbers.h"
#include "core/runway_condition.h"
#include "reports/print_zones.h"
#include "reports/report_notice.h"

#include <array>
#include <optional>
#include <string_view>

namespace reports {

namespace {

const std::string CRLF = "\r\n";
const std::string DegC = " \xC2\xBA" "C";   // blank, ordinal sign, C
const std::string Hyphens(35, '-');

const std::string NotComputedA = std::string(NotComputedLine) + CRLF;

// A box as shown: its figure when it holds one number, otherwise the text as it stands (an
// empty box stays empty), so that no figure is printed that the window does not show.
std::string boxShown(const std::string& typed) { return IsOneNumber(typed) ? NumText(Val(typed)) : typed; }

// A box as shown with its unit; a box that says its figure is not known ("unknown", as a pick
// or a runway not found leaves it) reads as that word alone ("Runway Length unknown", not
// "unknown ft"). Any other text keeps the unit, to show what the box was refused for.
std::string boxWithUnit(const std::string& typed, std::string_view unit)
{
    const std::size_t first = typed.find_first_not_of(' ');
    const bool unknown = first != std::string::npos && typed.substr(first, typed.find_last_not_of(' ') + 1 - first) == "unknown";
    return boxShown(typed) + (unknown ? std::string() : std::string(unit));
}

std::string caseLine(const AppState::KeptRequest& r, item::Id id, std::string_view label, std::string_view unit)
{
    return std::string(label) + boxWithUnit(r.items[id], unit) + CRLF;
}

// An item's line as the item table labels it.
std::string caseLine(const AppState::KeptRequest& r, item::Id id)
{
    const item::Traits& t = item::traitsOf(id);
    return caseLine(r, id, t.cardLabel, t.cardUnit);
}

// An altimeter setting is kept as entered, in inches of mercury or in hectopascals: its unit
// is the one the figure was read in, named on every card that prints it; none for a text that
// is no figure.
std::string altimeterUnit(const std::string& entered)
{
    if (!IsOneNumber(entered)) return "";
    return AltimeterInHectopascals(Val(entered)) ? " hPa" : " in";
}

// The SID gradient is kept as entered; its unit follows the unit of entry.
std::string sidUnit(const AppState::KeptRequest& r) { return r.sidPercent ? " %" : " ft/Nm"; }

enum class Kind { Takeoff, Landing };

MainWindow windowOf(Kind kind) { return kind == Kind::Takeoff ? MainWindow::Takeoff : MainWindow::Landing; }

// What the card of case n prints: the entries the case shows (those its request kept when the
// window is not loaded) and, only when its kept request read exactly those entries, the
// warning, details and result texts of that request; otherwise "No Data!".
struct CaseCard {
    const AppState::KeptRequest& entries;
    std::string warning;
    std::string details;
    std::string outA;
    std::string outB;
    // The verdict line, the case's warning label between hyphens; none where the card has no
    // computed result (a refused Go, entries changed since the Go, a case never computed or
    // cleared), which says instead why it has none: an empty "---  ----" above that would read
    // as a verdict left blank.
    std::optional<std::string> verdict() const
    {
        if (warning.empty()) return std::nullopt;
        return "--- " + warning + " ----";
    }
};

CaseCard caseCard(const AppState& s, const WindowsView& v, Kind kind, int n)
{
    const bool takeoff = kind == Kind::Takeoff;
    const AppState::KeptRequest& kept = takeoff ? s.TORequestKept[n] : s.LandRequestKept[n];
    const std::optional<AppState::KeptRequest>& shown = takeoff ? v.takeoff[n].shown : v.landing[n].shown;
    const std::string& outA = takeoff ? s.TOOutA[n] : s.LandOutA[n];
    const std::string& outB = takeoff ? s.TOOutB[n] : s.LandOutB[n];
    // Empty texts: no request or Clear of this case since the start.
    const bool keptAny = !outA.empty() || !outB.empty();
    if (!shown) return {kept, takeoff ? v.takeoff[n].warning : v.landing[n].warning, kept.details, outA, outB};
    if (!keptAny || !SameCaseEntries(*shown, kept, windowOf(kind))) return {*shown, "", "", NotComputedA, ""};
    return {*shown, takeoff ? v.takeoff[n].warning : v.landing[n].warning, kept.details, outA, outB};
}

// The runway the figures hold for: its condition by the list's name, and the contaminant
// depth of a takeoff on standing water, slush, wet snow or dry snow, or the specific gravity
// of a landing on slush, as the request read them.
std::string runwayLines(const AppState::KeptRequest& r, Kind kind)
{
    const char* name = runway::nameOf(runway::computedAs(r.runwayCondition));
    std::string t = "Runway Condition..... " + (name ? std::string(name) : std::to_string(r.runwayCondition)) + CRLF;
    if (!ReadsDepthBox(r.runwayCondition, windowOf(kind))) return t;
    t += kind == Kind::Takeoff ? "Contaminant Depth.... " + boxWithUnit(r.depth, " in") + CRLF
                               : "Specific Gravity..... " + boxShown(r.depth) + CRLF;
    return t;
}

// The runway length, and beside it the runway end a pick wrote and a landing's displaced
// threshold, so that the card can be held against the runway it is for.
std::string runwayLengthLine(const AppState::KeptRequest& r)
{
    std::string t = caseLine(r, item::RwyLength);
    std::string beside;
    if (!r.runwayEnd.empty()) beside = "Rwy " + r.runwayEnd;
    if (!r.lengthNote.empty()) beside += (beside.empty() ? "" : ", ") + std::string("Beyond ") + r.lengthNote;
    if (beside.empty()) return t;
    t.insert(t.size() - CRLF.size(), " (" + beside + ")");
    return t;
}

// The input lines of a takeoff or landing case, the same on screen and on paper except for
// the altimeter label.
std::string caseInputs(const AppState::KeptRequest& r, Kind kind, std::string_view altimeterLabel)
{
    std::string t;
    t += "Airport.............. " + r.airportLine + CRLF;
    t += caseLine(r, item::FieldElev);
    t += caseLine(r, item::RwyHeading);
    t += runwayLengthLine(r);
    // A landing reads no stopway or clearway; a takeoff's are checked and printed, but the
    // charts give them no credit, so no figure changes with them.
    if (kind == Kind::Takeoff) {
        t += caseLine(r, item::Stopway);
        t += caseLine(r, item::Clearway);
        t += "Stopway/Clearway: No Credit in the Charts" + CRLF;
    }
    t += caseLine(r, item::RwySlope);
    t += runwayLines(r, kind);
    t += caseLine(r, item::Altimeter, altimeterLabel, altimeterUnit(r.items[item::Altimeter]));
    t += caseLine(r, item::OAT);
    t += caseLine(r, item::WindDir);
    t += caseLine(r, item::WindSpeed);
    // What the verdict leaves out: the figures take the wind along the runway, none judges the
    // wind across it; and most chart values are synthesized, not read from a flight manual.
    t += "Crosswind: Not Checked (No Crosswind Limit Is Applied)" + CRLF;
    t += "Chart Values: Most Synthesized, Not From a Flight Manual" + CRLF;
    if (kind == Kind::Takeoff && r.sidTicked) {
        t += caseLine(r, item::SIDGradient, item::traitsOf(item::SIDGradient).cardLabel, sidUnit(r));
        t += caseLine(r, item::SIDAltitude);
    }
    if (kind == Kind::Takeoff && r.obstacleTicked) {
        t += caseLine(r, item::ObsHeight);
        t += caseLine(r, item::ObsDist);
        // What the two figures are measured from, as the engine takes them.
        t += "Obstacle: Height Above Field Elevation, Distance From Brake Release" + CRLF;
    }
    return t;
}

// The details a "Please See Details" label sends the pilot to, or that say which figure set the
// result, under the label's line: the card carries what the details window showed for its
// request. Every line ends with CR LF.
std::string detailsLines(const std::string& details)
{
    std::string t = "Details:" + CRLF + details;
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
    const CaseCard card = caseCard(s, v, kind, n);
    const AppState::KeptRequest& r = card.entries;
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
    if (const auto verdict = card.verdict()) t += *verdict + CRLF;
    if (!card.details.empty()) t += detailsLines(card.details) + CRLF;
    t += "Output:" + CRLF;
    t += card.outA + CRLF;
    t += card.outB;
    return t;
}

// What the enroute card prints: the boxes and ice vanes the window shows (those of the
// request or Clear whose text EnrOut holds when the window is not loaded) and EnrOut only when
// that request read exactly those entries; otherwise "No Data!".
struct EnrouteCard {
    EnrouteView entries;
    std::string out;
};

EnrouteCard enrouteCard(const AppState& s, const WindowsView& v)
{
    const EnrouteView kept{s.EnrouteCalcText, s.EnrouteCalcIceVanes == 1};
    if (!v.enroute) return {kept, s.EnrOut};
    return {*v.enroute, SameEnrouteEntries(s, v.enroute->boxes, v.enroute->extended) ? s.EnrOut : NotComputedA};
}

std::string enrouteLine(const EnrouteCard& c, int box, std::string_view label, std::string_view unit)
{
    return std::string(label) + boxWithUnit(c.entries.boxes[box], unit) + CRLF;
}

void iceVanesLine(std::string& t, const EnrouteCard& c)
{
    option(t, !c.entries.extended, "Ice Vanes Retracted");
    option(t, c.entries.extended, "Ice Vanes Extended");
}

std::string screenEnroute(const AppState& s, const WindowsView& v)
{
    const EnrouteCard c = enrouteCard(s, v);
    std::string t = "Enroute, For  " + s.AircraftIdent + "   " + s.AircraftModel + " " + ReportNotice + CRLF;
    t += CRLF;
    t += enrouteLine(c, 1, "Enroute Altitude...... ", " ft");
    t += enrouteLine(c, 2, "OAT................... ", DegC);
    t += enrouteLine(c, 3, "Alimeter Setting ..... ", "");
    t += enrouteLine(c, 4, "Aircraft Weight ...... ", " lbs");
    iceVanesLine(t, c);
    t += CRLF;
    t += c.out;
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

// A figure the window wrote stands in its zone as a number would, with the sign's blank.
std::string numberEntry(const std::string& text)
{
    return IsOneNumber(text) ? (text.starts_with('-') ? "" : " ") + text + " " : text;
}

// One row of the weights-and-CGs table; the file report rounds the weight, the printed one
// prints it as stored. A state the window judged prints its CG and limits as the window shows
// them, and a weight beyond a limit to the decimals that show it.
void weightRow(ZoneWriter& w, std::string_view label, double weight, double cg, double fwd, double aft,
               const WeightBalanceView::StateShown& shown = {})
{
    w.text(label);
    // A weight within its limits is whole pounds, as the window's box and every other card
    // show it; a marked one to the decimals that show why.
    if (shown.weightMarked && !shown.weight.empty()) w.text(numberEntry(shown.weight));
    else w.number(RoundWhole(weight));
    if (shown.cg.empty()) {
        w.number(RoundTenth(cg)).number(RoundTenth(fwd)).empty().number(RoundTenth(aft)).endLine();
        return;
    }
    w.text(numberEntry(shown.cg)).text(numberEntry(shown.fwd)).empty().text(numberEntry(shown.aft)).endLine();
}

// The warning, and under it each limit exceeded and by how much.
void warningLines(ZoneWriter& w, const WeightBalanceView& v)
{
    if (!v.warningVisible) return;
    std::string block = WarningLine;
    for (const std::string& line : v.limitLines) block += CRLF + line;
    w.line(block + CRLF);
}

// The B.O.W. and its arm as their boxes show them, computed or not: they are entries.
void bowLine(ZoneWriter& w, const WeightBalanceView& v)
{
    // An entry that is a number stands in its zone as a number would, with the sign's blank.
    w.text("B.O.W.").text(numberEntry(v.bow)).text(numberEntry(v.bowArm)).empty().empty().text(" ").endLine();
}

// Under the table of a computed loading that exceeds no limit, the card says so, as plainly as
// it would give the warning above the table.
void withinLimitsLine(ZoneWriter& w, const WeightBalanceView& v)
{
    if (v.computed && !v.warningVisible) w.line("All Weights and CGs Within Limits");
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
    const CaseCard card = caseCard(s, v, kind, n);
    const AppState::KeptRequest& r = card.entries;
    std::string summary = caseInputs(r, kind, "Altimeter Setting.. ");
    if (takeoff) {
        option(summary, r.flapsUp, "Flaps UP");
        option(summary, r.flapsApproach, "Flaps APPROACH");
        option(summary, r.antiIceOff, "Ice Vanes Retracted");
        option(summary, r.antiIceOn, "Ice Vanes Extended");
        // Bleed air changes every figure: a bleed-on card must not read as a bleed-off one.
        option(summary, r.bleedOff, "A/C & Bleed Air OFF");
        option(summary, r.bleedOn, "A/C & Bleed Air ON");
    } else {
        option(summary, r.vrefPlus10, "Vref Increment: Vref + 10 Kts");
        option(summary, r.antiIceOff, "Ice Vanes Retracted");
        option(summary, r.antiIceOn, "Ice Vanes Extended");
        // The third anti-ice setting is named as the screen report names it, so that no
        // printed case leaves its anti-ice setting out.
        option(summary, r.antiIceAccumulation, "Anti-Ice: ON + Ice Accumulation");
    }
    w.line(summary);
    if (const auto verdict = card.verdict()) w.line(*verdict);
    // A text that ends with CR LF prints an empty line after it.
    if (!card.details.empty()) w.line(detailsLines(card.details));
    w.line(card.outA);
    w.line(card.outB);
}

void printedEnroute(ZoneWriter& w, const AppState& s, const WindowsView& v)
{
    headerBlock(w, "Enroute, For  ", s);
    const EnrouteCard c = enrouteCard(s, v);
    std::string summary;
    summary += enrouteLine(c, 1, "Enroute Altitude...... ", " ft");
    summary += enrouteLine(c, 2, "OAT................... ", DegC);
    // The setting is shown as entered, in inches of mercury or in hectopascals.
    const std::string& altimeter = c.entries.boxes[3];
    summary += enrouteLine(c, 3, "Alimeter Setting ..... ", altimeterUnit(altimeter));
    summary += enrouteLine(c, 4, "Aircraft Weight ...... ", " lb");
    iceVanesLine(summary, c);
    w.line(summary);
    w.line(c.out);
}

void printedWeightBalance(ZoneWriter& w, const AppState& s, const WeightBalanceView& v)
{
    headerBlock(w, "Weight & Balance, For  ", s);
    w.line(" ");
    if (v.computed) {
        warningLines(w, v);
        w.text(" ").text("(Weight)").text("(C.G.)").text("(Fwd. CG Lim.)").text("(Aft CG Lim.)").endLine();
        weightRow(w, "Ramp", s.WBRampWeight, s.WBRampCG, s.WBRampFwdLimit, s.WBRampAftLimit, v.ramp);
        weightRow(w, "Takeoff", s.WBTOWeight, s.WBTOCG, s.WBTOFwdLimit, s.WBTOAftLimit, v.takeoff);
        weightRow(w, "Landing", s.WBLandWeight, s.WBLandCG, s.WBLandFwdLimit, s.WBLandAftLimit, v.landing);
        weightRow(w, "Zero-Fuel", s.WBZFWeight, s.WBZFCG, s.WBZFFwdLimit, s.WBZFAftLimit, v.zeroFuel);
        bowLine(w, v);
        withinLimitsLine(w, v);
    } else {
        w.line(NoComputedLoading);
        bowLine(w, v);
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
    // Every fuel entry the window shows, the trip fuel too, in the stations' column.
    for (const StationView& fuel : v.fuel) stationLine(w, fuel);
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
    if (inUse == MainWindow::Enroute) return screenEnroute(s, v);
    return std::nullopt;
}

std::string WeightBalanceReport(const AppState& s, const WeightBalanceView& v)
{
    ZoneWriter w;
    w.line("Weight & Balance, For  " + s.AircraftIdent + "   " + ReportNotice + CRLF);
    w.line(" ");
    if (v.computed) {
        warningLines(w, v);
        w.text(" ").text("(Weight)").text("(C.G.)     (Fwd. CG Lim.)            (Aft CG Lim.)").endLine();
        const auto row = [&w](std::string_view label, double weight, double cg, double fwd, double aft,
                              const WeightBalanceView::StateShown& shown) {
            weightRow(w, label, RoundWhole(weight), cg, fwd, aft, shown);
        };
        row("Ramp", s.WBRampWeight, s.WBRampCG, s.WBRampFwdLimit, s.WBRampAftLimit, v.ramp);
        row("Takeoff", s.WBTOWeight, s.WBTOCG, s.WBTOFwdLimit, s.WBTOAftLimit, v.takeoff);
        row("Landing", s.WBLandWeight, s.WBLandCG, s.WBLandFwdLimit, s.WBLandAftLimit, v.landing);
        row("Zero-Fuel", s.WBZFWeight, s.WBZFCG, s.WBZFFwdLimit, s.WBZFAftLimit, v.zeroFuel);
        bowLine(w, v);
        withinLimitsLine(w, v);
        w.line(Hyphens);
        // The seat and baggage totals are those of the computed loading too.
        w.line(s.SeatsBaggsText);
    } else {
        w.line(NoComputedLoading);
        bowLine(w, v);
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
    if (inUse == MainWindow::Enroute) printedEnroute(w, s, v);
    return w.str();
}

}  // namespace reports
