#include "requests/enroute_request.h"

#include "core/casehelpers.h"
#include "core/numbers.h"
#include "performance/landing/landing.h"
#include "reports/report_notice.h"

#include <cmath>

namespace enroute {

namespace {

const std::string CRLF = "\r\n";

// Each fault line of the checks and the box it names (1 altitude, 2 temperature, 3 altimeter,
// 4 weight): the anti-ice line names the temperature it refuses.
struct FaultLine {
    const char* text;
    int box;
};
constexpr FaultLine AltitudeFault{"Altitude", 1};
constexpr FaultLine OatFault{"Outside Air Temperature", 2};
constexpr FaultLine AltimeterFault{"Altimeter Setting", 3};
constexpr FaultLine WeightFault{"Aircraft Weight (9000 lb to 12500 lb)", 4};
constexpr FaultLine IceVanesFault{"Temp > 10 Deg. With Anti-Ice On!", 2};
constexpr FaultLine faultLines[] = {AltitudeFault, OatFault, AltimeterFault, WeightFault, IceVanesFault};

}  // namespace

int BoxNamedBy(std::string_view line)
{
    for (const FaultLine& f : faultLines) {
        const std::string_view text = f.text;
        if (line == text) return f.box;
        // A line with a note in brackets after its words ("Altitude (... grouped ...)").
        if (line.size() > text.size() + 2 && line.starts_with(text) && line.substr(text.size(), 2) == " (" &&
            line.ends_with(')'))
            return f.box;
    }
    return 0;
}

Calculator& WindowCalculator()
{
    static Calculator calculator = [](perf::Engine& e) { perf::DoServiceCeiling(e); };
    return calculator;
}

std::string CheckEnroute(Entry& entry, AppState& s, perf::Engine& e)
{
    std::string faults;
    auto fault = [&faults](const char* line, const std::string* text = nullptr) {
        if (faults.empty()) faults = "Please check the following:" + CRLF;
        faults += line;
        // A grouped thousand typed where "." groups is refused for what it may mean.
        if (const auto note = text ? GroupedThousandNote(*text) : std::nullopt) faults += " (" + *note + ")";
        faults += CRLF;
    };

    // A box holding anything but one number ("29,92", "1500ft", "-", an empty box) is refused
    // rather than read by its leading digits: nothing is computed or stored from it.
    const double altitude = Val(entry.altitude);
    if (!IsBoxFigure(entry.altitude) || altitude < MinAltitudeFt || altitude > MaxAltitudeFt)
        fault(AltitudeFault.text, &entry.altitude);
    else s.EnrouteAltitude = altitude;

    const double oat = Val(entry.oat);
    if (!IsBoxFigure(entry.oat) || oat < MinOatC || oat > MaxOatC) fault(OatFault.text, &entry.oat);
    else s.EnrouteOAT = oat;

    // Above the highest setting the text is taken as typed without its point (2992) and
    // stored, rewritten or not, before its check; a text that is not one number is neither.
    if (IsBoxFigure(entry.altimeter) && Val(entry.altimeter) > MaxAltimeter) {
        entry.altimeter = AltimeterWithPoint(entry.altimeter);
        s.EnrouteAltimeter = Val(entry.altimeter);
    }
    const double altimeter = Val(entry.altimeter);
    if (!IsBoxFigure(entry.altimeter) || !AltimeterInAtmosphere(altimeter))
        fault(AltimeterFault.text, &entry.altimeter);
    else s.EnrouteAltimeter = altimeter;

    const double weight = Val(entry.weight);
    if (!IsBoxFigure(entry.weight) || weight < MinWeightLb || weight > MaxWeightLb) {
        fault(WeightFault.text, &entry.weight);
    } else {
        e.Weight = weight;
        s.EnrouteWeight = weight;
    }

    s.EnrouteIceVanes = entry.extended ? 1 : 0;
    if (IsBoxFigure(entry.oat) && Val(entry.oat) > MaxOatWithIceVanesC && s.EnrouteIceVanes == 1)
        fault(IceVanesFault.text);
    return faults;
}

double ShownCeiling(double ceiling) { return std::floor(ceiling); }

std::string HeaderLine(const std::string& aircraftIdent)
{
    return "ENROUTE, For  " + aircraftIdent + "       " + reports::ReportNotice + CRLF;
}

std::string ClearedHeader(const std::string& aircraftIdent) { return "ENROUTE, For  " + aircraftIdent + CRLF + CRLF; }

void KeepNotComputed(AppState& s)
{
    s.EnrOut = std::string(reports::NotComputedLine) + CRLF;
    s.EnrouteCalcIceVanes = 0;  // as Clear leaves the option
}

std::string ResultText(const perf::Engine& e)
{
    const double shown = ShownCeiling(e.CeilingSE);
    // Four- and five-digit values end in the same column: the longer label takes four digits.
    const char* label = shown < 10000 ? "Service Ceiling (S.E.)...  " : "MService Ceiling (S.E.).. ";
    std::string t = label + NumText(shown) + " (ft)" + CRLF + CRLF;
    if (e.CeilingSE < e.EnrouteAltitude) t += CeilingBelowAltitude;
    return t + CeilingBasis;
}

std::string ExtendedVanesText(const perf::Engine& e)
{
    std::string t = std::string("Service Ceiling (S.E.)...  ") + NotAvailable + CRLF + CRLF;
    // The vanes only lower the ceiling: one already below the altitude stays below it.
    if (e.CeilingSE < e.EnrouteAltitude) t += RetractedCeilingBelowAltitude;
    return t + IceVanesNoCeiling;
}

Outcome RequestEnroute(Entry& entry, AppState& s, perf::Engine& e, const Calculator& calc)
{
    Outcome o;
    s.EnrOut.clear();
    // Kept with the text this request leaves in EnrOut, for the reports.
    s.EnrouteCalcIceVanes = entry.extended ? 1 : 0;
    const std::string faults = CheckEnroute(entry, s, e);
    // The entries this request's text belongs to; a box the checks refused stored nothing.
    s.EnrouteCalcText = {"", entry.altitude, entry.oat, entry.altimeter, entry.weight};
    if (!faults.empty()) {
        o.refused = true;
        o.boxColor = TextRed;
        o.box = faults;
        s.EnrOut = faults;
        return o;
    }

    s.EnrouteCalcWeight = e.Weight;
    e.EnrouteAltitude = s.EnrouteAltitude;
    e.EnrouteOAT = s.EnrouteOAT;
    e.EnrouteCalcWeight = s.EnrouteCalcWeight;
    calc(e);

    // The ceiling is compared with the altitude as both stand, then shown; rounded to the
    // nearest foot, 14172.63 ft would read 14173 beside an altitude of 14173 ft it lies below.
    s.EnrOut = entry.extended ? ExtendedVanesText(e) : ResultText(e);
    s.EnrouteAltitude = RoundWhole(s.EnrouteAltitude);
    e.EnrouteAltitude = s.EnrouteAltitude;
    e.CeilingSE = ShownCeiling(e.CeilingSE);
    o.box = HeaderLine(s.AircraftIdent) + CRLF + s.EnrOut;
    return o;
}

}  // namespace enroute
