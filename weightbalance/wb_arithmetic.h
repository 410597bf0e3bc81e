#pragma once
// Weights, moments, centres of gravity and CG limits of the four loading states (zero fuel,
// ramp, takeoff, landing). Weights in lb, arms and CGs in inches from the datum, moments in
// lb·in, fuel density in lb/US gal.

struct AppState;

// Forward CG limit at a weight: 191.4 in up to 11800 lb, then rising 0.0025 in per lb
// (199.4 in at 15000 lb).
double FwdCGlimit(double weight);
// Aft CG limit: 208.0 in at every weight.
double AftCGlimit(double weight);

// Moment of a fuel load at the given density, in lb·in / 100: the flight-manual fuel-moment
// tables for 6.3 and 7.1 lb/gal, read at the same volume and interpolated in density.
double FuelMoment1(double fuelWeight, double fuelDensity);

// The 6.3 and 7.1 lb/gal tables themselves, read at a fuel weight of that density.
double FuelMomentAt63(double fuelWeight);
double FuelMomentAt71(double fuelWeight);

// Sum of BOW and the station weights in use (the zero-fuel weight).
double ZeroFuelWeight(const AppState& s);

// Computes the sixteen results (the WB... weights, CGs and limits) from BOW, its arm, the
// station weights and arms in use, the fuel and the fuel density; nothing is rounded.
// With a zero-fuel weight of 0 or less, or weights and arms whose sums leave the range of a
// double, no CG exists: nothing is written and false is returned.
bool CalculateWB1(AppState& s);
