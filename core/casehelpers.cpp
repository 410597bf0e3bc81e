#include "core/casehelpers.h"

#include <cmath>

namespace {

// Settings above this are hectopascals; inches of mercury never reach it.
constexpr double HighestInHgSetting = 100;
constexpr double HpaPerInHgTimes100 = 3385.7;  // setting x 100 / 3385.7 gives inches of mercury
constexpr double StandardInHg = 29.92;
constexpr double FeetPerInHg = 1000;
// The stored value of pi the wind component has always used (not the full double).
constexpr double Pi = 3.14159265358979;

}  // namespace

bool AltimeterInHectopascals(double setting) { return setting > HighestInHgSetting; }

double PressureAltitude(const double& FieldElevation, const double& Altimeter)
{
    const double inHg = AltimeterInHectopascals(Altimeter) ? Altimeter * 100 / HpaPerInHgTimes100 : Altimeter;
    return std::floor(FieldElevation + (StandardInHg - inHg) * FeetPerInHg);
}

double HeadwindComponent(const double& WindDirection, const double& WindSpeed, const double& RunwayHeading)
{
    const double a = (RunwayHeading - WindDirection - 180) * (Pi / 180);
    return -WindSpeed * std::cos(a);
}
