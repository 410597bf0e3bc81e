#include "requests/requestchecks.h"

#include "core/casehelpers.h"
#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cases {

namespace {

const std::string CRLF = "\r\n";

constexpr double IsaSeaLevelC = 15;
constexpr double IsaLapseCPerFt = 0.00198;
constexpr double HighestHeadwindKt = 30;
constexpr double HighestTailwindKt = 10;
// The highest wind speed a surface weather report gives as a figure (100 kt and above is
// reported as "P99KT").
constexpr double HighestWindSpeedKt = 99;

double isaTemperature(double pressAlt) { return IsaSeaLevelC - IsaLapseCPerFt * pressAlt; }

}  // namespace

void Keep(double& slot, double value)
{
    if (!std::isnan(value)) slot = value;
}

RequestChecks::RequestChecks(std::array<std::string, 16>& items, int count) : m_items(items), m_pressAlt(NoFigure)
{
    const int last = std::clamp(count, 0, 15);
    for (int k = 1; k <= last; ++k)
        if (m_items[k].empty()) {
            m_items[k].assign(1, '0');
            m_empty.set(static_cast<std::size_t>(k));
        }
}

double RequestChecks::item(int k) const { return notANumber(k) ? NoFigure : Val(m_items[k]); }

bool RequestChecks::notANumber(int k) const { return !IsBoxFigure(m_items[k]); }

void RequestChecks::fault(const char* line)
{
    if (m_faults.empty()) m_faults = "Please check the following:" + CRLF;
    m_faults += line;
    m_faults += CRLF;
}

void RequestChecks::fault(const char* line, int k)
{
    if (k < 1 || k > 15 || !m_empty.test(static_cast<std::size_t>(k))) return fault(line);
    fault((std::string(line) + " (box empty)").c_str());
}

void RequestChecks::fieldAndWind(perf::Engine& e)
{
    if (notANumber(1) || item(1) < -1000) fault("Field Elevation", 1);

    // An altimeter typed without its point (2992) is read as inches of mercury (29.92).
    std::string& altimeter = m_items[7];
    if (std::string rewritten = AltimeterWithPoint(altimeter); rewritten != altimeter) altimeter = std::move(rewritten);
    // A setting no atmosphere gives is refused, not computed at the pressure altitude it
    // would give: 40 inHg at 8000 ft would compute a sea-level case.
    const bool altimeterRefused = notANumber(7) || !AltimeterInAtmosphere(item(7));
    if (altimeterRefused) fault("Altimeter Setting", 7);

    m_pressAlt = notANumber(1) || altimeterRefused ? NoFigure : PressureAltitude(item(1), item(7));
    Keep(e.PressAlt, m_pressAlt);
    if (m_pressAlt > 10000) {
        fault("Pressure Altitude");
        fault("Above 10,000 ft!");
    }

    const bool headingRefused = notANumber(2) || item(2) < 0 || item(2) > 360;
    if (headingRefused) fault("Runway Heading", 2);
    if (notANumber(9) || item(9) < 0 || item(9) > 360) fault("Wind Direction", 9);
    // A wind has no sign (a pasted -20 would turn a tailwind into a headwind), and no surface
    // wind report gives a speed above 99 kt; across the runway such a speed would pass every
    // component check. A refused speed gives no component to check, and neither does a refused
    // heading: the 9999 that stands for a heading the airport database lacks is no runway.
    const bool speedRefused = notANumber(10) || item(10) < 0 || item(10) > HighestWindSpeedKt;
    if (speedRefused) fault("Wind Speed", 10);
    const double headWind =
        headingRefused || notANumber(9) || speedRefused ? NoFigure : HeadwindComponent(item(9), item(10), item(2));
    Keep(e.HeadWind, headWind);
    if (headWind < -HighestTailwindKt) fault("10 Kts of Tailwind Exceeded!");
    if (headWind > HighestHeadwindKt) fault("30 Kts of Headwind Exceeded!");
}

void RequestChecks::runwayLength(double shortest, double longest)
{
    if (notANumber(3) || item(3) < shortest || item(3) > longest) fault("Runway Length", 3);
}

void RequestChecks::runwaySlope()
{
    if (notANumber(6) || item(6) < -2 || item(6) > 2) fault("Runway Slope", 6);
}

double RequestChecks::temperature(perf::Engine& e)
{
    if (notANumber(8) || item(8) < -45 || item(8) > 55) fault("Temperature", 8);
    Keep(e.OAT, item(8));
    const double highest = std::floor(isaTemperature(m_pressAlt) * 10) / 10 + 37;
    if (item(8) > highest) fault("Temperature Too High");
    return highest;
}

double RequestChecks::antiIceTemperature(const perf::Engine& e)
{
    const double isa = isaTemperature(m_pressAlt);
    // Ice accumulation (EAI 2) is anti-ice on with ice on the airframe: never allowed where
    // anti-ice on alone is refused.
    if (e.EAI != 0 && item(8) > isa + 27) fault("Temp > ISA+27 Deg. With Anti-Ice On!");
    return isa;
}

}  // namespace cases
