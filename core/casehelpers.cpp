#include "core/casehelpers.h"

#include "core/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Settings above this are hectopascals; inches of mercury never reach it.
constexpr double HighestInHgSetting = 100;
constexpr double HpaPerInHgTimes100 = 3385.7;  // setting x 100 / 3385.7 gives inches of mercury
constexpr double StandardInHg = 29.92;
constexpr double FeetPerInHg = 1000;
// Settings above this are taken as typed without their point.
constexpr double HighestSetting = 1700;
// The stored value of pi the wind component has always used (not the full double).
constexpr double Pi = 3.14159265358979;

}  // namespace

bool AltimeterInHectopascals(double setting) { return setting > HighestInHgSetting; }

bool AltimeterInAtmosphere(double setting)
{
    if (AltimeterInHectopascals(setting)) return setting >= LowestHpa && setting <= HighestHpa;
    return setting >= LowestInHg && setting <= HighestInHg;
}

std::string AltimeterWithPoint(const std::string& text)
{
    // Only four digits are a setting without its point: a fifth digit is a slip ("29925") that
    // the point would hide, so such a text stays for the box's check to refuse.
    const bool fourDigits =
        text.size() == 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!fourDigits || Val(text) <= HighestSetting) return text;
    return text.substr(0, 2) + "." + text.substr(2, 2);
}

double PressureAltitude(const double& FieldElevation, const double& Altimeter)
{
    const double inHg = AltimeterInHectopascals(Altimeter) ? Altimeter * 100 / HpaPerInHgTimes100 : Altimeter;
    return std::floor(FieldElevation + (StandardInHg - inHg) * FeetPerInHg);
}

double HeadwindComponent(const double& WindDirection, const double& WindSpeed, const double& RunwayHeading)
{
    // A wind square across the runway, from either side, has no component along it; the cosine
    // of the angle in radians leaves a trace of the speed there, which counts as a headwind or
    // a tailwind.
    const double across = std::abs(std::fmod(RunwayHeading - WindDirection, 180.0));
    if (across == 90) return 0;
    const double a = (RunwayHeading - WindDirection - 180) * (Pi / 180);
    return -WindSpeed * std::cos(a);
}

double CrosswindComponent(const double& WindDirection, const double& WindSpeed, const double& RunwayHeading)
{
    // Straight along the runway, ahead or behind, the sine of the angle leaves a trace of the
    // speed that would read as a crosswind.
    const double along = std::abs(std::fmod(RunwayHeading - WindDirection, 180.0));
    if (along == 0) return 0;
    return std::abs(WindSpeed * std::sin((RunwayHeading - WindDirection) * (Pi / 180)));
}
