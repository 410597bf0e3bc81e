#pragma once
// The Go of the weight-and-balance window and its Total Weight menu: the checks of a loading in
// their fixed order, the computation, and what the window shows and marks of the results. Plain
// code over the shared state; the window reads its boxes into an entry, runs the request and
// shows the outcome.

#include "core/appstate.h"
#include "weightbalance/wb_arithmetic.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wb {

// The densities the density list offers, lb/US gal, in its order.
inline constexpr std::array<double, 9> FuelDensities{6.3, 6.4, 6.5, 6.6, 6.7, 6.8, 6.9, 7.0, 7.1};

// The most ramp fuel the tanks take (539 US gal) at a density, whole pounds.
double MaxRampFuel(double density);

// The message of a Go whose arms and weights give moments beyond the range of numbers.
inline constexpr const char* NoCGMessage = "No CG Can Be Computed! Please Check the Arms and Weights.";

// The most weight the program states for a compartment of the cabin: the tailcone baggage, the
// baggage station each configuration has for it as installed, where it sits at 355 in.
inline constexpr double TailconeBaggageMax = 1000;
inline constexpr double TailconeBaggageArm = 355;
// How far from the tailcone's arm a row still sits in the tailcone: half the way to the aft
// cabin baggage at 315 in, the compartment forward of it in every installed cabin. A row
// nearer than this (a remeasured or rounded arm, 354 or 356.4) is in the tailcone; one at the
// aft cabin baggage, or any nearer it, is not; exactly half way is neither's.
inline constexpr double TailconeArmReach = 20;
bool InTailconeByArm(std::optional<double> arm);

// A compartment with a maximum weight and the baggage stations it holds; its name is the row
// of its station as the windows show it.
struct Compartment {
    std::string name;
    double maxWeight = 0;
    std::vector<int> baggs;
};

// The baggage rows of a cabin as a window shows them: the stations in use, each station's name
// (UTF-8) and arm (none where its box or file line is no number).
struct BaggageRows {
    int inUse = 0;
    std::array<std::string, MaxBaggs + 1> names{};
    std::array<std::optional<double>, MaxBaggs + 1> arms{};
};

// Where a cabin holds the tailcone maximum. The limit follows the configuration's station,
// whatever the loadmaster calls it (a name in another language is still the tailcone). A
// layout whose rows no longer agree with that station has moved the tailcone, and no row is
// held to the maximum: another station in use whose name says tailcone, or, while the
// station's name does not say tailcone, another station in use nearer the tailcone's arm
// than the station and within its reach (rows reordered or renamed, a file of another
// configuration copied over). Two rows that read as the tailcone would hold half of it to the
// maximum. Such a layout is refused by Go and by the configuration window's Save until it is
// put back.
struct TailconePlace {
    int station = 0;     // 0: no configuration's name, no tailcone station
    bool inUse = false;  // the station is among the stations in use
    std::string rowName;  // the station's row as it shows ("Baggage Station 2" when unnamed)
    bool stationReads = false;  // the station in use reads as the tailcone by its name or arm
    int movedTo = 0;      // a station in use that reads as the tailcone instead; 0: none
    std::string movedName;
    std::optional<double> movedArm;  // its arm, where it reads as the tailcone by that alone
    // The other rows in use within the tailcone's reach by their arms, whatever they are
    // named: they lie in the tailcone, and are held to its maximum together with the station.
    std::vector<int> joined;
    std::vector<std::string> joinedNames;
    bool held() const { return station != 0 && inUse && movedTo == 0; }
    // Whether row `j` is held to the tailcone maximum (the station, or a row joined to it).
    bool holds(int j) const;
};
TailconePlace PlaceTailcone(std::string_view configName, const BaggageRows& rows);

// The compartments a loading of that layout is held to: the tailcone's, while it is held, with
// every row joined to it, one compartment named by all its rows.
std::vector<Compartment> StatedCompartments(const TailconePlace& place);

// What both windows show of where the maximum is held ("MAX TAILCONE BAGGAGE WEIGHT  1000 lb:
// Baggage Station 2, \"Tailcone Baggage\"", and why it is held nowhere); empty for no
// configuration's name.
std::string TailconeNote(const TailconePlace& place);

// The refusal of a layout that moved the tailcone, naming both rows as they show and where to
// put it back; empty when the tailcone is where the configuration has it.
std::string TailconeMovedMessage(const TailconePlace& place);

// Where a CG lies against its limits.
enum class CGSide { Within, Forward, Aft, NoNumber };

// One loading state judged against its limits, and the texts it is shown with everywhere (the
// boxes, legends, messages and cards): a weight in whole pounds and a CG with its limits to
// 0.1 in.; a figure beyond its limit, or one whose tenth would read beyond it while it is
// not, to as many decimals (up to four) as show on which side it lies, with the amount by
// which it is beyond at those decimals (never 0).
struct StateVerdict {
    const char* name = "";
    double weight = 0;
    double maxWeight = 0;
    bool over = false;   // above its maximum
    bool under = false;  // below the envelope's least weight
    CGSide cg = CGSide::Within;
    std::string weightText, weightBy;  // weightBy: how far over or under, lb
    std::string cgText, fwdText, aftText, cgBy;
    bool weightMarked() const { return over || under; }
    bool cgOutside() const { return cg != CGSide::Within; }
    bool outside() const { return weightMarked() || cgOutside(); }
};

