#pragma once
// What a case's result boxes show after a request of either case window, and the two texts
// kept for the reports: a refused request shows its fault list in red, a request without a
// chart value "No Data!", a computed one its header and result texts. Plain code over the
// shared state.

#include "requests/casestate.h"

#include "core/case_items.h"

#include <cstdint>
#include <string>

namespace cases {

// The colours and texts the result boxes and warning labels of both windows show.
namespace shown {

inline constexpr std::int32_t TextBlack = 0;
inline constexpr std::int32_t TextRed = 0xFF;      // RGB 255, 0, 0
inline constexpr std::int32_t TextGreen = 0x8000;  // RGB 0, 128, 0
// The system colour of window backgrounds: result text in night view.
inline constexpr std::int32_t NightResultText = static_cast<std::int32_t>(0x80000005u);

inline constexpr const char* NoData = "    No Data!";
inline constexpr const char* NotLimitedMessage = "Weight Not Limited!";
// What the details say of a request the label calls not limited.
inline constexpr const char* NotLimitedDetails = "Weight is not limited";
// A limit the label cannot name alone: the details window gives it.
inline constexpr const char* SeeDetailsMessage = "Please See Details";

}  // namespace shown

// The wind across the runway of a case whose boxes passed their checks, in knots, never
// negative: no chart reads it and no check limits it, so wherever the wind along the runway is
// shown the wind across it is said as not checked, beside a green all-clear too.
double CrosswindOf(const item::Texts& items);
// The crosswind as a result box shows it: whole knots, a tenth below half a knot, so that a
// crosswind is never shown as none.
double CrosswindShown(double crosswind);
// The crosswind as Details and the card's details say it, a line ending in CR LF; empty for a
// wind straight along the runway.
std::string CrosswindNote(double crosswind);

// The text colour of result box A: red for a refused request's fault list, otherwise the
// colour of results (black, or the night view's text colour). An empty header after the
// results are taken off takes the colour of results too, never a fault list's red.
std::int32_t ResultBoxAColor(bool faultList, bool nightView);

// What a report prints for a case whose request found no chart value.
void KeepNoData(KeptTexts kept);
// What a report prints for a case whose results were taken off (a Clear, an edit): that
// nothing was computed for the entries shown.
void KeepNotComputed(KeptTexts kept);

struct CaseOutcome {
    enum class Kind { Refused, OffChart, Computed };
    Kind kind = Kind::Refused;
    std::string boxA;  // result box A
    std::string boxB;  // result box B
    std::int32_t boxAColor = shown::TextBlack;
    // The account the Details window gives of a computed or off-chart request; empty for a
    // refused one.
    std::string details;

    // A request with faults is refused: the fault list in red in box A, and so in the kept
    // text A, with text B empty. Without faults box A takes the text colour of results.
    // Returns whether the request passed.
    bool passChecks(const std::string& faults, KeptTexts kept, bool nightView);
    // No chart value: the header and "No Data!" in both boxes, and so in the kept texts.
    void showNoData(const std::string& header, KeptTexts kept);
    // The header, an empty line and text A in box A, text B in box B; both texts kept.
    void showResults(const std::string& header, const std::string& textA, const std::string& textB,
                     KeptTexts kept);
};

}  // namespace cases
