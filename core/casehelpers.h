#pragma once
// The two quantities a takeoff or landing case is read at: pressure altitude from the field
// elevation and the altimeter setting, and the wind component along the runway.

// Pressure altitude in feet, a whole number. A setting above 100 is in hectopascals,
// otherwise in inches of mercury.
double PressureAltitude(const double& FieldElevation, const double& Altimeter);

// Whether an altimeter setting is in hectopascals: the unit is recognised by the value.
bool AltimeterInHectopascals(double setting);

// Wind component along the runway in knots: positive a headwind, negative a tailwind.
double HeadwindComponent(const double& WindDirection, const double& WindSpeed, const double& RunwayHeading);
