#include "weightbalance/wb_request.h"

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
        return refused("Please Choose a Fuel Density from the List! (6.3 to 7.1 Lb/Gal)", Focus::Density);
    s.FuelDensity = *typed;
    taken = true;
    return std::nullopt;
}

// Only a box holding one number is taken; nothing is computed from other text. An
// aircraft weighs something: a B.O.W. of 0 or less ("-1000") gives no loading to compute.
std::optional<Said> takeBOW(const GoEntry& e, AppState& s)
{
    const auto bow = BoxNumber(e.bow);
    if (!bow || *bow <= 0) return refused("Check BOW!", Focus::BOW);
    const auto arm = BoxNumber(e.bowArm);
    if (!arm) return refused("Check BOW Arm!", Focus::BOWArm);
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
    if (!ramp || s.WBFuel > fmax || s.WBFuel < 0)
        return refused("Please Correct Fuel amount! (" + NumText(fmax) + " lbs Max.)", Focus::RampFuel);
    const std::optional<double> taxi = fuelOf(e.fuel[1]);
    if (taxi) s.WBFuelBurned[1] = *taxi;
    if (!taxi || s.WBFuelBurned[1] > s.WBFuel || s.WBFuelBurned[1] < 0)
        return refused("Please Correct Taxi Fuel Burned", Focus::TaxiFuel);
    const std::optional<double> trip = fuelOf(e.fuel[2]);
    if (trip) s.WBFuelBurned[2] = *trip;
    if (!trip || s.WBFuelBurned[1] + s.WBFuelBurned[2] > s.WBFuel || s.WBFuelBurned[2] < 0)
        return refused("Please Correct Trip Fuel Burned", Focus::TripFuel);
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

// An amount by which a limit is exceeded, rounded up to the step: never shown as 0.
std::string excessText(double excess, double step)
{
    const double steps = std::max(1.0, std::ceil(excess / step - 1e-6));
    return NumText(steps * step);
}

std::string fourDecimals(double x) { return NumText(std::floor(x * 10000 + 0.5) / 10000); }

struct NamedState {
    const char* name;
    const StateFigures* figures;
    double maxWeight;
};

std::vector<NamedState> statesOf(const Figures& f, const AppState& s)
{
    return {{"Takeoff", &f.takeoff, s.MaxTOWeight},
            {"Landing", &f.landing, s.MaxLandWeight},
            {"Zero Fuel", &f.zeroFuel, s.MaxZFWeight}};
}

std::string belowLine(const char* name, double weight)
{
    return std::string(name) + " Weight " + NumText(RoundTenth(weight)) + " lb: " +
           excessText(EnvelopeLeastWeight - weight, 0.1) + " lb below the CG envelope's least weight of " +
           NumText(EnvelopeLeastWeight) + " lb";
}

std::vector<std::string> belowLines(const Figures& f, const AppState& s)
{
    std::vector<std::string> lines;
    for (const NamedState& st : statesOf(f, s))
        if (st.figures->weight < EnvelopeLeastWeight) lines.push_back(belowLine(st.name, st.figures->weight));
    return lines;
}

std::vector<std::string> exceededLines(const Figures& f, const AppState& s)
{
    std::vector<std::string> lines;
    auto over = [&lines](const char* name, double weight, double max) {
        if (weight > max)
            lines.push_back(std::string(name) + " Weight " + NumText(RoundTenth(weight)) + " lb: " +
                            excessText(weight - max, 0.1) + " lb above its maximum of " + NumText(max) + " lb");
    };
    for (const NamedState& st : statesOf(f, s)) {
        const StateFigures& x = *st.figures;
        over(st.name, x.weight, st.maxWeight);
        if (x.weight < EnvelopeLeastWeight) lines.push_back(belowLine(st.name, x.weight));
        if (!CGOutside(x.cg, x.fwdLimit, x.aftLimit)) continue;
        const std::string head = std::string(st.name) + " CG ";
        if (!std::isfinite(x.cg)) lines.push_back(head + "is not a number");
        else if (x.cg < x.fwdLimit)
            lines.push_back(head + fourDecimals(x.cg) + " in.: " + excessText(x.fwdLimit - x.cg, 0.0001) +
                            " in. forward of its limit of " + fourDecimals(x.fwdLimit) + " in.");
        else
            lines.push_back(head + fourDecimals(x.cg) + " in.: " + excessText(x.cg - x.aftLimit, 0.0001) +
                            " in. aft of its limit of " + fourDecimals(x.aftLimit) + " in.");
    }
    over("Ramp", f.ramp.weight, s.MaxRampWeight);
    return lines;
}

}  // namespace

