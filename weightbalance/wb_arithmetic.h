#pragma once
// Weights, moments, centres of gravity and CG limits of the four loading states (zero fuel,
// ramp, takeoff, landing). Weights in lb, arms and CGs in inches from the datum, moments in
// lb·in, fuel density in lb/US gal.

#include <optional>

struct AppState;

// The CG envelope's corners: the forward limit 191.4 in up to 11800 lb, then rising 0.0025 in
// per lb to 199.4 in at 15000 lb; the aft limit 208.0 in; its least weight 9000 lb.
inline constexpr double EnvelopeFwdLimit = 191.4;
inline constexpr double EnvelopeSlopeStartWeight = 11800;
inline constexpr double EnvelopeTopFwdLimit = 199.4;
inline constexpr double EnvelopeAftLimit = 208.0;
inline constexpr double EnvelopeLeastWeight = 9000;

// Forward CG limit at a weight.
double FwdCGlimit(double weight);
// Aft CG limit: 208.0 in at every weight.
double AftCGlimit(double weight);

// Moment of a fuel load at the given density, in lb·in / 100: the flight-manual fuel-moment
// tables for 6.3 and 7.1 lb/gal, read at the same volume and interpolated in density.
double FuelMoment1(double fuelWeight, double fuelDensity);

// The 6.3 and 7.1 lb/gal tables themselves, read at a fuel weight of that density.
double FuelMomentAt63(double fuelWeight);
double FuelMomentAt71(double fuelWeight);

namespace wb {

// The weight (lb), CG and CG limits (in) of one loading state.
struct StateFigures {
    double weight = 0;
    double cg = 0;
    double fwdLimit = 0;
    double aftLimit = 0;
};

// The zero-fuel, ramp, takeoff and landing states of one loading.
struct Figures {
    StateFigures zeroFuel, ramp, takeoff, landing;
};

// Keeps the figures as the shared state's results (WBZFWeight ... WBLandAftLimit), which the
// graph, the hand-over of the weights and the reports read.
void StoreFigures(AppState& s, const Figures& f);

}  // namespace wb

// The four states of the loading in `s` (BOW, its arm, the station weights and arms in use,
// the fuel and the fuel density); nothing is rounded. With a zero-fuel weight of 0 or less, or
// weights and arms whose sums leave the range of a double, no CG exists: none is returned.
std::optional<wb::Figures> CalculateWB1(const AppState& s);
