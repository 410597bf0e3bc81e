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
// The warmest a case may be, above ISA at its pressure altitude; with anti-ice on, less.
constexpr double HighestAboveIsaC = 37;
constexpr double HighestAboveIsaWithAntiIceC = 27;

double isaTemperature(double pressAlt) { return IsaSeaLevelC - IsaLapseCPerFt * pressAlt; }

}  // namespace

void Keep(double& slot, double value)
{
    if (!std::isnan(value)) slot = value;
}

RequestChecks::RequestChecks(item::Texts& items, MainWindow window, int column, const AppState& s)
    : m_items(items), m_window(window), m_column(column), m_state(s), m_pressAlt(NoFigure)
{
    for (int k = 1; k <= item::Count; ++k)
        if (m_items[k].empty()) m_empty.set(static_cast<std::size_t>(k));
}

double RequestChecks::item(item::Id k) const { return notANumber(k) ? NoFigure : Val(m_items[k]); }

bool RequestChecks::notANumber(item::Id k) const { return !IsBoxFigure(m_items[k]); }

bool RequestChecks::empty(item::Id k) const
{
    return k >= 1 && k <= item::Count && m_empty.test(static_cast<std::size_t>(k));
}

bool RequestChecks::outOfBounds(item::Id k) const
{
    return notANumber(k) || !BoundsOf(m_window, m_column, k, m_state).holds(item(k));
}

bool RequestChecks::checkBounds(item::Id k)
{
    if (!outOfBounds(k)) return false;
    fault(k);
    return true;
}

void RequestChecks::fault(item::Id k) { fault(k, RangeText(m_window, m_column, k, m_state)); }

void RequestChecks::fault(item::Id k, const std::string& range)
{
    // An empty box is named as such, and a grouped thousand for what it may mean: no figure was
    // typed to be out of range.
    if (range.empty() || m_empty.test(static_cast<std::size_t>(k)) || GroupedThousandNote(m_items[k]))
        return fault(item::traitsOf(k).faultLine, k);
    fault((std::string(item::traitsOf(k).faultLine) + " (" + range + ")").c_str());
}

void RequestChecks::fault(const char* line)
{
    if (m_faults.empty()) m_faults = "Please check the following:" + CRLF;
    m_faults += line;
    m_faults += CRLF;
}

void RequestChecks::fault(const char* line, item::Id k)
{
    if (k < 1 || k > item::Count) return fault(line);
    if (m_empty.test(static_cast<std::size_t>(k)))
        return fault((std::string(line) + std::string(EmptyBoxMark)).c_str());
    // A grouped thousand typed where "." groups is refused for what it may mean: the line says so.
    if (const std::optional<std::string> note = GroupedThousandNote(m_items[k]))
        return fault((std::string(line) + " (" + *note + ")").c_str());
    fault(line);
}

void RequestChecks::fieldAndWind(perf::Engine& e)
{
    checkBounds(item::FieldElev);

    // An altimeter typed without its point (2992) is read as inches of mercury (29.92).
    std::string& altimeter = m_items[item::Altimeter];
    if (std::string rewritten = AltimeterWithPoint(altimeter); rewritten != altimeter) altimeter = std::move(rewritten);
    // A setting no atmosphere gives is refused, not computed at the pressure altitude it
    // would give: 40 inHg at 8000 ft would compute a sea-level case.
    const bool altimeterRefused = checkBounds(item::Altimeter);

    m_pressAlt = notANumber(item::FieldElev) || altimeterRefused
                     ? NoFigure
                     : PressureAltitude(item(item::FieldElev), item(item::Altimeter));
    Keep(e.PressAlt, m_pressAlt);
    if (m_pressAlt > 10000) {
        fault("Pressure Altitude");
        fault("Above 10,000 ft!");
    }

    const bool headingRefused = checkBounds(item::RwyHeading);
    checkBounds(item::WindDir);
    // A wind has no sign (a pasted -20 would turn a tailwind into a headwind), and no surface
    // wind report gives a speed above 99 kt; across the runway such a speed would pass every
    // component check. A refused speed gives no component to check, and neither does a refused
    // heading: the 9999 that stands for a heading the airport database lacks is no runway.
    const bool speedRefused = checkBounds(item::WindSpeed);
    const double headWind =
        headingRefused || notANumber(item::WindDir) || speedRefused
            ? NoFigure
            : HeadwindComponent(item(item::WindDir), item(item::WindSpeed), item(item::RwyHeading));
    Keep(e.HeadWind, headWind);
    if (headWind < -HighestTailwindKt) fault((NumText(HighestTailwindKt) + " Kts of Tailwind Exceeded!").c_str());
    if (headWind > HighestHeadwindKt) fault((NumText(HighestHeadwindKt) + " Kts of Headwind Exceeded!").c_str());
}

void RequestChecks::runwayLength() { checkBounds(item::RwyLength); }

void RequestChecks::runwaySlope() { checkBounds(item::RwySlope); }

double RequestChecks::temperature(perf::Engine& e)
{
    checkBounds(item::OAT);
    Keep(e.OAT, item(item::OAT));
    const double highest = std::floor(isaTemperature(m_pressAlt) * 10) / 10 + HighestAboveIsaC;
    // The limit is said with the figure it has here, which moves with the pressure altitude.
    if (item(item::OAT) > highest)
        fault(("Temperature Too High! (Limit ISA+" + NumText(HighestAboveIsaC) + " = " + NumText(highest) +
               " Deg. C Here)").c_str());
    return highest;
}

double RequestChecks::antiIceTemperature(const perf::Engine& e)
{
    const double isa = isaTemperature(m_pressAlt);
    // Ice accumulation (EAI 2) is anti-ice on with ice on the airframe: never allowed where
    // anti-ice on alone is refused.
    if (e.EAI != 0 && item(item::OAT) > isa + HighestAboveIsaWithAntiIceC)
        fault(("Temp > ISA+" + NumText(HighestAboveIsaWithAntiIceC) + " Deg. With Anti-Ice On!").c_str());
    return isa;
}

}  // namespace cases
