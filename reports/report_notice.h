#pragma once
// The one-line notice that every report and the enroute result header carry after their
// title: the charts of this program are synthesized, not taken from a flight manual.

namespace reports {

inline constexpr const char* ReportNotice = "Not certified flight-manual data";

// What a card prints in place of results where nothing was computed for the entries shown (a
// Clear, an edit since the last Go), in the words the window's Details and the
// weight-and-balance card use: "No Data!" is what an off-chart request shows, and would read
// as one.
inline constexpr const char* NotComputedLine = "No computed result for the entries shown: press Go for the figures.";

}  // namespace reports