struct CompartmentVerdict {
    std::string name;
    std::vector<int> baggs;
    double weight = 0;
    double maxWeight = 0;
    std::string weightText, overBy;
};

// The one judgement of a loading that everything shown of it follows: the marks, the warning,
// the message of Go, the cards, what a switch says and whether it hands the weights over.
// The limits are held as computed: a figure beyond by any amount is beyond; on a limit passes.
// The ramp state is held to its maximum weight and its CG limits (not to the envelope's least
// weight, which the lighter states meet first).
struct Verdict {
    StateVerdict takeoff, landing, zeroFuel, ramp;
    std::vector<CompartmentVerdict> compartmentsOver;
    bool withinLimits() const;
    // One line for each limit exceeded, naming it and by how much: takeoff, landing and zero
    // fuel (weight over, weight under, CG), the ramp (weight, CG), then the compartments.
    std::vector<std::string> lines() const;
    // What Go says of it: every limit exceeded, the ramp weight in its own words first, then
    // the lines above; empty for none.
    std::string goMessage() const;
};

Verdict Judge(const Figures& f, const AppState& s, const std::vector<Compartment>& compartments = {});
// The results kept in `s` judged.
Verdict Judge(const AppState& s, const std::vector<Compartment>& compartments = {});

// The weights of every seat and baggage station box as the window shows them (UTF-8; index 0
// unused). The checks write "0" into the empty boxes of the stations in use.
struct StationEntry {
    std::array<std::string, MaxSeats + 1> seats{};
    std::array<std::string, MaxBaggs + 1> baggs{};
};

// What a Go reads from the window. The checks write "0" into an empty B.O.W. or arm box.
struct GoEntry {
    // The cabin file was found but not read whole: its stations, arms and B.O.W. are not the
    // aircraft's, and nothing is computed. The message says so (empty when none is to be said).
    bool cabinUnread = false;
    std::string cabinUnreadMessage;
    std::string bow;
    std::string bowArm;
    std::string density;  // the density list's text part
    StationEntry stations;
    std::array<std::string, 3> fuel{};  // ramp fuel, taxi fuel burned, trip fuel burned
    // Stations whose arm line in the cabin file is not one number: no CG is computed with them.
    std::array<bool, MaxSeats + 1> seatArmUnread{};
    std::array<bool, MaxBaggs + 1> baggArmUnread{};
    // Where the cabin shown holds the tailcone maximum: a layout that moved it is refused.
    TailconePlace tailcone;
};

// Where the focus goes after the message.
enum class Focus { Unchanged, BOW, BOWArm, Density, Seat, Bagg, RampFuel, TaxiFuel, TripFuel, FirstSeat };

// A refusal, or the message after the results: the text (empty for none) and the focus.
struct Said {
    std::string message;
    Focus focus = Focus::Unchanged;
    int station = 0;  // the seat or baggage station of Focus::Seat and Focus::Bagg
};

// What the window shows after a Go, in this order: the entry's texts back in their boxes; the
// warning hidden and the marks cleared as far as the checks went; the figures, when computed;
// then the message and the focus.
struct GoOutcome {
    bool warningHidden = false;  // every Go past the cabin check hides the warning
    bool marksCleared = false;   // every Go past the density check clears the red marks
    bool densityTaken = false;   // a density typed into the list became the one in force
    std::optional<Figures> figures;  // the computed loading, unrounded
    std::optional<Verdict> verdict;  // the computed loading judged
    Said said;
};

// A whole Go. Stores in `s` what the checks read as they pass (FuelDensity, BOW, BOWarm, the
// station weights and totals, SeatsBaggsText, WBFuel, WBFuelBurned), also when a later check
// refuses; the results it leaves to the window, which keeps them as the graph needs them.
GoOutcome RequestGo(GoEntry& entry, AppState& s);

// The stations of Go and of the Total Weight menu: the empty boxes of the stations in use
// become "0", their weights are read and summed into `s`. A box that is not one number, or a
// negative weight, is refused (and the stations after it are not read).
std::optional<Said> TakeStations(StationEntry& entry, AppState& s);

// The Total Weight menu's message from the totals in `s`.
std::string TotalWeightMessage(const AppState& s);

// What the window shows of a verdict: the weights (whole pounds unless marked), and each weight
// above its maximum or below the envelope's least weight and each CG outside its limits marked.
struct Marks {
    std::string takeoffWeight;
    std::string landingWeight;
    std::string zeroFuelWeight;
    bool takeoffWeightOver = false;
    bool landingWeightOver = false;
    bool zeroFuelWeightOver = false;
    bool rampWeightOver = false;
    bool takeoffWeightUnder = false;
    bool landingWeightUnder = false;
    bool zeroFuelWeightUnder = false;
    bool takeoffCGOutside = false;
    bool landingCGOutside = false;
    bool zeroFuelCGOutside = false;
    bool rampCGOutside = false;
    std::vector<int> baggsOver;  // the baggage stations of a compartment over its maximum
    // The warning shows when anything is marked.
    bool warning() const;
};
Marks MarksOf(const Verdict& v);
Marks MarksOf(const AppState& s);

// Whether a CG lies outside the limits given. Only the noise of the arithmetic (far below a
// thousandth of an inch) is forgiven, so that a loading typed exactly on a limit passes.
bool CGOutside(double cg, double fwdLimit, double aftLimit);

}  // namespace wb
