#pragma once
// The two quantities a takeoff or landing case is read at: pressure altitude from the field
// elevation and the altimeter setting, and the wind component along the runway.

#include <string>

// Pressure altitude in feet, a whole number. A setting above 100 is in hectopascals,
// otherwise in inches of mercury.
double PressureAltitude(const double& FieldElevation, const double& Altimeter);

// Whether an altimeter setting is in hectopascals: the unit is recognised by the value.
bool AltimeterInHectopascals(double setting);

// Whether an altimeter setting is one that an atmosphere gives: 25.5 to 32.5 inHg, or 860 to
// 1100 hPa (the lowest and highest sea-level pressures ever met, with a margin). Anything
// else is a slip (3992 for 2992) that would compute the case at some other altitude.
bool AltimeterInAtmosphere(double setting);

// An altimeter setting typed without its point (2992): a box text of exactly four digits
// above 1700 becomes its first two digits, ".", and the other two (29.92). Every other text,
// "29 92" and "29925" among them, is returned as it stands, for the box's own check to refuse
// or pass.
std::string AltimeterWithPoint(const std::string& text);

// Wind component along the runway in knots: positive a headwind, negative a tailwind.
double HeadwindComponent(const double& WindDirection, const double& WindSpeed, const double& RunwayHeading);
