/*
 * Each check reads its items, stores the values in the case's column and the engine record, and
 * appends fault lines. The calls depend on one another: fieldAndWind sets e.PressAlt, which both
 * temperature and antiIceTemperature read afterwards. antiIceTemperature also needs e.EAI, which
 * the caller sets.
 */
#include "windows/cases/requestchecks.h"

#include "core/casehelpers.h"
#include "core/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cases {

namespace {

// Each fault line, and the heading, ends with CR LF, so the list shows one fault per line in a
// multiline box.
const std::string CRLF = "\r\n";

constexpr double IsaSeaLevelC = 15;
// A lapse of 0.00198 °C per foot gives, at 5000 ft pressure altitude, ISA = 15 − 9.9 = 5.1 °C.
constexpr double IsaLapseCPerFt = 0.00198;
constexpr double HighestHeadwindKt = 30;
constexpr double HighestTailwindKt = 10;

double isaTemperature(const perf::Engine& e) { return IsaSeaLevelC - IsaLapseCPerFt * e.PressAlt; }

}  // namespace

RequestChecks::RequestChecks(std::array<std::string, 16>& items, int count) : m_items(items)
{
    // The clamp keeps k inside the 16-element array. A count of 20 fills only items 1..15, and a
    // count of 0 or less fills none.
    const int last = std::clamp(count, 0, 15);
    for (int k = 1; k <= last; ++k)
        if (m_items[k].empty()) m_items[k].assign(1, '0');
}

double RequestChecks::item(int k) const { return Val(m_items[k]); }

bool RequestChecks::notANumber(int k) const { return !IsOneNumber(m_items[k]); }

void RequestChecks::fault(const char* line)
{
    // The heading is written only before the first fault, so a list with any fault starts with it
    // exactly once.
    if (m_faults.empty()) m_faults = "Please check the following:" + CRLF;
    m_faults += line;
    m_faults += CRLF;
}

void RequestChecks::fieldAndWind(int column, AppState& s, perf::Engine& e)
{
    const int n = column;
    // The elevation is stored even when it fails, so the state always holds what the box read.
    if (notANumber(1) || item(1) < -1000) fault("Field Elevation");
    s.ColFieldElev[n] = item(1);
    s.ColAltimeter[n] = item(7);

    // An altimeter typed without its point (2992) is read as inches of mercury (29.92).
    std::string& altimeter = m_items[7];
    // `altimeter` refers to the item itself, so the rewritten text replaces it in the caller's
    // array. The stored setting is then read again, so that the range check below and the pressure
    // altitude use the corrected value.
    if (std::string rewritten = AltimeterWithPoint(altimeter); rewritten != altimeter) {
        altimeter = std::move(rewritten);
        s.ColAltimeter[n] = item(7);
    }
    if (notANumber(7) || item(7) < 18 || item(7) > 1700) fault("Altimeter Setting");

    e.PressAlt = PressureAltitude(s.ColFieldElev[n], s.ColAltimeter[n]);
    // An altitude above 10000 ft adds two lines to the list, not one.
    if (e.PressAlt > 10000) {
        fault("Pressure Altitude");
        fault("Above 10,000 ft!");
    }

    if (notANumber(2) || item(2) < 0 || item(2) > 360) fault("Runway Heading");
    if (notANumber(9) || item(9) < 0 || item(9) > 360) fault("Wind Direction");
    if (notANumber(10)) fault("Wind Speed");
    s.ColWindSpeed[n] = item(10);
    s.ColRwyHeading[n] = item(2);
    s.ColWindDir[n] = item(9);
    // A negative headwind is a tailwind. With the limits, −12 kt faults as tailwind and 31 kt
    // faults as headwind.
    e.HeadWind = HeadwindComponent(s.ColWindDir[n], s.ColWindSpeed[n], s.ColRwyHeading[n]);
    if (e.HeadWind < -HighestTailwindKt) fault("10 Kts of Tailwind Exceeded!");
    if (e.HeadWind > HighestHeadwindKt) fault("30 Kts of Headwind Exceeded!");
}

void RequestChecks::runwayLength(int column, AppState& s, double shortest, double longest)
{
    // The length is stored before the range check, so it is kept whether or not it passes.
    s.ColRwyLength[column] = item(3);
    if (notANumber(3) || s.ColRwyLength[column] < shortest || s.ColRwyLength[column] > longest)
        fault("Runway Length");
}

void RequestChecks::runwaySlope(int column, AppState& s)
{
    if (notANumber(6) || item(6) < -2 || item(6) > 2) fault("Runway Slope");
    s.ColRwySlope[column] = item(6);
}

double RequestChecks::temperature(int column, AppState& s, perf::Engine& e)
{
    if (notANumber(8) || item(8) < -45 || item(8) > 55) fault("Temperature");
    s.ColOAT[column] = item(8);
    e.OAT = s.ColOAT[column];
    // At 1000 ft, ISA = 15 − 1.98 = 13.02 °C. Cut to a tenth, that is 13.0, so the highest
    // temperature is 50.0 °C and an OAT of 50.1 faults.
    const double highest = std::floor(isaTemperature(e) * 10) / 10 + 37;
    if (e.OAT > highest) fault("Temperature Too High");
    return highest;
}

void RequestChecks::antiIceTemperature(AppState& s, const perf::Engine& e)
{
    s.ISATemp = isaTemperature(e);
    // The comparison uses the typed temperature, item 8. At ISA 13.02 °C with EAI 1, anything
    // above 40.02 °C faults.
    if (e.EAI == 1 && item(8) > s.ISATemp + 27) fault("Temp > ISA+27 Deg. With Anti-Ice On!");
}

}  // namespace cases