double MaxRampFuel(double density) { return std::floor(density * 539 + 0.5); }

std::optional<Said> TakeStations(StationEntry& e, AppState& s)
{
    for (int i = 1; i <= s.NumSeats && i <= MaxSeats; ++i)
        if (e.seats[i].empty()) e.seats[i] = "0";
    for (int j = 1; j <= s.NumBaggs && j <= MaxBaggs; ++j)
        if (e.baggs[j].empty()) e.baggs[j] = "0";
    for (int i = 1; i <= s.NumSeats && i <= MaxSeats; ++i) {
        const auto v = BoxNumber(e.seats[i]);
        if (!v || *v < 0) return refused("Please Correct Seat Weight #" + std::to_string(i), Focus::Seat, i);
        s.SeatWeight[i] = *v;
    }
    for (int j = 1; j <= s.NumBaggs && j <= MaxBaggs; ++j) {
        const auto v = BoxNumber(e.baggs[j]);
        if (!v || *v < 0) return refused("Please Correct Baggage Weight #" + std::to_string(j), Focus::Bagg, j);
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
    const double ramp = o.figures->ramp.weight;
    if (ramp > s.MaxRampWeight)
        o.said.message = "MAX. RAMP WEIGHT EXCEEDED BY " + NumText(RoundTenth(ramp - s.MaxRampWeight)) +
                         " lbs\r\nCurrent Ramp Weight = " + NumText(ramp) + " lb!";
    // A loading lighter than the envelope is outside it, though no maximum is exceeded: the
    // message says which weights lie below.
    for (const std::string& line : belowLines(*o.figures, s))
        o.said.message += (o.said.message.empty() ? "" : "\r\n") + line;
    o.said.focus = Focus::FirstSeat;
    return o;
}

bool Marks::warning() const
{
    return takeoffWeightOver || landingWeightOver || zeroFuelWeightOver || rampWeightOver || takeoffWeightUnder ||
           landingWeightUnder || zeroFuelWeightUnder || takeoffCGOutside || landingCGOutside || zeroFuelCGOutside;
}

Marks MarksOf(const AppState& s)
{
    Marks m;
    m.takeoffWeight = NumText(RoundWhole(s.WBTOWeight));
    m.landingWeight = NumText(RoundWhole(s.WBLandWeight));
    m.zeroFuelWeight = NumText(RoundWhole(s.WBZFWeight));
    m.takeoffWeightOver = s.WBTOWeight > s.MaxTOWeight;
    m.landingWeightOver = s.WBLandWeight > s.MaxLandWeight;
    m.zeroFuelWeightOver = s.WBZFWeight > s.MaxZFWeight;
    m.rampWeightOver = s.WBRampWeight > s.MaxRampWeight;
    m.takeoffWeightUnder = s.WBTOWeight < EnvelopeLeastWeight;
    m.landingWeightUnder = s.WBLandWeight < EnvelopeLeastWeight;
    m.zeroFuelWeightUnder = s.WBZFWeight < EnvelopeLeastWeight;
    m.zeroFuelCGOutside = CGOutside(s.WBZFCG, s.WBZFFwdLimit, s.WBZFAftLimit);
    m.takeoffCGOutside = CGOutside(s.WBTOCG, s.WBTOFwdLimit, s.WBTOAftLimit);
    m.landingCGOutside = CGOutside(s.WBLandCG, s.WBLandFwdLimit, s.WBLandAftLimit);
    return m;
}

std::vector<std::string> LimitsExceeded(const AppState& s) { return exceededLines(figuresOf(s), s); }

std::vector<std::string> BelowEnvelope(const AppState& s) { return belowLines(figuresOf(s), s); }

}  // namespace wb
