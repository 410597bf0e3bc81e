#include "weightbalance/wb_request.h"

#include "core/storage/asciitext.h"
#include "core/cabin_configs.h"
#include "core/numbers.h"
#include "weightbalance/wb_files.h"

#include <algorithm>
#include <cmath>

namespace wb {

namespace {

Said refused(std::string message, Focus focus = Focus::Unchanged, int station = 0)
{
    return Said{std::move(message), focus, station};
}

// A box's message, with why its text is no figure when it is a grouped thousand typed on a
// desktop that groups with ".": the box is refused for what it may mean, not for a limit.
std::string withWhy(std::string message, const std::string& text)
{
    if (const std::optional<std::string> note = GroupedThousandNote(text)) message += "\r\n" + *note;
    return message;
}

// Go steps 2 and 3: an empty B.O.W. or arm box is given "0" to start from, and the focus goes
// to it as for every other refusal.
std::optional<Said> emptyBOWBoxes(GoEntry& e)
{
    if (e.bow.empty()) {
        e.bow = "0";
        return refused("Check BOW!", Focus::BOW);
    }
    if (e.bowArm.empty()) {
        e.bowArm = "0";
        return refused("Check BOW Arm!", Focus::BOWArm);
    }
    return std::nullopt;
}

// The density Go computes with is the one the list's text part shows: a density typed there is
// taken when the list offers it (or it is the density in force); any other text is refused, so
// that the results, the fuel limit and the report never use a density the window does not show.
std::optional<Said> takeTypedDensity(const GoEntry& e, AppState& s, bool& taken)
{
    const std::optional<double> typed = BoxNumber(e.density);
    if (typed && *typed == s.FuelDensity) return std::nullopt;
    if (!typed || std::find(FuelDensities.begin(), FuelDensities.end(), *typed) == FuelDensities.end())
        return refused(withWhy("Please Choose a Fuel Density from the List! (6.3 to 7.1 Lb/Gal)", e.density),
                       Focus::Density);
    s.FuelDensity = *typed;
    taken = true;
    return std::nullopt;
}

// Only a box holding one number is taken; nothing is computed from other text. An
// aircraft weighs something: a B.O.W. of 0 or less ("-1000") gives no loading to compute.
std::optional<Said> takeBOW(const GoEntry& e, AppState& s)
{
    const auto bow = BoxNumber(e.bow);
    if (!bow || *bow <= 0) return refused(withWhy("Check BOW!", e.bow), Focus::BOW);
    const auto arm = BoxNumber(e.bowArm);
    if (!arm) return refused(withWhy("Check BOW Arm!", e.bowArm), Focus::BOWArm);
    s.BOW = *bow;
    s.BOWarm = *arm;
    return std::nullopt;
}

std::string seatsBaggsText(const AppState& s)
{
    return "Total Weight in Seats and Baggage:\r\n\r\n    Seats:            " + NumText(s.TotalSeatWeight) +
           " lb.\r\n    Baggage:           " + NumText(s.TotalBaggWeight) +
           " lb.\r\n    Seats + Baggage:  " + NumText(s.TotalBaggWeight + s.TotalSeatWeight) + " lb.";
}

// A fuel box holds one number, or nothing for no fuel; any other text ("2:000", "12:") is
// refused with the box's own message and nothing is stored from it.
std::optional<double> fuelOf(const std::string& text)
{
    if (text.empty()) return 0.0;
    return BoxNumber(text);
}

std::optional<Said> takeFuel(const GoEntry& e, AppState& s)
{
    const std::optional<double> ramp = fuelOf(e.fuel[0]);
    if (ramp) s.WBFuel = *ramp;
    const double fmax = MaxRampFuel(s.FuelDensity);
    // A grouped thousand is refused for what it may mean, not against the maximum.
    if (const std::optional<std::string> note = GroupedThousandNote(e.fuel[0]))
        return refused("Please Correct Fuel amount!\r\n" + *note, Focus::RampFuel);
    if (!ramp || s.WBFuel > fmax || s.WBFuel < 0)
        return refused("Please Correct Fuel amount! (" + NumText(fmax) + " lbs Max.)", Focus::RampFuel);
    const std::optional<double> taxi = fuelOf(e.fuel[1]);
    if (taxi) s.WBFuelBurned[1] = *taxi;
    if (!taxi || s.WBFuelBurned[1] > s.WBFuel || s.WBFuelBurned[1] < 0)
        return refused(withWhy("Please Correct Taxi Fuel Burned", e.fuel[1]), Focus::TaxiFuel);
    const std::optional<double> trip = fuelOf(e.fuel[2]);
    if (trip) s.WBFuelBurned[2] = *trip;
    if (!trip || s.WBFuelBurned[1] + s.WBFuelBurned[2] > s.WBFuel || s.WBFuelBurned[2] < 0)
        return refused(withWhy("Please Correct Trip Fuel Burned", e.fuel[2]), Focus::TripFuel);
    return std::nullopt;
}

// A station in use whose arm line could not be read is named as the configuration window names
// a faulty arm; no CG is computed with an arm the file does not give.
std::optional<Said> armsRead(const GoEntry& e, const AppState& s)
{
    for (int i = 1; i <= s.NumSeats && i <= MaxSeats; ++i)
        if (e.seatArmUnread[i]) return refused("Error - Seat Arm #" + std::to_string(i));
    for (int j = 1; j <= s.NumBaggs && j <= MaxBaggs; ++j)
        if (e.baggArmUnread[j]) return refused("Error - Baggage Arm #" + std::to_string(j));
    return std::nullopt;
}

}  // namespace

bool CGOutside(double cg, double fwdLimit, double aftLimit)
{
    // A CG that is no number is outside too.
    constexpr double noise = 1e-9;
    return !(cg >= fwdLimit - noise && cg <= aftLimit + noise);
}

namespace {

// The results of the shared state as figures.
Figures figuresOf(const AppState& s)
{
    Figures f;
    f.zeroFuel = {s.WBZFWeight, s.WBZFCG, s.WBZFFwdLimit, s.WBZFAftLimit};
    f.ramp = {s.WBRampWeight, s.WBRampCG, s.WBRampFwdLimit, s.WBRampAftLimit};
    f.takeoff = {s.WBTOWeight, s.WBTOCG, s.WBTOFwdLimit, s.WBTOAftLimit};
    f.landing = {s.WBLandWeight, s.WBLandCG, s.WBLandFwdLimit, s.WBLandAftLimit};
    return f;
}

// The most decimals a figure is shown with; beyond them an excess is rounded up to the last.
constexpr int MostDecimals = 4;

double roundTo(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::floor(x * scale + 0.5) / scale;
}

// A figure beyond a limit as shown, with the amount by which it is beyond: to the fewest
// decimals from `first` at which the figure reads as the figure computed ("15000.5", never
// "15001") and the amount, rounded itself, is the difference of the two as shown (never 0).
// A figure that no decimals up to the last give as computed (a CG, which is a quotient) is
// shown to the fewest at which it reads beyond the limit by that amount; where no decimals up
// to the last do, the figure is shown that amount (at least one step) beyond the limit, as an
// excess is rounded up to the last decimal.
struct Beyond {
    double figure;
    double limit;
    double by;
    int decimals;
};

std::optional<Beyond> beyondAt(double x, double limit, bool above, int d)
{
    const double scale = std::pow(10.0, d);
    const double nx = std::floor(x * scale + 0.5), nl = std::floor(limit * scale + 0.5);
    const double ne = std::floor(std::fabs(x - limit) * scale + 0.5);
    if (ne > 0 && (above ? nx - nl : nl - nx) == ne) return Beyond{nx / scale, nl / scale, ne / scale, d};
    return std::nullopt;
}

// Whether a figure reads at `d` decimals as computed: sums of typed weights (9999.6) carry only
// the noise of binary fractions, far below the last decimal shown.
bool readsAsComputed(double x, int d)
{
    return std::fabs(roundTo(x, d) - x) <= 1e-9 * std::max(1.0, std::fabs(x));
}

Beyond shownBeyond(double x, double limit, bool above, int first)
{
    for (int d = first; d <= MostDecimals; ++d)
        if (readsAsComputed(x, d))
            if (const auto b = beyondAt(x, limit, above, d)) return *b;
    for (int d = first; d <= MostDecimals; ++d)
        if (const auto b = beyondAt(x, limit, above, d)) return *b;
    const double scale = std::pow(10.0, MostDecimals);
    const double nl = std::floor(limit * scale + 0.5);
    const double ne = std::max(1.0, std::floor(std::fabs(x - limit) * scale + 0.5));
    return {(above ? nl + ne : nl - ne) / scale, nl / scale, ne / scale, MostDecimals};
}

std::string byText(const Beyond& b) { return NumText(b.by); }

void judgeWeight(StateVerdict& v)
{
    v.over = v.weight > v.maxWeight;
    v.under = v.weight < EnvelopeLeastWeight;
    v.weightText = NumText(RoundWhole(v.weight));
    if (!v.over && !v.under) return;
    const Beyond b = shownBeyond(v.weight, v.over ? v.maxWeight : EnvelopeLeastWeight, v.over, 0);
    v.weightText = NumText(b.figure);
    v.weightBy = byText(b);
}

void judgeCG(StateVerdict& v, const StateFigures& x)
{
    auto shown = [&v, &x](int d) {
        v.cgText = NumText(roundTo(x.cg, d));
        v.fwdText = NumText(roundTo(x.fwdLimit, d));
        v.aftText = NumText(roundTo(x.aftLimit, d));
    };
    // Rounding keeps order, so a CG within reads within at a tenth too.
    shown(1);
    if (!std::isfinite(x.cg)) {
        v.cg = CGSide::NoNumber;
        v.cgText = NumText(x.cg);
        return;
    }
    if (!CGOutside(x.cg, x.fwdLimit, x.aftLimit)) return;
    const bool aft = x.cg > x.aftLimit;
    v.cg = aft ? CGSide::Aft : CGSide::Forward;
    const Beyond b = shownBeyond(x.cg, aft ? x.aftLimit : x.fwdLimit, aft, 1);
    shown(b.decimals);
    v.cgText = NumText(b.figure);
    (aft ? v.aftText : v.fwdText) = NumText(b.limit);
    v.cgBy = byText(b);
}

StateVerdict judgeState(const char* name, const StateFigures& x, double maxWeight, bool hasLeastWeight)
{
    StateVerdict v;
    v.name = name;
    v.weight = x.weight;
    v.maxWeight = maxWeight;
    judgeWeight(v);
    if (!hasLeastWeight && v.under) {
        v.under = false;
        v.weightText = NumText(RoundWhole(v.weight));
    }
    judgeCG(v, x);
    return v;
}

void stateLines(const StateVerdict& v, std::vector<std::string>& lines, bool weights = true, bool cg = true)
{
    const std::string name = v.name;
    if (weights && v.over)
        lines.push_back(name + " Weight " + v.weightText + " lb: " + v.weightBy + " lb above its maximum of " +
                        NumText(v.maxWeight) + " lb");
    if (weights && v.under)
        lines.push_back(name + " Weight " + v.weightText + " lb: " + v.weightBy +
                        " lb below the CG envelope's least weight of " + NumText(EnvelopeLeastWeight) + " lb");
    if (!cg || !v.cgOutside()) return;
    const std::string head = name + " CG ";
    if (v.cg == CGSide::NoNumber) lines.push_back(head + "is not a number");
    else if (v.cg == CGSide::Forward)
        lines.push_back(head + v.cgText + " in.: " + v.cgBy + " in. forward of its limit of " + v.fwdText + " in.");
    else
        lines.push_back(head + v.cgText + " in.: " + v.cgBy + " in. aft of its limit of " + v.aftText + " in.");
}

std::string compartmentLine(const CompartmentVerdict& c)
{
    return c.name + " " + c.weightText + " lb: " + c.overBy + " lb above its maximum of " + NumText(c.maxWeight) +
           " lb";
}

}  // namespace

namespace {

// A name that says tailcone in any case and spacing ("TAILCONE", "Tail Cone", "tail-cone"),
// the same on every desktop.
bool saysTailcone(std::string_view name)
{
    std::string letters;
    for (char c : name)
        if (c != ' ' && c != '-' && c != '_') letters += AsciiLower(c);
    return letters.find("tailcone") != std::string::npos;
}

std::string rowShown(const BaggageRows& rows, int station)
{
    const std::string& name = rows.names[station];
    const bool blank = std::all_of(name.begin(), name.end(), [](char c) { return IsAsciiSpace(c); });
    return blank ? "Baggage Station " + std::to_string(station) : name;
}

std::string quotedRow(int station, const std::string& name)
{
    return "Baggage Station " + std::to_string(station) + " (\"" + name + "\")";
}

}  // namespace

bool InTailconeByArm(std::optional<double> arm)
{
    return arm && std::abs(*arm - TailconeBaggageArm) < TailconeArmReach;
}

TailconePlace PlaceTailcone(std::string_view configName, const BaggageRows& rows)
{
    TailconePlace p;
    for (std::size_t i = 0; i < ConfigNames.size(); ++i)
        if (ConfigNames[i] == configName) p.station = TailconeBaggageStation[i];
    if (p.station < 1 || p.station > MaxBaggs) return TailconePlace{};
    const int inUse = std::clamp(rows.inUse, 0, MaxBaggs);
    p.inUse = p.station <= inUse;
    p.rowName = rowShown(rows, p.station);
    const bool stationNamed = p.inUse && saysTailcone(rows.names[p.station]);
    const bool stationByArm = p.inUse && InTailconeByArm(rows.arms[p.station]);
    p.stationReads = stationNamed || stationByArm;
    // A name that says tailcone beside the station is the tailcone whatever its arm; an arm
    // counts while the station's name does not say tailcone, and then the row nearest the
    // tailcone's arm is the tailcone, the station itself where no other row is nearer: a
    // station at 340 in beside a row at 355 in is aft cabin baggage, and holding it would
    // leave the tailcone unheld.
    int byArm = 0;
    double nearest = stationByArm ? std::abs(*rows.arms[p.station] - TailconeBaggageArm) : TailconeArmReach;
    for (int k = 1; k <= inUse; ++k) {
        if (k == p.station) continue;
        if (saysTailcone(rows.names[k])) {
            p.movedTo = k;
            break;
        }
        if (stationNamed || !InTailconeByArm(rows.arms[k])) continue;
        const double off = std::abs(*rows.arms[k] - TailconeBaggageArm);
        if (off < nearest) {
            nearest = off;
            byArm = k;
        }
    }
    if (!p.movedTo && byArm) {
        p.movedTo = byArm;
        p.movedArm = rows.arms[byArm];
        p.stationReads = false;
    }
    if (p.movedTo) p.movedName = rowShown(rows, p.movedTo);
    // Every other row the arm puts in the tailcone shares its maximum, whatever it is called:
    // a row moved aft beside the tailcone, or a spare row put in use there, would otherwise take
    // any weight unchecked.
    if (p.held())
        for (int k = 1; k <= inUse; ++k)
            if (k != p.station && InTailconeByArm(rows.arms[k])) {
                p.joined.push_back(k);
                p.joinedNames.push_back(rowShown(rows, k));
            }
    return p;
}

bool TailconePlace::holds(int j) const
{
    return held() && (j == station || std::find(joined.begin(), joined.end(), j) != joined.end());
}

std::vector<Compartment> StatedCompartments(const TailconePlace& place)
{
    if (!place.held()) return {};
    Compartment c{place.rowName, TailconeBaggageMax, {place.station}};
    for (std::size_t i = 0; i < place.joined.size(); ++i) {
        c.name += " + " + place.joinedNames[i];
        c.baggs.push_back(place.joined[i]);
    }
    return {c};
}

std::string TailconeNote(const TailconePlace& place)
{
    if (!place.station) return {};
    std::string note = "MAX TAILCONE BAGGAGE WEIGHT  " + NumText(TailconeBaggageMax) + " lb: ";
    if (!place.inUse) note += "Baggage Station " + std::to_string(place.station) + ", Not in Use";
    else note += "Baggage Station " + std::to_string(place.station) + ", \"" + place.rowName + "\"";
    for (std::size_t i = 0; i < place.joined.size(); ++i)
        note += (i == 0 ? ", Together with " : " and ") + quotedRow(place.joined[i], place.joinedNames[i]);
    if (!place.joined.empty())
        note += place.joined.size() == 1 ? ", Whose Arm Lies in the Tailcone" : ", Whose Arms Lie in the Tailcone";
    if (place.movedTo) note += "\n" + TailconeMovedMessage(place);
    return note;
}

std::string TailconeMovedMessage(const TailconePlace& place)
{
    if (!place.station || !place.movedTo) return {};
    const std::string station = std::to_string(place.station);
    const std::string other = std::to_string(place.movedTo);
    const std::string moved = quotedRow(place.movedTo, place.movedName);
    const std::string max = " to the Tailcone Maximum of " + NumText(TailconeBaggageMax) + " lb";
    // Both rows read as the tailcone: the one the cabin does not hold would take any weight
    // unchecked.
    if (place.stationReads)
        return "Check the Tailcone Baggage! " + moved + " and " + quotedRow(place.station, place.rowName) +
               " Both Read as the Tailcone, but This Cabin Holds Only Station " + station + max + ", and Station " +
               other + " to None. Rename Station " + other + " or Put All the Tailcone Baggage on Station " +
               station + " in W&B Configuration.";
    std::string held = "Baggage Station " + station;
    if (place.inUse) held = quotedRow(place.station, place.rowName);
    return "Check the Tailcone Baggage! " + moved + " Reads as the Tailcone" +
           (place.movedArm ? " by Its Arm of " + NumText(*place.movedArm) + " in" : "") + ", but This Cabin Holds " +
           held + max + (place.inUse ? "" : ", and Station " + station + " Is Not in Use") +
           ". Put the Tailcone Baggage on Station " + station + " in W&B Configuration.";
}

Verdict Judge(const Figures& f, const AppState& s, const std::vector<Compartment>& compartments)
{
    Verdict v;
    v.takeoff = judgeState("Takeoff", f.takeoff, s.MaxTOWeight, true);
    v.landing = judgeState("Landing", f.landing, s.MaxLandWeight, true);
    v.zeroFuel = judgeState("Zero Fuel", f.zeroFuel, s.MaxZFWeight, true);
    v.ramp = judgeState("Ramp", f.ramp, s.MaxRampWeight, false);
    for (const Compartment& c : compartments) {
        CompartmentVerdict cv{c.name, c.baggs, 0, c.maxWeight, {}, {}};
        for (int j : c.baggs)
            if (j >= 1 && j <= MaxBaggs) cv.weight += s.BaggWeight[j];
        if (!(cv.weight > cv.maxWeight)) continue;
        const Beyond b = shownBeyond(cv.weight, cv.maxWeight, true, 0);
        cv.weightText = NumText(b.figure);
        cv.overBy = byText(b);
        v.compartmentsOver.push_back(cv);
    }
    return v;
}

Verdict Judge(const AppState& s, const std::vector<Compartment>& compartments)
{
    return Judge(figuresOf(s), s, compartments);
}

bool Verdict::withinLimits() const
{
    return !takeoff.outside() && !landing.outside() && !zeroFuel.outside() && !ramp.outside() &&
           compartmentsOver.empty();
}

std::vector<std::string> Verdict::lines() const
{
    std::vector<std::string> out;
    for (const StateVerdict* st : {&takeoff, &landing, &zeroFuel, &ramp}) stateLines(*st, out);
    for (const CompartmentVerdict& c : compartmentsOver) out.push_back(compartmentLine(c));
    return out;
}

std::string Verdict::goMessage() const
{
    // Every limit exceeded is said in words: a red box or legend alone tells no screen reader
    // and no one who reads no colour which limit it is. The ramp weight, which has no box,
    // keeps its own wording first.
    std::vector<std::string> out;
    if (ramp.over)
        out.push_back("MAX. RAMP WEIGHT EXCEEDED BY " + ramp.weightBy + " lbs\r\nCurrent Ramp Weight = " +
                      NumText(ramp.weight) + " lb!");
    for (const StateVerdict* st : {&takeoff, &landing, &zeroFuel}) stateLines(*st, out);
    stateLines(ramp, out, false, true);
    for (const CompartmentVerdict& c : compartmentsOver) out.push_back(compartmentLine(c));
    std::string message;
    for (const std::string& line : out) message += (message.empty() ? "" : "\r\n") + line;
    return message;
}

double MaxRampFuel(double density) { return std::floor(density * 539 + 0.5); }

std::optional<Said> TakeStations(StationEntry& e, AppState& s)
{
    for (int i = 1; i <= s.NumSeats && i <= MaxSeats; ++i)
        if (e.seats[i].empty()) e.seats[i] = "0";
    for (int j = 1; j <= s.NumBaggs && j <= MaxBaggs; ++j)
        if (e.baggs[j].empty()) e.baggs[j] = "0";
    for (int i = 1; i <= s.NumSeats && i <= MaxSeats; ++i) {
        const auto v = BoxNumber(e.seats[i]);
        if (!v || *v < 0)
            return refused(withWhy("Please Correct Seat Weight #" + std::to_string(i), e.seats[i]), Focus::Seat, i);
        s.SeatWeight[i] = *v;
    }
    for (int j = 1; j <= s.NumBaggs && j <= MaxBaggs; ++j) {
        const auto v = BoxNumber(e.baggs[j]);
        if (!v || *v < 0)
            return refused(withWhy("Please Correct Baggage Weight #" + std::to_string(j), e.baggs[j]), Focus::Bagg, j);
        s.BaggWeight[j] = *v;
    }
    s.TotalSeatWeight = 0;
    for (int i = 1; i <= s.NumSeats && i <= MaxSeats; ++i) s.TotalSeatWeight += s.SeatWeight[i];
    s.TotalBaggWeight = 0;
    for (int j = 1; j <= s.NumBaggs && j <= MaxBaggs; ++j) s.TotalBaggWeight += s.BaggWeight[j];
    return std::nullopt;
}

std::string TotalWeightMessage(const AppState& s)
{
    return "----   Total Weight in Seats and Baggage:    ----\r\n\r\n    Seats:       " + NumText(s.TotalSeatWeight) +
           " lb.\r\n\r\n    Baggage:     " + NumText(s.TotalBaggWeight) + " lb.\r\n\r\n    Seats + Baggage:     " +
           NumText(s.TotalBaggWeight + s.TotalSeatWeight) + " lb.";
}

GoOutcome RequestGo(GoEntry& e, AppState& s)
{
    GoOutcome o;
    // Nothing is computed for a cabin whose file could not be read: its stations, arms and
    // B.O.W. on the screen are not the aircraft's.
    if (e.cabinUnread) {
        o.said = refused(e.cabinUnreadMessage);
        return o;
    }
    // Nor for a layout that moved the tailcone: its maximum would be held on a row that is not
    // the tailcone, and the tailcone not held at all.
    if (const std::string moved = TailconeMovedMessage(e.tailcone); !moved.empty()) {
        o.said = refused(moved, Focus::Bagg, e.tailcone.movedTo);
        return o;
    }
    o.warningHidden = true;
    if (auto said = emptyBOWBoxes(e)) {
        o.said = *said;
        return o;
    }
    if (auto said = takeTypedDensity(e, s, o.densityTaken)) {
        o.said = *said;
        return o;
    }
    o.marksCleared = true;
    if (auto said = takeBOW(e, s)) {
        o.said = *said;
        return o;
    }
    if (auto said = TakeStations(e.stations, s)) {
        o.said = *said;
        return o;
    }
    s.SeatsBaggsText = seatsBaggsText(s);
    if (auto said = takeFuel(e, s)) {
        o.said = *said;
        return o;
    }
    if (auto said = armsRead(e, s)) {
        o.said = *said;
        return o;
    }

    // The B.O.W. is above 0 and no station weighs less than nothing, so there is a weight:
    // only arms and weights beyond any aircraft's, whose moments leave the range of numbers,
    // leave no CG to compute or draw.
    o.figures = CalculateWB1(s);
    if (!o.figures) {
        o.said = refused(NoCGMessage, Focus::BOWArm);
        return o;
    }
    o.verdict = Judge(*o.figures, s, StatedCompartments(e.tailcone));
    o.said.message = o.verdict->goMessage();
    o.said.focus = Focus::FirstSeat;
    return o;
}

bool Marks::warning() const
{
    return takeoffWeightOver || landingWeightOver || zeroFuelWeightOver || rampWeightOver || takeoffWeightUnder ||
           landingWeightUnder || zeroFuelWeightUnder || takeoffCGOutside || landingCGOutside || zeroFuelCGOutside ||
           rampCGOutside || !baggsOver.empty();
}

Marks MarksOf(const Verdict& v)
{
    Marks m;
    m.takeoffWeight = v.takeoff.weightText;
    m.landingWeight = v.landing.weightText;
    m.zeroFuelWeight = v.zeroFuel.weightText;
    m.takeoffWeightOver = v.takeoff.over;
    m.landingWeightOver = v.landing.over;
    m.zeroFuelWeightOver = v.zeroFuel.over;
    m.rampWeightOver = v.ramp.over;
    m.takeoffWeightUnder = v.takeoff.under;
    m.landingWeightUnder = v.landing.under;
    m.zeroFuelWeightUnder = v.zeroFuel.under;
    m.zeroFuelCGOutside = v.zeroFuel.cgOutside();
    m.takeoffCGOutside = v.takeoff.cgOutside();
    m.landingCGOutside = v.landing.cgOutside();
    m.rampCGOutside = v.ramp.cgOutside();
    for (const CompartmentVerdict& c : v.compartmentsOver) m.baggsOver.insert(m.baggsOver.end(), c.baggs.begin(), c.baggs.end());
    return m;
}

Marks MarksOf(const AppState& s) { return MarksOf(Judge(s)); }

}  // namespace wb
