/*
 * Fills a case's result boxes and its two kept report texts for the three outcomes of a request,
 * and gives the crosswind figures shown beside results. KeptTexts holds references into the shared
 * state, so every write to kept.a or kept.b lands in the case's TOOutA/TOOutB or
 * LandOutA/LandOutB. passChecks sets the colour of box A, which showNoData and showResults leave
 * as it is.
 */
#include "requests/caseoutcome.h"

#include "reports/report_notice.h"

#include "core/casehelpers.h"
#include "core/numbers.h"

namespace cases {

using namespace shown;

namespace {

const std::string CRLF = "\r\n";

}  // namespace

double CrosswindOf(const item::Texts& items)
{
    return CrosswindComponent(Val(items[item::WindDir]), Val(items[item::WindSpeed]), Val(items[item::RwyHeading]));
}

double CrosswindShown(double crosswind)
{
    const double whole = RoundWhole(crosswind);
    // For example, 0.4 kts rounds to a whole 0, so 0.4 is shown; 3.6 kts shows as 4.
    return whole != 0 ? whole : RoundTenth(crosswind);
}

std::string CrosswindNote(double crosswind)
{
    if (crosswind == 0) return {};
    return "Crosswind = " + NumText(RoundTenth(crosswind)) +
           " kts: Not Checked (No Crosswind Limit Is Applied)" + CRLF;
}

std::int32_t ResultBoxAColor(bool faultList, bool nightView)
{
    if (faultList) return TextRed;
    return nightView ? NightResultText : TextBlack;
}

void KeepNoData(KeptTexts kept)
{
    kept.a = std::string(NoData) + CRLF;
    // The leading CR LF puts "No Data!" on the second line of kept text B, as box B shows it.
    kept.b = CRLF + NoData + CRLF;
}

void KeepNotComputed(KeptTexts kept)
{
    kept.a = std::string(reports::NotComputedLine) + CRLF;
    kept.b.clear();
}

bool CaseOutcome::passChecks(const std::string& faults, KeptTexts kept, bool nightView)
{
    boxAColor = ResultBoxAColor(!faults.empty(), nightView);
    if (faults.empty()) return true;
    kind = Kind::Refused;
    boxA = faults;
    kept.a = faults;
    kept.b.clear();
    return false;
}

void CaseOutcome::showNoData(const std::string& header, KeptTexts kept)
{
    kind = Kind::OffChart;
    boxA = header + CRLF + NoData;
    boxB = CRLF + NoData;
    // A report must not print an earlier request's results as this one's.
    KeepNoData(kept);
}

void CaseOutcome::showResults(const std::string& header, const std::string& textA, const std::string& textB,
                              KeptTexts kept)
{
    kind = Kind::Computed;
    kept.a = textA;
    // Box A carries the header; the kept text A holds only the results.
    boxA = header + CRLF + kept.a;
    kept.b = textB;
    boxB = kept.b;
}

}  // namespace cases
