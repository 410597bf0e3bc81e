#pragma once
// The two quantities a takeoff or landing case is read at: pressure altitude from the field
// elevation and the altimeter setting, and the wind component along the runway.

#include <string>

// Pressure altitude in feet, a whole number. A setting above 100 is in hectopascals,
// otherwise in inches of mercury.
double PressureAltitude(const double& FieldElevation, const double& Altimeter);

// Whether an altimeter setting is in hectopascals: the unit is recognised by the value.
bool AltimeterInHectopascals(double setting);

// The settings an atmosphere gives, in either unit: the lowest and highest sea-level
// pressures ever met, with a margin.
inline constexpr double LowestInHg = 25.5;
inline constexpr double HighestInHg = 32.5;
inline constexpr double LowestHpa = 860;
inline constexpr double HighestHpa = 1100;

// Whether an altimeter setting is one that an atmosphere gives: LowestInHg to HighestInHg, or
// LowestHpa to HighestHpa. Anything else is a slip (3992 for 2992) that would compute the
// case at some other altitude.
bool AltimeterInAtmosphere(double setting);

// An altimeter setting typed without its point (2992): a box text of exactly four digits
// above 1700 becomes its first two digits, ".", and the other two (29.92). Every other text,
// "29 92" and "29925" among them, is returned as it stands, for the box's own check to refuse
// or pass.
std::string AltimeterWithPoint(const std::string& text);

// Wind component along the runway in knots: positive a headwind, negative a tailwind.
double HeadwindComponent(const double& WindDirection, const double& WindSpeed, const double& RunwayHeading);

// Wind component across the runway in knots, from either side (never negative): exactly 0 for
// a wind straight along the runway. No chart reads it and no check limits it; the windows and
// the card say so beside it.
double CrosswindComponent(const double& WindDirection, const double& WindSpeed, const double& RunwayHeading);
